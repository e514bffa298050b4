// The menus, toolbar and keys of the main frame (128) and of the panel (314).
#include "KAVROCheckApp.h"

#include "toolapp/ToolMainFrame.h"
#include "toolapp/ToolUiTables.h"

std::shared_ptr<const CUiTables> CKAVROCheckApp::UiTables(int idResource)
{
    // Only new and open of the framework's keys.
    return ToolUiTables(idResource, kMainResource, kPanelResource, QString::fromLatin1(kProgramName),
                        {{QKeySequence(Qt::CTRL | Qt::Key_N), CToolMainFrame::ID_FILE_NEW},
                         {QKeySequence(Qt::CTRL | Qt::Key_O), CToolMainFrame::ID_FILE_OPEN}});
}
