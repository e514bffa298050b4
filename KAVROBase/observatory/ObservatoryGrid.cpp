// The observatory grid: the square kilometre of one observatory as 10 x 10 hectares,
// each cell showing an attribute of the hectare's plot of the chosen size.

#include "DialogObservatoryGrid.h"
#include "ObservatoryAnalyses.h"

#include "workspace/Workspace.h"
#include "plots/PlotsFormView.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <map>
#include <optional>

using namespace observatory;

namespace {

const QString kSection = QStringLiteral("ObsGrid");
constexpr CTableau::Colour kGrey = 0xC0C0C0;
constexpr CTableau::Colour kWhite = 0xFFFFFF;

void PutCell(CTableau& t, int r, int c, const QString& text, CTableau::Colour colour)
{
    t.SetCellText(r, c, text);
    t.SetCellColour(r, c, colour);
    const int left = c == 0 ? 0 : 20 + 50 * (c - 1);
    const int right = c == 0 ? 20 : 70 + 50 * (c - 1);
    t.SetCellRect(r, c, CRectL{left, 16 * r, right, 16 * r + 16});
    t.SetCellLong(r, c, 1);
}

} // namespace

void CPlotsFormView::OnObservatoryGrid()
{
    Profile profile;
    CDialogObservatoryGrid dlg(this);
    dlg.m_Title = QStringLiteral("Observatory grid");
    dlg.m_Heading = QStringLiteral(
        "This function shows the observatory grid that is the square kilometre arranged as square of 100 hectares. "
        "Within the cells there can be shown an attribute of the hectare: plot number, rank, altitude, and so on.\n"
        "Please, select an ID of an observatory. "
        "The combo box provides all available Observ.IDs.\n");
    dlg.m_Heading2 = QStringLiteral("Then select a plot size. For example: 100 for 10m x 10m or 1000 for 20m x 50m\n"
                                    "Then select what you want within the cells.\n");
    dlg.m_Info.clear();
    dlg.m_HelpState = 1;
    dlg.m_ObsID = profile.GetString(kSection, "Observatory", "");
    dlg.m_PlotSize = profile.GetString(kSection, "PlotSize", "");
    dlg.m_Specify = profile.GetString(kSection, "Specify", "Plot number");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    profile.WriteString(kSection, "Observatory", dlg.m_ObsID);
    profile.WriteString(kSection, "PlotSize", dlg.m_PlotSize);
    profile.WriteString(kSection, "Specify", dlg.m_Specify);

    // The plot size enters the statement as a checked number.
    const std::optional<double> size = num::ToDouble(dlg.m_PlotSize);
    if (!size) {
        ui::Message(QStringLiteral("The plot size \"") + dlg.m_PlotSize + QStringLiteral("\" is not a number."));
        return;
    }
    CTableau& table = *m_pTableau;
    table.RemoveAllCells();
    PutCell(table, 0, 0, QStringLiteral("--"), kGrey);
    for (int k = 1; k <= 10; ++k) {
        PutCell(table, 0, k, num::Format("%d", k - 1), kGrey);
        PutCell(table, k, 0, num::Format("%d", k - 1), kGrey);
    }
    // The plots of the observatory and size by hectare, in one query.
    struct Plot {
        QString number;
        int hectare = 0, rank = 0, altitude = 0;
        double exposition = 0, inclination = 0;
    };
    std::map<int, std::vector<Plot>> byHectare;
    std::map<QString, int> speciesCount;
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath(), false, true);
        const QString where = QStringLiteral(" WHERE [Plots].[KavObs]=") + dao::QuoteText(dlg.m_ObsID)
                              + QStringLiteral(" AND [Plots].[PlotSize]=") + num::Format("%.17g", *size)
                              + QStringLiteral(" AND [Plots].[KavHa]>=0 AND [Plots].[KavHa]<=99");
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT [PlotNumber],[KavHa],[KavRank],[Altitude],[Exposition],[Inclination] "
                               "FROM [Plots]")
                    + where + QStringLiteral(" ORDER BY [PlotNumber]"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            Plot p;
            p.number = rs.GetFieldValue(0).ToText();
            p.hectare = int(rs.GetFieldValue(1).ToLong());
            p.rank = int(rs.GetFieldValue(2).ToLong());
            p.altitude = int(rs.GetFieldValue(3).ToLong());
            p.exposition = rs.GetFieldValue(4).ToDouble();
            p.inclination = rs.GetFieldValue(5).ToDouble();
            byHectare[p.hectare].push_back(p);
        }
        rs.Close();
        if (dlg.m_Specify == QLatin1String("Number of species")) {
            dao::Recordset counts(&db);
            counts.Open(dao::dbOpenSnapshot,
                        QStringLiteral("SELECT [Plots].[PlotNumber], Count(*) FROM [Plots] INNER JOIN "
                                       "(SELECT DISTINCT [PlotNumber], [SpeciesName] FROM [Species]) AS [Names] "
                                       "ON [Names].[PlotNumber]=[Plots].[PlotNumber]")
                            + where + QStringLiteral(" GROUP BY [Plots].[PlotNumber]"),
                        dao::dbReadOnly);
            for (; !counts.IsEOF(); counts.MoveNext())
                speciesCount[counts.GetFieldValue(0).ToText()] = int(counts.GetFieldValue(1).ToLong());
            counts.Close();
        }
    }
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const int hectare = 10 * (r - 1) + (c - 1);
            const auto it = byHectare.find(hectare);
            QString text;
            if (it == byHectare.end())
                text = QStringLiteral(".");
            else if (it->second.size() > 1)
                text = num::Format("*%d", int(it->second.size()));
            else {
                const Plot& p = it->second.front();
                const QString& a = dlg.m_Specify;
                if (a == QLatin1String("Plot number"))
                    text = p.number;
                else if (a == QLatin1String("Hectare"))
                    text = num::Format("%d", p.hectare);
                else if (a == QLatin1String("Rank"))
                    text = num::Format("%d", p.rank);
                else if (a == QLatin1String("Altitude"))
                    text = num::Format("%d", p.altitude);
                else if (a == QLatin1String("Exposition"))
                    text = num::Format("%3.0f", p.exposition);
                else if (a == QLatin1String("Inclination"))
                    text = num::Format("%3.0f", p.inclination);
                else if (a == QLatin1String("Number of species")) {
                    const auto n = speciesCount.find(p.number);
                    text = num::Format("%d", n == speciesCount.end() ? 0 : n->second);
                } else {
                    ui::Message(QStringLiteral("Error 439585: invalid specification"));
                    text = QStringLiteral("??");
                }
            }
            PutCell(table, r, c, text, kWhite);
        }
    }
    CZelle hint;
    hint.m_pTableau = &table;
    hint.m_nRows = 11;
    hint.m_nColumns = 11;
    hint.m_nCode = 321;
    ShowInAnalysesView(hint, this, GetDocument());
}
