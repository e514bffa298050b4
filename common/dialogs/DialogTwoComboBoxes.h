// Picks one item from each of two lists (the first to be exchanged for the second, or two
// fields of a diagram); either list may be sorted by text with its sort box. Positions
// count in the lists as shown.
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the message, 1041 and 1044 the pick
// lists, 1111 and 2222 their sort boxes, 1485 Preview.
#pragma once

#include "platform/DialogBase.h"

class CTableau;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class CDialogTwoComboBoxes : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogTwoComboBoxes(QWidget* parent = nullptr);
    ~CDialogTwoComboBoxes() override;

    QString m_strCaption;
    QString m_strInfo;
    QString m_strLabelOne, m_strLabelTwo;
    int m_nSelectionOne = -1, m_nSelectionTwo = -1;   // in: row to choose; out: position shown
    QString m_strSelectedOne, m_strSelectedTwo;       // results
    const CTableau* m_pItemsOne = nullptr;            // column 0: the items; the caller's
    const CTableau* m_pItemsTwo = nullptr;
    int m_nItemsOne = 0, m_nItemsTwo = 0;
    int m_bShowPreview = 0;
    int m_bPreview = 0;
    QString m_strPreview = QStringLiteral("Preview");
    int m_bShowSortOne = 0, m_bSortOne = 0;
    int m_bShowSortTwo = 0, m_bSortTwo = 0;
    QString m_strHelpTopic;                           // empty hides Help
    int m_nComboRight = 180;

    // Refills a list, sorted or in row order, keeping its chosen text; the new position.
    // A list without a text to keep gets "Error 309289: ..." and position 0.
    int SortPickList(QComboBox* list, const CTableau* items, int rows, bool sorted, int position);

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void Take(int which);

    QLabel* m_pInfo = nullptr;
    QLabel* m_pLabel[2] = {nullptr, nullptr};
    QLabel* m_pIcon = nullptr;
    QComboBox* m_pList[2] = {nullptr, nullptr};
    QCheckBox* m_pSort[2] = {nullptr, nullptr};
    QPushButton* m_pHelp = nullptr;
    QCheckBox* m_pPreview = nullptr;
    bool m_bFilling = false;
};
