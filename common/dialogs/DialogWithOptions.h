// What the message-and-options dialogs share: a caption, a message (1098), the Preview box
// (1485) and up to four check boxes (2217 to 2220). Each box is shown, labelled and checked
// from the members below and read back on OK. A dialog makes the message label and, where
// its tab order wants them, as many check boxes as it offers (the members of the others
// stay unused), and lays the controls out itself.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class QCheckBox;
class QLabel;

class CDialogWithOptions : public ui::DialogBase {
    Q_OBJECT
public:
    ~CDialogWithOptions() override;

    QString m_strInfo;              // the message
    QString m_strCaption;           // window caption
    int m_bPreview = 0;             // in and out
    int m_bCheckOne = 0, m_bCheckTwo = 0, m_bCheckThree = 0, m_bCheckFour = 0;   // in and out
    QString m_strPreview = QStringLiteral("Preview");
    QString m_strCheckOne = QStringLiteral("Checkbox one");
    QString m_strCheckTwo = QStringLiteral("Checkbox two");
    QString m_strCheckThree = QStringLiteral("Checkbox three");
    QString m_strCheckFour = QStringLiteral("Checkbox four");
    bool m_bShowPreview = false;
    bool m_bShowCheckOne = false, m_bShowCheckTwo = false, m_bShowCheckThree = false, m_bShowCheckFour = false;

protected:
    explicit CDialogWithOptions(QWidget* parent);

    // Makes the Preview box and `checks` check boxes (at most four).
    void MakeOptionBoxes(int checks);

    void ShowOptionBoxes();
    void LabelOptionBoxes();
    void MarkOptionBoxes();
    void ReadOptionBoxes();

    QLabel* m_pInfo = nullptr;
    QCheckBox* m_pPreview = nullptr;
    QCheckBox* m_pCheck[4] = {nullptr, nullptr, nullptr, nullptr};   // the first `checks` made

private:
    int m_nChecks = 0;
};
