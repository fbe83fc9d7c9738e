#pragma once
// A view into the scene. Cameras draw in ascending depth (ones with a target texture
// first), each clearing as its clear flags say, into its viewport rect of the window or
// of its target texture. Screen points are pixels from the bottom left with z the
// distance in world units in front of the camera; viewport points are 0..1. There is no
// sky box: Skybox clears to the scene's sky colour (RenderSettings), or to the background
// colour when the scene has none.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/Matrix4x4.h"

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* main();
    // Every enabled camera in drawing order.
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return fieldOfView_; }   // vertical, degrees
    void fieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void nearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void farClipPlane(float d) { far_ = d; }
    float depth() const { return depth_; }
    void depth(float d) { depth_ = d; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void clearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return background_; }
    void backgroundColor(Color c) { background_ = c; }
    // Layers drawn: bit n for GameObject::layer n.
    int cullingMask() const { return cullingMask_; }
    void cullingMask(int mask) { cullingMask_ = mask; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void targetTexture(std::shared_ptr<RenderTexture> rt) { target_ = std::move(rt); }
    // Viewport in 0..1 of the target, from the bottom left.
    Rect rect() const { return rect_; }
    void rect(Rect r) { rect_ = r; }

    // The viewport in pixels of the target (the window or the target texture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Camera space is right-handed and looks down -z, as GL expects.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    bool DrawsLayer(int layer) const { return (cullingMask_ >> (layer & 31)) & 1; }

    // A jolt of the picture only (a crash's shake): the view is drawn from this far off the
    // camera's pose, in the camera's own axes. Nothing but the drawing sees it.
    Vector3 shake() const { return shake_; }
    void shake(Vector3 offset) { shake_ = offset; }
    // The view matrix the picture is drawn with: worldToCameraMatrix moved by the shake.
    Matrix4x4 drawnWorldToCameraMatrix() const;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f, far_ = 1000.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    int cullingMask_ = -1;
    std::shared_ptr<RenderTexture> target_;
    Rect rect_{0, 0, 1, 1};
    Vector3 shake_;
};
