/*
 * Starts the program and holds what its windows share: fonts, pens, the program folder and the
 * panel's template. InitInstance makes the main frame first, then the template, and opens the
 * first panel through OnFileNew, which the frame's commands use as well.
 */
#include "KAVROMergeApp.h"

#include "AboutDlg.h"
#include "framework/MDIChildWnd.h"
#include "KAVROMergeDoc.h"
#include "MainFrame.h"
#include "MergePanelFormView.h"

#include "dao/Database.h"
#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

CKAVROMergeApp::CKAVROMergeApp() = default;

CKAVROMergeApp::~CKAVROMergeApp() = default;

// Null when the running application object is of another class or absent, which is why the frame's
// command handlers test the result.
CKAVROMergeApp* CKAVROMergeApp::Get()
{
    return dynamic_cast<CKAVROMergeApp*>(CWinApp::Get());
}

CMainFrame* CKAVROMergeApp::MainFrame() const
{
    return qobject_cast<CMainFrame*>(GetMainWnd());
}

bool CKAVROMergeApp::InitInstance()
{
    // Settings live under "Zelmarin" and the program's name (Profile).
    if (m_programFolder.isEmpty())
        SetProgramFolder(QCoreApplication::applicationDirPath() + QDir::separator());
    dao::SetCurrentDatabasePath(QString());

    // The frame belongs to this function until SetMainWnd takes it, so a failed Create has to
    // delete it here.
    auto* frame = new CMainFrame;
    if (!frame->Create()) {
        delete frame;
        return false;
    }
    SetMainWnd(frame);

    m_normalFont = SharedFont(14);
    m_boldFont = SharedFont(14, QFont::Bold);
    m_thinPen = QPen(Qt::black, 1, Qt::SolidLine);
    m_thickPen = QPen(Qt::black, 2, Qt::SolidLine);

    m_panelTemplate = AddDocTemplate(CDocTemplate::Make<CKAVROMergeDoc, CMDIChildWnd, CMergePanelFormView>(
        kPanelResource, UiTables(kPanelResource)));
    // Needs both the main window and the template set above; without either of them OnFileNew
    // returns and no panel opens.
    OnFileNew();

    frame->setGeometry(100, 100, 450, 350);
    frame->showNormal();
    frame->update();
    return true;
}

void CKAVROMergeApp::OnFileNew()
{
    CMainFrame* frame = MainFrame();
    if (!frame || !m_panelTemplate)
        return;
    m_panelTemplate->OpenNewDocument(*frame);
    if (CMDIChildWnd* child = frame->MDIGetActive()) {
        child->setWindowTitle(QString());
        child->showMaximized();
    }
}

void CKAVROMergeApp::OnAppAbout()
{
    CAboutDlg dlg(GetMainWnd());
    dlg.DoModal();
}

// The file name is appended as it is: "/opt/tool/" gives "/opt/tool/KAVROMerge.chm", while
// "/opt/tool" would give "/opt/toolKAVROMerge.chm".
void CKAVROMergeApp::SetProgramFolder(const QString& folder)
{
    m_programFolder = folder;
    m_helpFilePath = folder + QStringLiteral("KAVROMerge.chm");
}

// Returns false after the message when the page is missing, otherwise whatever the host reports
// for opening it.
bool CKAVROMergeApp::ShowHelp() const
{
    const QString folder = QDir(m_programFolder).filePath(QStringLiteral("help/KAVROMerge"));
    const QString page = QDir(folder).filePath(QStringLiteral("introduction.htm"));
    if (!QFileInfo(page).isFile()) {
        ui::Message(QStringLiteral("The help page \"introduction.htm\" was not found.\nThe help pages are "
                                   "expected in the folder ")
                        + QDir::toNativeSeparators(folder) + QStringLiteral("."),
                    ui::Buttons::Ok, ui::Icon::Information);
        return false;
    }
    return ui::host().OpenFile(page);
}
