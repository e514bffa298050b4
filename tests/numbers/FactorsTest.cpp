#include "numbers/NumberTheory.h"

#include <gtest/gtest.h>

#include <random>

using numbers::IntArray;

namespace {

struct Factorisation {
    IntArray exponents;
    IntArray bases;
    std::int32_t result = 0;
};

Factorisation Factor(std::int32_t n)
{
    Factorisation f;
    f.result = numbers::PrimeFactors(n, f.exponents, f.bases);
    return f;
}

// Reference factorisation by trial division over all integers, into reused arrays.
void TrialDivision(std::int32_t n, IntArray& exponents, IntArray& bases)
{
    exponents.clear();
    bases.clear();
    std::int64_t rest = n;
    for (std::int64_t d = 2; d * d <= rest; ++d) {
        if (rest % d != 0)
            continue;
        std::int32_t e = 0;
        while (rest % d == 0) {
            rest /= d;
            ++e;
        }
        exponents.push_back(e);
        bases.push_back(std::int32_t(d));
    }
    if (rest > 1) {
        exponents.push_back(1);
        bases.push_back(std::int32_t(rest));
    }
}

// Checks the factorisation of n (2 or more) against trial division; false on a mismatch.
bool ExpectComplete(std::int32_t n)
{
    static IntArray exponents, bases, wantExponents, wantBases;
    exponents.clear();
    bases.clear();
    const std::int32_t result = numbers::PrimeFactors(n, exponents, bases);
    TrialDivision(n, wantExponents, wantBases);
    const bool fallback = wantBases.size() == 1 && wantBases[0] == n && n > 120997;
    const std::int32_t wantResult = fallback ? 0 : std::int32_t(wantBases.size());
    if (bases == wantBases && exponents == wantExponents && result == wantResult)
        return true;
    ADD_FAILURE() << "factorisation of " << n << " differs from trial division";
    return false;
}

} // namespace

TEST(PrimeFactors, KnownNumbers)
{
    struct Case { std::int32_t n; IntArray exponents; IntArray bases; std::int32_t result; };
    const Case cases[] = {
        {360, {3, 2, 1}, {2, 3, 5}, 3},
        {2, {1}, {2}, 1},
        {65536, {16}, {2}, 1},
        {120997, {1}, {120997}, 1},
        {2 * 120997, {1, 1}, {2, 120997}, 2},
        {121001, {1}, {121001}, 0},
        {INT32_MAX, {1}, {INT32_MAX}, 0},
        {1, {1}, {1}, 0},
        {0, {1}, {0}, 0},
        {-12, {1}, {-12}, 0},
        {INT32_MIN, {1}, {INT32_MIN}, 0},
        // Prime factors beyond the table are kept, beside the smaller ones.
        {2 * 121001, {1, 1}, {2, 121001}, 2},
        {12 * 178956937, {2, 1, 1}, {2, 3, 178956937}, 3},
        {2 * 1073741789, {1, 1}, {2, 1073741789}, 2},
        {46337 * 46337, {2}, {46337}, 1},
    };
    for (const Case& c : cases) {
        const Factorisation f = Factor(c.n);
        EXPECT_EQ(f.exponents, c.exponents) << c.n;
        EXPECT_EQ(f.bases, c.bases) << c.n;
        EXPECT_EQ(f.result, c.result) << c.n;
    }
}

TEST(PrimeFactors, AppendsBehindExistingEntries)
{
    IntArray exponents{7}, bases{7};
    EXPECT_EQ(numbers::PrimeFactors(12, exponents, bases), 3);
    EXPECT_EQ(exponents, IntArray({7, 2, 1}));
    EXPECT_EQ(bases, IntArray({7, 2, 3}));

    // The fallback entry depends on this call finding no prime, not on the arrays.
    EXPECT_EQ(numbers::PrimeFactors(121001, exponents, bases), 3);
    EXPECT_EQ(exponents, IntArray({7, 2, 1, 1}));
    EXPECT_EQ(bases, IntArray({7, 2, 3, 121001}));
}

TEST(PrimeFactors, CompleteAgainstTrialDivision)
{
    for (std::int32_t n = 2; n <= 1'000'000; ++n)
        ASSERT_TRUE(ExpectComplete(n));

    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int32_t> any(1'000'001, INT32_MAX);
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(ExpectComplete(any(random)));
    for (std::int32_t n = INT32_MAX - 200; n < INT32_MAX; ++n)
        ASSERT_TRUE(ExpectComplete(n));
    ASSERT_TRUE(ExpectComplete(INT32_MAX));
}

TEST(ListDivisors, OdometerOrder)
{
    struct Case { IntArray exponents; IntArray bases; IntArray divisors; };
    const Case cases[] = {
        {{1}, {7}, {1, 7}},
        {{3}, {2}, {1, 2, 4, 8}},
        {{2, 1}, {2, 3}, {1, 3, 2, 6, 4, 12}},
        {{2, 2}, {2, 5}, {1, 5, 25, 2, 10, 50, 4, 20, 100}},
        {{3, 1, 1}, {2, 3, 5}, {1, 5, 3, 15, 2, 10, 6, 30, 4, 20, 12, 60, 8, 40, 24, 120}},
        {{1}, {1}, {1, 1}},
        {{0, 1}, {2, 3}, {1, 3}},
        {{1}, {5, 99, 98}, {1, 5}},
        {{1}, {-12}, {1, -12}},
        {{1}, {INT32_MIN}, {1, INT32_MIN}},
        {{1}, {INT32_MAX}, {1, INT32_MAX}},
        {{30}, {2}, {}},
    };
    for (const Case& c : cases) {
        IntArray divisors{42};
        EXPECT_TRUE(numbers::ListDivisors(c.exponents, c.bases, divisors));
        if (c.divisors.empty())
            continue;
        IntArray expected{42};
        expected.insert(expected.end(), c.divisors.begin(), c.divisors.end());
        EXPECT_EQ(divisors, expected);
    }
}

TEST(ListDivisors, EmptyFactorisationAndBadInput)
{
    IntArray divisors;
    EXPECT_FALSE(numbers::ListDivisors({}, {}, divisors));
    EXPECT_EQ(divisors, IntArray({1}));

    IntArray untouched{5};
    EXPECT_THROW(numbers::ListDivisors({1, 1}, {2}, untouched), std::invalid_argument);
    EXPECT_THROW(numbers::ListDivisors({31}, {2}, untouched), std::overflow_error);
    EXPECT_THROW(numbers::ListDivisors({1, 1}, {65536, 32768}, untouched), std::overflow_error);
    EXPECT_EQ(untouched, IntArray({5}));
}

TEST(ListDivisors, FromFactorisationEveryDivisorOnce)
{
    for (std::int32_t n : {1, 2, 12, 360, 720720, 2 * 121001, INT32_MAX, 2'147'483'646}) {
        IntArray exponents, bases, divisors;
        numbers::PrimeFactors(n, exponents, bases);
        numbers::ListDivisors(exponents, bases, divisors);
        std::int32_t expected = 0;
        for (std::int64_t d = 1; d * d <= n; ++d)
            if (n % d == 0)
                expected += (d * d == n) ? 1 : 2;
        // 1 gives exponent 1 with base 1, hence the divisor 1 twice.
        EXPECT_EQ(std::int32_t(divisors.size()), n == 1 ? 2 : expected) << n;
        EXPECT_EQ(divisors.front(), 1);
        EXPECT_EQ(divisors.back(), n);
        for (std::int32_t d : divisors)
            EXPECT_EQ(n % d, 0) << n << " " << d;
    }
}
