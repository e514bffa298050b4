// The Window menu and keys of the views, the MDI area's window commands, and the show
// state, placement and caption of the frames the program opens.
#include "NavigationFixture.h"
#include "KAVROBase/MenuPrompts.h"
#include "ShellFixture.h"

#include "analyse/view/AnalyseView.h"
#include "frames/WindowPlacement.h"
#include "plots/PlotsFormView.h"
#include "views/FormViewHeaderBar.h"
#include "framework/UiTables.h"
#include "testdb/TestDatabase.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace shelltest;

namespace {

int PopupIndex(const CUiTables& ui, const QString& text)
{
    for (size_t i = 0; i < ui.menu.size(); ++i)
        if (ui.menu[i].IsPopup() && ui.menu[i].text == text)
            return static_cast<int>(i);
    return -1;
}

std::vector<int> CommandsOf(const CMenuEntry& popup)
{
    std::vector<int> ids;
    for (const CMenuEntry& e : popup.items)
        if (e.command)
            ids.push_back(e.command);
    return ids;
}

int KeyCount(const CUiTables& ui, const QKeySequence& key, int command)
{
    return static_cast<int>(std::count_if(ui.accelerators.begin(), ui.accelerators.end(), [&](const CAccelerator& a) {
        return a.key == key && a.command == command;
    }));
}

const QKeySequence kCtrlK(Qt::CTRL | Qt::Key_K);

class WindowsTest : public ShellTest {
protected:
    // The program on a database, its main window shown at a size of the real screens.
    void StartShown(bool stubs, QSize size = QSize(1600, 1000))
    {
        Start(stubs);
        main->resize(size);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        Flush();
    }
    bool Enabled(int id) const { return main->CommandState(id).m_bEnabled; }

    test::TestDatabase db;
};

} // namespace

