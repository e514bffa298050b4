// The built-in prime table, sieved at compile time, and the prime factorisation.
#include "numbers/NumberTheory.h"

#include <algorithm>
#include <array>
#include <limits>

namespace numbers {
namespace {

constexpr auto kPrimes = [] {
    std::array<bool, kLargestListedPrime + 1> composite{};
    std::array<std::int32_t, kListedPrimeCount> primes{};
    std::size_t count = 0;
    for (std::int32_t i = 2; i <= kLargestListedPrime; ++i) {
        if (composite[i])
            continue;
        primes[count++] = i;
        for (std::int64_t j = std::int64_t(i) * i; j <= kLargestListedPrime; j += i)
            composite[j] = true;
    }
    return primes;
}();

static_assert(kPrimes.front() == 2 && kPrimes[3] == 7);
static_assert(kPrimes.back() == kLargestListedPrime);
// Trial division by the table reaches past the square root of every 32-bit number.
static_assert(std::int64_t(kLargestListedPrime) * kLargestListedPrime
              > std::numeric_limits<std::int32_t>::max());

} // namespace

std::span<const std::int32_t> PrimeTable()
{
    return kPrimes;
}

void ListPrimesUpTo(std::int32_t n, IntArray& array)
{
    const auto end = std::upper_bound(kPrimes.begin(), kPrimes.end(), n);
    array.insert(array.end(), kPrimes.begin(), end);
}

std::int32_t PrimeFactors(std::int32_t n, IntArray& exponents, IntArray& bases)
{
    if (n < 2) {
        const auto before = std::int32_t(bases.size());
        exponents.push_back(1);
        bases.push_back(n);
        return before;
    }
    // Divide out each prime in turn; once p * p exceeds what is left, the rest is 1 or a
    // prime (possibly one beyond the table).
    std::int32_t rest = n;
    bool divided = false;
    for (const std::int32_t p : kPrimes) {
        if (std::int64_t(p) * p > rest)
            break;
        if (rest % p != 0)
            continue;
        std::int32_t e = 0;
        do {
            rest /= p;
            ++e;
        } while (rest % p == 0);
        exponents.push_back(e);
        bases.push_back(p);
        divided = true;
    }
    if (rest > 1) {
        const bool fallback = !divided && rest > kLargestListedPrime;
        const auto before = std::int32_t(bases.size());
        exponents.push_back(1);
        bases.push_back(rest);
        if (fallback)
            return before;
    }
    return std::int32_t(bases.size());
}

} // namespace numbers
