// The Turboveg XML import. Codes travel from pass to pass in [TextTemp_1] of the work
// names and of the five master tables that the file's code lists fill: pass 1 and pass 2
// write the file's code of every name or term met there (after the codes of earlier
// imports were cleared), pass 3 finds a name or term by its code. The sixteen other code
// lists live in memory for the run.
#include "exchange/turboveg/TurbovegXmlImport.h"

#include "exchange/turboveg/TurbovegCommon.h"
#include "exchange/turboveg/TurbovegXmlReading.h"

#include "analyse/listtools/ProgressStep.h"
#include "views/PlotRecord.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/StatementInt.h"
#include "dialogs/DialogSelectFile.h"
#include "dialogs/DialogWorkInProcess.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/AdministrationUnitsSet.h"
#include "schema/CountriesSet.h"
#include "schema/HabitatsSet.h"
#include "schema/LandscapesSet.h"
#include "schema/LndscpElementsSet.h"
#include "schema/ObservatoriesSet.h"
#include "schema/PlotsSet.h"
#include "schema/ReleveStructureSet.h"
#include "schema/RelevesSet.h"
#include "schema/ResponsiblePersonsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"

#include <QHash>
#include <QProgressBar>

#include <algorithm>
#include <array>

namespace exchange {

namespace {

using namespace turboveg;

const QString kUnknown = QStringLiteral("unknown");

// The sixteen look-up lists kept in memory.
enum List : int {
    kCover, kDistrict, kBiome, kStratigraf, kGravel, kSmallStones, kMediumStones, kLargeStones, kRock,
    kSlope, kGrowingZone, kLithology, kSoil, kErosion, kSurfaceCrust, kDisturbance, kListCount
};
// The five code lists that go into master tables.
enum Master : int { kCountries, kRegions, kAuthors, kLandscapes, kLandscapeElements, kMasterCount };

// The 21 code-list sections of pass 2, in the order their lines are examined.
struct Section {
    const char* name;   // the marker without "<" and ">"
    int list;           // a look-up list, or -1
    int master;         // a master table, or -1
};
constexpr Section kSections[21] = {
    {"Coverscale_list", kCover, -1},     {"Country_list", -1, kCountries},
    {"Region_list", -1, kRegions},       {"District_list", kDistrict, -1},
    {"Author_list", -1, kAuthors},       {"Biome_vegt_list", kBiome, -1},
    {"Stratigraf_list", kStratigraf, -1}, {"Gravel_list", kGravel, -1},
    {"S_stone_list", kSmallStones, -1},  {"M_stone_list", kMediumStones, -1},
    {"L_stone_list", kLargeStones, -1},  {"Rock_list", kRock, -1},
    {"Ldscape_list", -1, kLandscapes},   {"L_topo_list", -1, kLandscapeElements},
    {"Slope_c_list", kSlope, -1},        {"Grow_pz_list", kGrowingZone, -1},
    {"Lithol_list", kLithology, -1},     {"Fao_soil_list", kSoil, -1},
    {"Erosion_list", kErosion, -1},      {"Sf_crust_list", kSurfaceCrust, -1},
    {"Disturb_list", kDisturbance, -1},
};

// The header keys resolved through a look-up list.
constexpr std::pair<const char*, int> kLookUpKeys[] = {
    {"district", kDistrict}, {"biome_vegt", kBiome},     {"stratigraf", kStratigraf},
    {"gravel", kGravel},     {"s_stone", kSmallStones},  {"m_stone", kMediumStones},
    {"l_stone", kLargeStones}, {"rock", kRock},          {"slope_c", kSlope},
    {"grow_pz", kGrowingZone}, {"lithol", kLithology},   {"fao_soil", kSoil},
    {"erosion", kErosion},   {"sf_crust", kSurfaceCrust}, {"disturb", kDisturbance},
};

// The species column of each Turboveg layer; layers 3 and 4 share one.
const char* LayerColumn(const QString& layer)
{
    static const std::pair<const char*, const char*> kLayers[] = {
        {"0", "[Birdview]"}, {"1", "[10002000]"}, {"2", "[05001000]"}, {"3", "[02000500]"},
        {"4", "[02000500]"}, {"5", "[01000200]"}, {"6", "[00500100]"}, {"7", "[00150050]"},
        {"8", "[00050015]"}, {"9", "[00000005]"},
    };
    for (const auto& [code, column] : kLayers)
        if (layer == QLatin1String(code))
            return column;
    return nullptr;
}

// The layer columns in the order in which the cover total adds them up.
const char* const kSumOrder[] = {"[00000005]", "[00050015]", "[00150050]", "[00500100]", "[01000200]",
                                 "[02000500]", "[05001000]", "[10002000]", "[20009999]"};

// The values of the relevé being read; names as in the file.
struct Header {
    QString releveNr, date, surfArea, altitude, covTotal, covShrubs, covHerbs, remarks, latitude, longitude,
        countryCode, authorCode, regionCode, coverScale, gpsAcc, gpsSett, observatory, hectare, rank,
        ldscapeCode, lTopoCode;
    std::array<QString, kListCount> listed;   // the values resolved through look-up lists
    QString country, administrationUnit, responsiblePerson, landscape, landscapeElement;

