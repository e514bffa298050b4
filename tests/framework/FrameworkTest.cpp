// Templates, views, frames, hints and command routing of the framework.
#include "TestViews.h"

#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
#include "framework/WinApp.h"
#include "platform/DialogBase.h"
#include "platform/QtHost.h"
#include "support/ScopedScriptedHost.h"
#include "dao/Error.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using namespace fwtest;

namespace {

// Runs pending events and deletions (a closed frame deletes its views, whose document
// then deletes itself).
void Flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CWinApp>();
        main = new CMDIFrameWnd;
        app->SetMainWnd(main);
        auto own = std::make_shared<CUiTables>();
        own->menu = {{"&File", {{"E&xit", 57665}}}, {"&Help", {{"&About KAVROBase", 57664}}}};
        own->toolbar = {{57667, "Help"}, {57664, "About"}};
        main->SetOwnUi(128, own);

        auto uiA = std::make_shared<CUiTables>();
        uiA->menu = {{"&Records", {{"&Next", 59650},
                                   {"&Previous", 59651},
                                   CMenuEntry::Separator(),
                                   {"Internal check", 33323},
                                   {"&Close\tCtrl F4", 33308}}}};
        uiA->accelerators = {{QKeySequence(Qt::CTRL | Qt::Key_K), 33608},
                             {QKeySequence(Qt::CTRL | Qt::Key_J), 33038},
                             {QKeySequence(Qt::CTRL | Qt::Key_F4), 33308}};
        uiA->docString = "Plot\nPlot";
        templA = app->AddDocTemplate(CDocTemplate::Make<TestDoc, CMDIChildWnd, ViewA>(133, uiA));
        auto uiB = std::make_shared<CUiTables>();
        uiB->menu = {{"&Species", {{"&Next", 59650}}}};
        templB = app->AddDocTemplate(CDocTemplate::Make<TestDoc, CMDIChildWnd, ViewB>(143, uiB));

        main->resize(900, 700);
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    void TearDown() override
    {
        app.reset();
        Flush();
    }

    ViewA* OpenA() { return dynamic_cast<ViewA*>(main->OpenOrActivateView(*templA)); }
    ViewB* OpenB() { return dynamic_cast<ViewB*>(main->OpenOrActivateView(*templB)); }

    std::unique_ptr<CWinApp> app;
    CMDIFrameWnd* main = nullptr;
    CDocTemplate* templA = nullptr;
    CDocTemplate* templB = nullptr;
};

TEST_F(FrameworkTest, OpeningATemplateMakesDocumentFrameAndViewWithItsMenu)
{
    EXPECT_EQ(main->AppliedResourceId(), 128);
    EXPECT_NE(main->MenuAction(57664), nullptr);

    ViewA* a = OpenA();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(app->Documents().size(), 1u);
    CDocument* doc = app->Documents().front();
    EXPECT_EQ(a->GetDocument(), doc);
    EXPECT_EQ(doc->GetDocTemplate(), templA);
    EXPECT_EQ(a->initialUpdates, 1);
    ASSERT_EQ(a->updates.size(), 1u);   // the default initial update: no sender, code 0
    EXPECT_EQ(a->updates[0].sender, nullptr);
    EXPECT_EQ(a->updates[0].hint, 0);
    EXPECT_EQ(a->updates[0].pHint, nullptr);
    EXPECT_EQ(main->GetActiveView(), a);
    EXPECT_EQ(a->GetParentFrame()->windowTitle(), "Plot");
    EXPECT_STREQ(a->ClassName(), "fwtest::ViewA");
    EXPECT_EQ(templA->ViewClassName(), "fwtest::ViewA");

    // The template's menu bar and accelerators apply while its view is active.
    EXPECT_EQ(main->AppliedResourceId(), 133);
    EXPECT_NE(main->MenuAction(59650), nullptr);
    EXPECT_EQ(main->MenuAction(57664), nullptr);
    EXPECT_NE(main->AcceleratorAction(33608), nullptr);
    EXPECT_EQ(main->MenuAction(33308)->text(), "&Close\tCtrl F4");
}

