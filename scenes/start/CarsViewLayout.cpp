/*
 * Builds the garage screen's widgets in code and stores the ones the presenter works with in its
 * fields. Build makes the root, lays the touch areas down first, then adds the arrows, top bar,
 * statistics page, buy and play groups and colour page, so what comes later is drawn over what
 * came before. The helpers at the top make single labels and images; BuildRow makes one statistics
 * row, and StatisticsPage copies its widgets to the presenter. BuildOverlays is a call of its own,
 * because its window and loading cover have to go on after the canvas's other pages.
 */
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
#include "platform/ui/UiKit.h"
#include "scenes/start/GarageColourLayout.h"
#include "scenes/start/GarageSet.h"
#include "scenes/start/GarageStyle.h"
#include "screens/menu/CarsViewPresenter.h"
#include "screens/MessageWindow.h"
#include "screens/MessageWindowLayout.h"
#include "screens/ScreenLayout.h"
#include "screens/UiTransform.h"
#include "screens/anim/CoinPartic.h"
#include "screens/anim/IMGAni.h"
#include "screens/anim/UnLockAni.h"
#include "screens/anim/UpSuccessAni.h"
#include "screens/menu/garage/CameraRotate.h"
#include "screens/menu/garage/DragCamera.h"
#include "screens/menu/garage/GarageTour.h"
#include "screens/menu/garage/InputRotate.h"

namespace {
using L = ScreenLayout;
namespace S = GarageStyle;

// The statistics page: flush with the right edge of the screen.
const Vector2 kPageSize{320, 262};
// Row i starts 44 + 52 * i below the page's top: 44, 96, 148 and 200. The last row is 44 high and
// ends at 244, which leaves 18 of the page's 262, so a fifth row would need a taller page.
constexpr float kRowTop = 44, kRowStep = 52;
const Vector2 kRowSize{200, 44};
const Vector2 kUpSize{92, 48};
constexpr float kUpMargin = 4;   // the upgrade buttons' gap to the screen edge

// With the raycast off, a decorative image cannot swallow a press or drag meant for a button or
// touch area behind it.
Image* Plain(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size, Color color) {
    Image* img = L::AddImage(name, parent, anchor, offset, size, color);
    img->raycastTarget(false);
    return img;
}

Image* CoinIcon(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, float d) {
    return L::AddSprite(name, parent, "icon_coin", anchor, offset, {d, d});
}

// `color` counts only for a label used as it comes: Shaded sets the colour again, so a label
// passed through it takes its colour from Shaded's argument.
Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 anchor, Vector2 offset,
            Vector2 size, int fontSize, TextAnchor align = TextAnchor::MiddleCenter, Color color = S::kInk, bool bold = false) {
    Text* t = L::AddText(name, parent, text, anchor, offset, size, fontSize, align, color);
    if (bold) t->fontStyle(FontStyle::Bold);
    return t;
}

// White bold with a shadow, in `color`: reads on the plates and on every button colour.
Text* Shaded(Text* t, Color color = S::kInk) {
    // The style comes first and the colour after it, so that `color` has the last word.
    UiKit::StyleLabel(t);
    t->color(color);
    return t;
}

// One row of the statistics page as data. `label` is shown on screen; the other strings become the
// names of the objects BuildRow creates. Value, bar and MAX badge go under the row object, the
// button and the effect straight under the page, and the price under the button.
struct StatRow {
    const char* row;      // the row object: the value text's parent
    const char* label;
    const char* value, *bar, *max, *button, *price, *effect;
    Color barColor;
};
// StatisticsPage hands the widgets over by index, so this order is fixed: speed, brake, fuel,
// acceleration. Swapping two entries without swapping the assignments there would make the
// presenter drive the wrong row.
const StatRow kRows[4] = {
    {"SPD", "TOP SPEED", "txtSpeed", "imgSpeed", "imgMaxSpeed", "btnUpSpeed", "txtSpeedUpCoins", "upSpeed", S::kSpeedBar},
    {"BRAKE", "BRAKES", "txtBrake", "imgBrake", "imgMaxBrake", "btnUpBrake", "txtBrakeUpCoins", "upBrake", S::kBrakeBar},
    {"FUEL", "NITRO", "txtFuel", "imgFuel", "imgMaxFuel", "btnUpFuel", "txtFuelUpCoins", "upFuel", S::kFuelBar},
    {"ACC", "ACCELERATION", "txtAcc", "imgAcc", "imgMaxAcc", "btnUpAcc", "txtAccUpCoins", "upAcc", S::kAccBar},
};

