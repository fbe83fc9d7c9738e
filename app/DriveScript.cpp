/*
 * Turns script text into a time-ordered list of controls and answers what is held at a given
 * moment. Load fetches the file's text and passes it to Parse, which splits it into lines, checks
 * each one through ReadLine and Pedal, and sorts the result by time. At relies on that order. The
 * first bad line ends the parse with its source and line number in the error, so a script is taken
 * whole or not at all.
 */
#include "app/DriveScript.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ScriptFile.h"

namespace {
using json = nlohmann::json;

// A script is a few lines a second of driving: hours of it stay far below this.
constexpr size_t kMaxScriptBytes = size_t{64} << 20;

// A pedal is pressed or not: the buttons give nothing in between.
std::optional<int32_t> Pedal(const json& v) {
    // true and 1.0 both give 1, while 0.5 gives nullopt, which ReadLine reports under the key's
    // name.
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_number()) {
        const double d = v.get<double>();
        if (d == 0.0 || d == 1.0) return static_cast<int32_t>(d);
    }
    return std::nullopt;
}

// Fills `line` from one JSON object and returns an empty string when it is good, else the reason.
// Keys may come in any order; an unknown one is refused, so a misspelt "brake" cannot pass as a
// pedal left up.
std::string ReadLine(const json& j, DriveScript::Line& line) {
    if (!j.is_object()) return "expected an object";
    for (const auto& [key, value] : j.items()) {
        if (key == "t") {
            if (!value.is_number() || value.get<double>() < 0) return "\"t\" must be a number of seconds, 0 or more";
            line.t = value.get<double>();
        } else if (key == "throttle" || key == "brake") {
            auto pedal = Pedal(value);
            if (!pedal) return "\"" + key + "\" must be 0 or 1";
            if (key == "throttle")
                line.controls.throttle = static_cast<float>(*pedal);
            else
                line.controls.brake = *pedal;
        } else if (key == "steer") {
            if (!value.is_number() || value.get<double>() < -1 || value.get<double>() > 1)
                return "\"steer\" must be a number from -1 to 1";
            line.controls.steer = value.get<float>();
        } else if (key == "boost") {
            if (!value.is_boolean()) return "\"boost\" must be true or false";
            line.controls.boost = value.get<bool>();
        } else {
            return "unknown key \"" + key + "\" (t, throttle, brake, steer, boost)";
        }
    }
    if (!j.contains("t")) return "every line needs \"t\"";
    return {};
}
}  // namespace

DriveScript DriveScript::Constant(DriveControls controls) {
    DriveScript s;
    // Time 0 makes the single line hold for every t from 0 on.
    s.lines_.push_back({0.0, controls});
    return s;
}

std::optional<DriveScript> DriveScript::Load(const std::string& path, std::string& error) {
    std::optional<std::string> text = ScriptFile::Read(path, kMaxScriptBytes, error);
    if (!text) return std::nullopt;
    std::optional<DriveScript> s = Parse(*text, path, error);
    // Parse accepts text with nothing but blank lines and gives an empty script; a file like that
    // is refused here instead.
    if (s && s->lines_.empty()) {
        error = "the script file '" + path + "' has no lines";
        return std::nullopt;
    }
    return s;
}

std::optional<DriveScript> DriveScript::Parse(const std::string& text, const std::string& source, std::string& error) {
    DriveScript s;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        // Blank lines are skipped but still counted, so the reported number matches the one an
        // editor shows.
        if (raw.find_first_not_of(" \t\r") == std::string::npos) continue;
        auto where = [&] { return source + ":" + std::to_string(number) + ": "; };
        std::string bad;
        std::optional<json> j = ScriptFile::ParseLine(raw, bad);
        if (!j) {
            error = where() + bad;
            return std::nullopt;
        }
        // Each line starts from the defaults rather than from the line before: after
        // {"t":1,"throttle":1}, a line {"t":2,"steer":0.5} lets the throttle go.
        Line line;
        if (bad = ReadLine(*j, line); !bad.empty()) {
            error = where() + bad;
            return std::nullopt;
        }
        s.lines_.push_back(line);
    }
    // Lines may be written in any order. Stability matters for equal times: of two lines at t = 2
    // the later in the text stays last, and At(2) returns that one.
    std::stable_sort(s.lines_.begin(), s.lines_.end(), [](const Line& a, const Line& b) { return a.t < b.t; });
    return s;
}

DriveControls DriveScript::At(double t) const {
    DriveControls held;
    for (const Line& line : lines_) {
        // The sort in Parse is what allows stopping at the first later line. With lines at 0 and
        // 3, At(2.9) gives the first and At(3) the second.
        if (line.t > t) break;
        held = line.controls;
    }
    return held;
}
