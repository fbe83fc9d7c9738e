/*
 * Shows the personalised advertising question and, separately, finds out whether the consent rule
 * applies to the user. Show builds the dialog from a template, fills in the links and wires both
 * buttons to Close, which stores the switch and passes it to the caller's action. The location
 * check sends one web request for all callers that ask while it runs, then keeps the answer until
 * ForgetGDPRApplicable. Show does not consult that check; the caller decides when to ask. The
 * check's shared state has no lock, so calls and replies belong on the main loop.
 */
#include "sdk/consent/SdkGDPRConsentDialog.h"

#include <cctype>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/LinkText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SlidingToggle.h"
#include "platform/ui/Text.h"
#include "platform/web/WebAddress.h"
#include "platform/web/WebRequest.h"
#include "sdk/consent/ConsentDialogLayout.h"
#include "sdk/consent/ConsentQuestion.h"
#include "sdk/consent/ConsentSettings.h"

namespace {
constexpr float kRowHeight = 40;
// The closing quote and the colon are part of the searched text, so the key is only found when the
// colon follows the quote directly. Space after the colon is skipped later.
constexpr const char* kEeaKey = "is_request_in_eea_or_unknown\":";

ConsentAutoAnswer& Auto() {
    static ConsentAutoAnswer answer = ConsentAutoAnswer::None;
    return answer;
}
// Empty means not known yet, which is different from a known "does not apply".
std::optional<bool>& Cached() {
    static std::optional<bool> applicable;
    return applicable;
}

GameObject* BuildPolicyRow() {
    RectTransform* rt = DefaultControls::CreateObject(SdkGDPRConsentDialog::kPolicyRowTemplate, nullptr);
    rt->sizeDelta({560, kRowHeight - 4});
    auto* link = rt->gameObject()->AddComponent<LinkText>();
    link->fontSize(20);
    link->color(Color{0.1f, 0.35f, 0.85f, 1});
    link->alignment(TextAnchor::MiddleLeft);
    return rt->gameObject();
}

GameObject* BuildDialog(const char* name, bool portrait) {
    Vector2 box = portrait ? Vector2{640, 900} : Vector2{760, 600};
    RectTransform* boxRt = ConsentDialogLayout::CreateDialog(name, portrait, box);
    Transform* b = boxRt->transform();
    float width = box.x - 80;
    ConsentDialogLayout::PlaceFromTop(
        ConsentDialogLayout::AddText("Title", b, "Your privacy", {width, 44}, {}, 30)->rectTransform(), 28);
    ConsentDialogLayout::PlaceFromTop(
        ConsentDialogLayout::AddText("Message", b,
                                     "We and our advertising partners use data from this device to show ads. "
                                     "Switch off personalised ads to see ads that are not based on your interests.",
                                     {width, portrait ? 200.0f : 120.0f}, {}, 20)
            ->rectTransform(),
        84);

    // The row starts just below the message: 84 + 200 = 284 in portrait and 84 + 120 = 204 in
    // landscape. A taller message needs this moved too.
    float rowTop = portrait ? 300.0f : 214.0f;
    RectTransform* row = DefaultControls::CreateObject("Personalization", b);
    row->sizeDelta({width, 48});
    ConsentDialogLayout::PlaceFromTop(row, rowTop);
    Text* label = ConsentDialogLayout::AddText("Label", row->transform(), "Personalised ads", {width - 100, 48}, {}, 22);
    label->alignment(TextAnchor::MiddleLeft);
    label->rectTransform()->anchoredPosition({-50, 0});
    SlidingToggle* toggle = DefaultControls::CreateSlidingToggle("SlidingToggle", row->transform(), {80, 40});
    // Measured from the row's centre. In portrait the width is 560, so x is 240 and the 80-wide
    // switch spans 200 to 280, ending at the row's right edge. The label, 460 wide and shifted by
    // -50, ends at 180 and leaves a gap of 20.
    toggle->GetComponent<RectTransform>()->anchoredPosition({width / 2 - 40, 0});

    RectTransform* policies = DefaultControls::CreateObject("PrivacyPolicies", b);
    policies->sizeDelta({width, kRowHeight * 3});
    ConsentDialogLayout::PlaceFromTop(policies, rowTop + 70);

    Button* close = ConsentDialogLayout::AddCornerClose("BtnClose", b);
    // The button's centre lies 56 above the box's bottom edge: in landscape y = -300 + 56 = -244.
    Button* close2 = ConsentDialogLayout::AddButton("BtnClose2", b, "OK", {0, -box.y / 2 + 56});
    close2->isDefault(true);   // one Return answers the dialog with the switch as shown

    // The component goes on the canvas object, not on the box, so that destroying its object in
    // Close removes the mask as well.
    auto* dialog = boxRt->GetComponentInParent<Canvas>()->gameObject()->AddComponent<SdkGDPRConsentDialog>();
    dialog->m_PrivacyPolicies = policies->transform();
    // If the row template cannot be found, the prefab stays empty and Show leaves out the policy
    // links.
    if (const Template* rowTemplate = Resources::LoadTemplate(SdkGDPRConsentDialog::kPolicyRowTemplate))
        dialog->m_PrivacyPolicyPrefab = *rowTemplate;
    dialog->m_SlidingToggle = toggle;
    dialog->m_BtnClose = close;
    dialog->m_BtnClose2 = close2;
    return dialog->gameObject();
}

// A template that is already registered and not empty is kept, so the game's own design wins and
// repeated calls change nothing.
void RegisterIfMissing(const char* name, std::function<GameObject*()> build) {
    if (const Template* t = Resources::LoadTemplate(name); t && *t) return;
    Template t;
    t.name = name;
    t.build = std::move(build);
    Resources::RegisterTemplate(name, t);
}
}  // namespace

