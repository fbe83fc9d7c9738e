#pragma once
// Position, rotation and scale of a game object, relative to its parent.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 v) {
        localPosition_ = v;
        PoseChanged(kWorldPosition);
        MarkLayoutDirty();
    }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion q) {
        localRotation_ = q.normalized();
        PoseChanged(kWorldPosition | kWorldRotation);
    }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 s) {
        localScale_ = s;
        PoseChanged(kWorldPosition | kWorldScale);
        MarkLayoutDirty();
    }
    // Degrees in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        PoseChanged(kWorldPosition | kWorldRotation);
    }

    // World reads are remembered until this transform or one above it changes.
    Vector3 position() const {
        if (!(known_ & kWorldPosition)) {
            if (parent_) {
                parent_->position();   // keeps the parent known whenever its child is
                worldPosition_ = parent_->TransformPoint(localPosition_);
            } else {
                worldPosition_ = localPosition_;
            }
            known_ |= kWorldPosition;
        }
        return worldPosition_;
    }
    void position(Vector3 world);
    Quaternion rotation() const {
        if (!(known_ & kWorldRotation)) {
            worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
            known_ |= kWorldRotation;
        }
        return worldRotation_;
    }
    void rotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 e) { rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const {
        if (!(known_ & kWorldScale)) WorkOutLossyScale();
        return worldScale_;
    }
    void SetPositionAndRotation(Vector3 p, Quaternion q) { position(p); rotation(q); }

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void forward(Vector3 dir) { rotation(Quaternion::LookRotation(dir)); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up()) { LookAt(target->position(), worldUp); }

    Vector3 TransformPoint(Vector3 local) const {
        // Each transform's own scale, rotation and offset, from here up to the root.
        for (const Transform* t = this; t; t = t->parent_)
            local = t->localRotation_ * Vector3::Scale(t->localScale_, local) + t->localPosition_;
        return local;
    }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default; with false the local pose stays as it was.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void parent(Transform* p) { SetParent(p, true); }
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    // Child by path ("Body/Light"), inactive children included; null when absent.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Counts every change of any transform's local pose or parent, so a cache of world
    // poses (the collision world's) can tell that nothing has moved since it last looked.
    static uint64_t poseVersion() { return poseVersion_; }
    // Finer, for one reader (the collision world): it marks a transform whose world pose it
    // has taken, and any change of that pose (a write to the transform or to one above it, a
    // new parent) clears the mark.
    void MarkPoseTaken() {
        for (Transform* t = this; t && !(t->known_ & kPoseTaken); t = t->parent_) t->known_ |= kPoseTaken;
    }
    bool poseTaken() const { return known_ & kPoseTaken; }
    // Counts every change of parent anywhere, for caches of what lies up the hierarchy.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }

    // Marks for a 2D layout that drives positions from above: a write of this transform's
    // position or scale, or a new parent, marks it, and every ancestor learns that something
    // below is marked, so a layout pass visits only marked branches. Rotation is not
    // marked: no layout writes it.
    void MarkLayoutDirty() {
        if (layoutDirty_) return;
        layoutDirty_ = true;
        for (Transform* p = parent_; p && !p->layoutDirtyBelow_; p = p->parent_) p->layoutDirtyBelow_ = true;
    }
    bool layoutDirty() const { return layoutDirty_; }
    bool layoutDirtyBelow() const { return layoutDirtyBelow_; }
    // A layout pass clears the marks of what it has laid out.
    void ClearLayoutDirty() { layoutDirty_ = false; }
    void ClearLayoutDirtyBelow() { layoutDirtyBelow_ = false; }

protected:
    bool CanDisable() const override { return false; }

private:
    friend class GameObject;
    friend class Engine;
    // Which world values are remembered (and the reader's mark). Invariant: a value known
    // here is known in every ancestor too, so forgetting can stop at a child that has
    // already forgotten.
    enum : uint8_t { kWorldPosition = 1, kWorldRotation = 2, kWorldScale = 4, kPoseTaken = 8, kWorldAll = 15 };
    void PoseChanged(uint8_t forget) {
        ++poseVersion_;
        Forget(forget | kPoseTaken);
    }
    void Forget(uint8_t values) {
        if (known_ & values) ForgetKnown(values);
    }
    void ForgetKnown(uint8_t values);
    void WorkOutLossyScale() const;
    // A destroyed object leaves its parent without the rest of SetParent.
    void DetachDestroyed();
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool layoutDirty_ = true;        // a new transform has never been laid out
    bool layoutDirtyBelow_ = false;
    mutable uint8_t known_ = 0;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
    static inline uint64_t poseVersion_ = 0;
    static inline uint64_t hierarchyVersion_ = 1;
};
