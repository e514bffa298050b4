// The prompt a menu entry shows, as "status text\ntool tip": the program's row for its
// command, or the entry's own where the program has none.
#pragma once

#include "app/KAVROBaseApp.h"
#include "framework/UiTables.h"

inline QString PromptOf(const CMenuEntry& e)
{
    const CCommandPrompts& prompts = CKAVROBaseApp::Prompts();
    const auto it = prompts.find(e.command);
    if (it == prompts.end())
        return e.prompt;
    return it->second.toolTip.isEmpty() ? it->second.statusText
                                        : it->second.statusText + u'\n' + it->second.toolTip;
}
