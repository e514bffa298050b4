// Asks for three texts in three unlabelled edit fields. The second member belongs to the
// bottom field and the third to the middle one.
//
// Control numbers: 1 OK, 2 Cancel, 1448 the top field, 1450 the middle, 1463 the bottom.
#pragma once

#include "platform/DialogBase.h"

class QLineEdit;

class CDialogThreeEditFields : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogThreeEditFields(QWidget* parent = nullptr);
    ~CDialogThreeEditFields() override;

    QString m_strFieldOne;     // top field 1448, in and out
    QString m_strFieldTwo;     // bottom field 1463, in and out
    QString m_strFieldThree;   // middle field 1450, in and out

protected:
    void ToControls() override;
    bool OnOK() override;

private:
    QLineEdit* m_pTop = nullptr;
    QLineEdit* m_pMiddle = nullptr;
    QLineEdit* m_pBottom = nullptr;
};
