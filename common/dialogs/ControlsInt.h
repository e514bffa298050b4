// Controls of the shared dialogs, each created with its control number.
#pragma once

#include "framework/DataExchange.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QComboBox;
class QDialog;
class QLineEdit;
class QVBoxLayout;

namespace dlg {

// Control numbers shared by the dialogs.
constexpr int kIdHelp = 57670;
constexpr int kIdResourceHelp = 9;
constexpr int kIdInfo = 1098;
constexpr int kIdPreview = 1485;
constexpr int kIdBrowse = 1184;
constexpr int kIdEditOne = 1448;
constexpr int kIdEditTwo = 1450;
constexpr int kIdLabelOne = 1459;
constexpr int kIdLabelTwo = 1461;

// The text put after or before a value with a separator, and the backup box, of the copy
// and set-entry dialogs.
namespace appendgroup {
constexpr int kIdAppend = 2209;
constexpr int kIdPrepend = 2210;
constexpr int kIdAppendSeparator = 2211;
constexpr int kIdAppendLabel = 2212;
constexpr int kIdPrependSeparator = 2213;
constexpr int kIdPrependLabel = 2214;
constexpr int kIdBackup = 2250;
// The entries of the two separator lists: "none", "space", the marks and "return".
QStringList SeparatorEntries();
} // namespace appendgroup

// A push button; not an automatic default (only the one marked default reacts to Enter).
inline QPushButton* MakeButton(QWidget* parent, int id, const QString& text, bool isDefault = false)
{
    auto* b = new QPushButton(text, parent);
    SetControlId(b, id);
    b->setAutoDefault(false);
    b->setDefault(isDefault);
    return b;
}

// An edit field without horizontal scrolling, of a fixed width: a typed text wider than
// the field is not taken.
QLineEdit* MakeFixedWidthEdit(QWidget* parent, int id, int width);

// A static text: plain text (never rich text), left-aligned, wrapping.
inline QLabel* MakeStatic(QWidget* parent, int id, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    SetControlId(l, id);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The sort mark of a list heading: a blue a above a red z, drawn as a 16 x 16 picture
// (tool tip "alphabetic").
QLabel* MakeSortIcon(QWidget* parent, int id = -1);

inline QCheckBox* MakeCheck(QWidget* parent, int id, const QString& text = QString())
{
    auto* c = new QCheckBox(text, parent);
    SetControlId(c, id);
    return c;
}

// OK (the default), Cancel and Help of a dialog, made in this order: OK accepts the dialog,
// Cancel rejects it, Help shows the topic that `topic` gives when it is pressed.
struct OkCancelHelp {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
};
OkCancelHelp MakeOkCancelHelp(QDialog* dialog, std::function<QString()> topic);
// The three buttons one under another in a new column.
QVBoxLayout* ButtonColumn(const OkCancelHelp& buttons);
// The same column with `below` (the Preview box) under the buttons, `gap` pixels apart,
// and the stretch under it.
QVBoxLayout* ButtonColumn(const OkCancelHelp& buttons, QWidget* below, int gap = 0);

// A path field of several lines with word wrap. Tab moves on and Enter is the dialog's
// OK, as in a single-line field.
QPlainTextEdit* MakePathEdit(QWidget* parent, int id);

// A species chosen from a list or read from a text file: the list, "Input from file", the
// path field and "Browse". The dialog makes the controls in its own order.
struct SpeciesFileInput {
    QComboBox* list = nullptr;
    QCheckBox* fromFile = nullptr;
    QLineEdit* path = nullptr;
    QPushButton* browse = nullptr;

    // The list is enabled exactly when "Input from file" is off, the path field and
    // "Browse" exactly when it is on.
    void Enable() const;
    // The check box and the path field from the dialog's values.
    void Show(int inputFromFile, const QString& fileName) const;
    // "Input from file" clicked: its state as 0 or 1, the path field focused when on.
    int Toggle() const;
    // "Browse": an existing "*.txt" chosen through the host into the path field and
    // fileName; both unchanged after Cancel.
    void Browse(QString& fileName) const;
    // OK: the check box and the path field into the dialog's values.
    void Take(int& inputFromFile, QString& fileName) const;
};

// Tab order: the controls under root in the order of their numbers; a number without a
// control is skipped.
inline void SetTabOrder(QWidget* root, std::initializer_list<int> ids)
{
    QWidget* previous = nullptr;
    for (int id : ids) {
        QWidget* control = FindControl(root, id);
        if (!control)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace dlg
