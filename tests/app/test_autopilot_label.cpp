// The autopilot's label over the screens of a run: on no screen shape does it cover a
// button, a figure or a title of the HUD, the pause screen or the results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutopilotSwitch.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/run/GameInfoViewPresenter.h"
#include "screens/run/GameViewPresenter.h"
#include "screens/run/OverScreensLayout.h"
#include "screens/run/OverViewPresenter.h"
#include "screens/run/PauseViewPresenter.h"
#include "tests/screens/ScreensTest.h"

namespace {
class AutopilotLabelTest : public ScreensTest {
protected:
    // Every widget a player reads or presses under `root`, shown or not.
    static void Collect(Transform* root, std::vector<GameObject*>& out) {
        GameObject* go = root->gameObject();
        const Text* text = go->GetComponent<Text>();
        if (go->GetComponent<Selectable>() || (text && !text->text().empty())) out.push_back(go);
        for (int i = 0; i < root->childCount(); ++i) Collect(root->GetChild(i), out);
    }
    // Its rectangle in window pixels from the top left, as the immediate-mode GUI has it.
    static Rect TopDown(GameObject* go) {
        Vector3 c[4];
        go->GetComponent<RectTransform>()->GetWorldCorners(c);
        return {c[0].x, static_cast<float>(Screen::height()) - c[2].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

TEST_F(AutopilotLabelTest, TheLabelCoversNothingOnTheHudThePauseScreenOrTheResults) {
    BuildGameViewPresenter(ui);
    BuildGameInfoViewPresenter(ui);
    BuildPauseViewPresenter(ui);
    OverScreensLayout::BuildOverViewPresenter(ui);
    driver.Step(2);
    std::vector<GameObject*> widgets;
    Collect(ui, widgets);
    ASSERT_GT(widgets.size(), 40u);
    for (Vector2 size : {Vector2{854, 480}, Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{800, 480},
                         Vector2{1024, 768}, Vector2{2400, 1080}}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        driver.Step();
        Canvas::ForceUpdateCanvases();
        const Rect label = AutopilotSwitch::LabelRect(size.x, size.y);
        EXPECT_GE(label.y, 0);
        EXPECT_LE(label.yMax(), size.y);
        for (GameObject* w : widgets)
            EXPECT_FALSE(TopDown(w).Overlaps(label)) << w->name << " at " << size.x << "x" << size.y;
    }
}
}  // namespace
