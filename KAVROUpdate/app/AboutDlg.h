// The about box of KAVROUpdate: program and database versions, what the tool does, the
// warranty disclaimer, mail to support and developer, and the project's web page.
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
        IDC_SUPPORT = 2231,
        IDC_WEB = 2232,
        IDC_DEVELOPER = 1189,
    };

    explicit CAboutDlg(QWidget* parent = nullptr);

    QString m_strProgramVersion;
    QString m_strDatabaseVersion;

    // The buttons: a mail to support, the project's web page, a mail to the developer.
    void OnSupportMail();
    void OnWebPage();
    void OnDeveloperMail();

protected:
    void OnInitDialog() override;
    void ToControls() override;

private:
    bool m_built = false;
};
