#pragma once
// The game's static way to services outside the game: rating, sharing, store pages, the
// more-games and exit panels, the privacy link, play services, and the game-state
// notices of the legacy promotion.
//
// Play services are not on the desktop: each call logs what it would report, and the
// game keeps the list of unlocked tiers itself (the profile's earned tiers and any
// reported since launch). Showing the achievements or the board opens the desktop's
// game-services panel (platform/services/GameServices.h) with the held tiers and the
// profile's best score of each scored mode.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "progress/ModeType.h"

class GameManager {
public:
    using Action = std::function<void()>;

    static inline bool bTestMode = false;
    static inline bool bShowQbAd = false;

    static void RateGame();
    static void ShareOther();
    static void OpenDownload(const std::string& pName);

    static void GameStart();
    static void MoreGame(Action action);
    static void ExitGame(Action action);
    // The actions are not run: the state change is all these do.
    static void LoadGame(Action action);
    static void GamePause(Action action);
    static void GameOver(Action action);
    static void BackMenu(Action action);

    // `id` is a play-services achievement identifier; an unknown one is logged and
    // nothing is kept.
    static void unlockAchievement(const std::string& id);
    static void submitScore(const std::string& board, int64_t score);
    static void ShowAchievementsRequested();
    static void ShowLeaderboardsRequested();
    // Set by a build that keeps replays of the best runs: whether a mode has one, and how to
    // watch it. With both set, the leaderboard offers to watch each mode's best run.
    static std::function<bool(ModeType)> hasBestRun;
    static std::function<void(ModeType)> watchBestRun;
    // The stored keys of the unlocked tiers ("On Fire - Bronze2"), in tier order.
    static std::vector<std::string> UnlockedTiers();
    // Forgets the tiers reported since launch (a new process, for tests).
    static void ForgetReported();

    // The consent dialog for a player in the EEA, else the privacy-policy page; in test
    // mode only a line in the on-screen log.
    static void OpenPrivateURL();

private:
    // The cross-promotion more-games panel, with or without its exit button.
    static void ShowMoreGames(bool showExitButton);
};
