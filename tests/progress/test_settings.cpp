// The player's settings: what a fresh install starts with, what each write stores under
// which key, what survives a restart, damaged stored values, and how mute and mirrors
// reach the registered objects while some of them are already gone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "platform/audio/AudioModule.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/Prefs.h"
#include "progress/SetManager.h"
#include "tests/support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

// Gives each test its own prefs file and a SetManager on top of it. The store is opened before the
// manager is built, because the manager loads from it, and the manager is destroyed before the
// store closes. The engine is set up first and torn down last.
class SettingsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioModule::Install(AudioModule::Backend::Null);
        // The counter is static and so grows from test to test within a process, while the process
        // id keeps parallel runs apart. Together they give each test a directory of its own.
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("rl-settings-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(dir);
        PlayerPrefs::Open((dir / "prefs.sqlite").string());
        settings = std::make_unique<SetManager>();
    }
    void TearDown() override {
        settings.reset();
        PlayerPrefs::Close();
        // Comes after Close, so the database file is no longer open when its directory is deleted.
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // The process ends; a new one reads the same store.
    void Restart() {
        // Resetting first keeps two managers from existing at once. Assigning the new one straight
        // to settings would build it before the old one was destroyed.
        settings.reset();
        PlayerPrefs::Close();
        PlayerPrefs::Open((dir / "prefs.sqlite").string());
        settings = std::make_unique<SetManager>();
    }
    static AudioSource* Source(const std::string& name) {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }

    fs::path dir;
    std::unique_ptr<SetManager> settings;
};

TEST_F(SettingsTest, AFreshInstallIsUnmutedWithMirrorsTiltAndCameraZero) {
    EXPECT_FALSE(settings->SoundMute());
    EXPECT_TRUE(settings->UseMirrors());
    EXPECT_EQ(settings->ControlType(), 0);
    EXPECT_EQ(settings->CameraType(), 0);
    // Building the manager is enough to make it reachable through Instance; the fixture registers
    // nothing itself.
    EXPECT_EQ(SetManager::Instance, settings.get());
}

// ---- each write: the stored form and the value after a restart ----

struct WriteCase {
    // Becomes part of the generated test name, so it has to be unique within the suite and made
    // only of letters, digits or underscores.
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*write)(SetManager&);
    const char* key;
    // Null marks an integer setting; the test then compares storedInt instead.
    const char* storedText;   // booleans are stored as text
    int32_t storedInt;        // the others as integers
    bool (*readBack)(const SetManager&);
};
// GoogleTest finds this overload by argument-dependent lookup and prints the name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class SettingWrites : public SettingsTest, public ::testing::WithParamInterface<WriteCase> {};

// Checks each write three times: in the store right after the call, in the manager that made it,
// and in a new manager after a restart.
TEST_P(SettingWrites, StoresItsKeyAtOnceAndSurvivesARestart) {
    const WriteCase& c = GetParam();
    c.write(*settings);
    if (c.storedText)
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "<none>"), c.storedText);
    else
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -100), c.storedInt);
    EXPECT_TRUE(c.readBack(*settings));
    Restart();
    EXPECT_TRUE(c.readBack(*settings));
}

