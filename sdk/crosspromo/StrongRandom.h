#pragma once
// A cryptographically strong source of random bytes (the operating system's), behind an
// interface so tests can put a scripted one in its place.
#include <cstdint>
#include <memory>

class StrongRandom {
public:
    virtual ~StrongRandom() = default;
    // Four random bytes, in the order they were read.
    virtual void Fill4(uint8_t out[4]) = 0;

    // The source in use: the operating system's unless one was set.
    static StrongRandom& Current();
    // Null restores the operating system's.
    static void Set(std::shared_ptr<StrongRandom> source);
};
