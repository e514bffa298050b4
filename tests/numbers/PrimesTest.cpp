#include "numbers/NumberTheory.h"

#include <gtest/gtest.h>

#include <vector>

using numbers::IntArray;

namespace {

IntArray PrimesUpTo(std::int32_t n)
{
    IntArray a;
    numbers::ListPrimesUpTo(n, a);
    return a;
}

bool IsPrimeByTrialDivision(std::int64_t n)
{
    if (n < 2)
        return false;
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

} // namespace

TEST(PrimeList, TableIsExactlyThePrimesUpTo120997)
{
    const auto table = numbers::PrimeTable();
    ASSERT_EQ(table.size(), 11389u);
    std::size_t next = 0;
    for (std::int32_t n = 0; n <= 121001; ++n) {
        if (!IsPrimeByTrialDivision(n))
            continue;
        if (n > 120997)
            break;
        ASSERT_LT(next, table.size());
        ASSERT_EQ(table[next], n);
        ++next;
    }
    EXPECT_EQ(next, table.size());
}

TEST(PrimeList, CountsAndBounds)
{
    EXPECT_TRUE(PrimesUpTo(1).empty());
    EXPECT_TRUE(PrimesUpTo(0).empty());
    EXPECT_TRUE(PrimesUpTo(-5).empty());
    EXPECT_TRUE(PrimesUpTo(INT32_MIN).empty());
    EXPECT_EQ(PrimesUpTo(2), IntArray({2}));
    EXPECT_EQ(PrimesUpTo(10), IntArray({2, 3, 5, 7}));

    struct Case { std::int32_t n; std::size_t count; std::int32_t last; };
    for (const Case c : {Case{10000, 1229, 9973}, Case{10009, 1231, 10009},
                         Case{10036, 1231, 10009}, Case{10037, 1232, 10037},
                         Case{120997, 11389, 120997}, Case{121001, 11389, 120997},
                         Case{INT32_MAX, 11389, 120997}}) {
        const IntArray a = PrimesUpTo(c.n);
        EXPECT_EQ(a.size(), c.count) << c.n;
        EXPECT_EQ(a.back(), c.last) << c.n;
    }
}

TEST(PrimeList, AppendsBehindExistingEntries)
{
    IntArray a{9, 8, 7};
    numbers::ListPrimesUpTo(5, a);
    EXPECT_EQ(a, IntArray({9, 8, 7, 2, 3, 5}));

    IntArray b;
    numbers::ListPrimesUpTo(7, b);
    numbers::ListPrimesUpTo(7, b);
    EXPECT_EQ(b, IntArray({2, 3, 5, 7, 2, 3, 5, 7}));
}

TEST(ExponentOdometer, VisitsCombinationsLastPositionFastest)
{
    struct Case { IntArray maxima; std::vector<IntArray> steps; };
    const std::vector<Case> cases = {
        {{2}, {{1}, {2}}},
        {{1, 1}, {{0, 1}, {1, 0}, {1, 1}}},
        {{2, 0, 1}, {{0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 0, 1}}},
    };
    for (const Case& c : cases) {
        IntArray current(c.maxima.size(), 0);
        for (const IntArray& expected : c.steps) {
            ASSERT_TRUE(numbers::NextExponentVector(c.maxima, current));
            EXPECT_EQ(current, expected);
        }
        const IntArray last = current;
        EXPECT_FALSE(numbers::NextExponentVector(c.maxima, current));
        EXPECT_EQ(current, last);
    }
}

TEST(ExponentOdometer, FullOrOverfullPositionsPassTheStepOn)
{
    IntArray atMaxima{3, 1};
    EXPECT_FALSE(numbers::NextExponentVector({3, 1}, atMaxima));
    EXPECT_EQ(atMaxima, IntArray({3, 1}));

    // A position above its maximum counts as full; maxima may be longer than the vector.
    IntArray current{0, 5};
    EXPECT_TRUE(numbers::NextExponentCombination({1, 2, 9}, current));
    EXPECT_EQ(current, IntArray({1, 0}));

    IntArray negative{0};
    EXPECT_FALSE(numbers::NextExponentVector({-1}, negative));
    EXPECT_EQ(negative, IntArray({0}));

    IntArray tooLong{0, 0};
    EXPECT_THROW(numbers::NextExponentVector({1}, tooLong), std::invalid_argument);
}
