/*
 * Checks the Shannon, Simpson and evenness indices on lists of weights. One table drives all three
 * over the same weights and compares them as text with six decimals; separate tests look at the
 * raw numbers where rounding would hide a difference. A result of -1 means that the weights allow
 * no index, whereas -2 means that the base of the logarithm was refused. The remaining tests cover
 * the choice of base and the order of the weights.
 */
#include "analyse/statistics/DiversityIndices.h"

#include "platform/Num.h"
#include "support/ScopedScriptedHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

QString F(double v) { return num::Format("%0.6f", v); }

struct IndexCase {
    const char* name;
    std::vector<double> weights;
    const char* shannon;    // base e
    const char* simpson;
    const char* evenness;
};

// Zero weights add nothing to the sums, but evenness divides by the logarithm of the full list
// length: 0.693147 / ln 3 = 0.630930. With fewer than two weights above zero it is -1. Shannon
// skips negative terms but counts them in the total: 2, 2, -1 gives shares of 2/3. Simpson squares
// them too, so 1 - 9/9 = 0. A tiny total counts as nothing for Shannon, while Simpson still
// calculates with it.
const IndexCase kCases[] = {
    {"one species", {40}, "0.000000", "0.000000", "-1.000000"},
    {"two equal", {10, 10}, "0.693147", "0.500000", "1.000000"},
    {"zero counts in N", {10, 10, 0}, "0.693147", "0.500000", "0.630930"},
    {"one above zero", {30, 0}, "0.000000", "0.000000", "-1.000000"},
    {"empty", {}, "-1.000000", "0.000000", "-1.000000"},
    {"zeros only", {0, 0, 0}, "-1.000000", "0.000000", "-1.000000"},
    {"tiny sum", {5e-9}, "-1.000000", "0.000000", "-1.000000"},
    {"tiny sum of two", {2.5e-9, 2.5e-9}, "-1.000000", "0.500000", "-1.000000"},
    {"negative weight", {2, 2, -1}, "0.540620", "0.000000", "0.492094"},
    {"negative total", {-3, -1}, "-1.000000", "0.000000", "-1.000000"},
    {"uneven", {50, 25, 15, 10}, "1.207974", "0.655000", "0.871369"},
};

TEST(DiversityIndices, TableOfCases)
{
    test::ScopedScriptedHost host;
    for (const IndexCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(F(ShannonIndex(c.weights, kShannonBaseE)), c.shannon);
        EXPECT_EQ(F(SimpsonIndex(c.weights)), c.simpson);
        EXPECT_EQ(F(EvennessIndex(c.weights)), c.evenness);
    }
    // Lists without a usable total answer by their result alone and show no message.
    EXPECT_TRUE(host->Messages().empty());
}

TEST(DiversityIndices, VanishingResultsAreExactZero)
{
    // One species: -(1 * ln 1) and 1 - 1 must not leave a signed zero or noise.
    const std::vector<double> one{7.3};
    EXPECT_EQ(ShannonIndex(one, kShannonBaseE), 0.0);
    // A negative zero compares equal to 0.0, so the line above would let it pass; the sign has to
    // be tested on its own.
    EXPECT_FALSE(std::signbit(ShannonIndex(one, kShannonBaseE)));
    EXPECT_EQ(SimpsonIndex(one), 0.0);
}

TEST(DiversityIndices, OtherBaseDividesByItsLogarithm)
{
    test::ScopedScriptedHost host;
    const std::vector<double> w{50, 25, 15, 10};
    EXPECT_NEAR(ShannonIndex(w, 10.0), ShannonIndex(w, kShannonBaseE) / std::log(10.0), 1e-12);
    // Two equal weights give ln 2 / ln 2, exactly one unit in base 2.
    EXPECT_EQ(F(ShannonIndex({std::vector<double>{1, 1}}, 2.0)), "1.000000");
}

TEST(DiversityIndices, NonPositiveBaseShowsMessageEvenForEmptyList)
{
    const QString text = "The value of the basis of the logarithmus must be greater than zero!\n"
                         "Please check your entry and try again.";
    for (double base : {0.0, -3.0}) {
        test::ScopedScriptedHost host;
        // With a valid base an empty list gives -1. Getting -2 here shows that the base is checked
        // before the weights.
        EXPECT_EQ(ShannonIndex({}, base), -2.0);
        ASSERT_EQ(host->Messages().size(), 1u);
        EXPECT_EQ(host->Messages()[0].text, text);
        EXPECT_EQ(host->Messages()[0].icon, ui::Icon::None);
        EXPECT_EQ(host->Messages()[0].buttons, ui::Buttons::Ok);
    }
}

TEST(DiversityIndices, BaseOneIsRefusedWithoutDividingByZero)
{
    test::ScopedScriptedHost host;
    // The logarithm of 1 is 0 and would be the divisor. This base gets the same -2 as the others,
    // but without a message.
    EXPECT_EQ(ShannonIndex(std::vector<double>{1, 2}, 1.0), -2.0);
    EXPECT_TRUE(host->Messages().empty());
}

TEST(DiversityIndices, OrderDoesNotMatter)
{
    // Both lists hold the same five weights, the zero included, because the list length enters
    // evenness.
    const std::vector<double> a{3, 0, 9, 1, 4}, b{9, 4, 3, 1, 0};
    EXPECT_EQ(F(ShannonIndex(a, kShannonBaseE)), F(ShannonIndex(b, kShannonBaseE)));
    EXPECT_EQ(F(SimpsonIndex(a)), F(SimpsonIndex(b)));
    EXPECT_EQ(F(EvennessIndex(a)), F(EvennessIndex(b)));
}

} // namespace
