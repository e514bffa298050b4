// The topsoil terms of the habitats form: the explanations of the texture classes, the
// microstructure classes and their development, and the rules of the two texture-sum
// commands that total fine, middle and coarse parts.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace habitats {

// Code to explanation, exact and case-sensitive; "---" for "--" and any other text.
QString TextureClassText(const QString& code);
QString MicrostructureClassText(const QString& code);
QString DevelopmentText(const QString& code);
// Class and development joined: "Subangular blocky / moderate".
QString MicrostructureText(const QString& classCode, const QString& developmentCode);

// The total of three stored parts (the records of a filter): a part counts when it is
// known and above -1, a negative part as 0; -1 when no part counts. Not rounded.
double TextureTotal(const std::array<std::optional<double>, 3>& parts);
// The total of three parts as the form shows them (the form's record): a text that is no
// number counts 0; "-1" when all three are negative, else the sum of the parts, negative
// ones as 0, with "%3.0f".
QString FormTextureTotalText(const std::array<QString, 3>& parts);

// The fraction names and methods of the texture grid, in binding order.
inline constexpr const char* kFractions[13] = {"FineClay", "MiddleClay", "CoarseClay", "TotalClay",
                                               "FineSilt", "MiddleSilt", "CoarseSilt", "TotalSilt",
                                               "FineSand", "MiddleSand", "CoarseSand", "TotalSand",
                                               "FineSceleton"};
inline constexpr const char* kMethods[3] = {"Horiba", "Sediment", "FingerTest"};
// Controls of the grid by method row and fraction column.
inline constexpr int kGrid[3][13] = {
    {2136, 2137, 2138, 2139, 2121, 2123, 2124, 2125, 2126, 2127, 2128, 2129, 2142},
    {2130, 2131, 2132, 2072, 2066, 2068, 2070, 2088, 2060, 2062, 2064, 2086, 2140},
    {2133, 2134, 2135, 2073, 2067, 2069, 2071, 2089, 2061, 2063, 2065, 2087, 2141},
};
inline QString TextureColumn(int fraction, int method)
{
    return u'[' + QString::fromLatin1(kFractions[fraction]) + QString::fromLatin1(kMethods[method]) + u']';
}

} // namespace habitats
