// The replay file: a recording read back is the recording written, and a damaged or
// foreign file is refused with a message that says what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Replay.h"

namespace {
namespace fs = std::filesystem;

// Builds a recording, saves it to a real file and parses the text back, whole or damaged on
// purpose. The text has a header line, one line for each frame and a result line. Lines and Join
// take it apart and put it together again, so a case can spoil one line and leave the rest as Save
// wrote it. Parse gives no replay for a bad text and puts the reason in the error string, which
// the cases search for a telling fragment.
Replay Sample() {
    Replay r;
    r.game = RUSHLANE_VERSION;
    r.run.map = 2;
    r.run.mode = "Timer";
    r.run.car = 5;
    r.run.seed = 18446744073709551615ull;   // all 64 bits
    r.run.fps = 144;
    r.run.seconds = 12.5;
    r.run.continues = 1;
    r.run.ads = {0.25f, 1.5f, "skip"};
    r.run.consent = "decline";
    // One value of each kind, string, whole number and float, since the file stores the kind
    // beside the value, as in ["int",4].
    r.profile = {{"STR_COINS", std::string("1200")}, {"INT_SPEEDLEVEL3", int32_t{4}}, {"volume", 0.1f}};
    // A 144th of a second is 6944444.44 ns; the middle frame's extra nanosecond brings the three
    // to 20833333, the whole part of 3/144 s. The first frame has no controls, which must stay
    // distinct from controls at zero.
    r.frames = {{6944444, std::nullopt, std::nullopt}, {6944445, DriveControls{1.0f, 0, -0.3f, true}, std::nullopt}, {6944444, DriveControls{0.0f, 1, 1.0f, false}, std::nullopt}};
    r.result = {{"score", 617}};
    return r;
}

std::string Saved(const Replay& r) {
    // One file per process and test: the cases run side by side as processes of their own.
    const fs::path path = fs::path(testing::TempDir()) /
                          ("replay_file_test_" + std::to_string(::getpid()) + "_" +
                           testing::UnitTest::GetInstance()->current_test_info()->name() + ".rlr");
    // Save answers with an error message, so an empty string means success.
    EXPECT_EQ(r.Save(path.string()), "");
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The newline that ends the text adds no empty last line, so the count is header, frames and
// result, and Join gives back the same text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}
}  // namespace

TEST(ReplayFile, ReadsBackWhatItWrote) {
    const Replay want = Sample();
    std::string error;
    const std::optional<Replay> got = Replay::Parse(Saved(want), error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(got->run.seed, want.run.seed);
    EXPECT_EQ(got->run.map, 2);
    EXPECT_EQ(got->run.mode, "Timer");
    EXPECT_EQ(got->run.fps, 144);
    EXPECT_EQ(got->run.seconds, 12.5);
    EXPECT_EQ(got->run.ads.user, "skip");
    EXPECT_EQ(got->run.ads.fill, 0.25f);
    EXPECT_EQ(got->run.consent, "decline");
    EXPECT_EQ(got->profile, want.profile);
    ASSERT_EQ(got->frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got->frames[i].dtNs, want.frames[i].dtNs);
        ASSERT_EQ(got->frames[i].controls.has_value(), want.frames[i].controls.has_value());
        // A frame without controls has nothing to compare, and reading through the empty optional
        // would be undefined.
        if (!want.frames[i].controls) continue;
        EXPECT_EQ(got->frames[i].controls->throttle, want.frames[i].controls->throttle);
        EXPECT_EQ(got->frames[i].controls->brake, want.frames[i].controls->brake);
        EXPECT_EQ(got->frames[i].controls->steer, want.frames[i].controls->steer);   // a float, exactly
        EXPECT_EQ(got->frames[i].controls->boost, want.frames[i].controls->boost);
    }
    EXPECT_EQ(got->result, want.result);
}

// A run recorded in the window: the random source and the clock where they stood at the run's load and
// the car's input at every frame's end, every bit of both kept.
TEST(ReplayFile, KeepsAWindowRunsRandomStateAndCarInput) {
    Replay want = Sample();
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold: passed through
    // one it would come back as 9007199254740992.
    want.random = Random::State{42, {18446744073709551615ull, 1, 0, 9007199254740993ull}};
    want.clock = Time::Stand{912345678901, 900000000007, 900000000000, 54321, 0.5f};
    // The first frame holds a default car input, which must come back as an input and not as none.
    // -0.375 is exact in binary, and its text is what a case below looks for.
    want.frames = {{16683001, std::nullopt, CarInput{}},
                   {16650999, std::nullopt, CarInput{-0.375f, 1.0f, 1, true, true}}};
    std::string error;
    const std::optional<Replay> got = Replay::Parse(Saved(want), error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(got->random, want.random);
    EXPECT_EQ(got->clock, want.clock);
    ASSERT_EQ(got->frames.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(got->frames[i].dtNs, want.frames[i].dtNs);
        EXPECT_EQ(got->frames[i].car, want.frames[i].car);
    }

    const std::vector<std::string> good = Lines(Saved(want));
    // Swaps the first match in one line. If the text is not there the check fails, because an
    // unchanged file would prove nothing about the damage.
    auto replaced = [&](size_t index, const std::string& from, const std::string& to) {
        auto lines = good;
        const size_t at = lines[index].find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) lines[index].replace(at, from.size(), to);
        return Join(lines);
    };
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {replaced(0, "\"42\"", "42"), "random state is damaged"},
        {replaced(0, "\"9007199254740993\"]", "\"1\",\"2\"]"), "random state is damaged"},
        {replaced(0, "\"fixed_ns\":900000000000", "\"fixed_ns\":-1"), "clock is damaged"},
        {replaced(2, "-0.375", "-2"), "car input out of range"},
        {replaced(2, ",true,true]", ",true]"), "damaged car input"},
    };
    for (const auto& c : cases) {
        // The string is shared by the cases, so an earlier message must not pass for this one's.
        error.clear();
        EXPECT_FALSE(Replay::Parse(c.text, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(ReplayFile, RefusesDamagedAndForeignFiles) {
    const std::vector<std::string> good = Lines(Saved(Sample()));
    ASSERT_EQ(good.size(), 5u);   // header, three frames, result
    auto with = [&](size_t index, const std::string& line) {
        auto lines = good;
        lines[index] = line;
        return Join(lines);
    };
    // Changes one field inside the header and keeps the others, so the refusal can only come from
    // that field.
    auto header = [&](const std::string& from, const std::string& to) {
        std::string h = good[0];
        const size_t at = h.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return with(0, h.replace(at, from.size(), to));
    };
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"empty", "", "is empty"},
        {"not JSON", "\x89PNG\r\n", "is not a Rushlane replay"},
        {"another format", header("\"rushlane_replay\":2", "\"rushlane_replay\":1"), "another replay format"},
        {"another game version", header(std::string("\"game\":\"") + RUSHLANE_VERSION, "\"game\":\"9.9.9"),
         "recorded by Rushlane 9.9.9 and cannot be played"},
        {"a seed that is no number", header("\"seed\":\"18446744073709551615\"", "\"seed\":\"-1\""), "seed is damaged"},
        {"a frame rate out of range", header("\"fps\":144", "\"fps\":0"), "out of range"},
        {"a profile value of an unknown kind", header("[\"int\",4]", "[\"long\",4]"), "INT_SPEEDLEVEL3"},
        {"more frames than the file holds", header("\"frames\":3", "\"frames\":100000000"), "cannot hold"},
        {"a frame missing", Join({good[0], good[1], good[2]}), "cut short at frame 3 of 3"},
        {"a frame that is not JSON", with(2, "[6944445,1.0,"), "damaged at frame 2: not JSON"},
        {"a steer beyond full lock", with(2, "[6944445,1.0,0,-1.5,true]"), "damaged at frame 2: controls out of range"},
        {"a negative frame time", with(1, "[-5]"), "damaged at frame 1"},
        {"no result", Join({good[0], good[1], good[2], good[3]}), "no result"},
        {"something after the result", Join(good) + "[1]\n", "goes on after its result"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Replay::Parse(c.text, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ReplayFile, LoadChecksTheFileBeforeReadingIt) {
    std::string error;
    // On Linux a folder can be opened for reading and fails only when read, so a successful open
    // is not enough to go by.
    EXPECT_FALSE(Replay::Load(testing::TempDir(), error));   // a folder
    EXPECT_NE(error.find("cannot read the replay"), std::string::npos) << error;
}

TEST(ReplayFile, AFailedSaveLeavesNoFileBehind) {
    // The parent folder does not exist, so the save must report an error and must not create the
    // folder; with no folder there can be no partial file in it either.
    const fs::path dir = fs::path(testing::TempDir()) / "no_such_folder_for_replays";
    EXPECT_NE(Sample().Save((dir / "run.rlr").string()), "");
    EXPECT_FALSE(fs::exists(dir));
}
