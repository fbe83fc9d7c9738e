#include "app/UiRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/HeadlessLaunch.h"
#include "app/ProfileReport.h"
#include "app/UiScript.h"
#include "app/UiTarget.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/LocalClock.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/ui/EventSystem.h"
#include "scenes/start/StartScene.h"

namespace {
using ojson = nlohmann::ordered_json;

// The finger taps and drags are made with.
constexpr int kFinger = 0;
// A drag moves at most this many pixels a frame, in at least two moves.
constexpr float kDragStep = 16.0f;

int Bad(const std::string& message) {
    std::fprintf(stderr, "rushlane ui: %s\n", message.c_str());
    return 2;
}

// Plays steps on the virtual clock.
class StepPlayer {
public:
    explicit StepPlayer(HeadlessDriver& clock) : clock_(clock) {}

    // The step's entry for "lines"; `found` tells whether its target was there.
    ojson Play(const UiStep& step, bool& found) {
        ojson line;
        line["line"] = step.line;
        found = true;
        switch (step.kind) {
            case UiStep::Kind::Tap:
            case UiStep::Kind::Drag: {
                std::optional<UiTarget> target = Await(step.target, step.seconds);
                found = target.has_value();
                line["found"] = found;
                line["received"] = target ? Press(*target, step) : ojson();
                return line;
            }
            case UiStep::Kind::Wait: clock_.RunFor(step.seconds); break;
            case UiStep::Kind::UntilScene:
                found = SceneManager::activeSceneName() == step.target ||
                        clock_.RunUntil([&] { return SceneManager::activeSceneName() == step.target; },
                                        Frames(step.seconds));
                break;
            case UiStep::Kind::Key:
                Input::FeedKey(step.key, true);
                clock_.Step(static_cast<int>(std::max<int64_t>(1, Frames(step.seconds))));
                Input::FeedKey(step.key, false);
                clock_.Step();
                line["found"] = true;
                line["selected"] = Selected();
                return line;
        }
        line["found"] = found;
        return line;
    }

private:
    int64_t Frames(double seconds) const { return std::llround(seconds * clock_.fps()); }

    std::optional<UiTarget> Await(const std::string& path, double timeout) {
        std::optional<UiTarget> target = UiTargets::Find(path);
        for (int64_t n = Frames(timeout); !target && n > 0; --n) {
            clock_.Step();
            target = UiTargets::Find(path);
        }
        return target;
    }

    // A finger down on the target's centre, moved for a drag, and lifted; what took the
    // press (the drag, for a drag), as the event system routed it.
    ojson Press(const UiTarget& target, const UiStep& step) {
        Input::FeedPointer({PointerEvent::Type::Down, kFinger, target.centre});
        clock_.Step();
        ojson received;
        if (const PointerEventData* d = EventSystem::pointer(kFinger)) {
            const GameObject* took = step.kind == UiStep::Kind::Drag && d->pointerDrag ? d->pointerDrag.get()
                                     : d->pointerPress                                ? d->pointerPress.get()
                                                                                      : d->rawPointerPress.get();
            if (took) received = UiTargets::PathOf(took);
        }
        Vector2 at = target.centre;
        if (step.kind == UiStep::Kind::Drag) {
            const Vector2 by{step.dx, step.dy};
            const int moves = std::max(2, static_cast<int>(std::ceil(std::max(std::fabs(by.x), std::fabs(by.y)) / kDragStep)));
            for (int i = 1; i <= moves; ++i) {
                const float k = static_cast<float>(i) / static_cast<float>(moves);
                at = target.centre + Vector2{by.x * k, by.y * k};
                Input::FeedPointer({PointerEvent::Type::Move, kFinger, at});
                clock_.Step();
            }
        }
        Input::FeedPointer({PointerEvent::Type::Up, kFinger, at});
        clock_.Step();
        return received;
    }

    static ojson Selected() {
        const GameObject* go = EventSystem::currentSelectedGameObject();
        return go ? ojson(UiTargets::PathOf(go)) : ojson();
    }

    HeadlessDriver& clock_;
};
}  // namespace

int UiRunner::Run() {
    const UiOptions& o = options_;
    std::string error;
    std::optional<std::vector<UiStep>> steps = UiScript::Load(o.script, error);
    if (!steps) return Bad(error);
    std::optional<LocalDateTime> now;
    if (!o.now.empty() && !(now = LocalDateTime::Parse(o.now))) return Bad("--now must be YYYY-MM-DDTHH:MM:SS");

    HeadlessLaunch launch;
    if (std::string bad = launch.Start(o); !bad.empty()) return Bad(bad);
    HeadlessDriver clock(o.fps);
    if (now) LocalClock::Set(*now);
    Random::InitState(o.seed);
    SceneManager::LoadSceneNow(kStartScene);

    StepPlayer player(clock);
    ojson lines = ojson::array();
    int code = 0;
    for (const UiStep& step : *steps) {
        bool found = true;
        lines.push_back(player.Play(step, found));
        if (!found && !step.optional) {
            std::fprintf(stderr, "rushlane ui: %s:%d: not found\n", o.script.c_str(), step.line);
            code = 1;
            break;
        }
    }
    ojson out = ProfileReport::Make();
    out["lines"] = lines;
    std::printf("%s\n", out.dump().c_str());
    std::fflush(stdout);
    LocalClock::Clear();
    launch.Finish();
    return code;
}
