// The parameters of simulated species records: an observatory, a plot size of its plots,
// a date and rows of species names with their probabilities of occurrence. The rows can be
// saved to and loaded from a parameter file ("SimulateSpecies.txt"); the last entries are
// kept in the profile section "SimulateSpecies". Reads the database only to fill its lists.
#pragma once

#include "platform/DialogBase.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogSimulateSpecies : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogSimulateSpecies(QWidget* parent = nullptr);
    ~CDialogSimulateSpecies() override;

    QString m_Intro;
    QString m_Date;
    QString m_ObsID;
    double m_PlotSize = 0.0;
    int m_RowCount = 0;
    QStringList m_SpeciesNames;
    QList<double> m_Probabilities;

    // --- what the user does (the tests call them too) ---
    bool AddRow();
    void RemoveRow();
    void SelectObservatory(const QString& id);
    void OnLoad();
    void OnSave();
    // Reads a parameter file; a refused file changes nothing. False after its message.
    bool LoadFile(const QString& path);
    // Writes the parameter file of the rows (nothing with no row).
    bool WriteFile(const QString& path);
    QComboBox* SpeciesList(int row) const;
    QLineEdit* ProbabilityEdit(int row) const;
    QComboBox* Observatories() const { return m_pObservatories; }
    QComboBox* PlotSizes() const { return m_pPlotSizes; }
    QLineEdit* DateEdit() const { return m_pDate; }

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    struct Row {
        QComboBox* species = nullptr;
        QLineEdit* probability = nullptr;
    };
    void BuildFixedControls();
    void TakeRows();
    void Resize(bool added = false);
    void SelectPlotSize(double size, bool orDefault);
    int ObservatoryIndex(const QString& id) const;
    QString DefaultFileName() const;

    std::vector<Row> m_rows;
    QLabel* m_pIntro = nullptr;
    QComboBox* m_pObservatories = nullptr;
    QComboBox* m_pPlotSizes = nullptr;
    QLineEdit* m_pDate = nullptr;
    QPushButton* m_pLoad = nullptr;
    QPushButton* m_pSave = nullptr;
    bool m_built = false;
    bool m_hasObservatories = false;
};
