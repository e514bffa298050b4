// The digits of a number in a base.
#include "numbers/NumberTheory.h"

#include <stdexcept>

namespace numbers {

// Splits a number into its digits in a base by repeated division, then writes them in reverse
// order, since division yields the lowest digit first.
QString ToBaseDigits(std::int32_t number, std::int32_t base, QString& lastDigit)
{
    if (number < 1)
        throw std::invalid_argument("a number below 1 has no digits");
    if (base < 2)
        throw std::invalid_argument("a base below 2 has no digits");
    IntArray digits;  // least significant first
    for (std::int32_t rest = number; rest != 0; rest /= base)
        digits.push_back(rest % base);
    QString result;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        result += u'|' + QString::number(*it);
    // The number is at least 1 here, so digits holds at least one entry and front() is valid.
    lastDigit = QString::number(digits.front());
    return result;
}

} // namespace numbers
