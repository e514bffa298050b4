// The Qt host.
#include "platform/QtHost.h"

#include "platform/DialogBase.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>

namespace ui {

// While the pump runs: takes a left-button press or a shortcut as the user's stop, and lets
// no other key or click through to the windows, so that nothing the user presses starts a
// second command while one runs (typed keys, Space or Return on a button, the menu bar's
// keys, other buttons, double clicks, context menus). Releases, the wheel and painting pass.
class QtHost::PumpFilter : public QObject {
public:
    explicit PumpFilter(bool& cancel) : m_cancel(cancel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!watched->isWidgetType())
                return false;
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_cancel = true;
            return true;
        case QEvent::Shortcut:
            m_cancel = true;
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
            return watched->isWidgetType() || watched->isWindowType();
        default:
            return false;
        }
    }

private:
    bool& m_cancel;
};

namespace {

// The program's window when none is active: its main window, else its only window.
// Without a window manager a click's activation can arrive after the command it
// started, so a box may open while no window is active.
QWidget* ProgramWindow()
{
    QWidget* only = nullptr;
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() != Qt::Window)
            continue;
        if (qobject_cast<QMainWindow*>(w))
            return w;
        only = w;
        ++count;
    }
    return count == 1 ? only : nullptr;
}

// The window a box or dialog belongs to: the active one, else the modal window that runs,
// else the program's window.
QWidget* Parent()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return ProgramWindow();
}

// A dialog made without a parent runs as a window of the program's window that is in
// front, and is given back its own state afterwards.
class Owner {
public:
    explicit Owner(QDialog& dialog) : m_dialog(dialog)
    {
        if (dialog.parentWidget())
            return;
        QWidget* parent = Parent();
        if (!parent || parent == &dialog)
            return;
        m_flags = dialog.windowFlags();
        dialog.setParent(parent, m_flags);
        m_set = true;
    }
    ~Owner()
    {
        if (m_set)
            m_dialog.setParent(nullptr, m_flags);
    }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

private:
    QDialog& m_dialog;
    Qt::WindowFlags m_flags;
    bool m_set = false;
};

QMessageBox::StandardButtons StandardButtonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A message box is as wide as its text and buttons, so a short text ("Done") left the
// window manager too narrow a title bar for its caption. Its grid gets a row as wide as the
// caption in the title bar's bold face, with room for the icon and the title bar's buttons,
// but never wider than the screen.
void FitCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    constexpr int kTitleBarRoom = 160;
    int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// While a modal window runs: afterwards the keyboard focus goes back to the widget that
// had it, and its window is active again. Without a window manager nothing else does
// that, and the menu keys would reach no window until a click.
class FocusReturn {
public:
    FocusReturn()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            m_focus = QApplication::focusWidget();
            m_window = QApplication::activeWindow();
            m_started = true;
        }
    }
    ~FocusReturn()
    {
        QWidget* window = m_focus ? m_focus->window() : m_window.data();
        if (!window && m_started)
            window = ProgramWindow();
        if (!window || !window->isVisible())
            return;
        // A modal window still open (the box came from a dialog that stays) keeps its place.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window)
            return;
        window->activateWindow();
        if (m_focus && m_focus->isVisible() && m_focus->isEnabled())
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_focus;
    QPointer<QWidget> m_window;
    bool m_started = false;
};

// A file name with a wildcard ("*.sqlite") is the dialog's filter, as the old dialogs took
// it, and leaves the name box empty.
bool IsPattern(const QString& fileName)
{
    return fileName.contains(u'*') || fileName.contains(u'?');
}

// The answer when the box is closed without a button (Esc, close box).
Answer EscapeAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
    }
}

} // namespace

QtHost::QtHost()
    : m_filter(std::make_unique<PumpFilter>(m_cancel))
{
}

QtHost::~QtHost() = default;

