#pragma once
// Receives the text messages the app's Android-side layer sends to this scene object
// (method "ReceiveFromAndroid"). Reward messages go to the game's reward dispatch;
// everything else the host reports (an interstitial opened, none loaded, …) is ignored.
#include <string>

#include "platform/core/Behaviour.h"

class AndroidRecMsg : public Behaviour {
public:
    static constexpr const char* kMethod = "ReceiveFromAndroid";

    void ReceiveFromAndroid(const std::string& str);

    // The host's messages that grant a reward.
    static bool IsRewardMessage(const std::string& str);

protected:
    void Awake() override;
};
