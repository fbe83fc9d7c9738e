// The sound service over the generated sound bank on the null backend: start-up with and
// without the stored mute, the effects source cutting its previous effect, positional
// one-shots overlapping, the looping effect, music control, and missing clips.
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
#include "common/MusicName.h"
#include "common/ResManager.h"
#include "common/SoundManager.h"
#include "tests/support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

// The tests start a SoundManager on the null audio backend and read its three sources: music,
// single effects and the looping effect, plus the temporary sources made for sounds at a position.
// A play call looks the clip up through ResManager under ResDir and then starts the source meant
// for it, unless the service is muted or the clip is missing. Settings live in a preferences
// database of the test's own, opened before Start, because the stored mute is read while the
// service starts.
class SoundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioModule::Install(AudioModule::Backend::Null);
        static int counter = 0;
        // The process id keeps test processes that run side by side apart, and the counter does
        // the same for the tests within one process, so no stored mute leaks from one test into
        // another.
        dir = fs::temp_directory_path() / ("rl-sound-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(dir);
        PlayerPrefs::Open((dir / "prefs.sqlite").string());
    }
    void TearDown() override {
        // The engine goes first, while the settings and the cache that its components use still
        // exist; the database is closed before its folder is deleted.
        EngineTest::TearDown();
        settings.reset();
        cache.reset();
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }
    // The sound service as the game context starts it.
    SoundManager* Start() {
        // Both managers must exist before Init, which registers its sources with the settings and
        // loads the menu music through the cache.
        settings = std::make_unique<SetManager>();
        cache = std::make_unique<ResManager>();
        sound = GameObject::Create("GameContext")->AddComponent<SoundManager>();
        sound->Init();
        return sound;
    }
    // Temporary sources made for positional sounds that are still sounding.
    static int PositionalVoices() {
        int n = 0;
        for (AudioSource* s : AudioSource::All())
            if (s->gameObject()->name == "One shot audio" && s->isPlaying()) ++n;
        return n;
    }
    // Counts every source in the scene, so a sound started on an unexpected one is noticed too.
    static int Playing() {
        int n = 0;
        for (AudioSource* s : AudioSource::All()) n += s->isPlaying() ? 1 : 0;
        return n;
    }

    fs::path dir;
    std::unique_ptr<SetManager> settings;
    std::unique_ptr<ResManager> cache;
    SoundManager* sound = nullptr;
};

