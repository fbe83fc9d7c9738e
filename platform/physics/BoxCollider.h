#pragma once
// A box given in the object's local space: moved, rotated and scaled (by the lossy scale)
// with its transform.
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void center(Vector3 c) {
        center_ = c;
        ShapeChanged();
    }
    // Full edge lengths, before scaling.
    Vector3 size() const { return size_; }
    void size(Vector3 s) {
        size_ = s;
        ShapeChanged();
    }

    ColliderShape worldShape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};
