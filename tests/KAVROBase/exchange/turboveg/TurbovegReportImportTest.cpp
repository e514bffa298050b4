// Import of Turboveg report files from the plots form: a report with every kind of line,
// runs that end early and leave nothing, and the species entries one by one.
#include "../ExchangeFixture.h"

#include "TurbovegTestSupport.h"
#include "exchange/turboveg/TurbovegReportImport.h"

#include "dialogs/DialogSelectFile.h"
#include "platform/Ansi.h"
#include "platform/Profile.h"
#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"

#include <QFileInfo>

using namespace plotstest;
using namespace exchangetest;
using namespace turbovegtest;

namespace {

class TurbovegReportTest : public PlotsFormTest {
protected:
    void Run(const QString& path)
    {
        ExpectImportFile(host, path, shown, preset);
        ASSERT_TRUE(main->SendCommand(exchange::ID_IMPORT_TURBOVEG_REPORT));
    }
    // A report of lines written as Windows-1252, CR LF.
    void RunLines(const QStringList& lines)
    {
        Run(WriteFile(db, "report.txt", Ansi::Encode(lines.join("\r\n") + "\r\n")));
    }
    // The texts shown after the backup question.
    QStringList Shown()
    {
        return AfterBackupOffer(host->Texts());
    }
    QString shown, preset;
};

QString SpeciesLine(const QString& label, const QString& cover)
{
    return label.leftJustified(40) + cover.rightJustified(6);
}

} // namespace

