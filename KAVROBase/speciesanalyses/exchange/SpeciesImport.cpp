// The species import from ';' text files and Excel sheets: the keyword row names [Species]
// fields by their captions, every further row is one species record keyed by plot number,
// date and species name (an existing record is updated, any other added). Missing plots,
// relevés and work names are made on the way; values go into SQL as quoted literals, so
// apostrophes stay as typed. The whole file is one transaction after an offered backup:
// a row that stops it leaves the database as it was. "ImportProtocol.txt" in the
// database folder lists the updated keys and the totals of what was stored; a file whose
// keyword row stops the import writes none.
//
// The known plots, relevés and work names are read once and kept in memory, so a row
// costs one look-up of its species record and one write.
#include "SpeciesExchange.h"
#include "views/ImportKeywords.h"

#include "ExchangeFiles.h"

#include "species/SpeciesFormView.h"
#include "views/ImportRows.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QSet>

int importkeywords::SpeciesCatalog(CTableau& catalog)
{
    return CDBStructureFunctions::FieldCatalogSpecies(catalog, 1);
}

namespace speciesanalyses::exchange {

namespace {

QString CountText(int n, bool inserted)
{
    if (inserted) {
        if (n == 0)
            return QStringLiteral("No record has been inserted.");
        return QString::number(n) + (n == 1 ? QStringLiteral(" new record has been inserted.")
                                            : QStringLiteral(" new records have been inserted."));
    }
    if (n == 0)
        return QStringLiteral("No record has been updated.");
    return QString::number(n) + (n == 1 ? QStringLiteral(" record has been updated.")
                                        : QStringLiteral(" records have been updated."));
}

QSet<QString> KeysOf(dao::Database& db, const QString& sql)
{
    QSet<QString> keys;
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql, dao::dbReadOnly);
    const int columns = rs.GetFieldCount();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QString key;
        for (int c = 0; c < columns; ++c)
            key += rs.GetFieldValue(c).ToText() + u'\x1f';
        keys.insert(key.toCaseFolded());
    }
    rs.Close();
    return keys;
}

struct Stop {};

} // namespace

ImportCounts ImportSpeciesRows(int kind, int columnCount, CCommonFunctions::ImportSource& source, QString& protocol)
{
    const qsizetype protocolStart = protocol.size();
    ImportCounts counts;
    CTableau catalog;
    const int lastRow = importkeywords::SpeciesCatalog(catalog);
    CCommonFunctions::ImportState state;
    CCommonFunctions::ResetImportRowState(lastRow, columnCount, state);
    const QString helpTopic = QStringLiteral("ImportFileSpecies.htm");
    dao::Database db;
    try {
        db.Open(dao::CurrentDatabasePath());
        QSet<QString> plots = KeysOf(db, QStringLiteral("SELECT [PlotNumber] FROM [Plots]"));
        QSet<QString> names = KeysOf(db, QStringLiteral("SELECT [SpeciesName] FROM [WorkNames]"));
        QSet<QString> releves = KeysOf(db, QStringLiteral("SELECT [PlotNumber],[Date] FROM [Releves]"));
        // The keys of the stored species records: a row whose key is not among them is new
        // without a search (the search compares as the columns do, which never joins keys
        // that differ once folded).
        QSet<QString> records = KeysOf(db, QStringLiteral("SELECT [PlotNumber],[Date],[SpeciesName] FROM [Species]"));
        CSpeciesSet species(&db);
        CRelevesSet relevesSet(&db);
        CWorkNamesSet workNames(&db);
        CPlotsSet plotsSet(&db);
        db.BeginTrans();
        species.Open();
        relevesSet.Open();
        const long plotSize = species.GetFieldInfo(QStringLiteral("PlotNumber")).size;
        int plotColumn = -1, dateColumn = -1, nameColumn = -1, fieldNameColumn = -1;
        if (!importrows::ForEachRecord(
                kind, columnCount, state, source, catalog, lastRow, helpTopic,
                [&] {
                    for (int r = 0; r <= lastRow; ++r) {
                        const QString caption = catalog.GetCellText(r, 0);
                        const int column = state.catalogMap.value(r, -1);
                        if (caption == QLatin1String("Plot number"))
                            plotColumn = column;
                        else if (caption == QLatin1String("Date"))
                            dateColumn = column;
                        else if (caption == QLatin1String("Species name"))
                            nameColumn = column;
                        else if (caption == QLatin1String("Field name"))
                            fieldNameColumn = column;
                    }
                    const char* missing = plotColumn < 0 ? "Message 357884: The keyword 'Plot number' can't be found.\n"
                                          : dateColumn < 0 ? "Message 641684: The keyword Date can't be found.\n"
                                          : nameColumn < 0 ? "Message 646571: The keyword Species name can't be found.\n"
                                                           : nullptr;
                    if (missing) {
                        ui::Message(QString::fromLatin1(missing) + QStringLiteral("Please, check your import file."));
                        throw Stop{};
                    }
                    counts.keywordsRead = true;
                    return true;
                },
                [&] {
                    QString plot = state.values.value(plotColumn);
                    if (plot.isEmpty()) {
                        ui::Message(QStringLiteral("Message 782468:\nIn row ") + QString::number(state.rowIndex)
                                        + QStringLiteral(" there is an empty plot number. This is not valid. Please, check "
                                                         "the import file."),
                                    ui::Buttons::Ok, ui::Icon::Information);
                        throw Stop{};
                    }
                    if (plotSize > 0 && plot.size() > plotSize) {
                        plot = plot.left(int(plotSize));
                        state.values[plotColumn] = plot;
                    }
                    const QString date = state.values.value(dateColumn);
                    const QString name = state.values.value(nameColumn);
                    if (!plots.contains(plot.toCaseFolded() + u'\x1f')) {
                        if (!CStammDatenFunktionen::InsertTermIfMissing(plotsSet, QStringLiteral("[PlotNumber]"), plot))
                            throw Stop{};
                        plots.insert(plot.toCaseFolded() + u'\x1f');
                    }
                    if (!names.contains(name.toCaseFolded() + u'\x1f')) {
                        if (!CStammDatenFunktionen::InsertTermIfMissing(workNames, QStringLiteral("[SpeciesName]"), name))
                            throw Stop{};
                        names.insert(name.toCaseFolded() + u'\x1f');
                    }
                    const QString releveKey = (plot + u'\x1f' + date + u'\x1f').toCaseFolded();
                    if (!releves.contains(releveKey)) {
                        if (!importrows::RowHasDate(date, state.rowIndex))
                            throw Stop{};
                        const QString number = CStammDatenFunktionen::MakeReleveNumber(relevesSet, plot, date,
                                                                                       QStringLiteral("."), false, false, false);
                        importrows::AddUnknownReleve(relevesSet, plot, date, number);
                        releves.insert(releveKey);
                    }
                    const QString fieldName =
                        fieldNameColumn >= 0 && !state.values.value(fieldNameColumn).isEmpty() ? state.values.value(fieldNameColumn)
                                                                                                : name;
                    const QString recordKey = (releveKey + name + u'\x1f').toCaseFolded();
                    const bool found = records.contains(recordKey)
                                       && species.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot)
                                                            + QStringLiteral(" AND [Date]=") + dao::QuoteText(date)
                                                            + QStringLiteral(" AND [SpeciesName]=") + dao::QuoteText(name));
                    // An empty "Field name" cell keeps the stored field name, or gives a new record the
                    // species name.
                    if (fieldNameColumn >= 0 && state.values.value(fieldNameColumn).isEmpty())
                        state.values[fieldNameColumn] = found ? species.m_FieldName : fieldName;
                    if (found) {
                        species.Edit();
                        protocol += plot + u';' + date + u';' + name + u'\n';
                    } else {
                        species.AddNew();
                        species.m_FieldName = fieldName;
                    }
                    if (!CCommonFunctions::StoreImportValue(state, columnCount, species) || !state.ok) {
                        species.CancelUpdate();
                        throw Stop{};
                    }
                    try {
                        species.Update();
                    } catch (const dao::Error&) {
                        species.CancelUpdate();
                        throw;
                    }
                    if (!found)
                        records.insert(recordKey);
                    ++(found ? counts.updated : counts.inserted);
                    ++state.rowIndex;
                    return true;
                }))
            throw Stop{};
        db.CommitTrans();
    } catch (const Stop&) {
        if (db.IsOpen())
            db.Rollback();
        counts = ImportCounts{0, 0, true, counts.keywordsRead};
    } catch (const dao::Error&) {
        // The engine's refusal ends the command with the engine's message (the caller's
        // report): no summary and no protocol; the run goes back.
        if (db.IsOpen())
            db.Rollback();
        throw;
    }
    if (counts.stopped)
        protocol.truncate(protocolStart);
    return counts;
}