TEST(ViewUiTest, EveryRecordViewsWindowMenuHoldsTheWindowCommandsBeforeHelpAndCtrlKRefreshes)
{
    const std::vector<int> window = {57648, 57650, 57651, 57652, 32842, 59392, 59393, 33608};
    for (int id : {133, 312, 143, 196, 315, 316, 151, 147, 308, 199, 161, 163, 148, 194}) {
        const auto ui = CKAVROBaseApp::UiTables(id);
        const int at = PopupIndex(*ui, "&Window");
        ASSERT_GE(at, 0) << id;
        EXPECT_EQ(CommandsOf(ui->menu[static_cast<size_t>(at)]), window) << id;
        const int help = PopupIndex(*ui, "&Help");
        if (help >= 0) {
            EXPECT_EQ(help, at + 1) << id;
        }
        EXPECT_EQ(KeyCount(*ui, kCtrlK, 33608), 1) << id;
    }
    // The analysis view keeps the Window menu and its keys: Ctrl P prints, and Ctrl F4, which
    // its File menu shows, closes it.
    const auto analysis = CKAVROBaseApp::UiTables(191);
    const int at = PopupIndex(*analysis, "&Window");
    ASSERT_GE(at, 0);
    EXPECT_EQ(CommandsOf(analysis->menu[static_cast<size_t>(at)]),
              (std::vector<int>{57648, 57650, 57651, 57652, 32842, 59392, 59393}));
    ASSERT_EQ(analysis->accelerators.size(), 2u);
    EXPECT_EQ(analysis->accelerators[1].key, QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_EQ(analysis->accelerators[1].command, CAnalyseView::ID_CLOSE_VIEW);
}

TEST(ViewUiTest, SetConsecutiveNumbersCarriesItsStatusTextInEveryFormViewsMenu)
{
    const QString text = QStringLiteral(
        "Create consecutive numbers for records according to current filter and sort criterion\n"
        "Set consecutive numbers");
    std::function<int(const CMenuEntry&)> count = [&](const CMenuEntry& e) {
        int n = 0;
        for (const CMenuEntry& item : e.items)
            n += item.IsPopup() ? count(item) : (item.command == 33594 && PromptOf(item) == text ? 1 : 0);
        return n;
    };
    for (int id : {133, 312, 143, 196, 315, 316, 151, 147, 308, 199, 161, 163, 148, 194}) {
        const auto ui = CKAVROBaseApp::UiTables(id);
        int found = 0;
        for (const CMenuEntry& popup : ui->menu)
            found += count(popup);
        EXPECT_EQ(found, 1) << id;
    }
}

// The form views whose "Copy record" copies through the record-copy service.
TEST(ViewUiTest, CopyRecordCarriesItsStatusTextInTheFormViewsThatCopyRecords)
{
    const QString text = QStringLiteral("Copy the record in essential fields\nCopy record");
    std::function<int(const CMenuEntry&)> count = [&](const CMenuEntry& e) {
        int n = 0;
        for (const CMenuEntry& item : e.items)
            n += item.IsPopup() ? count(item) : (item.command == 32808 && PromptOf(item) == text ? 1 : 0);
        return n;
    };
    // plots, relevés, species, individuals, habitats, land uses, specimens, taxa, synonyms,
    // lower plants, animals
    for (int id : {133, 312, 143, 196, 315, 316, 151, 147, 308, 163, 148}) {
        const auto ui = CKAVROBaseApp::UiTables(id);
        int found = 0;
        for (const CMenuEntry& popup : ui->menu)
            found += count(popup);
        EXPECT_EQ(found, 1) << id;
    }
}

TEST_F(WindowsTest, TheWindowCommandsAreEnabledInTheViewsThatShowThem)
{
    StartShown(false);
    for (int command : {32780, 33073, 33194}) {   // plots (split), analyses, photographs (form)
        ASSERT_TRUE(main->SendCommand(command)) << command;
        Flush();
        ASSERT_NE(ActiveView(), nullptr) << command;
        for (int id : {57648, 57650, 57651, 57652, 32842}) {
            ASSERT_NE(main->MenuAction(id), nullptr) << command << " " << id;
            EXPECT_TRUE(Enabled(id)) << command << " " << id;
        }
        if (command != 33073) {
            EXPECT_TRUE(Enabled(33608)) << command;
            QAction* key = main->AcceleratorAction(33608);
            ASSERT_NE(key, nullptr) << command;
            EXPECT_EQ(key->shortcut(), kCtrlK) << command;
        }
    }
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
}

TEST_F(WindowsTest, NewWindowTilesAndCascadeArrangeTheFramesOfTheArea)
{
    StartShown(true);
    CView* a = main->OpenOrActivateView(*form);
    CView* b = main->OpenOrActivateView(*list);
    Flush();
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(b->GetParentFrame()->isMaximized());   // "LastWindowState" 3

    // New window: a further view of the active one's class on the same document,
    // maximised as the active frame was.
    ASSERT_TRUE(main->SendCommand(57648));
    Flush();
    ASSERT_EQ(Frames().size(), 3u);
    CView* c = ActiveView();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, b);
    EXPECT_NE(dynamic_cast<ListStub*>(c), nullptr);
    EXPECT_EQ(c->GetDocument(), b->GetDocument());
    EXPECT_TRUE(c->GetParentFrame()->isMaximized());

    const QSize client = main->MdiArea()->viewport()->size();
    auto geometries = [&] {
        std::vector<QRect> r;
        for (CChildFrame* f : Frames()) {
            EXPECT_FALSE(f->isMaximized());
            r.push_back(f->geometry());
        }
        std::sort(r.begin(), r.end(), [](const QRect& x, const QRect& y) {
            return std::pair(x.left(), x.top()) < std::pair(y.left(), y.top());
        });
        return r;
    };
    // Horizontal: one column of three frames, the active one on top.
    ASSERT_TRUE(main->SendCommand(57651));
    Flush();
    const int h = client.height();
    EXPECT_EQ(geometries(), (std::vector<QRect>{QRect(0, 0, client.width(), h / 3),
                                                QRect(0, h / 3, client.width(), 2 * h / 3 - h / 3),
                                                QRect(0, 2 * h / 3, client.width(), h - 2 * h / 3)}));
    EXPECT_EQ(c->GetParentFrame()->geometry().top(), 0);
    // Vertical: three frames side by side.
    ASSERT_TRUE(main->SendCommand(57652));
    Flush();
    const int w = client.width();
    EXPECT_EQ(geometries(), (std::vector<QRect>{QRect(0, 0, w / 3, h), QRect(w / 3, 0, 2 * w / 3 - w / 3, h),
                                                QRect(2 * w / 3, 0, w - 2 * w / 3, h)}));
    // Cascade: each frame stands lower and further right than the one before.
    ASSERT_TRUE(main->SendCommand(57650));
    Flush();
    const std::vector<QRect> cascade = geometries();
    for (size_t i = 1; i < cascade.size(); ++i)
        EXPECT_GT(cascade[i].top(), cascade[i - 1].top());
    // ... all of one size that fills the area but for the steps, whatever the views' hints,
    // and inside the area.
    for (const QRect& r : cascade) {
        EXPECT_EQ(r.size(), cascade.front().size());
        EXPECT_GE(r.width(), client.width() / 2);
        EXPECT_GE(r.height(), client.height() / 2);
        EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(r)) << r.x() << "," << r.y();
    }
    EXPECT_EQ(ActiveView(), c);
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
}

