// The species list beside its form: it follows the form's moves, two lists of the table
// stop after one exchange, a filter keeps the selection on its page row, and both views
// open from the Species command rendered with every control inside the window.
#include "SpeciesFixture.h"

#include "listview/ListHints.h"
#include "listview/ListViewFunctions.h"

#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace speciestest;

namespace {

QString Selected(CSpeciesListView* l)
{
    dao::Recordset& set = *l->m_list.m_pSet;
    const dao::Bookmark here = set.GetBookmark();
    set.SetBookmark(*l->m_list.varSelectedRow);
    const QString name = set.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText();
    set.SetBookmark(here);
    return name;
}

// The page row that shows the selection; -1 when none.
int CurrentRow(CSpeciesListView* l)
{
    for (int i = 0; i < l->m_list.m_nRowsPerPage; ++i)
        if (l->m_list.m_tabRows.GetCellFlag(i, kFlagCurrent))
            return i;
    return -1;
}

// Counts the moves a view is told of.
class MoveCounter : public shelltest::StubView {
public:
    int moves = 0;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override
    {
        if (hint == CH_MOVE)
            ++moves;
        StubView::OnUpdate(sender, hint, pHint);
    }
};

} // namespace

TEST_F(SpeciesTest, TheListFollowsTheFormAndTwoListsStopAfterOneExchange)
{
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Selected(list), view->SpeciesSet()->m_SpeciesName);
    ASSERT_TRUE(main->SendCommand(59650));
    EXPECT_EQ(Selected(list), "Poa annua");

    // A second window of the species list.
    CDocTemplate* templ = app->Template(Tpl::SpeciesList);
    ASSERT_NE(templ, nullptr);
    CMDIChildWnd* frame = templ->CreateNewFrame(*main, *view->GetDocument());
    ASSERT_NE(frame, nullptr);
    templ->InitialUpdateFrame(*frame, *main);
    shelltest::Flush();
    auto* second = dynamic_cast<CSpeciesListView*>(frame->GetActiveView());
    ASSERT_NE(second, nullptr);
    auto* counter = new MoveCounter;
    view->GetDocument()->AddView(counter);

    // A move of the first list: the second follows once, and the exchange ends there.
    CListViewFunctions::NavigateByKey(VK_DOWN, list, list->m_list, false);
    EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, "Stipa capensis");
    EXPECT_EQ(Selected(list), "Stipa capensis");
    EXPECT_EQ(Selected(second), "Stipa capensis");
    EXPECT_EQ(counter->moves, 2);   // the first list's move and the second's pass-on

    // A move of the form moves both lists by one record, each once.
    counter->moves = 0;
    ASSERT_TRUE(main->SendCommand(59650));
    EXPECT_EQ(Selected(list), "Poa bulbosa");
    EXPECT_EQ(Selected(second), "Poa bulbosa");
    EXPECT_GE(counter->moves, 2);
    EXPECT_LE(counter->moves, 3);
    view->GetDocument()->RemoveView(counter);
    delete counter;
}

TEST_F(SpeciesTest, AFilterKeepsTheSelectedRecordOnItsPageRow)
{
    ASSERT_NE(list, nullptr);
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P3')");
    for (int i = 0; i < 30; ++i)
        AddSpecies("P3", "20240601", QStringLiteral("Sp%1").arg(i, 2, 10, QLatin1Char('0')));
    view->SpeciesSet()->Requery();
    list->resize(600, 220);
    shelltest::Flush();
    CListViewFunctions::RefreshAfterMove(false, true, list, list->m_list);
    const int rows = list->m_list.m_nRowsPerPage;
    ASSERT_GT(rows, 4);
    ASSERT_LT(rows, 30);
    // The last record on the last row, then two rows up: a scrolled page, row rows - 3.
    ASSERT_TRUE(main->SendCommand(59649));
    ASSERT_TRUE(main->SendCommand(59651));
    ASSERT_TRUE(main->SendCommand(59651));
    const QString selected = Selected(list);
    ASSERT_EQ(CurrentRow(list), rows - 3);
    // A filter that keeps the record: it stays on its page row.
    CSpeciesSet& set = *view->SpeciesSet();
    set.m_strFilter = QStringLiteral("[ID]>0");
    set.Requery();
    ASSERT_TRUE(set.FindFirst("[SpeciesName]=" + dao::QuoteText(selected)));
    CZelle hint;
    hint.m_pRecordsetClass = CSpeciesSet::kClassName;
    hint.m_varBookmark = set.GetBookmark();
    view->GetDocument()->UpdateAllViews(view, CH_FILTER, &hint);
    EXPECT_EQ(Selected(list), selected);
    EXPECT_EQ(CurrentRow(list), rows - 3);
}

