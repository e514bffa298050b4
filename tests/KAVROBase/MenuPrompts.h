// The prompt a menu entry shows, as "status text\ntool tip": the program's row for its
// command, or the entry's own where the program has none.
#pragma once

#include "app/KAVROBaseApp.h"
#include "framework/UiTables.h"

inline QString PromptOf(const CMenuEntry& e)
{
    const CCommandPrompt shown = ShownPrompt(&CKAVROBaseApp::Prompts(), e.command, e.prompt);
    return shown.toolTip.isEmpty() ? shown.statusText : shown.statusText + u'\n' + shown.toolTip;
}