TEST_F(FrameworkTest, AnOpenViewIsActivatedNotOpenedTwice)
{
    ViewA* a = OpenA();
    ViewB* b = OpenB();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->GetDocument(), a->GetDocument());   // new frames share the active document
    EXPECT_EQ(main->ChildFrames().size(), 2u);
    EXPECT_EQ(main->GetActiveView(), b);
    EXPECT_EQ(main->AppliedResourceId(), 143);
    EXPECT_EQ(a->deactivations, 1);

    EXPECT_EQ(OpenA(), a);
    EXPECT_EQ(main->ChildFrames().size(), 2u);
    EXPECT_EQ(app->Documents().size(), 1u);
    EXPECT_EQ(main->GetActiveView(), a);
    EXPECT_EQ(main->AppliedResourceId(), 133);
    EXPECT_EQ(a->initialUpdates, 1);
    EXPECT_EQ(a->activations, 2);

    // The class test accepts derived classes: a ViewA2 counts as a ViewA.
    auto templA2 = CDocTemplate::Make<TestDoc, CMDIChildWnd, ViewA2>(133, templA->Ui());
    main->MDIGetActive()->MDIDestroy();
    EXPECT_EQ(main->GetActiveView(), b);   // the other frame takes over at once
    EXPECT_EQ(main->ChildFrames().size(), 1u);
    Flush();
    CView* a2 = main->OpenOrActivateView(*templA2);
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(main->OpenOrActivateView(*templA), a2);
    EXPECT_EQ(main->ChildFrames().size(), 2u);
}

TEST_F(FrameworkTest, HintsReachEveryViewOfTheDocumentButTheSender)
{
    ViewA* a = OpenA();
    ViewB* b = OpenB();
    CMDIChildWnd* second = templA->CreateNewFrame(*main, *a->GetDocument());
    ASSERT_NE(second, nullptr);
    templA->InitialUpdateFrame(*second, *main);
    auto* a3 = dynamic_cast<ViewA*>(second->GetActiveView());
    ASSERT_NE(a3, nullptr);
    // A view of another document.
    CDocument* other = templB->OpenNewDocument(*main);
    ASSERT_NE(other, nullptr);
    auto* foreign = dynamic_cast<ViewB*>(other->GetViews().front());
    ASSERT_NE(foreign, nullptr);
    ASSERT_NE(other, a->GetDocument());

    for (RecordingView* v : std::initializer_list<RecordingView*>{a, b, a3, foreign})
        v->updates.clear();
    CZelle hint;
    hint.m_strPlotNumber = "P1";
    a->GetDocument()->UpdateAllViews(a, CH_MOVE, &hint);

    EXPECT_TRUE(a->updates.empty());
    EXPECT_TRUE(foreign->updates.empty());
    for (RecordingView* v : std::initializer_list<RecordingView*>{b, a3}) {
        ASSERT_EQ(v->updates.size(), 1u);
        EXPECT_EQ(v->updates[0].sender, a);
        EXPECT_EQ(v->updates[0].hint, CH_MOVE);
        EXPECT_EQ(v->updates[0].pHint, &hint);
    }
    const std::vector<CView*> order{a, b, a3};
    EXPECT_EQ(a->GetDocument()->GetViews(), order);
}

TEST_F(FrameworkTest, ClosingTheLastViewClosesTheDocumentAndRestoresTheOwnMenu)
{
    ViewA* a = OpenA();
    auto* doc = dynamic_cast<TestDoc*>(a->GetDocument());
    ASSERT_NE(doc, nullptr);
    QPointer<TestDoc> watch(doc);
    main->MDIGetActive()->MDIDestroy();
    // At once, before the frame is deleted, it no longer counts as open or active.
    EXPECT_EQ(main->MDIGetActive(), nullptr);
    EXPECT_TRUE(main->ChildFrames().empty());
    EXPECT_EQ(main->GetActiveView(), nullptr);
    Flush();
    EXPECT_TRUE(main->ChildFrames().empty());
    EXPECT_TRUE(app->Documents().empty());
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(main->GetActiveView(), nullptr);
    EXPECT_EQ(main->AppliedResourceId(), 128);

    // The next view opens a new document.
    ViewB* b = OpenB();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(app->Documents().size(), 1u);
}

