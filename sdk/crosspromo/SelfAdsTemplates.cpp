/*
 * Builds the promotion canvases and ad units in code and registers them as templates under fixed
 * paths. Register stores a build function per path; the larger builders assemble their layouts
 * from small helpers for pictures, labels, buttons and cards, each drawn by our own look first and
 * then dressed by the UI kit where it has the picture. Object names are part of the contract,
 * because panels find widgets by path and buttons report clicks by name. Sibling order matters
 * too, as later children draw over earlier ones and get taps first.
 */
#include "sdk/crosspromo/SelfAdsTemplates.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "sdk/crosspromo/SdkSelfAds.h"
#include "sdk/crosspromo/SelfAdsLook.h"

namespace SelfAdsTemplates {
namespace {
namespace L = SelfAdsLook;

constexpr Vector2 kCentre{0.5f, 0.5f};

// Places `rt` with its pivot on the anchor point `anchor` of its parent, `pos` away.
RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 pos, Vector2 size) {
    // Anchor and pivot share one point, so `pos` is the gap between matching corners or edges: at
    // {0, 1}, {22, -22} is 22 in from the left and 22 down, while at {1, 1}, {18, 18} hangs 18
    // outside the corner. Because both anchors are equal, sizeDelta is the full size.
    rt->anchorMin(anchor);
    rt->anchorMax(anchor);
    rt->pivot(anchor);
    rt->anchoredPosition(pos);
    rt->sizeDelta(size);
    return rt;
}

// The game's UI kit dresses what it has a picture for; without it our own drawing stays.
void Kit(Image* image, const char* sprite) {
    if (UiKit::Get(sprite)) UiKit::SkinPanel(image, sprite);
}
void Kit(Button* button, UiKit::Style style, const char* icon = "") {
    // One picture decides for every style: if the kit lacks this one, all buttons keep our own
    // plates.
    if (UiKit::Get("btn_go_normal")) UiKit::SkinButton(button, style, icon);
}

// Body text on a panel: dark on the kit's light panel, light on our dark one.
Color OnPanel() { return UiKit::Get("panel") ? Color{0.28f, 0.30f, 0.42f, 1} : L::kMuted; }

// An undrawn container stretched over its parent, so children can be anchored to the parent's
// corners and edges.
RectTransform* Group(const char* name, Transform* parent) {
    RectTransform* rt = DefaultControls::CreateObject(name, parent);
    DefaultControls::Stretch(rt);
    return rt;
}

// Without a sprite this makes an empty slot, such as "Img" or "ImgIcon", to be filled when a game
// is chosen.
Image* Picture(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
               std::shared_ptr<Sprite> sprite = nullptr, Color color = L::kWhite) {
    Image* image = DefaultControls::CreateImage(name, parent, size, color);
    Place(image->rectTransform(), anchor, pos, size);
    image->sprite(std::move(sprite));
    // Lets taps through to the button underneath. Pictures that must block taps turn this back on
    // after creation.
    image->raycastTarget(false);
    return image;
}

Text* Label(const char* name, Transform* parent, const std::string& text, Vector2 anchor, Vector2 pos, Vector2 size,
            int fontSize, Color color = L::kWhite, bool bold = true, TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = DefaultControls::CreateText(name, parent, text, size, fontSize);
    Place(t->rectTransform(), anchor, pos, size);
    t->color(color);
    t->alignment(align);
    t->raycastTarget(false);
    if (bold) t->fontStyle(FontStyle::Bold);
    return t;
}

void Outlined(Text* t) {
    auto* o = t->gameObject()->AddComponent<Outline>();
    o->effectColor({0, 0, 0, 0.55f});
    o->effectDistance({1.5f, -1.5f});
}

// A button dressed as a plate; its label (child "Text") is cleared unless given.
Button* PlateButton(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                    std::shared_ptr<Sprite> plate, const std::string& label = "", int fontSize = 24) {
    Button* b = DefaultControls::CreateButton(name, parent, label, size, fontSize);
    Place(b->GetComponent<RectTransform>(), anchor, pos, size);
    Image* img = b->GetComponent<Image>();
    img->sprite(std::move(plate));
    img->color(L::kWhite);
    if (Transform* t = b->transform()->Find("Text")) {
        Text* text = t->gameObject()->GetComponent<Text>();
        text->fontStyle(FontStyle::Bold);
        text->color(L::kWhite);
        Outlined(text);
    }
    return b;
}

// The name "BtnClose" is what BtnClick receives. The cross scales with the button: size 56 gives
// font size 34, size 60 gives 37.
Button* CloseButton(Transform* parent, Vector2 anchor, Vector2 pos, float size = 56) {
    Button* b = PlateButton("BtnClose", parent, anchor, pos, {size, size}, L::Disc(size, {0.05f, 0.06f, 0.1f, 0.85f}), "×",
                            static_cast<int>(size * 0.62f));
    Image* ring = Picture("Ring", b->transform(), kCentre, {0, 0}, {size, size}, L::Disc(size, {1, 1, 1, 0.8f}, 2.5f));
    // The kit's icon replaces both the drawn ring and the cross, so these are hidden and blanked
    // before the skin goes on.
    if (UiKit::Get("icon_close")) {
        ring->gameObject()->SetActive(false);
        if (Transform* t = b->transform()->Find("Text")) t->GetComponent<Text>()->text("");
        Kit(b, UiKit::Style::Hud, "icon_close");
    }
    b->isCancel(true);
    return b;
}

// A decorative store button (not a button itself: the whole card takes the click).
void InstallPill(Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize = 22) {
    Image* pill = Picture("ImgInstall", parent, anchor, pos, size, L::Pill(size, L::kInstallTop, L::kInstallBottom));
    Kit(pill, "btn_go_normal");
    Outlined(Label("Text", pill->transform(), "INSTALL", kCentre, {0, 0}, size, fontSize));
}

void AdBadge(Transform* parent, Vector2 anchor, Vector2 pos) {
    Image* badge = Picture("ImgAdBadge", parent, anchor, pos, {46, 24}, L::Card({46, 24}, L::kGold, {0.9f, 0.6f, 0.1f, 1},
                                                                               {0.6f, 0.4f, 0.05f, 1}, 6));
    Kit(badge, "badge_amber");
    Label("Text", badge->transform(), "AD", kCentre, {0, 0}, {46, 24}, 15, L::kInk);
}

// A game card: a framed large picture ("Img") with an install pill under it.
Button* GameCard(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
    Button* card = PlateButton(name, parent, kCentre, pos, size, L::Card(size, L::kFrame, L::kFrameBottom, {1, 1, 1, 1}, 18));
    // The lowest 78 units are kept for the install pill. For a 580 by 390 card the picture is 564
    // by 304 and ends 78 above the bottom edge; the pill covers 12 to 66, leaving a gap of 12.
    float pictureHeight = size.y - 78;
    Vector2 picture{size.x - 16, pictureHeight - 8};
    // The picture's well shows while a game's picture is missing.
    Picture("ImgWell", card->transform(), {0.5f, 1}, {0, -8}, picture,
            L::Card(picture, {0.20f, 0.24f, 0.40f, 1}, {0.10f, 0.12f, 0.22f, 1}, {0.3f, 0.35f, 0.55f, 1}, 12));
    // Added after the well and in the same place, so a loaded picture hides it.
    Picture("Img", card->transform(), {0.5f, 1}, {0, -8}, picture);
    // The pill is 260 wide unless the card is narrower than 300; below that it keeps 20 free on
    // each side.
    InstallPill(card->transform(), {0.5f, 0}, {0, 12}, {std::min(260.0f, size.x - 40), 54});
    AdBadge(card->transform(), {0, 1}, {14, -14});
    return card;
}

// The rotating icon game with its pulse and a "HOT" ribbon.
Button* IconGame(Transform* parent, Vector2 anchor, Vector2 pos, float size) {
    // The corner radius follows the size, so 110 gives about 24 and 76 about 17. The button must
    // be a direct child of the panel, where SelfAdsPanel::FindWidgets looks for "BtnSelfAd".
    Button* b = PlateButton("BtnSelfAd", parent, anchor, pos, {size, size},
                            L::Card({size, size}, L::kFrame, L::kFrameBottom, L::kGold, size * 0.22f));
    Picture("ImgIcon", b->transform(), kCentre, {0, 0}, {size - 12, size - 12});
    Image* ribbon = Picture("ImgHot", b->transform(), {1, 1}, {10, 10}, {58, 28},
                            L::Pill({58, 28}, L::kExitTop, L::kExitBottom));
    Kit(ribbon, "badge_stop");
    Label("Text", ribbon->transform(), "HOT", kCentre, {0, 0}, {58, 28}, 16);
    return b;
}

// Positions in the builders are laid out for 720 by 1280 or 1280 by 720. The canvas starts
// inactive, and SelfAdsPanelBase::Show switches it on as the root of the panel.
Canvas* HiddenCanvas(const char* name, bool vertical) {
    Canvas* canvas = DefaultControls::CreateCanvas(name, vertical ? Vector2{720, 1280} : Vector2{1280, 720},
                                                   vertical ? 0.0f : 1.0f, kSortingOrder);
    canvas->gameObject()->SetActive(false);
    return canvas;
}

// Dims the game behind a panel and takes its taps.
void Shade(Transform* parent, Color color = L::kShade) {
    // Has to be the first child of its panel: added later, it would cover the widgets and take
    // their taps.
    Image* mask = DefaultControls::CreatePanel("Mask", parent, color);
    mask->raycastTarget(true);
}

GameObject* BuildMoreCanvas(bool vertical) {
    Canvas* canvas = HiddenCanvas(vertical ? "MoreAdsCanvasV" : "MoreAdsCanvasH", vertical);
    RectTransform* panel = Group(vertical ? kMorePanelV : kMorePanelH, canvas->transform());
    // The panel has its own switch besides the canvas; Show turns on both.
    panel->gameObject()->SetActive(false);
    Transform* p = panel->transform();
    Shade(p);
    Vector2 bgSize = vertical ? Vector2{660, 1100} : Vector2{1060, 620};
    Image* bg = Picture("ImgBg", p, kCentre, {0, 0}, bgSize, L::Card(bgSize, L::kCardTop, L::kCardBottom, L::kCardEdge, 28));
    Kit(bg, "panel");
    bg->raycastTarget(true);
    Transform* b = bg->transform();
    Outlined(Label("TxtTitle", b, "MORE GAMES", {0.5f, 1}, {0, -22}, {600, 52}, 42, L::kGold));
    Label("TxtSubtitle", b, "Free to play, from the studio behind Rushlane", {0.5f, 1}, {0, -74}, {640, 28}, 19, OnPanel(),
          false);
    // The upright cards are stacked: 390 high and centred at 215 and -190, they span 20 to 410 and
    // -385 to 5, with 15 between them. The exit button sits below, from -524 to -458. In the other
    // shape the cards stand side by side, 30 apart.
    if (vertical) {
        GameCard("BtnGame1", b, {0, 215}, {580, 390});
        GameCard("BtnGame2", b, {0, -190}, {580, 390});
        Kit(PlateButton("BtnExit", b, {0.5f, 0}, {0, 26}, {300, 66}, L::Pill({300, 66}, L::kExitTop, L::kExitBottom),
                        "EXIT GAME", 26),
            UiKit::Style::Stop);
    } else {
        GameCard("BtnGame1", b, {-250, -2}, {470, 370});
        GameCard("BtnGame2", b, {250, -2}, {470, 370});
        Kit(PlateButton("BtnExit", b, {0.5f, 0}, {0, 22}, {280, 62}, L::Pill({280, 62}, L::kExitTop, L::kExitBottom),
                        "EXIT GAME", 24),
            UiKit::Style::Stop);
    }
    CloseButton(b, {1, 1}, {18, 18});
    // Goes on the panel and not on the card, because the lookup path is plain "BtnSelfAd"; coming
    // after the card, it is drawn over it.
    IconGame(p, kCentre, vertical ? Vector2{-235, -480} : Vector2{-440, -250}, vertical ? 110 : 96);
    return canvas->gameObject();
}

// The name "ImgCountDown" occurs twice, on the root disc and on the ring inside "ImgCountDownBg",
// so the ring needs its full path: ImgCountDown/ImgCountDownBg/ImgCountDown.
void CountDown(Transform* parent, Vector2 anchor, Vector2 pos) {
    Image* root = Picture("ImgCountDown", parent, anchor, pos, {84, 84}, L::Disc(84, {0.05f, 0.06f, 0.1f, 0.85f}));
    Image* bg = Picture("ImgCountDownBg", root->transform(), kCentre, {0, 0}, {76, 76}, L::Disc(76, {1, 1, 1, 0.18f}, 6));
    Kit(bg, "ring_track");
    Image* fill = Picture("ImgCountDown", bg->transform(), kCentre, {0, 0}, {76, 76}, L::Disc(76, L::kGold, 6));
    Kit(fill, "ring_fill");
    // Set after the kit's skin, so these settings stand whatever the skin did to the image. The
    // arc is measured counter-clockwise from the top; lowering the fill from 1 to 0.75 therefore
    // opens the gap from the top to the right, and the ring empties clockwise.
    fill->type(Image::Type::Filled);
    fill->fillMethod(Image::FillMethod::Radial360);
    fill->fillOrigin(static_cast<int>(Image::Origin360::Top));
    fill->fillClockwise(false);
    Outlined(Label("TxtCountDown", root->transform(), "5", kCentre, {0, 0}, {84, 84}, 34));
}

// A hidden layer over the whole panel with its own shade, so while it is open nothing below it can
// be tapped.
void ConfirmWindow(Transform* parent) {
    RectTransform* window = Group("ImgConfirmWindow", parent);
    window->gameObject()->SetActive(false);
    Shade(window->transform(), {0, 0, 0, 0.6f});
    Vector2 size{560, 300};
    Image* bg = Picture("ImgBg", window->transform(), kCentre, {0, 0}, size,
                        L::Card(size, L::kCardTop, L::kCardBottom, L::kCardEdge, 24));
    Kit(bg, "panel");
    bg->raycastTarget(true);
    Outlined(Label("TxtTitle", bg->transform(), "Close the video?", {0.5f, 1}, {0, -26}, {500, 44}, 32, L::kGold));
    Label("TxtBody", bg->transform(), "You will lose your reward if you close it now.", {0.5f, 1}, {0, -86}, {500, 60}, 21,
          OnPanel(), false);
    Kit(PlateButton("BtnResume", bg->transform(), {0.5f, 0}, {-125, 30}, {230, 62},
                    L::Pill({230, 62}, L::kInstallTop, L::kInstallBottom), "RESUME", 24),
        UiKit::Style::Go, "icon_play");
    // Shares its name with the panel's corner button. Buttons are dispatched by name, so BtnClick
    // gets "BtnClose" from both and the name alone does not tell them apart.
    Kit(PlateButton("BtnClose", bg->transform(), {0.5f, 0}, {125, 30}, {230, 62},
                    L::Pill({230, 62}, L::kNeutralTop, L::kNeutralBottom), "CLOSE", 24),
        UiKit::Style::Sky);
}

// The background sits 40 below the centre to leave a strip for the corner controls. Upright, its
// top edge is at 480 of 640, leaving 160; in the other shape it is at 230 of 360, leaving 130. The
// countdown needs 106 of that.
void BuildFullPanel(Transform* canvas, bool vertical) {
    RectTransform* panel = Group(vertical ? kFullPanelV : kFullPanelH, canvas);
    panel->gameObject()->SetActive(false);
    Transform* p = panel->transform();
    Shade(p, {0.02f, 0.03f, 0.07f, 0.96f});
    Vector2 bgSize = vertical ? Vector2{680, 1040} : Vector2{1160, 540};
    Image* bg = Picture("ImgBg", p, kCentre, {0, -40}, bgSize, L::Card(bgSize, L::kCardTop, L::kCardBottom, L::kCardEdge, 28));
    Kit(bg, "panel");
    Transform* b = bg->transform();
    Outlined(Label("TxtTitle", b, "TOP PICKS FOR YOU", {0.5f, 1}, {0, -18}, {640, 48}, 36, L::kGold));
    if (vertical) {
        GameCard("BtnGame1", b, {0, 210}, {600, 420});
        GameCard("BtnGame2", b, {0, -250}, {600, 420});
    } else {
        GameCard("BtnGame1", b, {-280, -30}, {540, 420});
        GameCard("BtnGame2", b, {280, -30}, {540, 420});
    }
    // Starts at 124 because the countdown in the same corner reaches from 22 to 106.
    IconGame(p, {0, 1}, {124, -22}, 76);
    Label("TxtSponsored", p, "Sponsored", {1, 0}, {-24, 18}, {200, 28}, 18, L::kMuted, false, TextAnchor::MiddleRight);
    CloseButton(p, {1, 1}, {-22, -22}, 60);
    // Covers the close button for the first moment of the countdown.
    Image* cover = Picture("CloseDisable", p, {1, 1}, {-22, -22}, {60, 60}, L::Disc(60, {0.05f, 0.06f, 0.1f, 1}));
    cover->raycastTarget(true);
    CountDown(p, {0, 1}, {22, -22});
    // Added last so that it lies over the close button, its cover and the countdown.
    ConfirmWindow(p);
}

// Shows a single game, with the whole card as its button. "BtnGame1" sits directly on the panel
// here, without the "ImgBg" level the other panels have, so lookup paths differ.
void BuildCenterPanel(Transform* canvas, bool vertical) {
    RectTransform* panel = Group(vertical ? kCenterPanelV : kCenterPanelH, canvas);
    panel->gameObject()->SetActive(false);
    Transform* p = panel->transform();
    Shade(p, {0.02f, 0.03f, 0.07f, 0.9f});
    Vector2 size = vertical ? Vector2{640, 760} : Vector2{820, 600};
    Button* card = PlateButton("BtnGame1", p, kCentre, {0, 0}, size, L::Card(size, L::kFrame, L::kFrameBottom, {1, 1, 1, 1}, 26));
    Transform* c = card->transform();
    // The height is nine sixteenths of the card's width, not of the picture's: a 640 card gives
    // 620 by 360, and an 820 card gives 800 by 461.25.
    Vector2 picture{size.x - 20, size.x * 9 / 16};
    Picture("ImgWell", c, {0.5f, 1}, {0, -10}, picture,
            L::Card(picture, {0.20f, 0.24f, 0.40f, 1}, {0.10f, 0.12f, 0.22f, 1}, {0.3f, 0.35f, 0.55f, 1}, 16));
    Picture("Img", c, {0.5f, 1}, {0, -10}, picture);
    float iconSize = 120;
    // The frame is 10 larger than the icon and starts 5 further left and lower, which leaves an
    // even border of 5.
    Image* frame = Picture("ImgIconFrame", c, {0, 0}, {26, 100}, {iconSize + 10, iconSize + 10},
                           L::Card({iconSize + 10, iconSize + 10}, L::kWhite, L::kFrameBottom, {0.7f, 0.72f, 0.8f, 1}, 26));
    Picture("ImgIcon", c, {0, 0}, {31, 105}, {iconSize, iconSize});
    (void)frame;
    // Text starts at 176, which is 20 past the frame's right edge at 156. Its width follows the
    // card: 430 on a 640 card, ending 34 before the edge.
    Label("TxtName", c, "", {0, 0}, {iconSize + 56, 170}, {size.x - iconSize - 90, 50}, 34, L::kInk, true,
          TextAnchor::MiddleLeft);
    Label("TxtRating", c, "★★★★★  Free", {0, 0}, {iconSize + 56, 124}, {size.x - iconSize - 90, 32}, 22,
          {0.95f, 0.62f, 0.05f, 1}, false, TextAnchor::MiddleLeft);
    InstallPill(c, {0.5f, 0}, {0, 20}, {size.x - 60, 64}, 28);
    AdBadge(c, {0, 1}, {16, -16});
    CloseButton(p, {1, 1}, {-22, -22}, 60);
}

// Both panels live on one canvas and start hidden, so a show picks one by its panel name and the
// other stays off.
GameObject* BuildFullCanvas(bool vertical) {
    Canvas* canvas = HiddenCanvas(vertical ? "FullAdsCanvasV" : "FullAdsCanvasH", vertical);
    BuildFullPanel(canvas->transform(), vertical);
    BuildCenterPanel(canvas->transform(), vertical);
    return canvas->gameObject();
}

// Unlike the panel canvases this one starts active, since banner units are placed under it without
// a panel's Show to switch it on. Its sorting order is one lower, so promotion panels cover
// banners.
GameObject* BuildBannerCanvas(bool vertical) {
    Canvas* canvas = DefaultControls::CreateCanvas(vertical ? "BannerSelfAdsCanvasV" : "BannerSelfAdsCanvasH",
                                                   vertical ? Vector2{720, 1280} : Vector2{1280, 720},
                                                   vertical ? 0.0f : 1.0f, kSortingOrder - 1);
    Group(kBannerParent, canvas->transform());
    return canvas->gameObject();
}

// A unit's root: its button over a plate; the picture is "ImgIcon".
Button* UnitRoot(const char* name, Vector2 size, std::shared_ptr<Sprite> plate) {
    // Made without a parent, as units are templates that get their place when created. The unused
    // label is switched off, not removed.
    Button* b = DefaultControls::CreateButton(name, nullptr, "", size, 12);
    b->GetComponent<Image>()->sprite(std::move(plate));
    b->GetComponent<Image>()->color(L::kWhite);
    if (Transform* t = b->transform()->Find("Text")) t->gameObject()->SetActive(false);
    return b;
}

// Laid out from both ends of 728: the icon fills 10 to 94, the texts 110 to 490 and the pill 522
// to 712.
GameObject* BuildBanner() {
    Vector2 size{728, 104};
    Button* b = UnitRoot("BtnBannerSelfAds1", size, L::Card(size, L::kFrame, L::kFrameBottom, {0.75f, 0.78f, 0.88f, 1}, 14));
    Transform* t = b->transform();
    Picture("ImgIcon", t, {0, 0.5f}, {10, 0}, {84, 84});
    Label("TxtName", t, "", {0, 0.5f}, {110, 14}, {380, 40}, 28, L::kInk, true, TextAnchor::MiddleLeft);
    Label("TxtTag", t, "★★★★★  Free on the store", {0, 0.5f}, {110, -22}, {380, 28}, 19, {0.95f, 0.62f, 0.05f, 1}, false,
          TextAnchor::MiddleLeft);
    InstallPill(t, {1, 0.5f}, {-16, 0}, {190, 58});
    AdBadge(t, {0, 1}, {4, -4});
    return b->gameObject();
}

GameObject* BuildMediumRectangle() {
    Vector2 size{300, 250};
    Button* b = UnitRoot("BtnBannerSelfAds2", size, L::Card(size, L::kFrame, L::kFrameBottom, {0.75f, 0.78f, 0.88f, 1}, 14));
    Transform* t = b->transform();
    // A wide 16:9 picture in this unit, but still named "ImgIcon" like in the other units. It ends
    // 168 from the top, leaving 82 for the name and the pill.
    Picture("ImgIcon", t, {0.5f, 1}, {0, -6}, {288, 162});
    // Ends at 162, only 2 short of the pill's left edge at 164, so neither can be widened without
    // moving the other.
    Label("TxtName", t, "", {0, 0}, {12, 12}, {150, 56}, 20, L::kInk, true, TextAnchor::MiddleLeft);
    InstallPill(t, {1, 0}, {-10, 14}, {126, 46}, 18);
    AdBadge(t, {0, 1}, {8, -8});
    return b->gameObject();
}

GameObject* BuildIcon() {
    Vector2 size{112, 112};
    Button* b = UnitRoot("BtnIconSelfAds", size, L::Card(size, L::kFrame, L::kFrameBottom, L::kGold, 26));
    Picture("ImgIcon", b->transform(), kCentre, {0, 0}, {100, 100});
    // Hangs 8 outside the upper right corner, so the unit takes up slightly more room than its 112
    // by 112 size.
    AdBadge(b->transform(), {1, 1}, {8, 8});
    return b->gameObject();
}

// Only stores `build`; nothing is constructed here. A template already present at the path is
// kept, which makes repeated calls harmless.
void RegisterOnce(const char* path, std::function<GameObject*()> build) {
    if (!Resources::LoadTemplate(path)) Resources::RegisterTemplate(path, Template{path, std::move(build)});
}
}  // namespace

// Has to run before one of these paths is loaded; SelfAdsMgr::GetCanvas calls it each time. The
// bool fixed in each canvas entry picks the shape and must agree with the H or V path it is stored
// under, because the panel names inside the canvas depend on it.
void Register() {
    RegisterOnce(kMoreCanvasH, [] { return BuildMoreCanvas(false); });
    RegisterOnce(kMoreCanvasV, [] { return BuildMoreCanvas(true); });
    RegisterOnce(kFullCanvasH, [] { return BuildFullCanvas(false); });
    RegisterOnce(kFullCanvasV, [] { return BuildFullCanvas(true); });
    RegisterOnce(kBannerCanvasH, [] { return BuildBannerCanvas(false); });
    RegisterOnce(kBannerCanvasV, [] { return BuildBannerCanvas(true); });
    RegisterOnce(SdkSelfAds::kBannerTemplate, BuildBanner);
    RegisterOnce(SdkSelfAds::kMediumRectangleTemplate, BuildMediumRectangle);
    RegisterOnce(SdkSelfAds::kIconTemplate, BuildIcon);
}
}  // namespace SelfAdsTemplates
