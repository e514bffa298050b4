// The folder-selection dialog.
#include "dialogs/DialogSelectFolder.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QDir>
#include <QGridLayout>

// Asks for an existing folder and a name to go with it. The chosen folder lives in m_strFolder,
// which the caller or Browse sets, while its text field is for display only. OK changes the
// current folder of the whole process, and only when that works does it take over the typed name.
CDialogSelectFolder::CDialogSelectFolder(QWidget* parent)
    : dlg::PathDialog(parent, QStringLiteral("Select folder"), QStringLiteral("Please choose a folder."))
{
    m_pFolderLabel = dlg::MakeStatic(this, dlg::kIdLabelOne);
    m_pFolder = dlg::MakePathEdit(this, dlg::kIdEditOne);
    m_pNameLabel = dlg::MakeStatic(this, dlg::kIdLabelTwo);
    m_pName = dlg::MakePathEdit(this, dlg::kIdEditTwo);
    m_pName->setFocusPolicy(Qt::ClickFocus);            // no tab stop

    connect(m_pBrowse, &QPushButton::clicked, this, &CDialogSelectFolder::OnBrowse);

    QGridLayout* grid = MakeGrid(false);
    grid->addWidget(m_pFolderLabel, 1, 0);
    grid->addWidget(m_pBrowse, 1, 1);
    grid->addWidget(m_pFolder, 2, 0, 1, 2);
    grid->addWidget(m_pNameLabel, 3, 0, 1, 2);
    grid->addWidget(m_pName, 4, 0, 1, 2);
}

CDialogSelectFolder::~CDialogSelectFolder() = default;

void CDialogSelectFolder::OnInitDialog()
{
    InitFrame();
    // Done here and not in ToControls, so that a later ToControls does not replace a folder shown
    // by Browse.
    m_pFolder->setPlainText(m_strFolderText);
    m_pFolderLabel->setText(m_strFolderLabel.isEmpty() ? QStringLiteral("Please select a folder")
                                                       : m_strFolderLabel);
    m_pNameLabel->setText(m_strNameLabel.isEmpty() ? QStringLiteral("Please type in a folder name")
                                                   : m_strNameLabel);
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
    // Member and field change together, since OK tests the member while the user sees the field.
    m_strFolder = folder;
    m_pFolder->setPlainText(folder);
}

// QDir::setCurrent is both the test and the effect: it returns false for a folder that cannot be
// entered, and after success relative paths start from the new folder.
bool CDialogSelectFolder::OnOK()
{
    // The folder comes from Browse or the caller; the text of the folder field is not read.
    if (m_strFolder.isEmpty() || !QDir::setCurrent(m_strFolder)) {
        ui::Message(QStringLiteral("Folder doesn't exist. Please choose a folder with the browse button."),
                    ui::Buttons::Ok, ui::Icon::Information);
        return false;
    }
    // A refused OK leaves m_strName as it was.
    m_strName = m_pName->toPlainText();
    return true;
}
