// Import of Turboveg XML files: an export of the real files' shape (Windows-1252, tabs,
// one element a line), the forms and edge cases of the reading, the encodings, files
// that are refused, stopped runs, and the command in the running program.
#include "../ExchangeFixture.h"

#include "TurbovegTestSupport.h"
#include "exchange/turboveg/TurbovegCommon.h"
#include "exchange/turboveg/TurbovegXmlImport.h"
#include "exchange/turboveg/TurbovegXmlReading.h"

#include "dialogs/DialogSelectFile.h"
#include "schema/SpeciesSet.h"
#include "species/SpeciesFormView.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

using namespace exchangetest;
using namespace turbovegtest;
using plotstest::Count;
using plotstest::Exec;
using plotstest::Real;
using plotstest::TextOf;

namespace {

class TurbovegXmlTest : public ::testing::Test {
protected:
    void Run(const QString& path)
    {
        ExpectImportFile(host, path, caption, preset);
        exchange::OnImportTurbovegXml();
    }
    void RunBytes(const QByteArray& bytes) { Run(WriteFile(db, "import.xml", bytes)); }
    // What was shown after the backup question.
    QStringList Shown() { return AfterBackupOffer(host->Texts()); }

    test::ScopedTestProfile profile;
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    QString caption, preset;
};

// A file of one relevé without species and the species list, as UTF-8 text.
QByteArray SpeciesListFile(const QString& names, const QString& declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
{
    return (declaration
            + "\n<Plot_package>\n<Plots>\n<Plot>\n<header_data>\n<standard_record releve_nr=\"L1\" date=\"2024\"/>\n"
              "</header_data>\n</Plot>\n</Plots>\n<Lookup_tables>\n<Species_list>\n"
            + names + "</Species_list>\n</Lookup_tables>\n</Plot_package>\n")
        .toUtf8();
}

QString SpeciesRecord(int nr, const QString& name)
{
    return QStringLiteral("<species_record nr=\"%1\" code=\"C%1\" name=\"%2\" author=\"x\"/>\n").arg(nr).arg(name);
}

// The file with its last line padded with blanks to `width` characters and no line feed.
QByteArray LastLineOf(QByteArray file, int width)
{
    file.chop(1);
    const qsizetype start = file.lastIndexOf('\n') + 1;
    return file.left(start) + file.mid(start).leftJustified(width, ' ');
}

} // namespace

TEST_F(TurbovegXmlTest, AnExportOfTheRealShapeBecomesRecords)
{
    // Earlier data: a species record with an empty total, which this import must not fill.
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('OLD')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Old name')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [00000005], [Birdview]) "
         "VALUES ('OLD', '2000', 'Old name', 5, 0)");
    Run(TurbovegFixture("export.xml"));
    EXPECT_EQ(caption, "Import data from Turboveg XML");
    EXPECT_EQ(preset, db.File("Import.xml"));
    EXPECT_EQ(Profile().GetString("Import", "ImportTurbovegXML"), TurbovegFixture("export.xml"));
    EXPECT_TRUE(host->Texts().first().startsWith("Before the import a backup copy of the database can be made:\n"));
    EXPECT_TRUE(QFileInfo::exists(db.File("testBackup1.sqlite")));
    EXPECT_EQ(Shown(), QStringList{"Done"});

    // Plots: terms found by their codes, trimmed and decoded, the hemispheres of the values.
    const QString p1 = "FROM [Plots] WHERE [PlotNumber]='101'";
    EXPECT_EQ(TextOf("SELECT [Date] " + p1), "20050312");
    EXPECT_EQ(TextOf("SELECT [Country] " + p1), "Namibia");
    EXPECT_EQ(TextOf("SELECT [AdministrationUnit] " + p1), "Karas & Hardap");
    EXPECT_EQ(TextOf("SELECT [Locality] " + p1), "L\u00fcderitz");
    EXPECT_EQ(Real("SELECT [PlotSize] " + p1), 1000);
    EXPECT_EQ(Real("SELECT [PlotLength] " + p1), 50);
    EXPECT_EQ(Real("SELECT [Altitude] " + p1), 1250);
    EXPECT_NEAR(Real("SELECT [LatiDecimalDegreeCenterPoint] " + p1), -(22 + 30 / 60.0 + 15 / 3600.0), 1e-9);
    EXPECT_NEAR(Real("SELECT [LongDecimalDegreeCenterPoint] " + p1), 17 + 15 / 60.0 + 12 / 3600.0, 1e-9);
    EXPECT_EQ(TextOf("SELECT [KavObs] " + p1), "S45");
    EXPECT_EQ(Real("SELECT [KavHa] " + p1), 12);
    EXPECT_EQ(Real("SELECT [KavRank] " + p1), 4);
    EXPECT_EQ(TextOf("SELECT [PointAccuracy] " + p1), "5 m");
    EXPECT_EQ(TextOf("SELECT [Landscape] " + p1), "Inselberg landscape");
    EXPECT_EQ(TextOf("SELECT [ShortDescription] FROM [Landscapes] WHERE [EnglishTerm]='Inselberg landscape'"),
              "granite domes");
    EXPECT_EQ(TextOf("SELECT [ObservatoryName] FROM [Observatories] WHERE [ObservatoryID]='S45'"), "unknown");
    // The defaults of a new plot where the file gives nothing; the landscape of the relevé
    // before; a longitude of more than 100 degrees; a sign for the south.
    const QString p2 = "FROM [Plots] WHERE [PlotNumber]='102'";
    EXPECT_EQ(TextOf("SELECT [AdministrationUnit] " + p2), "unknown");
    EXPECT_EQ(Real("SELECT [Exposition] " + p2), -1);
    EXPECT_EQ(TextOf("SELECT [Landscape] " + p2), "Inselberg landscape");
    EXPECT_NEAR(Real("SELECT [LatiDecimalDegreeCenterPoint] " + p2), -(22 + 31 / 60.0), 1e-9);
    EXPECT_NEAR(Real("SELECT [LongDecimalDegreeCenterPoint] " + p2), 123 + 45 / 60.0 + 12 / 3600.0, 1e-9);

