#pragma once
// The promotion server's reply: {"rc": 0, "msg": "…", "data": "<game>…</game>"}. Parsing
// is a pure step (text in, record out) that any text may be fed: a reply that is not
// JSON, nests deeper than outside JSON may (OutsideJson) or has no integer "rc" keeps rc = -1.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

struct RMD {
    int32_t rc = -1;        // 0: success; -1 until a reply parsed
    std::string msg;
    nlohmann::json data;    // the reply's "data", as it came

    static RMD Parse(const std::string& text);
    // `data` as text: a string's own text, anything else written out as JSON.
    std::string DataText() const;
};
