/*
 * Expands a 64-bit seed into four state words, which each draw steps and maps to an integer or
 * float. The static functions share one stream, so an added draw shifts the later results.
 */
#include "platform/math/Random.h"

namespace {
// Advances `x` in place, so successive calls give the four words different values, even from seed
// 0.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
uint64_t g_seed = 1;
}  // namespace

Random::Stream::Stream(uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::Stream::Next() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int32_t Random::Stream::Range(int32_t lo, int32_t hi) {
    // An empty range consumes no draw, unlike the float overload.
    if (hi <= lo) return lo;
    // Widened first, since `hi - lo` can overflow 32 bits.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Range(3, 7) has span 4; a draw of 10 gives 3 + 2 = 5.
    return static_cast<int32_t>(lo + static_cast<int64_t>(Next() % span));
}

float Random::Stream::value() {
    // 24 random bits over 2^24 - 1 so that both ends are reachable.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Stream::Range(float lo, float hi) { return lo + (hi - lo) * value(); }

Random::Stream& Random::global() {
    static Stream s(g_seed);
    return s;
}
void Random::InitState(uint64_t seed) {
    g_seed = seed;
    global() = Stream(seed);
}
uint64_t Random::seed() { return g_seed; }
Random::State Random::Save() { return {g_seed, global().words()}; }
void Random::Restore(const State& state) {
    g_seed = state.seed;
    global().words(state.words);
}
int32_t Random::Range(int32_t lo, int32_t hi) { return global().Range(lo, hi); }
float Random::Range(float lo, float hi) { return global().Range(lo, hi); }
float Random::value() { return global().value(); }
