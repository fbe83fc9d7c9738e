// rushlane-services [--port N] [--hostile] [--assets DIR]: the studio's online services on
// 127.0.0.1 until interrupted. Prints the address it listens on; point the game at it with
// RUSHLANE_SERVICES=<that address>.
#include <csignal>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/services/StandInServer.h"

int main(int argc, char** argv) {
    StandInServer::Options options;
    options.assetDir = RUSHLANE_ASSET_GEN_DIR;
    CLI::App app{"The studio's online services, stood in on this machine (loopback only)"};
    app.add_option("--port", options.port, "port to listen on (0 or none: a free one)")->check(CLI::Range(0, 65535));
    app.add_flag("--hostile", options.hostile, "answer like a broken or malicious server (for tests)");
    app.add_option("--assets", options.assetDir, "the generated assets folder (the pictures served)");
    CLI11_PARSE(app, argc, argv);

    // Interrupts are waited for on this thread, so stopping runs outside a signal handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    StandInServer server(options);
    if (!server.Start()) {
        std::fprintf(stderr, "rushlane-services: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    std::printf("%s\n", server.Base().c_str());
    std::fflush(stdout);
    std::fprintf(stderr, "rushlane-services%s listening on %s (RUSHLANE_SERVICES=%s)\n", options.hostile ? " (hostile)" : "",
                 server.Base().c_str(), server.Base().c_str());
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
