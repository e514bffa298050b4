// The lengths of the entries of a text field over the view's filter.
#include "analyse/listtools/ListTools.h"

#include "analyse/view/SendResult.h"
#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

const QString kScientificName = QStringLiteral("Scientific name");

void CopyRow(const CTableau& from, int fromRow, CTableau& to, int toRow)
{
    for (int c = 0; c <= 12; ++c) {
        to.SetCellText(toRow, c, from.GetCellText(fromRow, c));
        to.SetCellLong(toRow, c, from.GetCellLong(fromRow, c));
    }
}

// Asks for the output file until one is accepted; false after Cancel.
bool ChooseOutputFile(const QString& section, QString& fileName)
{
    Profile profile;
    CDialogSelectFile select;
    select.m_strCaption = QStringLiteral("Select or create a file for output");
    select.m_strInfo = QStringLiteral("Please type in or select a file name into which the data can be stored. ")
                       + QStringLiteral("If the file name doesn't exit then a new file will be created. ")
                       + QStringLiteral("The output format is a csv file. The separator is the semicolon ';'");
    select.m_strBrowseName = QStringLiteral("*.txt;*.csv");
    select.m_strBrowseFilter =
        QStringLiteral("Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||");
    select.m_bMustExist = false;
    select.m_strFileName = profile.GetString(section, QStringLiteral("OutputFileName"),
                                             CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath())
                                                 + QStringLiteral("Transfer.txt"));
    for (;;) {
        if (select.DoModal() != ui::Answer::Ok) {
            profile.WriteString(section, QStringLiteral("OutputFileName"), select.m_strFileName);
            return false;
        }
        fileName = select.m_strFileName;
        if (QFileInfo::exists(fileName)) {
            if (!listtools::ConfirmOverwrite(fileName))
                continue;
        } else if (!listtools::CreateEmptyFile(fileName)) {
            ui::Message(listtools::CannotCreateText(fileName, QStringLiteral("Press [Ok] to continue with another file name.")));
            continue;
        } else {
            // The file can be made; the writer makes it anew.
            QFile::remove(fileName);
        }
        profile.WriteString(section, QStringLiteral("OutputFileName"), fileName);
        return true;
    }
}

} // namespace

void ListLengthOfFieldEntries(dao::Recordset* set, CDocument* document, CView* view)
{
    if (!set)
        return;
    const QString className = QString::fromLatin1(set->ClassName());
    const QString section = QStringLiteral("ListLengthOfFieldContent") + className;
    const QString table = set->GetDefaultSQL();
    const QString filter = set->m_strFilter;

    CTableau texts;
    const int lastRow = CDBStructureFunctions::FieldCatalogByRecordset(*set, texts, 6);
    CTableau catalog;
    int rows = 0;
    for (int row = 0; row <= lastRow; ++row) {
        CopyRow(texts, row, catalog, rows++);
        if (className == QLatin1String("CTaxaSet") && texts.GetCellText(row, 0) == QLatin1String("Species name")) {
            catalog.SetCellText(rows, 0, kScientificName);
            catalog.SetCellText(rows, 1, QStringLiteral("not available"));
            ++rows;
        }
    }

    QString caption;
    QString column;
    bool preview = true;
    QString fileName;
    for (;;) {
        CDialogOneComboBox dialog;
        dialog.m_pItems = &catalog;
        dialog.m_nItems = rows;
        dialog.m_strCaption = QStringLiteral("List length of field entries");
        dialog.m_strInfo = QStringLiteral("The function determines the number of characters of each entry in a field "
                                          "of the current database table and generates a list with all items and its "
                                          "length. ")
                           + QStringLiteral("The current filter will be considered.");
        dialog.m_strSortLabel = QStringLiteral("Field");
        dialog.m_strComboNote = QStringLiteral("Choose a field");
        dialog.m_strHelpTopic = QStringLiteral("ListLength.htm");
        dialog.m_strSection = section;
        dialog.m_bShowPreview = 1;
        dialog.m_bShowSort = 1;
        if (dialog.DoModal() != ui::Answer::Ok)
            return;
        caption = dialog.m_strSelectedText;
        column = dialog.m_strSelectedValue;
        preview = dialog.m_bPreview != 0;
        if (column.isEmpty())
            return;
        if (preview || ChooseOutputFile(section, fileName))
            break;
    }

    std::optional<ui::WaitCursor> wait;
    wait.emplace();
    const bool scientific = caption == kScientificName && column == QLatin1String("not available");
    CTableau result;
    result.SetCellText(-1, 0, listtools::ResultTitle(*set));
    result.SetCellRect(-1, 0, CRectL{0, 0, 1000, 16});
    const int right = scientific ? 600 : 290;
    result.SetCellText(0, 0, caption);
    result.SetCellRect(0, 0, CRectL{10, 10, right, 30});
    result.SetCellText(0, 1, QStringLiteral("Length"));
    result.SetCellRect(0, 1, CRectL{right, 10, right + 80, 30});

    const QString where = filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter;
    const QString sql = scientific
                            ? QStringLiteral("SELECT * FROM ") + table + where + QStringLiteral(" ORDER BY [SpeciesName]")
                            : QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" FROM ") + table + where
                                  + QStringLiteral(" ORDER BY ") + column;
    int n = 0;
    try {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath(), false, true);
        dao::Recordset entries(&db);
        entries.Open(dao::dbOpenDynaset, sql);
        for (; !entries.IsEOF(); entries.MoveNext()) {
            QString entry;
            if (scientific) {
                auto text = [&](const char* field) {
                    return CCommonFunctions::VariantToText(entries.GetFieldValue(QString::fromLatin1(field)));
                };
                entry = CCommonFunctions::ComposeFullTaxonName(true, QString(), text("[Genus]"), text("[Epithet]"),
                                                               text("[AuthorEpithet]"), text("[SubSpecies]"),
                                                               text("[AuthorSsp]"), text("[Variety]"), text("[AuthorVar]"));
            } else {
                entry = CCommonFunctions::VariantToText(entries.GetFieldValue(0));
            }
            if (entry.isEmpty())
                continue;
            ++n;
            result.SetCellText(n, 0, entry);
            result.SetCellText(n, 1, num::Format("%d", int(entry.size())));
            result.SetCellRect(n, 0, CRectL{10, 10 + 16 * n, right, 30 + 16 * n});
            result.SetCellRect(n, 1, CRectL{right, 10 + 16 * n, right + 80, 30 + 16 * n});
        }
        entries.Close();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    if (n == 0) {
        ui::Message(QStringLiteral("There is no entry in the field."), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    for (int r = -1; r <= n; ++r) {
        for (int c = 0; c < 2; ++c) {
            result.SetCellColour(r, c, 0xFFFFFF);
            result.SetCellLong(r, c, 0);
        }
    }
    wait.reset();
    CZelle hint;
    hint.m_nColumns = 2;
    hint.m_nRows = n + 1;
    hint.m_nCode = 320;
    hint.m_pTableau = &result;
    if (preview)
        SendResultToAnalyseView(&hint, document, view);
    else if (CCommonFunctions::WriteTableauToFile(result, n + 1, 2, fileName, QStringLiteral(";"), true, true))
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}
