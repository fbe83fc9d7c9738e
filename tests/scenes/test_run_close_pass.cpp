// Close passes in a real run scene: traffic placed beside the player car leaves the
// overtake trigger that rides on it, and the run and its heads-up display count the pass.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/traffic/CarAI.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/controller/GamePlay.h"
#include "run/car/LineCarControl.h"
#include "screens/run/GameInfoViewPresenter.h"
#include "screens/anim/ScoreAni.h"
#include "tests/scenes/SceneTest.h"

namespace {
// Rides on a traffic car: whether it is inside the overtake trigger, and the player's
// speed when it left.
class TriggerProbe : public Behaviour {
public:
    bool inside = false;
    float speedAtLeave = -1.0f;
    void OnTriggerEnter(Collider* other) override {
        if (IsOvertakeTrigger(other)) inside = true;
    }
    void OnTriggerExit(Collider* other) override {
        if (!IsOvertakeTrigger(other)) return;
        inside = false;
        if (speedAtLeave < 0) speedAtLeave = GameMgr::Instance->GameController.lock()->lineCarControl->CurrentSpeed;
    }
    static bool IsOvertakeTrigger(Collider* other) {
        const GamePlay* play = GamePlay::Instance.get();
        return other && play && other->gameObject() == play->TirggerScoreCar.get();
    }
};

bool Shown(const Ref<Image>& img) { return img && img->gameObject()->activeInHierarchy(); }

class ClosePassTest : public SceneTest {
protected:
    // A run on map 0 with only the traffic the test places, the car flat out past 100 km/h.
    void DriveFast(::ModeType mode) {
        Boot(0, mode, false);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PlayUntilStarted());
        HoldGas(true);
        ASSERT_TRUE(PlayUntil([] { return Car()->CurrentSpeed >= GameMgr::HighSpeed + 5.0f; }, 30.0));
    }
    // Plays until the run counts a pass; `jump` is what the score gained in that frame.
    bool PlayUntilPass(float& jump, double seconds = 5.0) {
        auto run = Run();
        const int32_t before = run->miss;
        for (int64_t i = 0; i < static_cast<int64_t>(seconds * kFps); ++i) {
            AnswerPrompts();
            const float score = run->score;
            driver.Step();
            if (run->miss != before) {
                jump = run->score - score;
                return run->miss == before + 1;
            }
        }
        return false;
    }
};

TEST_F(ClosePassTest, PassesAtSpeedCountAndChainIntoACombo) {
    DriveFast(::ModeType::One);
    ASSERT_FALSE(HasFatalFailure());
    struct Pass {
        int32_t lane;
        bool right;      // which side's score pop-up plays
        int32_t combo;   // the count the combo shows after it
    };
    // The player drives in lane 2; one car on each side, the second reached within 3 s.
    const Pass passes[] = {{3, true, 2}, {1, false, 3}};
    float ahead = 20.0f;
    for (const Pass& p : passes) {
        ASSERT_NE(PlaceTraffic(p.lane, ahead), nullptr);
        ahead += 15.0f;
    }
    GameInfoViewPresenter* hud = GameInfoViewPresenter::Instance.get();
    ASSERT_NE(hud, nullptr);
    auto run = Run();
    for (const Pass& p : passes) {
        SCOPED_TRACE("lane " + std::to_string(p.lane));
        float jump = 0;
        ASSERT_TRUE(PlayUntilPass(jump));
        EXPECT_EQ(run->miss, p.combo - 1);
        EXPECT_TRUE(run->overtake);
        EXPECT_EQ(run->overtakeComboCount, p.combo);
        // The pass is worth the combo count in hundreds; the speed band adds a step's 1 point.
        const float points = static_cast<float>(p.combo * GameController::kComboStep);
        EXPECT_GE(jump, points);
        EXPECT_LE(jump, points + 1.01f);
        EXPECT_TRUE(Shown(hud->imgOverTake));
        EXPECT_EQ(hud->txtCombo->text(), "X" + std::to_string(p.combo));
        const Ref<ScoreAni>& popup = p.right ? hud->RightScoreAni : hud->LeftScoreAni;
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->Showing());
        EXPECT_EQ(popup->txt->text(), "X" + std::to_string(p.combo * GameController::kComboStep));
    }

    // Three seconds of the run without a pass end the combo (the tips' pauses and
    // countdowns do not count).
    PlayUntil([&] { return !run->overtake; }, 10.0);
    EXPECT_FALSE(run->overtake);
    EXPECT_EQ(run->overtakeComboCount, 1);
    EXPECT_FALSE(Shown(hud->imgOverTake));
    EXPECT_EQ(run->miss, 2);
    // The speed band's next step has put the passes' points on the display.
    EXPECT_EQ(hud->txtScore->text(), std::to_string(static_cast<int32_t>(run->score)));
}

TEST_F(ClosePassTest, ACarLeavingTheTriggerAfterTheCrashCountsNothing) {
    DriveFast(::ModeType::One);
    ASSERT_FALSE(HasFatalFailure());
    // One car to hit in the player's lane and one beside it, inside the trigger at the crash.
    ASSERT_NE(PlaceTraffic(2, 25.0f), nullptr);
    CarAI* beside = PlaceTraffic(3, 25.0f);
    ASSERT_NE(beside, nullptr);
    auto* probe = beside->gameObject()->AddComponent<TriggerProbe>();
    auto run = Run();
    ASSERT_TRUE(PlayUntil([] { return GameMgr::Instance->over; }, 10.0));
    ASSERT_TRUE(probe->inside);
    EXPECT_EQ(run->miss, 0);
    // It falls behind as the wreck slides on, while the car still reads its crash speed:
    // only the crash keeps this from counting.
    const Vector3 at = beside->transform()->position();
    beside->transform()->position(Vector3(at.x, at.y, Car()->transform()->position().z - 10.0f));
    const float score = run->score;
    ASSERT_TRUE(PlayUntil([&] { return probe->speedAtLeave >= 0; }, 1.0));
    EXPECT_GE(probe->speedAtLeave, GameMgr::HighSpeed);
    EXPECT_EQ(run->miss, 0);
    EXPECT_FALSE(run->overtake);
    EXPECT_EQ(run->overtakeComboCount, 1);
    EXPECT_LT(run->score, score + static_cast<float>(GameController::kComboStep));
}

TEST_F(ClosePassTest, AnOncomingCarPassedInTwoWayTrafficCounts) {
    DriveFast(::ModeType::Two);
    ASSERT_FALSE(HasFatalFailure());
    CarAI* oncoming = PlaceTraffic(1, 60.0f);
    ASSERT_NE(oncoming, nullptr);
    EXPECT_GT(Vector3::Angle(oncoming->transform()->forward(), Car()->transform()->forward()), 90.0f);
    float jump = 0;
    ASSERT_TRUE(PlayUntilPass(jump));
    EXPECT_EQ(Run()->overtakeComboCount, 2);
    EXPECT_GE(jump, 2.0f * GameController::kComboStep);
    EXPECT_TRUE(GameInfoViewPresenter::Instance->LeftScoreAni->Showing());
    EXPECT_FALSE(GameMgr::Instance->over);
}
}  // namespace
