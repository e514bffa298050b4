// Runs a dialog on screen without a modal loop: opening as the host would, then the test
// presses its buttons; the dialog's own OK and Cancel paths end the run.
#pragma once

#include "framework/DataExchange.h"
#include "platform/DialogBase.h"

#include <QAbstractButton>
#include <gtest/gtest.h>
#include <vector>

namespace test {

inline void Open(ui::DialogBase& dialog)
{
    dialog.BeginRun();
    dialog.RunInit();
    dialog.show();
}

template <class T = QWidget>
T* Control(const QWidget& root, int id)
{
    T* control = qobject_cast<T*>(FindControl(&root, id));
    EXPECT_NE(control, nullptr) << "no control " << id;
    return control;
}

inline void Click(const QWidget& root, int id)
{
    if (auto* b = Control<QAbstractButton>(root, id))
        b->click();
}

// The numbers of the controls that Tab reaches, in the order of the focus chain from the
// first control after the dialog (hidden and disabled ones included).
inline std::vector<int> TabOrder(const QWidget& root)
{
    std::vector<int> ids;
    for (QWidget* w = root.nextInFocusChain(); w && w != &root; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && ControlId(w) != 0)
            ids.push_back(ControlId(w));
    return ids;
}

} // namespace test
