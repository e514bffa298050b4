#include "numbers/NumberTheory.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ToBaseDigits, DigitStringAndLastDigit)
{
    struct Case { std::int32_t number, base; const char* digits; const char* last; };
    const Case cases[] = {
        {17, 9, "|1|8", "8"},     {1, 2, "|1", "1"},      {1, 9, "|1", "1"},
        {1, 1000, "|1", "1"},     {8, 9, "|8", "8"},      {9, 9, "|1|0", "0"},
        {81, 9, "|1|0|0", "0"},   {10, 10, "|1|0", "0"}, {255, 16, "|15|15", "15"},
        {6, 2, "|1|1|0", "0"},    {INT32_MAX, INT32_MAX, "|1|0", "0"},
        {INT32_MAX, 2, "|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1", "1"},
    };
    for (const Case& c : cases) {
        QString last = "old";
        EXPECT_EQ(numbers::ToBaseDigits(c.number, c.base, last), QString(c.digits))
            << c.number << " " << c.base;
        EXPECT_EQ(last, QString(c.last));
    }
}

TEST(ToBaseDigits, RefusesNumbersBelowOneAndBasesBelowTwo)
{
    const std::pair<std::int32_t, std::int32_t> bad[] = {
        {0, 9}, {-5, 9}, {17, 1}, {17, 0}, {17, -2}, {1, 1}, {INT32_MIN, INT32_MIN}};
    for (const auto& [number, base] : bad) {
        QString last = "kept";
        EXPECT_THROW(numbers::ToBaseDigits(number, base, last), std::invalid_argument)
            << number << " " << base;
        EXPECT_EQ(last, QString("kept"));
    }
}
