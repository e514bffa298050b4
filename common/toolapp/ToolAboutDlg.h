// The about box the tools share: the title, the program's and the database's version lines
// and the pieces the tools build their boxes from.
#pragma once

#include "platform/DialogBase.h"

#include <QString>
#include <functional>

class QBoxLayout;
class QVBoxLayout;

class CToolAboutDlg : public ui::DialogBase {
    Q_OBJECT
public:
    enum : int {
        IDC_PROGRAM_VERSION = 1885,
        IDC_DATABASE_VERSION = 1886,
        IDC_DESCRIPTION = 1887,
        IDC_DISCLAIMER = 1888,
    };

    QString m_strProgramVersion;
    QString m_strDatabaseVersion;

protected:
    // Titled "Information about <programName>".
    CToolAboutDlg(const QString& programName, QWidget* parent);

    // "<programName> Version: <version>" and the structure version of the database.
    void SetVersions(const QString& version);
    // The two version lines, one below the other.
    void AddVersionLabels(QBoxLayout* layout);
    // The program's icon (when it has one) beside the version lines.
    void AddHeader(QVBoxLayout* layout);
    // A wrapped text; id 0: none.
    void AddText(QVBoxLayout* layout, const QString& text, int id = 0);
    // The warranty disclaimer.
    void AddDisclaimer(QVBoxLayout* layout);
    // A button that does not take the return key.
    void AddButton(QVBoxLayout* layout, int id, const QString& caption, std::function<void()> onClick);
    // The OK button that closes the box.
    void AddOkBox(QVBoxLayout* layout);

    void ToControls() override;

    bool m_built = false;

private:
    QString m_programName;
};
