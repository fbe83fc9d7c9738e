#pragma once
// The older consent panel: yes (personalised ads), no (non-personalised), a link to the
// privacy policy the host knows, and a close button that only a later visit offers.
// The panel made last is the one the consent component shows.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class ConsentUI : public Behaviour {
public:
    static constexpr const char* kTemplate = "ConsentUI";
    static constexpr const char* kAdsIdClass = "qb.qbsdk.ads.AdsId";

    static Ref<ConsentUI> consentUI;

    Ref<GameObject> consentObj;
    Ref<GameObject> closeObj;

    void ShowConsent(bool bShow, bool bShowClose);
    void ConsentYes();
    void ConsentNo();
    void ConsentAbout();
    void ConsentClose();

    // A default panel (hidden) unless the game registered its own.
    static void RegisterDefaultTemplate();

protected:
    void Awake() override;
};
