#pragma once
// The profile's single owner: every other part of the game reads and changes the
// player's coins, scores and flags here.
#include <cstdint>

#include "progress/Player.h"

class PlayerManager {
public:
    static PlayerManager* Instance;

    PlayerManager();
    ~PlayerManager();
    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    Player player;

    // Credits coins and saves at once. The balance saturates at the int32 maximum rather
    // than wrapping into a negative balance.
    void AddCoins(int32_t num);
    // Spends; false and no change when the balance is short. A negative amount is not a
    // spend: it is refused the same way, so a bad price can never create coins.
    bool GetCoins(int32_t num);
    int32_t Coins() const { return player.Coins(); }

    // Best scores of modes One, Two and Timer; a write keeps the larger score.
    int32_t Score0() const { return player.Score0(); }
    void Score0(int32_t value);
    int32_t Score1() const { return player.Score1(); }
    void Score1(int32_t value);
    int32_t Score2() const { return player.Score2(); }
    void Score2(int32_t value);
    int32_t BasetScore() const;

    int32_t PlayGameNum() const { return player.PlayGameNum(); }
    void PlayGameNum(int32_t value) { player.PlayGameNum(value); }
    bool FristCC() const { return player.FristCC(); }
    void FristCC(bool value) { player.FristCC(value); }
    bool FristHS() const { return player.FristHS(); }
    void FristHS(bool value) { player.FristHS(value); }
    bool FristCCombo() const { return player.FristCCombo(); }
    void FristCCombo(bool value) { player.FristCCombo(value); }
    bool FristErrorRoad() const { return player.FristErrorRoad(); }
    void FristErrorRoad(bool value) { player.FristErrorRoad(value); }
    bool RateShowed() const { return player.RateShowed(); }
    void RateShowed(bool value) { player.RateShowed(value); }
};
