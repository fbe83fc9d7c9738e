#pragma once
// The game-over screen as a run scene holds it, over a launched game context whose
// advertisement manager is a stand-in: the test plays the viewer by letting an
// interstitial through or earning a reward, and the screen runs on the real-time clock.
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "run/controller/RunScreenLinks.h"
#include "tests/progress/ContextFixture.h"
#include "tests/support/StandInAdMgr.h"

class Button;
class Canvas;
class GameObject;
class OverViewPresenter;

class OverScreenTest : public ContextTest {
protected:
    void SetUp() override;

    // The crash of the coin example: 728 coins.
    static OverRecord ExampleCrash();
    // The crash, its 2.5 s and the interstitial: the continue page is up.
    void CrashToContinuePage(const OverRecord& record = ExampleCrash());
    // ... and the player declines: the results page is up.
    void CrashToResultsPage(const OverRecord& record = ExampleCrash());
    static void Press(Button* btn);
    static bool Shown(const GameObject* go);

    StandInAdMgr* manager = nullptr;
    GameContext* context = nullptr;
    Canvas* canvas = nullptr;
    OverViewPresenter* over = nullptr;
};
