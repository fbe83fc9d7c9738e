#pragma once
// The game's UI kit: the sprites the build draws into UI/kit.png (index UI/kit.json), taken
// by name, and the few calls that dress a widget in them. Screens build their widgets as
// before and then skin them:
//
//   Button* b = DefaultControls::CreateButton("btnResume", root, "RESUME", {220, 60}, 24);
//   UiKit::SkinButton(b, UiKit::Style::Go, "icon_play");   // states swap pictures
//   UiKit::SkinPanel(box, "panel");                         // sliced: any size
//   UiKit::AddIcon(plate->transform(), "icon_coin", {-60, 0}, {36, 36});
//
// Names: btn_<amber|sky|go|stop>_<normal|pressed|selected|disabled>, hud_round_<state>,
// panel, plate, plate_clear, badge_<amber|stop|sky>, bar_track, bar_boost, bar_combo,
// bar_time, icon_<name> (pause, play, camera, horn, boost, gas, brake, steer_left,
// steer_right, settings, sound_on, sound_off, mirrors, share, restart, back, close, lock,
// coin, star, trophy), dial, dial_needle, dial_hub, ring_track, ring_fill, wheel,
// count_<3|2|1|go>, spinner, coin_burst, unlock_rays, sparkle (docs/art-direction.md).
//
// In a run that draws nothing (Graphics::drawn off) the art is off: then no picture is read,
// every sprite is null and the widgets keep their layout, names and behaviour.
#include <memory>
#include <string>

#include "platform/math/Vector2.h"

class Button;
class Selectable;
class Image;
class Sprite;
class Text;
class Transform;

class UiKit {
public:
    enum class Style { Amber = 0, Sky = 1, Go = 2, Stop = 3, Hud = 4 };

    // The sprite of that name (sliced ones carry their border), or null when the art is off
    // or the name is not in the kit (logged once per name).
    static std::shared_ptr<Sprite> Get(const std::string& name);
    // Whether the kit's pictures are used: exactly when this process draws (Graphics::drawn).
    static bool art();
    // Starts reading and decoding the kit's picture on a thread of its own, so a launch that
    // opens its window meanwhile finds it ready; the first Get waits for it. Nothing when the
    // art is off or the kit is already read.
    static void Prefetch();

    // The image shows the sprite, sliced when the sprite has a border; white tint.
    static void SkinPanel(Image* img, const std::string& sprite);
    // The button's image shows the style's four state pictures (normal, pressed, selected
    // for the keys, disabled) and its label turns bold white with a shadow; with an icon,
    // the icon sits left of the label, or alone in the middle when the label is empty.
    static void SkinButton(Button* btn, Style style, const std::string& icon = "");
    // The state pictures alone, for any selectable whose own image is its face (drop-downs).
    static void SkinSelectable(Selectable* s, Style style);
    // A picture that lets clicks through, centred `offset` from its parent's centre.
    static Image* AddIcon(Transform* parent, const std::string& sprite, Vector2 offset, Vector2 size,
                          const std::string& name = "Icon");
    // Bold white with a dark drop shadow: readable on the road and on every button colour.
    static void StyleLabel(Text* txt);
};
