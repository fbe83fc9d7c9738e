/*
 * Wraps the POSIX dynamic loader, handing its failure text to the caller as a string.
 */
#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

void* SharedLibrary::Open(const char* soname, std::string& error) {
    void* lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        // Reading dlerror clears it, so one call is kept.
        const char* why = dlerror();
        error = std::string("cannot load ") + soname + ": " + (why ? why : "unknown error");
    }
    return lib;
}

void* SharedLibrary::Symbol(void* lib, const char* name) { return dlsym(lib, name); }