    // The relevé: a remark with "Rock" and "latitude" in it is a remark.
    const QString r1 = "FROM [Releves] WHERE [ReleveNumber]='101_20050312'";
    EXPECT_EQ(TextOf("SELECT [ResponsiblePerson] " + r1), "M\u00fcller & Smith");
    EXPECT_EQ(TextOf("SELECT [Notes] " + r1), "Rock outcrop & latitude \"28\" near L\u00fcderitz");
    EXPECT_EQ(TextOf("SELECT [Value] FROM [ReleveStructure] WHERE [ReleveNumber]='101_20050312' AND "
                     "[VegetationClass]='Total Cover' AND [LayerCode]='Birdview'"),
              "60");
    EXPECT_EQ(Count("ReleveStructure", "[ReleveNumber]='101_20050312'"), 3);
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Habitats] WHERE [PlotNumber]='101'"), "Rocks: 5-10 %");
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Habitats] WHERE [PlotNumber]='102'"), "Rocks: 5-10 %");

    // Species: covers of the relevé's scale in the columns of their layers, the totals from
    // the layers; a cover of layer 0 is the total itself.
    const QString acacia = "FROM [Species] WHERE [PlotNumber]='101' AND [SpeciesName]='Acacia erioloba'";
    EXPECT_EQ(Real("SELECT [00500100] " + acacia), 37.5);
    EXPECT_EQ(Real("SELECT [02000500] " + acacia), 5);
    EXPECT_EQ(Real("SELECT [Birdview] " + acacia), 42.5);
    EXPECT_EQ(TextOf("SELECT [FieldName] " + acacia), "Acacia erioloba");
    EXPECT_EQ(Real("SELECT [Birdview] FROM [Species] WHERE [PlotNumber]='101' AND [SpeciesName]='Stipagrostis ciliata'"),
              2);
    EXPECT_EQ(Real("SELECT [10002000] FROM [Species] WHERE [SpeciesName]='Boscia albitrunca & co'"), 15);
    EXPECT_EQ(Real("SELECT [Birdview] FROM [Species] WHERE [PlotNumber]='102'"), 37.5);
    EXPECT_EQ(Real("SELECT [Birdview] FROM [Species] WHERE [PlotNumber]='OLD'"), 0);

    // The same file again adds nothing and writes the covers again.
    const long counts[] = {Count("Plots"), Count("Releves"), Count("ReleveStructure"), Count("Habitats"),
                           Count("Observatories"), Count("WorkNames"), Count("Countries"), Count("Species")};
    host->ClearMessages();
    host->QueueAnswer(ui::Answer::No);   // no second backup
    Run(TurbovegFixture("export.xml"));
    EXPECT_EQ(Shown(), QStringList{"Done"});
    EXPECT_FALSE(QFileInfo::exists(db.File("testBackup2.sqlite")));
    const long again[] = {Count("Plots"), Count("Releves"), Count("ReleveStructure"), Count("Habitats"),
                          Count("Observatories"), Count("WorkNames"), Count("Countries"), Count("Species")};
    for (size_t i = 0; i < std::size(counts); ++i)
        EXPECT_EQ(again[i], counts[i]) << i;
    EXPECT_EQ(Real("SELECT [Birdview] " + acacia), 42.5);
}

TEST_F(TurbovegXmlTest, TheFormsOfTheReading)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    // Codes of an earlier import.
    Exec("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson], [TextTemp_1]) VALUES ('Old author', 'ZZ')");
    QString districts;
    for (int i = 1; i <= 1000; ++i)
        districts += QStringLiteral("<District_record code=\"C%1\" description=\"District %1\"/>\n").arg(i);
    const QString file = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Plot_package>\n<Plots>\n<Plot>\n"
        " \t<header_data> \t\n"
        "<standard_record releve_nr=\"F1\" country=\"\" coverscale=\"\" author=\"ZZ\" date=\"20240101\" "
        "surf_area=\"100\" altitude=\"\" remarks=\"\" cov_total=\"5\"/>\n"
        "<udf_record ispredefined=\"false\" name=\"ha\" value=\"1234\"/>\n"
        "<udf_record name=\"rank\" ispredefined=\"false\" value=\"9\"/>\n"
        "<udf_record name=\"gps_acc_m\" value=\"3 m\"/>\n"
        "<udf_record name=\"latitude\" value=\"289912\"/>\n"
        "<udf_record name=\"longitude\" value=\"1234512\"/>\n"
        "<udf_record name=\"district\" value=\"C1000\"/>\n"
        "<udf_record name=\"biome_vegt\" value=\"nope\"/>\n"
        "</header_data>\n<species_data>\n"
        "<standard_record nr=\"1\" cover=\"x\" layer=\"3\"/>\n"
        "<standard_record nr=\"1\" cover=\"y\" layer=\"4\"/>\n"
        "</species_data>\n</Plot>\n<Plot>\n<header_data>\n"
        "<standard_record releve_nr=\"F2\" country=\"NA\" coverscale=\"B\" date=\"20240102\" surf_area=\"400\" "
        "altitude=\"40000\"/>\n"
        "<udf_record ispredefined=\"false\" name=\"ha\" value=\"12.34\"/>\n"
        "<udf_record ispredefined=\"false\" name=\"rank\" value=\"70000\"/>\n"
        "<udf_record name=\"latitude\" value=\"284512\"/>\n"
        "<udf_record name=\"district\" value=\"C999\"/>\n"
        "<udf_record ispredefined=\"true\" name=\"ha\" value=\"77.88\"/>\n"
        "</header_data>\n<species_data>\n"
        "<standard_record nr=\"1\" cover=\"x\" layer=\"9\"/>\n"
        "</species_data>\n</Plot>\n<Plot>\n<header_data> F3\n"
        "<standard_record releve_nr=\"F3\" date=\"20240103\"/>\n"
        "</header_data>\n</Plot>\n</Plots>\n<Lookup_tables>\n<Coverscale_list>\n"
        "<code>A</code>\n<Coverscale_record code=\"x\" percentage=\"10\"/>\n"
        "<Coverscale_record code=\"y\" percentage=\"11\"/>\n"
        "<code>B</code>\n<Coverscale_record code=\"x\" percentage=\"20\"/>\n"
        "</Coverscale_list>\n<Country_list>\n<Country_record code=\"NA\" description=\"Namibia\"/>\n</Country_list>\n"
        "<District_list>\n%1</District_list>\n"
        "<Species_list>\n<species_record nr=\"1\" code=\"A\" name=\"Acacia &amp;lt; test\" author=\"x\"/>\n"
        "</Species_list>\n</Lookup_tables>\n</Plot_package>\n")
                             .arg(districts);
    RunBytes(file.toUtf8());
    EXPECT_EQ(Shown(), (QStringList{
                           "Error 653120: It was impossible to find a description of item: biome_vegt and code: nope\n"
                           "Line:\n<udf_record name=\"biome_vegt\" value=\"nope\"/>",
                           "Message 533849: The value '40000' of [Altitude] of relev\u00e9 'F2' lies outside the range "
                           "of the field (-32768 to 32767).\nThe plot keeps the default value.",
                           "Message 533849: The value '70000' of [KavRank] of relev\u00e9 'F2' lies outside the range "
                           "of the field (-32768 to 32767).\nThe plot keeps the default value.",
                           "Done\nThe covers of layers 3 and 4 share one field of [Species]. For these species entered "
                           "in both layers of a relev\u00e9 the two covers have been combined (a + b - a*b/100, at most "
                           "100):\nF1, 20240101: Acacia &lt; test"}));
    // F1: a hectare without "." and empty and stale codes give "unknown"; 99 minutes are
    // refused with a note; the 1000th district is found like the 999th (F2).
    const QString f1 = "FROM [Plots] WHERE [PlotNumber]='F1'";
    EXPECT_EQ(TextOf("SELECT [KavObs] " + f1), "unknown");
    EXPECT_EQ(Real("SELECT [KavHa] " + f1), 1234);
    // Keys are attribute names: a rank line in another order is one, "gps_acc_m" is no "gps_acc".
    EXPECT_EQ(Real("SELECT [KavRank] " + f1), 9);
    EXPECT_EQ(TextOf("SELECT [PointAccuracy] " + f1), "");
    EXPECT_EQ(TextOf("SELECT [Country] " + f1), "unknown");
    EXPECT_EQ(TextOf("SELECT [ResponsiblePerson] FROM [Releves] WHERE [PlotNumber]='F1'"), "unknown");
    EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCenterPoint] " + f1), 0);
    EXPECT_EQ(TextOf("SELECT [NotesGeneral] " + f1), "Latitude: 289912");
    EXPECT_NEAR(Real("SELECT [LongDecimalDegreeCenterPoint] " + f1), 123 + 45 / 60.0 + 12 / 3600.0, 1e-9);
    EXPECT_EQ(TextOf("SELECT [Locality] " + f1), "District 1000");
    EXPECT_EQ(Real("SELECT [PlotLength] " + f1), 10);
    EXPECT_EQ(Real("SELECT [Altitude] " + f1), -999);
    // Entries in layers 3 and 4 combined (10 + 11 - 10*11/100); without a scale the first
    // scale that lists the code; the name decoded once.
    const QString s1 = "FROM [Species] WHERE [PlotNumber]='F1' AND [SpeciesName]='Acacia &lt; test'";
    EXPECT_NEAR(Real("SELECT [02000500] " + s1), 19.9, 1e-9);
    EXPECT_NEAR(Real("SELECT [Birdview] " + s1), 19.9, 1e-9);
    // F2: the identifier before "." (a predefined "ha" is no hectare line), values out of
    // the 16-bit range refused, the scale of the relevé, a latitude without sign or letter
    // in the south.
    const QString f2 = "FROM [Plots] WHERE [PlotNumber]='F2'";
    EXPECT_EQ(TextOf("SELECT [KavObs] " + f2), "12");
    EXPECT_EQ(Real("SELECT [KavHa] " + f2), 34);
    EXPECT_EQ(Real("SELECT [KavRank] " + f2), -1);
    EXPECT_EQ(Real("SELECT [Altitude] " + f2), -999);
    EXPECT_EQ(Real("SELECT [PlotLength] " + f2), 0);
    EXPECT_EQ(TextOf("SELECT [Country] " + f2), "Namibia");
    EXPECT_EQ(TextOf("SELECT [Locality] " + f2), "District 999");
    EXPECT_NEAR(Real("SELECT [LatiDecimalDegreeCenterPoint] " + f2), -(28 + 45 / 60.0 + 12 / 3600.0), 1e-9);
    EXPECT_EQ(Real("SELECT [00000005] FROM [Species] WHERE [PlotNumber]='F2'"), 20);
    EXPECT_EQ(Count("Observatories", "[ObservatoryID]='12'"), 1);
    // F3: its header marker has text behind it, so it is no header.
    EXPECT_EQ(Count("Plots", "[PlotNumber]='F3'"), 0);
}

