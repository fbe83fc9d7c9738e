// rushlane: the window build, and `rushlane sim`, the headless runner.
#include "app/AppOptions.h"
#include "app/SimRunner.h"
#include "app/WindowApp.h"

int main(int argc, char** argv) {
    ParseResult parsed = ParseAppOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const AppOptions& o = *parsed.options;
    if (o.sim) return SimRunner(o.simOptions).Run();
    return WindowApp(o.window).Run();
}
