// Options of the species-area relationship: an information text, a Preview box and up to
// three further check boxes, each shown or hidden and labelled by the caller.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1098 the information text, 1485 Preview, 2217
// to 2219 the check boxes one to three.
#pragma once

#include "dialogs/DialogWithOptions.h"

#include <QString>

class QPushButton;

class CDialogSpeciesAreal : public CDialogWithOptions {
    Q_OBJECT
public:
    explicit CDialogSpeciesAreal(QWidget* parent = nullptr);
    ~CDialogSpeciesAreal() override;

    int m_nHelpId = -1;                                 // negative hides Help

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QPushButton* m_btnHelp = nullptr;
};

// The options of the species-area list, kept in the profile section
// "CIndividualsSpeciesAreaRelationship" ("Preview", "Diagram", "Squares"); false after
// Cancel, when nothing is stored.
bool AskSpeciesAreaOptions(bool& preview, bool& diagram, bool& squares);
