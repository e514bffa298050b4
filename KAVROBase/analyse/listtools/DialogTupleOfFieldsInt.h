// Shared by the source files of the field-choice dialog.
#pragma once

#include <QString>

class QComboBox;

namespace tuple_int {

extern const QString kChecked;      // "checked"
extern const QString kUnchecked;    // "unchecked"

// The text of the list's chosen entry; empty when none is chosen.
QString ChosenText(const QComboBox* list);

} // namespace tuple_int
