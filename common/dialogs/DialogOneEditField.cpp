// The one-value dialog.
#include "dialogs/DialogOneEditField.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {

constexpr int kFieldWidth = 170;

// A field without horizontal scrolling: a text wider than the field is not taken.
class FixedWidthEdit : public QLineEdit {
public:
    explicit FixedWidthEdit(QWidget* parent) : QLineEdit(parent)
    {
        setFixedWidth(kFieldWidth);
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (Fits(text)) {
                m_accepted = text;
                return;
            }
            const int cursor = std::max(0, cursorPosition() - static_cast<int>(text.size() - m_accepted.size()));
            setText(m_accepted);
            setCursorPosition(std::min(cursor, static_cast<int>(m_accepted.size())));
        });
        connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (Fits(text))
                m_accepted = text;
        });
    }

private:
    bool Fits(const QString& text) const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect inner = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        const QMargins margins = textMargins();
        const int room = inner.width() - margins.left() - margins.right() - 4;
        return fontMetrics().horizontalAdvance(text) <= room;
    }

    QString m_accepted;
};

} // namespace

CDialogOneEditField::CDialogOneEditField(QWidget* parent)
    : CDialogWithOptions(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    m_pValue = new FixedWidthEdit(this);
    SetControlId(m_pValue, dlg::kIdEditOne);
    m_pNote = dlg::MakeStatic(this, -1);
    const dlg::OkCancelHelp okCancelHelp = dlg::MakeOkCancelHelp(this, [this] { return m_strHelpTopic; });
    m_pHelp = okCancelHelp.help;
    MakeOptionBoxes(3);

    auto* buttons = dlg::ButtonColumn(okCancelHelp, m_pPreview);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    grid->addLayout(buttons, 0, 1, 2, 1);
    grid->addWidget(m_pValue, 1, 0, Qt::AlignLeft);
    grid->addWidget(m_pNote, 2, 0, 1, 2);
    for (int i = 0; i < 3; ++i)
        grid->addWidget(m_pCheck[i], 3 + i, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    m_pInfo->setMinimumWidth(320);
}

CDialogOneEditField::~CDialogOneEditField() = default;

void CDialogOneEditField::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    ToControls();
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    ShowOptionBoxes();
    if (m_nWindowHeight > 0) {
        move(10, 10);
        resize(430, m_nWindowHeight);
    }
}

void CDialogOneEditField::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pNote->setText(m_strNote);
    m_pValue->setText(m_strValue);
    LabelOptionBoxes();
    MarkOptionBoxes();
}

bool CDialogOneEditField::OnOK()
{
    m_strValue = m_pValue->text();
    ReadOptionBoxes();
    return true;
}
