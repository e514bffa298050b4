// The grid commands of the individuals form: their handlers and states, the hand-over to
// the analysis view, the grid extents of a plot and the helpers the analyses share.
#include "IndividualsFormView.h"
#include "IndividualsGridInt.h"

#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/view/SendResult.h"

#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "framework/CmdTarget.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Zelle.h"
#include "views/RecordViewKit.h"

#include <cmath>

namespace {

// The grid commands of menu 196 and their handlers.
struct GridCommand {
    int id;
    void (CIndividualsFormView::*handler)();
};
constexpr GridCommand kGridCommands[] = {
    {33138, &CIndividualsFormView::OnPresenceOfSpeciesInGrid},
    {33139, &CIndividualsFormView::OnCountSpeciesInGrid},
    {33363, &CIndividualsFormView::OnCrossTableFrequenciesInGrid},
    {33430, &CIndividualsFormView::OnListSpeciesAreaRelationship},
    {33233, &CIndividualsFormView::OnWriteCellNumbers},
    {33496, &CIndividualsFormView::OnListSpeciesAbundances},
    {33497, &CIndividualsFormView::OnListSpeciesRichness},
    {33353, &CIndividualsFormView::OnExportSpeciesCountsForWeb},
    {33355, &CIndividualsFormView::OnExportSpeciesListForWeb},
};

int CatalogOf(CTableau& catalog)
{
    return CDBStructureFunctions::FieldCatalogIndividuals(catalog, 0);
}

} // namespace

void CIndividualsFormView::RegisterGridCommands()
{
    for (const GridCommand& c : kGridCommands) {
        const auto handler = c.handler;
        kit::OnGuardedCommand(*this, c.id, [this, handler] { (this->*handler)(); });
        OnUpdateCommand(c.id, [this](CCmdUI& ui) { ui.Enable(!IsFormModified()); });
    }
}

void CIndividualsFormView::ShowInAnalysesView(CZelle& hint)
{
    SendResultToAnalyseView(&hint, GetDocument(), this);
}

void CIndividualsFormView::GridExtents(double plotLength, double plotSize, double gridResolution, int& cellsPerRow,
                                       int& rows)
{
    if (!(plotLength > 0)) {
        cellsPerRow = rows = 1;
        return;
    }
    cellsPerRow = CellsPerRow(plotLength, gridResolution);
    const double r = std::trunc(gridResolution * plotSize / plotLength);
    rows = r >= 1 && r <= 32767 ? int(r) : 0;
}

namespace indgrid {

void Put(CTableau& t, int row, int column, const QString& text, const CRectL& rect, CTableau::Colour colour,
         int longValue)
{
    t.SetCellText(row, column, text);
    t.SetCellRect(row, column, rect);
    t.SetCellColour(row, column, colour);
    t.SetCellLong(row, column, longValue);
}

CZelle ResultHint(CTableau& t, int rows, int columns, int layout)
{
    CZelle hint;
    hint.m_pTableau = &t;
    hint.m_nRows = rows;
    hint.m_nColumns = columns;
    hint.m_nCode = layout;
    if (layout == 124)
        hint.m_nLayoutOne = hint.m_nLayoutTwo = 0;
    return hint;
}

QString NoCaseKey(const dao::Value& value)
{
    if (value.IsNull())
        return QStringLiteral("\x01");
    QString key = value.ToText();
    for (QChar& c : key)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return u'\x02' + key;
}

QString QualifiedFilter(const QString& filter)
{
    CTableau catalog;
    const int last = CatalogOf(catalog);
    return CCommonFunctions::QualifyFilterColumns(filter, QStringLiteral("[Individuals]"), catalog, last);
}

QString QualifiedKeyFilter(const QString& filter)
{
    CTableau keys;
    int last = -1;
    for (const char* c : {"[PlotNumber]", "[Date]", "[Selection]", "[SelectionTemp]", "[SelectionTemp_2]"})
        keys.SetCellText(++last, 1, QString::fromLatin1(c));
    const QString qualified = CCommonFunctions::QualifyFilterColumns(filter, QStringLiteral("[Individuals]"), keys, last);
    // Any further column of the table would be qualified by the whole catalog too.
    return qualified == QualifiedFilter(filter) ? qualified : QString();
}

bool ReadReleveChoice(dao::Database& db, const QString& qualifiedFilter, const char* openPrefix, CTableau& items,
                      int& count)
{
    count = 0;
    const QString sql = QStringLiteral("SELECT DISTINCT [ReleveNumber],[Releves].[PlotNumber],[Individuals].[PlotNumber],"
                          "[Releves].[Date],[Individuals].[Date],"
                          "[Individuals].[Selection],[Individuals].[SelectionTemp],[Individuals].[SelectionTemp_2] "
                          "FROM [Releves],[Individuals] WHERE [Releves].[PlotNumber]=[Individuals].[PlotNumber] "
                          "AND [Releves].[Date]=[Individuals].[Date]")
                        + AndFilter(qualifiedFilter) + QStringLiteral(" ORDER BY [ReleveNumber]");
    return ReadRows(db, sql, openPrefix, "Error 526541:", [&](const dao::Recordset& rs) {
        for (int c : {0, 1, 2})
            items.SetCellText(count, c, CCommonFunctions::VariantToText(rs.GetFieldValue(c == 2 ? 3 : c)));
        ++count;
    });
}

PlotGrid ReadPlotGrid(dao::Database& db, const QString& plotNumber, const char* openPrefix, int& cellsPerRow,
                      int& rows)
{
    bool found = false;
    double length = 0, size = 0, resolution = 0;
    if (!ReadRows(db,
                  "SELECT [PlotNumber],[PlotLength],[PlotSize],[GridResolution] FROM [Plots] WHERE [PlotNumber]="
                      + dao::QuoteText(plotNumber),
                  openPrefix, openPrefix, [&](const dao::Recordset& rs) {
                      if (found)
                          return;
                      found = true;
                      length = CCommonFunctions::GetDoubleFieldValue(rs, QStringLiteral("[PlotLength]"));
                      size = CCommonFunctions::GetDoubleFieldValue(rs, QStringLiteral("[PlotSize]"));
                      resolution = CCommonFunctions::GetDoubleFieldValue(rs, QStringLiteral("[GridResolution]"));
                  }))
        return PlotGrid::Failed;
    if (!found)
        return PlotGrid::Missing;
    CIndividualsFormView::GridExtents(length, size, resolution, cellsPerRow, rows);
    return PlotGrid::Found;
}

QString AndFilter(const QString& filter)
{
    return filter.isEmpty() ? QString() : QStringLiteral(" AND (") + filter + u')';
}

bool ReadRows(dao::Database& db, const QString& sql, const char* openPrefix, const char* readPrefix,
              const std::function<void(const dao::Recordset&)>& row)
{
    dao::Recordset rs(&db);
    try {
        rs.Open(dao::dbOpenSnapshot, sql, dao::dbReadOnly);
    } catch (const dao::Error& e) {
        ReportFailure(openPrefix, e.Description());
        return false;
    }
    try {
        for (; !rs.IsEOF(); rs.MoveNext())
            row(rs);
    } catch (const dao::Error& e) {
        ReportFailure(readPrefix, e.Description());
        return false;
    }
    return true;
}

void ReportFailure(const char* prefix, const QString& description)
{
    ui::Message(QString::fromLatin1(prefix) + u'\n' + description);
}

QString YearOf(const QString& date)
{
    return date.left(4);
}

} // namespace indgrid