// Carries one finished row from BuildRow to StatisticsPage. The pointers own nothing; the objects
// hang in the page's widget tree.
struct RowWidgets {
    Text* value;
    Image* bar;
    Image* max;
    Button* button;
    Text* price;
    UpSuccessAni* effect;
};

// Builds the row object at the left (14 to 214 across the page) and the upgrade button at the
// right (224 to 316), as siblings. Keeping the button out of the row object is what lets the
// locked layout move the two apart.
RowWidgets BuildRow(const StatRow& r, int i, Transform* page) {
    RowWidgets w{};
    // Down the page is negative: row 2 gets -44 - 52 * 2 = -148.
    const float top = -kRowTop - kRowStep * static_cast<float>(i);
    RectTransform* row = L::Place(DefaultControls::CreateObject(r.row, page), L::TopLeft, {14, top}, kRowSize);
    Transform* t = row->transform();
    Label("Label", t, r.label, L::TopLeft, {0, 0}, {140, 20}, S::kLabelSize, TextAnchor::MiddleLeft, S::kInkDim, true);
    w.value = Shaded(Label(r.value, t, "0", L::TopRight, {0, 0}, {70, 22}, 18, TextAnchor::MiddleRight));
    // The track is one unit larger than the bar on each side (202 by 14 at -1, 5 against 200 by 12
    // at 0, 6), which leaves a thin frame. It is added first so that the bar is drawn over it.
    L::AddPanel("BarBack", t, L::BottomLeft, {-1, 5}, {kRowSize.x + 2, 14}, "bar_track")->raycastTarget(false);
    w.bar = L::AddFilledImage(r.bar, t, L::BottomLeft, {0, 6}, {kRowSize.x, 12}, Image::FillMethod::Horizontal, 0, r.barColor);
    w.bar->sprite(UiKit::Get("bar_white"));
    w.bar->raycastTarget(false);
    // The value text takes the last 70 units of the row and the badge ends 76 from the edge, so
    // they stand side by side with 6 between them. The badge starts hidden.
    w.max = L::AddPanel(r.max, t, L::TopRight, {-76, 1}, {48, 24}, "badge_amber");
    w.max->raycastTarget(false);
    Shaded(Label("Text", w.max->transform(), "MAX", L::Centre, {0, 0}, {44, 20}, 12));
    w.max->gameObject()->SetActive(false);

    // The upgrade button at the page's right edge, level with the row's bar.
    const Vector2 at{-kUpMargin, top - (kRowSize.y - kUpSize.y) * 0.5f};
    // The button is 4 taller than the row, and (44 - 48) * 0.5 = -2 lifts it by 2: the first one
    // sits at -42 for a row at -44. Each button is thus centred on its row, and neighbours are 4
    // apart.
    w.button = L::AddKitButton(r.button, page, "", L::TopRight, at, kUpSize, UiKit::Style::Amber);
    Transform* b = w.button->transform();
    Shaded(Label("Caption", b, "UPGRADE", L::Top, {0, -5}, {kUpSize.x, 14}, 11));
    CoinIcon("Coin", b, L::BottomLeft, {9, 9}, 18);
    w.price = Shaded(Label(r.price, b, "0", L::BottomRight, {-10, 8}, {60, 20}, 15, TextAnchor::MiddleRight));

    // "+1" flies up from the button when a level is bought.
    Text* up = Shaded(Label(r.effect, page, "+1", L::TopRight, at, kUpSize, 22), L::kGold);
    w.effect = up->gameObject()->AddComponent<UpSuccessAni>();
    // The start is read back after the label has been placed over the button, so the flight
    // follows any change to the button's position. It ends 34 units higher.
    w.effect->currentPos = UiTransform::LocalPosition(up->transform());
    w.effect->targetPos = w.effect->currentPos + Vector3(0, 34, 0);
    up->gameObject()->SetActive(false);
    return w;
}

