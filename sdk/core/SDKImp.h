#pragma once
// This game's start-up callbacks: it applies no remote values.
#include "sdk/core/ISDK.h"

class SDKImp : public ISDK {
public:
    void FetchRemoteConfigSuccess(FireBaseRemoteConfig&) override {}
};
