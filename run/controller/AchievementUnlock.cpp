/*
 * Both calls find the tier by its exact stored key; a key that matches none is logged and answered
 * with false.
 */
#include "run/controller/AchievementUnlock.h"

#include "platform/core/Debug.h"
#include "progress/Player.h"
#include "progress/PlayServicesIds.h"

namespace {
const Player::AchievementTier* Find(std::string_view key) {
    for (const Player::AchievementTier& tier : Player::AchievementTiers())
        if (key == tier.key) return &tier;
    Debug::LogError("no achievement tier is stored under '" + std::string(key) + "'");
    return nullptr;
}
}  // namespace

bool AchievementUnlock::Unlock(std::string_view key) {
    const Player::AchievementTier* tier = Find(key);
    // The flag test lets the run controller ask again on each step past a threshold without a
    // second report.
    if (!tier || *tier->flag) return false;
    tier->set(true);
    if (report) report(PlayServicesIds::Get(tier->identifier));
    return true;
}

bool AchievementUnlock::Unlocked(std::string_view key) {
    const Player::AchievementTier* tier = Find(key);
    return tier && *tier->flag;
}
