// The consent and terms dialogs as a player sees them in a real window (under Xvfb): a
// box over the dimmed game with its wording, links, switch and close buttons.
// RUSHLANE_TEST_SHOTS=DIR keeps the captures there as PNG files, to look at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "sdk/consent/TermsOfServiceDialog.h"
#include "tests/platform/render/WindowFixture.h"

namespace fs = std::filesystem;

namespace {
constexpr Color kGame{0.2f, 0.55f, 0.3f, 1};   // what the game below shows

class ConsentWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        prefs = fs::temp_directory_path() / ("rl-consent-window-" + std::to_string(::getpid()) + ".sqlite");
        PlayerPrefs::Open(prefs.string());
        SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::None);
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->clearFlags(CameraClearFlags::SolidColor);
        camera->backgroundColor(kGame);
    }
    void TearDown() override {
        WindowTest::TearDown();
        PlayerPrefs::Close();
        std::error_code ec;
        fs::remove(prefs, ec);
    }
    std::shared_ptr<Texture2D> Shot(const std::string& name) {
        driver.Step(2);
        return Capture(name);
    }
    // Distinct colours (4 bits a channel) in a band across the middle of the window: a
    // box with words, links and buttons shows many, a flat screen one.
    static size_t Detail(const Texture2D& img) {
        std::set<int> colours;
        for (int y = kHeight / 4; y < kHeight * 3 / 4; ++y)
            for (int x = kWidth / 4; x < kWidth * 3 / 4; ++x) {
                Color c = img.GetPixel(x, y);
                colours.insert(static_cast<int>(c.r * 15) << 8 | static_cast<int>(c.g * 15) << 4 | static_cast<int>(c.b * 15));
            }
        return colours.size();
    }
    fs::path prefs;
};

TEST_F(ConsentWindowTest, TheConsentAndTermsDialogsDrawTheirBoxesOverTheGame) {
    auto plain = Shot("game");
    ASSERT_TRUE(plain);

    SdkGDPRConsentDialog* consent = SdkGDPRConsentDialog::Show(
        {"https://ads.example.com/privacy", "https://video.example.com/privacy", "https://game.example.com/privacy"},
        nullptr);
    ASSERT_NE(consent, nullptr);
    auto consentShot = Shot("consent");
    ASSERT_TRUE(consentShot);
    EXPECT_FALSE(Near(consentShot->GetPixel(kWidth / 2, kHeight / 2), kGame));
    EXPECT_GT(Detail(*consentShot), Detail(*plain) + 3);
    consent->Close();

    TermsOfServiceDialog* terms =
        TermsOfServiceDialog::Show("https://game.example.com/terms", "https://game.example.com/privacy", nullptr);
    ASSERT_NE(terms, nullptr);
    auto termsShot = Shot("terms");
    ASSERT_TRUE(termsShot);
    EXPECT_FALSE(Near(termsShot->GetPixel(kWidth / 2, kHeight / 2), kGame));
    EXPECT_GT(Detail(*termsShot), Detail(*plain) + 3);
}

TEST_F(ConsentWindowTest, TheDialogsWearTheUiKit) {
    for (bool consentDialog : {true, false}) {
        GameObject* dialog = nullptr;
        if (consentDialog)
            dialog = SdkGDPRConsentDialog::Show({"https://game.example.com/privacy"}, nullptr)->gameObject();
        else
            dialog = TermsOfServiceDialog::Show("https://game.example.com/terms", "https://game.example.com/privacy",
                                                nullptr)->gameObject();
        auto shot = Shot(consentDialog ? "consent_kit" : "terms_kit");
        ASSERT_TRUE(shot);
        Transform* box = dialog->transform()->root()->Find("Mask/Box");
        ASSERT_TRUE(box);
        const Image* face = box->GetComponent<Image>();
        ASSERT_TRUE(face->sprite()) << "a kit panel";
        EXPECT_EQ(face->type(), Image::Type::Sliced);
        // Cream, not the plain white box it replaced.
        EXPECT_FALSE(Near(shot->GetPixel(kWidth / 2, kHeight / 2), Color::white(), 0.04f));
        const std::vector<Button*> buttons = box->GetComponentsInChildren<Button>();
        ASSERT_FALSE(buttons.empty());
        for (Button* b : buttons) {
            EXPECT_TRUE(b->GetComponent<Image>()->sprite()) << b->gameObject()->name;
            EXPECT_EQ(b->transition(), Selectable::Transition::SpriteSwap) << b->gameObject()->name;
        }
        Destroy(dialog->transform()->root()->gameObject());
        driver.Step();
    }
}

}  // namespace
