#include "app/DriveScript.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/BoundedFile.h"

namespace {
using json = nlohmann::json;

// A script is a few lines a second of driving: hours of it stay far below this.
constexpr size_t kMaxScriptBytes = size_t{64} << 20;

// A pedal is pressed or not: the buttons give nothing in between.
std::optional<int32_t> Pedal(const json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_number()) {
        const double d = v.get<double>();
        if (d == 0.0 || d == 1.0) return static_cast<int32_t>(d);
    }
    return std::nullopt;
}

// A parser callback that notes the first key given twice in one object (the parser
// itself would silently keep the last).
json::parser_callback_t DuplicateKeyWatch(std::string& duplicate) {
    auto seen = std::make_shared<std::vector<std::set<std::string>>>();
    return [seen, &duplicate](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start: seen->emplace_back(); break;
            case json::parse_event_t::object_end:
                if (!seen->empty()) seen->pop_back();
                break;
            case json::parse_event_t::key:
                if (!seen->empty() && !seen->back().insert(parsed.get<std::string>()).second && duplicate.empty())
                    duplicate = parsed.get<std::string>();
                break;
            default: break;
        }
        return true;
    };
}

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
    s.lines_.push_back({0.0, controls});
    return s;
}

std::optional<DriveScript> DriveScript::Load(const std::string& path, std::string& error) {
    std::string why;
    auto text = BoundedFile::Read(path, kMaxScriptBytes, &why);
    if (!text) {
        error = "cannot read the script file '" + path + "': " + why;
        return std::nullopt;
    }
    std::optional<DriveScript> s = Parse(*text, path, error);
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
        if (raw.find_first_not_of(" \t\r") == std::string::npos) continue;
        auto where = [&] { return source + ":" + std::to_string(number) + ": "; };
        std::string duplicate;
        json j = json::parse(raw, DuplicateKeyWatch(duplicate), false);
        if (j.is_discarded()) {
            error = where() + "not a JSON object";
            return std::nullopt;
        }
        if (!duplicate.empty()) {
            error = where() + "\"" + duplicate + "\" is given twice";
            return std::nullopt;
        }
        Line line;
        if (std::string bad = ReadLine(j, line); !bad.empty()) {
            error = where() + bad;
            return std::nullopt;
        }
        s.lines_.push_back(line);
    }
    std::stable_sort(s.lines_.begin(), s.lines_.end(), [](const Line& a, const Line& b) { return a.t < b.t; });
    return s;
}

DriveControls DriveScript::At(double t) const {
    DriveControls held;
    for (const Line& line : lines_) {
        if (line.t > t) break;
        held = line.controls;
    }
    return held;
}