TEST_F(TurbovegXmlTest, TheDeclaredEncodingHolds)
{
    const QString name = QStringLiteral("Ac\u00e0cia");
    QStringEncoder to1252("windows-1252");
    const struct {
        const char* what;
        QByteArray bytes;
        QString stored;
    } cases[] = {
        {"Windows-1252", to1252.encode(QString::fromUtf8(SpeciesListFile(SpeciesRecord(1, name),
                                                                         "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>"))),
         name},
        // Bytes that would also read as UTF-8 are Windows-1252 when the file says so.
        {"Windows-1252, UTF-8 look", to1252.encode(QString::fromUtf8(SpeciesListFile(
                                         SpeciesRecord(2, "Ac\u00c3\u00a9cia"), "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>"))),
         QStringLiteral("Ac\u00c3\u00a9cia")},
        {"UTF-8 declared", SpeciesListFile(SpeciesRecord(3, name)), name},
        {"UTF-8 undeclared", SpeciesListFile(SpeciesRecord(4, name), "<?xml version=\"1.0\"?>"), name},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + SpeciesListFile(SpeciesRecord(5, name), "<?xml version=\"1.0\"?>"), name},
        // A file that names no encoding reads as UTF-8 when it is valid UTF-8, else as
        // Windows-1252, with or without a declaration.
        {"UTF-8 without declaration", SpeciesListFile(SpeciesRecord(6, "Sen\u00e9cio"), ""), "Sen\u00e9cio"},
        {"Windows-1252 undeclared",
         to1252.encode(QString::fromUtf8(SpeciesListFile(SpeciesRecord(7, "Pol\u00e9mon"), "<?xml version=\"1.0\"?>"))),
         "Pol\u00e9mon"},
        {"Windows-1252 without declaration",
         to1252.encode(QString::fromUtf8(SpeciesListFile(SpeciesRecord(8, "Gr\u00e9wia"), ""))), "Gr\u00e9wia"},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        RunBytes(c.bytes);
        EXPECT_EQ(Shown().last(), "Done") << c.what;
        EXPECT_EQ(Count("WorkNames", "[SpeciesName]=" + dao::QuoteText(c.stored)), 1) << c.what;
    }
    EXPECT_EQ(Count("WorkNames", "[SpeciesName] LIKE '*\uFFFD*'"), 0);
}

TEST_F(TurbovegXmlTest, RefusedFilesLeaveNothing)
{
    const long names = Count("WorkNames");
    QStringEncoder toUtf16(QStringConverter::Utf16LE);
    const QString longName = QString(1999 - 70, u'a');
    const struct {
        const char* what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"UTF-16", "\xFF\xFE" + QByteArray(toUtf16.encode(QString::fromUtf8(SpeciesListFile(SpeciesRecord(1, "Acacia"))))),
         "Error 329754: KAVROBase expects the filter file in ANSI-Format.\n"},
        // 1999 characters and the line feed; the species-list lines before it are not kept.
        {"long line",
         SpeciesListFile(SpeciesRecord(1, "Acacia") + SpeciesRecord(2, longName).trimmed().leftJustified(1999, u' ') + "\n"),
         "Error 329755: The file contains lines with more than 2000 characters.\n"},
        // A last line without line feed of 2000 characters.
        {"long last line", LastLineOf(SpeciesListFile(SpeciesRecord(1, "Acacia")), 2000),
         "Error 329755: The file contains lines with more than 2000 characters.\n"},
        {"unknown encoding", SpeciesListFile(SpeciesRecord(1, "Acacia"), "<?xml version=\"1.0\" encoding=\"X-NONE\"?>"),
         "File "},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        RunBytes(c.bytes);
        ASSERT_EQ(host->Texts().size(), 1) << c.what << ": " << host->Texts().join("|").toStdString();
        EXPECT_TRUE(host->Texts()[0].startsWith(c.message)) << c.what << ": " << host->Texts()[0].toStdString();
        EXPECT_EQ(Count("WorkNames"), names) << c.what;
    }
    // A line of 1998 characters and its line feed is read.
    host->ClearMessages();
    RunBytes(SpeciesListFile(SpeciesRecord(3, "Acacia") + SpeciesRecord(4, "Boscia").trimmed().leftJustified(1998, u' ')
                             + "\n"));
    EXPECT_EQ(Shown(), QStringList{"Done"});
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Boscia'"), 1);
    // So is a last line of 1999 characters without line feed.
    host->ClearMessages();
    RunBytes(LastLineOf(SpeciesListFile(SpeciesRecord(5, "Ozoroa")), 1999));
    EXPECT_EQ(Shown(), QStringList{"Done"});
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Ozoroa'"), 1);
    // A file that is not well-formed XML is read all the same.
    host->ClearMessages();
    RunBytes(SpeciesListFile(SpeciesRecord(6, "Commiphora")).replace("</Lookup_tables>", ""));
    EXPECT_EQ(Shown(), QStringList{"Done"});
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Commiphora'"), 1);
    // Cancel in the file dialog changes nothing, not even the stored path.
    Profile().WriteString("Import", "ImportTurbovegXML", "before");
    host->ExpectDialogCancel("CDialogSelectFile");
    exchange::OnImportTurbovegXml();
    EXPECT_EQ(Profile().GetString("Import", "ImportTurbovegXML"), "before");
    // Cancel at the backup question.
    host->ClearMessages();
    host->QueueAnswer(ui::Answer::Cancel);
    RunBytes(SpeciesListFile(SpeciesRecord(5, "Grewia")));
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Grewia'"), 0);
}

