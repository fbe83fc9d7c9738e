/*
 * Joins words into event names, cuts them, then holds them or passes them to the analytics
 * wrapper. The word-list overloads end in the single-name Event, which cuts before checking
 * FirebaseInitialized, so held names already fit. Lengths count UTF-16 units while stepping
 * through UTF-8 bytes.
 */
#include "sdk/analytics/Analytics.h"

#include <algorithm>

#include "sdk/analytics/FireBaseMgr.h"

namespace {
// Bytes of the UTF-8 character starting with `lead` (a stray byte counts as one).
size_t CharBytes(char lead) {
    auto b = static_cast<unsigned char>(lead);
    return b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}
// UTF-16 units of a character of that many bytes: outside the basic plane it is a pair.
size_t CharUnits(size_t bytes) { return bytes == 4 ? 2 : 1; }
}  // namespace

std::vector<std::string> Analytics::EventList;
bool Analytics::IsEnableAnalytics = true;

void Analytics::Event(const std::vector<std::string>& strs, const std::vector<int>& startIn) {
    if (strs.empty()) return;
    // An index repeated in startIn still reports once, and one out of range does nothing.
    auto marked = [&](size_t i) { return std::find(startIn.begin(), startIn.end(), static_cast<int>(i)) != startIn.end(); };
    std::string name;
    for (size_t i = 0; i < strs.size(); ++i) {
        name = i == 0 ? strs[0] : name + "_" + strs[i];
        if (marked(i)) Event(name);
    }
    if (!marked(strs.size() - 1)) Event(name);
}

void Analytics::Event(std::initializer_list<std::string> strs, std::initializer_list<int> startIn) {
    Event(std::vector<std::string>(strs), std::vector<int>(startIn));
}

void Analytics::Event(const std::string& name) {
    std::string cut = CheckEventNameLength(name);
    auto mgr = FireBaseMgr::Instance();
    if (!mgr->FirebaseInitialized) {
        EventList.push_back(std::move(cut));
        return;
    }
    if (!IsEnableAnalytics) return;
    // Emptying the shared list before the loop means a nested report cannot send the held names
    // twice.
    std::vector<std::string> held;
    held.swap(EventList);
    for (const auto& h : held) mgr->FireBaseAnalytics.Event(h);
    mgr->FireBaseAnalytics.Event(cut);
}

std::string Analytics::CheckEventNameLength(const std::string& name) {
    constexpr size_t kMaxUnits = 39;
    return TextUnits(name) <= kMaxUnits ? name : CutText(name, kMaxUnits);
}

size_t Analytics::TextUnits(const std::string& text) {
    size_t total = 0;
    for (size_t i = 0; i < text.size(); i += CharBytes(text[i])) total += CharUnits(CharBytes(text[i]));
    return total;
}

std::string Analytics::CutText(const std::string& text, size_t maxUnits) {
    size_t units = 0;
    size_t end = 0;
    // With a limit of 39 and 38 units taken, a four-byte character would make 40, so the cut stays
    // at 38.
    while (end < text.size() && units + CharUnits(CharBytes(text[end])) <= maxUnits) {
        units += CharUnits(CharBytes(text[end]));
        end += CharBytes(text[end]);
    }
    // If the text ends inside a character, end may exceed its size; substr clamps the count.
    return text.substr(0, end);
}
