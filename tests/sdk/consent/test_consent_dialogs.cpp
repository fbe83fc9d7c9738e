// The consent and terms dialogs: templates by orientation, the personalised-ads switch
// stored and shown again, the policy links, both close buttons, and the headless answers.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LinkText.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/SlidingToggle.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "sdk/consent/TermsOfServiceDialog.h"
#include "tests/sdk/support/SdkTest.h"

namespace {

// Opens the consent and terms dialogs and works them as a player would, by invoking their buttons
// and clicking their links. A test then checks what the callback received, what was stored in
// PlayerPrefs and which addresses were collected in `opened`. Answers come within the button call
// itself, while the dialog object is looked for only after a frame has run. The automatic answer
// and the screen size are static and outlive a test, so the fixture sets both before and after
// each one.
class ConsentDialogTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // With None a dialog waits for its buttons; any other setting would answer inside Show,
        // before a test could touch it.
        SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::None);
        // Landscape, so the Width templates are used unless a test sets another size.
        Screen::SetSize(1280, 720);
    }
    // Undoes what a test changed before the base fixture closes down, so a portrait screen or an
    // automatic answer cannot reach the next test.
    void TearDown() override {
        SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::None);
        Screen::SetSize(1280, 720);
        SdkTest::TearDown();
    }
    // Calls the click handler directly with default event data, so the link's position on screen
    // plays no part.
    static void Tap(LinkText* link) {
        PointerEventData e;
        link->OnPointerClick(e);
    }
    const std::vector<std::string> urls{"https://ads.example.com/privacy", "https://video.example.com/privacy",
                                        "https://game.example.com/privacy"};
};

struct CloseCase {
    bool switchOn;
    // Picks m_BtnClose2 instead of m_BtnClose; both must store and answer alike.
    bool secondButton;
};

class ConsentCloseTest : public ConsentDialogTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ConsentCloseTest, ClosingStoresTheSwitchAnswersWithItAndReopensWithIt) {
    std::vector<bool> answers;
    SdkGDPRConsentDialog* dialog = SdkGDPRConsentDialog::Show(urls, [&](bool a) { answers.push_back(a); });
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->m_SlidingToggle->isOn());   // nothing stored: on
    dialog->m_SlidingToggle->isOn(GetParam().switchOn);
    (GetParam().secondButton ? dialog->m_BtnClose2 : dialog->m_BtnClose)->onClick.Invoke();
    // One answer, already there before any frame runs, and equal to the switch rather than to the
    // button pressed.
    EXPECT_EQ(answers, std::vector<bool>{GetParam().switchOn});
    // The fallback of -1 tells a stored refusal, 0, from nothing stored at all.
    EXPECT_EQ(PlayerPrefs::GetInt(SdkGDPRConsentDialog::AdsPersonalizationKey, -1), GetParam().switchOn ? 1 : 0);
    driver.Step();
    EXPECT_EQ(FindObjectOfType<SdkGDPRConsentDialog>(true), nullptr);

    // The second dialog has no callback and must take its switch from the stored value. With the
    // switch off in the first, this one opens off, although the default is on.
    SdkGDPRConsentDialog* again = SdkGDPRConsentDialog::Show(urls, nullptr);
    EXPECT_EQ(again->m_SlidingToggle->isOn(), GetParam().switchOn);
    again->Close();   // without a callback
    // Still one: closing the second dialog must not call the first one's callback again.
    EXPECT_EQ(answers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConsentCloseTest,
                         ::testing::Values(CloseCase{false, false}, CloseCase{false, true}, CloseCase{true, false},
                                           CloseCase{true, true}));

TEST_F(ConsentDialogTest, BothButtonsInOneFrameAnswerOnce) {
    int answers = 0;
    SdkGDPRConsentDialog* dialog = SdkGDPRConsentDialog::Show(urls, [&](bool) { ++answers; });
    dialog->m_BtnClose->onClick.Invoke();
    // No frame has run since the first press, so the dialog is still there to receive this one and
    // must itself ignore it.
    dialog->m_BtnClose2->onClick.Invoke();
    EXPECT_EQ(answers, 1);
}

// Like every dialog of the game, each opens with its answer selected: one Return answers.
TEST_F(ConsentDialogTest, EachOpensWithItsAnswerSelected) {
    // The selection lives in the event system, so one has to exist before the dialog opens.
    EventSystem::Install();
    // Hides the fixture's own `driver` within this test.
    HeadlessDriver driver(60);
    SdkGDPRConsentDialog* consent = SdkGDPRConsentDialog::Show(urls, [](bool) {});
    driver.Step();
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), consent->m_BtnClose2->gameObject());
}

