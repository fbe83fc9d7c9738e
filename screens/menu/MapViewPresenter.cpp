/*
 * Runs the two-page choice made before a run: first a map, then a mode, held in MapManager's
 * currentMap and that map's type. Awake wires the buttons and Start records the tiles' home
 * places, which an animated page opening needs. After a choice the highlight is placed again from
 * the manager's state, not from the pressed button. Locked maps open for coins or for watched ads.
 * Play leads through an interstitial, when one is due, and a fade to switching on the load object.
 */
#include "screens/menu/MapViewPresenter.h"

#include "bridge/Ads.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/math/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/GameContext.h"
#include "progress/MapManager.h"
#include "progress/PlayerManager.h"
#include "common/MusicName.h"
#include "screens/menu/MapUnLockAni.h"
#include "screens/MessageWindow.h"
#include "screens/UiSound.h"
#include "screens/UiTransform.h"
#include "screens/anim/ColorAni.h"
#include "screens/anim/PositionAni.h"
#include "screens/anim/UIAnimation.h"

namespace {
constexpr float kSlideTime = 0.3f;
constexpr std::array<float, MapViewPresenter::kTiles> kSlideDelays = {0.0f, 0.01f, 0.03f, 0.05f};

void Activate(const Ref<Image>& img, bool on) {
    if (img) img->gameObject()->SetActive(on);
}

// Null for a missing manager or an index outside the list. A non-null result therefore also proves
// that the manager exists, which is why callers use MapManager::Instance afterwards without
// testing it.
Map* MapAt(int32_t i) {
    MapManager* maps = MapManager::Instance;
    if (!maps || i < 0 || static_cast<size_t>(i) >= maps->mapList.size()) return nullptr;
    return &maps->mapList[static_cast<size_t>(i)];
}

// The lock graphic of overlay `lock`: on its parent.
MapUnLockAni* LockAnimationOf(const Button* lock) {
    Transform* parent = lock ? lock->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<MapUnLockAni>() : nullptr;
}
}  // namespace

// -1 means the stored flag has not been read yet, so the preferences are asked once and the cached
// value serves later calls. A stored value other than 1 counts as not played.
bool MapViewPresenter::IsPlayedGame() {
    if (isPlayedGame == -1) isPlayedGame = PlayerPrefs::GetInt(kIsPlayedGameKey, 0);
    return isPlayedGame == 1;
}

void MapViewPresenter::IsPlayedGame(int32_t value) {
    isPlayedGame = value;
    PlayerPrefs::SetInt(kIsPlayedGameKey, value);
    PlayerPrefs::Save();
}

// The number registered with each tile or lock comes back to its handler as the index, so a tile's
// place in these arrays decides which map or mode it stands for.
void MapViewPresenter::Awake() {
    PanelBase::Awake();
    const auto maps = MapTiles();
    const auto types = TypeTiles();
    for (int32_t i = 0; i < kTiles; ++i) {
        RegisterBtn(maps[static_cast<size_t>(i)], RegisterNum([this](int32_t n) { SelectedMap(n); }), i);
        RegisterBtn(types[static_cast<size_t>(i)], RegisterNum([this](int32_t n) { SelectedType(n); }), i);
    }
    RegisterBtn(btnPlay.get(), RegisterNull([this] { OnBtnPlayClick(); }));
    RegisterBtn(btnNext.get(), RegisterNull([this] { OnBtnNextClick(); }));
    RegisterBtn(btnBack.get(), RegisterNull([this] { OnBtnBackClick(); }));
    const std::array<Button*, kTiles> locks = {btnLocked0.get(), btnLocked1.get(), btnLocked2.get(), btnLocked3.get()};
    for (int32_t i = 0; i < kTiles; ++i)
        RegisterBtn(locks[static_cast<size_t>(i)], RegisterNum([this](int32_t n) { UnLockedMap(n); }), i);
    RegisterBtn(btnGetFree.get(), RegisterNull([this] { OnBtnGetFreeClick(); }));
}

// Homes are read here, before a slide displaces the tiles; taken in mid-slide, a shifted place
// would become the permanent target of later slides.
void MapViewPresenter::Start() {
    const auto maps = MapTiles();
    const auto types = TypeTiles();
    const auto mapHomes = MapHomes();
    const auto typeHomes = TypeHomes();
    for (size_t i = 0; i < kTiles; ++i) {
        if (maps[i]) *mapHomes[i] = UiTransform::LocalPosition(maps[i]->transform());
        if (types[i]) *typeHomes[i] = UiTransform::LocalPosition(types[i]->transform());
    }
    if (btnNext) positionAni = btnNext->GetComponent<PositionAni>();
    if (btnPlay) positionPlayAni = btnPlay->GetComponent<PositionAni>();
    if (positionAni) positionAni->Init();
    if (positionPlayAni) positionPlayAni->Init();
    UpdateMapinfo();
}