// On the 854 by 480 layout the page is centred 4 above the middle and reaches from 105 to 367
// below the top. TopBar's row of round buttons ends at 104, so a taller page would run into it.
Image* StatisticsPage(CarsViewPresenter* p, Transform* root) {
    Image* page = L::AddPanel("imgData", root, L::Right, {0, 4}, kPageSize, "plate");
    Transform* t = page->transform();
    Shaded(Label("txtTitle", t, "PERFORMANCE", L::TopLeft, {14, -10}, {200, 24}, 16, TextAnchor::MiddleLeft), L::kGold);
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
    // At 2000 units the strip is far wider than the 854 of the layout, so a wider canvas still
    // gets a bar from edge to edge.
    Plain("TopBar", root, L::Top, {0, 0}, {2000, 60}, {0.02f, 0.03f, 0.07f, 0.55f});
    p->btnBack = L::AddKitButton("btnBack", root, "BACK", L::TopLeft, {10, -6}, {120, 48}, UiKit::Style::Sky, "icon_back", 18);
    p->btnBack->isCancel(true);
    // The bar's middle is left to the top banner's strip, which may show there: the title
    // sits under the bar, free coins beside Back, the balance on the right.
    Shaded(Label("txtTitle", root, "GARAGE", L::TopLeft, {16, -L::kBannerDepth - 4}, {180, 36}, S::kTitleSize,
                 TextAnchor::MiddleLeft));

    p->btnGetFree = L::AddKitButton("btnGetFree", root, "FREE", L::TopLeft, {136, -6}, {100, 48}, UiKit::Style::Go,
                                    "icon_video", 17);
    // The purse and the coin burst share these, which keeps the burst centred on the balance. A
    // height of 44 at -8 has its middle 30 below the top, like the 48 high buttons at -6 and the
    // 60 high bar itself.
    constexpr Vector2 kPurseAt{-10, -8}, kPurseSize{150, 44};
    Image* purse = L::AddPanel("imgCoins", root, L::TopRight, kPurseAt, kPurseSize, "plate");
    purse->raycastTarget(false);
    CoinIcon("Coin", purse->transform(), L::Left, {6, 0}, 32);
    p->txtPlayerCoin = Shaded(Label("txtPlayerCoin", purse->transform(), "0", L::Right, {-12, 0}, {104, 34}, 20,
                                    TextAnchor::MiddleRight), L::kGold);

    // The coin effect: a ring of coins round the balance for a moment.
    RectTransform* burst = L::Place(DefaultControls::CreateObject("goldCoinsPF", root), L::TopRight, kPurseAt, kPurseSize);
    const Vector2 spots[] = {{-70, 14}, {-40, 24}, {-10, 18}, {22, 26}, {52, 12}, {-58, -16}, {-20, -22}, {30, -18}, {66, -10}};
    // The sizes run 12, 15, 18 and start again, so neighbouring coins differ. The count comes from
    // the array, so a spot can be added there alone.
    for (int i = 0; i < static_cast<int>(std::size(spots)); ++i)
        CoinIcon("Coin" + std::to_string(i), burst->transform(), L::Centre, spots[i], 12.0f + static_cast<float>(i % 3) * 3);
    burst->gameObject()->AddComponent<CoinPartic>();
    burst->gameObject()->SetActive(false);
    p->goldCoinsPF = burst->gameObject();

    // Settings, leaderboard, achievements, share.
    const char* names[] = {"btnSet", "btnRank", "btnLevel", "btnShare"};
    const char* icons[] = {"icon_settings", "icon_trophy", "icon_star", "icon_share"};
    // These are the addresses of the presenter's own fields, so the loop fills them directly.
    // Names, icons and fields belong together by index; a new button needs an entry in each array
    // and a higher loop count.
    Ref<Button>* fields[] = {&p->btnSet, &p->btnRank, &p->btnLevel, &p->btnShare};
    // Positions count from the right edge: share (i = 3) is at -10 and settings (i = 0) at -10 -
    // 52 * 3 = -166. The step of 52 leaves 4 between buttons 48 wide.
    for (int i = 0; i < 4; ++i)
        *fields[i] = L::AddKitButton(names[i], root, "", L::TopRight, {-10.0f - 52.0f * static_cast<float>(3 - i), -56},
                                     {48, 48}, UiKit::Style::Sky, icons[i]);
}

