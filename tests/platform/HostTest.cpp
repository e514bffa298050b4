// The scripted host as tests use it, and the Qt host's real boxes and pump offscreen.
#include "TestDialogs.h"
#include "platform/QtHost.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include <QApplication>
#include <functional>
#include <QContextMenuEvent>
#include <QVBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMainWindow>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

// A scripted host whose failures are collected instead of failing the test.
struct CollectingHost {
    ui::ScriptedHost host;
    ui::Host* previous;
    CollectingHost()
    {
        host.SetFailureHandler([](const QString&) {});
        previous = ui::Install(&host);
    }
    ~CollectingHost() { ui::Install(previous); }
};

} // namespace

TEST(ScriptedHost, RecordsMessagesAndAnswersFromTheQueueThenByDefault)
{
    test::ScopedScriptedHost host;
    host->QueueAnswers({Answer::No, Answer::Cancel});
    EXPECT_EQ(ui::Message("Delete?", Buttons::YesNo, Icon::Question, "Caution"), Answer::No);
    EXPECT_EQ(ui::Message("Go on?", Buttons::OkCancel), Answer::Cancel);
    // Queue empty: Ok, Ok, Yes, Yes, and Cancel for Retry/Cancel so that retry loops end.
    EXPECT_EQ(ui::Message("a"), Answer::Ok);
    EXPECT_EQ(ui::Message("b", Buttons::OkCancel), Answer::Ok);
    EXPECT_EQ(ui::Message("c", Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(ui::Message("d", Buttons::YesNoCancel), Answer::Yes);
    EXPECT_EQ(ui::Message("e", Buttons::RetryCancel), Answer::Cancel);

    ASSERT_EQ(host->Messages().size(), 7u);
    const ui::MessageRecord& first = host->Messages()[0];
    EXPECT_EQ(first.text, "Delete?");
    EXPECT_EQ(first.buttons, Buttons::YesNo);
    EXPECT_EQ(first.icon, Icon::Question);
    EXPECT_EQ(first.caption, "Caution");
    EXPECT_EQ(first.answer, Answer::No);
    EXPECT_EQ(host->Texts(), (QStringList{"Delete?", "Go on?", "a", "b", "c", "d", "e"}));
    EXPECT_EQ(host->LastText(), "e");
}

TEST(ScriptedHost, ScriptFaultsAreReported)
{
    CollectingHost c;
    c.host.QueueAnswer(Answer::Yes);
    EXPECT_EQ(ui::Message("x", Buttons::OkCancel), Answer::Ok);   // Yes is no button of it
    CDialogDecision unexpected;
    EXPECT_EQ(unexpected.DoModal(), Answer::Cancel);
    CDialogNoMeta noMeta;
    EXPECT_EQ(noMeta.DoModal(), Answer::Cancel);
    EXPECT_TRUE(c.host.ChooseFile({}).isEmpty());
    EXPECT_TRUE(c.host.ChooseFolder("t", "/").isEmpty());
    c.host.EndWaitCursor();
    ASSERT_EQ(c.host.Failures().size(), 6);
    EXPECT_TRUE(c.host.Failures()[1].contains("unexpected dialog CDialogDecision"));
    EXPECT_TRUE(c.host.Failures()[2].contains("Q_OBJECT"));

    // Left-overs at the end of a test.
    c.host.QueueAnswer(Answer::Ok);
    c.host.ExpectDialogCancel("CDialogValue");
    c.host.QueueFile("/tmp/x");
    c.host.BeginWaitCursor();
    EXPECT_FALSE(c.host.Verify());
    EXPECT_EQ(c.host.Failures().size(), 10);
    c.host.EndWaitCursor();
    EXPECT_TRUE(c.host.Verify());
}

TEST(ScriptedHost, WithoutAHandlerFailuresThrow)
{
    ui::ScriptedHost host;
    CDialogDecision dialog;
    EXPECT_THROW(host.RunDialog(dialog), ui::ScriptError);
}

TEST(ScriptedHost, DialogRunsInitThenFillerThenTheOkPath)
{
    test::ScopedScriptedHost host;
    host->ExpectDialog("CDialogValue", [](ui::DialogBase& d) {
        auto& v = static_cast<CDialogValue&>(d);
        EXPECT_EQ(v.m_initCount, 1);
        EXPECT_EQ(v.m_edit->text(), "preset");   // init filled the control
        v.m_strValue = "  typed  ";
        return Answer::Ok;
    });
    CDialogValue dialog;
    dialog.m_strValue = "preset";
    EXPECT_EQ(dialog.DoModal(), Answer::Ok);
    EXPECT_EQ(dialog.ResultCode(), ui::kIdOk);
    EXPECT_EQ(dialog.m_okCount, 1);
    EXPECT_EQ(dialog.m_strValue, "typed");       // collected and trimmed by OnOK
    ASSERT_EQ(host->Dialogs().size(), 1u);
    EXPECT_EQ(host->Dialogs()[0].className, "CDialogValue");
    EXPECT_FALSE(host->Dialogs()[0].refused);
}

TEST(ScriptedHost, RefusedOkPathIsRecordedAndEndsWithCancel)
{
    test::ScopedScriptedHost host;
    host->ExpectDialog("CDialogValue", [](ui::DialogBase& d) {
        static_cast<CDialogValue&>(d).m_strValue = " ";
        return Answer::Ok;
    });
    host->ExpectDialogCancel("CDialogValue");
    CDialogValue dialog;
    dialog.m_strValue = "old";
    EXPECT_EQ(dialog.DoModal(), Answer::Cancel);
    EXPECT_EQ(host->Refusals(), QStringList{"CDialogValue"});
    EXPECT_EQ(host->Texts(), QStringList{"Please type a value."});

    // Cancel never runs the OK path.
    EXPECT_EQ(dialog.DoModal(), Answer::Cancel);
    EXPECT_EQ(dialog.m_okCount, 1);
    EXPECT_EQ(dialog.ResultCode(), ui::kIdCancel);
}

TEST(ScriptedHost, DialogWithCodesOfItsOwn)
{
    test::ScopedScriptedHost host;
    host->ExpectDialog("CDialogDecision", [](ui::DialogBase& d) {
        d.EndDialog(3);
        return Answer::Ok;
    });
    host->ExpectDialog("CDialogDecision", [](ui::DialogBase&) { return Answer::No; });
    CDialogDecision dialog;
    EXPECT_EQ(dialog.DoModal(), Answer::Ok);
    EXPECT_EQ(dialog.ResultCode(), 3);
    EXPECT_EQ(dialog.DoModal(), Answer::No);
    EXPECT_EQ(dialog.ResultCode(), ui::kIdNo);
}

TEST(ScriptedHost, FilesFoldersCursorPumpShellPrinting)
{
    test::ScopedScriptedHost host;
    host->QueueFile("/data/a.txt");
    host->QueueFile("");
    host->QueueFolder("/photos");
    ui::FileRequest request;
    request.save = true;
    request.fileName = "Transfer.txt";
    EXPECT_EQ(host->ChooseFile(request), "/data/a.txt");
    EXPECT_EQ(host->ChooseFile({}), "");
    EXPECT_EQ(host->ChooseFolder("Choose a folder", "/start"), "/photos");
    ASSERT_EQ(host->FileRequests().size(), 2u);
    EXPECT_TRUE(host->FileRequests()[0].save);
    EXPECT_EQ(host->FileRequests()[0].fileName, "Transfer.txt");
    EXPECT_EQ(host->FolderRequests(), QStringList{"/start"});

    {
        ui::WaitCursor outer;
        ui::WaitCursor inner;
        EXPECT_EQ(host->WaitCursorDepth(), 2);
    }
    EXPECT_EQ(host->WaitCursorDepth(), 0);
    EXPECT_EQ(host->MaxWaitCursorDepth(), 2);

    host->CancelAfter(3);
    int ticks = 0;
    while (!ui::host().PumpAndCheckCancel())
        ++ticks;
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(ui::host().PumpAndCheckCancel());   // the stop is reported once
    ui::host().RequestCancel();
    EXPECT_TRUE(ui::host().PumpAndCheckCancel());
    EXPECT_EQ(host->PumpCount(), 6);

    EXPECT_TRUE(ui::host().OpenUrl("mailto:a@b.c?subject=x&body=y"));
    host->SetShellResult(false);
    EXPECT_FALSE(ui::host().OpenFile("/tmp/log_diag.txt"));
    EXPECT_EQ(host->OpenedUrls(), QStringList{"mailto:a@b.c?subject=x&body=y"});
    EXPECT_EQ(host->OpenedFiles(), QStringList{"/tmp/log_diag.txt"});

    host->CancelNextPrint();
    EXPECT_EQ(ui::host().ChoosePrinter("Labels"), nullptr);
    QPrinter* printer = ui::host().ChoosePrinter("Print data sheets");
    ASSERT_NE(printer, nullptr);
    {
        QPainter painter(printer);
        painter.drawText(100, 100, "Relevé 1");
    }
    const QString pdf = host->LastPdfPath();
    ASSERT_FALSE(pdf.isEmpty());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST(Host, QtFilterFromOldFilterTexts)
{
    EXPECT_EQ(ui::QtFilter("Text files (*.txt)|*.txt|Files of comma separated values (*.csv)|*.csv|"
                           "All Files (*.*)|*.*||"),
              "Text files (*.txt);;Files of comma separated values (*.csv);;All Files (*.*)");
    // A name whose brackets differ from its patterns keeps them, the patterns follow.
    EXPECT_EQ(ui::QtFilter("text files (*.txt)|*txt||"), "text files (*.txt) (*txt)");
    EXPECT_EQ(ui::QtFilter("Databases|*.sqlite;*.mdb||"), "Databases (*.sqlite *.mdb)");
    EXPECT_EQ(ui::QtFilter(""), "");
}

// --- the Qt host, offscreen ---

namespace {

// Presses a button of the next modal window as soon as it shows.
void PressLater(std::function<void(QWidget*)> press)
{
    QTimer::singleShot(0, [press] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        press(modal);
    });
}

QAbstractButton* ButtonOf(QWidget* box, QMessageBox::StandardButton which)
{
    return static_cast<QMessageBox*>(box)->button(which);
}

} // namespace

TEST(QtHost, MessageBoxButtonsMapToAnswers)
{
    ui::QtHost host;
    struct Case {
        Buttons buttons;
        QMessageBox::StandardButton press;
        Answer answer;
    };
    const Case cases[] = {
        {Buttons::Ok, QMessageBox::Ok, Answer::Ok},
        {Buttons::OkCancel, QMessageBox::Cancel, Answer::Cancel},
        {Buttons::YesNo, QMessageBox::No, Answer::No},
        {Buttons::YesNoCancel, QMessageBox::Yes, Answer::Yes},
        {Buttons::RetryCancel, QMessageBox::Retry, Answer::Retry},
    };
    for (const Case& c : cases) {
        QString seenText, seenTitle;
        PressLater([&](QWidget* box) {
            seenText = static_cast<QMessageBox*>(box)->text();
            seenTitle = box->windowTitle();
            QAbstractButton* b = ButtonOf(box, c.press);
            ASSERT_NE(b, nullptr);
            b->click();
        });
        EXPECT_EQ(host.Message("Text & more", c.buttons, Icon::Warning, "Caption"), c.answer)
            << ui::ToString(c.buttons).toStdString();
        EXPECT_EQ(seenText, "Text & more");
        EXPECT_EQ(seenTitle, "Caption");
    }
}

TEST(QtHost, AShortMessageLeavesItsCaptionRoomInTheTitleBar)
{
    ui::QtHost host;
    int width = 0;
    QFont bold;
    PressLater([&](QWidget* box) {
        width = box->width();
        bold = box->font();
        ButtonOf(box, QMessageBox::Ok)->click();
    });
    host.Message("Done", Buttons::Ok, Icon::Information, "Save sort criterion");
    bold.setBold(true);
    // The caption, the window icon and the title bar's three buttons.
    EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance("Save sort criterion") + 100);
}

TEST(QtHost, DialogOkPathCanRefuseAndKeepsTheDialogOpen)
{
    ui::ScriptedHost messages;     // the refusal's message goes to the installed host
    messages.SetFailureHandler(&test::FailTest);
    ui::Host* previous = ui::Install(&messages);
    ui::QtHost host;
    CDialogValue dialog;
    dialog.m_strValue = "";
    int step = 0;
    std::function<void()> drive = [&] {
        ASSERT_TRUE(dialog.isVisible());
        if (step++ == 0) {
            dialog.accept();                      // empty: refused, stays open
            EXPECT_TRUE(dialog.isVisible());
            dialog.m_edit->setText(" 42 ");
            QTimer::singleShot(0, drive);
        } else {
            dialog.accept();
        }
    };
    QTimer::singleShot(0, drive);
    EXPECT_EQ(host.RunDialog(dialog), Answer::Ok);
    EXPECT_EQ(dialog.m_strValue, "42");
    EXPECT_EQ(dialog.m_okCount, 2);
    EXPECT_EQ(messages.Texts(), QStringList{"Please type a value."});

    QTimer::singleShot(0, [&] { dialog.reject(); });
    EXPECT_EQ(host.RunDialog(dialog), Answer::Cancel);
    QTimer::singleShot(0, [&] { dialog.EndDialog(5); });
    EXPECT_EQ(host.RunDialog(dialog), Answer::Ok);
    EXPECT_EQ(dialog.ResultCode(), 5);
    ui::Install(previous);
}

TEST(QtHost, PumpStopsOnAClickOrARequestAndConsumesTheClick)
{
    ui::QtHost host;
    QPushButton button("Cancel");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::pressed, [&] { ++clicks; });
    button.show();
    EXPECT_FALSE(host.PumpAndCheckCancel());

    const QPointF at(5, 5);
    QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, at,
                                                         button.mapToGlobal(at), Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    EXPECT_TRUE(host.PumpAndCheckCancel());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(host.PumpAndCheckCancel());

    host.RequestCancel();
    EXPECT_TRUE(host.PumpAndCheckCancel());

    // Outside the pump the button works as ever.
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &press);
    EXPECT_EQ(clicks, 1);
}

