// The map and mode selection of the garage scene, over a launched game context whose
// advertisement manager is a stand-in: the test plays the viewer (lets an interstitial
// through, earns a reward). The panel is worked through its widgets as a finger would.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bridge/Ads.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/MapManager.h"
#include "progress/PlayerManager.h"
#include "scenes/start/GarageScene.h"
#include "screens/menu/LoadImg.h"
#include "screens/menu/MapUnLockAni.h"
#include "screens/menu/CarsViewPresenter.h"
#include "screens/menu/MapViewPresenter.h"
#include "screens/MessageWindow.h"
#include "screens/UiTransform.h"
#include "tests/progress/ContextFixture.h"
#include "tests/support/FeedTap.h"
#include "tests/support/StandInAdMgr.h"

namespace {

bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }
template <class T>
bool Shown(const Ref<T>& w) { return w && w->gameObject()->activeInHierarchy(); }

class MapViewTest : public ContextTest {
protected:
    void SetUp() override {
        ContextTest::SetUp();
        for (int i = 0; i < MapManager::kMapCount; ++i) SceneManager::RegisterScene("Play" + std::to_string(i), [] {});
        GarageScene::Register();
        EnterGarage();
    }

    // A launch of the game up to the garage, the map page open.
    void EnterGarage() {
        if (!manager) {   // a launch: a new process's statics, the SDK over a stand-in
            MapViewPresenter::isPlayedGame = -1;
            GameObject* ads = GameObject::Create("AdMgr");
            DontDestroyOnLoad(ads);
            manager = ads->AddComponent<StandInAdMgr>();
            AdMgrLink::Provider = [this]() -> AdMgrLink* { return manager.get(); };
            if (!GameContext::gameContext) Launch();
            GameContext::gameContext->gameObject()->AddComponent<Ads>();
        }
        manager->interstitial.shown = 0;
        SceneManager::LoadSceneNow(kGarageScene);
        driver.Step();   // the bridge starts the SDK; the panel records its tiles
        panel = MapViewPresenter::Instance.get();
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(Shown(panel->UIRoot.get())) << "the panel waits for the garage's Next";
        Tap(PanelBase<CarsViewPresenter>::Instance->btnNext);
        ASSERT_TRUE(Shown(panel->imgScene));
        driver.RunFor(0.5);   // the tiles slide in
    }

    void Tap(GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        FeedTap(widget);
        driver.Step();
    }
    template <class T>
    void Tap(const Ref<T>& widget) {
        ASSERT_TRUE(widget);
        Tap(widget->gameObject());
    }

    // Play pressed and the fade over; true when the loader is up.
    bool PlayToLoader() {
        Tap(panel->btnNext);
        driver.RunFor(0.5);
        Tap(panel->btnPlay);
        driver.Step(2);   // the fade lasts a hundredth of a second
        return Shown(panel->load.get());
    }

    static Map& MapAt(int i) { return MapManager::Instance->mapList[static_cast<size_t>(i)]; }

    Ref<StandInAdMgr> manager;   // gone with the process at a restart
    MapViewPresenter* panel = nullptr;
};

TEST_F(MapViewTest, TheFirstPlayOfAnInstallationSkipsTheInterstitialAndEveryLaterOneShowsIt) {
    ASSERT_TRUE(PlayToLoader()) << "no interstitial before the first run";
    EXPECT_EQ(manager->interstitial.shown, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(MapViewPresenter::kIsPlayedGameKey), 1);
    EXPECT_FALSE(panel->btnBack->interactable());
    EXPECT_FALSE(panel->btnGetFree->interactable());

    // The same launch, back in the garage; then a new launch over the same store.
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "same launch");
        if (restart) Restart();
        EnterGarage();
        EXPECT_FALSE(PlayToLoader()) << "the interstitial comes first";
        ASSERT_EQ(manager->interstitial.shown, 1);
        manager->interstitial.next();   // the viewer closes it
        driver.Step(2);
        EXPECT_TRUE(Shown(panel->load.get()));
    }
}

