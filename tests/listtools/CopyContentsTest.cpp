// Copy field contents over the records of a filter.
#include "ListToolsFixture.h"
#include "analyse/listtools/ListTools.h"
#include "dialogs/DialogCopyContent.h"
#include "schema/DBStructureFunctions.h"
#include "schema/ObservatoriesSet.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "tableau/Tableau.h"

#include <QDir>

namespace {

// Tests fill this by position, so the order of the members matters: {"[Locality]", "[BioGeo]", 1,
// 0, 1} appends with separator 1 and does not prepend.
struct Choice {
    QString from;               // column of the from-field, or the caption of a computed field
    QString to;                 // column of the to-field
    int append = 0;
    int prepend = 0;
    int appendSeparator = 0;    // positions in the separator list
    int prependSeparator = 0;
    int backup = 0;
};

// Column 1 holds the column name and column 0 the caption, so a computed field, which has no
// column name, is found by its caption. The first matching row wins; without a match the test is
// marked as failed and -1 goes to the dialog.
int IndexOf(const CTableau& table, int rows, const QString& textOrColumn)
{
    for (int r = 0; r < rows; ++r)
        if (table.GetCellText(r, 1) == textOrColumn || table.GetCellText(r, 0) == textOrColumn)
            return r;
    ADD_FAILURE() << "no field " << textOrColumn.toStdString();
    return -1;
}

class CopyContents : public listtest::ListToolsTest {
protected:
    // Queues the answer first, because the handler runs only when CopyFieldContents opens its
    // dialog. The choice is captured by value, but targets is a plain pointer and must outlive the
    // call.
    bool Run(dao::Recordset& set, const Choice& c, QStringList* targets = nullptr)
    {
        host->ExpectDialog("CDialogCopyContent", [c, targets](ui::DialogBase& base) {
            auto& d = static_cast<CDialogCopyContent&>(base);
            d.m_nIndexFrom = IndexOf(*d.m_pTableauFrom, d.m_nRowsFrom, c.from);
            d.m_nIndexTo = IndexOf(*d.m_pTableauTo, d.m_nRowsTo, c.to);
            d.m_bAppend = c.append;
            d.m_bPrepend = c.prepend;
            d.m_nSeparatorAppendIndex = c.appendSeparator;
            d.m_nSeparatorPrependIndex = c.prependSeparator;
            d.m_bBackup = c.backup;
            // Taken from the list as the command filled it, so a test can check which fields were
            // offered.
            if (targets)
                for (int r = 0; r < d.m_nRowsTo; ++r)
                    *targets << d.m_pTableauTo->GetCellText(r, 1);
            return ui::Answer::Ok;
        });
        return CopyFieldContents(nullptr, &set, false);
    }
    // The rows carry the edge cases of the copies: a null on the from side (P2) and on the to side
    // (P3), sizes with decimals, and texts with and without leading digits.
    void Plots()
    {
        Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality],[BioGeo],[PlotSize],[Selection],[JokerA]) "
              "VALUES ('P1','blue','red',2.5,True,'12abc')",
              "INSERT INTO [Plots] ([PlotNumber],[Locality],[BioGeo],[PlotSize],[Selection],[JokerA]) "
              "VALUES ('P2',NULL,'red',12.9,False,'abc')",
              "INSERT INTO [Plots] ([PlotNumber],[Locality],[BioGeo],[PlotSize],[Selection],[JokerA]) "
              "VALUES ('P3','blue',NULL,0.1,False,'')"});
    }
    // The values come in the order P1, P2, P3, which the expected lists rely on.
    QStringList Plot(const QString& column) { return Column("SELECT " + column + " FROM [Plots] ORDER BY [PlotNumber]"); }
};

} // namespace

