// The status text and tool tip of each command of KAVROMerge that has them, by command number.
// Every menu entry, toolbar button and accelerator of a number shows its row; a row
// without texts shows none, whatever the entry gives.
#include "KAVROMergeApp.h"

#include "framework/UiTables.h"

const CCommandPrompts& CKAVROMergeApp::Prompts()
{
    static const CCommandPrompts prompts = {
        {33140, {QStringLiteral("Enable the menue item for the control merging function to control a previous merging batch again"), QString()}},
        {33203, {QStringLiteral("The function checks whether an addition of the two databases is possible. "), QString()}},
    };
    return prompts;
}
