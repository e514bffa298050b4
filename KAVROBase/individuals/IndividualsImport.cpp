// The individuals text import: a ';'-separated ANSI file whose first row names the
// columns by the keywords below; each row changes the record of its six-field key or adds
// one, and makes its plot, work name and relevé where they are missing. A changed record
// keeps every value the file does not carry. The run is one transaction: a row that stops
// it (a bad value, a refused line, Cancel, a failure of the database) leaves the database
// as it was.
#include "IndividualsFormView.h"
#include "views/ImportKeywords.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "views/ImportRows.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/IndividualsSet.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QComboBox>

namespace {

enum class Kind { Plot, Date, Species, Short, Double, Term, Notes, Selection };

struct Keyword {
    const char* name;
    const char* column;
    Kind kind;
    int termControl = 0;
};

const Keyword kKeywords[] = {
    {"Plot number", "[PlotNumber]", Kind::Plot},
    {"Date", "[Date]", Kind::Date},
    {"Species name", "[SpeciesName]", Kind::Species},
    {"Abscissa", "[Abscissa]", Kind::Short},
    {"Ordinate", "[Ordinate]", Kind::Short},
    {"Consecutive number", "[ConsecutiveNumber]", Kind::Short},
    {"Individual number", "[IndividualNumber]", Kind::Short},
    {"Cell number", "[CellNumber]", Kind::Short},
    {"Vitality", "[Vitality]", Kind::Term, CIndividualsFormView::IDC_VITALITY},
    {"Age", "[Age]", Kind::Term, CIndividualsFormView::IDC_AGE},
    {"Length (m)", "[Length]", Kind::Double},
    {"Width (m)", "[Width]", Kind::Double},
    {"Height (m)", "[Height]", Kind::Double},
    {"Size range", "[SizeRange]", Kind::Term, CIndividualsFormView::IDC_SIZE_RANGE},
    {"Flower count", "[FlowerCount]", Kind::Short},
    {"Fruit count", "[FruitCount]", Kind::Short},
    {"Leaf count", "[LeafCount]", Kind::Short},
    {"Sex", "[Sex]", Kind::Term, CIndividualsFormView::IDC_SEX},
    {"Notes", "[Notes]", Kind::Notes},
    {"Selection", "[Selection]", Kind::Selection},
    {"Numerical order", "[NumericOrder]", Kind::Double},
};
constexpr int kKeywordCount = int(std::size(kKeywords));
constexpr int kKeyCount = 6;   // the first six keywords are the key

dao::Value DefaultOf(const Keyword& k)
{
    switch (k.kind) {
    case Kind::Plot: return dao::Value(QStringLiteral("unspecified"));
    case Kind::Species: return dao::Value(QStringLiteral("unknown"));
    case Kind::Term: return dao::Value(QStringLiteral("unknown"));
    case Kind::Date:
    case Kind::Notes: return dao::Value(QString());
    case Kind::Short: return dao::Value(short(0));
    case Kind::Double: return dao::Value(0.0);
    case Kind::Selection: return dao::Value(false);
    }
    return {};
}

const QString kAnsiTail = QStringLiteral("Please save your file in ANSI-Format.\n"
                                         "For instance: The Microsoft Notepad-Editor will do this\n"
                                         "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
                                         "the printer dialog.\n");

QString SuggestionFor(const QString& name)
{
    static const std::pair<const char*, const char*> stems[] = {
        {"plot", "Plot number"},       {"species", "Species name"}, {"consec", "Consecutive number"},
        {"indiv", "Individual number"}, {"cell", "Cell number"},     {"length", "Length (m)"},
        {"width", "Width (m)"},        {"height", "Height (m)"},    {"size", "Size range"},
        {"flower", "Flower count"},    {"fruit", "Fruit count"},    {"leaf", "Leaf count"},
    };
    const QString lower = name.toLower();
    for (const auto& [stem, keyword] : stems)
        if (lower.contains(QLatin1String(stem)))
            return QString::fromLatin1(keyword);
    return QString();
}

QString CountLines(int imported, int inserted, int changed)
{
    QString text = QStringLiteral("Done.\n");
    if (imported == 0)
        return text + QStringLiteral("No record has been imported.\n");
    text += QString::number(imported)
            + (imported == 1 ? QStringLiteral(" record has been imported.\n") : QStringLiteral(" records have been imported.\n"));
    if (inserted == 0)
        text += QStringLiteral("No record has been inserted.\n");
    else
        text += QString::number(inserted)
                + (inserted == 1 ? QStringLiteral(" record has been inserted.\n") : QStringLiteral(" records have been inserted.\n"));
    if (changed == 0)
        text += QStringLiteral("No record has been changed.\n");
    else if (changed == 1)
        text += QStringLiteral("1 time a record has been changed.\n(Maybe one of the previously inserted records.)");
    else
        text += QString::number(changed)
                + QStringLiteral(" times a record has been changed.\n(Maybe the one or other of the previously "
                                 "inserted records.)");
    return text;
}

} // namespace

