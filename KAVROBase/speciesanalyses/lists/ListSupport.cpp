#include "SpeciesLists.h"
#include "ListsInt.h"

#include "analyse/commands/AnalysisCommon.h"
#include "species/SpeciesFormView.h"

#include "workspace/Workspace.h"
#include "dao/Database.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/SpeciesSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace speciesanalyses::lists {

bool ListRun::Start()
{
    if (!AskPreviewOrExport(preview, fileName))
        return false;
    Open();
    return true;
}

bool ListRun::Confirm(const QString& section, const QString& title, const QString& text)
{
    if (!ConfirmWithPreview(section, title, text, preview, fileName))
        return false;
    Open();
    return true;
}

void ListRun::Open()
{
    wait.emplace();
    db.Open(dao::CurrentDatabasePath(), false, true);
}

bool AskPreviewOrExport(bool& preview, QString& fileName, const QString& section, const QString& key)
{
    const ui::Answer answer = ui::Message(QStringLiteral("Do you want a preview?\n"
                                                         "or do you want to export in file directly?\n"
                                                         "[Yes]:\tYou get a preview\n"
                                                         "[No]:\tYou get a dialog for the export file."),
                                          ui::Buttons::YesNoCancel, ui::Icon::Question,
                                          QStringLiteral("Preview or export"));
    if (answer == ui::Answer::Cancel)
        return false;
    preview = answer == ui::Answer::Yes;
    if (preview)
        return true;
    fileName = AskOutputFile(section, key, QStringLiteral("Transfer.txt"));
    return !fileName.isEmpty();
}

bool ConfirmWithPreview(const QString& section, const QString& title, const QString& text, bool& preview,
                        QString& fileName)
{
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strCaption = title;
    dlg.m_strInfo = text;
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = profile.GetString(section, QStringLiteral("Preview"), QStringLiteral("true")) == QLatin1String("true");
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    preview = dlg.m_bPreview != 0;
    profile.WriteString(section, QStringLiteral("Preview"), preview ? QStringLiteral("true") : QStringLiteral("false"));
    if (preview)
        return true;
    fileName = AskOutputFile(section, QStringLiteral("ExportFileName"), QStringLiteral("Transfer.txt"));
    return !fileName.isEmpty();
}

void Deliver(CSpeciesFormView& view, CTableau& table, int rows, int columns, bool preview, const QString& fileName,
             int layout)
{
    if (preview) {
        CZelle hint;
        hint.m_pTableau = &table;
        hint.m_nRows = rows;
        hint.m_nColumns = columns;
        hint.m_nCode = layout;
        view.ShowInAnalysesView(hint);
        return;
    }
    CCommonFunctions::WriteTableauToFile(table, rows, columns, fileName, QStringLiteral(";"), false, true);
}

QString ViewFilter(const CSpeciesFormView& view)
{
    return view.SpeciesSet() ? view.SpeciesSet()->m_strFilter.trimmed() : QString();
}

QString WithFilter(const QString& filter, const QString& criterion)
{
    return filter.isEmpty() ? criterion : u'(' + filter + QStringLiteral(") AND (") + criterion + u')';
}

QString ReleveCriterion(const QString& plot, const QString& date)
{
    const QString plotTerm = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot);
    if (date.isEmpty())
        return plotTerm + QStringLiteral(" AND ([Date] IS NULL OR [Date]='')");
    return plotTerm + QStringLiteral(" AND [Date]=") + dao::QuoteText(date);
}

QString PlotSizeLabel(double size, double length, bool exact)
{
    if (exact) {
        if (size == 100 && length == 10)
            return QStringLiteral("10x10");
        if (size == 1000 && length == 20)
            return QStringLiteral("20x50");
        if (size == 10000 && length == 100)
            return QStringLiteral("100x100");
        return num::Format("%0.2f", size);
    }
    if (size >= 99.99 && size <= 100.01)
        return length >= 9.9 && length <= 10.1 ? QStringLiteral("10x10") : num::Format("%0.2f", size);
    if (size >= 999.99 && size <= 1000.01)
        return length >= 19.9 && length <= 20.1 ? QStringLiteral("20x50") : num::Format("%0.2f", size);
    if (size == 10000)
        return length >= 99.9 && length <= 100.1 ? QStringLiteral("100x100") : num::Format("%0.2f", size);
    return num::Format("%0.2f", size);
}

} // namespace speciesanalyses::lists

namespace speciesanalyses::lists {

Lookup::Lookup(dao::Database& db, const QString& table, const QString& keyField, const QString& fields)
    : m_db(db),
      m_sql(QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM [") + table + QStringLiteral("] WHERE ") + keyField
            + QStringLiteral("=%1 ORDER BY [ID]")),
      m_fields(int(fields.count(u',')) + 1)
{
}

const std::vector<dao::Value>* Lookup::Find(const QString& key)
{
    const QString folded = key.toCaseFolded();
    auto it = m_cache.find(folded);
    if (it == m_cache.end()) {
        std::optional<std::vector<dao::Value>> found;
        dao::Recordset rs(&m_db);
        rs.Open(dao::dbOpenSnapshot, m_sql.arg(dao::QuoteText(key)), dao::dbReadOnly);
        if (!rs.IsEOF()) {
            std::vector<dao::Value> values;
            for (int i = 0; i < m_fields; ++i)
                values.push_back(rs.GetFieldValue(i));
            found = std::move(values);
        }
        rs.Close();
        it = m_cache.insert(folded, std::move(found));
    }
    return it->has_value() ? &**it : nullptr;
}

} // namespace speciesanalyses::lists

namespace speciesanalyses::lists {

void PutCaptions(CTableau& t, const std::vector<ListColumn>& columns)
{
    int x = 0;
    for (int c = 0; c < int(columns.size()); ++c) {
        const ListColumn& column = columns[size_t(c)];
        PutCell(t, 0, c, column.caption, CRectL{x, 0, x + column.width, 16}, column.align);
        x += column.width;
    }
}

void PutBelowCaption(CTableau& t, int row, int column, const QString& text)
{
    CRectL r = t.GetCellRect(0, column);
    r.top += 16 * row;
    r.bottom += 16 * row;
    PutCell(t, row, column, text, r, t.GetCellLong(0, column));
}

void PutCell(CTableau& t, int row, int column, const QString& text, const CRectL& rect, int longValue)
{
    t.SetCellText(row, column, text);
    t.SetCellRect(row, column, rect);
    t.SetCellColour(row, column, 0xFFFFFF);
    t.SetCellLong(row, column, longValue);
}

} // namespace speciesanalyses::lists
