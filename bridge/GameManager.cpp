/*
 * Forwards the game's outward requests to the SDK and stands in for play services on the desktop.
 * The state notices record the new state in GameQb and log a line; two of them also open the
 * more-games panel. Achievements come from two sources, the profile's flags and a set of keys
 * reported in this process, which UnlockedTiers merges for the panel. Nothing here writes to the
 * profile.
 */
#include "bridge/GameManager.h"

#include <algorithm>
#include <array>
#include <set>

#include "bridge/GameQb.h"
#include "bridge/LogsQb.h"
#include "platform/android/AndroidJava.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/services/GameServices.h"
#include "progress/ModeType.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/PlayServicesIds.h"
#include "sdk/core/SDKMgr.h"
#include "sdk/crosspromo/SelfAdsMgr.h"

namespace {
constexpr float kMoreGamesRefreshSeconds = 10.0f;

// Tier keys reported through unlockAchievement since launch.
std::set<std::string>& Reported() {
    // Created on first use and kept for the life of the process, so it holds reports across scenes
    // until ForgetReported empties it.
    static std::set<std::string> reported;
    return reported;
}

// Finds the tier by comparing play-services identifiers in tier order. An empty id is turned away
// first, so it can never match a tier whose identifier comes back empty.
const Player::AchievementTier* TierOf(const std::string& id) {
    if (id.empty()) return nullptr;
    for (const Player::AchievementTier& tier : Player::AchievementTiers())
        if (PlayServicesIds::Get(tier.identifier) == id) return &tier;
    return nullptr;
}

// "No Brake - Bronze2" reads "No Brake - Silver": the stored keys number the higher tiers.
std::string TierName(const std::string& key) {
    // The 7 is the length of "Bronze2" and "Bronze3". "No Brake - Bronze2" has 18 characters, so
    // the first 11, "No Brake - ", are kept and "Silver" is added. Other keys pass through
    // unchanged.
    if (key.ends_with("Bronze2")) return key.substr(0, key.size() - 7) + "Silver";
    if (key.ends_with("Bronze3")) return key.substr(0, key.size() - 7) + "Gold";
    return key;
}

void Notice(GameStateQb state, const char* line) {
    GameQb::gameState = state;
    Debug::Log(line);
}
}  // namespace

void GameManager::RateGame() { SDKMgr::Rate(); }
void GameManager::ShareOther() { SDKMgr::ShareOther(); }
void GameManager::OpenDownload(const std::string& pName) { SDKMgr::Download(pName); }

void GameManager::GameStart() { Notice(GameStateQb::MENU, "Qb++GameStart"); }

// The action is not run here or in ExitGame either. The state is set before the panel opens, so
// code that reads it from then on sees MORE.
void GameManager::MoreGame(Action) {
    Notice(GameStateQb::MORE, "Qb++MoreGame");
    ShowMoreGames(false);
}

void GameManager::ExitGame(Action) {
    Notice(GameStateQb::EXIT, "Qb++ExitGame");
    ShowMoreGames(true);
}

void GameManager::LoadGame(Action) { Notice(GameStateQb::GAMEPLAY, "Qb++LoadGame"); }
void GameManager::GamePause(Action) { Notice(GameStateQb::PAUSE, "Qb++GamePause"); }
void GameManager::GameOver(Action) { Notice(GameStateQb::GAMEOVER, "Qb++GameOver"); }
// Leaves the same MENU state as GameStart; only the log line tells the two apart.
void GameManager::BackMenu(Action) { Notice(GameStateQb::MENU, "Qb++ExitMenu"); }

void GameManager::ShowMoreGames(bool showExitButton) {
    SelfAdsMgr::Instance()->ShowMoreSelfAd(showExitButton, {}, kMoreGamesRefreshSeconds);
}

void GameManager::unlockAchievement(const std::string& id) {
    const Player::AchievementTier* tier = TierOf(id);
    if (!tier) {
        Debug::LogError("PlayServices: unlockAchievement with an unknown identifier '" + id + "'");
        return;
    }
    Debug::Log("PlayServices: unlockAchievement " + id + " (" + tier->key + ")");
    // Keeps the stored key rather than the identifier, because UnlockedTiers looks tiers up by
    // key. Reporting a tier twice logs twice but keeps one entry.
    Reported().insert(tier->key);
}

void GameManager::submitScore(const std::string& board, int64_t score) {
    Debug::Log("PlayServices: submitScore " + board + " " + std::to_string(score));
}

void GameManager::ShowAchievementsRequested() {
    const std::vector<std::string> held = UnlockedTiers();
    Debug::Log("PlayServices: ShowAchievements (" + std::to_string(held.size()) + " of " +
               std::to_string(Player::AchievementTiers().size()) + " unlocked)");
    std::vector<GameServices::Achievement> list;
    // Every tier is listed, locked ones included. The held check uses the stored key; TierName
    // only changes the text shown.
    for (const Player::AchievementTier& tier : Player::AchievementTiers())
        list.push_back({TierName(tier.key), std::find(held.begin(), held.end(), tier.key) != held.end()});
    GameServices::ShowAchievements(list);
}

std::function<bool(ModeType)> GameManager::hasBestRun;
std::function<void(ModeType)> GameManager::watchBestRun;

void GameManager::ShowLeaderboardsRequested() {
    Debug::Log("PlayServices: ShowLeaderboards " + PlayServicesIds::leaderboard_high_score());
    // The scored modes' best scores, from the profile.
    const PlayerManager* player = PlayerManager::Instance;
    // Without a player manager the three modes still get their rows, each with a score of 0.
    const std::array<std::pair<ModeType, int32_t>, 3> best = {{
        {ModeType::One, player ? player->Score0() : 0},
        {ModeType::Two, player ? player->Score1() : 0},
        {ModeType::Timer, player ? player->Score2() : 0},
    }};
    std::vector<GameServices::Score> rows;
    for (const auto& [mode, score] : best) {
        rows.push_back({std::string(DisplayName(mode)), score, {}});
        // Both hooks are tested before either is used, since calling an empty std::function
        // throws. The mode is copied into the callback because `best` is gone once this method
        // returns. Otherwise `watch` stays empty.
        if (hasBestRun && watchBestRun && hasBestRun(mode)) rows.back().watch = [m = mode] { watchBestRun(m); };
    }
    GameServices::ShowLeaderboard("Best score of each mode", rows);
}

std::vector<std::string> GameManager::UnlockedTiers() {
    std::vector<std::string> keys;
    // Walking the tier table keeps tier order and lists a tier once even when it is both flagged
    // in the profile and reported.
    for (const Player::AchievementTier& tier : Player::AchievementTiers())
        if (*tier.flag || Reported().contains(tier.key)) keys.emplace_back(tier.key);
    return keys;
}

// Tiers flagged in the profile stay unlocked, as only the reported set is cleared.
void GameManager::ForgetReported() { Reported().clear(); }

void GameManager::OpenPrivateURL() {
    // Returns before any Java class is touched, so the editor and test mode need no Android side.
    if (Application::isEditor() || bTestMode) {
        LogsQb::Log("OpenPrivateURL");
        return;
    }
    AndroidJavaObject consent("com.admob.eu.consent.AdMobEUConsent");
    if (consent.GetStatic<bool>("isLocationInEea")) {
        AndroidJavaClass("qb.qbsdk.AdsManager").CallStatic("showConsentDialog");
        return;
    }
    Application::OpenURL(AndroidJavaClass("qb.qbsdk.ads.AdsId").GetStatic<std::string>("privacyPolicyUrl"));
}
