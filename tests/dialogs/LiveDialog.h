// Runs a dialog on screen without a modal loop: opening as the host would, then the test
// presses its buttons; the dialog's own OK and Cancel paths end the run.
#pragma once

#include "framework/DataExchange.h"
#include "platform/DialogBase.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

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

} // namespace test
