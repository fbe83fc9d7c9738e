// The extra offers of the results page: a car unlocked by watching advertisements, and
// the rate prompt.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/Car.h"
#include "progress/CarManager.h"
#include "progress/PlayerManager.h"
#include "screens/run/OverScreensLayout.h"
#include "screens/run/OverTanKuang.h"
#include "screens/run/RatePanel.h"
#include "tests/screens/OverScreenTest.h"

namespace {

class CarOfferTest : public OverScreenTest {
protected:
    // Builds the offer and ties it to the car. Init must run before a test reads the price or
    // presses a button.
    OverTanKuang* Offer(int32_t carid) {
        OverTanKuang* offer = OverScreensLayout::BuildOverTanKuang(canvas->transform(), carid);
        offer->Init(carid);
        return offer;
    }
    // The id doubles as the index into the catalogue, and at() throws on an id outside it.
    static Car& CarOf(int32_t id) { return CarManager::Instance->cars.at(static_cast<size_t>(id)); }
    // Looks the car up rather than fixing an id, so the test survives changes to the catalogue; −1
    // means that no car fits.
    static int32_t FirstCoinCar() {
        for (const Car& car : CarManager::Instance->cars)
            if (car.Offered() && car.UnLockType() == UnLockType::Coin && car.Locked()) return car.id;
        return -1;
    }
};

class AdsCarOffer : public CarOfferTest, public ::testing::WithParamInterface<int32_t> {};

// The price of such a car is the number of advertisements to watch. With a price of 3 the text
// would go from "x 3" to "x 2" and "x 1", and the third reward would unlock the car.
TEST_P(AdsCarOffer, EachWatchedAdCountsAndTheLastOneOpensTheCarAndHidesTheOffer) {
    Car& car = CarOf(GetParam());
    ASSERT_EQ(car.UnLockType(), UnLockType::Ads);
    ASSERT_TRUE(car.Locked());
    ASSERT_GT(car.Price(), 0.0f);
    OverTanKuang* offer = Offer(GetParam());
    EXPECT_EQ(offer->carPrice->text(), "x " + std::to_string(static_cast<int>(car.Price())));

    const int32_t ads = static_cast<int32_t>(car.Price());
    for (int32_t watched = 1; watched <= ads; ++watched) {
        Press(offer->btnBuy.get());
        EXPECT_EQ(context->adGetType, AdGetType::GetCar);
        // Pressing only asks for the advertisement; the count goes up when the reward is earned,
        // so each round needs both steps.
        manager->reward.Earn();
        EXPECT_EQ(car.AdNum(), watched);
        if (watched < ads) {
            EXPECT_TRUE(car.Locked());
            EXPECT_EQ(offer->carPrice->text(), "x " + std::to_string(ads - watched));
            EXPECT_TRUE(offer->gameObject()->activeSelf());
        }
    }
    EXPECT_FALSE(car.Locked());
    EXPECT_FALSE(offer->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(OfferedCars, AdsCarOffer, ::testing::Values(3, 7));

// The offer deals in advertisements only. For a coin car it must neither ask for one nor take
// coins, and the text from the layout stays.
TEST_F(CarOfferTest, ACarOfAnotherUnlockKindKeepsTheSceneTextAndBuyDoesNothing) {
    const int32_t id = FirstCoinCar();
    ASSERT_GE(id, 0) << "the catalogue has a locked coin car";
    const int32_t coins = PlayerManager::Instance->Coins();
    OverTanKuang* offer = Offer(id);
    EXPECT_EQ(offer->carPrice->text(), "x 0");
    Press(offer->btnBuy.get());
    EXPECT_TRUE(manager->reward.tips.empty()) << "no advertisement asked for";
    EXPECT_EQ(context->adGetType, AdGetType::None);
    EXPECT_TRUE(CarOf(id).Locked());
    EXPECT_EQ(PlayerManager::Instance->Coins(), coins);
}

TEST_F(CarOfferTest, AnAdWatchedAfterTheOfferWasClosedStillCountsForTheCar) {
    OverTanKuang* offer = Offer(3);
    // The reference turns false once the object is destroyed, whereas the plain pointer offer
    // would dangle, so it is not used after the step.
    Ref<GameObject> go = offer->gameObject();
    Press(offer->btnBuy.get());
    Press(offer->btnCanel.get());
    driver.Step();
    EXPECT_FALSE(go) << "closing destroys the offer";
    // The reward arrives with no panel left, so counting it must not depend on the destroyed
    // offer.
    manager->reward.Earn();
    EXPECT_EQ(CarOf(3).AdNum(), 1);
}

// An unknown id leaves car null, and the buy button has to cope with that when pressed.
TEST_F(CarOfferTest, AnIdOutsideTheCatalogueOffersNothing) {
    OverTanKuang* offer = Offer(999);
    EXPECT_EQ(offer->car, nullptr);
    Press(offer->btnBuy.get());
    EXPECT_TRUE(manager->reward.tips.empty());
}

class RatePromptTest : public OverScreenTest {
protected:
    // go is taken while the prompt is alive; both buttons destroy it, and afterwards only the
    // reference can be asked.
    void SetUp() override {
        OverScreenTest::SetUp();
        prompt = OverScreensLayout::BuildRatePanel(canvas->transform());
        go = prompt->gameObject();
    }
    RatePanel* prompt = nullptr;
    Ref<GameObject> go;
};

TEST_F(RatePromptTest, RatingOpensTheStoreRemembersItAndRemovesThePrompt) {
    Press(prompt->btnRate.get());
    driver.Step();
    EXPECT_FALSE(go);
    EXPECT_TRUE(PlayerManager::Instance->RateShowed());
    EXPECT_FALSE(opened.empty()) << "the store's rating page";
}

// Closing must not mark the prompt as answered: RateShowed stays false and no page is opened.
TEST_F(RatePromptTest, ClosingOnlyRemovesThePrompt) {
    Press(prompt->btnCanel.get());
    driver.Step();
    EXPECT_FALSE(go);
    EXPECT_FALSE(PlayerManager::Instance->RateShowed());
    EXPECT_TRUE(opened.empty());
}

}  // namespace
