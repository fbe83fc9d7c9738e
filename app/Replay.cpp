/*
 * Stores a recorded run as lines of JSON and reads it back: a header with the run's choices and
 * starting state, one line per frame, then the result. Save writes these in the order Parse
 * expects, so a change to either side, or to a pair such as FrameJson and ReadFrame, must be
 * matched in the other. The Read helpers return an empty string for good input and a reason
 * otherwise. Parse phrases its errors to follow the file's name, which Load puts in front. Parsing
 * stops at the first problem and returns no partial replay.
 */
#include "app/Replay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/BoundedFile.h"

namespace {
using json = nlohmann::json;

// The run's length and every count kept in a header, past which a file is damaged.
constexpr int64_t kMaxFrameNs = 3'600'000'000'000;   // an hour: a window left minimised
constexpr size_t kMaxProfileKeys = 100000;

// Each value is stored with its type's name, as ["int", 3] or ["float", 3.0], because a JSON
// number alone does not say which kind of preference it was.
json ProfileJson(const std::map<std::string, PlayerPrefs::Value>& profile) {
    json out = json::object();
    for (const auto& [key, value] : profile) {
        if (auto* i = std::get_if<int32_t>(&value)) out[key] = {"int", *i};
        else if (auto* f = std::get_if<float>(&value)) out[key] = {"float", *f};
        else out[key] = {"string", std::get<std::string>(value)};
    }
    return out;
}

// Reverses ProfileJson. The named type and the JSON value must agree: ["int", 3.5] is refused,
// while ["float", 2] is accepted as 2.0.
std::string ReadProfile(const json& j, std::map<std::string, PlayerPrefs::Value>& out) {
    if (!j.is_object() || j.size() > kMaxProfileKeys) return "the profile is not an object of values";
    for (const auto& [key, v] : j.items()) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_string()) return "the profile value of \"" + key + "\" is damaged";
        const std::string kind = v[0].get<std::string>();
        if (kind == "int" && v[1].is_number_integer()) {
            // Read as 64 bits first, so that 3000000000 is seen to be out of range before it is
            // narrowed to 32.
            const int64_t n = v[1].get<int64_t>();
            if (n < INT32_MIN || n > INT32_MAX) return "the profile value of \"" + key + "\" is out of range";
            out[key] = static_cast<int32_t>(n);
        } else if (kind == "float" && v[1].is_number()) {
            out[key] = v[1].get<float>();
        } else if (kind == "string" && v[1].is_string()) {
            out[key] = v[1].get<std::string>();
        } else {
            return "the profile value of \"" + key + "\" is damaged";
        }
    }
    return {};
}

// The array's length tells ReadFrame what a frame holds: [dt] is time alone, [dt, [five values]]
// carries car input, and [dt, throttle, brake, steer, boost] carries controls. Car input wins if
// both are set. A plain frame at 60 a second would read [16666667].
json FrameJson(const ReplayFrame& f) {
    if (f.car) return json::array({f.dtNs, {f.car->steer, f.car->motor, f.car->brake, f.car->boost, f.car->answered}});
    if (!f.controls) return json::array({f.dtNs});
    const DriveControls& c = *f.controls;
    return json::array({f.dtNs, c.throttle, c.brake, c.steer, c.boost});
}

// Takes the five values in the order FrameJson writes them: steer, motor, brake, boost, answered.
// Types are checked before any get, which would throw on a wrong one.
std::string ReadCarInput(const json& j, CarInput& c) {
    if (!j.is_array() || j.size() != 5 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number_integer() ||
        !j[3].is_boolean() || !j[4].is_boolean())
        return "damaged car input";
    c.steer = j[0].get<float>();
    c.motor = j[1].get<float>();
    c.brake = j[2].get<int32_t>();
    c.boost = j[3].get<bool>();
    c.answered = j[4].get<bool>();
    // Motor may be any value from 0 to 1, unlike the throttle in ReadFrame, which must be exactly
    // 0 or 1.
    if (!(c.steer >= -1 && c.steer <= 1) || !(c.motor >= 0 && c.motor <= 1) || (c.brake != 0 && c.brake != 1))
        return "car input out of range";
    return {};
}

