// The Canoco environmental data: byte for byte, read back through its format line with
// each column in its own format, samples without habitat record, and the column dialog.
#include "ExchangeFixture.h"

#include "speciesanalyses/exchange/DialogColumnDef.h"

#include "app/KAVROBaseApp.h"
#include "platform/Profile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace exchangetest32;
using namespace speciesanalyses;

namespace {

Profile AppProfile() { return Profile(CKAVROBaseApp::kProgramName); }

class CanocoExportTest : public SpeciesExchangeTest {
protected:
    void SetUp() override
    {
        SpeciesExchangeTest::SetUp();
        Exec("INSERT INTO [Habitats] ([PlotNumber],[Date],[SoilDepth]) VALUES ('P1','20240601',12.34)");
    }
};

} // namespace

TEST_F(CanocoExportTest, EachColumnInItsOwnFormatAndTheSamplesOwnHabitat)
{
    // Through the dialog as the user fills it: rows 1, 3 and 4 in use, row 2 irrelevant.
    host->ExpectDialog("CDialogColumnDef", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogColumnDef&>(d);
        dlg.ChooseField(1, "Altitude");
        dlg.ChooseTable(3, "Plots");
        dlg.ChooseField(3, "Inclination");
        dlg.ChooseTable(4, "Habitats");
        dlg.ChooseField(4, "Soil depth");
        dlg.WidthEdit(4)->setText("F6.1");
        dlg.TypeHeader("Env test");
        return ui::Answer::Ok;
    });
    const QString path = dir.File("env.txt");
    host->QueueFile(path);
    // The first sample without habitat record warns; No keeps the others quiet.
    host->QueueAnswer(ui::Answer::No);
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_CANOCO));
    EXPECT_EQ(host->Texts(),
              (QStringList{"According to record PlotID P1 and DateID 20250601\nthere is no information in table "
                           "[Habitats]\nYes (No): Further inconsistencies will (not) be shown.",
                           "Done"}));
    const QByteArray file = Bytes(path);
    EXPECT_EQ(file, QByteArray("Env test\r\n"
                               "(I3,F5.0,F7.2,F6.1)\r\n"
                               "3\r\n"
                               "  1 1300    5.0  12.3\r\n"
                               "  2 1300    5.0      \r\n"
                               "  3  940    0.0      \r\n"
                               "  0\r\n"
                               "ALTITUDEINCLINATSOILDEPT\r\n"
                               "  P10000  P10001  P20000\r\n"));
    // Read back with its format line: every value in its place.
    const QList<QByteArray> lines = Lines(file);
    int group = 0;
    const auto descriptors = ExpandFormat(QString::fromLatin1(lines[1]), group);
    EXPECT_EQ(ReadRecord(lines[3], descriptors), (std::vector<double>{1, 1300, 5.0, 12.3}));
    EXPECT_EQ(ReadRecord(lines[5], descriptors), (std::vector<double>{3, 940, 0, 0}));
    EXPECT_EQ(AppProfile().GetString("Analyse", "EnvironmentalData"), path);
    EXPECT_EQ(AppProfile().GetString("DialogColumnDefForCanoco", "Header"), "Env test");
}

TEST_F(CanocoExportTest, ValuesLabelsAndRefusals)
{
    EXPECT_EQ(exchange::FormatEnvironmentalValue("F6.2", dao::Value(12.345)), "  12.3");
    EXPECT_EQ(exchange::FormatEnvironmentalValue("F4.0", dao::Value(short(12))), "  12");
    EXPECT_EQ(exchange::FormatEnvironmentalValue("F5.0", dao::Value(12.4)), "   12");
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(exchange::FormatEnvironmentalValue("F5.0", dao::Value("text")), "     ");
    EXPECT_EQ(host->LastText(), "Error 429789: no valid data type");
    EXPECT_EQ(exchange::EnvironmentalVariableLabel("Soil pH"), "SOILPH__");
    EXPECT_EQ(exchange::EnvironmentalVariableLabel("Lat.-min"), "LATMIN__");
    EXPECT_EQ(exchange::EnvironmentalVariableLabel("Abcdefghij"), "ABCDEFGH");
    EXPECT_EQ(exchange::EnvironmentalVariableLabel("irrelevant"), "");
}

