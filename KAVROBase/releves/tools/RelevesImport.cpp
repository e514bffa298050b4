// Relevé headers from a ';' text file or an Excel sheet whose first row names the fields
// by their captions. Existing relevés (the same plot number and date) are updated, others
// added with a unique relevé number; plots and terms they name are added where missing.
// A run is one transaction: each row costs a few indexed look-ups and one write, and a
// refused row leaves the database as it was.
#include "RelevesImport.h"
#include "views/ImportKeywords.h"

#include "releves/RelevesFormView.h"
#include "releves/tools/RelevesToolsInt.h"
#include "views/PlotRecord.h"
#include "views/BackupQuestion.h"
#include "views/ImportRows.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/NoCase.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/FieldbooksSet.h"
#include "schema/PlantFormationsSet.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/ResponsiblePersonsSet.h"
#include "schema/SpecVegPatternsSet.h"
#include "services/BulkEditsInt.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QSet>
#include <memory>

int importkeywords::RelevesCatalog(CTableau& catalog)
{
    return CDBStructureFunctions::FieldCatalogReleves(catalog, 1);
}

namespace releve_import {

namespace {

struct Term {
    const char* caption;
    const char* field;
};
// The keywords whose values are terms of their own tables.
const Term kTerms[4] = {
    {"Responsible person", "[ResponsiblePerson]"},
    {"Field book", "[Fieldbook]"},
    {"Plant formation", "[PlantFormation]"},
    {"Specific vegetation pattern", "[SpecVegPattern]"},
};

std::unique_ptr<dao::Recordset> TermSet(int i)
{
    switch (i) {
    case 0: return std::make_unique<CResponsiblePersonsSet>();
    case 1: return std::make_unique<CFieldbooksSet>();
    case 2: return std::make_unique<CPlantFormationsSet>();
    default: return std::make_unique<CSpecVegPatternsSet>();
    }
}

QString Key(const QString& text)
{
    return text.toCaseFolded();
}

QString ReleveKey(const QString& plot, const QString& date)
{
    return dao::NoCaseKey(plot) + u'\x1f' + dao::NoCaseKey(date);
}

// The relevés' keys and numbers as stored, read once inside the import's transaction
// (no one else writes before it ends) and kept up to date with every row written. A
// relevé number is taken exactly when the set holds it; a plot number and date the map
// lacks has no relevé, one it holds is looked up in the table.
struct StoredReleves {
    QSet<QString> keys;
    QSet<QString> numbers;

    explicit StoredReleves(dao::Database& db)
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [PlotNumber],[Date],[ReleveNumber] FROM [Releves]"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            keys.insert(ReleveKey(rs.GetFieldValue(0).ToText(), rs.GetFieldValue(1).ToText()));
            const dao::Value number = rs.GetFieldValue(2);
            if (!number.IsNull())
                numbers.insert(dao::NoCaseKey(number.ToText()));
        }
    }
    bool NumberTaken(const QString& number) const { return numbers.contains(dao::NoCaseKey(number)); }
    // The criterion compares the plot number and date with their entities decoded.
    bool MayHold(const QString& plot, const QString& date) const
    {
        return keys.contains(ReleveKey(CRechenFunktionen::DecodeXmlForSql(plot).replace(QStringLiteral("''"), QStringLiteral("'")),
                                       CRechenFunktionen::DecodeXmlForSql(date).replace(QStringLiteral("''"), QStringLiteral("'"))));
    }
    // A row stored with the number; an edited relevé gave up its old number (Null: none).
    void Written(const QString& plot, const QString& date, const dao::Value& oldNumber, const QString& number)
    {
        keys.insert(ReleveKey(plot, date));
        if (!oldNumber.IsEmptyOrNull())
            numbers.remove(dao::NoCaseKey(oldNumber.ToText()));
        numbers.insert(dao::NoCaseKey(number));
    }
};

} // namespace

QString SummaryText(const Result& result)
{
    return QStringLiteral("Done\n") + importrows::CountLine(result.inserted, "inserted") + QStringLiteral("\n")
           + importrows::CountLine(result.updated, "updated");
}

