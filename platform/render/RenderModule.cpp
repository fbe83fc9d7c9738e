/*
 * Draws one frame in a fixed order: pending screenshot requests are taken, the 2D list is built,
 * the caches are swept, the 3D scene is drawn, the 2D layers go over it, and the window is
 * swapped. Both passes draw from the one texture cache held in Passes. The module registers with
 * the engine when built and leaves it when destroyed.
 */
#include "platform/render/RenderModule.h"

#include <epoxy/gl.h>

#include <chrono>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/GLMeshCache.h"
#include "platform/render/GLTextureCache.h"
#include "platform/render/Layers2DPass.h"
#include "platform/render/ScenePass.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Window.h"

namespace {
using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Returns 4 bytes a pixel with the bottom row first, the order that WritePng expects.
std::vector<uint8_t> ReadBackBuffer(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
}
}  // namespace

// Members are built in this order and destroyed in reverse, so the caches must stay above the
// passes that are given references to them.
struct RenderModule::Passes {
    GLTextureCache textures;
    GLMeshCache meshes;
    ScenePass scene{textures, meshes};
    Layers2DPass layers{textures};
};

RenderModule::RenderModule(Window& window) : window_(window), passes_(std::make_unique<Passes>()) {
    Engine::Get().AddModule(this);
}

RenderModule::~RenderModule() { Engine::Get().RemoveModule(this); }

void RenderModule::AfterGUI() {
    // Taken before the minimised check, so a minimised frame drops its screenshots instead of
    // queueing them up.
    auto requests = ScreenCapture::TakeRequests();
    DrawList2D& list = Layers2D::Build();
    if (window_.minimized()) return;
    int w = window_.width(), h = window_.height();
    Passes& p = *passes_;
    p.textures.Sweep();
    p.meshes.Sweep();
    p.scene.Sweep();

    // Without these waits the timings cover only the CPU's side of issuing the commands.
    if (profile_) glFinish();
    auto t0 = Clock::now();
    p.scene.Draw(w, h);
    if (profile_) glFinish();
    auto t1 = Clock::now();
    p.layers.Draw(list, w, h);
    if (profile_) glFinish();
    auto t2 = Clock::now();
    timings_ = {Ms(t0, t1), Ms(t1, t2)};

    // The back buffer is read before it is presented, but encoded after: a PNG takes
    // longer than a frame and would hold the frame back.
    std::vector<uint8_t> shot;
    if (!requests.empty()) shot = ReadBackBuffer(w, h);
    window_.Swap();
    for (const auto& path : requests) ScreenCapture::WritePng(path, w, h, shot);
}

size_t RenderModule::gpuTextureCount() const { return passes_->textures.size(); }
size_t RenderModule::gpuMeshCount() const { return passes_->meshes.size(); }
size_t RenderModule::gpuTargetCount() const { return passes_->scene.targetCount(); }
