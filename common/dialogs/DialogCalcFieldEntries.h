// The field, the operation and the constant of "Calculate field entries": the caller
// computes and stores the results. The constant is checked as it is typed: a text that is
// no number gives way to the last valid constant after the message; a sign or a point on
// its own waits for the digits, and OK refuses it.
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the message, 1041 the fields, 1111
// their sort box, 1044 the operations, 1448 the constant.
#pragma once

#include "platform/DialogBase.h"

class CTableau;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogCalcFieldEntries : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogCalcFieldEntries(QWidget* parent = nullptr);
    ~CDialogCalcFieldEntries() override;

    int m_nFieldIndex = 0;          // position in the list as shown, in and out
    int m_nOperation = 0;           // 0 +, 1 -, 2 x, 3 /, in and out
    int m_nItems = 0;
    double m_dValue = 0;            // the last valid constant, out
    double m_dValueStart = 0;       // the constant shown at opening
    QString m_strCaption = QStringLiteral("Calculate field entries");
    QString m_strHelpTopic;         // empty hides Help
    const CTableau* m_pItems = nullptr;   // column 0: the captions of the numeric fields
    QString m_strFieldText, m_strOperationText;
    QString m_strSortMode;          // "alphalike" (or empty) sorted, "viewlike" in table order
    QString m_strSelectedText;
    QString m_strInfo = QStringLiteral("Information");

    void OnSortClick();
    void OnValueChanged(const QString& text);

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    bool Sorted() const;
    void FillFieldList();
    void SetValueText(double value);

    QLabel* m_pInfo = nullptr;
    QComboBox* m_pFields = nullptr;
    QComboBox* m_pOperations = nullptr;
    QCheckBox* m_pSort = nullptr;
    QLineEdit* m_pValue = nullptr;
    QPushButton* m_pHelp = nullptr;
    bool m_bFilling = false;
};
