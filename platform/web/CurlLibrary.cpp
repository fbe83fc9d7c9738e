/*
 * Opens libcurl at run time and fills a table of function pointers from it, so the rest of the web
 * code calls curl through that table. Get runs Open once and keeps the outcome, failure included:
 * a library that could not be opened is not tried again.
 */
#include "platform/web/CurlLibrary.h"

#include <string>

#include "platform/core/SharedLibrary.h"

namespace {
using Loaded = SharedLibrary::Bound<CurlLibrary>;

using SharedLibrary::Bind;

Loaded Open() {
    Loaded l;
    void* lib = SharedLibrary::Open("libcurl.so.4", l.error);
    if (!lib) return l;
    CurlLibrary& a = l.api;
    // The chain stops at the first name that cannot be bound and leaves the later pointers
    // unfilled, so the table is usable only when all is true.
    const bool all = Bind(lib, "curl_global_init", a.global_init) && Bind(lib, "curl_multi_init", a.multi_init) &&
                     Bind(lib, "curl_multi_wakeup", a.multi_wakeup) &&
                     Bind(lib, "curl_multi_add_handle", a.multi_add_handle) &&
                     Bind(lib, "curl_multi_remove_handle", a.multi_remove_handle) &&
                     Bind(lib, "curl_multi_perform", a.multi_perform) &&
                     Bind(lib, "curl_multi_info_read", a.multi_info_read) &&
                     Bind(lib, "curl_multi_poll", a.multi_poll) && Bind(lib, "curl_easy_init", a.easy_init) &&
                     Bind(lib, "curl_easy_setopt", a.easy_setopt) && Bind(lib, "curl_easy_getinfo", a.easy_getinfo) &&
                     Bind(lib, "curl_easy_cleanup", a.easy_cleanup) &&
                     Bind(lib, "curl_easy_strerror", a.easy_strerror) &&
                     Bind(lib, "curl_slist_append", a.slist_append) &&
                     Bind(lib, "curl_slist_free_all", a.slist_free_all) && Bind(lib, "curl_url", a.url) &&
                     Bind(lib, "curl_url_set", a.url_set) && Bind(lib, "curl_url_get", a.url_get) &&
                     Bind(lib, "curl_url_cleanup", a.url_cleanup) && Bind(lib, "curl_free", a.free);
    if (!all) {
        l.error = "libcurl lacks a function this build uses";
        return l;   // kept open: a half-bound library is never used
    }
    // Has to come before any other curl call; inside the static's initialiser it runs once, while
    // concurrent first callers wait.
    a.global_init(CURL_GLOBAL_DEFAULT);
    l.ok = true;
    return l;
}
}  // namespace

const CurlLibrary* CurlLibrary::Get(const char** error) {
    static const Loaded loaded = Open();
    return loaded.Get(error);
}