    // At "<header_data>": what each relevé sets anew; the rest stays from the one before.
    void Renew()
    {
        for (QString* s : {&releveNr, &date, &surfArea, &altitude, &covTotal, &covShrubs, &covHerbs, &remarks,
                           &latitude, &longitude, &countryCode, &authorCode, &regionCode, &gpsAcc, &gpsSett,
                           &responsiblePerson})
            s->clear();
        listed[kDistrict].clear();
        listed[kBiome].clear();
        country = administrationUnit = observatory = kUnknown;
        hectare = rank = QStringLiteral("-1");
    }
};

// The texts of the master terms as the tables take them.
QString PreparedTerm(int master, const QString& description, QString& shortDescription)
{
    shortDescription.clear();
    QString term;
    switch (master) {
    case kLandscapes: {
        term = CRechenFunktionen::CollapseDoubleBlanks(DecodeEntities(description));
        const qsizetype open = term.indexOf(u'(');
        if (open >= 0) {
            shortDescription = term.mid(open).remove(u'(').remove(u')').trimmed();
            term = term.left(open).trimmed();
        }
        term = term.left(40);
        break;
    }
    case kLandscapeElements:
        term = CRechenFunktionen::CollapseDoubleBlanks(DecodeEntities(description.trimmed())).trimmed().left(40);
        break;
    default:
        term = DecodeEntities(description).trimmed();
        break;
    }
    return term.trimmed().isEmpty() ? kUnknown : term;
}

class XmlImport {
public:
    explicit XmlImport(const QString& path) : m_path(path) {}

    // The passes in one transaction, after the checks of the whole file (lines, encoding,
    // its root element closed) and the backup offer; true when the run ended with "Done".
    bool Run();

private:
    void RunPasses();
    bool Step(const QString& text, int currentItem, double fraction);
    // Reads the file for a pass and hands over each line that `wanted` (given its bytes)
    // does not rule out; the lines left out are those the pass would pass over.
    void Pass(int pass, const std::function<bool(QByteArrayView)>& wanted,
              const std::function<void(const QString&)>& handle);
    void SpeciesListLine(const QString& line);
    void CodeListLine(const QString& line, std::array<bool, 21>& on);
    void WriteMasterTerm(int master, const QString& code, const QString& description);
    void ReleveLine(const QString& line);
    void HeaderLine(const QString& line);
    // The term of the first record whose [TextTemp_1] holds the code; "unknown" for an
    // empty code and a code the table lacks.
    QString ResolveCode(int master, const QString& code);
    // True when the table holds a record of the plot number (and of the date, when the
    // statement has a second parameter).
    static bool Exists(dao::detail::Statement& query, const QString& plot, const QString* date = nullptr);
    void WriteReleve();
    bool ShortValue(const QString& text, const char* column, short& value);
    void SpeciesEntry(const QString& line);
    // "Done", with the species whose covers of layers 3 and 4 were combined.
    QString DoneText() const;
    // False after its message.
    bool CheckFile();

    QString m_path;
    int m_lineCount = 0;

    dao::Database m_db;
    std::unique_ptr<CDialogWorkInProcess> m_progress;
    std::int64_t m_start = 0;
    double m_fraction = 0.0;
    double m_lastRemaining = kNoRemainingTime;
    bool m_stopped = false;

    std::unique_ptr<CWorkNamesSet> m_workNames;
    std::unique_ptr<CPlotsSet> m_plots;
    std::unique_ptr<CRelevesSet> m_releves;
    std::unique_ptr<CReleveStructureSet> m_structure;
    std::unique_ptr<CHabitatsSet> m_habitats;
    std::unique_ptr<CObservatoriesSet> m_observatories;
    std::unique_ptr<CSpeciesSet> m_species;        // the species records of one relevé
    std::array<std::unique_ptr<dao::Recordset>, kMasterCount> m_masters;
    // Pass 3 looks records up by their keys: a plot by its number, a relevé and a habitat
    // record by plot number and date, through the plot number's index (the few records of
    // a plot), whatever index the date has.
    std::unique_ptr<dao::detail::Statement> m_plotExists, m_releveExists, m_habitatExists;
    // The terms of the master codes met in pass 3, which changes no master table.
    std::array<QHash<QString, QString>, kMasterCount> m_resolved;

