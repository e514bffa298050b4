#include "ExportOptionsDialog.h"

#include "analyse/commands/DialogPlacement.h"

CExportOptionsDialog::CExportOptionsDialog(QWidget* parent)
    : ui::DialogBase(parent)
{
    setFont(speciesanalyses::place::DialogFont());
}

CExportOptionsDialog::~CExportOptionsDialog() = default;

void CExportOptionsDialog::BuildOnce()
{
    if (m_bBuilt)
        return;
    Build();
    m_bBuilt = true;
}
