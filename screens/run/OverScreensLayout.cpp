/*
 * Builds the widget trees shown once a run has ended: the continue and results pages under one
 * presenter, the rating and free-car popups, and the bonus reel. Each public builder opens a build
 * scope, creates the tree, adds the component that drives it and fills that component's fields
 * before the scope closes. The two pages are made at once but hidden, while the popups are handed
 * to the presenter as templates whose builders run later. Nothing here decides when a page or
 * popup appears.
 */
#include "screens/run/OverScreensLayout.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "screens/run/Bonus.h"
#include "screens/run/CoinBurst.h"
#include "screens/run/OverTanKuang.h"
#include "screens/run/OverViewPresenter.h"
#include "screens/run/RatePanel.h"
#include "screens/ScreenLayout.h"
#include "screens/UiTransform.h"
#include "screens/anim/TangkuangAni.h"

namespace {
using L = ScreenLayout;
using Style = UiKit::Style;

constexpr Color kDim{0.02f, 0.04f, 0.1f, 0.72f};
constexpr Color kShade{0.02f, 0.04f, 0.1f, 0.45f};
constexpr Color kCaption{0.12f, 0.37f, 0.82f, 1.0f};
constexpr Color kCoins{0.88f, 0.55f, 0.0f, 1.0f};   // gold that reads on cream

// Components wake once the whole tree is there, with their fields set.
struct BuildScope {
    BuildScope() { Engine::Get().BeginBuild(); }
    ~BuildScope() { Engine::Get().EndBuild(); }
    // A copy would call EndBuild a second time for one BeginBuild, so copying is ruled out. The
    // destructor closes the scope on every way out of a builder, after the return value has been
    // worked out.
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// The 100 by 100 size is only a starting value, as Stretch then fits the image to its parent.
Image* StretchedImage(const std::string& name, Transform* parent, Color color) {
    Image* img = DefaultControls::CreateImage(name, parent, {100, 100}, color);
    DefaultControls::Stretch(img->rectTransform());
    return img;
}

// A popup's root: a light shade over the whole screen that catches the pointer, so the
// page behind waits (and keys and pad stay on the popup's buttons) until it closes.
Image* Modal(const std::string& name, Transform* parent) { return StretchedImage(name, parent, kShade); }

// A popup's box: a kit panel centred on the screen.
Transform* Box(Transform* shade, Vector2 size) {
    Image* box = DefaultControls::CreateImage("imgBox", shade, size, Color::white());
    UiKit::SkinPanel(box, "panel");
    return box->transform();
}

// Mind the argument order: here the colour comes before the alignment, while L::AddText takes the
// alignment first. The defaults give centred ink-coloured text.
Text* InkText(const std::string& name, Transform* parent, const std::string& text, Vector2 anchor, Vector2 offset,
              Vector2 size, int fontSize, Color colour = L::kInk, TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = L::AddText(name, parent, text, anchor, offset, size, fontSize, align, colour);
    t->fontStyle(FontStyle::Bold);
    return t;
}

// A big title in white on the dimmed road, with a shadow.
Text* Headline(const std::string& name, Transform* parent, const std::string& text, float y, int fontSize, Color c) {
    Text* t = L::AddText(name, parent, text, L::Top, {0, y}, {520, 60}, fontSize);
    UiKit::StyleLabel(t);
    // Set after StyleLabel so that the caller's colour has the last word over whatever the style
    // applies.
    t->color(c);
    return t;
}

// One results row: label on the left, then the figure and the coins it earned (with a coin).
struct Row {
    // Both pointers refer to texts that live in the row's tree; the row struct only carries them
    // back so the page can hand them to the presenter.
    Text* figure;
    Text* coins;
};
// Rows are 36 high at a step of 38, which leaves 2 units between them. Index 0 starts at -128 and
// index 5 at -128 - 190 = -318, ending at -354, inside a board that ends at -382. A row at index 6
// would run to -392 and cross that edge.
constexpr float kRowTop = -128, kRowStep = 38;
Row AddRow(const std::string& name, Transform* parent, const std::string& label, int index) {
    RectTransform* row = L::Place(DefaultControls::CreateObject(name, parent), L::Top,
                                  {0, kRowTop - kRowStep * static_cast<float>(index)}, {520, 36});
    Transform* t = row->transform();
    InkText("Label", t, label, L::Left, {0, 0}, {220, 36}, 19, kCaption, TextAnchor::MiddleLeft);
    Text* figure = InkText("Figure", t, "0", L::Centre, {50, 0}, {150, 36}, 21, L::kInk, TextAnchor::MiddleRight);
    Text* coins = InkText("Coins", t, "0", L::Right, {-34, 0}, {110, 36}, 21, kCoins, TextAnchor::MiddleRight);
    UiKit::AddIcon(t, "icon_coin", {244, 0}, {26, 26}, "Coin");
    return {figure, coins};
}

// Fills the presenter's fields for the continue offer: the page, the countdown and the two answers
// to it.
void BuildContinuePage(OverViewPresenter* p, Transform* root) {
    Image* page = StretchedImage("imgCrashed", root, kDim);
    Transform* t = page->transform();
    // The titles sit below the top banner strip the screen shows.
    Headline("txtCrashed", t, "CRASHED!", -56, 46, {1.0f, 0.32f, 0.36f, 1.0f});
    // The radial timer: its ring drains from the top, clockwise, as the offer runs out.
    Image* popup = L::AddSprite("tangkuang", t, "ring_track", L::Centre, {0, 20}, {200, 200});
    // Same size and centre as the ring_track sprite beneath it, so the track shows through
    // wherever the ring has drained.
    Image* fill = L::AddFilledImage("imgTime", popup->transform(), L::Centre, {0, 0}, {200, 200},
                                    Image::FillMethod::Radial360, 2);
    fill->sprite(UiKit::Get("ring_fill"));
    fill->raycastTarget(false);
    UiKit::AddIcon(popup->transform(), "icon_play", {4, 14}, {64, 64});
    UiKit::StyleLabel(L::AddText("txtContinue", popup->transform(), "CONTINUE?", L::Centre, {0, -34}, {180, 30}, 20));
    // The countdown component sits on the ring's object and is told which image to drain. Its img
    // must be set before the build scope closes, because the component wakes then.
    TangkuangAni* countdown = popup->gameObject()->AddComponent<TangkuangAni>();
    countdown->img = fill;
    p->imgCrashed = page;
    p->tangkuangAni = countdown;
    p->btnFree = L::AddKitButton("btnFree", t, "FREE CONTINUE", L::Bottom, {-130, 30}, {240, 62}, Style::Amber,
                                 "icon_play", 21);
    p->btnCancel = L::AddKitButton("btnCancel", t, "NO THANKS", L::Bottom, {130, 30}, {220, 62}, Style::Stop,
                                   "icon_close", 21);
    // The page starts hidden, and so does the UIRoot above it, so both have to be switched on
    // before it can be seen.
    page->gameObject()->SetActive(false);
}

// Lays out the results and passes each row's two texts to the matching presenter fields. The
// figures start as placeholder zeros.
void BuildResultsPage(OverViewPresenter* p, Transform* root) {
    Image* page = StretchedImage("imgOver", root, kDim);
    p->imgOver = page;
    Transform* t = page->transform();
    // The board reaches from 100 to 382 below the top. On a layout 480 high the main buttons start
    // at 480 - 22 - 62 = 396, so making the board more than 14 units taller would run it into
    // them.
    L::AddPanel("imgBoard", t, L::Top, {0, -100}, {580, 282})->raycastTarget(false);
    Headline("txtTitle", t, "RESULTS", -48, 38, Color::white());
    UiKit::AddIcon(t, "icon_trophy", {-130, 162}, {44, 44}, "Trophy");
    Row score = AddRow("rowScore", t, "Score", 0);
    Row distance = AddRow("rowDistance", t, "Distance (km)", 1);
    Row miss = AddRow("rowMiss", t, "Near passes", 2);
    Row highSpeed = AddRow("rowHighSpeed", t, "High speed (s)", 3);
    Row errorRoad = AddRow("rowErrorRoad", t, "Wrong way (s)", 4);
    Row total = AddRow("rowTotal", t, "TOTAL", 5);
    // The total has no figure of its own, only coins, so the placeholder zero AddRow puts there is
    // blanked and the text is not handed to the presenter.
    total.figure->text("");
    total.coins->fontSize(26);
    p->txtScore = score.figure;
    p->txtScoreCoins = score.coins;
    p->txtDistance = distance.figure;
    p->txtDistanceCoins = distance.coins;
    p->txtMiss = miss.figure;
    p->txtMissCoins = miss.coins;
    p->txtHighSpeedTime = highSpeed.figure;
    p->txtHighSpeedCoins = highSpeed.coins;
    p->txtErrorRoadTime = errorRoad.figure;
    p->txtErrorRoadCoins = errorRoad.coins;
    p->txtTotalCoins = total.coins;
    // The burst plays over the total's coins as they are paid.
    Image* burst = L::AddSprite("CoinBurst", total.coins->transform(), "coin_burst", L::Right, {40, 0}, {200, 200});
    // The burst is a child of the total's coins text, so it follows that text if the row moves. It
    // starts inactive, and the presenter gets the object itself so that it can switch it on.
    burst->gameObject()->AddComponent<CoinBurst>();
    burst->gameObject()->SetActive(false);
    p->coinBurst = burst->gameObject();

    // Despite its name, btnRestart is the button that offers the tripled coins, and btnMenu is the
    // one labelled GARAGE.
    Button* restart = L::AddKitButton("btnRestart", t, "COLLECT x3", L::Bottom, {-140, 22}, {240, 62}, Style::Go,
                                      "icon_coin", 21);
    // What the triple pays, on a tag at the button's corner.
    Image* tag = L::AddPanel("X3Tag", restart->transform(), L::TopRight, {14, 16}, {100, 34}, "badge_stop");
    // The tag hangs over the button's corner, so it must not take the pointer or it could catch
    // taps meant for the button.
    tag->raycastTarget(false);
    // A child of the button, not of the tag, and made after the tag so that it draws on top. The
    // tag is 100 wide and ends 14 past the corner, the text 92 wide and ends 10 past, so both are
    // centred 36 units left of it.
    p->txtX3 = L::AddText("txtX3", restart->transform(), "0", L::TopRight, {10, 18}, {92, 30}, 19,
                          TextAnchor::MiddleCenter);
    UiKit::StyleLabel(p->txtX3.get());
    p->btnRestart = restart;
    p->btnMenu = L::AddKitButton("btnMenu", t, "GARAGE", L::Bottom, {140, 22}, {220, 62}, Style::Amber, "icon_back", 21);
    p->btnRate = L::AddKitButton("btnRate", t, "RATE", L::BottomLeft, {14, 22}, {112, 52}, Style::Sky, "icon_star", 16);
    p->btnShare = L::AddKitButton("btnShare", t, "SHARE", L::BottomRight, {-14, 22}, {112, 52}, Style::Sky,
                                  "icon_share", 16);
    page->gameObject()->SetActive(false);
}

// Nothing is built here: the template holds a name and a function that makes the popup when
// called. carid is captured by value because the function outlives this call, and it also goes
// into the name, which keeps the offers for cars 3 and 7 apart.
Template CarOffer(int32_t carid) {
    return {"OverTanKuang" + std::to_string(carid),
            [carid] { return OverScreensLayout::BuildOverTanKuang(nullptr, carid)->gameObject(); }};
}
}  // namespace

OverViewPresenter* OverScreensLayout::BuildOverViewPresenter(Transform* canvas) {
    BuildScope scope;
    RectTransform* panel = L::CreateGroup("OverView", canvas);
    // Added first so that the page builders can fill its fields; the open scope keeps it from
    // waking until they have.
    auto* p = panel->gameObject()->AddComponent<OverViewPresenter>();
    RectTransform* root = L::CreateGroup("UIRoot", panel->transform());
    p->UIRoot = root->gameObject();
    BuildContinuePage(p, root->transform());
    BuildResultsPage(p, root->transform());
    // The builder opens its own scope when it runs, since the one around this function has closed
    // by then. It passes no parent, so the popup is made outside this canvas tree.
    p->rate = {"RatePanel", [] { return BuildRatePanel(nullptr)->gameObject(); }};
    p->car3 = CarOffer(3);
    p->car7 = CarOffer(7);
    // Only UIRoot is hidden. The panel that carries the presenter stays active, so the presenter
    // can still wake and later show its pages.
    root->gameObject()->SetActive(false);
    return p;
}

RatePanel* OverScreensLayout::BuildRatePanel(Transform* parent) {
    BuildScope scope;
    Image* shade = Modal("RatePanel", parent);
    Transform* t = Box(shade->transform(), {460, 270});
    // Five stars 44 units apart, at -88, -44, 0, 44 and 88, so the line is centred on the box.
    for (int i = 0; i < 5; ++i)
        UiKit::AddIcon(t, "icon_star", {-88.0f + 44.0f * static_cast<float>(i), 82}, {42, 42},
                       "Star" + std::to_string(i));
    InkText("txtRate", t, "Enjoying the ride?\nRate us in the store!", L::Top, {0, -64}, {400, 90}, 24);
    // The component goes on the shade, not on the box, because the shade is the popup's root:
    // removing or hiding that object takes the box with it.
    auto* panel = shade->gameObject()->AddComponent<RatePanel>();
    panel->btnRate = L::AddKitButton("btnRate", t, "RATE", L::Bottom, {-92, 26}, {170, 58}, Style::Amber, "icon_star", 22);
    panel->btnCanel = L::AddKitButton("btnCanel", t, "LATER", L::Bottom, {92, 26}, {170, 58}, Style::Sky, "icon_close", 22);
    panel->btnCanel->isCancel(true);
    return panel;
}

// Like the rating popup, it puts its component on the shade, so the object a template hands out is
// the whole popup.
OverTanKuang* OverScreensLayout::BuildOverTanKuang(Transform* parent, int32_t carid) {
    BuildScope scope;
    Image* shade = Modal("OverTanKuang", parent);
    Transform* t = Box(shade->transform(), {480, 300});
    L::AddSprite("Rays", t, "unlock_rays", L::Top, {0, 40}, {200, 200});
    InkText("txtTitle", t, "FREE CAR " + std::to_string(carid) + "!", L::Top, {0, -26}, {400, 50}, 32, kCoins);
    InkText("txtInfo", t, "Watch videos to unlock it", L::Centre, {0, 28}, {400, 40}, 21);
    auto* offer = shade->gameObject()->AddComponent<OverTanKuang>();
    UiKit::AddIcon(t, "icon_lock", {-60, -18}, {40, 40}, "Lock")->color(L::kInk);   // white glyph, inked
    // Starts as the placeholder "x 0"; the real count has to be written through carPrice.
    offer->carPrice = InkText("carPrice", t, "x 0", L::Centre, {10, -18}, {120, 44}, 30);
    offer->btnBuy = L::AddKitButton("btnBuy", t, "WATCH", L::Bottom, {0, 26}, {210, 60}, Style::Amber, "icon_play", 24);
    offer->btnCanel = L::AddKitButton("btnCanel", t, "", L::TopRight, {-4, -4}, {52, 52}, Style::Stop, "icon_close");
    offer->btnCanel->isCancel(true);
    return offer;
}

// Builds the reel, its centre marker and the two buttons. The pictures share a group of their own,
// apart from the marker and buttons.
Bonus* OverScreensLayout::BuildBonus(Transform* canvas) {
    BuildScope scope;
    constexpr int kPictures = 6;
    constexpr float kWidth = 160;
    Image* panel = L::AddPanel("BonusPanel", canvas, L::Centre, {0, 0}, {640, 320});
    Transform* t = panel->transform();
    RectTransform* reel = L::CreateGroup("Reel", t);
    auto* bonus = panel->gameObject()->AddComponent<Bonus>();
    // With a width of 160 the pictures are centred at -400, -240, -80, 80, 240 and 400. The panel
    // is 640 wide, so the middle four fill it exactly and the outer two start just beyond its
    // edges. A change to kWidth or kPictures also needs a new starting position.
    for (int i = 0; i < kPictures; ++i) {
        // The cast matters: integer division would give 0 for every index below 6 and make all the
        // pictures the same colour. As written, red rises from 0.3 to about 0.88 and green falls
        // from 0.9 to 0.4.
        float hue = static_cast<float>(i) / kPictures;
        Image* pic = L::AddImage("imgBonus" + std::to_string(i), reel->transform(), L::Centre, {0, 20},
                                 {kWidth, 140}, {0.3f + 0.7f * hue, 0.9f - 0.6f * hue, 0.5f, 1});
        // Six pictures side by side, the first at the left edge of the recycle line.
        UiTransform::LocalPosition(pic->transform(), {-400.0f + kWidth * static_cast<float>(i), 20, 0});
        // Added from left to right, so the index in imgBonus matches the starting order on screen.
        bonus->imgBonus.push_back(pic);
    }
    // Made after the reel so that it draws over the pictures. It is 8 units wider and 10 taller
    // than a picture, which leaves a rim of 4 and 5 units around one that stops at the centre.
    bonus->check = L::AddImage("check", t, L::Centre, {0, 20}, {kWidth + 8, 150}, {1, 1, 1, 0.35f});
    Button* start = L::AddKitButton("btnBonusStart", t, "SPIN", L::Bottom, {-90, 18}, {170, 56}, Style::Amber,
                                    "icon_play", 22);
    Button* back = L::AddKitButton("btnBonusBack", t, "BACK", L::Bottom, {90, 18}, {170, 56}, Style::Sky, "icon_back", 22);
    bonus->btnBonusStart = start;
    bonus->btnBonusBack = back;
    // The listeners capture a Ref and test it before each call, so a click that finds it empty
    // does nothing.
    Ref<Bonus> self(bonus);
    start->onClick.AddListener([self] {
        if (self) self->StartBonusGame();
    });
    back->onClick.AddListener([self] {
        if (self) self->BackBonusGame();
    });
    return bonus;
}
