// Controls of the shared dialogs.
#include "dialogs/ControlsInt.h"

#include "dialogs/Help.h"
#include "platform/Host.h"

#include <QPainter>
#include <QPixmap>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace dlg {

namespace {

// Enter in a path field goes to the dialog's OK path instead of a new line.
class EnterIsOk : public QObject {
public:
    explicit EnterIsOk(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        for (QObject* o = watched; o; o = o->parent()) {
            if (auto* dialog = qobject_cast<QDialog*>(o)) {
                dialog->accept();
                return true;
            }
        }
        return false;
    }
};

// A field without horizontal scrolling: a text wider than the field is not taken.
class FixedWidthEdit : public QLineEdit {
public:
    FixedWidthEdit(QWidget* parent, int width) : QLineEdit(parent)
    {
        setFixedWidth(width);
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

QLineEdit* MakeFixedWidthEdit(QWidget* parent, int id, int width)
{
    auto* edit = new FixedWidthEdit(parent, width);
    SetControlId(edit, id);
    return edit;
}

QPlainTextEdit* MakePathEdit(QWidget* parent, int id)
{
    auto* edit = new QPlainTextEdit(parent);
    SetControlId(edit, id);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setTabChangesFocus(true);
    edit->installEventFilter(new EnterIsOk(edit));
    const int line = edit->fontMetrics().lineSpacing();
    edit->setFixedHeight(2 * line + 12);
    return edit;
}

QStringList appendgroup::SeparatorEntries()
{
    return {QStringLiteral("none"), QStringLiteral("space"), QStringLiteral("."), QStringLiteral(","),
            QStringLiteral(";"),    QStringLiteral("_"),     QStringLiteral("|"), QStringLiteral("("),
            QStringLiteral(")"),    QStringLiteral("'"),     QStringLiteral("return")};
}

void SpeciesFileInput::Enable() const
{
    const bool on = fromFile->isChecked();
    list->setEnabled(!on);
    path->setEnabled(on);
    browse->setEnabled(on);
}

void SpeciesFileInput::Show(int inputFromFile, const QString& fileName) const
{
    fromFile->setChecked(inputFromFile != 0);
    path->setText(fileName);
    Enable();
}

int SpeciesFileInput::Toggle() const
{
    Enable();
    if (!fromFile->isChecked())
        return 0;
    path->setFocus();
    return 1;
}

void SpeciesFileInput::Browse(QString& fileName) const
{
    ui::FileRequest request;
    request.save = false;
    request.fileName = QStringLiteral("*.txt");
    request.defaultSuffix = QStringLiteral("txt");
    const QString chosen = ui::host().ChooseFile(request);
    if (chosen.isEmpty())
        return;
    fileName = chosen;
    path->setText(chosen);
}

void SpeciesFileInput::Take(int& inputFromFile, QString& fileName) const
{
    inputFromFile = fromFile->isChecked() ? 1 : 0;
    fileName = path->text();
}

QLabel* MakeSortIcon(QWidget* parent, int id)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        QFont f = painter.font();
        f.setPixelSize(9);
        f.setBold(true);
        painter.setFont(f);
        painter.setPen(Qt::blue);
        painter.drawText(QRect(0, 0, 16, 8), Qt::AlignCenter, QStringLiteral("a"));
        painter.setPen(Qt::red);
        painter.drawText(QRect(0, 8, 16, 8), Qt::AlignCenter, QStringLiteral("z"));
    }
    auto* l = new QLabel(parent);
    SetControlId(l, id);
    l->setPixmap(pixmap);
    l->setFixedSize(16, 16);
    l->setToolTip(QStringLiteral("alphabetic"));
    return l;
}

OkCancelHelp MakeOkCancelHelp(QDialog* dialog, std::function<QString()> topic)
{
    OkCancelHelp b;
    b.ok = MakeButton(dialog, ui::kIdOk, QStringLiteral("OK"), true);
    b.cancel = MakeButton(dialog, ui::kIdCancel, QStringLiteral("Cancel"));
    b.help = MakeButton(dialog, kIdHelp, QStringLiteral("Help"));
    QObject::connect(b.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(b.help, &QPushButton::clicked, dialog,
                     [topic = std::move(topic)] { ShowHelpTopic(topic()); });
    return b;
}

QVBoxLayout* ButtonColumn(const OkCancelHelp& buttons)
{
    auto* column = new QVBoxLayout;
    column->addWidget(buttons.ok);
    column->addWidget(buttons.cancel);
    column->addWidget(buttons.help);
    return column;
}

QVBoxLayout* ButtonColumn(const OkCancelHelp& buttons, QWidget* below, int gap)
{
    QVBoxLayout* column = ButtonColumn(buttons);
    if (gap > 0)
        column->addSpacing(gap);
    column->addWidget(below);
    column->addStretch(1);
    return column;
}

} // namespace dlg
