/*
 * Pins down how Prefs lays booleans and colours over the typed PlayerPrefs store. A boolean
 * becomes a text under its own key, and a colour becomes four floats under the name plus one
 * suffix for each component. The tests mostly write through one layer and read through the other,
 * so a change of the stored form fails here even if the two halves of Prefs still agree with each
 * other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "platform/prefs/PlayerPrefs.h"
#include "progress/Prefs.h"
#include "tests/progress/ProgressFixture.h"

namespace {
using PrefsLayer = ProgressTest;

TEST_F(PrefsLayer, BooleansAreStoredAsLowercaseTexts) {
    Prefs::SetBool("Mute", true);
    EXPECT_EQ(PlayerPrefs::GetString("Mute"), "true");
    Prefs::SetBool("Mute", false);
    EXPECT_EQ(PlayerPrefs::GetString("Mute"), "false");
}

TEST_F(PrefsLayer, OnlyTheExactTextTrueReadsTrue) {
    struct Case {
        // The alternative held decides how the key is planted: monostate leaves it absent, a
        // string goes through SetString and an integer through SetInt.
        std::variant<std::monostate, std::string, int32_t> stored;
        bool defaultValue;
        bool expected;
    };
    // The default counts only when there is no text to read. Once a text is present it decides
    // alone, so "True", "1" and the empty string read false even with a default of true.
    const Case cases[] = {
        {std::monostate{}, true, true},
        {std::monostate{}, false, false},
        {std::string("true"), false, true},
        {std::string("false"), true, false},
        {std::string("True"), true, false},
        {std::string("TRUE"), true, false},
        {std::string("1"), true, false},
        {std::string(""), true, false},
        {std::string(" true"), true, false},
        // A value of another type reads as the default, like every typed read.
        {int32_t{1}, true, true},
        {int32_t{1}, false, false},
    };
    for (const Case& c : cases) {
        // Removes what the previous case left behind, so that a monostate case finds no key
        // wherever it stands in the table.
        PlayerPrefs::DeleteKey("flag");
        if (auto* s = std::get_if<std::string>(&c.stored)) PlayerPrefs::SetString("flag", *s);
        if (auto* i = std::get_if<int32_t>(&c.stored)) PlayerPrefs::SetInt("flag", *i);
        std::string shown = std::holds_alternative<std::string>(c.stored) ? "'" + std::get<std::string>(c.stored) + "'"
                            : std::holds_alternative<int32_t>(c.stored)   ? "int 1"
                                                                          : "absent";
        EXPECT_EQ(Prefs::GetBool("flag", c.defaultValue), c.expected) << shown << " default " << c.defaultValue;
    }
}

TEST_F(PrefsLayer, ColourLivesInFourFloatKeys) {
    Prefs::SetColor("CarOK4", Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CarOK4STR_COLOR_R"), 0.1f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CarOK4STR_COLOR_G"), 0.2f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CarOK4STR_COLOR_B"), 0.3f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CarOK4STR_COLOR_A"), 0.4f);
    EXPECT_EQ(Prefs::GetColor("CarOK4", Color::white()), Color(0.1f, 0.2f, 0.3f, 0.4f));
}

// Components fall back one by one, not as a whole colour. With only STR_COLOR_R stored as 0.25,
// the default (0.5, 0.6, 0.7, 0.8) gives (0.25, 0.6, 0.7, 0.8).
TEST_F(PrefsLayer, EachMissingColourComponentComesFromTheDefault) {
    const Color fallback(0.5f, 0.6f, 0.7f, 0.8f);
    struct Case {
        const char* suffix;   // the one component stored, as 0.25
        Color expected;
    };
    const Case cases[] = {
        {"STR_COLOR_R", {0.25f, 0.6f, 0.7f, 0.8f}},
        {"STR_COLOR_G", {0.5f, 0.25f, 0.7f, 0.8f}},
        {"STR_COLOR_B", {0.5f, 0.6f, 0.25f, 0.8f}},
        {"STR_COLOR_A", {0.5f, 0.6f, 0.7f, 0.25f}},
    };
    EXPECT_EQ(Prefs::GetColor("paint", fallback), fallback);
    for (const Case& c : cases) {
        // Without this, the 0.25 of earlier cases would stay in the store and show up in the next
        // expected colour.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetFloat(std::string("paint") + c.suffix, 0.25f);
        EXPECT_EQ(Prefs::GetColor("paint", fallback), c.expected) << c.suffix;
    }
}
}  // namespace