// Fills `f` according to the array's length; a length other than 1, 2 or 5 is not a frame.
std::string ReadFrame(const json& j, ReplayFrame& f) {
    if (!j.is_array() || (j.size() != 1 && j.size() != 2 && j.size() != 5) || !j[0].is_number_integer())
        return "not a frame";
    f.dtNs = j[0].get<int64_t>();
    // Zero is a valid frame time; a negative one would run the clock backwards.
    if (f.dtNs < 0 || f.dtNs > kMaxFrameNs) return "a frame time out of range";
    // Both optional fields stay empty here, which is how FrameJson came to write the time alone.
    if (j.size() == 1) return {};
    if (j.size() == 2) {
        CarInput c;
        if (std::string bad = ReadCarInput(j[1], c); !bad.empty()) return bad;
        f.car = c;
        return {};
    }
    if (!j[1].is_number() || !j[2].is_number_integer() || !j[3].is_number() || !j[4].is_boolean())
        return "damaged controls";
    DriveControls c;
    c.throttle = j[1].get<float>();
    c.brake = j[2].get<int32_t>();
    c.steer = j[3].get<float>();
    c.boost = j[4].get<bool>();
    // Steer is tested as "not within range" so that a value that compares false with everything
    // would be refused too.
    if ((c.throttle != 0 && c.throttle != 1) || (c.brake != 0 && c.brake != 1) || !(c.steer >= -1 && c.steer <= 1))
        return "controls out of range";
    f.controls = c;
    return {};
}

// A 64-bit number kept as its decimal text.
bool ReadWord(const json& j, uint64_t& out) {
    if (!j.is_string()) return false;
    const std::string text = j.get<std::string>();
    // The largest 64-bit number, 18446744073709551615, has 20 digits. Allowing digits alone
    // matters because stoull would skip leading spaces, wrap "-1" round to a huge number and
    // ignore trailing letters.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    try {
        // Twenty digits can still be too many: 99999999999999999999 passes the check above, makes
        // stoull throw, and is reported as a bad word.
        out = std::stoull(text);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Each key is looked for before it is indexed, since [] on a const JSON object must not be given a
// missing key. The number of words must match the generator's state exactly.
std::string ReadRandom(const json& j, Random::State& state) {
    if (!j.is_object() || !j.contains("seed") || !ReadWord(j["seed"], state.seed) || !j.contains("words") ||
        !j["words"].is_array() || j["words"].size() != state.words.size())
        return "the header's random state is damaged";
    for (size_t i = 0; i < state.words.size(); ++i)
        if (!ReadWord(j["words"][i], state.words[i])) return "the header's random state is damaged";
    if (state.words == std::array<uint64_t, 4>{}) return "the header's random state is damaged";   // a stuck generator
    return {};
}

// The header's run choices, checked as the command line checks them.
std::string ReadRun(const json& h, SimOptions& run) {
    // Asks for an exact JSON type, with one allowance: the parser stores a non-negative integer
    // such as 3 as unsigned, so a wanted integer accepts that as well.
    auto need = [&](const char* key, json::value_t type) {
        return h.contains(key) && (h[key].type() == type ||
                                   (type == json::value_t::number_integer && h[key].is_number_unsigned()));
    };
    using V = json::value_t;
    // "seconds" has to be written with a fraction or exponent: 60.0 is accepted and 60 is not. The
    // writer prints a whole double as 60.0, so saved headers pass. The gets below rely on these
    // checks and would throw without them.
    if (!need("map", V::number_integer) || !need("car", V::number_integer) || !need("fps", V::number_integer) ||
        !need("continues", V::number_integer) || !need("mode", V::string) || !need("seed", V::string) ||
        !need("seconds", V::number_float) || !need("until_crash", V::boolean) || !need("no_traffic", V::boolean) ||
        !h.contains("ads") || !h["ads"].is_object() || !need("consent", V::string))
        return "the header lacks the run's choices";
    run.map = h["map"].get<int>();
    run.car = h["car"].get<int>();
    run.fps = h["fps"].get<int>();
    run.continues = h["continues"].get<int>();
    run.mode = h["mode"].get<std::string>();
    run.seconds = h["seconds"].get<double>();
    run.untilCrash = h["until_crash"].get<bool>();
    run.noTraffic = h["no_traffic"].get<bool>();
    run.consent = h["consent"].get<std::string>();
    if (!ReadWord(h["seed"], run.seed)) return "the header's seed is damaged";
    const json& ads = h["ads"];
    if (!ads.contains("fill") || !ads["fill"].is_number() || !ads.contains("latency") || !ads["latency"].is_number() ||
        !ads.contains("user") || !ads["user"].is_string())
        return "the header's advertising network is damaged";
    run.ads.fill = ads["fill"].get<float>();
    run.ads.latency = ads["latency"].get<float>();
    run.ads.user = ads["user"].get<std::string>();
    // Zero is allowed for the map, car and continues but not for fps or seconds. Fill is a share
    // from 0 to 1. Whether the map or car number exists in the game is not checked here.
    if (run.map < 0 || run.car < 0 || run.fps < 1 || run.fps > 1000 || run.continues < 0 ||
        !(run.seconds > 0 && run.seconds <= kMaxSimSeconds) || !(run.ads.fill >= 0 && run.ads.fill <= 1) ||
        !(run.ads.latency >= 0 && run.ads.latency <= kMaxAdLatency))
        return "the header's run choices are out of range";
    return {};
}
}  // namespace