void MapViewPresenter::ShowPanel() {
    PanelBase::ShowPanel();
    if (carContatiner) carContatiner->SetActive(false);
}

// Mirrors ShowPanel: the car container is off while this panel is up, so the two overrides must
// stay paired or the container keeps the wrong state.
void MapViewPresenter::HidePanel() {
    PanelBase::HidePanel();
    if (carContatiner) carContatiner->SetActive(true);
}

void MapViewPresenter::ShowScene(bool showAni) {
    if (txtBiaoTi) txtBiaoTi->text("MAP SELECTION");
    UpdateCoins(false);
    UpdateMapbg();
    OpenPage(imgScene, imgType, showAni ? std::optional{std::pair{MapTiles(), MapHomes()}} : std::nullopt, positionAni);
}

void MapViewPresenter::ShowType(bool showAni) {
    if (txtBiaoTi) txtBiaoTi->text("MODE SELECTION");
    UpdateTextScore();
    UpdateMapbg2();
    OpenPage(imgType, imgScene, showAni ? std::optional{std::pair{TypeTiles(), TypeHomes()}} : std::nullopt,
             positionPlayAni);
}

// Without a slide the pages are only swapped, and neither the tiles nor the forward button
// animate.
void MapViewPresenter::OpenPage(const Ref<Image>& page, const Ref<Image>& other, const std::optional<Slide>& slide,
                                const Ref<PositionAni>& forward) {
    Activate(page, true);
    Activate(other, false);
    if (!slide) return;
    SlideIn(slide->first, slide->second);
    if (forward) forward->Show();
}

void MapViewPresenter::SlideIn(const std::array<Button*, kTiles>& tiles, const std::array<Vector3*, kTiles>& homes) {
    // Half the screen's width in pixels, rounded toward zero.
    const int32_t d = -Screen::width() / 2;
    UIAnimation* kit = UIAnimation::Instance.get();
    for (size_t i = 0; i < kTiles; ++i) {
        if (!tiles[i]) continue;
        Transform* t = tiles[i]->transform();
        const Vector3 home = *homes[i];
        // d is negative, so subtracting it starts the tile to the right of its home: a width of
        // 1080 gives d = -540, and a home x of -200 starts at 340.
        const Vector3 start{home.x - static_cast<float>(d), home.y, home.z};
        UiTransform::LocalPosition(t, start);
        if (kit)
            kit->TransfromPosition(t, start, home, kSlideTime, kSlideDelays[i]);
        else
            UiTransform::LocalPosition(t, home);   // no animation kit in the scene: no slide
    }
}

// Only modes 0 to 2 get a score; the fourth mode tile has none to fill in.
void MapViewPresenter::UpdateTextScore() {
    const PlayerManager* player = PlayerManager::Instance;
    if (!player) return;
    const std::array<int32_t, 3> scores = {player->Score0(), player->Score1(), player->Score2()};
    for (size_t i = 0; i < scores.size(); ++i)
        if (txtTypeScores[i]) txtTypeScores[i]->text(NumberFormat::Int(scores[i]));
}

// The highlight is moved by making it a child of the chosen tile and zeroing its local position,
// so it follows the tile during a slide. An index out of range, such as -1 for no current map,
// leaves it under its present parent.
void MapViewPresenter::Highlight(Image* highlight, const std::array<Button*, kTiles>& tiles, int32_t index) {
    if (!highlight) return;
    Transform* t = highlight->transform();
    if (index >= 0 && index < kTiles && tiles[static_cast<size_t>(index)])
        t->SetParent(tiles[static_cast<size_t>(index)]->transform(), false);
    UiTransform::LocalPosition(t, {0, 0, 0});
}

// The map's Id serves as the tile index here, while SelectedMap goes by list position, so ids must
// match the order of mapList.
void MapViewPresenter::UpdateMapbg() {
    const MapManager* maps = MapManager::Instance;
    const int32_t id = maps && maps->currentMap ? maps->currentMap->Id() : -1;
    Highlight(imgMapbg.get(), MapTiles(), id);
}

