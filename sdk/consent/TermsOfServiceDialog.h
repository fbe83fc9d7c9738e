#pragma once
// The terms-of-service dialog: a link to the terms, a link to the privacy policy, and a
// close button that records the terms as accepted. Made from the template of the screen's
// orientation ("GDPRDialogCanvasWidth" or "GDPRDialogCanvasHight"; default ones are
// registered unless the game has its own).
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Button;
class LinkText;

class TermsOfServiceDialog : public Behaviour {
public:
    static constexpr const char* IsTermsOfServiceAcceptedKey = "IsTermsOfServiceAccepted";
    static constexpr const char* kTemplateWidth = "GDPRDialogCanvasWidth";
    static constexpr const char* kTemplateHight = "GDPRDialogCanvasHight";
    static constexpr const char* m_UrlTermsOfServiceName = "Terms of Service";
    static constexpr const char* m_UrlPrivacyPolicyName = "Privacy Policy";

    // Shows the terms (`url1`) and the privacy policy (`url2`); `closeAction` runs once the
    // dialog is closed.
    static TermsOfServiceDialog* Show(const std::string& url1, const std::string& url2, std::function<void()> closeAction);

    // Whether the terms were accepted; setting it saves the store at once.
    static bool IsTermsOfServiceAccepted();
    static void IsTermsOfServiceAccepted(bool value);

    static void RegisterDefaultTemplates();

    Ref<LinkText> m_TermsOfService;
    Ref<LinkText> m_PrivacyPolicy;
    Ref<Button> m_BtnClose;

    void Close();

private:
    // The callback of the open dialog.
    static std::function<void()> m_CloseAction;
    bool m_Closed = false;
};
