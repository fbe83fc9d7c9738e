/*
 * Builds the common ground for audio tests and makes clips in memory. Set-up runs the engine's own
 * set-up, puts the static audio settings back to their defaults and then installs the null
 * backend. Tear-down resets the settings again, so a volume or mute set by one test does not reach
 * the next.
 */
#include "tests/platform/audio/AudioFixture.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/GameObject.h"

namespace {
void DefaultAudio() {
    AudioListener::volume(1.0f);
    AudioListener::pause(false);
    AudioModule::masterMute(false);
    AudioModule::deviceName("");
}
}  // namespace

void AudioTest::SetUp() {
    EngineTest::SetUp();
    DefaultAudio();
    AudioModule::Install(AudioModule::Backend::Null);
}

void AudioTest::TearDown() {
    EngineTest::TearDown();
    DefaultAudio();
}

AudioSource* AudioTest::MakeSource(std::shared_ptr<AudioClip> clip, bool playOnAwake) {
    auto* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake(playOnAwake);
    source->clip(std::move(clip));
    return source;
}

std::shared_ptr<AudioClip> Tone(double seconds, double hz, int rate, float amplitude) {
    // Rounding keeps the frame count right when the product falls just short: 0.29 s at 100 Hz
    // computes as 28.99… and must give 29.
    std::vector<float> data(static_cast<size_t>(std::lround(seconds * rate)));
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return std::make_shared<AudioClip>("tone", 1, rate, std::move(data));
}
