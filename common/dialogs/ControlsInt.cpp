// Controls of the shared dialogs.
#include "dialogs/ControlsInt.h"

#include "platform/Host.h"

#include <QDialog>
#include <QKeyEvent>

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

} // namespace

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

void EnableFileInput(bool fromFile, QWidget* list, QWidget* path, QWidget* browse)
{
    list->setEnabled(!fromFile);
    path->setEnabled(fromFile);
    browse->setEnabled(fromFile);
}

QString BrowseTextFile()
{
    ui::FileRequest request;
    request.save = false;
    request.fileName = QStringLiteral("*.txt");
    request.defaultSuffix = QStringLiteral("txt");
    return ui::host().ChooseFile(request);
}

} // namespace dlg
