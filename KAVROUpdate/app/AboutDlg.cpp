#include "AboutDlg.h"

#include "KAVROUpdateApp.h"

#include "framework/DataExchange.h"
#include "functions/TextFunktionen.h"
#include "platform/Host.h"
#include "schema/StructureVersion.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Information about KAVROUpdate"));
}

void CAboutDlg::OnSupportMail()
{
    CTextFunktionen::OpenMailTo(QString::fromLatin1(CKAVROUpdateApp::kSupportAddress),
                                QStringLiteral("KAVROUpdate support request"),
                                QStringLiteral("< - Your message - >"));
}

void CAboutDlg::OnWebPage()
{
    ui::host().OpenUrl(QString::fromLatin1(CKAVROUpdateApp::kWebAddress));
}

void CAboutDlg::OnDeveloperMail()
{
    CTextFunktionen::OpenMailTo(QString::fromLatin1(CKAVROUpdateApp::kDeveloperAddress),
                                QStringLiteral("KAVROUpdate: < - please enter the subject - >"),
                                QStringLiteral("< - Your message - >"));
}

void CAboutDlg::OnInitDialog()
{
    m_strProgramVersion = QStringLiteral("KAVROUpdate Version: ")
                          + QString::fromLatin1(schema::kUpdateToolVersion);
    m_strDatabaseVersion = QStringLiteral("Version of the database: ")
                           + QString::fromLatin1(schema::kCurrentStructure);
    if (!m_built) {
        m_built = true;
        auto* layout = new QVBoxLayout(this);
        auto* top = new QHBoxLayout;
        if (const QIcon icon = QApplication::windowIcon(); !icon.isNull()) {
            auto* label = new QLabel(this);
            label->setPixmap(icon.pixmap(32, 32));
            top->addWidget(label, 0, Qt::AlignTop);
        }
        auto* versions = new QVBoxLayout;
        for (int id : {int(IDC_PROGRAM_VERSION), int(IDC_DATABASE_VERSION)}) {
            auto* label = new QLabel(this);
            SetControlId(label, id);
            versions->addWidget(label);
        }
        top->addLayout(versions, 1);
        layout->addLayout(top);
        auto text = [this, layout](const char* s, int id = 0) {
            auto* label = new QLabel(QString::fromLatin1(s), this);
            label->setWordWrap(true);
            if (id)
                SetControlId(label, id);
            layout->addWidget(label);
        };
        auto button = [this, layout](int id, const char* caption, void (CAboutDlg::*handler)()) {
            auto* b = new QPushButton(QString::fromLatin1(caption), this);
            b->setAutoDefault(false);
            SetControlId(b, id);
            connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
            layout->addWidget(b);
        };
        text("KAVROUpdate is an additional tool of the KAVROBase suite for updating KAVROBase's "
             "database structure.", IDC_DESCRIPTION);
        text("During the advancement of KAVROBase sometimes changes to the database structure "
             "have to be implemented. In such cases, the database should be updated by the "
             "'KAVROUpdate' - tool.");
        text("The current version number of the database structure is shown below this section. "
             "KAVROUpdate is able to update databases of KAVROBase since 2005. This is important "
             "if one wants to use an archive of vegetation databases.");
        text("This program is distributed in the hope that it will be useful, but WITHOUT ANY "
             "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
             "PARTICULAR PURPOSE.", IDC_DISCLAIMER);
        text("For support and service send a message to:");
        button(IDC_SUPPORT, CKAVROUpdateApp::kSupportAddress, &CAboutDlg::OnSupportMail);
        text("Product info and update at:");
        button(IDC_WEB, CKAVROUpdateApp::kWebAddress, &CAboutDlg::OnWebPage);
        text("Developed for the Zelmarin project. Mail to the developer:");
        button(IDC_DEVELOPER, CKAVROUpdateApp::kDeveloperAddress, &CAboutDlg::OnDeveloperMail);
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        connect(box, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);
        layout->addWidget(box);
        setMinimumWidth(460);
    }
    ToControls();
}

void CAboutDlg::ToControls()
{
    if (auto* l = qobject_cast<QLabel*>(FindControl(this, IDC_PROGRAM_VERSION)))
        l->setText(m_strProgramVersion);
    if (auto* l = qobject_cast<QLabel*>(FindControl(this, IDC_DATABASE_VERSION)))
        l->setText(m_strDatabaseVersion);
}
