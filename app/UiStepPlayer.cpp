/*
 * Carries out script steps by feeding input events and stepping the clock after each one, so a
 * frame handles an event before the next arrives. Play chooses by the kind of step; taps and drags
 * first look for their widget and then share Press. Lengths in seconds become whole frames of the
 * virtual clock, so results do not depend on how fast the machine runs.
 */
#include "app/UiStepPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/UiTarget.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace {
using ojson = nlohmann::ordered_json;

// A drag moves at most this many pixels a frame, in at least two moves.
constexpr float kDragStep = 16.0f;

ojson PathOrNull(const GameObject* go) { return go ? ojson(UiTargets::PathOf(go)) : ojson(); }
}  // namespace

int64_t UiStepPlayer::Frames(double seconds) const { return std::llround(seconds * clock_.fps()); }

ojson UiStepPlayer::Play(const UiStep& step) {
    ojson line;
    line["line"] = step.line;
    switch (step.kind) {
        case UiStep::Kind::Tap:
        case UiStep::Kind::Drag: {
            std::optional<UiTarget> target = UiTargets::Find(step.target);
            // The widget is looked for once before any frame and again after each one, so a
            // time-out of 0 is a single look, and 0.5 s at 60 fps allows 30 more.
            for (int64_t n = Frames(step.seconds); !target && n > 0; --n) {
                clock_.Step();
                target = UiTargets::Find(step.target);
            }
            line["found"] = target.has_value();
            line["received"] = target ? Press(*target, step) : ojson();
            break;
        }
        case UiStep::Kind::Wait:
            clock_.RunFor(step.seconds);
            line["found"] = true;
            break;
        case UiStep::Kind::UntilScene: {
            auto there = [&] { return SceneManager::activeSceneName() == step.target; };
            // Asked first without the clock, so a scene that is already active costs no frame.
            line["found"] = there() || clock_.RunUntil(there, Frames(step.seconds));
            break;
        }
        case UiStep::Kind::Key:
            Input::FeedKey(step.key, true);
            // A hold of 0 still lasts one frame, so that a frame runs with the key down.
            clock_.Step(static_cast<int>(std::max<int64_t>(1, Frames(step.seconds))));
            Input::FeedKey(step.key, false);
            clock_.Step(2);   // the release, and a frame for what it opened to take the keys
            line["found"] = true;
            line["selected"] = PathOrNull(EventSystem::currentSelectedGameObject());
            break;
    }
    return line;
}

ojson UiStepPlayer::Press(const UiTarget& target, const UiStep& step) {
    Input::FeedPointer({PointerEvent::Type::Down, kFinger, target.centre});
    clock_.Step();
    ojson received;
    // Read while the finger is still down, before moves or the release can change it. A drag
    // reports its drag handler if there is one; otherwise the object that took the press is
    // reported, or failing that the one that was hit.
    if (const PointerEventData* d = EventSystem::pointer(kFinger)) {
        const bool drag = step.kind == UiStep::Kind::Drag && d->pointerDrag;
        received = PathOrNull(drag ? d->pointerDrag.get() : d->pointerPress ? d->pointerPress.get() : d->rawPointerPress.get());
    }
    Vector2 at = target.centre;
    if (step.kind == UiStep::Kind::Drag) {
        const float longest = std::max(std::fabs(step.dx), std::fabs(step.dy));
        // The longer axis sets the count: dx 100, dy -30 gives 100 / 16 = 6.25, so 7 moves of
        // about 14.3 pixels across. A 10 pixel drag still gets 2 moves of 5.
        const int moves = std::max(2, static_cast<int>(std::ceil(longest / kDragStep)));
        for (int i = 1; i <= moves; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(moves);
            // Worked out from the start point each time, so rounding does not add up, and the last
            // move has k = 1 and lands on the full offset.
            at = target.centre + Vector2{step.dx * k, step.dy * k};
            Input::FeedPointer({PointerEvent::Type::Move, kFinger, at});
            clock_.Step();
        }
    }
    Input::FeedPointer({PointerEvent::Type::Up, kFinger, at});
    clock_.Step();
    return received;
}
