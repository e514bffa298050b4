// The species form's cover checks, cover total, doublet checks and merging, on the
// species fixture: what each marks, writes and says, and that a refused row leaves
// everything as it was.
#include "SpeciesFixture.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"

#include <QFileInfo>
#include <QLabel>

using namespace speciestest;

namespace {

// A record of plot P1 with a total and the first two layers.
void AddCovers(const QString& name, double total, double l1, double l2, const QString& date = "20240603")
{
    AddSpecies("P1", date, name, ",[Birdview],[00000005],[00050015]",
               "," + QString::number(total, 'g', 17) + "," + QString::number(l1, 'g', 17) + ","
                   + QString::number(l2, 'g', 17));
}

QStringList Marked(const char* column)
{
    QStringList names;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [SpeciesName] FROM [Species] WHERE [") + column
                                     + "]=True ORDER BY [SpeciesName]");
    for (; !rs.IsEOF(); rs.MoveNext())
        names << rs.GetFieldValue(0).ToText();
    return names;
}

// A record with a Null date, which the key's unique index lets occur twice.
void AddNullDate(const QString& name, const QString& columns = QString(), const QString& values = QString())
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) SELECT " + dao::QuoteText(name)
         + " WHERE NOT EXISTS (SELECT 1 FROM [WorkNames] WHERE [SpeciesName]=" + dao::QuoteText(name) + ")");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]" + columns + ") VALUES ('P1',NULL,"
         + dao::QuoteText(name) + values + ")");
}

} // namespace

TEST_F(SpeciesTest, CoverChecksMarkExactlyTheirCasesAndShowThem)
{
    AddCovers("c1", 0, 10, 5);      // total 0, sum 15: inconsistent, below the sum
    AddCovers("c2", 15, 10, 5);     // fits
    AddCovers("c3", 12, 10, 0);     // above the sum
    AddCovers("c4", 8, 10, 0);      // one layer, another total; below the sum
    AddCovers("c5", 10, 10, 0);     // fits
    AddCovers("c6", 8, 10, 5);      // below the sum with several layers: only 33429
    AddCovers("c7", 50, 0, 0);      // no layer: never
    AddCovers("c8", 10.000000001, 10.00000001, 0);   // below the sum by less than 1e-8
    Exec("UPDATE [Species] SET [SelectionTemp_2]=True WHERE [SpeciesName]='Poa annua'");

    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_CHECK_COVER_VALUES));
    EXPECT_EQ(Marked("SelectionTemp_2"), QStringList({"c1", "c3", "c4", "c8"}));
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "[SelectionTemp_2]");
    EXPECT_EQ(view->RecordCount(), "4");
    EXPECT_EQ(view->HeaderBar().filterInfo->text(), "Standard: Species.SelectionTemp_2=true");
    EXPECT_EQ(host->Texts().last(), "Done");

    // The view's filter uses the mark now: the checks refuse and change nothing.
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_CHECK_COVER_BELOW_SUM));
    ASSERT_EQ(host->Texts().size(), 2);
    EXPECT_TRUE(host->Texts()[1].startsWith("The current filter expression contains the database field "
                                            "[SelectionTemp_2].\n"));
    EXPECT_EQ(Marked("SelectionTemp_2"), QStringList({"c1", "c3", "c4", "c8"}));

    ASSERT_TRUE(main->SendCommand(32885));   // no filter
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_CHECK_COVER_BELOW_SUM));
    EXPECT_EQ(Marked("SelectionTemp_2"), QStringList({"c1", "c4", "c6"}));

    // One row that the database refuses leaves the earlier marks as they were.
    ASSERT_TRUE(main->SendCommand(32885));
    Exec("CREATE TRIGGER [refuse] BEFORE UPDATE ON [Species] WHEN NEW.[SpeciesName]='c3' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_CHECK_COVER_VALUES));
    EXPECT_EQ(Marked("SelectionTemp_2"), QStringList({"c1", "c4", "c6"}));
    EXPECT_TRUE(host->Texts().last().contains("refused")) << host->Texts().last().toStdString();
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "");
}

