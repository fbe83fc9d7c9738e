/*
 * Picks and orders the scene's cameras and converts points between world, viewport and screen
 * space. The screen conversions go through the viewport ones and pixelRect, which also gives the
 * aspect ratio used by the projection. ViewportToWorldPoint undoes WorldToViewportPoint with
 * trigonometry instead of an inverse matrix, so the two must agree on field of view, aspect and
 * pose.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderTexture.h"

Camera* Camera::main() {
    Camera* first = nullptr;
    for (auto& go : Engine::Get().objects()) {
        if (!go->alive() || !go->activeInHierarchy()) continue;
        for (Camera* c : go->GetComponents<Camera>()) {
            if (!c->enabled()) continue;
            // A tagged camera ends the search at once; an untagged one is only remembered, since a
            // tagged one may still follow.
            if (go->CompareTag("MainCamera")) return c;
            if (!first) first = c;
        }
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep the order they were found in. A texture camera at
    // depth 5 still precedes a window camera at depth -1.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        bool at = a->targetTexture() != nullptr, bt = b->targetTexture() != nullptr;
        if (at != bt) return at;
        return a->depth() < b->depth();
    });
    return out;
}

// At 0 or 180 degrees the tangent of the half angle would be zero or unbounded, leaving no usable
// projection.
void Camera::fieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 1e-3f, 179.0f); }

Rect Camera::pixelRect() const {
    float w = static_cast<float>(target_ ? target_->width() : Screen::width());
    float h = static_cast<float>(target_ ? target_->height() : Screen::height());
    // The edges are clamped, not the size: x -0.5 with width 1 on an 800 pixel target gives a
    // viewport from 0 to 400.
    float x0 = std::clamp(rect_.x, 0.0f, 1.0f), y0 = std::clamp(rect_.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale keeps the object's own scaling out of the view; the z flip below turns the
    // transform's forward +z into -z.
    Matrix4x4 world = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
    return Matrix4x4::Scale({1, 1, -1}) * world.inverse();
}

Matrix4x4 Camera::drawnWorldToCameraMatrix() const {
    if (shake_ == Vector3::zero()) return worldToCameraMatrix();
    // Camera space looks down -z: the offset's forward is -z there.
    return Matrix4x4::Translate({-shake_.x, -shake_.y, shake_.z}) * worldToCameraMatrix();
}

Matrix4x4 Camera::projectionMatrix() const { return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = worldToCameraMatrix().MultiplyPoint3x4(world);
    float h[4];
    projectionMatrix().MultiplyHomogeneous(eye, h);
    float w = h[3] != 0.0f ? h[3] : 1e-12f;
    return {h[0] / w * 0.5f + 0.5f, h[1] / w * 0.5f + 0.5f, -eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    float d = vp.z;
    // Built in the transform's axes, where forward is +z. With a 60 degree view, viewport (0.5, 1,
    // 10) becomes about (0, 5.77, 10).
    Vector3 local{(vp.x * 2 - 1) * tanHalf * aspect() * d, (vp.y * 2 - 1) * tanHalf * d, d};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect r = pixelRect();
    Vector3 v = WorldToViewportPoint(world);
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Rect r = pixelRect();
    // An empty viewport has no positions to tell apart, so that axis falls back to its 0 edge.
    float vx = r.width > 0 ? (s.x - r.x) / r.width : 0.0f;
    float vy = r.height > 0 ? (s.y - r.y) / r.height : 0.0f;
    return ViewportToWorldPoint({vx, vy, s.z});
}