TEST_F(MapViewTest, PlayPressedAgainWhileItsRunIsOnItsWayDoesNothing) {
    // A first run (no interstitial, straight to the fade) and a later one (behind it).
    for (bool played : {false, true}) {
        SCOPED_TRACE(played ? "behind an interstitial" : "first run");
        if (played) EnterGarage();
        Tap(panel->btnNext);
        driver.RunFor(0.5);
        FeedTap(panel->btnPlay->gameObject());
        FeedTap(panel->btnPlay->gameObject());
        driver.Step();
        Tap(panel->btnPlay);
        EXPECT_EQ(manager->interstitial.shown, played ? 1 : 0);
        if (played) {
            manager->interstitial.next();
            driver.Step(2);
        }
        EXPECT_TRUE(Shown(panel->load.get()));
        Tap(panel->btnPlay);
        EXPECT_EQ(manager->interstitial.shown, played ? 1 : 0) << "nor once the loader is up";
    }
}

TEST_F(MapViewTest, TheLoaderFillsOnePercentAFrameThenTheChosenMapsRunSceneStarts) {
    Tap(panel->btnMap3);
    ASSERT_EQ(MapManager::Instance->currentMap->Id(), 3);
    ASSERT_TRUE(PlayToLoader());
    Ref<LoadImg> loader(panel->load->GetComponent<LoadImg>());
    ASSERT_NE(loader->imgload.get(), nullptr);
    ASSERT_EQ(loader->mapSprite.size(), 4u);
    EXPECT_NE(loader->mapSprite[3], nullptr) << "the build's picture of the map";
    EXPECT_EQ(loader->GetComponent<Image>()->sprite(), loader->mapSprite[3]) << "the chosen map's picture";
    EXPECT_NE(panel->btnMap3->GetComponent<Image>()->sprite(), nullptr) << "its tile shows a picture too";

    // The frame that showed the loader started the load; from then on a percent a frame.
    std::vector<float> fills = {loader->imgload->fillAmount()};
    while (SceneManager::activeSceneName() == kGarageScene && fills.size() < 200) {
        driver.Step();
        if (loader) fills.push_back(loader->imgload->fillAmount());
    }
    EXPECT_EQ(SceneManager::activeSceneName(), "Play3");
    ASSERT_GE(fills.size(), 100u);
    size_t first = 0;
    while (first < fills.size() && fills[first] < 0.005f) ++first;
    ASSERT_LE(first + 100, fills.size());
    for (size_t k = 0; k < 100; ++k) ASSERT_NEAR(fills[first + k], static_cast<float>(k + 1) / 100, 1e-5f) << k;
    EXPECT_LE(fills.size(), first + 102) << "the run scene follows the full bar at once";
}

TEST_F(MapViewTest, ACoinMapOpensOnlyForItsFullPrice) {
    const int32_t price = static_cast<int32_t>(MapAt(1).Price());
    ASSERT_EQ(MapAt(1).UnLockType(), UnLockType::Coin);
    ASSERT_TRUE(Shown(panel->btnLocked1));
    EXPECT_EQ(panel->txtMapPricesCoin[1]->text(), std::to_string(price));
    EXPECT_TRUE(Shown(panel->txtMapPricesCoin[1])) << "a coin map shows its coin price";
    EXPECT_FALSE(Shown(panel->txtMapPricesAd[1]));

    PlayerManager::Instance->AddCoins(price - 1);
    Tap(panel->btnLocked1);
    EXPECT_TRUE(MapAt(1).Locked());
    EXPECT_EQ(PlayerManager::Instance->Coins(), price - 1);
    EXPECT_TRUE(Shown(MessageWindow::Instance.get()->gameObject())) << "the not-enough-coins window";
    MessageWindow::Instance->Hide();

    PlayerManager::Instance->AddCoins(1);
    Tap(panel->btnLocked1);
    EXPECT_EQ(PlayerManager::Instance->Coins(), 0);
    EXPECT_FALSE(MapAt(1).Locked());
    EXPECT_EQ(MapManager::Instance->currentMap->Id(), 1);
    EXPECT_EQ(panel->txtPlayerCoin->text(), "0");
    EXPECT_FALSE(Shown(panel->btnLocked1));
    EXPECT_EQ(panel->imgMapbg->transform()->parent(), panel->btnMap1->transform()) << "the highlight moves on";

    // The door rolls open in half a second: the name band stays, the lower half is gone.
    auto* door = panel->btnLocked1->transform()->parent()->gameObject()->GetComponent<MapUnLockAni>();
    driver.RunFor(0.6);
    EXPECT_FLOAT_EQ(door->UpRectTransform->sizeDelta().y, MapUnLockAni::kOpenHeight);
    EXPECT_FLOAT_EQ(door->DownRectTransform->sizeDelta().y, 0);
    EXPECT_FALSE(door->enabled());
}