// The SDK asks while the first scene hands over to the next one: the questions stay up
// until answered.
TEST_F(ConsentDialogTest, BothDialogsStayUpAcrossASceneLoadUntilClosed) {
    SceneManager::RegisterScene("Next", [] {});
    std::vector<bool> answers;
    // A Ref turns false once its object is destroyed, so these can be tested after the scene
    // change and again after closing; a plain pointer could not tell.
    Ref<SdkGDPRConsentDialog> consent(SdkGDPRConsentDialog::Show(urls, [&](bool a) { answers.push_back(a); }));
    Ref<TermsOfServiceDialog> terms(TermsOfServiceDialog::Show("https://t.example.com", "https://p.example.com", nullptr));
    SceneManager::LoadScene("Next");
    driver.Step(2);
    // Makes sure the scene really changed, since surviving a load that never happened would prove
    // nothing.
    ASSERT_EQ(SceneManager::activeSceneName(), "Next");
    // Asserted rather than expected, because the lines below reach through both references.
    ASSERT_TRUE(consent);
    ASSERT_TRUE(terms);
    consent->m_BtnClose->onClick.Invoke();
    terms->m_BtnClose->onClick.Invoke();
    driver.Step();
    // The switch was never touched and nothing was stored, so the answer is the default, true.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(TermsOfServiceDialog::IsTermsOfServiceAccepted());
    EXPECT_FALSE(consent);
    EXPECT_FALSE(terms);
}

TEST_F(ConsentDialogTest, EachAddressBecomesALinkRowThatOpensIt) {
    SdkGDPRConsentDialog* dialog = SdkGDPRConsentDialog::Show(urls, nullptr);
    const auto& rows = dialog->m_PrivacyPolicies->children();
    ASSERT_EQ(rows.size(), urls.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* link = rows[i]->gameObject()->GetComponent<LinkText>();
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->text(), urls[i]);
        EXPECT_EQ(link->url(), urls[i]);
        EXPECT_EQ(rows[i]->localScale(), Vector3::one());
        Tap(link);
    }
    // Compares the full list, so each row opened its own address, once and in the order given.
    EXPECT_EQ(opened, urls);
}

struct OrientationCase {
    int width, height;
    // Template names as registered; the object on screen carries the same name with "(Clone)"
    // added.
    const char* consent;
    const char* terms;
};

class OrientationTest : public ConsentDialogTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(OrientationTest, TheScreensOrientationPicksTheTemplate) {
    Screen::SetSize(GetParam().width, GetParam().height);
    SdkGDPRConsentDialog* consent = SdkGDPRConsentDialog::Show(urls, nullptr);
    EXPECT_EQ(consent->gameObject()->name, std::string(GetParam().consent) + "(Clone)");
    TermsOfServiceDialog* terms = TermsOfServiceDialog::Show("a", "b", nullptr);
    EXPECT_EQ(terms->gameObject()->name, std::string(GetParam().terms) + "(Clone)");
}

// The square screen settles the boundary: at 800 by 800 the Width template is chosen, so only a
// screen taller than it is wide gets the Hight one.
INSTANTIATE_TEST_SUITE_P(Screens, OrientationTest,
                         ::testing::Values(OrientationCase{1280, 720, "GDPRConsentDialogCanvasWidth", "GDPRDialogCanvasWidth"},
                                           OrientationCase{720, 1280, "GDPRConsentDialogCanvasHight", "GDPRDialogCanvasHight"},
                                           OrientationCase{800, 800, "GDPRConsentDialogCanvasWidth", "GDPRDialogCanvasWidth"}));

TEST_F(ConsentDialogTest, AGameTemplateTakesThePlaceOfTheDefault) {
    Template own;
    own.name = SdkGDPRConsentDialog::kTemplateWidth;
    // Builds a bare object with the dialog component, no children and no switch, which makes it
    // easy to tell from the default and also tests a dialog whose parts are missing.
    own.build = [] {
        GameObject* go = GameObject::Create("OwnConsent");
        go->AddComponent<SdkGDPRConsentDialog>();
        return go;
    };
    // Registered under the default's own name, which is how a game's template takes over.
    Resources::RegisterTemplate(SdkGDPRConsentDialog::kTemplateWidth, own);
    std::vector<bool> answers;
    SdkGDPRConsentDialog* dialog = SdkGDPRConsentDialog::Show(urls, [&](bool a) { answers.push_back(a); });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform()->childCount(), 0);   // the game's, not the SDK's
    // Nothing has been stored in this test, and the unset state counts as on, hence true below.
    dialog->Close();   // no switch: the stored state answers
    EXPECT_EQ(answers, std::vector<bool>{true});
    // An empty template brings the default back. The registration is shared, so leaving the bare
    // one in place would affect later tests that read the switch.
    Resources::RegisterTemplate(SdkGDPRConsentDialog::kTemplateWidth, Template{});   // the SDK's again
    // Having a switch again shows that the default was built.
    EXPECT_NE(SdkGDPRConsentDialog::Show(urls, nullptr)->m_SlidingToggle.get(), nullptr);
}

