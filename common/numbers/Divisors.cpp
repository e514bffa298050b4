// The exponent odometer and the divisors of a factorised number.
#include "numbers/NumberTheory.h"

#include <limits>
#include <stdexcept>

namespace numbers {

bool NextExponentVector(const IntArray& maxima, IntArray& current)
{
    if (maxima.size() < current.size())
        throw std::invalid_argument("fewer maximum exponents than positions");
    for (std::size_t j = current.size(); j-- > 0;) {
        if (current[j] < maxima[j]) {
            ++current[j];
            for (std::size_t i = j + 1; i < current.size(); ++i)
                current[i] = 0;
            return true;
        }
    }
    return false;
}

bool ListDivisors(const IntArray& exponents, const IntArray& bases, IntArray& divisors)
{
    const std::size_t k = exponents.size();
    if (k == 0) {
        divisors.push_back(1);
        return false;
    }
    if (bases.size() < k)
        throw std::invalid_argument("fewer bases than exponents");

    // Every divisor's magnitude is at most the product of max(1, |b|)^e; refuse up front
    // when that leaves the 32-bit range (2^31 itself is allowed for a negative base).
    constexpr std::int64_t kLimit = std::int64_t(1) << 31;
    std::int64_t bound = 1;
    for (std::size_t i = 0; i < k; ++i) {
        const std::int64_t b = bases[i] < 0 ? -std::int64_t(bases[i]) : bases[i];
        if (b <= 1)
            continue;
        for (std::int32_t e = 0; e < exponents[i]; ++e) {
            bound *= b;
            if (bound > kLimit)
                throw std::overflow_error("divisors beyond the 32-bit range");
        }
    }

    IntArray found;
    IntArray counters(k, 0);
    do {
        std::int64_t value = 1;
        for (std::size_t i = 0; i < k; ++i)
            for (std::int32_t c = 0; c < counters[i]; ++c)
                value *= bases[i];
        if (value > std::numeric_limits<std::int32_t>::max())
            throw std::overflow_error("divisors beyond the 32-bit range");
        found.push_back(std::int32_t(value));
    } while (NextExponentVector(exponents, counters));
    divisors.insert(divisors.end(), found.begin(), found.end());
    return true;
}

} // namespace numbers
