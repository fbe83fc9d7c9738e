/*
 * Mirrors the stored profile in memory: the constructor reads every value, the getters serve the
 * copies, and each setter updates its copy and writes the same key through Prefs. The achievement
 * flags are static, so all Player objects share them; their setters and the table that lists them
 * are generated from the same tier list.
 */
#include "progress/Player.h"

#include <limits>

#include "progress/Prefs.h"

#define RUSHLANE_DEFINE_TIER_SETTER(keyConstant, flag, keyText, identifier) \
    void Player::B_##keyConstant(bool value) {                              \
        flag = value;                                                       \
        Prefs::SetBool(keyConstant, value);                                 \
    }
RUSHLANE_ACHIEVEMENT_TIERS(RUSHLANE_DEFINE_TIER_SETTER)
#undef RUSHLANE_DEFINE_TIER_SETTER

const std::array<Player::AchievementTier, 21>& Player::AchievementTiers() {
    // B_ names both a getter and a setter; the type of the `set` member picks the one taking a
    // bool. The array size must follow the tier list: more than 21 entries do not compile, and
    // fewer would leave null flag pointers for Chengjiu to dereference.
    static const std::array<AchievementTier, 21> tiers = {{
#define RUSHLANE_TIER_ENTRY(keyConstant, flag, keyText, identifier) {keyText, #identifier, &flag, &B_##keyConstant},
        RUSHLANE_ACHIEVEMENT_TIERS(RUSHLANE_TIER_ENTRY)
#undef RUSHLANE_TIER_ENTRY
    }};
    return tiers;
}

void Player::Chengjiu() {
    // Assigns through the flag pointer instead of calling tier.set, which would write each value
    // straight back to the store.
    for (const AchievementTier& tier : AchievementTiers()) *tier.flag = Prefs::GetBool(tier.key, false);
}

Player::Player() {
    coins = Prefs::GetInt(STR_COINS, 0);
    fristCC = Prefs::GetBool(STR_FRIST_CC, true);
    fristHS = Prefs::GetBool(STR_FRIST_HS, true);
    fristCCombo = Prefs::GetBool(STR_FRIST_CCOMBO, true);
    fristErrorRoad = Prefs::GetBool(STR_FRIST_ERRORROAD, true);
    playGameNum = Prefs::GetInt(STR_PLAY_GAME_NUM, 1);
    // The launch counter moves on as soon as it is read: this launch is number N and the
    // store already holds N + 1 for the next one.
    openApplicationNum = Prefs::GetInt(STR_OPEN_APPLICATION, 1);
    // At the int32 maximum the counter stays where it is, since adding 1 would overflow.
    if (openApplicationNum < std::numeric_limits<int32_t>::max())
        Prefs::SetInt(STR_OPEN_APPLICATION, openApplicationNum + 1);
    score0 = Prefs::GetInt(ScoreKey(0), 0);
    score1 = Prefs::GetInt(ScoreKey(1), 0);
    score2 = Prefs::GetInt(ScoreKey(2), 0);
    rateShowed = Prefs::GetBool(STR_SHOW_RATE, false);
    Chengjiu();
}

void Player::Coins(int32_t value) {
    coins = value;
    Prefs::SetInt(STR_COINS, value);
    Prefs::Flush();
}

// Stores whatever it is given, even a lower score; the comparison with the old best is made in
// PlayerManager::Score0.
void Player::Score0(int32_t value) {
    score0 = value;
    Prefs::SetInt(ScoreKey(0), value);
}
void Player::Score1(int32_t value) {
    score1 = value;
    Prefs::SetInt(ScoreKey(1), value);
}
void Player::Score2(int32_t value) {
    score2 = value;
    Prefs::SetInt(ScoreKey(2), value);
}

void Player::PlayGameNum(int32_t value) {
    playGameNum = value;
    Prefs::SetInt(STR_PLAY_GAME_NUM, value);
}

void Player::FristCC(bool value) {
    fristCC = value;
    Prefs::SetBool(STR_FRIST_CC, value);
}
void Player::FristHS(bool value) {
    fristHS = value;
    Prefs::SetBool(STR_FRIST_HS, value);
}
void Player::FristCCombo(bool value) {
    fristCCombo = value;
    Prefs::SetBool(STR_FRIST_CCOMBO, value);
}
void Player::FristErrorRoad(bool value) {
    fristErrorRoad = value;
    Prefs::SetBool(STR_FRIST_ERRORROAD, value);
}
void Player::RateShowed(bool value) {
    rateShowed = value;
    Prefs::SetBool(STR_SHOW_RATE, value);
}
