/*
 * Converts between local and world pose along the parent chain and maintains the tree of children.
 * Local values are the stored truth; world values are cached and flagged in known_, so each change
 * of pose or parent must report which world values it made stale. Setters taking world values
 * convert them against the current parent, which makes the order of steps in SetParent matter.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {
// A zero scale cannot be undone, so that axis yields 0 instead of infinity.
float SafeInv(float s) { return s != 0.0f ? 1.0f / s : 0.0f; }
Vector3 InvScale(Vector3 v, Vector3 s) { return {v.x * SafeInv(s.x), v.y * SafeInv(s.y), v.z * SafeInv(s.z)}; }
}  // namespace

Vector3 Transform::InverseTransformPoint(Vector3 w) const {
    // Ancestors are undone first, from the root down, then this transform's offset, rotation and
    // scale, the reverse of how they were applied.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(w) : w;
    return InvScale(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 r = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(r) : r;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 p = parent_ ? parent_->InverseTransformVector(v) : v;
    return InvScale(Quaternion::Inverse(localRotation_) * p, localScale_);
}

void Transform::ForgetKnown(uint8_t values) {
    known_ &= static_cast<uint8_t>(~values);
    // A child without these marks is skipped with its whole subtree. This relies on a parent's
    // value being known whenever its child's is.
    for (Transform* c : children_)
        if (c->known_ & values) c->ForgetKnown(values);
}

void Transform::position(Vector3 w) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(w) : w;
    PoseChanged(kWorldPosition);
    MarkLayoutDirty();
}

void Transform::rotation(Quaternion q) {
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    // Turning this transform also moves its descendants, so world positions go stale along with
    // rotations.
    PoseChanged(kWorldPosition | kWorldRotation);
}

void Transform::WorkOutLossyScale() const {
    if (parent_) parent_->lossyScale();   // keeps the parent known whenever its child is
    // Multiplied from here upwards, in the order the walk up the parents always used.
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    worldScale_ = s;
    known_ |= kWorldScale;
}

void Transform::Translate(Vector3 d, Space space) {
    // Self turns the offset by the world rotation but does not scale it.
    if (space == Space::Self) d = rotation() * d;
    position(position() + d);
}

void Transform::Rotate(Vector3 e, Space space) {
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    Quaternion q = Quaternion::Euler(e);
    if (space == Space::Self)
        localRotation(localRotation_ * q);
    else
        rotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self)
        localRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else
        rotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation is left alone.
    if (d.sqrMagnitude() > 1e-12f) rotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as its own child, which also makes SetParent refuse to parent one to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (p && p->IsChildOf(this)) return;   // would make a cycle
    // The world pose and activity must be read before relinking, while the old parents still
    // apply.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = gameObject()->activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = p;
    ++hierarchyVersion_;
    PoseChanged(kWorldAll);
    if (p) p->children_.push_back(this);
    // The new parent has not heard of this transform's marks.
    layoutDirty_ = false;
    MarkLayoutDirty();
    if (worldPositionStays) {
        position(wp);
        rotation(wr);
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
        localScale_ = InvScale(ws, ps);
        PoseChanged(kWorldAll);
    }
    Engine::Get().HierarchyActivityChanged(gameObject(), wasActive);
}

// Unlinks without preserving the world pose or reporting an activity change, unlike SetParent.
void Transform::DetachDestroyed() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
    ++hierarchyVersion_;
    PoseChanged(kWorldAll);
}

// Walks one name per level: "A/B" finds child A, then B below it. The first match among siblings
// wins, and a missing part gives null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part) { next = c; break; }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    std::erase(c, this);
    // The index counts positions without this transform: moving A to 2 in A, B, C gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, so the loop needs a copy.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}