// A byte-order mark decides over the declaration; a file whose bytes are not the text its
// declaration or mark names is refused whole, naming the file's line of the first such byte
// (lines split between elements count as the one line of the file they stand on).
TEST_F(TurbovegXmlTest, AFileThatLiesAboutItsEncodingIsRefusedWhole)
{
    const auto file = [](const QByteArray& name, const char* declaration) {
        return SpeciesListFile(SpeciesRecord(1, "Acacia") + SpeciesRecord(2, "NAME"), declaration)
            .replace("NAME", name);
    };
    const char* const utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const char* const ansi = "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>";
    const QByteArray mark("\xEF\xBB\xBF");
    // The names stand on line 13 of these files.
    const QString declared = "Error 329763: The file declares the encoding %1, but its line %2 holds bytes that are not "
                             "%1.\nNothing has been imported.";
    const QString marked = "Error 329763: The file begins with the UTF-8 byte-order mark, but its line %1 holds bytes "
                           "that are not UTF-8.\nNothing has been imported.";
    const struct {
        const char* what;
        QByteArray bytes;
        QString message;
    } refused[] = {
        {"UTF-8 declared, Windows-1252 bytes", file("L\xFC" "deritzia", utf8), declared.arg("UTF-8").arg(13)},
        {"UTF-8 cut inside a character", file("L\xC3", utf8), declared.arg("UTF-8").arg(13)},
        {"mark, Windows-1252 declared, Windows-1252 bytes", mark + file("F\xF6hrenwaldia", ansi), marked.arg(13)},
        {"US-ASCII declared", file("L\xFC" "deritzia", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>"),
         declared.arg("US-ASCII").arg(13)},
        {"CR LF, elements on one line", file("L\xFC" "deritzia", utf8).replace("\n", "\r\n").replace("<Plots>\r\n", "<Plots> "),
         declared.arg("UTF-8").arg(12)},
    };
    const long names = Count("WorkNames");
    for (const auto& c : refused) {
        host->ClearMessages();
        RunBytes(c.bytes);
        EXPECT_EQ(host->Texts(), QStringList{c.message}) << c.what;
        EXPECT_EQ(Count("WorkNames"), names) << c.what;
        EXPECT_EQ(Count("Plots", "[PlotNumber]='L1'"), 0) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(db.File("testBackup1.sqlite")));
    // The mark names UTF-8 over a declaration of Windows-1252.
    host->ClearMessages();
    RunBytes(mark + file("F\xC3\xB6hrenwaldia", ansi));
    EXPECT_EQ(Shown(), QStringList{"Done"});
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='F\u00f6hrenwaldia'"), 1);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName] LIKE '*\u00c3*' OR [SpeciesName] LIKE '*\uFFFD*'"), 0);
}

// A species name that cannot be written ends the import with its message; nothing is
// imported, where its species entries would silently have added nothing.
TEST_F(TurbovegXmlTest, AWorkNameThatCannotBeWrittenIsTold)
{
    const QString tooLong(111, u'a');   // [WorkNames].[SpeciesName] holds 110 characters
    const QByteArray bytes =
        ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Plot_package>\n<Plots>\n<Plot>\n<header_data>\n"
         "<standard_record releve_nr=\"W1\" date=\"20240101\"/>\n</header_data>\n<species_data>\n"
         "<standard_record nr=\"1\" cover=\"x\" layer=\"6\"/>\n<standard_record nr=\"2\" cover=\"x\" layer=\"6\"/>\n"
         "</species_data>\n</Plot>\n</Plots>\n<Lookup_tables>\n<Species_list>\n"
         + SpeciesRecord(1, "Acacia") + SpeciesRecord(2, tooLong) + "</Species_list>\n</Lookup_tables>\n</Plot_package>\n")
            .toUtf8();
    RunBytes(bytes);
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1) << shown.join("|").toStdString();
    EXPECT_TRUE(shown[0].startsWith("Error 533842: The species name '" + tooLong + "' cannot be written to [WorkNames]:\n"))
        << shown[0].toStdString();
    EXPECT_GT(shown[0].size(), QString("Error 533842: The species name '" + tooLong + "' cannot be written to [WorkNames]:\n").size());
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia'"), 0);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='W1'"), 0);
    EXPECT_EQ(Count("Species", "[PlotNumber]='W1'"), 0);
}

