#include "app/WindowApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "app/AutopilotSwitch.h"
#include "app/BestRunWatch.h"
#include "app/LaunchBoot.h"
#include "app/RunRecorder.h"
#include "scenes/sandbox/SandboxUi.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/render/RenderModule.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Window.h"
#include "platform/ui/UiKit.h"
#include "scenes/sandbox/SandboxScene.h"
#include "scenes/start/StartScene.h"

namespace {
using Clock = FramePacer::Clock;
// The frame cap when the display does not say its refresh rate.
constexpr double kDefaultFrameRate = 60.0;
}

std::string WindowApp::FirstScene() const {
    if (!SceneManager::HasScene(options_.scene)) {
        Debug::Log("rushlane: scene '" + options_.scene + "' is not in this build; starting in " + kSandboxScene);
        return kSandboxScene;
    }
    // The game's scenes need what "Start" makes (game context, car templates, SDK): launch
    // through it and go on to the scene asked for.
    if (options_.scene != kSandboxScene && options_.scene != kStartScene) {
        // Set before the caller loads the start scene, which is what gets returned here in place
        // of the scene asked for.
        StartScene::ContinueTo(options_.scene);
        return kStartScene;
    }
    return options_.scene;
}

int WindowApp::Run() {
    LaunchBoot::Install();
    RegisterSandboxScene(BuildSandboxUi);
    AutopilotSwitch::Install(options_.autopilot);
    bool capture = !options_.screenshot.empty();

    WindowConfig config;
    config.width = options_.width;
    config.height = options_.height;
    config.fullscreen = options_.fullscreen;
    config.vsync = !capture && !options_.uncapped;   // a screenshot run only wants its frames done
    config.offscreen = options_.offscreen;
    // The kit's picture decodes on a thread while the window and its GL context open.
    UiKit::Prefetch();
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(config);
    } catch (const NoDisplayError& e) {
        std::fprintf(stderr,
                     "rushlane: %s: set DISPLAY (or WAYLAND_DISPLAY) to a running display, run the game "
                     "headless with `rushlane sim` (see --help), or render with no display with --offscreen\n",
                     e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rushlane: cannot open the window: %s\n", e.what());
        return 1;
    }
    InputModule::Install();
    // A screenshot run stays silent; otherwise sound falls back to the null backend when no
    // device opens.
    AudioModule::Install(capture ? AudioModule::Backend::Null : AudioModule::Backend::Auto);
    AudioModule::SetMasterMute(options_.mute);
    // Frames are held to the display's refresh rate (60 a second when it is unknown), so
    // a menu without vsync does not spin the processor; --uncapped lifts the cap.
    const int refresh = window->refreshRate();
    FramePacer pacer(options_.uncapped ? 0.0 : (refresh > 0 ? refresh : kDefaultFrameRate));
    int exitCode = 0;
    {
        RenderModule render(*window);
        // Every run the player drives is recorded and kept in the data folder; the
        // leaderboard offers to watch each mode's best.
        RunRecorder recorder;
        BestRunWatch::Install();
        SceneManager::LoadSceneNow(FirstScene());

        int64_t frames = 0;
        auto last = Clock::now();
        while (!Application::quitRequested()) {
            window->PumpEvents();
            if (Application::quitRequested()) break;
            if (capture && frames + 1 == options_.afterFrames) ScreenCapture::CaptureScreenshot(options_.screenshot);
            auto now = Clock::now();
            Engine::Get().Frame(std::chrono::duration_cast<std::chrono::nanoseconds>(now - last).count());
            last = now;
            recorder.EndOfFrame();
            ++frames;
            if (capture && frames >= options_.afterFrames) break;
            // Nothing is drawn while minimised; do not spin.
            if (window->minimized())
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
            else if (pacer.capped())
                std::this_thread::sleep_until(pacer.Next(Clock::now()));
        }
        if (capture && !std::filesystem::exists(options_.screenshot)) {
            std::fprintf(stderr, "rushlane: the screenshot %s was not written\n", options_.screenshot.c_str());
            exitCode = 1;
        }
        Engine::Get().Reset();
    }
    AudioModule::Uninstall();
    return exitCode;
}