TEST_F(WindowsTest, TheAnalysisFrameIsCalledAnalyseAlsoInANewWindow)
{
    StartShown(false);
    ASSERT_TRUE(main->SendCommand(33073));
    Flush();
    ASSERT_NE(ActiveView(), nullptr);
    ASSERT_TRUE(ActiveView()->inherits("CAnalyseView"));
    CMDIChildWnd* frame = ActiveView()->GetParentFrame();
    EXPECT_EQ(frame->windowTitle(), "Analyse");
    ASSERT_TRUE(frame->isMaximized());
    EXPECT_FALSE(main->windowTitle().contains("CAnalyseView")) << main->windowTitle().toStdString();
    ASSERT_TRUE(main->SendCommand(57648));
    Flush();
    ASSERT_NE(ActiveView()->GetParentFrame(), frame);
    EXPECT_EQ(ActiveView()->GetParentFrame()->windowTitle(), "Analyse");
}

TEST_F(WindowsTest, AFrameOpenedByALinkButtonShowsAsTheFrameItWasOpenedFrom)
{
    navtest::AddPlots({"P1"});
    navtest::Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P1', '20240601', 'R1')");
    StartShown(false);
    for (bool maximized : {true, false}) {
        ASSERT_TRUE(main->SendCommand(32780));   // Plots
        Flush();
        auto* plots = dynamic_cast<CPlotsFormView*>(ActiveView());
        ASSERT_NE(plots, nullptr);
        if (!maximized)
            plots->GetParentFrame()->showNormal();
        ASSERT_EQ(plots->GetParentFrame()->isMaximized(), maximized);
        CZelle hint;
        hint.m_strPlotNumber = "P1";
        plots->PositionOnPlotNumber(hint);
        plots->OnLink(FormViewHeaderBar::IDC_LINK_RELEVES);
        Flush();
        ASSERT_NE(ActiveView(), nullptr);
        ASSERT_TRUE(ActiveView()->inherits("CRelevesFormView"));
        auto* frame = dynamic_cast<CChildFrame*>(ActiveView()->GetParentFrame());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->isMaximized(), maximized);
        EXPECT_TRUE(main->MdiArea()->viewport()->rect().contains(frame->geometry().topLeft()));
        ASSERT_TRUE(main->CloseAllAndShowStartPanel());
        Flush();
    }
}

TEST_F(WindowsTest, CtrlF4ClosesTheFormItsFileMenuShowsItFor)
{
    StartShown(false);
    // Specimens, photographs, plots, species, taxa, synonyms, work names.
    for (int command : {32814, 33101, 32780, 32790, 33027, 33141, 34000}) {
        ASSERT_TRUE(main->SendCommand(command)) << command;
        Flush();
        QPointer<CView> form = ActiveView();
        ASSERT_FALSE(form.isNull()) << command;
        const std::string name = form->metaObject()->className();
        QWidget* edit = form->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F4, Qt::ControlModifier);
        Flush();
        EXPECT_TRUE(form.isNull()) << name;
    }
}
