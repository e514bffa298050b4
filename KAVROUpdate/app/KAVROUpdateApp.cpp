#include "KAVROUpdateApp.h"

#include "AboutDlg.h"
#include "UpdatePanelFormView.h"
#include "ChildFrame.h"
#include "KAVROUpdateDoc.h"
#include "MainFrame.h"

#include "dao/Database.h"
#include "dialogs/Help.h"
#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

CKAVROUpdateApp::CKAVROUpdateApp() = default;
CKAVROUpdateApp::~CKAVROUpdateApp() = default;

CKAVROUpdateApp* CKAVROUpdateApp::Get()
{
    return dynamic_cast<CKAVROUpdateApp*>(CWinApp::Get());
}

CMainFrame* CKAVROUpdateApp::MainFrame() const
{
    return qobject_cast<CMainFrame*>(GetMainWnd());
}

bool CKAVROUpdateApp::InitInstance()
{
    if (m_programFolder.isEmpty())
        SetProgramFolder(QCoreApplication::applicationDirPath() + QDir::separator());

    auto* frame = new CMainFrame;
    if (!frame->Create()) {
        delete frame;
        return false;
    }
    SetMainWnd(frame);

    const QString sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (auto [font, weight] : {std::pair{&m_normalFont, QFont::Normal},
                                std::pair{&m_boldFont, QFont::Bold}}) {
        font->setFamilies({QStringLiteral("MS Sans Serif"), sans});
        font->setStyleHint(QFont::SansSerif);
        font->setPixelSize(14);
        font->setWeight(weight);
    }
    m_thinPen = QPen(Qt::black, 1, Qt::SolidLine);
    m_thickPen = QPen(Qt::black, 2, Qt::SolidLine);

    m_panelTemplate = AddDocTemplate(CDocTemplate::Make<CKAVROUpdateDoc, CChildFrame, CUpdatePanelFormView>(
        kPanelResource, UiTables(kPanelResource)));
    m_panelTemplate->OpenNewDocument(*frame);
    if (CMDIChildWnd* child = frame->MDIGetActive())
        child->showMaximized();

    const QRect start = StartRectangle();
    frame->setGeometry(start);
    frame->showNormal();
    frame->update();
    return true;
}

void CKAVROUpdateApp::OnAppAbout()
{
    CAboutDlg dlg(GetMainWnd());
    dlg.DoModal();
}

void CKAVROUpdateApp::SetDatabasePath(const QString& path)
{
    m_databasePath = path;
    dao::SetCurrentDatabasePath(path);
    Profile(kProgramName).WriteString(QStringLiteral("Database"), QStringLiteral("DBFilename"), path);
}

QString CKAVROUpdateApp::ChooseDatabaseFile()
{
    const QString suffix = QString::fromLatin1(dao::kDatabaseExtension).mid(1);
    ui::FileRequest request;
    request.defaultSuffix = suffix;
    request.fileName = QStringLiteral("*.") + suffix;
    request.filter = ui::QtFilter(
        QStringLiteral("KAVROBase databases (*.%1;*.mdb)|*.%1;*.mdb|KAVROBase databases "
                       "(*.%1)|*.%1|Access databases of KAVROBase (*.mdb)|*.mdb||")
            .arg(suffix));
    const QString path = ui::host().ChooseFile(request);
    // The file must exist.
    return path.isEmpty() || !QFileInfo(path).isFile() ? QString() : path;
}

void CKAVROUpdateApp::SetProgramFolder(const QString& folder)
{
    m_programFolder = folder;
    m_helpFilePath = folder + QStringLiteral("KAVROUpdate.chm");
}

QString CKAVROUpdateApp::HelpFolder() const
{
    return m_programFolder + QStringLiteral("help");
}

bool CKAVROUpdateApp::ShowHelp() const
{
    return dlg::ShowHelpPage(HelpFolder(), QStringLiteral("introduction.htm"));
}
