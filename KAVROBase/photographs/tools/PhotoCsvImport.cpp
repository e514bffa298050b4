// The csv import of photographs: a ';'-separated ANSI file whose first row names the
// columns by fixed keywords; every further row inserts a record or updates the one of the
// same path of file, after its names are supplied to their tables. A row writes only the
// columns it reaches (a new record gets the row defaults for the rest of the header); a
// row without a path of file is refused and counted. The whole file goes in one
// transaction: a stop or a refused write leaves the database as it was.
#include "photographs/PhotoPaths.h"
#include "views/ImportKeywords.h"
#include "photographs/tools/PhotoToolsInt.h"
#include "views/ImportRows.h"

#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/AdministrationUnitsSet.h"
#include "schema/CountriesSet.h"
#include "schema/PhotographsSet.h"
#include "schema/PlotsSet.h"
#include "schema/ResponsiblePersonsSet.h"
#include "schema/WorkNamesSet.h"
#include "dao/Transaction.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QFile>
#include <QStringDecoder>

#include <map>
#include <optional>

namespace photos {

using namespace detail;

namespace {

enum class Kind { Text, Bool, Double, Date, Plot, Species, Person, Country, Unit, Sex, Age, Language };

struct Keyword {
    const char* keyword;
    const char* column;
    Kind kind;
    const char* rowDefault;
};

// In the order in which the header's pieces are compared.
constexpr Keyword kKeywords[] = {
    {"Numerical order", "[NumericOrder]", Kind::Double, "0"},
    {"Selection", "[Selection]", Kind::Bool, "false"},
    {"Plot number", "[PlotNumber]", Kind::Plot, "unspecified"},
    {"Date", "[Date]", Kind::Date, ""},
    {"Species name", "[SpeciesName]", Kind::Species, "unspecified"},
    {"Collection number", "[CollectionNumber]", Kind::Text, ""},
    {"Photographer", "[Photographer]", Kind::Person, "unknown"},
    {"Source", "[Source]", Kind::Text, ""},
    {"Path of file", "[URL]", Kind::Text, "unknown"},
    {"Notes", "[Notes]", Kind::Text, ""},
    {"File name", "[Filename]", Kind::Text, ""},
    {"Locality", "[Locality]", Kind::Text, ""},
    {"Country", "[Country]", Kind::Country, "unknown"},
    {"Administration unit", "[AdministrationUnit]", Kind::Unit, "unknown"},
    {"Determined by", "[Determinator]", Kind::Person, "unknown"},
    {"cf.-Species", "[CfSpecies]", Kind::Bool, "false"},
    {"Sex", "[Sex]", Kind::Sex, "unknown"},
    {"Age", "[Age]", Kind::Age, "unknown"},
    {"Common name 1", "[CommonName1]", Kind::Text, ""},
    {"Language 1", "[Language1]", Kind::Language, ""},
    {"Common name 2", "[CommonName2]", Kind::Text, ""},
    {"Language 2", "[Language2]", Kind::Language, ""},
    {"Foreign key", "[ForeignKey]", Kind::Text, ""},
};
constexpr int kKeywordCount = int(std::size(kKeywords));
constexpr int kPathKeyword = 8;

// Labels of the values in the message of a refused write, by keyword index.
constexpr std::pair<const char*, int> kReportLabels[] = {
    {"Plot number:\t", 2},        {"Date:\t\t", 3},         {"Species name:\t", 4},     {"Collection number:\t", 5},
    {"Photographer:\t", 6},       {"Source:      \t", 7},   {"Path of file: \t", 8},    {"Notes:\t\t", 9},
    {"File name:\t\t", 10},       {"Locality:\t\t", 11},    {"Region/Admin.:\t", 13},   {"Country:\t\t", 12},
    {"Determined by:\t", 14},     {"Sex:\t\t", 16},         {"Age:\t\t", 17},           {"Common name 1:\t", 18},
    {"Language 1:\t", 19},        {"Common name 2:\t", 20}, {"Language 2:\t", 21},      {"Foreign key:\t", 22},
};

const QString kAnsiHelp = QStringLiteral(
    "The current filter file probably contains UNICODE characters.\nPlease save your file in ANSI-Format.\n"
    "For instance: The Microsoft Notepad-Editor will do this\nif you execute a 'Save as' action and choose the "
    "'Code'-Option in\nthe printer dialog.\n");

struct Stop {};

// The record sets that receive the supplied names.
struct LinkSets {
    CPlotsSet plots;
    CWorkNamesSet names;
    CResponsiblePersonsSet persons;
    CCountriesSet countries;
    CAdministrationUnitsSet units;
    void Open()
    {
        for (dao::Recordset* s : {static_cast<dao::Recordset*>(&plots), static_cast<dao::Recordset*>(&names),
                                  static_cast<dao::Recordset*>(&persons), static_cast<dao::Recordset*>(&countries),
                                  static_cast<dao::Recordset*>(&units)})
            if (!s->IsOpen())
                s->Open();
    }
};

// A name supplied to its table; the row default when the table refuses it. '*' gives way
// first; an apostrophe stays as typed, as in every import.
QString Supplied(dao::Recordset& set, const char* field, QString value, const QString& rowDefault)
{
    value.replace(u'*', u'_');
    return CStammDatenFunktionen::InsertTermIfMissing(set, QString::fromLatin1(field), value) ? value : rowDefault;
}

// The value of a field as the keyword's rule reads it.
dao::Value ValueOf(const Keyword& k, const QString& text, LinkSets& links, bool& askComma)
{
    const QString rowDefault = QString::fromLatin1(k.rowDefault);
    auto oneOf = [&](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (text == QLatin1String(w))
                return dao::Value(text);
        return dao::Value(rowDefault);
    };
    switch (k.kind) {
    case Kind::Text: return dao::Value(text);
    case Kind::Bool: return dao::Value(text == QLatin1String("true"));
    case Kind::Double: {
        double v = 0;
        if (text.isEmpty() || !CRechenFunktionen::TextToDoubleAskComma(text, v, askComma))
            v = 0;
        return dao::Value(v);
    }
    case Kind::Date: return dao::Value(CRechenFunktionen::NormaliseDateText(text));
    case Kind::Plot:
        return dao::Value(Supplied(links.plots, "[PlotNumber]", text.isEmpty() ? rowDefault : text, rowDefault));
    case Kind::Species: return dao::Value(Supplied(links.names, "[SpeciesName]", text, rowDefault));
    case Kind::Person:
        return dao::Value(Supplied(links.persons, "[ResponsiblePerson]", text.isEmpty() ? rowDefault : text, rowDefault));
    case Kind::Country:
        return dao::Value(Supplied(links.countries, "[Country]", text.isEmpty() ? rowDefault : text, rowDefault));
    case Kind::Unit:
        return dao::Value(Supplied(links.units, "[AdministrationUnit]", text.isEmpty() ? rowDefault : text, rowDefault));
    case Kind::Sex: return oneOf({"male", "female", "male/female"});
    case Kind::Age: return oneOf({"seedling", "juvenile", "adult", "adult/juvenile"});
    case Kind::Language: return oneOf({"English", "German", "Afrikaans"});
    }
    return dao::Value(text);
}

dao::Value RowDefault(const Keyword& k)
{
    const QString d = QString::fromLatin1(k.rowDefault);
    if (k.kind == Kind::Bool)
        return dao::Value(d == QLatin1String("true"));
    if (k.kind == Kind::Double)
        return dao::Value(d.toDouble());
    return dao::Value(d);
}

QString ChooseFile(Profile& profile, const QString& preset)
{
    CDialogSelectFile dlg;
    dlg.m_strCaption = QStringLiteral("Import data from csv-file to view [Photographs]");
    dlg.m_strHelpStem = QStringLiteral("CSV_ImportPhotographs");
    dlg.m_strFileName = preset;
    dlg.m_strInfo = QStringLiteral(
        "With this function you can import records which are stored in a csv-file.\nThe separator is the semicolon "
        "';'.\n\nThe first row must contain one or more field names of the view [Photographs]. Valid field names are "
        "listed in the help.\n\nThe order of field names may be arbitrary.");
    if (dlg.DoModal() != ui::Answer::Ok)
        return QString();
    profile.WriteString(QStringLiteral("Photographs"), QStringLiteral("Import"), dlg.m_strFileName);
    return dlg.m_strFileName;
}

} // namespace

void ImportCsvFile(ToolHost& host)
{
    Profile profile;
    QString path = ChooseFile(profile, profile.GetString(QStringLiteral("Photographs"), QStringLiteral("Import"),
                                                         DatabaseFolder() + QStringLiteral("Import.txt")));
    if (path.isEmpty())
        return;
    QFile file;
    for (;;) {
        file.setFileName(path);
        if (file.open(QIODevice::ReadOnly))
            break;
        ui::Message(QStringLiteral("Message 239498: File ") + path + QStringLiteral(" does not exist!\nPlease, try again."));
        path = ChooseFile(profile, path);
        if (path.isEmpty())
            return;
    }
    std::optional<ui::WaitCursor> wait(std::in_place);
    QStringDecoder ansi("windows-1252");
    if (!importrows::ChooseDecoder(file, ansi))
        return;
    bool tooLong = false, unicode = false;
    auto readLine = [&] { return importrows::ReadAnsiLine(file, ansi, tooLong, unicode); };
    const std::optional<QString> header = readLine();
    if (header && unicode) {
        ui::Message(QStringLiteral("Error 239680: KAVROBase expects the filter file in ANSI-Format.\n") + kAnsiHelp);
        return;
    }
    if (header && tooLong) {
        ui::Message(QStringLiteral("Error 239681: The file contains lines with more than 1000 characters.\n"
                                   "KAVROBase cannot interpret such long lines."));
        return;
    }
    // Position (from 1) -> keyword index; -1 for a position whose keyword came again later.
    std::vector<int> columns;
    std::map<int, int> positionOf;
    if (header && !header->isEmpty()) {
        const QStringList pieces = header->split(u';');
        for (const QString& raw : pieces) {
            const QString piece = raw.trimmed();
            int found = -1;
            for (int k = 0; k < kKeywordCount; ++k)
                if (piece == QLatin1String(kKeywords[k].keyword)) {
                    found = k;
                    break;
                }
            if (found < 0) {
                ui::Message(QStringLiteral("The keyword\n") + piece
                            + QStringLiteral("\ncan't be interpreted. Please, check your import file.\n"));
                return;
            }
            if (auto old = positionOf.find(found); old != positionOf.end())
                columns[size_t(old->second - 1)] = -1;
            columns.push_back(found);
            positionOf[found] = int(columns.size());
        }
    }
    if (!positionOf.count(kPathKeyword)) {
        ui::Message(QStringLiteral("Message 239582: The keyword 'Path of file' can't be found.\nPlease, check your "
                                   "import file."));
        return;
    }
    int inserted = 0, edited = 0, refused = 0;
    bool askComma = true;
    bool termsChanged = false;
    try {
        dao::InTransaction([&](dao::Database&) {
            CPhotographsSet photographs;
            photographs.Open();
            LinkSets links;
            for (;;) {
                const std::optional<QString> line = readLine();
                if (!line)
                    break;
                if (unicode) {
                    ui::Message(QStringLiteral("Error 239583: KAVROBase expects the filter file in ANSI-Format.\n")
                                + kAnsiHelp);
                    throw Stop{};
                }
                if (tooLong) {
                    ui::Message(QStringLiteral("Error 239584: The filter file contains lines with more than 1000 "
                                               "characters.\nKAVROBase cannot interpret such long lines."));
                    throw Stop{};
                }
                QString rest = line->trimmed();
                if (rest.isEmpty())
                    continue;
                links.Open();
                termsChanged = true;
                // The values of the positions the row reaches, by keyword index.
                std::map<int, dao::Value> values;
                std::vector<int> unassigned;
                int position = 0;
                QString path;
                while (!rest.isEmpty() && position < int(columns.size())) {
                    const QString text = CCommonFunctions::NextCsvField(rest).trimmed();
                    const int k = columns[size_t(position++)];
                    if (k < 0) {
                        unassigned.push_back(position);
                        continue;
                    }
                    if (k == kPathKeyword)
                        path = text;
                    values[k] = ValueOf(kKeywords[k], text, links, askComma);
                }
                for (int p = position + 1; p <= int(columns.size()); ++p)
                    if (columns[size_t(p - 1)] < 0)
                        unassigned.push_back(p);
                for (size_t i = 0; i < unassigned.size(); ++i)
                    ui::Message(QStringLiteral("Error 392875: No correct offset found!"));
                if (path.isEmpty()) {
                    ++refused;
                    continue;
                }
                const bool found = photographs.FindFirst(QStringLiteral("[URL]=") + dao::QuoteText(path));
                try {
                    if (found) {
                        photographs.Edit();
                    } else {
                        photographs.AddNew();
                        // The header's columns that the row does not reach take their row defaults.
                        for (int k : columns)
                            if (k >= 0 && !values.count(k))
                                photographs.SetFieldValue(QString::fromLatin1(kKeywords[k].column),
                                                          RowDefault(kKeywords[k]));
                        if (!values.count(4))
                            photographs.SetFieldValue(QStringLiteral("[SpeciesName]"), RowDefault(kKeywords[4]));
                    }
                    for (const auto& [k, value] : values)
                        photographs.SetFieldValue(QString::fromLatin1(kKeywords[k].column), value);
                    photographs.Update();
                } catch (const dao::Error& e) {
                    if (photographs.GetEditMode() != dao::dbEditNone)
                        photographs.CancelUpdate();
                    QString report = QStringLiteral("Message 392836: Record update failt.\n\n") + e.Description()
                                     + QStringLiteral("\n\n");
                    for (size_t i = 0; i < std::size(kReportLabels); ++i) {
                        const auto [label, k] = kReportLabels[i];
                        const auto v = values.find(k);
                        report += QLatin1String(label)
                                  + (v != values.end() ? v->second.ToText() : QString::fromLatin1(kKeywords[k].rowDefault));
                        if (i + 1 < std::size(kReportLabels))
                            report += u'\n';
                    }
                    ui::Message(report, ui::Buttons::Ok, ui::Icon::Information);
                    throw Stop{};
                }
                ++(found ? edited : inserted);
            }
            photographs.Close();
        });
    } catch (const Stop&) {
        wait.reset();
        ui::Message(QStringLiteral("Canceled\nNothing has been imported."));
        return;
    } catch (const dao::Error& e) {
        wait.reset();
        ui::Message(QStringLiteral("Nothing has been imported.\n") + e.Description(), ui::Buttons::Ok,
                    ui::Icon::Warning);
        return;
    }
    file.close();
    if (termsChanged && host.refillTermLists)
        host.refillTermLists();
    if (CountPhotographs(QString()) == 0) {
        ui::Message(QStringLiteral("Error 239235: Impossible case!"));
        return;
    }
    if (host.refresh)
        host.refresh(CurrentId(host), CH_EDIT_MANY);
    wait.reset();
    QString text = QString::asprintf("Done.\n%d new records have been inserted\n%d records have been edited.",
                                     inserted, edited);
    if (refused > 0)
        text += QString::asprintf("\n%d rows without a path of file have been refused.", refused);
    ui::Message(text);
}

} // namespace photos

QStringList importkeywords::Photographs()
{
    QStringList keywords;
    for (const photos::Keyword& k : photos::kKeywords)
        keywords << QString::fromLatin1(k.keyword);
    return keywords;
}