Answer QtHost::Message(const QString& text, Buttons buttons, Icon icon, const QString& caption)
{
    const QString title = caption.isEmpty() ? QCoreApplication::applicationName() : caption;
    FocusReturn focus;
    QMessageBox box(IconOf(icon), title, text, StandardButtonsOf(buttons), Parent());
    box.setTextFormat(Qt::PlainText);     // the text as it is, never as rich text
    FitCaption(box);
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return EscapeAnswer(buttons);
    }
}

Answer QtHost::RunDialog(DialogBase& dialog)
{
    FocusReturn focus;
    Owner owner(dialog);
    dialog.BeginRun();
    dialog.RunInit();
    dialog.exec();
    return AnswerOfCode(dialog.ResultCode());
}

QString QtHost::ChooseFile(const FileRequest& request)
{
    FocusReturn focus;
    QFileDialog dialog(Parent(), request.title);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QFileInfo name(request.fileName);
    const bool pattern = IsPattern(name.fileName());
    if (!request.filter.isEmpty())
        dialog.setNameFilter(request.filter);
    else if (pattern)
        dialog.setNameFilter(name.fileName());
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty() && name.isAbsolute()) {
        dialog.setDirectory(name.absolutePath());
        if (!pattern)
            dialog.selectFile(name.fileName());
    } else {
        if (!request.folder.isEmpty())
            dialog.setDirectory(request.folder);
        if (!request.fileName.isEmpty() && !pattern)
            dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QString QtHost::ChooseFolder(const QString& title, const QString& start)
{
    FocusReturn focus;
    const QString folder = QFileDialog::getExistingDirectory(
        Parent(), title.isEmpty() ? QStringLiteral("Choose a folder") : title, start);
    return folder.isEmpty() ? QString() : QDir::toNativeSeparators(folder);
}

void QtHost::BeginWaitCursor()
{
    if (m_waitDepth++ == 0)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtHost::EndWaitCursor()
{
    if (m_waitDepth == 0)
        return;
    if (--m_waitDepth == 0)
        QGuiApplication::restoreOverrideCursor();
}

bool QtHost::PumpAndCheckCancel()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(m_filter.get());
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        app->removeEventFilter(m_filter.get());
    }
    const bool stop = m_cancel;
    m_cancel = false;
    return stop;
}

void QtHost::RequestCancel()
{
    m_cancel = true;
}

void QtHost::ShowStatusText(const QString& text)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QMainWindow* window = nullptr;
    for (QWidget* w = QApplication::activeWindow(); w && !window; w = w->parentWidget())
        window = qobject_cast<QMainWindow*>(w);
    if (!window)
        window = qobject_cast<QMainWindow*>(ProgramWindow());
    if (!window || !window->statusBar())
        return;
    if (text.isEmpty())
        window->statusBar()->clearMessage();
    else
        window->statusBar()->showMessage(text);
}

bool QtHost::OpenUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

bool QtHost::OpenFile(const QString& path)
{
    // The opener's own end tells whether a program took the file: xdg-open ends with an
    // error when none is installed for it.
    auto* opener = new QProcess;
    opener->setProgram(m_opener);
    opener->setArguments({QFileInfo(path).absoluteFilePath()});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    if (opener->waitForFinished(m_openerWaitMs)) {
        const bool shown = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return shown;
    }
    // Still at work: the program it started shows the file; the opener goes when it ends.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
}

void QtHost::SetFileOpener(const QString& program, int waitMs)
{
    m_opener = program;
    m_openerWaitMs = waitMs;
}

QPrinter& QtHost::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The host outlives the application object; the printer must not.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         m_filter.get(), [this] { m_printer.reset(); });
    }
    return *m_printer;
}

bool QtHost::PageSetup()
{
    FocusReturn focus;
    QPageSetupDialog dialog(&Printer(), Parent());
    return dialog.exec() == QDialog::Accepted;
}

QPrinter* QtHost::ChoosePrinter(const QString& jobName)
{
    FocusReturn focus;
    Printer();
    m_printer->setDocName(jobName);
    QPrintDialog dialog(m_printer.get(), Parent());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return m_printer.get();
}

} // namespace ui
