// Asks for one text typed into one edit field, with up to three check boxes and a
// Preview box. Typing stops at the visible width of the field. The dialog validates
// nothing: the caller checks the value it reads.
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the message, 1448 the value, 1485
// Preview, 2217 to 2219 the check boxes.
#pragma once

#include "dialogs/DialogWithOptions.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CDialogOneEditField : public CDialogWithOptions {
    Q_OBJECT
public:
    explicit CDialogOneEditField(QWidget* parent = nullptr);
    ~CDialogOneEditField() override;

    QString m_strValue;              // in and out
    QString m_strNote;               // text under the field
    QString m_strHelpTopic;          // empty hides Help
    int m_nWindowHeight = 0;         // > 0: window at (10, 10), 430 wide, this high

    QLineEdit* ValueEdit() const { return m_pValue; }

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QLabel* m_pNote = nullptr;
    QLineEdit* m_pValue = nullptr;
    QPushButton* m_pHelp = nullptr;
};
