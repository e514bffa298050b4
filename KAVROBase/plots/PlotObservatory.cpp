/*
 * Creates an observatory as nested plots: one top plot, then for each level the chosen sub-units
 * inside every parent. The design is checked before the database is opened, so a refused one
 * writes nothing. Within a single transaction each level draws its choice, lays the grid over its
 * parents and hands the chosen corners to MakePlot. Each number returned there is the start of the
 * next search. The parents of a deeper level are read back from the plots already written, and a
 * dao::Error undoes the whole observatory.
 */
#include "PlotObservatory.h"

#include "views/PlotRecord.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "functions/RechenFunktionen.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"

#include <cmath>

#include <algorithm>

namespace plotobs {

namespace {

// A rectangle to be subdivided, given by its north-west corner and extents in metres. Hectare -1
// and rank 0 belong to the top plot; plots below carry the values set at the first level.
struct Parent {
    plotgeo::Point corner;
    double ns = 0.0, we = 0.0;
    int hectare = -1, rank = 0;
};

// One plot: the next free number from start, the centre half the lengths from the corner.
QString MakePlot(CPlotsSet& set, const QString& start, const QString& obsId, int hectare, int rank,
                 double ns, double we, plotgeo::Point corner)
{
    const QString number = CRechenFunktionen::NextFreeKey(set, QStringLiteral("[PlotNumber]"), start, 0, true, false);
    // The key search reports failure as a text, which must not end up as a plot number; throwing
    // sends it to the rollback in CreateObservatory.
    if (number == QLatin1String("ErrorCaseError"))
        throw dao::Error(0, QStringLiteral("No free plot number after ") + start + u'.');
    plotgeo::Point centre = corner;
    plotgeo::MoveByMetres(centre.lat, centre.lon, ns / 2.0, we / 2.0);
    set.AddNew();
    kit::InitPlotRecord(3, number, set, nullptr);
    // Set after InitPlotRecord, so these values win over whatever it put in the same fields. The
    // north-south length is not written itself: PlotsOfLength recovers it as size / length, e.g.
    // 200 / 20 = 10.
    const std::pair<const char*, dao::Value> values[] = {
        {"[PlotNumber]", dao::Value(number)},
        {"[KavObs]", dao::Value(obsId)},
        {"[KavHa]", dao::Value(static_cast<short>(hectare))},
        {"[KavRank]", dao::Value(static_cast<short>(rank))},
        {"[PlotSize]", dao::Value(ns * we)},
        {"[PlotLength]", dao::Value(we)},
        {"[LatiDecimalDegreeCenterPoint]", dao::Value(centre.lat)},
        {"[LongDecimalDegreeCenterPoint]", dao::Value(centre.lon)},
        {"[LatiDecimalDegreeCornerPoint]", dao::Value(corner.lat)},
        {"[LongDecimalDegreeCornerPoint]", dao::Value(corner.lon)},
    };
    for (const auto& [field, value] : values)
        set.SetFieldValue(QString::fromLatin1(field), value);
    set.Update();
    return number;
}

// The plots of the observatory whose stored west-east length is the value, in the order of
// their corner latitude and longitude: the parents of the next level.
std::vector<Parent> PlotsOfLength(dao::Database& db, const QString& obsId, double length)
{
    std::vector<Parent> parents;
    dao::Recordset rs(&db);
    // Seventeen significant digits reproduce a double exactly, which the equality on the length
    // relies on. Ascending latitude puts the southernmost parents first, and so decides which of
    // them has its sub-units numbered first.
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [LatiDecimalDegreeCornerPoint], [LongDecimalDegreeCornerPoint], [PlotSize], "
                           "[PlotLength], [KavHa], [KavRank] FROM [Plots] WHERE [KavObs]=")
                + dao::QuoteText(obsId) + QStringLiteral(" AND [PlotLength]=") + num::Format("%.17g", length)
                + QStringLiteral(" ORDER BY [LatiDecimalDegreeCornerPoint], [LongDecimalDegreeCornerPoint]"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        Parent p;
        p.corner = {rs.GetFieldValue(0).ToDouble(), rs.GetFieldValue(1).ToDouble()};
        p.we = rs.GetFieldValue(3).ToDouble();
        p.ns = p.we > 0.0 ? rs.GetFieldValue(2).ToDouble() / p.we : 0.0;
        p.hectare = rs.GetFieldValue(4).ToLong();
        p.rank = rs.GetFieldValue(5).ToLong();
        parents.push_back(p);
    }
    rs.Close();
    return parents;
}

} // namespace

