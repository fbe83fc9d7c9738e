/*
 * Counts bracket nesting in one flat pass over the raw text, so a document that is too deep is
 * turned away before the parser builds anything from it.
 */
#include "platform/core/OutsideJson.h"

namespace OutsideJson {
size_t Depth(std::string_view text, size_t limit) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // With a limit of 2, "[[[[" returns 3 at the third bracket: Parse only needs to know
            // that the limit was passed.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

nlohmann::json Parse(std::string_view text, size_t maxDepth) {
    if (Depth(text, maxDepth) > maxDepth) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, false);
}
}  // namespace OutsideJson
