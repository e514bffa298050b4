#include "MainFrame.h"

#include "CheckPanelFormView.h"
#include "KAVROCheckApp.h"

bool CMainFrame::Create()
{
    SetPrompts(&CKAVROCheckApp::Prompts());
    if (!CreateToolFrame(CKAVROCheckApp::kMainResource, CKAVROCheckApp::UiTables(CKAVROCheckApp::kMainResource),
                         QStringLiteral("KAVROCheck ")))
        return false;
    OnCommand(ID_OPEN_AND_TEST, [this] { OnOpenAndTestDatabase(); });
    return true;
}

void CMainFrame::OnOpenAndTestDatabase()
{
    OpenAndTestDatabase(
        QString::fromLatin1(CKAVROCheckApp::kProgramName),
        [](QString&) { return CKAVROCheckApp::ChooseDatabaseFile(); },
        [](const QString& version, const QString&) {
            return CCheckPanelFormView::VersionInfoText(version);
        });
}
