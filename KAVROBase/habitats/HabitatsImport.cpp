// The habitats text import: a ';'-separated file whose first row names [Habitats] fields;
// each row updates the habitat of its plot number and date or adds one, and makes the
// plot and the relevé when they are missing. The plot number is cut to the field size
// before anything looks it up, so every habitat and relevé written has its plot. The run
// is one transaction: a row that stops it leaves the database as it was.
#include "HabitatsFormView.h"
#include "views/ImportKeywords.h"
#include "views/ImportRows.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/HabitatsSet.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace {

QString CountLine(int n, const char* what)
{
    if (n == 0)
        return QStringLiteral("No record has been %1.").arg(QLatin1String(what));
    if (n == 1)
        return QStringLiteral("%1 %2record has been %3.").arg(n).arg(QLatin1String(qstrcmp(what, "inserted") ? "" : "new "),
                                                                      QLatin1String(what));
    return QStringLiteral("%1 %2records have been %3.").arg(n).arg(QLatin1String(qstrcmp(what, "inserted") ? "" : "new "),
                                                                    QLatin1String(what));
}

} // namespace

int importkeywords::HabitatsCatalog(CTableau& catalog)
{
    return CDBStructureFunctions::FieldCatalogHabitats(catalog, 0);
}

void CHabitatsFormView::ImportCsv(int sourceKind)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    int columnCount = 0;
    CCommonFunctions::ImportSource source;
    if (!CCommonFunctions::ImportCsvOrExcel(QStringLiteral("Habitats"), sourceKind, columnCount, source))
        return;
    int inserted = 0, updated = 0;
    {
        ui::WaitCursor wait;
        CTableau catalog;
        const int lastRow = importkeywords::HabitatsCatalog(catalog);
        CCommonFunctions::ImportState state;
        CCommonFunctions::ResetImportRowState(lastRow, columnCount, state);
        importrows::InTransaction(inserted, updated, [&](dao::Database& db) {
            CHabitatsSet habitats(&db);
            CRelevesSet releves(&db);
            CPlotsSet plots(&db);
            habitats.Open();
            releves.Open();
            plots.Open();
            const long plotSize = habitats.GetFieldInfo(QStringLiteral("PlotNumber")).size;
            int plotColumn = -1, dateColumn = -1;
            return importrows::ForEachRecord(
                    sourceKind, columnCount, state, source, catalog, lastRow, QStringLiteral("ImportFileHabitats.htm"),
                    [&] {
                        plotColumn = importrows::KeywordColumn(catalog, lastRow, state, QLatin1String("Plot number"));
                        dateColumn = importrows::KeywordColumn(catalog, lastRow, state, QLatin1String("Date"));
                        return importrows::KeywordFound(plotColumn,
                                                        "Message 896453: The keyword 'Plot number' can't be found.")
                               && importrows::KeywordFound(dateColumn,
                                                           "Message 896454: The keyword 'Date' can't be found.");
                    },
                    [&] {
                        QString plotNumber = state.values.value(plotColumn).trimmed();
                        if (plotSize > 0)
                            plotNumber = plotNumber.left(int(plotSize));
                        const QString date = state.values.value(dateColumn).trimmed();
                        state.values[plotColumn] = plotNumber;
                        if (!CStammDatenFunktionen::InsertTermIfMissing(plots, QStringLiteral("[PlotNumber]"), plotNumber)) {
                            return false;
                        }
                        // The relevé of an empty date is found where its date is Null or empty.
                        if (!releves.FindFirst(CCommonFunctions::PlotNumberDateCriterion(plotNumber, date,
                                                                                         QStringLiteral("[Date]")))) {
                            if (!importrows::RowHasDate(date, state.rowIndex))
                                return false;
                            const QString number = CStammDatenFunktionen::MakeReleveNumber(releves, plotNumber, date,
                                                                                           QStringLiteral("."), false, false,
                                                                                           false);
                            importrows::AddUnknownReleve(releves, plotNumber, date, number);
                            releves.Requery();
                        }
                        const bool found = habitats.FindFirst("[PlotNumber]=" + dao::QuoteText(plotNumber)
                                                              + " AND [Date]=" + dao::QuoteText(date));
                        if (found) {
                            habitats.Edit();
                        } else {
                            habitats.AddNew();
                            habitats.m_PlotNumber = plotNumber;
                            habitats.m_Date = date;
                        }
                        if (!importrows::StoreRow(state, columnCount, habitats, found, inserted, updated)) {
                            return false;
                        }
                        return true;
                    });
        });
    }
    source.text.reset();
    if (!importrows::RequeryOnRecord(*m_pSet, QStringLiteral("Error 864597: Impossible case!")))
        return;
    m_varBookmark = m_pSet->GetBookmark();
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    ShowRecord();
    CZelle hint;
    m_commands.Kit().FillHint(kit::kSearchGroup, hint);
    SendHint(CH_COPY, hint);
    ui::Message("Done\n" + CountLine(inserted, "inserted") + "\n" + CountLine(updated, "updated"), ui::Buttons::Ok,
                ui::Icon::Information);
}
