// Import of a collections database: the committed collections.mdb into a fresh database,
// again into the same database, and stopped by the user.
#include "ExchangeFixture.h"

#include "exchange/CollectionsImport.h"
#include "exchange/DialogImportFromCollections.h"

#include "platform/AccessReader.h"
#include "dao/Database.h"
#include "schema/FamiliesSet.h"
#include "schema/GeneraSet.h"
#include "schema/RelevesSet.h"
#include "schema/ResponsiblePersonsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"

#include <QFileInfo>
#include <QMenuBar>
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"

using namespace exchangetest;
using plotstest::Count;
using plotstest::Exec;
using plotstest::Real;
using plotstest::TextOf;

TEST(StripCfPrefix, RemovesTheCfFormsAndTrims)
{
    const struct {
        const char* in;
        const char* out;
        bool stripped;
    } cases[] = {
        {" cf. Acacia", "Acacia", true}, {"CF Acacia", "Acacia", true}, {"C.F.Acacia", "Acacia", true},
        {"CF.-Acacia", "-Acacia", true}, {"c.f.  Acacia ", "Acacia", true}, {"Acacia cf.", "Acacia cf.", false},
        {" Acacia ", "Acacia", false}, {"", "", false},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.in);
        EXPECT_EQ(exchange::StripCfPrefix(text), c.stripped) << c.in;
        EXPECT_EQ(text, QString::fromLatin1(c.out)) << c.in;
    }
}

namespace {

class CollectionsImportTest : public ::testing::Test {
protected:
    void Run(const QString& path, const QString& firstPlot = QStringLiteral("P001"))
    {
        host->ExpectDialog("CDialogImportFromCollections", [path, firstPlot](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogImportFromCollections&>(d);
            dlg.m_strPathAndName = path;
            dlg.m_strFirstPlotNumber = firstPlot;
            return ui::Answer::Ok;
        });
        exchange::OnImportFromCollections();
    }
    QString Setting(const char* key)
    {
        return Profile().GetString(QStringLiteral("DialogImportFromCollections"), QLatin1String(key), QStringLiteral("<none>"));
    }

    test::ScopedTestProfile profile;
    test::TestDatabase db;
    test::ScopedScriptedHost host;
};

} // namespace

