/*
 * Builds the consent panel and turns its buttons into stored choices. RegisterDefaultTemplate
 * registers BuildPanel as the template's builder; the built canvas carries a ConsentUI whose Awake
 * publishes it in the static consentUI, through which ConsentAdmob opens the panel. Yes and No go
 * back to ConsentAdmob's setter and then hide the panel, while About opens a page and leaves it
 * up.
 */
#include "sdk/consent/ConsentUI.h"

#include "platform/android/AndroidJava.h"
#include "platform/core/Application.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/consent/ConsentAdmob.h"
#include "sdk/consent/ConsentDialogLayout.h"

Ref<ConsentUI> ConsentUI::consentUI;

void ConsentUI::Awake() { consentUI = this; }

void ConsentUI::ShowConsent(bool bShow, bool bShowClose) {
    if (consentObj) consentObj->SetActive(bShow);
    // The cross is adjusted only when the panel is being shown; hiding leaves its state alone, as
    // the next show sets it again.
    if (bShow && closeObj) closeObj->SetActive(bShowClose);
}

void ConsentUI::ConsentYes() {
    // The flag means non-personalized ads, so agreeing passes false. The choice is stored only if
    // a ConsentAdmob has been enabled, but the panel closes either way.
    if (ConsentAdmob::consentAdmob) ConsentAdmob::setIsShowNonPersonalizedAdRequests(false);
    ShowConsent(false, false);
}

void ConsentUI::ConsentNo() {
    if (ConsentAdmob::consentAdmob) ConsentAdmob::setIsShowNonPersonalizedAdRequests(true);
    ShowConsent(false, false);
}

void ConsentUI::ConsentAbout() {
    Application::OpenURL(AndroidJavaClass(kAdsIdClass).GetStatic<std::string>("privacyPolicyUrl"));
}

// Closes without storing a choice, so ConsentAdmob still finds no stored answer and can ask again
// the next time it is enabled.
void ConsentUI::ConsentClose() { ShowConsent(false, false); }

namespace {
GameObject* BuildPanel() {
    RectTransform* box = ConsentDialogLayout::CreateDialog(ConsentUI::kTemplate, ConsentDialogLayout::IsPortrait(),
                                                           {640, 420});
    Transform* b = box->transform();
    // PlaceFromTop measures from the box's top: the title covers 28 to 72, and the message starts
    // at 84, leaving 12 units between them.
    ConsentDialogLayout::PlaceFromTop(
        ConsentDialogLayout::AddText("Title", b, "Personalised ads", {560, 44}, {}, 30)->rectTransform(), 28);
    ConsentDialogLayout::PlaceFromTop(
        ConsentDialogLayout::AddText("Message", b,
                                     "May our partners use data from this device to show you ads that match your "
                                     "interests?",
                                     {560, 100}, {}, 20)
            ->rectTransform(),
        84);
    // The two buttons are 220 wide with centres 260 apart, which leaves a gap of 40 between them.
    Button* yes = ConsentDialogLayout::AddButton("Yes", b, "Yes", {-130, -60});
    Button* no = ConsentDialogLayout::AddButton("No", b, "No", {130, -60});
    Button* about = ConsentDialogLayout::AddButton("About", b, "Privacy policy", {0, -140});
    Button* close = ConsentDialogLayout::AddCornerClose("Close", b);

    GameObject* root = box->GetComponentInParent<Canvas>()->gameObject();
    auto* ui = root->AddComponent<ConsentUI>();
    // The panel is everything on the canvas: the mask and its box.
    ui->consentObj = box->transform()->parent()->gameObject();
    ui->closeObj = close->gameObject();
    // The listeners hold a Ref and test it before each call, so a click after the component is
    // gone does nothing.
    Ref<ConsentUI> self(ui);
    yes->onClick.AddListener([self] { if (self) self->ConsentYes(); });
    no->onClick.AddListener([self] { if (self) self->ConsentNo(); });
    about->onClick.AddListener([self] { if (self) self->ConsentAbout(); });
    close->onClick.AddListener([self] { if (self) self->ConsentClose(); });
    // The panel starts hidden until ShowConsent. Only the mask is switched off, not the root, so
    // the object that carries ConsentUI stays active and can be told to show it.
    ui->consentObj->SetActive(false);
    return root;
}
}  // namespace

void ConsentUI::RegisterDefaultTemplate() {
    // A usable template already registered under this name is kept, so this one serves only as a
    // fallback and repeated calls are harmless.
    if (const Template* t = Resources::LoadTemplate(kTemplate); t && *t) return;
    Template t;
    t.name = kTemplate;
    t.build = BuildPanel;
    Resources::RegisterTemplate(kTemplate, t);
}
