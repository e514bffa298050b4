#include "analyse/StatisticsInt.h"

#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"

#include <optional>

namespace {

enum class Kind { Unknown, Count, Cover, Diversity };

Kind KindOf(const QString& name)
{
    // The index groups count, and so do three names beside them.
    for (const char* n : kObservatoryIndexGroups)
        if (name == QLatin1String(n))
            return Kind::Count;
    if (name == QLatin1String("Species (richness, identified)") || name == QLatin1String("Identification rate")
        || name == QLatin1String("Z-value index"))
        return Kind::Count;
    if (name == QLatin1String("Duration: annual (cover)")
        || name == QLatin1String("Duration: perennial (cover)"))
        return Kind::Cover;
    if (IsDiversityIndexName(name))
        return Kind::Diversity;
    return Kind::Unknown;
}

QString Title(const QString& name, const QString& observatory, const QString& size, bool* known)
{
    *known = true;
    const QString place = QStringLiteral(" in observatory ") + observatory + QStringLiteral(", plot size ")
                          + size + QStringLiteral(" square meters ");
    if (name == QLatin1String("Species (richness, total)"))
        return QStringLiteral("Number of species") + place + QStringLiteral("(all species)");
    if (name == QLatin1String("Species (richness, identified)"))
        return QStringLiteral("Number of species") + place + QStringLiteral("(only identified species)");
    if (name == QLatin1String("Identification rate"))
        return QStringLiteral("Identification rates") + place;
    if (name == QLatin1String("Z-value index")) {
        QString range;
        if (size == QLatin1String("100"))
            range = QStringLiteral(" 100 to 1000 square meters");
        else if (size == QLatin1String("1000"))
            range = QStringLiteral(" 1000 square meters to 1 hectare");
        else if (size == QLatin1String("10000"))
            range = QStringLiteral(" 1 hectare to 1 square kilometre (cumulative)");
        return QStringLiteral("Z-value index in observatory") + observatory + QStringLiteral(", plot size ")
               + size + range;
    }
    switch (KindOf(name)) {
    case Kind::Count:
        return QStringLiteral("Number of species") + place + name;
    case Kind::Cover:
        return QStringLiteral("Cover of species") + place + name;
    case Kind::Diversity:
        return name + QStringLiteral(" in observatory") + observatory + QStringLiteral(", plot size ")
               + size + QStringLiteral(" square meters ");
    case Kind::Unknown:
        break;
    }
    *known = false;
    return QString();
}

QString SizeColumn(const QString& size)
{
    if (size == QLatin1String("100"))
        return QStringLiteral(" 10x 10");
    if (size == QLatin1String("1000"))
        return QStringLiteral(" 20x 50");
    if (size == QLatin1String("10000"))
        return QStringLiteral("100x100");
    return size;
}

void SyntaxErrorMessage(const QString& observatory, const QString& hectare, const QString& size,
                        const QString& description)
{
    ui::Message(QStringLiteral("Message 645658\n") + QStringLiteral("There is a syntax error.\n")
                    + QStringLiteral("ObservatoryID\t: ") + observatory + u'\n'
                    + QStringLiteral("HectareID\t\t: ") + hectare + u'\n'
                    + QStringLiteral("Plot size\t\t: ") + size + u'\n' + u'(' + description + u')'
                    + QStringLiteral("\n\n") + QStringLiteral("The job will be terminated."),
                ui::Buttons::Ok, ui::Icon::Warning);
}

// The plots filter of a hectare, or nothing when the hectare or the size is no number.
std::optional<QString> HectareFilter(const QString& observatory, const QString& hectare,
                                     const QString& size)
{
    const std::optional<double> ha = num::ToDouble(hectare);
    if (!ha)
        return std::nullopt;
    QString filter = QStringLiteral("[KavObs]=") + dao::QuoteText(observatory)
                     + QStringLiteral(" AND [KavHa]=") + num::Format("%.17g", *ha);
    if (!size.isEmpty()) {
        const std::optional<double> s = num::ToDouble(size);
        if (!s)
            return std::nullopt;
        filter += QStringLiteral(" AND [PlotSize]=") + num::Format("%.17g", *s);
    }
    return filter;
}

// All years of the list: one Like per year, joined by OR in one bracket.
QString AnyYearCondition(const QStringList& years)
{
    QStringList parts;
    for (const QString& y : years)
        parts << stats::YearCondition(y);
    return u'(' + parts.join(QStringLiteral(" OR ")) + u')';
}

int CountNames(dao::Database& readOnly, const QString& sql, bool acceptedOnly,
               const QString& indexName, CTaxaSet& taxa)
{
    auto names = stats::Query(readOnly, sql);
    if (!stats::HasRecords(*names))
        return 0;
    return CountSpeciesOfIndexGroup(acceptedOnly, indexName, kLevelWorkNames, *names, taxa);
}

QString AllYearsSql(const QStringList& years)
{
    return QStringLiteral("SELECT [SpeciesName] FROM [Species] WHERE ") + stats::Marked()
           + QStringLiteral(" AND ") + AnyYearCondition(years) + QStringLiteral(" GROUP BY +[SpeciesName] ORDER BY +[SpeciesName]");
}

struct PlotRow {
    QString number;
    short rank = 0;
    QString observatory;
    short hectare = 0;
    double size = 0.0;
};

} // namespace

