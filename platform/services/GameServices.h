#pragma once
// The desktop's stand-in for the phone's game services (achievements and the high-score
// board). On a phone those are the platform's own screens; here a panel over the current
// scene shows what the game hands over: the board's rows, or every achievement with the
// ones held marked. Escape, pad B, its close button (selected when it opens, so Return
// closes it too) or a click beside its plate closes it. It goes with its scene; opening
// one closes the other.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GameObject;

class GameServices {
public:
    static constexpr int kSortingOrder = 29500;   // over the game's screens and banners, under the SDK's dialogs
    static constexpr const char* kLeaderboardPanel = "Leaderboard";
    static constexpr const char* kAchievementsPanel = "Achievements";

    struct Score {
        std::string label;   // what the row is the best of ("One way")
        int64_t value = 0;
        std::function<void()> watch;   // set: the row offers to watch that run (a WATCH button)
    };
    struct Achievement {
        std::string name;    // as the player reads it ("No Brake - Silver")
        bool unlocked = false;
    };

    // `board` is the line under the title, what the rows are.
    static void ShowLeaderboard(const std::string& board, const std::vector<Score>& rows);
    static void ShowAchievements(const std::vector<Achievement>& achievements);
    // The open panel's root (named kLeaderboardPanel or kAchievementsPanel); null when none.
    static GameObject* OpenPanel();
    static void Close();
};
