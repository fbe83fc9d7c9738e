/*
 * Computes a position on demand from an anchor: the offset at a known time, advanced by pitch.
 * Nothing ticks, so before pitch, loop or hold changes, Anchor folds the progress made under the
 * old values into a new anchor.
 */
#include "platform/audio/Playhead.h"

#include <algorithm>
#include <cmath>

double Playhead::Unwrapped(double now) const {
    return held_ ? anchorOffset_ : anchorOffset_ + (now - anchorTime_) * pitch_;
}

bool Playhead::active(double now) const {
    if (!running_ || length_ <= 0) return false;
    return loop_ || Unwrapped(now) < length_;
}

double Playhead::position(double now) const {
    if (!active(now)) return 0;
    double p = Unwrapped(now);
    // 5 s into a 2 s loop reads as 1 s.
    return loop_ ? std::fmod(p, length_) : p;
}

void Playhead::Anchor(double now) {
    // A playhead that ran out since the last look stays finished whatever changes next.
    if (!active(now)) running_ = false;
    // position still needs the old anchorTime_, so the time is replaced last.
    anchorOffset_ = position(now);
    anchorTime_ = now;
}

void Playhead::Start(double now, double offset, double length, bool loop, float pitch, bool held) {
    running_ = true;
    length_ = length;
    loop_ = loop;
    pitch_ = std::max(0.0f, pitch);
    held_ = held;
    anchorTime_ = now;
    anchorOffset_ = std::clamp(offset, 0.0, std::max(0.0, length));
}

void Playhead::Seek(double now, double offset) {
    Anchor(now);
    anchorOffset_ = std::clamp(offset, 0.0, std::max(0.0, length_));
}

void Playhead::pitch(double now, float pitch) {
    if (pitch == pitch_) return;
    Anchor(now);
    pitch_ = std::max(0.0f, pitch);
}

void Playhead::loop(double now, bool loop) {
    if (loop == loop_) return;
    Anchor(now);
    loop_ = loop;
}

// Time spent held is not counted: started at 0 with pitch 1, held at 2 s and released at 5 s, the
// position at 6 s is 3.
void Playhead::held(double now, bool held) {
    if (held == held_) return;
    Anchor(now);
    held_ = held;
}
