// The status bar of a main window: the message pane and the indicators of caps lock, num
// lock and scroll lock, which this platform shows disabled.
#pragma once

#include <QString>

class QLabel;
class QMainWindow;

// Fills panes with the four panes of the window's status bar; false when the window has
// no status bar.
bool CreateStatusPanes(QMainWindow& window, QLabel* (&panes)[4], const QString& idleText = QString());