TEST_F(CollectionsImportTest, RowsBecomePlotsRelevesSpeciesAndSpecimens)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P002')");
    const QString source = CopyFixture(db, "collections.mdb");
    Run(source);
    // Locations in the order of latitude; P002 was taken.
    EXPECT_EQ(TextOf("SELECT [PlotNumber] FROM [Plots] WHERE [Locality]='Sesriem'"), "P001");
    EXPECT_EQ(TextOf("SELECT [PlotNumber] FROM [Plots] WHERE [Locality]='Rehoboth'"), "P003");
    EXPECT_EQ(TextOf("SELECT [PlotNumber] FROM [Plots] WHERE [Locality]='Gamsberg'"), "P004");
    EXPECT_EQ(Real("SELECT [Altitude] FROM [Plots] WHERE [PlotNumber]='P004'"), 1650);
    EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCenterPoint] FROM [Plots] WHERE [PlotNumber]='P004'"), -22.5);
    EXPECT_EQ(TextOf("SELECT [GridOfMap] FROM [Plots] WHERE [PlotNumber]='P004'"), "G1");
    // The Null altitude keeps the column's default of a new plot.
    EXPECT_EQ(Real("SELECT [Altitude] FROM [Plots] WHERE [PlotNumber]='P003'"),
              Real("SELECT [Altitude] FROM [Plots] WHERE [PlotNumber]='P002'"));
    // One relevé per location, date and collector; the second of one date gets a suffix.
    EXPECT_EQ(Count("Releves"), 5);
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] FROM [Releves] WHERE [PlotNumber]='P004' AND "
                     "[ResponsiblePerson]='Mannheimer'"),
              "P004_20090312");
    // The collector's apostrophe stays as typed.
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] FROM [Releves] WHERE [PlotNumber]='P004' AND [Date]='20090312' "
                     "AND [ResponsiblePerson]='O''Brien'"),
              "P004_20090312_1");
    EXPECT_EQ(Count("ResponsiblePersons", "[ResponsiblePerson]='O''Brien'"), 1);
    EXPECT_EQ(Count("ResponsiblePersons", QStringLiteral("[ResponsiblePerson] LIKE '*%1*'").arg(QChar(0x00B4))), 0);
    // Species: the second sample of one plot and date gets "#1" and the remark.
    EXPECT_EQ(Count("Species"), 6);
    EXPECT_EQ(TextOf("SELECT [Remarks] FROM [Species] WHERE [SpeciesName]='Acacia erioloba'"), "on sand");
    EXPECT_EQ(TextOf("SELECT [Remarks] FROM [Species] WHERE [SpeciesName]='Acacia erioloba#1'"),
              "Acacia erioloba#1 - There are more samples of 'Acacia erioloba' collected on the same plot and on the "
              "same date.");
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia erioloba#1'"), 1);
    EXPECT_EQ(TextOf("SELECT [SpeciesName] FROM [Species] WHERE [PlotNumber]='P003'"), "unknown");
    EXPECT_EQ(Count("Families", "[Family]='Fabaceae'"), 1);
    EXPECT_EQ(Count("Families", "[Family]='Compositae'"), 0);
    EXPECT_EQ(Count("Genera", "[Genus]='Boscia' AND [Family]='Capparaceae'"), 1);
    // Specimens of the rows with a collection number; "cf. Acacia" sets the flag.
    EXPECT_EQ(Count("Specimens"), 2);
    EXPECT_EQ(TextOf("SELECT [Genus] FROM [Specimens] WHERE [CollectionNumber]='OB 101'"), "Acacia");
    EXPECT_NE(Real("SELECT [CfGenus] FROM [Specimens] WHERE [CollectionNumber]='OB 101'"), 0);
    EXPECT_EQ(Real("SELECT [CfGenus] FROM [Specimens] WHERE [CollectionNumber]='OB 102'"), 0);
    // The genus "cf. Acacia" differs from the name's genus: asked once, answered Yes.
    const QStringList texts = host->Texts();
    EXPECT_EQ(texts.filter("There are two versions of the genus").size(), 1);
    EXPECT_TRUE(texts.contains("There are two versions of the genus of the current species:\nSpecies name: Acacia erioloba\n"
                               "1st genus: \tcf. Acacia\n2nd genus: \tAcacia\n\n"
                               "Press [Yes] \tif you want to go on and to see further messages.\n"
                               "Press [No] \tif you want to go on without further messages.\n"
                               "Press [Cancel] \tif you want to stop the procedure.\n"));
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[texts.size() - 2], "1 value(s) of the KAVROCollections database could not be read; they were "
                                       "stored empty or with the field's default value.");
    EXPECT_EQ(texts.last(), "Done");
    EXPECT_EQ(Setting("CollectionsPathAndName"), source);
    EXPECT_EQ(Setting("FirstPlotNumber"), "P001");

    // Again: the rows imported before are found, nothing is doubled.
    host->ClearMessages();
    Run(source);
    EXPECT_EQ(Count("Plots"), 4);
    EXPECT_EQ(Count("Releves"), 5);
    EXPECT_EQ(Count("Species"), 6);
    EXPECT_EQ(Count("Specimens"), 2);
    EXPECT_EQ(host->LastText(), "Done");
}

TEST_F(CollectionsImportTest, OverLongTextsKeepOneCharacterLessThanTheirColumn)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')");
    dao::Database base;
    base.Open(dao::CurrentDatabasePath());
    CRelevesSet releves(&base);
    CResponsiblePersonsSet persons(&base);
    const QString collector = QString(39, u'X') + "YZ";   // 41 characters, the column holds 40
    ASSERT_NE(exchange::ImportCollectionsReleve(releves, persons, "P1", collector, "20090312"), "ErrorCaseError");
    EXPECT_EQ(host->Texts(), QStringList{"The text of the [Collector_Observer] " + collector
                                         + " was longer then 40 characters. The surplus characters are between "
                                           "the round brackets: (YZ)"});
    EXPECT_EQ(TextOf("SELECT [ResponsiblePerson] FROM [Releves] WHERE [PlotNumber]='P1'"), QString(39, u'X'));

    CSpeciesSet species(&base);
    CWorkNamesSet workNames(&base);
    CGeneraSet genera(&base);
    CFamiliesSet families(&base);
    exchange::CollectionsSpeciesRow row;
    row.plotNumber = "P1";
    row.date = "20090312";
    row.speciesName = "Acacia erioloba";
    row.sourceProvider = QString(24, u'S') + "TU";   // 26 characters, the column holds 25
    bool ask = false, stop = false;
    ASSERT_TRUE(exchange::ImportCollectionsSpecies(species, workNames, genera, families, row, ask, stop));
    EXPECT_EQ(TextOf("SELECT [DataSource] FROM [Species] WHERE [PlotNumber]='P1'"), QString(24, u'S'));
    EXPECT_EQ(TextOf("SELECT [Remarks] FROM [Species] WHERE [PlotNumber]='P1'"),
              "The text of the [SourceProvider] was longer then 25 characters. The surplus characters are between "
              "the round brackets: \r\n(TU)");
}

