// Asks for one species, from the list or from a text file, and two fields: one for the
// abscissa and one for the ordinate of a diagram.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1434 the species, 1429 Input from file, 1431
// the file name, 1183 Browse, 1425 the abscissa field, 1433 the ordinate field.
#pragma once

#include "dialogs/ControlsInt.h"
#include "platform/DialogBase.h"

#include <QString>

class CTableau;

class CCrossQueryDialog : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CCrossQueryDialog(QWidget* parent = nullptr);
    ~CCrossQueryDialog() override;

    const CTableau* m_pSpecies = nullptr;   // species names in column 0
    int m_nSpecies = 0;
    const CTableau* m_pFields = nullptr;    // field captions in column 0
    int m_nFields = 0;
    int m_nHelpContext = 0;
    int m_nAbscissa = -1;                   // positions in the lists, in and out
    int m_nOrdinate = -1;
    int m_nSpeciesIndex = -1;
    int m_bInputFromFile = 0;
    QString m_strFileName;

    void OnInputFromFile();
    void OnBrowse();
    // Help: the Help button, F1 and the caption's context-help button.
    void OnHelp();

protected:
    void OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    void ToControls() override;
    bool OnOK() override;

private:
    dlg::SpeciesFileInput m_input;
    QComboBox* m_pAbscissa = nullptr;
    QComboBox* m_pOrdinate = nullptr;
};
