/*
 * Opens SDL2 at run time and fills a table with its functions. The first Get runs Open, and the
 * outcome is kept for the whole process, so a failed load is not tried again.
 */
#include "platform/render/SdlLibrary.h"

#include <string>

#include "platform/core/SharedLibrary.h"

namespace {
using Loaded = SharedLibrary::Bound<SdlLibrary>;

Loaded Open() {
    Loaded l;
    void* lib = SharedLibrary::Open("libSDL2-2.0.so.0", l.error);
    if (!lib) return l;
    SdlLibrary& a = l.api;
    const char* missing = nullptr;
// After the first function that fails to bind, the rest are skipped.
#define RUSHLANE_SDL_BIND(name) \
    if (!missing && !SharedLibrary::Bind(lib, "SDL_" #name, a.name)) missing = "SDL_" #name;
    RUSHLANE_SDL_FUNCTIONS(RUSHLANE_SDL_BIND)
#undef RUSHLANE_SDL_BIND
    if (missing) {
        l.error = std::string("SDL2 lacks ") + missing;
        return l;   // kept open: a half-bound library is never used
    }
    l.ok = true;
    return l;
}
}  // namespace

const SdlLibrary* SdlLibrary::Get(const char** error) {
    static const Loaded loaded = Open();
    return loaded.Get(error);
}
