// rushlane: the window build, and `rushlane sim`, the headless runner.
#include <cstdio>

#include "app/AppOptions.h"
#include "app/WindowApp.h"

int main(int argc, char** argv) {
    ParseResult parsed = ParseAppOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const AppOptions& o = *parsed.options;
    if (o.sim) {
        std::fprintf(stderr, "rushlane sim: the run is not part of this build yet; nothing to simulate.\n");
        return 1;
    }
    return WindowApp(o.window).Run();
}
