// The web species list of the plots, written to a file and shown in the preview.
#include "ExchangeFixture.h"

#include "plots/PlotsExchange.h"
#include "exchange/WebSpeciesList.h"

#include "dialogs/DialogInfo.h"
#include "tableau/Tableau.h"

using namespace plotstest;
using namespace exchangetest;

TEST(WebObservatoryNumber, FollowsTheSitesNumbering)
{
    const int cases[][2] = {{1, 13}, {3, 15}, {4, 39}, {5, 16}, {6, 17}, {7, -1}, {8, 19}, {9, 18}, {10, 20},
                            {12, 22}, {13, -1}, {15, -1}, {16, 23}, {18, 25}, {19, -1}, {20, 27}, {22, 29},
                            {23, -1}, {24, 30}, {29, 35}, {30, -1}, {31, 36}, {33, 38}, {34, 40}, {42, 48},
                            {43, -1}, {101, 501}, {110, 510}, {111, -1}, {0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(exchange::WebObservatoryNumber(c[0]), c[1]) << c[0];
}

namespace {

class WebListTest : public PlotsFormTest {
protected:
    void SetUp() override
    {
        PlotsFormTest::SetUp();
        for (const char* o : {"7", "12", "S01"})
            Exec(QStringLiteral("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('%1')").arg(QLatin1String(o)));
        Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [PlotSize]) VALUES ('W1', '12', 3, 100)");
        Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [PlotSize]) VALUES ('W2', '7', 1, 1000)");
        Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [PlotSize]) VALUES ('W3', 'S01', 1, 100)");
        Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [PlotSize]) VALUES ('W4', '12', -1, 100)");
        for (const char* n : {"Acacia erioloba", "cf. Acacia erioloba", "Poa annua", "Unknownia"})
            Exec(QStringLiteral("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('%1')").arg(QLatin1String(n)));
        Exec("INSERT INTO [Taxa] ([SpeciesName], [Genus], [Epithet], [AuthorEpithet], [LifeForm], [Duration]) "
             "VALUES ('Acacia erioloba', 'Acacia', 'erioloba', 'E.Mey.', 'Pmes', 'perennial')");
        Exec("INSERT INTO [Taxa] ([SpeciesName], [Genus], [Epithet], [AuthorEpithet], [LifeForm], [Duration]) "
             "VALUES ('Poa annua', 'Poa', 'annua', 'L.', 'T', 'annual')");
        const char* rows[][3] = {{"W1", "20240301", "Acacia erioloba"}, {"W1", "20240901", "Acacia erioloba"},
                                 {"W1", "20240301", "cf. Acacia erioloba"}, {"W2", "20230101", "Poa annua"},
                                 {"W3", "20230101", "Poa annua"}, {"W4", "20230101", "Poa annua"},
                                 {"W2", "20230101", "Unknownia"}};
        for (const auto& r : rows)
            Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('%1', '%2', '%3')")
                     .arg(QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2])));
    }
    void Confirm(bool preview)
    {
        host->ExpectDialog("CDialogInfo", [preview](ui::DialogBase& d) {
            static_cast<CDialogInfo&>(d).m_bPreview = preview ? 1 : 0;
            return ui::Answer::Ok;
        });
    }
};

} // namespace

TEST_F(WebListTest, TheFileHoldsTheTitlesAndOneLinePerCombinationOnly)
{
    // The records of W3 (observatory S01) and W4 (hectare -1) give no line; the two dates
    // of one year give two lines.
    Confirm(false);
    const QString path = db.File("SpeciesListPlots.txt");
    host->QueueFile(path);
    ASSERT_TRUE(main->SendCommand(exchange::ID_EXPORT_SPECIES_LIST_FOR_WEB));
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(ReadFile(path).toStdString(),
              "KAVROBase Obs. ID;Obs ID;Hectare ID;Plot size;Year;Species name;Scientific species name;Identified;"
              "Phanerophyt;Chamaephyt;Annual;Perennial\r\n"
              "12;22;3;100;2024;Acacia erioloba;Acacia erioloba E.Mey.;1;1;0;0;1\r\n"
              "12;22;3;100;2024;Acacia erioloba;Acacia erioloba E.Mey.;1;1;0;0;1\r\n"
              "12;22;3;100;2024;cf. Acacia erioloba;;0;0;0;0;0\r\n"
              "7;-1;1;1000;2023;Poa annua;Poa annua L.;1;0;0;1;0\r\n"
              "7;-1;1;1000;2023;Unknownia;;0;0;0;0;0\r\n");
    EXPECT_EQ(Profile().GetString("CPlotsFormView", "SpecListPreview", ""), "false");

    // Cancelling the file choice writes nothing.
    host->ClearMessages();
    QFile::remove(path);
    Confirm(false);
    host->QueueFile(QString());
    ASSERT_TRUE(main->SendCommand(exchange::ID_EXPORT_SPECIES_LIST_FOR_WEB));
    EXPECT_EQ(host->Texts(), QStringList{"Filename not specified"});
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(WebListTest, ThePreviewTableHasTheFilledRowsWithTheirRectangles)
{
    CTableau table;
    EXPECT_EQ(exchange::BuildWebSpeciesList(table, true), 6);
    EXPECT_EQ(table.GetCellText(0, 11), "Perennial");
    EXPECT_EQ(table.GetCellText(3, 5), "cf. Acacia erioloba");
    EXPECT_EQ(table.GetCellText(6, 0), "");
    EXPECT_EQ(table.GetCellRect(2, 6).left, 390);
    EXPECT_EQ(table.GetCellRect(2, 6).right, 590);
    EXPECT_EQ(table.GetCellRect(2, 6).top, 32);

    Confirm(true);
    ASSERT_TRUE(main->SendCommand(exchange::ID_EXPORT_SPECIES_COUNTS_FOR_WEB));
    EXPECT_EQ(host->Texts(), QStringList{"Message 356987: under construction"});
}
