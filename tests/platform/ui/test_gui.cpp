#include <gtest/gtest.h>

#include "platform/render/DrawList2D.h"
#include "platform/ui/GUI.h"
#include "tests/platform/ui/UiTest.h"

namespace {
// A debug overlay with one button at (100, 50)–(200, 90) in GUI pixels (top-left origin).
class Overlay : public Behaviour {
public:
    int clicks = 0;
    void OnGUI() override {
        GUI::Box({0, 0, 300, 120}, "Debug");
        if (GUI::Button({100, 50, 100, 40}, "Promote")) ++clicks;
        GUIStyle big = GUIStyle::label();
        big.fontSize = 24;
        GUI::Label({0, 100, 300, 30}, "fps 60", big);
    }
};

class GuiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        overlay = GameObject::Create("overlay")->AddComponent<Overlay>();
    }
    // GUI y runs down from the top of the 480-pixel-high screen.
    static Vector2 At(float x, float guiY) { return {x, 480 - guiY}; }
    Overlay* overlay = nullptr;
};

TEST_F(GuiTest, AButtonClicksOnAReleaseInsideAfterAPressInside) {
    Down(At(150, 70));
    EXPECT_EQ(overlay->clicks, 0);
    driver.Step(5);
    Up(At(190, 80));
    EXPECT_EQ(overlay->clicks, 1);
    driver.Step();
    EXPECT_EQ(overlay->clicks, 1);   // only in the frame of the release
    Click(At(150, 70));
    EXPECT_EQ(overlay->clicks, 2);
}

struct Miss {
    const char* name;
    Vector2 down, up;   // GUI pixels
};

class GuiMissTest : public GuiTest, public ::testing::WithParamInterface<Miss> {};

TEST_P(GuiMissTest, ReportsNoClick) {
    Down(At(GetParam().down.x, GetParam().down.y));
    Up(At(GetParam().up.x, GetParam().up.y));
    EXPECT_EQ(overlay->clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Misses, GuiMissTest,
                         ::testing::Values(Miss{"ReleasedOutside", {150, 70}, {250, 70}},
                                           Miss{"PressedOutside", {250, 70}, {150, 70}},
                                           Miss{"BothOutside", {10, 10}, {10, 10}},
                                           Miss{"AboveInScreenTerms", {150, 410}, {150, 410}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuiTest, RecordsTheFramesControlsInCallOrder) {
    driver.Step();
    const auto& rec = GUI::recorded();
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec[0].kind, GuiCommand::Kind::Box);
    EXPECT_EQ(rec[1].kind, GuiCommand::Kind::Button);
    EXPECT_EQ(rec[1].rect, Rect(100, 50, 100, 40));
    EXPECT_EQ(rec[1].text, "Promote");
    EXPECT_EQ(rec[2].style.fontSize, 24);
    driver.Step();
    EXPECT_EQ(GUI::recorded().size(), 3u);   // a new record each frame, not an ever longer one
}

TEST_F(GuiTest, TheGuiLayerDrawsAboveTheCanvasesInGuiPixels) {
    Canvas* canvas = MakeCanvas(100);
    MakeBox("hud", canvas->transform(), {0, 0, 854, 480})->color(Color::red());
    driver.Step();
    DrawList2D& list = Layers2D::Build();
    ASSERT_GT(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].color, Color::red());
    // The box's background follows the canvas, with the origin at the top left.
    EXPECT_EQ(list.vertices[4].position, Vector2(0, 0));
    EXPECT_EQ(list.vertices[6].position, Vector2(300, 120));
}
}  // namespace
