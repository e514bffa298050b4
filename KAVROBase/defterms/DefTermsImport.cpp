// Import of a ';'-separated ANSI text file into the table of a defined-terms form: the
// first row names the columns by the kind's keywords, every further row adds a record or
// edits the one with its key. Only the columns the file names are written, a row without
// a key value is refused, and the whole import is one transaction.
#include "DefTermsFormBase.h"

#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "tableau/Zelle.h"

#include "workspace/Workspace.h"

#include <optional>
#include <vector>

namespace {

struct Column {
    QString keyword;
    QString field;       // empty: ignored
    bool flag = false;   // a boolean: "true" (and, for the size flags, "1")
    bool one = false;    // "1" counts as true
};

const char* const kAdvice =
    "The current file probably contains UNICODE characters.\n"
    "Please save your file in ANSI-Format.\n"
    "For instance: The Microsoft Notepad-Editor will do this\n"
    "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
    "the printer dialog.\n";

std::vector<Column> ColumnsOf(const defterms::Kind& k)
{
    std::vector<Column> c = {{QStringLiteral("Selection"), QStringLiteral("Selection"), true, false}};
    if (k.extended) {
        const char* const texts[][2] = {{"English term", "EnglishTerm"}, {"German term", "GermanTerm"},
                                        {"French term", "FrenchTerm"}, {"Synonyms", "Synonyms"},
                                        {"Short description", "ShortDescription"},
                                        {"Geomorphology", "Geomorphology"}, {"Topic", "Topic"}};
        for (const auto& t : texts)
            c.push_back({QString::fromLatin1(t[0]), QString::fromLatin1(t[1])});
        const char* const flags[][2] = {{"Height required?", "Height"}, {"Width required?", "Width"},
                                        {"Depth required?", "Depth"}, {"Diameter required?", "Diameter"}};
        for (const auto& f : flags)
            c.push_back({QString::fromLatin1(f[0]), QString::fromLatin1(f[1]), true, true});
        return c;
    }
    for (int i = 0; i < 3; ++i)
        c.push_back({QString::fromLatin1(k.keywords[i]),
                     k.importFields[i] ? QString::fromLatin1(k.importFields[i]) : QString()});
    return c;
}

} // namespace

