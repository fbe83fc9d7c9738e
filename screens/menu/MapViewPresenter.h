#pragma once
// The map and mode selection of the garage scene. The map page shows the four maps as
// tiles: an open map is chosen by a tap, a locked one carries a lock overlay with its
// price, in coins or in advertisements still to watch, that buys it. The mode page shows
// the four modes with the best scores of the first three. Play fades the screen and shows
// the loader of the chosen map's run scene (LoadImg); from the second Play of an
// installation on, an interstitial comes first.
//
// The panel starts hidden; the garage's Next button opens it with ShowPanel and
// ShowScene(true), and Back on the map page hands back to the garage.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "progress/IGetCoinsUpdate.h"
#include "screens/PanelBase.h"

class Button;
class ColorAni;
class GameObject;
class Image;
class PositionAni;
class Text;

class MapViewPresenter : public PanelBase<MapViewPresenter>, public IGetCoinsUpdate {
public:
    // Stored "isPlayedGameStr": 0 until the first Play on the map page, then 1.
    static constexpr const char* kIsPlayedGameKey = "isPlayedGameStr";
    static constexpr int kTiles = 4;

    // Scene data: the widgets.
    Ref<Button> btnMap0, btnMap1, btnMap2, btnMap3;       // map tile i stands for map index i
    Ref<Button> btnType0, btnType1, btnType2, btnType3;   // mode tile i stands for ModeType i
    Vector3 btnMap0RctPos, btnMap1RctPos, btnMap2RctPos, btnMap3RctPos;       // home positions, taken at Start
    Vector3 btnType0RctPos, btnType1RctPos, btnType2RctPos, btnType3RctPos;
    Ref<Button> btnPlay, btnNext, btnBack;
    Ref<Button> btnLocked0, btnLocked1, btnLocked2, btnLocked3;   // lock overlays of the map tiles
    std::array<Ref<Button>, kTiles> btnLockeds;                   // the same, by map index
    Ref<Button> btnGetFree;
    Ref<Image> imgScene, imgType;       // roots of the map page and of the mode page
    Ref<Image> imgMapbg, imgMapbg2;     // highlights of the chosen map and of the chosen mode
    Ref<Text> txtBiaoTi;                // page title
    Ref<Text> txtPlayerCoin;
    std::array<Ref<Text>, kTiles> txtMapPricesCoin;   // by map index; each text's parent is its price group
    std::array<Ref<Text>, kTiles> txtMapPricesAd;
    std::array<Ref<Text>, 3> txtTypeScores;           // best scores of modes One, Two and Timer
    Ref<GameObject> carContatiner;      // the garage's car display, hidden while this panel shows
    Ref<GameObject> load;               // the loader (carries LoadImg), shown once the fade is over
    Ref<PositionAni> positionAni;       // on btnNext, taken at Start
    Ref<PositionAni> positionPlayAni;   // on btnPlay, taken at Start
    Ref<GameObject> goldCoinsPF;        // coin effect
    Ref<ColorAni> colorAni;             // full-screen fade before loading

    // What Back on the map page shows after hiding this panel: the garage's panel. Set by
    // the scene; empty leaves only carContatiner shown again.
    std::function<void()> showGarage;

    // Cache of the played-once flag: -1 until read, else the stored value.
    static inline int32_t isPlayedGame = -1;
    static bool IsPlayedGame();
    // Stores the flag and saves the store at once.
    static void IsPlayedGame(int32_t value);

    void ShowPanel() override;
    void HidePanel() override;
    void ShowScene(bool showAni);
    void ShowType(bool showAni);
    void UpdateMapinfo();
    void UpdateMapbg();
    void UpdateMapbg2();
    void UpdateTextScore();
    void UpdateCoins(bool showParticel) override;
    void Load();

    void SelectedMap(int32_t i);
    void SelectedType(int32_t i);
    void UnLockedMap(int32_t i);
    void OnBtnNextClick();
    void OnBtnBackClick();
    void OnBtnPlayClick();
    void OnBtnGetFreeClick();

protected:
    void Awake() override;
    void Start() override;

private:
    std::array<Button*, kTiles> MapTiles() const;
    std::array<Button*, kTiles> TypeTiles() const;
    std::array<Vector3*, kTiles> MapHomes();
    std::array<Vector3*, kTiles> TypeHomes();
    // A page's tiles and their home positions.
    using Slide = std::pair<std::array<Button*, kTiles>, std::array<Vector3*, kTiles>>;
    // Shows `page` instead of `other`; with `slide`, its tiles and then `forward` slide in.
    static void OpenPage(const Ref<Image>& page, const Ref<Image>& other, const std::optional<Slide>& slide,
                         const Ref<PositionAni>& forward);
    // The tiles come in from half a screen to the right, one after the other.
    static void SlideIn(const std::array<Button*, kTiles>& tiles, const std::array<Vector3*, kTiles>& homes);
    // Puts `highlight` on tile `index` (when there is one) at the tile's centre.
    static void Highlight(Image* highlight, const std::array<Button*, kTiles>& tiles, int32_t index);
    // Map `i` is open now: it becomes the current map and its lock opens.
    void OpenMap(int32_t i);

    // Play was pressed and its run is on its way (an interstitial, the fade, the loader):
    // further presses do nothing. Like Back and Free, it stays so until the scene changes.
    bool playPending_ = false;
};
