/*
 * Makes the pickup, tip and reminder templates, mounts trigger boxes on the test car and provides
 * a pause link that stops time. Begin comes first in a test: it spawns the car, starts the run and
 * then mounts the overtake trigger, and Cruise and Hold work on the car and input it leaves
 * behind. FreezingPause records each call through its base class before it acts, so the inherited
 * counters stay usable.
 */
#include "tests/run/TriggerFixture.h"

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "run/triggers/AddTime.h"

namespace {
GameObject* Child(GameObject* parent, const char* name, Vector3 local = Vector3::zero()) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->localPosition(local);
    return go;
}

BoxCollider* TriggerBox(GameObject* go, Vector3 size) {
    auto* box = go->AddComponent<BoxCollider>();
    box->size(size);
    box->isTrigger(true);
    return box;
}
}  // namespace

Template TestPickupTemplate() {
    return Template{"TestAddTime", [] {
        GameObject* root = GameObject::Create("AddTime");
        root->tag = AddTime::kTag;
        root->AddComponent<Rigidbody>()->isKinematic(true);
        TriggerBox(root, Vector3(3.0f, 2.0f, 3.0f))->center(Vector3(0, 1.0f, 0));
        root->AddComponent<AddTime>();
        return root;
    }};
}

Template TestTipTemplate() {
    return Template{"TestTip", [] {
        GameObject* root = GameObject::Create("Tip");
        auto* tip = root->AddComponent<FristTs>();
        tip->btnOk = Child(root, "btnOk")->AddComponent<Button>();
        return root;
    }};
}

Template TestReminderTemplate() {
    return Template{"TestReminder", [] {
        GameObject* root = GameObject::Create("Reminder");
        auto* reminder = root->AddComponent<FristReminder>();
        GameObject* input = Child(root, "imgReminderInput");
        GameObject* control = Child(root, "imgReminderControl");
        reminder->imgReminderInput = input->AddComponent<Image>();
        reminder->imgReminderControl = control->AddComponent<Image>();
        reminder->btnInputOk = Child(input, "btnInputOk")->AddComponent<Button>();
        reminder->btnControlOk = Child(control, "btnControlOk")->AddComponent<Button>();
        return root;
    }};
}

void FreezingPause::Pause() {
    RecordingPause::Pause();
    Time::timeScale(0.0f);
}

void FreezingPause::Resume() {
    RecordingPause::Resume();
    Time::timeScale(1.0f);
}

void FreezingPause::CreateFristTs(TStype ts) {
    RecordingPause::CreateFristTs(ts);
    panels.push_back(Instantiate(TestTipTemplate()));
    // Goes through the override above, so a tip counts in `pauses` as well as in `tips` and stops
    // the clock.
    Pause();
}

void FreezingPause::CreateReminder() {
    RecordingPause::CreateReminder();
    panels.push_back(Instantiate(TestReminderTemplate()));
    Pause();
}

void TriggerTest::SetUp() {
    RunTest::SetUp();
    // From here on the HUD calls land in `timeHud`, so tests read the score and times there and
    // not in the inherited `hud`.
    HudLink::current = &timeHud;
}

TriggerScore* TriggerTest::MountOverTakeTrigger(LineCarControl* car) {
    GameObject* go = Child(nullptr, "TirggerScoreCar");
    // Wide enough to reach the next lane on each side (3.5 m away), short along the road.
    TriggerBox(go, Vector3(9.0f, 2.0f, 2.0f));
    auto* trigger = go->AddComponent<TriggerScore>();
    go->transform()->SetParent(car->transform(), false);
    go->transform()->localPosition(Vector3(0, 1, 0));
    return trigger;
}

TriggerStar* TriggerTest::MountSideStar(LineCarControl* car) {
    GameObject* side = Child(car->gameObject(), "StarRight", Vector3(2.0f, 0.7f, 0));
    // At x = 2 and 1.5 m wide, the box covers 1.25 to 2.75 m to the right of the car's middle.
    TriggerBox(side, Vector3(1.5f, 1.4f, 4.4f));
    auto* star = side->AddComponent<TriggerStar>();
    star->go = Child(car->gameObject(), "SparkRight");
    car->ts.push_back(star);
    return star;
}

TriggerStarFont* TriggerTest::MountFrontZone(LineCarControl* car) {
    GameObject* body = car->Body->gameObject();
    GameObject* mount = Child(body, "Mount");
    // From the car's nose 3 m on.
    GameObject* zone = Child(mount, "FrontZone", Vector3(0, 0.7f, 3.7f));
    TriggerBox(zone, Vector3(1.9f, 1.4f, 3.0f));
    return zone->AddComponent<TriggerStarFont>();
}

GameObject* TriggerTest::StillBox(const char* tag, Vector3 position, Vector3 size) {
    GameObject* go = Child(nullptr, tag, position);
    go->tag = tag;
    auto* box = go->AddComponent<BoxCollider>();
    box->size(size);
    // `position` is the foot of the box: raised by half its height, a 1.4 m high box spans 0 to
    // 1.4 m above it.
    box->center(Vector3(0, size.y * 0.5f, 0));
    return go;
}

void TriggerTest::Begin(::ModeType mode, Vector3 at) {
    car = SpawnCar({}, at);
    gc = StartRun(car, mode);
    MountOverTakeTrigger(car);
}

void TriggerTest::Cruise(float kmh) {
    // The speed is kept twice, in m/s and in km/h, and both are set so that they agree: 90 km/h
    // gives 25 m/s. The throttle needs the driving input, so call this before Hold, which clears
    // `input`.
    car->speed = kmh / 3.6f;
    car->CurrentSpeed = kmh;
    input->throttle = 0.5f;
}

void TriggerTest::Hold() {
    // Switched off first, so that it feeds nothing more to the car whenever the object itself
    // goes. The pointer is cleared because its component is being destroyed.
    input->enabled(false);
    Destroy(input->gameObject());
    input = nullptr;
}
