// The main frame's commands that change the active view, run from their menu entries by
// mouse clicks, as a user runs them: the menu whose entry was clicked is still in Qt's
// hands while the command and its modal windows run. Also run under valgrind by CI.
#include "ShellFixture.h"

#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using namespace shelltest;

namespace {

class MenuClicks : public ShellTest {
protected:
    void StartShown()
    {
        Start();
        host->SetModalLoops(true);
        main->resize(1200, 800);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    }
    QAction* Top(const QString& text) const
    {
        for (QAction* a : main->menuBar()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // Opens a menu of the bar by a click on its title.
    QMenu* Open(const QString& text)
    {
        QAction* top = Top(text);
        if (!top || !top->menu())
            return nullptr;
        QMenuBar* bar = main->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* menu = top->menu();
        return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
    }
    // Clicks the entry of the command in the menu; the menu, its bar and the
    // clicked entry stay whole while the command runs.
    void Click(const QString& menuText, const QString& entryText)
    {
        QMenu* menu = Open(menuText);
        ASSERT_NE(menu, nullptr) << menuText.toStdString();
        QAction* entry = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == entryText)
                entry = a;
        ASSERT_NE(entry, nullptr) << entryText.toStdString();
        ASSERT_TRUE(entry->isEnabled()) << entryText.toStdString();
        QPointer<QMenu> shown = menu;
        QPointer<QMenuBar> bar = main->menuBar();
        QPointer<QAction> clicked = entry;
        QTest::mouseMove(menu, menu->actionGeometry(entry).center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        EXPECT_TRUE(shown && bar && clicked) << entryText.toStdString() << " deleted its own menu";
        Flush();
    }
    // Opens the menu and closes it again.
    void Use(const QString& menuText)
    {
        QMenu* menu = Open(menuText);
        ASSERT_NE(menu, nullptr) << menuText.toStdString();
        EXPECT_FALSE(menu->actions().isEmpty());
        QTest::keyClick(menu, Qt::Key_Escape);
        Flush();
    }
};

} // namespace

TEST_F(MenuClicks, CommandsThatChangeTheActiveViewLeaveTheMenusWhole)
{
    test::TestDatabase db;
    StartShown();
    test::TempDir dir;

    host->QueueFile(dir.File("New.sqlite"));
    Click("&File", "&New");
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(app->DatabasePath(), dir.File("New.sqlite"));
    Use("&Views");

    host->ClearMessages();
    host->QueueFile(dir.Write("Text.sqlite", "no database"));
    Click("&File", "&Open");
    EXPECT_FALSE(host->Texts().isEmpty());
    EXPECT_EQ(app->DatabasePath(), dir.File("New.sqlite"));
    Use("&File");

    host->ClearMessages();
    host->QueueFile(dir.File("Copy.sqlite"));
    Click("&File", "Save as...");
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(app->DatabasePath(), dir.File("Copy.sqlite"));
    Use("&Services");

    host->ClearMessages();
    host->QueueAnswer(ui::Answer::Yes);
    Click("&Services", "Reset settings");
    EXPECT_EQ(app->DatabasePath(), "no database");
    Use("&File");
    Use("&Views");

    EXPECT_TRUE(StartPanelIsOpen());
    EXPECT_EQ(main->AppliedResourceId(), 455);
    EXPECT_TRUE(host->Verify());
}
