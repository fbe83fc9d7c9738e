// The menu, its sign-in and settings panels, the garage (statistics and paint pages) and
// the map and mode pages as a player sees them in a real window (under Xvfb), built by the
// layouts the scenes use, at a desktop's 1280×720 and a phone's 854×480. Each is drawn in
// the UI kit: no image is left a plain light rectangle, every button's face shows its kit
// colour (not white), and the button the keys select wears its ring.
// RUSHLANE_TEST_SHOTS=DIR keeps the captures there as PNG files, to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/core/Application.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "scenes/start/CarsViewLayout.h"
#include "scenes/start/GarageSet.h"
#include "scenes/start/MapViewLayout.h"
#include "screens/menu/CarsViewPresenter.h"
#include "screens/menu/MapViewPresenter.h"
#include "screens/menu/MenuStyle.h"
#include "screens/menu/MenuViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/SetViewPresenter.h"
#include "screens/menu/Sign.h"
#include "screens/menu/SignLayout.h"
#include "screens/menu/SignRewards.h"
#include "screens/anim/UIAnimation.h"
#include "tests/platform/render/WindowFixture.h"
#include "tests/support/KitLook.h"

namespace {
constexpr Color kBack{0.32f, 0.34f, 0.38f, 1};   // behind the screens: no scene draws here

// A kit button's face colour, told from its normal sprite's name.
bool InStyle(const std::string& sprite, Color p) {
    if (sprite.find("_sky_") != std::string::npos) return p.b > p.r + 0.2f && p.b > 0.5f;
    if (sprite.find("_amber_") != std::string::npos) return p.r > 0.8f && p.g > 0.4f && p.g < 0.9f && p.b < 0.4f;
    if (sprite.find("_go_") != std::string::npos) return p.g > p.r + 0.15f && p.g > p.b + 0.15f;
    if (sprite.find("_stop_") != std::string::npos) return p.r > p.g + 0.3f && p.r > p.b + 0.2f;
    return false;
}

class StartScreensLookTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(UiKit::Get("panel")) << "the kit is built";
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->clearFlags(CameraClearFlags::SolidColor);
        camera->backgroundColor(kBack);
        GameObject::Create("UIAnimation")->AddComponent<UIAnimation>();
        EventSystem::Install();
        canvas = ScreenLayout::CreateCanvas("Canvas")->transform();
    }

    void TearDown() override {
        Resize(kWidth, kHeight);
        WindowTest::TearDown();
    }

    void Resize(int w, int h) {
        window().SetSize(w, h);
        ASSERT_TRUE(PumpUntil([w, h] { return Screen::width() == w && Screen::height() == h; }));
    }

    // The window's pixels inside `b`'s rectangle shrunk by `inset` on every side (grown when
    // negative), read top-down.
    template <class Each>
    static void Pixels(const Texture2D& shot, Button* b, float inset, Each each) {
        Vector3 c[4];
        b->GetComponent<RectTransform>()->GetWorldCorners(c);
        const int h = shot.height();
        for (int y = static_cast<int>(static_cast<float>(h) - c[2].y + inset); y < static_cast<int>(static_cast<float>(h) - c[0].y - inset); ++y)
            for (int x = static_cast<int>(c[0].x + inset); x < static_cast<int>(c[2].x - inset); ++x)
                if (x >= 0 && y >= 0 && x < shot.width() && y < h) each(x, y, shot.GetPixel(x, y));
    }

    // Captures the window at each size and checks what shows under `root` is in the kit.
    void Look(const std::string& name, Transform* root) {
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{854, 480}}) {
            Resize(w, h);
            driver.Step(2);
            const std::string shot_name = name + (w == 1280 ? "" : "_854");
            auto shot = Capture(shot_name);
            ASSERT_TRUE(shot) << shot_name;
            ASSERT_EQ(shot->width(), w);
            Canvas::ForceUpdateCanvases();
            std::vector<std::string> plain;
            KitLook::PlainRects(root, plain);
            EXPECT_TRUE(plain.empty()) << shot_name << ": plain rectangles " << ::testing::PrintToString(plain);
            std::vector<Button*> buttons;
            KitLook::Buttons(root, buttons);
            ASSERT_FALSE(buttons.empty()) << shot_name;
            int skinned = 0;
            for (Button* b : buttons) {
                const Image* face = b->GetComponent<Image>();
                const std::string sprite = face && face->sprite() ? face->sprite()->name : "";
                int all = 0, white = 0, styled = 0;
                Pixels(*shot, b, 3, [&](int, int, Color p) {
                    ++all;
                    white += p.r > 0.92f && p.g > 0.92f && p.b > 0.92f;
                    styled += InStyle(sprite, p);
                });
                ASSERT_GT(all, 0) << shot_name << ": " << b->gameObject()->name << " is off the screen";
                EXPECT_LT(white, all / 2) << shot_name << ": " << b->gameObject()->name << " is a white rectangle";
                if (sprite.rfind("btn_", 0) != 0) continue;   // a picture or a paint is its own face
                ++skinned;
                EXPECT_GT(styled, all / 4) << shot_name << ": " << b->gameObject()->name << " does not show " << sprite;
            }
            EXPECT_GT(skinned, 0) << shot_name;
        }
    }

    // The key selection on `b`: its face swaps to the kit's selected picture, and a white
    // ring shows round it that the normal face has not (its ink rim may be lost on a dark
    // backdrop; the white one reads on every one).
    void SelectionShows(Button* b) {
        auto ring = [this, b] {
            driver.Step(2);
            auto shot = Capture();
            int white = 0;
            Pixels(*shot, b, -6, [&](int, int, Color p) { white += p.r > 0.9f && p.g > 0.9f && p.b > 0.9f; });
            return white;
        };
        EventSystem::SetSelectedGameObject(nullptr);
        const int white0 = ring();
        EventSystem::SetSelectedGameObject(b->gameObject());
        const int white1 = ring();
        const Image* face = b->GetComponent<Image>();
        ASSERT_TRUE(face->overrideSprite());
        EXPECT_NE(face->overrideSprite()->name.find("_selected"), std::string::npos) << b->gameObject()->name;
        EXPECT_GT(white1, white0 + 60) << b->gameObject()->name;
        EventSystem::SetSelectedGameObject(nullptr);
    }

    Transform* canvas = nullptr;
};