// Returns an empty string once the file is in place, else the reason. The whole text is built in
// memory first, so a replay over `maxBytes` is refused before the disk is touched.
std::string Replay::Save(const std::string& path, size_t maxBytes) const {
    json header;
    header["rushlane_replay"] = kFormat;
    header["game"] = game;
    header["seed"] = std::to_string(run.seed);   // 64 bits do not survive every JSON reader
    header["map"] = run.map;
    header["mode"] = run.mode;
    header["car"] = run.car;
    header["car_state"] = car;
    header["fps"] = run.fps;
    header["seconds"] = run.seconds;
    header["until_crash"] = run.untilCrash;
    header["no_traffic"] = run.noTraffic;
    header["continues"] = run.continues;
    header["ads"] = {{"fill", run.ads.fill}, {"latency", run.ads.latency}, {"user", run.ads.user}};
    header["consent"] = run.consent;
    header["driver"] = driver;
    header["profile"] = ProfileJson(profile);
    // The random state and the clock are optional: when unset their keys are left out, and Parse
    // then leaves the fields unset as well.
    if (random) {
        json words = json::array();
        for (uint64_t w : random->words) words.push_back(std::to_string(w));
        header["random"] = {{"seed", std::to_string(random->seed)}, {"words", words}};
    }
    if (clock)
        header["clock"] = {{"real_ns", clock->realNs}, {"game_ns", clock->gameNs}, {"fixed_ns", clock->fixedNs},
                           {"frame", clock->frame}, {"scale", clock->scale}};
    // The count goes ahead of the frames so that Parse can reserve room and tell a file cut short
    // from a complete one.
    header["frames"] = frames.size();

    // Written beside the target and moved over it, so a failed write leaves no half file.
    std::string text = header.dump() + '\n';
    for (const ReplayFrame& f : frames) {
        text += FrameJson(f).dump() + '\n';
        // Stops a very long run from building far more text than could be written. The text stays
        // over the limit after the break, so the size check below refuses it and the shortened
        // list never reaches the file.
        if (text.size() > maxBytes) break;
    }
    text += json{{"result", result}}.dump() + '\n';
    if (text.size() > maxBytes)
        return "the replay '" + path + "' would be larger than " + std::to_string(maxBytes) + " bytes: not written";
    const std::string temp = path + ".part";
    {
        // The inner block closes the stream before the rename, so the file is complete when it
        // takes the target's name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write the replay '" + path + "'";
        out << text;
        // Buffered text may not have reached the file yet; flushing brings out an error such as a
        // full disk while the temporary file can still be dropped.
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            return "cannot write the replay '" + path + "'";
        }
    }
    std::error_code ec;
    // The temporary file shares the target's folder, since a rename does not work across file
    // systems. A failure leaves an earlier replay at `path` as it was.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return "cannot write the replay '" + path + "': " + ec.message();
    }
    return {};
}

// Adds the path to whatever went wrong: Parse's "is empty" becomes "the replay 'x' is empty".
std::optional<Replay> Replay::Load(const std::string& path, std::string& error) {
    std::string why;
    auto text = BoundedFile::Read(path, kMaxBytes, &why);
    if (!text) {
        error = "cannot read the replay '" + path + "': " + why;
        return std::nullopt;
    }
    std::optional<Replay> r = Parse(*text, error);
    if (!r) error = "the replay '" + path + "' " + error;
    return r;
}

