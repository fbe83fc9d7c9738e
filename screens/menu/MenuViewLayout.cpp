/*
 * Builds the main menu's widget tree and hands the widgets to its presenter. BuildMenuView adds
 * the presenter while the build phase is open, fills its fields and closes the phase last, so that
 * Awake finds the buttons it registers. The daily and settings buttons are not stored in the
 * presenter and get no click handler here.
 */
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "screens/menu/MenuLayout.h"
#include "screens/menu/MenuViewPresenter.h"
#include "screens/ScreenLayout.h"

namespace {
using L = ScreenLayout;
using Style = UiKit::Style;
namespace M = MenuLayout;

void AddTitle(Transform* root) {
    // Below the top banner's strip.
    Text* title = L::AddText("txtTitle", root, "RUSHLANE", L::Top, {0, -L::kBannerDepth}, {760, 100}, 84,
                             TextAnchor::MiddleCenter, L::kGold);
    title->fontStyle(FontStyle::Bold);
    M::Outline(title, 3);
    auto* drop = title->gameObject()->AddComponent<Shadow>();
    drop->effectColor({0.55f, 0.1f, 0.25f, 0.9f});
    drop->effectDistance({5, -6});
    // This offset is a fixed distance from the top and does not follow kBannerDepth as the title
    // does, so moving the title means adjusting the tagline too.
    Text* tag = L::AddText("txtTagline", root, "E N D L E S S   T R A F F I C", L::Top, {0, -164}, {600, 30},
                           M::kBodySize + 2, TextAnchor::MiddleCenter, Color::white());
    tag->fontStyle(FontStyle::Bold);
    M::Outline(tag, 1.5f);
}

// The coin balance on a dark plate in the top-right corner.
Text* AddCoins(Transform* root) {
    Image* plate = L::AddPanel("imgCoins", root, L::TopRight, {-16, -16}, {170, 48}, "plate");
    plate->raycastTarget(false);
    UiKit::AddIcon(plate->transform(), "icon_coin", {-60, 0}, {38, 38}, "imgCoin");
    // Measured from its centre, the plate spans -85 to 85. The icon takes -79 to -41; the text,
    // 110 wide with its right edge at 85 - 16 = 69, begins at -41, so the two just meet.
    Text* coins = L::AddText("txtCoins", plate->transform(), "0", L::Right, {-16, 0}, {110, 40}, M::kButtonSize + 2,
                             TextAnchor::MiddleRight, L::kGold);
    UiKit::StyleLabel(coins);
    // Set again after StyleLabel, so the balance ends up gold whatever colour the style gives.
    coins->color(L::kGold);
    return coins;
}
}  // namespace

MenuViewPresenter* BuildMenuView(Transform* canvas) {
    Engine::Get().BeginBuild();   // the panel wakes once its widgets are set
    RectTransform* panel = L::CreateGroup("MenuViewPresenter", canvas);
    RectTransform* rootRt = L::CreateGroup("UIRoot", panel->transform());
    Transform* root = rootRt->transform();
    auto* menu = panel->gameObject()->AddComponent<MenuViewPresenter>();
    menu->UIRoot = Ref<GameObject>(root->gameObject());

    AddTitle(root);
    menu->txtCoins = Ref<Text>(AddCoins(root));
    menu->btnPlay = Ref<Button>(M::AddButton("btnPlay", root, "PLAY", L::Centre, {0, -30}, {300, 84}, Style::Amber,
                                             "icon_play", 40));
    // More and Exit form one row under Play: centres at -108 and 108 with a width of 204 put their
    // inner edges at -6 and 6, a gap of 12.
    menu->btnMore = Ref<Button>(M::AddButton("btnMore", root, "MORE GAMES", L::Centre, {-108, -128}, {204, 58},
                                             Style::Sky, "icon_star", 19));
    menu->btnExit = Ref<Button>(M::AddButton("btnExit", root, "EXIT", L::Centre, {108, -128}, {204, 58}, Style::Stop,
                                             "icon_close", 19));

    Button* daily = M::AddButton("btnDaily", root, "DAILY", L::TopLeft, {16, -16}, {176, 56}, Style::Go, "icon_gift", 20);
    Image* badge = L::AddPanel("imgSignBadge", daily->transform(), L::TopRight, {10, 10}, {30, 30}, "badge_stop");
    // The badge overhangs the button's corner by 10 and must not intercept taps meant for the
    // button.
    badge->raycastTarget(false);
    UiKit::StyleLabel(L::AddText("Text", badge->transform(), "!", L::Centre, {0, 0}, {30, 30}, 18));
    // The presenter's Update shows or hides this mark by the sign-in's canSign; while `sign` is
    // unset, the mark stays visible as built.
    menu->signBadge = Ref<GameObject>(badge->gameObject());
    // The daily button ends 16 + 56 = 72 below the top, so starting at 80 leaves a gap of 8.
    M::AddButton("btnSet", root, "SETTINGS", L::TopLeft, {16, -80}, {176, 56}, Style::Sky, "icon_settings", 17);

    // Outside the root: Play hides the menu and leaves the overlay up.
    RectTransform* overlay = L::CreateGroup("go", panel->transform());
    overlay->gameObject()->AddComponent<Image>()->color({0.03f, 0.03f, 0.07f, 0.94f});
    Text* loading = L::AddText("txtLoading", overlay->transform(), "LOADING...", L::Centre, {0, 0}, {500, 70},
                               M::kTitleSize, TextAnchor::MiddleCenter, L::kGold);
    UiKit::StyleLabel(loading);
    loading->color(L::kGold);
    // Hidden until OnBtnPlayClick activates it.
    overlay->gameObject()->SetActive(false);
    menu->go = Ref<GameObject>(overlay->gameObject());
    Engine::Get().EndBuild();
    return menu;
}
