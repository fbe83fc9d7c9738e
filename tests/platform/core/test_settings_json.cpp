// Typed look-ups in settings documents: a wrong type reads like a missing value.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/core/Debug.h"
#include "platform/core/SettingsJson.h"

namespace {
using nlohmann::json;

// Runs a table of look-ups against one parsed document, checking for each both the value returned
// and the number of warnings logged.
TEST(SettingsJson, WrongTypesAndRangesGiveTheFallbackWithOneWarning) {
    Debug::console(false);
    // 1e12 is written as a float and also exceeds a 32-bit int, while -3 is an integer that no
    // unsigned type can hold.
    const json doc = json::parse(R"({"text": "a", "flag": true, "count": 12, "big": 1e12, "neg": -3,
                                     "share": 0.5, "obj": {}, "arr": [1]})");
    struct Case {
        const char* name;
        std::function<bool()> read;   // true when the look-up gave what the row expects
        bool warns;
    };
    // The fallback's type picks the type asked for, and its value differs from the stored one, so
    // the result shows which came back: "count" read with fallback 0 must give 12, "share" with
    // fallback 4 must give 4. An absent key, or a document that is an array, gives the fallback
    // silently.
    const Case cases[] = {
        {"text as text", [&] { return SettingsJson::Value(doc, "text", std::string("d"), "f") == "a"; }, false},
        {"number as text", [&] { return SettingsJson::Value(doc, "count", std::string("d"), "f") == "d"; }, true},
        {"bool as bool", [&] { return SettingsJson::Value(doc, "flag", false, "f"); }, false},
        {"text as bool", [&] { return SettingsJson::Value(doc, "text", true, "f"); }, true},
        {"int as int", [&] { return SettingsJson::Value(doc, "count", 0, "f") == 12; }, false},
        {"fraction as int", [&] { return SettingsJson::Value(doc, "share", 4, "f") == 4; }, true},
        {"float-written big as int", [&] { return SettingsJson::Value(doc, "big", 4, "f") == 4; }, true},
        {"negative as unsigned", [&] { return SettingsJson::Value(doc, "neg", uint64_t{9}, "f") == 9; }, true},
        {"int as double", [&] { return SettingsJson::Value(doc, "count", 0.0, "f") == 12.0; }, false},
        {"object as double", [&] { return SettingsJson::Value(doc, "obj", 1.5, "f") == 1.5; }, true},
        {"array as object", [&] { return !SettingsJson::Find(doc, "arr", SettingsJson::Kind::Object, "f"); }, true},
        {"absent", [&] { return SettingsJson::Value(doc, "none", 3, "f") == 3; }, false},
        {"document not an object", [&] { return SettingsJson::Value(json::array(), "text", 3, "f") == 3; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per row, made before the read runs, keeps one row's warning out of the
        // next row's count.
        LogCapture log;
        EXPECT_TRUE(c.read());
        // "f" is the last argument of each look-up and starts its warning; an exact count also
        // catches a warning logged twice.
        EXPECT_EQ(log.Count("f: "), c.warns ? 1 : 0);
    }
}
}  // namespace
