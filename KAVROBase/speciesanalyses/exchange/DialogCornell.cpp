#include "DialogCornell.h"

#include "ExportDialogLayout.h"

#include "workspace/Workspace.h"
#include "dialogs/Help.h"
#include "platform/Profile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

namespace {

const QString kSection = QStringLiteral("DialogCornell");

// An edit with its spin buttons; a single step of an arrow goes to the dialog's rule
// instead of the box's, larger steps (page keys, fast wheels) do nothing.
class StepSpin : public QSpinBox {
public:
    explicit StepSpin(QWidget* parent) : QSpinBox(parent) { setRange(0, 99999); }
    std::function<void(bool)> onStep;
    void stepBy(int steps) override
    {
        if (onStep && (steps == 1 || steps == -1))
            onStep(steps > 0);
    }
};

} // namespace

const char* const CDialogCornell::kPreparedFormats[3] = {"(I4,5(I5,F7.2))", "(I5,7(I5,F5.1))", "(I4,7(I5,F5.1))"};

CDialogCornell::CDialogCornell(QWidget* parent)
    : CExportOptionsDialog(parent)
{
}

CDialogCornell::~CDialogCornell() = default;

void CDialogCornell::Build()
{
    using exchange::dlu::Make;
    using exchange::dlu::Rect;
    setFixedSize(Rect(0, 0, 269, 247).size());
    m_pInfo = Make<QLabel>(this, 1098, 7, 7, 165, 47);
    m_pInfo->setWordWrap(true);
    m_pInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* ok = Make<QPushButton>(this, 1, 212, 7, 50, 14);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = Make<QPushButton>(this, 2, 212, 24, 50, 14);
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_pHelp = Make<QPushButton>(this, 9, 212, 41, 50, 14);
    m_pHelp->setText(QStringLiteral("Help"));
    connect(m_pHelp, &QPushButton::clicked, this, [this] { dlg::ShowHelpTopic(m_strHelpTopic); });
    m_pPreview = Make<QCheckBox>(this, 1485, 210, 65, 41, 10);
    m_pPreview->setText(QStringLiteral("Preview"));
    Make<QLabel>(this, 0, 9, 68, 140, 8)->setText(QStringLiteral("Header (infotext first line in the file)"));
    m_pHeader = Make<QLineEdit>(this, 1772, 8, 78, 243, 12);
    Make<exchange::dlu::GroupFrame>(this, 0, 7, 93, 255, 40)->setTitle(QStringLiteral("Format plotnumber-date-constellation"));
    auto spin = [this](int editId, int spinId, int y) {
        auto* box = Make<StepSpin>(this, editId, 12, y, 37, 14);
        box->setAlignment(Qt::AlignCenter);
        box->onStep = [this, spinId](bool up) { Spin(spinId, up); };
        return box;
    };
    m_pFieldOne = spin(1448, 1447, 102);
    m_pLabelOne = Make<QLabel>(this, 1770, 51, 104, 200, 8);
    m_pFieldTwo = spin(1450, 1773, 116);
    m_pLabelTwo = Make<QLabel>(this, 1771, 51, 118, 211, 8);
    Make<exchange::dlu::GroupFrame>(this, 0, 7, 135, 255, 43)->setTitle(QStringLiteral("Mask for plotnumber"));
    m_pIndicator = Make<QLabel>(this, 1778, 13, 145, 240, 8);
    m_pFieldFour = spin(1806, 1807, 155);
    m_pLabelFour = Make<QLabel>(this, 1808, 51, 157, 200, 8);
    Make<exchange::dlu::GroupFrame>(this, 0, 7, 181, 255, 51)->setTitle(QStringLiteral("Format lines"));
    const int radioIds[3] = {1775, 1776, 1805};
    for (int i = 0; i < 3; ++i) {
        m_pRadio[i] = Make<QRadioButton>(this, radioIds[i], 12, 189 + 8 * i, 213, 9);
        m_pRadio[i]->setAutoExclusive(false);
        connect(m_pRadio[i], &QRadioButton::clicked, this, [this, id = radioIds[i]] { Click(id); });
    }
    m_pFormat = Make<QLineEdit>(this, 1463, 12, 216, 103, 12);
    m_pTranslate = Make<QCheckBox>(this, 2240, 148, 218, 100, 10);
    m_pTranslate->setText(QStringLiteral("Translate cover values"));
    connect(m_pTranslate, &QCheckBox::clicked, this, [this] {
        if (!m_bFilling)
            OnTranslateCover();
    });
}

