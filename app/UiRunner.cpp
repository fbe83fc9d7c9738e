/*
 * Plays one script from start to finish and turns the outcome into an exit code. The script and
 * --now are checked before the launch, so a mistake in either costs no boot. One virtual clock is
 * shared by the player and the closing steps, the report goes to stdout as a single line, and
 * messages go to stderr.
 */
#include "app/UiRunner.h"

#include <cstdio>

#include "app/HeadlessLaunch.h"
#include "app/OutsideAnswers.h"
#include "app/ProfileReport.h"
#include "app/UiScript.h"
#include "app/UiStepPlayer.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/DateTime.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Random.h"
#include "scenes/start/StartScene.h"

namespace {
using ojson = nlohmann::ordered_json;

int Bad(const std::string& message) {
    std::fprintf(stderr, "rushlane ui: %s\n", message.c_str());
    return 2;
}
}  // namespace

int UiRunner::Run() {
    const UiOptions& o = options_;
    std::string error;
    std::optional<std::vector<UiStep>> steps = UiScript::Load(o.script, error);
    if (!steps) return Bad(error);
    DateTime now;
    if (!o.now.empty() && !DateTime::Parse(o.now, now)) return Bad("--now must be YYYY-MM-DDTHH:MM:SS");

    HeadlessLaunch launch;
    if (std::string bad = launch.Start(o); !bad.empty()) return Bad(bad);
    HeadlessDriver clock(o.fps);
    if (!o.now.empty()) DateTime::SetNow(now);
    // Seeded before the first scene loads, so random draws made while it loads already follow the
    // seed.
    Random::InitState(o.seed);
    SceneManager::LoadSceneNow(kStartScene);

    UiStepPlayer player(clock);
    ojson lines = ojson::array();
    int code = 0;
    for (const UiStep& step : *steps) {
        lines.push_back(player.Play(step));
        // The entry is already in the list, so the report ends with the step that failed.
        if (!lines.back()["found"].get<bool>() && !step.optional) {
            std::fprintf(stderr, "rushlane ui: %s:%d: not found\n", o.script.c_str(), step.line);
            code = 1;
            break;
        }
    }
    ojson out = ProfileReport::Make();
    out["lines"] = lines;
    std::printf("%s\n", out.dump().c_str());
    std::fflush(stdout);
    OutsideAnswers::LetLand(clock);
    DateTime::ResetNow();
    launch.Finish();
    return code;
}
