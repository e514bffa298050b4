// The relevé form's command states, its reactions to the other views' hints, the extended
// filter over linked tables, and the relevé list view that shares the form's set.
#include "RelevesFormFixture.h"
#include "dialogs/DialogSearch.h"
#include "tableau/Tableau.h"

#include "defterms/DefTermsListView.h"
#include "plots/PlotsListView.h"
#include "releves/RelevesListView.h"
#include "species/SpeciesListView.h"

#include "framework/MDIChildWnd.h"
#include "platform/Profile.h"
#include "tableau/Zelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace relevestest;
using RV = CRelevesFormView;

namespace {

// Covers how the relevé form and list answer from outside: which commands are enabled, where a
// hint moves them, which records a filter over linked tables marks, and what a search tells other
// views. The two helpers look at the mark columns through the database rather than through the
// form's set, so they see what was really written. Marks count as set when they differ from 0.
// Tests on the form use the shared fixture, while the list has its own, which starts the program
// and opens the list by command.
int MarkedCount(const char* column)
{
    return TextOf(QStringLiteral("SELECT COUNT(*) FROM [Releves] WHERE [%1]<>0").arg(QLatin1String(column))).toInt();
}

// Opens its own connection to the current database. Sorting by relevé number makes the result
// independent of the order in which marks were written, and the trim removes the blank after the
// last number.
QString Marked(const char* column)
{
    QString out;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [ReleveNumber] FROM [Releves] WHERE [%1]<>0 ORDER BY [ReleveNumber]").arg(QLatin1String(column)));
    for (; !rs.IsEOF(); rs.MoveNext())
        out += rs.GetFieldValue(0).ToText() + u' ';
    return out.trimmed();
}

} // namespace

