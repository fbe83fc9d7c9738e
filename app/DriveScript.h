#pragma once
// What the headless runner's driver holds at each moment of a run: a list of timed
// controls, each held from its time until the next one. Idle and throttle are one-line
// scripts; a script file is JSON lines of
//   {"t": seconds, "throttle": 0|1, "brake": 0|1, "steer": -1..1, "boost": bool}
// with t counted from the end of the first countdown. Keys left out read 0 / false.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DriveControls {
    float throttle = 0.0f;
    int32_t brake = 0;
    float steer = 0.0f;
    bool boost = false;
};

class DriveScript {
public:
    struct Line {
        double t = 0;
        DriveControls controls;
    };

    // The same controls for the whole run.
    static DriveScript Constant(DriveControls controls);
    // Reads a script file; nullopt with `error` set for a file that is missing, not a
    // regular file, too large or empty, or for a bad line.
    static std::optional<DriveScript> Load(const std::string& path, std::string& error);
    // Parses script text; `source` names it in error messages.
    static std::optional<DriveScript> Parse(const std::string& text, const std::string& source, std::string& error);

    // The controls held at `t` seconds into the run (before the first line: none).
    DriveControls At(double t) const;
    const std::vector<Line>& lines() const { return lines_; }

private:
    std::vector<Line> lines_;   // by time
};
