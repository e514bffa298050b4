// The status text and tool tip of each command of KAVROCheck that has them, by command number.
// Every menu entry, toolbar button and accelerator of a number shows its row; a row
// without texts shows none, whatever the entry gives.
#include "KAVROCheckApp.h"

#include "framework/UiTables.h"

const CCommandPrompts& CKAVROCheckApp::Prompts()
{
    static const CCommandPrompts prompts;   // none of its commands has one
    return prompts;
}
