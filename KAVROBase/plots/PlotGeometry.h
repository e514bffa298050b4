// Plot geometry on the sphere: moving a point by metres, the four corners of a plot from
// its centre and extent, the grid of sub-units of an observatory level and the random
// choice of the sub-units that get a plot. Pure functions: the create-observatory command
// and the plots design call them, the tests run them on tables of cases.
#pragma once

#include <functional>
#include <vector>

namespace plotgeo {

// The earth's circumference in metres and the factor of degrees to radians.
inline constexpr double kEarthCircumference = 40075016.686;
inline constexpr double kDegreesToRadians = 0.017453292;
// Beyond this latitude a move to the east is not defined well enough (cos(lat) ~ 0).
inline constexpr double kPolarLimit = 89.0;

struct Point {
    double lat = 0.0;
    double lon = 0.0;
};

// Moves the point by metres to the south and to the east (negative: north and west),
// the longitude scaled by the cosine of the latitude before the move. False, and the
// point unchanged, when that latitude lies beyond kPolarLimit.
bool MoveByMetres(double& lat, double& lon, double south, double east);

// The corners of a plot: centre, then north-west, north-east, south-east, south-west.
// length: the west-east extent; size / length the north-south one (0 for a length of 0
// or less, so that all corners lie on the centre).
struct Corners {
    Point centre, nw, ne, se, sw;
};
Corners CornersOfPlot(double centreLat, double centreLon, double size, double length);

// The sub-units of a parent rectangle, numbered k = 0, 1, ... row by row from north to
// south and within a row from west to east; each is given by its north-west corner.
// Columns and rows: whole part of parent / sub-unit length + 1e-6. A length of 0 or less
// counts as a failure (empty result, zeroLength set).
std::vector<Point> SubunitCorners(Point parentCorner, double parentNS, double parentWE, double subNS,
                                  double subWE, bool* zeroLength = nullptr);

// A uniform random number in [0, 1).
using Uniform = std::function<double()>;

// count distinct sub-unit indices out of units: for each, one number is drawn and
// discarded, then numbers u until floor(u * (units - 0.1)) is new. Empty when count is
// larger than units or below 1 (nothing is drawn then).
std::vector<int> ChooseRandomSubunits(int count, int units, const Uniform& uniform);

} // namespace plotgeo