TEST_F(TurbovegXmlTest, AnExportCutShortIsRefusedWhole)
{
    QFile fixture(TurbovegFixture("export.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray whole = fixture.readAll();
    const char* const tables[] = {"WorkNames", "Plots", "Releves", "Observatories", "Countries", "Species", "Habitats"};
    auto counts = [&] {
        std::vector<long> n;
        for (const char* t : tables)
            n.push_back(Count(t));
        return n;
    };
    const std::vector<long> before = counts();
    // Cut after a species entry, inside the species list, within the closing tag's line,
    // and before the closing tag.
    const struct {
        const char* what;
        qsizetype length;
    } cases[] = {
        {"species data", whole.indexOf("cover=\"3\" layer=\"6\"/>") + 25},
        {"species list", whole.indexOf("<species_record nr=\"2\"")},
        {"closing tag", whole.lastIndexOf("</Plot_package>") + 10},
        {"before the closing tag", whole.lastIndexOf("</Plot_package>")},
    };
    for (const auto& c : cases) {
        ASSERT_GT(c.length, 0) << c.what;
        host->ClearMessages();
        RunBytes(whole.left(c.length));
        EXPECT_EQ(host->Texts(), QStringList{"Error 329756: The file ends before its element <Plot_package> is closed: "
                                             "it is not a whole Turboveg export.\nNothing has been imported."})
            << c.what;
        EXPECT_EQ(counts(), before) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(db.File("testBackup1.sqlite")));
}

TEST_F(TurbovegXmlTest, WhatFollowsTheClosedRootIsPassedOver)
{
    const QByteArray whole = SpeciesListFile(SpeciesRecord(1, "Acacia"));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a line of text", whole + "exported by Turboveg\n"},
        {"on the closing line", whole.chopped(1) + " end of export\n"},
        {"a comment and blank lines", whole + "\n<!-- end -->\n\n"},
        {"another element", whole + "<Plot_package>\n"},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        host->QueueAnswer(ui::Answer::No);
        RunBytes(c.bytes);
        EXPECT_EQ(Shown(), QStringList{"Done"}) << c.what;
        EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia'"), 1) << c.what;
    }
    // An element of the root's name inside it must close too.
    host->ClearMessages();
    RunBytes(whole.left(whole.indexOf("<Plots>")) + "<Plot_package>\n" + whole.mid(whole.indexOf("<Plots>")));
    EXPECT_EQ(host->Texts(), QStringList{"Error 329756: The file ends before its element <Plot_package> is closed: "
                                         "it is not a whole Turboveg export.\nNothing has been imported."});
}

TEST_F(TurbovegXmlTest, AStoppedRunImportsNothing)
{
    QString species;
    for (int i = 1; i <= 120; ++i)
        species += QStringLiteral("<standard_record nr=\"1\" cover=\"x\" layer=\"%1\"/>\n").arg(i % 10);
    const QByteArray file =
        ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Plot_package>\n<Plots>\n<Plot>\n<header_data>\n"
         "<standard_record releve_nr=\"S1\" coverscale=\"A\" date=\"20240101\"/>\n</header_data>\n"
         "<species_data>\n"
         + species + "</species_data>\n</Plot>\n</Plots>\n<Lookup_tables>\n<Coverscale_list>\n<code>A</code>\n"
         "<Coverscale_record code=\"x\" percentage=\"10\"/>\n</Coverscale_list>\n<Species_list>\n"
         + SpeciesRecord(1, "Acacia") + "</Species_list>\n</Lookup_tables>\n</Plot_package>\n")
            .toUtf8();
    // The first step that can stop is "Estimate effort...", the next the 100th line of pass 3.
    for (const int ticks : {1, 2}) {
        host->ClearMessages();
        host->CancelAfter(ticks);
        RunBytes(file);
        EXPECT_EQ(Shown(), QStringList{"Message 329761: The import has been stopped.\nNothing has been imported."})
            << ticks;
        EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia'"), 0) << ticks;
        EXPECT_EQ(Count("Plots", "[PlotNumber]='S1'"), 0) << ticks;
    }
}

TEST_F(TurbovegXmlTest, EveryLineEndAndOneLineFilesImport)
{
    // The shape of real exports: decimal degrees in the predefined header fields, a species
    // in layers 3 and 4 of one relevé.
    const QStringList lines = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<Plot_package>", "<Plots>", "<Plot>", "<header_data>",
        "<standard_record releve_nr=\"%1\" coverscale=\"A\" date=\"20240101\"/>",
        "<udf_record ispredefined=\"true\" name=\"latitude\" type=\"N\" len=\"13\" dec=\"8\" value=\"47.44058050\"/>",
        "<udf_record ispredefined=\"true\" name=\"longitude\" type=\"N\" len=\"13\" dec=\"8\" value=\"-8.25000000\"/>",
        "</header_data>", "<species_data>", "<species>", "<standard_record nr=\"1\" cover=\"x\" layer=\"3\"/>",
        "</species>", "<species>", "<standard_record nr=\"1\" cover=\"y\" layer=\"4\"/>", "</species>",
        "<standard_record nr=\"2\" cover=\"y\" layer=\"4\"/>", "</species_data>", "</Plot>", "</Plots>",
        "<Lookup_tables>", "<Coverscale_list>", "<code>A</code>",
        "<Coverscale_record code=\"x\" percentage=\"40\"/>", "<Coverscale_record code=\"y\" percentage=\"75\"/>",
        "</Coverscale_list>", "<Species_list>", "<species_record nr=\"1\" code=\"A\" name=\"Acacia\" author=\"x\"/>",
        "<species_record nr=\"2\" code=\"B\" name=\"Boscia\" author=\"x\"/>", "</Species_list>", "</Lookup_tables>",
        "</Plot_package>"};
    const struct {
        const char* plot;
        const char* separator;
    } cases[] = {{"LF", "\n"}, {"CRLF", "\r\n"}, {"CR", "\r"}, {"ONELINE", ""}, {"BLANKS", " \t "}};
    for (const auto& c : cases) {
        host->ClearMessages();
        RunBytes(lines.join(QLatin1String(c.separator)).arg(QLatin1String(c.plot)).toUtf8());
        EXPECT_EQ(Shown(), QStringList{QStringLiteral(
                               "Done\nThe covers of layers 3 and 4 share one field of [Species]. For these species "
                               "entered in both layers of a relev\u00e9 the two covers have been combined (a + b - "
                               "a*b/100, at most 100):\n%1, 20240101: Acacia")
                                           .arg(QLatin1String(c.plot))})
            << c.plot;
        const QString plot = QStringLiteral("FROM [Plots] WHERE [PlotNumber]='%1'").arg(QLatin1String(c.plot));
        EXPECT_NEAR(Real("SELECT [LatiDecimalDegreeCenterPoint] " + plot), 47.4405805, 1e-9) << c.plot;
        EXPECT_NEAR(Real("SELECT [LongDecimalDegreeCenterPoint] " + plot), -8.25, 1e-9) << c.plot;
        EXPECT_EQ(TextOf("SELECT [NotesGeneral] " + plot), "") << c.plot;
        const QString species = QStringLiteral("FROM [Species] WHERE [PlotNumber]='%1' AND [SpeciesName]=")
                                    .arg(QLatin1String(c.plot));
        EXPECT_NEAR(Real("SELECT [02000500] " + species + "'Acacia'"), 85, 1e-9) << c.plot;   // 40 + 75 - 30
        EXPECT_NEAR(Real("SELECT [Birdview] " + species + "'Acacia'"), 85, 1e-9) << c.plot;
        EXPECT_EQ(Real("SELECT [02000500] " + species + "'Boscia'"), 75) << c.plot;
    }
    // The same file again writes the same covers: only entries of one run are combined.
    host->ClearMessages();
    host->QueueAnswer(ui::Answer::No);
    RunBytes(lines.join(u'\n').arg(QLatin1String("LF")).toUtf8());
    EXPECT_NEAR(Real("SELECT [02000500] FROM [Species] WHERE [PlotNumber]='LF' AND [SpeciesName]='Acacia'"), 85, 1e-9);
    // Full covers in both layers stay at 100.
    host->ClearMessages();
    host->QueueAnswer(ui::Answer::No);
    RunBytes(lines.join(u'\n').arg(QLatin1String("FULL")).replace("percentage=\"40\"", "percentage=\"100\"")
                 .replace("percentage=\"75\"", "percentage=\"100\"").toUtf8());
    EXPECT_EQ(Real("SELECT [02000500] FROM [Species] WHERE [PlotNumber]='FULL' AND [SpeciesName]='Acacia'"), 100);
}

