// One choice out of up to four (group one) and one out of up to two (group two), with a
// Preview box. The marks are read from the caller's profile section at opening and
// written back on OK only.
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the message, 1485 Preview, 1001 to
// 1004 group one, 2001 and 2002 group two, 3001 and 3002 the group titles.
#pragma once

#include "platform/DialogBase.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CDialogRadioButtons : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogRadioButtons(QWidget* parent = nullptr);
    ~CDialogRadioButtons() override;

    QString m_strInfo;
    int m_bPreview = 0;                                   // out
    int m_bRadio11 = 0, m_bRadio12 = 0, m_bRadio13 = 0, m_bRadio14 = 0;   // out
    int m_bRadio21 = 0, m_bRadio22 = 0;                   // out
    QString m_strHelpTopic;                               // empty: no Help button
    QString m_strSection;                                 // profile section of the marks
    QString m_strCaption;
    QString m_strPreview = QStringLiteral("Preview");
    QString m_strRadio11 = QStringLiteral("RadioButton_1_1");
    QString m_strRadio12 = QStringLiteral("RadioButton_1_2");
    QString m_strRadio13 = QStringLiteral("RadioButton_1_3");
    QString m_strRadio14 = QStringLiteral("RadioButton_1_4");
    QString m_strRadio21 = QStringLiteral("RadioButton_2_1");
    QString m_strRadio22 = QStringLiteral("RadioButton_2_2");
    QString m_strGroupOne, m_strGroupTwo;
    int m_nInfoHeight = 100;                              // 0 or less: 100
    bool m_bShowCancel = true;
    bool m_bShowPreview = false;
    bool m_bShowRadio11 = false, m_bShowRadio12 = false, m_bShowRadio13 = false, m_bShowRadio14 = false;
    bool m_bShowRadio21 = false, m_bShowRadio22 = false;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    int* Mark(int k);
    void OnRadioClick(int k);

    QLabel* m_pInfo = nullptr;
    QLabel* m_pGroupOne = nullptr;
    QLabel* m_pGroupTwo = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pHelp = nullptr;
    QCheckBox* m_pPreview = nullptr;
    QRadioButton* m_pRadio[6] = {};
};