void CDefTermsFormBase::OnImportCsvFile()
{
    if (!m_kind || !m_pSet) {
        ui::Message(QStringLiteral("Error 004729: Invalid view code"));
        return;
    }
    const defterms::Kind& k = *m_kind;
    const bool ext = k.extended;
    const QString caption = QString::fromLatin1(k.importCaption);
    const QString section = QString::fromLatin1(k.importSection);
    Profile profile;

    CDialogSelectFile dlg;
    dlg.m_strCaption = QStringLiteral("Import data from csv-file to view [") + caption + u']';
    dlg.m_strInfo = QStringLiteral("With this function you can import records which are stored in a csv-file.\n"
                                   "The separator is the semicolon ';'.\n\n"
                                   "The first row must contain one or more field names of the view [")
                    + caption
                    + QStringLiteral("]. Valid field names are listed in the help.\n\n"
                                     "The order of field names may be arbitrary.");
    dlg.m_nInfoHeight = 150;
    dlg.m_strBrowseName = QStringLiteral("*.txt;*.csv");
    dlg.m_strBrowseFilter = QStringLiteral("Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||");
    dlg.m_strHelpStem = QStringLiteral("CSV_Import") + section;
    dlg.m_strFileName = profile.GetString(section, QStringLiteral("Import"),
                                          CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath())
                                              + QStringLiteral("Import.txt"));
    std::unique_ptr<AnsiReader> reader;
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        profile.WriteString(section, QStringLiteral("Import"), dlg.m_strFileName);
        reader = std::make_unique<AnsiReader>(dlg.m_strFileName, 1000);
        reader->SetCrLfCountsTwo(false);   // read as text: CR LF is one line end
        reader->SetLastLineCountsEnd(false);   // a last line without a line end counts its characters only
        if (reader->Open())
            break;
        ui::Message((ext ? QStringLiteral("Message 239798: File ") : QStringLiteral("Message 239398: File "))
                    + dlg.m_strFileName + QStringLiteral(" does not exist!\nPlease, try again."));
    }
    ui::WaitCursor wait;
    const QString tooLong = QStringLiteral("The file contains lines with more than 1000 characters.\n"
                                           "KAVROBase cannot interpret such long lines.");
    QString line;
    const AnsiReader::Status first = reader->ReadLine(line);
    if (first == AnsiReader::Status::Unicode) {
        ui::Message(QStringLiteral("Error 239266: KAVROBase expects the file in ANSI-Format.\n") + QString::fromLatin1(kAdvice));
        return;
    }
    if (first == AnsiReader::Status::TooLong) {
        ui::Message(QStringLiteral("Error 239208: ") + tooLong);
        return;
    }
    if (first == AnsiReader::Status::Failed || first == AnsiReader::Status::Encoding) {
        ui::Message(reader->ErrorString());
        return;
    }

    // The columns the first row names (a later name for the same keyword wins).
    std::vector<Column> columns = ColumnsOf(k);
    std::vector<int> columnOf(columns.size(), 0);
    QStringList names = first == AnsiReader::Status::Line ? line.split(u';') : QStringList();
    if (names.size() > 1 && line.trimmed().endsWith(u';'))
        names.removeLast();
    for (int n = 0; n < names.size(); ++n) {
        const QString name = names[n].trimmed();
        int match = -1;
        for (size_t c = 0; c < columns.size(); ++c)
            if (columns[c].keyword == name) {
                match = int(c);
                break;
            }
        if (match < 0) {
            ui::Message((ext ? QStringLiteral("Error 117859: The keyword\n") : QStringLiteral("Error 117759: The keyword\n"))
                        + name + QStringLiteral("\ncan't be interpreted. Please, check your import file.\n"));
            return;
        }
        if (!columns[match].field.isEmpty())
            columnOf[match] = n + 1;
    }
    if (columnOf[1] == 0) {
        ui::Message(QStringLiteral("Error 117760: The first row does not name the key column\n") + columns[1].keyword
                    + QStringLiteral("\nThe file cannot be imported. Please, check your import file.\n"));
        return;
    }

    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    int added = 0, edited = 0, refused = 0;
    QString lastKey;
    auto table = schema::CreateRecordset(k.setClass);
    std::unique_ptr<dao::Recordset> parent;
    try {
        table->Open();
        if (k.parentClass && !ext) {
            parent = schema::CreateRecordset(k.parentClass);
            parent->Open();
        }
        const QString keyField = QString::fromLatin1(k.keyColumn);
        for (;;) {
            const AnsiReader::Status status = reader->ReadLine(line);
            if (status == AnsiReader::Status::End)
                break;
            if (status != AnsiReader::Status::Line) {
                db.Rollback();
                if (status == AnsiReader::Status::Unicode)
                    ui::Message((ext ? QStringLiteral("Error 239783: ") : QStringLiteral("Error 239283: "))
                                + QStringLiteral("KAVROBase expects the file in ANSI-Format.\n") + QString::fromLatin1(kAdvice));
                else if (status == AnsiReader::Status::TooLong)
                    ui::Message((ext ? QStringLiteral("Error 239708: ") : QStringLiteral("Error 239308: ")) + tooLong);
                else
                    ui::Message(reader->ErrorString());
                ui::Message(QStringLiteral("Canceled"));
                return;
            }
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            // The row's values by column; absent columns stay absent.
            std::vector<std::optional<QString>> values(columns.size());
            for (int n = 1; !line.isEmpty() || n == 1; ++n) {
                const QString v = CCommonFunctions::NextCsvField(line).trimmed();
                for (size_t c = 0; c < columns.size(); ++c)
                    if (columnOf[c] == n)
                        values[c] = v;
                if (line.isEmpty())
                    break;
            }
            if (!values[1] || values[1]->isEmpty()) {
                ++refused;
                continue;
            }
            const QString key = *values[1];
            lastKey = key;
            if (parent && values[2]) {
                // The related record of the value; an empty related table first gets "unspecified".
                const QString link = QString::fromLatin1(k.parentColumn);
                const QString second = QString::fromLatin1(k.parentSecond);
                auto addParent = [&](const QString& value) {
                    parent->AddNew();
                    parent->SetFieldValue(link, value);
                    parent->SetFieldValue(second, QStringLiteral("unknown"));
                    parent->Update();
                };
                if (parent->GetRecordCount() == 0) {
                    addParent(QStringLiteral("unspecified"));
                    parent->Requery();
                }
                if (!parent->FindFirst(u'[' + link + QStringLiteral("]=") + dao::QuoteText(*values[2])))
                    addParent(*values[2]);
            }
            const bool found = table->GetRecordCount() > 0
                               && table->FindFirst(u'[' + keyField + QStringLiteral("]=") + dao::QuoteText(key));
            try {
                if (found) {
                    table->Edit();
                } else {
                    table->AddNew();
                    table->SetFieldValue(keyField, key);
                }
                for (size_t c = 0; c < columns.size(); ++c) {
                    if (c == 1 || !values[c] || columns[c].field.isEmpty())
                        continue;
                    if (columns[c].flag)
                        table->SetFieldValue(columns[c].field,
                                             *values[c] == QLatin1String("true") || (columns[c].one && *values[c] == QLatin1String("1")));
                    else if (columns[c].field == QLatin1String("ColourRGB"))
                        table->SetFieldValue(columns[c].field, values[c]->toInt());
                    else if (!ext && c == 2 && values[c]->isEmpty() && k.kind == 27)
                        table->SetFieldValue(columns[c].field, QStringLiteral("unknown"));   // an empty true case
                    else
                        table->SetFieldValue(columns[c].field, *values[c]);
                }
                table->Update();
                ++(found ? edited : added);
            } catch (const dao::Error& e) {
                if (table->GetEditMode() != 0)
                    table->CancelUpdate();
                if (ext)
                    throw;
                ui::Message(QStringLiteral("ERROR 100021") + e.Description());
            }
        }
        table->Close();
        if (parent)
            parent->Close();
        db.CommitTrans();
    } catch (const dao::Error& e) {
        if (table->IsOpen())
            table->Close();
        if (parent && parent->IsOpen())
            parent->Close();
        db.Rollback();
        ui::Message(e.Description());
        return;
    }

    const int32_t id = !m_pSet->IsBOF() && !m_pSet->IsEOF() ? m_pSet->GetFieldValue(QStringLiteral("ID")).ToLong() : -1;
    RefreshKeeping(id);
    if (m_pSet->GetRecordCount() == 0) {
        ui::Message(QStringLiteral("Error 239230: Impossible case!"));
        return;
    }
    CZelle hint;
    FillHint(hint);
    hint.m_strTextTwo = lastKey;
    m_pDoc->UpdateAllViews(this, CH_COPY, &hint);
    if (refused > 0)
        ui::Message(QStringLiteral("%1 rows without a value in the key column were not imported.").arg(refused));
    ui::Message(QStringLiteral("Done.\n%1 new records have been inserted\n%2 records have been edited.").arg(added).arg(edited));
}