Result ImportRows(int kind, int columnCount, CCommonFunctions::ImportSource& source)
{
    Result result;
    CTableau catalog;
    const int lastRow = importkeywords::RelevesCatalog(catalog);
    CCommonFunctions::ImportState state;
    CCommonFunctions::ResetImportRowState(lastRow, columnCount, state);

    bulk::Transaction transaction;
    dao::Database& db = transaction.Db();
    CRelevesSet record(&db);        // the relevé of a row
    CRelevesSet numbers(&db);       // relevé numbers made unique
    CPlotsSet plots(&db);
    std::unique_ptr<dao::Recordset> terms[4];
    for (int i = 0; i < 4; ++i)
        terms[i] = TermSet(i);
    record.m_strFilter = QStringLiteral("1=0");
    record.Open();
    const int plotSize = int(record.GetFieldInfo(QStringLiteral("[PlotNumber]")).size);
    const int dateSize = int(record.GetFieldInfo(QStringLiteral("[Date]")).size);
    const int numberSize = int(record.GetFieldInfo(QStringLiteral("[ReleveNumber]")).size);
    const int termSize[4] = {int(record.GetFieldInfo(QStringLiteral("[ResponsiblePerson]")).size),
                             int(record.GetFieldInfo(QStringLiteral("[Fieldbook]")).size),
                             int(record.GetFieldInfo(QStringLiteral("[PlantFormation]")).size),
                             int(record.GetFieldInfo(QStringLiteral("[SpecVegPattern]")).size)};
    // Values made sure of in this run: each plot and term is looked up once.
    QSet<QString> knownPlots, knownTerms[4];
    StoredReleves stored(db);

    int plotColumn = -1, dateColumn = -1, numberColumn = -1, termColumn[4] = {-1, -1, -1, -1};
    if (!importrows::ForEachRecord(
            kind, columnCount, state, source, catalog, lastRow, QStringLiteral("ImportFileReleves.htm"),
            [&] {
                plotColumn = importrows::KeywordColumn(catalog, lastRow, state, QLatin1String("Plot number"));
                dateColumn = importrows::KeywordColumn(catalog, lastRow, state, QLatin1String("Date"));
                numberColumn = importrows::KeywordColumn(catalog, lastRow, state, QLatin1String("Releve number"));
                for (int i = 0; i < 4; ++i)
                    termColumn[i] = importrows::KeywordColumn(catalog, lastRow, state, QLatin1String(kTerms[i].caption));
                return importrows::KeywordFound(plotColumn, "Message 796485: The keyword 'Plot number' can't be found.")
                       && importrows::KeywordFound(dateColumn, "Message 239843: The keyword Date can't be found.");
            },
            [&] {
                // An empty cell takes its field's default, as a field missing from a short text line does.
                for (int c = 0; c < columnCount && c < state.values.size(); ++c)
                    if (c != plotColumn && c != dateColumn && c != numberColumn && state.values[c].isEmpty())
                        state.values[c] = state.defaults.value(c);
                // The key as it is stored: cut to the fields' sizes, looked up and written so.
                QString& plot = state.values[plotColumn];
                QString& date = state.values[dateColumn];
                plot.truncate(plotSize);
                date.truncate(dateSize);
                // The unary + keeps the planner on the plot-number index: the few dates of a
                // database would make the date index a scan of a large part of the table per row.
                const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plot, date, QStringLiteral("+[Date]"));
                if (criterion == CCommonFunctions::kErrorCase) {
                    return false;
                }
                if (!knownPlots.contains(Key(plot))) {
                    plots.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot);
                    if (plots.IsOpen())
                        plots.Requery();
                    else
                        plots.Open();
                    if (plots.IsEOF()) {
                        plots.AddNew();
                        kit::InitPlotRecord(3, plot, plots, nullptr);
                        plots.Update();
                    }
                    knownPlots.insert(Key(plot));
                }
                for (int i = 0; i < 4; ++i) {
                    if (termColumn[i] < 0)
                        continue;
                    QString& value = state.values[termColumn[i]];
                    value.truncate(termSize[i]);
                    if (value.isEmpty() || knownTerms[i].contains(Key(value)))
                        continue;
                    if (CStammDatenFunktionen::InsertTermIfMissing(*terms[i], QString::fromLatin1(kTerms[i].field), value))
                        result.termsAdded = true;
                    knownTerms[i].insert(Key(value));
                }
                bool found = false;
                if (stored.MayHold(plot, date)) {
                    record.m_strFilter = criterion;
                    record.Requery();
                    found = !record.IsEOF();
                }
                const QString ownNumber = found ? record.m_ReleveNumber : QString();
                const dao::Value ownValue = found ? record.GetFieldValue(QStringLiteral("[ReleveNumber]")) : dao::Value::Null();
                QString fileNumber;
                if (numberColumn >= 0) {
                    fileNumber = state.values.value(numberColumn);
                    fileNumber.truncate(numberSize);
                }
                // The relevé number, settled before the row's values are stored.
                QString number = ownNumber;
                if (found) {
                    if (numberColumn >= 0 && fileNumber.compare(ownNumber, Qt::CaseInsensitive) != 0) {
                        if (stored.NumberTaken(fileNumber))
                            ui::Message(QStringLiteral("A releve number provided for import exits already.\n") + fileNumber
                                        + QStringLiteral("\n") + QStringLiteral("This releve number will be skipped."));
                        else
                            number = fileNumber;
                    }
                } else {
                    // A row may update a relevé without a date, but makes none.
                    if (!importrows::RowHasDate(date, state.rowIndex))
                        return false;
                    bool make = numberColumn < 0;
                    if (!make) {
                        if (stored.NumberTaken(fileNumber)) {
                            ui::Message(QStringLiteral("A releve number provided for import exits already.\n") + fileNumber
                                        + QStringLiteral("\n") + QStringLiteral("An unique releve number will be created."));
                            make = true;
                        } else {
                            number = fileNumber;
                        }
                    }
                    if (make) {
                        // A free plot number + "." + date is taken at once; the search over the whole
                        // table is only for a taken one.
                        const QString candidate = plot + QStringLiteral(".") + date;
                        number = !stored.NumberTaken(candidate) ? candidate
                                      : CStammDatenFunktionen::MakeReleveNumber(numbers, plot, date, QStringLiteral("."), false,
                                                                               false, false);
                    }
                }
                if (found)
                    record.Edit();
                else
                    record.AddNew();
                if (!CCommonFunctions::StoreImportValue(state, columnCount, record) || !state.ok) {
                    record.CancelUpdate();
                    return false;
                }
                record.SetFieldValue(QStringLiteral("[ReleveNumber]"), number);
                // The engine's refusal of a relevé ends the command with the engine's
                // message (the caller's report) and no summary; the transaction goes back.
                try {
                    record.Update();
                } catch (const dao::Error&) {
                    record.CancelUpdate();
                    throw;
                }
                stored.Written(plot, date, ownValue, number);
                ++(found ? result.updated : result.inserted);
                ++state.rowIndex;
                return true;
            }))
        result.stopped = true;
    record.Close();
    if (plots.IsOpen())
        plots.Close();
    if (numbers.IsOpen())
        numbers.Close();
    if (!result.stopped)
        transaction.Commit();
    else
        result.inserted = result.updated = 0;
    return result;
}

} // namespace releve_import

