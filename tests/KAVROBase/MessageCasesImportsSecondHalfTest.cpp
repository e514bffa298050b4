// The numbered messages of the imports as the user meets them: the program started as
// main.cpp starts it, the view opened by its main-frame command, the import command sent by
// its number and the file dialog answered with a file made for the case. Each case asserts
// that its message is shown; the scripted host checks the text against the message table.
#include "MessageCasesFixture.h"

#include "exchange/DialogImportFromCollections.h"

#include "dialogs/DialogSelectFile.h"
#include "support/TestData.h"

#include <QFile>

namespace {

// The commands of the main frame that open the views (0: the start panel).
constexpr int kPlots = 32980, kIndividuals = 33100, kSpecimens = 32814, kPhotographs = 33101;
// The import commands.
constexpr int kCsvImport = 33135, kObservatoryNumbers = 33362, kReport = 33358, kSoterUnits = 33249,
              kTurbovegXml = 33733, kCollections = 33459;

struct ImportCase {
    const char* number;
    const char* name;    // what the user does
    int view;
    int command;
    // The chosen file: "{ff}" stands for a byte 0xFF, "{long}" for 1200 letters, "{wide}" for 300,
    // "{e}" for é in Windows-1252, "{species}" for a species line of a report; for the
    // collections import the name of a fixture; nullptr: a file that does not exist.
    const char* file;
    const char* setup;   // SQL run on the database before the start
    const char* firstPlot = "P001"; // the collections import's first plot number
};

const char* const kNoSetup = "";
const char* const kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Plot_package>\n<Plots>\n<Plot>\n<header_data>\n";
const char* const kXmlTail = "</header_data>\n</Plot>\n</Plots>\n</Plot_package>\n";

const ImportCase kCases[] = {
    // Observatory plot numbers from a csv file (plots form).
    {"239151", "ObservatoryNumbersFromAUnicodeFile", kPlots, kObservatoryNumbers, "{ff}Plot number;Observ.ID\r\n", kNoSetup},
    {"239316", "ObservatoryNumbersWithALongKeywordLine", kPlots, kObservatoryNumbers, "{long}\r\n", kNoSetup},
    {"230083", "ObservatoryNumbersWithoutPlotNumber", kPlots, kObservatoryNumbers, "Observ.ID;Hectare ID;Plot size\r\n", kNoSetup},
    {"230183", "ObservatoryNumbersWithoutObservatory", kPlots, kObservatoryNumbers, "Plot number;Hectare ID;Plot size\r\n", kNoSetup},
    {"230383", "ObservatoryNumbersWithoutPlotSize", kPlots, kObservatoryNumbers, "Plot number;Observ.ID;Hectare ID\r\n", kNoSetup},
    {"291384", "ObservatoryNumbersWithAUnicodeDataLine", kPlots, kObservatoryNumbers,
     "Plot number;Observ.ID;Hectare ID;Plot size\r\n{ff}N1;S45;1;100\r\n", kNoSetup},
    // Plots from a csv file.
    // SOTER unit identifiers.
    {"987575", "SoterUnitsFromAFileThatIsGone", kPlots, kSoterUnits, nullptr, kNoSetup},
    {"228593", "SoterUnitsFromAUnicodeFile", kPlots, kSoterUnits, "{ff}\"P1\";12\r\n", kNoSetup},
    {"226388", "SoterUnitsWithALongLine", kPlots, kSoterUnits, "\"P1\";12\r\n{long}\r\n", kNoSetup},
    // Turboveg report.
    {"202895", "ReportReleveNumberOfAnotherPlotsReleve", kPlots, kReport, "=> Relev{e} number: R20240601\r\n", kNoSetup},
    {"230289", "ReportFreeLineWithoutColon", kPlots, kReport, "=> Relev{e} number: T1\r\njust a note\r\n", kNoSetup},
    {"202907", "ReportCoverTooLongForItsColumn", kPlots, kReport,
     "=> Relev{e} number: T1\r\nDate (year/month/day) : 2024/06/01\r\nCover total (%) : 1234567890123456789012\r\n",
     kNoSetup},
    {"202931", "ReportDistrictTooLongForItsColumn", kPlots, kReport, "=> Relev{e} number: T1\r\nDistrict : {wide}\r\n",
     kNoSetup},
    {"202933", "ReportGpsAccuracyTooLongForItsColumn", kPlots, kReport,
     "=> Relev{e} number: T1\r\nGps_acc : 1234567890123456789012\r\n", kNoSetup},
    {"202935", "ReportGpsSettingTooLongForItsColumn", kPlots, kReport,
     "=> Relev{e} number: T1\r\nGps_set : 1234567890123456789012\r\n", kNoSetup},
    {"202947", "ReportSpeciesRepeatedUntilItsFieldNameOverflows", kPlots, kReport,
     "=> Relev{e} number: T1\r\nDate (year/month/day) : 2024/06/01\r\nDistrict : Erongo\r\n\r\n\r\n"
     "{species}\r\n{species}\r\n{species}\r\n",
     kNoSetup},
    // Collections databases whose settings refuse them.
    {"175240", "CollectionsFileWithoutProduct", 0, kCollections, "settingsNoProduct.mdb", kNoSetup},
    {"175242", "CollectionsFileWithAnEmptyProduct", 0, kCollections, "settingsProductNull.mdb", kNoSetup},
    {"175243", "CollectionsFileOfAnotherProduct", 0, kCollections, "settingsOtherProduct.mdb", kNoSetup},
    {"175244", "CollectionsFileWithoutStructure", 0, kCollections, "settingsNoStructure.mdb", kNoSetup},
    {"175245", "CollectionsFileWithAnEmptyStructure", 0, kCollections, "settingsStructureNull.mdb", kNoSetup},
    // Collections rows of one place and date whose collectors differ by a trailing blank only:
    // the second relevé is the first one's.
    {"637276", "CollectionsCollectorsDifferingByABlankMakeTheSameReleve", 0, kCollections,
     "collectionsCollectorBlank.mdb", kNoSetup},
    {"175252", "CollectionsSecondReleveOfAPlaceRefused", 0, kCollections, "collectionsCollectorBlank.mdb", kNoSetup},
    // The collections import without a first plot number.
    {"714661", "CollectionsWithoutAFirstPlotNumberCannotWriteThePlot", 0, kCollections, "collectionsCollectorBlank.mdb",
     kNoSetup, ""},
    {"175249", "CollectionsWithoutAFirstPlotNumberStops", 0, kCollections, "collectionsCollectorBlank.mdb", kNoSetup, ""},
    // Turboveg XML.
    {"533843", "XmlPlotValueTooLongForItsColumn", 0, kTurbovegXml, nullptr, kNoSetup},
    {"533844", "XmlReleveNumberOfAnotherPlotsReleve", 0, kTurbovegXml, nullptr,
     "INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber], [ResponsiblePerson], [Fieldbook]) "
     "VALUES ('P1', '20230101', 'X1_20240101', 'unknown', 'unknown')"},
    {"533845", "XmlTotalCoverTooLong", 0, kTurbovegXml, nullptr, kNoSetup},
    {"533846", "XmlShrubCoverTooLong", 0, kTurbovegXml, nullptr, kNoSetup},
    {"533847", "XmlHerbCoverTooLong", 0, kTurbovegXml, nullptr, kNoSetup},
    // Individuals.
    {"198593", "IndividualsFromAUnicodeFile", kIndividuals, kCsvImport, "{ff}Plot number;Date\r\n", kNoSetup},
    {"349730", "IndividualsWithoutPlotNumber", kIndividuals, kCsvImport,
     "Date;Species name;Abscissa;Ordinate;Consecutive number\r\n", kNoSetup},
    {"349731", "IndividualsWithoutDate", kIndividuals, kCsvImport,
     "Plot number;Species name;Abscissa;Ordinate;Consecutive number\r\n", kNoSetup},
    {"349732", "IndividualsWithoutSpeciesName", kIndividuals, kCsvImport,
     "Plot number;Date;Abscissa;Ordinate;Consecutive number\r\n", kNoSetup},
    {"349733", "IndividualsWithoutAbscissa", kIndividuals, kCsvImport,
     "Plot number;Date;Species name;Ordinate;Consecutive number\r\n", kNoSetup},
    {"349734", "IndividualsWithoutOrdinate", kIndividuals, kCsvImport,
     "Plot number;Date;Species name;Abscissa;Consecutive number\r\n", kNoSetup},
    // Specimens.
    {"239290", "SpecimensFromAUnicodeFile", kSpecimens, kCsvImport, "{ff}Collection number\r\n", kNoSetup},
    {"239285", "SpecimensWithALongKeywordLine", kSpecimens, kCsvImport, "{long}\r\n", kNoSetup},
    {"349738", "SpecimensWithAnEmptyKeywordLine", kSpecimens, kCsvImport, "\r\n", kNoSetup},
    {"198603", "SpecimensWithAUnicodeDataLine", kSpecimens, kCsvImport, "Collection number\r\n{ff}12\r\n", kNoSetup},
    // Photographs.
    {"239680", "PhotographsFromAUnicodeFile", kPhotographs, kCsvImport, "{ff}Path of file\r\n", kNoSetup},
    {"239681", "PhotographsWithALongKeywordLine", kPhotographs, kCsvImport, "{long}\r\n", kNoSetup},
    {"239584", "PhotographsWithALongDataLine", kPhotographs, kCsvImport, "Path of file\r\n{long}\r\n", kNoSetup},
};

QByteArray Content(const char* file)
{
    QByteArray bytes(file);
    bytes.replace("{ff}", "\xff");
    bytes.replace("{long}", QByteArray(1200, 'x'));
    bytes.replace("{wide}", QByteArray(300, 'x'));
    bytes.replace("{e}", "\xe9");
    // A species line of the report: two entries of one species, with and without a layer.
    bytes.replace("{species}", QByteArray("Poa annua-h").leftJustified(40) + "     2" +
                                   QByteArray("Poa annua").leftJustified(40) + "     1");
    return bytes;
}

class MessageCasesImports : public shelltest::MessageCasesFixture, public ::testing::WithParamInterface<ImportCase> {
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = db.File("import.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    void ChooseInDialog(const QString& path)
    {
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
    }
};

// The Turboveg XML file of each case that needs one.
QByteArray XmlFile(const QString& number)
{
    const QByteArray tooLong(40, '9');
    const QByteArray releve = "<standard_record releve_nr=\"X1\" date=\"20240101\"";
    if (number == "533843")
        return kXmlHead + releve + "/>\n<udf_record name=\"gps_acc\" value=\"" + tooLong + "\"/>\n" + kXmlTail;
    if (number == "533844")
        return kXmlHead + releve + "/>\n" + kXmlTail;
    for (const auto& [place, attribute] : {std::pair{"533845", "cov_total"}, std::pair{"533846", "cov_shrubs"},
                                           std::pair{"533847", "cov_herbs"}})
        if (number == QLatin1String(place))
            return kXmlHead + releve + " " + attribute + "=\"" + tooLong + "\"/>\n" + kXmlTail;
    return {};
}

void PrintTo(const ImportCase& c, std::ostream* os)
{
    *os << c.number << " " << c.name;
}

} // namespace

TEST_P(MessageCasesImports, TheCommandShowsTheMessage)
{
    const ImportCase c = GetParam();
    if (*c.setup)
        Exec(QString::fromLatin1(c.setup));
    Start(false);
    if (c.view) {
        ASSERT_TRUE(main->SendCommand(c.view));
        shelltest::Flush();
    }
    host->ClearMessages();
    const QByteArray xml = XmlFile(QString::fromLatin1(c.number));
    const QString path = !xml.isEmpty()          ? Write(xml)
                         : c.command == kCollections ? QString()
                         : c.file                   ? Write(Content(c.file))
                                                    : db.File("missing.txt");
    if (c.command == kSoterUnits) {
        host->QueueFile(path);
    } else if (c.command == kCollections) {
        const QString fixture = test::DataPath(QStringLiteral("exchange/")) + QLatin1String(c.file);
        host->ExpectDialog("CDialogImportFromCollections", [fixture, first = c.firstPlot](ui::DialogBase& d) {
            static_cast<CDialogImportFromCollections&>(d).m_strPathAndName = fixture;
            static_cast<CDialogImportFromCollections&>(d).m_strFirstPlotNumber = QString::fromLatin1(first);
            return ui::Answer::Ok;
        });
    } else {
        ChooseInDialog(path);
    }
    main->SendCommand(c.command);
    shelltest::Flush();
    EXPECT_TRUE(Shown(QString::fromLatin1(c.number))) << host->Texts().join("\n|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Imports, MessageCasesImports, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ImportCase>& info) {
                             return std::string(info.param.name);
                         });
