// The Turboveg report import. A line is classified by the keyword it begins with; header
// values follow the first colon (the soil-surface classes the last one). The header ends
// where its last field stood: from two lines after the notes boundary on, lines with a
// layer token are species lines, the others notes.
#include "exchange/turboveg/TurbovegReportImport.h"

#include "exchange/PlotsViewAccess.h"
#include "exchange/turboveg/TurbovegCommon.h"

#include "plots/PlotsFormView.h"
#include "views/PlotRecord.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/AdministrationUnitsSet.h"
#include "schema/CountriesSet.h"
#include "schema/HabitatsSet.h"
#include "schema/PlotsSet.h"
#include "schema/ReleveStructureSet.h"
#include "schema/RelevesSet.h"
#include "schema/ResponsiblePersonsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QDate>
#include <QFile>

#include <optional>
#include <vector>

namespace exchange {

namespace {

using namespace turboveg;

// The keyword rows in the order they are tested; a row with two keywords takes either.
enum Row : int {
    kMarker = 1, kCountry, kAuthor, kDate, kArea, kCoverTotal, kCoverShrubs, kCoverHerbs, kTreeHeight, kGravel,
    kSmallStones, kMediumStones, kLargeStones, kRock, kAltitude, kSlope, kAspect, kLatitude, kLongitude, kRegion,
    kDistrict, kGpsAccuracy, kGpsSetting, kStruct, kKavrono, kFreeLine
};
struct Keyword {
    Row row;
    const char* text;
};
const Keyword kKeywords[] = {
    {kMarker, "=> Relev\u00e9 number:"},
    {kCountry, "Country code"},
    {kAuthor, "Author code"},
    {kDate, "Date (year/month/day)"},
    {kArea, "Relev\u201a area (m2)"},
    {kCoverTotal, "Cover total (%)"},
    {kCoverShrubs, "Cover shrub layer"},
    {kCoverHerbs, "Cover herb layer"},
    {kTreeHeight, "Height (highest) trees (m)"},
    {kGravel, "Gravel"},
    {kSmallStones, "S_stone"},
    {kSmallStones, "Small stones"},
    {kMediumStones, "M_stone"},
    {kMediumStones, "Medium stones"},
    {kLargeStones, "L_stone"},
    {kLargeStones, "Large stones"},
    {kRock, "Rock"},
    {kAltitude, "Altitude"},
    {kSlope, "Slope (degrees)"},
    {kAspect, "Aspect (degrees)"},
    {kLatitude, "Latitude"},
    {kLongitude, "Longitude"},
    {kRegion, "Region"},
    {kDistrict, "District"},
    {kGpsAccuracy, "Gps_acc"},
    {kGpsAccuracy, "Gpsacc"},
    {kGpsSetting, "Gps_set"},
    {kStruct, "Struct"},
    {kKavrono, "Kavrono"},
};

constexpr const char* kLayerTokens[] = {"-t1", "-t2", "-t3", "-s1", "-s2", "-hl", "-jl", "-sl", "-h", "-ml"};

// The row of the keyword the trimmed line begins with; kFreeLine for any other line.
Row Classify(const QString& line)
{
    static const std::vector<std::pair<Row, QString>> kTexts = [] {
        std::vector<std::pair<Row, QString>> texts;
        for (const Keyword& k : kKeywords)
            texts.emplace_back(k.row, QString::fromUtf8(k.text));
        return texts;
    }();
    for (const auto& [row, text] : kTexts)
        if (line.startsWith(text))
            return row;
    return kFreeLine;
}

// The class value of a soil-surface cover: "None", "> 80 %", a range "a-b %" (its middle)
// or a number.
double ClassValue(const QString& text)
{
    if (text == QLatin1String("None"))
        return 0.0;
    if (text == QLatin1String("> 80 %"))
        return 90.0;
    if (text.contains(u'-')) {
        const double lower = num::LeadingDouble(text.left(text.indexOf(u'-')).trimmed());
        QString upperText = text.mid(text.lastIndexOf(u'-') + 1);
        upperText.chop(1);
        const double upper = num::LeadingDouble(upperText.trimmed());
        return std::max(lower + (upper - lower) * 0.5, 0.0);
    }
    return num::LeadingDouble(text);
}

// The aspect in degrees: the eight compass points (north 0.1), else a number strictly
// between 0 and 360; -1 for anything else.
double AspectValue(const QString& text)
{
    static const std::pair<const char*, double> kPoints[] = {{"N", 0.1},    {"NE", 45.0},  {"E", 90.0},
                                                             {"SE", 135.0}, {"S", 180.0},  {"SW", 225.0},
                                                             {"W", 270.0},  {"NW", 315.0}};
    for (const auto& [point, degrees] : kPoints)
        if (text == QLatin1String(point))
            return degrees;
    const double x = num::LeadingDouble(text);
    return x > 0.0 && x < 360.0 ? x : -1.0;
}

class ReportImport {
public:
    explicit ReportImport(AnsiReader& reader) : m_reader(reader) {}
    // Reads the whole file into the open transaction; false after the message that ended it.
    bool Read();

private:
    void ReadLines();
    void Line(const QString& line);
    void NewReleve(const QString& number);
    // The header value: after the first colon, or (soil surface) the last one.
    static QString Value(const QString& line, bool lastColon);
    // Sets one column of the relevé's plot or relevé and saves it; the two numbered
    // messages when setting or saving fails.
    void WritePlot(const char* column, const dao::Value& value, const char* setPlace, const char* savePlace);
    void WriteReleve(const char* column, const dao::Value& value, const char* setPlace, const char* savePlace);
    void Write(dao::Recordset& set, dao::Bookmark record, const char* column, const dao::Value& value,
               const char* setPlace, const char* savePlace);
    void AddTerm(dao::Recordset& set, const char* column, const QString& value);
    bool DateKnown(const char* what);
    void WriteStructure(const char* vegetationClass, const char* layerCode, const QString& value);
    void WriteHabitat(const char* column, double value, const char* setPlace, const char* savePlace);
    void WriteCoordinate(const QString& value, bool longitude);
    void AppendNote(const QString& note, const char* setPlace, const char* savePlace);
    void FreeLine(const QString& line);

