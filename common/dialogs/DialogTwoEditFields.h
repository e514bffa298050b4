// Asks for two texts at once: an explanation and two labelled edit fields.
//
// Control numbers: 1 OK, 2 Cancel, 1098 the explanation, 1459 and 1461 the labels, 1448
// the first text, 1450 the second.
#pragma once

#include "platform/DialogBase.h"

class QLabel;
class QLineEdit;

class CDialogTwoEditFields : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogTwoEditFields(QWidget* parent = nullptr);
    ~CDialogTwoEditFields() override;

    QLineEdit* m_editTwo = nullptr;   // field 1450
    QLineEdit* m_editOne = nullptr;   // field 1448
    QString m_strOne;                 // in and out
    QString m_strTwo;                 // in and out
    QString m_strInfo;
    QString m_strLabelOne;
    QString m_strLabelTwo;
    QString m_strCaption;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QLabel* m_pInfo = nullptr;
    QLabel* m_pLabelOne = nullptr;
    QLabel* m_pLabelTwo = nullptr;
};
