// Confirmation of the removal of all records of the current filter: an explanation, a
// Help button, an option box (the callers label it "Backup" and tick it) and the typed
// confirmation word, which the caller compares after OK.
//
// Control numbers: 1 OK, 2 Cancel, 1098 the explanation, 9 Help, 1485 the option box,
// 1448 the word (password characters).
#pragma once

#include "platform/DialogBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogDeleteAll : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogDeleteAll(QWidget* parent = nullptr);
    ~CDialogDeleteAll() override;

    QCheckBox* m_btnPreview = nullptr;  // option box 1485
    QPushButton* m_btnHelp = nullptr;   // Help, 9
    QString m_strInfo;                  // explanation in 1098
    int m_bPreview = 0;                 // state of 1485, in and out
    QString m_strHelpTopic;             // topic page of Help
    QString m_strWord;                  // the typed text, out
    QString m_strCaption;               // window caption
    QString m_strPreview = QStringLiteral("Preview");   // label of 1485
    bool m_bShowPreview = false;        // show 1485

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QLabel* m_pInfo = nullptr;
    QLineEdit* m_pWord = nullptr;
};