TEST_F(TurbovegXmlTest, AFileWithoutRelevesImportsNothing)
{
    const char* const tables[] = {"WorkNames", "Plots", "Releves", "Observatories", "Countries", "Species", "Habitats"};
    auto counts = [&] {
        std::vector<long> n;
        for (const char* t : tables)
            n.push_back(Count(t));
        return n;
    };
    const std::vector<long> before = counts();
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"species list only", "<?xml version=\"1.0\"?>\n<Lookup_tables>\n<Species_list>\n"
                              + SpeciesRecord(1, "Acacia").toUtf8() + "</Species_list>\n</Lookup_tables>\n"},
        {"header without number", "<Plots>\n<header_data>\n<standard_record date=\"2024\"/>\n</header_data>\n</Plots>\n"},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        RunBytes(c.bytes);
        EXPECT_EQ(Shown(), QStringList{"Message 329762: The file holds no relev\u00e9 that KAVROBase can read.\n"
                                       "Nothing has been imported."})
            << c.what;
        EXPECT_EQ(counts(), before) << c.what;
    }
}

TEST_F(TurbovegXmlTest, CoverTotalsAreThoseOfTheSpeciesFormsFill)
{
    // Covers whose sums depend on the order of the additions, negative and zero covers,
    // a species of layer 0 only.
    const char* const percentages[] = {"0.1", "0.2", "0.3", "37.5", "1e-9", "-4", "0", "99.99", "2.675"};
    QString scale = "<code>A</code>\n", entries;
    for (int c = 0; c < 9; ++c)
        scale += QStringLiteral("<Coverscale_record code=\"c%1\" percentage=\"%2\"/>\n").arg(c).arg(percentages[c]);
    for (int nr = 1; nr <= 6; ++nr)
        for (int layer = 1; layer <= 9; ++layer)
            if ((nr + layer) % (nr == 6 ? 1 : 2) == 0 || nr == 1)
                entries += QStringLiteral("<standard_record nr=\"%1\" cover=\"c%2\" layer=\"%3\"/>\n")
                               .arg(nr).arg((nr * 7 + layer) % 9).arg(layer);
    entries += "<standard_record nr=\"7\" cover=\"c3\" layer=\"0\"/>\n";
    QString names;
    for (int nr = 1; nr <= 7; ++nr)
        names += SpeciesRecord(nr, QStringLiteral("Name %1").arg(nr));
    const QByteArray file = ("<?xml version=\"1.0\"?>\n<Plot_package>\n<Plots>\n<Plot>\n<header_data>\n"
                             "<standard_record releve_nr=\"C1\" coverscale=\"A\" date=\"2024\"/>\n</header_data>\n"
                             "<species_data>\n"
                             + entries + "</species_data>\n</Plot>\n</Plots>\n<Lookup_tables>\n<Coverscale_list>\n"
                             + scale + "</Coverscale_list>\n<Species_list>\n" + names
                             + "</Species_list>\n</Lookup_tables>\n</Plot_package>\n")
                                .toUtf8();
    RunBytes(file);
    ASSERT_TRUE(Shown().last().startsWith("Done"));
    auto totals = [] {
        QStringList t;
        for (int nr = 1; nr <= 7; ++nr)
            t << QString::number(Real(QStringLiteral("SELECT [Birdview] FROM [Species] WHERE [PlotNumber]='C1' AND "
                                                     "[SpeciesName]='Name %1'").arg(nr)),
                                 'g', 17);
        return t;
    };
    const QStringList imported = totals();
    EXPECT_EQ(imported.last(), "37.5");   // layer 0 only: its cover is the total
    // The form's fill on the same records gives the same totals to the last bit.
    CSpeciesSet set;
    set.m_strFilter = "[PlotNumber]='C1' AND ([00000005]>0 OR [00050015]>0 OR [00150050]>0 OR [00500100]>0 OR "
                      "[01000200]>0 OR [02000500]>0 OR [05001000]>0 OR [10002000]>0 OR [20009999]>0)";
    set.Open();
    Exec("UPDATE [Species] SET [Birdview]=-1 WHERE [PlotNumber]='C1' AND [SpeciesName]<>'Name 7'");
    CSpeciesFormView::FillCoverTotal(true, false, true, false, &set, nullptr);
    EXPECT_EQ(totals(), imported);
    set.Close();
    // Imported again, into the records written before: the same totals.
    Exec("UPDATE [Species] SET [Birdview]=-1 WHERE [PlotNumber]='C1' AND [SpeciesName]<>'Name 7'");
    host->ClearMessages();
    RunBytes(file);
    ASSERT_TRUE(Shown().last().startsWith("Done"));
    EXPECT_EQ(totals(), imported);
}