// The buy group (a locked car) and the play group (an unlocked one).
void LockGroups(CarsViewPresenter* p, Transform* root) {
    // Both groups are built in full and left active; the presenter gets them as objLock and
    // objNext, to show the one that fits the car.
    RectTransform* lock = L::CreateGroup("objLock", root);
    Transform* lt = lock->transform();
    // A lock badge over the car; the unlock burst plays from it.
    RectTransform* badge = L::Place(DefaultControls::CreateObject("unLockAni", lt), L::Top, {-170, -96}, {120, 120});
    auto* burst = badge->gameObject()->AddComponent<UnLockAni>();
    // Two starbursts that turn against each other while the unlock plays.
    Image* ray0 = L::AddSprite("image0", badge->transform(), "unlock_rays", L::Centre, {0, 0}, {170, 170});
    // The second burst is smaller and partly transparent, so the two can be told apart as they
    // turn. The disc is added after both and covers their centres.
    Image* ray1 = L::AddSprite("image1", badge->transform(), "unlock_rays", L::Centre, {0, 0}, {130, 130});
    ray1->color({1, 1, 1, 0.7f});
    burst->image0 = ray0->transform();
    burst->image1 = ray1->transform();
    Image* disc = L::AddSprite("Lock", badge->transform(), "hud_round_normal", L::Centre, {0, 0}, {72, 72});
    UiKit::AddIcon(disc->transform(), "icon_lock", {0, 4}, {40, 40});
    Shaded(Label("Text", disc->transform(), "LOCKED", L::Bottom, {0, -18}, {90, 20}, 12), L::kGold);
    p->unLockAni = burst;

    Button* buy = L::AddKitButton("btnBuyCar", lt, "", L::Bottom, {-140, 14}, {260, 64}, UiKit::Style::Go);
    p->btnBuyCar = buy;
    Transform* bt = buy->transform();
    UiKit::AddIcon(bt, "icon_lock", {-104, 3}, {30, 30});
    Shaded(Label("Caption", bt, "UNLOCK", L::Left, {44, 3}, {96, 30}, 19, TextAnchor::MiddleLeft));
    // The two price groups: coins, or advertisements still to watch.
    RectTransform* coins = L::Place(DefaultControls::CreateObject("priceCoins", bt), L::Right, {-14, 3}, {112, 36});
    CoinIcon("Coin", coins->transform(), L::Left, {0, 0}, 28);
    p->txtCarCoinC = Shaded(Label("txtCarCoinC", coins->transform(), "0", L::Right, {0, 0}, {84, 32}, 20, TextAnchor::MiddleRight));
    // Stands in the same place as the coin group, at the button's right end, so the two are meant
    // to be shown one at a time. Within its 100 units the icon takes 0 to 32, the "x" 36 to 56 and
    // the number 60 to 100.
    RectTransform* ads = L::Place(DefaultControls::CreateObject("priceAds", bt), L::Right, {-14, 3}, {100, 36});
    L::AddSprite("Ad", ads->transform(), "icon_video", L::Left, {0, 0}, {32, 32});
    Shaded(Label("x", ads->transform(), "x", L::Right, {-44, 0}, {20, 32}, 18, TextAnchor::MiddleRight));
    p->txtCarCoinA = Shaded(Label("txtCarCoinA", ads->transform(), "0", L::Right, {0, 0}, {40, 32}, 20, TextAnchor::MiddleRight));
    p->objLock = lock->gameObject();

    RectTransform* next = L::CreateGroup("objNext", root);
    p->btnNext = L::AddKitButton("btnNext", next->transform(), "PLAY", L::BottomRight, {-12, 14}, {210, 64}, UiKit::Style::Amber,
                                 "icon_play", 28);
    p->objNext = next->gameObject();
}
}  // namespace

