// The number of items per observatory and year on the fixture observatories: the table
// of every kind, the observatory lists, the failures, the dialog and the batch command;
// the species counts against the per-cell procedure (one names query per observatory and
// year, counted by the statistics).

#include "ObservatoryFixture.h"

#include "observatory/DialogNumberOfItems.h"

#include "analyse/statistics/Statistics.h"
#include "analyse/view/AnalyseView.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/DialogSelectFile.h"
#include "platform/Profile.h"
#include "schema/TaxaSet.h"
#include "support/TempDir.h"
#include "support/TextFit.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace observatorytest;
using Rows = std::vector<QStringList>;

const QString k100 = QString::fromUtf8("Relevés 100 m²");
const QString k1000 = QString::fromUtf8("Relevés 1000 m²");

class NumberOfItemsTest : public ObservatoryTest {
protected:
    // The table of one run; empty after a failure.
    Rows Count(const QString& identifiers, const QString& kind)
    {
        CTableau table;
        CZelle hint;
        dao::Database con;
        con.Open(dao::CurrentDatabasePath());
        if (!CPlotsFormView::NumberOfItemsPerObservatory(identifiers, kind, table, hint, con))
            return {};
        EXPECT_EQ(hint.m_nCode, 321);
        EXPECT_EQ(hint.m_pTableau, &table);
        return TableRows(table, hint.m_nRows, hint.m_nColumns);
    }
    void AnswerFile(const QString& path)
    {
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
    }
    test::TempDir dir;
};

const QStringList kHeader = {"Observatory", "2021", "2022", "2023", "all years"};

TEST_F(NumberOfItemsTest, EveryKindCountsTheItemsOfEachObservatoryAndYear)
{
    struct Case {
        QString kind;
        QString identifiers;
        Rows rows;   // without the header row
    };
    const std::vector<Case> cases = {
        {"Species (richness, total)", "7;12",
         {{"7 Kleinfontein", "7", "6", "6", "7"}, {"12 Rooisand", "-1", "1", "1", "2"}, {"all Obs.", "7", "6", "6", "7"}}},
        {"Families (richness)", "7", {{"7 Kleinfontein", "4", "4", "4", "4"}, {"all Obs.", "4", "4", "4", "4"}}},
        {"Genera (richness)", "7", {{"7 Kleinfontein", "5", "5", "4", "5"}, {"all Obs.", "5", "5", "4", "5"}}},
        {"Species (richness, identified)", "7",
         {{"7 Kleinfontein", "5", "5", "5", "5"}, {"all Obs.", "5", "5", "5", "5"}}},
        {"Duration: annual (richness)", "7", {{"7 Kleinfontein", "2", "2", "2", "2"}, {"all Obs.", "2", "2", "2", "2"}}},
        {"Duration: perennial (richness)", "7",
         {{"7 Kleinfontein", "4", "4", "3", "4"}, {"all Obs.", "4", "4", "3", "4"}}},
        // The 100.05 m² plot of observatory 12 counts in its row and in the total alike.
        {k100, "7;12",
         {{"7 Kleinfontein", "9", "9", "8", "9"}, {"12 Rooisand", "-1", "1", "1", "2"}, {"all Obs.", "9", "10", "9", "11"}}},
        // Observatory 12 has no 1000 m² plot: no row.
        {k1000, "7;12;100",
         {{"7 Kleinfontein", "2", "2", "1", "3"}, {"100 Far away", "1", "-1", "-1", "1"}, {"all Obs.", "3", "2", "1", "4"}}},
    };
    for (const Case& c : cases) {
        Rows rows = Count(c.identifiers, c.kind);
        ASSERT_GE(rows.size(), 2u) << c.kind.toStdString();
        EXPECT_EQ(rows[1], kHeader) << c.kind.toStdString();
        EXPECT_EQ(Rows(rows.begin() + 2, rows.end()), c.rows) << c.kind.toStdString();
    }
    const Rows titled = Count("7", k1000);
    EXPECT_EQ(titled[0][0], QString::fromUtf8("Number of 1000 m² relevés"));
    // The marks stay as the last step leaves them: the plots of the total row.
    EXPECT_EQ(observatorytest::Count("Plots", "[SelectionTemp]<>0"), 3);
    EXPECT_EQ(observatorytest::Count("Releves", "[SelectionTemp]<>0"), 5);
}

