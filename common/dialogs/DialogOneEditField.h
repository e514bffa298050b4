// Asks for one text typed into one edit field, with up to three check boxes and a
// Preview box. Typing stops at the visible width of the field. The dialog validates
// nothing: the caller checks the value it reads.
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the message, 1448 the value, 1485
// Preview, 2217 to 2219 the check boxes.
#pragma once

#include "platform/DialogBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogOneEditField : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogOneEditField(QWidget* parent = nullptr);
    ~CDialogOneEditField() override;

    int m_bCheckOne = 0, m_bCheckTwo = 0, m_bCheckThree = 0;   // in and out
    QString m_strValue;              // in and out
    QString m_strNote;               // text under the field
    QString m_strInfo;               // message of 1098
    QString m_strHelpTopic;          // empty hides Help
    int m_nWindowHeight = 0;         // > 0: window at (10, 10), 430 wide, this high
    QString m_strCaption;
    int m_bPreview = 0;              // in and out
    int m_bShowPreview = 0;
    QString m_strPreview = QStringLiteral("Preview");
    QString m_strCheckOne = QStringLiteral("Checkbox one");
    QString m_strCheckTwo = QStringLiteral("Checkbox two");
    QString m_strCheckThree = QStringLiteral("Checkbox three");
    bool m_bShowCheckOne = false, m_bShowCheckTwo = false, m_bShowCheckThree = false;

    QLineEdit* ValueEdit() const { return m_pValue; }

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QLabel* m_pInfo = nullptr;
    QLabel* m_pNote = nullptr;
    QLineEdit* m_pValue = nullptr;
    QPushButton* m_pHelp = nullptr;
    QCheckBox* m_pPreview = nullptr;
    QCheckBox* m_pCheck[3] = {nullptr, nullptr, nullptr};
};