QWidget* CDialogCornell::Control(int id) const { return FindControl(this, id); }

void CDialogCornell::OnInitDialog()
{
    m_strIndicator = m_strMask.mid(m_nFieldFour);
    BuildOnce();
    setWindowTitle(m_strCaption);
    m_pPreview->setEnabled(m_bPreviewAllowed != 0);
    m_pFieldOne->setEnabled(m_bFieldOneEnabled != 0);
    m_pFieldTwo->setEnabled(m_bFieldTwoEnabled != 0);
    Profile profile;
    m_nRadio = profile.GetInt(kSection, QStringLiteral("Radio"), 1);
    m_bTranslateCover = profile.GetString(kSection, QStringLiteral("TranslateCover"), QStringLiteral("false"))
                        == QLatin1String("true");
    FollowPreparedFormat();
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    ToControls();
}

void CDialogCornell::FollowPreparedFormat()
{
    for (int i = 0; i < 3; ++i)
        if (m_strFormat == QLatin1String(kPreparedFormats[i]))
            m_nRadio = i + 1;
    if (m_nRadio < 1 || m_nRadio > 3)
        m_nRadio = 1;
}

void CDialogCornell::ToControls()
{
    if (!Built())
        return;
    m_bFilling = true;
    m_pInfo->setText(m_strInfo);
    m_pLabelOne->setText(m_strTextFieldOne);
    m_pLabelTwo->setText(m_strTextFieldTwo);
    m_pLabelFour->setText(m_strTextFieldFour);
    m_pIndicator->setText(m_strIndicator);
    m_pHeader->setText(m_strHeader);
    m_pFormat->setText(m_strFormat);
    m_pFieldOne->setValue(m_nFieldOne);
    m_pFieldTwo->setValue(m_nFieldTwo);
    m_pFieldFour->setValue(m_nFieldFour);
    m_pRadio[0]->setText(m_strRadio1);
    m_pRadio[1]->setText(m_strRadio2);
    m_pRadio[2]->setText(m_strRadio3);
    for (int i = 0; i < 3; ++i)
        m_pRadio[i]->setChecked(m_nRadio == i + 1);
    m_pPreview->setChecked(m_bPreview != 0);
    m_pTranslate->setChecked(m_bTranslateCover != 0);
    m_bFilling = false;
}

void CDialogCornell::FromControls()
{
    m_strHeader = m_pHeader->text();
    m_strFormat = m_pFormat->text();
    m_nFieldOne = m_pFieldOne->value();
    m_nFieldTwo = m_pFieldTwo->value();
    m_nFieldFour = m_pFieldFour->value();
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    m_bTranslateCover = m_pTranslate->isChecked() ? 1 : 0;
}

void CDialogCornell::Spin(int spinId, bool up)
{
    switch (spinId) {
    case 1447:
        if (up && m_nFieldOne < m_nFieldTwo)
            ++m_nFieldOne;
        else if (!up && m_nFieldOne > 1)
            --m_nFieldOne;
        break;
    case 1773:
        if (up)
            ++m_nFieldTwo;
        else if (m_nFieldTwo > m_nFieldOne)
            --m_nFieldTwo;
        break;
    case 1807:
        if (up && m_nFieldFour < m_strMask.size() - 1)
            ++m_nFieldFour;
        else if (!up && m_nFieldFour > 0)
            --m_nFieldFour;
        m_strIndicator = m_strMask.mid(m_nFieldFour);
        break;
    default: return;
    }
    ToControls();
}

void CDialogCornell::Click(int id)
{
    if (id == 2240) {
        m_pTranslate->setChecked(!m_pTranslate->isChecked());
        OnTranslateCover();
        return;
    }
    const int radioIds[3] = {1775, 1776, 1805};
    for (int i = 0; i < 3; ++i) {
        if (id != radioIds[i])
            continue;
        FromControls();
        m_nRadio = i + 1;
        Profile().WriteInt(kSection, QStringLiteral("Radio"), m_nRadio);
        m_strFormat = QString::fromLatin1(kPreparedFormats[i]);
        ToControls();
    }
}

void CDialogCornell::OnTranslateCover()
{
    FromControls();
    Profile().WriteString(kSection, QStringLiteral("TranslateCover"),
                             m_bTranslateCover ? QStringLiteral("true") : QStringLiteral("false"));
}

bool CDialogCornell::OnOK()
{
    FromControls();
    FollowPreparedFormat();
    Profile().WriteInt(kSection, QStringLiteral("Radio"), m_nRadio);
    return true;
}
