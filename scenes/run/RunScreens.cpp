#include "scenes/run/RunScreens.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/SetManager.h"
#include "run/triggers/FristReminder.h"
#include "run/triggers/FristTs.h"
#include "run/input/InputSystem.h"
#include "run/input/SteeringWheel.h"
#include "scenes/run/SteeringWheelTouch.h"
#include "screens/run/GameInfoViewPresenter.h"
#include "screens/run/GameViewPresenter.h"
#include "screens/LoadingView.h"
#include "screens/run/OverScreensLayout.h"
#include "screens/run/PauseViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/anim/TimeZO.h"

namespace {
using L = ScreenLayout;
constexpr float kReminderExtra = 90.0f;   // the reminder's texts are the longest

// A centred message box: a title over its text; the caller adds the OK. `extra` makes
// room for a longer text. It sits a little low so the top banner, which may show while a
// run starts, leaves its title clear.
Image* MessageBox(const std::string& name, Transform* parent, const std::string& title, const std::string& body,
                  float extra = 0.0f) {
    Image* box = L::AddPanel(name, parent, L::Centre, {0, -20}, {480 + extra, 280 + extra});
    Text* t = L::AddText("Title", box->transform(), title, L::Top, {0, -22}, {420 + extra, 44}, 30,
                         TextAnchor::MiddleCenter, L::kInk);
    t->fontStyle(FontStyle::Bold);
    L::AddText("Body", box->transform(), body, L::Centre, {0, 8}, {410 + extra, 110 + extra}, 20,
               TextAnchor::MiddleCenter, L::kInk);
    return box;
}

// What the first-run reminder tells a player on this machine: a desktop has no tilt
// sensor, so the keys (and a gamepad, when one is plugged in) do what a phone's tilt and
// fingers would, laid out as the stored control scheme shows its buttons.
struct ReminderText {
    std::string steering, controls;
};

ReminderText ReminderFor(int32_t controlType, bool gamepad) {
    ReminderText t;
    t.steering = "No tilt sensor here: A / D or the left and right arrow keys steer";
    t.steering += gamepad ? ", and so does the gamepad's left stick. " : ". ";
    t.steering += "With tilt they lean the car, with buttons they press the arrows, with the wheel they turn it: "
                  "pick one in the pause settings.";
    const bool brakeLeft = controlType == 0;   // the tilt set has its brake bottom left
    t.controls = std::string("W or Up is GAS (bottom right), S or Down is BRAKE (") +
                 (brakeLeft ? "bottom left" : "bottom right, beside GAS") +
                 "). SPACE boosts, H sounds the horn, C changes the camera, Esc pauses.";
    if (gamepad) t.controls += " Gamepad: right trigger GAS, left trigger BRAKE, A boost, B horn, Y camera.";
    return t;
}

// The message's one answer: selected when the message opens, so one Return answers it.
Button* OkButton(Transform* box, const std::string& name) {
    Button* ok = L::AddKitButton(name, box, "OK", L::Bottom, {0, 24}, {190, 58}, UiKit::Style::Amber, "icon_play", 24);
    ok->isDefault(true);
    return ok;
}

struct TipText {
    const char* title;
    const char* body;
};

TipText TextOf(TStype ts) {
    switch (ts) {
        case TStype::HighSpeed: return {"HIGH SPEED", "Above 100 km/h every second scores more."};
        case TStype::OverTake: return {"CLOSE PASS", "Pass traffic close at over 100 km/h for points."};
        case TStype::OverTakeCombo: return {"COMBO", "Chain close passes within 3 seconds: each is worth more."};
        case TStype::ErrorRoad: return {"WRONG WAY", "Driving in the oncoming lanes pays coins at the end."};
    }
    // Reached only by a value outside the four cases. It still yields a valid title and an empty
    // body, so the box can be built.
    return {"TIP", ""};
}

// The wheel of the wheel control set, on the left where the arrows sit in theirs.
SteeringWheel* AddSteeringWheel(Transform* wheelSet) {
    Image* img = L::AddSprite("SteeringWheel", wheelSet, "wheel", L::BottomLeft, {24, 16}, {172, 172});
    img->raycastTarget(true);   // it takes the finger that turns it
    auto* wheel = img->gameObject()->AddComponent<SteeringWheel>();
    wheel->UI_Element = Ref<Graphic>(img);
    img->gameObject()->AddComponent<SteeringWheelTouch>()->wheel = wheel;
    return wheel;
}

void AddInput(GameViewPresenter* controls) {
    // The component is added and its fields are filled between BeginBuild and EndBuild. The two
    // calls must stay paired, so an early return added in between would have to call EndBuild too.
    Engine::Get().BeginBuild();
    auto* input = GameObject::Create("InputSystem")->AddComponent<InputSystem>();
    // The groups are searched for under UIRoot if the presenter has one, otherwise under the
    // presenter itself.
    Transform* root = controls->UIRoot ? controls->UIRoot->transform() : controls->transform();
    // Gives null when no child has that name, so renaming a group in the controls' layout silently
    // leaves its InputSystem field empty.
    auto group = [root](const char* name) -> GameObject* {
        Transform* t = root->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    input->wControll = group("WheelControl");
    input->aControll = group("ArrowControl");
    input->gControll = group("TiltControl");
    // Without a wheel group there is nothing to hang the wheel on, so steeringWheel stays as it
    // was.
    if (input->wControll) input->steeringWheel = AddSteeringWheel(input->wControll->transform());
    Engine::Get().EndBuild();
}
}  // namespace

namespace RunScreens {
// Captures ts by value, because the lambda picks its text when it runs and may do so long after
// this call has returned. The template and its root object get the same name, "FristTs" followed
// by the name of ts.
Template Tip(TStype ts) {
    return Template{std::string("FristTs") + std::string(ToString(ts)), [ts] {
        const TipText text = TextOf(ts);
        RectTransform* root = L::CreateGroup(std::string("FristTs") + std::string(ToString(ts)), nullptr);
        root->gameObject()->AddComponent<Image>()->color({0, 0, 0, 0.5f});   // takes the taps behind it
        Image* box = MessageBox("imgTs", root->transform(), text.title, text.body);
        root->gameObject()->AddComponent<FristTs>()->btnOk = OkButton(box->transform(), "btnOk");
        return root->gameObject();
    }};
}

Template Reminder() {
    return Template{"FristReminder", [] {
        RectTransform* root = L::CreateGroup("FristReminder", nullptr);
        root->gameObject()->AddComponent<Image>()->color({0, 0, 0, 0.5f});
        const ReminderText text =
            ReminderFor(SetManager::Instance ? SetManager::Instance->ControlType() : 0, Input::gamepadConnected());
        Image* input = MessageBox("imgReminderInput", root->transform(), "STEERING", text.steering, kReminderExtra);
        Image* control = MessageBox("imgReminderControl", root->transform(), "CONTROLS", text.controls, kReminderExtra);
        auto* reminder = root->gameObject()->AddComponent<FristReminder>();
        reminder->imgReminderInput = input;
        reminder->imgReminderControl = control;
        reminder->btnInputOk = OkButton(input->transform(), "btnInputOk");
        reminder->btnControlOk = OkButton(control->transform(), "btnControlOk");
        control->gameObject()->SetActive(false);
        return root->gameObject();
    }};
}

void Build() {
    EventSystem::Install();
    Canvas* canvas = L::CreateCanvas("RunCanvas");
    Transform* c = canvas->transform();
    GameObject::Create("TimeZO")->AddComponent<TimeZO>();
    GameViewPresenter* controls = BuildGameViewPresenter(c);
    BuildGameInfoViewPresenter(c);
    PauseViewPresenter* pause = BuildPauseViewPresenter(c);
    // The presenter is handed templates here, not finished objects. A new tip kind needs a case in
    // TextOf as well as a field and a line here.
    pause->Reminder = Reminder();
    pause->tsHighSpeed = Tip(TStype::HighSpeed);
    pause->tsOverTake = Tip(TStype::OverTake);
    pause->tsOverTakeCombo = Tip(TStype::OverTakeCombo);
    pause->tsErrorRoad = Tip(TStype::ErrorRoad);
    BuildLoadingView(c);
    OverScreensLayout::BuildOverViewPresenter(c);
    AddInput(controls);
}
}  // namespace RunScreens
