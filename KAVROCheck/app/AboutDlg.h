// The about box of KAVROCheck: program and database versions, what the tool does, the
// warranty disclaimer and the project's web page.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class CAboutDlg : public ui::DialogBase {
    Q_OBJECT
public:
    enum : int {
        IDC_PROGRAM_VERSION = 1885,
        IDC_DATABASE_VERSION = 1886,
        IDC_DESCRIPTION = 1887,
        IDC_DISCLAIMER = 1888,
        IDC_WEB = 1180,
    };

    explicit CAboutDlg(QWidget* parent = nullptr);

    QString m_strProgramVersion;
    QString m_strDatabaseVersion;

    // The web-page button: opens the project's web page.
    void OnWebPage();

protected:
    void OnInitDialog() override;
    void ToControls() override;

private:
    bool m_built = false;
};
