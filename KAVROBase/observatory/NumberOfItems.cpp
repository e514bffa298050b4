// The number of items per observatory and year: families, genera, species names
// (total, identified, annual, perennial) or plots with relevés of 100 or 1000 m², one
// row per observatory, one column per year and one over all years, and a closing row
// over all listed observatories. The counts come from grouped queries over the joined
// tables (one per row and one for the row's all-years cell); at the end the marks are
// left as the per-cell procedure leaves them.

#include "ObservatoryAnalyses.h"

#include "plots/PlotsFormView.h"
#include "analyse/commands/AnalysisCommon.h"

#include "analyse/statistics/CellMap.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <map>

namespace {

struct KindRow {
    const char* kind;
    const char* title;
};
const KindRow kKinds[] = {
    {"Families (richness)", "Number of families"},
    {"Genera (richness)", "Number of genera"},
    {"Species (richness, total)", "Number of species (workname level)"},
    {"Species (richness, identified)", "Number of species (identified)"},
    {"Duration: annual (richness)", "Number of annual species"},
    {"Duration: perennial (richness)", "Number of perennial species"},
    {"Relevés 100 m²", "Number of 100 m² relevés"},
    {"Relevés 1000 m²", "Number of 1000 m² relevés"},
};

bool IsReleveKind(const QString& kind)
{
    return kind == QString::fromUtf8("Relevés 100 m²") || kind == QString::fromUtf8("Relevés 1000 m²");
}

// The plots of the listed observatories that a kind takes, as a condition on [Plots]: the
// relevé kinds only the plots within 0.1 m² of their size, in every row.
QString PlotsCondition(const QString& kind, const QStringList& observatories)
{
    QStringList quoted;
    for (const QString& o : observatories)
        quoted << dao::QuoteText(o);
    QString condition = QStringLiteral("[Plots].[KavObs] IN (") + quoted.join(u',') + u')';
    if (kind == QString::fromUtf8("Relevés 100 m²"))
        condition += QStringLiteral(" AND [Plots].[PlotSize]>99.9 AND [Plots].[PlotSize]<100.1");
    else if (kind == QString::fromUtf8("Relevés 1000 m²"))
        condition += QStringLiteral(" AND [Plots].[PlotSize]>999.9 AND [Plots].[PlotSize]<1000.1");
    return condition;
}

QString YearsList(const QStringList& years)
{
    QStringList quoted;
    for (const QString& y : years)
        quoted << dao::QuoteText(y);
    return u'(' + quoted.join(u',') + u')';
}

// The counting query of a kind over the records of the plots, grouped by year (with
// perYear) or over all the years of the list. Columns: year (with perYear), the number
// of distinct names or items found, the number that qualify.
QString CountSql(const QString& kind, const QString& plots, const QStringList& years, bool perYear)
{
    const QString target = IsReleveKind(kind) ? QStringLiteral("[Releves]") : QStringLiteral("[Species]");
    const QString year = QStringLiteral("substr(") + target + QStringLiteral(".[Date],1,4)");
    QString found, counted, joins;
    if (IsReleveKind(kind)) {
        found = counted = QStringLiteral("Count(DISTINCT [Releves].[PlotNumber])");
    } else if (kind == QLatin1String("Families (richness)")) {
        found = counted = QStringLiteral("Count(DISTINCT [Genera].[Family])");
        joins = QStringLiteral(" INNER JOIN [Taxa] ON [Taxa].[SpeciesName]=[Species].[SpeciesName]"
                               " INNER JOIN [Genera] ON [Genera].[Genus]=[Taxa].[Genus]");
    } else if (kind == QLatin1String("Genera (richness)")) {
        found = counted = QStringLiteral("Count(DISTINCT [Taxa].[Genus])");
        joins = QStringLiteral(" INNER JOIN [Taxa] ON [Taxa].[SpeciesName]=[Species].[SpeciesName]");
    } else {
        found = QStringLiteral("Count(DISTINCT [Species].[SpeciesName])");
        QString qualifies;
        if (kind == QLatin1String("Species (richness, identified)"))
            qualifies = QStringLiteral("Trim([Taxa].[AuthorEpithet])<>'' AND "
                                       "Trim([Taxa].[AuthorEpithet]) COLLATE BINARY<>'Pseudo-Species'");
        else if (kind == QLatin1String("Duration: annual (richness)"))
            qualifies = QStringLiteral("[Taxa].[Duration] IN ('annual','ann. occ. per.')");
        else if (kind == QLatin1String("Duration: perennial (richness)"))
            qualifies = QStringLiteral("[Taxa].[Duration] IN ('perennial','biennial','ann. or per.','per. occ. ann.')");
        if (qualifies.isEmpty()) {
            counted = found;
        } else {
            counted = QStringLiteral("Count(DISTINCT CASE WHEN ") + qualifies
                      + QStringLiteral(" THEN [Species].[SpeciesName] END)");
            joins = QStringLiteral(" LEFT JOIN [Taxa] ON [Taxa].[SpeciesName]=[Species].[SpeciesName]");
        }
    }
    QString sql = QStringLiteral("SELECT ") + (perYear ? year + QStringLiteral(",") : QString()) + found + u','
                  + counted + QStringLiteral(" FROM ") + target + QStringLiteral(" INNER JOIN [Plots] ON [Plots].[PlotNumber]=")
                  + target + QStringLiteral(".[PlotNumber]") + joins + QStringLiteral(" WHERE ") + plots
                  + QStringLiteral(" AND ") + year + QStringLiteral(" IN ") + YearsList(years);
    if (perYear)
        sql += QStringLiteral(" GROUP BY ") + year;
    return sql;
}

// The count of one cell from the two numbers of its query: -1 when nothing was found.
QString CellText(long long found, long long counted)
{
    return num::Format("%d", found == 0 ? -1 : int(counted));
}

// One row of counts: per year and over all years.
void CountRow(dao::Database& db, const QString& kind, const QString& plots, const QStringList& years, int row,
              CellMap& cells)
{
    std::map<QString, std::pair<long long, long long>> byYear;
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, CountSql(kind, plots, years, true), dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext())
            byYear[rs.GetFieldValue(0).ToText()] = {rs.GetFieldValue(1).ToLong(), rs.GetFieldValue(2).ToLong()};
        rs.Close();
    }
    for (int k = 0; k < int(years.size()); ++k) {
        const auto it = byYear.find(years[k]);
        cells.Add(row, k + 1, it == byYear.end() ? QStringLiteral("-1") : CellText(it->second.first, it->second.second));
    }
    dao::Recordset all(&db);
    all.Open(dao::dbOpenSnapshot, CountSql(kind, plots, years, false), dao::dbReadOnly);
    cells.Add(row, int(years.size()) + 1,
              all.IsEOF() ? QStringLiteral("-1") : CellText(all.GetFieldValue(0).ToLong(), all.GetFieldValue(1).ToLong()));
    all.Close();
}

