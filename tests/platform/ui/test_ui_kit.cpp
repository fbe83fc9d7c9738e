// Screens dressing their widgets in the UI kit: sprites by name, the four state pictures of
// a kit button, its icon and label, and a run that draws nothing reading no art at all.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/Graphics.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "tests/platform/ui/UiTest.h"

namespace {
// Every test here gets a fresh canvas and starts with drawing on, so a null sprite later in a test
// is the test's own doing.
class UiKitTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        // A fatal assertion in SetUp makes gtest skip the test body, so the tests can use what
        // Get("panel") returns without checking it again.
        ASSERT_TRUE(UiKit::Get("panel")) << "the kit is built";
    }
    void TearDown() override {
        // The drawing switch is static and outlives the test that turns it off. Restoring it here,
        // not at the end of that test, also covers a test that stops early on a failed ASSERT.
        Graphics::drawn(true);
        UiTest::TearDown();
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiKitTest, SpritesComeByNameWithTheirBordersAndAnUnknownNameIsReportedOnce) {
    auto panel = UiKit::Get("panel");
    EXPECT_EQ(panel, UiKit::Get("panel")) << "one sprite per name";
    EXPECT_GT(panel->border().x, 0) << "panels are sliced";
    EXPECT_EQ(UiKit::Get("dial")->border().x, 0) << "the dial stretches whole";
    EXPECT_EQ(UiKit::Get("dial")->texture(), panel->texture()) << "one atlas";
    // The capture opens before the first request, because that is the one expected to log; the
    // second must return null silently.
    LogCapture log;
    EXPECT_EQ(UiKit::Get("icon_nothing"), nullptr);
    EXPECT_EQ(UiKit::Get("icon_nothing"), nullptr);
    EXPECT_EQ(log.Count("icon_nothing"), 1);
}

TEST_F(UiKitTest, AKitButtonSwapsFourDistinctPicturesAndCarriesItsIconBesideItsLabel) {
    struct Case {
        Vector2 size;
        bool iconAbove;   // square or tall: the icon above the label; wide: beside it
    };
    // The square case sits on the boundary: only a button wider than it is tall puts the icon
    // beside the label.
    for (Case c : {Case{{220, 60}, false}, Case{{110, 150}, true}, Case{{100, 100}, true}}) {
        Button* b = DefaultControls::CreateButton("b", canvas->transform(), "GO", c.size, 20);
        UiKit::SkinButton(b, UiKit::Style::Go, "icon_play");
        EXPECT_EQ(b->transition(), Selectable::Transition::SpriteSwap);
        const auto* img = b->GetComponent<Image>();
        const SpriteState& s = b->spriteState();
        // The set merges equal pointers, so four entries mean four different pictures. A single
        // null would still count as an entry, hence the separate check for it.
        const std::set<const Sprite*> pictures{img->sprite().get(), s.pressedSprite.get(), s.selectedSprite.get(),
                                               s.disabledSprite.get()};
        EXPECT_EQ(pictures.size(), 4u);
        EXPECT_FALSE(pictures.count(nullptr));
        EXPECT_EQ(img->type(), Image::Type::Sliced);
        Transform* icon = b->transform()->Find("Icon");
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->GetComponent<Image>()->sprite(), UiKit::Get("icon_play"));
        EXPECT_FALSE(icon->GetComponent<Image>()->raycastTarget()) << "the button takes the taps";
        const Text* label = b->transform()->Find("Text")->GetComponent<Text>();
        EXPECT_EQ(label->fontStyle(), FontStyle::Bold);
        // No frame runs in this test, so the layout is forced before any rect or position is read.
        Canvas::ForceUpdateCanvases();
        const Rect i = icon->GetComponent<RectTransform>()->rect();
        const Vector2 at = icon->GetComponent<RectTransform>()->anchoredPosition();
        const Rect l = label->rectTransform()->rect();
        if (c.iconAbove) {
            EXPECT_GT(at.y, 0) << c.size.x;
            EXPECT_LE(l.height, c.size.y * 0.4f) << c.size.x;
        } else {
            // The left side is the icon's right edge measured back from the button's right edge.
            // With that edge at -60 on the 220-wide button it gives -60 - 110 = -170, so the label
            // must be narrower than 170.
            EXPECT_LT(at.x + i.width * 0.5f - c.size.x * 0.5f, -l.width) << "the label starts right of the icon";
        }
        Destroy(b->gameObject());
    }
}

TEST_F(UiKitTest, WithTheArtOffNothingIsReadAndWidgetsKeepTheirShape) {
    Graphics::drawn(false);
    // SetUp has already fetched this sprite with drawing on, so null here shows that the switch
    // also governs names fetched before.
    EXPECT_EQ(UiKit::Get("panel"), nullptr);
    Button* b = DefaultControls::CreateButton("b", canvas->transform(), "GO", {200, 60}, 20);
    UiKit::SkinButton(b, UiKit::Style::Amber, "icon_play");
    EXPECT_EQ(b->GetComponent<Image>()->sprite(), nullptr);
    EXPECT_EQ(b->transition(), Selectable::Transition::ColorTint);
    EXPECT_EQ(b->GetComponent<RectTransform>()->sizeDelta(), Vector2(200, 60));
    ASSERT_TRUE(b->transform()->Find("Icon")) << "the same widgets, without pictures";
    EXPECT_FALSE(b->transform()->Find("Icon")->GetComponent<Image>()->enabled()) << "nothing to draw or update";
    EXPECT_FALSE(b->transform()->Find("Text")->GetComponent<Shadow>()) << "a shadow is only there to be seen";
}
}  // namespace