TEST_F(SpeciesTest, OpenedFromTheSpeciesCommandEveryControlLiesInsideTheWindow)
{
    main->resize(1280, 900);
    main->show();
    shelltest::Flush();
    view->GetParentFrame()->showMaximized();
    shelltest::Flush();
    view->ShowDetailPanel(true);
    shelltest::Flush();
    if (const char* shot = std::getenv("KAVRO_SHOT"))
        view->GetParentFrame()->grab().save(QString::fromLocal8Bit(shot));
    QWidget* page = view->Page();
    EXPECT_LE(page->width(), view->ScrollArea()->viewport()->width());
    for (const CtrlRow& row : view->Page()->Rows()) {
        if (row.id <= 0)
            continue;
        QWidget* w = view->GetDlgItem(row.id);
        ASSERT_NE(w, nullptr) << row.id;
        if (!w->isVisible())
            continue;
        const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        EXPECT_TRUE(page->rect().contains(r)) << row.id;
        if (QLabel* label = view->Page()->LabelOf(row.id)) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << row.id;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + (qobject_cast<QCheckBox*>(w) ? 20 : 8), b->width())
                << row.id;
        }
    }
    // The header bar lies inside the view.
    for (QWidget* w : view->HeaderBar().species->parentWidget()->findChildren<QWidget*>()) {
        const QRect r(w->mapTo(view, QPoint(0, 0)), w->size());
        EXPECT_TRUE(view->rect().contains(r));
    }
    // The list beside it shows its rows.
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->m_list.m_nRowsPerPage, 0);
    EXPECT_EQ(list->m_list.m_lRecordCount, 6);
}

namespace {

// Stand-ins of other views: their class names make their hints.
class CRelevesFormView : public shelltest::StubView {
    Q_OBJECT
};
class CTaxaFormView : public shelltest::StubView {
    Q_OBJECT
};

} // namespace

TEST_F(SpeciesTest, HintsOfOtherTablesMoveTheSpeciesViewsAndAddNoRecords)
{
    auto* releves = new CRelevesFormView;
    auto* taxa = new CTaxaFormView;
    CDocument* doc = view->GetDocument();
    doc->AddView(releves);
    doc->AddView(taxa);
    const long species = Count("Species"), plots = Count("Plots"), rel = Count("Releves");

    // A relevé view that deleted relevés: both species views stand on the relevé's record;
    // no table gets a record, even with every relevé gone.
    Exec("DELETE FROM [Releves] WHERE [PlotNumber]='P2'");
    CZelle hint;
    hint.m_strPlotNumber = QStringLiteral("P2");
    hint.m_strDate = QStringLiteral("20240601");
    doc->UpdateAllViews(releves, CH_DEL, &hint);
    EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, "Poa bulbosa");
    EXPECT_EQ(Selected(list), "Poa bulbosa");
    EXPECT_EQ(Count("Species"), species);
    EXPECT_EQ(Count("Plots"), plots);
    EXPECT_EQ(Count("Releves"), rel - 1);

    // The taxa view on a name with a quote that no species record carries: both stay.
    CZelle name;
    name.m_strSpeciesName = QStringLiteral("O'Hara grass");
    doc->UpdateAllViews(taxa, CH_MOVE, &name);
    EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, "Poa bulbosa");
    EXPECT_EQ(Selected(list), "Poa bulbosa");
    name.m_strSpeciesName = QStringLiteral("Stipa capensis");
    doc->UpdateAllViews(taxa, CH_MOVE, &name);
    EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, "Stipa capensis");
    EXPECT_EQ(Selected(list), "Stipa capensis");
    EXPECT_TRUE(host->Texts().isEmpty());
    doc->RemoveView(releves);
    doc->RemoveView(taxa);
    delete releves;
    delete taxa;
}

#include "SpeciesListTest.moc"
