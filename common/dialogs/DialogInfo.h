// The general message and confirmation dialog: a caption, a text of several lines, OK,
// an optional Cancel, an optional Help button on a topic page, an optional icon and up to
// five check boxes whose states the caller reads back after OK.
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the text, 1485 the option box
// ("Preview" unless relabelled), 2217 to 2220 the check boxes one to four.
#pragma once

#include "platform/DialogBase.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QGridLayout;
class QVBoxLayout;

class CDialogInfo : public ui::DialogBase {
    Q_OBJECT
public:
    // Icon codes of m_nIcon.
    static constexpr int kIconInformation = 64;
    static constexpr int kIconQuestion = 32;

    explicit CDialogInfo(QWidget* parent = nullptr);
    ~CDialogInfo() override;

    QString m_strInfo;              // the message (static 1098)
    int m_bPreview = 0;             // state of 1485, in and out
    int m_bCheckOne = 0;            // states of 2217 to 2220, in and out
    int m_bCheckTwo = 0;
    int m_bCheckThree = 0;
    int m_bCheckFour = 0;
    QString m_strHelpTopic;         // topic page; empty: no Help button
    int m_nIcon = 0;                // 64 information, 32 question, else no icon
    QString m_strCaption;           // window caption
    QString m_strPreview = QStringLiteral("Preview");
    QString m_strCheckOne = QStringLiteral("Checkbox one");
    QString m_strCheckTwo = QStringLiteral("Checkbox two");
    QString m_strCheckThree = QStringLiteral("Checkbox three");
    QString m_strCheckFour = QStringLiteral("Checkbox four");
    int m_nInfoHeight = 0;          // > 0: the message gets this height, boxes follow it
    bool m_bShowPreview = false;
    bool m_bShowCheckOne = false;
    bool m_bShowCheckTwo = false;
    bool m_bShowCheckThree = false;
    bool m_bShowCheckFour = false;
    bool m_bShowCancel = true;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QLabel* m_pInfo = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pHelp = nullptr;
    QCheckBox* m_pPreview = nullptr;
    QCheckBox* m_pCheck[4] = {};
    QLabel* m_pIcon = nullptr;
    QGridLayout* m_pGrid = nullptr;
};