TEST_F(SpeciesTest, SmallCoverValuesRiseToOneHundredthAndAreNotedInTheRemarks)
{
    AddSpecies("P1", "20240603", "s1", ",[00000005],[00050015],[Birdview]", ",0.005,0.002,0.01");
    AddSpecies("P1", "20240603", "s2", ",[00000005],[Birdview],[Remarks]", ",0.01,0.004,'old'");
    AddSpecies("P1", "20240603", "s3", ",[00000005]", ",0.01");
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_RAISE_SMALL_COVERS));
    EXPECT_EQ(Marked("SelectionTemp_2"), QStringList({"s1", "s2"}));
    EXPECT_EQ(TextOf("SELECT [Remarks] FROM [Species] WHERE [SpeciesName]='s1'"),
              "cover value (layer 0-5cm) shifted from 0.005000 to 0.01; "
              "cover value (layer 5-15cm) shifted from 0.002000 to 0.01");
    EXPECT_EQ(TextOf("SELECT [Remarks] FROM [Species] WHERE [SpeciesName]='s2'"),
              "old; cover value (total) shifted from 0.004000 to 0.01");
    EXPECT_EQ(TextOf("SELECT [00050015] FROM [Species] WHERE [SpeciesName]='s1'"), "0.01");
    EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [SpeciesName]='s1'"), "0.01");
    EXPECT_EQ(TextOf("SELECT [Remarks] FROM [Species] WHERE [SpeciesName]='s3'"), "");
    EXPECT_TRUE(host->Texts().last().startsWith("There have been several records with small cover values.\n"));

    // Nothing left to raise: the filter stays as it is.
    ASSERT_TRUE(main->SendCommand(32885));
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_RAISE_SMALL_COVERS));
    EXPECT_EQ(host->Texts().last(), "There are no records with small cover values.");
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "");
}

TEST_F(SpeciesTest, FillCoverTotalByEachRuleAndFromTheEditMenu)
{
    Exec("DELETE FROM [Species]");
    AddCovers("two", 7, 10, 5);
    AddCovers("one", 0, 4, 0);
    AddCovers("none", 3, 0, 0);
    const struct {
        bool overwrite, one, addition, maximum;
        double two, oneLayer, none;
    } cases[] = {
        {true, true, false, false, 7, 4, 3},     // only one layer: the record of two keeps 7
        {true, false, true, false, 15, 4, 0},    // the sum, 0 without layers
        {true, false, false, true, 10, 4, 0},    // the largest layer
        {false, false, true, false, 7, 4, 3},    // totals above 0 kept
    };
    for (const auto& c : cases) {
        Exec("UPDATE [Species] SET [Birdview]=7 WHERE [SpeciesName]='two'");
        Exec("UPDATE [Species] SET [Birdview]=0 WHERE [SpeciesName]='one'");
        Exec("UPDATE [Species] SET [Birdview]=3 WHERE [SpeciesName]='none'");
        CSpeciesSet set;
        set.Open();
        QString count = "untouched";
        CSpeciesFormView::FillCoverTotal(c.overwrite, c.one, c.addition, c.maximum, &set, &count);
        EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [SpeciesName]='two'").toDouble(), c.two);
        EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [SpeciesName]='one'").toDouble(), c.oneLayer);
        EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [SpeciesName]='none'").toDouble(), c.none);
        EXPECT_EQ(count, "untouched");
    }

    // A filter that no record meets afterwards is dropped; the set shows all records.
    Exec("UPDATE [Species] SET [Birdview]=0");
    CSpeciesSet set;
    set.m_strFilter = "[Birdview]=0 AND [SpeciesName]<>'none'";
    set.Open();
    QString count;
    CSpeciesFormView::FillCoverTotal(true, false, true, false, &set, &count);
    EXPECT_EQ(set.m_strFilter, "");
    EXPECT_EQ(count, "3");
    EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [SpeciesName]='two'"), "15");

    // The command: the maximum, no backup.
    view->SpeciesSet()->Requery();
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Fill total cover automatically");
        dlg.m_nSelection = 2;
        dlg.m_bCheckTwo = 0;
        return ui::Answer::Ok;
    });
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_FILL_COVER_TOTAL));
    EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [SpeciesName]='two'"), "10");
    EXPECT_EQ(host->Texts().last(), "Done");
}

