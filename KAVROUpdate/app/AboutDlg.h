// The about box of KAVROUpdate: program and database versions, what the tool does, the
// warranty disclaimer, mail to support and developer, and the project's web page.
#pragma once

#include "toolapp/ToolAboutDlg.h"

class CAboutDlg : public CToolAboutDlg {
    Q_OBJECT
public:
    enum : int {
        IDC_SUPPORT = 2231,
        IDC_WEB = 2232,
        IDC_DEVELOPER = 1189,
    };

    explicit CAboutDlg(QWidget* parent = nullptr);

    // The buttons: a mail to support, the project's web page, a mail to the developer.
    void OnSupportMail();
    void OnWebPage();
    void OnDeveloperMail();

protected:
    void OnInitDialog() override;
};
