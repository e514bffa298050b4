// Diversity indices of one list of weights (covers or abundances, one per species).
// Pure functions: the list is only read, its order does not matter and every element
// counts, zeros and negative values included. Results whose magnitude is below 1e-8
// are returned as exactly 0.
#pragma once

#include <span>

// The base every caller passes: the natural logarithm in effect.
inline constexpr double kShannonBaseE = 2.71828182845905;

// Shannon index to the given base: H = -(sum over p > 0 of p ln p) / ln(base), with
// p = weight / sum. Reserved results: -2 for a base that is not positive (with the
// message) or equal to 1 (no message: its logarithm is 0), -1 for an empty list or a
// sum below 1e-8.
double ShannonIndex(std::span<const double> weights, double base);

// Simpson index 1 - sum of p squared; 0 for an empty list or a sum that is not positive.
double SimpsonIndex(std::span<const double> weights);

// Evenness H / ln N with the natural logarithm, N counting every value (zeros too).
// -1 for fewer than two values, a sum below 1e-8, or a vanishing result with fewer than
// two values above 0.
double EvennessIndex(std::span<const double> weights);
