/*
 * Lays out the sandbox panel in code and wires its two moving parts. Place positions the panel,
 * and then its children inside it, while the button's listener counts clicks, logs them and writes
 * them to the status text. The ring needs no wiring to the rest: a FillCycler on the same object
 * drives its fill every frame.
 */
#include "scenes/sandbox/SandboxUi.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualControls.h"

namespace {
constexpr float kFillPeriod = 3.0f;   // seconds of real time for one fill and one emptying

// Fills its image up and back down, on real time so a paused game still shows it moving.
class FillCycler : public Behaviour {
public:
    void Update() override {
        // PingPong runs from 0 to 1 and back at 2/3 per second, so the ring is half full at 0.75
        // s, full at 1.5 s and empty again at 3 s.
        if (auto* img = GetComponent<Image>())
            img->fillAmount(Mathf::PingPong(Time::unscaledTime() * 2.0f / kFillPeriod, 1.0f));
    }
};

// Anchors and pivot share one point, so position is the offset between the same point on parent
// and child. With anchor {0, 1} and position {24, -24}, the panel's top left corner lies 24 units
// in and 24 down from the canvas's.
RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 position, Vector2 size) {
    rt->anchorMin(anchor);
    rt->anchorMax(anchor);
    rt->pivot(anchor);
    rt->anchoredPosition(position);
    rt->sizeDelta(size);
    return rt;
}
}  // namespace

void BuildSandboxUi() {
    EventSystem::Install();
    Canvas* canvas = DefaultControls::CreateCanvas(kSandboxUiCanvas, {1280, 720}, 0.5f);
    Transform* root = canvas->transform();

    Image* panel = DefaultControls::CreateImage("Panel", root, {360, 220}, {0.08f, 0.09f, 0.12f, 0.75f});
    Place(panel->rectTransform(), {0, 1}, {24, -24}, {360, 220});
    Transform* p = panel->transform();

    Text* title = DefaultControls::CreateText("Title", p, "Rushlane sandbox", {320, 36}, 24);
    Place(title->rectTransform(), {0, 1}, {20, -16}, {320, 36});
    title->fontStyle(FontStyle::Bold);
    title->color(Color::white());
    title->gameObject()->AddComponent<Shadow>();

    Text* status = DefaultControls::CreateText("Status", p, "Press the button (or H)", {200, 60}, 16);
    Place(status->rectTransform(), {0, 0}, {20, 20}, {200, 60});
    status->color({0.85f, 0.88f, 0.95f, 1});
    status->alignment(TextAnchor::LowerLeft);

    Button* button = DefaultControls::CreateButton("Honk", p, "Honk", {140, 44}, 20);
    Place(button->GetComponent<RectTransform>(), {0, 1}, {20, -70}, {140, 44});
    Ref<Text> statusRef(status);
    // The count lives on the heap because the listener outlives this function. Copies of the
    // listener share the one count, and the lambda can raise it without being mutable.
    auto clicks = std::make_shared<int>(0);
    button->onClick.AddListener([statusRef, clicks] {
        ++*clicks;
        Debug::Log("sandbox: button clicked (" + std::to_string(*clicks) + ")");
        // The text is checked on each click, so a missing status label costs only the message and
        // not the count or the log.
        if (statusRef) statusRef->text("Clicked " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times"));
    });
    VirtualControls::Bind("Horn", button->gameObject());

    Image* ring = DefaultControls::CreateImage("Fill", p, {110, 110}, {0.25f, 0.75f, 0.45f, 1});
    Place(ring->rectTransform(), {1, 0.5f}, {-24, -16}, {110, 110});
    ring->type(Image::Type::Filled);
    ring->fillMethod(Image::FillMethod::Radial360);
    ring->fillOrigin(static_cast<int>(Image::Origin360::Top));
    // The ring is only for show, so it must not catch pointer events.
    ring->raycastTarget(false);
    ring->gameObject()->AddComponent<FillCycler>();
}
