/*
 * Computes UI rectangles from anchors, pivot, position and size delta, and writes the resulting
 * places into Transforms. rect() climbs the parent chain on demand, while Layout and LayoutMarked
 * walk down the tree and hand each child its parent's rectangle. The setters store a value and
 * call Refresh, which lays out this object and everything below; RefreshMarked goes only where the
 * Transform's layout marks lead. A root canvas is the exception throughout: its size comes from
 * the canvas, not from anchors.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

void RectTransform::anchorMin(Vector2 v) {
    anchorMin_ = v;
    Refresh();
}
void RectTransform::anchorMax(Vector2 v) {
    anchorMax_ = v;
    Refresh();
}
void RectTransform::pivot(Vector2 v) {
    pivot_ = v;
    Refresh();
}
void RectTransform::anchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Refresh();
}
void RectTransform::sizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Refresh();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::offsetMin(Vector2 v) {
    Vector2 shift = v - offsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += Vector2::Scale(shift, Vector2::one() - pivot_);
    Refresh();
}

// Here the size grows by the shift and the position moves by the pivot's share of it, which leaves
// offsetMin unchanged.
void RectTransform::offsetMax(Vector2 v) {
    Vector2 shift = v - offsetMax();
    sizeDelta_ += shift;
    anchoredPosition_ += Vector2::Scale(shift, pivot_);
    Refresh();
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// A nested canvas gets null here and is laid out by its anchors like any other rectangle.
Canvas* RectTransform::drivingCanvas() const {
    return canvas_ && canvas_->isRootCanvas() ? canvas_ : nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = parentRectTransform();
    // Without a parent rectangle the anchors span nothing, so the size is sizeDelta alone.
    return p ? p->rect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parent, const Canvas* driving) const {
    // The anchors take a share of the parent and sizeDelta adds to it: a parent width of 400 with
    // anchors 0.25 and 0.75 and a delta of 20 gives 220, and a pivot of 0.5 then puts xMin at
    // -110.
    Vector2 size = driving ? driving->size() : Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    Vector2 pivot = driving ? Vector2{0.5f, 0.5f} : pivot_;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    const Canvas* driving = drivingCanvas();
    return RectIn(driving ? Rect{} : ParentRect(), driving);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = transform()->TransformPoint(corners[i]);
}

// Solves the size formula of RectIn for sizeDelta: for a size of 300 in a parent 400 wide with an
// anchor span of 0.5, it stores 300 - 200 = 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect pr = ParentRect();
    float parentSize = i == 0 ? pr.width : pr.height;
    float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    (i == 0 ? sizeDelta_.x : sizeDelta_.y) = size - parentSize * span;
    Refresh();
}

void RectTransform::Apply(const Rect& pr, const Canvas* driving) {
    Transform* t = transform();
    if (driving) {
        // An overlay canvas covers the screen: its world units are screen pixels.
        float k = driving->scaleFactor();
        Vector3 centre{Screen::width() * 0.5f, Screen::height() * 0.5f, t->position().z};
        t->localScale({k, k, 1.0f});
        // The centre of the screen is right because RectIn fixes a driven canvas's pivot at 0.5.
        t->position(centre);
        return;
    }
    // The parent's rectangle is measured from its pivot, which is the origin of the child's local
    // space, so p needs no further conversion. A parent 400 wide with pivot 0.5 starts at -200;
    // anchors 0.25 and 0.75 give -100 and 100, and pivot 0.5 with position 10 puts p.x at 10.
    Vector2 lo = pr.position() + Vector2::Scale(pr.size(), anchorMin_);
    Vector2 hi = pr.position() + Vector2::Scale(pr.size(), anchorMax_);
    Vector2 p = lo + Vector2::Scale(hi - lo, pivot_) + anchoredPosition_;
    t->localPosition({p.x, p.y, t->localPosition().z});
}

void RectTransform::Awake() {
    // A rectangle added to an object that was laid out before has its own place to take.
    transform()->MarkLayoutDirty();
}

void RectTransform::Refresh() {
    // With no object there is no Transform to write; a setter's value is still stored for a later
    // layout.
    if (!gameObject()) return;
    const Canvas* driving = drivingCanvas();
    Layout(driving ? Rect{} : ParentRect(), driving);
}

void RectTransform::RefreshMarked() {
    if (!gameObject()) return;
    const Canvas* driving = drivingCanvas();
    LayoutMarked(driving ? Rect{} : ParentRect(), driving);
}

// Applying writes the position, which marks the transform again: the marks are cleared
// after it.
void RectTransform::Layout(const Rect& parent, const Canvas* driving) {
    Apply(parent, driving);
    transform()->ClearLayoutDirty();
    RefreshBelow(transform(), RectIn(parent, driving));
    transform()->ClearLayoutDirtyBelow();
}

void RectTransform::RefreshBelow(Transform* t, const Rect& rect) {
    for (Transform* child : t->children()) {
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) {
            rt->Layout(rect, rt->drivingCanvas());
        } else {
            RefreshBelow(child, Rect{});   // an object without a rectangle gives its children none
            child->ClearLayoutDirty();
            child->ClearLayoutDirtyBelow();
        }
    }
}

void RectTransform::LayoutMarked(const Rect& parent, const Canvas* driving) {
    Transform* t = transform();
    // A marked object is laid out with its whole branch, since the rectangles below depend on its
    // own. If only something below is marked, its own place stands and the search goes on
    // downwards.
    if (t->layoutDirty()) {
        Layout(parent, driving);
    } else if (t->layoutDirtyBelow()) {
        RefreshMarkedBelow(t, RectIn(parent, driving));
        t->ClearLayoutDirtyBelow();
    }
}

void RectTransform::RefreshMarkedBelow(Transform* t, const Rect& rect) {
    for (Transform* child : t->children()) {
        // Skipping unmarked branches is what keeps the pass cheap. It relies on an object's
        // layoutDirtyBelow being set whenever something under it is marked.
        if (!child->layoutDirty() && !child->layoutDirtyBelow()) continue;
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) {
            rt->LayoutMarked(rect, rt->drivingCanvas());
            continue;
        }
        // An object without a rectangle has no place of its own to write, but when it is marked
        // everything below it is laid out again.
        if (child->layoutDirty())
            RefreshBelow(child, Rect{});
        else
            RefreshMarkedBelow(child, Rect{});
        child->ClearLayoutDirty();
        child->ClearLayoutDirtyBelow();
    }
}
