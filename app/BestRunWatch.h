#pragma once
// The leaderboard's WATCH buttons in the window build: a mode whose best run was kept
// (replays/best-<Mode>.rlr in the data folder) offers to play it back. The replay opens in
// a viewer process of its own (this executable with --replay), so the game behind it keeps
// its state, its profile and its window.
namespace BestRunWatch {
void Install();
}
