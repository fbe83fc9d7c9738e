/*
 * Drives one main source and, through the pool, the one-shots tagged with this voice's address.
 * Settings are stored as well as applied, because Play and PlayOneShot read them later. The pause
 * and the settings' held flag merge in hold(), which governs both the main clip and the one-shots.
 */
#include "platform/audio/OpenALVoice.h"

#include <cmath>

OpenALVoice::OpenALVoice(OpenALBufferCache& buffers, OpenALOneShotPool& shots) : buffers_(buffers), shots_(shots) {}

OpenALVoice::~OpenALVoice() {
    main_.Stop();
    // Without this, slots would keep the address of a destroyed voice.
    shots_.Stop(this);
}

void OpenALVoice::Rehold() {
    main_.Hold(hold());
    shots_.Hold(this, hold());
}

void OpenALVoice::Apply(const VoiceSettings& settings) {
    bool wasHeld = hold();
    settings_ = settings;
    main_.Apply(settings_, 1.0f, settings_.loop);
    shots_.Apply(this, settings_);
    if (hold() != wasHeld) Rehold();
}

void OpenALVoice::Play(std::shared_ptr<const AudioClip> clip, double offset) {
    paused_ = false;
    shots_.Hold(this, hold());
    // Detach the old buffer before clip_ lets the old clip go.
    main_.Stop();
    clip_ = std::move(clip);
    if (!clip_ || clip_->frequency() <= 0) return;
    const double length = static_cast<double>(clip_->samples()) / clip_->frequency();
    // OpenAL refuses an offset at or past the end: a looping clip wraps, any other ends.
    if (offset >= length) {
        // Asked for 7.5 s into a 3 s clip, a loop starts at 1.5 s; otherwise nothing plays.
        if (!settings_.loop || length <= 0) return;
        offset = std::fmod(offset, length);
    }
    main_.Start(buffers_.Get(clip_), offset, hold());
}

void OpenALVoice::Stop() {
    main_.Stop();
    clip_.reset();   // its buffer is detached now and may be freed
    shots_.Stop(this);
    paused_ = false;
}

void OpenALVoice::Pause(bool paused) {
    paused_ = paused;
    Rehold();
}

void OpenALVoice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    unsigned buffer = buffers_.Get(clip);
    shots_.Play(this, std::move(clip), buffer, volumeScale, settings_, hold());
}
