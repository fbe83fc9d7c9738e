#pragma once
// A screen-space overlay that draws the UI objects below it. Its world units are screen
// pixels (origin at the bottom left, y up); a CanvasScaler on the same object sets how
// many pixels a canvas unit is. Canvases draw in ascending sortingOrder (equal orders in
// the order they were enabled), each as one 2D layer; within a canvas, objects draw in
// sibling order, depth first, so the last drawn is on top. A canvas below another canvas
// is drawn as part of that one.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

class DrawList2D;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0 };

class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order);
    RenderMode renderMode() const { return RenderMode::ScreenSpaceOverlay; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's size in canvas units (the screen divided by the scale factor).
    Vector2 size() const;
    RectTransform* rectTransform() const;
    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;

    // Writes the UI objects' positions from the layout, those changed since the last pass
    // (see RectTransform.h).
    void UpdateLayout();
    // The enabled graphics below the canvas, in draw order.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // Appends the canvas's geometry in window pixels (the canvas's 2D layer).
    void Draw(DrawList2D& list);

    // Enabled root canvases in draw order (topmost last).
    static std::vector<Canvas*> all();
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();

    int sortingOrder_ = 0;
    int layerId_ = 0;
    uint64_t sequence_ = 0;   // registration order, the tie-break between equal orders
    // What the last whole layout was made for: when any of it differs, the whole canvas is
    // laid out again. Enabling or disabling any canvas changes which ones are roots.
    struct LayoutKey {
        int width = -1, height = -1;
        float scale = 0.0f;
        uint64_t canvases = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey laidOut_;
};
