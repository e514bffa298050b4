// The land-uses form and the two list views: show, edit, save, new, copy, the stored
// effect text the list lacks, the link initialiser, and both views opened from the main
// frame and rendered.
#include "HabitatsFixture.h"

#include "listview/ListViewFunctions.h"
#include "views/LinkedRecords.h"

#include "schema/LandUsesSet.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace habitatstest;

namespace {

class LandUsesFormTest : public FieldViewTest {
protected:
    void SetUp() override { Open(32878); }
    QString Stored(const char* column, const char* plot = "A12345.1")
    {
        return TextOf(QStringLiteral("SELECT %1 FROM [LandUses] WHERE [PlotNumber]='%2'").arg(column, plot));
    }
};

TEST_F(LandUsesFormTest, AnEffectTextTheListLacksIsShownAndSavedAsStored)
{
    GoTo("A12345.1");
    EXPECT_EQ(Shown(1379), "very heavy");
    EXPECT_EQ(Shown(1335), "x");
    EXPECT_EQ(view->HeaderBar().numericalOrder->text(), "0");
    Type(1339, " 3 ");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Stored("[GrazingEffects]"), "very heavy");
    EXPECT_EQ(Stored("[SheepPresence]"), "3");
    EXPECT_EQ(Stored("[NumericOrder]").toDouble(), 0.0);
    // The next record's list no longer offers the text.
    GoTo("P2");
    EXPECT_EQ(Shown(1379), "slight");
    EXPECT_EQ(view->Combo(1379)->findText("very heavy"), -1);
    Pick(1379, "severe");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Stored("[GrazingEffects]", "P2"), "severe");
}

TEST_F(LandUsesFormTest, ASaveTrimsTheTextsButKeepsTheBlanksOfTheNotes)
{
    GoTo("P2");
    Type(1335, "  x  ");
    Type(1456, " fire ");
    QWidget* notes = view->GetDlgItem(CFieldFormView::IDC_NOTES);
    ASSERT_NE(notes, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(notes, "setPlainText", Q_ARG(QString, QStringLiteral("  grazed  "))));
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Stored("[CattlePresence]", "P2"), "x");
    EXPECT_EQ(Stored("[OtherLandUseDescription]", "P2"), "fire");
    EXPECT_EQ(Stored("[Notes]", "P2"), "  grazed  ");
}

// A plot-number step with Ctrl+Down is a change of the table: the jumps and the list's
// commands wait for Save or Undo.
TEST_F(LandUsesFormTest, CtrlDownStepsThePlotNumberAndMarksTheTableChanged)
{
    GoTo("A12345.1");
    QWidget* plot = FocusPlotNumber();
    ASSERT_EQ(plot->window()->focusWidget(), plot);
    Run(32816);
    EXPECT_EQ(Shown(CFieldFormView::IDC_PLOT_NUMBER), "O'Brien");
    EXPECT_TRUE(Enabled(32807));
    for (int id : {33038, 33039, 33465, 33614})
        EXPECT_FALSE(Enabled(id)) << id;
    ASSERT_NE(list, nullptr);
    list->GetParentFrame()->SetActiveView(list, true);
    for (int id : {32809, 32910, 33509})
        EXPECT_FALSE(Enabled(id)) << id;
    view->GetParentFrame()->SetActiveView(view, true);
    Run(32812);
    EXPECT_EQ(Shown(CFieldFormView::IDC_PLOT_NUMBER), "A12345.1");
    EXPECT_TRUE(Enabled(33038));
}

// The presence row: the label "Presence" before the six edits, the hint behind them.
TEST_F(LandUsesFormTest, ThePresenceRowHasItsLabelAndItsHintBehindTheEdits)
{
    QStringList order;
    for (const CtrlRow& r : view->Page()->Rows())
        if (r.id == 1335 || r.id == 1373 || (r.kind == CtrlKind::Static && r.id <= 0 && !r.label.isEmpty()))
            order << (r.id > 0 ? QString::number(r.id) : r.label);
    EXPECT_EQ(order, QStringList({"Presence", "1335", "1373", "[x,-,? or Ssu/ha]"}));
}