TEST_F(RelevesFormTest, CommandStatesOfAModifiedAndAnUnmodifiedRelevé)
{
    // The table below holds for the first record: the commands for the first and the previous
    // record, 59648 and 59651, are disabled there even without edits, while those for the next and
    // the last are enabled.
    ASSERT_EQ(view->RelevesSet()->GetAbsolutePosition(), 0);
    struct Case {
        int command;
        bool unmodified, modified;
    };
    // Each row gives a command with its state before and after an edit. Saving and undoing, 32807
    // and 32812, wait for an edit; most others are blocked by one, so that the record cannot be
    // left with unsaved input.
    const Case cases[] = {
        {32807, false, true},  {32812, false, true},  {32810, true, false},  {32808, true, false},
        {32809, true, false},  {32885, true, false},  {32912, true, false},  {33238, true, false},
        {32910, true, false},  {33148, true, false},  {32962, true, false},  {33040, true, false},
        {33308, true, false},  {33176, true, false},  {33178, true, false},  {57665, true, false},
        {33087, true, false},  {33204, true, false},  {33243, true, false},  {33070, true, true},
        {33072, true, true},   {33457, false, false}, {59650, true, false},  {59649, true, false},
        {32826, true, false},  {32824, true, false},  {59648, false, false}, {59651, false, false},
        {32827, false, false}, {32825, false, false}, {33051, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Enabled(c.command), c.unmodified) << c.command << " unmodified";
    // The same table is gone through again once the notes have been changed.
    TypeNotes("changed");
    ASSERT_TRUE(view->IsAnyModified());
    for (const Case& c : cases)
        EXPECT_EQ(Enabled(c.command), c.modified) << c.command << " modified";
    // The link buttons wait for the save as well; the views not built yet stay disabled.
    EXPECT_FALSE(view->HeaderBar().species->isEnabled());
    ASSERT_TRUE(main->SendCommand(32812));   // undo
    EXPECT_FALSE(view->IsAnyModified());
    // Undo has to bring back the stored text of the notes as well as the command states.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(view->GetDlgItem(RV::IDC_NOTES))->toPlainText(), "n");
    EXPECT_TRUE(view->HeaderBar().species->isEnabled());
    EXPECT_TRUE(view->HeaderBar().plots->isEnabled());
    EXPECT_TRUE(view->HeaderBar().habitats->isEnabled());
    EXPECT_TRUE(view->HeaderBar().animals->isEnabled());
    EXPECT_TRUE(view->HeaderBar().individuals->isEnabled());
}

// The form's reaction depends on the sender's class, the code and whether edits are pending. All
// hints name the date 20240601, while each case starts on P1.20250601, so that number in the last
// column means the form stayed where it was. The unlisted sender makes the form leave that relevé
// without leading it to P2.
TEST_F(RelevesFormTest, HintsOfTheOtherViewsMoveTheFormUnlessItHoldsEdits)
{
    CPlotsListView plots;
    CSpeciesListView species;
    CDefTermsListView terms;
    CView plain;   // a view class the form does not list
    CView* other = &plain;

    struct Case {
        CView* sender;
        int hint;
        const char* plot;
        bool modified;
        const char* shown;   // the relevé the form shows afterwards
    };
    const Case cases[] = {
        {&plots, CH_MOVE, "P2", false, "P2.20240601"},
        {&plots, CH_MOVE, "P2", true, "P1.20250601"},
        {&species, CH_CALL, "P2", false, "P2.20240601"},
        {&species, CH_EDIT_ONE, "P2", true, "P1.20250601"},
        {&plots, CH_SORT, "P2", false, "P1.20250601"},   // a code the plots group does not name
        {other, CH_EDIT_ONE, "P2", false, "P1.20240601"},
        {other, CH_MOVE, "P2", true, "P1.20250601"},
    };
    for (const Case& c : cases) {
        // Going back to the same relevé gives each case the same start, whatever the case before
        // it did.
        GoTo("P1", "20250601");
        if (c.modified)
            TypeNotes("typed");
        CZelle hint;
        hint.m_strPlotNumber = QString::fromLatin1(c.plot);
        hint.m_strDate = QStringLiteral("20240601");
        view->OnUpdate(c.sender, c.hint, &hint);
        EXPECT_EQ(view->RelevesSet()->m_ReleveNumber, QString::fromLatin1(c.shown)) << c.sender->metaObject()->className()
                                                                                    << " " << c.hint;
        EXPECT_EQ(view->IsAnyModified(), c.modified);
        if (c.modified) {
            EXPECT_EQ(qobject_cast<QPlainTextEdit*>(view->GetDlgItem(RV::IDC_NOTES))->toPlainText(), "typed");
            // The typed notes must be dropped before the next case, which may need an unmodified
            // form.
            view->OnUndo();
        }
    }
    EXPECT_EQ(main->MDIGetActive()->windowTitle(), "Releves (time-dependent summarising plot data) P1.20250601");
    GoTo("P1", "20250601");
    view->OnUpdate(other, CH_KEY, std::make_unique<CZelle>().get());
    EXPECT_EQ(main->MDIGetActive()->windowTitle(), "Releves (time-dependent summarising plot data) P1 20240601");

    // Every sender may switch the input mode.
    CZelle mode;
    mode.m_bInputMode = true;
    // The code for the input mode is taken from a sender the form does not list.
    view->OnUpdate(other, CH_INPUTMODE, &mode);
    EXPECT_TRUE(view->HeaderBar().inputMode->isChecked());

    // A renamed field book: its list is read again and the relevé keeps its value.
    Exec("INSERT INTO [Fieldbooks] ([Fieldbook]) VALUES ('Book B')");
    QComboBox* books = view->Combo(RV::IDC_FIELDBOOK);
    // The new book is added by SQL, so the box can offer it just by reading the list again. The
    // text shown before is kept to check that this reading does not change the relevé's own book.
    const QString before = books->currentText();
    CZelle termHint;
    termHint.m_nSeventh = 15;
    view->OnUpdate(&terms, CH_KEY, &termHint);
    EXPECT_GE(books->findText("Book B"), 0);
    EXPECT_EQ(books->currentText(), before);
}

TEST_F(RelevesFormTest, TheExtendedFilterMarksExactlyTheRelevésOfItsConditions)
{
    // "No filter" leaves every shown relevé marked; those marks never widen a new filter.
    ASSERT_TRUE(main->SendCommand(32885));
    EXPECT_EQ(MarkedCount("SelectionTemp"), 3);

    // A condition on the plot marks both visits of P1. The condition on species below marks just
    // the visit at which the species was recorded.
    EXPECT_EQ(view->ExtendedFilterOverLinks("[Plots]", "[PlotSize]=100", "", "", "NO"), "[SelectionTemp]=true");
    EXPECT_EQ(Marked("SelectionTemp"), "P1.20240601 P1.20250601");
    EXPECT_EQ(view->ExtendedFilterOverLinks("[Species]", "[SpeciesName]='Festuca'", "", "", "NO"),
              "[SelectionTemp]=true");
    EXPECT_EQ(Marked("SelectionTemp"), "P1.20250601");

    // Two conditions use separate mark columns, and the returned text joins them with the given
    // operator. The doubled quote is SQL's way of writing the one in d'Urville.
    const QString both = view->ExtendedFilterOverLinks("[Species]", "[SpeciesName]='Carex d''Urville'",
                                                       "[ReleveStructure]", "[Value]='sparse'", "OR");
    EXPECT_EQ(both, "([SelectionTemp]=true) OR ([SelectionTemp_2]=true)");
    EXPECT_EQ(Marked("SelectionTemp"), "P1.20240601");
    EXPECT_EQ(Marked("SelectionTemp_2"), "P1.20240601");
    // Both columns mark the same relevé, so the OR of the two yields one record and not two.
    view->ApplyReleveFilter(both);
    EXPECT_EQ(view->RelevesSet()->GetRecordCount(), 1);

    // The specimens condition goes through the species records of the collection number.
    Exec("INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C1', '20240601')");
    EXPECT_EQ(view->MarkRelevesByCondition("[Specimens]", "[CollectionNumber]='C1'", "SelectionTemp"),
              "[SelectionTemp]=true");
    EXPECT_EQ(Marked("SelectionTemp"), "P1.20240601");

    // Conditions that select nothing or name another table.
    host->ClearMessages();
    // The text "ErrorCaseError" is returned both when nothing is found and when the table is not
    // supported. Just the second case brings a message, so a caller cannot tell them apart by the
    // result.
    EXPECT_EQ(view->MarkRelevesByCondition("[Plots]", "[PlotSize]=7", "SelectionTemp"), "ErrorCaseError");
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(view->MarkRelevesByCondition("[Taxa]", "[Genus]='Poa'", "SelectionTemp"), "ErrorCaseError");
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Error 286587: Impossible case");
    // A condition on the relevés themselves needs no marks and comes back unchanged as a filter.
    EXPECT_EQ(view->MarkRelevesByCondition("[Releves]", "[Notes]='n'", "SelectionTemp"), "[Notes]='n'");
}

namespace {

// Opens the relevé list without the form, on the filled test database. The data and the stored
// sort come before the start, because the list is expected to open with both.
class RelevesListTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        FillFixture();
        Profile(QStringLiteral("KAVROBase")).WriteString("SortCriterion", "SortReleves", "[Date] DESC,[PlotNumber]");
        Start(false);
        ASSERT_TRUE(main->SendCommand(33156));
        shelltest::Flush();
        list = dynamic_cast<CRelevesListView*>(main->GetActiveView());
        // A fatal failure here keeps the test body from running with a null list.
        ASSERT_NE(list, nullptr);
    }
    test::TestDatabase db;
    // Set by SetUp to the view the command opened; the test uses it without owning it.
    CRelevesListView* list = nullptr;
};

} // namespace

