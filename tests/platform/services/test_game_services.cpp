// The desktop's game-services panels: what they list, and every way a player closes them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTest.h"

namespace {
// Reads everything through the one panel that GameServices::OpenPanel() returns, where null means
// that none is open.
class GameServicesTest : public UiTest {
protected:
    // The texts under the open panel, in hierarchy order.
    static std::vector<std::string> Texts() {
        // With no panel open the list stays empty, so Shows answers false instead of failing.
        std::vector<std::string> out;
        if (GameObject* panel = GameServices::OpenPanel())
            for (Text* t : panel->GetComponentsInChildren<Text>()) out.push_back(t->text());
        return out;
    }
    static bool Shows(const std::string& text) {
        auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Halves the sum of two opposite corners: (100, 50) and (200, 90) give (150, 70). The panel
    // must be open and the path must exist, as nothing here checks for null.
    static Vector2 CentreOf(const std::string& path) {
        Vector3 c[4];
        GameServices::OpenPanel()->transform()->Find(path)->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    // Press and release each get a frame of their own, so the panel sees both.
    void Pad(GamepadButton b) {
        Input::FeedGamepadButton(b, true);
        driver.Step();
        Input::FeedGamepadButton(b, false);
        driver.Step();
    }
};

TEST_F(GameServicesTest, TheBoardListsEachRowWithItsScore) {
    GameServices::ShowLeaderboard("high_score", {{"One way", 48210, {}}, {"Two way", 0, {}}, {"Against the clock", 975, {}}});
    driver.Step();
    ASSERT_NE(GameServices::OpenPanel(), nullptr);
    EXPECT_EQ(GameServices::OpenPanel()->name, GameServices::kLeaderboardPanel);
    // The whole list is compared, so an extra, missing or reordered text fails. A score of zero is
    // still listed, as "0".
    EXPECT_EQ(Texts(), (std::vector<std::string>{"LEADERBOARD", "CLOSE", "high_score", "One way", "48210", "Two way", "0",
                                                 "Against the clock", "975"}));
}

// A row whose run was kept offers to watch it; the others offer nothing.
TEST_F(GameServicesTest, ARowWithAKeptRunOffersToWatchIt) {
    int watched = 0;
    GameServices::ShowLeaderboard("high_score", {{"One way", 48210, [&] { ++watched; }}, {"Two way", 0, {}}});
    driver.Step();
    Transform* plate = GameServices::OpenPanel()->transform()->Find("Plate");
    ASSERT_NE(plate, nullptr);
    // Row and button names both end in the row's index, counted from 0. The second row was given
    // an empty callback and so has no button.
    EXPECT_EQ(plate->Find("Row1/btnWatch1"), nullptr);
    Transform* watch = plate->Find("Row0/btnWatch0");
    ASSERT_NE(watch, nullptr);
    watch->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(watched, 1);
}

TEST_F(GameServicesTest, TheAchievementsMarkTheHeldOnesAndCountThem) {
    // Left open on purpose: the achievements shown next must take its place.
    GameServices::ShowLeaderboard("high_score", {});
    GameServices::ShowAchievements({{"No Brake - Bronze", true}, {"No Brake - Silver", false}, {"Undeath - Gold", true}});
    driver.Step();
    EXPECT_EQ(GameServices::OpenPanel()->name, GameServices::kAchievementsPanel) << "one panel at a time";
    // Two of the three entries are held, hence 2 / 3.
    EXPECT_TRUE(Shows("ACHIEVEMENTS  2 / 3"));
    EXPECT_TRUE(Shows("\u2713 No Brake - Bronze"));
    // An entry not held has spaces where the others have the tick, and the match is exact, so the
    // spacing counts.
    EXPECT_TRUE(Shows("   No Brake - Silver"));
    EXPECT_TRUE(Shows("\u2713 Undeath - Gold"));
}

TEST_F(GameServicesTest, EscapePadBReturnTheCloseButtonOrAClickBesideThePlateCloseIt) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    auto tap = [this](KeyCode k) {
        Key(k, true);
        Key(k, false);
    };
    // Each case must close a panel by itself, as every round opens a new one. The point (4, 4)
    // lies in the bottom left corner of the 854 × 480 screen, clear of the plate.
    const Case cases[] = {
        {"escape", [&] { tap(KeyCode::Escape); }},
        {"pad B", [&] { Pad(GamepadButton::B); }},
        {"return", [&] { tap(KeyCode::Return); }},
        {"close button", [&] { Click(CentreOf("Plate/btnClose")); }},
        {"beside the plate", [&] { Click({4, 4}); }},
    };
    for (const Case& c : cases) {
        GameServices::ShowAchievements({{"On Fire - Gold", false}});
        driver.Step();
        Click(CentreOf("Plate"));   // the plate itself keeps it open
        ASSERT_NE(GameServices::OpenPanel(), nullptr) << c.name;
        c.close();
        EXPECT_EQ(GameServices::OpenPanel(), nullptr) << c.name;
        driver.Step();
    }
}
}  // namespace
