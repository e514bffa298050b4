// The file-selection dialog.
#include "dialogs/DialogSelectFile.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QFile>
#include <QGridLayout>
#include <QVBoxLayout>

CDialogSelectFile::CDialogSelectFile(QWidget* parent)
    : ui::DialogBase(parent)
{
    const dlg::OkCancelHelp okCancelHelp =
        dlg::MakeOkCancelHelp(this, [this] { return m_strHelpStem + QStringLiteral(".htm"); });
    m_pOk = okCancelHelp.ok;
    m_pCancel = okCancelHelp.cancel;
    m_pHelp = okCancelHelp.help;
    m_pBrowse = dlg::MakeButton(this, dlg::kIdBrowse, QStringLiteral("Browse"));
    m_pFileName = dlg::MakePathEdit(this, dlg::kIdEditOne);
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);

    connect(m_pBrowse, &QPushButton::clicked, this, &CDialogSelectFile::OnBrowse);

    auto* buttons = dlg::ButtonColumn(okCancelHelp);
    buttons->addStretch(1);
    buttons->addWidget(m_pBrowse);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(m_pFileName, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    setMinimumWidth(330);
}

CDialogSelectFile::~CDialogSelectFile() = default;

void CDialogSelectFile::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    // Compact: the message takes the caller's height.
    m_pInfo->setMinimumSize(240, m_nInfoHeight > 0 ? m_nInfoHeight - 10 : 70);
    m_pHelp->setVisible(!m_strHelpStem.isEmpty());
    ToControls();
    adjustSize();
}

void CDialogSelectFile::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pFileName->setPlainText(m_strFileName);
}

void CDialogSelectFile::OnBrowse()
{
    ui::FileRequest request;
    request.save = !m_bMustExist;       // a file that is yet to be written can be named
    request.fileName = m_strBrowseName;
    request.filter = ui::QtFilter(m_strBrowseFilter);
    request.confirmOverwrite = true;
    const QString path = ui::host().ChooseFile(request);
    if (path.isEmpty())
        return;
    m_strFileName = path;
    m_pFileName->setPlainText(path);
}

bool CDialogSelectFile::OnOK()
{
    m_strFileName = m_pFileName->toPlainText();
    if (!m_bMustExist)
        return true;
    QFile file(m_strFileName);
    if (m_strFileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        ui::Message(QStringLiteral("File doesn't exist. Please choose another path or filename."));
        return false;
    }
    file.close();
    return true;
}
