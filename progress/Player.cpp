/*
 * Holds the profile in memory and mirrors each change into Prefs. Constructing a Player loads the
 * fields from the store; from then on the getters answer from memory, and each setter updates its
 * field and its key together. The achievement flags are class-wide, and one macro list generates
 * both their setters and the table that Chengjiu walks to load them.
 */
#include "progress/Player.h"

#include "platform/core/Debug.h"
#include "progress/Prefs.h"
#include "progress/TruncateToInt.h"

namespace {
// A stored count below what the game can ever write (a negative balance, a launch
// number below 1) is refused: it reads as `least`, with one log line naming the key.
int32_t ReadAtLeast(const std::string& key, int32_t defaultValue, int32_t least) {
    int32_t value = Prefs::GetInt(key, defaultValue);
    if (value >= least) return value;
    Debug::LogWarning("Player: the stored " + key + " = " + std::to_string(value) + " is below " +
                      std::to_string(least) + "; it reads as " + std::to_string(least));
    // Only the returned value is corrected: a stored balance of -50 reads as 0, but the store
    // keeps -50 until a setter writes the key.
    return least;
}
}  // namespace

#define RUSHLANE_DEFINE_TIER_SETTER(keyConstant, flag, keyText, identifier) \
    void Player::B_##keyConstant(bool value) {                              \
        flag = value;                                                       \
        Prefs::SetBool(keyConstant, value);                                 \
    }
RUSHLANE_ACHIEVEMENT_TIERS(RUSHLANE_DEFINE_TIER_SETTER)
#undef RUSHLANE_DEFINE_TIER_SETTER

const std::array<Player::AchievementTier, 21>& Player::AchievementTiers() {
    // The size must match the macro list: extra tiers fail to compile, while too few leave entries
    // whose null flag Chengjiu would dereference.
    static const std::array<AchievementTier, 21> tiers = {{
#define RUSHLANE_TIER_ENTRY(keyConstant, flag, keyText, identifier) {keyText, #identifier, &flag, &B_##keyConstant},
        RUSHLANE_ACHIEVEMENT_TIERS(RUSHLANE_TIER_ENTRY)
#undef RUSHLANE_TIER_ENTRY
    }};
    return tiers;
}

void Player::Chengjiu() {
    // Writes through the flag pointer rather than the tier's setter, which would store each value
    // again just after reading it.
    for (const AchievementTier& tier : AchievementTiers()) *tier.flag = Prefs::GetBool(tier.key, false);
}

Player::Player() {
    coins = ReadAtLeast(STR_COINS, 0, 0);
    fristCC = Prefs::GetBool(STR_FRIST_CC, true);
    fristHS = Prefs::GetBool(STR_FRIST_HS, true);
    fristCCombo = Prefs::GetBool(STR_FRIST_CCOMBO, true);
    fristErrorRoad = Prefs::GetBool(STR_FRIST_ERRORROAD, true);
    playGameNum = ReadAtLeast(STR_PLAY_GAME_NUM, 1, 1);
    // The launch counter moves on as soon as it is read: this launch is number N and the
    // store already holds N + 1 for the next one (held at the int32 maximum).
    openApplicationNum = ReadAtLeast(STR_OPEN_APPLICATION, 1, 1);
    Prefs::SetInt(STR_OPEN_APPLICATION, SaturatingAdd(openApplicationNum, 1));
    score0 = ReadAtLeast(ScoreKey(0), 0, 0);
    score1 = ReadAtLeast(ScoreKey(1), 0, 0);
    score2 = ReadAtLeast(ScoreKey(2), 0, 0);
    rateShowed = Prefs::GetBool(STR_SHOW_RATE, false);
    Chengjiu();
}

void Player::Coins(int32_t value) {
    // The value is taken unchecked, so callers must keep it at 0 or above; a stored negative would
    // read back as 0 at the next load.
    coins = value;
    Prefs::SetInt(STR_COINS, value);
    Prefs::Flush();
}

void Player::Score0(int32_t value) {
    // Overwrites even a higher score; the rule that only a better score is kept lives in
    // PlayerManager.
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
