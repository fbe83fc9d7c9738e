#pragma once
// The end of a headless launch: the virtual clock runs far ahead of the outside services,
// so the answers a launch asked for (remote configuration, the promotion feed and the
// pictures they name) are let land before the process ends, as they would during a
// player's session. The game stands still meanwhile (time scale 0), so nothing a run
// measured moves.
class HeadlessDriver;

namespace OutsideAnswers {
// How long the answers may take at most, in wall seconds.
inline constexpr double kMostSeconds = 5.0;
// Frames in a row with no web request open that count as settled (the steps between one
// answer and the request it leads to take a frame or a thread hop).
inline constexpr int kQuietFrames = 30;

// Runs frames until no web request has been open for kQuietFrames, or kMostSeconds pass.
void LetLand(HeadlessDriver& clock);
}  // namespace OutsideAnswers
