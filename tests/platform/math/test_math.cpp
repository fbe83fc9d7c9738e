#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <set>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Mathf.h"
#include "platform/math/NumberFormat.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"

namespace {
TEST(VectorMath, MinAndMaxAgreeBitForBitWithTheCLibrary) {
    // The inline versions pick what std::fmin/fmax pick: a NaN yields the other value, and
    // otherwise the very same bits. Which of two zeros comes back, and which NaN when both
    // are NaNs, the C library leaves open (an optimised build folds it either way), so there
    // only the value is compared.
    auto same = [](float ours, float library) {
        if (std::isnan(library)) return std::isnan(ours);
        if (library == 0.0f) return ours == 0.0f;
        return std::bit_cast<uint32_t>(ours) == std::bit_cast<uint32_t>(library);
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {0.0f, -0.0f, 1.5f, -2.0f, nan, -nan, INFINITY, -INFINITY, 1e-45f};
    for (float a : values) {
        for (float b : values) {
            volatile float va = a, vb = b;   // keeps the library calls from being folded away
            Vector3 lo = Vector3::Min({a, a, a}, {b, b, b}), hi = Vector3::Max({a, a, a}, {b, b, b});
            EXPECT_TRUE(same(lo.y, std::fmin(va, vb))) << a << " " << b << " gave " << lo.y;
            EXPECT_TRUE(same(hi.y, std::fmax(va, vb))) << a << " " << b << " gave " << hi.y;
        }
    }
}

TEST(RandomSource, RangesAndRepeatability) {
    Random::InitState(42);
    std::set<int> ints;
    // They start at the opposite ends, so the first draws already pull them in.
    float lo = 1, hi = 0;
    std::vector<float> first;
    for (int i = 0; i < 5000; ++i) {
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);   // the maximum is exclusive for ints
        ints.insert(v);
        float f = Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);   // and inclusive for floats
        lo = std::min(lo, Random::value());
        hi = std::max(hi, Random::value());
        if (i < 10) first.push_back(f);
    }
    EXPECT_EQ(ints.size(), 4u);
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(Random::Range(5, 5), 5);   // empty range gives the minimum
    Random::InitState(42);
    // The replay must repeat the loop above call for call: int, float, then two plain values.
    // Dropping one unused draw would shift every later float.
    for (int i = 0; i < 10; ++i) {
        Random::Range(0, 4);
        EXPECT_EQ(Random::Range(2.0f, 3.0f), first[static_cast<size_t>(i)]);
        Random::value();
        Random::value();
    }
}

TEST(Curves, HermiteKeysLinearAndWrapModes) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);   // clamped before the first key
    EXPECT_FLOAT_EQ(line.Evaluate(3), 10);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);   // slow start
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);   // slow end

    AnimationCurve saw = AnimationCurve::Linear(0, 0, 1, 1);
    saw.postWrapMode = WrapMode::Loop;
    // 2.25 is two full loops plus 0.25. Ping-pong runs the second lap backwards, so 1.25 reads at
    // 2 - 1.25 = 0.75.
    EXPECT_NEAR(saw.Evaluate(2.25f), 0.25f, 1e-5f);
    saw.postWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(saw.Evaluate(1.25f), 0.75f, 1e-5f);

    AnimationCurve bump({{0, 0, 0, 4}, {1, 1, 0, 0}});
    // By the Hermite formula the tangent of 4 adds 0.5625 and the end key 0.15625, about 0.72 in
    // all.
    EXPECT_GT(bump.Evaluate(0.25f), 0.25f);   // steep outgoing tangent
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(NumberTexts, EngineFormats) {
    struct Case {
        std::string got, want;
    };
    // Pad never cuts digits, the exact half 2.25 rounds away from zero, and a negative that rounds
    // to zero loses its minus sign.
    for (const Case& c : {Case{NumberFormat::Pad(7, 2), "07"}, Case{NumberFormat::Pad(123, 2), "123"},
                          Case{NumberFormat::Fixed(2.25, 1), "2.3"}, Case{NumberFormat::Fixed(0.005, 2), "0.01"},
                          Case{NumberFormat::Fixed(3, 2), "3.00"}, Case{NumberFormat::Fixed(-0.01, 1), "0.0"},
                          Case{NumberFormat::Float(12.5f), "12.5"}, Case{NumberFormat::Float(3.0f), "3"},
                          Case{NumberFormat::Float(0.1f), "0.1"}, Case{NumberFormat::Int(-42), "-42"}})
        EXPECT_EQ(c.got, c.want);
}

TEST(Scalars, AngleAndStepHelpers) {
    // The shorter way round wins: 10 - 350 = -340, and a full turn more gives 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // The fraction is clamped to 1, so 2 gives the end value and not 20.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);   // halves to even
}
}  // namespace
