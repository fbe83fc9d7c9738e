// The audio module: choosing a backend (and falling back to silence when no device
// opens), swapping backends under playing sources, and clips by path through Resources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/ClipDecoder.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "tests/platform/audio/AudioFixture.h"

namespace fs = std::filesystem;

namespace {

// ---- backends ----

struct FallbackCase {
    // Becomes the suffix of the test's name, so it may hold letters and digits but no spaces.
    const char* name;
    AudioModule::Backend kind;
    // The level tells a choice from a demand: Auto that finds no device gives a warning, OpenAL
    // asked for by name gives an error.
    LogType logged;
};
void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class NoDevice : public AudioTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(NoDevice, FallsBackToTheNullBackendWithOneLogLine) {
    // Set before Install, which tries to open the device of this name. The name also has to turn
    // up in the log line, so that a player can see which device was missing.
    AudioModule::deviceName("rushlane-no-such-device");
    LogCapture log;
    AudioModule& module = AudioModule::Install(GetParam().kind);
    // An assertion that ends the test, because lines[0] is read next and would not exist in an
    // empty log.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].type, GetParam().logged);
    EXPECT_NE(log.lines[0].message.find("rushlane-no-such-device"), std::string::npos);
    EXPECT_STREQ(module.backendName(), "null");

    // The game goes on, silently but in time.
    AudioSource* s = MakeSource(Tone(1.0));
    s->Play();
    driver.RunFor(0.5);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    // Still the one line from Install: playing on the fallback backend adds nothing to the log.
    EXPECT_EQ(log.lines.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(AudioModule, NoDevice,
                         ::testing::Values(FallbackCase{"Auto", AudioModule::Backend::Auto, LogType::Warning},
                                           FallbackCase{"OpenAL", AudioModule::Backend::OpenAL, LogType::Error}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, TheNullBackendInstallsWithoutAWord) {
    LogCapture log;
    EXPECT_STREQ(AudioModule::Install(AudioModule::Backend::Null).backendName(), "null");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AudioTest, SwappingTheBackendStopsSourcesThatThenPlayOnTheNewOne) {
    AudioSource* s = MakeSource(Tone(1.0));
    s->Play();
    s->PlayOneShot(Tone(1.0));
    driver.RunFor(0.25);
    AudioModule::Install(AudioModule::Backend::Null);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    driver.RunFor(0.25);
    EXPECT_NEAR(s->time(), 0.25f, 1e-4f);
}

// A backend whose voices only write down every settings they are handed.
class RecordingBackend : public AudioBackend {
public:
    // The list belongs to the test and is only pointed to, here and in each voice. It has to
    // outlive the backend, which is why the test puts the null backend in place before its lists
    // go out of scope.
    explicit RecordingBackend(std::vector<VoiceSettings>* applied) : applied_(applied) {}
    const char* name() const override { return "recording"; }
    std::unique_ptr<AudioVoice> CreateVoice() override { return std::make_unique<Voice>(applied_); }
    void Update(const ListenerPose&) override {}

private:
    class Voice : public AudioVoice {
    public:
        explicit Voice(std::vector<VoiceSettings>* applied) : applied_(applied) {}
        void Apply(const VoiceSettings& settings) override { applied_->push_back(settings); }
        void Play(std::shared_ptr<const AudioClip>, double) override {}
        void Stop() override {}
        void Pause(bool) override {}
        bool paused() const override { return false; }
        void PlayOneShot(std::shared_ptr<const AudioClip>, float) override {}
        // A fixed answer, like the time of 0 below: the voice reports an active clip before Play
        // and after Stop too. This backend can show which settings arrive, but nothing about
        // timing.
        bool clipActive() const override { return true; }
        double time() const override { return 0; }
        void time(double) override {}
        int oneShotCount() const override { return 0; }

    private:
        std::vector<VoiceSettings>* applied_;
    };
    std::vector<VoiceSettings>* applied_;
};

TEST_F(AudioTest, AVoiceHearsEveryChangeOfItsSourceAndNoRepeats) {
    std::vector<VoiceSettings> applied;
    AudioModule::Install(std::make_unique<RecordingBackend>(&applied));
    AudioSource* s = MakeSource(Tone(1.0));
    s->Play();
    driver.Step(3);
    // One record from Play, and three further frames with nothing changed add none.
    ASSERT_EQ(applied.size(), 1u);
    s->pitch(2.0f);
    // The same value a second time must not be recorded: the two calls and the frame after them
    // bring the count from 1 to 2, not 3.
    s->pitch(2.0f);
    driver.Step(1);
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied.back().pitch, 2.0f);
    s->pitch(1.0f);   // back to settings the voice had before
    // No frame is stepped here, so a new pitch has to reach the voice at once. It also shows that
    // settings are compared with the last ones sent, not with all those sent before, since pitch 1
    // was already in the first record.
    ASSERT_EQ(applied.size(), 3u);
    EXPECT_EQ(applied.back().pitch, 1.0f);
    s->transform()->position({0, 0, 5});   // a move reaches a spatial voice at the frame's end
    s->spatialBlend(1.0f);
    s->transform()->position({0, 0, 7});
    // Just the last record is checked, not how many there are. It must hold z = 7, the place at
    // the end of the frame, and not the 5 that was set before the source became spatial.
    driver.Step(1);
    EXPECT_TRUE(applied.back().spatial);
    EXPECT_EQ(applied.back().position.z, 7.0f);
    // A new backend's voice starts from nothing: it is told everything again.
    std::vector<VoiceSettings> fresh;
    AudioModule::Install(std::make_unique<RecordingBackend>(&fresh));
    s->Play();
    ASSERT_EQ(fresh.size(), 1u);
    // The new voice gets in a single record the same settings the old voice ended with, the moved
    // position and the spatial flag included.
    EXPECT_TRUE(fresh.back() == applied.back());
    AudioModule::Install(AudioModule::Backend::Null);   // before the records go
}

// With nothing installed, Play itself has to bring up a backend. It picks the null one, so the
// source's time still advances by the 0.25 s that the driver runs.
TEST_F(AudioTest, SourcesUsedBeforeAnyInstallGetTheNullBackend) {
    AudioModule::Uninstall();
    ASSERT_EQ(AudioModule::installed(), nullptr);
    AudioSource* s = MakeSource(Tone(1.0));
    s->Play();
    ASSERT_NE(AudioModule::installed(), nullptr);
    EXPECT_STREQ(AudioModule::installed()->backendName(), "null");
    driver.RunFor(0.25);
    EXPECT_NEAR(s->time(), 0.25f, 1e-4f);
}

TEST_F(AudioTest, MasterMuteSilencesEverySourceWhileTimeGoesOn) {
    AudioSource* s = MakeSource(Tone(1.0));
    s->Play();
    AudioModule::SetMasterMute(true);
    driver.RunFor(0.5);
    EXPECT_EQ(s->audibleGain(), 0.0f);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    AudioModule::SetMasterMute(false);
    // The gain is back at 1 without a frame in between, so audibleGain is worked out from the
    // current mute state.
    EXPECT_EQ(s->audibleGain(), 1.0f);
}

// ---- clips by path ----

class ClipFiles : public AudioTest {
protected:
    // The base set-up comes first, so that the loader and the search path are added to an engine
    // that is already clean. The process id keeps test programs running side by side out of each
    // other's directory.
    void SetUp() override {
        AudioTest::SetUp();
        RegisterAudioClipLoader();
        dir_ = fs::temp_directory_path() / ("rushlane_audio_" + std::to_string(getpid()));
        fs::create_directories(dir_ / "Sounds");
        Resources::AddSearchPath(dir_.string());
    }
    // Undone in reverse: clips no longer in use are unloaded while their files still exist, then
    // the directory goes, then the engine.
    void TearDown() override {
        Resources::UnloadUnusedAssets();
        fs::remove_all(dir_);
        AudioTest::TearDown();
    }
    // Binary mode writes the bytes just as given. The path is relative to dir_, and its folder
    // must exist already; SetUp makes only Sounds.
    void Write(const std::string& relative, const std::string& bytes) {
        std::ofstream(dir_ / relative, std::ios::binary) << bytes;
    }
    fs::path dir_;
};

TEST_F(ClipFiles, WavAndOggLoadByPathWithoutTheirExtension) {
    auto tone = Tone(0.25, 100, 8000);
    ASSERT_TRUE(ClipDecoder::WriteWav16(*tone, dir_ / "Sounds" / "probe.wav"));
    // Copied under a new name, so the check for "duet" below shows that the clip's name comes from
    // the path it was loaded by.
    fs::copy_file(fs::path(RUSHLANE_AUDIO_TEST_DATA) / "two_tone_stereo.ogg", dir_ / "Sounds" / "duet.ogg");

    auto wav = Resources::Load<AudioClip>("Sounds/probe");
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(wav->name(), "probe");
    EXPECT_EQ(wav->frequency(), 8000);
    EXPECT_EQ(wav->samples(), tone->samples());

    auto ogg = Resources::Load<AudioClip>("Sounds/duet");
    ASSERT_NE(ogg, nullptr);
    EXPECT_EQ(ogg->name(), "duet");
    EXPECT_EQ(ogg->channels(), 2);
    EXPECT_GT(ogg->length(), 0.0f);
}

// The file under a loaded clip cut short while the game runs (an update, a damaged disk):
// the clip's first play still reads the samples it was loaded with.
TEST_F(ClipFiles, AFileCutShortAfterLoadingStillPlaysItsClip) {
    auto tone = Tone(0.5, 100, 8000);
    const fs::path file = dir_ / "Sounds" / "cut.wav";
    ASSERT_TRUE(ClipDecoder::WriteWav16(*tone, file));
    auto clip = Resources::Load<AudioClip>("Sounds/cut");
    ASSERT_NE(clip, nullptr);
    fs::resize_file(file, 44);   // only the header is left
    // The first call of data() comes after the cut. The sizes are compared before frame 10 is
    // read, as a shorter clip would make that index run past the end.
    ASSERT_EQ(clip->data().size(), tone->data().size());
    EXPECT_NEAR(clip->data()[10], tone->data()[10], 1e-3f);
}

// A run that keeps no clip bytes reads the file again on the first play: the samples of
// an intact file, silence of the promised length for one cut short or gone since.
TEST_F(ClipFiles, WithoutKeptFilesAFirstPlayReadsTheFileAgain) {
    struct Case {
        const char* name;
        void (*after)(const fs::path&);
        bool sounds;
    };
    const Case cases[] = {
        {"intact", [](const fs::path&) {}, true},
        {"cutShort", [](const fs::path& f) { fs::resize_file(f, 44); }, false},
        {"removed", [](const fs::path& f) { fs::remove(f); }, false},
    };
    auto tone = Tone(0.5, 100, 8000);
    // Switched off before the first Load below, so that these clips are loaded without their
    // file's bytes.
    KeepClipFiles(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir_ / "Sounds" / (std::string("again_") + c.name + ".wav");
        // A path of its own for each case, so that no case can be answered with a clip loaded for
        // another.
        ASSERT_TRUE(ClipDecoder::WriteWav16(*tone, file));
        auto clip = Resources::Load<AudioClip>(std::string("Sounds/again_") + c.name);
        ASSERT_NE(clip, nullptr);
        c.after(file);
        // The length was fixed at loading, 0.5 s at 8000 Hz being 4000 frames, and holds even when
        // the file is gone.
        EXPECT_EQ(clip->samples(), tone->samples());
        ASSERT_EQ(clip->data().size(), tone->data().size());
        // A period of the tone is 8000 / 100 = 80 frames, so frame 10 is an eighth of the way in,
        // where a sine begun at zero stands at about 0.35. That is far enough from 0 to tell sound
        // from silence.
        EXPECT_NEAR(clip->data()[10], c.sounds ? tone->data()[10] : 0.0f, 1e-3f);
    }
    KeepClipFiles(true);
}

TEST_F(ClipFiles, ADamagedFileGivesNoClipAndOneError) {
    // Resources remembers a failed path for good, so each run needs a fresh name.
    static int run = 0;
    const std::string path = "Sounds/broken" + std::to_string(++run);
    const char header[] = "RIFF\x10\x00\x00\x00WAVEfmt ";   // cut off inside its first chunk
    // The length is passed because the header holds zero bytes, at which a plain C string would
    // end. Less the closing zero it is 16 bytes, stopping right after the "fmt " tag and before
    // that chunk's size.
    Write(path + ".wav", std::string(header, sizeof header - 1));
    LogCapture log;
    EXPECT_EQ(Resources::Load<AudioClip>(path), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].type, LogType::Error);
}

// The test's own directory holds none of these names, so they are found through the other search
// paths.
TEST_F(ClipFiles, TheGeneratedSoundBankLoads) {
    for (const char* name : {"gear", "ButtonClick", "EngineLoop"}) {
        auto clip = Resources::Load<AudioClip>(std::string("Sounds/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
}

}  // namespace
