/*
 * Builds the main menu's widgets from code and returns the presenter with its references filled
 * in. The title, coin plate and buttons hang under one group, which the presenter holds as UIRoot;
 * the loading overlay is a sibling of that group under the same panel. The helpers above only
 * create widgets, while BuildMenuView decides which of them the presenter keeps. Everything
 * happens between BeginBuild and EndBuild, so a new reference has to be assigned inside that
 * bracket.
 */
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "screens/MenuLayout.h"
#include "screens/MenuStyle.h"
#include "screens/MenuViewPresenter.h"
#include "screens/ScreenLayout.h"

namespace {
using L = ScreenLayout;
namespace S = MenuStyle;
namespace M = MenuLayout;

// Both labels hang from the top edge, so their y offsets measure down to their own top edges. The
// title covers 56 to 166 units below the edge and the tagline 160 to 190; the boxes overlap by 6
// units, so moving or resizing one means checking the other.
void AddTitle(Transform* root) {
    Text* title = L::AddText("txtTitle", root, "RUSHLANE", L::Top, {0, -56}, {760, 110}, 84, TextAnchor::MiddleCenter,
                             S::kAccent);
    title->fontStyle(FontStyle::Bold);
    S::Outline(title, 3);
    auto* drop = title->gameObject()->AddComponent<Shadow>();
    drop->effectColor({0.55f, 0.1f, 0.25f, 0.9f});
    drop->effectDistance({5, -6});
    Text* tag = L::AddText("txtTagline", root, "E N D L E S S   T R A F F I C", L::Top, {0, -160}, {600, 30},
                           S::kBodySize + 2, TextAnchor::MiddleCenter, S::kText);
    tag->fontStyle(FontStyle::Bold);
    S::Outline(tag, 1.5f);
}

// The coin balance on a small plate in the top-right corner.
Text* AddCoins(Transform* root) {
    Image* plate = L::AddImage("imgCoins", root, L::TopRight, {-16, -16}, {170, 44});
    plate->sprite(S::Plate({170, 44}, S::kPlateTop, S::kPlateBottom, S::kPlateEdge, 14));
    plate->raycastTarget(false);
    Image* coin = L::AddImage("imgCoin", plate->transform(), L::Left, {8, 0}, {30, 30});
    coin->sprite(S::Plate({30, 30}, {1.0f, 0.88f, 0.35f, 1}, {0.85f, 0.55f, 0.1f, 1}, {0.6f, 0.35f, 0.05f, 1}, 15));
    coin->raycastTarget(false);
    // On the 170-unit plate the coin covers 8 to 38 and this label 36 to 156. Right alignment
    // holds the last digit still while a longer balance grows towards the coin.
    Text* coins = L::AddText("txtCoins", plate->transform(), "0", L::Right, {-14, 0}, {120, 40}, S::kButtonSize,
                             TextAnchor::MiddleRight, S::kText);
    coins->fontStyle(FontStyle::Bold);
    return coins;
}
}  // namespace

MenuViewPresenter* BuildMenuView(Transform* canvas) {
    Engine::Get().BeginBuild();   // the panel wakes once its widgets are set
    RectTransform* panel = L::CreateGroup("MenuViewPresenter", canvas);
    RectTransform* rootRt = L::CreateGroup("UIRoot", panel->transform());
    Transform* root = rootRt->transform();
    auto* menu = panel->gameObject()->AddComponent<MenuViewPresenter>();
    // Showing and hiding the menu switches this group, not the panel, so the presenter's own
    // object stays active.
    menu->UIRoot = Ref<GameObject>(root->gameObject());

    AddTitle(root);
    menu->txtCoins = Ref<Text>(AddCoins(root));
    menu->btnPlay = Ref<Button>(M::AddButton("btnPlay", root, "PLAY", L::Centre, {0, -28}, {280, 76}, true));
    // The label is looked up as a child of the button, and a button without one is simply left
    // alone.
    if (Text* label = menu->btnPlay->GetComponentInChildren<Text>()) label->fontSize(36);
    // The pair shares one row: centres at -100 and 100 with a width of 184 give -192 to -8 and 8
    // to 192, a 16-unit gap.
    menu->btnMore = Ref<Button>(M::AddButton("btnMore", root, "MORE GAMES", L::Centre, {-100, -118}, {184, 52}));
    menu->btnExit = Ref<Button>(M::AddButton("btnExit", root, "EXIT", L::Centre, {100, -118}, {184, 52}));

    Button* daily = M::AddButton("btnDaily", root, "DAILY", L::TopLeft, {16, -16}, {150, 48});
    // The positive offset pushes the badge 8 units up and right past the button's corner. The
    // button starts 16 units below the screen's top, so the badge still has 8 to spare.
    Image* badge = L::AddImage("imgSignBadge", daily->transform(), L::TopRight, {8, 8}, {24, 24});
    badge->sprite(S::Plate({24, 24}, S::kOff, {0.7f, 0.15f, 0.1f, 1}, S::kText, 12));
    badge->raycastTarget(false);
    L::AddText("Text", badge->transform(), "!", L::Centre, {0, 0}, {24, 24}, 16)->fontStyle(FontStyle::Bold);
    // The presenter gets the whole badge object, so switching it takes the exclamation mark along.
    menu->signBadge = Ref<GameObject>(badge->gameObject());
    M::AddButton("btnSet", root, "SETTINGS", L::TopLeft, {16, -74}, {150, 48});

    // Outside the root: Play hides the menu and leaves the overlay up.
    RectTransform* overlay = L::CreateGroup("go", panel->transform());
    overlay->gameObject()->AddComponent<Image>()->color({0.03f, 0.03f, 0.07f, 0.94f});
    Text* loading = L::AddText("txtLoading", overlay->transform(), "LOADING...", L::Centre, {0, 0}, {500, 70},
                               S::kTitleSize, TextAnchor::MiddleCenter, S::kAccent);
    loading->fontStyle(FontStyle::Bold);
    S::Outline(loading, 2);
    // The overlay starts hidden; its label is a child, so one switch on go shows both.
    overlay->gameObject()->SetActive(false);
    menu->go = Ref<GameObject>(overlay->gameObject());
    Engine::Get().EndBuild();
    return menu;
}
