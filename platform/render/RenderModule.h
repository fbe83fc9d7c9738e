#pragma once
// The engine module that draws into the window. All drawing happens in AfterGUI, once
// the immediate-mode GUI has recorded: the cameras (with their colour passes), then the
// 2D layers (straight, not premultiplied, alpha), then the screenshots asked for, then the
// frame is presented. Install it only with a window; headless runs go without.
#include <memory>

#include "platform/core/Engine.h"

class Window;

class RenderModule : public EngineModule {
public:
    // Adds itself to the engine; needs the window's GL context to be current.
    explicit RenderModule(Window& window);
    ~RenderModule() override;
    RenderModule(const RenderModule&) = delete;
    RenderModule& operator=(const RenderModule&) = delete;

    void AfterGUI() override;

    // With profiling on, each pass is timed to the GPU's finish (slower; benchmarks).
    struct Timings {
        double scene3DMs = 0, layers2DMs = 0;
    };
    void profile(bool on) { profile_ = on; }
    bool profile() const { return profile_; }
    const Timings& lastTimings() const { return timings_; }

    // GPU copies alive (they are freed once their asset has gone).
    size_t gpuTextureCount() const;
    size_t gpuMeshCount() const;
    size_t gpuTargetCount() const;

private:
    struct Passes;
    Window& window_;
    std::unique_ptr<Passes> passes_;
    bool profile_ = false;
    Timings timings_;
};
