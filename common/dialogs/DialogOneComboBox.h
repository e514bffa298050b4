// Picks one item of the caller's list (column 0 shown, column 1 its value), optionally
// sorted by text, with up to two edit fields, two check boxes and a Preview box. The
// state is kept in the caller's profile section on OK.
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the message, 1041 the pick list,
// 1111 the sort box, 1448 and 1450 the edit fields, 1485 Preview, 2217 and 2218 the check
// boxes.
#pragma once

#include "platform/DialogBase.h"
#include "tableau/Tableau.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogOneComboBox : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogOneComboBox(QWidget* parent = nullptr);
    ~CDialogOneComboBox() override;

    const CTableau* m_pItems = nullptr;   // the caller's rows 0 ... m_nItems - 1
    int m_nItems = 0;
    int m_nSortByName = 0;                // the list shows the items sorted by text
    int m_nSelection = -1;                // chosen row of the list as shown
    QString m_strCaption;
    QString m_strInfo;
    QString m_strSortLabel;
    QString m_strComboNote;
    QString m_strHelpTopic;               // empty hides Help
    QString m_strSection;                 // profile section of the dialog's state
    QString m_strSelectedText;            // result: column 0 of the chosen row
    QString m_strSelectedValue;           // result: column 1 of the chosen row
    int m_bPreview = 0, m_bCheckOne = 0, m_bCheckTwo = 0;
    int m_bShowPreview = 0, m_bShowCheckOne = 0, m_bShowCheckTwo = 0;
    QString m_strPreview = QStringLiteral("Preview");
    QString m_strCheckOne = QStringLiteral("Checkbox one");
    QString m_strCheckTwo = QStringLiteral("Checkbox two");
    int m_bShowSort = 0;
    int m_bCheckTwoOn = 0;                // check box two starts checked
    int m_nComboTop = 0;
    int m_bShowEditOne = 0, m_bShowEditTwo = 0;
    QString m_strEditOneLabel, m_strEditTwoLabel;
    QString m_strEditOne, m_strEditTwo;

    void OnSelectionChange();
    void OnSortClick();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    const CTableau& InUse() const;
    void FillList();
    void TakeSelection(int index);

    CTableau m_sorted;
    QLabel* m_pInfo = nullptr;
    QLabel* m_pSortLabel = nullptr;
    QLabel* m_pIcon = nullptr;
    QLabel* m_pNote = nullptr;
    QLabel* m_pEditOneLabel = nullptr;
    QLabel* m_pEditTwoLabel = nullptr;
    QComboBox* m_pList = nullptr;
    QCheckBox* m_pSort = nullptr;
    QLineEdit* m_pEditOne = nullptr;
    QLineEdit* m_pEditTwo = nullptr;
    QPushButton* m_pHelp = nullptr;
    QCheckBox* m_pPreview = nullptr;
    QCheckBox* m_pCheckOne = nullptr;
    QCheckBox* m_pCheckTwo = nullptr;
    bool m_bFilling = false;
};
