// The libxml2 functions the XML reader uses, from libxml2 opened the first
// time an XML puzzle is read (system/lazy_library.h).
#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>

namespace foreign {

#define TOV_XML_CALLS(X)                                                                                              \
    X(xmlCtxtGetLastError)                                                                                            \
    X(xmlCtxtReadMemory)                                                                                              \
    X(xmlDocGetRootElement)                                                                                           \
    X(xmlFreeDoc)                                                                                                     \
    X(xmlFreeParserCtxt)                                                                                              \
    X(xmlGetLineNo)                                                                                                   \
    X(xmlGetNoNsProp)                                                                                                 \
    X(xmlInitParser)                                                                                                  \
    X(xmlNewParserCtxt)                                                                                               \
    X(xmlStopParser)

struct XmlCalls {
#define TOV_XML_POINTER(name) decltype(&::name) name = nullptr;
    TOV_XML_CALLS(TOV_XML_POINTER)
#undef TOV_XML_POINTER
    // What libxml2 frees its own allocations with (its xmlFree).
    void (*free)(void*) = nullptr;
    bool loaded = false;
    std::string error;  // why not, when not loaded
};

// Opens libxml2 the first time, from any thread.
const XmlCalls& libxml();

}  // namespace foreign
