/*
 * Makes voices that keep time without a device, on the given clock or the engine's real time.
 */
#include "platform/audio/NullAudioBackend.h"

#include "platform/core/Time.h"

NullAudioBackend::NullAudioBackend(NullVoice::Clock clock)
    : clock_(clock ? std::move(clock) : NullVoice::Clock([] { return Time::realtimeSinceStartupAsDouble(); })) {}

std::unique_ptr<AudioVoice> NullAudioBackend::CreateVoice() { return std::make_unique<NullVoice>(clock_); }
