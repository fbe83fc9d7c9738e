#pragma once
// `rushlane --replay FILE`: a recorded run played again in the window. The run goes
// through the headless runner's boot on the recording's own frame times, so it is the
// same run, frame for frame, drawn as it goes; it plays on a temporary profile, so no
// coins or scores reach the player's. Keys: C changes the camera, Space pauses, 1 / 2 / 3
// play at half, normal and double speed, Esc leaves. At the end it prints the run's
// figures as `rushlane sim --replay` does and says whether they are the recording's.
#include "app/AppOptions.h"

class ReplayViewer {
public:
    explicit ReplayViewer(WindowOptions options) : options_(std::move(options)) {}
    // 0 after the run (or when left early), 1 when it ended otherwise than recorded or
    // no window opens, 2 for a file that cannot be played.
    int Run();

private:
    WindowOptions options_;
};
