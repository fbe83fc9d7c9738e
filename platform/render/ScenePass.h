#pragma once
// The 3D part of a frame (GL backend): every enabled camera in order draws the enabled
// mesh renderers it sees into its viewport, lit by the main directional light and the
// ambient light, fogged as RenderSettings say, then runs its colour correction.
#include <memory>
#include <vector>

#include "platform/render/ColorGradePass.h"
#include "platform/render/GLRenderTarget.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/RenderTexture.h"

class Camera;
class GLMeshCache;
class GLTextureCache;
class LitProgram;
class Material;
class Mesh;

class ScenePass {
public:
    ScenePass(GLTextureCache& textures, GLMeshCache& meshes);
    ~ScenePass();
    // Draws every camera; the window's framebuffer is width × height.
    void Draw(int width, int height);
    // Frees render targets whose RenderTexture has gone.
    void Sweep() { targets_.Sweep(); }
    size_t targetCount() const { return targets_.size(); }

private:
    struct Item {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        Matrix4x4 model, normal;
        Vector3 position;
        int layer = 0;
    };
    struct Target {
        GLRenderTarget rt;
        const Texture2D* proxy = nullptr;
    };
    void Collect();
    void DrawCamera(const Camera& cam, int width, int height);
    void DrawItems(const Camera& cam, const Matrix4x4& view, const Matrix4x4& proj);

    GLTextureCache& textures_;
    GLMeshCache& meshes_;
    std::unique_ptr<LitProgram> lit_;
    ColorGradePass grade_;
    GLRenderTarget scratch_;   // where a camera with a colour pass draws first
    GpuCache<RenderTexture, Target> targets_;
    std::vector<Item> items_;
    std::shared_ptr<Material> missing_;
};
