/*
 * Guards changes to coins and best scores before they reach the Player it owns, which stores them.
 * Instance points to the manager constructed last.
 */
#include "progress/PlayerManager.h"

#include <algorithm>

#include "progress/TruncateToInt.h"

PlayerManager* PlayerManager::Instance = nullptr;

PlayerManager::PlayerManager() { Instance = this; }

PlayerManager::~PlayerManager() {
    // A manager already replaced by a newer one must not clear the newer one's registration.
    if (Instance == this) Instance = nullptr;
}

void PlayerManager::AddCoins(int32_t num) {
    player.Coins(SaturatingAdd(player.Coins(), num));
}

bool PlayerManager::GetCoins(int32_t num) {
    if (num < 0 || player.Coins() < num) return false;
    // The check above keeps the result at 0 or more: 500 coins less 500 leaves 0.
    player.Coins(player.Coins() - num);
    return true;
}

void PlayerManager::Score0(int32_t value) {
    if (value > player.Score0()) player.Score0(value);
}
void PlayerManager::Score1(int32_t value) {
    if (value > player.Score1()) player.Score1(value);
}
void PlayerManager::Score2(int32_t value) {
    if (value > player.Score2()) player.Score2(value);
}

int32_t PlayerManager::BasetScore() const { return std::max({player.Score0(), player.Score1(), player.Score2()}); }
