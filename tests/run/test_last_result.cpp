// The memo behind the traffic's eased values: it must hand back exactly what the function
// would, so it may skip the work only when every argument is the same bit for bit.
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/Vector3.h"
#include "run/LastResult.h"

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