TEST_F(NumberOfItemsTest, SpeciesCountsAgreeWithThePerCellProcedure)
{
    const char* kinds[] = {"Species (richness, total)", "Species (richness, identified)",
                           "Duration: annual (richness)", "Duration: perennial (richness)"};
    dao::Database con;
    con.Open(dao::CurrentDatabasePath(), false, true);
    CTaxaSet taxa;
    taxa.Open();
    for (const char* kind : kinds) {
        const Rows rows = Count("7;12", kind);
        ASSERT_EQ(rows.size(), 5u) << kind;
        const QStringList observatories = {"7", "12"};
        for (int o = 0; o < 2; ++o) {
            for (int y = 0; y < 3; ++y) {
                dao::Recordset names(&con);
                names.Open(dao::dbOpenSnapshot,
                           QStringLiteral("SELECT [Species].[SpeciesName] FROM [Species] INNER JOIN [Plots] ON "
                                          "[Plots].[PlotNumber]=[Species].[PlotNumber] WHERE [Plots].[KavObs]='%1' AND "
                                          "[Species].[Date] LIKE '%2*' GROUP BY [Species].[SpeciesName] ORDER BY "
                                          "[Species].[SpeciesName]")
                               .arg(observatories[o], kHeader[y + 1]),
                           dao::dbReadOnly);
                const int expected =
                    names.IsEOF() ? -1
                                  : CountSpeciesOfIndexGroup(QString::fromLatin1(kind) == "Species (richness, identified)",
                                                             kind, kLevelWorkNames, names, taxa);
                names.Close();
                EXPECT_EQ(rows[size_t(o + 2)][y + 1], QString::number(expected)) << kind << " " << o << " " << y;
            }
        }
    }
    taxa.Close();
}

TEST_F(NumberOfItemsTest, ObservatoryListsAndRefusedRuns)
{
    auto labels = [](const Rows& rows) {
        QStringList l;
        for (size_t r = 2; r < rows.size(); ++r)
            l << rows[r][0];
        return l;
    };
    // Whole-number ranges compare as numbers; a single identifier without plots is dropped,
    // one named twice stays twice; a blank belongs to the identifier.
    EXPECT_EQ(labels(Count("0:100", k1000)), (QStringList{"100 Far away", "7 Kleinfontein", "all Obs."}));
    EXPECT_EQ(labels(Count("10:22", "Species (richness, total)")), (QStringList{"12 Rooisand", "all Obs."}));
    EXPECT_EQ(labels(Count("7;7;99; 12", "Genera (richness)")),
              (QStringList{"7 Kleinfontein", "7 Kleinfontein", "all Obs."}));

    struct Refusal {
        QString identifiers, kind, message;
    };
    const Refusal refusals[] = {
        {"99;98", "Genera (richness)", "The observatory ids are not valid.\nPlease choose valid observatory ids and try again."},
        {"12", k1000, "There is no valid year.\nPlease choose observatory ids with valid data and try again."},
        {"7", "families (richness)",
         QString::fromUtf8("The short cut for the kind of data is invalid:\nfamilies (richness)\nValid entries are:\n"
                           "Families (richness)\nGenera (richness)\nSpecies (richness, total)\n"
                           "Species (richness, identified)\nDuration: annual (richness)\n"
                           "Duration: perennial (richness)\nRelevés 100 m²\nRelevés 1000 m²")},
    };
    for (const Refusal& r : refusals) {
        host->ClearMessages();
        EXPECT_TRUE(Count(r.identifiers, r.kind).empty());
        EXPECT_EQ(host->Texts(), QStringList{r.message});
    }
    // An invalid kind on an observatory without species records reports the missing year.
    Exec("INSERT INTO [Observatories] ([ObservatoryID], [ObservatoryName]) VALUES ('55', 'Empty')");
    Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [PlotSize]) VALUES ('Z1', '55', 1, 100)");
    host->ClearMessages();
    EXPECT_TRUE(Count("55", "families (richness)").empty());
    EXPECT_EQ(host->Texts(), QStringList{refusals[1].message});
}