// Three relevés: one of a plot that exists already, at a new date; the next carries the
// codes the Part keeps from relevé to relevé and resets the others; the third has a
// landscape term to split and cut, and entries the import cannot place.
TEST_F(TurbovegXmlTest, AnExistingPlotGetsANewReleveAndHeaderValuesAreResetOrCarried)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [Plots] ([PlotNumber],[Date],[Altitude]) VALUES ('P1','19990101',77)");
    const QByteArray file =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Plot_package>\n<Plots>\n<Plot>\n<header_data>\n"
        "<standard_record releve_nr=\"P1\" coverscale=\"A\" author=\"Z\" date=\"20240101\" surf_area=\"100.1\" "
        "cov_total=\"\" cov_shrubs=\"7\" remarks=\"r &amp; s\"/>\n"
        "<udf_record ispredefined=\"false\" name=\"stratigraf\" value=\"S\"/>\n"
        "<udf_record name=\"grow_pz\" value=\"G\"/>\n"
        "<udf_record name=\"rock\" value=\"R\"/>\n"
        "</header_data>\n<species_data>\n"
        "<standard_record nr=\"1\" cover=\"x\" layer=\"q\"/>\n"
        "</species_data>\n</Plot>\n<Plot>\n<header_data>\n"
        "<standard_record releve_nr=\"P2\" date=\"2024\" surf_area=\"99.95\"/>\n"
        "<udf_record name=\"lithol\" value=\"LI\"/>\n"
        "<udf_record name=\"fao_soil\" value=\"FS\"/>\n"
        "<udf_record name=\"biome_vegt\" value=\"BI\"/>\n"
        "<udf_record name=\"slope_c\" value=\"SL\"/>\n"
        "<udf_record name=\"gps_sett\" value=\"WGS 84\"/>\n"
        "</header_data>\n</Plot>\n<Plot>\n<header_data>\n"
        "<standard_record releve_nr=\"P3\" date=\"2024\" surf_area=\"100.1\"/>\n"
        "<udf_record name=\"ldscape\" value=\"L1\"/>\n"
        "<udf_record name=\"l_topo\" value=\"T1\"/>\n"
        "</header_data>\n<species_data>\n"
        "<standard_record nr=\"77\" cover=\"x\" layer=\"1\"/>\n"
        "</species_data>\n</Plot>\n</Plots>\n<Lookup_tables>\n<Coverscale_list>\n<code>A</code>\n"
        "<Coverscale_record code=\"x\" percentage=\"10\"/>\n</Coverscale_list>\n"
        "<Author_list>\n<Author_record code=\"Z\" description=\"   \"/>\n</Author_list>\n"
        "<Stratigraf_list>\n<Stratigraf_record code=\"S\" description=\"abcdefghijklmnopqrstuvwxyz0123\"/>\n"
        "</Stratigraf_list>\n"
        "<Grow_pz_list>\n<Grow_pz_record code=\"G\" description=\"gz\"/>\n</Grow_pz_list>\n"
        "<Lithol_list>\n<Lithol_record code=\"LI\" description=\"granite\"/>\n</Lithol_list>\n"
        "<Fao_soil_list>\n<Fao_soil_record code=\"FS\" description=\"Arenosol\"/>\n</Fao_soil_list>\n"
        "<Biome_vegt_list>\n<Biome_vegt_record code=\"BI\" description=\"Savanna\"/>\n</Biome_vegt_list>\n"
        "<Slope_c_list>\n<Slope_c_record code=\"SL\" description=\"steep\"/>\n</Slope_c_list>\n"
        "<Rock_list>\n<Rock_record code=\"R\" description=\"rk\"/>\n</Rock_list>\n"
        "<Ldscape_list>\n<Ldscape_record code=\"L1\" "
        "description=\"Very  long landscape term with forty and more letters (the  short one)\"/>\n</Ldscape_list>\n"
        "<L_topo_list>\n<L_topo_record code=\"T1\" description=\" \"/>\n</L_topo_list>\n"
        "<Species_list>\n<species_record nr=\"1\" code=\"A\" name=\"Acacia\" author=\"x\"/>\n"
        "<species_record nr=\"2\" name=\"Boscia\" author=\"x\"/>\n"
        "</Species_list>\n</Lookup_tables>\n</Plot_package>\n";
    RunBytes(file);
    EXPECT_EQ(Shown(), QStringList{"Done"});
    // The plot stays as it was; relevé, structure rows and habitat are added.
    EXPECT_EQ(TextOf("SELECT [Date] FROM [Plots] WHERE [PlotNumber]='P1'"), "19990101");
    EXPECT_EQ(Real("SELECT [Altitude] FROM [Plots] WHERE [PlotNumber]='P1'"), 77);
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] FROM [Releves] WHERE [PlotNumber]='P1'"), "P1_20240101");
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Releves] WHERE [PlotNumber]='P1'"), "r & s");
    EXPECT_EQ(TextOf("SELECT [ResponsiblePerson] FROM [Releves] WHERE [PlotNumber]='P1'"), "unknown");
    EXPECT_EQ(Count("ReleveStructure", "[ReleveNumber]='P1_20240101'"), 3);
    EXPECT_EQ(TextOf("SELECT [Value] FROM [ReleveStructure] WHERE [ReleveNumber]='P1_20240101' AND "
                     "[VegetationClass]='shrubs'"),
              "7");
    EXPECT_EQ(TextOf("SELECT [GeologicalFormation] FROM [Habitats] WHERE [PlotNumber]='P1'"),
              "abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Habitats] WHERE [PlotNumber]='P1'"), "Growing P-Zone: gz; Rocks: rk");
    // A layer outside the table writes the record with its names only.
    EXPECT_EQ(Count("Species", "[PlotNumber]='P1' AND [SpeciesName]='Acacia' AND [FieldName]='Acacia'"), 1);
    const QString p2 = "FROM [Plots] WHERE [PlotNumber]='P2'";
    EXPECT_EQ(TextOf("SELECT [KavObs] " + p2), "unknown");
    EXPECT_EQ(Real("SELECT [KavHa] " + p2), -1);
    EXPECT_EQ(Real("SELECT [KavRank] " + p2), -1);
    EXPECT_EQ(Real("SELECT [PlotLength] " + p2), 10);
    EXPECT_EQ(Real("SELECT [Altitude] " + p2), -999);
    EXPECT_EQ(TextOf("SELECT [Date] " + p2), "2024");
    EXPECT_EQ(TextOf("SELECT [Biome] " + p2), "Savanna");
    EXPECT_EQ(TextOf("SELECT [NotesLocalTopo] " + p2), "steep");
    EXPECT_EQ(TextOf("SELECT [GPSMap] " + p2), "WGS 84");
    // Growing zone and rocks are carried from the relevé before.
    EXPECT_EQ(TextOf("SELECT [Lithology] FROM [Habitats] WHERE [PlotNumber]='P2'"), "granite");
    EXPECT_EQ(TextOf("SELECT [SoilType] FROM [Habitats] WHERE [PlotNumber]='P2'"), "Arenosol");
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Habitats] WHERE [PlotNumber]='P2'"), "Growing P-Zone: gz; Rocks: rk");
    const QString p3 = "FROM [Plots] WHERE [PlotNumber]='P3'";
    EXPECT_EQ(Real("SELECT [PlotLength] " + p3), 0);   // 100.1 m² is no 10 x 10 plot
    EXPECT_EQ(TextOf("SELECT [Landscape] " + p3), "Very long landscape term with forty and ");
    EXPECT_EQ(TextOf("SELECT [ShortDescription] FROM [Landscapes] WHERE [TextTemp_1]='L1'"), "the short one");
    EXPECT_EQ(TextOf("SELECT [LndscpEl_ETerm] " + p3), "unknown");
    EXPECT_EQ(Count("Species", "[PlotNumber]='P3'"), 0);   // species number 77 names no work name
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Boscia'"), 1);   // a species-list line without code
    EXPECT_EQ(TextOf("SELECT [TextTemp_2] FROM [WorkNames] WHERE [SpeciesName]='Acacia'"), "a");
    EXPECT_EQ(TextOf("SELECT [TextTemp_1] FROM [WorkNames] WHERE [SpeciesName]='Acacia'"), "1");
}