// Each value differs from that of a fresh install, which is unmuted, with mirrors on and both
// indexes at 0. A write lost in the restart would therefore show.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingWrites,
    ::testing::Values(
        WriteCase{"Mute", [](SetManager& s) { s.SoundMute(true); }, "Mute", "true", 0,
                  [](const SetManager& s) { return s.SoundMute(); }},
        WriteCase{"MirrorsOff", [](SetManager& s) { s.UseMirrors(false); }, "STR_MIRRORS", "false", 0,
                  [](const SetManager& s) { return !s.UseMirrors(); }},
        WriteCase{"SteeringWheel", [](SetManager& s) { s.ControlType(2); }, "STR_CONTROL", nullptr, 2,
                  [](const SetManager& s) { return s.ControlType() == 2; }},
        WriteCase{"CameraThree", [](SetManager& s) { s.CameraType(3); }, "STR_CAMERA", nullptr, 3,
                  [](const SetManager& s) { return s.CameraType() == 3; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Muting first puts "true" in the store, so the check shows that the second write replaced it and
// did not skip the key because false is the default.
TEST_F(SettingsTest, UnmutingAgainStoresFalse) {
    settings->SoundMute(true);
    settings->SoundMute(false);
    EXPECT_EQ(PlayerPrefs::GetString("Mute"), "false");
    Restart();
    EXPECT_FALSE(settings->SoundMute());
}

// ---- damaged or impossible values ----

struct RangeCase {
    const char* name;
    const char* key;
    int32_t value;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class StoredIndexOutOfRange : public SettingsTest, public ::testing::WithParamInterface<RangeCase> {};

// The bad number goes straight into the store, past the setter's own check, and the restart makes
// a new manager load it. Camera 3 and control 2 are still valid, so 4 and 3 are the first values
// past the end.
TEST_P(StoredIndexOutOfRange, ReadsAsZeroAndIsLogged) {
    const RangeCase& c = GetParam();
    PlayerPrefs::SetInt(c.key, c.value);
    // Starts capturing before the restart, so that messages logged while the new manager loads are
    // seen.
    LogCapture log;
    Restart();
    EXPECT_EQ(settings->ControlType(), 0);
    EXPECT_EQ(settings->CameraType(), 0);
    EXPECT_TRUE(log.Contains(c.key));
}

INSTANTIATE_TEST_SUITE_P(Settings, StoredIndexOutOfRange,
                         ::testing::Values(RangeCase{"CameraPastTheLastMount", "STR_CAMERA", 4},
                                           RangeCase{"NegativeCamera", "STR_CAMERA", -1},
                                           RangeCase{"ControlPastTheWheel", "STR_CONTROL", 3},
                                           RangeCase{"NegativeControl", "STR_CONTROL", -7}),
                         [](const auto& info) { return std::string(info.param.name); });

// Valid values other than 0 are written first, so that keeping the old value can be told apart
// from falling back to 0. A bad stored index is read as 0, but a bad write is refused: the camera
// stays at 2 and the control at 1, with one message each.
TEST_F(SettingsTest, AWriteOutOfRangeChangesNothing) {
    settings->CameraType(2);
    settings->ControlType(1);
    LogCapture log;
    settings->CameraType(4);
    settings->ControlType(-1);
    EXPECT_EQ(settings->CameraType(), 2);
    EXPECT_EQ(settings->ControlType(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_CAMERA"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_CONTROL"), 1);
    EXPECT_EQ(log.Count("does not exist"), 2);
}

// ---- mute and mirrors reach what is registered ----

TEST_F(SettingsTest, MuteReachesRegisteredSourcesAndSkipsDestroyedOnes) {
    AudioSource* music = Source("Music");
    AudioSource* engine = Source("Engine");
    AudioSource* gone = Source("OldRunEngine");
    AudioSource* unregistered = Source("Other");
    // The source to be destroyed stands between the two live ones, so a loop that stopped at it
    // would leave engine unmuted. The one named Other is left out to show that mute reaches only
    // listed sources.
    settings->audioList = {music, gone, engine};
    Destroy(gone->gameObject());
    // Steps the engine after Destroy, so the mute below meets a source that is already gone.
    driver.Step();

    settings->SoundMute(true);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(engine->mute());
    EXPECT_FALSE(unregistered->mute());
    EXPECT_EQ(settings->audioList.size(), 3u);   // the gone source stays until its owner clears the list

    settings->SoundMute(false);
    EXPECT_FALSE(music->mute());
    EXPECT_FALSE(engine->mute());
}

// SetUseMirrors switches the registered objects on and off, while UseMirrors holds and stores the
// player's setting. The absent key at the end shows that the first does not write through the
// second. The destroyed mirror comes first in the list, so it must be passed over to reach the
// live one.
TEST_F(SettingsTest, MirrorsFollowSetUseMirrorsWithoutStoringIt) {
    GameObject* left = GameObject::Create("Mirror");
    GameObject* gone = GameObject::Create("OldMirror");
    settings->mirrorList = {gone, left};
    Destroy(gone);
    driver.Step();

    settings->SetUseMirrors(false);
    EXPECT_FALSE(left->activeSelf());
    settings->SetUseMirrors(true);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("STR_MIRRORS"));
    EXPECT_TRUE(settings->UseMirrors());
}

}  // namespace