TEST_F(RelevesListTest, ColumnsSortAndTheSwitchToTheForm)
{
    struct Column {
        const char* caption;
        const char* field;
        int width;
    };
    const Column columns[] = {
        {"", "[SelectionTemp]", 5},          {"", "[SelectionTemp_2]", 5},
        {"PlotNo", "[PlotNumber]", 100},     {"Date", "[Date]", 80},
        {"Releve number", "[ReleveNumber]", 150}, {"Responsible person", "[ResponsiblePerson]", 150},
        {"Field book", "[Fieldbook]", 150},
    };
    // An index again: 6 stands for seven columns, the first two being the narrow mark columns.
    ASSERT_EQ(list->m_list.m_nLastColumn, 6);
    for (int c = 0; c <= 6; ++c) {
        EXPECT_EQ(list->m_list.m_tabLayout.GetCellText(c, kSlotCaption), QString::fromLatin1(columns[c].caption));
        EXPECT_EQ(list->m_list.m_tabLayout.GetCellText(c, kSlotField), QString::fromLatin1(columns[c].field));
        EXPECT_EQ(list->m_list.m_tabLayout.GetCellLong(c, kSlotWidth), columns[c].width);
    }
    // Taken by reference from the document, so later moves of the form or the list are seen
    // through it.
    CRelevesSet& set = static_cast<CKAVROBaseDoc*>(list->GetDocument())->m_RelevesSet;
    EXPECT_EQ(set.m_strSort, "[Date] DESC,[PlotNumber]");
    EXPECT_EQ(main->MDIGetActive()->windowTitle(), "Releves (List)");
    EXPECT_FALSE(main->CommandState(32810).m_bEnabled);   // no new relevé from the list
    EXPECT_FALSE(main->CommandState(32912).m_bEnabled);

    // The form opens on the same set and record; Ctrl+Q switches between the two.
    set.MoveFirst();
    ASSERT_TRUE(main->SendCommand(33157));
    shelltest::Flush();
    auto* form = dynamic_cast<CRelevesFormView*>(main->GetActiveView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->RelevesSet(), &set);
    EXPECT_EQ(set.m_ReleveNumber, "P1.20250601");
    // The same command goes from the form to the list and, sent again, back to the form.
    ASSERT_TRUE(main->SendCommand(33051));
    shelltest::Flush();
    EXPECT_EQ(main->GetActiveView(), list);
    ASSERT_TRUE(main->SendCommand(33051));
    shelltest::Flush();
    EXPECT_EQ(main->GetActiveView(), form);

    // A move of the form moves the list's selection with it.
    ASSERT_TRUE(main->SendCommand(59650));
    // The optional is checked first, because reading an empty one is undefined.
    ASSERT_TRUE(list->m_list.varSelectedRow.has_value());
    EXPECT_EQ(*list->m_list.varSelectedRow, set.GetBookmark());
    // P1.20240601 and P2.20240601 have the same date, so the second sort field, the plot number,
    // puts P1 next.
    EXPECT_EQ(set.m_ReleveNumber, "P1.20240601");
}

