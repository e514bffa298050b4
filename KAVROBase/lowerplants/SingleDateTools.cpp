// The doublet tools and the bulk edits of the single-date form views. The bulk changes
// run in one transaction each: they complete or leave the table as it was.
#include "SingleDateTools.h"
#include "views/Doublets.h"
#include "views/ImportRows.h"

#include "SingleDateFormView.h"
#include "views/ReplaceSpeciesName.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneEditField.h"
#include "analyse/view/SendResult.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QRegularExpression>
#include <cmath>

namespace singledate {

namespace {

QString Text(dao::Recordset& set, const char* column)
{
    return set.GetFieldValue(QString::fromLatin1(column)).ToText();
}

// The leading whole number of a text; 0 when it does not begin with a digit.
int LeadingInt(const QString& text)
{
    int n = 0;
    for (QChar c : text) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

// The number at the start of a text (decimal point), with the length it takes; 0 when none.
double LeadingNumber(const QString& text, int* length = nullptr)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = re.match(text);
    if (length)
        *length = m.hasMatch() ? int(m.capturedLength()) : 0;
    return m.hasMatch() ? m.captured().trimmed().toDouble() : 0.0;
}

QString PlainNumber(double v)
{
    QString s = num::Format("%f", v);
    while (s.contains(u'.') && s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

// The criterion of a date: an empty date matches a Null or an empty text.
QString DateCriterion(const QString& date)
{
    return date.isEmpty() ? QStringLiteral("([Date] IS NULL OR [Date]='')") : "[Date]=" + dao::QuoteText(date);
}

} // namespace

struct Tools {
    static void Refind(CSingleDateFormView& v, int32_t id, int hintCode)
    {
        dao::Recordset& set = *v.m_pSet;
        set.Requery();
        if (!set.FindFirst("[ID]=" + QString::number(id)) && !set.IsBOF() && !set.IsEOF())
            set.MoveFirst();
        if (!set.IsBOF() && !set.IsEOF())
            v.m_varBookmark = set.GetBookmark();
        v.m_strRecordCount = QString::number(set.GetRecordCount());
        v.ShowRecord();
        CZelle hint;
        v.FillKeyHint(hint);
        hint.m_strFilter = set.m_strFilter;
        v.SendHint(hintCode, hint);
    }

    static bool HasRecord(CSingleDateFormView& v)
    {
        return v.m_pSet && v.m_pSet->IsOpen() && !v.m_pSet->IsBOF() && !v.m_pSet->IsEOF();
    }

    // The view's filter as a WHERE clause over the table ("" without a filter).
    static QString Where(CSingleDateFormView& v, const QString& more = QString())
    {
        QString w = v.m_pSet->m_strFilter.isEmpty() ? QString() : u'(' + v.m_pSet->m_strFilter + u')';
        if (!more.isEmpty())
            w = w.isEmpty() ? more : w + " AND " + more;
        return w.isEmpty() ? QString() : " WHERE " + w;
    }

    static void CheckDoublets(CSingleDateFormView& v)
    {
        CDialogInfo info;
        info.m_strCaption = QStringLiteral("Check doublets in (Plotnumber,Date,Name)");
        info.m_strInfo = QStringLiteral(
            "The function checks the database table [Lower plants] whether there are two records with the same "
            "triple (Plotnumber,Date,Name). The doubles or duplicates will be sorted so that the user can get an "
            "impression of the situation.\n\nThe check considers the current filter.\n\nDo you want this now?\n");
        if (info.DoModal() != ui::Answer::Ok)
            return;
        dao::Recordset& set = *v.m_pSet;
        ui::WaitCursor wait;
        set.m_strSort = QStringLiteral("[PlotNumber],[Date],[SpeciesName]");
        set.Requery();
        QStringList rows;
        QString prev;
        bool first = true;
        for (set.MoveFirst(); !set.IsBOF() && !set.IsEOF(); set.MoveNext()) {
            const QString key = Text(set, "[PlotNumber]") + QChar(1) + Text(set, "[Date]") + QChar(1)
                                + Text(set, "[SpeciesName]");
            if (!first && key == prev)
                rows << key;
            prev = key;
            first = false;
        }
        if (rows.isEmpty()) {
            if (!set.IsBOF() || !set.IsEOF())
                set.MoveFirst();
            v.ShowRecord();
            ui::Message(QStringLiteral("No doublets found!"), ui::Buttons::Ok, ui::Icon::Information,
                        QStringLiteral("No doublets"));
            return;
        }
        const int n = int(rows.size()), m = std::min(n, 40);
        QString text = "There are " + QString::number(n) + " doublets.\n\n";
        if (n > 40)
            text += "The first 40 records are put in the filter to look at differences and to decide whether the "
                    "record is to delete or to edit.\n\n";
        text += QStringLiteral("You get a complete list of all doublets if you call the menu item [List doublets]");
        ui::Message(text);
        QStringList criteria;
        for (int i = 0; i < m; ++i) {
            const QStringList k = rows[i].split(QChar(1));
            // An empty date selects the records of a Null date and of an empty text alike.
            criteria << "([PlotNumber]=" + dao::QuoteText(k[0]) + " AND " + DateCriterion(k[1])
                            + " AND [SpeciesName]=" + dao::QuoteText(k[2]) + ")";
        }
        set.m_strFilter = criteria.join(QStringLiteral(" OR "));
        set.Requery();
        Refind(v, set.IsEOF() ? -1 : set.GetFieldValue(QStringLiteral("[ID]")).ToLong(), CH_FILTER);
    }

    static void CheckCollectionNumbers(CSingleDateFormView& v)
    {
        CDialogInfo info;
        info.m_strCaption = QStringLiteral("Check doublets in collection number");
        info.m_strInfo = QStringLiteral(
            "The function checks the view [Lower plants] whether there are two records with the same collection "
            "number.\nThe check is independent of a filter.\n\nDo you want this now?\n");
        if (info.DoModal() != ui::Answer::Ok)
            return;
        ui::WaitCursor wait;
        QStringList criteria;
        try {
            std::unique_ptr<dao::Recordset> all = v.m_row.makeSet();
            all->m_strFilter = QStringLiteral("NOT ([CollectionNumber] IS NULL)");
            all->m_strSort = QStringLiteral("[CollectionNumber]");
            all->Open();
            if (all->IsEOF()) {
                ui::Message(QStringLiteral("There isn't any record with a collection number.\nNothing to do."));
                return;
            }
            // Every stored text of a number that two records share, once: a run of three
            // or more equal numbers adds each stored text it holds.
            QString prevStored, prevTrim;
            bool started = false;
            auto add = [&criteria](const QString& stored) {
                const QString c = "[CollectionNumber]=" + dao::QuoteText(stored);
                if (!criteria.contains(c))
                    criteria << c;
            };
            for (; !all->IsEOF(); all->MoveNext()) {
                const QString stored = Text(*all, "[CollectionNumber]"), trim = stored.trimmed();
                if (started && trim == prevTrim && !prevTrim.isEmpty()) {
                    add(prevStored);
                    add(stored);
                }
                prevStored = stored;
                prevTrim = trim;
                started = true;
            }
        } catch (const dao::Error& e) {
            ui::Message("Error 275912: " + e.Description());
            throw;
        }
        if (criteria.isEmpty()) {
            ui::Message(QStringLiteral("No duplicate found."), ui::Buttons::Ok, ui::Icon::Information,
                        QStringLiteral("Duplicates"));
            return;
        }
        v.m_pSet->m_strSort = QStringLiteral("[CollectionNumber]");
        v.m_pSet->m_strFilter = criteria.join(QStringLiteral(" OR "));
        v.m_pSet->Requery();
        Refind(v, v.m_pSet->IsEOF() ? -1 : v.m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong(), CH_DEL);
    }

    static void ListDoublets(CSingleDateFormView& v)
    {
        ui::WaitCursor wait;
        std::unique_ptr<dao::Recordset> all = v.m_row.makeSet();
        all->m_strSort = QStringLiteral("[PlotNumber],[Date],[SpeciesName]");
        all->Open();
        if (all->IsEOF()) {
            ui::Message("Error 795451: no record in the " + QString::fromLatin1(v.m_row.stem) + " set.",
                        ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("No record"));
            return;
        }
        CTableau& table = v.KitTableau();
        table.RemoveAllCells();
        auto cell = [&table](int row, int column, const QString& text, CRectL rect) {
            table.SetCellText(row, column, text);
            table.SetCellRect(row, column, rect);
            table.SetCellColour(row, column, 0xFFFFFF);
            table.SetCellLong(row, column, 0);
        };
        cell(0, 0, QStringLiteral("Following constellations (Plot number, Date, Species name) are doublets."),
             CRectL{10, 10, 590, 30});
        const int left[] = {10, 90, 170}, right[] = {90, 170, 470};
        const char* const heads[] = {"PlotNr", "Date", "Species name"};
        for (int c = 0; c < 3; ++c)
            cell(1, c, QString::fromLatin1(heads[c]), CRectL{left[c], 30, right[c], 46});
        int row = 2, top = 46;
        QStringList prev;
        for (bool first = true; !all->IsEOF(); all->MoveNext(), first = false) {
            const QStringList key = {Text(*all, "[PlotNumber]"), Text(*all, "[Date]"), Text(*all, "[SpeciesName]")};
            if (!first && key == prev) {
                for (int c = 0; c < 3; ++c)
                    cell(row, c, key[c], CRectL{left[c], top, right[c], top + 16});
                ++row;
                top += 16;
            }
            prev = key;
        }
        const int n = row - 2;
        cell(row, 0, n == 1 ? QStringLiteral("There is 1 doublet") : "There are " + QString::number(n) + " doublets",
             CRectL{10, top, 590, top + 16});
        all->Close();
        CZelle hint;
        hint.m_nRows = row + 1;
        hint.m_nColumns = 3;
        hint.m_nCode = 320;
        hint.m_pTableau = &table;
        SendResultToAnalyseView(&hint, v.GetDocument(), &v);
    }

    // The ';'-separated import: one record per plot number, date and species name,
    // inserted or updated, with its plot, work name and relevé made where missing. The run
    // is one transaction: a row that stops it leaves the table as it was.
    static void ImportCsv(CSingleDateFormView& v)
    {
        if (!v.m_pSet || !v.m_pSet->IsOpen())
            return;
        const QString stem = QString::fromLatin1(v.m_row.stem);
        int columnCount = 0;
        CCommonFunctions::ImportSource source;
        if (!CCommonFunctions::ImportCsvOrExcel(stem, 0, columnCount, source))
            return;
        int inserted = 0, updated = 0;
        {
            ui::WaitCursor wait;
            CTableau catalog;
            const int lastRow = v.m_row.hasCover ? CDBStructureFunctions::FieldCatalogLowerPlants(catalog, 1)
                                                 : CDBStructureFunctions::FieldCatalogAnimals(catalog, 1);
            CCommonFunctions::ImportState state;
            CCommonFunctions::ResetImportRowState(lastRow, columnCount, state);
            importrows::InTransaction(inserted, updated, [&](dao::Database& db) {
                dao::Recordset records(&db), releves(&db), plots(&db), names(&db);
                records.Open(dao::dbOpenDynaset, "SELECT * FROM " + QString::fromLatin1(v.m_row.table));
                releves.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Releves]"));
                plots.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Plots]"));
                names.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [WorkNames]"));
                int plotColumn = -1, dateColumn = -1, nameColumn = -1;
                return importrows::ForEachRecord(
                        0, columnCount, state, source, catalog, lastRow, QString(),
                        [&] {
                            plotColumn = importrows::KeywordColumn(catalog, lastRow, state, QLatin1String("Plot number"));
                            dateColumn = importrows::KeywordColumn(catalog, lastRow, state, QLatin1String("Date"));
                            nameColumn = importrows::KeywordColumn(catalog, lastRow, state, QLatin1String("Species name"));
                            return importrows::KeywordFound(plotColumn,
                                                            "Message 357884: The keyword 'Plot number' can't be found.")
                                   && importrows::KeywordFound(dateColumn, "Message 641684: The keyword Date can't be found.")
                                   && importrows::KeywordFound(nameColumn,
                                                               "Message 646571: The keyword Species name can't be found.");
                        },
                        [&] {
                            const QString plot = state.values.value(plotColumn).trimmed();
                            if (plot.isEmpty()) {
                                ui::Message("Message 782468:\nIn row " + QString::number(state.rowIndex)
                                                + " there is an empty plot number. This is not valid. Please, check the import file.",
                                            ui::Buttons::Ok, ui::Icon::Information);
                                return false;
                            }
                            state.values[plotColumn] = plot;
                            const QString date = state.values.value(dateColumn).trimmed();
                            const QString name = state.values.value(nameColumn).trimmed();
                            CStammDatenFunktionen::InsertTermIfMissing(plots, QStringLiteral("[PlotNumber]"), plot);
                            CStammDatenFunktionen::InsertTermIfMissing(names, QStringLiteral("[SpeciesName]"), name);
                            const QString releveKey = CCommonFunctions::PlotNumberDateCriterion(plot, date, QStringLiteral("[Date]"));
                            if (releveKey != CCommonFunctions::kErrorCase && !releves.FindFirst(releveKey)) {
                                if (!importrows::RowHasDate(date, state.rowIndex))
                                    return false;
                                const QString number = CStammDatenFunktionen::MakeReleveNumber(releves, plot, date,
                                                                                               QStringLiteral("."), false,
                                                                                               false, false);
                                releves.AddNew();
                                releves.SetFieldValue(QStringLiteral("[PlotNumber]"), dao::Value(plot));
                                releves.SetFieldValue(QStringLiteral("[Date]"), dao::Value(date));
                                releves.SetFieldValue(QStringLiteral("[ReleveNumber]"), dao::Value(number));
                                releves.SetFieldValue(QStringLiteral("[ResponsiblePerson]"), dao::Value(QStringLiteral("unknown")));
                                releves.SetFieldValue(QStringLiteral("[Fieldbook]"), dao::Value(QStringLiteral("unknown")));
                                releves.Update();
                                releves.Requery();
                            }
                            // Quotes stay in the values; the key doubles them.
                            const bool found = records.FindFirst("[PlotNumber]=" + dao::QuoteText(plot) + " AND "
                                                                 + DateCriterion(date) + " AND [SpeciesName]="
                                                                 + dao::QuoteText(name));
                            if (found) {
                                records.Edit();
                            } else {
                                records.AddNew();
                                records.SetFieldValue(QStringLiteral("[FieldName]"), dao::Value(name));
                            }
                            if (!importrows::StoreRow(state, columnCount, records, found, inserted, updated)) {
                                return false;
                            }
                            return true;
                        });
            });
        }
        source.text.reset();
        dao::Recordset& set = *v.m_pSet;
        const int32_t id = HasRecord(v) ? set.GetFieldValue(QStringLiteral("[ID]")).ToLong() : -1;
        set.Requery();
        if (set.IsBOF() && set.IsEOF()) {
            ui::Message(QStringLiteral("Error 569821: Impossible case!"));
            return;
        }
        Refind(v, id, CH_COPY);
        v.m_pPickList->Requery();
        auto line = [](int n, const char* one, const char* more, const char* none) {
            return n == 0 ? QString::fromLatin1(none)
                          : QString::fromLatin1(n == 1 ? one : more).arg(n);
        };
        ui::Message("Done\n"
                        + line(inserted, "%1 new record has been inserted.", "%1 new records have been inserted.",
                               "No record has been inserted.")
                        + u'\n'
                        + line(updated, "%1 record has been updated.", "%1 records have been updated.",
                               "No record has been updated."),
                    ui::Buttons::Ok, ui::Icon::Information);
    }

