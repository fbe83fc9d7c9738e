// The menu, the garage and the map and mode pages on every screen shape their layouts are
// drawn for: the titles and the widgets of the top row sit clear of the top banner's strip,
// which may show over any of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/BannerStrip.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/start/CarsViewLayout.h"
#include "scenes/start/GarageSet.h"
#include "scenes/start/MapViewLayout.h"
#include "screens/CanvasMatch.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/CarsViewPresenter.h"
#include "screens/menu/MapViewPresenter.h"
#include "screens/menu/MenuViewPresenter.h"
#include "tests/support/EngineFixture.h"

namespace {
// Where a widget is on the screen, in pixels from the bottom left.
Rect ScreenRect(Transform* t) {
    Vector3 c[4];
    t->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

struct Page {
    const char* name;
    std::function<Transform*(Transform* canvas)> build;   // returns the page's root
    std::vector<const char*> top;                         // its title and top row, by path below the root
};

class BannerRoomTest : public EngineTest {
protected:
    void TearDown() override {
        Screen::SetSize(1280, 720);
        EngineTest::TearDown();
    }
};

TEST_F(BannerRoomTest, TitlesAndTheTopRowSitClearOfTheTopBannerOnEveryScreenShape) {
    const std::vector<Page> pages = {
        {"menu", [](Transform* c) { return BuildMenuView(c)->UIRoot->transform(); },
         {"txtTitle", "txtTagline", "btnDaily", "btnSet", "imgCoins"}},
        {"garage", [](Transform* c) { return CarsViewLayout::Build(c, GarageSet::Build())->UIRoot->transform(); },
         {"btnBack", "txtTitle", "imgCoins", "btnGetFree", "btnSet", "btnRank", "btnLevel", "btnShare"}},
        {"map and mode pages", [](Transform* c) { return MapViewLayout::Build(c)->UIRoot->transform(); },
         {"btnBack", "txtBiaoTi", "imgCoins", "btnGetFree"}},
    };
    Transform* strip = BannerStrip::Create(AdSize::Banner, AdPosition::Top, AdCreative{}, nullptr)->transform()->Find("Strip");
    ASSERT_NE(strip, nullptr);
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        Canvas* canvas = ScreenLayout::CreateCanvas("Canvas");
        Transform* root = page.build(canvas->transform());
        root->gameObject()->SetActive(true);
        driver.Step(2);
        for (auto [w, h] : {std::pair{854, 480}, std::pair{800, 480}, std::pair{1280, 720}, std::pair{1920, 1080},
                            std::pair{1024, 768}, std::pair{2400, 1080}}) {
            Screen::SetSize(w, h);
            canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight(CanvasMatch::For(w, h));   // as the scenes fit it
            driver.Step();
            Canvas::ForceUpdateCanvases();
            const Rect banner = ScreenRect(strip);
            for (const char* path : page.top) {
                Transform* widget = root->Find(path);
                ASSERT_NE(widget, nullptr) << path;
                EXPECT_FALSE(ScreenRect(widget).Overlaps(banner)) << path << " at " << w << "x" << h;
            }
        }
        Destroy(canvas->gameObject());
        driver.Step();
    }
}

// The balance at the top right shows every digit of a seven-figure purse on both pages
// (the map page's once wrapped "1234567" and showed "12345").
TEST_F(BannerRoomTest, ASevenFigureBalanceShowsWholeOnTheGarageAndTheMapPage) {
    const std::pair<const char*, std::function<Ref<Text>(Transform*)>> pages[] = {
        {"garage", [](Transform* c) { return CarsViewLayout::Build(c, GarageSet::Build())->txtPlayerCoin; }},
        {"map page", [](Transform* c) { return MapViewLayout::Build(c)->txtPlayerCoin; }},
    };
    for (const auto& [name, build] : pages) {
        SCOPED_TRACE(name);
        Canvas* canvas = ScreenLayout::CreateCanvas("Canvas");
        Text* balance = build(canvas->transform()).get();
        ASSERT_NE(balance, nullptr);
        balance->text("1234567");
        driver.Step();
        Canvas::ForceUpdateCanvases();
        EXPECT_LE(balance->preferredWidth(), balance->GetComponent<RectTransform>()->rect().width);
        Destroy(canvas->gameObject());
        driver.Step();
    }
}
}  // namespace
