// The parameters of simulated species names: the number of names, how many epithets per
// genus and subspecies and varieties per species at most, and five percentages (sp. and
// cf. names per genus, cf. before the epithet, subspecies, varieties). The caller sets
// and reads the members; the dialog keeps no profile of its own.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;

class CDialogSimulateRecords : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogSimulateRecords(QWidget* parent = nullptr);
    ~CDialogSimulateRecords() override;

    QString m_Title;
    QString m_Heading;
    QString m_Info;
    QString m_NameCount;
    int m_GenusCfProportion = 0;
    int m_GenusSpProportion = 0;
    int m_EpithetCfProportion = 0;
    int m_SspProportion = 0;
    int m_VarProportion = 0;
    int m_EpiPerGenus = 1;
    int m_SspPerSpecies = 0;
    int m_VarPerSpecies = 0;

    // An up-down step of a count (1716, 1452, 1453): +1 lowers it, -1 raises it, within
    // its lower bound; the members are shown again.
    void Step(int spinId, int delta);

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void Build();
    QLabel* m_pHeading = nullptr;
    QLabel* m_pInfo = nullptr;
    QLineEdit* m_pNameCount = nullptr;
    QLineEdit* m_pCounts[3] = {};
    QSlider* m_pSliders[5] = {};
    bool m_built = false;
};
