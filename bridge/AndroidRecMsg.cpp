/*
 * Listens for host messages on its scene object from Awake on, and passes those that grant a
 * reward to the registered game interface with their text unchanged. Other messages are dropped
 * silently, while a reward with no interface to take it is logged as an error.
 */
#include "bridge/AndroidRecMsg.h"

#include <array>
#include <string_view>

#include "platform/android/HostMessages.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "progress/GameInterface.h"

namespace {
constexpr std::array<std::string_view, 4> kRewardMessages = {"AdmobReward", "UnityAdsReward", "ChartboostAdsReward",
                                                             "Reward"};
}  // namespace

void AndroidRecMsg::Awake() {
    // The listener holds a Ref and tests it, so a message arriving after this object is gone does
    // nothing.
    HostMessages::Listen(gameObject(), kMethod, [self = Ref<AndroidRecMsg>(this)](const std::string& str) {
        if (self) self->ReceiveFromAndroid(str);
    });
}

bool AndroidRecMsg::IsRewardMessage(const std::string& str) {
    for (std::string_view m : kRewardMessages)
        if (str == m) return true;
    return false;
}

void AndroidRecMsg::ReceiveFromAndroid(const std::string& str) {
    if (!IsRewardMessage(str)) return;
    if (GameInterface* game = GameInterface::gameInterface)
        game->Reward(str);
    else
        Debug::LogError("AndroidRecMsg: " + str + " arrived but no game interface is registered");
}
