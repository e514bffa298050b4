// Chooses the source and the target database of a merge and remembers them in the
// program's settings (section "Databases", "DatabaseOne" the source, "DatabaseTwo" the
// target). A path is remembered only when it names a database of the current structure;
// OK hands both paths to the panel whatever they hold.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class QLineEdit;

class CDialogOpenTwoDatabases : public ui::DialogBase {
    Q_OBJECT
public:
    enum : int {
        IDC_SOURCE = 1431,
        IDC_TARGET = 1432,
        IDC_BROWSE_SOURCE = 1183,
        IDC_BROWSE_TARGET = 1191,
    };

    explicit CDialogOpenTwoDatabases(QWidget* parent = nullptr);

    QString m_strDatabaseOne;   // source
    QString m_strDatabaseTwo;   // target

    void OnBrowseSource();
    void OnBrowseTarget();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    // A chosen file of the current structure goes into the member and the settings.
    void Browse(QString& member, const char* key);

    QLineEdit* m_source = nullptr;
    QLineEdit* m_target = nullptr;
};
