/*
 * Shows the terms of service question and remembers that it was accepted. Show takes the template
 * for the screen's orientation, registering a default where there is none, then sets both links
 * and wires the button to Close. Close is the one step here that records acceptance, after which
 * it calls the caller's action and removes the dialog. The action is held in a static member,
 * while the closed flag belongs to each dialog.
 */
#include "sdk/consent/TermsOfServiceDialog.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/LinkText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/consent/ConsentDialogLayout.h"
#include "sdk/consent/ConsentQuestion.h"

// Shared by the whole class: a later Show replaces the action of an earlier one, and the first
// dialog to close takes it.
std::function<void()> TermsOfServiceDialog::m_CloseAction;

namespace {
// Makes the link without text or address; Show fills in both each time the dialog opens.
LinkText* AddLink(const std::string& name, Transform* parent, float top) {
    RectTransform* rt = DefaultControls::CreateObject(name, parent);
    rt->sizeDelta({400, 44});
    ConsentDialogLayout::PlaceFromTop(rt, top);
    auto* link = rt->gameObject()->AddComponent<LinkText>();
    link->fontSize(24);
    link->color(Color{0.1f, 0.35f, 0.85f, 1});
    link->alignment(TextAnchor::MiddleCenter);
    return link;
}

GameObject* BuildDialog(const char* name, bool portrait) {
    Vector2 box = portrait ? Vector2{600, 620} : Vector2{640, 440};
    RectTransform* boxRt = ConsentDialogLayout::CreateDialog(name, portrait, box);
    Transform* b = boxRt->transform();
    ConsentDialogLayout::PlaceFromTop(
        ConsentDialogLayout::AddText("Title", b, "Terms of Service", {box.x - 80, 44}, {}, 30)->rectTransform(), 28);
    ConsentDialogLayout::PlaceFromTop(
        ConsentDialogLayout::AddText("Message", b, "By closing this dialog you accept our terms of service.",
                                     {box.x - 80, 80}, {}, 20)
            ->rectTransform(),
        84);
    // Each link is 44 high, so tops that lie 60 apart leave a gap of 16. The message ends at 84 +
    // 80 = 164, just above the first link in landscape.
    LinkText* terms = AddLink("TermsOfService", b, portrait ? 220.0f : 170.0f);
    LinkText* privacy = AddLink("PrivacyPolicy", b, portrait ? 280.0f : 230.0f);
    Button* close = ConsentDialogLayout::AddButton("BtnClose", b, "Accept", {0, -box.y / 2 + 56});
    close->isDefault(true);

    // Placed on the canvas object so that Close destroys the mask together with the box.
    auto* dialog = boxRt->GetComponentInParent<Canvas>()->gameObject()->AddComponent<TermsOfServiceDialog>();
    dialog->m_TermsOfService = terms;
    dialog->m_PrivacyPolicy = privacy;
    dialog->m_BtnClose = close;
    return dialog->gameObject();
}
}  // namespace

void TermsOfServiceDialog::RegisterDefaultTemplates() {
    for (bool portrait : {false, true}) {
        const char* name = portrait ? kTemplateHight : kTemplateWidth;
        // A usable template registered by the game is left alone, and each orientation is checked
        // on its own, so the game may supply just one of them.
        if (const Template* t = Resources::LoadTemplate(name); t && *t) continue;
        Template t;
        t.name = name;
        t.build = [name, portrait] { return BuildDialog(name, portrait); };
        Resources::RegisterTemplate(name, t);
    }
}

// Returns null when no dialog could be made, and `closeAction` is not called in that case.
TermsOfServiceDialog* TermsOfServiceDialog::Show(const std::string& url1, const std::string& url2,
                                                 std::function<void()> closeAction) {
    m_CloseAction = std::move(closeAction);
    RegisterDefaultTemplates();
    const Template* t = Resources::LoadTemplate(ConsentDialogLayout::IsPortrait() ? kTemplateHight : kTemplateWidth);
    GameObject* go = t ? Instantiate(*t) : nullptr;
    TermsOfServiceDialog* dialog = go ? go->GetComponent<TermsOfServiceDialog>() : nullptr;
    if (!dialog) {
        Debug::LogError("AD: the terms of service dialog template is missing");
        return nullptr;
    }
    DontDestroyOnLoad(go);   // like the consent dialog: up until closed, across scene loads
    if (dialog->m_TermsOfService) {
        dialog->m_TermsOfService->text(m_UrlTermsOfServiceName);
        dialog->m_TermsOfService->url(url1);
    }
    if (dialog->m_PrivacyPolicy) {
        dialog->m_PrivacyPolicy->text(m_UrlPrivacyPolicyName);
        dialog->m_PrivacyPolicy->url(url2);
    }
    Ref<TermsOfServiceDialog> self(dialog);
    // The question counts as open until Close sets the flag or the dialog's object is gone,
    // whichever comes first.
    ConsentQuestion::Asked([self] { return self && !self->m_Closed; });
    if (dialog->m_BtnClose) dialog->m_BtnClose->onClick.AddListener([self] {
            if (self) self->Close();
        });
    return dialog;
}

// A second call does nothing. Acceptance is stored before the action runs, so the action already
// sees it as given. The static member is cleared before the call, so an action that shows the
// dialog again can set a new one without losing it.
void TermsOfServiceDialog::Close() {
    if (m_Closed) return;
    m_Closed = true;
    IsTermsOfServiceAccepted(true);
    auto action = std::move(m_CloseAction);
    m_CloseAction = nullptr;
    if (action) action();
    Destroy(gameObject());
}

// Nothing stored reads as 0, so the terms count as not accepted until they are closed once.
bool TermsOfServiceDialog::IsTermsOfServiceAccepted() { return PlayerPrefs::GetInt(IsTermsOfServiceAcceptedKey, 0) == 1; }

void TermsOfServiceDialog::IsTermsOfServiceAccepted(bool value) {
    PlayerPrefs::SetInt(IsTermsOfServiceAcceptedKey, value ? 1 : 0);
    // Saved at once, so the acceptance does not depend on a later save.
    PlayerPrefs::Save();
}
