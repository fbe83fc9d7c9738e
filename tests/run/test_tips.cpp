// The first-run controls reminder and the first-time tips: each freezes the run while it
// shows, each tip once per installation, and they bring the run back differently.
#include "platform/core/Time.h"
#include "tests/run/TriggerFixture.h"

class Tips : public TriggerTest {
protected:
    void SetUp() override {
        TriggerTest::SetUp();
        Begin();
        PauseLink::current = &freezing;
    }
    FristTs* ShownTip() const {
        if (freezing.panels.empty() || !freezing.panels.back()) return nullptr;
        return freezing.panels.back()->GetComponent<FristTs>();
    }
    // The player reads the tip and presses OK; the countdown then runs to its end.
    void Answer() {
        FristTs* tip = ShownTip();
        ASSERT_NE(tip, nullptr);
        Steps(1);   // its first frame wires OK
        tip->btnOk->onClick.Invoke();
        Steps(1);
        EXPECT_FALSE(freezing.panels.back()) << "the tip closes";
        EXPECT_EQ(Time::timeScale(), 0.0f) << "frozen until the countdown ends";
        ASSERT_TRUE(freezing.countdown);
        freezing.FinishCountdown();
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    // Drives until a tip freezes the run or the traffic car is well behind.
    void DriveUntilTipOrPast(const GameObject* ai) {
        ASSERT_TRUE(driver50.RunUntil(
            [&] {
                return Time::timeScale() == 0.0f ||
                       car->transform()->position().z - ai->transform()->position().z > 15.0f;
            },
            500));
    }
};

TEST_F(Tips, EachTipFreezesTheRunUntilAnsweredAndShowsOncePerInstallation) {
    Cruise(120.0f);
    Steps(1);
    ASSERT_EQ(freezing.tips, std::vector<TStype>{TStype::HighSpeed});
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const float z = car->transform()->position().z;
    const float score = gc->score;
    Steps(20);
    EXPECT_EQ(car->transform()->position().z, z) << "nothing moves while the tip shows";
    EXPECT_EQ(gc->score, score);
    Answer();

    // Three passes close together: the first brings the overtake tip, the second the combo
    // tip, the third none. The combo window waits through the pauses.
    GameObject* cars[3];
    for (int i = 0; i < 3; ++i)
        cars[i] = SpawnTrafficCar(Vector3(3.5f, 0, car->transform()->position().z + 20.0f + 10.0f * i), 0.0f);
    const std::vector<TStype> expected[3] = {
        {TStype::HighSpeed, TStype::OverTake},
        {TStype::HighSpeed, TStype::OverTake, TStype::OverTakeCombo},
        {TStype::HighSpeed, TStype::OverTake, TStype::OverTakeCombo},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        DriveUntilTipOrPast(cars[i]);
        EXPECT_EQ(freezing.tips, expected[i]);
        if (Time::timeScale() == 0.0f) Answer();
    }
    std::vector<std::string> labels;
    for (const auto& [right, points] : timeHud.overTakeScores) labels.push_back(points);
    EXPECT_EQ(labels, (std::vector<std::string>{"200", "300", "400"}));

    // The profile remembers, across launches.
    playerManager.reset();
    playerManager = std::make_unique<PlayerManager>();
    EXPECT_FALSE(playerManager->FristHS());
    EXPECT_FALSE(playerManager->FristCC());
    EXPECT_FALSE(playerManager->FristCCombo());
    EXPECT_TRUE(playerManager->FristErrorRoad());
}

TEST_F(Tips, WrongWayTipComesOnceInATwoWayRun) {
    SetMode(::ModeType::Two);
    Cruise(80.0f);   // below the high-speed band: no other tip
    car->transform()->position(Vector3(-3.5f, 0, car->transform()->position().z));
    Steps(1);
    ASSERT_EQ(freezing.tips, std::vector<TStype>{TStype::ErrorRoad});
    Answer();
    Steps(100);
    EXPECT_EQ(freezing.tips.size(), 1u);
    EXPECT_FALSE(playerManager->FristErrorRoad());
}

TEST_F(Tips, ATipPausesTheRunWhenItFirstRuns) {
    Instantiate(TestTipTemplate());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Steps(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(Tips, ReminderShowsItsTwoPagesThenResumesAtOnce) {
    freezing.CreateReminder();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Steps(1);
    auto* reminder = freezing.panels.back()->GetComponent<FristReminder>();
    ASSERT_NE(reminder, nullptr);
    struct Page {
        bool input, control;
    };
    auto expectPage = [&](Page p) {
        EXPECT_EQ(reminder->showInput, p.input);
        EXPECT_EQ(reminder->showControl, p.control);
        EXPECT_EQ(reminder->imgReminderInput->gameObject()->activeSelf(), p.input);
        EXPECT_EQ(reminder->imgReminderControl->gameObject()->activeSelf(), p.control);
    };
    expectPage({true, false});
    reminder->btnInputOk->onClick.Invoke();
    expectPage({false, true});
    EXPECT_EQ(Time::timeScale(), 0.0f);

    const int resumes = freezing.resumes;
    reminder->btnControlOk->onClick.Invoke();
    EXPECT_EQ(freezing.resumes, resumes + 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(freezing.countdown) << "no countdown after the reminder";
    Steps(1);
    EXPECT_FALSE(freezing.panels.back());
}
