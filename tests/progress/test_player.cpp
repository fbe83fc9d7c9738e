/*
 * Exercises the player's stored profile: best scores, coins, run and launch numbers, flags,
 * achievement tiers and the play-services identifiers. Table-driven tests repeat one cycle: quit,
 * open the store, empty it, write the starting values, launch, then compare what PlayerManager
 * returns and, where it matters, what PlayerPrefs holds. The order counts, because the manager
 * takes its values from the store at launch. Achievement flags and identifiers are static, so the
 * tests that change them reset or reload them themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/PlayServicesIds.h"
#include "progress/PlayerManager.h"
#include "tests/progress/ProgressFixture.h"

namespace {
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

using Profile = ProgressTest;

// Run and launch numbers start at 1, the tip flags start true and the rating flag false. Later
// tables rely on these defaults when they store a value that must differ.
TEST_F(Profile, AFreshInstallationStartsWithTheDefaults) {
    Launch();
    PlayerManager& pm = *PlayerManager::Instance;
    EXPECT_EQ(pm.Coins(), 0);
    EXPECT_EQ(pm.Score0(), 0);
    EXPECT_EQ(pm.Score1(), 0);
    EXPECT_EQ(pm.Score2(), 0);
    EXPECT_EQ(pm.PlayGameNum(), 1);
    EXPECT_EQ(pm.player.OpenApplicationNum(), 1);
    EXPECT_TRUE(pm.FristCC());
    EXPECT_TRUE(pm.FristHS());
    EXPECT_TRUE(pm.FristCCombo());
    EXPECT_TRUE(pm.FristErrorRoad());
    EXPECT_FALSE(pm.RateShowed());
    for (const auto& tier : Player::AchievementTiers()) EXPECT_FALSE(*tier.flag) << tier.key;
}

// The launch returns the stored number and writes back one more: 41 is read as 41 and leaves 42. A
// missing key reads as 1. At the largest int32 the number stays put, since adding one would
// overflow.
TEST_F(Profile, EachLaunchReadsItsNumberAndLeavesTheNextInTheStore) {
    struct Case {
        std::optional<int32_t> stored;
        int32_t read;
        int32_t left;
    };
    for (Case c : {Case{std::nullopt, 1, 2}, Case{1, 1, 2}, Case{2, 2, 3}, Case{41, 41, 42}, Case{kMax, kMax, kMax}}) {
        Quit();
        PlayerPrefs::Open(prefsFile);
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetInt(Player::STR_OPEN_APPLICATION, *c.stored);
        Launch();
        EXPECT_EQ(PlayerManager::Instance->player.OpenApplicationNum(), c.read);
        EXPECT_EQ(PlayerPrefs::GetInt(Player::STR_OPEN_APPLICATION), c.left);
    }
}

// Stores a best score, launches, writes a second score and checks both the getter and the key.
// With 100 held, 150 replaces it, while 100, 99 and -5 leave it alone. Every mode runs all cases,
// so a setter wired to another mode's key would show up.
TEST_F(Profile, BestScoreKeepsTheStrictlyLargerScoreInEveryMode) {
    using Get = int32_t (PlayerManager::*)() const;
    using Set = void (PlayerManager::*)(int32_t);
    struct Mode {
        Get get;
        Set set;
        const char* key;
    };
    // Getter and setter share one name, so the field types Get and Set are what pick the right
    // overload from each address.
    const Mode modes[] = {{&PlayerManager::Score0, &PlayerManager::Score0, "STR_TYPESCORE0"},
                          {&PlayerManager::Score1, &PlayerManager::Score1, "STR_TYPESCORE1"},
                          {&PlayerManager::Score2, &PlayerManager::Score2, "STR_TYPESCORE2"}};
    struct Case {
        int32_t held, written, expected;
    };
    const Case cases[] = {{100, 150, 150}, {100, 100, 100}, {100, 99, 100}, {100, -5, 100}, {0, 1, 1}};
    for (const Mode& m : modes)
        for (const Case& c : cases) {
            Quit();
            PlayerPrefs::Open(prefsFile);
            PlayerPrefs::DeleteAll();
            PlayerPrefs::SetInt(m.key, c.held);
            Launch();
            PlayerManager& pm = *PlayerManager::Instance;
            (pm.*m.set)(c.written);
            EXPECT_EQ((pm.*m.get)(), c.expected) << m.key << " held " << c.held << " wrote " << c.written;
            EXPECT_EQ(PlayerPrefs::GetInt(m.key), c.expected) << m.key;
        }
}

// A new profile already holds 0, so writing 0 is not an improvement. The absent key shows that the
// setter returns without a write, which the value alone could not tell.
TEST_F(Profile, AScoreNotAboveTheBestIsNotEvenStored) {
    Launch();
    PlayerManager::Instance->Score1(0);
    EXPECT_FALSE(PlayerPrefs::HasKey("STR_TYPESCORE1"));
}

// The largest value stands in a different position in the first three cases, so no mode can be
// left out of the comparison unnoticed; all zeros covers a new profile.
TEST_F(Profile, BasetScoreIsTheLargestOfTheThree) {
    struct Case {
        int32_t s0, s1, s2, best;
    };
    for (Case c : {Case{120, 340, 90, 340}, Case{500, 20, 30, 500}, Case{1, 2, 3, 3}, Case{0, 0, 0, 0}}) {
        Quit();
        PlayerPrefs::Open(prefsFile);
        PlayerPrefs::DeleteAll();
        Launch();
        PlayerManager& pm = *PlayerManager::Instance;
        pm.Score0(c.s0);
        pm.Score1(c.s1);
        pm.Score2(c.s2);
        EXPECT_EQ(pm.BasetScore(), c.best);
    }
}

// GetCoins with an amount spends it and returns whether it did. The whole balance may go (500 of
// 500 leaves 0), one more is refused with nothing taken, and zero succeeds even on an empty
// balance. A negative amount is refused, because subtracting -1 would turn 500 into 501.
TEST_F(Profile, SpendingNeverLeavesANegativeBalanceNorCreatesCoins) {
    struct Case {
        int32_t balance, spend;
        bool spent;
        int32_t left;
    };
    const Case cases[] = {
        {500, 500, true, 0}, {500, 501, false, 500}, {500, 1, true, 499},   {500, 0, true, 500},
        {0, 0, true, 0},     {0, 1, false, 0},       {500, -1, false, 500}, {kMax, kMax, true, 0},
    };
    for (const Case& c : cases) {
        Quit();
        PlayerPrefs::Open(prefsFile);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(Player::STR_COINS, c.balance);
        Launch();
        PlayerManager& pm = *PlayerManager::Instance;
        EXPECT_EQ(pm.GetCoins(c.spend), c.spent) << c.balance << " - " << c.spend;
        EXPECT_EQ(pm.Coins(), c.left) << c.balance << " - " << c.spend;
        EXPECT_EQ(PlayerPrefs::GetInt(Player::STR_COINS), c.left) << c.balance << " - " << c.spend;
    }
}

// Adding 100 to a balance 10 below the limit would pass it by 90, and signed overflow is undefined
// in C++. The balance must stop at the limit, both in memory and in the store.
TEST_F(Profile, AddedCoinsAreStoredAndSaturateInsteadOfWrapping) {
    struct Case {
        int32_t balance, added, expected;
    };
    for (Case c : {Case{0, 3000, 3000}, Case{250, 40, 290}, Case{kMax - 10, 100, kMax}, Case{kMax, kMax, kMax}}) {
        Quit();
        PlayerPrefs::Open(prefsFile);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(Player::STR_COINS, c.balance);
        Launch();
        PlayerManager::Instance->AddCoins(c.added);
        EXPECT_EQ(PlayerManager::Instance->Coins(), c.expected);
        EXPECT_EQ(PlayerPrefs::GetInt(Player::STR_COINS), c.expected);
    }
}

// Counts the game never writes below a floor (a negative balance or best score, a run
// or launch number below 1) read as that floor, each with one line naming its key.
TEST_F(Profile, StoredCountsBelowTheirFloorReadAsTheFloorWithALogLine) {
    struct Case {
        const char* key;
        int32_t stored;
        std::function<int32_t()> read;
        int32_t expected;
    };
    // Looks the manager up at each call. The table is built before the first launch and every case
    // launches anew, so a pointer taken here would be of no use.
    auto pm = [] { return PlayerManager::Instance; };
    const Case cases[] = {
        {"STR_COINS", -500, [&] { return pm()->Coins(); }, 0},
        {"STR_COINS", std::numeric_limits<int32_t>::min(), [&] { return pm()->Coins(); }, 0},
        {"STR_TYPESCORE1", -3, [&] { return pm()->Score1(); }, 0},
        {"STR_PLAY_GAME_NUM", 0, [&] { return pm()->PlayGameNum(); }, 1},
        {"STR_OPEN_APPLICATION", -7, [&] { return pm()->player.OpenApplicationNum(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        Quit();
        PlayerPrefs::Open(prefsFile);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(c.key, c.stored);
        // Has to exist before Launch, because the correction is logged while the stored values are
        // loaded.
        LogCapture log;
        Launch();
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(log.Count(std::string("the stored ") + c.key + " = "), 1);
    }
}

TEST_F(Profile, TipFlagsRateAndRunCounterWriteTheirKeys) {
    Launch();
    PlayerManager& pm = *PlayerManager::Instance;
    struct Case {
        std::function<void()> write;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {[&] { pm.FristCC(false); }, "STR_FRIST_CC", "false"},
        {[&] { pm.FristHS(false); }, "STR_FRIST_HS", "false"},
        {[&] { pm.FristCCombo(false); }, "STR_FRIST_CCOMBO", "false"},
        {[&] { pm.FristErrorRoad(false); }, "STR_FRIST_ERRORROAD", "false"},
        {[&] { pm.RateShowed(true); }, "STR_SHOW_RATE", "true"},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(PlayerPrefs::GetString(c.key), c.text) << c.key;
    }
    pm.PlayGameNum(pm.PlayGameNum() + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_PLAY_GAME_NUM"), 2);
}

// Stores one flag at the opposite of its default and reads all five. Only that one may differ,
// which catches two flags loaded from the same key or into the same field.
TEST_F(Profile, EachStoredFlagReadsIntoItsOwnField) {
    using Get = bool (PlayerManager::*)() const;
    struct Flag {
        const char* key;
        Get get;
        bool fresh;
    };
    const Flag flags[] = {
        {"STR_FRIST_CC", &PlayerManager::FristCC, true},
        {"STR_FRIST_HS", &PlayerManager::FristHS, true},
        {"STR_FRIST_CCOMBO", &PlayerManager::FristCCombo, true},
        {"STR_FRIST_ERRORROAD", &PlayerManager::FristErrorRoad, true},
        {"STR_SHOW_RATE", &PlayerManager::RateShowed, false},
    };
    for (const Flag& stored : flags) {
        Quit();
        PlayerPrefs::Open(prefsFile);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(stored.key, stored.fresh ? "false" : "true");
        Launch();
        // Bound by reference on purpose: the expected value is chosen by comparing addresses of
        // table entries, which a copy would break.
        for (const Flag& f : flags)
            EXPECT_EQ((PlayerManager::Instance->*f.get)(), &f == &stored ? !f.fresh : f.fresh)
                << f.key << " with only " << stored.key << " stored";
    }
}

TEST_F(Profile, AchievementKeysAndIdentifiersPairUp) {
    // The stored keys are fixed by existing saves, the identifiers by the play-services
    // console; a tier paired with the wrong identifier would report the wrong achievement.
    struct Case {
        const char* key;
        const char* identifier;
    };
    const Case expected[] = {
        {"No Brake - Bronze", "achievement_no_brake__bronze"},
        {"No Brake - Bronze2", "achievement_no_brake__sliver"},
        {"No Brake - Bronze3", "achievement_no_brake__gold"},
        {"Around the World - Bronze", "achievement_around_the_world__bronze"},
        {"Around the World - Bronze2", "achievement_around_the_world__sliver"},
        {"Around the World - Bronze3", "achievement_around_the_world__gold"},
        {"The Champion - Bronze", "achievement_the_champion__bronze"},
        {"The Champion - Bronze2", "achievement_the_champion__sliver"},
        {"The Champion - Bronze3", "achievement_the_champion__gold"},
        {"On Fire - Bronze", "achievement_on_fire__bronze"},
        {"On Fire - Bronze2", "achievement_on_fire__sliver"},
        {"On Fire - Bronze3", "achievement_on_fire__gold"},
        {"Coffee Break - Bronze", "achievement_coffee_break__bronze"},
        {"Coffee Break - Bronze2", "achievement_coffee_break__sliver"},
        {"Coffee Break - Bronze3", "achievement_coffee_break__gold"},
        {"Undeath - Bronze", "achievement_undeath__bronze"},
        {"Undeath - Bronze2", "achievement_undeath__sliver"},
        {"Undeath - Bronze3", "achievement_undeath__gold"},
        {"Richie Rich - Bronze", "achievement_richie_rich__bronze"},
        {"Richie Rich - Bronze2", "achievement_richie_rich__sliver"},
        {"Richie Rich - Bronze3", "achievement_richie_rich__gold"},
    };
    const auto& tiers = Player::AchievementTiers();
    ASSERT_EQ(std::size(expected), tiers.size());
    for (size_t i = 0; i < tiers.size(); ++i) {
        EXPECT_STREQ(tiers[i].key, expected[i].key);
        EXPECT_STREQ(tiers[i].identifier, expected[i].identifier);
    }
    EXPECT_STREQ(Player::No_Brake_Bronze, "No Brake - Bronze");
    EXPECT_STREQ(Player::Around_the_World_Bronze2, "Around the World - Bronze2");
    EXPECT_STREQ(Player::Richie_Rich_Bronze3, "Richie Rich - Bronze3");
}

// Sets one tier, clears its flag in memory and reloads with Chengjiu. Only the store can bring the
// flag back, so a true flag proves the setter wrote at once; the others staying false proves it
// wrote no other tier's key.
TEST_F(Profile, AnAchievementFlagIsStoredAtOnceAndTouchesNoOtherTier) {
    Launch();
    const auto& tiers = Player::AchievementTiers();
    for (size_t i = 0; i < tiers.size(); ++i) {
        PlayerPrefs::DeleteAll();
        for (const auto& t : tiers) *t.flag = false;
        tiers[i].set(true);
        EXPECT_EQ(PlayerPrefs::GetString(tiers[i].key), "true");
        *tiers[i].flag = false;
        Player::Chengjiu();
        for (size_t j = 0; j < tiers.size(); ++j) EXPECT_EQ(*tiers[j].flag, i == j) << tiers[j].key;
    }
    // The named properties reach the same keys.
    PlayerPrefs::DeleteAll();
    Player::B_On_Fire_Bronze2(true);
    Player::B_Coffee_Break_Bronze(true);
    EXPECT_EQ(PlayerPrefs::GetString("On Fire - Bronze2"), "true");
    EXPECT_EQ(PlayerPrefs::GetString("Coffee Break - Bronze"), "true");
    Player::on_Fire_Bronze2 = false;
    Player::Chengjiu();
    EXPECT_TRUE(Player::B_On_Fire_Bronze2());
    EXPECT_TRUE(Player::B_Coffee_Break_Bronze());
    EXPECT_FALSE(Player::B_On_Fire_Bronze());
}

// A set drops repeats, so the count reveals two names that share an identifier: 21 tiers and one
// leaderboard make 22. The named accessor must agree with the lookup by name, and a complete load
// logs nothing.
TEST_F(Profile, PlayServicesIdentifiersComeFromTheShippedSettings) {
    LogCapture log;
    PlayServicesIds::Load();
    std::set<std::string> seen;
    for (const auto& tier : Player::AchievementTiers()) {
        const std::string& id = PlayServicesIds::Get(tier.identifier);
        EXPECT_FALSE(id.empty()) << tier.identifier;
        seen.insert(id);
    }
    EXPECT_EQ(PlayServicesIds::achievement_on_fire__gold(), PlayServicesIds::Get("achievement_on_fire__gold"));
    EXPECT_FALSE(PlayServicesIds::leaderboard_high_score().empty());
    seen.insert(PlayServicesIds::leaderboard_high_score());
    EXPECT_EQ(seen.size(), 22u) << "every tier and the board need their own identifier";
    EXPECT_TRUE(log.lines.empty());
}

// A failed load leaves the identifiers readable as empty text, and an unknown name reads the same
// way; the log names the path that was tried.
TEST_F(Profile, MissingPlayServicesSettingsAreLoggedAndReadEmpty) {
    LogCapture log;
    PlayServicesIds::Load("Settings/NoSuchPlayServices");
    EXPECT_TRUE(log.Contains("Settings/NoSuchPlayServices"));
    EXPECT_EQ(PlayServicesIds::achievement_undeath__bronze(), "");
    EXPECT_EQ(PlayServicesIds::Get("not_an_identifier"), "");
    // The identifiers are static, so the shipped settings are loaded again for whatever test runs
    // next; it also shows that a failed load does not block a later one.
    PlayServicesIds::Load();
    EXPECT_FALSE(PlayServicesIds::achievement_undeath__bronze().empty());
}
}  // namespace