// Checks run from the general to the particular: replay at all, format, game version, header,
// frames, result. A file from another version is thus reported as such, not as damaged over a
// field that has since changed.
std::optional<Replay> Replay::Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line)) {
        error = "is empty";
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which has to be tested
    // before anything else is asked of it.
    const json header = json::parse(line, nullptr, false);
    if (header.is_discarded() || !header.is_object() || !header.contains("rushlane_replay")) {
        error = "is not a Rushlane replay";
        return std::nullopt;
    }
    const json& format = header["rushlane_replay"];
    if (!format.is_number_integer() || format.get<int64_t>() != kFormat || !header.contains("game") ||
        !header["game"].is_string()) {
        error = "is in another replay format (" + format.dump() + "; this game reads " + std::to_string(kFormat) +
                ") and cannot be played";
        return std::nullopt;
    }
    Replay r;
    r.game = header["game"].get<std::string>();
    // The version must match exactly; neither older nor newer recordings are accepted.
    if (r.game != RUSHLANE_VERSION) {
        error = "was recorded by Rushlane " + r.game + " and cannot be played by " + RUSHLANE_VERSION +
                " (the same inputs would drive a different run)";
        return std::nullopt;
    }
    if (std::string bad = ReadRun(header, r.run); !bad.empty()) {
        error = "is damaged: " + bad;
        return std::nullopt;
    }
    // The profile is required even when it holds nothing: an empty object passes, a missing key
    // does not.
    if (std::string bad = header.contains("profile") ? ReadProfile(header["profile"], r.profile)
                                                     : std::string("the header has no profile");
        !bad.empty()) {
        error = "is damaged: " + bad;
        return std::nullopt;
    }
    if (!header.contains("frames") || !header["frames"].is_number_unsigned()) {
        error = "is damaged: the header has no frame count";
        return std::nullopt;
    }
    // Every frame is at least a few bytes: a count the file cannot hold is damage, and
    // checking it first caps what is reserved.
    const uint64_t count = header["frames"].get<uint64_t>();
    // The shortest frame, "[0]" with its line break, takes 4 bytes, so a text of 400 bytes can
    // hold at most 100 frames. A header that claims 101 is refused before any memory is reserved.
    if (count > text.size() / 4) {
        error = "is damaged: it cannot hold the " + std::to_string(count) + " frames its header counts";
        return std::nullopt;
    }
    if (header.contains("random")) {
        Random::State state;
        if (std::string bad = ReadRandom(header["random"], state); !bad.empty()) {
            error = "is damaged: " + bad;
            return std::nullopt;
        }
        r.random = state;
    }
    if (header.contains("clock")) {
        const json& c = header["clock"];
        // Tests a clock field for presence, integer type and a value of 0 or more. It also covers
        // a clock that is not an object, and since "real_ns" is tested first, the later lookups
        // are reached with an object.
        auto ns = [&](const char* key) { return c.is_object() && c.contains(key) && c[key].is_number_integer() && c[key].get<int64_t>() >= 0; };
        if (!ns("real_ns") || !ns("game_ns") || !ns("fixed_ns") || !ns("frame") || !c.contains("scale") ||
            !c["scale"].is_number() || !(c["scale"].get<float>() >= 0 && c["scale"].get<float>() <= 100)) {
            error = "is damaged: the header's clock is damaged";
            return std::nullopt;
        }
        // The values are given by position, so their order must follow the fields of Time::Stand.
        // A scale of 0, a game standing still, is valid.
        r.clock = Time::Stand{c["real_ns"].get<int64_t>(), c["game_ns"].get<int64_t>(), c["fixed_ns"].get<int64_t>(),
                        c["frame"].get<int64_t>(), c["scale"].get<float>()};
    }
    // Neither the driver nor the car state is required: a driver that is missing or not text
    // leaves the field at its default, and the car state is kept as JSON without being
    // interpreted.
    if (header.contains("driver") && header["driver"].is_string()) r.driver = header["driver"].get<std::string>();
    if (header.contains("car_state")) r.car = header["car_state"];
    r.frames.reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        ReplayFrame f;
        // Frames are numbered from 1 in messages; frame 1 stands on the file's second line, after
        // the header.
        const std::string where = "frame " + std::to_string(i + 1);
        if (!std::getline(in, line)) {
            error = "is cut short at " + where + " of " + std::to_string(count);
            return std::nullopt;
        }
        const json j = json::parse(line, nullptr, false);
        if (j.is_discarded()) {
            error = "is damaged at " + where + ": not JSON";
            return std::nullopt;
        }
        if (std::string bad = ReadFrame(j, f); !bad.empty()) {
            error = "is damaged at " + where + ": " + bad;
            return std::nullopt;
        }
        r.frames.push_back(f);
    }
    // The result line doubles as the end mark: a file cut off right after its last frame is caught
    // here.
    if (!std::getline(in, line)) {
        error = "is cut short: it has no result";
        return std::nullopt;
    }
    const json end = json::parse(line, nullptr, false);
    // A header that counts too few frames fails here, because the next frame's array is read where
    // the result object should be.
    if (end.is_discarded() || !end.is_object() || !end.contains("result") || !end["result"].is_object()) {
        error = "is damaged: its last line is not the run's result";
        return std::nullopt;
    }
    r.result = end["result"];
    // Blank lines after the result are tolerated; anything else means the file and its header
    // disagree.
    while (std::getline(in, line))
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            error = "is damaged: it goes on after its result";
            return std::nullopt;
        }
    return r;
}
