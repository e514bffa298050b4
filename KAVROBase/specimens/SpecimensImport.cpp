// The csv import of the specimens form: a ';'-separated ANSI file whose first row names
// the columns by fixed keywords; every further row inserts a specimen or updates the one
// of the same collection number and date, and supplies [WorkNames], [Families] and
// [Genera]. The whole file goes in one transaction: a stop leaves the database as it was.
#include "SpecimensFormView.h"

#include "workspace/Workspace.h"
#include "views/ImportRows.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/FamiliesSet.h"
#include "schema/GeneraSet.h"
#include "schema/SpecimensSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QDate>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <optional>

namespace {

enum class Kind { Text, Bool, Int, Double, Key, Family };

struct Keyword {
    const char* keyword;
    const char* column;
    Kind kind;
};

constexpr Keyword kKeywords[] = {
    {"Collection number", "[CollectionNumber]", Kind::Key},
    {"Date", "[ChangeDate]", Kind::Key},
    {"Selection", "[Selection]", Kind::Bool},
    {"Numerical order", "[NumericOrder]", Kind::Double},
    {"External collection number", "[External_FNR]", Kind::Text},
    {"Erroneous number", "[ErroneousNumber]", Kind::Text},
    {"cf (genus)", "[CfGenus]", Kind::Bool},
    {"Genus", "[Genus]", Kind::Text},
    {"cf (epithet)", "[CfEpithet]", Kind::Bool},
    {"Epithet", "[Epithet]", Kind::Text},
    {"Author (epithet)", "[AuthorEpithet]", Kind::Text},
    {"SubSpecies", "[SubSpecies]", Kind::Text},
    {"Author (subspecies)", "[AuthorSsp]", Kind::Text},
    {"Variety", "[Variety]", Kind::Text},
    {"Author (variety)", "[AuthorVar]", Kind::Text},
    {"Species name", "[SpeciesName]", Kind::Text},
    {"Field name", "[Fieldname]", Kind::Text},
    {"Determined by", "[DeterminedBy]", Kind::Text},
    {"Date of identification", "[IDDate]", Kind::Text},
    {"Type of material code", "[TypeOfMaterialCode]", Kind::Text},
    {"Number of living plants", "[NumberOfLivingPlants]", Kind::Int},
    {"Number of living plants 2nd gen.", "[LivPlants2ndGen]", Kind::Int},
    {"Number of herbarium specimens", "[NumberOfHerbariumSpecimen]", Kind::Int},
    {"Herbarium", "[Herbarium]", Kind::Text},
    {"Herbarium ID", "[HerbariumID]", Kind::Text},
    {"Fruits", "[Fruits]", Kind::Bool},
    {"State of fruits", "[StateOfFruits]", Kind::Text},
    {"Living plant material", "[LivingPlantMaterial]", Kind::Bool},
    {"State of processing", "[StateOfProcessing]", Kind::Text},
    {"Location", "[Location]", Kind::Text},
    {"Photo", "[Photo]", Kind::Text},
    {"Label locality", "[EtikettLocality]", Kind::Bool},
    {"Label geomorphology", "[EtikettGeomorph]", Kind::Bool},
    {"Label landscape", "[EtikettLandscape]", Kind::Bool},
    {"Label slope position", "[EtikettSlopePosition]", Kind::Bool},
    {"Label habitat", "[EtikettHabitat]", Kind::Bool},
    {"Label altitude", "[EtikettAltitude]", Kind::Bool},
    {"Label latitude", "[EtikettLatitude]", Kind::Bool},
    {"Label longitude", "[EtikettLongitude]", Kind::Bool},
    {"Label plot number", "[EtikettPlotnumber]", Kind::Bool},
    {"Label life form", "[EtikettLifeForm]", Kind::Bool},
    {"Label growth form", "[EtikettGrowthForm]", Kind::Bool},
    {"Label flower colour", "[EtikettFlowerColour]", Kind::Bool},
    {"Notes", "[Notes]", Kind::Text},
    {"Family", nullptr, Kind::Family},
};

const QString kAnsiHelp = QStringLiteral(
    "The current filter file probably contains UNICODE characters.\nPlease save your file in ANSI-Format.\n"
    "For instance: The Microsoft Notepad-Editor will do this\nif you execute a 'Save as' action and choose the "
    "'Code'-Option in\nthe printer dialog.\n");

// The leading number of a text ("12 plants" -> 12, "12.5.1" -> 12.5), 0 without one.
QString LeadingNumber(const QString& v, bool decimal)
{
    int end = 0;
    if (end < v.size() && (v[end] == u'-' || v[end] == u'+'))
        ++end;
    bool point = !decimal;
    while (end < v.size() && (v[end].isDigit() || (!point && v[end] == u'.'))) {
        point = point || v[end] == u'.';
        ++end;
    }
    return v.left(end);
}

dao::Value Convert(Kind kind, const QString& v)
{
    switch (kind) {
    case Kind::Bool: return dao::Value(v == QLatin1String("true"));
    case Kind::Int: {
        const int n = LeadingNumber(v, false).toInt();
        return dao::Value(int32_t(std::clamp(n, -32768, 32767)));
    }
    case Kind::Double: return dao::Value(LeadingNumber(v, true).toDouble());
    default: return dao::Value(v);
    }
}

struct Stop {};

} // namespace

