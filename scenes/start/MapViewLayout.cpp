#include "scenes/start/MapViewLayout.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "progress/MapManager.h"
#include "scenes/start/MapViewStyle.h"
#include "screens/menu/LoadImg.h"
#include "screens/menu/MapUnLockAni.h"
#include "screens/menu/MapViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/anim/CoinPartic.h"
#include "screens/anim/ColorAni.h"
#include "screens/anim/PositionAni.h"

namespace {
using L = ScreenLayout;
namespace S = MapViewStyle;

// Components wake once the whole tree is there, with their fields set.
struct BuildScope {
    BuildScope() { Engine::Get().BeginBuild(); }
    ~BuildScope() { Engine::Get().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// A generated picture, decoded once per process; null when the build made none.
std::shared_ptr<Sprite> Picture(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    if (auto bytes = Resources::LoadBytes("Sprites/" + name + ".png"))
        if (auto tex = Texture2D::FromBytes(*bytes)) sprite = Sprite::Create(tex);
    return cache[name] = sprite;
}

// Puts the generated pictures on their images when its object is first shown, so a run
// that never shows the panel (the headless runner's) decodes none. It sits on the panel's
// root and on the loader; images below them meanwhile show their plain colours.
class PicturesOnShow : public MonoBehaviour {
public:
    std::vector<std::pair<Ref<Image>, std::string>> images;
    Ref<LoadImg> loader;   // gets one picture per map

protected:
    void Awake() override {
        for (const auto& [img, name] : images) {
            if (!img) continue;
            if (auto sprite = Picture(name)) {
                img->sprite(sprite);
                img->color(Color::white());
            }
        }
        if (!loader) return;
        for (int i = 0; i < MapManager::kMapCount; ++i) loader->mapSprite.push_back(Picture(S::kLoadPicture + std::to_string(i)));
    }
};

// `img` shows picture `name` from when its panel is first shown.
Image* ShowPicture(Image* img, const std::string& name) {
    if (auto* pictures = img->gameObject()->GetComponentInParent<PicturesOnShow>()) pictures->images.emplace_back(img, name);
    return img;
}

Image* Picture(const std::string& objectName, Transform* parent, const std::string& picture, Vector2 anchor,
               Vector2 offset, Vector2 size, Color fallback) {
    Image* img = L::AddImage(objectName, parent, anchor, offset, size, fallback);
    img->raycastTarget(false);
    return ShowPicture(img, picture);
}

Image* Stretched(const std::string& name, Transform* parent, Color color) {
    Image* img = DefaultControls::CreateImage(name, parent, {100, 100}, color);
    DefaultControls::Stretch(img->rectTransform());
    return img;
}

Text* Bold(Text* t) {
    t->fontStyle(FontStyle::Bold);
    return t;
}

// A button's own image (its target graphic once it wakes).
Image* Face(Button* b) { return b->GetComponent<Image>(); }

// A kit icon with a figure to its right, as one group: the price groups and the balance.
Text* IconFigure(const std::string& group, Transform* parent, const std::string& icon, Vector2 anchor, Vector2 offset,
                 Vector2 size, int fontSize, Color textColor) {
    RectTransform* g = L::Place(DefaultControls::CreateObject(group, parent), anchor, offset, size);
    const float h = size.y;
    UiKit::AddIcon(g->transform(), icon, {-size.x / 2 + h / 2, 0}, {h, h}, "imgIcon");
    Text* t = L::AddText("txt", g->transform(), "0", L::Left, {h + 6, 0}, {size.x - h - 6, h}, fontSize,
                         TextAnchor::MiddleLeft, textColor);
    UiKit::StyleLabel(t);
    t->color(textColor);
    return t;
}

// The highlight: a frame of four bars standing out around a tile; it lets the pointer through.
Image* Highlight(const std::string& name, Transform* parent) {
    const Vector2 size{S::kTile.x + 2 * S::kFrameOut, S::kTile.y + 2 * S::kFrameOut};
    Image* frame = L::AddImage(name, parent, L::Centre, {0, 0}, size, Color::clear());
    frame->raycastTarget(false);
    const float t = S::kFrame;
    const struct { Vector2 anchor, size; } bars[] = {
        {L::Top, {size.x, t}}, {L::Bottom, {size.x, t}}, {L::Left, {t, size.y}}, {L::Right, {t, size.y}}};
    for (const auto& bar : bars) L::AddImage("bar", frame->transform(), bar.anchor, {0, 0}, bar.size, L::kGold)->raycastTarget(false);
    return frame;
}

float TileX(int i) { return (static_cast<float>(i) - 1.5f) * (S::kTile.x + S::kTileGap); }

// A slide-in from the right for a page's forward button, over 1/3 s after a short delay.
PositionAni* SlideIn(Button* b) {
    auto* ani = b->gameObject()->AddComponent<PositionAni>();
    ani->x = 260;
    ani->delay = 0.45f;   // 0.15 s: the tiles are in by then
    ani->positionAc = AnimationCurve::EaseInOut(0, 1, 1, 0);
    ani->enabled(false);
    return ani;
}

std::string MapName(int i) {
    const MapManager* maps = MapManager::Instance;
    if (maps && static_cast<size_t>(i) < maps->mapList.size()) return maps->mapList[static_cast<size_t>(i)].MapName();
    return "Map " + std::to_string(i);
}

Button* MapTile(MapViewPresenter* p, Transform* page, int i) {
    Button* tile = L::AddButton("btnMap" + std::to_string(i), page, "", L::Centre, {TileX(i), S::kTileY}, S::kTile);
    ShowPicture(Face(tile), S::kTilePicture + std::to_string(i))->color(S::kSmall);

    // The lock: a roller door in two halves, the upper one carrying the map's name.
    Image* lockArea = Stretched("Lock", tile->transform(), Color::clear());
    lockArea->raycastTarget(false);
    auto* door = lockArea->gameObject()->AddComponent<MapUnLockAni>();
    const float half = S::kTile.y / 2;
    Image* up = L::AddImage("Up", lockArea->transform(), L::Top, {0, 0}, {S::kTile.x, half}, S::kBanner);
    up->raycastTarget(false);
    Bold(L::AddText("txtName", up->transform(), MapName(i), L::Top, {0, 0}, {S::kTile.x - 8, MapUnLockAni::kOpenHeight},
                    17));
    Image* down = Picture("Down", lockArea->transform(), S::kShutter, L::Bottom, {0, 0}, {S::kTile.x, half},
                          {0.3f, 0.33f, 0.38f, 0.96f});
    door->UpRectTransform = up->rectTransform();
    door->DownRectTransform = down->rectTransform();

    // The overlay that buys the map: a padlock and the price in coins or in videos.
    Button* lock = L::AddButton("btnLocked" + std::to_string(i), lockArea->transform(), "", L::Centre, {0, 0}, S::kTile);
    Face(lock)->color(S::kLockShade);
    if (Text* t = lock->GetComponentInChildren<Text>()) t->gameObject()->SetActive(false);
    UiKit::AddIcon(lock->transform(), "icon_lock", {0, 26}, {64, 64}, "imgLock");
    p->txtMapPricesCoin[static_cast<size_t>(i)] =
        IconFigure("priceCoin", lock->transform(), "icon_coin", L::Centre, {0, -34}, {130, 34}, 24, L::kGold);
    Text* ads = IconFigure("priceAd", lock->transform(), "icon_video", L::Centre, {0, -34}, {130, 34}, 24, Color::white());
    p->txtMapPricesAd[static_cast<size_t>(i)] = ads;
    L::AddText("txtWatch", ads->transform()->parent(), "VIDEOS", L::Bottom, {0, -22}, {130, 20}, 13,
               TextAnchor::MiddleCenter, S::kMuted);
    p->btnLockeds[static_cast<size_t>(i)] = lock;
    return tile;
}

// The panel's fields of tile i: map tile, its lock overlay, mode tile.
struct TileFields {
    Ref<Button> MapViewPresenter::*map;
    Ref<Button> MapViewPresenter::*lock;
    Ref<Button> MapViewPresenter::*type;
};
using P = MapViewPresenter;
constexpr std::array<TileFields, P::kTiles> kTileFields = {{{&P::btnMap0, &P::btnLocked0, &P::btnType0},
                                                            {&P::btnMap1, &P::btnLocked1, &P::btnType1},
                                                            {&P::btnMap2, &P::btnLocked2, &P::btnType2},
                                                            {&P::btnMap3, &P::btnLocked3, &P::btnType3}}};

// A page of the panel: a root that lets the pointer through to its tiles.
Image* Page(const std::string& name, Transform* root) {
    Image* page = Stretched(name, root, Color::clear());
    page->raycastTarget(false);
    return page;
}

// A page's way forward, bottom right, sliding in after the tiles.
Button* Forward(const std::string& name, Transform* page, const std::string& label) {
    Button* b = L::AddKitButton(name, page, label, L::BottomRight, {-24, 18}, {200, 62}, UiKit::Style::Amber, "icon_play", 26);
    SlideIn(b);
    return b;
}

void BuildMapPage(MapViewPresenter* p, Transform* root) {
    Image* page = Page("imgScene", root);
    p->imgScene = page;
    Transform* t = page->transform();
    for (size_t i = 0; i < kTileFields.size(); ++i) {
        p->*kTileFields[i].map = MapTile(p, t, static_cast<int>(i));
        p->*kTileFields[i].lock = p->btnLockeds[i];
    }
    p->imgMapbg = Highlight("imgMapbg", t);
    p->btnNext = Forward("btnNext", t, "NEXT");
}

struct ModeInfo {
    const char* title;
    const char* about;
    const char* lanes;   // the arrows of the mini road, one per lane
    const char* badge;   // over the mini road; empty for none
};
constexpr ModeInfo kModes[] = {
    {"ONE WAY", "All four lanes run\nyour way", "\u2191\u2191\u2191\u2191", ""},
    {"TWO WAY", "Oncoming lanes,\nbonus for daring", "\u2193\u2193\u2191\u2191", ""},
    {"TIME ATTACK", "60 seconds on the clock,\ngrab the time pickups", "\u2191\u2191\u2191\u2191", "60s"},
    {"FREE RIDE", "No crashes,\njust drive", "\u2191\u2191\u2191\u2191", "\u221E"},
};

Button* ModeTile(MapViewPresenter* p, Transform* page, int i) {
    const ModeInfo& m = kModes[i];
    Button* tile = L::AddButton("btnType" + std::to_string(i), page, "", L::Centre, {TileX(i), S::kTileY}, S::kTile);
    UiKit::SkinButton(tile, S::kModeStyle[static_cast<size_t>(i)]);
    if (Text* t = tile->GetComponentInChildren<Text>()) t->gameObject()->SetActive(false);
    Transform* t = tile->transform();
    UiKit::StyleLabel(L::AddText("txtTitle", t, m.title, L::Top, {0, -12}, {170, 30}, 20));

    // A short stretch of road with the traffic's directions.
    Image* road = L::AddImage("imgRoad", t, L::Top, {0, -44}, {124, 84}, S::kAsphalt);
    road->raycastTarget(false);
    for (int lane = 0; lane < 4; ++lane) {
        const float x = -46.5f + 31.0f * static_cast<float>(lane);
        if (lane > 0) L::AddImage("line", road->transform(), L::Centre, {x - 15.5f, 0}, {2, 84}, S::kLaneLine)->raycastTarget(false);
        const std::string arrow(m.lanes + 3 * lane, 3);   // each arrow is three bytes of UTF-8
        Bold(L::AddText("arrow", road->transform(), arrow, L::Centre, {x, 0}, {30, 40}, 26));
    }
    if (*m.badge) {
        Image* badge = L::AddImage("imgBadge", road->transform(), L::Centre, {0, 0}, {70, 42}, S::kBadge);
        badge->raycastTarget(false);
        Bold(L::AddText("txtBadge", badge->transform(), m.badge, L::Centre, {0, 0}, {70, 42}, 28, TextAnchor::MiddleCenter,
                        L::kGold));
    }
    UiKit::StyleLabel(L::AddText("txtAbout", t, m.about, L::Top, {0, -132}, {172, 52}, 13));
    Image* best = L::AddPanel("imgBest", t, L::Bottom, {0, 16}, {164, 34}, "plate");
    best->raycastTarget(false);
    if (i < 3) {
        UiKit::AddIcon(best->transform(), "icon_trophy", {-64, 0}, {26, 26});
        L::AddText("txtBest", best->transform(), "BEST", L::Left, {30, 0}, {50, 34}, 13, TextAnchor::MiddleLeft, S::kMuted);
        p->txtTypeScores[static_cast<size_t>(i)] = Bold(L::AddText("txtScore", best->transform(), "0", L::Right, {-10, 0},
                                                                   {100, 34}, 20, TextAnchor::MiddleRight, L::kGold));
    } else {
        L::AddText("txtBest", best->transform(), "NO SCORE, NO LIMIT", L::Centre, {0, 0}, {160, 34}, 12,
                   TextAnchor::MiddleCenter, S::kMuted);
    }
    return tile;
}

void BuildModePage(MapViewPresenter* p, Transform* root) {
    Image* page = Page("imgType", root);
    p->imgType = page;
    Transform* t = page->transform();
    for (size_t i = 0; i < kTileFields.size(); ++i) p->*kTileFields[i].type = ModeTile(p, t, static_cast<int>(i));
    p->imgMapbg2 = Highlight("imgMapbg2", t);
    p->btnPlay = Forward("btnPlay", t, "PLAY");
    page->gameObject()->SetActive(false);
}

void BuildTopBar(MapViewPresenter* p, Transform* root) {
    L::AddImage("imgBar", root, L::Top, {0, 0}, {2000, 56}, S::kBar)->raycastTarget(false);
    p->txtBiaoTi = L::AddText("txtBiaoTi", root, "MAP SELECTION", L::Top, {0, -66}, {420, 44}, 30);
    UiKit::StyleLabel(p->txtBiaoTi.get());
    // The bar's middle is left to the top banner's strip, which may show there: free coins
    // beside Back, the balance on the right.
    Button* back = L::AddKitButton("btnBack", root, "BACK", L::TopLeft, {12, -6}, {120, 48}, UiKit::Style::Sky, "icon_back", 19);
    back->isCancel(true);
    p->btnBack = back;
    Image* purse = L::AddPanel("imgCoins", root, L::TopRight, {-10, -8}, {150, 44}, "plate_clear");
    purse->raycastTarget(false);
    // As wide and as large as the garage's: seven figures show whole.
    p->txtPlayerCoin = IconFigure("coins", purse->transform(), "icon_coin", L::Centre, {0, 0}, {140, 34}, 20, L::kGold);
    p->btnGetFree = L::AddKitButton("btnGetFree", root, "FREE", L::TopLeft, {138, -6}, {98, 48}, UiKit::Style::Go,
                                    "icon_video", 17);
    Image* burst = L::AddSprite("goldCoinsPF", root, "icon_coin", L::TopRight, {-60, -60}, {40, 40});
    burst->gameObject()->AddComponent<CoinPartic>();
    burst->gameObject()->SetActive(false);
    p->goldCoinsPF = burst->gameObject();
}

// The fade and the loader lie over the whole screen, outside the panel's root.
void BuildFadeAndLoader(MapViewPresenter* p, Transform* panel) {
    Image* fade = Stretched("ColorAni", panel, {0, 0, 0, 0});
    auto* colorAni = fade->gameObject()->AddComponent<ColorAni>();
    colorAni->img = fade;
    colorAni->c = {0, 0, 0, 0};
    colorAni->b = {0, 0, 0, 1};
    fade->gameObject()->SetActive(false);
    p->colorAni = colorAni;

    Image* load = Stretched("LoadImg", panel, S::kBackdrop);
    auto* loader = load->gameObject()->AddComponent<LoadImg>();
    load->gameObject()->AddComponent<PicturesOnShow>()->loader = loader;
    L::AddImage("imgShade", load->transform(), L::Bottom, {0, 0}, {2000, 110}, {0, 0, 0, 0.55f})->raycastTarget(false);
    Bold(L::AddText("txtLoading", load->transform(), "LOADING...", L::Bottom, {0, 56}, {400, 36}, 26));
    L::AddPanel("imgTrack", load->transform(), L::Bottom, {0, 22}, {568, 26}, "bar_track")->raycastTarget(false);
    Image* bar = L::AddFilledImage("imgload", load->transform(), L::Bottom, {0, 27}, {552, 16}, Image::FillMethod::Horizontal,
                                   static_cast<int>(Image::OriginHorizontal::Left), Color::white());
    bar->sprite(UiKit::Get("bar_combo"));
    bar->raycastTarget(false);
    bar->fillAmount(0);
    loader->imgload = bar;
    load->gameObject()->SetActive(false);
    p->load = load->gameObject();
}
}  // namespace

MapViewPresenter* MapViewLayout::Build(Transform* canvas) {
    BuildScope scope;
    // The panel stays awake on its holder; its root, named after the panel, shows and hides.
    RectTransform* panel = L::CreateGroup("MapView", canvas);
    auto* p = panel->gameObject()->AddComponent<MapViewPresenter>();
    Image* root = Stretched("MapViewPresenter", panel->transform(), S::kBackdrop);
    root->gameObject()->AddComponent<PicturesOnShow>();
    p->UIRoot = root->gameObject();
    Transform* t = root->transform();
    L::AddImage("imgGlow", t, L::Centre, {0, S::kTileY}, {2000, S::kTile.y + 40}, S::kBackdropGlow)->raycastTarget(false);
    BuildMapPage(p, t);
    BuildModePage(p, t);
    BuildTopBar(p, t);
    BuildFadeAndLoader(p, panel->transform());
    root->gameObject()->SetActive(false);
    return p;
}
