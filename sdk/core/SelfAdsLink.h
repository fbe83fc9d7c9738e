#pragma once
// How the facade reaches the cross-promotion manager. The cross-promotion module's
// SelfAdsMgr derives from SelfAdsLink and fills Provider; until a module does, start-up goes
// on without cross-promotion.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"

class SelfAdsLink : public Behaviour {
public:
    // The cross-promotion module's way to its manager (found or made); empty without one.
    static std::function<SelfAdsLink*()> Provider;

    // A freshly fetched remote catalogue: the text of "SelfGamesConfig", none when the key
    // has no value.
    virtual void HandleRemoteSelfGamesConfig(const std::optional<std::string>& remoteSelfGamesConfig) = 0;
};
