// The folder-selection dialog.
#include "dialogs/DialogSelectFolder.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QDir>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {
constexpr int kIdFolderLabel = 1459;
constexpr int kIdNameLabel = 1461;
}

CDialogSelectFolder::CDialogSelectFolder(QWidget* parent)
    : ui::DialogBase(parent)
{
    const dlg::OkCancelHelp okCancelHelp =
        dlg::MakeOkCancelHelp(this, [this] { return m_strHelpStem + QStringLiteral(".htm"); });
    m_pOk = okCancelHelp.ok;
    m_pCancel = okCancelHelp.cancel;
    m_pHelp = okCancelHelp.help;
    m_pFolderLabel = dlg::MakeStatic(this, kIdFolderLabel);
    m_pBrowse = dlg::MakeButton(this, dlg::kIdBrowse, QStringLiteral("Browse"));
    m_pFolder = dlg::MakePathEdit(this, dlg::kIdEditOne);
    m_pNameLabel = dlg::MakeStatic(this, kIdNameLabel);
    m_pName = dlg::MakePathEdit(this, dlg::kIdEditTwo);
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);

    connect(m_pBrowse, &QPushButton::clicked, this, &CDialogSelectFolder::OnBrowse);

    auto* buttons = dlg::ButtonColumn(okCancelHelp);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(m_pFolderLabel, 1, 0);
    grid->addWidget(m_pBrowse, 1, 1);
    grid->addWidget(m_pFolder, 2, 0, 1, 2);
    grid->addWidget(m_pNameLabel, 3, 0, 1, 2);
    grid->addWidget(m_pName, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    setMinimumWidth(330);
}

CDialogSelectFolder::~CDialogSelectFolder() = default;

void CDialogSelectFolder::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    m_pInfo->setMinimumSize(240, m_nInfoHeight > 0 ? m_nInfoHeight - 10 : 70);
    m_pFolder->setPlainText(m_strFolderText);
    m_pFolderLabel->setText(m_strFolderLabel.isEmpty() ? QStringLiteral("Please select a folder")
                                                       : m_strFolderLabel);
    m_pNameLabel->setText(m_strNameLabel.isEmpty() ? QStringLiteral("Please type in a folder name")
                                                   : m_strNameLabel);
    m_pHelp->setVisible(!m_strHelpStem.isEmpty());
    ToControls();
    adjustSize();
}

void CDialogSelectFolder::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pName->setPlainText(m_strName);
}

void CDialogSelectFolder::OnBrowse()
{
    const QString folder = ui::host().ChooseFolder(QStringLiteral("Choose a folder"), m_strFolder);
    if (folder.isEmpty())
        return;
    m_strFolder = folder;
    m_pFolder->setPlainText(folder);
}

bool CDialogSelectFolder::OnOK()
{
    // The folder comes from Browse or the caller; the text of the folder field is not read.
    if (m_strFolder.isEmpty() || !QDir::setCurrent(m_strFolder)) {
        ui::Message(QStringLiteral("Folder doesn't exist. Please choose a folder with the browse button."),
                    ui::Buttons::Ok, ui::Icon::Information);
        return false;
    }
    m_strName = m_pName->toPlainText();
    return true;
}
