/*
 * Looks sprites up by name in one atlas picture and dresses images, labels, selectables and
 * buttons in them. Lookups go through Get, which on first use loads the atlas and its index into a
 * single shared Kit, collecting the picture from Prefetch's thread if one was started. SkinButton
 * builds on SkinSelectable, StyleLabel and AddIcon, and the sprites they set come from Get.
 * Nothing locks the Kit, so these calls have to stay on one thread; only the picture decoding runs
 * elsewhere.
 */
#include "platform/ui/UiKit.h"

#include <algorithm>
#include <future>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace {
// The atlas and its sprites, read on the first request.
struct Kit {
    // Set as Load begins, whatever comes of it, so a broken kit is tried and reported once.
    bool loaded = false;
    std::shared_ptr<Texture2D> atlas;
    float pixelsPerUnit = 100;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::set<std::string, std::less<>> missing;   // names already reported
    std::future<std::shared_ptr<Texture2D>> prefetched;   // the picture, when Prefetch started it
};

// Null when the file is missing or is not a picture.
std::shared_ptr<Texture2D> ReadPicture(const std::filesystem::path& png) {
    const auto bytes = Resources::ReadWhole(png);
    return bytes && !bytes->empty() ? Texture2D::FromBytes(*bytes) : nullptr;
}

Kit& TheKit() {
    static Kit kit;
    return kit;
}

// Fills the kit or leaves it without sprites; either way it is not run again.
void Load(Kit& kit) {
    kit.loaded = true;
    const auto index = Resources::LoadJson("UI/kit.json");
    // get() blocks until the thread is done and leaves the future invalid. Without a prefetch the
    // picture is read here.
    if (kit.prefetched.valid()) {
        kit.atlas = kit.prefetched.get();
    } else if (const auto png = Resources::Resolve("UI/kit.png")) {
        kit.atlas = ReadPicture(*png);
    }
    if (!index || !kit.atlas || !index->contains("sprites")) {
        Debug::LogError("UiKit: the kit (UI/kit.png, UI/kit.json) is missing; widgets stay plain");
        return;
    }
    kit.atlas->name = "kit";
    // Bilinear: mip-mapped sampling costs a sixth of a frame under software rendering, and the
    // kit is drawn at 2 pixels a unit, never far from the 1.5 to 2.25 a window shows.
    kit.atlas->filterMode = FilterMode::Bilinear;
    // A scale of 2 gives 200 pixels per unit; an index without a scale gives 100.
    kit.pixelsPerUnit = 100.0f * index->value("scale", 1.0f);
    for (const auto& [name, e] : (*index)["sprites"].items()) {
        // An entry is an array of eight numbers: the first four are the sprite's region in the
        // atlas, the last four its border.
        auto sprite = Sprite::Create(kit.atlas, Rect(e[0].get<float>(), e[1].get<float>(), e[2].get<float>(), e[3].get<float>()),
                                     {0.5f, 0.5f}, kit.pixelsPerUnit);
        sprite->border(Rect(e[4].get<float>(), e[5].get<float>(), e[6].get<float>(), e[7].get<float>()));
        sprite->name = name;
        kit.sprites.emplace(name, std::move(sprite));
    }
}

// The prefix a state name completes: Go with "pressed" becomes "btn_go_pressed".
std::string StyleName(UiKit::Style s) {
    switch (s) {
        case UiKit::Style::Amber: return "btn_amber_";
        case UiKit::Style::Sky: return "btn_sky_";
        case UiKit::Style::Go: return "btn_go_";
        case UiKit::Style::Stop: return "btn_stop_";
        case UiKit::Style::Hud: return "hud_round_";
    }
    // Reached just for a value outside the enum.
    return "btn_amber_";
}

// The Rect holds four border widths here, not an area, so one positive number is enough to need
// slicing.
bool Sliced(const std::shared_ptr<Sprite>& s) {
    const Rect b = s->border();
    return b.x > 0 || b.y > 0 || b.width > 0 || b.height > 0;
}
}  // namespace

bool UiKit::art() { return Graphics::drawn(); }

void UiKit::Prefetch() {
    Kit& kit = TheKit();
    // A repeated call does nothing: the future is valid until Load collects it, and by then loaded
    // is true.
    if (!art() || kit.loaded || kit.prefetched.valid()) return;
    // Resolved here: the search paths belong to the main thread.
    if (const auto png = Resources::Resolve("UI/kit.png"))
        kit.prefetched = std::async(std::launch::async, [path = *png] { return ReadPicture(path); });
}

std::shared_ptr<Sprite> UiKit::Get(const std::string& name) {
    if (!art()) return nullptr;
    Kit& kit = TheKit();
    if (!kit.loaded) Load(kit);
    if (auto it = kit.sprites.find(name); it != kit.sprites.end()) return it->second;
    // insert().second is true just the first time a name comes up. With no atlas, Load's own error
    // already covers the names.
    if (kit.atlas && kit.missing.insert(name).second) Debug::LogError("UiKit: no sprite named " + name);
    return nullptr;
}

