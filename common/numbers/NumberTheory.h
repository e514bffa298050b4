// Small number-theory helpers: the built-in prime list, the exponent odometer, prime
// factorisation, the divisors of a factorised number and the digits of a number in a base.
// Integer arrays are the caller's; results are appended behind what they already hold.
#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace numbers {

using IntArray = std::vector<std::int32_t>;

// The built-in prime table: the 11389 primes from 2 to 120997, ascending.
inline constexpr std::int32_t kLargestListedPrime = 120997;
inline constexpr std::size_t kListedPrimeCount = 11389;
std::span<const std::int32_t> PrimeTable();

// Appends every prime p with 2 <= p <= min(n, 120997), smallest first.
void ListPrimesUpTo(std::int32_t n, IntArray& array);

// Steps `current` to the next exponent combination below `maxima` (last position fastest).
// False, and `current` unchanged, when it already was the last one. A position at or above
// its maximum counts as full. Throws std::invalid_argument when `maxima` is shorter than
// `current`; an empty `current` has no next combination.
bool NextExponentVector(const IntArray& maxima, IntArray& current);
inline bool NextExponentCombination(const IntArray& maxima, IntArray& current)
{
    return NextExponentVector(maxima, current);
}

// Appends the prime factorisation of n: exponents[i] is the power of the prime bases[i];
// bases ascend strictly. Every number of 2 or more is factorised completely, a prime
// factor beyond the prime table included. When no prime of the table divides n (a number
// below 2, or a prime above 120997) the single entry is exponent 1 with base n.
// Returns the count of entries in `bases` before that fallback entry.
std::int32_t PrimeFactors(std::int32_t n, IntArray& exponents, IntArray& bases);

// Appends every divisor of the factorised number, in odometer order of the exponents
// (1 first, the full product last; not sorted). With no exponents it appends 1 and
// returns false. Throws std::invalid_argument, appending nothing, when `bases` is shorter
// than `exponents`, and std::overflow_error, appending nothing, when a divisor would not
// fit in 32 bits.
bool ListDivisors(const IntArray& exponents, const IntArray& bases, IntArray& divisors);

// The digits of `number` in `base`, most significant first, each written in decimal
// behind "|" ("|1|8" for 17 in base 9); the least significant digit goes into `lastDigit`.
// Throws std::invalid_argument, leaving `lastDigit` unchanged, for a number below 1 or a
// base below 2.
QString ToBaseDigits(std::int32_t number, std::int32_t base, QString& lastDigit);

} // namespace numbers