// The topic is chosen by the control that has the focus. With the focus on the page itself, the
// form's general topic is given.
TEST_F(RelevesFormTest, ContextHelpFollowsTheFocusedControl)
{
    struct Case {
        int control;
        const char* topic;
    };
    const Case cases[] = {
        {RV::IDC_SHOW_INVENTORY_LAYERS, "ReleveInventoryTableau.htm"},
        {RV::IDC_SHOW_STRUCTURE, "ReleveStructureTableau.htm"},
        {RV::IDC_PLOT_NUMBER, "PlotNumberReleves.htm"},
        {RV::IDC_JOKER_B, "JokerBReleves.htm"},
    };
    for (const Case& c : cases) {
        QWidget* w = view->GetDlgItem(c.control);
        ASSERT_NE(w, nullptr);
        w->setFocus();
        // Some platforms do not give the focus to a control in a test run. The test is then
        // skipped, since the topic would say nothing about the control.
        if (view->focusWidget() != w)
            GTEST_SKIP() << "no focus in this platform";
        EXPECT_EQ(view->ContextHelpTopic(), QString::fromLatin1(c.topic)) << c.control;
    }
    view->Page()->setFocus();
    EXPECT_EQ(view->ContextHelpTopic(), "RelevesFormView.htm");
}

// Command 32961 deselects and 32960 selects the shown records. A filter that demands the state
// being removed would find nothing afterwards, so it is dropped with a caution. The last case
// expects no caution, and its filter and count are not checked.
TEST_F(RelevesFormTest, SelectingDropsAFilterThatNeedsTheOtherMark)
{
    const struct { int cmd; const char* filter; bool caution; const char* text; } cases[] = {
        {32961, "[Selection]=TRUE", true, "CAUTION!\nCurrent filter criterion requires 'selected' records ('selection'-checkbox is checked).\nThe filter will be abolished. Else no record could be found after deselection."},
        {32960, "[PlotNumber]='P1' AND ([Selection]=FALSE)", true, "CAUTION!\nCurrent filter criterion requires 'not-selected' records ('selection'-checkbox is NOT checked).\nThe filter will be abolished. Else no record could be found after selection."},
        {32960, "([Selection]=FALSE)", false, ""},
    };
    for (const auto& c : cases) {
        // Gives all relevés the state the filter asks for, so that it finds records before the
        // command runs.
        Exec(QString("UPDATE [Releves] SET [Selection]=%1").arg(c.cmd == 32961 ? "TRUE" : "FALSE"));
        view->RelevesSet()->m_strFilter = c.filter;
        view->RelevesSet()->Requery();
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(c.cmd));
        bool seen = false;
        for (const auto& m : host->Messages())
            if (m.text.startsWith("CAUTION")) { seen = true; EXPECT_EQ(m.text.toStdString(), std::string(c.text)); }
        EXPECT_EQ(seen, c.caution) << c.filter;
        if (c.caution) {
            EXPECT_EQ(view->RelevesSet()->m_strFilter, "") << c.filter;
            // No relevé may keep the old state, which shows that the command still did its work
            // after dropping the filter.
            EXPECT_EQ(Count("Releves", c.cmd == 32961 ? "[Selection]=TRUE" : "[Selection]=FALSE"), 0) << c.filter;
        }
    }
}

