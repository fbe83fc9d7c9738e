/*
 * Takes one catalogue car from offer to unlock: Init finds the car and binds both buttons, so it
 * must run before a tap can do anything. The buy button asks for a rewarded video, and each reward
 * raises the car's own count, then either hides the offer or rewrites the remaining price.
 */
#include "screens/run/OverTanKuang.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/Car.h"
#include "progress/CarManager.h"
#include "progress/GameContext.h"

namespace {
Car* CatalogueCar(int32_t carid) {
    CarManager* cars = CarManager::Instance;
    if (!cars || carid < 0 || carid >= static_cast<int32_t>(cars->cars.size())) return nullptr;
    return &cars->cars[static_cast<size_t>(carid)];
}
}  // namespace

void OverTanKuang::Init(int32_t carid) {
    car = CatalogueCar(carid);
    if (!car) Debug::LogError("OverTanKuang: the catalogue holds no car " + std::to_string(carid));
    Ref<OverTanKuang> self(this);
    if (btnCanel) btnCanel->onClick.AddListener([self] {
        if (self) Destroy(self->gameObject());
    });
    if (btnBuy) btnBuy->onClick.AddListener([self] {
        if (self) self->OnBtnBuyClick();
    });
    if (car && car->UnLockType() == UnLockType::Ads) ShowPrice();
}

void OverTanKuang::OnBtnBuyClick() {
    if (!car || car->UnLockType() != UnLockType::Ads) return;
    GameContext* context = GameContext::gameContext.get();
    if (!context) return;
    Ref<OverTanKuang> self(this);
    // The callback keeps the id, not the pointer: if the offer is gone when the reward arrives,
    // the car is looked up afresh and still gets its count.
    const int32_t carid = car->id;
    context->WatchVedio(AdGetType::GetCar, [self, carid] {
        if (self)
            self->UpdateInfoByAds();
        else if (Car* offered = CatalogueCar(carid))
            CountWatchedAd(*offered);
    });
}

void OverTanKuang::UpdateInfoByAds() {
    if (!car) return;
    if (CountWatchedAd(*car))
        gameObject()->SetActive(false);
    else
        ShowPrice();
}

bool OverTanKuang::CountWatchedAd(Car& offered) {
    offered.AdNum(offered.AdNum() + 1);
    // Read after the count has gone up; a price above 0 leaves the car locked.
    if (offered.Price() > 0) return false;
    offered.Locked(false);
    return true;
}

void OverTanKuang::ShowPrice() {
    if (carPrice) carPrice->text("x " + NumberFormat::Float(car->Price()));
}