TEST_F(CanocoExportTest, TheColumnDialogOffersNumericFieldsAndKeepsItsChoices)
{
    CDialogColumnDef dlg;
    dlg.m_strSection = "DialogColumnDefForCanoco";
    dlg.m_strOfferedTables = {"Plots", "Habitats", "", "", ""};
    dlg.RunInit();
    EXPECT_EQ(dlg.m_strHeader, "File description");
    EXPECT_EQ(dlg.TableList(1)->currentText(), "Plots");
    EXPECT_EQ(dlg.TableList(1)->findText("irrelevant"), -1);
    EXPECT_EQ(dlg.TableList(2)->currentText(), "irrelevant");
    EXPECT_FALSE(dlg.FieldList(2)->isEnabled());
    EXPECT_FALSE(dlg.WidthEdit(2)->isEnabled());
    EXPECT_EQ(dlg.WidthEdit(2)->text(), "40");
    EXPECT_FALSE(dlg.PreviewBox()->isEnabled());
    // Only numeric fields, no [ID]; a field gives its format code.
    EXPECT_EQ(dlg.FieldList(1)->findText("Plot number"), -1);
    EXPECT_EQ(dlg.FieldList(1)->findText("ID"), -1);
    dlg.ChooseField(1, "Inclination");
    EXPECT_EQ(dlg.WidthEdit(1)->text(), "F7.2");
    dlg.ChooseTable(2, "Habitats");
    EXPECT_TRUE(dlg.FieldList(2)->isEnabled());
    // Cancel keeps the tables written as they changed, not the fields.
    EXPECT_EQ(AppProfile().GetString("DialogColumnDefForCanoco", "DB02"), "Habitats");
    EXPECT_EQ(AppProfile().GetString("DialogColumnDefForCanoco", "Fields01"), "");
    ASSERT_TRUE(dlg.RunOk());
    EXPECT_EQ(dlg.m_strFieldName[0], "[Inclination]");
    EXPECT_EQ(AppProfile().GetString("DialogColumnDefForCanoco", "Fields01"), "Inclination");
    // In any other section the width is the display width.
    CDialogColumnDef other;
    other.m_strSection = "Other";
    other.m_strOfferedTables = {"Plots", "", "", "", ""};
    other.RunInit();
    other.ChooseField(1, "Plot number");
    EXPECT_EQ(other.WidthEdit(1)->text().toInt() > 0, true);
    EXPECT_EQ(AppProfile().GetString("Other", "Width01"), other.WidthEdit(1)->text());
    // A table with a field of the same caption keeps that field; the header is kept as typed.
    CDialogColumnDef two;
    two.m_strSection = "Other";
    two.m_strOfferedTables = {"Plots", "Habitats", "", "", ""};
    two.RunInit();
    two.ChooseTable(2, "Plots");
    two.ChooseField(2, "Plot number");
    two.ChooseTable(2, "Habitats");
    EXPECT_EQ(two.FieldList(2)->currentText(), "Plot number");
    two.TypeHeader("Head");
    EXPECT_EQ(AppProfile().GetString("Other", "Header"), "Head");
}

TEST_F(CanocoExportTest, TheCollectionsTableListsTheFieldsOfItsOwnCatalog)
{
    CDialogColumnDef dlg;
    dlg.m_strSection = "Other";
    dlg.m_strOfferedTables = {"Plots", "Collections", "", "", ""};
    dlg.RunInit();
    host->ClearMessages();
    dlg.ChooseTable(2, "Collections");
    EXPECT_TRUE(host->Texts().isEmpty()) << host->LastText().toStdString();
    ASSERT_TRUE(dlg.FieldList(2)->isEnabled());
    EXPECT_TRUE(dlg.WidthEdit(2)->isEnabled());
    // Every field but the two internal selection marks.
    EXPECT_EQ(dlg.FieldList(2)->count(), 24);
    EXPECT_EQ(dlg.FieldList(2)->itemText(0), "ID");
    EXPECT_EQ(dlg.FieldList(2)->findText("SelectionTemp"), -1);
    dlg.ChooseField(2, "Collector");
    EXPECT_EQ(dlg.WidthEdit(2)->text(), "360");
    ASSERT_TRUE(dlg.RunOk());
    EXPECT_EQ(dlg.m_strTable[1], "Collections");
    EXPECT_EQ(dlg.m_strFieldName[1], "[Collector_Observer]");
}
