#include "analyse/StatisticsInt.h"

#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"

namespace {

// The observatory's plots of the size; the unknown-size message once per call.
void SelectPlotsOfObservatory(dao::Recordset& plots, const QString& observatory, int sizeCode)
{
    bool known = true;
    const QString clause = PlotSizeClause(sizeCode, &known);
    if (!known)
        ui::Message(QStringLiteral("Error 266576: case unknown"));
    stats::FilterPlots(plots, stats::ObservatoryFilter(observatory, clause));
}

} // namespace

bool RichnessObservatoriesVersusYears(const QStringList& observatories, const QString& extraText,
                                      const QStringList& years, int status, int sizeCode,
                                      int presentation, int attributeCode, int level,
                                      CPlotsSet& plots, CellMap& cells, CView* view)
{
    return stats::RunOverYears(QStringLiteral("Observ"), years, presentation == kPresentationTrue, plots,
                               cells, [&](int& row, dao::Database& readOnly, CTaxaSet& taxa) {
                                   return CountRichnessOfObservatories(
                                       row, readOnly, taxa, plots, observatories, extraText, status,
                                       sizeCode, presentation, attributeCode, level, years, cells, view);
                               });
}

bool CountRichnessOfObservatories(int& row, dao::Database& readOnly, CTaxaSet& taxa,
                                  CPlotsSet& plots, const QStringList& observatories,
                                  const QString& extraText, int status, int sizeCode,
                                  int presentation, int attributeCode, int level,
                                  const QStringList& years, CellMap& cells, CView* /*view*/)
{
    stats::MarkedPlotsScope marks;
    const QString group = IndexGroupOfAttributeCode(attributeCode);
    if (group.isEmpty()) {
        ui::Message(QStringLiteral("Error 861237: case unknown"));
        return false;
    }
    const int maximum = int((observatories.size() + 1) * (years.size() + 1));
    stats::RunDialog dialog(QStringLiteral("Richness of observatories"),
                            QStringLiteral("X ") + extraText, num::Format("max item %d", maximum));
    ProgressState progress;
    stats::StartProgress(progress, maximum, dialog.Get());

    // Pass 1: one row per observatory. Only the union's marks outlast the run: the rows
    // read the observatory's records by its plots without marking them.
    for (const QString& observatory : observatories) {
        SelectPlotsOfObservatory(plots, observatory, sizeCode);
        if (!stats::SelectWithoutMarks(plots.m_strFilter) && !MarkSpeciesOfPlots(plots, true))
            return false;
        if (!CountRichnessRowVersusYears(0, group, level, status, presentation, row, readOnly, taxa,
                                         observatory, years, cells, progress))
            return false;
    }

    // Pass 2: the union of all observatories' records. The records of the union that are
    // marked already keep their marks; only the others are written.
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            QStringList union_;
            for (const QString& observatory : observatories) {
                SelectPlotsOfObservatory(plots, observatory, sizeCode);
                if (stats::HasRecords(plots))
                    union_ << u'(' + plots.m_strFilter + u')';
            }
            const QString marked = union_.isEmpty() ? QStringLiteral("False") : union_.join(QStringLiteral(" OR "));
            const QString clear = stats::ClearSelectionSql(db, marked);
            stats::SetMarkedPlots(QString());
            stats::ForgetWrittenMarks();
            if (!clear.isEmpty())
                db.Execute(clear);
            if (!union_.isEmpty()) {
                // The plots of the last observatory stay the set's filter.
                const QString last = plots.m_strFilter;
                stats::FilterPlots(plots, marked);
                stats::MarkSpeciesOfEachPlot(db, plots);
                plots.m_strFilter = last;
            }
            db.CommitTrans();
            stats::SetMarkedPlots(marked);
            stats::SetWrittenMarks(db, marked);
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(QStringLiteral("Error 861238: Query failed.\n") + e.Description());
            return false;
        }
    }
    return CountRichnessRowVersusYears(0, group, level, status, presentation, row, readOnly, taxa,
                                       QStringLiteral("all observatories"), years, cells, progress);
}
