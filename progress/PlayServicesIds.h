#pragma once
// The play-services identifiers of the achievement tiers and of the high-score board.
// They belong to the deployment, so they are read from the settings asset
// "Settings/PlayServices" (a JSON object keyed by the names below) on first use. A
// missing identifier is logged and reads as "".
#include <string>
#include <string_view>

#include "progress/AchievementTiers.h"

class PlayServicesIds {
public:
    static constexpr const char* kSettingsPath = "Settings/PlayServices";

#define RUSHLANE_DECLARE_ID(keyConstant, flag, keyText, identifier) static const std::string& identifier();
    RUSHLANE_ACHIEVEMENT_TIERS(RUSHLANE_DECLARE_ID)
#undef RUSHLANE_DECLARE_ID
    static const std::string& leaderboard_high_score();

    // The identifier by its setting name ("achievement_on_fire__gold").
    static const std::string& Get(std::string_view name);

    // Reads (or re-reads) the settings asset at `path`.
    static void Load(const std::string& path = kSettingsPath);
};
