#include "CheckPanelFormView.h"

#include "KAVROCheckApp.h"
#include "MainFrame.h"

#include "CheckLog.h"
#include "StructureCheck.h"

#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "functions/TextFunktionen.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"
#include "toolapp/ToolPanel.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using toolpanel::Du;
using toolpanel::LeadingNumber;
using toolpanel::X;
using toolpanel::Y;

constexpr int kFormWidth = 279;
constexpr int kFormHeight = 414;
const QRect kInfoRect = Du(43, 112, 229, 118);
const QRect kMailRect = Du(44, 235, 190, 14);

CKAVROCheckApp* App()
{
    return CKAVROCheckApp::Get();
}

} // namespace

CCheckPanelFormView::CCheckPanelFormView()
{
    BuildControls();
    OnCommand(IDC_OPEN_DATABASE, [this] { OnOpenDatabase(); });
    OnCommand(IDC_CHECK_DATABASE, [this] { checkDatabase(); });
    OnCommand(IDC_INFORMATION, [this] { OnInformation(); });
    OnCommand(IDC_SHOW_LOG, [this] { OnShowLogFile(); });
    OnCommand(IDC_MAIL_LOG, [this] { OnMailLogFile(); });
}

CCheckPanelFormView::~CCheckPanelFormView() = default;

void CCheckPanelFormView::BuildControls()
{
    m_page = toolpanel::MakePage(*this, m_scroll, kFormWidth, kFormHeight);
    auto button = [this](int id, const QString& text, const QRect& rect) {
        return toolpanel::MakeButton(*this, m_page, id, text, rect);
    };
    m_open = button(IDC_OPEN_DATABASE, QStringLiteral("Open database"), Du(44, 52, 62, 38));
    m_check = button(IDC_CHECK_DATABASE, QStringLiteral("Check database"), Du(108, 52, 62, 38));
    m_information = button(IDC_INFORMATION, QStringLiteral("Information"), Du(172, 52, 62, 38));
    m_showLog = button(IDC_SHOW_LOG, QStringLiteral("See the log file of the database check"),
                       Du(44, 92, 190, 14));
    m_info = toolpanel::MakeInfo(m_page, IDC_INFO, kInfoRect);
    m_mailLog = button(IDC_MAIL_LOG, QString::fromLatin1(CKAVROCheckApp::kSupportAddress),
                       kMailRect);
    for (QPushButton* b : {m_open, m_check})
        b->setDefault(true);
    toolpanel::FinishPage(*this, m_scroll, m_page);
}

QPushButton* CCheckPanelFormView::Button(int id) const
{
    switch (id) {
    case IDC_OPEN_DATABASE: return m_open;
    case IDC_CHECK_DATABASE: return m_check;
    case IDC_INFORMATION: return m_information;
    case IDC_SHOW_LOG: return m_showLog;
    case IDC_MAIL_LOG: return m_mailLog;
    default: return nullptr;
    }
}

void CCheckPanelFormView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // The frame's caption stays empty until a database is opened.
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(QString());
    if (App())
        m_info->setFont(App()->BoldFont());
    m_check->setEnabled(false);
    ShowButton(IDC_SHOW_LOG, false);
    m_mailLog->setText(QString::fromLatin1(CKAVROCheckApp::kSupportAddress));
    ShowButton(IDC_MAIL_LOG, false);
    ShowInfo();
}

void CCheckPanelFormView::ShowButton(int id, bool show)
{
    QPushButton* b = Button(id);
    b->setVisible(show);
    b->setEnabled(show);
}

void CCheckPanelFormView::ShowInfo()
{
    // A text longer than its place moves the mail button down, and the page is as high as
    // what it shows.
    const int needed = toolpanel::ShowInfo(m_info, m_strInfo, kInfoRect);
    m_mailLog->setGeometry(kMailRect.translated(0, std::max(0, needed - kInfoRect.height())));
    toolpanel::FitPageHeight(m_page, kFormWidth);
}

void CCheckPanelFormView::PlaceMainWindow(int height)
{
    CMDIFrameWnd* main = App() ? App()->GetMainWnd() : nullptr;
    if (!main)
        return;
    const QRect start = CKAVROCheckApp::StartRectangle();
    main->setWindowState(Qt::WindowNoState);
    main->setGeometry(start.x(), start.y(), start.width(), height);
    main->showNormal();
}

QString CCheckPanelFormView::VersionInfoText(const QString& version)
{
    if (version == QLatin1StringView(schema::kVersionCurrent))
        return QStringLiteral("The database is up-to-date. It can be scanned by KAVROCheck.");
    if (LeadingNumber(version) < 1)
        return QStringLiteral("Not a valid KAVROBase database.");
    if (toolpanel::IsOlderVersion(version))
        return QStringLiteral("The database is of an older version.\nVersion: ") + version
               + QStringLiteral("\nPlease update database by 'KAVROUpdate' application.");
    return QStringLiteral("The database is of a newer version.\nVersion: ") + version
           + QStringLiteral("\nPlease update 'KAVROCheck'.");
}

