#include "scenes/start/CarsViewLayout.h"

#include <iterator>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/start/GarageColourLayout.h"
#include "scenes/start/GarageSet.h"
#include "scenes/start/GarageStyle.h"
#include "screens/CarsViewPresenter.h"
#include "screens/MessageWindow.h"
#include "screens/MessageWindowLayout.h"
#include "screens/ScreenLayout.h"
#include "screens/UiTransform.h"
#include "screens/anim/CoinPartic.h"
#include "screens/anim/IMGAni.h"
#include "screens/anim/UnLockAni.h"
#include "screens/anim/UpSuccessAni.h"
#include "screens/garage/CameraRotate.h"
#include "screens/garage/DragCamera.h"
#include "screens/garage/GarageTour.h"
#include "screens/garage/InputRotate.h"

namespace {
using L = ScreenLayout;
namespace S = GarageStyle;

// The statistics page: flush with the right edge of the screen.
const Vector2 kPageSize{320, 262};
constexpr float kRowTop = 44, kRowStep = 52;
const Vector2 kRowSize{214, 44};
const Vector2 kUpSize{76, 42};
constexpr float kUpMargin = 4;   // the upgrade buttons' gap to the screen edge

Image* Plain(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size, Color color) {
    Image* img = L::AddImage(name, parent, anchor, offset, size, color);
    img->raycastTarget(false);
    return img;
}

Image* CoinIcon(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, float d) {
    Image* coin = Plain(name, parent, anchor, offset, {d, d}, Color::white());
    coin->sprite(S::Disc(d, S::kGold, S::kAccentDark, d * 0.12f));
    return coin;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 anchor, Vector2 offset,
            Vector2 size, int fontSize, TextAnchor align = TextAnchor::MiddleCenter, Color color = S::kInk, bool bold = false) {
    Text* t = L::AddText(name, parent, text, anchor, offset, size, fontSize, align, color);
    if (bold) t->fontStyle(FontStyle::Bold);
    return t;
}

Button* StyledButton(const std::string& name, Transform* parent, const std::string& label, Vector2 anchor, Vector2 offset,
                     Vector2 size, Color top, Color bottom, int fontSize = S::kButtonSize) {
    Button* b = L::AddButton(name, parent, label, anchor, offset, size, fontSize);
    S::StyleButton(b, size, top, bottom);
    return b;
}

struct StatRow {
    const char* row;      // the row object: the value text's parent
    const char* label;
    const char* value, *bar, *max, *button, *price, *effect;
    Color barColor;
};
const StatRow kRows[4] = {
    {"SPD", "TOP SPEED", "txtSpeed", "imgSpeed", "imgMaxSpeed", "btnUpSpeed", "txtSpeedUpCoins", "upSpeed", S::kSpeedBar},
    {"BRAKE", "BRAKES", "txtBrake", "imgBrake", "imgMaxBrake", "btnUpBrake", "txtBrakeUpCoins", "upBrake", S::kBrakeBar},
    {"FUEL", "NITRO", "txtFuel", "imgFuel", "imgMaxFuel", "btnUpFuel", "txtFuelUpCoins", "upFuel", S::kFuelBar},
    {"ACC", "ACCELERATION", "txtAcc", "imgAcc", "imgMaxAcc", "btnUpAcc", "txtAccUpCoins", "upAcc", S::kAccBar},
};

struct RowWidgets {
    Text* value;
    Image* bar;
    Image* max;
    Button* button;
    Text* price;
    UpSuccessAni* effect;
};

RowWidgets BuildRow(const StatRow& r, int i, Transform* page) {
    RowWidgets w{};
    const float top = -kRowTop - kRowStep * static_cast<float>(i);
    RectTransform* row = L::Place(DefaultControls::CreateObject(r.row, page), L::TopLeft, {14, top}, kRowSize);
    Transform* t = row->transform();
    Label("Label", t, r.label, L::TopLeft, {0, 0}, {140, 20}, S::kLabelSize, TextAnchor::MiddleLeft, S::kInkDim, true);
    w.value = Label(r.value, t, "0", L::TopRight, {0, 0}, {70, 22}, 18, TextAnchor::MiddleRight, S::kInk, true);
    S::Shade(w.value);
    Image* back = Plain("BarBack", t, L::BottomLeft, {0, 6}, {kRowSize.x, 12}, Color::white());
    back->sprite(S::Rounded({kRowSize.x, 12}, 6, S::kBarBack, S::kBarBack));
    w.bar = L::AddFilledImage(r.bar, t, L::BottomLeft, {0, 6}, {kRowSize.x, 12}, Image::FillMethod::Horizontal, 0, r.barColor);
    w.bar->sprite(S::Rounded({kRowSize.x, 12}, 6, Color::white(), Color(0.78f, 0.78f, 0.78f, 1)));
    w.bar->raycastTarget(false);
    w.max = Plain(r.max, t, L::TopRight, {-76, -1}, {40, 19}, Color::white());
    w.max->sprite(S::Rounded({40, 19}, 6, S::kGold, S::kAccent));
    Label("Text", w.max->transform(), "MAX", L::Centre, {0, 0}, {40, 19}, 12, TextAnchor::MiddleCenter, {0.2f, 0.1f, 0, 1}, true);
    w.max->gameObject()->SetActive(false);

    // The upgrade button at the page's right edge, level with the row's bar.
    const Vector2 at{-kUpMargin, top - (kRowSize.y - kUpSize.y) * 0.5f};
    w.button = StyledButton(r.button, page, "", L::TopRight, at, kUpSize, S::kAccent, S::kAccentDark);
    Transform* b = w.button->transform();
    Label("Caption", b, "UPGRADE", L::Top, {0, -3}, {kUpSize.x, 14}, 10, TextAnchor::MiddleCenter, S::kInk, true);
    CoinIcon("Coin", b, L::BottomLeft, {7, 6}, 14);
    w.price = Label(r.price, b, "0", L::BottomRight, {-6, 3}, {50, 20}, 14, TextAnchor::MiddleRight, S::kInk, true);
    S::Shade(w.price);

    // "+1" flies up from the button when a level is bought.
    Text* up = Label(r.effect, page, "+1", L::TopRight, at, kUpSize, 22, TextAnchor::MiddleCenter, S::kGold, true);
    S::Shade(up);
    w.effect = up->gameObject()->AddComponent<UpSuccessAni>();
    w.effect->currentPos = UiTransform::LocalPosition(up->transform());
    w.effect->targetPos = w.effect->currentPos + Vector3(0, 34, 0);
    up->gameObject()->SetActive(false);
    return w;
}

Image* StatisticsPage(CarsViewPresenter* p, Transform* root) {
    Image* page = L::AddImage("imgData", root, L::Right, {0, 4}, kPageSize, Color::white());
    S::Panel(page, kPageSize, 12);
    Transform* t = page->transform();
    Label("txtTitle", t, "PERFORMANCE", L::TopLeft, {14, -10}, {200, 24}, 16, TextAnchor::MiddleLeft, S::kAccent, true);
    RowWidgets rows[4];
    for (int i = 0; i < 4; ++i) rows[i] = BuildRow(kRows[i], i, t);
    p->txtSpeed = rows[0].value, p->imgSpeed = rows[0].bar, p->imgMaxSpeed = rows[0].max, p->btnUpSpeed = rows[0].button;
    p->txtSpeedUpCoins = rows[0].price, p->upSpeed = rows[0].effect;
    p->txtBrake = rows[1].value, p->imgBrake = rows[1].bar, p->imgMaxBrake = rows[1].max, p->btnUpBrake = rows[1].button;
    p->txtBrakeUpCoins = rows[1].price, p->upBrake = rows[1].effect;
    p->txtFuel = rows[2].value, p->imgFuel = rows[2].bar, p->imgMaxFuel = rows[2].max, p->btnUpFuel = rows[2].button;
    p->txtFuelUpCoins = rows[2].price, p->upFuel = rows[2].effect;
    p->txtAcc = rows[3].value, p->imgAcc = rows[3].bar, p->imgMaxAcc = rows[3].max, p->btnUpAcc = rows[3].button;
    p->txtAccUpCoins = rows[3].price, p->upAcc = rows[3].effect;
    p->imgData = page;
    return page;
}

void TopBar(CarsViewPresenter* p, Transform* root) {
    Image* bar = Plain("TopBar", root, L::Top, {0, 0}, {2000, 56}, Color::white());
    bar->sprite(S::Rounded({64, 56}, 0, {0.02f, 0.03f, 0.05f, 0.85f}, {0.02f, 0.03f, 0.05f, 0.0f}));
    p->btnBack = StyledButton("btnBack", root, "BACK", L::TopLeft, {10, -9}, {92, 36}, S::kCool, S::kCoolDark);
    p->btnBack->isCancel(true);
    Text* title = Label("txtTitle", root, "GARAGE", L::TopLeft, {116, -9}, {200, 36}, S::kTitleSize, TextAnchor::MiddleLeft,
                        S::kInk, true);
    S::Shade(title);

    // The balance, and free coins beside it.
    p->btnGetFree = StyledButton("btnGetFree", root, "FREE", L::TopRight, {-10, -9}, {84, 36}, S::kGo, S::kGoDark, 16);
    Image* purse = L::AddImage("imgCoins", root, L::TopRight, {-100, -9}, {150, 36}, Color::white());
    purse->raycastTarget(false);
    S::Panel(purse, {150, 36}, 18);
    CoinIcon("Coin", purse->transform(), L::Left, {8, 0}, 22);
    p->txtPlayerCoin = Label("txtPlayerCoin", purse->transform(), "0", L::Right, {-12, 0}, {110, 30}, 19, TextAnchor::MiddleRight,
                             S::kGold, true);
    S::Shade(p->txtPlayerCoin.get());

    // The coin effect: a ring of coins round the balance for a moment.
    RectTransform* burst = L::Place(DefaultControls::CreateObject("goldCoinsPF", root), L::TopRight, {-100, -9}, {150, 36});
    const Vector2 spots[] = {{-70, 14}, {-40, 24}, {-10, 18}, {22, 26}, {52, 12}, {-58, -16}, {-20, -22}, {30, -18}, {66, -10}};
    for (int i = 0; i < static_cast<int>(std::size(spots)); ++i)
        CoinIcon("Coin" + std::to_string(i), burst->transform(), L::Centre, spots[i], 12.0f + static_cast<float>(i % 3) * 3);
    burst->gameObject()->AddComponent<CoinPartic>();
    burst->gameObject()->SetActive(false);
    p->goldCoinsPF = burst->gameObject();

    // Settings, leaderboard, achievements, share.
    const char* names[] = {"btnSet", "btnRank", "btnLevel", "btnShare"};
    const char* labels[] = {"SETTINGS", "RANKING", "AWARDS", "SHARE"};
    Ref<Button>* fields[] = {&p->btnSet, &p->btnRank, &p->btnLevel, &p->btnShare};
    for (int i = 0; i < 4; ++i)
        *fields[i] = StyledButton(names[i], root, labels[i], L::TopRight, {-10.0f - 84.0f * static_cast<float>(3 - i), -52}, {78, 26},
                                  {0.22f, 0.26f, 0.36f, 0.95f}, {0.12f, 0.14f, 0.2f, 0.95f}, 12);
}

// The buy group (a locked car) and the play group (an unlocked one).
void LockGroups(CarsViewPresenter* p, Transform* root) {
    RectTransform* lock = L::CreateGroup("objLock", root);
    Transform* lt = lock->transform();
    // A lock badge over the car; the unlock burst plays from it.
    RectTransform* badge = L::Place(DefaultControls::CreateObject("unLockAni", lt), L::Top, {-170, -96}, {120, 120});
    auto* burst = badge->gameObject()->AddComponent<UnLockAni>();
    // Two starbursts that turn against each other while the unlock plays.
    Image* ray0 = Plain("image0", badge->transform(), L::Centre, {0, 0}, {170, 170}, Color::white());
    ray0->sprite(S::Burst(170, 8, {1, 0.82f, 0.3f, 0.9f}));
    Image* ray1 = Plain("image1", badge->transform(), L::Centre, {0, 0}, {130, 130}, Color::white());
    ray1->sprite(S::Burst(130, 5, {1, 0.95f, 0.7f, 0.8f}));
    burst->image0 = ray0->transform();
    burst->image1 = ray1->transform();
    Image* disc = Plain("Lock", badge->transform(), L::Centre, {0, 0}, {64, 64}, Color::white());
    disc->sprite(S::Disc(64, {0.16f, 0.18f, 0.24f, 0.95f}, S::kGold, 3));
    Label("Text", disc->transform(), "LOCKED", L::Centre, {0, 0}, {64, 20}, 11, TextAnchor::MiddleCenter, S::kGold, true);
    p->unLockAni = burst;

    Button* buy = StyledButton("btnBuyCar", lt, "", L::Bottom, {-140, 16}, {250, 58}, S::kGo, S::kGoDark);
    p->btnBuyCar = buy;
    Transform* bt = buy->transform();
    Label("Caption", bt, "UNLOCK", L::Left, {14, 0}, {96, 30}, 19, TextAnchor::MiddleLeft, S::kInk, true);
    // The two price groups: coins, or advertisements still to watch.
    RectTransform* coins = L::Place(DefaultControls::CreateObject("priceCoins", bt), L::Right, {-12, 0}, {112, 36});
    CoinIcon("Coin", coins->transform(), L::Left, {0, 0}, 22);
    p->txtCarCoinC = Label("txtCarCoinC", coins->transform(), "0", L::Right, {0, 0}, {84, 32}, 20, TextAnchor::MiddleRight, S::kInk, true);
    RectTransform* ads = L::Place(DefaultControls::CreateObject("priceAds", bt), L::Right, {-12, 0}, {100, 36});
    Image* tv = Plain("Ad", ads->transform(), L::Left, {0, 0}, {34, 24}, Color::white());
    tv->sprite(S::Rounded({34, 24}, 5, {1, 1, 1, 1}, {0.8f, 0.85f, 0.9f, 1}));
    Label("Text", tv->transform(), "AD", L::Centre, {0, 0}, {34, 24}, 12, TextAnchor::MiddleCenter, S::kGoDark, true);
    Label("x", ads->transform(), "x", L::Right, {-44, 0}, {20, 32}, 18, TextAnchor::MiddleRight, S::kInk, true);
    p->txtCarCoinA = Label("txtCarCoinA", ads->transform(), "0", L::Right, {0, 0}, {40, 32}, 20, TextAnchor::MiddleRight, S::kInk, true);
    p->objLock = lock->gameObject();

    RectTransform* next = L::CreateGroup("objNext", root);
    p->btnNext = StyledButton("btnNext", next->transform(), "PLAY", L::BottomRight, {-12, 16}, {200, 58}, S::kGo, S::kGoDark, 26);
    p->objNext = next->gameObject();
}
}  // namespace

