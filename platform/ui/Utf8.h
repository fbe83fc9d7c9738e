#pragma once
// UTF-8 text as code points. Malformed bytes read as U+FFFD, one per bad byte, so broken
// text still lays out.
#include <string_view>
#include <vector>

namespace Utf8 {
std::vector<char32_t> Decode(std::string_view text);
// Ideographs, kana and hangul: text in them wraps between any two characters.
bool IsCjk(char32_t c);
}  // namespace Utf8
