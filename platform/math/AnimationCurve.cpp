/*
 * Samples a piecewise cubic curve. The constructor and AddKey keep the keys in time order, which
 * the binary search in Evaluate relies on. Evaluate maps the time into the key range through Wrap,
 * finds the keys on either side and blends their values and tangents.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // A key goes after those of equal time, as the stable sort would leave it.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

// Needs at least one key. The wrap modes act only outside the range: with keys from 1 to 3, time
// 4.5 becomes 2.5 under Loop and 1.5 under PingPong, while Once clamps like ClampForever.
float AnimationCurve::Wrap(float t) const {
    float start = keys_.front().time, end = keys_.back().time, len = end - start;
    if (len <= 0) return start;
    WrapMode mode = t < start ? preWrapMode : (t > end ? postWrapMode : WrapMode::ClampForever);
    switch (mode) {
        case WrapMode::Loop: return start + Mathf::Repeat(t - start, len);
        case WrapMode::PingPong: return start + Mathf::PingPong(t - start, len);
        default: return Mathf::Clamp(t, start, end);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    float t = Wrap(time);
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (hi == keys_.begin()) return keys_.front().value;
    if (hi == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // Holds the left value until the next key's time; an infinite tangent in the blend below would
    // give infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // stepped key
    float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are scaled by dt because s runs from 0 to 1 whatever the segment's length.
    // Linear(0, 0, 2, 4) at time 1: 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