TEST_F(TurbovegReportTest, EveryKindOfLineGoesToItsRecord)
{
    EXPECT_TRUE(Enabled(exchange::ID_IMPORT_TURBOVEG_REPORT));
    Run(TurbovegFixture("report.txt"));
    EXPECT_EQ(shown, "Import a Turboveg report file");
    EXPECT_EQ(preset, db.File("Import.txt"));
    EXPECT_EQ(Profile().GetString("Plots", "ImportTurbovegA"), TurbovegFixture("report.txt"));
    // The backup was offered first and made (the scripted answer is Yes).
    EXPECT_TRUE(host->Texts().first().startsWith("Before the import a backup copy of the database can be made:\n"));
    EXPECT_TRUE(QFileInfo::exists(db.File("testBackup1.sqlite")));
    EXPECT_EQ(Shown(), (QStringList{"Message 202901: The date '2005/02/30' of relev\u00e9 'R2' cannot be read as "
                                    "year/month/day.\nThe line is not imported.",
                                    "Message 339729: Fuzzy situation. Line with 'Cover total' seems positioned before "
                                    "line 'Date'\nPlease check the input file.\nReleve number: 'R2'",
                                    "Done"}));

    // The plot: the header values over the defaults of a new plot.
    const QString r1 = "FROM [Plots] WHERE [PlotNumber]='R1'";
    EXPECT_EQ(TextOf("SELECT [Country] " + r1), "Namibia");
    EXPECT_EQ(TextOf("SELECT [Date] " + r1), "20050312");
    EXPECT_EQ(Real("SELECT [PlotSize] " + r1), 100);
    EXPECT_EQ(Real("SELECT [PlotLength] " + r1), 10);
    EXPECT_EQ(Real("SELECT [Altitude] " + r1), 1250);
    EXPECT_EQ(Real("SELECT [Inclination] " + r1), 5);
    EXPECT_EQ(Real("SELECT [Exposition] " + r1), 225);
    EXPECT_NEAR(Real("SELECT [LatiDecimalDegreeCenterPoint] " + r1), -(22 + 30 / 60.0 + 15 / 3600.0), 1e-9);
    EXPECT_NEAR(Real("SELECT [LongDecimalDegreeCenterPoint] " + r1), 17 + 15 / 60.0 + 12 / 3600.0, 1e-9);
    EXPECT_EQ(TextOf("SELECT [AdministrationUnit] " + r1), "Karas");
    EXPECT_EQ(TextOf("SELECT [Locality] " + r1), "Bethanie");
    EXPECT_EQ(TextOf("SELECT [PointAccuracy] " + r1), "5 m");
    EXPECT_EQ(TextOf("SELECT [GPSMap] " + r1), "WGS84");
    EXPECT_EQ(TextOf("SELECT [KavObs] " + r1), "unknown");
    EXPECT_EQ(Real("SELECT [KavHa] " + r1), -1);
    EXPECT_EQ(TextOf("SELECT [Landscape] " + r1), "unknown");
    EXPECT_EQ(Count("Countries", "[Country]='Namibia'"), 1);
    EXPECT_EQ(Count("AdministrationUnits", "[AdministrationUnit]='Karas'"), 1);
    EXPECT_EQ(Count("ResponsiblePersons", "[ResponsiblePerson]='O''Brien'"), 1);

    // The relevé and its notes: lines that hold "Rock" or "Latitude" but do not begin with
    // them are notes; the header ends where its last field stood.
    EXPECT_EQ(TextOf("SELECT [ResponsiblePerson] FROM [Releves] WHERE [ReleveNumber]='R1'"), "O'Brien");
    EXPECT_EQ(TextOf("SELECT [Date] FROM [Releves] WHERE [ReleveNumber]='R1'"), "20050312");
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Releves] WHERE [ReleveNumber]='R1'"),
              "Soil remark: sandy, Rock and Latitude noted;\r\nK17;\r\n"
              "Observer: the Rock fig stands on the Latitude ridge;\r\nFinal remark of R1");
    const QString rows = "FROM [ReleveStructure] WHERE [ReleveNumber]='R1' AND ";
    EXPECT_EQ(TextOf("SELECT [Value] " + rows + "[VegetationClass]='Total Cover' AND [LayerCode]='Birdview'"), "60");
    EXPECT_EQ(TextOf("SELECT [Value] " + rows + "[VegetationClass]='shrubs' AND [LayerCode]='Birdview'"), "15");
    EXPECT_EQ(TextOf("SELECT [Value] " + rows + "[VegetationClass]='Herbaceous' AND [LayerCode]='Birdview'"), "40");
    EXPECT_EQ(TextOf("SELECT [Value] " + rows + "[VegetationClass]='trees' AND [LayerCode]='MaxHght'"), "6");
    const QString habitat = "FROM [Habitats] WHERE [PlotNumber]='R1' AND [Date]='20050312'";
    EXPECT_EQ(Real("SELECT [Gravel] " + habitat), 3.5);
    EXPECT_EQ(Real("SELECT [StonesSmall] " + habitat), 7.5);
    EXPECT_EQ(Real("SELECT [StonesMedium] " + habitat), 0);
    EXPECT_EQ(Real("SELECT [StonesLarge] " + habitat), 90);
    EXPECT_EQ(Real("SELECT [Bolders] " + habitat), 12);

    // Species: one record per species, the layers added up.
    const QString acacia = "FROM [Species] WHERE [PlotNumber]='R1' AND [SpeciesName]='Acacia erioloba'";
    EXPECT_EQ(Count("Species", "[PlotNumber]='R1' AND [SpeciesName]='Acacia erioloba'"), 1);
    EXPECT_EQ(Real("SELECT [Birdview] " + acacia), 40);
    EXPECT_EQ(Real("SELECT [10002000] " + acacia), 25);
    EXPECT_EQ(Real("SELECT [02000500] " + acacia), 15);
    EXPECT_EQ(TextOf("SELECT [FieldName] " + acacia), "Acacia erioloba-t1;-s1;-t3");
    EXPECT_EQ(Real("SELECT [00000005] FROM [Species] WHERE [SpeciesName]='Stipagrostis ciliata'"), 10);
    EXPECT_EQ(Real("SELECT [00050015] FROM [Species] WHERE [SpeciesName]='Boscia sp.'"), 2);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName] IN ('Acacia erioloba','Stipagrostis ciliata','Boscia sp.')"), 3);

    // The second relevé: the refused date leaves the date open, so the cover after it is
    // refused too; a later date line sets it. What the report does not give keeps the
    // defaults of a new plot.
    const QString r2 = "FROM [Plots] WHERE [PlotNumber]='R2'";
    EXPECT_EQ(TextOf("SELECT [Date] " + r2), "20050314");
    EXPECT_EQ(Real("SELECT [Inclination] " + r2), -1);
    EXPECT_EQ(Real("SELECT [Altitude] " + r2), -999);
    EXPECT_EQ(TextOf("SELECT [TypeOfPlot] " + r2), "unknown");
    EXPECT_EQ(Real("SELECT [Exposition] FROM [Plots] WHERE [PlotNumber]='R1'"), 225);
    EXPECT_EQ(Real("SELECT [PlotLength] " + r2), 20);
    EXPECT_NEAR(Real("SELECT [LatiDecimalDegreeCenterPoint] " + r2), -(28 + 55 / 60.0), 1e-9);   // no sign: south
    EXPECT_NEAR(Real("SELECT [LongDecimalDegreeCenterPoint] " + r2), 123 + 45 / 60.0 + 12 / 3600.0, 1e-9);
    EXPECT_EQ(Real("SELECT [Exposition] " + r2), 0.1);
    EXPECT_EQ(TextOf("SELECT [Locality] " + r2), "L\u00fcderitz");
    EXPECT_EQ(Count("ReleveStructure", "[ReleveNumber]='R2'"), 0);
    EXPECT_EQ(Real("SELECT [10002000] FROM [Species] WHERE [PlotNumber]='R2' AND [Date]='20050314'"), 40);
    // The form re-read its set: the new plots are in it.
    EXPECT_EQ(view->PlotsSet()->GetRecordCount(), Count("Plots"));
}