// While a command pumps, the keys and clicks that would start a command again (Space on
// the focused button, Return in a field, a right click's context menu, the menu's key) start
// nothing and are not kept for later: the command's one row is written once. A menu key
// stops the run, as a left click does; typed text reaches no field.
TEST(QtHost, KeysAndClicksDuringThePumpStartNoSecondCommand)
{
    ui::QtHost host;
    QMainWindow window;
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* button = new QPushButton("Write");
    auto* field = new QLineEdit;
    auto* list = new QWidget;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setMinimumSize(50, 50);
    layout->addWidget(button);
    layout->addWidget(field);
    layout->addWidget(list);
    window.setCentralWidget(central);
    QMenu* menu = window.menuBar()->addMenu("&File");
    QAction* action = menu->addAction("&Write");
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    int written = 0;
    bool running = false;
    int reentered = 0;
    bool stopped = false;
    // The command: writes its row, then waits with the pump while the user presses keys.
    std::function<void()> command = [&] {
        if (running) {
            ++reentered;
            ++written;
            return;
        }
        running = true;
        ++written;
        const auto key = [](QWidget* to, int k, const QString& text = QString(), Qt::KeyboardModifiers m = Qt::NoModifier) {
            QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, k, m, text));
            QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, k, m, text));
        };
        button->setFocus();
        key(button, Qt::Key_Space, " ");
        stopped = host.PumpAndCheckCancel() || stopped;
        field->setFocus();
        key(field, Qt::Key_A, "a");
        key(field, Qt::Key_Return, "\r");
        stopped = host.PumpAndCheckCancel() || stopped;
        const QPoint at(5, 5);
        QCoreApplication::postEvent(list, new QMouseEvent(QEvent::MouseButtonPress, at, list->mapToGlobal(at),
                                                          Qt::RightButton, Qt::RightButton, Qt::NoModifier));
        QCoreApplication::postEvent(list, new QContextMenuEvent(QContextMenuEvent::Mouse, at, list->mapToGlobal(at)));
        EXPECT_FALSE(host.PumpAndCheckCancel());
        key(field, Qt::Key_W, "w", Qt::ControlModifier);
        stopped = host.PumpAndCheckCancel() || stopped;
        running = false;
    };
    QObject::connect(button, &QPushButton::clicked, command);
    QObject::connect(field, &QLineEdit::returnPressed, command);
    QObject::connect(list, &QWidget::customContextMenuRequested, command);
    QObject::connect(action, &QAction::triggered, command);

    command();
    QCoreApplication::processEvents();
    EXPECT_EQ(written, 1);
    EXPECT_EQ(reentered, 0);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(stopped);   // the menu key stopped the run

    // Once the command has ended, the same keys work as ever.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(written, 2);
    EXPECT_EQ(reentered, 0);
}