CarsViewPresenter* CarsViewLayout::Build(Transform* canvas, const GarageSetParts& set) {
    // The panel on "CarsView", its root named after it.
    RectTransform* panel = L::CreateGroup("CarsView", canvas);
    // The presenter sits on the outer panel and gets this inner root as UIRoot, so hiding the
    // widgets leaves the presenter's own object active.
    RectTransform* root = L::CreateGroup("CarsViewPresenter", panel->transform());
    Transform* r = root->transform();

    // The touch areas over the 3D view, behind every widget: the turntable spins the car,
    // everywhere else turns the camera.
    Image* dragArea = DefaultControls::CreateImage("DragCamera", r, {100, 100}, Color::clear());
    DefaultControls::Stretch(dragArea->rectTransform());
    auto* drag = dragArea->gameObject()->AddComponent<DragCamera>();
    drag->cr = set.cameraRotate;
    drag->cm = set.tour;
    // Added after the full-screen drag area, so it lies over it and gets the pointer first. Its
    // centre is the middle of the space beside the page: 427 - 160 = 267, half of 854 - 320. Its
    // lower edge at 78 is where the buy button (14 + 64) ends.
    Image* spinArea = L::AddImage("InputRotate", r, L::Bottom, {-160, 78}, {380, 80}, Color::clear());
    auto* spin = spinArea->gameObject()->AddComponent<InputRotate>();
    // A set without a car container leaves the rotation without an object instead of reading
    // through null.
    spin->rotateObj = set.carContainer ? set.carContainer->transform() : nullptr;
    spin->f = 14;

    auto* p = panel->gameObject()->AddComponent<CarsViewPresenter>();
    p->UIRoot = root->gameObject();
    p->CarPos = set.CarPos;
    p->cameraRotate = set.cameraRotate;

    p->btnPreCar = L::AddKitButton("btnPreCar", r, "", L::Left, {10, 10}, {56, 84}, UiKit::Style::Sky, "icon_steer_left");
    // Keeps 12 units clear of the statistics page and moves with it if kPageSize changes.
    p->btnNextCar = L::AddKitButton("btnNextCar", r, "", L::Right, {-kPageSize.x - 12, 10}, {56, 84}, UiKit::Style::Sky,
                                    "icon_steer_right");
    TopBar(p, r);
    StatisticsPage(p, r);
    p->btnColor = L::AddKitButton("btnColor", r, "PAINT", L::BottomLeft, {12, 14}, {146, 56}, UiKit::Style::Sky, "icon_paint", 20);
    LockGroups(p, r);
    GarageColourLayout::Build(p, r, kPageSize);

    // The highlight laid over a pressed menu button.
    Image* glow = L::AddPanel("imgdown", r, L::Centre, {0, 0}, {96, 40}, "badge_amber");
    glow->raycastTarget(false);
    auto* highlight = glow->gameObject()->AddComponent<IMGAni>();
    highlight->img = glow;
    // The alpha falls in a straight line from 0.55 to 0, passing 0.275 halfway. The image itself
    // starts clear, so no highlight shows before the first press.
    highlight->alphaAc = AnimationCurve::Linear(0, 0.55f, 1, 0);
    glow->color(Color::clear());
    p->imgdown = highlight;
    return p;
}

// Call this once the canvas's pages are built, since later children are drawn over earlier ones.
// For the same reason the loading cover comes after the message window and hides that too.
void CarsViewLayout::BuildOverlays(Transform* canvas, CarsViewPresenter* p) {
    p->messageWindow = MessageWindowLayout::Build(canvas);
    RectTransform* loading = L::CreateGroup("ggo", canvas);
    Image* cover = loading->gameObject()->AddComponent<Image>();
    cover->color({0.03f, 0.035f, 0.05f, 1});
    Shaded(Label("txtLoading", loading->transform(), "LOADING...", L::Centre, {0, 0}, {400, 60}, 30), L::kGold);
    loading->gameObject()->SetActive(false);
    p->ggo = loading->gameObject();
}
