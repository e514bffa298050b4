/*
 * Runs the update panel: choose a file, test its structure version, update it and report in one
 * text. The buttons lead to the On... methods, which set m_strInfo and call ShowInfo to lay it
 * out. OnOpenDatabase makes the file current and enables the update button for an older version;
 * OnUpdateDatabase then takes the path from dao::CurrentDatabasePath, so opening must come first.
 * During the run the chain reports through m_progress, whose callback writes to the same text.
 */
#include "UpdatePanelFormView.h"

#include "KAVROUpdateApp.h"
#include "MainFrame.h"

#include "AccessCopy.h"

#include "dao/Database.h"
#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "platform/ScreenFit.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"
#include "toolapp/ToolPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using toolpanel::Du;
using toolpanel::LeadingNumber;
using toolpanel::X;
using toolpanel::Y;

constexpr int kFormWidth = 290;
constexpr int kFormHeight = 420;
const QRect kInfoRect = Du(44, 95, 201, 312);

// Can be null when no CKAVROUpdateApp is running; each use in this file tests for that, and the
// panel then works without the application's font and main window.
CKAVROUpdateApp* App()
{
    return CKAVROUpdateApp::Get();
}

} // namespace

CUpdatePanelFormView::CUpdatePanelFormView()
{
    BuildControls();
    // The callback captures this and is held by a member of the same panel, so it must not be
    // copied to anything that outlives the panel.
    m_progress.show = [this](const QString& text) {
        m_strInfo = text;
        ShowInfo();
        m_info->repaint();   // the run handles no events until it ends
    };
    OnCommand(IDC_OPEN_DATABASE, [this] { OnOpenDatabase(); });
    OnCommand(IDC_UPDATE_DATABASE, [this] { OnUpdateDatabase(); });
    OnCommand(IDC_INFORMATION, [this] { OnInformation(); });
}

CUpdatePanelFormView::~CUpdatePanelFormView() = default;

void CUpdatePanelFormView::BuildControls()
{
    m_page = toolpanel::MakePage(*this, m_scroll, kFormWidth, kFormHeight);
    auto button = [this](int id, const QString& text, const QRect& rect) {
        return toolpanel::MakeButton(*this, m_page, id, text, rect);
    };
    m_open = button(IDC_OPEN_DATABASE, QStringLiteral("Open database"), Du(43, 52, 62, 38));
    m_open->setDefault(true);
    m_update = button(IDC_UPDATE_DATABASE, QStringLiteral("Update database"), Du(108, 52, 62, 38));
    // Stays off until OnOpenDatabase has found an older version.
    m_update->setEnabled(false);
    m_information = button(IDC_INFORMATION, QStringLiteral("Information"), Du(173, 52, 62, 38));
    m_info = toolpanel::MakeInfo(m_page, IDC_INFO, kInfoRect);
    toolpanel::FinishPage(*this, m_scroll, m_page);
}

QPushButton* CUpdatePanelFormView::Button(int id) const
{
    switch (id) {
    case IDC_OPEN_DATABASE: return m_open;
    case IDC_UPDATE_DATABASE: return m_update;
    case IDC_INFORMATION: return m_information;
    default: return nullptr;
    }
}

void CUpdatePanelFormView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(QString());
    // The font is set before ShowInfo, because the height the text needs depends on it.
    if (App())
        m_info->setFont(App()->BoldFont());
    ShowInfo();
}

void CUpdatePanelFormView::ShowInfo()
{
    // A long text (progress, information) lets the static grow downwards and the page scroll.
    toolpanel::ShowInfo(m_info, m_strInfo, kInfoRect);
    toolpanel::FitPageHeight(m_page, kFormWidth);
    // The window grows, as far as the screen lets it, until the whole text shows.
    QWidget* main = window();
    // With a page 800 high in a viewport of 650, 150 are missing, and a window 700 high asks for
    // 850 before it is fitted to the screen. A hidden, maximised or minimised window keeps its
    // size, and a short text never shrinks it.
    const int missing = m_page->height() - m_scroll->viewport()->height();
    if (missing > 0 && main && main->isVisible() && main->windowState() == Qt::WindowNoState) {
        const QRect now = main->geometry();
        main->setGeometry(ui::FitOnScreen(*main, QRect(now.topLeft(), now.size() + QSize(0, missing))));
    }
}