QString CCheckPanelFormView::ResultText(const QString& databasePath, int errorCount,
                                        bool logWritten)
{
    QString text = QStringLiteral("Check completed. \n\n");
    if (errorCount == 0) {
        text += QStringLiteral("RESULT: OK!\n\nNo errors found.\nThe structure of the database: \n'")
                + databasePath + QStringLiteral("'\nis correct.\n\n");
    } else {
        text += errorCount == 1 ? QStringLiteral("RESULT: 1 error found.\n")
                                : QStringLiteral("RESULT: ") + QString::number(errorCount)
                                      + QStringLiteral(" errors found.\n");
        text += QStringLiteral("The structure of the database:\n'") + databasePath
                + QStringLiteral("'\nis NOT CORRECT.\n\n");
    }
    if (logWritten)
        text += QStringLiteral("Press the button [See the log file...] above to read the details.\n\n");
    if (errorCount >= 1)
        text += QStringLiteral("You can send an e-mail containig the log information to the "
                               "developer.\nPress the button below to send the e-mail.");
    return text;
}

QString CCheckPanelFormView::InformationText()
{
    return QStringLiteral(
        "With the tool KAVROCheck you can check a database whether it's conform with the "
        "KAVROBase pattern. You will not have much to do:\n\n"
        "First you have to choose the database. For that purpose please press button 'Open "
        "database'.\n"
        "Immediately, the tool checks whether it is a KAVROBase-database and whether it is "
        "up-to-date or of an older version. An old database cannot be scanned by KAVROCheck. "
        "It must be updated by KAVROUpdate before scanning. If the database is up-to-date, the "
        "button 'Check database' will be enabled.\n"
        "Please press this button and wait a moment. When the scan will be finished you will "
        "get a message.");
}

void CCheckPanelFormView::OnOpenDatabase()
{
    ShowButton(IDC_SHOW_LOG, false);
    ShowButton(IDC_MAIL_LOG, false);
    m_strInfo.clear();
    ShowInfo();
    PlaceMainWindow(CKAVROCheckApp::StartRectangle().height());

    const QString path = CKAVROCheckApp::ChooseDatabaseFile();
    if (path.isEmpty())
        return;
    if (App())
        App()->SetDatabasePath(path);
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(path);

    const QString version = CDBStructureFunctions::CheckDatabaseVersion(path, false);
    m_strInfo = VersionInfoText(version);
    m_check->setEnabled(version == QLatin1StringView(schema::kVersionCurrent));
    ShowInfo();
}

void CCheckPanelFormView::checkDatabase()
{
    const QString path = App() ? App()->DatabasePath() : QString();
    const QString logPath = check::LogFileName(path);
    ui::WaitCursor wait;
    m_strInfo = QStringLiteral("Wait a moment...");
    ShowInfo();
    m_info->repaint();   // the run handles no events until it ends

    const QString head = check::LogHead(path, QDateTime::currentDateTime());
    const check::StructureCheckResult result = check::CheckDatabaseStructure(path);
    const QString logText = result.aborted
                                ? head + result.entries
                                : check::LogText(head, result.entries, result.errorCount);
    QString reason;
    const bool written = check::WriteLogFile(logPath, logText, &reason);
    for (const QString& text : result.messages)
        ui::Message(text, ui::Buttons::Ok, ui::Icon::Error);
    if (!written)
        ui::Message(QStringLiteral("Error 150002: The log file\n'") + logPath
                        + QStringLiteral("'\ncannot be written:\n") + reason,
                    ui::Buttons::Ok, ui::Icon::Error);
    if (result.aborted) {
        m_strInfo = QStringLiteral("Check aborted.");
        ShowInfo();
        return;
    }

    PlaceMainWindow(550);
    ShowButton(IDC_SHOW_LOG, written);
    m_strInfo = ResultText(path, result.errorCount, written);
    ShowButton(IDC_MAIL_LOG, result.errorCount >= 1);
    ShowInfo();
    m_strMailBody = check::MailBody(QString::fromLatin1(CKAVROCheckApp::kSupportAddress),
                                    QString::fromLatin1(kMailSubject), logText, logPath);
}

void CCheckPanelFormView::OnInformation()
{
    ShowButton(IDC_SHOW_LOG, false);
    ShowButton(IDC_MAIL_LOG, false);
    const QString information = InformationText();
    int height = 350;
    if (m_strInfo != information) {
        m_strInfo = information;
        height = 500;
    } else {
        m_strInfo.clear();
    }
    PlaceMainWindow(height);
    ShowInfo();
}

void CCheckPanelFormView::OnShowLogFile()
{
    const QString path = App() ? App()->DatabasePath() : QString();
    const QString log = check::LogFileName(path);
    if (ui::host().OpenFile(log))
        return;
    const QString shown = QDir::toNativeSeparators(log);
    if (!QFileInfo::exists(log))
        ui::Message(QStringLiteral("The log file was not found:\n") + shown, ui::Buttons::Ok, ui::Icon::Warning);
    else
        ui::Message(QStringLiteral("No program was found that can show the log file.\n"
                                   "Please open it with a text editor:\n")
                        + shown,
                    ui::Buttons::Ok, ui::Icon::Warning);
}

void CCheckPanelFormView::OnMailLogFile()
{
    CTextFunktionen::OpenMailTo(QString::fromLatin1(CKAVROCheckApp::kSupportAddress),
                                QString::fromLatin1(kMailSubject), m_strMailBody);
}