TEST_F(StartScreensLookTest, TheMenuAndItsPanelsAreDrawnInTheKit) {
    Image* backdrop = ScreenLayout::AddImage("imgBackdrop", canvas, ScreenLayout::Centre, {0, 0}, {2000, 1200});
    backdrop->sprite(MenuStyle::Backdrop());
    MenuViewPresenter* menu = BuildMenuView(canvas);
    Sign* sign = BuildSign(canvas, kSignRewards);
    SetViewPresenter* settings = BuildSetView(canvas);
    Transform* signRoot = sign->transform()->Find("UIRoot");
    ASSERT_TRUE(signRoot);
    signRoot->gameObject()->SetActive(false);   // as the menu opens
    driver.Step(2);
    menu->UIRoot->SetActive(true);
    Look("start_menu", menu->UIRoot->transform());
    SelectionShows(menu->btnPlay.get());

    signRoot->gameObject()->SetActive(true);
    for (size_t day = 0; day < 7; ++day) {   // two days collected, today's open, the rest to come
        sign->Geteds[day]->gameObject()->SetActive(day < 2);
        sign->Locked[day]->gameObject()->SetActive(day > 2);
    }
    Look("start_sign_in", signRoot);
    SelectionShows(sign->btnSign.get());
    signRoot->gameObject()->SetActive(false);

    settings->UIRoot->SetActive(true);
    Look("start_settings", settings->UIRoot->transform());
    SelectionShows(settings->btnSound.get());
}

TEST_F(StartScreensLookTest, TheGaragesPagesAreDrawnInTheKit) {
    CarsViewPresenter* garage = CarsViewLayout::Build(canvas, GarageSet::Build());
    driver.Step(2);
    garage->UIRoot->SetActive(true);
    Look("start_garage", garage->UIRoot->transform());
    SelectionShows(garage->btnNext.get());
    garage->imgData->gameObject()->SetActive(false);
    garage->imgColor->gameObject()->SetActive(true);
    Look("start_garage_colour", garage->UIRoot->transform());
    SelectionShows(garage->btnApplyColor.get());
}

TEST_F(StartScreensLookTest, TheMapAndModePagesAreDrawnInTheKit) {
    MapViewPresenter* maps = MapViewLayout::Build(canvas);
    driver.Step(2);
    maps->UIRoot->SetActive(true);
    maps->imgScene->gameObject()->SetActive(true);
    maps->imgType->gameObject()->SetActive(false);
    driver.RunFor(1.0);   // the tiles and the way forward slide in
    Look("start_map_page", maps->UIRoot->transform());
    SelectionShows(maps->btnBack.get());
    maps->imgScene->gameObject()->SetActive(false);
    maps->imgType->gameObject()->SetActive(true);
    driver.RunFor(1.0);
    Look("start_mode_page", maps->UIRoot->transform());
    SelectionShows(maps->btnType2.get());
}
}  // namespace
