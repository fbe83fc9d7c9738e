/*
 * Reads a script's text under a size cap and parses one line of it at a time; a failure comes back
 * as nullopt with its message in `error`. The duplicate check rides on the parser's callback,
 * since a finished JSON value no longer shows a repeated key.
 */
#include "app/ScriptFile.h"

#include <set>
#include <vector>

#include "platform/core/BoundedFile.h"

namespace ScriptFile {
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string& error) {
    std::string why;
    std::optional<std::string> text = BoundedFile::Read(path, maxBytes, &why);
    if (!text) error = "cannot read the script file '" + path + "': " + why;
    return text;
}

std::optional<nlohmann::json> ParseLine(const std::string& line, std::string& error) {
    using json = nlohmann::json;
    // The keys met so far in each object being read, innermost last; the first key given
    // twice (the parser itself would silently keep the last value).
    std::vector<std::set<std::string>> open;
    std::string twice;
    json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start: open.emplace_back(); break;
            case json::parse_event_t::object_end:
                if (!open.empty()) open.pop_back();
                break;
            case json::parse_event_t::key:
                // Each object has its own set, so {"t":1,"a":{"t":2}} passes, while in
                // {"t":1,"t":2} the second insert fails and "t" is noted.
                if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && twice.empty())
                    twice = parsed.get<std::string>();
                break;
            default: break;
        }
        return true;
    };
    json j = json::parse(line, watch, false);
    // With exceptions off, a syntax error gives a discarded value, and it outranks a repeated key
    // met before it.
    if (j.is_discarded()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    if (!twice.empty()) {
        error = "\"" + twice + "\" is given twice";
        return std::nullopt;
    }
    return j;
}
}  // namespace ScriptFile
