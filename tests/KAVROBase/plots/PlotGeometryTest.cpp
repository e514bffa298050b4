// The pure parts of the plots commands: moves on the sphere, plot corners, the sub-unit
// grid, the random choice of sub-units, shifted plot numbers, dates and the KML texts.
#include "plots/PlotBulkEdits.h"
#include "plots/PlotGeometry.h"
#include "plots/PlotsKml.h"

#include <gtest/gtest.h>
#include <cmath>
#include <deque>

namespace {

// Degrees covered by one metre along a meridian, about 0.00000898. Along a parallel the tests
// divide by the cosine of the latitude, because the circles shrink towards the poles.
constexpr double kDegPerMetre = 360.0 / plotgeo::kEarthCircumference;

TEST(PlotGeometry, MoveByMetresTurnsMetresIntoDegrees)
{
    // South and east count as positive: a move south lowers the latitude, a move east raises the
    // longitude.
    const struct {
        double lat, lon, south, east, lat2, lon2;
    } cases[] = {
        {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {0.0, 10.0, 100.0, 0.0, -100 * kDegPerMetre, 10.0},
        {0.0, 10.0, 0.0, 100.0, 0.0, 10.0 + 100 * kDegPerMetre},
        // Negative distances go north and west; the cosine is that of the start latitude.
        {-60.0, 5.0, -100.0, -100.0, -60.0 + 100 * kDegPerMetre,
         5.0 - 100 * kDegPerMetre / std::cos(-60.0 * plotgeo::kDegreesToRadians)},
        {45.0, -120.0, 1000.0, 500.0, 45.0 - 1000 * kDegPerMetre,
         -120.0 + 500 * kDegPerMetre / std::cos(45.0 * plotgeo::kDegreesToRadians)},
    };
    for (const auto& c : cases) {
        // MoveByMetres changes its arguments in place, so each case works on copies.
        double lat = c.lat, lon = c.lon;
        ASSERT_TRUE(plotgeo::MoveByMetres(lat, lon, c.south, c.east));
        EXPECT_NEAR(lat, c.lat2, 1e-12) << c.lat << " " << c.south;
        EXPECT_NEAR(lon, c.lon2, 1e-12) << c.lat << " " << c.east;
    }
    // At 60 degrees south 100 m span 0.000898 degrees of latitude and 0.001797 of longitude.
    double lat = -60.0, lon = 0.0;
    // The expected figures are written out rather than derived from kDegPerMetre, so a wrong earth
    // circumference shows up here. The cosine of 60 degrees is 0.5, which makes the longitude step
    // twice the latitude step.
    plotgeo::MoveByMetres(lat, lon, 100.0, 100.0);
    EXPECT_NEAR(-60.0 - lat, 0.000898, 5e-7);
    EXPECT_NEAR(lon, 0.001797, 5e-7);
}

TEST(PlotGeometry, MoveByMetresRefusesPolesAndLeavesThePoint)
{
    // Latitudes beyond 89 degrees on either side are refused, since the cosine in the divisor
    // nears zero there. NaN is in the list because a plain "greater than 89" is false for it and
    // would let it through.
    for (double start : {89.5, -89.01, 90.0, -90.0, std::nan("")}) {
        double lat = start, lon = 7.0;
        EXPECT_FALSE(plotgeo::MoveByMetres(lat, lon, 10.0, 10.0)) << start;
        // Only the longitude is compared: a NaN latitude would not even equal itself.
        EXPECT_EQ(lon, 7.0);
    }
    // The limit itself is still accepted: the cosine of 89 degrees is about 0.017, so the division
    // stays finite.
    double lat = 89.0, lon = 0.0;
    EXPECT_TRUE(plotgeo::MoveByMetres(lat, lon, 0.0, 1.0));
    EXPECT_TRUE(std::isfinite(lon));
}

TEST(PlotGeometry, CornersOfAPlotLieAroundItsCentre)
{
    // 100 m x 100 m at 60 degrees: the north-west corner 0.000449 north and 0.000898 west.
    const plotgeo::Corners c = plotgeo::CornersOfPlot(60.0, 10.0, 10000.0, 100.0);
    // The arguments are centre, area and west-east length; the other side is area / length, 10000
    // / 100 = 100 m. Half of it, 50 m, gives 0.000449 degrees north, and twice that west at this
    // latitude.
    EXPECT_NEAR(c.nw.lat - 60.0, 0.000449, 5e-7);
    EXPECT_NEAR(10.0 - c.nw.lon, 0.000898, 5e-7);
    EXPECT_NEAR(c.ne.lat, c.nw.lat, 1e-12);
    // The width uses the cosine at the northern edge, not at the centre. The centre's cosine would
    // be off by about 2e-8 degrees, far more than the tolerance allows.
    EXPECT_NEAR(c.ne.lon - c.nw.lon, 100 * kDegPerMetre / std::cos(c.nw.lat * plotgeo::kDegreesToRadians), 1e-12);
    EXPECT_NEAR(c.se.lat, 60.0 - 50 * kDegPerMetre, 1e-12);
    // The southern corners take over the longitudes of the northern ones instead of being computed
    // at their own latitude.
    EXPECT_NEAR(c.se.lon, c.ne.lon, 1e-12);
    EXPECT_NEAR(c.sw.lat, c.se.lat, 1e-12);
    // A plot 20 m west-east and 50 m north-south.
    const plotgeo::Corners r = plotgeo::CornersOfPlot(0.0, 0.0, 1000.0, 20.0);
    // 1000 / 20 = 50 m north-south, so the corner lies 25 m north and 10 m west of the centre.
    EXPECT_NEAR(r.nw.lat, 25 * kDegPerMetre, 1e-12);
    EXPECT_NEAR(r.nw.lon, -10 * kDegPerMetre, 1e-12);
    // Without a length every corner is the centre.
    for (double length : {0.0, -5.0}) {
        // A length of 0 cannot divide the area. The exact comparison below demands that the centre
        // is handed back unaltered.
        const plotgeo::Corners z = plotgeo::CornersOfPlot(47.5, 11.25, 100.0, length);
        for (const plotgeo::Point& p : {z.nw, z.ne, z.se, z.sw}) {
            EXPECT_EQ(p.lat, 47.5);
            EXPECT_EQ(p.lon, 11.25);
        }
    }
}

TEST(PlotGeometry, SubunitsAreNumberedRowByRowFromTheNorthWest)
{
    const plotgeo::Point corner{10.0, 20.0};
    // 1000 / 100 gives ten columns and ten rows; a unit's index is row x 10 + column, so 9 ends
    // the first row and 10 starts the second.
    const std::vector<plotgeo::Point> units = plotgeo::SubunitCorners(corner, 1000.0, 1000.0, 100.0, 100.0);
    ASSERT_EQ(units.size(), 100u);
    EXPECT_EQ(units[0].lat, 10.0);
    EXPECT_EQ(units[0].lon, 20.0);
    // Hectare 9 the north-east one, hectare 10 south of hectare 0.
    EXPECT_EQ(units[9].lat, 10.0);
    EXPECT_NEAR(units[9].lon, 20.0 + 9 * 100 * kDegPerMetre / std::cos(10.0 * plotgeo::kDegreesToRadians), 1e-9);
    EXPECT_NEAR(units[10].lat, 10.0 - 100 * kDegPerMetre, 1e-12);
    EXPECT_EQ(units[10].lon, 20.0);
    // Lengths that do not divide exactly count whole sub-units only; 1e-6 saves 3 x 0.1.
    EXPECT_EQ(plotgeo::SubunitCorners(corner, 0.3, 250.0, 0.1, 100.0).size(), 6u);
    bool zero = false;
    // A side of 0 is reported through the optional last argument, which tells it apart from an
    // area that is merely too small for one unit.
    EXPECT_TRUE(plotgeo::SubunitCorners(corner, 100.0, 100.0, 0.0, 10.0, &zero).empty());
    EXPECT_TRUE(zero);
}

// A generator that hands out a fixed list and counts its draws.
struct Script {
    std::deque<double> values;
    int draws = 0;
    plotgeo::Uniform Uniform()
    {
        // The generator captures this, so the Script must outlive the generator it handed out.
        return [this] {
            ++draws;
            // An exhausted list yields 0.5 instead of reading an empty deque; a surplus draw then
            // shows in the count.
            const double v = values.empty() ? 0.5 : values.front();
            if (!values.empty())
                values.pop_front();
            return v;
        };
    }
};

TEST(PlotGeometry, RandomSubunitsAreDistinctAndDiscardOneDrawEach)
{
    // One draw is discarded per chosen unit, not per attempt. In the first case 0.5 is dropped,
    // 0.05 gives 0 again, and 0.15 x 9.9 = 1.485 gives 1 without a further discard; then 0.9 is
    // dropped and 0.95 x 9.9 = 9.405 gives 9. That uses seven draws.
    const struct {
        int count, units;
        std::vector<double> draws;
        std::vector<int> expected;
    } cases[] = {
        // one discarded, then 0.05 * 9.9 -> 0; one discarded, 0 again, then 1; ...
        {3, 10, {0.99, 0.05, 0.5, 0.05, 0.15, 0.9, 0.95}, {0, 1, 9}},
        // u near 1 never reaches the number of sub-units.
        {1, 10, {0.0, 0.999999}, {9}},
        {2, 2, {0.3, 0.3, 0.3, 0.1, 0.9}, {0, 1}},
        {1, 1, {0.7, 0.7}, {0}},
    };
    for (const auto& c : cases) {
        Script s{std::deque<double>(c.draws.begin(), c.draws.end())};
        EXPECT_EQ(plotgeo::ChooseRandomSubunits(c.count, c.units, s.Uniform()), c.expected) << c.count;
        // The number of draws is part of the contract: one draw more or less would shift every
        // later choice from the same sequence.
        EXPECT_EQ(s.draws, int(c.draws.size()));
    }
    // More plots than sub-units, or none: refused before any draw.
    for (auto [count, units] : {std::pair{11, 10}, std::pair{0, 10}, std::pair{1, 0}}) {
        // Eleven distinct units out of ten cannot be found, so redrawing duplicates would not come
        // to an end; hence the refusal beforehand.
        Script s;
        EXPECT_TRUE(plotgeo::ChooseRandomSubunits(count, units, s.Uniform()).empty());
        EXPECT_EQ(s.draws, 0);
    }
}

TEST(PlotBulkEdits, ShiftedPlotNumbersKeepTheirWidthAndRefuseWhatIsNoNumber)
{
    // Leading zeros keep the width: 007 + 1 = 8 is filled up to 008, and 0099 + 1 to 0100.
    // Surrounding blanks are dropped. An empty result means that the number was refused.
    const struct {
        const char* number;
        double shift;
        const char* expected;
    } cases[] = {
        {"12", 234, "246"}, {"1.5", 1, "2.5"}, {"007", 1, "008"}, {"0099", 1, "0100"}, {"100", -7900, "-7800"},
        {"5", -5, "0"}, {"-3", 1, "-2"}, {" 42 ", 1, "43"}, {"0.25", 0.5, "0.75"}, {"09", 1, "10"},
        // Not wholly a number: left as it is.
        {"A7", 5, ""}, {"12A", 1, ""}, {"", 1, ""}, {"1.2.3", 1, ""}, {".", 1, ""}, {"unspecified", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plotedits::ShiftedPlotNumber(QString::fromLatin1(c.number), c.shift), QString::fromLatin1(c.expected))
            << c.number;
}

TEST(PlotBulkEdits, DatesMustBeRealDaysOfEightDigits)
{
    // 2024 is a leap year and has a 29 February, 2023 has none; eight digits alone are therefore
    // not enough.
    for (const char* good : {"20240601", "20240229", "19991231"})
        EXPECT_TRUE(plotedits::IsDateText(QString::fromLatin1(good))) << good;
    for (const char* bad : {"2024061", "202406011", "20230229", "20241301", "2024-06-01", "abcdefgh", ""})
        EXPECT_FALSE(plotedits::IsDateText(QString::fromLatin1(bad))) << bad;
}

TEST(PlotsKml, DescriptionsFileNamesAndEscaping)
{
    // "unknown" counts as empty. Empty parts at either end vanish with their hyphen, while an
    // empty middle part keeps its place, as in A--C.
    const struct {
        const char *country, *unit, *locality, *expected;
    } descriptions[] = {
        {"A", "B", "C", "A-B-C"},         {"unknown", "B", "", "B"}, {"unknown", "unknown", "", ""},
        {"A", "", "C", "A--C"},           {"unknown", "unknown", "C", "C"},
    };
    for (const auto& d : descriptions)
        EXPECT_EQ(plotkml::Description(d.country, d.unit, d.locality), QString::fromLatin1(d.expected));

    // Characters that Windows forbids in file names become one hyphen each; letters such as ö
    // stay.
    EXPECT_EQ(plotkml::FileNameOfPlot("A:1|2"), "A-1-2.kml");
    EXPECT_EQ(plotkml::FileNameOfPlot("a/b\\c*d?e\"f<g>h"), "a-b-c-d-e-f-g-h.kml");
    EXPECT_EQ(plotkml::FileNameOfPlot(QString::fromUtf8("Köln 1")), QString::fromUtf8("Köln 1.kml"));

    // The ampersands that the replacements bring in must not be escaped again, or < would end up
    // as &amp;lt;.
    EXPECT_EQ(plotkml::EscapeXml("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&apos;f");
    // The pair \r\n becomes one space, not two.
    EXPECT_EQ(plotkml::EscapeXml("one\r\ntwo\nthree\rfour"), "one two three four");
    // XML 1.0 does not allow the control character 0x01, even escaped; the tab is allowed and
    // stays.
    EXPECT_EQ(plotkml::EscapeXml(QString("x") + QChar(0x01) + "\ty"), "x \ty");
}

TEST(PlotsKml, TheTwoFilesByteForByte)
{
    // Latitude comes before longitude here, but KML wants the longitude first, so the two swap
    // places in the coordinates.
    const plotkml::Placemark p{QStringLiteral("A&B"), QString::fromUtf8("Deutschland-NRW-Köln"), 47.5, 11.25};
    const QByteArray all = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                           "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\r\n"
                           "\t<Document>\r\n"
                           "\t<Placemark>\r\n"
                           "\t\t<name>A&amp;B</name>\r\n"
                           "\t\t<description>Deutschland-NRW-K\xC3\xB6ln</description>\r\n"
                           "\t\t<Point>\r\n"
                           "\t\t\t<coordinates>11.250000,47.5000000</coordinates>\r\n"
                           "\t\t</Point>\r\n"
                           "\t</Placemark>\r\n"
                           "  </Document>\r\n"
                           "</kml>\r\n"
                           "\r\n";
    // This file gives the latitude seven decimals and no height, while the single plot's file has
    // six decimals and ",0". The uneven indents and the empty last line belong to the expected
    // bytes too.
    EXPECT_EQ(plotkml::AllPlotsKml({p}), all);
    const QByteArray one = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                           "\t<kml xmlns=\"http://www.opengis.net/kml/2.2\">\r\n"
                           "\t<Placemark>\r\n"
                           "\t\t<name>A&amp;B</name>\r\n"
                           "\t\t<description>Deutschland-NRW-K\xC3\xB6ln</description>\r\n"
                           "\t\t<Point>\r\n"
                           "\t\t\t<coordinates>11.250000,47.500000,0</coordinates>\r\n"
                           "\t\t</Point>\r\n"
                           "\t</Placemark>\r\n"
                           "</kml>\r\n"
                           "\r\n";
    EXPECT_EQ(plotkml::OnePlotKml(p), one);
    // The texts are UTF-8 without a byte order mark.
    EXPECT_FALSE(one.startsWith("\xEF\xBB\xBF"));
}

} // namespace
