/*
 * Splits an address into scheme and host through libcurl's URL functions, and tells from a host's
 * text whether it means this machine. No name is looked up and no connection is made.
 */
#include "platform/web/WebAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/web/CurlLibrary.h"

namespace {
// curl allocates the text, so it is copied and handed back through curl's own free. A part the
// address lacks gives none.
std::optional<std::string> Part(const CurlLibrary& curl, CURLU* u, CURLUPart part) {
    char* text = nullptr;
    if (curl.url_get(u, part, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    std::string out(text);
    curl.free(text);
    return out;
}
}  // namespace

std::optional<WebAddress> ParseWebAddress(const std::string& url) {
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl) return std::nullopt;
    CURLU* u = curl->url();
    if (!u) return std::nullopt;
    std::optional<WebAddress> out;
    // The flag lets schemes libcurl cannot transfer parse as well, leaving it to the caller to
    // judge the scheme.
    if (curl->url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        auto scheme = Part(*curl, u, CURLUPART_SCHEME);
        auto host = Part(*curl, u, CURLUPART_HOST);
        if (scheme && host && !host->empty()) {
            std::transform(scheme->begin(), scheme->end(), scheme->begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            out = WebAddress{*scheme, *host};
        }
    }
    curl->url_cleanup(u);
    return out;
}

bool IsLoopbackHost(const std::string& host) {
    std::string h = host;
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (h == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    // inet_pton takes no brackets, so "[::1]" is cut to "::1".
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    in6_addr v6{};
    return inet_pton(AF_INET6, h.c_str(), &v6) == 1 && std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}
