#pragma once
// Ready-made widgets with their parts wired up, for screens, tools and tests. Everything
// is parented without keeping world positions, so it takes its size from the layout
// (parenting a UI object with worldPositionStays would scale it by the canvas's factor).
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Button;
class Canvas;
class Dropdown;
class Image;
class RectTransform;
class Slider;
class SlidingToggle;
class Text;
class Toggle;
class Transform;

class DefaultControls {
public:
    // A root canvas that fits `referenceResolution` to the screen.
    static Canvas* CreateCanvas(const std::string& name, Vector2 referenceResolution = {1280, 720},
                                float matchWidthOrHeight = 0.5f, int sortingOrder = 0);
    // An empty UI object (100 × 100 at the parent's centre).
    static RectTransform* CreateObject(const std::string& name, Transform* parent);
    // Anchors to the parent's edges, `inset` units inside them.
    static void Stretch(RectTransform* rt, float inset = 0.0f);

    // A translucent panel stretched over its parent.
    static Image* CreatePanel(const std::string& name, Transform* parent, Color color = {1, 1, 1, 0.4f});
    static Image* CreateImage(const std::string& name, Transform* parent, Vector2 size,
                              Color color = Color::white());
    static Text* CreateText(const std::string& name, Transform* parent, const std::string& text, Vector2 size,
                            int fontSize = 14);
    // A button with a centred label (its child "Text").
    static Button* CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                Vector2 size = {160, 30}, int fontSize = 14);
    // A box with a check mark (child "Background/Checkmark") and a label.
    static Toggle* CreateToggle(const std::string& name, Transform* parent, const std::string& label,
                                Vector2 size = {160, 20});
    // A track ("Background"), its fill ("Fill Area/Fill") and a handle ("Handle Slide Area/Handle").
    static Slider* CreateSlider(const std::string& name, Transform* parent, Vector2 size = {160, 20});
    // A caption ("Label") over a box.
    static Dropdown* CreateDropdown(const std::string& name, Transform* parent,
                                    const std::vector<std::string>& options, Vector2 size = {160, 30});
    // A track with a knob ("Knob") that slides between its ends.
    static SlidingToggle* CreateSlidingToggle(const std::string& name, Transform* parent, Vector2 size = {60, 30});
};
