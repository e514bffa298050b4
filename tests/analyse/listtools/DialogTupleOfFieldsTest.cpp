// The field-choice dialog: rows, geometry, OK with its result table and profile, help.
#include "analyse/listtools/DialogTupleOfFieldsFixture.h"

#include "schema/LandUsesSet.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "functions/CommonFunctions.h"
#include "support/TextFit.h"

namespace {

using tuple_test::TupleTest;

// A check box of the column on the right, at its top.
QRect Column(const CDialogTupleOfFields& dialog, int top)
{
    // The width is taken from the dialog because the right edge can move out to fit the captions.
    // With a right edge of 582 the box is 582 - 512 = 70 wide.
    return QRect(512, top, dialog.ColumnRight() - 512, 18);
}

// Covers the state without any stored profile: one row, the first table and field, options off and
// preview on but locked. Other tests rely on these defaults as their starting point.
TEST_F(TupleTest, FirstOpenShowsOneRowOfTheViewsOwnTable)
{
    CSpeciesSet set;
    Open(set);
    EXPECT_EQ(m_dialog->windowTitle(), "List frequencies");
    EXPECT_EQ(m_dialog->m_nFieldCount, 1);
    EXPECT_EQ(TableList(0)->currentText(), "Species");
    EXPECT_EQ(TableList(0)->count(), 11);
    EXPECT_EQ(FieldList(0)->currentIndex(), 0);
    EXPECT_EQ(FieldList(0)->currentText(), "ID");
    EXPECT_FALSE(Check(3000)->isChecked());
    // Controls of a row exist only once the row does, so the lookup for row 1 gives null rather
    // than a hidden list.
    EXPECT_EQ(FieldList(1), nullptr);
    EXPECT_TRUE(Check(1485)->isChecked());
    EXPECT_FALSE(Check(1485)->isEnabled());    // Preview not allowed by default
    for (int id : {8001, 8002, 8003, 8004})
        EXPECT_FALSE(Check(id)->isChecked()) << id;
    // Species view: JUICE below Frequency, Header below JUICE, the predefined block shown.
    EXPECT_FALSE(Check(8003)->isHidden());
    // The boxes in this column stand 16 pixels apart, so Header at 188 follows JUICE at 172
    // directly.
    EXPECT_EQ(Check(8003)->geometry(), Column(*m_dialog, 172));
    EXPECT_EQ(Check(8004)->geometry(), Column(*m_dialog, 188));
    EXPECT_FALSE(Control<QPushButton>(6000)->isHidden());
    EXPECT_FALSE(Control<QPushButton>(6001)->isHidden());
    EXPECT_FALSE(Control<QPushButton>(7002)->isHidden());
    EXPECT_EQ(Combo(7003)->currentText(), "Plot number");
    EXPECT_EQ(m_dialog->height(), CDialogTupleOfFields::kBaseHeight);
}

TEST_F(TupleTest, EveryCaptionShowsWholeAtTheDialogsFont)
{
    CSpeciesSet set;
    // The info text and the species table flag are set before Open, because Open runs the
    // initialisation that lays out the window.
    m_dialog->m_strInfo = "The function delivers all records with the selected fields. These fields define the "
                          "columns of a list. The fields can be selected with the combo boxes below. A filter "
                          "criterion will be considered.";
    m_dialog->m_bSpeciesTable = 1;
    Open(set);
    EXPECT_GE(m_dialog->ColumnRight(), 582);
    // The window widens by exactly the pixels the column gains over its smallest right edge. With
    // a right edge of 600, for example, it would be 18 wider than the base width.
    EXPECT_EQ(m_dialog->width(), CDialogTupleOfFields::kBaseWidth + m_dialog->ColumnRight() - 582);
    const QStringList cut = test::CutTexts(m_dialog.get());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

TEST_F(TupleTest, SpeciesTableMovesJuiceAndHeaderDown)
{
    CSpeciesSet set;
    // The flag takes up one more line in the column, so both boxes sit 16 pixels lower than in the
    // first-open test: 172 becomes 188 and 188 becomes 204.
    m_dialog->m_bSpeciesTable = 1;
    m_dialog->m_bPreviewAllowed = 1;
    Open(set);
    EXPECT_EQ(Check(8003)->geometry(), Column(*m_dialog, 188));
    EXPECT_EQ(Check(8004)->geometry(), Column(*m_dialog, 204));
    EXPECT_TRUE(Check(1485)->isEnabled());
}

// With no combinations to choose from, the three buttons and the list are hidden. The list then
// has no text to store, and OK writes "ID" under the key instead.
TEST_F(TupleTest, ViewWithoutCombinationsHidesTheBlockAndStoresId)
{
    CLandUsesSet set;
    Open(set);
    EXPECT_EQ(TableList(0)->currentText(), "Land uses");
    EXPECT_TRUE(Check(8003)->isHidden());
    // Header keeps the place it has in the species view, although the JUICE box above it is hidden
    // here.
    EXPECT_EQ(Check(8004)->geometry(), Column(*m_dialog, 188));
    for (int id : {6000, 6001, 7002})
        EXPECT_TRUE(Control<QPushButton>(id)->isHidden()) << id;
    EXPECT_TRUE(Combo(7003)->isHidden());
    Ok();
    EXPECT_EQ(Stored("SortPredefinedCases"), "ID");
    EXPECT_EQ(Stored("EntryTable0"), "[LandUses]");
}

TEST_F(TupleTest, WindowGrowsBeyondThreeRowsAndShrinksBack)
{
    CPlotsSet set;
    Open(set);
    struct Step {
        // A pointer to member, so that one table can mix adding and removing rows.
        void (CDialogTupleOfFields::*action)();
        int rows;
        int extra;     // pixels over the first height
        int block;
    };
    // The steps build on each other, starting from the single row of the first opening, so their
    // order matters. Growth starts with the fourth row, and removing rows goes back through the
    // same heights.
    const Step steps[] = {
        {&CDialogTupleOfFields::OnRemoveField, 1, 0, 167},   // one row stays
        {&CDialogTupleOfFields::OnAddField, 2, 0, 167},
        {&CDialogTupleOfFields::OnAddField, 3, 0, 167},
        {&CDialogTupleOfFields::OnAddField, 4, 25, 192},
        {&CDialogTupleOfFields::OnAddField, 5, 50, 217},
        {&CDialogTupleOfFields::OnRemoveField, 4, 25, 192},
        {&CDialogTupleOfFields::OnRemoveField, 3, 0, 167},
        {&CDialogTupleOfFields::OnRemoveField, 2, 0, 167},
    };
    for (const Step& s : steps) {
        (m_dialog.get()->*s.action)();
        EXPECT_EQ(m_dialog->m_nFieldCount, s.rows);
        EXPECT_EQ(m_dialog->height(), CDialogTupleOfFields::kBaseHeight + s.extra) << s.rows;
        EXPECT_EQ(m_dialog->BlockTop(), s.block);
        // The button hangs 14 pixels below the block top, so it has to move with the block: 181
        // for up to three rows, 206 for four.
        EXPECT_EQ(Control<QPushButton>(6000)->geometry(), QRect(341, s.block + 14, 31, 21));
    }
    EXPECT_EQ(TableList(1)->geometry(), QRect(10, 117, 157, 25));
    // The steps above end with two rows, so 60 more would make 62. The dialog stops at 50, and row
    // 49 is the last one with controls.
    for (int i = 0; i < 60; ++i)
        m_dialog->OnAddField();
    EXPECT_EQ(m_dialog->m_nFieldCount, 50);
    EXPECT_NE(FieldList(49), nullptr);
}

TEST_F(TupleTest, SortBoxKeepsTheFieldAndTableChangeTakesTheFirstField)
{
    CPlotsSet set;
    Open(set);
    FieldList(0)->setCurrentIndex(FieldList(0)->findText("Plot size"));
    // Remembered because sorting moves the entry to another index. The selection has to follow the
    // field's text, not its old position.
    const int before = FieldList(0)->currentIndex();
    Check(3000)->click();
    EXPECT_TRUE(Check(3000)->isChecked());
    EXPECT_EQ(FieldList(0)->currentText(), "Plot size");
    EXPECT_NE(FieldList(0)->currentIndex(), before);
    QStringList items;
    for (int i = 0; i < FieldList(0)->count(); ++i)
        items << FieldList(0)->itemText(i);
    QStringList sorted = items;
    // The expected order comes from the program's own sort routine, as a plain string comparison
    // could order some captions differently.
    CCommonFunctions::ShellSortStringArray(sorted);
    EXPECT_EQ(items, sorted);
    // The unsorted list starts with "ID" and not in alphabetical order, so this shows that the
    // list really was rearranged.
    EXPECT_NE(items.first(), "ID");

    // The relevés table, unsorted by its box... the box stays checked and sorts it too.
    TableList(0)->setCurrentIndex(TableList(0)->findText("Releves"));
    // The handler gets the control's id, from which the row follows: 1000 + k for table lists and
    // 2000 + k for field lists.
    m_dialog->OnTableChanged(1000);
    EXPECT_EQ(FieldList(0)->currentIndex(), 0);
    EXPECT_TRUE(OutputForm(0)->isHidden());
    EXPECT_TRUE(IndexGroups(0)->isHidden());
    // The row shows at most one extra control here: the form box for a date, the group list for an
    // index field. Changing from one to the other has to hide the first.
    FieldList(0)->setCurrentIndex(FieldList(0)->findText("Date"));
    m_dialog->OnFieldChanged(2000);
    EXPECT_FALSE(OutputForm(0)->isHidden());
    EXPECT_EQ(OutputForm(0)->text(), "full date");
    FieldList(0)->setCurrentIndex(FieldList(0)->findText("Evenness index (abundance)"));
    m_dialog->OnFieldChanged(2000);
    EXPECT_TRUE(OutputForm(0)->isHidden());
    EXPECT_FALSE(IndexGroups(0)->isHidden());
    EXPECT_EQ(IndexGroups(0)->currentText(), "all");
    // The same number of groups that IndexGroupNames returns, "all" included.
    EXPECT_EQ(IndexGroups(0)->count(), 12);
}

TEST_F(TupleTest, OutputFormOfADateIsStoredAndHandedOver)
{
    CRelevesSet set;
    Open(set);
    TableList(0)->setCurrentIndex(0);
    FieldList(0)->setCurrentIndex(FieldList(0)->findText("Date"));
    m_dialog->OnFieldChanged(2000);
    EXPECT_FALSE(OutputForm(0)->isChecked());
    // The click has to change the caption along with the check mark, since the text names the form
    // now in force.
    OutputForm(0)->click();
    EXPECT_TRUE(OutputForm(0)->isChecked());
    EXPECT_EQ(OutputForm(0)->text(), "year only");
    Ok();
    // The key is built from field caption, row number and "OutForm", so the state belongs to this
    // field in this row. Column 15 of the result carries the same word.
    EXPECT_EQ(Stored("Date0OutForm"), "checked");
    EXPECT_EQ(m_result.GetCellText(0, 15), "checked");
    EXPECT_EQ(m_result.GetCellText(0, 1), "[Date]");

    // The next opening shows the stored state.
    Reopen(set);
    EXPECT_TRUE(OutputForm(0)->isChecked());
    EXPECT_EQ(OutputForm(0)->text(), "year only");
    OutputForm(0)->click();
    EXPECT_EQ(OutputForm(0)->text(), "full date");
}

TEST_F(TupleTest, OutputFormTexts)
{
    using P = std::pair<QString, QString>;
    // The first text of the pair belongs to the unchecked box, the second to the checked one. The
    // field is recognised by a part of its caption, so "Latitude centre" counts as a latitude.
    EXPECT_EQ(CDialogTupleOfFields::OutputFormTexts("Latitude centre"), P("decimal", "nautical"));
    EXPECT_EQ(CDialogTupleOfFields::OutputFormTexts("Longitude centre"), P("decimal", "nautical"));
    EXPECT_EQ(CDialogTupleOfFields::OutputFormTexts("Species name"), P("without author", "with author"));
    EXPECT_EQ(CDialogTupleOfFields::OutputFormTexts("Date"), P("full date", "year only"));
    // The last match decides; the tests are case-sensitive.
    EXPECT_EQ(CDialogTupleOfFields::OutputFormTexts("Species name Date"), P("full date", "year only"));
    // An empty pair means that the field has no second form.
    EXPECT_EQ(CDialogTupleOfFields::OutputFormTexts("date"), P());
    // The index test goes by the caption too. Richness fields are computed as well, but they are
    // not index fields and get no group list from this test.
    EXPECT_TRUE(CDialogTupleOfFields::IsIndexField("Simpson index (cover)"));
    EXPECT_FALSE(CDialogTupleOfFields::IsIndexField("Genera richness"));
}

TEST_F(TupleTest, IndexGroupOfAComputedFieldIsStoredAndHandedOver)
{
    CRelevesSet set;
    Open(set);
    m_dialog->OnAddField();
    FieldList(1)->setCurrentIndex(FieldList(1)->findText("Shannon index (cover)"));
    m_dialog->OnFieldChanged(2001);
    ASSERT_FALSE(IndexGroups(1)->isHidden());
    EXPECT_EQ(IndexGroups(1)->currentText(), "all");
    IndexGroups(1)->setCurrentIndex(IndexGroups(1)->findText("Life form: Woody"));
    Ok();
    // The key again joins caption and row number, here 1, with "Param" at the end. The group is
    // stored under its shown text, not its position in the list.
    EXPECT_EQ(Stored("Shannon index (cover)1Param"), "Life form: Woody");
    EXPECT_EQ(m_result.GetCellText(1, 16), "Life form: Woody");
    // A computed field: no column name, label kind 19.
    EXPECT_EQ(m_result.GetCellText(1, -1), "[Releves]");
    EXPECT_EQ(m_result.GetCellText(1, 0), "Shannon index (cover)");
    EXPECT_EQ(m_result.GetCellText(1, 1), "");
    EXPECT_EQ(m_result.GetCellLong(1, 10), 19);
    EXPECT_EQ(m_result.GetCellText(1, 14), "Releves.Shannon index (cover)");
    // A row without index field keeps no group and stores no Param key.
    EXPECT_EQ(m_result.GetCellText(0, 16), "");
    EXPECT_EQ(Stored("ID0Param"), "<none>");

    // The group can only come back if the field is restored first, since the key contains the
    // field's caption.
    Reopen(set);
    EXPECT_EQ(FieldList(1)->currentText(), "Shannon index (cover)");
    EXPECT_EQ(IndexGroups(1)->currentText(), "Life form: Woody");
}

TEST_F(TupleTest, OkWritesTheCatalogDescriptionAndTheOptions)
{
    CSpeciesSet set;
    // Must be set before Open; otherwise the preview box stays locked, as in the first-open test.
    m_dialog->m_bPreviewAllowed = 1;
    Open(set);
    m_dialog->OnAddField();
    m_dialog->OnAddField();
    FieldList(0)->setCurrentIndex(FieldList(0)->findText("Species name"));
    m_dialog->OnFieldChanged(2000);
    TableList(1)->setCurrentIndex(TableList(1)->findText("Plots"));
    m_dialog->OnTableChanged(1001);
    FieldList(1)->setCurrentIndex(FieldList(1)->findText("Plot size"));
    Check(3002)->click();
    // Preview starts switched on, so one toggle turns it off, which is why 0 is expected in the
    // member and in the profile.
    m_dialog->OnTogglePreview();
    Check(8002)->click();
    Check(8004)->click();
    // Row 3 lies just past the three rows handed over. OK fills its own rows and must not clear
    // the rest of the caller's table.
    m_result.SetCellText(3, 0, "kept");
    Ok();

    EXPECT_EQ(m_dialog->m_nFieldCount, 3);
    EXPECT_EQ(m_dialog->m_nPreview, 0);
    EXPECT_EQ(m_dialog->m_nFrequency, 1);
    EXPECT_EQ(m_dialog->m_nHeader, 1);
    EXPECT_EQ(m_dialog->m_nDistinct, 0);
    // Column -1 is the row header and holds the bracketed table name. Column 0 has the field's
    // caption, column 1 the bracketed column name, and column 14 joins table and caption with a
    // dot.
    EXPECT_EQ(m_result.GetCellText(0, -1), "[Species]");
    EXPECT_EQ(m_result.GetCellText(0, 0), "Species name");
    EXPECT_EQ(m_result.GetCellText(0, 1), "[SpeciesName]");
    EXPECT_EQ(m_result.GetCellLong(0, 2), 10);      // text
    EXPECT_EQ(m_result.GetCellLong(0, 3), 110);
    EXPECT_EQ(m_result.GetCellLong(0, 4), 2);
    EXPECT_TRUE(m_result.GetCellFlag(0, 5));
    EXPECT_FALSE(m_result.GetCellFlag(0, 7));
    EXPECT_EQ(m_result.GetCellLong(0, 8), 300);
    EXPECT_EQ(m_result.GetCellLong(0, 10), 13);
    EXPECT_EQ(m_result.GetCellText(0, 14), "Species.Species name");
    EXPECT_EQ(m_result.GetCellText(0, 15), "unchecked");
    EXPECT_EQ(m_result.GetCellText(1, -1), "[Plots]");
    EXPECT_EQ(m_result.GetCellText(1, 1), "[PlotSize]");
    EXPECT_EQ(m_result.GetCellText(1, 14), "Plots.Plot size");
    EXPECT_EQ(m_result.GetCellText(3, 0), "kept");

    EXPECT_EQ(Stored("FieldCount"), "3");
    EXPECT_EQ(Stored("EntryTable1"), "[Plots]");
    EXPECT_EQ(Stored("EntryField1"), "Plot size");
    EXPECT_EQ(Stored("FieldSort2"), "checked");
    EXPECT_EQ(Stored("FieldSort0"), "unchecked");
    EXPECT_EQ(Stored("Species name0OutForm"), "unchecked");
    EXPECT_EQ(Stored("Preview"), "0");
    EXPECT_EQ(Stored("Frequency"), "1");
    // Stored although Go was not pressed: OK saves whatever the list shows, here its first entry.
    EXPECT_EQ(Stored("SortPredefinedCases"), "Plot number");

    // Remembered: rows, sort boxes and options come back; rows removed and added again too.
    Reopen(set);
    EXPECT_EQ(m_dialog->m_nFieldCount, 3);
    EXPECT_EQ(TableList(1)->currentText(), "Plots");
    EXPECT_EQ(FieldList(1)->currentText(), "Plot size");
    EXPECT_TRUE(Check(3002)->isChecked());
    EXPECT_FALSE(Check(1485)->isChecked());
    EXPECT_TRUE(Check(8002)->isChecked());
    // Removing rows leaves their stored entries alone, so the row added again comes back as "Plot
    // size" and not with the first field.
    m_dialog->OnRemoveField();
    m_dialog->OnRemoveField();
    m_dialog->OnAddField();
    EXPECT_EQ(FieldList(1)->currentText(), "Plot size");
}

TEST_F(TupleTest, CancelLeavesResultAndProfileAlone)
{
    CSpeciesSet set;
    m_host->ExpectDialogCancel("CDialogTupleOfFields");
    // DoModal takes the place of Open here, so the record set has to be assigned by hand
    // beforehand.
    m_dialog->m_pRecordset = &set;
    EXPECT_EQ(m_dialog->DoModal(), ui::Answer::Cancel);
    EXPECT_EQ(m_result.GetCellText(0, -1), "");
    EXPECT_EQ(Stored("FieldCount"), "<none>");
}

TEST_F(TupleTest, ScriptedRunTakesRowsAndOptionsFromTheMembers)
{
    CSpeciesSet set;
    // The callback stands in for the user: it fills the members and answers OK. The cast needs the
    // class name given in the expectation, because the host passes just the base type.
    m_host->ExpectDialog("CDialogTupleOfFields", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogTupleOfFields&>(base);
        d.m_aRows = {{"[Species]", "Date", false, true, ""}, {"[Taxa]", "Genus", true, false, ""}};
        d.m_nDistinct = 1;
        d.m_nPreview = 0;
        return ui::Answer::Ok;
    });
    m_dialog->m_pRecordset = &set;
    EXPECT_EQ(m_dialog->DoModal(), ui::Answer::Ok);
    // The dialog would open with one row; the count has to follow the rows the callback put in,
    // and the result is built from those.
    EXPECT_EQ(m_dialog->m_nFieldCount, 2);
    EXPECT_EQ(m_dialog->m_nDistinct, 1);
    EXPECT_EQ(m_dialog->m_nPreview, 0);
    EXPECT_EQ(m_result.GetCellText(0, 1), "[Date]");
    EXPECT_EQ(m_result.GetCellText(0, 15), "checked");
    EXPECT_EQ(m_result.GetCellText(1, -1), "[Taxa]");
    EXPECT_EQ(m_result.GetCellText(1, 1), "[Genus]");
}

TEST_F(TupleTest, HelpTopicFollowsTitleAndTable)
{
    CRelevesSet releves;
    CPlotsSet plots;
    m_dialog->m_pRecordset = &releves;
    // The topic depends on title and record set alone, so it can be asked for without opening the
    // dialog. The default title leads to the general introduction.
    EXPECT_EQ(m_dialog->HelpTopic(), "Introduction.htm");
    m_dialog->m_strTitle = "List selected fields";
    EXPECT_EQ(m_dialog->HelpTopic(), "ListSeveralFieldsReleves.htm");
    m_dialog->m_pRecordset = &plots;
    EXPECT_EQ(m_dialog->HelpTopic(), "ListSeveralFields.htm");
    m_dialog->OnHelp();
    // Stops the test if no page was opened, because the next line reads the first entry.
    ASSERT_EQ(m_host->OpenedUrls().size(), 1);
    EXPECT_TRUE(m_host->OpenedUrls()[0].endsWith("#ListSeveralFields.htm"));
}

TEST_F(TupleTest, StoredCountAboveFiftyIsCutWithAMessage)
{
    // Written before Open, since the count is read while the dialog opens.
    Profile().WriteInt(m_section, "FieldCount", 63);
    CPlotsSet set;
    Open(set);
    EXPECT_EQ(m_dialog->m_nFieldCount, 50);
    EXPECT_EQ(m_host->Texts(), QStringList({"Message 243762: The stored field selection holds more than 50 "
                                            "fields.\nOnly the first 50 fields are taken."}));
    // OK replaces the stored 63 with the reduced count, so the profile again holds a number within
    // the limit.
    Ok();
    EXPECT_EQ(Stored("FieldCount"), "50");
}

TEST_F(TupleTest, UnknownStoredTableShowsTheMessagesAndAnEmptyFieldList)
{
    Profile().WriteString(m_section, "EntryTable0", "[Nowhere]");
    CPlotsSet set;
    Open(set);
    // The table list falls back to its first entry while the field list stays empty, so the row
    // shows a table without any field.
    EXPECT_EQ(TableList(0)->currentIndex(), 0);
    EXPECT_EQ(FieldList(0)->count(), 0);
    const QStringList texts = m_host->Texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.last().startsWith("Error 816889")) << texts.join('|').toStdString();
    // OK hands over a row without column name that no one reads as a database column.
    m_host->ClearMessages();
    Ok();
    // The table handed over is the one shown, not the stored "[Nowhere]". With no field chosen,
    // the row gets label kind 19, as computed fields do.
    EXPECT_EQ(m_result.GetCellText(0, -1), "[Plots]");
    EXPECT_EQ(m_result.GetCellText(0, 1), "");
    EXPECT_EQ(m_result.GetCellLong(0, 10), 19);
}

TEST_F(TupleTest, StoredTableTheViewDoesNotOfferListsTheShownTablesFields)
{
    // Unlike "[Nowhere]" this is a real table that the plots view just does not offer. The row
    // then has to drop the stored field too and start at the first field of the table shown.
    Profile().WriteString(m_section, "EntryTable0", "[Taxa]");
    Profile().WriteString(m_section, "EntryField0", "Genus");
    CPlotsSet set;
    Open(set);
    EXPECT_EQ(TableList(0)->currentText(), "Plots");
    EXPECT_GE(FieldList(0)->findText("Plot size"), 0);
    EXPECT_EQ(FieldList(0)->currentIndex(), 0);
    Ok();
    EXPECT_EQ(m_result.GetCellText(0, -1), "[Plots]");
    EXPECT_EQ(m_result.GetCellText(0, 1), "[ID]");
}

} // namespace
