// The Turboveg file pair byte for byte, its coordinates and covers, and the refusals that
// leave no file.
#include "ExchangeFixture.h"

#include "speciesanalyses/exchange/DialogTVExport.h"

#include "app/KAVROBaseApp.h"
#include "platform/Profile.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

using namespace exchangetest32;
using namespace speciesanalyses;

namespace {

class TurbovegExportTest : public SpeciesExchangeTest {
protected:
    void Answer(const QString& species, const QString& releves)
    {
        host->ExpectDialog("CDialogTVExport", [species, releves](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogTVExport&>(d);
            dlg.m_strSpeciesFile = species;
            dlg.m_strRelevesFile = releves;
            return ui::Answer::Ok;
        });
    }
};

} // namespace

TEST(TurbovegValues, CoordinatesRoundTheSecondsAndCarry)
{
    test::ScopedScriptedHost host;
    struct Case {
        double value;
        bool latitude;
        const char* text;
    } cases[] = {
        {-25.5, true, "-253000"},   {28.123, true, "280723"},       {-70.25, false, "-701500"},
        // Thousandths round the seconds: 22.3" is written 22, 22.6" 23, 10.0001 degrees (0.36") 100000.
        {1.0 + 22.3 / 3600, true, "10022"}, {1.0 + 22.6 / 3600, true, "10023"}, {10.0001, true, "100000"},
        // 59.8 seconds round to a whole minute, 59' 59.99" to a whole degree.
        {1.0 + 59.8 / 3600, true, "10100"}, {10.99999, true, "110000"}, {179.5, false, "1793000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exchange::TurbovegCoordinate(c.value, c.latitude), c.text) << c.value;
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(exchange::TurbovegCoordinate(90.5, true), "00000");
    EXPECT_EQ(exchange::TurbovegCoordinate(-180.5, false), "00000");
    EXPECT_EQ(host->Texts(), QStringList(2, "Error 121417: It is not a valid geographical coordinate!"));
}

TEST(TurbovegValues, CoversAreWholeNumbers)
{
    const std::pair<double, int> cases[] = {{0.3, 1}, {2.5, 2}, {2.51, 3}, {99.9, 100}, {0, 0}, {1, 1}};
    for (const auto& [cover, whole] : cases)
        EXPECT_EQ(exchange::TurbovegCover(cover), whole) << cover;
}

TEST_F(TurbovegExportTest, WritesBothFilesByteForByte)
{
    const QString species = dir.File("species_tvexport.csv"), releves = dir.File("releves_tvexport.csv");
    Answer(species, releves);
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_TURBOVEG));
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(Bytes(species), QByteArray("Acacia erioloba,1,0,0,\r\n"
                                         "Carex,0,0,0,\r\n"
                                         "Poa annua,10,100,0,\r\n"
                                         "Poa annuaria,0,0,2,\r\n"
                                         "Poa pratensis,2,0,3,\r\n"));
    EXPECT_EQ(Bytes(releves),
              QByteArray("RELEVE_NR,COVERSCALE,COUNTRY,DATE,SURF_AREA,LATITUDE,LONGITUDE,ALTITUDE,EXPOSITION,"
                         "INCLINATIO,COV_TOTAL,RES_PERSON,REMARKS,\r\n"
                         "1,00,NA,20240601,100.000000,103000,203000,1300,90.000000,5.000000,85,Ann, Locality: "
                         "Okahandja Observatory: O1 Hectare No. 3 Releve-No. of KAVROBase: R1,\r\n"
                         "2,00,NA,20250601,100.000000,103000,203000,1300,90.000000,5.000000,0,Ann, Locality: "
                         "Okahandja Observatory: O1 Hectare No. 3 Releve-No. of KAVROBase: R3,\r\n"
                         "3,00,,20240601,10.000000,-253000,-701500,940,0.000000,0.000000,0,unknown,\"Country: "
                         "Botswana  Locality: Maun, north Observatory: O2 Hectare No. 1 Releve-No. of KAVROBase: "
                         "R2\",\r\n"));
    Profile profile(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(profile.GetString("Species", "TVSpeciesExportFileName"), species);
}

TEST_F(TurbovegExportTest, ARefusedRunOrAnUnwritableFileLeavesNoFileAndNoDone)
{
    const QString species = dir.File("s.csv"), releves = dir.File("r.csv");
    // A relevé of the filter that [Releves] lacks.
    Record("P2", "20230101", "Carex", 5);
    Answer(species, releves);
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_TURBOVEG));
    EXPECT_EQ(host->Texts(),
              QStringList{"The table [Species] contains invalid releve-data. Please adjust your database!"});
    EXPECT_FALSE(QFile::exists(species));
    Exec("DELETE FROM [Species] WHERE [Date]='20230101'");
    // A file that cannot be written is said so; no "Done".
    host->ClearMessages();
    Answer(dir.File("no/such/folder/s.csv"), releves);
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_TURBOVEG));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->LastText().startsWith("Error 104995: The file cannot be written:\n")) << host->LastText().toStdString();
}

TEST_F(TurbovegExportTest, TheDialogProposesTheLastNamesOrTheDatabaseFolder)
{
    Profile(CKAVROBaseApp::kProgramName).WriteString("Species", "TVSpeciesExportFileName", "/x/s.csv");
    CDialogTVExport dlg;
    dlg.RunInit();
    EXPECT_EQ(dlg.m_strSpeciesFile, "/x/s.csv");
    EXPECT_EQ(dlg.m_strRelevesFile, QFileInfo(db.Path()).absolutePath() + "/releves_tvexport.csv");
    EXPECT_EQ(dlg.windowTitle(), "Dialog");
    EXPECT_EQ(dlg.m_strInfo, "Export data to Turboveg for Windows\n\n"
                             "Here you get the possibility to create two files that are needed to transfer data from "
                             "KAVROBase to Turboveg.\n\n"
                             "All the species seen in the current filter will be put in one file. "
                             "The second file contains the information about the related releves. "
                             "The data format is accordant to the requirements of Turboveg. "
                             "On one hand, this is the technical format (csv comma separated), "
                             "on the other hand this means the fields which are mandatory for Turboveg for Windows 1.6.\n\n"
                             " -  Press [OK] to continue,\n"
                             " -  Press [Cancel] to cancel.");
    // Browse takes the name of the save dialog; a file that does not exist yet only after a
    // Yes, and No goes back to the save dialog with that name.
    const QString existing = dir.File("old.csv");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    host->QueueFile("/y/new.csv");
    host->QueueAnswer(ui::Answer::No);
    host->QueueFile(existing);
    dlg.OnBrowseReleves();
    EXPECT_EQ(dlg.m_strRelevesFile, existing);
    EXPECT_EQ(host->Texts(), QStringList{"/y/new.csv\nThis file does not exist.\nDo you want to create it?"});
    ASSERT_EQ(host->FileRequests().size(), 2u);
    EXPECT_TRUE(host->FileRequests()[0].save);
    EXPECT_TRUE(host->FileRequests()[0].confirmOverwrite);
    EXPECT_EQ(host->FileRequests()[0].defaultSuffix, "csv");
    EXPECT_EQ(host->FileRequests()[1].fileName, "/y/new.csv");
    host->QueueFile("/y/new.csv");
    host->QueueAnswer(ui::Answer::Yes);
    dlg.OnBrowseSpecies();
    EXPECT_EQ(dlg.m_strSpeciesFile, "/y/new.csv");
    EXPECT_EQ(host->Texts().size(), 2);
}
