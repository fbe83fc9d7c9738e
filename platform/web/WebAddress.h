#pragma once
// A web address taken apart by libcurl's own parser, the one that will make the
// connection: what the address really names is then what is checked ("http://127.0.0.1:1@
// example.invalid" goes to example.invalid, with "127.0.0.1" only a user name).
#include <optional>
#include <string>

struct WebAddress {
    std::string scheme;   // lower case: "https", "http", …
    std::string host;     // as connected to; an IPv6 address keeps its brackets
};

// None when `url` is no absolute address with a host (or libcurl cannot be opened).
std::optional<WebAddress> ParseWebAddress(const std::string& url);
// This machine: "localhost", an IPv4 address in 127.0.0.0/8 or the IPv6 address ::1.
bool IsLoopbackHost(const std::string& host);
