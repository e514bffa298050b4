/*
 * Sets up the main window and ties the open-and-test command to the panel's static functions, so
 * no panel is needed for it.
 */
#include "MainFrame.h"

#include "UpdatePanelFormView.h"
#include "KAVROUpdateApp.h"

bool CMainFrame::Create()
{
    SetPrompts(&CKAVROUpdateApp::Prompts());
    if (!CreateToolFrame(CKAVROUpdateApp::kMainResource, CKAVROUpdateApp::UiTables(CKAVROUpdateApp::kMainResource),
                         QStringLiteral("KAVROUpdate ")))
        return false;
    OnCommand(ID_OPEN_AND_TEST, [this] { OnOpenAndTestDatabase(); });
    return true;
}

void CMainFrame::OnOpenAndTestDatabase()
{
    // The first callback yields the path to test, after copying an Access file; a cancelled choice
    // yields an empty path.
    OpenAndTestDatabase(
        QString::fromLatin1(CKAVROUpdateApp::kProgramName),
        [](QString& note) {
            return CUpdatePanelFormView::PrepareChosenFile(CKAVROUpdateApp::ChooseDatabaseFile(),
                                                           note);
        },
        &CUpdatePanelFormView::VersionInfoText);
}
