/*
 * Builds the daily reward panel: a window with a hint, a row of day tiles and the sign-in and
 * close buttons. Each tile carries its day, a coin and its amount, plus a collected mark and a
 * locked cover whose references go into the Sign component at the day's index. The rewards are
 * read only while building, and all references are set before EndBuild.
 */
#include "screens/SignLayout.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/MenuLayout.h"
#include "screens/MenuStyle.h"
#include "screens/ScreenLayout.h"
#include "screens/Sign.h"

namespace {
using L = ScreenLayout;
namespace S = MenuStyle;
// Seven tiles and six gaps take 7 × 92 + 6 × 10 = 704 units, leaving 28 on each side of the
// 760-unit window. A wider tile or gap needs a wider window.
constexpr Vector2 kTile{92, 150};
constexpr float kGap = 10;
}  // namespace

Sign* BuildSign(Transform* canvas, const std::array<int32_t, 7>& rewards) {
    namespace M = MenuLayout;
    Engine::Get().BeginBuild();
    Transform* root = nullptr;
    // The sign-in panel is its own root: Init hides it, ShowSign shows it.
    RectTransform* panel = M::PanelRoot("Sign", canvas, root);
    auto* sign = panel->gameObject()->AddComponent<Sign>();

    Image* window = M::Window("imgSign", root, {760, 330}, "DAILY REWARDS");
    Transform* w = window->transform();
    sign->txtHint = Ref<Text>(L::AddText("txtHint", w, "Come back every day: the seventh day pays the most.", L::Top,
                                         {0, -58}, {700, 26}, S::kBodySize, TextAnchor::MiddleCenter, S::kText));
    // This is the centre of the first tile, not its edge: -704 / 2 + 46 = -306. Steps of 102 then
    // put the seventh at 306, so the row is centred.
    const float left = -(kTile.x * Sign::kDays + kGap * (Sign::kDays - 1)) / 2 + kTile.x / 2;
    // The loop indexes rewards, which has seven entries, so Sign::kDays must not exceed that.
    for (int32_t i = 0; i < Sign::kDays; ++i) {
        const std::string n = std::to_string(i + 1);
        // Set 6 units below the centre of the 330-unit window, the tile covers 96 to 246 from the
        // top. The hint ends at 84 and the sign-in button starts at 256, so a taller tile soon
        // meets one of them.
        Image* tile = L::AddImage("Day" + n, w, L::Centre, {left + static_cast<float>(i) * (kTile.x + kGap), -6}, kTile);
        tile->sprite(S::Plate(kTile, S::kButtonTop, S::kButtonBottom, S::kPlateEdge, 12));
        tile->raycastTarget(false);
        Transform* t = tile->transform();
        L::AddText("txtDay", t, "DAY " + n, L::Top, {0, -8}, {kTile.x, 26}, S::kBodySize, TextAnchor::MiddleCenter,
                   S::kAccent)
            ->fontStyle(FontStyle::Bold);
        Image* coin = L::AddImage("imgCoin", t, L::Centre, {0, 4}, {44, 44});
        coin->sprite(S::Plate({44, 44}, {1.0f, 0.88f, 0.35f, 1}, {0.85f, 0.55f, 0.1f, 1}, {0.6f, 0.35f, 0.05f, 1}, 22));
        coin->raycastTarget(false);
        // The amount is written once here; changing the rewards afterwards does not alter the
        // label.
        Text* amount = L::AddText("txtCoins", t, std::to_string(rewards[static_cast<size_t>(i)]), L::Bottom, {0, 12},
                                  {kTile.x, 28}, S::kBodySize + 2, TextAnchor::MiddleCenter, S::kText);
        amount->fontStyle(FontStyle::Bold);
        S::Outline(amount, 1);

        // The mark shares the coin's centre and is 12 units larger, so it hides the coin
        // completely. Its tick is a child and appears and disappears with it.
        Image* got = L::AddImage("imgGeted", t, L::Centre, {0, 4}, {56, 56});
        got->sprite(S::Plate({56, 56}, S::kCollected, {0.15f, 0.6f, 0.25f, 1}, S::kInk, 28));
        got->raycastTarget(false);
        Text* check = L::AddText("Text", got->transform(), "\xE2\x9C\x93", L::Centre, {0, 0}, {56, 56}, 36);
        check->fontStyle(FontStyle::Bold);
        sign->Geteds[static_cast<size_t>(i)] = Ref<Image>(got);
        // Added last and as large as the tile, the cover lies over everything else on it, the
        // collected mark included.
        Image* cover = L::AddImage("imgLocked", t, L::Centre, {0, 0}, kTile, S::kCover);
        cover->sprite(S::Plate(kTile, S::kCover, S::kCover, S::kCover, 12));
        cover->raycastTarget(false);
        sign->Locked[static_cast<size_t>(i)] = Ref<Image>(cover);
    }
    sign->btnSign = Ref<Button>(M::AddButton("btnSign", w, "SIGN IN", L::Bottom, {0, 20}, {220, 54}, true));
    sign->btnClose = Ref<Button>(M::AddButton("btnClose", w, "X", L::TopRight, {-10, -10}, {40, 40}));
    sign->btnClose->isCancel(true);
    Engine::Get().EndBuild();
    return sign;
}
