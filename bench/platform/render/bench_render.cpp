// Frame time of the Sandbox at 1280×720 with vsync off: the 3D pass (cameras, colour pass)
// and the 2D pass (a menu-sized UI layer) timed apart, each to the GPU's finish.
// It needs no display: without DISPLAY, SDL falls back to its offscreen (EGL) driver,
// which renders with the same Mesa driver; with DISPLAY set it uses that server.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrectionCurves.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Window.h"
#include "scenes/sandbox/SandboxScene.h"

namespace {
constexpr int64_t kFrameNs = 16'666'667;

std::unique_ptr<Window> g_window;
std::unique_ptr<RenderModule> g_render;

// About what a busy game screen shows: panels, buttons, a few hundred glyphs from an
// atlas, a clipped scroll list.
void MenuLayer(DrawList2D& l) {
    static auto atlas = [] {
        auto t = std::make_shared<Texture2D>(256, 256, Color::white());
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) t->SetPixel(x, y, Color(1, 1, 1, ((x ^ y) & 8) ? 1.0f : 0.0f));
        t->Apply();
        return t;
    }();
    l.AddQuad({40, 40, 400, 640}, {0, 0, 1, 1}, Color(0, 0, 0, 0.6f));
    for (int b = 0; b < 8; ++b) l.AddQuad({60, 60.0f + 70 * b, 360, 56}, {0, 0, 1, 1}, Color(0.2f, 0.5f, 0.9f, 0.9f));
    for (int i = 0; i < 600; ++i) {
        float x = 70.0f + static_cast<float>(i % 40) * 8.5f, y = 70.0f + static_cast<float>(i / 40) * 36.0f;
        float u = static_cast<float>(i % 16) / 16.0f, v = static_cast<float>((i / 16) % 16) / 16.0f;
        l.AddQuad({x, y, 8, 14}, {u, v, 1.0f / 16, 1.0f / 16}, Color::white(), atlas, {60, 60, 360, 560});
    }
    l.AddQuad({900, 40, 340, 40}, {0, 0, 1, 1}, Color(1, 0.8f, 0.1f, 1));
}

void Frame(benchmark::State& state, double RenderModule::Timings::*part) {
    for (auto _ : state) {
        Engine::Get().Frame(kFrameNs);
        state.SetIterationTime(g_render->lastTimings().*part / 1000.0);
    }
}

void Setup(bool grade) {
    Engine::Get().Reset();
    SceneManager::LoadSceneNow(kSandboxScene);
    if (grade) Camera::main()->gameObject()->AddComponent<ColorCorrectionCurves>()->saturation(0.3f);
    for (int i = 0; i < 5; ++i) Engine::Get().Frame(kFrameNs);   // uploads happen here, not in the figures
}

void BM_Sandbox3D(benchmark::State& state) {
    Setup(false);
    Frame(state, &RenderModule::Timings::scene3DMs);
}
void BM_Sandbox3DWithColorPass(benchmark::State& state) {
    Setup(true);
    Frame(state, &RenderModule::Timings::scene3DMs);
}
void BM_Sandbox2DMenu(benchmark::State& state) {
    Setup(false);
    int layer = Layers2D::Add(0, MenuLayer);
    Frame(state, &RenderModule::Timings::layers2DMs);
    Layers2D::Remove(layer);
}
// The whole frame as the player gets it: engine, both passes and presenting.
void BM_SandboxWholeFrame(benchmark::State& state) {
    Setup(false);
    int layer = Layers2D::Add(0, MenuLayer);
    for (auto _ : state) Engine::Get().Frame(kFrameNs);
    Layers2D::Remove(layer);
}

BENCHMARK(BM_Sandbox3D)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sandbox3DWithColorPass)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sandbox2DMenu)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SandboxWholeFrame)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Debug::console(false);
    WindowConfig config;
    config.title = "Rushlane bench";
    config.vsync = false;
    try {
        try {
            g_window = std::make_unique<Window>(config);
        } catch (const NoDisplayError&) {
            config.offscreen = true;   // no display: time the offscreen driver
            g_window = std::make_unique<Window>(config);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_render: no window (%s)\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "bench_render: %dx%d on SDL's %s driver\n", g_window->width(), g_window->height(),
                 g_window->videoDriver().c_str());
    InputModule::Install();
    g_render = std::make_unique<RenderModule>(*g_window);
    g_render->profile(true);
    RegisterSandboxScene();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Engine::Get().Reset();
    g_render.reset();
    g_window.reset();
    return 0;
}
