// Options of the richness analyses per observatory (indices versus years and their box-
// and-whisker parameters): the observatory, one status, plot size and presentation, and
// any number of taxon attributes and levels. Built in code; keeps its choices in the
// caller's profile section.
#pragma once

#include "ObservatoryDialogBase.h"

#include <QString>
#include <array>
#include <map>

class CTableau;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

class CDialogRichnessPerObs : public CObservatoryDialogBase {
    Q_OBJECT
public:
    explicit CDialogRichnessPerObs(QWidget* parent = nullptr);
    ~CDialogRichnessPerObs() override;

    // Set by the caller, besides the shared texts and the list.
    bool m_bOfferPercentAccepted = true;
    bool m_bOfferAllPlots = true;
    bool m_bOfferPresentation = true;

    // Results after OK, besides the observatory and the preview.
    std::array<int, 15> m_bAttributes{};
    std::array<int, 8> m_bLevels{};     // phyla ... work names
    int m_nStatus = 8;
    int m_nPlotSize = -1;
    int m_nPresentation = -1;

    // What the user does: a click on a choice or box (status 1000-1002, plot size
    // 2001-2005, presentation 2010-2011, attributes 3000-3014, levels 4000-4007).
    void Click(int id);
    QWidget* Control(int id) const;

protected:
    void OnInitDialog() override;
    bool OnOK() override;

private:
    void BuildControls();
    void UpdateWorkNames();
    bool Checked(int id) const;

    std::map<int, QRadioButton*> m_choices;
    std::map<int, QCheckBox*> m_boxes;
    bool m_bBuilt = false;
};