TEST_F(TurbovegReportTest, ARunThatEndsEarlyLeavesNothing)
{
    const long plots = Count("Plots");
    const long terms = Count("Countries");
    const QString marker = QStringLiteral("=> Relev\u00e9 number: ");
    const struct {
        const char* what;
        QStringList lines;
        QString message;
    } cases[] = {
        // The second relevé has the number of an existing plot: the first goes too.
        {"existing plot", {marker + "N1", "Country code : Angola", marker + "P1"}, "Message 202893: "},
        {"over-long line", {marker + "N1", "Country code : Angola", QString(1000, u'x')}, "Error 202949: "},
        {"unreadable latitude", {marker + "N1", "Country code : Angola", "Latitude : 2230"},
         "Message 839389: Format of latitude not considered so long: '2230'\nReleve number: 'N1'"},
        {"empty longitude", {marker + "N1", "Country code : Angola", "Longitude :"},
         "Message 839390: Format of longitude not considered so long: ''\nReleve number: 'N1'"},
        {"empty country", {marker + "N1", "Author code : Kim", "Country code :"},
         "Field 'Countries.Country' cannot be a zero-length string."},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        RunLines(c.lines);
        const QStringList texts = Shown();
        ASSERT_EQ(texts.size(), 2) << c.what;
        EXPECT_TRUE(texts.first().startsWith(c.message)) << c.what << ": " << texts.first().toStdString();
        EXPECT_EQ(texts.last(), "Nothing has been imported.") << c.what;
        EXPECT_EQ(Count("Plots"), plots) << c.what;
        EXPECT_EQ(Count("Releves", "[ReleveNumber]='N1'"), 0) << c.what;
        EXPECT_EQ(Count("Countries"), terms) << c.what;
    }
    // A line of 998 characters and its line end is read.
    host->ClearMessages();
    RunLines({marker + "N2", "Remark : " + QString(989, u'y')});
    EXPECT_EQ(Shown().last(), "Done");
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Releves] WHERE [ReleveNumber]='N2'"), "Remark: " + QString(989, u'y'));
    // Decimal degrees keep their sign; beyond the range they are refused with a message.
    host->ClearMessages();
    RunLines({marker + "N5", "Latitude : -25.50333", "Longitude : 28.5"});
    EXPECT_EQ(Shown(), QStringList{"Done"});
    EXPECT_NEAR(Real("SELECT [LatiDecimalDegreeCenterPoint] FROM [Plots] WHERE [PlotNumber]='N5'"), -25.50333, 1e-9);
    EXPECT_NEAR(Real("SELECT [LongDecimalDegreeCenterPoint] FROM [Plots] WHERE [PlotNumber]='N5'"), 28.5, 1e-9);
    host->ClearMessages();
    RunLines({marker + "N6", "Latitude : 95.5"});
    EXPECT_EQ(Shown(), (QStringList{"Input is not a valid value between -90.0 and 90.0.\n", "Done"}));
    EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCenterPoint] FROM [Plots] WHERE [PlotNumber]='N6'"), 0);
    // An altitude beyond the 16-bit column is refused with a message, not cut.
    host->ClearMessages();
    RunLines({marker + "N4", "Altitude (m) : 40000"});
    EXPECT_EQ(Shown(), (QStringList{"Message 202919: Numeric field overflow in field 'Plots.Altitude'.", "Done"}));
    EXPECT_EQ(Real("SELECT [Altitude] FROM [Plots] WHERE [PlotNumber]='N4'"), -999);
    // Cancel at the backup question imports nothing.
    host->ClearMessages();
    host->QueueAnswer(ui::Answer::Cancel);
    RunLines({marker + "N3"});
    EXPECT_EQ(Count("Plots", "[PlotNumber]='N3'"), 0);
}