    AnsiReader& m_reader;
    dao::Database m_db;
    std::unique_ptr<CPlotsSet> m_plots;
    std::unique_ptr<CAdministrationUnitsSet> m_units;
    std::unique_ptr<CCountriesSet> m_countries;
    std::unique_ptr<CRelevesSet> m_releves;
    std::unique_ptr<CReleveStructureSet> m_structure;
    std::unique_ptr<CResponsiblePersonsSet> m_persons;
    std::unique_ptr<CSpeciesSet> m_species;
    std::unique_ptr<CWorkNamesSet> m_workNames;
    std::unique_ptr<CHabitatsSet> m_habitats;

    QString m_number;                       // the relevé being read; empty before the first marker
    QString m_date;
    int m_line = 0;                         // line within the relevé, the marker being 1
    std::optional<int> m_boundary;          // where the header ends
    dao::Bookmark m_plot = 0, m_releve = 0; // the relevé's plot and relevé record
};

bool ReportImport::Read()
{
    return RunInOneTransaction(
        m_db,
        [this] {
            // New plots take the default terms; they must exist.
            CStammDatenFunktionen::EnsureDefaultRecords();
            m_plots = std::make_unique<CPlotsSet>(&m_db);
            m_units = std::make_unique<CAdministrationUnitsSet>(&m_db);
            m_countries = std::make_unique<CCountriesSet>(&m_db);
            m_releves = std::make_unique<CRelevesSet>(&m_db);
            m_structure = std::make_unique<CReleveStructureSet>(&m_db);
            m_persons = std::make_unique<CResponsiblePersonsSet>(&m_db);
            m_species = std::make_unique<CSpeciesSet>(&m_db);
            m_workNames = std::make_unique<CWorkNamesSet>(&m_db);
            m_habitats = std::make_unique<CHabitatsSet>(&m_db);
            for (dao::Recordset* set : std::initializer_list<dao::Recordset*>{
                     m_plots.get(), m_units.get(), m_countries.get(), m_releves.get(), m_structure.get(),
                     m_persons.get(), m_species.get(), m_workNames.get(), m_habitats.get()})
                set->Open();
            ReadLines();
            return true;
        },
        [this] {
            m_plots.reset();
            m_units.reset();
            m_countries.reset();
            m_releves.reset();
            m_structure.reset();
            m_persons.reset();
            m_species.reset();
            m_workNames.reset();
            m_habitats.reset();
        });
}

void ReportImport::ReadLines()
{
    QString line;
    for (;;) {
        switch (m_reader.ReadLine(line)) {
        case AnsiReader::Status::Line:
            ++m_line;
            Line(line);
            break;
        case AnsiReader::Status::End:
            return;
        case AnsiReader::Status::TooLong:
            ui::Message(QStringLiteral("Error 202949: Line %1 of the file has more than 999 characters.\n"
                                       "KAVROBase cannot interpret such long lines.")
                            .arg(m_reader.LineNumber()));
            throw EndOfImport();
        case AnsiReader::Status::Unicode:
            ui::Message(QStringLiteral("Error 202950: KAVROBase expects the report file in ANSI-Format.\n")
                        + UnicodeLines());
            throw EndOfImport();
        case AnsiReader::Status::Encoding:
        case AnsiReader::Status::Failed:
            ui::Message(m_reader.ErrorString());
            throw EndOfImport();
        }
    }
}

QString ReportImport::Value(const QString& line, bool lastColon)
{
    const qsizetype colon = lastColon ? line.lastIndexOf(u':') : line.indexOf(u':');
    return colon < 0 ? line.trimmed() : line.mid(colon + 1).trimmed();
}

void ReportImport::Line(const QString& raw)
{
    const QString line = raw.trimmed();
    const Row row = Classify(line);
    if (row == kMarker) {
        NewReleve(line.mid(qsizetype(QString::fromUtf8(kKeywords[0].text).size())).trimmed());
        return;
    }
    // Lines before the first relevé belong to none.
    if (m_number.isEmpty())
        return;
    const bool surface = row >= kGravel && row <= kRock;
    const QString value = Value(line, surface);
    switch (row) {
    case kCountry:
        AddTerm(*m_countries, "[Country]", value);
        WritePlot("[Country]", value, "202896", "202897");
        return;
    case kAuthor:
        AddTerm(*m_persons, "[ResponsiblePerson]", value);
        WriteReleve("[ResponsiblePerson]", value, "302896", "302897");
        return;
    case kDate: {
        QString date = value;
        date.remove(u'/');
        if (date.size() != 8 || !QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid()) {
            ui::Message(QStringLiteral("Message 202901: The date '") + value + QStringLiteral("' of relev\u00e9 '")
                        + m_number + QStringLiteral("' cannot be read as year/month/day.\n"
                                                    "The line is not imported."));
            return;
        }
        m_date = date;
        WritePlot("[Date]", date, "202898", "202899");
        WriteReleve("[Date]", date, "202900", "202902");
        return;
    }
    case kArea: {
        const double size = num::LeadingDouble(value);
        WritePlot("[PlotSize]", size, "202903", "202904");
        if (const std::optional<double> length = PlotLengthOfSize(size, 20.0))
            WritePlot("[PlotLength]", *length, "202905", "202906");
        else
            ui::Message(QStringLiteral("Plot size: ") + value + QStringLiteral("\nPlot length unknown."));
        return;
    }
    case kCoverTotal:
    case kCoverShrubs:
    case kCoverHerbs:
    case kTreeHeight: {
        if (!DateKnown(row == kCoverTotal ? "Cover total" : "strShrubCover"))
            return;
        const char* const classes[] = {"Total Cover", "shrubs", "Herbaceous", "trees"};
        WriteStructure(classes[row - kCoverTotal], row == kTreeHeight ? "MaxHght" : "Birdview", value);
        return;
    }
    case kGravel:
    case kSmallStones:
    case kMediumStones:
    case kLargeStones:
    case kRock: {
        const char* const names[] = {"Gravel", "S_stone", "M_stone", "L_stone", "Rock"};
        const char* const columns[] = {"[Gravel]", "[StonesSmall]", "[StonesMedium]", "[StonesLarge]", "[Bolders]"};
        const char* const places[][2] = {
            {"202909", "202910"}, {"202911", "202912"}, {"202913", "202914"}, {"202915", "202916"}, {"202917", "202918"}};
        const int i = row - kGravel;
        if (DateKnown(names[i]))
            WriteHabitat(columns[i], ClassValue(value), places[i][0], places[i][1]);
        return;
    }
    case kAltitude:
        WritePlot("[Altitude]", value, "202919", "202920");
        return;
    case kSlope:
        WritePlot("[Inclination]", num::LeadingDouble(value), "202921", "202922");
        return;
    case kAspect:
        WritePlot("[Exposition]", AspectValue(value), "202923", "202924");
        return;
    case kLatitude:
    case kLongitude:
        WriteCoordinate(value, row == kLongitude);
        return;
    case kRegion:
        AddTerm(*m_units, "[AdministrationUnit]", value);
        WritePlot("[AdministrationUnit]", value, "202929", "202930");
        return;
    case kDistrict:
    case kGpsAccuracy:
    case kGpsSetting:
    case kStruct:
    case kKavrono:
        if (row == kDistrict)
            WritePlot("[Locality]", value, "202931", "202932");
        else if (row == kGpsAccuracy)
            WritePlot("[PointAccuracy]", value, "202933", "202934");
        else if (row == kGpsSetting)
            WritePlot("[GPSMap]", value, "202935", "202936");
        else if (row == kStruct)
            AppendNote(value, "202937", "202938");
        else
            AppendNote(value, "202939", "202940");
        m_boundary = std::max(m_boundary.value_or(m_line + 4), m_line + 4);
        return;
    default:
        FreeLine(line);
        return;
    }
}

void ReportImport::NewReleve(const QString& number)
{
    m_number = number;
    m_line = 1;
    m_boundary.reset();
    m_date.clear();
    CPlotsSet& plots = *m_plots;
    try {
        // The defaults of a new plot of the plots form.
        plots.AddNew();
        kit::InitPlotRecord(3, number, plots, nullptr);
        plots.Update();
    } catch (const dao::Error& e) {
        plots.CancelUpdate();
        ui::Message(QStringLiteral("Message 202893: ") + e.Description());
        throw EndOfImport();
    }
    m_plot = plots.GetLastModifiedBookmark();
    // A relevé that cannot be saved ends the import: later values must not go elsewhere.
    CRelevesSet& releves = *m_releves;
    releves.AddNew();
    try {
        releves.SetFieldValue(QStringLiteral("[PlotNumber]"), number);
        releves.SetFieldValue(QStringLiteral("[ReleveNumber]"), number);
    } catch (const dao::Error& e) {
        releves.CancelUpdate();
        ui::Message(QStringLiteral("Message 202894: ") + e.Description());
        throw EndOfImport();
    }
    try {
        releves.Update();
    } catch (const dao::Error& e) {
        releves.CancelUpdate();
        ui::Message(QStringLiteral("Message 202895: ") + e.Description());
        throw EndOfImport();
    }
    m_releve = releves.GetLastModifiedBookmark();
}

void ReportImport::Write(dao::Recordset& set, dao::Bookmark record, const char* column, const dao::Value& value,
                         const char* setPlace, const char* savePlace)
{
    set.SetBookmark(record);
    set.Edit();
    try {
        set.SetFieldValue(QLatin1String(column), value);
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Message %1: ").arg(QLatin1String(setPlace)) + e.Description());
    }
    try {
        set.Update();
    } catch (const dao::Error& e) {
        set.CancelUpdate();
        ui::Message(QStringLiteral("Message %1: ").arg(QLatin1String(savePlace)) + e.Description());
    }
}

void ReportImport::WritePlot(const char* column, const dao::Value& value, const char* setPlace, const char* savePlace)
{
    Write(*m_plots, m_plot, column, value, setPlace, savePlace);
}

void ReportImport::WriteReleve(const char* column, const dao::Value& value, const char* setPlace,
                               const char* savePlace)
{
    Write(*m_releves, m_releve, column, value, setPlace, savePlace);
}

void ReportImport::AddTerm(dao::Recordset& set, const char* column, const QString& value)
{
    if (FindByText(set, QLatin1String(column), value))
        return;
    set.AddNew();
    set.SetFieldValue(QLatin1String(column), value);
    set.Update();
}

bool ReportImport::DateKnown(const char* what)
{
    if (!m_date.isEmpty())
        return true;
    ui::Message(QStringLiteral("Message 339729: Fuzzy situation. Line with '") + QLatin1String(what)
                + QStringLiteral("' seems positioned before line 'Date'\nPlease check the input file.\n"
                                 "Releve number: '")
                + m_number + u'\'');
    return false;
}

void ReportImport::WriteStructure(const char* vegetationClass, const char* layerCode, const QString& value)
{
    CReleveStructureSet& rows = *m_structure;
    const QString criterion = QStringLiteral("[ReleveNumber]=") + dao::QuoteText(m_number)
                              + QStringLiteral(" AND [VegetationClass]=") + dao::QuoteText(QLatin1String(vegetationClass))
                              + QStringLiteral(" AND [LayerCode]=") + dao::QuoteText(QLatin1String(layerCode));
    if (rows.FindFirst(criterion))
        rows.Edit();
    else
        rows.AddNew();
    try {
        rows.SetFieldValue(QStringLiteral("[ReleveNumber]"), m_number);
        rows.SetFieldValue(QStringLiteral("[VegetationClass]"), QString::fromLatin1(vegetationClass));
        rows.SetFieldValue(QStringLiteral("[LayerCode]"), QString::fromLatin1(layerCode));
        rows.SetFieldValue(QStringLiteral("[Value]"), value);
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Message 202907: ") + e.Description());
    }
    try {
        rows.Update();
    } catch (const dao::Error& e) {
        rows.CancelUpdate();
        ui::Message(QStringLiteral("Message 202908: ") + e.Description());
    }
}

void ReportImport::WriteHabitat(const char* column, double value, const char* setPlace, const char* savePlace)
{
    CHabitatsSet& habitats = *m_habitats;
    const QString criterion = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_number) + QStringLiteral(" AND [Date]=")
                              + dao::QuoteText(m_date);
    if (habitats.FindFirst(criterion))
        habitats.Edit();
    else
        habitats.AddNew();
    try {
        habitats.SetFieldValue(QStringLiteral("[PlotNumber]"), m_number);
        habitats.SetFieldValue(QStringLiteral("[Date]"), m_date);
        habitats.SetFieldValue(QLatin1String(column), value);
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Message %1: ").arg(QLatin1String(setPlace)) + e.Description());
    }
    try {
        habitats.Update();
    } catch (const dao::Error& e) {
        habitats.CancelUpdate();
        ui::Message(QStringLiteral("Message %1: ").arg(QLatin1String(savePlace)) + e.Description());
    }
}

void ReportImport::WriteCoordinate(const QString& value, bool longitude)
{
    DmsText dms;
    if (!ReadDmsText(value, longitude, dms)) {
        ui::Message((longitude ? QStringLiteral("Message 839390: Format of longitude not considered so long: '")
                               : QStringLiteral("Message 839389: Format of latitude not considered so long: '"))
                    + value + QStringLiteral("'\nReleve number: '") + m_number + u'\'');
        throw EndOfImport();
    }
    double degrees = 0.0;
    CoordinateDegrees(dms, longitude, true, degrees);
    if (longitude)
        WritePlot("[LongDecimalDegreeCenterPoint]", degrees, "202927", "202928");
    else
        WritePlot("[LatiDecimalDegreeCenterPoint]", degrees, "202925", "202926");
}

void ReportImport::AppendNote(const QString& note, const char* setPlace, const char* savePlace)
{
    m_releves->SetBookmark(m_releve);
    const QString old = m_releves->GetFieldValue(QStringLiteral("[Notes]")).ToText().trimmed();
    WriteReleve("[Notes]", old.isEmpty() ? note : old + QStringLiteral(";\r\n") + note, setPlace, savePlace);
}

void ReportImport::FreeLine(const QString& line)
{
    if (line.isEmpty())
        return;
    if (!m_boundary) {
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0) {
            ui::Message(QStringLiteral("Message 230289: Caution with the notes section. Something goes wrong.\n") + line);
            return;
        }
        AppendNote(line.left(colon).trimmed() + line.mid(colon).trimmed(), "202941", "202942");
        return;
    }
    bool speciesLine = false;
    if (m_line > *m_boundary - 2)
        for (const char* token : kLayerTokens)
            speciesLine = speciesLine || line.contains(QLatin1String(token));
    if (!speciesLine) {
        AppendNote(line, "202943", "202944");
        return;
    }
    for (const QString& entry : {line.left(46), line.mid(46)})
        if (!entry.isEmpty() && !ImportReportSpeciesEntry(entry, m_number, m_date, *m_species, *m_workNames))
            throw EndOfImport();
}

} // namespace