TEST_F(SpeciesTest, DoubletsOfPlotDateAndNameMatchAnEmptyDateAsNullOrEmptyText)
{
    AddNullDate("Poa infirma");
    AddNullDate("Poa infirma");
    AddSpecies("P1", "", "Poa infirma");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        EXPECT_TRUE(static_cast<CDialogInfo&>(d).m_strInfo.startsWith("There are 2 doublets.\n\nYou get"));
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_DOUBLETS_PLOT_DATE_NAME));
    EXPECT_EQ(view->SpeciesSet()->m_strSort, "[PlotNumber],[Date],[SpeciesName]");
    EXPECT_EQ(view->SpeciesSet()->m_strFilter,
              "([PlotNumber]='P1' AND ([Date] IS NULL OR [Date]='') AND [SpeciesName]='Poa infirma') OR "
              "([PlotNumber]='P1' AND ([Date] IS NULL OR [Date]='') AND [SpeciesName]='Poa infirma')");
    EXPECT_EQ(view->SpeciesSet()->GetRecordCount(), 3);

    // 41 doublets: the first 40 go into the filter.
    for (int i = 0; i < 41; ++i) {
        AddNullDate(QString::asprintf("Name %02d", i));
        AddNullDate(QString::asprintf("Name %02d", i));
    }
    ASSERT_TRUE(main->SendCommand(32885));
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        EXPECT_TRUE(static_cast<CDialogInfo&>(d).m_strInfo.startsWith(
            "There are 43 doublets.\n\nThe first 40 records are put in the filter "))
            << static_cast<CDialogInfo&>(d).m_strInfo.toStdString();
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_DOUBLETS_PLOT_DATE_NAME));
    EXPECT_EQ(view->SpeciesSet()->m_strFilter.count(") OR ("), 39);
}

TEST_F(SpeciesTest, DoubletsOfPlotDateAndFieldNameShowBothRecordsOfEachPair)
{
    Exec("UPDATE [Species] SET [FieldName]='F' WHERE [SpeciesName] IN ('Poa annua','Stipa capensis')");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_DOUBLETS_PLOT_DATE_FIELD_NAME));
    // The count is told in a plain message with OK only.
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "There are 1 doublets.\nThe first records are put in the filter\n"
                                        "to look at differences and to decide \nwhether the record is to delete "
                                        "or to edit.\nYou get a complete list of all doublets\nif you call the menu "
                                        "item [List doublets]");
    EXPECT_EQ(host->Messages()[0].buttons, ui::Buttons::Ok);
    const QString a = TextOf("SELECT [ID] FROM [Species] WHERE [SpeciesName]='Poa annua'");
    const QString b = TextOf("SELECT [ID] FROM [Species] WHERE [SpeciesName]='Stipa capensis'");
    const QString filter = view->SpeciesSet()->m_strFilter;
    EXPECT_TRUE(filter == "([ID]=" + a + " OR [ID]=" + b + ")" || filter == "([ID]=" + b + " OR [ID]=" + a + ")")
        << filter.toStdString();
    EXPECT_EQ(view->SpeciesSet()->GetRecordCount(), 2);
    EXPECT_EQ(view->KitTableau().GetCellText(0, 2), "F");

    // None left in a filter without pairs.
    view->SpeciesSet()->m_strFilter = "[SpeciesName]='Poa annua'";
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_DOUBLETS_PLOT_DATE_FIELD_NAME));
    EXPECT_EQ(host->Texts().last(), "No doublets found!");
}

TEST_F(SpeciesTest, CollectionNumberDoubletsAreMarkedTemporarilyAndLeaveTheSelectionAlone)
{
    Exec("UPDATE [Species] SET [CollectionNumber]='A12' WHERE [SpeciesName]='Poa annua'");
    Exec("UPDATE [Species] SET [2ndCollNumber]='A12' WHERE [SpeciesName]='Poa bulbosa'");
    Exec("UPDATE [Species] SET [CollectionNumber]=' A13' WHERE [SpeciesName]='Stipa capensis'");
    Exec("UPDATE [Species] SET [CollectionNumber]='A13' WHERE [SpeciesName]='Zygophyllum simplex'");
    Exec("UPDATE [Species] SET [Selection]=True WHERE [SpeciesName]='Poa pratensis'");
    for (int run = 0; run < 2; ++run) {
        host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_DOUBLETS_COLLECTION_NUMBER));
        EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
        EXPECT_EQ(Marked("SelectionTemp"), QStringList({"Poa annua", "Poa bulbosa"}));
        EXPECT_EQ(Marked("Selection"), QStringList({"Poa pratensis"}));
        EXPECT_EQ(view->SpeciesSet()->m_strFilter, "[SelectionTemp]");
        EXPECT_EQ(view->SpeciesSet()->GetRecordCount(), 2);
        EXPECT_FALSE(QFileInfo::exists(CSpeciesFormView::CollectionNumbersWorkPath()));
    }

    Exec("UPDATE [Species] SET [CollectionNumber]='', [2ndCollNumber]=''");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_DOUBLETS_COLLECTION_NUMBER));
    EXPECT_EQ(host->Texts().last(), "There isn't any record with a collection number.\nNothing to do.");
}