void CRelevesFormView::ImportRelevesFile(int kind)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    int columnCount = 0;
    CCommonFunctions::ImportSource source;
    if (!CCommonFunctions::ImportCsvOrExcel(QStringLiteral("Releves"), kind, columnCount, source))
        return;
    if (!kit::AskWithBackup(
            QStringLiteral("Import releves"),
            QStringLiteral("The function adds the relev\u00e9s of the file ") + source.path
                + QStringLiteral(" to the view [Releves] and updates the relev\u00e9s with the same plot number and date.\n"
                                 "If the backup check box is marked then a backup file will be created.\n\n"
                                 "Do you really want this now?"),
            QStringLiteral("ImportFileReleves.htm")))
        return;
    releve_import::Result result;
    {
        ui::WaitCursor wait;
        result = releve_import::ImportRows(kind, columnCount, source);
    }
    source.text.reset();
    if (result.termsAdded) {
        for (dao::Recordset* set : {static_cast<dao::Recordset*>(m_pResponsiblePersonsSet.get()),
                                    static_cast<dao::Recordset*>(m_pFieldbooksSet.get()),
                                    static_cast<dao::Recordset*>(m_pPlantFormationsSet.get()),
                                    static_cast<dao::Recordset*>(m_pSpecVegPatternsSet.get())})
            if (set && set->IsOpen())
                set->Requery();
        FillCombos();
    }
    // A stopped run wrote nothing; its summary says so.
    const int32_t id = releve_tools::CurrentId(*m_pSet);
    if (!releve_tools::ReturnToId(*m_pSet, id, m_strRecordCount, m_varBookmark)) {
        ui::Message(QStringLiteral("Error 689456: Impossible case!"));
    } else {
        RefreshView(0);
        SendRecordHint(CH_COPY);
    }
    ui::Message(releve_import::SummaryText(result), ui::Buttons::Ok, ui::Icon::Information);
}