// The marks as the per-cell procedure leaves them: the plots of the all-observatories row
// and their target records; for the kinds counted by marks also [SelectionTemp_2] on the
// target records of the listed years.
void LeaveMarks(dao::Database& db, const QString& kind, const QString& plots, const QStringList& years)
{
    const QString target = IsReleveKind(kind) ? QStringLiteral("[Releves]") : QStringLiteral("[Species]");
    // Booleans are stored as -1 and 0.
    auto flag = [](const QString& condition) {
        return QStringLiteral("CASE WHEN ") + condition + QStringLiteral(" THEN -1 ELSE 0 END");
    };
    db.BeginTrans();
    try {
        db.Execute(QStringLiteral("UPDATE [Plots] SET [SelectionTemp]=") + flag(plots));
        db.Execute(QStringLiteral("UPDATE ") + target + QStringLiteral(" SET [SelectionTemp]=")
                   + flag(QStringLiteral("[PlotNumber] IN (SELECT [PlotNumber] FROM [Plots] WHERE ") + plots + u')'));
        const bool species = kind.startsWith(QLatin1String("Species")) || kind.startsWith(QLatin1String("Duration"));
        if (!species)
            db.Execute(QStringLiteral("UPDATE ") + target + QStringLiteral(" SET [SelectionTemp_2]=")
                       + flag(QStringLiteral("substr([Date],1,4) IN ") + YearsList(years)));
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

} // namespace

bool CPlotsFormView::NumberOfItemsPerObservatory(const QString& identifiers, const QString& kindOfData,
                                                 CTableau& table, CZelle& hint, dao::Database& db)
{
    ui::WaitCursor wait;
    // The observatories that have plots, as listed (an identifier named twice stays twice).
    QStringList observatories;
    for (const QString& id : speciesanalyses::ObservatoryList(db, identifiers)) {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT [PlotNumber] FROM [Plots] WHERE [KavObs]=") + dao::QuoteText(id)
                    + QStringLiteral(" LIMIT 1"),
                dao::dbReadOnly);
        if (!rs.IsEOF())
            observatories << id;
        rs.Close();
    }
    if (observatories.isEmpty()) {
        ui::Message(QStringLiteral("The observatory ids are not valid.\n"
                                   "Please choose valid observatory ids and try again."));
        return false;
    }
    const bool releves = IsReleveKind(kindOfData);
    const QString target = releves ? QStringLiteral("[Releves]") : QStringLiteral("[Species]");
    const QString allPlots = PlotsCondition(kindOfData, observatories);
    QStringList years;
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT DISTINCT ") + target + QStringLiteral(".[Date] FROM ") + target
                    + QStringLiteral(" INNER JOIN [Plots] ON [Plots].[PlotNumber]=") + target
                    + QStringLiteral(".[PlotNumber] WHERE ") + allPlots + QStringLiteral(" ORDER BY 1"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString date = rs.GetFieldValue(0).ToText();
            if (!date.isEmpty() && !years.contains(date.left(4)))
                years << date.left(4);
        }
        rs.Close();
    }
    if (years.isEmpty()) {
        ui::Message(QStringLiteral("There is no valid year.\n"
                                   "Please choose observatory ids with valid data and try again."));
        return false;
    }
    QString title;
    QStringList valid;
    for (const KindRow& k : kKinds) {
        valid << QString::fromUtf8(k.kind);
        if (kindOfData == QString::fromUtf8(k.kind))
            title = QString::fromUtf8(k.title);
    }
    if (title.isEmpty()) {
        ui::Message(QStringLiteral("The short cut for the kind of data is invalid:\n") + kindOfData
                    + QStringLiteral("\nValid entries are:\n") + valid.join(u'\n'));
        return false;
    }

    CellMap cells;
    cells.Add(-1, 0, title);
    cells.Add(0, 0, QStringLiteral("Observatory"));
    for (int k = 0; k < int(years.size()); ++k)
        cells.Add(0, k + 1, years[k]);
    cells.Add(0, int(years.size()) + 1, QStringLiteral("all years"));
    int row = 1;
    // A count that cannot be made is not caught: it ends the command with the engine's
    // message, and no cell stands for it.
    {
        for (const QString& obs : observatories) {
            const QString plots = PlotsCondition(kindOfData, {obs});
            if (releves) {
                // An observatory without plots of the size class gets no row.
                dao::Recordset rs(&db);
                rs.Open(dao::dbOpenSnapshot,
                        QStringLiteral("SELECT [PlotNumber] FROM [Plots] WHERE ") + plots + QStringLiteral(" LIMIT 1"),
                        dao::dbReadOnly);
                const bool any = !rs.IsEOF();
                rs.Close();
                if (!any)
                    continue;
            }
            cells.Add(row, 0, obs + u' ' + CStammDatenFunktionen::ObservatoryName(obs));
            CountRow(db, kindOfData, plots, years, row, cells);
            ++row;
        }
        cells.Add(row, 0, QStringLiteral("all Obs."));
        CountRow(db, kindOfData, allPlots, years, row, cells);
        LeaveMarks(db, kindOfData, allPlots, years);
    }
    std::vector<int> edges = {85};
    for (int c = 1; c <= int(years.size()) + 1; ++c)
        edges.push_back(150 + 100 * (c - 1));
    return FillTableauFromCellMap(table, hint, cells, 321, edges, false);
}
