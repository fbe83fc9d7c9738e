#pragma once
// Unlocks an achievement tier of the run at most once: the profile flag is set first, then
// the tier's play-services id goes to the host bridge. Both the run controller and the
// driving input unlock through here.
#include <functional>
#include <string>
#include <string_view>

class AchievementUnlock {
public:
    // GameManager.unlockAchievement of the host bridge (the game context wires it).
    static inline std::function<void(const std::string& id)> report;

    // `key` is the tier's stored key ("On Fire - Bronze2"). False when the tier was held
    // already (nothing is reported again) or the key is unknown.
    static bool Unlock(std::string_view key);
    static bool Unlocked(std::string_view key);
};
