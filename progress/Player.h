#pragma once
// The player profile: coins, best scores, first-time tips, counters, the rate answer and
// the 21 achievement flags. Every write goes straight to the store; only the coin balance
// also forces a save, since coins are what a player notices losing.
#include <array>
#include <cstdint>
#include <string>

#include "progress/AchievementTiers.h"

class Player {
public:
    static constexpr const char* STR_COINS = "STR_COINS";
    static constexpr const char* STR_TYPESCORE = "STR_TYPESCORE";   // + mode number
    static constexpr const char* STR_FRIST_CC = "STR_FRIST_CC";
    static constexpr const char* STR_FRIST_HS = "STR_FRIST_HS";
    static constexpr const char* STR_FRIST_CCOMBO = "STR_FRIST_CCOMBO";
    static constexpr const char* STR_FRIST_ERRORROAD = "STR_FRIST_ERRORROAD";
    static constexpr const char* STR_PLAY_GAME_NUM = "STR_PLAY_GAME_NUM";
    static constexpr const char* STR_OPEN_APPLICATION = "STR_OPEN_APPLICATION";
    static constexpr const char* STR_SHOW_RATE = "STR_SHOW_RATE";

    // Per tier: the key constant, the class-wide flag and its property pair.
#define RUSHLANE_DECLARE_TIER(keyConstant, flag, keyText, identifier) \
    static constexpr const char* keyConstant = keyText;               \
    static inline bool flag = false;                                  \
    static bool B_##keyConstant() { return flag; }                    \
    static void B_##keyConstant(bool value);
    RUSHLANE_ACHIEVEMENT_TIERS(RUSHLANE_DECLARE_TIER)
#undef RUSHLANE_DECLARE_TIER

    struct AchievementTier {
        const char* key;          // stored key, e.g. "On Fire - Bronze2"
        const char* identifier;   // PlayServicesIds setting name, e.g. "achievement_on_fire__sliver"
        bool* flag;
        void (*set)(bool);   // the tier's property: sets the flag and stores it
    };
    static const std::array<AchievementTier, 21>& AchievementTiers();

    // Reads the profile (and counts this launch); see the .cpp for the order.
    Player();

    // Loads the 21 achievement flags from the store.
    static void Chengjiu();

    static std::string ScoreKey(int32_t mode) { return STR_TYPESCORE + std::to_string(mode); }

    int32_t Coins() const { return coins; }
    void Coins(int32_t value);   // stores and saves
    int32_t Score0() const { return score0; }
    void Score0(int32_t value);
    int32_t Score1() const { return score1; }
    void Score1(int32_t value);
    int32_t Score2() const { return score2; }
    void Score2(int32_t value);
    int32_t PlayGameNum() const { return playGameNum; }
    void PlayGameNum(int32_t value);
    int32_t OpenApplicationNum() const { return openApplicationNum; }
    bool FristCC() const { return fristCC; }
    void FristCC(bool value);
    bool FristHS() const { return fristHS; }
    void FristHS(bool value);
    bool FristCCombo() const { return fristCCombo; }
    void FristCCombo(bool value);
    bool FristErrorRoad() const { return fristErrorRoad; }
    void FristErrorRoad(bool value);
    bool RateShowed() const { return rateShowed; }
    void RateShowed(bool value);

private:
    int32_t coins = 0;
    int32_t score0 = 0;
    int32_t score1 = 0;
    int32_t score2 = 0;
    int32_t playGameNum = 1;
    int32_t openApplicationNum = 1;
    bool fristCC = true;
    bool fristHS = true;
    bool fristCCombo = true;
    bool fristErrorRoad = true;
    bool rateShowed = false;
};
