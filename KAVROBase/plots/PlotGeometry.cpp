/*
 * Computes positions in degrees from lengths in metres on a spherical earth. MoveByMetres is the
 * base step: the plot corners and the sub-unit grid are both walked with it, each move starting
 * from the point the last one reached. The random choice works on bare indices, which match the
 * order in which SubunitCorners lists its corners.
 */
#include "PlotGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plotgeo {

bool MoveByMetres(double& lat, double& lon, double south, double east)
{
    if (!std::isfinite(lat) || std::abs(lat) > kPolarLimit)
        return false;
    const double c = std::cos(lat * kDegreesToRadians);
    // One degree of latitude is about 111,319 m; at latitude 60 the cosine is 0.5, so the same
    // distance eastward spans two degrees of longitude.
    lon = lon + east * 360.0 / (kEarthCircumference * c);
    lat = lat - south * 360.0 / kEarthCircumference;
    return true;
}

Corners CornersOfPlot(double centreLat, double centreLon, double size, double length)
{
    const double L = length > 0.0 ? length : 0.0;
    const double w = length > 0.0 ? size / length : 0.0;
    Corners c;
    c.centre = {centreLat, centreLon};
    Point p = c.centre;
    // Size 200 and length 20 give w = 10: 5 m north and 10 m west of the centre, then clockwise
    // round the plot.
    MoveByMetres(p.lat, p.lon, -w / 2.0, -L / 2.0);
    c.nw = p;
    MoveByMetres(p.lat, p.lon, 0.0, L);
    c.ne = p;
    MoveByMetres(p.lat, p.lon, w, 0.0);
    c.se = p;
    MoveByMetres(p.lat, p.lon, 0.0, -L);
    c.sw = p;
    return c;
}

std::vector<Point> SubunitCorners(Point parentCorner, double parentNS, double parentWE, double subNS,
                                  double subWE, bool* zeroLength)
{
    std::vector<Point> units;
    if (zeroLength)
        *zeroLength = subNS <= 0.0 || subWE <= 0.0;
    if (subNS <= 0.0 || subWE <= 0.0)
        return units;
    // The small addend rescues quotients just below a whole number: 0.3 / 0.1 is
    // 2.9999999999999996 in doubles and would otherwise lose a column.
    const int columns = static_cast<int>(parentWE / subWE + 1e-6);
    const int rows = static_cast<int>(parentNS / subNS + 1e-6);
    Point rowStart = parentCorner;
    for (int r = 0; r < rows; ++r) {
        Point p = rowStart;
        for (int c = 0; c < columns; ++c) {
            units.push_back(p);
            MoveByMetres(p.lat, p.lon, 0.0, subWE);
        }
        // Back to the western edge, one sub-unit further south.
        MoveByMetres(rowStart.lat, rowStart.lon, subNS, 0.0);
    }
    return units;
}

std::vector<int> ChooseRandomSubunits(int count, int units, const Uniform& uniform)
{
    std::vector<int> chosen;
    if (count < 1 || count > units)
        return chosen;
    // With 4 units the range is 3.9, so truncation yields 0 to 3 and never 4.
    const double range = units - 0.1;
    for (int i = 0; i < count; ++i) {
        uniform();
        int d = -1;
        for (int32_t draws = 0; draws < std::numeric_limits<int32_t>::max(); ++draws) {
            const int candidate = static_cast<int>(uniform() * range);
            if (std::find(chosen.begin(), chosen.end(), candidate) == chosen.end()) {
                d = candidate;
                break;
            }
        }
        chosen.push_back(d);
    }
    return chosen;
}

} // namespace plotgeo
