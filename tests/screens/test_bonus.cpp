// The bonus reel: it spins, keeps its pictures in one row, stops on the picture nearest
// its marker, pops it and gives the buttons back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/run/Bonus.h"
#include "screens/run/OverScreensLayout.h"
#include "screens/ScreenLayout.h"
#include "screens/UiTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

class BonusTest : public EngineTest {
protected:
    // The one frame at the end lets the newly built reel start up before a test presses its
    // buttons or moves its pictures.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ScreenLayout::CreateCanvas("BonusCanvas");
        bonus = OverScreensLayout::BuildBonus(canvas->transform());
        driver.Step();
    }
    bool ButtonsReact() const { return bonus->btnBonusStart->interactable() && bonus->btnBonusBack->interactable(); }
    // At 60 frames a second the limit is 1200 frames, or 20 s; a reel that has not finished by
    // then fails the test instead of hanging it.
    void RunToEnd() { ASSERT_TRUE(driver.RunUntil([this] { return bonus->IsOK(); }, 60 * 20)); }
    static float X(const Ref<Image>& pic) { return UiTransform::LocalPosition(pic->transform()).x; }
    static float Width(const Bonus* b) { return b->imgBonus[0]->rectTransform()->rect().width; }

    Canvas* canvas = nullptr;
    Bonus* bonus = nullptr;
};

class BonusSpin : public BonusTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(BonusSpin, StopsOnTheNearestPictureWithTheRowUnbrokenAndGivesTheButtonsBack) {
    // Seeded right before the start press, so each parameter gives the same spin on every run.
    Random::InitState(GetParam());
    bonus->btnBonusStart->onClick.Invoke();
    EXPECT_TRUE(bonus->isStart);
    EXPECT_FALSE(ButtonsReact());
    driver.RunFor(3.0);
    EXPECT_TRUE(bonus->check->gameObject()->activeSelf()) << "the marker stays while it spins";

    // The pictures change order as the reel goes round, so their positions are sorted first;
    // neighbours must then lie exactly one picture width apart, with no gap or overlap.
    std::vector<float> xs;
    for (const Ref<Image>& pic : bonus->imgBonus) xs.push_back(X(pic));
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], Width(bonus), 0.01f) << "gap " << i;
    EXPECT_GT(xs.front(), bonus->minx);

    // The marker going inactive is the sign that the reel has stopped and the winner is chosen.
    // With 3 s already run, the stop has to come within 15 s of the start.
    ASSERT_TRUE(driver.RunUntil([this] { return !bonus->check->gameObject()->activeSelf(); }, 60 * 12));
    Image* winner = bonus->Winner();
    ASSERT_NE(winner, nullptr);
    const Vector3 mark = bonus->check->transform()->position();
    // Compares the winner with each picture, itself included; the 0.01 allows for rounding when
    // two are about equally near.
    for (const Ref<Image>& pic : bonus->imgBonus)
        EXPECT_LE(Vector3::Distance(winner->transform()->position(), mark),
                  Vector3::Distance(pic->transform()->position(), mark) + 0.01f);
    // The last sibling is drawn over the others, so the winner must be moved to the end of its
    // parent's children before it pops.
    EXPECT_EQ(winner->transform()->GetSiblingIndex(), winner->transform()->parent()->childCount() - 1);

    RunToEnd();
    EXPECT_TRUE(bonus->check->gameObject()->activeSelf());
    EXPECT_TRUE(ButtonsReact());
    EXPECT_EQ(winner->transform()->localScale(), Vector3::one());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BonusSpin, ::testing::Values(1u, 7u, 2024u));

// One layout for the tie test: the two x positions mirror each other, so only the index can decide
// between the pictures.
struct TieCase {
    const char* name;
    float x2, x3;   // pictures 2 and 3, both as far from the marker
};

class BonusTie : public BonusTest, public ::testing::WithParamInterface<TieCase> {};

TEST_P(BonusTie, TheLowerIndexWinsAndPopsOverTheMarkerAndBack) {
    bonus->ac = AnimationCurve::Constant(0, 1, 1);   // the reel stands still
    Transform* p2 = bonus->imgBonus[2]->transform();
    Transform* p3 = bonus->imgBonus[3]->transform();
    UiTransform::LocalPosition(p2, {GetParam().x2, 20, 0});
    UiTransform::LocalPosition(p3, {GetParam().x3, 20, 0});
    // Read after the picture is placed and before the game starts, since this is the spot it must
    // return to at the end.
    const Vector3 home = UiTransform::LocalPosition(p2);
    bonus->StartBonusGame();
    ASSERT_TRUE(driver.RunUntil([this] { return !bonus->check->gameObject()->activeSelf(); }, 60 * 12));
    ASSERT_EQ(bonus->Winner(), bonus->imgBonus[2].get());

    driver.RunFor(0.6);
    // The marker's position is brought into the frame of the picture's parent, so that it can be
    // compared with the picture's local position.
    const Vector3 mark = p2->parent()->InverseTransformPoint(bonus->check->transform()->position());
    EXPECT_LT(Vector3::Distance(UiTransform::LocalPosition(p2), mark), 0.01f) << "over the marker by 0.5 s";
    EXPECT_NEAR(p2->localScale().x, 2.0f * bonus->ac2.Evaluate(0.3f), 0.02f);
    // Together with the 0.6 s above this is 3.6 s after the stop, still inside the hold that lasts
    // until 4.5 s, so the game must not report its end yet.
    driver.RunFor(3.0);
    EXPECT_LT(Vector3::Distance(UiTransform::LocalPosition(p2), mark), 0.01f) << "held there until 4.5 s";
    EXPECT_FALSE(bonus->IsOK());

    RunToEnd();
    EXPECT_LT(Vector3::Distance(UiTransform::LocalPosition(p2), home), 0.01f);
    EXPECT_EQ(p2->localScale(), Vector3::one());
}

// Picture 2 has to win on either side: at -80 it is the left one, at 80 the right one, so a choice
// made from left to right would fail the second layout.
INSTANTIATE_TEST_SUITE_P(Layouts, BonusTie,
                         ::testing::Values(TieCase{"LowerOnTheLeft", -80, 80}, TieCase{"LowerOnTheRight", 80, -80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BonusTest, WhileRunningStartAgainAndBackDoNothingAfterwardsBackHidesTheReel) {
    bonus->StartBonusGame();
    driver.RunFor(1.0);
    // The position after 1 s of spinning; one frame after the ignored calls it must have changed,
    // which shows that neither of them halted the reel.
    const float x = X(bonus->imgBonus[0]);
    bonus->StartBonusGame();
    bonus->BackBonusGame();
    EXPECT_TRUE(bonus->gameObject()->activeSelf());
    driver.Step();
    EXPECT_NE(X(bonus->imgBonus[0]), x) << "the spin goes on";
    RunToEnd();
    bonus->btnBonusBack->onClick.Invoke();
    // Going back is checked on the marker's parent, the object that is hidden, and not on the
    // marker's own active flag.
    EXPECT_FALSE(bonus->check->transform()->parent()->gameObject()->activeSelf());
}

}  // namespace
