// Random streams: pinned output, range edges and fairness, shuffles, and independence of named streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "engine/random/Random.h"

namespace {

using engine::Random;
using engine::RandomService;

// Pins down a seeded generator and the service that derives one generator per named stream from a
// single master seed. Most tests fix a seed, so a statistical check gives the same result on every
// run, and its tolerance only has to tell an even spread from a skewed one. Equality of two
// generators compares their state, which lets tests count the numbers a call consumed instead of
// looking at its results. The service tests build on this: a stream must match a generator seeded
// by hand from the master seed and the stream's name.
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// Values from an independent transcription of xoshiro256** with splitmix64 seeding; a change here
// changes every seeded fight and saved run.
TEST(Random, SeededOutputIsPinned) {
    Random random(42);
    EXPECT_EQ(random.NextU64(), 0x15780b2e0c2ec716ULL);
    EXPECT_EQ(random.NextU64(), 0x6104d9866d113a7eULL);
    EXPECT_EQ(random.NextU64(), 0xae17533239e499a1ULL);

    EXPECT_EQ(RandomService::streamSeed(1234, "gameplay"), 0x48033c57cfa94381ULL);
    EXPECT_EQ(RandomService::streamSeed(1234, "cosmetic"), 0xa2a32418a613ba6fULL);

    // The two streams are drawn in turn, so the rows below also fail if one stream's draws move
    // the other along.
    RandomService service(1234);
    std::vector<int> gameplay, cosmetic;
    for (int i = 0; i < 8; ++i) {
        gameplay.push_back(service.gameplay().Range(0, 100));
        cosmetic.push_back(service.cosmetic().Range(-5, 5));
    }
    EXPECT_EQ(gameplay, (std::vector<int>{50, 58, 51, 1, 24, 65, 22, 51}));
    EXPECT_EQ(cosmetic, (std::vector<int>{3, 4, 0, 1, -1, -3, -2, -3}));
}

TEST(Random, ReseedRestartsTheSequence) {
    Random a(7);
    const uint64_t first = a.NextU64();
    // Leaves the generator two steps in, so a reseed that did nothing would return the third
    // output, not the first.
    a.NextU64();
    a.reseed(7);
    EXPECT_EQ(a.NextU64(), first);
    EXPECT_NE(Random(7).NextU64(), Random(8).NextU64());
}

TEST(Random, WholeNumberRangeEdges) {
    struct Case {
        int min, max;
        // The upper bound is exclusive: -3..3 yields at most 2. When max is not above min the
        // result is min itself, with no swapping, so 5..1 gives 5. The full int span is 2^32 - 1
        // wide, which an int cannot hold.
        int expectLow, expectHigh;  // every draw lies in [expectLow, expectHigh]
    } cases[] = {
        {5, 5, 5, 5},
        {5, 1, 5, 5},
        {IntMax, IntMin, IntMax, IntMax},
        {IntMax - 1, IntMax, IntMax - 1, IntMax - 1},
        {IntMin, IntMin + 1, IntMin, IntMin},
        {IntMin, IntMax, IntMin, IntMax - 1},
        {-3, 3, -3, 2},
        {0, 1, 0, 0},
    };
    Random random(99);
    for (const auto& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.expectLow) << c.min << ".." << c.max;
            ASSERT_LE(value, c.expectHigh) << c.min << ".." << c.max;
        }
    }
}

TEST(Random, EmptyWholeRangeDrawsNothing) {
    Random a(3), b(3);
    EXPECT_EQ(a.Range(4, 4), 4);
    EXPECT_EQ(a.Range(9, -9), 9);
    // Equal state after two empty ranges proves that neither call consumed a number. Code that
    // skips an empty range therefore keeps the same sequence as code that asks for it.
    EXPECT_EQ(a, b);
}

