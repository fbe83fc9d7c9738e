#pragma once
// Registers the host classes the game and the SDK reach on a phone, answering from the
// desktop settings in assets/Settings/AndroidHost.json:
//   "com.admob.eu.consent.AdMobEUConsent": checkConsentStatus, setConsentStatusNonP,
//       setConsentStatusP; statics bConsentUpdated, isLocationInEea
//   "qb.qbsdk.AdsManager": static showConsentDialog()
//   "qb.qbsdk.ads.AdsId": static privacyPolicyUrl
class DesktopHost {
public:
    static void Install();
    // The consent answer a desktop player gave, as the host layer stores it.
    static bool personalizedAdsAccepted();
};
