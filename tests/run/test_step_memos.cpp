// The memos behind the cars' per-step values: they must leave the run exactly as the plain
// code would, so they may skip work only when every input is the same bit for bit.
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/Vector3.h"
#include "run/controller/LastResult.h"
#include "run/controller/SettledUpdate.h"

TEST(LastResult, WorksAgainWhenAnyArgumentChangesBitForBit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a;
        Vector3 b;
        bool works;
    } cases[] = {
        {1, {2, 3, 4}, true},       {1, {2, 3, 4}, false},     {1, {2, 3, 5}, true},
        {2, {2, 3, 5}, true},       {0.0f, {2, 3, 5}, true},   {-0.0f, {2, 3, 5}, true},
        {-0.0f, {2, 3, 5}, false},  {nan, {2, 3, 5}, true},    {nan, {2, 3, 5}, false},
    };
    LastResult<float, float, Vector3> memo;
    int calls = 0;
    auto f = [&calls](float a, Vector3 b) {
        ++calls;
        return a + b.z;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b.z);
        const int before = calls;
        const float got = memo(f, c.a, c.b);
        EXPECT_EQ(calls - before, c.works ? 1 : 0);
        if (c.a == c.a) {
            EXPECT_EQ(got, c.a + c.b.z);
        }
    }
}

// An update that changed something must run again on the same inputs (it has not settled);
// one that changed nothing is skipped until an input differs.
TEST(SettledUpdate, SkipsOnlyWhatLastLeftEverythingAsItWas) {
    struct Case {
        float input;
        bool changes;   // what the update reports when it runs
        bool runs;
    } cases[] = {
        {1, true, true}, {1, false, true}, {1, false, false}, {2, false, true},
        {2, true, false}, {-0.0f, false, true}, {0.0f, false, true}, {0.0f, false, false},
    };
    SettledUpdate<float> guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        bool ran = false;
        guard(
            [&] {
                ran = true;
                return !c.changes;
            },
            c.input);
        EXPECT_EQ(ran, c.runs);
    }
}
