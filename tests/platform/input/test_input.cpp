// Input's frame edges: what each frame reads after keys, buttons and axes are fed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/input/Input.h"

namespace {
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    // What a key reads over the next frame.
    static std::string Frame(KeyCode k) {
        Input::BeginFrame();
        std::string s = Input::GetKey(k) ? "held" : "free";
        if (Input::GetKeyDown(k)) s += "+down";
        if (Input::GetKeyUp(k)) s += "+up";
        return s;
    }
};

TEST_F(InputTest, EdgesLastOneFrameWhetherOrNotAnythingElseIsFed) {
    Input::FeedKey(KeyCode::W, true);
    EXPECT_EQ(Frame(KeyCode::W), "held+down");
    EXPECT_EQ(Frame(KeyCode::W), "held");
    EXPECT_EQ(Frame(KeyCode::W), "held");
    Input::FeedKey(KeyCode::W, false);
    EXPECT_EQ(Frame(KeyCode::W), "free+up");
    EXPECT_EQ(Frame(KeyCode::W), "free");
}

TEST_F(InputTest, ATapBetweenFramesHoldsForOneFrameThenLetsGo) {
    Input::FeedKey(KeyCode::Space, true);
    Input::FeedKey(KeyCode::Space, false);
    EXPECT_EQ(Frame(KeyCode::Space), "held+down");
    EXPECT_EQ(Frame(KeyCode::Space), "free+up");
    EXPECT_EQ(Frame(KeyCode::Space), "free");

    // Let go and pressed again between frames while held: no edge, still held.
    Input::FeedKey(KeyCode::Space, true);
    Frame(KeyCode::Space);
    Input::FeedKey(KeyCode::Space, false);
    Input::FeedKey(KeyCode::Space, true);
    EXPECT_EQ(Frame(KeyCode::Space), "held");
    // A release and a tap again before the next frame: held that frame, then free.
    Input::FeedKey(KeyCode::Space, false);
    Input::FeedKey(KeyCode::Space, true);
    Input::FeedKey(KeyCode::Space, false);
    EXPECT_EQ(Frame(KeyCode::Space), "held");
    EXPECT_EQ(Frame(KeyCode::Space), "free+up");
}

TEST_F(InputTest, HeldVersionMovesOnlyWithWhatIsHeld) {
    const uint64_t start = Input::heldVersion();
    Input::BeginFrame();
    Input::BeginFrame();
    EXPECT_EQ(Input::heldVersion(), start);   // nothing fed
    Input::FeedGamepadButton(GamepadButton::A, true);
    Input::BeginFrame();
    const uint64_t pressed = Input::heldVersion();
    EXPECT_NE(pressed, start);
    Input::BeginFrame();
    EXPECT_EQ(Input::heldVersion(), pressed);   // only the edge went
    Input::FeedGamepadButton(GamepadButton::A, true);   // fed again, unchanged
    Input::BeginFrame();
    EXPECT_EQ(Input::heldVersion(), pressed);
    Input::FeedGamepadAxis(GamepadAxis::LeftX, 0.5f);
    const uint64_t moved = Input::heldVersion();
    EXPECT_NE(moved, pressed);
    Input::FeedGamepadAxis(GamepadAxis::LeftX, 0.5f);
    EXPECT_EQ(Input::heldVersion(), moved);
    Input::Reset();
    EXPECT_NE(Input::heldVersion(), moved);
}
}  // namespace
