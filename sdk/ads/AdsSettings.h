#pragma once
// Deployment settings of the advertisement manager, from the packaged
// "Settings/QbSDKAds.json": the privacy policies of the advertising and video-advertising
// networks, which the consent dialog lists before the game's own.
#include <string>
#include <vector>

class AdsSettings {
public:
    static std::vector<std::string> PartnerPrivacyLinks();
};
