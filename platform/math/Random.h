#pragma once
// The engine's seeded random source. Every game decision draws from here, so a
// run repeats exactly from its seed.
#include <array>
#include <cstddef>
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

    // Where the source stands: its seed and its generator's words. Restoring it makes
    // every later draw what it was after the save.
    struct State {
        uint64_t seed = 1;
        std::array<uint64_t, 4> words{};
        bool operator==(const State&) const = default;
    };
    static State Save();
    static void Restore(const State& state);

    // An independent generator for code that wants its own stream.
    class Stream {
    public:
        explicit Stream(uint64_t seed = 1);
        uint64_t Next();
        int32_t Range(int32_t minInclusive, int32_t maxExclusive);
        float Range(float minInclusive, float maxInclusive);
        float value();
        std::array<uint64_t, 4> words() const { return {s_[0], s_[1], s_[2], s_[3]}; }
        void words(const std::array<uint64_t, 4>& w) {
            for (std::size_t i = 0; i < 4; ++i) s_[i] = w[i];
        }

    private:
        uint64_t s_[4];
    };

private:
    static Stream& global();
};
