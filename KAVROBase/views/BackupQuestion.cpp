#include "BackupQuestion.h"

#include "dao/Database.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"

namespace kit {

bool AskWithBackup(const QString& caption, const QString& text, const QString& helpTopic)
{
    if (!CCommonFunctions::RequireWritableDatabase())
        return false;
    const QString path = dao::CurrentDatabasePath();
    CDialogInfo dlg;
    dlg.m_strCaption = caption;
    dlg.m_strInfo = text;
    dlg.m_strHelpTopic = helpTopic;
    dlg.m_bShowPreview = true;
    dlg.m_strPreview = QStringLiteral("Backup in file: ") + CCommonFunctions::MakeNumberedBackupName(path);
    dlg.m_bPreview = 1;
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    return !dlg.m_bPreview || CCommonFunctions::CreateBackupCopy(path);
}

} // namespace kit
