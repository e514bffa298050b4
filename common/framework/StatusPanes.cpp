#include "StatusPanes.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

bool CreateStatusPanes(QMainWindow& window, QLabel* (&panes)[4], const QString& idleText)
{
    QStatusBar* bar = window.statusBar();
    if (!bar)
        return false;
    panes[0] = new QLabel(idleText, bar);
    bar->addWidget(panes[0], 1);
    const char* indicators[3] = {"UF", "NUM", "RF"};
    for (int i = 0; i < 3; ++i) {
        panes[i + 1] = new QLabel(QString::fromLatin1(indicators[i]), bar);
        panes[i + 1]->setEnabled(false);   // the keys' states are not shown on this platform
        bar->addPermanentWidget(panes[i + 1]);
    }
    return true;
}
