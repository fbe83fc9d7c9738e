#pragma once
// What every advertisement unit offers its manager: identity, states, a place in the
// waterfall, loading, showing and hiding. A unit reports every step of its life to the
// handler given to its last RequestAd, as (state, unit), on the main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/core/QbSDKAd.h"

namespace QbSDK::Ad {

class IAd;
using AdStateHandler = std::function<void(AdState, IAd*)>;

class IAd {
public:
    virtual ~IAd() = default;

    virtual int32_t Id() const = 0;
    virtual Ad::ADType ADType() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    virtual bool IsNpa() const = 0;
    virtual void IsNpa(bool value) = 0;
    // The next unit of the waterfall, or null. Units of one list belong to their manager.
    virtual IAd* NextAd() const = 0;
    virtual void NextAd(IAd* value) = 0;
    // The last notification.
    virtual Ad::AdState AdState() const = 0;
    virtual void AdState(Ad::AdState value) = 0;
    // Loading, loaded, failed, timed out or closed.
    virtual Ad::AdState AdLoadState() const = 0;
    virtual void AdLoadState(Ad::AdState value) = 0;
    // Loaded by its load state, or its network object can be shown.
    virtual bool IsLoaded() const = 0;
    virtual bool IsLoadedFromAdInstance() const = 0;
    // The position given at the last show ("None" before any).
    virtual const std::string& AdPos() const = 0;
    // Stands for a cross-promotion unit: its id is the cross-promotion id of its format.
    virtual bool IsSelfAd() const = 0;
    virtual void RequestAd(AdStateHandler aStateHandler) = 0;
    virtual void Show(const std::string& adPos) = 0;
    virtual void Hide() = 0;
};

}  // namespace QbSDK::Ad