TEST(Random, SmallWholeRangeHitsEveryValueEvenly) {
    Random random(2024);
    std::map<int, int> counts;
    constexpr int Draws = 60000;
    for (int i = 0; i < Draws; ++i)
        ++counts[random.Range(-3, 3)];
    // The map holds only values that were drawn, so its size must be checked first: the loop below
    // would never notice a missing value. Each of the six should come up about 10000 times.
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.begin()->first, -3);
    EXPECT_EQ(counts.rbegin()->first, 2);
    for (const auto& [value, count] : counts)
        EXPECT_NEAR(count, Draws / 6, 500) << value;
}

// A span of 3 * 2^30: plain modulo reduction would give the lowest 2^30 results half the draws, not a third.
TEST(Random, WideWholeRangeIsUnbiased) {
    Random random(11);
    constexpr int Draws = 30000;
    // Worked out in 64 bits because 3 * 2^30 overflows an int. The result is -2^31 + 3 * 2^30 =
    // 2^30, which fits again.
    const int max = static_cast<int>(int64_t{IntMin} + 3 * (int64_t{1} << 30));
    int low = 0;
    for (int i = 0; i < Draws; ++i) {
        const int value = random.Range(IntMin, max);
        ASSERT_LT(value, max);
        // Widened before subtracting: a value near 2^30 minus IntMin is about 3 * 2^30, beyond an
        // int.
        if (static_cast<int64_t>(value) - IntMin < (int64_t{1} << 30)) ++low;
    }
    EXPECT_NEAR(static_cast<double>(low) / Draws, 1.0 / 3.0, 0.015);
}

// Between two neighbouring numbers only the ends can come out, so seeing both shows the range is closed.
TEST(Random, RealRangeIncludesBothEnds) {
    Random random(5);
    const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(lo, hi));
    // Comparing whole sets also rules out a result outside the two neighbours.
    EXPECT_EQ(seen, (std::set<float>{lo, hi}));

    const double dlo = 1.0, dhi = std::nextafter(1.0, 2.0);
    std::set<double> dseen;
    for (int i = 0; i < 200; ++i)
        dseen.insert(random.Range(dlo, dhi));
    EXPECT_EQ(dseen, (std::set<double>{dlo, dhi}));
}