TEST_F(MapViewTest, AnAdvertisementMapCountsDownEachRewardAndOpensOnTheLast) {
    Map& map = MapAt(2);
    ASSERT_EQ(map.UnLockType(), UnLockType::Ads);
    map.AdNum(1);   // three videos still to watch
    panel->UpdateMapinfo();
    EXPECT_EQ(panel->txtMapPricesAd[2]->text(), "3");
    EXPECT_FALSE(Shown(panel->txtMapPricesCoin[2]));

    Tap(panel->btnMap2);
    EXPECT_EQ(MapManager::Instance->currentMap->Id(), 0) << "a locked tile is not chosen";
    for (const char* left : {"2", "1"}) {
        Tap(panel->btnLocked2);
        manager->reward.Earn();
        EXPECT_EQ(panel->txtMapPricesAd[2]->text(), left);
        EXPECT_TRUE(map.Locked());
    }
    Tap(panel->btnLocked2);
    Tap(panel->btnLocked2);   // asked twice before the video ends: one reward, one view counted
    manager->reward.Earn();
    EXPECT_FALSE(map.Locked());
    EXPECT_EQ(map.AdNum(), 4);
    EXPECT_EQ(MapManager::Instance->currentMap->Id(), 2);
    EXPECT_FALSE(Shown(panel->btnLocked2));
}

TEST_F(MapViewTest, TheModePageShowsTheBestScoresAndEachMapKeepsItsOwnMode) {
    PlayerManager::Instance->Score0(1200);
    PlayerManager::Instance->Score1(3400);
    PlayerManager::Instance->Score2(560);
    Tap(panel->btnNext);
    EXPECT_EQ(panel->txtBiaoTi->text(), "MODE SELECTION");
    EXPECT_FALSE(Shown(panel->imgScene));
    std::vector<std::string> scores;
    for (const auto& t : panel->txtTypeScores) scores.push_back(t->text());
    EXPECT_EQ(scores, (std::vector<std::string>{"1200", "3400", "560"}));

    driver.RunFor(0.5);
    Tap(panel->btnType2);
    EXPECT_EQ(MapAt(0).type, ModeType::Timer);
    EXPECT_EQ(panel->imgMapbg2->transform()->parent(), panel->btnType2->transform());

    // Back to the map page (no slide), another map: its own mode is highlighted.
    Tap(panel->btnBack);
    EXPECT_TRUE(Shown(panel->imgScene));
    EXPECT_FALSE(Shown(panel->imgType));
    Tap(panel->btnMap3);
    Tap(panel->btnNext);
    EXPECT_EQ(panel->imgMapbg2->transform()->parent(), panel->btnType0->transform());
    EXPECT_EQ(MapAt(0).type, ModeType::Timer);

    // Back twice: the map page, then the garage.
    Tap(panel->btnBack);
    Tap(panel->btnBack);
    EXPECT_FALSE(Shown(panel->UIRoot.get()));
    EXPECT_TRUE(Shown(GameObject::Find("CarsView")));
}

TEST_F(MapViewTest, TheTilesSlideInFromHalfAScreenToTheRightOneAfterAnother) {
    Tap(panel->btnNext);
    const std::vector<Button*> tiles = {panel->btnType0.get(), panel->btnType3.get()};
    const std::vector<Vector3> homes = {panel->btnType0RctPos, panel->btnType3RctPos};
    const float away = static_cast<float>(Screen::width() / 2);
    // Two frames on the first tile is on its way while the last waits out its 0.05 s.
    driver.Step(2);
    EXPECT_LT(UiTransform::LocalPosition(tiles[0]->transform()).x, homes[0].x + away);
    EXPECT_FLOAT_EQ(UiTransform::LocalPosition(tiles[1]->transform()).x, homes[1].x + away);
    driver.RunFor(0.4);
    for (size_t i = 0; i < tiles.size(); ++i)
        EXPECT_FLOAT_EQ(UiTransform::LocalPosition(tiles[i]->transform()).x, homes[i].x) << i;
}

}  // namespace
