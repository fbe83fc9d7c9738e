#pragma once
// The command line of `rushlane` (the window build), `rushlane sim` (the headless runner)
// and `rushlane ui` (scripted menu runs).
#include <cstdint>
#include <optional>
#include <string>

struct WindowOptions {
    std::string scene = "Start";
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool mute = false;
    std::string screenshot;   // write a PNG of the window after `afterFrames` frames, then quit
    int afterFrames = 60;
    bool offscreen = false;   // render with no display (SDL's offscreen driver)
    bool uncapped = false;    // no frame cap (benchmarks): frames as fast as they come
    bool autopilot = false;   // the autopilot drives each run from its start (demos, benchmarks)
    std::string replay;       // play this recorded run instead of the game
};

struct AdsOptions {
    float fill = 1.0f;
    float latency = 0.5f;
    std::string user = "watch";   // watch | skip | close
};

// The longest run --seconds may ask for (a day of game time) and the longest an ad may
// take to load.
constexpr double kMaxSimSeconds = 86400.0;
constexpr double kMaxAdLatency = 3600.0;

// What every headless launch takes: the preferences, the clock, the services' stand-ins.
struct BootOptions {
    uint64_t seed = 1;
    int fps = 60;
    std::string prefs;                 // preferences folder; empty: a fresh temporary one
    std::string events;                // analytics events file
    AdsOptions ads;
    std::string consent = "accept";    // accept | decline | none
};

struct SimOptions : BootOptions {
    // --until-crash stops here all the same (a run of mode No never crashes).
    static constexpr double kUntilCrashLimit = 3600.0;

    int map = 0;
    std::string mode = "One";     // One | Two | Timer | No
    int car = 0;
    double seconds = 60;
    std::string driver = "throttle";   // idle | throttle | autopilot | script:FILE
    bool untilCrash = false;
    bool noTraffic = false;
    int continues = 0;
    std::string record;                // write a replay of the run here
    std::string replay;                // play this replay instead of choosing a run
};

struct UiOptions : BootOptions {
    std::string script;   // JSON lines of taps, waits, drags and keys
    std::string now;      // local date and time the game reads, "YYYY-MM-DDTHH:MM:SS"; empty: the system's
};

struct AppOptions {
    enum class Command { Window, Sim, Ui };
    Command command = Command::Window;
    WindowOptions window;
    SimOptions simOptions;
    UiOptions uiOptions;
};

// Parses argv. On --help/--version or an error it prints and returns the exit code to use
// (0 for help and version, 2 for bad options); otherwise it returns the options.
struct ParseResult {
    std::optional<AppOptions> options;
    int exitCode = 0;
};
ParseResult ParseAppOptions(int argc, char** argv);
