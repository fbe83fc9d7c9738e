// The garage's free colour picker: the hue strip, the shade panel and the cursor that
// picks from it.
#include <gtest/gtest.h>

#include "platform/render/Texture2D.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/garage/ColorCircle.h"
#include "screens/menu/garage/ColorManager.h"
#include "screens/menu/garage/ColorPanel.h"
#include "screens/menu/garage/ColorRGB.h"
#include "tests/screens/ScreensTest.h"

namespace {

// Colours as the 8-bit texture keeps them.
void ExpectColour(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1.0f / 255) << "red";
    EXPECT_NEAR(got.g, want.g, 1.0f / 255) << "green";
    EXPECT_NEAR(got.b, want.b, 1.0f / 255) << "blue";
    EXPECT_NEAR(got.a, 1.0f, 1.0f / 255) << "alpha";
}

using ColourPicker = ScreensTest;

TEST_F(ColourPicker, TheHueStripRunsRedGreenBlueRedFromTheBottomInEveryColumn) {
    GameObject* go = GameObject::Create("strip");
    auto* rgb = go->AddComponent<ColorRGB>();
    rgb->TexPixelWdith = 3;
    rgb->TexPixelHeight = 31;   // seg = 10: key rows 0, 10, 20 and 30
    rgb->Build();
    ASSERT_TRUE(rgb->tex);
    struct Case {
        int rowFromBottom;
        Color want;
    };
    const Case cases[] = {{0, Color::red()}, {10, Color::green()}, {20, Color::blue()}, {30, Color::red()},
                          {5, {0.5f, 0.5f, 0}}, {25, {0.5f, 0, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowFromBottom);
        for (int x = 0; x < 3; ++x) ExpectColour(rgb->tex->GetPixel(x, 30 - c.rowFromBottom), c.want);
    }
    // Slider value v reads row (1 − v) × 30 from the bottom, truncated.
    ExpectColour(rgb->GetColorBySliderValue(1.0f), Color::red());
    ExpectColour(rgb->GetColorBySliderValue(0.0f), Color::red());
    ExpectColour(rgb->GetColorBySliderValue(0.5f), {0, 0.5f, 0.5f});   // row 15, half way to blue
    ExpectColour(rgb->GetColorBySliderValue(0.34f), {0, 0.1f, 0.9f});   // 19.8 → row 19, a step short of blue
}

TEST_F(ColourPicker, TheShadePanelRunsFromWhiteToTheHueAlongTheTopAndToBlackDownEveryColumn) {
    GameObject* go = GameObject::Create("panel");
    auto* panel = go->AddComponent<ColorPanel>();
    panel->TexPixelLength = 11;
    const Color hue{0.2f, 0.4f, 1.0f, 1};
    panel->SetColorPanel(hue);
    struct Case {
        Vector2 pos;   // panel units from the bottom left
        Color want;
    };
    const Case cases[] = {
        {{0, 10}, Color::white()}, {{10, 10}, hue}, {{10.9f, 10.9f}, hue},   // truncated
        {{0, 0}, Color::black()}, {{10, 0}, Color::black()},
        {{5, 10}, {0.6f, 0.7f, 1.0f}}, {{10, 5}, {0.1f, 0.2f, 0.5f}},
        {{-4, 30}, Color::white()},   // kept inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << ", " << c.pos.y);
        ExpectColour(panel->GetColorByPosition(c.pos), c.want);
    }
}

TEST_F(ColourPicker, DraggingOnThePanelMovesTheCursorThereAndThePreviewTakesItsColour) {
    RectTransform* root = ScreenLayout::Place(DefaultControls::CreateObject("ColorManager", ui), ScreenLayout::BottomLeft,
                                              {100, 100}, {200, 100});
    auto* manager = root->gameObject()->AddComponent<ColorManager>();
    RectTransform* shade = ScreenLayout::Place(DefaultControls::CreateObject("ColorPanel", root->transform()),
                                               ScreenLayout::BottomLeft, {0, 0}, {100, 100});
    shade->gameObject()->AddComponent<RawImage>();
    auto* panel = shade->gameObject()->AddComponent<ColorPanel>();
    panel->TexPixelLength = 100;
    RectTransform* cursor = ScreenLayout::Place(DefaultControls::CreateObject("ColorCircle", shade->transform()),
                                                ScreenLayout::BottomLeft, {0, 0}, {10, 10});
    panel->colorCircle = cursor->gameObject()->AddComponent<ColorCircle>();
    Slider* slider = DefaultControls::CreateSlider("sliderCRGB", root->transform(), {100, 20});
    auto* strip = slider->gameObject()->AddComponent<ColorRGB>();
    strip->TexPixelHeight = 31;
    manager->sliderCRGB = slider;
    manager->colorShow = DefaultControls::CreateImage("colorShow", root->transform(), {20, 20});
    driver.Step();

    // The panel's bottom left corner is at (100, 100) on the screen.
    Down({190, 190});
    Move({250, 250});   // past the corner: kept inside
    EXPECT_EQ(cursor->anchoredPosition(), Vector2(100, 100));
    ExpectColour(manager->colorShow->color(), Color::red());   // slider 0 picks red, top right is the hue
    Move({150, 120});
    EXPECT_EQ(cursor->anchoredPosition(), Vector2(50, 20));
    ExpectColour(manager->colorShow->color(), panel->GetColorByPosition({50, 20}));
    Up({150, 120});

    slider->value(0.5f);   // a blue-green: the panel is remade and the cursor reports again
    ExpectColour(panel->GetColorByPosition({99, 99}), {0, 0.5f, 0.5f});
    ExpectColour(manager->colorShow->color(), panel->GetColorByPosition({50, 20}));
}

}  // namespace