TEST_F(LandUsesFormTest, TypingInThePlotNumberMovesTheFocusToTheDateAndChecksTheNumber)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    GoTo("A12345.1");
    auto* plot = qobject_cast<QLineEdit*>(view->GetDlgItem(CFieldFormView::IDC_PLOT_NUMBER));
    QWidget* date = view->GetDlgItem(CFieldFormView::IDC_DATE);
    ASSERT_TRUE(plot && date);
    plot->setEnabled(true);
    plot->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(plot->hasFocus());
    Type(CFieldFormView::IDC_PLOT_NUMBER, "P2");
    EXPECT_TRUE(date->hasFocus());
    // Leaving the plot number checked it: a plot that exists, so the edit is disabled again.
    EXPECT_FALSE(plot->isEnabled());
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join(u'|').toStdString();
    EXPECT_TRUE(view->IsFormModified());
}

TEST_F(LandUsesFormTest, NewCopyAndTheLinkInitialiser)
{
    GoTo("P2");
    Type(1456, "fire");
    ASSERT_TRUE(view->NewOrCopyRecord(2, true));
    EXPECT_EQ(Count("LandUses", "[OtherLandUseDescription]='fire'"), 1);
    EXPECT_EQ(Count("LandUses", "[PlotNumber]='P2'"), 2);

    ASSERT_TRUE(view->NewOrCopyRecord(3, true));
    const QString where = "[PlotNumber]='P2' AND [Date]=''";
    ASSERT_EQ(Count("LandUses", where), 1);
    for (const char* c : {"[CattlePresence]", "[GameAndOtherPresence]"})
        EXPECT_EQ(TextOf(QStringLiteral("SELECT %1 FROM [LandUses] WHERE ").arg(c) + where), "?");
    for (const char* c : {"[GrazingEffects]", "[OtherLandUseEffects]"})
        EXPECT_EQ(TextOf(QStringLiteral("SELECT %1 FROM [LandUses] WHERE ").arg(c) + where), "unknown");

    CLandUsesSet set;
    set.Open();
    set.AddNew();
    CLandUsesFormView::InitLandUseRecord(3, "O'Brien", "20250101", set, nullptr);
    set.Update();
    EXPECT_EQ(Count("LandUses", "[PlotNumber]='O''Brien' AND [Date]='20250101' AND [BrowsingEffects]='unknown'"), 1);
}

// A new record that the filter hides: the set's filter is cleared, the profile keeps it.
TEST_F(LandUsesFormTest, ANewRecordHiddenByTheFilterClearsIt)
{
    dao::Recordset& set = *view->KitSet();
    set.m_strFilter = "[PlotNumber]='P2' AND [Date]<>''";
    set.Requery();
    ASSERT_EQ(set.GetRecordCount(), 1);
    GoTo("P2");
    ASSERT_TRUE(view->NewOrCopyRecord(3, true));
    EXPECT_EQ(set.m_strFilter, "");
    EXPECT_EQ(set.GetRecordCount(), 3);
    EXPECT_EQ(Shown(1002), "");
    EXPECT_EQ(Shown(1000), "P2");
    EXPECT_EQ(host->Texts(), QStringList{});
}

class LandUsesOpeningTest : public FieldViewTest {};

TEST_F(LandUsesOpeningTest, AStoredFilterThatFindsNothingIsDroppedWithTheMessage)
{
    FillFixture();
    Profile profile(CKAVROBaseApp::kProgramName);
    profile.WriteString("FilterCriterion", "FilterLandUsesKindOf", "FilterStandardLandUses");
    profile.WriteString("FilterCriterion", "FilterStandardLandUses", "[PlotNumber]='none'");
    Start(false);
    ASSERT_TRUE(main->SendCommand(32878));
    shelltest::Flush();
    EXPECT_TRUE(host->Texts().contains("Message 239254: A set filter has been opend!"))
        << host->Texts().join("|").toStdString();
    EXPECT_EQ(profile.GetString("FilterCriterion", "FilterLandUsesKindOf", ""), "FilterNoLandUses");
    EXPECT_EQ(Count("LandUses"), 2);
}