TEST_F(CopyContents, TextsReplacedAppendedAndPrepended)
{
    Plots();
    CPlotsSet set;
    QStringList targets;
    // Plain replacement also carries emptiness over: P2 has no Locality, so its "red" is lost.
    ASSERT_TRUE(Run(set, {"[Locality]", "[BioGeo]"}, &targets));
    EXPECT_EQ(Plot("[BioGeo]"), QStringList({"blue", "", "blue"}));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(host->Messages().back().icon, ui::Icon::Information);
    // The to-list offers neither [ID] nor the coded fields.
    EXPECT_FALSE(targets.contains("[ID]"));
    EXPECT_FALSE(targets.contains("[Country]"));
    EXPECT_TRUE(targets.contains("[PlotNumber]"));
    EXPECT_EQ(Profile().GetString("Plots_CopyContent", "Append"), "FALSE");

    // Puts back P1 and P2 as "red" and P3 as null, so that the append meets a full pair, an empty
    // from-field and an empty to-field.
    Exec("UPDATE [Plots] SET [BioGeo]=IIf([PlotNumber]='P3',Null,'red')");
    ASSERT_TRUE(Run(set, {"[Locality]", "[BioGeo]", 1, 0, 1}));
    // The separator, here a blank, stands only between two filled texts: P2 has nothing to append
    // and stays "red", and P3 had nothing before, so it gets "blue" with no leading blank.
    EXPECT_EQ(Plot("[BioGeo]"), QStringList({"red blue", "red", "blue"}));
    EXPECT_EQ(Profile().GetString("Plots_CopyContent", "Append"), "TRUE");
    EXPECT_EQ(Profile().GetInt("Plots_CopyContent", "SeparatorAppendIndex", -1), 1);

    Exec("UPDATE [Plots] SET [BioGeo]='red'");
    // The filter stays in the set for the following runs too, so from here on only P1 changes.
    set.m_strFilter = "[PlotNumber]='P1'";
    // Separator 10 is a line break.
    ASSERT_TRUE(Run(set, {"[Locality]", "[BioGeo]", 0, 1, 0, 10}));
    EXPECT_EQ(Plot("[BioGeo]"), QStringList({"blue\r\nred", "red", "red"}));
    // Works on the text the previous run left, "blue\r\nred": "blue" with separator 5, "_", goes
    // before it, and separator 3, ",", with "blue" after it.
    ASSERT_TRUE(Run(set, {"[Locality]", "[BioGeo]", 1, 1, 3, 5}));
    EXPECT_EQ(Plot("[BioGeo]").first(), "blue_blue\r\nred,blue");
}

TEST_F(CopyContents, ValuesConvertByTheTargetsType)
{
    Plots();
    CPlotsSet set;
    // The sources PlotSize, Selection and JokerA are not written by any run on these plots, so
    // each step still reads the values that Plots() inserted.
    ASSERT_TRUE(Run(set, {"[PlotSize]", "[Locality]"}));
    // A number copied into a text field ends with a blank.
    EXPECT_EQ(Plot("[Locality]"), QStringList({"2.5 ", "12.9 ", "0.1 "}));
    ASSERT_TRUE(Run(set, {"[Selection]", "[BioGeo]"}));
    EXPECT_EQ(Plot("[BioGeo]"), QStringList({"x", "", ""}));
    ASSERT_TRUE(Run(set, {"[JokerA]", "[KavHa]"}));
    // The leading digits of a text count: "12abc" gives 12, while "abc" and the empty text give 0.
    EXPECT_EQ(Plot("[KavHa]"), QStringList({"12", "0", "0"}));
    ASSERT_TRUE(Run(set, {"[PlotSize]", "[Altitude]"}));
    // Decimals are cut, not rounded: 12.9 becomes 12.
    EXPECT_EQ(Plot("[Altitude]"), QStringList({"2", "12", "0"}));

    // A large number keeps every digit; an empty number field is filled.
    Exec({"INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber],[NumericOrder],[DiskPastureMetre]) "
          "VALUES ('P1','1','R1',1234567.0,NULL)"});
    CRelevesSet releves;
    ASSERT_TRUE(Run(releves, {"[NumericOrder]", "[DiskPastureMetre]"}));
    ASSERT_TRUE(Run(releves, {"[NumericOrder]", "[JokerA]"}));
    EXPECT_EQ(Column("SELECT [DiskPastureMetre] FROM [Releves]"), QStringList({"1234567"}));
    EXPECT_EQ(Column("SELECT [JokerA] FROM [Releves]"), QStringList({"1234567 "}));
}

TEST_F(CopyContents, AFailureChangesNoRecord)
{
    Plots();
    CPlotsSet set;
    // A number into a yes/no field stops at once.
    EXPECT_FALSE(Run(set, {"[PlotSize]", "[Selection]"}));
    EXPECT_EQ(host->LastText(), "The to-field is of type 'boolean' whereas the the from-field is of type 'real number'.\n"
                                "Data of this types can't be copied.");
    // These are the values from Plots(), so the refusal came before any write.
    EXPECT_EQ(Plot("[Selection]"), QStringList({"True", "False", "False"}));

    // A text too long for the to-field fails at the second record; the first stays as it was.
    Exec("UPDATE [Plots] SET [Locality]=IIf([PlotNumber]='P2','" + QString(40, 'y') + "','short')");
    EXPECT_FALSE(Run(set, {"[Locality]", "[JokerA]"}));
    EXPECT_TRUE(host->LastText().endsWith("\nFrom field: [Locality] = " + QString(40, 'y') + "\nTo field: [JokerA]\n"))
        << host->LastText().toStdString();
    // P1 would read "short" here if the copy made before the failing record had been kept.
    EXPECT_EQ(Plot("[JokerA]"), QStringList({"12abc", "abc", ""}));
}