void OnImportSpecies(CSpeciesFormView& view, int kind)
{
    int columnCount = 0;
    CCommonFunctions::ImportSource source;
    if (!CCommonFunctions::ImportCsvOrExcel(QStringLiteral("Species"), kind, columnCount, source))
        return;
    CDialogInfo ask;
    ask.m_strCaption = QStringLiteral("Import of species records");
    ask.m_strInfo = QStringLiteral("The rows of the file\n") + source.path
                    + QStringLiteral("\nwill be imported into [Species].\n\nDo you want this now?");
    ask.m_bShowCheckOne = true;
    ask.m_strCheckOne = QStringLiteral("Backup");
    ask.m_bCheckOne = 1;
    ask.m_nInfoHeight = 100;   // five lines: the box fits its text
    if (ask.DoModal() != ui::Answer::Ok)
        return;
    if (ask.m_bCheckOne && !CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()))
        return;
    QString protocol = QStringLiteral("Plot number; Date; Species name\n");
    ImportCounts counts;
    {
        ui::WaitCursor wait;
        counts = ImportSpeciesRows(kind, columnCount, source, protocol);
        source.text.reset();
    }
    // The view shows the record it showed, now read again.
    if (CSpeciesSet* set = view.SpeciesSet(); set && set->IsOpen()) {
        const int32_t id = !set->IsBOF() && !set->IsEOF() ? set->m_ID : -1;
        set->Requery();
        if (!(set->IsBOF() && set->IsEOF())) {
            if (id < 0 || !set->FindFirst(QStringLiteral("[ID]=") + QString::number(id)))
                set->MoveFirst();
            view.KitBookmark() = set->GetBookmark();
            view.KitRecordCount() = QString::asprintf("%ld", long(set->GetRecordCount()));
            view.ShowRecord();
            CZelle hint;
            view.Kit().FillHint(kit::kSearchGroup, hint);
            view.Kit().Broadcast(CH_COPY, hint);
        }
    }
    const QString summary = QStringLiteral("Done\n") + CountText(counts.inserted, true) + u'\n'
                            + CountText(counts.updated, false);
    // A stop at the keyword row comes before the protocol: an earlier one stays as it is.
    bool written = true;
    if (!counts.stopped || counts.keywordsRead) {
        // A stop rolled the run back: the protocol says so before the summary.
        if (counts.stopped)
            protocol += QStringLiteral("The import has been stopped; nothing was changed.\n");
        protocol += summary + u'\n';
        written = WriteExportFile(
            CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("ImportProtocol.txt"), protocol);
    }
    // A stop is followed by the summary too: its counts tell what was kept.
    if (written)
        ui::Message(summary, ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace speciesanalyses::exchange
