// Options of the species-area relationship: an information text, a Preview box and up to
// three further check boxes, each shown or hidden and labelled by the caller.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1098 the information text, 1485 Preview, 2217
// to 2219 the check boxes one to three.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

class CDialogSpeciesAreal : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogSpeciesAreal(QWidget* parent = nullptr);
    ~CDialogSpeciesAreal() override;

    QString m_strInfo;
    int m_bPreview = 0;                                 // in and out
    int m_bCheckOne = 0, m_bCheckTwo = 0, m_bCheckThree = 0;   // in and out
    bool m_bShowPreview = false;
    bool m_bShowCheckOne = false, m_bShowCheckTwo = false, m_bShowCheckThree = false;
    QString m_strPreviewLabel = QStringLiteral("Preview");
    QString m_strCheckOneLabel = QStringLiteral("Checkbox one");
    QString m_strCheckTwoLabel = QStringLiteral("Checkbox two");
    QString m_strCheckThreeLabel = QStringLiteral("Checkbox three");
    QString m_strCaption;
    int m_nHelpId = -1;                                 // negative hides Help

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QLabel* m_pInfo = nullptr;
    QCheckBox* m_btnPreview = nullptr;
    QCheckBox* m_btnCheck[3] = {nullptr, nullptr, nullptr};
    QPushButton* m_btnHelp = nullptr;
};

// The options of the species-area list, kept in the profile section
// "CIndividualsSpeciesAreaRelationship" ("Preview", "Diagram", "Squares"); false after
// Cancel, when nothing is stored.
bool AskSpeciesAreaOptions(bool& preview, bool& diagram, bool& squares);
