// Import of observatory plot numbers through the plots form's command.
#include "ExchangeFixture.h"

#include "exchange/ObservatoryPlotNumbers.h"
#include "plots/PlotsExchange.h"

#include "dialogs/DialogSelectFile.h"

using namespace plotstest;
using namespace exchangetest;

namespace {

class ObservatoryImportTest : public PlotsFormTest {
protected:
    void SetUp() override
    {
        PlotsFormTest::SetUp();
        for (const char* row : {"'Q1', 1", "'Q2', 2", "'Q3', 3", "'Q4', 3"})
            Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber], [KavHa], [KavObs], [PlotSize]) VALUES (%1, 'S45', 100)")
                     .arg(QLatin1String(row)));
    }
    void Run(const QByteArray& content)
    {
        const QString path = WriteFile(db, "numbers.csv", content);
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
        ASSERT_TRUE(main->SendCommand(exchange::ID_IMPORT_OBSERVATORY_PLOT_NUMBERS));
    }
    QString Plots() { return TextOf("SELECT group_concat([PlotNumber], ',') FROM (SELECT [PlotNumber] FROM [Plots] "
                                    "WHERE [KavObs]='S45' AND [PlotSize]=100 ORDER BY [KavHa], [ID])"); }
};

} // namespace

TEST_F(ObservatoryImportTest, RenamesTheOnePlotOfEachConstellation)
{
    Run("Plot size ; Observ.ID;Hectare ID;Plot number\r\n100;S45;1;N1\r\n\r\n100;S45;2;P2\r\n"
        "100;S45;3;N3;x;y\r\n100;S45\r\n100.0;S45;9;N9\r\n100;S45;x;N7\r\n");
    EXPECT_EQ(Plots(), "N1,Q2,Q3,Q4");
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 5) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].startsWith("Message 028398: Plot number couldn't be updatet.\n"));
    EXPECT_TRUE(texts[0].endsWith("\nThe record will be skipped"));
    // One message for each field beyond the keywords; the line still goes on.
    EXPECT_EQ(texts[1], "Error 395529: No correct offset found!");
    EXPECT_EQ(texts[2], "Error 395529: No correct offset found!");
    // A constellation of several plots renames none of them; it is listed.
    EXPECT_EQ(texts[3], "Message 395530: These lines lack a field or a number and were not used:\n"
                        "100;S45\n100;S45;x;N7\n\n"
                        "Message 395531: These constellations belong to several plots and were not renamed:\n"
                        "100;S45;3;N3;x;y : Q3, Q4\n");
    EXPECT_EQ(texts[4], "Done");
    // The linked records followed the new number of a plot with relevés.
    host->ClearMessages();
    Exec("UPDATE [Plots] SET [KavObs]='S45', [KavHa]=5, [PlotSize]=100 WHERE [PlotNumber]='P1'");
    Run("Plot number;Observ.ID;Hectare ID;Plot size\n\"P;1\";S45;5;100\n");
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P;1'"), 3);
    EXPECT_EQ(Profile().GetString("Plots", "ImportPNos", ""), db.File("numbers.csv"));
}

TEST_F(ObservatoryImportTest, AWrongKeywordLineOrALongLineChangesNothing)
{
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {"Plot number;Observ.ID;Plot size\n100;S45;N1\n",
         "Message 230283: The keyword 'Hectare ID' can't be found.\nPlease, check your import file."},
        {"Plot number;Observ.ID;Hectare ID;Plot size;Notes\nN1;S45;1;100;x\n",
         "The keyword\nNotes\ncan't be interpreted. Please, check your import file.\n"
         "Valid keywords are: see info after call\n"},
        {"", "The keyword\n\ncan't be interpreted. Please, check your import file.\n"
             "Valid keywords are: see info after call\n"},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        Run(c.content);
        EXPECT_EQ(host->Texts(), QStringList{QString::fromLatin1(c.message)});
    }
    host->ClearMessages();
    Run("Plot number;Observ.ID;Hectare ID;Plot size\nN1;S45;1;100\n" + QByteArray(1200, 'x') + "\n");
    EXPECT_EQ(host->Texts(), (QStringList{"Error 339385: The filter file contains lines with more than 1000 "
                                          "characters.\nKAVROBase cannot interpret such long lines.",
                                          "Canceled"}));
    EXPECT_EQ(Plots(), "Q1,Q2,Q3,Q4");
}
