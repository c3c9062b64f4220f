/*
 * Opens libpng on the first libpng() call, looks up its listed functions by name, and gives that
 * same table to later callers.
 */
#include "system/png_calls.h"

#include "system/lazy_library.h"

namespace plat {

namespace {

PngCalls load()
{
    static LazyLibrary library(TOV_PNG_SONAME);
    PngCalls calls;
#define TOV_PNG_FIND(name) library.find(calls.name, #name);
    TOV_PNG_CALLS(TOV_PNG_FIND)
#undef TOV_PNG_FIND
    calls.error = library.error();
    // One function not found marks the whole table as not loaded.
    calls.loaded = calls.error.empty();
    return calls;
}

}  // namespace

const PngCalls& libpng()
{
    static const PngCalls calls = load();
    return calls;
}

bool libpng_loaded(std::string& error)
{
    const PngCalls& calls = libpng();
    if (!calls.loaded)
        error = calls.error;
    return calls.loaded;
}

}  // namespace plat