    // Pass 1: the work name of each species number of the file (the first record wins).
    struct Named {
        int32_t id;
        QString name;
    };
    QHash<QString, Named> m_speciesNames;
    // Pass 2.
    std::array<LookUpList, kListCount> m_lists;
    QString m_scaleCode;
    // Pass 3.
    Header m_header;
    bool m_headerOn = false;
    bool m_speciesOn = false;
    QString m_speciesPlot, m_speciesDate;           // the relevé m_species holds
    // A species record of that relevé, and what its entries of layers 3 and 4 (which
    // share one column) wrote in this run.
    struct SpeciesRecord {
        dao::Bookmark bookmark = 0;
        unsigned sharedLayers = 0;   // bit 0: layer 3, bit 1: layer 4
        double sharedCover = 0.0;
        bool combined = false;
    };
    QHash<QString, SpeciesRecord> m_speciesByName;  // by name
    int m_relevesRead = 0;                          // headers with a relevé number
    bool m_noReleves = false;
    QStringList m_combined;                         // "relevé number, date: species name"
};

const char* const kMasterColumns[kMasterCount] = {"[Country]", "[AdministrationUnit]", "[ResponsiblePerson]",
                                                   "[EnglishTerm]", "[EnglishTerm]"};
const char* const kMasterTables[kMasterCount] = {"Countries", "AdministrationUnits", "ResponsiblePersons",
                                                  "Landscapes", "LndscpElements"};

// A file whose bytes are not the text its declaration or byte-order mark names is refused
// whole: decoded, its names would be stored corrupted.
QString EncodingMessage(const XmlLineReader& reader)
{
    return QStringLiteral("Error 329763: ") + reader.EncodingRefusal() + QStringLiteral("\nNothing has been imported.");
}

bool XmlImport::CheckFile()
{
    XmlLineReader reader(m_path);
    if (!reader.Open()) {
        ui::Message(QStringLiteral("File ") + m_path + QStringLiteral(" can not be opened. Reason:\n")
                    + reader.ErrorString().left(1024));
        return false;
    }
    QString line;
    QByteArrayView raw;
    // The file's first element and whether it was closed: an export cut short ends before its
    // root element is closed; whatever follows the closed root is passed over.
    QByteArray root, closing;
    int open = 0;   // elements of the root's name open
    // A line that opens an element of the root's name and does not close it.
    const auto opensRoot = [&](QByteArrayView text) {
        const qsizetype n = root.size() + 1;
        return text.startsWith('<') && text.sliced(1).startsWith(QByteArrayView(root))
               && (text.size() == n || QChar::isSpace(uchar(text[n])) || text[n] == '>') && !text.endsWith("/>")
               && !text.endsWith(QByteArrayView(closing));
    };
    for (;;) {
        XmlLineReader::Status status = reader.ReadRaw(raw);
        // Only a line of as many bytes can reach the limit in characters.
        if (status == XmlLineReader::Status::Line && raw.size() + 2 >= kXmlLineLimit)
            status = reader.Decode(raw, line);
        switch (status) {
        case XmlLineReader::Status::Line: {
            ++m_lineCount;
            const QByteArrayView text = raw.trimmed();
            if (text.isEmpty() || text.startsWith("<?") || text.startsWith("<!"))
                continue;
            if (root.isEmpty() && text.startsWith('<') && text.size() > 1 && text[1] != '/') {
                qsizetype end = 1;
                while (end < text.size() && !QChar::isSpace(uchar(text[end])) && text[end] != '>' && text[end] != '/')
                    ++end;
                root = text.sliced(1, end - 1).toByteArray();
                closing = "</" + root + ">";
                open = opensRoot(text) ? 1 : 0;
            } else if (open > 0) {
                if (text.startsWith(QByteArrayView(closing)))
                    --open;
                else if (opensRoot(text))
                    ++open;
            }
            continue;
        }
        case XmlLineReader::Status::End:
            break;
        case XmlLineReader::Status::Unicode:
            ui::Message(QStringLiteral("Error 329754: KAVROBase expects the filter file in ANSI-Format.\n") + UnicodeLines());
            return false;
        case XmlLineReader::Status::TooLong:
            ui::Message(QStringLiteral("Error 329755: The file contains lines with more than 2000 characters.\n"
                                       "KAVROBase cannot interpret such long lines."));
            return false;
        case XmlLineReader::Status::Encoding:
            ui::Message(EncodingMessage(reader));
            return false;
        case XmlLineReader::Status::Failed:
            ui::Message(QStringLiteral("File ") + m_path + QStringLiteral(" can not be opened. Reason:\n")
                        + reader.ErrorString().left(1024));
            return false;
        }
        break;
    }
    if (open > 0) {
        ui::Message(QStringLiteral("Error 329756: The file ends before its element <") + QString::fromLatin1(root)
                    + QStringLiteral("> is closed: it is not a whole Turboveg export.\nNothing has been imported."));
        return false;
    }
    return true;
}

bool XmlImport::Step(const QString& text, int currentItem, double fraction)
{
    if (!UpdateProgressDialog(m_start, fraction, currentItem, m_lineCount, &m_lastRemaining, text, QString(),
                              m_progress.get()))
        m_stopped = true;
    return !m_stopped;
}

bool XmlImport::Run()
{
    m_progress = std::make_unique<CDialogWorkInProcess>();
    m_progress->m_strCaption = QStringLiteral("Import Turboveg XML");
    m_progress->m_strLineOne = QStringLiteral("X ");
    m_progress->m_strBottomRight = QString::asprintf("max item %d", 1);
    m_progress->Create();
    if (m_progress->m_progress)
        m_progress->m_progress->setValue(0);
    m_start = ProgressClock();
    // The first step cannot stop the run.
    UpdateProgressDialog(m_start, 0.0, -1, 1, &m_lastRemaining, QStringLiteral("Starting..."), QString(),
                         m_progress.get());
    // The backup is offered once the file has passed its checks, before anything is written.
    if (!CheckFile() || !OfferBackupBeforeImport()) {
        m_progress.reset();
        return false;
    }
    m_start = ProgressClock();
    const bool done = RunInOneTransaction(
        m_db,
        [this] {
            RunPasses();
            // A file without any relevé is no Turboveg export this import can read.
            m_noReleves = !m_stopped && m_relevesRead == 0;
            return !m_stopped && !m_noReleves;
        },
        [this] {
            m_plotExists.reset();
            m_releveExists.reset();
            m_habitatExists.reset();
            m_species.reset();
            m_workNames.reset();
            m_plots.reset();
            m_releves.reset();
            m_structure.reset();
            m_habitats.reset();
            m_observatories.reset();
            for (auto& set : m_masters)
                set.reset();
        });
    m_progress.reset();
    if (done) {
        ui::Message(DoneText(), ui::Buttons::Ok, ui::Icon::Information);
    } else if (m_noReleves) {
        ui::Message(QStringLiteral("Message 329762: The file holds no relev\u00e9 that KAVROBase can read.\n"
                                   "Nothing has been imported."),
                    ui::Buttons::Ok, ui::Icon::Information);
    } else if (m_stopped) {
        ui::Message(QStringLiteral("Message 329761: The import has been stopped.\nNothing has been imported."),
                    ui::Buttons::Ok, ui::Icon::Information);
    }
    return done;
}

void XmlImport::RunPasses()
{
    if (!Step(QStringLiteral("Estimate effort..."), 0, 0.0))
        return;
    CStammDatenFunktionen::EnsureDefaultRecords();

    // Pass 1: the species list becomes work names.
    m_workNames = std::make_unique<CWorkNamesSet>(&m_db);
    // A mark that cannot be set has said why; the import ends with that one message.
    if (!CCommonFunctions::SetTextFieldInFilteredRecords(QStringLiteral("a"), *m_workNames, QStringLiteral("[WorkNames]"),
                                                         QStringLiteral("[TextTemp_1]"), false))
        throw EndOfImport();
    m_workNames->Open();
    bool inList = false;
    Pass(1, [&](QByteArrayView raw) { return inList || raw.contains("Species_list>"); }, [&](const QString& line) {
        if (line == QLatin1String("<Species_list>"))
            inList = true;
        else if (line == QLatin1String("</Species_list>"))
            inList = false;
        if (inList)
            SpeciesListLine(line);
    });
    m_workNames.reset();
    if (m_stopped)
        return;

    // Pass 2: the code lists. Codes of earlier imports never resolve a code of this file.
    m_masters = {std::make_unique<CCountriesSet>(&m_db), std::make_unique<CAdministrationUnitsSet>(&m_db),
                 std::make_unique<CResponsiblePersonsSet>(&m_db), std::make_unique<CLandscapesSet>(&m_db),
                 std::make_unique<CLndscpElementsSet>(&m_db)};
    for (size_t m = 0; m < kMasterCount; ++m) {
        if (!CCommonFunctions::SetTextFieldInFilteredRecords(QString(), *m_masters[m],
                                                             QStringLiteral("[%1]").arg(QLatin1String(kMasterTables[m])),
                                                             QStringLiteral("[TextTemp_1]"), false))
            throw EndOfImport();
        m_masters[m]->Open();
    }
    std::array<bool, 21> on{};
    m_scaleCode.clear();
    Pass(
        2,
        [&](QByteArrayView raw) {
            return raw.contains("_list>") || std::any_of(on.begin(), on.end(), [](bool b) { return b; });
        },
        [&](const QString& line) { CodeListLine(line, on); });
    if (m_stopped)
        return;

    // Pass 3: the relevés.
    m_plots = std::make_unique<CPlotsSet>(&m_db);
    m_releves = std::make_unique<CRelevesSet>(&m_db);
    m_structure = std::make_unique<CReleveStructureSet>(&m_db);
    m_habitats = std::make_unique<CHabitatsSet>(&m_db);
    m_observatories = std::make_unique<CObservatoriesSet>(&m_db);
    m_species = std::make_unique<CSpeciesSet>(&m_db);
    for (dao::Recordset* set : std::initializer_list<dao::Recordset*>{m_plots.get(), m_releves.get(), m_structure.get(),
                                                                      m_habitats.get(), m_observatories.get()})
        set->Open();
    // "+" keeps the date's comparison (its collation) but not its index.
    m_plotExists = std::make_unique<dao::detail::Statement>(
        m_db.Handle(), QStringLiteral("SELECT 1 FROM [Plots] WHERE [PlotNumber]=?1 LIMIT 1"));
    m_releveExists = std::make_unique<dao::detail::Statement>(
        m_db.Handle(), QStringLiteral("SELECT 1 FROM [Releves] WHERE [PlotNumber]=?1 AND +[Date]=?2 LIMIT 1"));
    m_habitatExists = std::make_unique<dao::detail::Statement>(
        m_db.Handle(), QStringLiteral("SELECT 1 FROM [Habitats] WHERE [PlotNumber]=?1 AND +[Date]=?2 LIMIT 1"));
    Pass(
        3,
        [&](QByteArrayView raw) {
            return m_headerOn || raw.contains("_data>") || (m_speciesOn && raw.contains("<standard_record nr="));
        },
        [&](const QString& line) { ReleveLine(line); });
    if (m_stopped)
        return;
    m_species.reset();
}

void XmlImport::Pass(int pass, const std::function<bool(QByteArrayView)>& wanted,
                     const std::function<void(const QString&)>& handle)
{
    static const char* const kTexts[3] = {"Read species list", "Read section abbreviations and descriptions",
                                          "Read relev\u00e9 data, species and cover"};
    XmlLineReader reader(m_path);
    if (!reader.Open()) {
        ui::Message(QStringLiteral("File ") + m_path + QStringLiteral(" can not be opened. Reason:\n")
                    + reader.ErrorString().left(1024));
        throw EndOfImport();
    }
    const double lines = m_lineCount > 0 ? double(m_lineCount) : 1.0;
    QString line;
    QByteArrayView raw;
    for (int number = 1;; ++number) {
        XmlLineReader::Status status = reader.ReadRaw(raw);
        if (status == XmlLineReader::Status::End)
            return;
        const bool needed = status == XmlLineReader::Status::Line && wanted(raw);
        if (needed)
            status = reader.Decode(raw, line);
        // The file was tested whole before; it changed since.
        if (status != XmlLineReader::Status::Line) {
            const char* const place = pass == 1 ? "329754" : "329757";
            if (status == XmlLineReader::Status::Unicode)
                ui::Message(QStringLiteral("Error %1: KAVROBase expects the filter file in ANSI-Format.\n")
                                .arg(QLatin1String(place)) + UnicodeLines());
            else if (status == XmlLineReader::Status::TooLong)
                ui::Message(QStringLiteral("Error %1: The file contains lines with more than 2000 characters.\n"
                                           "KAVROBase cannot interpret such long lines.")
                                .arg(QLatin1String(pass == 1 ? "329755" : "329758")));
            else if (status == XmlLineReader::Status::Encoding)
                ui::Message(EncodingMessage(reader));
            else
                ui::Message(reader.ErrorString());
            throw EndOfImport();
        }
        if (pass < 3 && number % 1000 == 0) {
            m_fraction += 0.05 / lines;
            if (!Step(QString::fromUtf8(kTexts[pass - 1]), int(m_lineCount * m_fraction), m_fraction))
                return;
        } else if (pass == 3 && number % 100 == 0) {
            m_fraction = std::max(m_fraction, number / lines);
            if (!Step(QString::fromUtf8(kTexts[2]), number, m_fraction))
                return;
        }
        if (needed)
            handle(line);
    }
}

// --- pass 1 ---

void XmlImport::SpeciesListLine(const QString& line)
{
    if (!line.contains(QLatin1String("nr=")) || !line.contains(QLatin1String("name=")))
        return;
    const QString number = FixedNeighbourValue(line, QStringLiteral("nr"), QStringLiteral("code"));
    const QString name = DecodeEntities(FixedNeighbourValue(line, QStringLiteral("name"), QStringLiteral("author"))).trimmed();
    if (name.isEmpty())
        return;
    CWorkNamesSet& set = *m_workNames;
    try {
        if (FindByText(set, QStringLiteral("[SpeciesName]"), name)) {
            set.Edit();
        } else {
            set.AddNew();
            set.SetFieldValue(QStringLiteral("[SpeciesName]"), name);
        }
        set.SetFieldValue(QStringLiteral("[TextTemp_1]"), number);
        set.SetFieldValue(QStringLiteral("[TextTemp_2]"), QStringLiteral("a"));
        set.Update();
        // The record written: the one found, or the one just added.
        set.SetBookmark(set.GetLastModifiedBookmark());
        const int32_t id = set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
        const QString key = NoCaseKey(number);
        if (!number.isEmpty()) {
            auto it = m_speciesNames.find(key);
            if (it == m_speciesNames.end())
                m_speciesNames.insert(key, Named{id, set.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText()});
            else if (id < it->id)
                *it = Named{id, set.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText()};
        }
    } catch (const dao::Error& e) {
        // Passed over, the name's species entries would add nothing: the import ends, as
        // when a relevé's records cannot be written.
        if (set.GetEditMode() != dao::dbEditNone)
            set.CancelUpdate();
        ui::Message(QStringLiteral("Error 533842: The species name '") + name
                    + QStringLiteral("' cannot be written to [WorkNames]:\n") + e.Description());
        throw EndOfImport();
    }
}

// --- pass 2 ---

void XmlImport::CodeListLine(const QString& line, std::array<bool, 21>& on)
{
    for (size_t s = 0; s < 21; ++s) {
        const QLatin1StringView name(kSections[s].name);
        if (line.size() == name.size() + 2 && line.startsWith(u'<') && line.endsWith(u'>')
            && QStringView(line).mid(1, name.size()) == name)
            on[s] = true;
        else if (line.size() == name.size() + 3 && line.startsWith(QLatin1String("</")) && line.endsWith(u'>')
                 && QStringView(line).mid(2, name.size()) == name)
            on[s] = false;
    }
    for (size_t s = 0; s < 21; ++s) {
        if (!on[s])
            continue;
        const Section& section = kSections[s];
        if (section.list == kCover) {
            if (line.contains(QLatin1String("<code>"))) {
                const qsizetype end = line.indexOf(QLatin1String("</code>"));
                m_scaleCode = end >= 6 ? line.mid(6, end - 6) : QString();
            }
            AddLookUpListItem(line, QStringLiteral("percentage"), m_scaleCode, m_lists[kCover]);
        } else if (section.list >= 0) {
            AddLookUpListItem(line, QStringLiteral("description"), QString(), m_lists[size_t(section.list)]);
        } else if (line.contains(QLatin1String("code=")) && line.contains(QLatin1String("description="))) {
            WriteMasterTerm(section.master, FixedNeighbourValue(line, QStringLiteral("code"), QStringLiteral("description")),
                            FixedNeighbourValue(line, QStringLiteral("description"), QString()));
        }
    }
}

void XmlImport::WriteMasterTerm(int master, const QString& code, const QString& description)
{
    QString shortDescription;
    const QString term = PreparedTerm(master, description, shortDescription);
    dao::Recordset& set = *m_masters[size_t(master)];
    const QString column = QLatin1String(kMasterColumns[master]);
    if (FindByText(set, column, term)) {
        set.Edit();
    } else {
        set.AddNew();
        set.SetFieldValue(column, term);
        if (master == kLandscapes)
            set.SetFieldValue(QStringLiteral("[ShortDescription]"), shortDescription);
    }
    set.SetFieldValue(QStringLiteral("[TextTemp_1]"), code);
    set.SetFieldValue(QStringLiteral("[TextTemp_2]"), QStringLiteral("a"));
    set.Update();
}

// --- pass 3 ---

void XmlImport::ReleveLine(const QString& line)
{
    if (line == QLatin1String("<header_data>")) {
        m_headerOn = true;
        m_header.Renew();
    } else if (line == QLatin1String("</header_data>")) {
        m_headerOn = false;
        WriteReleve();
    }
    if (line == QLatin1String("<species_data>"))
        m_speciesOn = true;
    else if (line == QLatin1String("</species_data>"))
        m_speciesOn = false;
    if (m_headerOn)
        HeaderLine(line);
    if (m_speciesOn && line.contains(QLatin1String("<standard_record nr=")))
        SpeciesEntry(line);
}

QString XmlImport::ResolveCode(int master, const QString& code)
{
    if (code.isEmpty())
        return kUnknown;
    QHash<QString, QString>& resolved = m_resolved[size_t(master)];
    const auto known = resolved.constFind(code);
    if (known != resolved.constEnd())
        return *known;
    dao::Recordset& set = *m_masters[size_t(master)];
    const QString term = FindByText(set, QStringLiteral("[TextTemp_1]"), code)
                             ? set.GetFieldValue(QLatin1String(kMasterColumns[master])).ToText()
                             : kUnknown;
    resolved.insert(code, term);
    return term;
}

bool XmlImport::Exists(dao::detail::Statement& query, const QString& plot, const QString* date)
{
    query.Reset();
    query.BindText(1, plot);
    if (date)
        query.BindText(2, *date);
    const bool found = query.Step();
    query.Reset();
    return found;
}

void XmlImport::HeaderLine(const QString& line)
{
    Header& h = m_header;
    const XmlElement e = ParseElement(line);
    if (e.Has(QStringLiteral("releve_nr"))) {
        h.releveNr = e.Attribute(QStringLiteral("releve_nr"));
        h.countryCode = e.Attribute(QStringLiteral("country"));
        h.coverScale = e.Attribute(QStringLiteral("coverscale"));
        h.authorCode = e.Attribute(QStringLiteral("author"));
        h.date = e.Attribute(QStringLiteral("date"));
        h.surfArea = e.Attribute(QStringLiteral("surf_area"));
        h.altitude = e.Attribute(QStringLiteral("altitude"));
        h.covTotal = e.Attribute(QStringLiteral("cov_total"));
        h.covShrubs = e.Attribute(QStringLiteral("cov_shrubs"));
        h.covHerbs = e.Attribute(QStringLiteral("cov_herbs"));
        h.remarks = DecodeEntities(e.Attribute(QStringLiteral("remarks")));
        h.country = ResolveCode(kCountries, h.countryCode);
        h.responsiblePerson = ResolveCode(kAuthors, h.authorCode);
        if (h.altitude.isEmpty())
            h.altitude = QStringLiteral("-999");
        return;
    }
    const QString key = e.Attribute(QStringLiteral("name"));
    if (key.isEmpty())
        return;
    const QString value = e.Attribute(QStringLiteral("value"));
    if (key == QLatin1String("latitude")) {
        h.latitude = value;
    } else if (key == QLatin1String("longitude")) {
        h.longitude = value;
    } else if (key == QLatin1String("region")) {
        h.regionCode = value;
        h.administrationUnit = ResolveCode(kRegions, value);
    } else if (key == QLatin1String("gps_acc")) {
        h.gpsAcc = value;
    } else if (key == QLatin1String("gps_sett")) {
        h.gpsSett = value;
    } else if ((key == QLatin1String("ha") || key == QLatin1String("rank"))
               && e.Attribute(QStringLiteral("ispredefined")) == QLatin1String("false")) {
        if (key == QLatin1String("rank")) {
            h.rank = value;
            return;
        }
        const qsizetype dot = value.indexOf(u'.');
        h.hectare = dot < 0 ? value : value.mid(dot + 1);
        h.observatory = dot < 0 ? QString() : value.left(dot).trimmed();
        if (h.observatory.isEmpty())
            h.observatory = kUnknown;
        CObservatoriesSet& obs = *m_observatories;
        if (!FindByText(obs, QStringLiteral("[ObservatoryID]"), h.observatory)) {
            obs.AddNew();
            obs.SetFieldValue(QStringLiteral("[ObservatoryID]"), h.observatory);
            obs.SetFieldValue(QStringLiteral("[ObservatoryName]"), kUnknown);
            obs.Update();
        }
    } else if (key == QLatin1String("ldscape")) {
        h.ldscapeCode = value;
        h.landscape = ResolveCode(kLandscapes, value);
    } else if (key == QLatin1String("l_topo")) {
        h.lTopoCode = value;
        h.landscapeElement = ResolveCode(kLandscapeElements, value);
    } else {
        for (const auto& [name, list] : kLookUpKeys) {
            if (key != QLatin1String(name))
                continue;
            QString text;
            if (LookUpItemDescription(key, value, QString(), line, m_lists[size_t(list)], text))
                h.listed[size_t(list)] = text;
            break;
        }
    }
}

bool XmlImport::ShortValue(const QString& text, const char* column, short& value)
{
    const long long v = num::LeadingLong(text);
    if (FitsShort(v)) {
        value = short(v);
        return true;
    }
    ui::Message(QStringLiteral("Message 533849: The value '") + text + QStringLiteral("' of ") + QLatin1String(column)
                + QStringLiteral(" of relev\u00e9 '") + m_header.releveNr
                + QStringLiteral("' lies outside the range of the field (-32768 to 32767).\n"
                                 "The plot keeps the default value."));
    return false;
}

void XmlImport::WriteReleve()
{
    const Header& h = m_header;
    if (h.releveNr.isEmpty())
        return;
    ++m_relevesRead;
    if (!Exists(*m_plotExists, h.releveNr)) {
        // The values the plot takes, checked before it is written.
        const double size = num::LeadingDouble(h.surfArea);
        short altitude = 0, hectare = 0, rank = 0;
        const bool hasAltitude = ShortValue(h.altitude, "[Altitude]", altitude);
        const bool hasHectare = ShortValue(h.hectare, "[KavHa]", hectare);
        const bool hasRank = ShortValue(h.rank, "[KavRank]", rank);
        QString notes;
        double latitude = 0.0, longitude = 0.0;
        for (const bool isLongitude : {false, true}) {
            const QString& text = isLongitude ? h.longitude : h.latitude;
            double& value = isLongitude ? longitude : latitude;
            DmsText dms;
            if (text.isEmpty())
                continue;
            if (!ReadDmsText(text, isLongitude, dms) || !CoordinateDegrees(dms, isLongitude, false, value)) {
                value = 0.0;
                notes += (notes.isEmpty() ? QString() : QStringLiteral("; "))
                         + (isLongitude ? QStringLiteral("Longitude: ") : QStringLiteral("Latitude: ")) + text;
            }
        }
        CPlotsSet& plots = *m_plots;
        try {
            plots.AddNew();
            kit::InitPlotRecord(3, h.releveNr, plots, nullptr);
            auto text = [&](const char* column, const QString& value) {
                if (!value.isEmpty())
                    plots.SetFieldValue(QLatin1String(column), value);
            };
            text("[Date]", h.date);
            text("[Country]", h.country);
            text("[AdministrationUnit]", h.administrationUnit);
            text("[Locality]", h.listed[kDistrict]);
            plots.SetFieldValue(QStringLiteral("[PlotSize]"), size);
            if (const std::optional<double> length = PlotLengthOfSize(size, 50.0))
                plots.SetFieldValue(QStringLiteral("[PlotLength]"), *length);
            if (hasAltitude)
                plots.SetFieldValue(QStringLiteral("[Altitude]"), altitude);
            plots.SetFieldValue(QStringLiteral("[LatiDecimalDegreeCenterPoint]"), latitude);
            plots.SetFieldValue(QStringLiteral("[LongDecimalDegreeCenterPoint]"), longitude);
            text("[NotesGeneral]", notes);
            text("[PointAccuracy]", h.gpsAcc);
            text("[GPSMap]", h.gpsSett);
            text("[KavObs]", h.observatory);
            if (hasHectare)
                plots.SetFieldValue(QStringLiteral("[KavHa]"), hectare);
            if (hasRank)
                plots.SetFieldValue(QStringLiteral("[KavRank]"), rank);
            text("[Biome]", h.listed[kBiome]);
            text("[Landscape]", h.landscape);
            text("[LndscpEl_ETerm]", h.landscapeElement);
            text("[NotesLocalTopo]", h.listed[kSlope]);
            plots.Update();
        } catch (const dao::Error& e) {
            plots.CancelUpdate();
            ui::Message(QStringLiteral("Error 533843:\n") + e.Description());
            throw EndOfImport();
        }
    }
    if (h.date.isEmpty())
        return;
    if (!Exists(*m_releveExists, h.releveNr, &h.date)) {
        const QString number = h.releveNr + u'_' + h.date;
        auto write = [&](dao::Recordset& set, const char* place, const std::function<void()>& fill) {
            try {
                set.AddNew();
                fill();
                set.Update();
            } catch (const dao::Error& e) {
                set.CancelUpdate();
                ui::Message(QStringLiteral("Error %1:\n").arg(QLatin1String(place)) + e.Description());
                throw EndOfImport();
            }
        };
        CRelevesSet& releves = *m_releves;
        write(releves, "533844", [&] {
            releves.SetFieldValue(QStringLiteral("[PlotNumber]"), h.releveNr);
            releves.SetFieldValue(QStringLiteral("[Date]"), h.date);
            releves.SetFieldValue(QStringLiteral("[ReleveNumber]"), number);
            releves.SetFieldValue(QStringLiteral("[ResponsiblePerson]"), h.responsiblePerson);
            if (!h.remarks.isEmpty())
                releves.SetFieldValue(QStringLiteral("[Notes]"), h.remarks);
        });
        const std::tuple<const char*, const char*, const QString*> rows[3] = {
            {"533845", "Total Cover", &h.covTotal}, {"533846", "shrubs", &h.covShrubs},
            {"533847", "Herbaceous", &h.covHerbs}};
        CReleveStructureSet& structure = *m_structure;
        for (const auto& row : rows) {
            const char* vegetationClass = std::get<1>(row);
            const QString* value = std::get<2>(row);
            write(structure, std::get<0>(row), [&] {
                structure.SetFieldValue(QStringLiteral("[ReleveNumber]"), number);
                structure.SetFieldValue(QStringLiteral("[VegetationClass]"), QString::fromLatin1(vegetationClass));
                structure.SetFieldValue(QStringLiteral("[LayerCode]"), QStringLiteral("Birdview"));
                structure.SetFieldValue(QStringLiteral("[Value]"), *value);
            });
        }
    }
    CHabitatsSet& habitats = *m_habitats;
    if (!Exists(*m_habitatExists, h.releveNr, &h.date)) {
        QString notes;
        const std::pair<int, const char*> parts[] = {
            {kGrowingZone, "Growing P-Zone: "}, {kErosion, "Erosion: "},        {kSurfaceCrust, "Surface crusting: "},
            {kDisturbance, "Disturbance: "},    {kGravel, "Gravel: "},          {kSmallStones, "Small stones: "},
            {kMediumStones, "Medium stones: "}, {kLargeStones, "Large stones: "}, {kRock, "Rocks: "}};
        for (const auto& [list, label] : parts) {
            const QString& value = h.listed[size_t(list)];
            if (!value.isEmpty())
                notes += (notes.isEmpty() ? QString() : QStringLiteral("; ")) + QLatin1String(label) + value;
        }
        try {
            habitats.AddNew();
            habitats.SetFieldValue(QStringLiteral("[PlotNumber]"), h.releveNr);
            habitats.SetFieldValue(QStringLiteral("[Date]"), h.date);
            habitats.SetFieldValue(QStringLiteral("[GeologicalFormation]"), h.listed[kStratigraf].left(25));
            habitats.SetFieldValue(QStringLiteral("[Lithology]"), h.listed[kLithology]);
            habitats.SetFieldValue(QStringLiteral("[SoilType]"), h.listed[kSoil]);
            habitats.SetFieldValue(QStringLiteral("[Notes]"), notes);
            habitats.Update();
        } catch (const dao::Error& e) {
            habitats.CancelUpdate();
            ui::Message(QStringLiteral("Error 533848:\n") + e.Description());
            throw EndOfImport();
        }
    }
}

void XmlImport::SpeciesEntry(const QString& line)
{
    const Header& h = m_header;
    const QString number = GetXmlAttributeValue(QStringLiteral("nr="), line);
    const QString coverCode = GetXmlAttributeValue(QStringLiteral("cover="), line);
    const QString layer = GetXmlAttributeValue(QStringLiteral("layer="), line);
    QString cover;
    if (!LookUpItemDescription(QStringLiteral("standard_record"), coverCode, h.coverScale, line, m_lists[kCover], cover))
        cover.clear();
    const auto named = m_speciesNames.constFind(NoCaseKey(number));
    if (number.isEmpty() || named == m_speciesNames.constEnd() || h.releveNr.isEmpty() || h.date.isEmpty())
        return;
    const QString& name = named->name;
    CSpeciesSet& species = *m_species;
    if (!species.IsOpen() || m_speciesPlot != h.releveNr || m_speciesDate != h.date) {
        m_speciesPlot = h.releveNr;
        m_speciesDate = h.date;
        // The records of the plot through its index; those of the date are the relevé's.
        species.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(h.releveNr);
        if (species.IsOpen())
            species.Requery();
        else
            species.Open();
        m_speciesByName.clear();
        const QString date = NoCaseKey(h.date);
        for (; !species.IsEOF(); species.MoveNext()) {
            if (NoCaseKey(species.m_Date) != date)
                continue;
            const QString key = NoCaseKey(species.m_SpeciesName);
            if (!m_speciesByName.contains(key))
                m_speciesByName.insert(key, SpeciesRecord{species.GetBookmark()});
        }
    }
    const QString key = NoCaseKey(name);
    auto found = m_speciesByName.find(key);
    const bool exists = found != m_speciesByName.end();
    if (exists) {
        species.SetBookmark(found->bookmark);
        species.Edit();
    } else {
        species.AddNew();
        species.SetFieldValue(QStringLiteral("[PlotNumber]"), h.releveNr);
        species.SetFieldValue(QStringLiteral("[Date]"), h.date);
        species.SetFieldValue(QStringLiteral("[SpeciesName]"), name);
        species.SetFieldValue(QStringLiteral("[FieldName]"), name);
    }
    SpeciesRecord written = exists ? *found : SpeciesRecord{};
    if (const char* column = LayerColumn(layer)) {
        double value = CRechenFunktionen::TextToDouble(cover);
        const unsigned shared = layer == QLatin1String("3") ? 1u : layer == QLatin1String("4") ? 2u : 0u;
        if (shared != 0) {
            // The other layer of the shared column was written for this species: the two
            // covers overlap as layers do.
            if (written.sharedLayers & (3u - shared)) {
                const double a = written.sharedCover;
                value = std::min(100.0, a + value - a * value / 100.0);
                if (!written.combined)
                    m_combined << h.releveNr + QStringLiteral(", ") + h.date + QStringLiteral(": ") + name;
                written.combined = true;
            }
            written.sharedLayers |= shared;
            written.sharedCover = value;
        }
        species.SetFieldValue(QLatin1String(column), value);
    }
    // The cover total as the species form's fill (overwriting, the sum) gives it, set on
    // the records this import writes and on no other: the positive layer covers added in
    // the fill's order. A record without one keeps its total (a cover of layer "0" is the
    // total itself).
    double sum = 0.0;
    bool positive = false;
    for (const char* c : kSumOrder) {
        const double v = species.GetFieldValue(QLatin1String(c)).ToDouble();
        if (v > 0.0) {
            sum += v;
            positive = true;
        }
    }
    if (positive)
        species.SetFieldValue(QStringLiteral("[Birdview]"), sum);
    species.Update();
    if (!exists)
        written.bookmark = species.GetLastModifiedBookmark();
    m_speciesByName.insert(key, written);
}

QString XmlImport::DoneText() const
{
    if (m_combined.isEmpty())
        return QStringLiteral("Done");
    // A box of reasonable height: the first names, then their number.
    constexpr qsizetype kShown = 30;
    QString text = QStringLiteral("Done\nThe covers of layers 3 and 4 share one field of [Species]. For these species "
                                  "entered in both layers of a relev\u00e9 the two covers have been combined "
                                  "(a + b - a*b/100, at most 100):\n");
    text += QStringList(m_combined.mid(0, kShown)).join(u'\n');
    if (m_combined.size() > kShown)
        text += QStringLiteral("\n... and %1 more.").arg(m_combined.size() - kShown);
    return text;
}

} // namespace

void OnImportTurbovegXml()
{
    if (!CCommonFunctions::RequireCurrentDatabase() || !CCommonFunctions::RequireWritableDatabase())
        return;
    const QString section = QStringLiteral("Import");
    const QString key = QStringLiteral("ImportTurbovegXML");
    Profile profile;
    CDialogSelectFile dlg;
    dlg.m_strCaption = QStringLiteral("Import data from Turboveg XML");
    dlg.m_strInfo = QStringLiteral("With this function you can import records which are stored in a Turboveg XML file.\n");
    dlg.m_strBrowseName = QStringLiteral("*.xml");
    dlg.m_strBrowseFilter = QStringLiteral("*.xml");
    dlg.m_strHelpStem = QStringLiteral("ImportTurbovegXML");
    dlg.m_strFileName = profile.GetString(section, key,
                                          CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath())
                                              + QStringLiteral("Import.xml"));
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const QString path = dlg.m_strFileName;
    profile.WriteString(section, key, path);
    XmlImport run(path);
    run.Run();
}

} // namespace exchange
