// Helpers shared by the tests of the two Turboveg imports.
#pragma once

#include "dialogs/DialogSelectFile.h"
#include "support/TestData.h"

#include <QString>
#include <QStringList>

namespace turbovegtest {

inline QString TurbovegFixture(const QString& name)
{
    return test::DataPath(QStringLiteral("turboveg/")) + name;
}

// Answers the import's file dialog with path; keeps the dialog's caption and preset name.
template<class Host>
void ExpectImportFile(Host& host, const QString& path, QString& caption, QString& preset)
{
    host->ExpectDialog("CDialogSelectFile", [&caption, &preset, path](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSelectFile&>(d);
        caption = dlg.m_strCaption;
        preset = dlg.m_strFileName;
        dlg.m_strFileName = path;
        return ui::Answer::Ok;
    });
}

// The texts shown after the backup question.
inline QStringList AfterBackupOffer(QStringList texts)
{
    if (!texts.isEmpty() && texts.first().startsWith("Before the import a backup copy"))
        texts.removeFirst();
    return texts;
}

} // namespace turbovegtest
