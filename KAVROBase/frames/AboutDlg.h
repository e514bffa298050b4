// The about box: program and database versions, the citation, the project's web page
// and three mail links.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class CAboutDlg : public ui::DialogBase {
    Q_OBJECT
public:
    enum : int {
        IDC_PROGRAM_VERSION = 1885,
        IDC_DATABASE_VERSION = 1886,
        IDC_CITATION = 1887,
        IDC_WEB = 1180,
        IDC_MAIL_SUPPORT = 1181,
        IDC_MAIL_CONTACT_1 = 1182,
        IDC_MAIL_CONTACT_2 = 1189,
    };
    static constexpr const char* kWebAddress = "https://www.zelmarin.example/kavrobase";

    explicit CAboutDlg(QWidget* parent = nullptr);

    QString m_strProgramVersion;
    QString m_strDatabaseVersion;
    QString m_strCitation;

    // The button's command: the web page or a new mail.
    void OnButton(int id);
    static QString MailAddress(int id);
    static QString MailLink(int id);

protected:
    void OnInitDialog() override;
    void ToControls() override;

private:
    bool m_built = false;
};
