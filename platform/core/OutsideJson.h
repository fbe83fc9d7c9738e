#pragma once
// Parses JSON that comes from outside (a download, a saved remote document). Besides the
// syntax it checks the nesting before parsing: a document nested deeper than `maxDepth`
// is refused, since printing, copying or walking one recursively would run the stack out.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace OutsideJson {
constexpr size_t kMaxDepth = 64;   // far beyond any document the game reads

// The deepest nesting of arrays and objects in `text` (strings skipped), counted without
// recursion; stops counting once past `limit`.
size_t Depth(std::string_view text, size_t limit);
// The parsed document; a discarded value when `text` is not JSON or nests too deep.
nlohmann::json Parse(std::string_view text, size_t maxDepth = kMaxDepth);
}  // namespace OutsideJson