TEST_F(TurbovegReportTest, AKeywordCountsOnlyAtTheStartOfTheLine)
{
    RunLines({QStringLiteral("=> Relev\u00e9 number: K1"), "Date (year/month/day) : 2005/03/12",
              "Region and Rock : Erongo", "Notes on Altitude : 300", "Kavrono : K1", "n6", "n7",
              SpeciesLine("Aloe Rockii-h", "3"), SpeciesLine("Poa annua-h", "2")});
    EXPECT_EQ(Shown(), QStringList{"Done"});
    const QString plot = "FROM [Plots] WHERE [PlotNumber]='K1'";
    // A line that begins with "Region" is a Region line, whatever else it holds.
    EXPECT_EQ(TextOf("SELECT [AdministrationUnit] " + plot), "Erongo");
    // "Altitude" inside a line is a note.
    EXPECT_EQ(Real("SELECT [Altitude] " + plot), -999);
    EXPECT_TRUE(TextOf("SELECT [Notes] FROM [Releves] WHERE [ReleveNumber]='K1'").startsWith("Notes on Altitude: 300;"));
    // A species whose name holds "Rock" is a species.
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='K1'"), 0);
    EXPECT_EQ(Count("Species", "[PlotNumber]='K1'"), 2);
    EXPECT_EQ(Count("Species", "[PlotNumber]='K1' AND [SpeciesName]='Aloe Rockii'"), 1);
}

TEST_F(TurbovegReportTest, SpeciesEntriesOneByOne)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('T1')");
    CSpeciesSet species;
    CWorkNamesSet names;
    species.Open();
    names.Open();
    auto entry = [&](const QString& label, const QString& cover) {
        return exchange::ImportReportSpeciesEntry(SpeciesLine(label, cover), "T1", "20240101", species, names);
    };
    const QString where = "FROM [Species] WHERE [PlotNumber]='T1' AND [SpeciesName]=";
    EXPECT_TRUE(entry("Acacia mellifera-t1", "25"));
    EXPECT_EQ(Real("SELECT [Birdview] " + where + "'Acacia mellifera'"), 25);
    EXPECT_EQ(Real("SELECT [10002000] " + where + "'Acacia mellifera'"), 25);
    EXPECT_EQ(TextOf("SELECT [FieldName] " + where + "'Acacia mellifera'"), "Acacia mellifera-t1");
    EXPECT_TRUE(entry("Acacia mellifera-s1", "10"));
    EXPECT_TRUE(entry("Acacia mellifera-t3", "995"));
    EXPECT_EQ(Real("SELECT [Birdview] " + where + "'Acacia mellifera'"), 1030);   // no upper bound
    EXPECT_EQ(Real("SELECT [02000500] " + where + "'Acacia mellifera'"), 1000);   // layers stop at 1000
    EXPECT_EQ(TextOf("SELECT [FieldName] " + where + "'Acacia mellifera'"), "Acacia mellifera-t1;-s1;-t3");
    // Blanks before the label do not shift the cover.
    EXPECT_TRUE(exchange::ImportReportSpeciesEntry("  " + SpeciesLine("Grewia bicolor-h", "7"), "T1", "20240101",
                                                   species, names));
    EXPECT_EQ(Real("SELECT [00000005] " + where + "'Grewia bicolor'"), 7);
    // No dash at all: no layer; again: the note of the missing layer.
    EXPECT_TRUE(entry("Grewia flava", "4"));
    EXPECT_TRUE(entry("Grewia flava", "1"));
    EXPECT_EQ(Real("SELECT [Birdview] " + where + "'Grewia flava'"), 5);
    EXPECT_EQ(TextOf("SELECT [FieldName] " + where + "'Grewia flava'"),
              "Grewia flava;layer information not available");
    // A letter for a cover reads as 0; "species" becomes "sp."; an apostrophe is kept.
    EXPECT_TRUE(entry("Aloe species-h", "r"));
    EXPECT_EQ(Real("SELECT [Birdview] " + where + "'Aloe sp.'"), 0);
    EXPECT_EQ(Count("Species", "[SpeciesName]='Aloe sp.'"), 1);
    EXPECT_TRUE(entry("Ruschia o'brienii-sl", "3"));
    EXPECT_TRUE(entry("Ruschia o'brienii-sl", "3"));
    EXPECT_EQ(Real("SELECT [00050015] " + where + "'Ruschia o''brienii'"), 6);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Ruschia o''brienii'"), 1);
    // A dash without a known token: the message, nothing written.
    host->ClearMessages();
    EXPECT_TRUE(entry("Ziziphus mucronata-x9", "2"));
    EXPECT_EQ(host->Texts(), QStringList{"Error 234078: Layercode unknown.\n"});
    EXPECT_EQ(Count("Species", "[SpeciesName] LIKE 'Ziziphus*'"), 0);
}