bool ComputeObservatoryIndex(const QString& observatory, bool acceptedOnly,
                             const QString& indexName, const QStringList& hectares,
                             const QStringList& years, CPlotsSet& plots, dao::Recordset* second,
                             CellMap& cells, const QString& sizeText)
{
    CTaxaSet taxa;
    stats::FilterPlots(plots, QString());
    if (second)
        second->Open();
    taxa.Open();
    bool known = true;
    const QString title = Title(indexName, observatory, sizeText, &known);
    if (!known)
        ui::Message(QStringLiteral("Error 210289: Type not specified!"));
    cells.Add(0, 0, title);

    const int Y = int(years.size());
    cells.Add(1, 0, QStringLiteral("Hectare"));
    cells.Add(1, 1, QStringLiteral("Rank"));
    cells.Add(1, 2, QStringLiteral("Plot number"));
    cells.Add(1, 3, QStringLiteral("Size"));
    for (int j = 0; j < Y; ++j)
        cells.Add(1, 4 + j, years[j]);
    QStringList tail{QStringLiteral("mean"), QStringLiteral("min"), QStringLiteral("max")};
    if (KindOf(indexName) != Kind::Diversity)
        tail.prepend(QStringLiteral("all shown years"));
    for (int t = 0; t < int(tail.size()); ++t)
        cells.Add(1, 4 + Y + t, tail[t]);

    dao::Database readOnly;
    stats::OpenReadOnly(readOnly);
    int row = 2;
    bool ok = false;
    auto closeAll = [&] {
        if (plots.IsOpen())
            plots.Close();
        if (second && second->IsOpen())
            second->Close();
    };
    try {
        ok = ObservatoryIndexRows(observatory, row, acceptedOnly, indexName, readOnly, taxa,
                                  hectares, years, plots, cells, sizeText);
    } catch (...) {
        closeAll();
        throw;
    }
    closeAll();
    return ok;
}

