// Explains the Turboveg export and asks for its two files, the species file and the
// relevés file, each with a save dialog behind its "..." button that asks before it
// replaces a file and before it creates one. It proposes the names last used (section
// "Species") or names in the database folder; it writes nothing to the profile itself.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1098 info, 2099 species file with browse 2104,
// 2102 relevés file with browse 2097.
#pragma once

#include "ExportOptionsDialog.h"

#include <QString>

class QLabel;
class QLineEdit;

class CDialogTVExport : public CExportOptionsDialog {
    Q_OBJECT
public:
    explicit CDialogTVExport(QWidget* parent = nullptr);
    ~CDialogTVExport() override;

    QString m_strSpeciesFile;
    QString m_strRelevesFile;
    QString m_strInfo;

    void OnBrowseSpecies();
    void OnBrowseReleves();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void Build() override;
    QString Browse(const QString& current);

    QLabel* m_pInfo = nullptr;
    QLineEdit* m_pSpecies = nullptr;
    QLineEdit* m_pReleves = nullptr;
};
