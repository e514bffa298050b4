// Asks for two whole numbers: the first stepped with a spin control and previewed on a
// sample text (the sample without its first characters), the second typed. Both are kept
// in the profile on OK unless the caller keeps them itself.
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the message, 1000 the spin control,
// 1001 and 1002 the numbers, 1003 and 1004 their labels, 1005 the sample.
#pragma once

#include "platform/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class CDialogOneSpinField : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogOneSpinField(QWidget* parent = nullptr);
    ~CDialogOneSpinField() override;

    QString m_strCaption;
    QString m_strInfo;
    QString m_strLabelOne, m_strLabelTwo;   // an empty second label hides the second number
    int m_nFieldOne = 0, m_nFieldTwo = 0;   // out ("FieldOne", "FieldTwo")
    QString m_strSample;                    // empty hides the sample
    QString m_strHelpStem;                  // help topic without ".htm"; empty hides Help
    QString m_strSection;                   // empty: "DialogOneSpinField"
    bool m_bRemember = true;                // false: starts from the caller's numbers, keeps nothing

    // One step of the spin control: delta 1 counts down (never below 0), -1 up.
    void OnSpinStep(int delta);

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;
    // The arrow keys in the first number step it as the spin control does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSample(int cut);

    QString m_strCallerSample;
    QLabel* m_pInfo = nullptr;
    QLabel* m_pSample = nullptr;
    QLabel* m_pLabelOne = nullptr;
    QLabel* m_pLabelTwo = nullptr;
    QLineEdit* m_pFieldOne = nullptr;
    QLineEdit* m_pFieldTwo = nullptr;
    QWidget* m_pSpin = nullptr;
    QPushButton* m_pHelp = nullptr;
};
