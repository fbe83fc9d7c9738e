#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <sstream>

#include "platform/core/DateTime.h"

namespace {
// "fill=0.8,latency=1.5,user=skip"
std::string ParseAds(const std::string& text, AdsOptions& ads) {
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        auto eq = item.find('=');
        if (eq == std::string::npos) return "expected key=value in --ads, got '" + item + "'";
        std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        try {
            if (key == "fill") {
                ads.fill = std::stof(value);
                if (ads.fill < 0 || ads.fill > 1) return "--ads fill must be between 0 and 1";
            } else if (key == "latency") {
                ads.latency = std::stof(value);
                if (ads.latency < 0) return "--ads latency must not be negative";
            } else if (key == "user") {
                if (value != "watch" && value != "skip" && value != "close")
                    return "--ads user must be watch, skip or close";
                ads.user = value;
            } else {
                return "unknown --ads key '" + key + "' (fill, latency, user)";
            }
        } catch (const std::exception&) {
            return "bad number in --ads: '" + item + "'";
        }
    }
    return {};
}

// The options `sim` and `ui` share; `ads` takes the raw --ads text, checked after parsing.
void AddBootOptions(CLI::App* cmd, BootOptions& b, std::string& ads) {
    cmd->add_option("--seed", b.seed, "Random seed");
    cmd->add_option("--fps", b.fps, "Frame rate of the virtual clock")->check(CLI::Range(1, 1000));
    cmd->add_option("--prefs", b.prefs, "Preferences folder (default: a fresh temporary one)");
    cmd->add_option("--events", b.events, "Write analytics events to this file");
    cmd->add_option("--ads", ads, "Simulated ad network: fill=F,latency=S,user=watch|skip|close");
    cmd->add_option("--consent", b.consent, "accept, decline or none")
        ->check(CLI::IsMember({"accept", "decline", "none"}));
}
}  // namespace

ParseResult ParseAppOptions(int argc, char** argv) {
    AppOptions o;
    CLI::App app{"Rushlane — an endless-traffic driving game"};
    app.set_version_flag("--version", std::string("rushlane ") + RUSHLANE_VERSION);
    auto& w = o.window;
    app.add_option("--scene", w.scene, "Scene to start in");
    app.add_option("--width", w.width, "Window width")->check(CLI::Range(320, 7680));
    app.add_option("--height", w.height, "Window height")->check(CLI::Range(240, 4320));
    app.add_flag("--fullscreen", w.fullscreen, "Start full screen (F11 toggles)");
    app.add_flag("--mute", w.mute, "No sound");
    app.add_option("--screenshot", w.screenshot, "Write a PNG of the window, then quit");
    app.add_option("--after-frames", w.afterFrames, "Frames before the screenshot")->check(CLI::PositiveNumber);

    auto* sim = app.add_subcommand("sim", "Run the game headless and print the run's figures as JSON");
    auto& s = o.simOptions;
    std::string ads;
    AddBootOptions(sim, s, ads);
    sim->add_option("--map", s.map, "Map id")->check(CLI::Range(0, 3));
    sim->add_option("--mode", s.mode, "One, Two, Timer or No")->check(CLI::IsMember({"One", "Two", "Timer", "No"}));
    sim->add_option("--car", s.car, "Car id")->check(CLI::NonNegativeNumber);
    sim->add_option("--seconds", s.seconds, "Game seconds after the first countdown")->check(CLI::PositiveNumber);
    sim->add_option("--driver", s.driver, "idle, throttle, autopilot or script:FILE")
        ->check([](const std::string& d) -> std::string {
            if (d == "idle" || d == "throttle" || d == "autopilot") return {};
            if (d.rfind("script:", 0) == 0 && d.size() > 7) return {};
            return "driver must be idle, throttle, autopilot or script:FILE";
        });
    sim->add_flag("--until-crash", s.untilCrash, "No time limit: stop at the first crash not continued");
    sim->add_flag("--no-traffic", s.noTraffic, "Keep the lane spawners off");
    sim->add_option("--continues", s.continues, "Continue offers to accept")->check(CLI::NonNegativeNumber);

    auto* ui = app.add_subcommand("ui", "Play a script of taps, waits, drags and keys through the menus and print the profile as JSON");
    auto& u = o.uiOptions;
    std::string uiAds;
    AddBootOptions(ui, u, uiAds);
    ui->add_option("--script", u.script, "JSON lines: tap, wait, until_scene, drag, key")->required();
    ui->add_option("--now", u.now, "Local date and time the game reads, YYYY-MM-DDTHH:MM:SS")
        ->check([](const std::string& t) -> std::string {
            DateTime at;
            return DateTime::Parse(t, at) ? "" : "--now must be a date and time YYYY-MM-DDTHH:MM:SS";
        });

    try {
        app.parse(argc, argv);
        if (!ads.empty())
            if (auto err = ParseAds(ads, s.ads); !err.empty()) throw CLI::ValidationError("--ads", err);
        if (!uiAds.empty())
            if (auto err = ParseAds(uiAds, u.ads); !err.empty()) throw CLI::ValidationError("--ads", err);
    } catch (const CLI::ParseError& e) {
        int rc = app.exit(e);
        return {std::nullopt, rc == 0 ? 0 : 2};
    }
    if (sim->parsed()) o.command = AppOptions::Command::Sim;
    if (ui->parsed()) o.command = AppOptions::Command::Ui;
    return {o, 0};
}
