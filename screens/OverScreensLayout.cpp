/*
 * Assembles the game-over screen, its extra offers and the bonus reel out of plain widgets, and
 * hands the ones that change to the component that drives them. The game-over screen has two
 * full-screen pages under one root, continue and results, both built hidden. The rate and car
 * offers are not built with it: the presenter receives templates whose functions build them on
 * demand. Each public builder opens a BuildScope first, so its components wake only after their
 * fields are filled.
 */
#include "screens/OverScreensLayout.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Bonus.h"
#include "screens/OverTanKuang.h"
#include "screens/OverViewPresenter.h"
#include "screens/RatePanel.h"
#include "screens/ScreenLayout.h"
#include "screens/UiTransform.h"
#include "screens/anim/TangkuangAni.h"

namespace {
using L = ScreenLayout;

constexpr Color kDim{0, 0, 0, 0.75f};
constexpr Color kBox{0.12f, 0.14f, 0.2f, 0.95f};
constexpr Color kShade{0, 0, 0, 0.35f};
constexpr Color kGold{1, 0.8f, 0.2f, 1};

// Components wake once the whole tree is there, with their fields set.
struct BuildScope {
    BuildScope() { Engine::Get().BeginBuild(); }
    // Ending the build in the destructor covers every way out of a builder, and happens after the
    // last field is set.
    ~BuildScope() { Engine::Get().EndBuild(); }
    // A copy would call EndBuild a second time for one BeginBuild, so copying is ruled out.
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// The size passed at creation does not matter, because Stretch then fits the image to its parent.
Image* StretchedImage(const std::string& name, Transform* parent, Color color) {
    Image* img = DefaultControls::CreateImage(name, parent, {100, 100}, color);
    DefaultControls::Stretch(img->rectTransform());
    return img;
}

// A popup's root: a light shade over the whole screen that catches the pointer, so the
// page behind waits (and keys and pad stay on the popup's buttons) until it closes.
Image* Modal(const std::string& name, Transform* parent) { return StretchedImage(name, parent, kShade); }

// One results row: label on the left, then the figure and the coins it earned.
struct Row {
    Text* figure;
    Text* coins;
};
// Rows step down by 44 and are 40 high, leaving 4 between them: index 0 sits at -96 and index 5 at
// -316. The two texts that change are returned, while the label is fixed here.
Row AddRow(const std::string& name, Transform* parent, const std::string& label, int index) {
    RectTransform* row = L::Place(DefaultControls::CreateObject(name, parent), L::Top,
                                  {0, -96.0f - 44.0f * static_cast<float>(index)}, {560, 40});
    Transform* t = row->transform();
    L::AddText("Label", t, label, L::Left, {0, 0}, {220, 40}, 22, TextAnchor::MiddleLeft);
    Text* figure = L::AddText("Figure", t, "0", L::Centre, {40, 0}, {160, 40}, 22, TextAnchor::MiddleRight);
    Text* coins = L::AddText("Coins", t, "0", L::Right, {0, 0}, {140, 40}, 22, TextAnchor::MiddleRight, kGold);
    return {figure, coins};
}

void BuildContinuePage(OverViewPresenter* p, Transform* root) {
    Image* page = StretchedImage("imgCrashed", root, kDim);
    Transform* t = page->transform();
    // The titles sit below the top banner strip the screen shows.
    L::AddText("txtCrashed", t, "CRASHED!", L::Top, {0, -50}, {500, 60}, 44, TextAnchor::MiddleCenter,
               Color::red());
    Image* popup = L::AddImage("tangkuang", t, L::Centre, {0, 20}, {240, 240}, kBox);
    Image* fill = L::AddFilledImage("imgTime", popup->transform(), L::Centre, {0, 20}, {160, 160},
                                    Image::FillMethod::Radial360, 2, kGold);
    L::AddText("txtContinue", popup->transform(), "CONTINUE?", L::Bottom, {0, 12}, {220, 36}, 24);
    // The countdown component sits on the popup box and is given the radial image to work on; the
    // presenter keeps the component, not the image.
    TangkuangAni* countdown = popup->gameObject()->AddComponent<TangkuangAni>();
    countdown->img = fill;
    p->imgCrashed = page;
    p->tangkuangAni = countdown;
    p->btnFree = L::AddButton("btnFree", t, "FREE CONTINUE", L::Bottom, {-130, 30}, {220, 56}, 22);
    p->btnCancel = L::AddButton("btnCancel", t, "NO THANKS", L::Bottom, {130, 30}, {220, 56}, 22);
    // Both pages start hidden on their own, so showing the common root does not bring either of
    // them up.
    page->gameObject()->SetActive(false);
}

// Fills the page with six rows and gives the presenter a figure and a coins text for each of the
// first five. A new row needs the next free index, or it would land on top of another.
void BuildResultsPage(OverViewPresenter* p, Transform* root) {
    Image* page = StretchedImage("imgOver", root, kDim);
    p->imgOver = page;
    Transform* t = page->transform();
    L::AddText("txtTitle", t, "RESULTS", L::Top, {0, -52}, {400, 56}, 40);
    Row score = AddRow("rowScore", t, "Score", 0);
    Row distance = AddRow("rowDistance", t, "Distance (km)", 1);
    Row miss = AddRow("rowMiss", t, "Near passes", 2);
    Row highSpeed = AddRow("rowHighSpeed", t, "High speed (s)", 3);
    Row errorRoad = AddRow("rowErrorRoad", t, "Wrong way (s)", 4);
    Row total = AddRow("rowTotal", t, "Total", 5);
    // The total has coins but no figure of its own, so the default 0 in that column is blanked and
    // only its coins text is passed on.
    total.figure->text("");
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

    Button* restart = L::AddButton("btnRestart", t, "COLLECT x3", L::Bottom, {-150, 24}, {220, 56}, 22);
    // The text is a child of the button, so it moves and hides with it.
    p->txtX3 = L::AddText("txtX3", restart->transform(), "0", L::Top, {0, 30}, {220, 30}, 22, TextAnchor::MiddleCenter,
                          kGold);
    p->btnRestart = restart;
    p->btnMenu = L::AddButton("btnMenu", t, "GARAGE", L::Bottom, {150, 24}, {220, 56}, 22);
    p->btnRate = L::AddButton("btnRate", t, "RATE", L::BottomLeft, {16, 24}, {100, 44}, 18);
    p->btnShare = L::AddButton("btnShare", t, "SHARE", L::BottomRight, {-16, 24}, {100, 44}, 18);
    page->gameObject()->SetActive(false);
}

// The car number is captured by value because the function runs long after this call has returned.
// Car 3 gives a template named OverTanKuang3, while the object it builds is named plain
// OverTanKuang.
Template CarOffer(int32_t carid) {
    return {"OverTanKuang" + std::to_string(carid),
            [carid] { return OverScreensLayout::BuildOverTanKuang(nullptr, carid)->gameObject(); }};
}
}  // namespace

// The presenter sits on the outer panel and only the inner UIRoot is switched off, so the
// component itself stays active while the screen is hidden.
OverViewPresenter* OverScreensLayout::BuildOverViewPresenter(Transform* canvas) {
    BuildScope scope;
    RectTransform* panel = L::CreateGroup("OverView", canvas);
    auto* p = panel->gameObject()->AddComponent<OverViewPresenter>();
    RectTransform* root = L::CreateGroup("UIRoot", panel->transform());
    p->UIRoot = root->gameObject();
    BuildContinuePage(p, root->transform());
    BuildResultsPage(p, root->transform());
    // The prompt is built without a parent, and its builder opens a scope of its own, because this
    // one has long been closed when the template is used.
    p->rate = {"RatePanel", [] { return BuildRatePanel(nullptr)->gameObject(); }};
    p->car3 = CarOffer(3);
    p->car7 = CarOffer(7);
    root->gameObject()->SetActive(false);
    return p;
}

RatePanel* OverScreensLayout::BuildRatePanel(Transform* parent) {
    BuildScope scope;
    Image* shade = Modal("RatePanel", parent);
    Transform* t = DefaultControls::CreateImage("imgBox", shade->transform(), {440, 240}, kBox)->transform();
    L::AddText("txtRate", t, "Enjoying the ride?\nRate us in the store!", L::Top, {0, -30}, {400, 100}, 24);
    // The component goes on the shade, the root of the popup, so the object a template gets back
    // from it includes the backdrop as well as the box.
    auto* panel = shade->gameObject()->AddComponent<RatePanel>();
    panel->btnRate = L::AddButton("btnRate", t, "RATE", L::Bottom, {-90, 24}, {160, 52}, 22);
    panel->btnCanel = L::AddButton("btnCanel", t, "LATER", L::Bottom, {90, 24}, {160, 52}, 22);
    panel->btnCanel->isCancel(true);
    return panel;
}

// Here the car number reaches only the title; it is not stored in the offer, which is why the
// caller still has to pass it through Init.
OverTanKuang* OverScreensLayout::BuildOverTanKuang(Transform* parent, int32_t carid) {
    BuildScope scope;
    Image* shade = Modal("OverTanKuang", parent);
    Transform* t = DefaultControls::CreateImage("imgBox", shade->transform(), {460, 280}, kBox)->transform();
    L::AddText("txtTitle", t, "FREE CAR " + std::to_string(carid) + "!", L::Top, {0, -20}, {400, 50}, 32, TextAnchor::MiddleCenter,
               kGold);
    L::AddText("txtInfo", t, "Watch videos to unlock it", L::Centre, {0, 30}, {400, 40}, 22);
    auto* offer = shade->gameObject()->AddComponent<OverTanKuang>();
    offer->carPrice = L::AddText("carPrice", t, "x 0", L::Centre, {0, -20}, {200, 44}, 30);
    offer->btnBuy = L::AddButton("btnBuy", t, "WATCH", L::Bottom, {0, 24}, {200, 56}, 24);
    offer->btnCanel = L::AddButton("btnCanel", t, "X", L::TopRight, {-8, -8}, {44, 44}, 22);
    offer->btnCanel->isCancel(true);
    return offer;
}

Bonus* OverScreensLayout::BuildBonus(Transform* canvas) {
    BuildScope scope;
    constexpr int kPictures = 6;
    constexpr float kWidth = 160;
    Image* panel = L::AddImage("BonusPanel", canvas, L::Centre, {0, 0}, {640, 320}, kBox);
    Transform* t = panel->transform();
    RectTransform* reel = L::CreateGroup("Reel", t);
    auto* bonus = panel->gameObject()->AddComponent<Bonus>();
    // The pictures are as wide as their spacing, so they touch without gaps: their x positions run
    // -400, -240, -80, 80, 240 and 400.
    for (int i = 0; i < kPictures; ++i) {
        // The cast keeps this from being an integer division, which would give 0 for every
        // picture. The value runs from 0 to 5/6, so picture 0 gets red 0.3 and green 0.9, and
        // picture 3 gets 0.65 and 0.6.
        float hue = static_cast<float>(i) / kPictures;
        Image* pic = L::AddImage("imgBonus" + std::to_string(i), reel->transform(), L::Centre, {0, 20},
                                 {kWidth, 140}, {0.3f + 0.7f * hue, 0.9f - 0.6f * hue, 0.5f, 1});
        // Six pictures side by side, the first at the left edge of the recycle line.
        UiTransform::LocalPosition(pic->transform(), {-400.0f + kWidth * static_cast<float>(i), 20, 0});
        // Pictures are added from left to right, so the list order matches their starting order on
        // screen.
        bonus->imgBonus.push_back(pic);
    }
    // The marker is created after the reel, so it is drawn over the pictures, and its low alpha
    // lets them show through. It is 8 wider and 10 taller than a picture.
    bonus->check = L::AddImage("check", t, L::Centre, {0, 20}, {kWidth + 8, 150}, {1, 1, 1, 0.35f});
    Button* start = L::AddButton("btnBonusStart", t, "SPIN", L::Bottom, {-90, 16}, {160, 52}, 22);
    Button* back = L::AddButton("btnBonusBack", t, "BACK", L::Bottom, {90, 16}, {160, 52}, 22);
    bonus->btnBonusStart = start;
    bonus->btnBonusBack = back;
    // The buttons hold a Ref and test it, so a click after the reel is destroyed does nothing.
    Ref<Bonus> self(bonus);
    start->onClick.AddListener([self] {
        if (self) self->StartBonusGame();
    });
    back->onClick.AddListener([self] {
        if (self) self->BackBonusGame();
    });
    return bonus;
}
