/*
 * Draws the scene once per camera. Draw gathers the renderable objects into items_ a single time,
 * then DrawCamera picks each camera's framebuffer and pixel box, clears it and hands over to
 * DrawItems, which filters and sorts pointers into that shared list and issues the GL calls. A
 * camera with active colour correction renders into scratch_ first, and grade_ then draws the
 * result into the real target. A GL context must be current throughout.
 */
#include "platform/render/ScenePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrectionCurves.h"
#include "platform/render/GLMeshCache.h"
#include "platform/render/GLTextureCache.h"
#include "platform/render/Light.h"
#include "platform/render/LitProgram.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TransformMatrix.h"

namespace {
// Packs both sides into one value, width in the upper 32 bits, so 256×128 and 128×256 get
// different keys. The cast to uint32_t keeps a negative height from spilling sign bits into the
// width.
uint64_t SizeKey(const RenderTexture& rt) {
    return (static_cast<uint64_t>(rt.width()) << 32) | static_cast<uint32_t>(rt.height());
}

struct PixelBox {
    int x, y, w, h;
};
// Rounds the edges rather than the size, so neighbouring viewports meet without a gap or overlap:
// x 0 and width 100.5 gives pixels 0 to 101, and the next one from 100.5 to 201 starts at 101 and
// is 100 wide. An inverted rect comes out with size 0.
PixelBox Round(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

ScenePass::ScenePass(GLTextureCache& textures, GLMeshCache& meshes)
    : textures_(textures), meshes_(meshes), lit_(std::make_unique<LitProgram>()),
      targets_(
          [&textures](const RenderTexture& rt, Target& t) {
              t.rt.Create(rt.width(), rt.height(), rt.depth() > 0);
              // Kept because the release callback below receives only the Target, not the
              // RenderTexture, and still has to name the alias it removes.
              t.proxy = rt.texture().get();
              textures.Alias(t.proxy, t.rt.color);
          },
          [&textures](Target& t) {
              // The alias goes before the colour texture it refers to is released.
              textures.Unalias(t.proxy);
              t.rt.Release();
          }),
      missing_(Material::Create(Color(1, 0, 1, 1), "missing")) {}

// Defined here, where LitProgram is a complete type, as its unique_ptr needs for deletion.
ScenePass::~ScenePass() { scratch_.Release(); }

// Layers are not filtered here, because the list serves every camera and each has its own layer
// choice.
void ScenePass::Collect() {
    items_.clear();
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled()) continue;
        MeshFilter* f = r->GetComponent<MeshFilter>();
        if (!f || !f->mesh()) continue;
        Item it;
        it.mesh = f->mesh();
        // A renderer without a material shows up in magenta instead of vanishing.
        it.material = r->material() ? r->material() : missing_;
        it.model = LocalToWorldMatrix(*r->transform());
        // The inverse transpose keeps normals perpendicular under uneven scale. With scale
        // (2,1,1), normal (1,1,0) becomes (0.5,1,0) and the tangent (1,-1,0) becomes (2,-1,0);
        // their dot product is still 0.
        it.normal = it.model.inverse().transpose();
        it.position = r->transform()->position();
        it.layer = r->gameObject()->layer;
        items_.push_back(std::move(it));
    }
    // Opaque first (grouped by material: the order equally distant ones keep when each
    // camera sorts them), then the see-through ones in queue order.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.material->renderQueue() != b.material->renderQueue())
            return a.material->renderQueue() < b.material->renderQueue();
        return !a.material->transparent() && a.material.get() < b.material.get();
    });
}