TEST_F(RelevesFormTest, TheRecordLineAndASearchThatMovesTheOtherViewsByItsDistance)
{
    Exec("UPDATE [Releves] SET [DiskPastureMetre]=-4");
    GoTo("P1", "20240601");
    auto* info = view->HeaderBar().shortInfo;
    ASSERT_NE(info, nullptr);
    const int pos = view->RelevesSet()->GetAbsolutePosition();
    // The line holds the number of relevés and the position counted from 1, while the set counts
    // from 0: the first of three reads "3|1".
    EXPECT_EQ(info->text(), QString::number(Count("Releves")) + "|" + QString::number(pos + 1));
    // The stored -4 is negative and is shown as 0.
    EXPECT_EQ(Edit(RV::IDC_DISK_PASTURE_METRE)->text().toDouble(), 0.0);
    EXPECT_TRUE(view->GetParentFrame()->windowTitle().contains("Releves (time-dependent summarising plot data) P1.20240601"))
        << view->GetParentFrame()->windowTitle().toStdString();
    // Records the hints sent to the document's other views. It is created on the heap, so it is
    // taken out of the document and then deleted at the end.
    auto* probe = new shelltest::HintCopies;
    view->GetDocument()->AddView(probe);
    host->ExpectDialog("CDialogSearch", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSearch&>(base);
        // Finds the plot number among the search fields by its text, with or without brackets, in
        // the first three columns of the choices. The test therefore does not depend on the
        // field's place in the list.
        for (int r = 0; r < d.m_nChoices; ++r)
            for (int c = 0; c < 3; ++c)
                if (d.m_pChoices->GetCellText(r, c) == "PlotNumber" || d.m_pChoices->GetCellText(r, c) == "[PlotNumber]") d.m_nChoice = r;
        d.m_strValue = "P2";
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(32962));
    // The search must send a single hint, however many records it passed on the way.
    ASSERT_EQ(probe->codes, std::vector<int>{CH_MOVE});
    EXPECT_EQ(probe->hints[0].m_nCode, 298198);
    // The hint carries the distance from the old position to the new one; going from position 0 to
    // 2 would give 2.
    EXPECT_EQ(probe->hints[0].m_nCount, view->RelevesSet()->GetAbsolutePosition() - pos);
    EXPECT_EQ(view->RelevesSet()->m_PlotNumber, "P2");
    probe->codes.clear();
    host->ClearMessages();
    // Repeats the search without a dialog. P2 has one relevé, so nothing further is found: the
    // message appears, no hint is sent and the form stays on P2.
    ASSERT_TRUE(main->SendCommand(32963));
    EXPECT_EQ(host->Messages().back().text, "There exists no such value in the field!");
    EXPECT_TRUE(probe->codes.empty());
    EXPECT_EQ(view->RelevesSet()->m_PlotNumber, "P2");
    view->GetDocument()->RemoveView(probe);
    delete probe;
}
