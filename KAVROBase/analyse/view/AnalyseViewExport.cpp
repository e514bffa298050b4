// The analysis view: export of the shown table's texts to a ';'-separated ANSI file.
#include "analyse/view/AnalyseView.h"

#include "tableau/Tableau.h"

#include "dao/Database.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "platform/Questions.h"

#include <QFile>

void CAnalyseView::ExportToFile()
{
    const QString dbFolder = CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath());
    Profile profile;
    QString fileName = profile.GetString("Analyse", "ExportFileName", dbFolder + "Transfer.txt");

    for (;;) {
        CDialogSelectFile dlg(this);
        dlg.m_strCaption = "Select or create a file for output";
        dlg.m_strInfo = QStringLiteral("Please type in or select a file name into which the data can be stored. ") +
                        "If the file name doesn't exit then a new file will be created. " +
                        "The output format is a csv file. The separator is the semicolon ';'";
        dlg.m_nInfoHeight = 180;
        dlg.m_strFileName = fileName;
        dlg.m_strBrowseName = "*.txt;*.csv";
        dlg.m_strBrowseFilter =
            "Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||";
        dlg.m_bMustExist = false;
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        fileName = dlg.m_strFileName;
        profile.WriteString("Analyse", "ExportFileName", fileName);
        QString path = fileName;
        if (CCommonFunctions::FolderOfPath(path).isEmpty())
            path = dbFolder + path;

        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly)) {
            existing.close();
            if (!ui::AskOverwrite())
                continue;
            QString backup;
            if (!CCommonFunctions::RenameToBackup(path, backup))
                return;   // the cause was shown; the old file stays as it was
        }

        // Every cell is followed by the separator: the texts go out with one empty column
        // behind the last, and the heading row only when it holds a text. The rows are
        // written straight from the shown table.
        const bool rows = m_nRows > 0 && m_nColumns > 0;
        bool heading = false;
        for (int c = 0; rows && c < m_nColumns && !heading; ++c)
            heading = !m_pTableau->GetCellText(-1, c).isEmpty();
        if (!CCommonFunctions::WriteTableauToFile(*m_pTableau, rows ? m_nRows : 0, rows ? m_nColumns : 0, path, ";",
                                                  true, heading, true))
            return;   // the writer said why
        ui::Message("Done", ui::Buttons::Ok, ui::Icon::Information, "Export");
        return;
    }
}