// Must round exactly as SubunitCorners does, or chosen indices would fall outside the grid. A 100
// by 100 parent with 30 by 30 units gives 3 * 3 = 9; the remaining strip stays uncovered.
int SubunitsPerUnit(double parentNS, double parentWE, double subNS, double subWE)
{
    if (subNS <= 0.0 || subWE <= 0.0)
        return 0;
    return static_cast<int>(parentWE / subWE + 1e-6) * static_cast<int>(parentNS / subNS + 1e-6);
}

QString CheckDesign(const Design& d)
{
    // The given latitude is the northern edge and the grid extends south from it, so both edges
    // need the test. At -88.9995 a length of 100 m adds about 0.0009 degrees and crosses the
    // limit.
    const double southEdge = d.latitude - d.nsLength * 360.0 / plotgeo::kEarthCircumference;
    if (std::abs(d.latitude) > plotgeo::kPolarLimit || std::abs(southEdge) > plotgeo::kPolarLimit)
        return QStringLiteral("Error 291896: The observatory reaches beyond %1 degrees of latitude.\n"
                              "Near a pole the lengths cannot be turned into degrees of longitude.")
            .arg(plotgeo::kPolarLimit);
    double parentNS = d.nsLength, parentWE = d.weLength;
    for (std::size_t i = 0; i < d.levels.size(); ++i) {
        const Level& l = d.levels[i];
        if (l.subWE <= 0.0)
            return QStringLiteral("Error 291893: Length of subunit must not be zero!");
        if (l.subNS <= 0.0)
            return QStringLiteral("Error 291894: Length of subunit must not be zero!");
        const int units = SubunitsPerUnit(parentNS, parentWE, l.subNS, l.subWE);
        // Keeps the count within what ChooseRandomSubunits accepts; outside it the choice would be
        // empty and the level would get no plots.
        if (l.upToRank < 1 || l.upToRank > units)
            return QStringLiteral("Error 291895: Subunit level %1 asks for %2 plots of %3 subunits.\n"
                                  "Check the entries and try again, please.")
                .arg(i + 1).arg(l.upToRank).arg(units);
        // Each level is measured against the one above: 20 by 20 units in a 100 by 100 plot allow
        // 25, and 5 by 5 units at the next level allow 16.
        parentNS = l.subNS;
        parentWE = l.subWE;
    }
    return QString();
}

Result CreateObservatory(const Design& d, const plotgeo::Uniform& uniform)
{
    Result r;
    r.error = CheckDesign(d);
    if (!r.error.isEmpty())
        return r;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        CPlotsSet set;
        set.Open();
        QString current = MakePlot(set, d.firstPlotNumber, d.obsId, -1, 0, d.nsLength, d.weLength,
                                   {d.latitude, d.longitude});
        ++r.made;
        std::vector<Parent> parents = {{{d.latitude, d.longitude}, d.nsLength, d.weLength, -1, 0}};
        for (std::size_t i = 0; i < d.levels.size(); ++i) {
            const Level& l = d.levels[i];
            const double parentNS = i == 0 ? d.nsLength : d.levels[i - 1].subNS;
            const double parentWE = i == 0 ? d.weLength : d.levels[i - 1].subWE;
            const int units = SubunitsPerUnit(parentNS, parentWE, l.subNS, l.subWE);
            // One choice for the whole level, used for every parent.
            const std::vector<int> chosen = plotgeo::ChooseRandomSubunits(l.upToRank, units, uniform);
            for (const Parent& p : parents) {
                const std::vector<plotgeo::Point> corners =
                    plotgeo::SubunitCorners(p.corner, p.ns, p.we, l.subNS, l.subWE);
                // Numbers follow the grid while ranks follow the draw: if 7 was drawn before 2,
                // unit 2 gets the earlier plot number but rank 2, and unit 7 gets rank 1.
                for (int k = 0; k < int(corners.size()); ++k) {
                    const auto at = std::find(chosen.begin(), chosen.end(), k);
                    if (at == chosen.end())
                        continue;
                    const int rank = int(at - chosen.begin()) + 1;
                    // Only the first level assigns hectare and rank, from the grid index and the
                    // draw; deeper plots inherit both from their parent.
                    current = MakePlot(set, current, d.obsId, i == 0 ? k : p.hectare, i == 0 ? rank : p.rank,
                                       l.subNS, l.subWE, corners[k]);
                    ++r.made;
                }
            }
            if (i + 1 < d.levels.size())
                parents = PlotsOfLength(db, d.obsId, l.subWE);
        }
        set.Close();
        db.CommitTrans();
        r.ok = true;
        r.lastPlotNumber = current;
    } catch (const dao::Error& e) {
        db.Rollback();
        // Nothing survives the rollback, so the count must not report plots.
        r.made = 0;
        r.error = QStringLiteral("Error 329178:\n") + e.Description();
    }
    return r;
}

} // namespace plotobs