TEST_F(NumberOfItemsTest, AFailingCountEndsTheCommandWithTheEnginesMessageAlone)
{
    Exec("ALTER TABLE [Genera] RENAME TO [GeneraAway]");
    host->ExpectDialog("CDialogNumberOfItems", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogNumberOfItems&>(d);
        dlg.m_ObsIDs = "7;12";
        dlg.m_KindOfData = "Families (richness)";
        dlg.m_Preview = 1;
        return ui::Answer::Ok;
    });
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(33490));
    shelltest::Flush();
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
    EXPECT_TRUE(texts[0].contains("Genera")) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("count failed") || texts[0].contains("something wrong")) << texts[0].toStdString();
    EXPECT_EQ(dynamic_cast<CAnalyseView*>(main->GetActiveView()), nullptr);
}

TEST_F(NumberOfItemsTest, DialogShowsTheTableOrWritesTheFile)
{
    host->ExpectDialog("CDialogNumberOfItems", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogNumberOfItems&>(d);
        EXPECT_EQ(dlg.m_ObsIDs, "-1");
        EXPECT_TRUE(dlg.PreviewCheck()->isVisibleTo(&dlg));
        EXPECT_TRUE(dlg.PreviewCheck()->isChecked());
        dlg.show();   // its texts whole at the dialog's font
        const QStringList cut = test::CutTexts(&dlg);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        dlg.m_ObsIDs = "  ";
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogNumberOfItems", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogNumberOfItems&>(d);
        EXPECT_EQ(dlg.m_ObsIDs, "  ");   // the user's last input comes back
        dlg.m_ObsIDs = " 7;12 ";
        dlg.m_KindOfData = "Genera (richness)";
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33490));
    shelltest::Flush();
    EXPECT_EQ(host->Texts(), QStringList{"Nothing is not a valid entry!"});
    const Rows shown = ShownRows();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0][0], "Number of genera");
    EXPECT_EQ(shown[2], (QStringList{"7 Kleinfontein", "5", "5", "4", "5"}));
    Profile p(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(p.GetString("NumberOfItemsPerObs", "Entry"), "7;12");
    EXPECT_EQ(p.GetString("NumberOfItemsPerObs", "KindOfData"), "Genera (richness)");

    // Without preview to the chosen file; a failed count says so.
    const QString out = dir.Write("items.txt", "old");
    host->ExpectDialog("CDialogNumberOfItems", [](ui::DialogBase& d) {
        static_cast<CDialogNumberOfItems&>(d).m_Preview = 0;
        return ui::Answer::Ok;
    });
    host->QueueFile(out);
    BackToPlots();
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(33490));
    const Rows written = FileRows(out);
    ASSERT_EQ(written.size(), 5u);
    EXPECT_EQ(written[0][0], "Number of genera");
    EXPECT_EQ(written[4], (QStringList{"all Obs.", "5", "5", "4", "5"}));
    EXPECT_EQ(p.GetString("NumberOfItemsPerObs", "Preview"), "false");

    host->ExpectDialog("CDialogNumberOfItems", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogNumberOfItems&>(d);
        dlg.m_ObsIDs = "99";
        dlg.m_Preview = 1;
        return ui::Answer::Ok;
    });
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(33490));
    EXPECT_EQ(host->LastText(), "There is something wrong with the calculation");
}

TEST_F(NumberOfItemsTest, DialogDescribesTheKind)
{
    auto run = [&](const QString& kind, auto check) {
        CDialogNumberOfItems dlg;
        dlg.m_KindOfData = kind;
        dlg.m_HelpState = -1;
        host->ExpectDialog("CDialogNumberOfItems", [&](ui::DialogBase& d) {
            check(static_cast<CDialogNumberOfItems&>(d));
            return ui::Answer::Cancel;
        });
        dlg.DoModal();
    };
    run("Genera (richness)", [](CDialogNumberOfItems& d) {
        EXPECT_EQ(d.KindList()->currentText(), "Genera (richness)");
        EXPECT_EQ(d.KindList()->count(), 8);
        EXPECT_TRUE(d.ShortDescription()->text().startsWith(
            "The function determines all species names in [Species] which belong to the pair (ObsID,Year). Then for "
            "each species name the function picks the counterpart in [Taxa]. All such selected different genera"));
        EXPECT_FALSE(d.PreviewCheck()->isVisibleTo(&d));
        EXPECT_FALSE(d.HelpButton()->isVisibleTo(&d));
    });
    run("", [](CDialogNumberOfItems& d) {
        EXPECT_EQ(d.KindList()->currentText(), "Families (richness)");
        EXPECT_TRUE(d.ShortDescription()->text().contains("All such selected different families"));
    });
    run("Moss cover", [](CDialogNumberOfItems& d) {
        EXPECT_EQ(d.KindList()->currentText(), "Moss cover");
        EXPECT_EQ(d.ShortDescription()->text(), "");
    });
    EXPECT_TRUE(CDialogNumberOfItems::Description(k1000).contains(QString::fromUtf8("is of size 1 000 m². Then")));
}