TEST_F(FrameworkTest, CommandsRunAlongViewDocumentFrameMainFrameApplication)
{
    ViewA* a = OpenA();
    CDocument* doc = a->GetDocument();
    CMDIChildWnd* child = a->GetParentFrame();
    QStringList ran;
    const std::vector<std::pair<CCmdTarget*, QString>> targets{
        {a, "view"}, {doc, "document"}, {child, "frame"}, {main, "main"}, {app.get(), "app"}};
    // Command 500 + k is handled by the targets from k on: the first of them runs it.
    for (size_t k = 0; k < targets.size(); ++k)
        for (size_t t = k; t < targets.size(); ++t) {
            const QString name = targets[t].second;
            targets[t].first->OnCommand(500 + int(k), [&ran, name] { ran << name; });
        }
    for (size_t k = 0; k < targets.size(); ++k) {
        ran.clear();
        EXPECT_TRUE(main->SendCommand(500 + int(k)));
        EXPECT_EQ(ran, QStringList{targets[k].second}) << k;
    }
    // Ranges route as single numbers do.
    doc->OnCommandRange(32824, 32827, [&ran](int id) { ran << QString::number(id); });
    ran.clear();
    EXPECT_TRUE(main->SendCommand(32826));
    EXPECT_EQ(ran, QStringList{"32826"});
}

// A button of a view sends its command as the menu does, on the route of its own view also
// while another frame is active: a disabled command does not run, one that the main window
// handles is found, and a database failure ends the command with the engine's message.
TEST_F(FrameworkTest, AViewsButtonSendsItsCommandOnItsViewsRoute)
{
    test::ScopedScriptedHost host;
    ViewA* a = OpenA();
    ViewB* b = OpenB();
    ASSERT_TRUE(a && b);
    ASSERT_EQ(main->GetActiveView(), b);
    QStringList ran;
    a->OnCommand(700, [&ran] { ran << "a"; });
    b->OnCommand(700, [&ran] { ran << "b"; });
    a->OnCommand(701, [] { throw dao::Error(3035, QStringLiteral("System resource exceeded (database or disk is full).")); });
    a->OnCommand(702, [&ran] { ran << "disabled"; });
    a->OnUpdateCommand(702, [](CCmdUI& ui) { ui.Enable(false); });
    main->OnCommand(703, [&ran] { ran << "main"; });
    for (const int id : {700, 701, 702, 703}) {
        auto* button = new QPushButton(a);
        a->ConnectCommandButton(button, id);
        EXPECT_NO_THROW(button->click()) << id;
    }
    EXPECT_EQ(ran, QStringList({"a", "main"}));
    EXPECT_EQ(host->Texts(), QStringList{"System resource exceeded (database or disk is full)."});
}

