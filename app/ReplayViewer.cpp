#include "app/ReplayViewer.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/Replay.h"
#include "app/SimRunner.h"
#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/RenderModule.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Window.h"
#include "platform/ui/GUI.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"

namespace {
using Clock = std::chrono::steady_clock;

// What the viewer's keys have set.
struct ViewState {
    bool paused = false;
    double speed = 1.0;
    bool quit = false;
};

// The viewer's line along the bottom of the run: that it is a replay, its speed, the keys.
class ReplayBanner : public Behaviour {
public:
    const ViewState* state = nullptr;
    void OnGUI() override {
        if (!state) return;
        const std::string speed = state->speed == 0.5 ? "x0.5" : (state->speed == 2.0 ? "x2" : "x1");
        const std::string text = std::string("REPLAY ") + (state->paused ? "PAUSED" : speed) +
                                 "   C camera  Space pause  1/2/3 speed  Esc leave";
        // Along the bottom between the wheel and the pedals, clear of the HUD's panels.
        GUI::Label(Rect(static_cast<float>(Screen::width()) * 0.5f - 240.0f, static_cast<float>(Screen::height()) - 36.0f,
                        480, 28),
                   text);
    }
};

// Reads the viewer's keys from the window and keeps them from the game: the run's own
// input is the recording's.
void ReadKeys(Window& window, ViewState& state) {
    window.PumpEvents();
    Input::BeginFrame();
    if (Application::quitRequested() || Input::GetKeyDown(KeyCode::Escape)) state.quit = true;
    if (Input::GetKeyDown(KeyCode::Space)) state.paused = !state.paused;
    if (Input::GetKeyDown(KeyCode::Alpha1)) state.speed = 0.5;
    if (Input::GetKeyDown(KeyCode::Alpha2)) state.speed = 1.0;
    if (Input::GetKeyDown(KeyCode::Alpha3)) state.speed = 2.0;
    if (Input::GetKeyDown(KeyCode::C) && GameMgr::Instance)
        if (auto run = GameMgr::Instance->GameController.lock()) run->SetCameraParent();
    Input::Reset();
}
}  // namespace

int ReplayViewer::Run() {
    std::string error;
    std::optional<Replay> replay = Replay::Load(options_.replay, error);
    if (!replay) {
        std::fprintf(stderr, "rushlane: %s\n", error.c_str());
        return 2;
    }

    WindowConfig config;
    config.width = options_.width;
    config.height = options_.height;
    config.fullscreen = options_.fullscreen;
    config.vsync = false;   // frames are paced to the recording's times
    config.offscreen = options_.offscreen;
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(config);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rushlane: cannot open the window to play the replay: %s\n", e.what());
        return 1;
    }
    RenderModule render(*window);
    const bool capture = !options_.screenshot.empty();
    // An unpaced run (a screenshot, --uncapped) plays as fast as it draws.
    const bool paced = !capture && !options_.uncapped;

    SimOptions sim;
    sim.replay = options_.replay;
    SimRunner runner(sim);
    runner.drawn = true;
    ViewState state;
    int64_t frames = 0;
    auto due = Clock::now();
    runner.onRunSceneLoaded = [&] {
        GameObject::Create("ReplayBanner")->AddComponent<ReplayBanner>()->state = &state;
    };
    runner.afterFrame = [&] {
        ++frames;
        if (capture && frames == options_.afterFrames) ScreenCapture::CaptureScreenshot(options_.screenshot);
        for (;;) {
            ReadKeys(*window, state);
            if (state.quit) return false;
            if (!state.paused) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            due = Clock::now();
        }
        if (paced) {
            const auto dt = std::chrono::nanoseconds(Time::unscaledDeltaTimeNs());
            due += std::chrono::duration_cast<Clock::duration>(dt / state.speed);
            const auto now = Clock::now();
            if (due > now)
                std::this_thread::sleep_until(due);
            else if (now - due > std::chrono::milliseconds(250))
                due = now;   // behind (a slow machine): do not rush to catch up
        }
        return true;
    };
    return runner.Run();
}
