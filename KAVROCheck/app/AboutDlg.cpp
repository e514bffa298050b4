#include "AboutDlg.h"

#include "KAVROCheckApp.h"

#include "framework/DataExchange.h"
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
    setWindowTitle(QStringLiteral("Information about KAVROCheck"));
}

void CAboutDlg::OnWebPage()
{
    ui::host().OpenUrl(QString::fromLatin1(CKAVROCheckApp::kWebAddress));
}

void CAboutDlg::OnInitDialog()
{
    m_strProgramVersion = QStringLiteral("KAVROCheck Version: ")
                          + QString::fromLatin1(CKAVROCheckApp::kProgramVersion);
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
        const std::pair<int, const char*> texts[] = {
            {IDC_DESCRIPTION,
             "KAVROCheck compares the structure of a KAVROBase database with the structure "
             "KAVROBase expects: its tables, fields, indexes and relations. It changes nothing "
             "in the database and writes what it finds into a log file beside it."},
            {IDC_DISCLAIMER,
             "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
             "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
             "PARTICULAR PURPOSE."}};
        for (const auto& [id, text] : texts) {
            auto* label = new QLabel(QString::fromLatin1(text), this);
            label->setWordWrap(true);
            SetControlId(label, id);
            layout->addWidget(label);
        }
        auto* web = new QPushButton(QString::fromLatin1(CKAVROCheckApp::kWebAddress), this);
        web->setAutoDefault(false);
        SetControlId(web, IDC_WEB);
        connect(web, &QPushButton::clicked, this, [this] { OnWebPage(); });
        layout->addWidget(web);
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        connect(box, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);
        layout->addWidget(box);
        setMinimumWidth(420);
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