TEST_F(LandUsesFormTest, HintsOfTheOwnListAndOfOtherViews)
{
    GoTo("A12345.1");
    CZelle hint;
    hint.m_bInputMode = true;
    view->OnUpdate(list, CH_INPUTMODE, &hint);
    EXPECT_TRUE(view->InputMode());
    // The own list's hints: a move goes to its bookmark, an edit of many is ignored.
    dao::Recordset& set = *view->KitSet();
    ASSERT_TRUE(set.FindFirst("[PlotNumber]='P2'"));
    CZelle move;
    move.m_varBookmark = set.GetBookmark();
    ASSERT_TRUE(set.FindFirst("[PlotNumber]='A12345.1'"));
    view->OnUpdate(list, CH_MOVE, &move);
    EXPECT_EQ(Shown(1000), "P2");
    host->ClearMessages();
    view->OnUpdate(list, CH_EDIT_MANY, &move);
    view->OnUpdate(list, CH_CALL_PH, &move);
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(LandUsesFormTest, BothListsFollowTheirFormAndDisableNewCopyAndExtendedFilter)
{
    ASSERT_NE(list, nullptr);
    list->GetParentFrame()->SetActiveView(list, true);
    for (int id : {32808, 32810, 32912})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(32809));
    // A move of the form moves the list's selection.
    view->GetParentFrame()->SetActiveView(view, true);
    Run(59649);
    EXPECT_EQ(list->m_list.m_pSet, view->KitSet());
    EXPECT_EQ(navtest::PlotNumber(*list->m_list.m_pSet), "P2");
}

// Both views open from the main frame's commands and show every control inside the window.
class FieldViewsRenderTest : public FieldViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(FieldViewsRenderTest, OpensFromTheMainFrameWithEveryControlInside)
{
    Open(GetParam());
    ASSERT_NE(list, nullptr);
    view->GetParentFrame()->showMaximized();
    shelltest::Flush();
    CFormPage* page = view->Page();
    for (const CtrlRow& r : view->Page()->Rows()) {
        QWidget* c = r.id > 0 ? view->GetDlgItem(r.id) : nullptr;
        if (!c || !c->isVisible())
            continue;
        const QRect inPage(c->mapTo(page, QPoint(0, 0)), c->size());
        EXPECT_TRUE(page->rect().contains(inPage)) << r.id;
        if (auto* label = qobject_cast<QLabel*>(c); label && !label->text().isEmpty() && !label->wordWrap()) {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << r.id;
        }
    }
    const QString stem = GetParam() == 32874 ? "Habitats" : "Land use";
    EXPECT_TRUE(view->GetParentFrame()->windowTitle().startsWith(stem)) << view->GetParentFrame()->windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Views, FieldViewsRenderTest, ::testing::Values(32874, 32878));

} // namespace

namespace {

// A move of the plots form: the habitats list goes to the plot's first record whatever its
// date, the land-uses list to the record of the plot and date.
struct FollowCase {
    int command;
    const char* table;
    const char* expectedDate;
};
// gtest would print the struct's bytes, padding included.
void PrintTo(const FollowCase& c, std::ostream* os)
{
    *os << c.table;
}
class ListFollowTest : public FieldViewTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(ListFollowTest, AMoveOfThePlotsFormPositionsTheListByItsRule)
{
    FillFixture();
    Exec(QStringLiteral("INSERT INTO [%1] ([PlotNumber],[Date]) VALUES ('A12345.1','20240501')").arg(GetParam().table));
    Open(GetParam().command, false);
    ASSERT_NE(list, nullptr);
    Run(32980);
    shelltest::Flush();
    CView* plots = nullptr;
    for (CView* v : list->GetDocument()->GetViews())
        if (v->inherits("CPlotsFormView"))
            plots = v;
    ASSERT_NE(plots, nullptr);
    dao::Recordset& set = *list->m_list.m_pSet;
    ASSERT_TRUE(set.FindFirst("[PlotNumber]='P2'"));
    CZelle hint;
    hint.m_strPlotNumber = QStringLiteral("A12345.1");
    hint.m_strDate = QStringLiteral("20240601");
    list->OnUpdate(plots, CH_MOVE, &hint);
    EXPECT_EQ(navtest::PlotNumber(set), "A12345.1");
    EXPECT_EQ(set.GetFieldValue("[Date]").ToText(), GetParam().expectedDate);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListFollowTest,
                         ::testing::Values(FollowCase{32874, "Habitats", "20240501"},
                                           FollowCase{32878, "LandUses", "20240601"}),
                         [](const auto& info) { return std::string(info.param.table); });

} // namespace

