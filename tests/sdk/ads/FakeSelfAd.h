#pragma once
// A stand-in for a cross-promotion unit (its unit id is the format's cross-promotion id):
// it loads on the main-thread queue like the real ones and reports on demand.
#include "sdk/ads/AdBase.h"

class FakeSelfAd : public QbSDK::Ad::AdBase {
public:
    FakeSelfAd(int32_t id, std::string adUnitId, QbSDK::Ad::ADType type) : AdBase(id, std::move(adUnitId), false, nullptr) {
        ADType(type);
    }
    void Show(const std::string& adPos) override {
        AdBase::Show(adPos);
        ++shows;
    }
    void Open() { OpeningStep("AD: fake self ad opened"); }
    void Earn() { RewardStep("AD: fake self ad earned"); }
    void Close() { ClosedStep("AD: fake self ad closed"); }

    int shows = 0;

protected:
    void RequestAd() override {
        CreateAd();
        PostTo<FakeSelfAd>(weak_from_this(), [](FakeSelfAd& u) { u.LoadedStep("AD: fake self ad loaded"); });
    }
};
