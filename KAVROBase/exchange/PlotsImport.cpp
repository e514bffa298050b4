// Plots text and Excel import.

#include "PlotsImport.h"
#include "views/ImportKeywords.h"

#include "PlotsViewAccess.h"

#include "plots/PlotsFormView.h"
#include "views/ImportRows.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"
#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <memory>

namespace exchange {

namespace {

struct LookUp {
    const char* caption;
    const char* setClass;
    const char* termColumn;
};

constexpr LookUp kLookUps[8] = {
    {"Country", "CCountriesSet", "[Country]"},
    {"Administration unit", "CAdministrationUnitsSet", "[AdministrationUnit]"},
    {"Type of releve/plot", "CTypesOfPlotsSet", "[TypeOfPlot]"},
    {"Observ.ID", "CObservatoriesSet", "[ObservatoryID]"},
    {"Landscape", "CLandscapesSet", "[EnglishTerm]"},
    {"Landscape element", "CLndscpElementsSet", "[EnglishTerm]"},
    {"Smallscale element", "CSmallscaleElementsSet", "[EnglishTerm]"},
    {"Slope element", "CSlopeElementsSet", "[EnglishTerm]"},
};

} // namespace

void ImportPlotsFromFile(CPlotsFormView& view, int kind)
{
    int columnCount = 0;
    CCommonFunctions::ImportSource source;
    if (!CCommonFunctions::ImportCsvOrExcel(QStringLiteral("Plots"), kind, columnCount, source))
        return;
    ui::WaitCursor wait;
    CTableau catalog;
    const int lastRow = importkeywords::PlotsCatalog(catalog);
    CCommonFunctions::ImportState state;
    CCommonFunctions::ResetImportRowState(lastRow, columnCount, state);

    dao::Database db;
    int inserted = 0, updated = 0;
    bool stopped = false;
    try {
        db.Open(dao::CurrentDatabasePath());
        CPlotsSet plots(&db);
        std::unique_ptr<dao::Recordset> terms[8];
        for (int i = 0; i < 8; ++i)
            terms[i] = schema::CreateRecordset(QString::fromLatin1(kLookUps[i].setClass));
        db.BeginTrans();
        plots.Open();
        int plotColumn = -1;
        int lookUpColumn[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        if (!importrows::ForEachRecord(
                kind, columnCount, state, source, catalog, lastRow, QStringLiteral("ImportFilePlots.htm"),
                [&] {
                    plotColumn = importrows::KeywordColumn(catalog, lastRow, state, QLatin1String("Plot number"));
                    for (int i = 0; i < 8; ++i)
                        lookUpColumn[i] =
                            importrows::KeywordColumn(catalog, lastRow, state, QLatin1String(kLookUps[i].caption));
                    return importrows::KeywordFound(plotColumn,
                                                    "Message 239383: The keyword 'Plot number' can't be found.");
                },
                [&] {
                    for (int i = 0; i < 8; ++i)
                        if (lookUpColumn[i] >= 0)
                            CStammDatenFunktionen::InsertTermIfMissing(*terms[i], QString::fromLatin1(kLookUps[i].termColumn),
                                                                       state.values.value(lookUpColumn[i]));
                    const QString plotNumber = state.values.value(plotColumn);
                    const bool found = plots.FindFirst("[PlotNumber]=" + dao::QuoteText(plotNumber));
                    if (found) {
                        plots.Edit();
                    } else {
                        plots.AddNew();
                        plots.SetFieldValue(QStringLiteral("[PlotNumber]"), dao::Value(plotNumber));
                    }
                    if (!CCommonFunctions::StoreImportValue(state, columnCount, plots) || !state.ok) {
                        plots.CancelUpdate();
                        return false;
                    }
                    try {
                        plots.Update();
                    } catch (const dao::Error& e) {
                        plots.CancelUpdate();
                        ui::Message("Message 659234: An unexpected error occurred.\nPlease, check your import file.\n" +
                                    e.Description());
                        return false;
                    }
                    if (!found)
                        plots.Requery();
                    ++(found ? updated : inserted);
                    ++state.rowIndex;
                    return true;
                }))
            stopped = true;
        plots.Close();
        if (stopped)
            db.Rollback();
        else
            db.CommitTrans();
    } catch (const dao::Error& e) {
        if (db.IsOpen())
            db.Rollback();
        ui::Message(e.Description());
        stopped = true;
    }
    // A stopped run is rolled back: the closing message reports that nothing was stored.
    if (stopped)
        inserted = updated = 0;
    source.text.reset();
    const int32_t id = PlotsViewAccess::CurrentId(view);
    PlotsViewAccess::RefillPickLists(view);
    if (!PlotsViewAccess::Refresh(view, id, CH_COPY, "568792"))
        return;
    ui::Message("Done\n" + importrows::CountLine(inserted, "inserted") + "\n" + importrows::CountLine(updated, "updated"), ui::Buttons::Ok,
                ui::Icon::Information);
}

} // namespace exchange

int importkeywords::PlotsCatalog(CTableau& catalog)
{
    return CDBStructureFunctions::FieldCatalogPlots(catalog, 1);
}
