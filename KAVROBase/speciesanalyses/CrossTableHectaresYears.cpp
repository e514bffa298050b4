// The cross table of hectare-species constellations versus years: one row for each
// observatory, hectare, plot size, plot number and species of the filter's records, one
// column for each year; a cell holds the species' total cover in that plot and year, the
// sum of the covers of all its records of that year. The records are read in one query
// and aggregated in memory, so a run leaves no work file behind.

#include "analyse/commands/AnalysisCommon.h"
#include "SpeciesAnalyses.h"

#include "analyse/listtools/ListSelectedFields.h"
#include "species/SpeciesFormView.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "workspace/Workspace.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/SpeciesSet.h"
#include "tableau/Tableau.h"

#include <cmath>
#include <map>
#include <tuple>

namespace speciesanalyses {

namespace {

constexpr CTableau::Colour kLightBlue = 0xFFF0F0;
constexpr CTableau::Colour kSilver = 0xC0C0C0;
constexpr CTableau::Colour kWhite = 0xFFFFFF;

void Put(CTableau& t, int row, int column, const QString& text, CTableau::Colour colour, int left, int right,
         bool rightAligned = false)
{
    t.SetCellText(row, column, text);
    t.SetCellColour(row, column, colour);
    t.SetCellRect(row, column, CRectL{left, 16 * (row + 1), right, 16 * (row + 2)});
    if (rightAligned)
        t.SetCellLong(row, column, 2);
}

// The row of a constellation: observatory, hectare, species, size and plot number, in
// that order of sorting (folded texts keep the engine's comparison).
using RowKey = std::tuple<QString, int, QString, int, QString>;

struct Row {
    QString observatory, plot, species;
    int hectare = 0, size = 0;
    std::map<QString, double> covers;   // by year
};

} // namespace

void CrossTableHectaresVersusYears(CSpeciesFormView& view, const QString& filter, bool preview, const QString& fileName)
{
    ui::WaitCursor wait;
    // The filter's columns of [Species] qualified for the join with [Plots].
    CTableau catalog;
    const int fields = CDBStructureFunctions::FieldCatalogSpecies(catalog, 0);
    const QString qualified = CCommonFunctions::QualifyFilterColumns(filter, QStringLiteral("[Species]"), catalog, fields - 1);

    std::map<RowKey, Row> rows;
    std::map<QString, bool> years;
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath(), false, true);
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT [Plots].[KavObs],[Plots].[KavHa],[Plots].[PlotSize],[Species].[PlotNumber],"
                               "[Species].[SpeciesName],[Species].[Date],[Species].[Birdview] FROM [Species],[Plots] "
                               "WHERE [Species].[PlotNumber]=[Plots].[PlotNumber]")
                    + (qualified.isEmpty() ? QString() : QStringLiteral(" AND (") + qualified + u')'),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            Row r;
            r.observatory = rs.GetFieldValue(0).ToText();
            r.hectare = rs.GetFieldValue(1).IsEmptyOrNull() ? 0 : rs.GetFieldValue(1).ToLong();
            // The plot size as a whole number, halves to the even neighbour.
            r.size = rs.GetFieldValue(2).IsEmptyOrNull() ? 0 : int(std::nearbyint(rs.GetFieldValue(2).ToDouble()));
            r.plot = rs.GetFieldValue(3).ToText();
            r.species = rs.GetFieldValue(4).ToText();
            const QString date = rs.GetFieldValue(5).ToText();
            const QString year = date.isEmpty() ? QStringLiteral("----") : date.left(4);
            const double cover = rs.GetFieldValue(6).IsEmptyOrNull() ? 0.0 : rs.GetFieldValue(6).ToDouble();
            years[year] = true;
            const RowKey key{r.observatory.toCaseFolded(), r.hectare, r.species.toCaseFolded(), r.size,
                             r.plot.toCaseFolded()};
            auto [it, added] = rows.try_emplace(key, r);
            it->second.covers[year] += cover;
        }
        rs.Close();
    }
    if (rows.empty()) {
        ui::Message(QStringLiteral("Error 648915: No valid records!"));
        return;
    }
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    Put(table, -1, 0, QStringLiteral("Crosstable plot-species versus year"), kLightBlue, 0, 1000);
    const char* captions[] = {"ObsID", "HecID", "Size", "PNo", "Species name"};
    const int edges[] = {0, 35, 70, 110, 155, 355};
    for (int c = 0; c < 5; ++c)
        Put(table, 0, c, QString::fromLatin1(captions[c]), kSilver, edges[c], edges[c + 1]);
    QStringList yearList;
    for (const auto& [year, seen] : years)
        yearList << year;
    for (int k = 0; k < yearList.size(); ++k)
        Put(table, 0, 5 + k, yearList[k], kSilver, 355 + 40 * k, 395 + 40 * k, true);
    int row = 1;
    for (const auto& [key, r] : rows) {
        const QString texts[] = {r.observatory, num::Format("%d", r.hectare), num::Format("%d", r.size), r.plot, r.species};
        for (int c = 0; c < 5; ++c)
            Put(table, row, c, texts[c], kWhite, edges[c], edges[c + 1]);
        for (int k = 0; k < yearList.size(); ++k) {
            const auto it = r.covers.find(yearList[k]);
            const QString text = it == r.covers.end() ? QString()
                                 : it->second < 0.00001 ? QStringLiteral("x")
                                                        : num::Format("%0.2f", it->second);
            Put(table, row, 5 + k, text, kWhite, 355 + 40 * k, 395 + 40 * k, true);
        }
        ++row;
    }
    ShowOrWrite(view, table, row, 5 + int(yearList.size()), preview, fileName);
}

void OnCrossTableHectaresYears(CSpeciesFormView& view)
{
    const QString section = QStringLiteral("CrossTable");
    Profile profile;
    CDialogInfo info(&view);
    info.m_strCaption = QStringLiteral("Cross table Hectare-Species versus Year");
    info.m_strHelpTopic = QStringLiteral("CTHecSpNYear.htm");
    info.m_bShowPreview = true;
    info.m_bPreview = profile.GetString(section, QStringLiteral("Preview"), QStringLiteral("true")) == QLatin1String("true");
    info.m_strInfo = QStringLiteral(
        "You get a cross table with cover values of all hectare-species constellations versus year. "
        "This cross table works especially for observatory data.\n\n"
        "The columns contain the Observatory ID, Hectare ID, Size, Plot number, Species name, and Year_1,..,Year_n,..,Year_N\n\n"
        "The request takes into account all the records of the current filter.\n\n"
        "The process will take some time if necessary.\n"
        "Without a preview, it will be a bit faster.\n"
        "Do you really want this now?");
    if (info.DoModal() != ui::Answer::Ok)
        return;
    const QString filter = view.SpeciesSet() ? view.SpeciesSet()->m_strFilter : QString();
    if (info.m_bPreview) {
        profile.WriteString(section, QStringLiteral("Preview"), QStringLiteral("true"));
        CrossTableHectaresVersusYears(view, filter, true, QString());
        return;
    }
    profile.WriteString(section, QStringLiteral("Preview"), QStringLiteral("false"));
    const QString fileName = AskOutputFile(section, QStringLiteral("CTHecSpNYear"), QStringLiteral("ObsHNoSizePNo.txt"));
    if (fileName.isEmpty())
        return;
    CrossTableHectaresVersusYears(view, filter, false, fileName);
}

} // namespace speciesanalyses
