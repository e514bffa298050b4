#include "ToolApp.h"

#include "dao/Database.h"
#include "dialogs/Help.h"
#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
#include "platform/Host.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

CToolApp::CToolApp(QString programName) : m_programName(std::move(programName)) {}
CToolApp::~CToolApp() = default;

CToolApp* CToolApp::Get()
{
    return dynamic_cast<CToolApp*>(CWinApp::Get());
}

void CToolApp::EnsureProgramFolder()
{
    if (m_programFolder.isEmpty())
        SetProgramFolder(QCoreApplication::applicationDirPath() + QDir::separator());
}

void CToolApp::InitFontsAndPens()
{
    m_normalFont = SharedFont(14);
    m_boldFont = SharedFont(14, QFont::Bold);
    m_thinPen = QPen(Qt::black, 1, Qt::SolidLine);
    m_thickPen = QPen(Qt::black, 2, Qt::SolidLine);
}

void CToolApp::OpenFirstPanel(CMDIFrameWnd& frame, std::unique_ptr<CDocTemplate> panelTemplate,
                              const QRect& start)
{
    m_panelTemplate = AddDocTemplate(std::move(panelTemplate));
    m_panelTemplate->OpenNewDocument(frame);
    if (CMDIChildWnd* child = frame.MDIGetActive())
        child->showMaximized();

    frame.setGeometry(start);
    frame.showNormal();
    frame.update();
}

void CToolApp::SetDatabasePath(const QString& path)
{
    m_databasePath = path;
    dao::SetCurrentDatabasePath(path);
    Profile().WriteString(QStringLiteral("Database"), QStringLiteral("DBFilename"), path);
}

void CToolApp::SetProgramFolder(const QString& folder)
{
    m_programFolder = folder;
    m_helpFilePath = folder + m_programName + QStringLiteral(".chm");
}

QString CToolApp::HelpFolder() const
{
    return m_programFolder + QStringLiteral("help");
}

bool CToolApp::ShowHelp() const
{
    return dlg::ShowHelpPage(HelpFolder(), QStringLiteral("introduction.htm"));
}

QString CToolApp::ChooseExistingDatabase(const QString& filter)
{
    const QString suffix = QString::fromLatin1(dao::kDatabaseExtension).mid(1);
    ui::FileRequest request;
    request.defaultSuffix = suffix;
    request.fileName = QStringLiteral("*.") + suffix;
    request.filter = ui::QtFilter(filter.arg(suffix));
    const QString path = ui::host().ChooseFile(request);
    // The file must exist.
    return path.isEmpty() || !QFileInfo(path).isFile() ? QString() : path;
}