TEST(Random, RealRangeEdges) {
    constexpr float FloatMax = std::numeric_limits<float>::max();
    constexpr double DoubleMax = std::numeric_limits<double>::max();
    Random random(8);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, twice the largest float, overflows to infinity, so a plain min
        // + t * (max - min) would fail here. The double range has the same trap.
        const float wide = random.Range(-FloatMax, FloatMax);
        ASSERT_TRUE(std::isfinite(wide));
        const double dwide = random.Range(-DoubleMax, DoubleMax);
        ASSERT_TRUE(std::isfinite(dwide));
        // Reversed real bounds still give a result between them, unlike whole-number ranges, which
        // return min.
        const float reversed = random.Range(2.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 2.0f);
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    // With an infinite bound the first argument comes back, whether it is the finite end or the
    // infinite one. NaN is passed on instead of being replaced.
    EXPECT_EQ(random.Range(0.0f, std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_TRUE(std::isnan(random.Range(std::numeric_limits<float>::quiet_NaN(), 1.0f)));
    EXPECT_EQ(random.Range(-std::numeric_limits<double>::infinity(), 0.0),
              -std::numeric_limits<double>::infinity());
}

TEST(Random, RealRangeDrawsOneNumberEachTime) {
    Random a(12), b(12);
    a.Range(0.0f, 10.0f);
    // Equal ends still cost one number, unlike the whole-number overload. Float and double ranges
    // each advance the state by a single NextU64.
    a.Range(3.0, 3.0);
    b.NextU64();
    b.NextU64();
    EXPECT_EQ(a, b);
}

TEST(Random, InsideUnitCircleCoversTheDisc) {
    Random random(21);
    std::array<int, 4> quadrants{};
    int inner = 0;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) {
        const auto p = random.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        // Bit 0 is set for negative x and bit 1 for negative y, so (-0.2, 0.3) counts in slot 1
        // and (0.2, -0.3) in slot 2.
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
        // 0.25 is 0.5 squared, which avoids a square root. Choosing the radius evenly would put
        // half the points in here, not a quarter.
        if (p.x * p.x + p.y * p.y <= 0.25f) ++inner;
    }
    for (int count : quadrants)
        EXPECT_NEAR(count, Draws / 4, 400);
    // Uniform over the area: the inner half radius holds a quarter of the points.
    EXPECT_NEAR(inner, Draws / 4, 400);
}

TEST(Random, ShuffleGivesEveryOrderEvenly) {
    Random random(31);
    std::map<std::vector<int>, int> orders;
    constexpr int Shuffles = 6000;
    for (int i = 0; i < Shuffles; ++i) {
        // Rebuilt on each pass so that every shuffle starts from the same order; the counts then
        // describe one shuffle, not a chain of them.
        std::vector<int> items{1, 2, 3};
        random.Shuffle(items);
        ++orders[items];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, Shuffles / 6, 150);

    std::vector<int> many(100);
    std::iota(many.begin(), many.end(), 0);
    auto shuffled = many;
    random.Shuffle(shuffled);
    EXPECT_NE(shuffled, many);
    // Sorting must restore 0..99 exactly, which shows that no element was lost or duplicated.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);

    std::vector<int> empty, one{4};
    random.Shuffle(empty);
    random.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
}

TEST(Random, BelowStaysUnderWideBounds) {
    Random random(41);
    // Above 32 bits and not a power of two, so neither a 32-bit result nor a simple bit mask would
    // do.
    const uint64_t bound = (uint64_t{1} << 40) + 3;
    for (int i = 0; i < 1000; ++i)
        ASSERT_LT(random.Below(bound), bound);
    // No number lies below 0, so this bound is a special case that returns 0.
    EXPECT_EQ(random.Below(0), 0u);
    EXPECT_EQ(random.Below(1), 0u);
}

TEST(RandomService, StreamsDoNotDisturbEachOther) {
    RandomService quiet(77), busy(77);
    std::vector<int> expected, actual;
    for (int i = 0; i < 20; ++i)
        expected.push_back(quiet.gameplay().Range(0, 1000));
    for (int i = 0; i < 20; ++i) {
        // Fifty cosmetic draws and one from a further named stream come before each gameplay draw;
        // the gameplay values must still match those of the undisturbed service.
        for (int j = 0; j < 50; ++j)
            busy.cosmetic().Range(0.0f, 1.0f);
        busy.stream("shake").InsideUnitCircle();
        actual.push_back(busy.gameplay().Range(0, 1000));
    }
    EXPECT_EQ(actual, expected);
    EXPECT_NE(RandomService(77).gameplay(), RandomService(77).cosmetic());
}

TEST(RandomService, ReseedRestartsStreamsAlreadyHandedOut) {
    RandomService service(1);
    // Held across the reseed on purpose: callers may keep this reference, so reseeding has to
    // change the stream in place and not replace it.
    Random& gameplay = service.gameplay();
    gameplay.NextU64();
    service.reseed(1234);
    EXPECT_EQ(service.seed(), 1234u);
    EXPECT_EQ(&service.gameplay(), &gameplay);
    EXPECT_EQ(gameplay, Random(RandomService::streamSeed(1234, "gameplay")));
    // The same 50 that opens the pinned gameplay row for master seed 1234.
    EXPECT_EQ(gameplay.Range(0, 100), 50);
}

TEST(RandomService, SecureSeedsDiffer) {
    EXPECT_NE(RandomService::secureSeed(), RandomService::secureSeed());
    // A service built without a seed must not fall back to a fixed one.
    EXPECT_NE(RandomService().seed(), RandomService().seed());
}

}  // namespace
