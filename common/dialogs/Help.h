// Help of the dialogs: a topic page of the program's help file, shown through the host
// (the file "<program>.chm" in the program's folder, "KAVROBase.chm" for the main program).
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace dlg {

// Full path of the program's help file.
QString HelpFilePath();

// Shows a topic page ("CopyFileDlg.htm") of the help file: the host opens the file's
// address with the topic as its fragment. False when the host could not hand it on.
bool ShowHelpTopic(const QString& topic);

// Opens a help page of a folder of pages ("<program folder>/help") in its program; a
// message that names the folder when the page is not there, another when it could not be
// opened. True when it was handed on.
bool ShowHelpPage(const QString& folder, const QString& topic);

// Gives a dialog the context-help button of its caption: after the button, a click on
// any control of the dialog calls show (which shows the dialog's topic).
void EnableContextHelp(QWidget* dialog, std::function<void()> show);

} // namespace dlg