TEST_F(SpeciesTest, MergingAddsTheDoubletIntoTheShownRecordAndDeletesItInOneTransaction)
{
    AddNullDate("Poa infirma", ",[FieldName],[CollectionNumber],[Remarks],[Birdview],[Abundance]",
                ",'F1','C1','a',10,'3'");
    AddNullDate("Poa infirma", ",[FieldName],[CollectionNumber],[Remarks],[Birdview],[Abundance]",
                ",'F2','C2','b',5,'2'");
    const QString keep = TextOf("SELECT Min([ID]) FROM [Species] WHERE [SpeciesName]='Poa infirma'");
    view->SpeciesSet()->Requery();
    ASSERT_TRUE(view->SpeciesSet()->FindFirst("[ID]=" + keep));
    view->ShowRecordAtBookmark(view->SpeciesSet()->GetBookmark());

    // A delete that the database refuses leaves both records as they were.
    Exec("CREATE TRIGGER [refuse] BEFORE DELETE ON [Species] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_MERGE_RECORDS));
    EXPECT_EQ(host->Texts().last(), "refused");
    EXPECT_EQ(Count("Species", "[SpeciesName]='Poa infirma'"), 2);
    EXPECT_EQ(TextOf("SELECT [Remarks] FROM [Species] WHERE [ID]=" + keep), "a");
    EXPECT_FALSE(view->IsFormModified());
    Exec("DROP TRIGGER [refuse]");

    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        EXPECT_EQ(dlg.m_nItems, 1);
        EXPECT_EQ(dlg.m_pItems->GetCellText(0, 0), "P1  Poa infirma F2 C2");
        return ui::Answer::Ok;
    });
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_MERGE_RECORDS));
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(Count("Species", "[SpeciesName]='Poa infirma'"), 1);
    const QString where = " FROM [Species] WHERE [ID]=" + keep;
    EXPECT_EQ(TextOf("SELECT [Remarks]" + where), "a;F1;C1;T:10.00;Abundance:3;\r\nb;F2;C2;T:5.00");
    EXPECT_EQ(TextOf("SELECT [Birdview]" + where), "15");
    EXPECT_EQ(TextOf("SELECT [Abundance]" + where), "5");
    EXPECT_EQ(TextOf("SELECT [2ndCollNumber]" + where), "C2");
    EXPECT_EQ(TextOf("SELECT [2ndFieldName]" + where), "F2");
    EXPECT_FALSE(view->IsFormModified());

    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_MERGE_RECORDS));
    EXPECT_EQ(host->Texts().last(), "There are no doublets, sorry.");
}

TEST_F(SpeciesTest, MergedAbundancesFollowTheirRules)
{
    const struct {
        const char *mine, *other, *merged;
    } cases[] = {{"3", "2", "5"}, {"r", "2", "r+2"}, {"0", "4", "4"}, {"", "", ""}, {"2", "", "2"},
                 {"3a", "2", "5"}};   // a number is read from the start of the text
    for (const auto& c : cases) {
        Exec("DELETE FROM [Species] WHERE [SpeciesName]='Poa infirma'");
        AddNullDate("Poa infirma", ",[Abundance]", "," + dao::QuoteText(QString::fromLatin1(c.mine)));
        AddNullDate("Poa infirma", ",[Abundance]", "," + dao::QuoteText(QString::fromLatin1(c.other)));
        const QString keep = TextOf("SELECT Min([ID]) FROM [Species] WHERE [SpeciesName]='Poa infirma'");
        view->SpeciesSet()->Requery();
        ASSERT_TRUE(view->SpeciesSet()->FindFirst("[ID]=" + keep));
        view->ShowRecordAtBookmark(view->SpeciesSet()->GetBookmark());
        host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase&) { return ui::Answer::Ok; });
        ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_MERGE_RECORDS));
        EXPECT_EQ(TextOf("SELECT [Abundance] FROM [Species] WHERE [ID]=" + keep).trimmed(), c.merged) << c.mine;
    }
}
