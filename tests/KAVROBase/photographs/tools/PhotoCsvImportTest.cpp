// The csv import: insert or update by the path of file, names supplied to their tables,
// only the columns a row reaches written, rows without a path refused and counted, and a
// refused write leaving the database as it was.
#include "PhotoToolsFixture.h"

#include "dialogs/DialogSelectFile.h"
#include "support/TempDir.h"
#include "tableau/Zelle.h"

using namespace phototest;

namespace {

void AnswerFile(ui::ScriptedHost& host, const QString& path)
{
    host.ExpectDialog("CDialogSelectFile", [=](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = path;
        return ui::Answer::Ok;
    });
}

std::string Row(const QString& url)
{
    return PhotoToolsTest::Text("SELECT [PlotNumber] || '|' || [SpeciesName] || '|' || [Country] || '|' || [Sex] || '|' "
                                "|| [Language1] || '|' || [Notes] || '|' || [Photographer] FROM [Photographs] WHERE [URL]="
                                + dao::QuoteText(url))
        .toStdString();
}

} // namespace

TEST_F(PhotoToolsTest, CsvRowsInsertOrUpdateByThePathAndWriteOnlyWhatTheyReach)
{
    test::TempDir dir;
    const QString file = dir.Write(
        "import.txt",
        "Path of file;Plot number;Species name;Country;Sex;Language 1;Notes;Photographer\r\n"
        "pics/a.jpg;P9;Aloe ferox;Namibia;MALE;Latin;first;Ann O'Hara\r\n"
        "pics/a.jpg;P9;Aloe ferox;Namibia;male;English;second;Ann O'Hara\r\n"
        "\r\n"
        "pics/o'b.jpg;;Erica\r\n"
        ";P9;Lost\r\n");
    AnswerFile(*ui, file);
    photos::ImportCsvFile(tools);
    EXPECT_EQ(ui->LastText().toStdString(), "Done.\n2 new records have been inserted\n1 records have been edited."
                                            "\n1 rows without a path of file have been refused.");
    EXPECT_EQ(Row("pics/a.jpg"), "P9|Aloe ferox|Namibia|male|English|second|Ann O'Hara");
    // The name keeps its apostrophe in the term it adds too: one spelling only.
    EXPECT_EQ(Text("SELECT group_concat([ResponsiblePerson]) FROM [ResponsiblePersons] WHERE [ResponsiblePerson] LIKE 'Ann O?Hara'"),
              "Ann O'Hara");
    EXPECT_EQ(Row("pics/o'b.jpg"), "unspecified|Erica|unknown|unknown|||unknown");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs] WHERE [SpeciesName]='Lost'"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Plots] WHERE [PlotNumber]='P9'"), "1");
    EXPECT_EQ(refreshes.back().second, CH_EDIT_MANY);

    // A short row leaves the columns it does not reach in an existing record as they are.
    const QString shorter = dir.Write("short.txt", "Path of file;Notes;Country\r\npics/a.jpg;third\r\n");
    AnswerFile(*ui, shorter);
    photos::ImportCsvFile(tools);
    EXPECT_EQ(Row("pics/a.jpg"), "P9|Aloe ferox|Namibia|male|English|third|Ann O'Hara");

    // A row that ends before its path of file is refused as well; nothing is stored under
    // a default path.
    AnswerFile(*ui, dir.Write("before.txt", "Notes;Path of file\r\nno path\r\nlast;pics/b.jpg\r\n"));
    photos::ImportCsvFile(tools);
    EXPECT_EQ(ui->LastText().toStdString(), "Done.\n1 new records have been inserted\n0 records have been edited."
                                            "\n1 rows without a path of file have been refused.");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs] WHERE [Notes]='no path' OR [URL]='unknown'"), "0");
}

TEST_F(PhotoToolsTest, ARefusedCsvFileOrRowChangesNothing)
{
    test::TempDir dir;
    const QString before = Text("SELECT COUNT(*) FROM [Photographs]");
    AnswerFile(*ui, dir.Write("nopath.txt", "Plot number;Species name\r\nP1;x\r\n"));
    photos::ImportCsvFile(tools);
    EXPECT_EQ(ui->LastText(), "Message 239582: The keyword 'Path of file' can't be found.\nPlease, check your import file.");
    AnswerFile(*ui, dir.Write("keyword.txt", "Path of file;Colour\r\na.jpg;red\r\n"));
    photos::ImportCsvFile(tools);
    EXPECT_EQ(ui->LastText(), "The keyword\nColour\ncan't be interpreted. Please, check your import file.\n");

    // The second row's collection number is longer than its field: the first row goes too.
    AnswerFile(*ui, dir.Write("long.txt", "Path of file;Collection number\r\nok.jpg;C1\r\nbad.jpg;C1234567890123\r\n"));
    photos::ImportCsvFile(tools);
    EXPECT_TRUE(ui->Texts().filter("Message 392836: Record update failt.").size() == 1);
    EXPECT_EQ(ui->LastText().toStdString(), "Canceled\nNothing has been imported.");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs]"), before);

    AnswerFile(*ui, dir.Write("twice.txt", "Notes;Path of file;Notes\r\nx;twice.jpg;kept\r\n"));
    photos::ImportCsvFile(tools);
    EXPECT_EQ(ui->Texts().filter("Error 392875: No correct offset found!").size(), 1);
    EXPECT_EQ(Text("SELECT [Notes] FROM [Photographs] WHERE [URL]='twice.jpg'"), "kept");
}

TEST_F(PhotoToolsTest, CsvValuesFollowTheirRules)
{
    test::TempDir dir;
    AnswerFile(*ui, dir.Write("values.txt",
                              "Path of file;Numerical order;Date;Selection;cf.-Species;Age\r\n"
                              "v1.jpg;1,5;24.12.2020;true;TRUE;seedling\r\n"
                              "v2.jpg;2,5;2020-01-02;True;true;Adult\r\n"
                              "v3.jpg;3,25;12/31/2020\r\n"));
    // The first comma converts this value only, the second every later one without asking.
    ui->QueueAnswers({ui::Answer::No, ui::Answer::Yes});
    photos::ImportCsvFile(tools);
    EXPECT_EQ(ui->Texts().filter("contains a comma as a decimal separator").size(), 2);
    auto column = [](const char* name) {
        return Text(QStringLiteral("SELECT [%1] FROM [Photographs] WHERE [URL] IN ('v1.jpg','v2.jpg','v3.jpg') "
                                   "ORDER BY [URL]")
                        .arg(QLatin1String(name)))
            .toStdString();
    };
    EXPECT_EQ(column("NumericOrder"), "1.5|2.5|3.25");
    EXPECT_EQ(column("Date"), "20201224|20200102|20201231");
    EXPECT_EQ(column("Selection"), "True|False|False");
    EXPECT_EQ(column("CfSpecies"), "False|True|False");
    EXPECT_EQ(column("Age"), "seedling|unknown|unknown");
}
