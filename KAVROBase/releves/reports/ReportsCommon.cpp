#include "releves/reports/ReleveReports.h"
#include "releves/reports/ReportsInt.h"

#include "analyse/view/SendResult.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "releves/RelevesFormView.h"

#include "dao/TableDef.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/RelevesSet.h"
#include "tableau/Zelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace releve_reports {

namespace {

QString TrueFalse(int state)
{
    return state ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void ShowInAnalysesView(CRelevesFormView& view, CZelle& hint)
{
    SendResultToAnalyseView(&hint, view.KitDocument(), &view);
}

bool AskWithPreview(CDialogInfo& dlg, const QString& section, bool previewDefault, bool& preview)
{
    Profile profile;
    dlg.m_bShowPreview = true;
    dlg.m_bPreview =
        profile.GetString(section, QStringLiteral("Preview"), TrueFalse(previewDefault)) == QLatin1String("true");
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    profile.WriteString(section, QStringLiteral("Preview"), TrueFalse(dlg.m_bPreview));
    preview = dlg.m_bPreview != 0;
    return true;
}

void PresetBoxes(const QString& section, std::initializer_list<ProfileBox> boxes)
{
    for (const ProfileBox& b : boxes)
        *b.state = Profile().GetString(section, b.key, QStringLiteral("false")) == QLatin1String("true");
}

void StoreBoxes(const QString& section, std::initializer_list<ProfileBox> boxes)
{
    for (const ProfileBox& b : boxes)
        Profile().WriteString(section, b.key, TrueFalse(*b.state));
}

QString AskExportFile(const QString& section, const QString& defaultName)
{
    const QString proposal = CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + defaultName;
    const QString name =
        CCommonFunctions::ChooseExportFileName(proposal, QStringLiteral("txt"), section, QStringLiteral("FileName"));
    if (name == CCommonFunctions::kErrorCase)
        return QString();
    return name;
}

void Output(CRelevesFormView& view, CTableau& table, int rows, int columns, bool preview, const QString& fileName,
            bool headerWithoutRows)
{
    if (preview) {
        CZelle hint;
        hint.m_pTableau = &table;
        hint.m_nRows = rows;
        hint.m_nColumns = columns;
        hint.m_nCode = kTableLayout;
        ShowInAnalysesView(view, hint);
        return;
    }
    if (rows == 0 && headerWithoutRows) {
        // The writer writes nothing of a table without rows: the header goes as its one row.
        CTableau header;
        for (int c = 0; c < columns; ++c)
            header.SetCellText(0, c, table.GetCellText(-1, c));
        CCommonFunctions::WriteTableauToFile(header, 1, columns, fileName, QStringLiteral(";"), false, false);
        return;
    }
    CCommonFunctions::WriteTableauToFile(table, rows, columns, fileName, QStringLiteral(";"), false, true);
}

void RowWriter::Cell(const QString& text, int width, int align, int gap)
{
    Plain(text, width + gap);
    CRectL r = m_table.GetCellRect(m_row, m_column - 1);
    r.left += gap;
    m_table.SetCellRect(m_row, m_column - 1, r);
    m_table.SetCellLong(m_row, m_column - 1, align);
}

void RowWriter::Plain(const QString& text, int width)
{
    m_table.SetCellText(m_row, m_column, text);
    m_table.SetCellRect(m_row, m_column, CRectL{m_x, m_top, m_x + width, m_top + m_height});
    m_x += width;
    ++m_column;
}

void OpenViewReleves(CRelevesFormView& view, CRelevesSet& releves)
{
    if (const CRelevesSet* shown = view.RelevesSet()) {
        releves.m_strFilter = shown->m_strFilter;
        releves.m_strSort = shown->m_strSort;
    }
    releves.Open();
}

void ForEachViewReleve(CRelevesFormView& view, dao::Database& work, const ReleveStep& each)
{
    dao::Database project;
    project.Open(dao::CurrentDatabasePath(), false, true);
    dao::Recordset list(&work);
    list.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [List] WHERE 1"));
    CRelevesSet releves;
    OpenViewReleves(view, releves);
    work.BeginTrans();
    for (; !releves.IsEOF(); releves.MoveNext())
        each(project, list, releves);
    work.CommitTrans();
    releves.Close();
    list.Close();
    project.Close();
}

QString TwoDecimalsOrEmpty(double value)
{
    const QString text = num::Format("%0.2f", value);
    return text == QLatin1String("0.00") ? QString() : text;
}

QString PlotSizeClass(double size, double length, bool withHectare)
{
    struct Class {
        double size, length;
        const char* text;
    };
    static const Class classes[] = {{100, 10, "100"}, {1000, 20, "1000"}, {10000, 100, "10000"}};
    for (const Class& c : classes) {
        if (!withHectare && c.size == 10000)
            break;
        if (size > c.size - 0.1 && size < c.size + 0.1 && length > c.length - 0.1 && length < c.length + 0.1)
            return QString::fromLatin1(c.text);
    }
    return QString();
}

bool OpenFirstPlot(dao::Recordset& plot, const QString& plotNumber, const char* columns)
{
    plot.Open(dao::dbOpenSnapshot,
              QStringLiteral("SELECT ") + QString::fromLatin1(columns) + QStringLiteral(" FROM [Plots] WHERE [PlotNumber]=")
                  + dao::QuoteText(plotNumber) + QStringLiteral(" ORDER BY [ID]"),
              dao::dbReadOnly);
    return !plot.IsEOF();
}

QString Text(const dao::Recordset& set, const char* field)
{
    return set.GetFieldValue(QString::fromLatin1(field)).ToText();
}

double Number(const dao::Recordset& set, const char* field)
{
    return set.GetFieldValue(QString::fromLatin1(field)).ToDouble();
}

// --- the work database ---

bool WorkDatabase::Start(const std::vector<WorkColumn>& columns)
{
    if (!::WorkDatabase::Start())
        return false;
    std::vector<Field> fields;
    for (const WorkColumn& c : columns)
        fields.push_back({c.name, c.type, 255, false, c.type == dao::dbText, c.defaultValue});
    CreateTable(QStringLiteral("List"), fields);
    return true;
}

} // namespace releve_reports