TEST_F(NumberOfItemsTest, BatchWritesEachRequestAndStopsAtAFailedOne)
{
    const QString control = dir.Write("items.txt",
                                      "KindOfData;FileName;ObsIDs;\r\n"
                                      "Genera (richness);genera.txt;\"7;12\"\r\n"
                                      "\r\n"
                                      + QString::fromUtf8("Relevés 1000 m²").toLatin1()
                                      + ";sub/releves.txt;\"0:100\";extra\r\n"
                                        "Families (richness);families.txt;\"99\"\r\n"
                                        "Genera (richness);never.txt;7\r\n");
    AnswerFile(control);
    ASSERT_TRUE(main->SendCommand(33491));
    EXPECT_EQ(host->Messages().front().caption, "Request control");
    EXPECT_EQ(host->Texts().mid(1), (QStringList{"Error 345829: No correct offset found!",
                                                 "The observatory ids are not valid.\nPlease choose valid observatory "
                                                 "ids and try again.",
                                                 "Stop"}));
    EXPECT_EQ(FileRows(db.File("genera.txt"))[2], (QStringList{"7 Kleinfontein", "5", "5", "4", "5"}));
    EXPECT_EQ(FileRows(db.File("sub/releves.txt"))[3], (QStringList{"7 Kleinfontein", "2", "2", "1", "3"}));
    EXPECT_FALSE(QFile::exists(db.File("families.txt")));
    EXPECT_FALSE(QFile::exists(db.File("never.txt")));
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("Plots", "BatchNumberItems"), control);

}

TEST_F(NumberOfItemsTest, BatchRefusesAFaultyControlFileBeforeAnyRequestRuns)
{
    const QString& ansi = kAnsiExplanation;
    const QByteArray keywords = "ObsIDs;KindOfData;FileName\n";
    const QByteArray request = "7;Genera (richness);a.txt\n";
    struct Case {
        QByteArray text;
        QStringList messages;   // after the explanation
    };
    const Case cases[] = {
        {keywords, {"Done"}},
        {"\xff\xfeObsIDs\n", {"Error 245333: " + ansi}},
        {QByteArray(999, 'O') + "\n",
         {"Error 245334: The file contains lines with more than 1000 characters.\nKAVROBase cannot interpret such "
          "long lines."}},
        // Blanks after the last ";" form an empty keyword.
        {"ObsIDs;KindOfData;FileName; \n",
         {"The keyword\n\ncan't be interpreted. Please, check your import file.\nValid keywords are: see info after "
          "call\n"}},
        {"KindOfData;FileName\n", {"Message 245335: The keyword 'ObsIDs' can't be found.\nPlease, check your file."}},
        {"ObsIDs;FileName\n", {"Message 245336: The keyword 'KindOfData' can't be found.\nPlease, check your file."}},
        {"ObsIDs;KindOfData\n", {"Message 245389: The keyword 'FileName' can't be found.\nPlease, check your file."}},
        {keywords + request + "\xff\xfe\n", {"Error 239337: " + ansi, "Canceled"}},
        {keywords + request + QByteArray(1000, 'x') + "\n",
         {"Error 2393385: The filter file contains lines with more than 1000 characters.\nKAVROBase cannot interpret "
          "such long lines.",
          "Canceled"}},
        // An empty identifier list reaches the count.
        {keywords + "\"\";Genera (richness);a.txt\n",
         {"The observatory ids are not valid.\nPlease choose valid observatory ids and try again.", "Stop"}},
    };
    for (const Case& c : cases) {
        host->ClearMessages();
        AnswerFile(dir.Write("control.txt", c.text));
        ASSERT_TRUE(main->SendCommand(33491));
        EXPECT_EQ(host->Texts().mid(1), c.messages) << c.text.left(40).toStdString();
        EXPECT_FALSE(QFile::exists(db.File("a.txt")));
    }
}

} // namespace
