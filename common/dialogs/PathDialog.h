// The frame of the dialogs that ask for a path: a message at the top left, OK, Cancel and
// Help (hidden without a topic) in a column beside it, and Browse. The path fields and
// what OK checks are the derived dialog's.
#pragma once

#include "platform/DialogBase.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace dlg {

class PathDialog : public ui::DialogBase {
public:
    ~PathDialog() override;

    QString m_strCaption;
    QString m_strInfo;
    QString m_strHelpStem;          // help topic without ".htm"; empty hides Help
    int m_nInfoHeight = 0;          // > 0: the message gets this height

protected:
    PathDialog(QWidget* parent, const QString& caption, const QString& info);
    // The grid with the message and the button column in its first row; Browse goes at the
    // foot of the column when browseInColumn, else the derived dialog places it.
    QGridLayout* MakeGrid(bool browseInColumn);
    // The opening's shared part: the caption, the message's size and Help shown or hidden.
    void InitFrame();

    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pHelp = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QLabel* m_pInfo = nullptr;
};

} // namespace dlg
