// Options of the cover indices versus years per observatory: the observatory, the
// species level, one plot size and any number of the 15 taxon attributes. Built in code;
// keeps its choices in the caller's profile section.
#pragma once

#include "platform/DialogBase.h"

#include <QString>
#include <array>
#include <map>

class CTableau;
class QCheckBox;
class QComboBox;
class QRadioButton;

class CDialogCoverPerObs : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogCoverPerObs(QWidget* parent = nullptr);
    ~CDialogCoverPerObs() override;

    // Set by the caller.
    QString m_strTitle, m_strText, m_strLabelOne, m_strLabelTwo, m_strHelpTopic, m_strSection;
    const CTableau* m_pObservatories = nullptr;   // column 0 shown, column 1 identifier
    int m_nObservatories = 0;
    bool m_bShowPreview = false;
    QString m_strPreviewLabel = QStringLiteral("Preview");
    int m_nComboTop = 0;

    // Results after OK.
    int m_nSelection = -1;
    QString m_strSelectedText, m_strSelectedID;
    bool m_bPreview = false;
    std::array<bool, 15> m_bAttributes{};
    int m_nSpeciesLevel = 8;
    int m_nPlotSizeCode = -1;

    // What the user does: a click on a button or box (1000, 1001, 2001-2004, 3000-3014,
    // 1485), a new observatory chosen from the list.
    void Click(int id);
    void SelectObservatory(int row);
    QWidget* Control(int id) const;

protected:
    void OnInitDialog() override;
    bool OnOK() override;

private:
    void BuildControls();

    std::map<int, QRadioButton*> m_buttons;
    std::map<int, QCheckBox*> m_boxes;
    QComboBox* m_pList = nullptr;
    QCheckBox* m_pPreview = nullptr;
    bool m_bBuilt = false;
};