TEST(TurbovegReading, FormsOfAttributesAndLookUps)
{
    using namespace exchange::turboveg;
    const QString line = QStringLiteral("<rec code=\"ab\" remarks=\"\" date=\"2024\" description=\"Dry (sandy) plain\"/>");
    EXPECT_EQ(GetXmlAttributeValue("remarks=", line), "");
    EXPECT_EQ(GetXmlAttributeValue("date=", line), "2024");
    EXPECT_EQ(GetXmlAttributeValue("other=", line), "");
    EXPECT_EQ(FixedNeighbourValue(line, "code", "remarks"), "ab");
    EXPECT_EQ(FixedNeighbourValue(line, "description", QString()), "Dry (sandy) plain");
    EXPECT_EQ(FixedNeighbourValue(line, "nr", "code"), "");
    const XmlElement e = ParseElement("<udf_record ispredefined=\"false\" name='ha' value=\"1.2\"/>");
    EXPECT_EQ(e.tag, "udf_record");
    EXPECT_EQ(e.Attribute("name"), "ha");
    EXPECT_EQ(e.Attribute("value"), "1.2");
    EXPECT_FALSE(e.Has("remarks"));

    test::ScopedScriptedHost host;
    LookUpList list;
    QString text = "before";
    // An empty code is the empty value; with a scale code it is a code the list lacks.
    EXPECT_TRUE(LookUpItemDescription("cover", "", QString(), "cover", list, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(LookUpItemDescription("cover", "", "A", "cover", list, text));
    // An item of an empty code is taken by the next item.
    AddLookUpListItem("<r code=\"\" description=\"none\"/>", "description", QString(), list);
    AddLookUpListItem("<r code=\"1\" description=\"d1\"/>", "description", QString(), list);
    for (int i = 2; i <= 1001; ++i)
        AddLookUpListItem(QStringLiteral("<r code=\"%1\" description=\"d%1\"/>").arg(i), "description", QString(), list);
    AddLookUpListItem("<r code=\"x\"/>", "description", QString(), list);   // no description: no item
    EXPECT_EQ(list.size(), 1001u);
    EXPECT_EQ(list.front().code, "1");
    host->ClearMessages();
    // The 1000th item and those after it are found like the others, and an empty code in a long list.
    for (const char* code : {"999", "1000", "1001", ""}) {
        text = "before";
        EXPECT_TRUE(LookUpItemDescription("district", code, QString(), "district", list, text)) << code;
        EXPECT_EQ(text, *code ? QStringLiteral("d") + QLatin1String(code) : QString()) << code;
    }
    EXPECT_FALSE(LookUpItemDescription("district", "7", QString(), "no key here", list, text));
    EXPECT_TRUE(host->Texts().isEmpty());
    // A code the list lacks.
    text = "kept";
    EXPECT_FALSE(LookUpItemDescription("district", "1002", QString(), "<udf district>", list, text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(host->Texts(), QStringList{"Error 653120: It was impossible to find a description of item: district and "
                                         "code: 1002\nLine:\n<udf district>"});
}

TEST(TurbovegReading, EntitiesAndCoordinates)
{
    using namespace exchange::turboveg;
    EXPECT_EQ(DecodeEntities("a &gt; b &lt; c &apos;d&apos; &quot;e&quot; &amp;"), "a > b < c 'd' \"e\" &");
    EXPECT_EQ(DecodeEntities("&amp;lt; &amp;quot;"), "&lt; &quot;");
    EXPECT_EQ(DecodeEntities("&copy; &"), "&copy; &");
    const struct {
        const char* text;
        bool longitude;
        bool ok;
        int d, m, s;
        const char* hemisphere;
    } cases[] = {
        {"284512", false, true, 28, 45, 12, "S"},   {"25-30-12", false, true, 25, 30, 12, "S"},
        {"284512N", false, true, 28, 45, 12, "N"},  {"+284512", false, true, 28, 45, 12, "N"},
        {"284512S", false, true, 28, 45, 12, "S"},  {"1234512", true, true, 123, 45, 12, "E"},
        {"-284512", false, true, 28, 45, 12, "S"},  {"S284512", false, true, 28, 45, 12, "S"},
        {"1234512", true, true, 123, 45, 12, "E"},  {"0171512W", true, true, 17, 15, 12, "W"},
        {"-25-30-12", false, true, 25, 30, 12, "S"}, {"123-45-12E", true, true, 123, 45, 12, "E"},
        {"2230", false, false, 0, 0, 0, ""},        {"28.75.33", false, false, 0, 0, 0, ""},
        {"28-75.5-1", false, false, 0, 0, 0, ""},   {".", false, false, 0, 0, 0, ""},
        {"-284512N", false, false, 0, 0, 0, ""},    {"284512E", false, false, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        DmsText dms;
        ASSERT_EQ(ReadDmsText(QString::fromLatin1(c.text), c.longitude, dms), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(dms.degrees, c.d) << c.text;
        EXPECT_EQ(dms.minutes, c.m) << c.text;
        EXPECT_EQ(dms.seconds, c.s) << c.text;
        EXPECT_EQ(dms.hemisphere, QLatin1String(c.hemisphere)) << c.text;
        EXPECT_FALSE(dms.decimal.has_value()) << c.text;
    }
    // With a decimal point: decimal degrees, the sign or letter the hemisphere, within the
    // plots form's range.
    test::ScopedScriptedHost host;
    const struct {
        const char* text;
        bool longitude;
        bool read, inRange;
        double value;
    } decimals[] = {
        {"47.44058050", false, true, true, 47.4405805}, {"-25.5", false, true, true, -25.5},
        {"25.5S", false, true, true, -25.5},             {"W17.25", true, true, true, -17.25},
        {"179.9", true, true, true, 179.9},              {"-90.0", false, true, true, -90},
        {"90.5", false, true, false, 0},                 {"-180.01", true, true, false, 0},
        {"28.", false, true, true, 28},                  {"-25.5N", false, false, false, 0},
        {"25.5E", false, false, false, 0},               {"4x.5", false, false, false, 0},
    };
    for (const auto& c : decimals) {
        DmsText dms;
        ASSERT_EQ(ReadDmsText(QString::fromLatin1(c.text), c.longitude, dms), c.read) << c.text;
        if (!c.read)
            continue;
        ASSERT_TRUE(dms.decimal.has_value()) << c.text;
        double value = -1;
        EXPECT_EQ(CoordinateDegrees(dms, c.longitude, false, value), c.inRange) << c.text;
        EXPECT_NEAR(value, c.value, 1e-12) << c.text;
    }
    // Degrees, minutes and seconds up to the pole and the antimeridian, none beyond.
    const struct {
        const char* text;
        bool longitude;
        bool inRange;
        double value;
    } dmsRange[] = {
        {"900000", false, true, -90},       {"900000N", false, true, 90},    {"900001", false, false, 0},
        {"905959N", false, false, 0},       {"1800000", true, true, 180},    {"1800001", true, false, 0},
        {"W1800001", true, false, 0},       {"895959", false, true, -(89 + 59 / 60.0 + 59 / 3600.0)},
    };
    for (const auto& c : dmsRange) {
        DmsText dms;
        ASSERT_TRUE(ReadDmsText(QString::fromLatin1(c.text), c.longitude, dms)) << c.text;
        double value = -1;
        EXPECT_EQ(CoordinateDegrees(dms, c.longitude, false, value), c.inRange) << c.text;
        EXPECT_NEAR(value, c.value, 1e-9) << c.text;
    }
    EXPECT_TRUE(host->Texts().isEmpty());
    DmsText beyond;
    ASSERT_TRUE(ReadDmsText("90.5", false, beyond));
    double value = 1;
    EXPECT_FALSE(CoordinateDegrees(beyond, false, true, value));
    EXPECT_EQ(host->Texts(), QStringList{"Input is not a valid value between -90.0 and 90.0.\n"});
}
