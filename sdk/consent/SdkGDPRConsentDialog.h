#pragma once
// The SDK's consent dialog: a switch for personalised advertising, the privacy policies of
// the services involved as links, and two close buttons that both store the switch and
// answer with it. The advertisement manager shows it when the user may be in the European
// Economic Area and turns the answer into non-personalised requests.
//
// Made from the template of the screen's orientation ("GDPRConsentDialogCanvasWidth" or
// "GDPRConsentDialogCanvasHight"; the SDK registers default ones unless the game has its
// own). A headless run answers it through AutoAnswer, as a player would.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

class Button;
class SlidingToggle;

// Who answers the dialog for a headless run: nobody (it stays open; the advertisement
// manager's consent time-out goes on without it), or a player who accepts or declines.
enum class ConsentAutoAnswer { None = 0, Accept = 1, Decline = 2 };
const char* Name(ConsentAutoAnswer answer);   // "none", "accept", "decline"
std::optional<ConsentAutoAnswer> ParseConsentAutoAnswer(const std::string& word);

class SdkGDPRConsentDialog : public Behaviour {
public:
    static constexpr const char* AdsPersonalizationKey = "IsAdsPersonalization";
    static constexpr const char* kTemplateWidth = "GDPRConsentDialogCanvasWidth";
    static constexpr const char* kTemplateHight = "GDPRConsentDialogCanvasHight";
    static constexpr const char* kPolicyRowTemplate = "GDPRPrivacyPolicy";
    static constexpr const char* kVendorConfigPath = "/getconfig/pubvendors";

    // Shows the dialog; `action` gets the switch's state when it closes.
    static SdkGDPRConsentDialog* Show(const std::vector<std::string>& urls, std::function<void(bool)> action);
    // Whether the consent rule applies: always yes, at once (every user is treated as
    // possibly inside the area).
    static void IsGDPRApplicable2(const std::function<void(bool)>& downFinishAction);

    // The network location check, read once per process from the advertising network's
    // vendor configuration. Any failure counts as applicable. The answer comes on the main
    // loop when the read ends (at once when it is known); the main loop never waits for it.
    static void IsGDPRApplicableAsync(std::function<void(bool)> done);
    // The known answer; before it is known, starts the check and answers applicable.
    static bool IsGDPRApplicable();
    // The answer an endpoint text gives.
    static bool IsGDPRApplicableFromText(const std::string& text);
    // Forgets the cached answer (tests, a new run).
    static void ForgetGDPRApplicable();

    // The switch's stored state ("IsAdsPersonalization", default on).
    static bool m_IsAdsPersonalization();
    static void m_IsAdsPersonalization(bool value);

    static void AutoAnswer(ConsentAutoAnswer answer);
    static ConsentAutoAnswer AutoAnswer();

    static void RegisterDefaultTemplates();

    Ref<Transform> m_PrivacyPolicies;
    Template m_PrivacyPolicyPrefab;
    Ref<SlidingToggle> m_SlidingToggle;
    Ref<Button> m_BtnClose;
    Ref<Button> m_BtnClose2;

    // Both close buttons: store the switch, answer, and go.
    void Close();

private:
    std::function<void(bool)> m_Action;
    bool m_Closed = false;
};
