#include "ToolAboutDlg.h"

#include "framework/DataExchange.h"
#include "schema/StructureVersion.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CToolAboutDlg::CToolAboutDlg(const QString& programName, QWidget* parent)
    : ui::DialogBase(parent), m_programName(programName)
{
    setWindowTitle(QStringLiteral("Information about ") + programName);
}

void CToolAboutDlg::SetVersions(const QString& version)
{
    m_strProgramVersion = m_programName + QStringLiteral(" Version: ") + version;
    m_strDatabaseVersion = QStringLiteral("Version of the database: ")
                           + QString::fromLatin1(schema::kCurrentStructure);
}

void CToolAboutDlg::AddVersionLabels(QBoxLayout* layout)
{
    for (int id : {int(IDC_PROGRAM_VERSION), int(IDC_DATABASE_VERSION)}) {
        auto* label = new QLabel(this);
        SetControlId(label, id);
        layout->addWidget(label);
    }
}

void CToolAboutDlg::AddHeader(QVBoxLayout* layout)
{
    auto* top = new QHBoxLayout;
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull()) {
        auto* label = new QLabel(this);
        label->setPixmap(icon.pixmap(32, 32));
        top->addWidget(label, 0, Qt::AlignTop);
    }
    auto* versions = new QVBoxLayout;
    AddVersionLabels(versions);
    top->addLayout(versions, 1);
    layout->addLayout(top);
}

void CToolAboutDlg::AddText(QVBoxLayout* layout, const QString& text, int id)
{
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    if (id)
        SetControlId(label, id);
    layout->addWidget(label);
}

void CToolAboutDlg::AddDisclaimer(QVBoxLayout* layout)
{
    AddText(layout,
            QStringLiteral("This program is distributed in the hope that it will be useful, but WITHOUT ANY "
                           "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
                           "PARTICULAR PURPOSE."),
            IDC_DISCLAIMER);
}

void CToolAboutDlg::AddButton(QVBoxLayout* layout, int id, const QString& caption,
                              std::function<void()> onClick)
{
    auto* b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    SetControlId(b, id);
    connect(b, &QPushButton::clicked, this, std::move(onClick));
    layout->addWidget(b);
}

void CToolAboutDlg::AddOkBox(QVBoxLayout* layout)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(box, &QDialogButtonBox::accepted, this, &CToolAboutDlg::accept);
    layout->addWidget(box);
}

void CToolAboutDlg::ToControls()
{
    if (auto* l = qobject_cast<QLabel*>(FindControl(this, IDC_PROGRAM_VERSION)))
        l->setText(m_strProgramVersion);
    if (auto* l = qobject_cast<QLabel*>(FindControl(this, IDC_DATABASE_VERSION)))
        l->setText(m_strDatabaseVersion);
}