void CIndividualsFormView::OnImportCsvFile()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    Profile profile;
    CDialogSelectFile dialog;
    dialog.m_strCaption = QStringLiteral("Import data from csv-file to view [Individuals]");
    dialog.m_strHelpStem = QStringLiteral("CSV_ImportIndividuals");
    dialog.m_strFileName = profile.GetString(
        "Individuals", "Import", CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + "Import.txt");
    dialog.m_strInfo = QStringLiteral("With this function you can import records which are stored in a csv-file.\n"
                                      "The separator is the semicolon ';'.\n\n"
                                      "The first row must contain one or more field names of the view [Individuals]. "
                                      "Valid field names are listed in the help.\n\n"
                                      "The order of field names may be arbitrary.");
    if (dialog.DoModal() != ui::Answer::Ok)
        return;
    const QString path = dialog.m_strFileName;
    profile.WriteString("Individuals", "Import", path);

    int imported = 0, inserted = 0, changed = 0;
    {
        ui::WaitCursor wait;
        AnsiReader reader(path, 1000);
        // A last line without a line end is measured by its own characters.
        reader.SetLastLineCountsEnd(false);
        if (!reader.Open()) {
            ui::Message("Error 549378: " + path + "-File does not exist!");
            return;
        }
        // --- the header ---
        int column[kKeywordCount] = {};
        QString line;
        const AnsiReader::Status head = reader.ReadLine(line);
        if (head == AnsiReader::Status::Encoding) {
            ui::Message(reader.ErrorString());
            return;
        }
        if (head == AnsiReader::Status::Unicode) {
            ui::Message("Error 198593: KAVROBase expects the filter file in ANSI-Format.\n"
                        "The current filter file probably contains UNICODE characters.\n" + kAnsiTail);
            return;
        }
        if (head == AnsiReader::Status::TooLong) {
            ui::Message(QStringLiteral("Error 426388: The filter file contains lines with more than 1000 characters.\n"
                                       "KAVROBase cannot interpret such long lines."));
            return;
        }
        if (head == AnsiReader::Status::Line && !line.trimmed().isEmpty()) {
            const QStringList names = line.split(u';');
            for (int i = 0; i < names.size(); ++i) {
                const QString name = names[i].trimmed();
                int k = 0;
                while (k < kKeywordCount && name != QLatin1String(kKeywords[k].name))
                    ++k;
                if (k == kKeywordCount) {
                    const QString suggestion = SuggestionFor(name);
                    ui::Message(suggestion.isEmpty()
                                    ? "The keyword\n" + name + "\ncan't be interpreted. Please, check your import "
                                                              "file.\nValid keywords are listed in the help."
                                    : "The field name\n" + name + "\ncan't be interpreted. Please, check your import "
                                                                 "file.\nTry it with: " + suggestion);
                    return;
                }
                column[k] = i + 1;
            }
        }
        for (int k = 0; k < kKeyCount; ++k)
            if (column[k] == 0) {
                ui::Message(QStringLiteral("Message %1: The keyword ").arg(349730 + k)
                            + QString::fromLatin1(kKeywords[k].name) + " can't be found.\nPlease, check your import file.");
                return;
            }

        // --- the rows, in one transaction ---
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        CIndividualsSet individuals(&db);
        CPlotsSet plots(&db);
        CWorkNamesSet names(&db);
        CRelevesSet releves(&db);
        bool messages = true;
        bool complete = true;
        db.BeginTrans();
        try {
            individuals.Open();
            plots.Open();
            names.Open();
            releves.Open();
            int row = 0;   // data rows, as the messages count them
            for (bool goOn = true; goOn;) {
                const AnsiReader::Status status = reader.ReadLine(line);
                if (status == AnsiReader::Status::End)
                    break;
                if (status == AnsiReader::Status::Failed || status == AnsiReader::Status::Encoding) {
                    ui::Message(reader.ErrorString());
                    complete = false;
                    break;
                }
                if (status == AnsiReader::Status::Unicode || status == AnsiReader::Status::TooLong) {
                    ui::Message(status == AnsiReader::Status::Unicode
                                    ? "Error 198553: KAVROBase expects the csv file in ANSI-Format.\n"
                                      "The current file probably contains UNICODE characters.\n" + kAnsiTail
                                    : QStringLiteral("Error 426398: The csv file contains lines with more than 1000 "
                                                     "characters.\nKAVROBase cannot interpret such long lines."));
                    ui::Message(QStringLiteral("Canceled"));
                    db.Rollback();
                    return;
                }
                if (line.trimmed().isEmpty())
                    continue;
                ++row;
                dao::Value value[kKeywordCount];
                for (int k = 0; k < kKeywordCount; ++k)
                    value[k] = DefaultOf(kKeywords[k]);
                bool rowOk = true;
                QString rest = line;
                for (int field = 1; !rest.isEmpty() && rowOk; ++field) {
                    const QString text = CCommonFunctions::NextCsvField(rest);
                    int k = -1;
                    for (int j = 0; j < kKeywordCount; ++j)
                        if (column[j] == field)
                            k = j;
                    if (k < 0)
                        continue;
                    const Keyword& key = kKeywords[k];
                    switch (key.kind) {
                    case Kind::Selection:
                        // Only a field that says true (or a beginning of it) marks the record.
                        value[k] = dao::Value(!text.isEmpty() && QStringLiteral("true").startsWith(text));
                        break;
                    case Kind::Plot: {
                        if (text.isEmpty())
                            break;
                        rowOk = CStammDatenFunktionen::InsertTermIfMissing(plots, QStringLiteral("[PlotNumber]"), text);
                        value[k] = dao::Value(text);
                        break;
                    }
                    case Kind::Date:
                        if (text.size() > 8) {
                            ui::Message("Message 586124: A value of a date must not have more characters than 8.\nDate: "
                                        + text + "\nPlease check your input file.");
                            rowOk = false;
                        } else {
                            value[k] = dao::Value(text);
                        }
                        break;
                    case Kind::Species: {
                        // The name is stored and registered as it will be kept, with '_' for '*'.
                        QString name = text.isEmpty() ? QStringLiteral("unspecified") : text;
                        name.replace(u'*', u'_');
                        rowOk = CStammDatenFunktionen::InsertTermIfMissing(names, QStringLiteral("[SpeciesName]"), name);
                        value[k] = dao::Value(name);
                        break;
                    }
                    case Kind::Short: {
                        int n = 0;
                        rowOk = CRechenFunktionen::TextToIntChecked(text, n, messages);
                        if (rowOk && (n < -32768 || n > 32767)) {
                            ui::Message("Message 586125: The value " + text + " of the field '"
                                        + QString::fromLatin1(key.name)
                                        + "' lies outside -32768 to 32767.\nPlease check your input file.");
                            rowOk = false;
                        }
                        value[k] = dao::Value(short(n));
                        break;
                    }
                    case Kind::Double: {
                        double d = 0;
                        rowOk = CRechenFunktionen::TextToDoubleAskComma(text, d, messages);
                        value[k] = dao::Value(d);
                        break;
                    }
                    case Kind::Term:
                        if (text.isEmpty())
                            break;
                        if (QComboBox* combo = Combo(key.termControl))
                            rowOk = CCommonFunctions::CheckComboBoxValue(text, QString::fromLatin1(key.name), *combo, true);
                        value[k] = dao::Value(text.trimmed());
                        break;
                    case Kind::Notes: value[k] = dao::Value(text); break;
                    }
                }
                if (!rowOk) {
                    ui::Message(QStringLiteral("Error 986124: There are invalid values in the import file"));
                    complete = false;
                    break;
                }
                const QString plot = value[0].ToText(), date = value[1].ToText(), species = value[2].ToText();
                const QString releveCriterion =
                    CCommonFunctions::PlotNumberDateCriterion(plot, date, QStringLiteral("[Date]"));
                if (releveCriterion != CCommonFunctions::kErrorCase && !releves.FindFirst(releveCriterion)) {
                    if (!importrows::RowHasDate(date, row)) {
                        complete = false;
                        break;
                    }
                    const QString number = CRechenFunktionen::NextFreeKey(releves, QStringLiteral("[ReleveNumber]"),
                                                                          plot + u'.' + date, 0, true, false);
                    importrows::AddUnknownReleve(releves, plot, date, number);
                    releves.Requery();
                }
                const QString key = SaveKeyCriterion(plot, date, species, value[3].ToShort(), value[4].ToShort(),
                                                     value[5].ToShort());
                const bool found = individuals.FindFirst(key);
                if (found && messages) {
                    const QString text = "A record with exactly the same key constellation already exists:\nPNo\t" + plot
                                         + "\nDate:\t" + date + "\nSpN:\t" + species + "\nAbs:\t" + value[3].ToText()
                                         + "\nOrd:\t" + value[4].ToText() + "\nCNo:\t" + value[5].ToText()
                                         + "\n\nPress [Yes] \tif you want to go on and to see further messages.\n"
                                           "Press [No] \tif you want to go on and not to see further messages.\n"
                                           "Press [Cancel] \tif you want to stop the splitting procedure.\n";
                    const ui::Answer answer = ui::Message(text, ui::Buttons::YesNoCancel, ui::Icon::Question);
                    if (answer == ui::Answer::Cancel) {
                        complete = false;
                        break;
                    }
                    if (answer == ui::Answer::No)
                        messages = false;
                }
                if (found)
                    individuals.Edit();
                else
                    individuals.AddNew();
                for (int k = 0; k < kKeywordCount; ++k) {
                    // A changed record keeps what the file does not carry; a new one takes
                    // the defaults.
                    if (found && column[k] == 0)
                        continue;
                    const QString c = QString::fromLatin1(kKeywords[k].column);
                    if (value[k].ToText().isEmpty() && (kKeywords[k].kind == Kind::Date || kKeywords[k].kind == Kind::Notes))
                        PutText(individuals, c, QString());
                    else
                        individuals.SetFieldValue(c, value[k]);
                }
                individuals.Update();
                if (!found)
                    individuals.Requery();
                ++imported;
                ++(found ? changed : inserted);
            }
            if (complete)
                db.CommitTrans();
            else
                db.Rollback();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message("Error 838367: Update failed in Import Individuals.\n" + e.Description());
            complete = false;
        }
        if (!complete)
            imported = inserted = changed = 0;
    }

    if (!importrows::RequeryOnRecord(*m_pSet, QStringLiteral("Error 292782: Impossible case!")))
        return;
    m_varBookmark = m_pSet->GetBookmark();
    m_pSet->MoveLast();
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    m_pSet->SetBookmark(m_varBookmark);
    ShowRecord();
    m_pPickList->Requery();
    CZelle hint;
    hint.m_strPlotNumber = m_strPlotNumber;
    hint.m_strDate = m_strDate;
    hint.m_varBookmark = m_varBookmark;
    SendHint(CH_COPY, hint);
    ui::Message(CountLines(imported, inserted, changed), ui::Buttons::Ok, ui::Icon::Information);
}

QStringList importkeywords::Individuals()
{
    QStringList keywords;
    for (const Keyword& k : kKeywords)
        keywords << QString::fromLatin1(k.name);
    return keywords;
}
