// Options of the observatory grid: the observatory (those that have plots), one of its
// plot sizes and the attribute the hectare cells show. Reads the observatories and
// their plot sizes from the current database; writes nothing.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogObservatoryGrid : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogObservatoryGrid(QWidget* parent = nullptr);
    ~CDialogObservatoryGrid() override;

    int m_HelpState = -1;   // 0 or above: Help enabled
    QString m_Years, m_Info, m_Heading, m_Heading2, m_ObsID, m_Specify, m_Title, m_PlotSize;

    // The attributes of the cells, in the order of the list.
    static const char* const kAttributes[7];

    // A new observatory chosen from its list.
    void OnSelchangeObservatory(int index);
    QComboBox* Combo(int id) const;
    QPushButton* HelpButton() const { return m_pHelp; }

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void ShowPlotSize();

    QLabel *m_pHeading = nullptr, *m_pHeading2 = nullptr, *m_pInfo = nullptr, *m_pYearsLabel = nullptr;
    QComboBox *m_pObsList = nullptr, *m_pSpecifyList = nullptr, *m_pPlotSizeList = nullptr;
    QLineEdit* m_pYearsEdit = nullptr;
    QPushButton* m_pHelp = nullptr;
};