void UiKit::SkinPanel(Image* img, const std::string& sprite) {
    if (!img) return;
    // The tint changes before the lookup, so an image whose sprite is not found turns white too
    // but keeps its old sprite and type.
    img->color(Color::white());
    auto s = Get(sprite);
    if (!s) return;
    img->type(Sliced(s) ? Image::Type::Sliced : Image::Type::Simple);
    img->sprite(std::move(s));
}

void UiKit::StyleLabel(Text* txt) {
    if (!txt) return;
    txt->fontStyle(FontStyle::Bold);
    txt->color(Color::white());
    // The check for a Shadow keeps a second styling of the same label from stacking another one.
    if (art() && !txt->GetComponent<Shadow>()) {   // only there to be seen
        auto* shadow = txt->gameObject()->AddComponent<Shadow>();
        shadow->effectColor({0.05f, 0.08f, 0.16f, 0.6f});
        shadow->effectDistance({1.5f, -1.5f});
    }
}

void UiKit::SkinSelectable(Selectable* sel, Style style) {
    if (!sel) return;
    auto* img = sel->GetComponent<Image>();
    const std::string base = StyleName(style);
    SkinPanel(img, base + "normal");
    // With no image, or no sprite on it, there is nothing to swap, so the selectable keeps the
    // transition it had.
    if (!img || !img->sprite()) return;
    SpriteState states;
    states.pressedSprite = Get(base + "pressed");
    states.selectedSprite = Get(base + "selected");
    states.disabledSprite = Get(base + "disabled");
    sel->spriteState(states);
    sel->transition(Selectable::Transition::SpriteSwap);
}

void UiKit::SkinButton(Button* btn, Style style, const std::string& icon) {
    if (!btn) return;
    SkinSelectable(btn, style);
    // The label is looked up as the child named "Text". A button without one is still skinned,
    // since StyleLabel accepts null.
    Transform* labelT = btn->transform()->Find("Text");
    Text* label = labelT ? labelT->GetComponent<Text>() : nullptr;
    StyleLabel(label);
    if (icon.empty()) return;
    const Vector2 size = btn->GetComponent<RectTransform>()->sizeDelta();
    // Buttons sit a little high on their lip: the face's middle is above the sprite's.
    const float lift = style == Style::Hud ? 0.0f : size.y * 0.04f;
    // The icon takes 60% of the shorter side: 36 on a 220 by 60 button, raised by a lift of 2.4
    // unless the style is Hud.
    if (!label || label->text().empty()) {
        const float side = std::min(size.x, size.y) * 0.6f;
        AddIcon(btn->transform(), icon, {0, lift}, {side, side});
        return;
    }
    RectTransform* text = label->rectTransform();
    if (size.x < 1.9f * size.y) {   // squarish or tall: the icon above its label
        // For a 100 by 60 button (100 is under 1.9 * 60 = 114) the side is min(60, 30) = 30 and
        // the icon's centre sits 2.4 + 7.2 = 9.6 above the middle, while the label's top anchor
        // drops to 36% of the height.
        const float side = std::min(size.x * 0.6f, size.y * 0.5f);
        AddIcon(btn->transform(), icon, {0, lift + size.y * 0.12f}, {side, side});
        text->anchorMax({1, 0.36f});
        text->offsetMin({0, size.y * 0.08f});
        return;
    }
    // For 220 by 60 the side is 33.6 and the pad 12, so the icon's centre is at x = -110 + 12 +
    // 16.8 = -81.2. The label's left offset becomes 45.6 and its right offset -6; the vertical
    // offsets stay.
    const float side = size.y * 0.56f, pad = size.y * 0.2f;
    AddIcon(btn->transform(), icon, {-size.x * 0.5f + pad + side * 0.5f, lift}, {side, side});
    text->offsetMin({pad + side, text->offsetMin().y});
    text->offsetMax({-pad * 0.5f, text->offsetMax().y});
}

Image* UiKit::AddIcon(Transform* parent, const std::string& sprite, Vector2 offset, Vector2 size,
                      const std::string& name) {
    Image* img = DefaultControls::CreateImage(name, parent, size, Color::white());
    RectTransform* rt = img->rectTransform();
    // With both anchors on the parent's centre, sizeDelta is the icon's full size and
    // anchoredPosition its distance from that centre.
    rt->anchorMin({0.5f, 0.5f});
    rt->anchorMax({0.5f, 0.5f});
    rt->sizeDelta(size);
    rt->anchoredPosition(offset);
    img->raycastTarget(false);
    img->preserveAspect(true);
    img->sprite(Get(sprite));
    // The child stays in the hierarchy even so, and the caller still gets it back.
    if (!img->sprite()) {   // no art: nothing to show, nothing to update
        img->color(Color::clear());
        img->enabled(false);
    }
    return img;
}
