// Options of the richness of observatories versus years: the observatory entry and one
// choice each of species process status, plot size, result presentation, taxon attribute
// and taxon level. Built in code; keeps its choices in the caller's profile section.
#pragma once

#include "platform/DialogBase.h"

#include <QString>
#include <map>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CDialogRichnessOfObs : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogRichnessOfObs(QWidget* parent = nullptr);
    ~CDialogRichnessOfObs() override;

    // Set by the caller.
    QString m_strSection;
    QString m_strInfo;
    QString m_strHelpTopic;
    QString m_strCaption;
    int m_bShowPreview = 0;
    QString m_strPreviewCaption = QStringLiteral("Preview");

    // Results after OK.
    QString m_strEntry;
    int m_bPreview = 0;
    int m_nStatus = 8;
    int m_nPlotSize = -1;
    int m_nAttribute = -1;
    int m_nLevel = -1;
    int m_nPresentation = -1;

    // A click on a choice (status 1000-1002, plot size 2001-2005, presentation 2010-2011,
    // attribute 3001-3014, level 4000-4007), as the user makes it.
    void Choose(int id);
    QRadioButton* Choice(int id) const;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void UpdateWorkNames();
    bool Checked(int id) const;

    std::map<int, QRadioButton*> m_choices;
    QLineEdit* m_pEntry = nullptr;
    QCheckBox* m_pPreview = nullptr;
    QPushButton* m_pHelp = nullptr;
};