void MapViewPresenter::UpdateMapbg2() {
    const MapManager* maps = MapManager::Instance;
    const int32_t mode = maps && maps->currentMap ? static_cast<int32_t>(maps->currentMap->type) : -1;
    Highlight(imgMapbg2.get(), TypeTiles(), mode);
}

void MapViewPresenter::SelectedMap(int32_t i) {
    UiSound::Play(MusicName::ButtonClick);
    Map* map = MapAt(i);
    if (!map || map->Locked()) return;   // a locked tile is bought through its overlay
    MapManager::Instance->currentMap = map;
    UpdateMapbg();
}

// The mode is stored on the current map, not on the panel, so another map brings its own mode with
// it. The tile index is cast straight to ModeType, so the enum's values must follow the tile
// order.
void MapViewPresenter::SelectedType(int32_t i) {
    UiSound::Play(MusicName::ButtonClick);
    const MapManager* maps = MapManager::Instance;
    if (maps && maps->currentMap && i >= 0 && i < kTiles) maps->currentMap->type = static_cast<::ModeType>(i);
    UpdateMapbg2();
}

// Sets the tiles to their final look without animation. The loop stops at the shorter of list and
// tiles, so with three maps the fourth tile is left as the scene has it.
void MapViewPresenter::UpdateMapinfo() {
    const MapManager* maps = MapManager::Instance;
    if (!maps) return;
    const auto tiles = MapTiles();
    for (size_t i = 0; i < maps->mapList.size() && i < kTiles; ++i) {
        const Map& map = maps->mapList[i];
        Button* lock = btnLockeds[i].get();
        // The tile takes the pointer and the keys only when open; a lock overlay lies over it.
        if (tiles[i]) tiles[i]->interactable(!map.Locked());
        if (!map.Locked()) {
            if (lock) lock->gameObject()->SetActive(false);
            if (MapUnLockAni* door = LockAnimationOf(lock)) {
                if (RectTransform* up = door->UpRectTransform.get())
                    up->sizeDelta({up->sizeDelta().x, MapUnLockAni::kOpenHeight});
                if (door->DownRectTransform) door->DownRectTransform->gameObject()->SetActive(false);
            }
            continue;
        }
        if (lock) lock->gameObject()->SetActive(true);
        const std::string price = NumberFormat::Float(map.Price());
        const bool byCoins = map.UnLockType() == ::UnLockType::Coin;
        // Both texts receive the price, but only the parent group matching the way of unlocking is
        // shown.
        for (const auto& [text, shown] : {std::pair{txtMapPricesCoin[i].get(), byCoins},
                                          std::pair{txtMapPricesAd[i].get(), !byCoins}}) {
            if (!text) continue;
            text->text(price);
            if (Transform* group = text->transform()->parent()) group->gameObject()->SetActive(shown);
        }
    }
}

// Shared end of both ways to unlock; the opened map also becomes the chosen one. The index must be
// below kTiles, because MapAt checks it against the list only and the widget arrays are indexed
// directly.
void MapViewPresenter::OpenMap(int32_t i) {
    Map* map = MapAt(i);
    if (!map) return;
    MapManager::Instance->currentMap = map;
    map->Locked(false);
    Button* lock = btnLockeds[static_cast<size_t>(i)].get();
    if (lock) lock->gameObject()->SetActive(false);
    if (Button* tile = MapTiles()[static_cast<size_t>(i)]) tile->interactable(true);
    // The animation sits on the overlay's parent, so it still runs although the overlay itself was
    // just switched off.
    if (MapUnLockAni* door = LockAnimationOf(lock)) door->Show();
    UpdateMapbg();
}

