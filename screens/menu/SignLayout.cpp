/*
 * Builds the sign-in window: a hint line, a centred row of seven day tiles, the sign button and a
 * close button. Each tile's collected mark and cover go into the Sign component's arrays at the
 * day's index, where Sign later switches them on and off. The rewards are only printed here;
 * nothing is granted.
 */
#include "screens/menu/SignLayout.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "screens/menu/MenuLayout.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/Sign.h"

namespace {
using L = ScreenLayout;
namespace M = MenuLayout;
constexpr Vector2 kTile{94, 156};
constexpr float kGap = 8;
// The alpha of 0.55 lets the day and its reward show through the cover.
constexpr Color kShut{0.08f, 0.12f, 0.22f, 0.55f};   // over a day still to come
}  // namespace

Sign* BuildSign(Transform* canvas, const std::array<int32_t, 7>& rewards) {
    // Paired with EndBuild at the bottom, so an early return added between them would have to call
    // that as well.
    Engine::Get().BeginBuild();
    Transform* root = nullptr;
    // The sign-in panel is its own root: Init hides it, ShowSign shows it.
    RectTransform* panel = M::PanelRoot("Sign", canvas, root);
    auto* sign = panel->gameObject()->AddComponent<Sign>();

    Image* window = M::Window("imgSign", root, {780, 360}, "DAILY REWARDS");
    Transform* w = window->transform();
    sign->txtHint = Ref<Text>(L::AddText("txtHint", w, "Come back every day: the seventh day pays the most.", L::Top,
                                         {0, -62}, {700, 26}, M::kBodySize, TextAnchor::MiddleCenter, L::kCaption));
    // Centre of the first tile, chosen so the row is centred: seven tiles of 94 and six gaps of 8
    // make 706, so the first centre is -353 + 47 = -306. Each step is 102, which puts the last at
    // 306, inside the 780 wide window.
    const float left = -(kTile.x * Sign::kDays + kGap * (Sign::kDays - 1)) / 2 + kTile.x / 2;
    for (int32_t i = 0; i < Sign::kDays; ++i) {
        const std::string n = std::to_string(i + 1);
        const bool last = i == Sign::kDays - 1;   // the big day wears the main colour
        Image* tile = L::AddPanel("Day" + n, w, L::Centre, {left + static_cast<float>(i) * (kTile.x + kGap), -4}, kTile,
                                  last ? "btn_amber_normal" : "btn_sky_normal");
        // The tiles are display only, so they are kept from catching pointer hits; the mark and
        // cover below are treated alike.
        tile->raycastTarget(false);
        Transform* t = tile->transform();
        UiKit::StyleLabel(L::AddText("txtDay", t, "DAY " + n, L::Top, {0, -10}, {kTile.x, 26}, M::kBodySize - 1));
        UiKit::AddIcon(t, last ? "icon_trophy" : "icon_coin", {0, 10}, {48, 48}, "imgCoin");
        Text* amount = L::AddText("txtCoins", t, std::to_string(rewards[static_cast<size_t>(i)]), L::Bottom, {0, 18},
                                  {kTile.x, 28}, M::kBodySize + 2);
        UiKit::StyleLabel(amount);
        amount->color(L::kGold);

        // The mark must stay a direct child of the tile, because ShowSign finds the tile to turn
        // through the mark's parent.
        Image* got = L::AddPanel("imgGeted", t, L::Centre, {0, 8}, {60, 60}, "badge_go");
        got->raycastTarget(false);
        // Parented to the badge, the tick appears and disappears with it.
        UiKit::AddIcon(got->transform(), "icon_check", {0, 0}, {44, 44}, "imgCheck");
        sign->Geteds[static_cast<size_t>(i)] = Ref<Image>(got);
        // Added last so that it lies over the label, icon and amount. At 90 × 142 it leaves a rim
        // of the tile visible.
        Image* cover = L::AddPanel("imgLocked", t, L::Centre, {0, 4}, {kTile.x - 4, kTile.y - 14}, "plate_clear");
        cover->color(kShut);
        cover->raycastTarget(false);
        sign->Locked[static_cast<size_t>(i)] = Ref<Image>(cover);
    }
    sign->btnSign = Ref<Button>(M::AddButton("btnSign", w, "SIGN IN", L::Bottom, {0, 22}, {240, 62},
                                             UiKit::Style::Amber, "icon_gift", 24));
    sign->btnClose = Ref<Button>(M::AddClose(w));
    Engine::Get().EndBuild();
    return sign;
}
