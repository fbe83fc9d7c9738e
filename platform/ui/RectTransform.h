#pragma once
// The 2D layout of a UI object, beside its Transform: a rectangle placed by anchors on
// the parent's rectangle, a pivot, a position relative to the anchors and a size delta.
//
// When layout is applied: the rectangle itself (rect(), corners) is always computed from
// the current parent chain and screen size. The Transform's localPosition, which is what
// makes transform()->position() read in screen pixels, is written (a) by every setter
// here, for this object and everything below it, and (b) for whole canvases at the start
// of the event system's input phase and again before a canvas is drawn. That pass lays out
// again only what has changed since the last one: a transform whose position, scale or
// parent was written (the Transform's layout marks), and a whole canvas when the screen
// size, its scale factor or the set of enabled canvases changed. So an unchanged UI costs
// nothing, and a position written directly is put back where the layout says. Code that
// resizes the screen or reparents and reads transform()->position() in the same frame
// calls Canvas::ForceUpdateCanvases() first.
//
// Parent UI objects with SetParent(parent, false): keeping the world pose would give the
// child the inverse of the canvas's scale factor as its local scale.
#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class Canvas;
class GameObject;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The object's RectTransform, added when it has none.
    static RectTransform* Of(GameObject* go);

    Vector2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vector2 v);
    // 0..1 inside the rectangle; the rectangle's local origin.
    Vector2 pivot() const { return pivot_; }
    void pivot(Vector2 v);
    // The pivot relative to the point the anchors give on the parent.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(Vector2 v);
    // The size beyond the distance between the anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vector2 v);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 v);

    // The rectangle in local space (its origin is the pivot).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    // Sizes the rectangle along one axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The parent's RectTransform, or null.
    RectTransform* parentRectTransform() const;
    // The canvas that sizes this rectangle from the screen, when this is a root canvas.
    Canvas* drivingCanvas() const;

    // Writes the Transform's local position (and, for a root canvas, its scale) from the
    // layout, here and everywhere below.
    void Refresh();
    // The same for only what was marked since the last layout pass.
    void RefreshMarked();

protected:
    void Awake() override;

private:
    friend class Canvas;
    Rect ParentRect() const;
    // The rectangle inside a parent rectangle (ignored under a driving canvas).
    Rect RectIn(const Rect& parent, const Canvas* driving) const;
    // Lays out this object inside `parent` and everything below it, each rectangle
    // computed once and handed down rather than every object walking up its chain.
    void Layout(const Rect& parent, const Canvas* driving);
    void Apply(const Rect& parent, const Canvas* driving);
    static void RefreshBelow(Transform* t, const Rect& rect);
    void LayoutMarked(const Rect& parent, const Canvas* driving);
    static void RefreshMarkedBelow(Transform* t, const Rect& rect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Canvas* canvas_ = nullptr;   // set by a root canvas while it is enabled
};