    static void Merge(CSingleDateFormView& v)
    {
        if (!HasRecord(v))
            return;
        v.UpdateData(true);
        dao::Recordset& set = *v.m_pSet;
        const int32_t id = set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
        std::unique_ptr<dao::Recordset> same = v.m_row.makeSet();
        same->m_strFilter = "[PlotNumber]=" + dao::QuoteText(v.m_strPlotNumber) + " AND "
                            + DateCriterion(v.m_strDate) + " AND [SpeciesName]=" + dao::QuoteText(v.m_strSpeciesName);
        same->m_strSort = QStringLiteral("[PlotNumber],[Date],[SpeciesName]");
        same->Open();
        if (same->IsEOF()) {
            ui::Message(QStringLiteral("Erro 208530: No record!"), ui::Buttons::Ok, ui::Icon::Information,
                        QStringLiteral("no record"));
            return;
        }
        QString otherId;
        if (!kit::ChooseDoublet(*same, id,
                                {Text(set, "[PlotNumber]"), Text(set, "[Date]"), Text(set, "[SpeciesName]"),
                                 Text(set, "[FieldName]"), Text(set, "[CollectionNumber]")},
                                100, otherId))
            return;
        const bool cover = v.m_row.hasCover;
        QString notes = v.m_strNotes;
        auto join = [&notes](const QString& t) { notes = CRechenFunktionen::JoinWithSemicolon(notes, t); };
        join(v.m_strFieldName);
        join(v.m_strCollectionNumber);
        const double ownCover = CRechenFunktionen::TextToDouble(v.m_strCover);
        if (cover && ownCover > 0)
            join("T:" + v.m_strCover);
        if (!v.m_strAbundance.trimmed().isEmpty())
            join("Abundance:" + v.m_strAbundance);
        const QString otherAbundance = Text(*same, "[Abundance]");
        const double otherCover = cover ? same->GetFieldValue(QStringLiteral("[CoverTotal]")).ToDouble() : 0.0;
        join(Text(*same, "[Notes]"));
        join(Text(*same, "[FieldName]"));
        join(Text(*same, "[CollectionNumber]"));
        if (cover && otherCover > 0)
            join("T:" + num::Format("%0.2f", otherCover));
        if (!otherAbundance.trimmed().isEmpty())
            join("Abundance:" + otherAbundance);
        if (cover)
            v.m_strCover = num::Format("%0.2f", ownCover + otherCover);
        // The numbers are read from the texts as stored: a leading blank is no digit.
        const int numberA = LeadingInt(v.m_strAbundance), numberB = LeadingInt(otherAbundance);
        const QString a = v.m_strAbundance.trimmed(), b = otherAbundance.trimmed();
        if (!a.isEmpty() && !b.isEmpty())
            v.m_strAbundance = numberA > 0 && numberB > 0 ? QString::number(numberA + numberB) : a + u'+' + b;
        else
            v.m_strAbundance = a.isEmpty() ? b : a;
        v.m_strNotes = notes;
        same->Close();
        // The merged record is written before the doublet goes, both in one transaction.
        const QString table = QString::fromLatin1(v.m_row.table);
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            dao::Recordset current(&db);
            current.Open(dao::dbOpenDynaset, "SELECT * FROM " + table + " WHERE [ID]=" + QString::number(id));
            if (current.IsEOF()) {
                db.Rollback();
                ui::Message(QStringLiteral("Error 865219: Last record couldn't be found."), ui::Buttons::Ok,
                            ui::Icon::Warning, QStringLiteral("Current record lost!"));
                return;
            }
            current.Edit();
            v.FillRecord(current, 1);
            current.Update();
            db.Execute("DELETE FROM " + table + " WHERE [ID]=" + otherId, dao::dbFailOnError);
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Warning,
                        QStringLiteral("Error 548964: Update impossible"));
            throw;
        }
        Refind(v, id, CH_DEL);
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Success"));
    }

    static void ShiftCollectionNumbers(CSingleDateFormView& v)
    {
        if (!HasRecord(v))
            return;
        const QString section = QString::fromLatin1(v.m_row.stem) + "ShiftCollectionNumber";
        Profile profile;
        double shift = 0.0;
        bool backup = true;
        for (;;) {
            CDialogOneEditField dlg;
            dlg.m_strCaption = QStringLiteral("Shift collection numbers");
            dlg.m_strInfo = QStringLiteral("\n\nThe collection numbers of all records in the current filter\n"
                                           "will be shifted by the same constant value.\n"
                                           "The collection numbers must be numerically interpretable.\n");
            dlg.m_strNote = QStringLiteral("Shift factor\ni.e. 234 or -7900");
            dlg.m_strHelpTopic = QStringLiteral("ShiftCollectionNumbers.htm");
            dlg.m_strPreview = QStringLiteral("Backup");
            dlg.m_bShowPreview = 1;
            dlg.m_bPreview = 1;
            dlg.m_strValue = profile.GetString(section, "Value", QString());
            if (dlg.DoModal() != ui::Answer::Ok)
                return;
            profile.WriteString(section, "Value", dlg.m_strValue);
            if (dlg.m_strValue.isEmpty()) {
                ui::Message(QStringLiteral("An empty value is not a valid entry!\nPlease try again."));
                continue;
            }
            shift = LeadingNumber(dlg.m_strValue);
            if (std::fabs(shift) < 0.001) {
                ui::Message(QStringLiteral("The entry isn't a numeric value!\nPlease try again."));
                continue;
            }
            backup = dlg.m_bPreview != 0;
            break;
        }
        ui::WaitCursor wait;
        if (backup)
            CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath());
        const int32_t id = v.m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong();
        const QString table = QString::fromLatin1(v.m_row.table);
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            dao::Recordset work(&db);
            work.Open(dao::dbOpenDynaset, "SELECT [ID],[CollectionNumber],[Notes] FROM " + table + Where(v));
            for (; !work.IsEOF(); work.MoveNext()) {
                const QString old = Text(work, "[CollectionNumber]");
                int length = 0;
                const double value = LeadingNumber(old, &length);
                if (std::fabs(value) < 0.01)
                    continue;
                // The old number is kept in the notes; what follows the number stays: "12abc"
                // by 100 gives "112abc".
                const QString shifted = PlainNumber(value + shift) + old.mid(length);
                QString notes = Text(work, "[Notes]").trimmed();
                if (!notes.isEmpty())
                    notes += QStringLiteral("; ");
                notes += "Erroneous collection number: " + old;
                try {
                    work.Edit();
                    work.SetFieldValue(QStringLiteral("[CollectionNumber]"), dao::Value(shifted));
                    work.SetFieldValue(QStringLiteral("[Notes]"), dao::Value(notes));
                    work.Update();
                } catch (const dao::Error& e) {
                    if (work.GetEditMode() != dao::dbEditNone)
                        work.CancelUpdate();
                    // OK leaves this record as it is and goes on; Cancel takes back the whole shift.
                    if (ui::Message("Message 586376: Unable to replace collection number in view [Lower plants]\n"
                                    "Collection number (old): " + old + "\nCollection number (new): " + shifted
                                        + "\n" + e.Description(),
                                    ui::Buttons::OkCancel, ui::Icon::Information)
                        != ui::Answer::Ok) {
                        db.Rollback();
                        return;
                    }
                }
            }
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(e.Description());
            return;
        }
        Refind(v, id, CH_EDIT_MANY);
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    }

    static void ReplaceSpeciesName(CSingleDateFormView& v);

    static void TrimZero(CSingleDateFormView& v)
    {
        if (!HasRecord(v))
            return;
        if (ui::Message(QStringLiteral("In all records you see in the current filter\nthe field (Collection number) "
                                       "will be trimmed\nso that it gets a numeric format\ni.e. 002345.10 -> 2345.1"),
                        ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("trim collection number"))
            != ui::Answer::Ok)
            return;
        ui::WaitCursor wait;
        const int32_t id = v.m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong();
        const QString table = QString::fromLatin1(v.m_row.table);
        const bool done = kit::InOneTransaction([&](dao::Database& db) {
            dao::Recordset work(&db);
            work.Open(dao::dbOpenDynaset, "SELECT [ID],[CollectionNumber] FROM " + table + Where(v));
            for (; !work.IsEOF(); work.MoveNext()) {
                const QString old = Text(work, "[CollectionNumber]").trimmed();
                int length = 0;
                const double value = LeadingNumber(old, &length);
                // Only a number alone, of at most six significant digits, is rewritten.
                QString digits = old.left(length);
                digits.remove(u'.').remove(u'-').remove(u'+');
                while (digits.startsWith(u'0'))
                    digits.remove(0, 1);
                while (digits.endsWith(u'0'))
                    digits.chop(1);
                if (old.isEmpty() || length == 0 || length != old.size() || digits.size() > 6)
                    continue;
                const QString trimmed = PlainNumber(value);
                if (trimmed == old)
                    continue;
                work.Edit();
                work.SetFieldValue(QStringLiteral("[CollectionNumber]"), dao::Value(trimmed));
                work.Update();
            }
        });
        if (!done)
            return;
        Refind(v, id, CH_EDIT_MANY);
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Trim zeros"));
    }
};

