// Asks for one species, from the list or from a text file, with a column width and the
// switches "Plotnumber in column" and "Show cover".
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1769 the species (sorted, editable), 1421
// Input from file, 1643 Show cover, 1431 the file name, 1183 Browse, 1443 the column width
// with its spin control 1774, 1884 Plotnumber in column.
#pragma once

#include "dialogs/ControlsInt.h"
#include "platform/DialogBase.h"

class CTableau;
class QSpinBox;

class CDialogSelect : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogSelect(QWidget* parent = nullptr);
    ~CDialogSelect() override;

    QString m_strCaption;
    const CTableau* m_pSpecies = nullptr;   // species names in column 0
    int m_nSpecies = 0;
    int m_nHelpContext = -1;                // negative hides Help
    QString m_strSpeciesName;
    int m_bInputFromFile = 0;
    QString m_strFileName;
    int m_nColumnWidth = 0;
    int m_bPlotNumberInColumn = 1;
    int m_bShowCover = 0;

    // Events of the controls.
    void OnInputFromFile();
    void OnBrowse();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    dlg::SpeciesFileInput m_input;
    QCheckBox* m_pShowCover = nullptr;
    QSpinBox* m_pWidth = nullptr;
    QCheckBox* m_pPlotNumberInColumn = nullptr;
    QPushButton* m_pHelp = nullptr;
};
