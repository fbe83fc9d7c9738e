#pragma once
// The engine's seeded random source. Every game decision draws from here, so a
// run repeats exactly from its seed.
#include <cstdint>

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t seed();
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();

    // An independent generator for code that wants its own stream.
    class Stream {
    public:
        explicit Stream(uint64_t seed = 1);
        uint64_t Next();
        int32_t Range(int32_t minInclusive, int32_t maxExclusive);
        float Range(float minInclusive, float maxInclusive);
        float value();

    private:
        uint64_t s_[4];
    };

private:
    static Stream& global();
};
