// rushlane: the window build, `rushlane sim` (the headless runner), `rushlane ui` (scripted
// runs through the menus) and the replay viewer.
#include "app/AppOptions.h"
#include "app/ReplayViewer.h"
#include "app/SimRunner.h"
#include "app/UiRunner.h"
#include "app/WindowApp.h"

int main(int argc, char** argv) {
    ParseResult parsed = ParseAppOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const AppOptions& o = *parsed.options;
    switch (o.command) {
        case AppOptions::Command::Sim: return SimRunner(o.simOptions).Run();
        case AppOptions::Command::Ui: return UiRunner(o.uiOptions).Run();
        case AppOptions::Command::Window: break;
    }
    if (!o.window.replay.empty()) return ReplayViewer(o.window).Run();
    return WindowApp(o.window).Run();
}
