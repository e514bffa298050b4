#include "AboutDlg.h"

#include "workspace/Workspace.h"
#include "framework/DataExchange.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle("Information about KAVROBase");
}

QString CAboutDlg::MailAddress(int id)
{
    switch (id) {
    case IDC_MAIL_SUPPORT: return "support@zelmarin.example";
    case IDC_MAIL_CONTACT_1: return "field-data@zelmarin.example";
    case IDC_MAIL_CONTACT_2: return "taxonomy@zelmarin.example";
    default: return QString();
    }
}

QString CAboutDlg::MailLink(int id)
{
    QUrl url("mailto:" + MailAddress(id));
    QUrlQuery query;
    query.addQueryItem("subject", "KAVROBase: <your subject>");
    query.addQueryItem("body", "<Please describe your question here.>");
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void CAboutDlg::OnButton(int id)
{
    if (id == IDC_WEB)
        ui::host().OpenUrl(kWebAddress);
    else if (!MailAddress(id).isEmpty())
        ui::host().OpenUrl(MailLink(id));
}

void CAboutDlg::OnInitDialog()
{
    const QString version = CWorkspace::kProgramVersion;
    m_strProgramVersion = "KAVROBase Version: " + version;
    m_strDatabaseVersion = "Version of the database: 20200811";
    m_strCitation = "Please cite as follows:\nZelmarin project team: KAVROBase, software for "
                    "monitoring of biodiversity and environmental data, version " +
                    version.left(10);
    if (!m_built) {
        m_built = true;
        auto* layout = new QVBoxLayout(this);
        for (int id : {int(IDC_PROGRAM_VERSION), int(IDC_DATABASE_VERSION), int(IDC_CITATION)}) {
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            SetControlId(label, id);
            layout->addWidget(label);
        }
        const std::pair<int, QString> buttons[] = {
            {IDC_WEB, kWebAddress},
            {IDC_MAIL_SUPPORT, "E-Mail: " + MailAddress(IDC_MAIL_SUPPORT)},
            {IDC_MAIL_CONTACT_1, "E-Mail: " + MailAddress(IDC_MAIL_CONTACT_1)},
            {IDC_MAIL_CONTACT_2, "E-Mail: " + MailAddress(IDC_MAIL_CONTACT_2)}};
        for (const auto& [id, text] : buttons) {
            auto* b = new QPushButton(text, this);
            b->setAutoDefault(false);
            SetControlId(b, id);
            const int cmd = id;
            connect(b, &QPushButton::clicked, this, [this, cmd] { OnButton(cmd); });
            layout->addWidget(b);
        }
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        connect(box, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);
        layout->addWidget(box);
    }
    ToControls();
}

void CAboutDlg::ToControls()
{
    if (auto* l = qobject_cast<QLabel*>(FindControl(this, IDC_PROGRAM_VERSION)))
        l->setText(m_strProgramVersion);
    if (auto* l = qobject_cast<QLabel*>(FindControl(this, IDC_DATABASE_VERSION)))
        l->setText(m_strDatabaseVersion);
    if (auto* l = qobject_cast<QLabel*>(FindControl(this, IDC_CITATION)))
        l->setText(m_strCitation);
}
