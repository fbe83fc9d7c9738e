/*
 * Builds the sandbox screen afresh for each test and examines it from outside, finding its parts
 * by path below the canvas. The button is pressed by pointer and by key, the ring is sampled frame
 * by frame, and the panel is judged by its corners and by the vertices drawn.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualControls.h"
#include "scenes/sandbox/SandboxUi.h"
#include "tests/platform/ui/UiTest.h"

namespace {
class SandboxUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        BuildSandboxUi();
        driver.Step();
    }
    // Null stands for a missing object as well as a missing component. Callers that use the result
    // directly need the path to exist.
    template <class T>
    T* Part(const char* path) {
        GameObject* go = GameObject::Find(std::string(kSandboxUiCanvas) + "/" + path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    Vector2 CentreOf(const char* path) {
        // Corners 0 and 2 are diagonally opposite, so their average is the middle.
        Vector3 c[4];
        Part<RectTransform>(path)->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
};

TEST_F(SandboxUiTest, ClickingTheButtonLogsAndCountsIt) {
    ASSERT_NE(Part<Button>("Panel/Honk"), nullptr);
    LogCapture log;
    Click(CentreOf("Panel/Honk"));
    Key(KeyCode::H, true);   // the Horn control presses it too
    Key(KeyCode::H, false);
    EXPECT_TRUE(log.Contains("sandbox: button clicked (1)"));
    EXPECT_TRUE(log.Contains("sandbox: button clicked (2)"));
    EXPECT_EQ(Part<Text>("Panel/Status")->text(), "Clicked 2 times");
}

TEST_F(SandboxUiTest, TheRingFillsAndEmpties) {
    Image* ring = Part<Image>("Panel/Fill");
    ASSERT_NE(ring, nullptr);
    float least = 1, most = 0;
    // The peaks can fall between two frames, hence limits of 0.05 and 0.95, not 0 and 1.
    for (int i = 0; i < 200; ++i) {   // a little over one period at 60 fps
        driver.Step();
        least = std::min(least, ring->fillAmount());
        most = std::max(most, ring->fillAmount());
    }
    EXPECT_LT(least, 0.05f);
    EXPECT_GT(most, 0.95f);
}

TEST_F(SandboxUiTest, ThePanelSitsInTheTopLeftCornerAndIsDrawn) {
    Vector3 c[4];
    Part<RectTransform>("Panel")->GetWorldCorners(c);
    // Corner 1 is the top left one, and y grows upwards.
    EXPECT_LT(c[1].x, 30);
    EXPECT_GT(c[1].y, 450);
    EXPECT_GT(Layers2D::Build().vertices.size(), 20u);
}
}  // namespace