const char* Name(ConsentAutoAnswer answer) {
    switch (answer) {
        case ConsentAutoAnswer::None: return "none";
        case ConsentAutoAnswer::Accept: return "accept";
        case ConsentAutoAnswer::Decline: return "decline";
    }
    return "";
}

// The comparison is exact, so "accept" is understood while "Accept" or an empty word gives no
// value.
std::optional<ConsentAutoAnswer> ParseConsentAutoAnswer(const std::string& word) {
    for (ConsentAutoAnswer a : {ConsentAutoAnswer::None, ConsentAutoAnswer::Accept, ConsentAutoAnswer::Decline})
        if (word == Name(a)) return a;
    return std::nullopt;
}

void SdkGDPRConsentDialog::RegisterDefaultTemplates() {
    RegisterIfMissing(kPolicyRowTemplate, BuildPolicyRow);
    RegisterIfMissing(kTemplateWidth, [] { return BuildDialog(kTemplateWidth, false); });
    RegisterIfMissing(kTemplateHight, [] { return BuildDialog(kTemplateHight, true); });
}

// Returns null when no dialog could be made; `action` is then never called, so the caller has to
// go on by itself.
SdkGDPRConsentDialog* SdkGDPRConsentDialog::Show(const std::vector<std::string>& urls, std::function<void(bool)> action) {
    RegisterDefaultTemplates();
    const Template* t = Resources::LoadTemplate(ConsentDialogLayout::IsPortrait() ? kTemplateHight : kTemplateWidth);
    GameObject* go = t ? Instantiate(*t) : nullptr;
    SdkGDPRConsentDialog* dialog = go ? go->GetComponent<SdkGDPRConsentDialog>() : nullptr;
    if (!dialog) {
        Debug::LogError("AD: the consent dialog template is missing");
        return nullptr;
    }
    // Asked during the SDK's start-up, which goes on across scene loads: the question
    // stays up until it is answered, whatever scene the game moves on to.
    DontDestroyOnLoad(go);
    dialog->m_Action = std::move(action);
    // The switch starts from the stored choice, set without notifying so that it does not count as
    // a change by the player.
    if (dialog->m_SlidingToggle) dialog->m_SlidingToggle->SetIsOnWithoutNotify(m_IsAdsPersonalization());
    if (dialog->m_PrivacyPolicyPrefab && dialog->m_PrivacyPolicies) {
        // Rows go down from the top of the list at 0, -40, -80 and so on. The offset moves only
        // after a row was made, so a failed one leaves no gap.
        float y = 0;
        for (const std::string& url : urls) {
            GameObject* row = Instantiate(dialog->m_PrivacyPolicyPrefab, dialog->m_PrivacyPolicies.get());
            if (!row) continue;
            row->transform()->localScale(Vector3::one());
            if (auto* link = row->GetComponent<LinkText>()) {
                link->text(url);
                link->url(url);
            }
            if (auto* rt = row->GetComponent<RectTransform>()) {
                rt->anchorMin({0.5f, 1});
                rt->anchorMax({0.5f, 1});
                rt->pivot({0.5f, 1});
                rt->anchoredPosition({0, y});
            }
            y -= kRowHeight;
        }
    }
    // The closures hold a Ref and test it before use, because the dialog's object may be destroyed
    // before they are called.
    Ref<SdkGDPRConsentDialog> self(dialog);
    ConsentQuestion::Asked([self] { return self && !self->m_Closed; });
    for (Button* b : {dialog->m_BtnClose.get(), dialog->m_BtnClose2.get()})
        if (b) b->onClick.AddListener([self] {
                if (self) self->Close();
            });

    // This has to come after the action is stored and the question is registered. Close then runs
    // inside Show, so the action is called before Show returns, and the returned dialog is already
    // closed.
    if (Auto() != ConsentAutoAnswer::None) {
        if (dialog->m_SlidingToggle) dialog->m_SlidingToggle->SetIsOnWithoutNotify(Auto() == ConsentAutoAnswer::Accept);
        dialog->Close();
    }
    return dialog;
}

// The order matters: the choice is stored before the action runs, so an action that reads the
// setting sees the new value. The action is moved out of the member first, so it runs at most once
// and what it captured is released afterwards. Without a switch in the template, the stored choice
// is the answer.
void SdkGDPRConsentDialog::Close() {
    if (m_Closed) return;   // both buttons in one frame answer once
    m_Closed = true;
    bool on = m_SlidingToggle ? m_SlidingToggle->isOn() : m_IsAdsPersonalization();
    m_IsAdsPersonalization(on);
    auto action = std::move(m_Action);
    m_Action = nullptr;
    if (action) action(on);
    Destroy(gameObject());
}