bool ObservatoryIndexRows(const QString& observatory, int& row, bool acceptedOnly,
                          const QString& indexName, dao::Database& readOnly, CTaxaSet& taxa,
                          const QStringList& hectares, const QStringList& years,
                          CPlotsSet& plots, CellMap& cells, const QString& sizeText)
{
    stats::MarkedPlotsScope marks;
    const int Y = int(years.size());
    const Kind kind = KindOf(indexName);
    const QString sizeColumn = SizeColumn(sizeText);
    std::vector<QString> filters;

    for (const QString& hectare : hectares) {
        const std::optional<QString> filter = HectareFilter(observatory, hectare, sizeText);
        if (!filter) {
            SyntaxErrorMessage(observatory, hectare, sizeText,
                               QStringLiteral("the hectare identifier or the plot size is not a number"));
            return false;
        }
        try {
            stats::FilterPlots(plots, *filter);
        } catch (const dao::Error& e) {
            SyntaxErrorMessage(observatory, hectare, sizeText, e.Description());
            return false;
        }
        filters.push_back(*filter);

        // The hectare's plots; a further plot of the same size is asked about before
        // anything is marked, so that Cancel leaves the marks as they were.
        std::vector<PlotRow> found;
        if (stats::HasRecords(plots)) {
            for (plots.MoveFirst(); !plots.IsEOF(); plots.MoveNext())
                found.push_back({plots.m_PlotNumber, plots.m_KavRank, plots.m_KavObs, plots.m_KavHa,
                                 plots.m_PlotSize});
        }
        for (size_t i = 1; i < found.size(); ++i) {
            const PlotRow& p = found[i];
            const QString text = QStringLiteral("Error 938933: Constellation:\n") + QStringLiteral("ObsID: ")
                                 + p.observatory + u'\n' + QStringLiteral("HecID: ")
                                 + num::Format("%d", p.hectare) + u'\n' + QStringLiteral("Size: ")
                                 + num::Format("%f", p.size) + u'\n' + QStringLiteral("isn't unique.\n")
                                 + QStringLiteral("Plot number: ") + found[i - 1].number + u'\n'
                                 + QStringLiteral("Please check the data.\n")
                                 + QStringLiteral("[Ok] Go on.  ") + QStringLiteral("[Cancel] Stop.\n");
            if (ui::Message(text, ui::Buttons::OkCancel) == ui::Answer::Cancel)
                return false;
        }
        QString rank = QStringLiteral("-");
        QString plotNumber = QStringLiteral("-");
        if (!found.empty()) {
            rank = num::Format("%d", found.back().rank);
            plotNumber = found.back().number;
        }
        MarkSpeciesOfPlots(plots, false);

        cells.Add(row, 0, hectare);
        cells.Add(row, 1, rank);
        cells.Add(row, 2, plotNumber);
        cells.Add(row, 3, sizeColumn);
        if (kind == Kind::Unknown) {
            ui::Message(QStringLiteral("Error 210802: Case unknown"));
            return false;
        }
        for (int j = 0; j < Y; ++j) {
            const QString& year = years[j];
            QString sql;
            switch (kind) {
            case Kind::Count: sql = stats::NamesOfYearSql(year); break;
            case Kind::Diversity:
                sql = QStringLiteral("SELECT [SpeciesName],[Birdview],[Abundance] FROM [Species] WHERE ")
                      + stats::MarkedOfYear(year) + QStringLiteral(" ORDER BY +[SpeciesName],+[ID]");
                break;
            default:
                sql = QStringLiteral("SELECT [SpeciesName],[Birdview] FROM [Species] WHERE ")
                      + stats::MarkedOfYear(year) + QStringLiteral(" ORDER BY +[SpeciesName],+[ID]");
                break;
            }
            auto records = stats::Query(readOnly, sql);
            QString cell;
            if (stats::HasRecords(*records)) {
                if (kind == Kind::Count)
                    cell = num::Format("%d", CountSpeciesOfIndexGroup(acceptedOnly, indexName,
                                                                      kLevelWorkNames, *records, taxa));
                else if (kind == Kind::Cover)
                    cell = num::Format("%0.2f", DurationCoverOfRecords(indexName, *records, taxa));
                else
                    cell = num::Format("%0.4f", DiversityIndexOfRecords(indexName, *records));
            } else {
                auto releves = stats::Query(
                    readOnly, QStringLiteral("SELECT [ID] FROM [Releves] WHERE [PlotNumber]=")
                                  + dao::QuoteText(plotNumber) + QStringLiteral(" AND ")
                                  + stats::YearCondition(year));
                const bool sampled = stats::HasRecords(*releves);
                if (kind == Kind::Count)
                    cell = sampled ? QStringLiteral("0") : QStringLiteral("-1");
                else if (!sampled)
                    cell = QStringLiteral("-1.0000");
                else if (indexName.startsWith(QLatin1String("Evenness")))
                    cell = QStringLiteral("1.0000");
                else
                    cell = QStringLiteral("0.0000");
            }
            cells.Add(row, 4 + j, cell);
        }
        if (kind == Kind::Count) {
            if (Y == 0)
                return false;
            cells.Add(row, 4 + Y,
                      num::Format("%d", CountNames(readOnly, AllYearsSql(years), acceptedOnly, indexName, taxa)));
        }
        ++row;
    }
    if (kind != Kind::Count)
        return true;

    // The row over all shown hectares.
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            db.Execute(QStringLiteral("UPDATE [Plots] SET [SelectionTemp]=False WHERE "
                                      "[SelectionTemp]<>False OR [SelectionTemp] Is Null"));
            for (const QString& filter : filters)
                db.Execute(QStringLiteral("UPDATE [Plots] SET [SelectionTemp]=True WHERE ") + filter);
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            throw;
        }
    }
    stats::FilterPlots(plots, QStringLiteral("[SelectionTemp]=true"));
    MarkSpeciesOfPlots(plots, false);
    cells.Add(row, 0, QStringLiteral("all shown hectares"));
    cells.Add(row, 3, sizeColumn);
    for (int j = 0; j < Y; ++j)
        cells.Add(row, 4 + j,
                  num::Format("%d", CountNames(readOnly, stats::NamesOfYearSql(years[j]), acceptedOnly,
                                               indexName, taxa)));
    if (Y == 0) {
        ui::Message(QStringLiteral("Message 741258: No entries matching the criteria."));
        return false;
    }
    cells.Add(row, 4 + Y,
              num::Format("%d", CountNames(readOnly, AllYearsSql(years), acceptedOnly, indexName, taxa)));
    return true;
}

double DurationCoverOfRecords(const QString& indexName, dao::Recordset& records, CTaxaSet& taxa)
{
    const bool annual = indexName == QLatin1String("Duration: annual (cover)");
    const bool perennial = indexName == QLatin1String("Duration: perennial (cover)");
    if (!annual && !perennial)
        return 0.0;
    double sum = 0.0;
    if (!stats::HasRecords(records))
        return sum;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        const QString name = records.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText();
        const QString duration = taxa.FindFirst(TaxonCriterion(name, QString()))
                                     ? taxa.m_Duration
                                     : QStringLiteral("unknown");
        const bool counts =
            annual ? (duration == QLatin1String("annual") || duration == QLatin1String("ann. occ. per."))
                   : (duration == QLatin1String("perennial") || duration == QLatin1String("biennial")
                      || duration == QLatin1String("ann. or per.")
                      || duration == QLatin1String("per. occ. ann."));
        if (counts)
            sum += records.GetFieldValue(QStringLiteral("[Birdview]")).ToDouble();
    }
    return sum;
}