QString CUpdatePanelFormView::VersionInfoText(const QString& version, const QString& path)
{
    // The order of the tests matters: the last return takes whatever is neither current, invalid
    // nor older to be newer, so a version without a usable leading number must be sorted out
    // before it.
    if (version == QLatin1StringView(schema::kVersionCurrent))
        return QStringLiteral("The database is up-to-date!\nNothing to do.");
    if (LeadingNumber(version) < 1) {
        QString text = QStringLiteral("Not a valid KAVROBase database.");
        // A file that carries the mark of an invalid structure gets a further line that explains
        // the mark; other files get the short text alone.
        if (update::StoredVersionMark(path) == QLatin1StringView(schema::kInvalidStructure))
            text += u'\n' + update::InvalidMarkText(path);
        return text;
    }
    if (toolpanel::IsOlderVersion(version))
        return QStringLiteral("The database is of an older version.\nVersion: ") + version
               + QStringLiteral("\nPlease update database.\nPress button and wait a little moment.");
    return QStringLiteral("The database is of a newer version.\nVersion: ") + version
           + QStringLiteral("\nPlease update 'KAVROUpdate'.");
}

QString CUpdatePanelFormView::InformationText()
{
    return QStringLiteral(
        "\n\nWith the tool KAVROUpdate you can transform databases that are in old structures of "
        "KAVROBase in the new structure. You will not have much to do:\n\n"
        "First you have to choose the database. For that purpose please press button 'Open "
        "database'.\n"
        "Immediately, the tool checks whether it is a KAVROBase-database and whether it is "
        "up-to-date or of an older version. If an old database is found the tool enables the "
        "button 'Update database' and only in this case.\n\n"
        "Please press the button 'Update database'.\n"
        "The tool saves the database (you can find the backup in the same folder as the "
        "original database, only that the name has been changed with parts 'backup1' or "
        "'backup2' and so on). After storing a backup the tool restructures the database. When "
        "the transformation will be finished you will get a message 'Done'. The new structured "
        "database has the same name as the one you have chosen before.\n\n"
        "Good luck!");
}

// An empty result means stop, and the caller needs no message of its own, as a failed copy has
// been reported here. The note is filled only when an Access file was copied.
QString CUpdatePanelFormView::PrepareChosenFile(const QString& chosen, QString& note)
{
    note.clear();
    if (chosen.isEmpty() || !update::IsAccessFile(chosen))
        return chosen;
    // The target is a name not yet in use, so choosing the same Access file again makes another
    // copy and leaves the earlier one alone.
    const QString target = update::CopyTargetFor(chosen);
    QString error;
    QString unread;
    if (!update::CopyAccessDatabase(chosen, target, error, &unread)) {
        ui::Message(QStringLiteral("The Access database\n'") + QDir::toNativeSeparators(chosen)
                    + QStringLiteral("'\ncannot be copied into a KAVROBase database:\n") + error);
        return QString();
    }
    note = QStringLiteral("The Access database was copied into\n'")
           + QDir::toNativeSeparators(target) + QStringLiteral("'.\nThe copy is updated; the "
                                                               "Access file stays as it is.\n\n");
    // Losses do not stop the work. They are shown at once and also kept in the note, so they can
    // still be read in the panel above the version verdict.
    if (!unread.isEmpty()) {
        ui::Message(unread);
        note += unread + u'\n';
    }
    return target;
}