TEST_F(FrameworkTest, UpdateHandlersDecideEnabledCheckedAndText)
{
    ViewA* a = OpenA();
    int runs = 0;
    bool allowed = false;
    a->GetDocument()->OnCommand(59650, [&runs] { ++runs; });
    a->OnUpdateCommand(59650, [&allowed](CCmdUI& ui) { ui.Enable(allowed); });
    // An update handler that leaves the enabled state alone: enabled by the handler.
    a->OnCommand(33323, [] {});
    a->OnUpdateCommand(33323, [](CCmdUI& ui) {
        ui.SetCheck(1);
        ui.SetText("Internal check (on)");
    });
    // An update handler without any command handler enables nothing.
    a->OnUpdateCommand(59651, [](CCmdUI&) {});

    QAction* next = main->MenuAction(59650);
    QAction* check = main->MenuAction(33323);
    QAction* prev = main->MenuAction(59651);
    ASSERT_TRUE(next && check && prev);
    emit qobject_cast<QMenu*>(next->parent())->aboutToShow();
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(check->isEnabled());
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(check->text(), "Internal check (on)");
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_FALSE(main->MenuAction(33308)->isEnabled());   // no handler anywhere

    EXPECT_FALSE(main->SendCommand(59650));   // disabled: never runs
    EXPECT_EQ(runs, 0);
    allowed = true;
    emit qobject_cast<QMenu*>(next->parent())->aboutToShow();
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(main->SendCommand(59650));
    EXPECT_EQ(runs, 1);

    // A menu entry whose state changed after its menu opened is checked again on click.
    allowed = false;
    next->trigger();
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameworkTest, ShortcutsRunOnlyEnabledCommands)
{
    ViewA* a = OpenA();
    a->setFocus();
    int jumps = 0;
    bool allowed = true;
    a->OnCommand(33038, [&jumps] { ++jumps; });
    a->OnUpdateCommand(33038, [&allowed](CCmdUI& ui) { ui.Enable(allowed); });

    QTest::keyClick(main, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(jumps, 1);
    // Disabled after the last menu update: the state is taken when the key is pressed.
    allowed = false;
    QTest::keyClick(main, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(jumps, 1);

    // 33608 has no handler on the route: disabled, and its key does nothing.
    EXPECT_FALSE(main->CommandState(33608).m_bEnabled);
    QTest::keyClick(main, Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(main->SendCommand(33608));
    EXPECT_FALSE(main->SendCommand(4711));   // a number no table knows

    // Keys that the MDI area would take for itself go to the commands of the table.
    int closes = 0;
    a->OnCommand(33308, [&closes] { ++closes; });
    QTest::keyClick(a, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(main->ChildFrames().size(), 1u);

    // A handler on the main frame serves the same key in every view.
    int refreshes = 0;
    main->OnCommand(33608, [&refreshes] { ++refreshes; });
    QTest::keyClick(main, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FrameworkTest, SplitFramesRouteToThePaneWithTheFocus)
{
    auto templ = CDocTemplate::Make<TestDoc, SplitFrame, ViewA>(133, templA->Ui());
    auto* left = dynamic_cast<ViewA*>(main->OpenOrActivateView(*templ));
    ASSERT_NE(left, nullptr);
    auto* frame = dynamic_cast<SplitFrame*>(left->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Views().size(), 2u);
    auto* right = dynamic_cast<ViewB*>(frame->Views()[1]);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->GetDocument(), left->GetDocument());
    EXPECT_EQ(right->initialUpdates, 1);
    EXPECT_EQ(main->GetActiveView(), left);

    QString ran;
    left->OnCommand(59650, [&ran] { ran = "left"; });
    right->OnCommand(59650, [&ran] { ran = "right"; });
    right->setFocus();
    EXPECT_EQ(main->GetActiveView(), right);
    EXPECT_EQ(right->activations, 1);
    EXPECT_EQ(left->deactivations, 1);
    EXPECT_TRUE(main->SendCommand(59650));
    EXPECT_EQ(ran, "right");

    // The ViewB in the split frame counts as open.
    EXPECT_EQ(OpenB(), right);
    EXPECT_EQ(main->ChildFrames().size(), 1u);

    // A frame that refuses its close request stays; MDIDestroy closes it all the same.
    frame->allowClose = false;
    frame->close();
    EXPECT_EQ(main->ChildFrames().size(), 1u);
    frame->MDIDestroy();
    Flush();
    EXPECT_TRUE(main->ChildFrames().empty());
    EXPECT_TRUE(app->Documents().empty());
}

TEST_F(FrameworkTest, ToolbarButtonsFollowTheirCommands)
{
    QAction* about = main->ToolbarAction(57664);
    ASSERT_NE(about, nullptr);
    main->UpdateToolbars();
    EXPECT_FALSE(about->isEnabled());
    int shown = 0;
    app->OnCommand(57664, [&shown] { ++shown; });
    main->UpdateToolbars();
    EXPECT_TRUE(about->isEnabled());
    about->trigger();
    EXPECT_EQ(shown, 1);
}

} // namespace

TEST_F(FrameworkTest, KeysAMenuShowsReachTheirCommandsFromATextField)
{
    auto ui = std::make_shared<CUiTables>(*templA->Ui());
    ui->menu.push_back({"&Edit", {{"&Undo\tCtrl U", 32812}, {"Undo &record\tCtrl Z", 32813}}});
    ui->accelerators.push_back({QKeySequence(Qt::CTRL | Qt::Key_U), 32812});
    ui->accelerators.push_back({QKeySequence(Qt::CTRL | Qt::Key_Z), 32813});
    auto templ = CDocTemplate::Make<TestDoc, CMDIChildWnd, ViewA>(133, ui);
    auto* a = dynamic_cast<ViewA*>(main->OpenOrActivateView(*templ));
    ASSERT_NE(a, nullptr);
    Flush();
    int undos = 0;
    a->OnCommand(32812, [&undos] { ++undos; });
    auto* edit = new QLineEdit(QStringLiteral("typed"), a);
    edit->show();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    // Ctrl+U of a line edit deletes its line (X11 keys), Ctrl+Z undoes its typing (every
    // platform's keys); the menu's commands win.
    QTest::keyClick(edit, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(edit->text(), "typed");
    int recordUndos = 0;
    a->OnCommand(32813, [&recordUndos] { ++recordUndos; });
    QTest::keyClicks(edit, "more");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(recordUndos, 1);
    EXPECT_EQ(edit->text(), "typedmore");
    // Keys of no menu entry stay the field's.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), "typedmore");
}

TEST_F(FrameworkTest, TheWindowMenuListsTheFramesAndCtrlTabStepsThroughThem)
{
    auto ui = std::make_shared<CUiTables>(*templA->Ui());
    ui->menu.push_back({"&Window", {{"&Cascade", 57650}}});
    auto templ = CDocTemplate::Make<TestDoc, CMDIChildWnd, ViewA>(133, ui);
    auto* a = dynamic_cast<ViewA*>(main->OpenOrActivateView(*templ));
    ASSERT_NE(a, nullptr);
    a->GetParentFrame()->setWindowTitle("Plots");
    CMDIChildWnd* frameA = a->GetParentFrame();
    // A second frame of the same template: the menu stays the one with the Window menu.
    main->SendCommand(57648);
    Flush();
    ASSERT_EQ(main->ChildFrames().size(), 2u);
    CMDIChildWnd* second = main->MDIGetActive();
    ASSERT_NE(second, frameA);
    second->setWindowTitle("Plots:2");

    QMenu* window = nullptr;
    for (QAction* m : main->menuBar()->actions())
        if (m->menu() && m->text() == "&Window")
            window = m->menu();
    ASSERT_NE(window, nullptr);
    emit window->aboutToShow();
    QStringList entries;
    QAction* first = nullptr;
    for (QAction* e : window->actions())
        if (!e->isSeparator()) {
            entries << e->text() + (e->isChecked() ? "*" : "");
            if (e->text() == "&1 Plots")
                first = e;
        }
    EXPECT_EQ(entries, (QStringList{"&Cascade", "&1 Plots", "&2 Plots:2*"}));
    ASSERT_NE(first, nullptr);
    first->trigger();
    Flush();
    EXPECT_EQ(main->MDIGetActive(), frameA);
    // Shown again, the menu lists the frames once.
    emit window->aboutToShow();
    EXPECT_EQ(window->actions().size(), 4);

    // Ctrl+Tab and Ctrl+F6 go on to the next frame, from a field too.
    auto* edit = new QLineEdit(a);
    edit->show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    Flush();
    EXPECT_EQ(main->MDIGetActive(), second);
    QTest::keyClick(main, Qt::Key_F6, Qt::ControlModifier);
    Flush();
    EXPECT_EQ(main->MDIGetActive(), frameA);
}

namespace {

// Runs `step` on the next modal window of the program once it shows.
void OnNextModal(QWidget* after, std::function<void(QWidget*)> step)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [poll, after, step] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != after && modal->isVisible()) {
            step(modal);
            return;
        }
        QTimer::singleShot(5, *poll);
    };
    QTimer::singleShot(0, *poll);
}

// Where a window manager would place it: its centre, and whether the program gave the
// position itself.
void ExpectCentredOver(const QWidget* window, const QWidget* owner, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(owner, nullptr);
    const QPoint d = window->geometry().center() - owner->geometry().center();
    EXPECT_LE(d.manhattanLength(), 2) << window->geometry().x() << ',' << window->geometry().y();
    EXPECT_TRUE(window->testAttribute(Qt::WA_Moved));
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->geometry()));
}

