#pragma once
// Every SDK report is an analytics event name made of words joined with "_". Names reported
// before the analytics SDK is ready are held, then delivered in order with the first report
// after it. Main thread only: the held list has no lock.
#include <initializer_list>
#include <string>
#include <vector>

class Analytics {
public:
    // Held names, oldest first (unbounded).
    static std::vector<std::string> EventList;
    // When false, names reported after the analytics SDK is ready are dropped (held ones stay).
    static bool IsEnableAnalytics;

    // Reports the running name after each word whose index is in `startIn`, and the full
    // name at the end unless its last index was one of them. ("SelfAds", "ParsingXMLData",
    // "Failed", error) with startIn {2}: "SelfAds_ParsingXMLData_Failed", then all four words.
    static void Event(const std::vector<std::string>& strs, const std::vector<int>& startIn);
    static void Event(std::initializer_list<std::string> strs, std::initializer_list<int> startIn = {});
    // Reports one name.
    static void Event(const std::string& name);

    // Names of 40 or more units (UTF-16, as the analytics SDK counts) keep their first 39.
    static std::string CheckEventNameLength(const std::string& name);

    // Length of a UTF-8 text in UTF-16 units, the measure of every event name and part.
    static size_t TextUnits(const std::string& text);
    // The longest start of `text` within `maxUnits` units; a character that would be split
    // is left out whole, so the cut text stays valid UTF-8.
    static std::string CutText(const std::string& text, size_t maxUnits);
};