TEST_F(CollectionsImportTest, AStoppedImportWritesNothing)
{
    // Cancel on the question about the genus.
    host->QueueAnswer(ui::Answer::Cancel);
    Run(CopyFixture(db, "collections.mdb"));
    EXPECT_EQ(Count("Plots"), 0);
    EXPECT_EQ(Count("Releves"), 0);
    EXPECT_EQ(Count("Species"), 0);
    EXPECT_EQ(Count("Specimens"), 0);
    EXPECT_FALSE(host->Texts().contains("Done"));
    EXPECT_EQ(host->LastText(), "Procedure is not completed!");
}

TEST_F(CollectionsImportTest, FilesThatAreNoCollectionsDatabaseAreRefused)
{
    // A later structure version is refused; only 20100114 is accepted. A file without rows
    // is refused after the backup copy, which is made without a question.
    const QString later = CopyFixture(db, "collectionsLaterStructure.mdb");
    Run(later);
    EXPECT_EQ(host->Texts(), QStringList{"Message 175246: The file: '" + later +
                                         "' is a KAVROCollections database but has to be updated!"});
    EXPECT_FALSE(QFileInfo::exists(db.File("testBackup1.sqlite")));
    host->ClearMessages();
    Run(CopyFixture(db, "collectionsEmpty.mdb"));
    EXPECT_EQ(host->Texts(), QStringList{"Message 175248: The KAVROCollections database has no record!"});
    EXPECT_TRUE(QFileInfo::exists(db.File("testBackup1.sqlite")));
    EXPECT_EQ(Count("Plots"), 0);
    host->ClearMessages();

    // Settings kinds in other letter cases are found; the import then runs (stopped here,
    // by Cancel on the question about the genus).
    host->QueueAnswer(ui::Answer::Cancel);
    Run(CopyFixture(db, "collectionsKindCase.mdb"));
    EXPECT_EQ(host->LastText(), "Procedure is not completed!");
    host->ClearMessages();

    const QString soter = CopyFixture(db, "soter.mdb");
    Run(soter);
    EXPECT_EQ(host->LastText(), "Message 175238: The file: '" + soter + "' is not a valid KAVROCollections database!");
    EXPECT_EQ(Setting("CollectionsPathAndName"), soter);   // stored once the file opened

    const QString text = WriteFile(db, "notes.mdb", "no database");
    Run(text);
    EXPECT_TRUE(host->LastText().startsWith("Error 585988: Cannot open file: '" + text +
                                            "'\nDetailed error message of the database engine:\n"));
    EXPECT_EQ(Setting("CollectionsPathAndName"), soter);
    EXPECT_EQ(Count("Plots"), 0);

    // A catalog on which libmdb allocates 1.5 GB ends only the reader process.
    const QString damaged = db.File("damaged.mdb");
    ASSERT_TRUE(QFile::copy(test::DataPath("jet/oldestLayoutBadCatalog.mdb"), damaged));
    Run(damaged);
    EXPECT_TRUE(host->LastText().startsWith("Error 585988: Cannot open file: '" + damaged +
                                            "'\nDetailed error message of the database engine:\nThe file " +
                                            damaged + " cannot be read: its reader ended without an answer"))
        << host->LastText().toStdString();
    EXPECT_EQ(Setting("CollectionsPathAndName"), soter);
    EXPECT_EQ(Count("Plots"), 0);
}

namespace {

class CollectionsCommandTest : public shelltest::ShellTest {};

} // namespace

TEST_F(CollectionsCommandTest, TheImportMenuRunsTheCommand)
{
    test::TestDatabase db;
    Start();
    QAction* entry = nullptr;
    for (QAction* top : main->menuBar()->actions())
        if (top->text() == "&Import" && top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->text() == "Import from KAVROCollections")
                    entry = a;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->statusTip(), "Import data from KAVROCollection into KAVROBase");
    host->ExpectDialogCancel("CDialogImportFromCollections");
    entry->trigger();
    shelltest::Flush();
    EXPECT_TRUE(host->Texts().isEmpty());
}
