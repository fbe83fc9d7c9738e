#pragma once
// Something a canvas draws and the event system can hit: a colour, a rectangle and the
// geometry of a subclass. Without a subclass it is a plain rectangle of its colour.
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Canvas;
class RectTransform;
struct UiMesh;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    // Takes pointer hits (and so blocks what is behind it).
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    // The root canvas that draws it, or null.
    Canvas* canvas() const;

    // The colour a transition lays over `color` (multiplied), and fading it.
    Color tintColor() const { return tint_; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true);

    // The geometry in the RectTransform's local space, mesh effects applied.
    void BuildMesh(UiMesh& mesh);
    // Whether a screen point is on the graphic.
    virtual bool Raycast(Vector2 screenPoint) const;
    // Sizes the rectangle to the graphic's content; nothing for a plain graphic.
    virtual void SetNativeSize() {}

    void Update() override;

protected:
    void Awake() override;
    virtual void PopulateMesh(UiMesh& mesh);

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color tint_ = Color::white();
    Color fadeFrom_ = Color::white(), fadeTo_ = Color::white();
    float fadeDuration_ = 0.0f, fadeElapsed_ = 0.0f;
    bool fadeUnscaled_ = true;
};