namespace {

// The own form's filter hint: the habitats list keeps the selection's page row, the
// land-uses list puts its first visible row one record higher. A link call moves either
// list only when it added records.
struct OwnHintCase {
    int command;
    const char* table;
    long extraBack;   // rows the first visible row moves up
};
void PrintTo(const OwnHintCase& c, std::ostream* os)
{
    *os << c.table;
}
class ListOwnHintTest : public FieldViewTest, public ::testing::WithParamInterface<OwnHintCase> {};

TEST_P(ListOwnHintTest, FilterHintsPlaceTheFirstRowByTheListsRuleAndCallsFollowOnlyNewRecords)
{
    FillFixture();
    for (int i = 0; i < 60; ++i)
        Exec(QStringLiteral("INSERT INTO [%1] ([PlotNumber],[Date]) VALUES ('P2','2025%2')")
                 .arg(GetParam().table)
                 .arg(1000 + i));
    Open(GetParam().command, false);
    ASSERT_NE(list, nullptr);
    ListState& s = list->m_list;
    dao::Recordset& set = *s.m_pSet;
    for (int i = 0; i < 3; ++i) {   // pages down: the list's first row leaves the top
        Run(32826);
        shelltest::Flush();
    }
    for (int i = 0; i < 5; ++i)   // and the selection leaves the page's last row
        Run(59651);
    ASSERT_TRUE(s.varFirstVisibleRow && s.varSelectedRow);
    ASSERT_TRUE(CListViewFunctions::TrySetBookmark(set, *s.varFirstVisibleRow));
    const long first = set.GetAbsolutePosition();
    ASSERT_TRUE(CListViewFunctions::TrySetBookmark(set, *s.varSelectedRow));
    const long selected = set.GetAbsolutePosition();
    ASSERT_GT(first, 1);
    CZelle hint;
    hint.m_varBookmark = set.GetBookmark();
    list->OnUpdate(view, CH_FILTER, &hint);
    ASSERT_TRUE(CListViewFunctions::TrySetBookmark(set, *s.varFirstVisibleRow));
    EXPECT_EQ(set.GetAbsolutePosition(), first - GetParam().extraBack);
    ASSERT_TRUE(CListViewFunctions::TrySetBookmark(set, *s.varSelectedRow));
    EXPECT_EQ(set.GetAbsolutePosition(), selected);

    Run(32980);
    shelltest::Flush();
    CView* plots = nullptr;
    for (CView* v : list->GetDocument()->GetViews())
        if (v->inherits("CPlotsFormView"))
            plots = v;
    ASSERT_NE(plots, nullptr);
    CZelle call;
    call.m_strPlotNumber = QStringLiteral("A12345.1");
    call.m_strDate = QStringLiteral("20240601");
    ASSERT_TRUE(set.FindFirst("[PlotNumber]='P2'"));
    list->OnUpdate(plots, CH_CALL, &call);
    EXPECT_EQ(navtest::PlotNumber(set), "P2");
    call.m_bSecondMark = true;
    list->OnUpdate(plots, CH_CALL, &call);
    EXPECT_EQ(navtest::PlotNumber(set), "A12345.1");
}

INSTANTIATE_TEST_SUITE_P(Lists, ListOwnHintTest,
                         ::testing::Values(OwnHintCase{32874, "Habitats", 0}, OwnHintCase{32878, "LandUses", 1}),
                         [](const auto& info) { return std::string(info.param.table); });

} // namespace

namespace {

class HabitatsPageTest : public FieldViewTest {};

// Page Down in the habitats form moves by the rows of its list's page, not by 20.
TEST_F(HabitatsPageTest, PageDownMovesByTheListsPageRows)
{
    FillFixture();
    for (int i = 0; i < 80; ++i)
        Exec(QStringLiteral("INSERT INTO [Habitats] ([PlotNumber],[Date]) VALUES ('P2','2026%1')").arg(1000 + i));
    Open(32874, false);
    ASSERT_NE(list, nullptr);
    const int rows = list->m_list.m_nRowsPerPage;
    ASSERT_GT(rows, 0);
    view->KitSet()->MoveFirst();
    view->GoToBookmark(view->KitSet()->GetBookmark());
    Run(32826);
    EXPECT_EQ(view->KitSet()->GetAbsolutePosition(), rows);
}

} // namespace
