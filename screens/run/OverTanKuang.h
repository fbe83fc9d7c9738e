#pragma once
// The results page's offer of one car that unlocks by watching advertisements: each
// watched advertisement counts towards the car, and the offer goes away once the car is
// open. An offered car of any other unlock kind leaves the offer inert.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Button;
class Car;
class Text;

class OverTanKuang : public MonoBehaviour {
public:
    Ref<Button> btnCanel;   // scene data
    Ref<Button> btnBuy;     // scene data
    Ref<Text> carPrice;     // scene data: "x " and the advertisements still to watch
    Car* car = nullptr;     // the offered car, owned by the catalogue

    // Offers car `carid` of the catalogue; an id the catalogue does not hold offers none.
    void Init(int32_t carid);
    void OnBtnBuyClick();
    // The reward of one watched advertisement.
    void UpdateInfoByAds();

    // Counts one watched advertisement for `car` and opens it once none is left to
    // watch; true when it opened. The count is the player's whether or not the offer is
    // still on screen when the reward arrives.
    static bool CountWatchedAd(Car& car);

private:
    void ShowPrice();
};