class PlainDialog : public ui::DialogBase {
    Q_OBJECT
};

} // namespace

TEST_F(FrameworkTest, DialogsAndBoxesOpenCentredOverTheWindowTheyBelongTo)
{
    main->setGeometry(40, 60, 640, 480);
    Flush();
    ui::QtHost host;
    // A box over the main window.
    OnNextModal(nullptr, [&](QWidget* box) {
        ExpectCentredOver(box, main, "box over the main window");
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    host.Message("Done", ui::Buttons::Ok, ui::Icon::Information, QString());

    // A dialog made without a parent runs as the main window's; a box it shows opens over it.
    PlainDialog dialog;
    dialog.resize(300, 200);
    OnNextModal(nullptr, [&](QWidget* shown) {
        EXPECT_EQ(shown, &dialog);
        EXPECT_EQ(dialog.parentWidget(), main);
        ExpectCentredOver(&dialog, main, "dialog over the main window");
        OnNextModal(&dialog, [&](QWidget* box) {
            ExpectCentredOver(box, &dialog, "box over the dialog");
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            dialog.reject();
        });
        host.Message("File does not exist.", ui::Buttons::Ok, ui::Icon::None, QString());
    });
    host.RunDialog(dialog);
    EXPECT_EQ(dialog.parentWidget(), nullptr);
}

#include "FrameworkTest.moc"

// The program's prompt of a number wins over an entry's own, on menus, buttons and keys
// alike; an entry's own "status text\ntool tip" is split between the two.
TEST(FramePromptsTest, StatusTextAndToolTipComeFromTheProgramsTableByNumber)
{
    CWinApp app;
    auto* main = new CMDIFrameWnd;
    app.SetMainWnd(main);
    const CCommandPrompts prompts = {{33251, {"Create a cross table", "Cross table"}},
                                     {33205, {}}};
    main->SetPrompts(&prompts);
    auto ui = std::make_shared<CUiTables>();
    ui->menu = {{"&Tools", {{"Cross table", 33251, "Its own text\nOwn tip"},
                            {"Replace", 33205, "A text the table refuses"},
                            {"&Toolbar", 59392, "Show or hide the toolbar\nToggle toolbar"}}}};
    ui->toolbar = {{33251, "Cross"}, {59392, "Bar"}};
    ui->accelerators = {{QKeySequence(Qt::CTRL | Qt::Key_T), 33251}};
    main->SetOwnUi(128, ui);
    for (QAction* a : {main->MenuAction(33251), main->ToolbarAction(33251), main->AcceleratorAction(33251)}) {
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->statusTip(), "Create a cross table");
        EXPECT_EQ(a->toolTip(), "Cross table");
    }
    EXPECT_EQ(main->MenuAction(33205)->statusTip(), "");
    EXPECT_EQ(main->MenuAction(59392)->statusTip(), "Show or hide the toolbar");
    EXPECT_EQ(main->MenuAction(59392)->toolTip(), "Toggle toolbar");
    EXPECT_EQ(main->ToolbarAction(59392)->toolTip(), "Bar");   // no prompt: the button's text
}
