/*
 * Answers playback questions by arithmetic instead of sound: calls that depend on time read the
 * clock once and pass that instant to one Playhead for the main clip and one for each one-shot.
 * Clips are used only for their length and are not kept. The pause and the settings' held flag are
 * merged by hold(), and Rehold pushes the result to the playheads when either may have changed.
 */
#include "platform/audio/NullVoice.h"

#include <algorithm>

namespace {
// In seconds: 22050 frames at 44100 Hz give 0.5. A zero rate gives 0, a length at which a Playhead
// is never active.
double LengthOf(const AudioClip& clip) {
    return clip.frequency() > 0 ? static_cast<double>(clip.samples()) / clip.frequency() : 0.0;
}
}  // namespace

NullVoice::NullVoice(Clock clock) : clock_(std::move(clock)) {}

void NullVoice::Rehold(double now) {
    main_.held(now, hold());
    for (auto& s : shots_) s.held(now, hold());
}

void NullVoice::DropFinishedShots(double now) {
    std::erase_if(shots_, [now](const Playhead& s) { return !s.active(now); });
}

void NullVoice::Apply(const VoiceSettings& settings) {
    const double now = clock_();
    settings_ = settings;
    DropFinishedShots(now);
    main_.pitch(now, settings.pitch);
    main_.loop(now, settings.loop);
    for (auto& s : shots_) s.pitch(now, settings.pitch);
    Rehold(now);
}

void NullVoice::Play(std::shared_ptr<const AudioClip> clip, double offset) {
    const double now = clock_();
    paused_ = false;
    // Clearing the pause also frees the one-shots, unless the settings still hold them.
    Rehold(now);
    if (clip) main_.Start(now, offset, LengthOf(*clip), settings_.loop, settings_.pitch, hold());
    else main_.Stop();
}

void NullVoice::Stop() {
    main_.Stop();
    shots_.clear();
    paused_ = false;
}

void NullVoice::Pause(bool paused) {
    paused_ = paused;
    Rehold(clock_());
}

void NullVoice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float /*volumeScale*/) {
    if (!clip) return;
    const double now = clock_();
    DropFinishedShots(now);
    Playhead shot;
    shot.Start(now, 0.0, LengthOf(*clip), false, settings_.pitch, hold());
    shots_.push_back(shot);
}

bool NullVoice::clipActive() const { return main_.active(clock_()); }
double NullVoice::time() const { return main_.position(clock_()); }
void NullVoice::time(double seconds) { main_.Seek(clock_(), seconds); }

int NullVoice::oneShotCount() const {
    const double now = clock_();
    return static_cast<int>(std::count_if(shots_.begin(), shots_.end(),
                                          [now](const Playhead& s) { return s.active(now); }));
}
