#pragma once
// The older consent step: a scene component that asks the host's native consent class
// where the user is, once per installation, and puts up the consent panel (ConsentUI) for
// a user inside the European Economic Area who has not chosen yet. Its answers are kept in
// the stored values "isLocationInEeaStr" and "mShowNonPersonalizedAdRequestsStr".
//
// Its log lines go to LogSink; the game's on-screen log buffer takes them when it sets the
// sink (by default they go to the debug log).
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class AndroidJavaObject;

class ConsentAdmob : public Behaviour {
public:
    static constexpr const char* kConsentClass = "com.admob.eu.consent.AdMobEUConsent";
    static constexpr const char* isLocationInEeaStr = "isLocationInEeaStr";
    static constexpr const char* mShowNonPersonalizedAdRequestsStr = "mShowNonPersonalizedAdRequestsStr";

    static Ref<ConsentAdmob> consentAdmob;
    static std::shared_ptr<AndroidJavaObject> adMobEUConsent;
    static bool isLocationInEea;
    static bool isShowNonPersonalizedAdRequests;
    static std::function<void(const std::string&)> LogSink;

    static void setIsLocationInEea(bool b);
    static void setIsShowNonPersonalizedAdRequests(bool b);

protected:
    void OnEnable() override;

private:
    static AndroidJavaObject& NativeConsent();
    static void Log(const std::string& line);
    Routine CheckIsLocationInEea();
};
