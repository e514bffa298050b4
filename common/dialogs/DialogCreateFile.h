// Asks for a field of the current table and the name of an output file, with an option
// to preview instead of writing.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1098 the explanation, 1425 the field list,
// 1486 the sort box (with its icon 1756), 1431 the file name, 1184 Browse, 1485 the
// option box.
#pragma once

#include "platform/DialogBase.h"
#include "tableau/Tableau.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogCreateFile : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogCreateFile(QWidget* parent = nullptr);
    ~CDialogCreateFile() override;

    // The fields, owned by the caller: rows 0 to m_nItems - 1, column 0 the caption shown,
    // column 1 the value returned.
    CTableau* m_pItems = nullptr;
    int m_nItems = 0;

    int m_bPreview = 0;             // state of 1485, in and out
    bool m_bShowPreview = false;    // show 1485
    int m_nSortByName = 0;          // state of 1486: the list is sorted by caption
    bool m_bShowSort = false;       // show the sort box and its icon
    int m_nSelection = -1;          // index of the chosen entry as shown, in and out
    QString m_strSelectedValue;     // column 1 of the chosen row, out
    QString m_strCaption = QStringLiteral("Select or create file");
    QString m_strInfo;              // explanation
    QString m_strFileName;          // the output file, in and out
    QString m_strPreview = QStringLiteral("Preview");   // label of 1485
    QString m_strHelpTopic;         // topic page; empty hides Help
    bool m_bPreviewInsteadOfFile = false;   // a ticked 1485 disables the file name and Browse

    // Events of the controls.
    void OnBrowse();
    void OnSortClicked();
    void OnPreviewClicked();
    void OnSelectionChanged(int index);

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    const CTableau& TableInUse() const;
    void FillList();
    void EnableFileName();

    QPushButton* m_pHelp = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QCheckBox* m_pPreview = nullptr;
    QCheckBox* m_pSort = nullptr;
    QComboBox* m_pList = nullptr;
    QLineEdit* m_pFileName = nullptr;
    QLabel* m_pInfo = nullptr;
    QLabel* m_pSortIcon = nullptr;
    CTableau m_sorted;              // own copy of the fields, sorted by caption
};
