/*
 * Brings up the game-over screen on a launched context and walks it forward for the tests. The
 * helpers build on one another: one shows a crash record and lets the interstitial through, the
 * next adds the press on cancel.
 */
#include "tests/screens/OverScreenTest.h"

#include "bridge/Ads.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "screens/run/OverScreensLayout.h"
#include "screens/run/OverViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/anim/TimeZO.h"

void OverScreenTest::SetUp() {
    ContextTest::SetUp();
    manager = GameObject::Create("AdMgr")->AddComponent<StandInAdMgr>();
    AdMgrLink::Provider = [this]() -> AdMgrLink* { return manager; };
    context = Launch();
    context->gameObject()->AddComponent<Ads>();
    GameObject::Create("TimeZO")->AddComponent<TimeZO>();
    canvas = ScreenLayout::CreateCanvas("RunCanvas");
    over = OverScreensLayout::BuildOverViewPresenter(canvas->transform());
    driver.Step();   // the bridge starts the SDK
}

OverRecord OverScreenTest::ExampleCrash() {
    OverRecord r;
    r.modeType = ModeType::One;
    r.score = 12345;
    r.distance = 3.456f;
    r.miss = 7;
    r.highSpeedTime = 12.9f;
    return r;
}

void OverScreenTest::CrashToContinuePage(const OverRecord& record) {
    OverLink::current->ShowPanel(record);
    driver.RunFor(2.6);
    ASSERT_TRUE(manager->interstitial.next);
    manager->interstitial.next();
}

void OverScreenTest::CrashToResultsPage(const OverRecord& record) {
    CrashToContinuePage(record);
    Press(over->btnCancel.get());
}

void OverScreenTest::Press(Button* btn) {
    ASSERT_NE(btn, nullptr);
    btn->onClick.Invoke();
}

bool OverScreenTest::Shown(const GameObject* go) { return go && go->activeInHierarchy(); }