CarsViewPresenter* CarsViewLayout::Build(Transform* canvas, const GarageSetParts& set) {
    // The panel on "CarsView", its root named after it.
    RectTransform* panel = L::CreateGroup("CarsView", canvas);
    RectTransform* root = L::CreateGroup("CarsViewPresenter", panel->transform());
    Transform* r = root->transform();

    // The touch areas over the 3D view, behind every widget: the turntable spins the car,
    // everywhere else turns the camera.
    Image* dragArea = DefaultControls::CreateImage("DragCamera", r, {100, 100}, Color::clear());
    DefaultControls::Stretch(dragArea->rectTransform());
    auto* drag = dragArea->gameObject()->AddComponent<DragCamera>();
    drag->cr = set.cameraRotate;
    drag->cm = set.tour;
    Image* spinArea = L::AddImage("InputRotate", r, L::Bottom, {-160, 78}, {380, 80}, Color::clear());
    auto* spin = spinArea->gameObject()->AddComponent<InputRotate>();
    spin->rotateObj = set.carContainer ? set.carContainer->transform() : nullptr;
    spin->f = 14;

    auto* p = panel->gameObject()->AddComponent<CarsViewPresenter>();
    p->UIRoot = root->gameObject();
    p->CarPos = set.CarPos;
    p->cameraRotate = set.cameraRotate;

    p->btnPreCar = StyledButton("btnPreCar", r, "<", L::Left, {10, 10}, {48, 84}, {0.22f, 0.26f, 0.36f, 0.9f}, {0.1f, 0.12f, 0.18f, 0.9f}, 30);
    p->btnNextCar = StyledButton("btnNextCar", r, ">", L::Right, {-kPageSize.x - 12, 10}, {48, 84}, {0.22f, 0.26f, 0.36f, 0.9f},
                                 {0.1f, 0.12f, 0.18f, 0.9f}, 30);
    TopBar(p, r);
    StatisticsPage(p, r);
    p->btnColor = StyledButton("btnColor", r, "PAINT", L::BottomLeft, {12, 16}, {130, 46}, S::kAccent, S::kAccentDark, 20);
    LockGroups(p, r);
    GarageColourLayout::Build(p, r, kPageSize);

    // The highlight laid over a pressed menu button.
    Image* glow = Plain("imgdown", r, L::Centre, {0, 0}, {96, 40}, Color::white());
    glow->sprite(S::Rounded({96, 40}, 12, {1, 0.9f, 0.6f, 1}, {1, 0.7f, 0.3f, 1}));
    auto* highlight = glow->gameObject()->AddComponent<IMGAni>();
    highlight->img = glow;
    highlight->alphaAc = AnimationCurve::Linear(0, 0.55f, 1, 0);
    glow->color(Color::clear());
    p->imgdown = highlight;
    return p;
}

void CarsViewLayout::BuildOverlays(Transform* canvas, CarsViewPresenter* p) {
    p->messageWindow = MessageWindowLayout::Build(canvas);
    RectTransform* loading = L::CreateGroup("ggo", canvas);
    Image* cover = loading->gameObject()->AddComponent<Image>();
    cover->color({0.03f, 0.035f, 0.05f, 1});
    Label("txtLoading", loading->transform(), "LOADING...", L::Centre, {0, 0}, {400, 60}, 30, TextAnchor::MiddleCenter, S::kInk, true);
    loading->gameObject()->SetActive(false);
    p->ggo = loading->gameObject();
}
