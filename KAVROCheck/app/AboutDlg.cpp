#include "AboutDlg.h"

#include "KAVROCheckApp.h"

#include "platform/Host.h"

#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent)
    : CToolAboutDlg(QString::fromLatin1(CKAVROCheckApp::kProgramName), parent)
{
}

void CAboutDlg::OnWebPage()
{
    ui::host().OpenUrl(QString::fromLatin1(CKAVROCheckApp::kWebAddress));
}

void CAboutDlg::OnInitDialog()
{
    SetVersions(QString::fromLatin1(CKAVROCheckApp::kProgramVersion));
    if (!m_built) {
        m_built = true;
        auto* layout = new QVBoxLayout(this);
        AddHeader(layout);
        AddText(layout,
                QStringLiteral(
                    "KAVROCheck compares the structure of a KAVROBase database with the structure "
                    "KAVROBase expects: its tables, fields, indexes and relations. It changes nothing "
                    "in the database and writes what it finds into a log file beside it."),
                IDC_DESCRIPTION);
        AddDisclaimer(layout);
        AddButton(layout, IDC_WEB, QString::fromLatin1(CKAVROCheckApp::kWebAddress),
                  [this] { OnWebPage(); });
        AddOkBox(layout);
        setMinimumWidth(420);
    }
    ToControls();
}
