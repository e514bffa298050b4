#include "DefTermsColourDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

CDefTermsColourDialog::CDefTermsColourDialog(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Colour"));
}

void CDefTermsColourDialog::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pPicker = new QColorDialog(this);
    m_pPicker->setWindowFlags(Qt::Widget);
    m_pPicker->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    layout->addWidget(m_pPicker);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ToControls();
}

void CDefTermsColourDialog::ToControls()
{
    if (m_pPicker)
        m_pPicker->setCurrentColor(QColor(m_nColour & 0xFF, (m_nColour >> 8) & 0xFF, (m_nColour >> 16) & 0xFF));
}

bool CDefTermsColourDialog::OnOK()
{
    if (m_pPicker) {
        const QColor c = m_pPicker->currentColor();
        m_nColour = c.red() + 256 * c.green() + 65536 * c.blue();
    }
    return true;
}
