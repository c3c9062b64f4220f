#include "system/lazy_library.h"

#include <dlfcn.h>

namespace plat {

LazyLibrary::LazyLibrary(const char* soname)
{
    // Never closed: its functions are kept for the rest of the run.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        error_ = std::string(soname) + ": " + (reason ? reason : "cannot be loaded");
    }
}

void* LazyLibrary::address(const char* name)
{
    if (!handle_)
        return nullptr;
    dlerror();
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) {
        const char* reason = dlerror();
        error_ = reason ? reason : std::string(name) + ": not found";
    }
    return found;
}

}  // namespace plat
