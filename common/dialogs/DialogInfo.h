// The general message and confirmation dialog: a caption, a text of several lines, OK,
// an optional Cancel, an optional Help button on a topic page, an optional icon and up to
// five check boxes whose states the caller reads back after OK.
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the text, 1485 the option box
// ("Preview" unless relabelled), 2217 to 2220 the check boxes one to four.
#pragma once

#include "dialogs/DialogWithOptions.h"

class QLabel;
class QPushButton;
class QGridLayout;
class QVBoxLayout;

class CDialogInfo : public CDialogWithOptions {
    Q_OBJECT
public:
    // Icon codes of m_nIcon.
    static constexpr int kIconInformation = 64;
    static constexpr int kIconQuestion = 32;

    explicit CDialogInfo(QWidget* parent = nullptr);
    ~CDialogInfo() override;

    QString m_strHelpTopic;         // topic page; empty: no Help button
    int m_nIcon = 0;                // 64 information, 32 question, else no icon
    int m_nInfoHeight = 0;          // > 0: the message gets this height, boxes follow it
    bool m_bShowCancel = true;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pHelp = nullptr;
    QLabel* m_pIcon = nullptr;
    QGridLayout* m_pGrid = nullptr;
};
