/*
 * Holds a curve as time-ordered keys and samples it at a given time. Keys enter through the
 * constructor or AddKey, and the two wrap modes decide what times outside the key range read.
 */
#pragma once
// Hermite curve over keys with tangents, as the level design authors them.
#include <vector>

struct Keyframe {
    // Tangents are slopes in value per unit of time. A segment uses its left key's outTangent and
    // its right key's inTangent.
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

enum class WrapMode { Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    float Evaluate(float time) const;
    void AddKey(const Keyframe& key);   // kept sorted by time
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

private:
    float Wrap(float time) const;
    std::vector<Keyframe> keys_;
};
