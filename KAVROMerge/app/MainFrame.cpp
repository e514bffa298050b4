/*
 * Sets up the main window and binds its command ids to actions. Create installs the prompts and
 * the frame's menu and toolbar tables, fills the status bar and ends with RegisterCommands. Help,
 * about and new are passed on to the application object, while exit, the file dialogs and the
 * showing or hiding of the bars are handled here.
 */
#include "MainFrame.h"

#include "KAVROMergeApp.h"

#include "platform/Host.h"

#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

CMainFrame::CMainFrame()
{
    setWindowTitle(QString::fromLatin1(CKAVROMergeApp::kProgramName));
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create()
{
    // Closing the window must not delete the frame, because the application object still refers to
    // it as its main window.
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetPrompts(&CKAVROMergeApp::Prompts());
    SetOwnUi(CKAVROMergeApp::kFrameResource, CKAVROMergeApp::UiTables(CKAVROMergeApp::kFrameResource));
    // The action for ID_HELP_FINDER comes from the toolbar table given to SetOwnUi, so finding it
    // proves that the toolbar was made. The test has to follow that call.
    if (!ToolbarAction(ID_HELP_FINDER)) {
        qWarning("Failed to create toolbar");
        return false;
    }
    QStatusBar* bar = statusBar();
    if (!bar) {
        qWarning("Failed to create status bar");
        return false;
    }
    // Pane 0 takes the free width through its stretch of 1; panes 1 to 3 are the key indicators,
    // permanent at the right end.
    m_panes[0] = new QLabel(bar);
    bar->addWidget(m_panes[0], 1);
    const char* indicators[3] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        m_panes[i + 1] = new QLabel(QString::fromLatin1(indicators[i]), bar);
        m_panes[i + 1]->setEnabled(false);   // the keys' states are not shown on this platform
        bar->addPermanentWidget(m_panes[i + 1]);
    }
    RegisterCommands();
    return true;
}

// Gives null for an index outside 0 to 3, and also for a valid one as long as Create has not made
// the panes.
QLabel* CMainFrame::StatusPane(int index) const
{
    return index >= 0 && index < 4 ? m_panes[index] : nullptr;
}

void CMainFrame::RegisterCommands()
{
    for (int id : {ID_HELP_FINDER, ID_HELP, ID_CONTEXT_HELP, ID_DEFAULT_HELP})
        OnCommand(id, [] {
            if (CKAVROMergeApp* a = CKAVROMergeApp::Get())
                a->ShowHelp();
        });
    OnCommand(ID_APP_ABOUT, [] {
        if (CKAVROMergeApp* a = CKAVROMergeApp::Get())
            a->OnAppAbout();
    });
    OnCommand(ID_APP_EXIT, [this] { close(); });
    OnCommand(ID_FILE_NEW, [] {
        if (CKAVROMergeApp* a = CKAVROMergeApp::Get())
            a->OnFileNew();
    });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    OnCommand(ID_VIEW_TOOLBAR, [this] {
        for (QToolBar* t : findChildren<QToolBar*>())
            t->setVisible(!t->isVisible());
    });
    // The check mark follows the first toolbar found; with no toolbar at all it is off.
    OnUpdateCommand(ID_VIEW_TOOLBAR, [this](CCmdUI& ui) {
        const QList<QToolBar*> bars = findChildren<QToolBar*>();
        ui.Enable();
        ui.SetCheck(!bars.isEmpty() && bars.front()->isVisible() ? 1 : 0);
    });
    OnCommand(ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    OnUpdateCommand(ID_VIEW_STATUS_BAR, [this](CCmdUI& ui) {
        ui.Enable();
        ui.SetCheck(statusBar()->isVisible() ? 1 : 0);
    });
}

void CMainFrame::OnFileOpen()
{
    // Any file opens one more panel; nothing is read from it.
    ui::FileRequest request;
    // An empty answer from the host means that no file was chosen.
    if (ui::host().ChooseFile(request).isEmpty())
        return;
    if (CKAVROMergeApp* a = CKAVROMergeApp::Get())
        a->OnFileNew();
}

void CMainFrame::OnFileSave()
{
    // The document holds nothing to write: the file is empty.
    ui::FileRequest request;
    request.save = true;
    const QString path = ui::host().ChooseFile(request);
    if (path.isEmpty())
        return;
    // Opening does all the work: the mode creates the file or cuts an existing one to zero bytes,
    // and the QFile destructor closes it.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ui::Message(QStringLiteral("The file ") + path + QStringLiteral(" could not be written."),
                    ui::Buttons::Ok, ui::Icon::Warning);
}
