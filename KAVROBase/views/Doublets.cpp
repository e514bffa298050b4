#include "Doublets.h"

#include "dao/Recordset.h"
#include "dialogs/DialogOneComboBox.h"
#include "platform/Host.h"
#include "tableau/Tableau.h"

namespace kit {

bool ChooseDoublet(dao::Recordset& doublets, int32_t currentId, const QStringList& current, int comboTop,
                   QString& doubletId)
{
    auto text = [&doublets](const char* column) { return doublets.GetFieldValue(QString::fromLatin1(column)).ToText(); };
    CTableau rows;
    int n = 0;
    for (; !doublets.IsEOF(); doublets.MoveNext()) {
        if (doublets.GetFieldValue(QStringLiteral("[ID]")).ToLong() == currentId)
            continue;
        rows.SetCellText(n, 0, QStringList{text("[PlotNumber]"), text("[Date]"), text("[SpeciesName]"),
                                           text("[FieldName]"), text("[CollectionNumber]")}
                                   .join(u' '));
        rows.SetCellText(n, 1, text("[CollectionNumber]"));
        rows.SetCellText(n, 2, text("[ID]"));
        ++n;
    }
    if (n == 0) {
        ui::Message(QStringLiteral("There are no doublets, sorry."));
        return false;
    }
    CDialogOneComboBox dlg;
    dlg.m_strCaption = QStringLiteral("Merging of doublets");
    dlg.m_strInfo = QStringLiteral("The function adds cover and abundance values. Original field names, collection "
                                   "numbers, cover values>0, and not empty abundancies will be appended in the notes "
                                   "field.\n\nCurrent record is:\n")
                    + current.join(u' ');
    dlg.m_nComboTop = comboTop;
    dlg.m_strComboNote = QStringLiteral("All doublets of the current record will be listed.\n");
    dlg.m_pItems = &rows;
    dlg.m_nItems = n;
    dlg.m_nSelection = 0;
    dlg.m_strSection = QStringLiteral("SpeciesMergeRecords");
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    const int chosen = dlg.m_nSelection >= 0 && dlg.m_nSelection < n ? dlg.m_nSelection : 0;
    doubletId = rows.GetCellText(chosen, 2);
    if (!doublets.FindFirst("[ID]=" + doubletId)) {
        ui::Message(QStringLiteral("Error 152478: No record!"));
        return false;
    }
    return true;
}

} // namespace kit
