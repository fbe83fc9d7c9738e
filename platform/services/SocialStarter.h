#pragma once
// Starts the social SDK when it is attached, reports the app's activation, and freezes the
// game while the social SDK's window covers it.
#include "platform/core/Behaviour.h"

class SocialStarter : public Behaviour {
protected:
    void Awake() override;

private:
    static void InitCallback();
    static void OnHideUnity(bool isGameShown);
};