void SdkGDPRConsentDialog::IsGDPRApplicable2(const std::function<void(bool)>& downFinishAction) {
    if (downFinishAction) downFinishAction(true);
}

// Only a stored 1 counts as on; a player who was never asked counts as on too.
bool SdkGDPRConsentDialog::m_IsAdsPersonalization() { return PlayerPrefs::GetInt(AdsPersonalizationKey, 1) == 1; }

void SdkGDPRConsentDialog::m_IsAdsPersonalization(bool value) { PlayerPrefs::SetInt(AdsPersonalizationKey, value ? 1 : 0); }

void SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer answer) { Auto() = answer; }
ConsentAutoAnswer SdkGDPRConsentDialog::AutoAnswer() { return Auto(); }

// Only an explicit false means the rule does not apply. With `"is_request_in_eea_or_unknown":
// false` the key is found, the space is skipped and the result is false. A missing key, true, null
// or a text that ends after the colon all give true.
bool SdkGDPRConsentDialog::IsGDPRApplicableFromText(const std::string& text) {
    size_t at = text.find(kEeaKey);
    if (at == std::string::npos) return true;
    size_t i = at + std::char_traits<char>::length(kEeaKey);
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return text.compare(i, 5, "false") != 0;
}

namespace {
// The endpoint is read over an encrypted connection; plain http is only accepted from this
// machine itself (a local development or test server), where there is no network to trust.
// The address is taken apart as the connection will read it, and its host compared.
bool IsAcceptedAddress(const std::string& base) {
    auto address = ParseWebAddress(base);
    if (!address) return false;
    return address->scheme == "https" || (address->scheme == "http" && IsLoopbackHost(address->host));
}

// Callers waiting for the check under way; its answer goes to each of them.
std::vector<std::function<void(bool)>>& Waiting() {
    static std::vector<std::function<void(bool)>> waiting;
    return waiting;
}
uint64_t& Generation() {   // moves on when the answer is forgotten: a late one is dropped
    static uint64_t generation = 0;
    return generation;
}

void Answer(bool applicable) {
    // The answer is stored before anyone is told, so a callback that asks again gets it at once
    // instead of starting a second read.
    Cached() = applicable;
    // The list is emptied before the calls, so a callback may add to it without disturbing this
    // loop.
    auto waiting = std::move(Waiting());
    Waiting().clear();
    for (auto& done : waiting)
        if (done) done(applicable);
}

// Starts the read; the answer arrives on the main loop, never blocking it.
void StartCheck() {
    std::string base = ConsentSettings::VendorConfigHost();
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (!IsAcceptedAddress(base)) {
        Debug::Log("AD: Download EU_QUERY_URL failed: not an https address: " + base);
        return Answer(true);
    }
    auto request = WebRequest::Get(base + SdkGDPRConsentDialog::kVendorConfigPath);
    request->timeout(ConsentSettings::VendorConfigTimeoutSeconds());
    // Limits the reply to 1,048,576 bytes.
    request->maxBytes(1u << 20);
    // The request keeps the generation it was sent in. If ForgetGDPRApplicable raises it from 0 to
    // 1 meanwhile, the reply carrying 0 is ignored and cannot fill the cache or answer newer
    // callers.
    request->Send([generation = Generation()](WebRequest& r) {
        if (generation != Generation()) return;
        if (r.result() != WebRequest::Result::Success) {
            Debug::Log("AD: Download EU_QUERY_URL failed: " + r.error());
            return Answer(true);
        }
        std::string text = r.text();
        Debug::Log("AD: Download EU_QUERY_URL: " + text);
        Answer(SdkGDPRConsentDialog::IsGDPRApplicableFromText(text));
    });
}
}  // namespace

void SdkGDPRConsentDialog::IsGDPRApplicableAsync(std::function<void(bool)> done) {
    if (Cached()) {
        if (done) done(*Cached());
        return;
    }
    // A list that is not empty is the sign that a check is running, so only the first caller
    // starts one.
    bool running = !Waiting().empty();
    // An empty callback is replaced by one that does nothing, which keeps the entry consistent
    // with the others. The caller is added before StartCheck because a refused address is answered
    // inside that call.
    Waiting().push_back(done ? std::move(done) : [](bool) {});
    if (!running) StartCheck();
}

bool SdkGDPRConsentDialog::IsGDPRApplicable() {
    if (Cached()) return *Cached();
    IsGDPRApplicableAsync({});
    // The cache may already be filled here, since a refused address is answered without waiting
    // for the network.
    return Cached().value_or(true);   // until the answer arrives, as for a failure
}

// Callers still waiting are dropped without an answer. Emptying the list also lets the next
// request start a new read, while the raised generation shuts out the old reply.
void SdkGDPRConsentDialog::ForgetGDPRApplicable() {
    Cached().reset();
    Waiting().clear();
    ++Generation();
}