struct AutoCase {
    ConsentAutoAnswer answer;
    // Empty means the callback must not run at all, which differs from an answer of false.
    std::optional<bool> answered;
};

class AutoAnswerTest : public ConsentDialogTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoAnswerTest, AHeadlessRunAnswersAsAPlayerWould) {
    SdkGDPRConsentDialog::AutoAnswer(GetParam().answer);
    std::optional<bool> answered;
    SdkGDPRConsentDialog::Show(urls, [&](bool a) { answered = a; });
    // Read before any frame, so an automatic answer has to arrive within Show.
    EXPECT_EQ(answered, GetParam().answered);
    driver.Step();
    // An answered dialog must also be gone after a frame; with None it stays up and waits.
    EXPECT_EQ(FindObjectOfType<SdkGDPRConsentDialog>(true) != nullptr, !GetParam().answered.has_value());
}

INSTANTIATE_TEST_SUITE_P(Answers, AutoAnswerTest,
                         ::testing::Values(AutoCase{ConsentAutoAnswer::Accept, true}, AutoCase{ConsentAutoAnswer::Decline, false},
                                           AutoCase{ConsentAutoAnswer::None, std::nullopt}));

TEST_F(ConsentDialogTest, TheConsentOptionWordsAreTheRunnersWords) {
    EXPECT_EQ(ParseConsentAutoAnswer("accept"), ConsentAutoAnswer::Accept);
    EXPECT_EQ(ParseConsentAutoAnswer("decline"), ConsentAutoAnswer::Decline);
    EXPECT_EQ(ParseConsentAutoAnswer("none"), ConsentAutoAnswer::None);
    // An unknown word gives no value instead of falling back to None, so a mistyped option can be
    // told from a deliberate "none".
    EXPECT_EQ(ParseConsentAutoAnswer("yes"), std::nullopt);
}

TEST_F(ConsentDialogTest, TheAreaAnswerIsAlwaysYesAndAtOnce) {
    std::optional<bool> answer;
    SdkGDPRConsentDialog::IsGDPRApplicable2([&](bool a) { answer = a; });
    // The callback has run before the call returns; no frame is needed.
    EXPECT_EQ(answer, true);
    SdkGDPRConsentDialog::IsGDPRApplicable2(nullptr);   // no callback: nothing to do
}

TEST_F(ConsentDialogTest, TheTermsDialogLinksBothPagesAndAcceptsOnClose) {
    int closed = 0;
    TermsOfServiceDialog* terms = TermsOfServiceDialog::Show("https://x.example/terms", "https://x.example/privacy", [&] { ++closed; });
    ASSERT_NE(terms, nullptr);
    // Opening the dialog accepts nothing; only the close button does.
    EXPECT_FALSE(TermsOfServiceDialog::IsTermsOfServiceAccepted());
    EXPECT_EQ(terms->m_TermsOfService->text(), "Terms of Service");
    EXPECT_EQ(terms->m_PrivacyPolicy->text(), "Privacy Policy");
    Tap(terms->m_TermsOfService.get());
    Tap(terms->m_PrivacyPolicy.get());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://x.example/terms", "https://x.example/privacy"}));
    terms->m_BtnClose->onClick.Invoke();
    // A second press in the same frame, before the dialog is gone, must not call back again.
    terms->m_BtnClose->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(TermsOfServiceDialog::IsTermsOfServiceAccepted());
    // The fallback is 0, so reading 1 means the acceptance was really written.
    EXPECT_EQ(PlayerPrefs::GetInt(TermsOfServiceDialog::IsTermsOfServiceAcceptedKey, 0), 1);
    driver.Step();
    EXPECT_EQ(FindObjectOfType<TermsOfServiceDialog>(true), nullptr);
}

}  // namespace
