// The about box of KAVROMerge: program and database versions, a short description, the
// project's web page and a mail link.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class CAboutDlg : public ui::DialogBase {
    Q_OBJECT
public:
    enum : int {
        IDC_PROGRAM_VERSION = 1885,
        IDC_DATABASE_VERSION = 1886,
        IDC_WEB = 1180,
        IDC_MAIL_SUPPORT = 1181,
    };
    static constexpr const char* kWebAddress = "https://www.zelmarin.example/kavrobase";
    static constexpr const char* kSupportAddress = "support@zelmarin.example";

    explicit CAboutDlg(QWidget* parent = nullptr);

    QString m_strProgramVersion;
    QString m_strDatabaseVersion;

    void OnButton(int id);

protected:
    void OnInitDialog() override;
    void ToControls() override;

private:
    bool m_built = false;
};
