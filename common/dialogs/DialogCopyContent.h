// Chooses a from-field and a to-field of a table and, for a textual to-field, whether the
// from-value is appended or prepended to its text and with which separator; and whether
// a backup is made first.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1098 the explanation, 1459 and 1461 the labels
// of the lists, 1041 the from-list, 1044 the to-list, 2209 Append with its separator
// label 2212 and pick list 2211, 2210 Prepend with 2214 and 2213, 2250 Backup.
#pragma once

#include "platform/DialogBase.h"

#include <QStringList>

class CTableau;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class CDialogCopyContent : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogCopyContent(QWidget* parent = nullptr);
    ~CDialogCopyContent() override;

    // The separator pick list, in order.
    static QStringList SeparatorEntries();

    // Field catalogs of the caller: column 0 the caption; the to-list also column 10 the
    // label kind and column 11 the type class.
    const CTableau* m_pTableauFrom = nullptr;
    int m_nRowsFrom = 0;
    const CTableau* m_pTableauTo = nullptr;
    int m_nRowsTo = 0;

    QString m_strCaption;
    QString m_strInfo;
    QString m_strLabelOne;
    QString m_strLabelTwo;
    QString m_strHelpTopic;             // empty hides Help
    int m_nIndexFrom = -1;              // chosen positions, in and out
    int m_nIndexTo = -1;
    QString m_strTargetCaption;         // out: caption of the chosen to-field
    int m_bAppend = 0;
    int m_bPrepend = 0;
    int m_nSeparatorAppendIndex = 0;    // positions in the separator lists, in and out
    int m_nSeparatorPrependIndex = 0;
    QString m_strSeparatorAppend;       // out: the separator texts (typed or chosen)
    QString m_strSeparatorPrepend;
    int m_bBackup = 1;
    bool m_bShowBackup = true;
    QString m_strBackup = QStringLiteral("Backup");
    // Whether the chosen to-field takes appended or prepended text (set by the target check).
    bool m_bAppendAllowed = true;
    bool m_bPrependAllowed = true;

    // Events of the controls.
    void OnTargetChanged();
    void OnAppendClicked();
    void OnPrependClicked();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void CheckTarget();
    void ShowSeparators();
    void ReadControls();

    QLabel* m_pInfo = nullptr;
    QLabel* m_pLabelOne = nullptr;
    QLabel* m_pLabelTwo = nullptr;
    QComboBox* m_pFrom = nullptr;
    QComboBox* m_pTo = nullptr;
    QCheckBox* m_pAppend = nullptr;
    QCheckBox* m_pPrepend = nullptr;
    QLabel* m_pAppendLabel = nullptr;
    QLabel* m_pPrependLabel = nullptr;
    QComboBox* m_pAppendSeparator = nullptr;
    QComboBox* m_pPrependSeparator = nullptr;
    QCheckBox* m_pBackup = nullptr;
    QPushButton* m_pHelp = nullptr;
    bool m_bFilled = false;
    bool m_bFilling = false;
};
