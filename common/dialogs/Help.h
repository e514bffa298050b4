// Help of the dialogs: a topic page of the program's help file, shown through the host
// (the file "<program>.chm" in the program's folder, "KAVROBase.chm" for the main program).
#pragma once

#include <QString>

namespace dlg {

// Full path of the program's help file.
QString HelpFilePath();

// Shows a topic page ("CopyFileDlg.htm") of the help file: the host opens the file's
// address with the topic as its fragment. False when the host could not hand it on.
bool ShowHelpTopic(const QString& topic);

} // namespace dlg
