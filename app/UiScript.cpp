/*
 * Turns script text into a list of checked steps, or into one message naming the source and line
 * of the first fault. Load reads the file under a size cap and passes the text to Parse, which has
 * ReadStep match each line's object against the action table. The helpers return an empty string
 * for success and the message otherwise, and Parse adds the position. One bad line drops the whole
 * script, so a caller gets all the steps or none.
 */
#include "app/UiScript.h"

#include <array>
#include <set>
#include <sstream>

#include "app/ScriptFile.h"
#include "platform/input/KeyCodeName.h"

namespace {
using json = nlohmann::json;

struct Action {
    const char* key;
    UiStep::Kind kind;
    std::set<std::string> extras;   // the other keys it takes besides "optional"
};
// A new row is not enough for a new action: ReadStep reads the value as a widget path unless the
// kind has its own branch, and its "no action" message lists the names by hand.
const std::array<Action, 5> kActions = {{
    {"tap", UiStep::Kind::Tap, {"timeout"}},
    {"drag", UiStep::Kind::Drag, {"dx", "dy", "timeout"}},
    {"wait", UiStep::Kind::Wait, {}},
    {"until_scene", UiStep::Kind::UntilScene, {"timeout"}},
    {"key", UiStep::Kind::Key, {"hold"}},
}};

// A widget path: parts joined by "/", none empty.
bool GoodPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    return path.find("//") == std::string::npos;
}

// Both ends are allowed, so 0 and 3600 pass and 3600.5 does not. On an error `out` keeps its
// earlier value.
std::string Seconds(const json& v, const char* key, double& out) {
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > UiScript::kMaxSeconds)
        return "\"" + std::string(key) + "\" must be a number of seconds from 0 to " +
               std::to_string(static_cast<int>(UiScript::kMaxSeconds));
    out = v.get<double>();
    return {};
}

std::string Pixels(const json& v, const char* key, float& out) {
    if (!v.is_number() || v.get<double>() < -10000 || v.get<double>() > 10000)
        return "\"" + std::string(key) + "\" must be a number of pixels from -10000 to 10000";
    out = v.get<float>();
    return {};
}

std::string ReadStep(const json& j, UiStep& step) {
    if (!j.is_object()) return "not a JSON object";
    const Action* action = nullptr;
    // The search goes on after a match, so that a line with both "tap" and "wait" is refused
    // instead of losing one of them.
    for (const Action& a : kActions) {
        if (!j.contains(a.key)) continue;
        if (action) return "one action a line: both \"" + std::string(action->key) + "\" and \"" + a.key + "\"";
        action = &a;
    }
    if (!action) return "no action (tap, drag, wait, until_scene, key)";
    step.kind = action->kind;
    // Set before the keys are read, so a "timeout" on the line replaces it. The other kinds start
    // from 0.
    if (step.kind == UiStep::Kind::UntilScene) step.seconds = UiScript::kDefaultSceneTimeout;
    for (const auto& [key, value] : j.items()) {
        std::string bad;
        if (key == action->key) {
            if (step.kind == UiStep::Kind::Wait) {
                bad = Seconds(value, "wait", step.seconds);
            } else if (!value.is_string() || value.get<std::string>().empty()) {
                bad = "\"" + key + "\" must be a name";
            } else if (step.kind == UiStep::Kind::Key) {
                auto k = KeyCodeFromName(value.get<std::string>());
                if (!k) bad = "unknown key \"" + value.get<std::string>() + "\" (Return, Escape, LeftArrow, A, …)";
                step.key = k.value_or(KeyCode::None);
            } else {
                step.target = value.get<std::string>();
                // Scene names skip the path rule, as they are compared whole and not split at
                // slashes.
                if (step.kind != UiStep::Kind::UntilScene && !GoodPath(step.target))
                    bad = "\"" + step.target + "\" is not a widget name or Ancestor/Name path";
            }
        } else if (key == "optional") {
            if (!value.is_boolean()) bad = "\"optional\" must be true or false";
            step.optional = value.is_boolean() && value.get<bool>();
        } else if (!action->extras.contains(key)) {
            // After this test only "timeout", "hold", "dx" and "dy" can be left, which is why the
            // last branch may take whatever is not "dx" as "dy". Another extra key needs a branch
            // of its own.
            bad = "unknown key \"" + key + "\" for " + action->key;
        } else if (key == "timeout" || key == "hold") {
            bad = Seconds(value, key.c_str(), step.seconds);
        } else {
            bad = Pixels(value, key.c_str(), key == "dx" ? step.dx : step.dy);
        }
        if (!bad.empty()) return bad;
    }
    // One of the two is enough. The other stays 0, so a drag with just "dx": 120 is level.
    if (step.kind == UiStep::Kind::Drag && !j.contains("dx") && !j.contains("dy")) return "a drag needs \"dx\" or \"dy\"";
    return {};
}
}  // namespace

namespace UiScript {
std::optional<std::vector<UiStep>> Load(const std::string& path, std::string& error) {
    std::optional<std::string> text = ScriptFile::Read(path, kMaxBytes, error);
    if (!text) return std::nullopt;
    return Parse(*text, path, error);
}

std::optional<std::vector<UiStep>> Parse(const std::string& text, const std::string& source, std::string& error) {
    std::vector<UiStep> steps;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        // "\r" counts as blank, for files with Windows line ends. Skipped lines still advance
        // `number`, so messages give the line as an editor shows it.
        if (raw.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string bad;
        UiStep step;
        step.line = number;
        if (std::optional<json> j = ScriptFile::ParseLine(raw, bad)) bad = ReadStep(*j, step);
        if (!bad.empty()) {
            error = source + ":" + std::to_string(number) + ": " + bad;
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}
}  // namespace UiScript
