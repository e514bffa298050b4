// Asks for a typed confirmation word before a destructive operation. The dialog only
// collects the text; the caller names the word in its texts and compares m_strWord with
// it after OK.
//
// Control numbers: 1 OK, 2 Cancel, 1095 the heading, 1448 the word (password
// characters), 1098 the info text.
#pragma once

#include "platform/DialogBase.h"

class QLabel;
class QLineEdit;

class CDialogOnePassWord : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogOnePassWord(QWidget* parent = nullptr);
    ~CDialogOnePassWord() override;

    QLineEdit* m_editWord = nullptr;    // field 1448; it has the focus at opening
    QString m_strWord;                  // the typed text, out
    QString m_strInfo;                  // text of 1098
    QString m_strHeading;               // text of 1095
    QString m_strCaption;               // window caption

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QLabel* m_pHeading = nullptr;
    QLabel* m_pInfo = nullptr;
};