void ScenePass::Draw(int width, int height) {
    auto cameras = Camera::allCameras();
    if (cameras.empty()) {
        // Nothing looks at the scene: a black window rather than last frame's leftovers.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    Collect();
    for (Camera* cam : cameras) DrawCamera(*cam, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ScenePass::DrawCamera(const Camera& cam, int width, int height) {
    // Framebuffer 0 is the window; a target texture replaces both it and the size to clip against.
    unsigned targetFbo = 0;
    int targetW = width, targetH = height;
    if (const auto& rt = cam.targetTexture()) {
        Target& t = targets_.Get(rt, SizeKey(*rt));
        targetFbo = t.rt.fbo;
        targetW = t.rt.width;
        targetH = t.rt.height;
    }
    PixelBox box = Round(cam.pixelRect());
    // Cuts the box where it runs past the target: x 900 and width 400 in a 1280 wide target leaves
    // 380. A box with nothing left returns before any clear, so the target keeps its contents.
    box.w = std::min(box.w, targetW - box.x);
    box.h = std::min(box.h, targetH - box.y);
    if (box.w <= 0 || box.h <= 0) return;

    auto* grade = cam.GetComponent<ColorCorrectionCurves>();
    bool post = grade && grade->active();
    if (post) {
        // The scratch target is shared by all cameras and remade only when the box size differs
        // from the last one used.
        if (scratch_.width != box.w || scratch_.height != box.h) {
            scratch_.Release();
            scratch_.Create(box.w, box.h, true);
        }
        if (cam.clearFlags() == CameraClearFlags::Depth || cam.clearFlags() == CameraClearFlags::Nothing) {
            // The camera draws over what is already there, so the pass starts from it.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, targetFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch_.fbo);
            glBlitFramebuffer(box.x, box.y, box.x + box.w, box.y + box.h, 0, 0, box.w, box.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, scratch_.fbo);
        glViewport(0, 0, box.w, box.h);
        glDisable(GL_SCISSOR_TEST);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
        glViewport(box.x, box.y, box.w, box.h);
        glEnable(GL_SCISSOR_TEST);   // clears stay inside the viewport
        glScissor(box.x, box.y, box.w, box.h);
    }

    GLbitfield clear = 0;
    switch (cam.clearFlags()) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
        case CameraClearFlags::Depth: clear = GL_DEPTH_BUFFER_BIT; break;
        case CameraClearFlags::Nothing: break;
    }
    Color bg = cam.backgroundColor();
    // The sky is a flat clear colour here; without one set, the camera's own background is used.
    if (cam.clearFlags() == CameraClearFlags::Skybox) bg = RenderSettings::skyColor().value_or(bg);
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    // glClear obeys the depth mask, so with depth writes off the depth buffer would not be
    // cleared.
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);

    DrawItems(cam, cam.drawnWorldToCameraMatrix(), cam.projectionMatrix());

    if (post) {
        glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
        glViewport(box.x, box.y, box.w, box.h);
        grade_.Draw(scratch_.color, grade->saturation());
    }
}

// Sets the GL state it relies on up front, so it does not depend on what was drawn before.
void ScenePass::DrawItems(const Camera& cam, const Matrix4x4& view, const Matrix4x4& proj) {
    glEnable(GL_DEPTH_TEST);
    // With LEQUAL, a surface at exactly the same depth as an earlier one replaces it, so draw
    // order decides between them.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);   // clockwise in our left-handed world stays clockwise on screen
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    LitProgram::Frame frame;
    frame.view = &view;
    frame.proj = &proj;
    if (Light* sun = Light::mainDirectional()) {
        // The shader input points towards the light, the reverse of the way the light faces.
        frame.toLight = -sun->transform()->forward();
        Color c = sun->color();
        float k = sun->intensity();
        frame.lightColor = Color(c.r * k, c.g * k, c.b * k, c.a);
    }
    frame.ambient = RenderSettings::ambientLight();
    frame.fog = RenderSettings::fog();
    frame.fogStart = RenderSettings::fogStart();
    frame.fogEnd = RenderSettings::fogEnd();
    frame.fogColor = RenderSettings::fogColor();
    lit_->Begin(frame);

    // Opaque items come first in items_ and draw front to back: a software rasteriser
    // tests depth before it shades, so whatever is hidden behind a nearer surface costs
    // next to nothing (on llvmpipe this beats a separate depth-only pass, which pays for
    // every opaque triangle twice). Equal distances keep their order, so surfaces that
    // lie flush on each other resolve as before. The see-through ones draw back to front.
    std::vector<const Item*> order;
    order.reserve(items_.size());
    for (const Item& it : items_)
        if (cam.DrawsLayer(it.layer)) order.push_back(&it);
    // This split relies on Collect having put the opaque items first; the sorts below work on each
    // side separately.
    auto firstClear = std::find_if(order.begin(), order.end(), [](const Item* i) { return i->material->transparent(); });
    Vector3 eye = cam.transform()->position();
    std::stable_sort(order.begin(), firstClear, [&](const Item* a, const Item* b) {
        if (a->material->renderQueue() != b->material->renderQueue())
            return a->material->renderQueue() < b->material->renderQueue();
        // Squared distances compare the same way as real ones and need no square root.
        return (a->position - eye).sqrMagnitude() < (b->position - eye).sqrMagnitude();
    });
    // Distance alone decides here, even across queues: an item 20 units away draws before one at
    // 10, whatever their queues. Queue order from Collect survives only between equal distances.
    std::stable_sort(firstClear, order.end(), [&](const Item* a, const Item* b) {
        return (a->position - eye).sqrMagnitude() > (b->position - eye).sqrMagnitude();
    });

    // These two mirror the GL state, so it changes only when the next item differs; blending
    // starts false to match the glDisable above.
    const Material* bound = nullptr;
    bool blending = false;
    for (const Item* it : order) {
        const Material& m = *it->material;
        if (m.transparent() != blending) {
            blending = m.transparent();
            if (blending) {
                glEnable(GL_BLEND);
                // Alpha has its own factors so that an opaque target stays opaque: source 0.5 over
                // 1 gives 0.5 + 1 × 0.5 = 1, where the colour factors would give 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            } else {
                glDisable(GL_BLEND);
            }
            // See-through surfaces are still tested against opaque depth but write none, so they
            // cannot hide one another.
            glDepthMask(blending ? GL_FALSE : GL_TRUE);
        }
        if (&m != bound) {
            bound = &m;
            bool textured = m.mainTexture() != nullptr;
            bool bottomUp = textured && textures_.Bind(m.mainTexture(), 0);
            lit_->SetMaterial(m.color(), m.GetColor("_EmissionColor"), textured, m.mainTextureScale(), m.mainTextureOffset(), bottomUp);
        }
        // Also binds the mesh's index buffer, which is why glDrawElements gets a null offset.
        int count = meshes_.Bind(it->mesh);
        if (count == 0) continue;
        lit_->Model(it->model, it->normal);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Depth writes go back on, or a later depth clear would have no effect.
    glDepthMask(GL_TRUE);
}
