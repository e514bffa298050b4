// Picks one entry of a list of choices and takes one typed value, with an optional check
// box. The dialog knows nothing of databases: column 0 of each row of the caller's table
// is listed, column 1 of the chosen row is shown beside the list.
//
// Control numbers: 1 OK, 2 Cancel, 1092 the value, 1095 and 1098 the two information
// texts, 1425 the choices, 1487 column 1 of the chosen row, 2114 the check box.
#pragma once

#include "platform/DialogBase.h"

class CTableau;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CDialogSearch : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogSearch(QWidget* parent = nullptr);
    ~CDialogSearch() override;

    QString m_strCaption;
    const CTableau* m_pChoices = nullptr;  // the caller's rows; must outlive the dialog
    int m_nChoices = 0;                    // rows 0 ... m_nChoices - 1 are listed
    int m_nChoice = -1;                    // chosen entry, in and out; -1 none
    QString m_strValue;                    // the typed value, in and out
    QString m_strInfo;                     // text of 1095
    QString m_strInfoTwo;                  // text of 1098
    QString m_strChoiceInfo;               // text of 1487, set by the dialog
    int m_bCheck = 0;                      // check box 2114, in and out
    QString m_strCheckLabel;               // label of 2114; empty hides it

    // Another entry was chosen in the list.
    void OnSelectChoice();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void FromControls();
    QString ChoiceInfo(int row) const;

    QComboBox* m_pList = nullptr;
    QLineEdit* m_pValue = nullptr;
    QLabel* m_pInfo = nullptr;
    QLabel* m_pInfoTwo = nullptr;
    QLabel* m_pChoiceInfo = nullptr;
    QCheckBox* m_pCheck = nullptr;
    bool m_bFilling = false;
};
