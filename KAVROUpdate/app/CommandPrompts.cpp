// The status text and tool tip of each command of KAVROUpdate that has them, by command number.
// Every menu entry, toolbar button and accelerator of a number shows its row; a row
// without texts shows none, whatever the entry gives.
#include "KAVROUpdateApp.h"

#include "framework/UiTables.h"

const CCommandPrompts& CKAVROUpdateApp::Prompts()
{
    static const CCommandPrompts prompts;   // none of its commands has one
    return prompts;
}
