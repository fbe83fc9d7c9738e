#pragma once
// What the services layer knows of the game: one registered instance that grants the
// reward of a watched rewarded advertisement or of a reward message from the host. The
// base grants nothing, so a game without rewards can register it as is.
#include <string>

class GameInterface {
public:
    // The registered instance; null until the game registers one. Not owned.
    static inline GameInterface* gameInterface = nullptr;
    static void SetInterface(GameInterface* instance) { gameInterface = instance; }

    virtual ~GameInterface() = default;
    // `rewardItem` names where the reward came from ("" for an advertisement, the host's
    // message text otherwise).
    virtual void Reward(const std::string& /*rewardItem*/) {}
};
