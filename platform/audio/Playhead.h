#pragma once
// Where a voice is in its clip, worked out from a clock reading instead of summed
// frame by frame, so long runs keep exact positions. Every change (pitch, pause, loop,
// seek) re-anchors at the moment it happens; between changes the position is
// anchorOffset + (now − anchorTime) × pitch.
class Playhead {
public:
    // Starts at `offset` seconds into a clip of `length` seconds.
    void Start(double now, double offset, double length, bool loop, float pitch, bool held);
    void Stop() { running_ = false; }

    // Started and not yet at the end (paused counts; a stopped or finished one does not).
    bool active(double now) const;
    // Seconds into the clip; 0 once it is no longer active.
    double position(double now) const;

    void Seek(double now, double offset);
    void pitch(double now, float pitch);
    void loop(double now, bool loop);
    // A held playhead keeps its place (a paused source, a paused listener).
    void held(double now, bool held);

private:
    double Unwrapped(double now) const;
    void Anchor(double now);

    bool running_ = false;
    double anchorTime_ = 0;
    double anchorOffset_ = 0;
    double length_ = 0;
    float pitch_ = 1;
    bool loop_ = false;
    bool held_ = false;
};
