// The relevé form opened on the fixture database, for the tests of the relevé tools.
#pragma once

#include "../RelevesFormFixture.h"

#include "dialogs/DialogInfo.h"

namespace relevestools {

using relevestest::AddRefusingTrigger;
using relevestest::Dump;
using relevestest::Exec;
using relevestest::TextOf;
using navtest::Count;

// The information dialog answered with OK, its first check box as given.
inline void AnswerInfo(ui::ScriptedHost& host, int checkOne = -1, QString* caption = nullptr)
{
    host.ExpectDialog("CDialogInfo", [=](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogInfo&>(d);
        if (checkOne >= 0)
            dlg.m_bCheckOne = checkOne;
        if (caption)
            *caption = dlg.m_strCaption;
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
}

// Texts of one column of a query, joined by blanks.
inline QString Joined(const QString& sql)
{
    return TextOf("SELECT group_concat(v, ' ') FROM (" + sql + ")");
}

} // namespace relevestools
