// Options of a list analysis: a message, one labelled value with a note, a Preview box
// and up to four check boxes, the third with a value field of its own (always shown).
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the message, 1448 the value, 1463 the
// value beside check box three, 1485 Preview, 2217 to 2220 the check boxes.
#pragma once

#include "dialogs/DialogWithOptions.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CDialogForLists : public CDialogWithOptions {
    Q_OBJECT
public:
    explicit CDialogForLists(QWidget* parent = nullptr);
    ~CDialogForLists() override;

    QString m_strValue;                                  // 1448, in and out
    QString m_strValueTwo;                               // 1463, in and out
    QString m_strNote = QStringLiteral("Information");   // under the value
    QString m_strLabel = QStringLiteral("Label");        // above the value
    QString m_strHelpTopic;                              // empty hides Help

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QLabel* m_pNote = nullptr;
    QLabel* m_pLabel = nullptr;
    QLineEdit* m_pValue = nullptr;
    QLineEdit* m_pValueTwo = nullptr;
    QPushButton* m_pHelp = nullptr;
};
