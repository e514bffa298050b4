// The topsoil terms of the habitats form: the explanations of the texture classes, the
// microstructure classes and their development, and the one rule both texture-sum
// commands use to total fine, middle and coarse parts.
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

// The total of three parts: a part counts when it is known and above -1, a negative part
// as 0; -1 when no part counts. Both sum commands store this value with two decimals.
double TextureTotal(const std::array<std::optional<double>, 3>& parts);
// The total as the sum field shows and stores it: "-1", or "%0.2f" of the total.
QString TextureTotalText(double total);
// A part as the form holds it: an empty text is unknown, other text its leading number
// (0 when it has none).
std::optional<double> PartOfText(const QString& text);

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
