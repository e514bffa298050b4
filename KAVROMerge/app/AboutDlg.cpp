#include "AboutDlg.h"

#include "KAVROMergeApp.h"

#include "framework/DataExchange.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent)
    : CToolAboutDlg(QString::fromLatin1(CKAVROMergeApp::kProgramName), parent)
{
}

void CAboutDlg::OnButton(int id)
{
    if (id == IDC_WEB) {
        ui::host().OpenUrl(QString::fromLatin1(kWebAddress));
    } else if (id == IDC_MAIL_SUPPORT) {
        QUrl url(QStringLiteral("mailto:") + QLatin1String(kSupportAddress));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("subject"), QStringLiteral("KAVROMerge: <your subject>"));
        url.setQuery(query);
        ui::host().OpenUrl(url.toString(QUrl::FullyEncoded));
    }
}

void CAboutDlg::OnInitDialog()
{
    SetVersions(QString::fromLatin1(CKAVROMergeApp::kProgramVersion));
    if (!m_built) {
        m_built = true;
        auto* layout = new QVBoxLayout(this);
        AddVersionLabels(layout);
        auto* text = new QLabel(QStringLiteral("KAVROMerge merges a source database into a target database "
                                               "of the same structure. Records that differ are kept in the "
                                               "question database beside the target for a decision."),
                                this);
        text->setWordWrap(true);
        layout->addWidget(text);
        auto* buttons = new QDialogButtonBox(this);
        const std::pair<int, const char*> links[] = {{IDC_WEB, "Web page"}, {IDC_MAIL_SUPPORT, "Support"}};
        for (const auto& [id, caption] : links) {
            QPushButton* b = buttons->addButton(QString::fromLatin1(caption), QDialogButtonBox::ActionRole);
            SetControlId(b, id);
            connect(b, &QPushButton::clicked, this, [this, id = id] { OnButton(id); });
        }
        QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
        connect(ok, &QPushButton::clicked, this, &CAboutDlg::accept);
        layout->addWidget(buttons);
        setMinimumWidth(380);
    }
    ToControls();
}
