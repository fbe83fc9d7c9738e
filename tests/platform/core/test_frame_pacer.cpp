// The window's frame cap, on made-up time points: frames one period apart, quick frames
// wait for their turn, and a loop that fell behind starts afresh instead of racing.
#include <gtest/gtest.h>

#include "platform/core/FramePacer.h"

using namespace std::chrono_literals;
using C = FramePacer::Clock;

TEST(FramePacer, SpacesFramesOnePeriodApartAndForgivesALongFrame) {
    FramePacer pacer(50.0);   // 20 ms
    const C::time_point t0{};
    EXPECT_EQ(pacer.Next(t0), t0 + 20ms);
    EXPECT_EQ(pacer.Next(t0 + 21ms), t0 + 40ms) << "a frame that ran a little late keeps the beat";
    EXPECT_EQ(pacer.Next(t0 + 45ms), t0 + 60ms);
    EXPECT_EQ(pacer.Next(t0 + 200ms), t0 + 220ms) << "a long stall does not buy a burst of frames";
}

TEST(FramePacer, NoRateMeansNoWait) {
    FramePacer pacer(0.0);
    EXPECT_FALSE(pacer.capped());
    const C::time_point t{5ms};
    EXPECT_EQ(pacer.Next(t), t);
}
