/*
 * Builds a table of relevé counts by plot size and year, one block of rows per observatory. A
 * block starts with a heading row whose year cells are empty, followed by one row for each
 * distinct plot size in ascending order. The row counter runs on from block to block, so the
 * blocks follow the order of the observatories passed in. All queries share the one database
 * opened before the first block.
 */
#include "analyse/statistics/StatisticsInt.h"

#include "platform/Num.h"
#include "services/StammDatenFunktionen.h"

bool CrossTablePlotSizesVersusYears(const QStringList& observatories, const QStringList& years,
                                    CellMap& cells)
{
    const int Y = int(years.size());
    cells.Add(0, 0, QStringLiteral("Plot size \\ Year"));
    for (int j = 0; j < Y; ++j)
        cells.Add(0, j + 1, years[j]);
    dao::Database readOnly;
    stats::OpenReadOnly(readOnly);
    int r = 1;
    for (const QString& observatory : observatories) {
        cells.Add(r, 0, observatory + u' ' + CStammDatenFunktionen::ObservatoryNameOrError(observatory));
        for (int j = 0; j < Y; ++j)
            cells.Add(r, j + 1, QString());
        ++r;
        std::vector<double> sizes;
        {
            // The sizes are copied out and the recordset leaves its scope before the counting
            // queries start.
            auto q = stats::Query(readOnly, QStringLiteral("SELECT DISTINCT [PlotSize] FROM [Plots] WHERE [KavObs]=")
                                                + dao::QuoteText(observatory)
                                                + QStringLiteral(" ORDER BY [PlotSize]"));
            if (stats::HasRecords(*q))
                for (q->MoveFirst(); !q->IsEOF(); q->MoveNext())
                    sizes.push_back(q->GetFieldValue(0).ToDouble());
        }
        for (double size : sizes) {
            // The size is matched as its two-decimal text: a size that the text does not give
            // back exactly (one third of a square metre) finds no relevé.
            const QString text = num::Format("%0.2f", size);
            cells.Add(r, 0, text + QStringLiteral(" m²"));
            for (int j = 0; j < Y; ++j) {
                // The year is matched as leading text: 2004 gives the pattern 2004*.
                auto q = stats::Query(
                    readOnly,
                    QStringLiteral("SELECT [Releves].[ID] FROM [Releves] INNER JOIN [Plots] ON "
                                   "[Releves].[PlotNumber]=[Plots].[PlotNumber] WHERE [Plots].[KavObs]=")
                        + dao::QuoteText(observatory) + QStringLiteral(" AND [Plots].[PlotSize]=") + text
                        + QStringLiteral(" AND [Releves].[Date] Like ") + dao::QuoteText(years[j] + u'*'));
                long count = 0;
                if (stats::HasRecords(*q)) {
                    // DAO counts only the records visited so far, so the last one is visited
                    // before the count is read.
                    q->MoveLast();
                    count = q->GetRecordCount();
                }
                cells.Add(r, j + 1, count > 0 ? num::Format("%d", count) : QString());
            }
            ++r;
        }
    }
    return true;
}
