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
// Frames in a row with nothing on its way that count as settled: an answer may lead to the
// next request a few frames later. Quiet frames run back to back; only while something is
// on its way does a frame leave the processor to the worker threads.
inline constexpr int kQuietFrames = 30;

// Runs frames until, for kQuietFrames in a row, no web request is open, the services'
// thread has nothing to do and nothing waits for the main thread; or kMostSeconds pass.
void LetLand(HeadlessDriver& clock);
}  // namespace OutsideAnswers
