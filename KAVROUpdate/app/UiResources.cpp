// The menus, toolbar and keys of the main frame (128) and of the panel (314).
#include "KAVROUpdateApp.h"

#include "toolapp/ToolUiTables.h"

std::shared_ptr<const CUiTables> CKAVROUpdateApp::UiTables(int idResource)
{
    return ToolUiTables(idResource, kMainResource, kPanelResource, QString::fromLatin1(kProgramName),
                        StandardToolAccelerators());
}
