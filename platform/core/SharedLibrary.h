#pragma once
// Libraries a run may never need (the network's, the window's) are opened when first used,
// so a process that does without them never loads them and what they pull in.
#include <string>

namespace SharedLibrary {
// dlopen with local symbols; null, with the loader's reason in `error`, when it fails.
void* Open(const char* soname, std::string& error);
// The symbol `name` of `lib` as a function pointer; false when the library lacks it.
void* Symbol(void* lib, const char* name);
template <class Fn>
bool Bind(void* lib, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(Symbol(lib, name));
    return fn != nullptr;
}

// A library's table of functions, as its opening left it: usable only when `ok`.
template <class Api>
struct Bound {
    Api api{};
    bool ok = false;
    std::string error;   // why not, when not ok

    // The table, or null with the reason in `why` (when given).
    const Api* Get(const char** why) const {
        if (why) *why = ok ? nullptr : error.c_str();
        return ok ? &api : nullptr;
    }
};
}  // namespace SharedLibrary