TEST_F(CopyContents, RefusalsAndTheBackup)
{
    // No dialog is scripted for this set: the command refuses it by its type before asking for
    // fields.
    CObservatoriesSet other;
    EXPECT_FALSE(CopyFieldContents(nullptr, &other, false));
    EXPECT_EQ(host->LastText(), "Error 837639: Invalid record set");

    CPlotsSet set;
    // Plots is still empty here, which gives the "no record" error even though the chosen fields
    // are valid.
    EXPECT_FALSE(Run(set, {"[Locality]", "[BioGeo]"}));
    EXPECT_EQ(host->LastText(), "Error 298293: no record");

    host->ExpectDialogCancel("CDialogCopyContent");
    EXPECT_FALSE(CopyFieldContents(nullptr, &set, false));

    Plots();
    Choice c{"[Locality]", "[BioGeo]"};
    c.backup = 1;
    ASSERT_TRUE(Run(set, c));
    const QStringList files = QDir(m_db->Folder()).entryList(QDir::Files);
    // The database itself and the one backup; the runs before this one added no file.
    EXPECT_EQ(files.size(), 2) << files.join(",").toStdString();
}

// Both species belong to the date of R1, so its richness is 2. R2 has the same plot but another
// date and gets 0, which shows that the value is worked out per relevé and not per plot.
TEST_F(CopyContents, AComputedFieldOfTheReleves)
{
    Exec({"INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','20200101','R1')",
          "INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','20210101','R2')",
          "INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua')",
          "INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Carex nigra')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20200101','Poa annua')",
          "INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20200101','Carex nigra')"});
    CRelevesSet releves;
    QStringList targets;
    ASSERT_TRUE(Run(releves, {"Species richness (total)", "[JokerA]"}, &targets));
    EXPECT_EQ(Column("SELECT [JokerA] FROM [Releves] ORDER BY [ReleveNumber]"), QStringList({"2", "0"}));
    EXPECT_FALSE(targets.contains(""));     // no computed field among the to-fields
}

// The expectations sit in the handler, since the dialog exists only while it is open. Cancel then
// ends the command without a copy. The two passes, plots and relevés, differ only in the help
// topic.
TEST_F(CopyContents, TheDialogsTexts)
{
    Plots();
    CRelevesSet releves;
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','1','R1')");
    for (int k = 0; k < 2; ++k) {
        host->ExpectDialog("CDialogCopyContent", [k](ui::DialogBase& base) {
            auto& d = static_cast<CDialogCopyContent&>(base);
            EXPECT_EQ(d.m_strCaption, "Copy contents");
            EXPECT_EQ(d.m_strInfo,
                      "The function copies the content of one field (from-field) in another field (to-field)\n"
                      "of the same record. This will be done for all records in the current filter.\n\n"
                      "If the check box 'Append' ('Prepend') is selected and the to-field is a textual field\n"
                      "then the content of the from-field will be appended (prepended) at the end (at the begin) "
                      "of the existing content. Separator may be a choosen in a pick list on the left.\n");
            EXPECT_EQ(d.m_strLabelOne, "Select the from-field");
            EXPECT_EQ(d.m_strLabelTwo, "Select the to-field");
            EXPECT_EQ(d.m_strHelpTopic, k == 0 ? "CopyContents.htm" : "CopyContentsReleves.htm");
            EXPECT_TRUE(d.m_bShowBackup);
            // The backup is ticked by default, so Run() has to switch it off for tests that do not
            // want one.
            EXPECT_EQ(d.m_bBackup, 1);
            EXPECT_EQ(d.m_nIndexFrom, 0);
            EXPECT_EQ(d.m_nIndexTo, 0);
            return ui::Answer::Cancel;
        });
        CPlotsSet plots;
        if (k == 0)
            CopyFieldContents(nullptr, &plots, false);
        else
            CopyFieldContents(nullptr, &releves, false);
    }
}