void Tools::ReplaceSpeciesName(CSingleDateFormView& v)
{
    if (!HasRecord(v))
        return;
    std::unique_ptr<dao::Recordset> lists = v.m_row.makeSet();
    // A record that would meet another of its plot number, date and species name changes
    // nothing, and the clashes are listed.
    speciesname::ReplaceNameRequest request{v.m_row.table, v.m_pSet->m_strFilter, v.m_strSpeciesName.trimmed(),
                                            "ReplaceSpeciesNameViewSpecies.htm", {},
                                            "Nothing has been changed: the new name would give two records of the same plot "
                                            "number, date and species name in",
                                            "Confirmation", lists.get()};
    if (!speciesname::ReplaceSpeciesNameInFilter(request))
        return;
    // The current record is read again; the set keeps the records of its last requery.
    if (HasRecord(v))
        v.m_pSet->Move(0);
    v.ShowRecord();
    CZelle hint;
    v.FillKeyHint(hint);
    hint.m_strFilter = v.m_pSet->m_strFilter;
    v.SendHint(CH_EDIT_MANY, hint);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

void RegisterRecordTools(CSingleDateFormView& view)
{
    const std::pair<int, void (*)(CSingleDateFormView&)> commands[] = {
        {ID_CHECK_DOUBLETS, &Tools::CheckDoublets}, {ID_CHECK_NUMBERS, &Tools::CheckCollectionNumbers},
        {ID_LIST_DOUBLETS, &Tools::ListDoublets},    {ID_IMPORT, &Tools::ImportCsv},
        {ID_MERGE, &Tools::Merge},                  {ID_SHIFT_NUMBERS, &Tools::ShiftCollectionNumbers},
        {ID_TRIM_ZERO, &Tools::TrimZero},           {ID_REPLACE_NAME, &Tools::ReplaceSpeciesName},
    };
    for (const auto& [id, fn] : commands) {
        view.OnCommand(id, [&view, fn = fn] {
            try {
                fn(view);
            } catch (const dao::Error& e) {
                ui::Message(e.Description());
            }
        });
        view.OnUpdateCommand(id, [&view](CCmdUI& ui) { ui.Enable(!view.IsFormModified()); });
    }
}

} // namespace singledate
