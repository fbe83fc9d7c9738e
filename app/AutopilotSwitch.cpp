/*
 * Puts a component in each loaded scene that lets the autopilot drive the run. On each update it
 * reads the toggle control, checks that a started run is not over, then passes the road view to
 * the pilot and the pilot's answer to the hands. Switching goes through Engage, so turning it off
 * also releases the controls and resets the pilot.
 */
#include "app/AutopilotSwitch.h"

#include "app/RoadScan.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/GUI.h"
#include "platform/ui/VirtualControls.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"

namespace {
bool Driving() {
    GameMgr* mgr = GameMgr::Instance;
    if (!mgr || mgr->over) return false;
    const std::shared_ptr<GameController> run = mgr->GameController.lock();
    return run && run->start;
}

void GiveKeys() {
    if (VirtualControls::inputs(AutopilotSwitch::kControl).empty())
        VirtualControls::SetInputs(AutopilotSwitch::kControl,
                                   {ControlInput::Key(KeyCode::P), ControlInput::Button(GamepadButton::Back)});
}
}  // namespace

// `engaged` is captured by value because the callback outlives this call.
void AutopilotSwitch::Install(bool engaged) {
    GiveKeys();
    SceneManager::AddSceneLoaded([engaged](const std::string&) {
        GameObject::Create("AutopilotSwitch")->AddComponent<AutopilotSwitch>()->Engage(engaged);
    });
}

void AutopilotSwitch::Awake() { GiveKeys(); }

void AutopilotSwitch::Engage(bool on) {
    // Makes a repeated call harmless: OnDisable on a switch already off releases nothing.
    if (on == engaged_) return;
    engaged_ = on;
    if (!on) {
        hands_.Release();
        pilot_.Reset();
    }
}

void AutopilotSwitch::Update() {
    const bool held = VirtualControls::held(kControl);
    // Toggles only on the frame the press begins, so a key held for 30 frames switches once.
    if (held && !wasHeld_) Engage(!engaged_);
    wasHeld_ = held;
    if (!engaged_) return;
    if (!Driving()) {
        // Through a crash the boost button is up; the pedals stay as they were.
        hands_.SetBoost(false);
        return;
    }
    // With no view this frame nothing new is sent, and the controls last held stay.
    if (const auto view = RoadScan::LookFromRun()) hands_.Hold(pilot_.Drive(*view));
}

Rect AutopilotSwitch::LabelRect(float screenWidth, float screenHeight) {
    constexpr float kWidth = 160, kHeight = 20, kMargin = 2;
    return {screenWidth * 0.5f - kWidth * 0.5f, screenHeight - kHeight - kMargin, kWidth, kHeight};
}

void AutopilotSwitch::OnGUI() {
    if (!engaged_) return;
    GUIStyle style = GUIStyle::box();
    style.alignment = TextAnchor::MiddleCenter;
    style.fontStyle = FontStyle::Bold;
    GUI::Label(LabelRect(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), "AUTOPILOT (P)",
               style);
}

void AutopilotSwitch::OnDisable() { Engage(false); }