TEST_F(SoundTest, StartUpPlaysTheMenuMusicOnALoopingSource) {
    Start();
    EXPECT_EQ(SoundManager::Instance.get(), sound);
    ASSERT_TRUE(sound->musicAudioCSource);
    ASSERT_TRUE(sound->musicAudioCSource->clip());
    EXPECT_EQ(sound->musicAudioCSource->clip()->name(), MusicName::BGM0);
    EXPECT_TRUE(sound->musicAudioCSource->loop());
    EXPECT_TRUE(sound->isBGMPlaying());
    EXPECT_FALSE(sound->btnAudioSource->loop());
    EXPECT_FALSE(sound->btnAudioSource->isPlaying());
    EXPECT_FALSE(sound->loopAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(sound->btnAudioSource->volume(), 1.0f);
    EXPECT_FLOAT_EQ(sound->loopAudioSource->volume(), 1.0f);
}

TEST_F(SoundTest, MutedAtStartUpPlaysNothingAndTheMusicIsStopped) {
    // Stored before Start, since this test is about the mute found at start-up and not one set
    // later.
    Prefs::SetBool(SoundManager::STR_MUTE, true);
    Start();
    EXPECT_TRUE(sound->Mute());
    EXPECT_FALSE(sound->isBGMPlaying());

    sound->PlayAudio(MusicName::ButtonClick);
    sound->PlayAudio(MusicName::ZQ, Vector3(0, 0, 10));
    sound->PlayLoopAuido(MusicName::Moca);
    sound->PlayBGM(MusicName::BGM0);
    sound->PlayBGM();
    // The step gives a sound that was only queued the chance to start before the sources are
    // counted.
    driver.Step();
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(PositionalVoices(), 0);
}

TEST_F(SoundTest, ASecondEffectReplacesTheFirst) {
    Start();
    sound->PlayAudio(MusicName::ButtonClick);
    // The step moves the first effect on, so a time near zero below shows that the second plays
    // from its own beginning; a single voice shows that the first was cut.
    driver.Step();
    sound->PlayAudio(MusicName::buy);
    EXPECT_EQ(sound->btnAudioSource->clip()->name(), MusicName::buy);
    EXPECT_EQ(sound->btnAudioSource->playingVoices(), 1);
    EXPECT_NEAR(sound->btnAudioSource->time(), 0.0f, 1e-4f);
}

TEST_F(SoundTest, PositionalSoundsOverlap) {
    Start();
    sound->PlayAudio(MusicName::ZQ, Vector3(-2, 0, 30));
    // The second sound starts a step after the first, while that one is still sounding, and each
    // has a source of its own.
    driver.Step();
    sound->PlayAudio(MusicName::ZQ, Vector3(2, 0, 31));
    EXPECT_EQ(PositionalVoices(), 2);
    EXPECT_FALSE(sound->btnAudioSource->isPlaying());
}

TEST_F(SoundTest, TheLoopingEffectLoopsUntilStopped) {
    Start();
    sound->PlayLoopAuido(MusicName::Moca);
    EXPECT_TRUE(sound->loopAudioSource->loop());
    // After two and a half clip lengths a sound that did not loop would have ended.
    driver.RunFor(sound->loopAudioSource->clip()->length() * 2.5);
    EXPECT_TRUE(sound->loopAudioSource->isPlaying());
    sound->StopLoopAudio();
    EXPECT_FALSE(sound->loopAudioSource->isPlaying());
    EXPECT_FALSE(sound->loopAudioSource->loop());
}

TEST_F(SoundTest, MutingStopsTheMusicAndPlayBGMResumesItWhenUnmuted) {
    Start();
    sound->Mute(true);
    EXPECT_FALSE(sound->isBGMPlaying());
    sound->PlayBGM();
    EXPECT_FALSE(sound->isBGMPlaying());
    sound->Mute(false);
    // Muting stopped the music but left its clip on the source, so the call without a name can
    // start it again.
    sound->PlayBGM();
    EXPECT_TRUE(sound->isBGMPlaying());
    EXPECT_EQ(sound->musicAudioCSource->clip()->name(), MusicName::BGM0);
}

TEST_F(SoundTest, StopBGMClearsTheMusicSoPlayBGMHasNothingToPlay) {
    Start();
    sound->StopBGM();
    EXPECT_FALSE(sound->musicAudioCSource->clip());
    // The call without a name only restarts the clip the source holds. StopBGM removed it, so a
    // name is needed to get music again.
    sound->PlayBGM();
    EXPECT_FALSE(sound->isBGMPlaying());
    sound->PlayBGM(MusicName::BGM0);
    EXPECT_TRUE(sound->isBGMPlaying());
}

TEST_F(SoundTest, StartingRegistersEffectsAndMusicSoTheMuteSettingReachesThem) {
    Start();
    settings->SoundMute(true);
    EXPECT_TRUE(sound->btnAudioSource->mute());
    EXPECT_TRUE(sound->musicAudioCSource->mute());
    // The looping source is not registered with the settings, so SoundMute does not reach it.
    EXPECT_FALSE(sound->loopAudioSource->mute());
}

// ---- a missing clip ----

struct MissingCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table below capture nothing.
    void (*play)(SoundManager&, const std::string&);
};
// GoogleTest finds this overload through the argument's type and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingClip : public SoundTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingClip, IsLoggedAndLeavesWhatPlaysAlone) {
    Start();
    // An effect and the loop are started next to the menu music, so each source has something that
    // a failed play could wrongly stop or replace.
    sound->PlayAudio(MusicName::ButtonClick);
    sound->PlayLoopAuido(MusicName::Moca);
    LogCapture log;
    GetParam().play(*sound, "NoSuchSound");
    EXPECT_EQ(log.Count(SoundManager::kMissingClip), 1);
    EXPECT_TRUE(sound->isBGMPlaying());
    EXPECT_EQ(sound->musicAudioCSource->clip()->name(), MusicName::BGM0);
    EXPECT_EQ(sound->btnAudioSource->clip()->name(), MusicName::ButtonClick);
    EXPECT_TRUE(sound->loopAudioSource->isPlaying());
    EXPECT_EQ(PositionalVoices(), 0);

    // The caller carries on: the next sound plays.
    sound->PlayAudio(MusicName::buy);
    EXPECT_EQ(sound->btnAudioSource->clip()->name(), MusicName::buy);
}

// One test runs for each way of playing a sound. The last argument names it after its case, so a
// failure shows up as Effect or Loop and not as a number.
INSTANTIATE_TEST_SUITE_P(
    Operations, MissingClip,
    ::testing::Values(MissingCase{"Effect", [](SoundManager& s, const std::string& n) { s.PlayAudio(n); }},
                      MissingCase{"Positional",
                                  [](SoundManager& s, const std::string& n) { s.PlayAudio(n, Vector3(0, 0, 5)); }},
                      MissingCase{"Loop", [](SoundManager& s, const std::string& n) { s.PlayLoopAuido(n); }},
                      MissingCase{"Music", [](SoundManager& s, const std::string& n) { s.PlayBGM(n); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, AMissingClipIsLookedUpOnceButReportedAtEveryPlay) {
    Start();
    LogCapture log;
    sound->PlayAudio("NoSuchSound");
    sound->PlayAudio("NoSuchSound");
    // The service complains at both plays, but the cache remembers the miss, so ResManager
    // searches and logs only once.
    EXPECT_EQ(log.Count(SoundManager::kMissingClip), 2);
    EXPECT_EQ(log.Count("ResManager: nothing found at Sounds/NoSuchSound"), 1);
}

TEST_F(SoundTest, ResDirIsTheFolderOfEveryClip) {
    Start();
    // Changed only after Start, so the menu music still loads from the usual folder. The folder is
    // put directly in front of the clip name, so it needs its closing slash.
    sound->ResDir = "Elsewhere/";
    LogCapture log;
    sound->PlayAudio(MusicName::buy);
    EXPECT_EQ(log.Count(SoundManager::kMissingClip), 1);
    EXPECT_TRUE(log.Contains("Elsewhere/buy"));
}

}  // namespace