void CUpdatePanelFormView::OnOpenDatabase()
{
    const QString chosen = CKAVROUpdateApp::ChooseDatabaseFile();
    // Cancelling leaves the current database, the text and the update button as they were. The
    // same holds for a failed copy below.
    if (chosen.isEmpty())
        return;
    QString note;
    QString path;
    {
        ui::WaitCursor wait;
        path = PrepareChosenFile(chosen, note);
    }
    if (path.isEmpty())
        return;
    // The path must be current before the update button is enabled, since the update takes no path
    // from the panel but asks for the current one.
    if (App())
        App()->SetDatabasePath(path);
    else
        dao::SetCurrentDatabasePath(path);
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(path);

    const QString version = CDBStructureFunctions::CheckDatabaseVersion(path, true);
    // Set on every opening, so the button also goes off again when an up-to-date, newer or invalid
    // file follows an older one.
    m_update->setEnabled(toolpanel::IsOlderVersion(version));
    m_strInfo = note + VersionInfoText(version, path);
    ShowInfo();
}

// The text on display is handed over as the chain's starting text, so m_strInfo must be set before
// the call.
update::ChainResult CUpdatePanelFormView::runUpdateChain()
{
    m_progress.text = m_strInfo;
    return update::runUpdateChain(dao::CurrentDatabasePath(), m_progress);
}

bool CUpdatePanelFormView::CreateMissingReleves(dao::Recordset& set, dao::Database& db)
{
    m_progress.text = m_strInfo;
    return update::CreateMissingReleves(set, db, m_progress);
}

void CUpdatePanelFormView::OnUpdateDatabase()
{
    // The file is checked again here, as it may have changed since it was opened. A refusal or any
    // answer but Yes leaves text and button untouched.
    if (!update::UpdatableOrRefuse(dao::CurrentDatabasePath()))
        return;
    if (ui::Message(QStringLiteral("The database will be updated.\n\nAre you sure you want this?\n"),
                    ui::Buttons::YesNo, ui::Icon::None, QStringLiteral("Are you sure...?"))
        != ui::Answer::Yes)
        return;
    {
        ui::WaitCursor wait;
        m_strInfo = QStringLiteral("\n\n\n             ...wait a little moment...");
        ShowInfo();
        // Turned off before the run and not turned on again here, whatever the outcome; a further
        // run needs the database to be opened anew.
        m_update->setEnabled(false);
        runUpdateChain();
    }
    const QString path = dao::CurrentDatabasePath();
    // Success is judged by reading the version from the file again, not by the chain's return
    // value.
    m_strInfo = CDBStructureFunctions::CheckDatabaseVersion(path, true)
                        == QLatin1StringView(schema::kVersionCurrent)
                    ? QStringLiteral("Congratulations! Update successful.\n"
                                     "Your database is up-to-date again!")
                    : QStringLiteral("Sorry. The update procedure failed. \n");
    ShowInfo();
}

// The corners are inclusive, so the wanted rectangle is 450 wide and 800 high. In an area from
// (0,0) to (1365,727) the bottom 899 is moved to 727, which puts the top at -72; the final cut
// brings it to 0 and leaves 450 by 728 at (100,0). An empty area, as when no screen is known,
// gives the wanted rectangle unchanged.
QRect CUpdatePanelFormView::InformationPlacement(const QRect& available)
{
    QRect r(QPoint(100, 100), QPoint(549, 899));
    if (available.isEmpty() || available.contains(r))
        return r;
    if (r.bottom() > available.bottom())
        r.moveBottom(available.bottom());
    if (r.right() > available.right())
        r.moveRight(available.right());
    return r & available;
}

void CUpdatePanelFormView::OnInformation()
{
    if (CMDIFrameWnd* main = App() ? App()->GetMainWnd() : nullptr) {
        // Back to the normal state first, so that the frame measured below is that of a normal
        // window.
        main->setWindowState(Qt::WindowNoState);
        // The area for the window's inside: the screen's free area less the window's frame.
        QRect available = main->screen() ? main->screen()->availableGeometry() : QRect();
        const QRect frame = main->frameGeometry();
        const QRect inside = main->geometry();
        // With a border of 8 and a title bar of 31 the left edge moves by 8, the top by 31, and
        // the right and bottom by -8. This is needed because setGeometry places the inside of a
        // window without its frame.
        available.adjust(inside.left() - frame.left(), inside.top() - frame.top(), inside.right() - frame.right(),
                         inside.bottom() - frame.bottom());
        main->setGeometry(InformationPlacement(available));
        main->showNormal();
    }
    m_strInfo = InformationText();
    ShowInfo();
}