void MapViewPresenter::UnLockedMap(int32_t i) {
    UiSound::Play(MusicName::ButtonClick);
    Map* map = MapAt(i);
    if (!map) return;
    if (map->UnLockType() == ::UnLockType::Coin) {
        PlayerManager* player = PlayerManager::Instance;
        // The coins are taken first, and the map opens only if that succeeded; a shortfall leaves
        // the map locked and opens the message window.
        if (!player || !player->GetCoins(static_cast<int32_t>(map->Price()))) {
            if (MessageWindow* window = MessageWindow::Instance.get()) window->ShowMessageTangKuang(nullptr, this);
            return;
        }
        OpenMap(i);
        UpdateCoins(false);
        UiSound::Play(MusicName::buy);
        return;
    }
    GameContext* context = GameContext::gameContext.get();
    if (!context) return;
    Ref<MapViewPresenter> self(this);
    // The callback keeps the index and a Ref instead of a map pointer and this, because the reward
    // may arrive after the panel is gone; the map is looked up afresh.
    context->WatchVedio(AdGetType::GetMap, [self, i] {
        Map* watched = MapAt(i);
        if (!watched) return;
        // Counted before Price is read, since the new count decides the outcome: a price still
        // above zero only refreshes the number shown, otherwise the map opens.
        watched->AdNum(watched->AdNum() + 1);
        if (watched->Price() > 0) {
            if (self) self->UpdateMapinfo();
        } else if (self) {
            self->OpenMap(i);
        } else {
            // The reward came after the garage scene was left: the map is still earned.
            watched->Locked(false);
            MapManager::Instance->currentMap = watched;
        }
    });
}

// The balance text is refreshed on each call; the coin effect and its sound are added only on
// request, so a purchase passes false.
void MapViewPresenter::UpdateCoins(bool showParticel) {
    if (txtPlayerCoin && PlayerManager::Instance) txtPlayerCoin->text(NumberFormat::Int(PlayerManager::Instance->Coins()));
    if (!showParticel) return;
    if (goldCoinsPF) goldCoinsPF->SetActive(true);
    UiSound::Play(MusicName::FreeCoins);
}

void MapViewPresenter::OnBtnNextClick() {
    UiSound::Play(MusicName::ButtonClick);
    ShowType(true);
}

void MapViewPresenter::OnBtnBackClick() {
    UiSound::Play(MusicName::ButtonClick);
    // The mode page's active state is the only record of which page is open. Back from there
    // returns to the maps; back from the maps leaves the panel.
    if (imgType && imgType->gameObject()->activeSelf()) {
        Activate(imgScene, true);
        Activate(imgType, false);
        return;
    }
    // Hidden first, so that the car container is active again by the time the garage is shown.
    HidePanel();
    if (showGarage) showGarage();
}

void MapViewPresenter::OnBtnPlayClick() {
    if (playPending_) return;   // one run per press: the first one's interstitial or fade is under way
    playPending_ = true;
    UiSound::Play(MusicName::PlayClick);
    // With free coins and Back disabled, neither can interrupt the interstitial or the fade.
    if (btnGetFree) btnGetFree->interactable(false);
    if (btnBack) btnBack->interactable(false);
    Ref<MapViewPresenter> self(this);
    auto fade = [self] {
        if (self && self->colorAni) self->colorAni->Show([self] {
            if (self) self->Load();
        });
    };
    // The first run skips the interstitial because the flag is set only at the end of this method;
    // later runs pass the fade on as the callback, or start it directly when there is no Ads
    // object.
    if (IsPlayedGame()) {
        if (Ads* ads = Ads::ads.get())
            ads->showAdMobInterstitial(fade);
        else
            fade();
        return;
    }
    fade();
    IsPlayedGame(1);
}

void MapViewPresenter::OnBtnGetFreeClick() {
    UiSound::Play(MusicName::ButtonClick);
    if (GameContext* context = GameContext::gameContext.get()) context->WatchVedio(AdGetType::GetCoinInGrage, {}, this);
}

// Called when the fade is done. Activating the object is enough, as scripts on it get their Start
// and Update only from then on.
void MapViewPresenter::Load() {
    if (load) load->SetActive(true);
}

// This order is the index shared by the handlers, the home places and the highlights, so a tile
// moved here must move in those arrays too.
std::array<Button*, MapViewPresenter::kTiles> MapViewPresenter::MapTiles() const {
    return {btnMap0.get(), btnMap1.get(), btnMap2.get(), btnMap3.get()};
}

std::array<Button*, MapViewPresenter::kTiles> MapViewPresenter::TypeTiles() const {
    return {btnType0.get(), btnType1.get(), btnType2.get(), btnType3.get()};
}

// Pointers to the members, so that Start can write the homes through the same array SlideIn reads;
// entry i belongs to map tile i.
std::array<Vector3*, MapViewPresenter::kTiles> MapViewPresenter::MapHomes() {
    return {&btnMap0RctPos, &btnMap1RctPos, &btnMap2RctPos, &btnMap3RctPos};
}

std::array<Vector3*, MapViewPresenter::kTiles> MapViewPresenter::TypeHomes() {
    return {&btnType0RctPos, &btnType1RctPos, &btnType2RctPos, &btnType3RctPos};
}