bool ReadTurbovegReportFile(const QString& path)
{
    // Lines of up to 999 characters before a line feed (998 before CR LF) are read whole.
    AnsiReader reader(path, 1001);
    reader.SetUnicodeCheck(AnsiReader::UnicodeCheck::None);
    if (!reader.Open()) {
        ui::Message(QStringLiteral("Releves-Datei fehlt!"));
        return false;
    }
    ReportImport run(reader);
    if (run.Read())
        return true;
    // An import that ended early was rolled back.
    ui::Message(QStringLiteral("Nothing has been imported."));
    return false;
}

void OnImportTurbovegReport(CPlotsFormView& view)
{
    if (!CCommonFunctions::RequireCurrentDatabase())
        return;
    const QString section = QStringLiteral("Plots");
    const QString key = QStringLiteral("ImportTurbovegA");
    Profile profile;
    CDialogSelectFile dlg;
    dlg.m_strCaption = QStringLiteral("Import a Turboveg report file");
    dlg.m_strInfo = QStringLiteral("With this function you may import data which are stored in a Turboveg report file. "
                                   "Please create a report file in Turboveg first.");
    dlg.m_strHelpStem = QStringLiteral("ImportTurbovegData");
    dlg.m_strFileName = profile.GetString(section, key,
                                          CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath())
                                              + QStringLiteral("Import.txt"));
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const QString path = dlg.m_strFileName;
    profile.WriteString(section, key, path);
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        ui::Message(QStringLiteral("Releves-Datei fehlt!"));
        return;
    }
    if (!OfferBackupBeforeImport())
        return;
    {
        ui::WaitCursor wait;
        if (!ReadTurbovegReportFile(path))
            return;
        const int32_t id = PlotsViewAccess::CurrentId(view);
        PlotsViewAccess::RefillPickLists(view);
        if (!PlotsViewAccess::Refresh(view, id, CH_COPY, "239386"))
            return;
    }
    ui::Message(QStringLiteral("Done"));
}

} // namespace exchange
