#include "dialogs/PathDialog.h"

#include "dialogs/ControlsInt.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace dlg {

PathDialog::PathDialog(QWidget* parent, const QString& caption, const QString& info)
    : ui::DialogBase(parent), m_strCaption(caption), m_strInfo(info)
{
    const OkCancelHelp buttons = MakeOkCancelHelp(this, [this] { return m_strHelpStem + QStringLiteral(".htm"); });
    m_pOk = buttons.ok;
    m_pCancel = buttons.cancel;
    m_pHelp = buttons.help;
    m_pBrowse = MakeButton(this, kIdBrowse, QStringLiteral("Browse"));
    m_pInfo = MakeStatic(this, kIdInfo);
}

PathDialog::~PathDialog() = default;

QGridLayout* PathDialog::MakeGrid(bool browseInColumn)
{
    auto* column = ButtonColumn({m_pOk, m_pCancel, m_pHelp});
    column->addStretch(1);
    if (browseInColumn)
        column->addWidget(m_pBrowse);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(column, 0, 1);
    grid->setColumnStretch(0, 1);
    setMinimumWidth(330);
    return grid;
}

void PathDialog::InitFrame()
{
    setWindowTitle(m_strCaption);
    // Compact: the message takes the caller's height.
    m_pInfo->setMinimumSize(240, m_nInfoHeight > 0 ? m_nInfoHeight - 10 : 70);
    m_pHelp->setVisible(!m_strHelpStem.isEmpty());
}

} // namespace dlg