void CSpecimensFormView::ImportCsvFile()
{
    if (!m_pSet)
        return;
    Profile profile;
    CDialogSelectFile dlg;
    dlg.m_strCaption = QStringLiteral("Import data from csv-file to view [Specimens]");
    dlg.m_strHelpStem = QStringLiteral("CSV_ImportSpecimens");
    dlg.m_strFileName = profile.GetString(
        "Specimens", "Import", CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + "Import.txt");
    dlg.m_strInfo = QStringLiteral(
        "With this function you can import records which are stored in a csv-file.\nThe separator is the semicolon "
        "';'.\n\nThe first row must contain one or more field names of the view [Specimens]. Valid field names are "
        "listed in the help.\n\nThe order of field names may be arbitrary.");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const QString path = dlg.m_strFileName;
    profile.WriteString("Specimens", "Import", path);
    ui::WaitCursor wait;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ui::Message("Error 239370: File " + path + " does not exist!");
        return;
    }
    QStringDecoder ansi("windows-1252");
    if (!importrows::ChooseDecoder(file, ansi))
        return;
    auto readLine = [&](bool& tooLong, bool& unicode) { return importrows::ReadAnsiLine(file, ansi, tooLong, unicode); };
    bool tooLong = false, unicode = false;
    const std::optional<QString> header = readLine(tooLong, unicode);
    if (header && unicode) {
        ui::Message("Error 239290: KAVROBase expects the filter file in ANSI-Format.\n" + kAnsiHelp);
        return;
    }
    if (header && tooLong) {
        ui::Message(QStringLiteral("Error 239285: The file contains lines with more than 1000 characters.\n"
                                   "KAVROBase cannot interpret such long lines."));
        return;
    }
    const QString kMissingKey = QStringLiteral(
        "Message 349738: The keyword 'Collection number' can't be found.\nPlease, check your import file.");
    if (!header || header->isEmpty()) {
        ui::Message(kMissingKey);
        return;
    }
    // Position (from 1) -> keyword; a repeated keyword keeps its later position.
    std::map<int, const Keyword*> columns;
    std::map<const Keyword*, int> positionOf;
    const QStringList pieces = header->split(u';');
    for (int i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i].trimmed();
        const Keyword* found = nullptr;
        for (const Keyword& k : kKeywords)
            if (piece == QLatin1String(k.keyword)) {
                found = &k;
                break;
            }
        if (!found) {
            ui::Message("The keyword\n" + piece + "\ncan't be interpreted. Please, check your import file.\n");
            return;
        }
        if (auto old = positionOf.find(found); old != positionOf.end())
            columns.erase(old->second);
        positionOf[found] = i + 1;
        columns[i + 1] = found;
    }
    if (!positionOf.count(&kKeywords[0])) {
        ui::Message(kMissingKey);
        return;
    }
    int updated = 0, inserted = 0, total = 0, refused = 0;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        CSpecimensSet specimens;
        specimens.Open();
        CWorkNamesSet names;
        names.Open();
        CFamiliesSet families;
        families.Open();
        CGeneraSet genera;
        genera.Open();
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        if (specimens.IsEOF()) {
            specimens.AddNew();
            specimens.m_CollectionNumber = QStringLiteral("new000");
            specimens.m_ChangeDate = today;
            specimens.Update();
        }
        if (names.IsEOF()) {
            names.AddNew();
            names.m_SpeciesName = QStringLiteral("new000");
            names.SetFieldValue(QStringLiteral("[PicklistSpecies]"), dao::Value(true));
            names.Update();
        }
        if (families.IsEOF()) {
            families.AddNew();
            families.SetFieldValue(QStringLiteral("[Family]"), dao::Value(QStringLiteral("unknown")));
            families.SetFieldValue(QStringLiteral("[Order]"), dao::Value(QStringLiteral("unknown")));
            families.Update();
        }
        if (genera.IsEOF()) {
            genera.AddNew();
            genera.SetFieldValue(QStringLiteral("[Genus]"), dao::Value(QStringLiteral("unknown")));
            genera.SetFieldValue(QStringLiteral("[Family]"), dao::Value(QStringLiteral("unknown")));
            genera.Update();
        }
        for (;;) {
            std::optional<QString> line = readLine(tooLong, unicode);
            if (!line)
                break;
            if (unicode) {
                ui::Message("Error 198603: KAVROBase expects the csv file in ANSI-Format.\n" + kAnsiHelp);
                throw Stop{};
            }
            if (tooLong) {
                ui::Message(QStringLiteral("Error 426388: The csv file contains lines with more than 1000 "
                                           "characters.\nKAVROBase cannot interpret such long lines."));
                throw Stop{};
            }
            QString rest = line->trimmed();
            if (rest.isEmpty())
                continue;
            QString number, date, family = QStringLiteral("unknown"), species, genus;
            std::map<int, dao::Value> values;
            int fields = 0;
            while (!rest.isEmpty()) {
                const QString value = CCommonFunctions::NextCsvField(rest);
                ++fields;
                auto c = columns.find(fields);
                if (c == columns.end())
                    continue;
                const Keyword& k = *c->second;
                if (&k == &kKeywords[0]) {
                    number = value;
                } else if (&k == &kKeywords[1]) {
                    date = value;
                } else if (k.kind == Kind::Family) {
                    if (!value.isEmpty() && CStammDatenFunktionen::InsertTermIfMissing(families, "[Family]", value))
                        family = value;
                } else if (QLatin1String(k.column) == QLatin1String("[SpeciesName]")) {
                    if (!value.isEmpty() && CStammDatenFunktionen::InsertTermIfMissing(names, "[SpeciesName]", value))
                        species = value;
                    values[fields] = dao::Value(species);
                } else {
                    if (QLatin1String(k.column) == QLatin1String("[Genus]"))
                        genus = value;
                    values[fields] = Convert(k.kind, value);
                }
            }
            // A row without a collection number has no key of its own: it is not imported.
            if (number.isEmpty()) {
                ++refused;
                continue;
            }
            if (specimens.FindFirst("[CollectionNumber]=" + dao::QuoteText(number)
                                    + " AND [ChangeDate]=" + dao::QuoteText(date))) {
                specimens.Edit();
                ++updated;
            } else {
                specimens.AddNew();
                specimens.m_CollectionNumber = number;
                specimens.m_ChangeDate = date;
                ++inserted;
            }
            for (const auto& [pos, value] : values)
                specimens.SetFieldValue(QString::fromLatin1(columns[pos]->column), value);
            if (!genus.isEmpty() && !genera.FindFirst("[Genus]=" + dao::QuoteText(genus))) {
                genera.AddNew();
                genera.SetFieldValue(QStringLiteral("[Genus]"), dao::Value(genus));
                genera.SetFieldValue(QStringLiteral("[Family]"), dao::Value(family));
                genera.Update();
            }
            specimens.Update();
            ++total;
        }
        db.CommitTrans();
    } catch (const Stop&) {
        db.Rollback();
        ui::Message(QStringLiteral("Canceled"));
        return;
    } catch (const dao::Error& e) {
        db.Rollback();
        ui::Message(e.Description());
        return;
    }
    file.close();
    const int32_t id = CurrentId();
    m_pSet->Requery();
    if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
        ui::Message(QStringLiteral("Error 239232: Impossible case!"));
        return;
    }
    if (id < 0 || !m_pSet->FindFirst("[ID]=" + QString::number(id)))
        m_pSet->MoveFirst();
    m_varBookmark = m_pSet->GetBookmark();
    m_strRecordCount = QString::asprintf("%ld", m_pSet->GetRecordCount());
    ShowSpecimenRecord();
    AnnounceChange(CH_COPY);
    QString text = QStringLiteral("Done.\n\n");
    if (updated > 0)
        text += QString::number(updated)
                + (updated == 1 ? QStringLiteral(" record has been updated.\n") : QStringLiteral(" records have been updated.\n"));
    if (inserted > 0)
        text += QString::number(inserted)
                + (inserted == 1 ? QStringLiteral(" new record has been inserted.") : QStringLiteral(" new records have been inserted."))
                + "\n";
    if (total > 0)
        text += QString::number(total)
                + (total == 1 ? QStringLiteral(" record has been imported in total.\n")
                              : QStringLiteral(" records have been imported in total.\n"));
    else
        text += QStringLiteral("No record has been imported.\n");
    if (refused > 0)
        text += QString::number(refused) + QStringLiteral(" row(s) without a collection number have not been imported.\n");
    ui::Message(text);
}
