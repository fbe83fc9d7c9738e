#pragma once
// The game-analytics SDK's settings object, built from the resource template "GameAnalytics".
// The SDK ships a default template; a game may register its own under that name first.
#include <string>

#include "platform/core/Component.h"

class GameAnalyticsSettings : public Component {
public:
    static constexpr const char* kTemplate = "GameAnalytics";
    // Registers the default template unless one is registered already.
    static void RegisterDefaultTemplate();

    std::string buildVersion;
    bool infoLogBuild = false;
};
