// The menus, toolbar and keys of the main frame (128) and of the panel (314).
#include "KAVROUpdateApp.h"

#include "toolapp/ToolUiTables.h"

#include <map>

std::shared_ptr<const CUiTables> CKAVROUpdateApp::UiTables(int idResource)
{
    static std::map<int, std::shared_ptr<const CUiTables>> cache;
    auto it = cache.find(idResource);
    if (it == cache.end())
        it = cache.emplace(idResource, MakeToolUiTables(idResource == kPanelResource,
                                                        idResource == kMainResource,
                                                        QString::fromLatin1(kProgramName)))
                 .first;
    return it->second;
}
