#include "foreign/xml_calls.h"

#include "system/lazy_library.h"

namespace foreign {

namespace {

XmlCalls load()
{
    static plat::LazyLibrary library(TOV_XML2_SONAME);
    XmlCalls calls;
#define TOV_XML_FIND(name) library.find(calls.name, #name);
    TOV_XML_CALLS(TOV_XML_FIND)
#undef TOV_XML_FIND
    // xmlFree is a variable of the library's, holding the function.
    xmlFreeFunc* shared = nullptr;
    library.find(shared, "xmlFree");
    if (shared)
        calls.free = *shared;
    calls.error = library.error();
    calls.loaded = calls.error.empty();
    return calls;
}

}  // namespace

const XmlCalls& libxml()
{
    static const XmlCalls calls = load();
    return calls;
}

}  // namespace foreign
