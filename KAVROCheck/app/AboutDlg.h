// The about box of KAVROCheck: program and database versions, what the tool does, the
// warranty disclaimer and the project's web page.
#pragma once

#include "toolapp/ToolAboutDlg.h"

class CAboutDlg : public CToolAboutDlg {
    Q_OBJECT
public:
    enum : int {
        IDC_WEB = 1180,
    };

    explicit CAboutDlg(QWidget* parent = nullptr);

    // The web-page button: opens the project's web page.
    void OnWebPage();

protected:
    void OnInitDialog() override;
};