TEST(QtHost, WaitCursorNests)
{
    ui::QtHost host;
    host.BeginWaitCursor();
    host.BeginWaitCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    host.EndWaitCursor();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    host.EndWaitCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    host.EndWaitCursor();     // one too many does no harm
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtHost, TheFocusReturnsToItsWidgetWhenABoxOrADialogCloses)
{
    ui::QtHost host;
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    second->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    second->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), second);
    (void)first;

    PressLater([](QWidget* box) { ButtonOf(box, QMessageBox::Ok)->click(); });
    host.Message("Text", Buttons::Ok, Icon::None, QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), second);

    CDialogValue dialog;
    QTimer::singleShot(0, [&] { dialog.reject(); });
    host.RunDialog(dialog);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

// Without a window manager a click's activation can arrive after the command it
// started: the box then opens while no window is active, and afterwards the program's
// window takes the keys again.
TEST(QtHost, ABoxOpenedWhileNoWindowIsActiveHandsTheKeysBackToTheProgramsWindow)
{
    ui::QtHost host;
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    edit->setFocus();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    PressLater([](QWidget* box) { ButtonOf(box, QMessageBox::Ok)->click(); });
    host.Message("Text", Buttons::Ok, Icon::None, QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST(QtHost, AFileNameWithAWildcardIsTheDialogsFilterAndLeavesTheNameEmpty)
{
    ui::QtHost host;
    test::TempDir dir;
    struct Case {
        QString fileName;
        QString filter;
        QStringList filters;   // what the dialog offers
        QString name;          // what its name box shows
    };
    const Case cases[] = {
        {"*.sqlite", QString(), {"*.sqlite"}, ""},
        {dir.Path() + "/*.sqlite", QString(), {"*.sqlite"}, ""},
        {"*.txt", "Text files (*.txt)", {"Text files (*.txt)"}, ""},
        {dir.Path() + "/old.sqlite", "Databases (*.sqlite)", {"Databases (*.sqlite)"}, "old.sqlite"},
    };
    for (const Case& c : cases) {
        QStringList filters;
        QString name;
        QString folder;
        PressLater([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                name = edit->text();
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        ui::FileRequest request;
        request.save = true;
        request.fileName = c.fileName;
        request.filter = c.filter;
        EXPECT_TRUE(host.ChooseFile(request).isEmpty());
        EXPECT_EQ(filters, c.filters) << c.fileName.toStdString();
        EXPECT_EQ(name, c.name) << c.fileName.toStdString();
        if (QFileInfo(c.fileName).isAbsolute()) {
            EXPECT_EQ(folder, QDir(dir.Path()).absolutePath()) << c.fileName.toStdString();
        }
    }
}

// The desktop's opener decides by its end: one that ends with an error (xdg-open without a
// viewer for the file) found no program, as does one that cannot start.
TEST(QtHost, AFileOpenerThatEndsWithAnErrorCountsAsNoProgram)
{
    ui::QtHost host;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath("base_diag.txt");
    const QString seen = dir.filePath("seen.txt");
    auto opener = [&](int exitCode) {
        const QString script = dir.filePath(QStringLiteral("opener%1").arg(exitCode));
        QFile f(script);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(seen).arg(exitCode).toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return script;
    };
    const struct {
        int exitCode;
        bool shown;
    } cases[] = {{4, false}, {3, false}, {0, true}};
    for (const auto& c : cases) {
        QFile::remove(seen);
        host.SetFileOpener(opener(c.exitCode), -1);
        EXPECT_EQ(host.OpenFile(log), c.shown) << c.exitCode;
        QFile got(seen);
        ASSERT_TRUE(got.open(QIODevice::ReadOnly)) << c.exitCode;
        EXPECT_EQ(QString::fromUtf8(got.readAll()), log);
    }
    host.SetFileOpener(dir.filePath("no-such-opener"), -1);
    EXPECT_FALSE(host.OpenFile(log));
}
