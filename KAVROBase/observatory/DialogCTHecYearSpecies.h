// Options of the cross tables of hectares (or ranked hectares) of one observatory versus
// years: the observatory, the kind of identifiers and the identifiers, the years, the plot
// size, the kind of data, and a list of records instead of a cross table. Reads the
// observatories and their plot sizes from the current database; writes nothing.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogCTHecYearSpecies : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogCTHecYearSpecies(QWidget* parent = nullptr);
    ~CDialogCTHecYearSpecies() override;

    QString m_strTitle, m_strHeading, m_strHeading2, m_strInfo;
    int m_nHelpTopic = -1;          // negative hides Help
    QString m_strObservatory, m_strIdKind, m_strHectares, m_strYears, m_strPlotSize, m_strKindOfData;
    int m_bListOfRecords = 0;

    // The short description of a kind of data; empty for one without.
    static QString ShortDescription(const QString& kindOfData);
    // A new observatory chosen from its list; a new kind of data chosen.
    void OnSelchangeObservatory(int index);
    void OnSelchangeKindOfData();
    QComboBox* Combo(int id) const;
    QLabel* Description() const { return m_pDescription; }
    QPushButton* HelpButton() const { return m_pHelp; }

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void SelectPlotSize();

    QLabel *m_pHeading = nullptr, *m_pHeading2 = nullptr, *m_pInfo = nullptr, *m_pDescription = nullptr;
    QComboBox *m_pObservatory = nullptr, *m_pIdKind = nullptr, *m_pPlotSize = nullptr, *m_pKindOfData = nullptr;
    QLineEdit *m_pHectares = nullptr, *m_pYears = nullptr;
    QCheckBox* m_pListOfRecords = nullptr;
    QPushButton* m_pHelp = nullptr;
};
