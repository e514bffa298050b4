// Creation of the plots of an observatory: one plot for the whole observatory, then level
// by level plots for randomly chosen sub-units of every plot of the level above, each with
// its plot number, observatory, hectare, rank, size, length and centre and corner points.
// The design is checked before anything is drawn or written; the plots are written in one
// transaction, so a plot that cannot be made leaves no part of the observatory behind.
#pragma once

#include "PlotGeometry.h"

#include <QString>
#include <vector>

namespace plotobs {

struct Level {
    double subWE = 0.0;     // west-east length of one sub-unit, metres
    double subNS = 0.0;     // north-south length
    int upToRank = 0;       // how many sub-units of each parent get a plot
};

struct Design {
    QString obsId;
    QString firstPlotNumber;
    double nsLength = 0.0, weLength = 0.0;   // the observatory, metres
    double latitude = 0.0, longitude = 0.0;  // its north-west corner
    std::vector<Level> levels;
};

// The number of sub-units of a level in one unit of the level above (0 for a length of
// 0 or less).
int SubunitsPerUnit(double parentNS, double parentWE, double subNS, double subWE);

// The message that refuses the design, or an empty text: a sub-unit length of 0 or less,
// a rank below 1 or above the number of sub-units, an observatory reaching beyond 89
// degrees of latitude.
QString CheckDesign(const Design& design);

struct Result {
    bool ok = false;
    int made = 0;            // plots written
    QString lastPlotNumber;  // the plot number of the last plot written
    QString error;           // why nothing was written
};
// Writes the plots of the design (after CheckDesign). The generator draws the sub-units.
Result CreateObservatory(const Design& design, const plotgeo::Uniform& uniform);

} // namespace plotobs
