// The dialog of "Set field entries": a field of the current table in the first list, and
// the value every record of the filter is to receive: a pick list of terms (a table of
// defined terms or a built-in list), "true"/"false", or an edit field; text fields may
// append or prepend the value with a separator. A check box asks for a backup.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1459 and 1461 the labels, 1041 the fields,
// 1044 the value list, 2206 the typed value, 2209 Append, 2210 Prepend, 2211 and 2213 the
// separators (labels 2212, 2214), 2250 Backup, 1098 the info text.
#pragma once

#include "platform/DialogBase.h"

#include <functional>

class CTableau;
namespace dao {
class Recordset;
}
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogSetFieldEntry : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogSetFieldEntry(QWidget* parent = nullptr);
    ~CDialogSetFieldEntry() override;

    // Rows 0 ... m_nFieldCount - 1: 0 caption, 1 bracketed field name, 2 DAO type (long),
    // 3 label kind (long). Must outlive the dialog.
    const CTableau* m_pFields = nullptr;
    int m_nFieldCount = 0;
    int m_nFieldIndex = 0;            // chosen row of the field list
    int m_nTermIndex = 0;             // chosen entry of the value list; -1: typed value
    QString m_strValue;               // out: the value to set
    QString m_strFreeValue;           // the typed value (2206)
    QString m_strTermText;            // text of the value list (1044)
    QString m_strFieldText;           // text of the field list (1041)
    int m_bAppend = 0;
    int m_bPrepend = 0;
    int m_nAppendSeparatorIndex = 0;
    int m_nPrependSeparatorIndex = 0;
    QString m_strAppendSeparator;     // out: text of 2211
    QString m_strPrependSeparator;    // out: text of 2213
    bool m_bShowTermList = false;
    bool m_bShowFreeValue = false;
    bool m_bOfferAppend = false;
    bool m_bOfferPrepend = false;
    QString m_strCaption;
    QString m_strLabelOne;
    QString m_strLabelTwo;
    QString m_strHelpTopic;           // empty hides Help
    int m_bBackup = 1;
    QString m_strBackupCaption = QStringLiteral("Backup");
    bool m_bOfferBackup = true;
    QString m_strInfo;
    QString m_strBaseInfo;
    // Fills the value list with the terms of a table of defined terms (the set is open);
    // given by the caller. Unset, such a field offers no terms.
    std::function<void(QComboBox* list, dao::Recordset* terms)> m_fnFillTerms;

    // An option that is not offered also clears its check box.
    void SetOptions(bool showTermList, bool showFreeValue, bool offerAppend, bool offerPrepend);

    // Handlers of the controls.
    void OnSelChangeField();
    void OnSelChangeTerm();
    void OnChangeFreeValue();
    void OnAppend();
    void OnPrepend();
    void OnSelChangeAppendSeparator();
    void OnSelChangePrependSeparator();
    void OnHelp();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void FromControls();
    void Transfer();
    void ShowValueControls();
    void FillSeparatorList(QComboBox* list);
    void FillTermList(const QString& field);
    static void SelectText(QComboBox* list, const QString& text);

    QLabel* m_pLabelOne = nullptr;
    QLabel* m_pLabelTwo = nullptr;
    QLabel* m_pInfo = nullptr;
    QComboBox* m_pFieldList = nullptr;
    QComboBox* m_pTermList = nullptr;
    QLineEdit* m_pFreeValue = nullptr;
    QCheckBox* m_pAppend = nullptr;
    QCheckBox* m_pPrepend = nullptr;
    QLabel* m_pAppendLabel = nullptr;
    QLabel* m_pPrependLabel = nullptr;
    QComboBox* m_pAppendSeparator = nullptr;
    QComboBox* m_pPrependSeparator = nullptr;
    QPushButton* m_pHelp = nullptr;
    QCheckBox* m_pBackup = nullptr;
    bool m_bQuiet = false;            // controls are written by the dialog itself
};
