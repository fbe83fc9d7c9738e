/*
 * Opens one window and renderer for the whole test binary and gives each window test a reset state
 * to start from. Google Test runs the environment's SetUp before the first test and its TearDown
 * after the last, and the fixture's accessors hand out what it holds. Capture reads back a
 * rendered frame as a texture, and PumpUntil waits for something that depends on window events.
 */
#include "tests/platform/render/WindowFixture.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenCapture.h"

namespace {
// Opened once for the binary and closed before the engine's statics go away.
class WindowEnvironment : public testing::Environment {
public:
    void SetUp() override {
        WindowConfig config;
        config.width = WindowTest::kWidth;
        config.height = WindowTest::kHeight;
        config.vsync = false;
        window = std::make_unique<Window>(config);
        InputModule::Install();
        // Built from the window, so the window has to exist first.
        render = std::make_unique<RenderModule>(*window);
    }
    void TearDown() override {
        // Objects go first, then the renderer, then the window it was built on.
        Engine::Get().Reset();
        render.reset();
        window.reset();
    }
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderModule> render;
};
// Registered during static initialisation, before the tests run. Google Test owns and deletes the
// environment, so this pointer must not be deleted. Its window and renderer are null until SetUp
// has run.
WindowEnvironment* const g_env =
    static_cast<WindowEnvironment*>(testing::AddGlobalTestEnvironment(new WindowEnvironment));
}  // namespace

Window& WindowTest::window() { return *g_env->window; }
RenderModule& WindowTest::renderer() { return *g_env->render; }

void WindowTest::SetUp() {
    EngineTest::SetUp();
    RenderSettings::Reset();
    Input::Reset();
    Application::ResetQuit();
    window().PumpEvents();
}

void WindowTest::TearDown() {
    EngineTest::TearDown();
    driver.Step(1);   // lets the renderer drop what the test's objects held
    RenderSettings::Reset();
}

std::shared_ptr<Texture2D> WindowTest::Capture(const std::string& keepAs) {
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / ("rl_window_" + std::to_string(::getpid()) + ".png");
    ScreenCapture::CaptureScreenshot(file.string());
    // The call above only asks for a screenshot; the file is there once a frame has been stepped.
    driver.Step(1);
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A copy is kept only if the variable is set, the caller gave a name and the file exists.
    // Errors from copying go into ec and are ignored, so they cannot fail a test.
    if (const char* dir = std::getenv("RUSHLANE_TEST_SHOTS"); dir && !keepAs.empty() && fs::exists(file)) {
        std::error_code ec;
        fs::copy_file(file, fs::path(dir) / (keepAs + ".png"), fs::copy_options::overwrite_existing, ec);
    }
    fs::remove(file);
    return Texture2D::FromBytes(bytes);
}

// Gives up after 200 rounds of 10 ms, about two seconds, and returns false. Events are pumped
// before each check, so a condition that already holds returns without sleeping.
bool WindowTest::PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 200; ++i) {
        window().PumpEvents();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Compares red, green and blue separately, with the tolerance included; alpha is ignored.
bool Near(Color a, Color b, float t) {
    return std::fabs(a.r - b.r) <= t && std::fabs(a.g - b.g) <= t && std::fabs(a.b - b.b) <= t;
}
