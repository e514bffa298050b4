// Options of the cover indices versus years per observatory: the observatory, the
// species level, one plot size and any number of the 15 taxon attributes. Built in code;
// keeps its choices in the caller's profile section.
#pragma once

#include "ObservatoryDialogBase.h"

#include <QString>
#include <array>
#include <map>

class CTableau;
class QCheckBox;
class QComboBox;
class QRadioButton;

class CDialogCoverPerObs : public CObservatoryDialogBase {
    Q_OBJECT
public:
    explicit CDialogCoverPerObs(QWidget* parent = nullptr);
    ~CDialogCoverPerObs() override;

    // Results after OK, besides the observatory and the preview (a preview captioned
    // "Backup" starts ticked).
    std::array<bool, 15> m_bAttributes{};
    int m_nSpeciesLevel = 8;
    int m_nPlotSizeCode = -1;

    // What the user does: a click on a button or box (1000, 1001, 2001-2004, 3000-3014,
    // 1485).
    void Click(int id);
    QWidget* Control(int id) const;

protected:
    void OnInitDialog() override;
    bool OnOK() override;

private:
    void BuildControls();

    std::map<int, QRadioButton*> m_buttons;
    std::map<int, QCheckBox*> m_boxes;
    bool m_bBuilt = false;
};
