/*
 * Reads a server reply into an RMD and gives its payload back as text. Each field is taken on its
 * own, so a missing or unusable one keeps its default while the others are still filled.
 */
#include "bridge/RMD.h"

#include <charconv>

#include "platform/core/OutsideJson.h"

namespace {
// "rc" may come as a number or as the text of one.
bool ParseInt(const nlohmann::json& v, int32_t& out) {
    if (v.is_number_integer()) {
        auto n = v.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        out = static_cast<int32_t>(n);
        return true;
    }
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    size_t b = s.find_first_not_of(" \t\r\n");
    size_t e = s.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    const char* first = s.data() + b;
    const char* last = s.data() + e + 1;
    if (*first == '+') ++first;
    auto [p, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && p == last;
}
}  // namespace

RMD RMD::Parse(const std::string& text) {
    RMD r;
    const nlohmann::json j = OutsideJson::Parse(text);
    if (!j.is_object()) return r;
    if (auto it = j.find("msg"); it != j.end()) r.msg = it->is_string() ? it->get<std::string>() : it->dump();
    if (auto it = j.find("data"); it != j.end()) r.data = *it;
    // ParseInt may write its output and still fail, as "12x" stores 12 before the end check, so it
    // works on a local and r.rc changes only on success.
    int32_t rc = -1;
    if (auto it = j.find("rc"); it != j.end() && ParseInt(*it, rc)) r.rc = rc;
    return r;
}

std::string RMD::DataText() const {
    if (data.is_string()) return data.get<std::string>();
    if (data.is_null()) return "";
    // Compact output; invalid UTF-8 is replaced, where the default handler would throw.
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
