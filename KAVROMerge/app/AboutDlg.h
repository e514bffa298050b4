// The about box of KAVROMerge: program and database versions, a short description, the
// project's web page and a mail link.
#pragma once

#include "toolapp/ToolAboutDlg.h"

class CAboutDlg : public CToolAboutDlg {
    Q_OBJECT
public:
    enum : int {
        IDC_WEB = 1180,
        IDC_MAIL_SUPPORT = 1181,
    };
    static constexpr const char* kWebAddress = "https://www.zelmarin.example/kavrobase";
    static constexpr const char* kSupportAddress = "support@zelmarin.example";

    explicit CAboutDlg(QWidget* parent = nullptr);

    void OnButton(int id);

protected:
    void OnInitDialog() override;
};
