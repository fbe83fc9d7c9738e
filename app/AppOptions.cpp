/*
 * Turns argv into an AppOptions with CLI11: the window options sit on the main command, while
 * `sim` and `ui` each fill their own struct. CLI11 writes straight into the local `o` as it
 * parses, and the checks attached to options run on the raw text during that parse. The --ads text
 * is the exception: it lands in a local string per subcommand and is taken apart only once CLI11
 * has accepted everything else. The result holds either the options with code 0, or no options and
 * the exit code for the process.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "platform/core/DateTime.h"

namespace {
// A whole text as a finite number: "0.5abc", "nan" and "inf" are not numbers of seconds
// or rates.
std::optional<double> FiniteNumber(const std::string& text) {
    // strtod skips leading white space by itself, so " 5" would pass without this test. The cast
    // keeps isspace defined for characters with a negative value.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // turn away a good number.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // The end pointer must reach the end of the text, ERANGE catches overflow such as "1e999", and
    // isfinite catches the words strtod itself accepts.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "fill=0.8,latency=1.5,user=skip"
std::string ParseAds(const std::string& text, AdsOptions& ads) {
    std::stringstream ss(text);
    std::string item;
    // A doubled comma gives an empty item, which fails the key=value test, while a single trailing
    // comma gives no further item and passes.
    while (std::getline(ss, item, ',')) {
        auto eq = item.find('=');
        if (eq == std::string::npos) return "expected key=value in --ads, got '" + item + "'";
        // Split at the first '=', so "fill=0=1" has the value "0=1" and fails as a number.
        std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        if (key == "fill" || key == "latency") {
            const std::optional<double> v = FiniteNumber(value);
            if (!v) return "bad number in --ads: '" + item + "'";
            // Ranges are tested on the double, before it is narrowed to float, and both ends are
            // allowed.
            if (key == "fill" && (*v < 0 || *v > 1)) return "--ads fill must be between 0 and 1";
            if (key == "latency" && (*v < 0 || *v > kMaxAdLatency))
                return "--ads latency must be 0 to " + std::to_string(static_cast<int>(kMaxAdLatency)) + " seconds";
            (key == "fill" ? ads.fill : ads.latency) = static_cast<float>(*v);
        } else if (key == "user") {
            if (value != "watch" && value != "skip" && value != "close") return "--ads user must be watch, skip or close";
            ads.user = value;
        } else {
            return "unknown --ads key '" + key + "' (fill, latency, user)";
        }
    }
    return {};
}

// CLI11 reads "nan" as a number and a negative or too long seed modulo 2^64, and its
// range messages print the whole double range: these read the texts themselves.
std::string SecondsError(const std::string& text) {
    const std::optional<double> v = FiniteNumber(text);
    // The empty optional has to be ruled out before it is read. 0 is refused, 86400 passes and
    // 86400.5 does not.
    if (!v || *v <= 0 || *v > kMaxSimSeconds)
        return "must be a number of seconds above 0 and at most " +
               std::to_string(static_cast<int64_t>(kMaxSimSeconds));
    return {};
}

std::string SeedError(const std::string& text) {
    // Digits only: a sign, a space or a decimal point is refused here, before any conversion.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return "must be a whole number from 0 to 18446744073709551615";
    uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // With only digits left, what fails here is a value too big for 64 bits, such as
    // 18446744073709551616.
    if (ec != std::errc() || end != text.data() + text.size())
        return "must be a whole number from 0 to 18446744073709551615";
    return {};
}

// The options `sim` and `ui` share; `ads` takes the raw --ads text, checked after parsing.
// Returns those that choose the run (a replay takes them from its file instead).
std::vector<CLI::Option*> AddBootOptions(CLI::App* cmd, BootOptions& b, std::string& ads) {
    std::vector<CLI::Option*> choices;
    // A check gets the option's text and returns an empty string to accept it or the message to
    // refuse it. It runs before CLI11 converts the text to the field's type.
    choices.push_back(cmd->add_option("--seed", b.seed, "Random seed (0 to 2^64 - 1)")->check(SeedError));
    choices.push_back(cmd->add_option("--fps", b.fps, "Frame rate of the virtual clock")->check(CLI::Range(1, 1000)));
    choices.push_back(cmd->add_option("--prefs", b.prefs, "Preferences folder (default: a fresh temporary one)"));
    // Not among the returned choices: it names an output and does not change the run, so it may
    // stand beside --replay. The same goes for --record below.
    cmd->add_option("--events", b.events, "Write analytics events to this file");
    choices.push_back(cmd->add_option("--ads", ads, "Simulated ad network: fill=F,latency=S,user=watch|skip|close"));
    choices.push_back(cmd->add_option("--consent", b.consent, "accept, decline or none")
                          ->check(CLI::IsMember({"accept", "decline", "none"})));
    return choices;
}
}  // namespace

ParseResult ParseAppOptions(int argc, char** argv) {
    // The options added below keep references to fields of `o` and to the --ads strings, so these
    // must stay in place until parsing is over.
    AppOptions o;
    CLI::App app{"Rushlane: an endless-traffic driving game"};
    app.set_version_flag("--version", std::string("rushlane ") + RUSHLANE_VERSION);
    auto& w = o.window;
    app.add_option("--scene", w.scene, "Scene to start in");
    app.add_option("--width", w.width, "Window width")->check(CLI::Range(320, 7680));
    app.add_option("--height", w.height, "Window height")->check(CLI::Range(240, 4320));
    app.add_flag("--fullscreen", w.fullscreen, "Start full screen (F11 toggles)");
    app.add_flag("--mute", w.mute, "No sound");
    app.add_option("--screenshot", w.screenshot, "Write a PNG of the window, then quit");
    app.add_option("--after-frames", w.afterFrames, "Frames before the screenshot")->check(CLI::Range(1, 1000000));
    app.add_flag("--offscreen", w.offscreen, "Render with no display (nothing is shown)");
    app.add_flag("--uncapped", w.uncapped,
                 "No frame cap (by default frames are held to the display's refresh rate, or 60 a second)");
    app.add_flag("--autopilot", w.autopilot, "The autopilot drives every run from its start (P takes it back)");
    app.add_option("--replay", w.replay,
                   "Watch a recorded run (rushlane sim --record): C camera, Space pause, 1/2/3 speed x0.5/x1/x2");

    auto* sim = app.add_subcommand("sim", "Run the game headless and print the run's figures as JSON");
    auto& s = o.simOptions;
    std::string ads;
    std::vector<CLI::Option*> choices = AddBootOptions(sim, s, ads);
    choices.push_back(sim->add_option("--map", s.map, "Map id")->check(CLI::Range(0, 3)));
    choices.push_back(sim->add_option("--mode", s.mode, "One, Two, Timer or No")->check(CLI::IsMember({"One", "Two", "Timer", "No"})));
    choices.push_back(sim->add_option("--car", s.car, "Car id")->check(CLI::NonNegativeNumber));
    choices.push_back(sim->add_option("--seconds", s.seconds, "Game seconds after the first countdown")->check(SecondsError));
    choices.push_back(sim->add_option("--driver", s.driver, "idle, throttle, autopilot or script:FILE")
        ->check([](const std::string& d) -> std::string {
            if (d == "idle" || d == "throttle" || d == "autopilot") return {};
            // "script:" alone is 7 characters long and names no file, so it is refused. Whether
            // the file exists is not looked at here.
            if (d.rfind("script:", 0) == 0 && d.size() > 7) return {};
            return "driver must be idle, throttle, autopilot or script:FILE";
        }));
    choices.push_back(sim->add_flag("--until-crash", s.untilCrash,
                  "Run until the first crash not continued, for at most " +
                      std::to_string(static_cast<int>(SimOptions::kUntilCrashLimit)) +
                      " s of game time (in place of --seconds)"));
    choices.push_back(sim->add_flag("--no-traffic", s.noTraffic, "Keep the lane spawners off"));
    choices.push_back(
        sim->add_option("--continues", s.continues, "Continue offers to accept")->check(CLI::NonNegativeNumber));
    sim->add_option("--record", s.record, "Write a replay of the run to this file");
    // A replay takes its choices from the file and starts from the profile it recorded, in
    // a fresh temporary folder.
    auto* replay = sim->add_option("--replay", s.replay,
                                   "Play a recorded run again (its choices come from the file) and print its figures");
    // Giving --replay with one of these, as in `sim --replay FILE --map 2`, is a parse error. Only
    // options present on the command line count, so defaults do not trip it. This has to come
    // after the last option is added to `choices`.
    for (CLI::Option* choice : choices) replay->excludes(choice);

    auto* ui = app.add_subcommand("ui", "Play a script of taps, waits, drags and keys through the menus and print the profile as JSON");
    auto& u = o.uiOptions;
    std::string uiAds;
    // The returned list is dropped because `ui` has no --replay to exclude them from.
    AddBootOptions(ui, u, uiAds);
    // Required only when `ui` is given; the window build and `sim` parse without it.
    ui->add_option("--script", u.script, "JSON lines: tap, drag, wait, until_scene, key")->required();
    ui->add_option("--now", u.now, "Local date and time the game reads, YYYY-MM-DDTHH:MM:SS")
        ->check([](const std::string& t) -> std::string {
            DateTime at;
            // Only the verdict is used: `at` is thrown away and the option keeps its text.
            return DateTime::Parse(t, at) ? "" : "must be a date and time YYYY-MM-DDTHH:MM:SS";
        });

    try {
        app.parse(argc, argv);
        for (auto [text, into] : {std::pair{&ads, &s.ads}, std::pair{&uiAds, &u.ads}}) {
            // Without --ads the AdsOptions defaults stand.
            if (text->empty()) continue;
            if (auto err = ParseAds(*text, *into); !err.empty()) {
                std::fprintf(stderr, "rushlane: %s (see --help)\n", err.c_str());
                return {std::nullopt, 2};
            }
        }
    } catch (const CLI::ParseError& e) {
        // CLI11 reports help and version as exceptions too, with exit code 0; app.exit prints
        // their text and returns that code.
        if (e.get_exit_code() == 0) return {std::nullopt, app.exit(e)};   // --help, --version
        // One line: what is wrong, from which option.
        std::fprintf(stderr, "rushlane: %s (see --help)\n", e.what());
        return {std::nullopt, 2};
    }
    // With neither subcommand given, the command stays at its default, Window.
    if (sim->parsed()) o.command = AppOptions::Command::Sim;
    if (ui->parsed()) o.command = AppOptions::Command::Ui;
    return {o, 0};
}
