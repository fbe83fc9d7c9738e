#pragma once
// A screen that shows the coin balance. After a coins reward the game context redraws
// the screen that asked for it.
class IGetCoinsUpdate {
public:
    virtual ~IGetCoinsUpdate() = default;
    // Redraws the balance; `showParticel` adds the coin effect.
    virtual void UpdateCoins(bool showParticel) = 0;
};
