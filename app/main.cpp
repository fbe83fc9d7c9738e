// rushlane: the window build, `rushlane sim` (the headless runner) and the replay viewer.
#include "app/AppOptions.h"
#include "app/ReplayViewer.h"
#include "app/SimRunner.h"
#include "app/WindowApp.h"

int main(int argc, char** argv) {
    ParseResult parsed = ParseAppOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const AppOptions& o = *parsed.options;
    if (o.sim) return SimRunner(o.simOptions).Run();
    if (!o.window.replay.empty()) return ReplayViewer(o.window).Run();
    return WindowApp(o.window).Run();
}
