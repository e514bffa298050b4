// The species-area relationship of the relevés of the filter (command 33430): windows of
// fixed shape (squares, and optionally compact rectangles) are moved over the grid of
// each relevé, the distinct species of each window position are counted, and either the
// list of windows or a diagram of the mean species number per window size goes to the
// analysis view. A relevé's grid is its largest abscissa and ordinate, not its plot's.
//
// The individuals of a relevé are read once; the windows are counted in memory (a 20 x 20
// grid alone gives thousands of window positions, one query each would dominate).
#include "DialogSpeciesAreal.h"
#include "IndividualsFormView.h"
#include "IndividualsGridInt.h"

#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "tableau/Zelle.h"

#include <map>
#include <optional>
#include <vector>

using namespace indgrid;

namespace {

constexpr int kMaxSide = 20;
constexpr int kRectangles[][2] = {{1, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {2, 7}, {3, 6}, {4, 5}, {2, 11}, {4, 6}};

// The species of each occupied cell of a relevé's grid, as small numbers.
class Grid {
public:
    Grid(int x, int y) : m_x(x), m_y(y), m_cells(size_t(std::max(x, 0)) * size_t(std::max(y, 0))) {}

    void Add(int x, int y, int species)
    {
        if (x < 1 || y < 1 || x > m_x || y > m_y)
            return;
        std::vector<int>& cell = m_cells[Index(x, y)];
        if (std::find(cell.begin(), cell.end(), species) == cell.end())
            cell.push_back(species);
        if (species >= int(m_stamp.size()))
            m_stamp.resize(size_t(species) + 1, 0);
    }
    // Distinct species in the window of w x h cells from (x0, y0).
    int Count(int x0, int y0, int w, int h)
    {
        ++m_generation;
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                for (int s : m_cells[Index(x, y)])
                    if (m_stamp[size_t(s)] != m_generation) {
                        m_stamp[size_t(s)] = m_generation;
                        ++n;
                    }
        return n;
    }

private:
    size_t Index(int x, int y) const { return size_t(y - 1) * size_t(m_x) + size_t(x - 1); }
    int m_x, m_y;
    std::vector<std::vector<int>> m_cells;
    std::vector<unsigned> m_stamp;
    unsigned m_generation = 0;
};

void PutListRow(CTableau& t, int row, const QString (&texts)[5])
{
    for (int c = 0; c < 5; ++c)
        Put(t, row, c, texts[c], CRectL{100 * c, 16 * (row + 1), 100 * c + 100, 16 * (row + 2)});
}

// All positions of one shape, ordinate outer, abscissa inner; the next free row.
int ListSubgridsOfShape(const QString& plotNumber, const QString& date, Grid& grid, int x, int y, int w, int h,
                        CTableau& list, int row)
{
    const QString n = num::Format("%d", w * h);
    int counter = 1;
    for (int y0 = 1; y0 <= y - h + 1; ++y0)
        for (int x0 = 1; x0 <= x - w + 1; ++x0) {
            const QString texts[5] = {plotNumber, date, n, num::Format("%d", counter++),
                                      num::Format("%d", grid.Count(x0, y0, w, h))};
            PutListRow(list, row++, texts);
        }
    return row;
}

} // namespace

int CIndividualsFormView::ListSubgridsOfReleve(const QString& plotNumber, const QString& date, const QString& filter,
                                               int x, int y, int maxSide, bool squaresOnly, CTableau& list,
                                               int firstRow)
{
    const char* headers[] = {"Plot number", "Date", "n-Tupel", "a consecutive number", "s number of species"};
    for (int c = 0; c < 5; ++c)
        Put(list, 0, c, QString::fromLatin1(headers[c]), CRectL{100 * c, 16, 100 * c + 100, 32});

    Grid grid(x, y);
    {
        RunConnection run;
        std::map<QString, int> species;
        dao::Recordset rs(&run.db);
        rs.Open(dao::dbOpenSnapshot,
                "SELECT [Abscissa],[Ordinate],[SpeciesName] FROM [Individuals] WHERE "
                    + CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Date]"))
                    + AndFilter(filter),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const auto it = species.emplace(NoCaseKey(rs.GetFieldValue(2)), int(species.size())).first;
            grid.Add(rs.GetFieldValue(0).ToShort(), rs.GetFieldValue(1).ToShort(), it->second);
        }
    }

    int row = firstRow;
    for (int i = 1; i <= maxSide; ++i)
        if (i <= x && i <= y)
            row = ListSubgridsOfShape(plotNumber, date, grid, x, y, i, i, list, row);
    if (!squaresOnly)
        for (const auto& r : kRectangles) {
            const int w = r[0], h = r[1];
            if (w <= x && h <= y)
                row = ListSubgridsOfShape(plotNumber, date, grid, x, y, w, h, list, row);
            if (h <= x && w <= y)
                row = ListSubgridsOfShape(plotNumber, date, grid, x, y, h, w, list, row);
        }
    return row;
}

int CIndividualsFormView::SpeciesAreaMeans(const CTableau& list, int rows, CTableau& diagram)
{
    // How many windows of size n hold s species; windows without a species do not count.
    std::map<int, std::map<int, long>> counts;
    int largestN = 0, largestS = 0;
    for (int r = 1; r < rows; ++r) {
        const int n = list.GetCellText(r, 2).toInt();
        const int s = list.GetCellText(r, 4).toInt();
        ++counts[n][s];
        largestN = std::max(largestN, n);
        largestS = std::max(largestS, s);
    }
    int out = 0;
    for (int n = 1; n <= largestN; ++n) {
        long total = 0;
        double weighted = 0;
        for (const auto& [s, k] : counts[n])
            if (s >= 1 && s <= largestS) {
                total += k;
                weighted += double(s) * double(k);
            }
        if (total > 0) {
            diagram.SetCellText(out, 0, num::Format("%d", n));
            diagram.SetCellText(out, 1, num::Format("%f", weighted / double(total)));
            ++out;
        }
    }
    diagram.SetCellLong(-1, 0, largestN);
    diagram.SetCellLong(-1, 1, largestS);
    return out;
}

void CIndividualsFormView::OnListSpeciesAreaRelationship()
{
    if (!m_pSet)
        return;
    bool preview = true, diagramWanted = true, squaresOnly = true;
    if (!AskSpeciesAreaOptions(preview, diagramWanted, squaresOnly))
        return;

    std::optional<ui::WaitCursor> wait(std::in_place);
    const QString filter = m_pSet->m_strFilter;
    struct Releve {
        QString plot, date;
    };
    std::vector<Releve> releves;
    {
        RunConnection run;
        QString previous;
        // Null and the empty date are one relevé, as the criterion of a relevé says.
        if (!ReadRows(run.db,
                      "SELECT DISTINCT [PlotNumber],[Date] FROM [Individuals]"
                          + (filter.isEmpty() ? QString() : " WHERE " + filter) + " ORDER BY [PlotNumber],[Date]",
                      "Error 520742:", "Error 520744:", [&](const dao::Recordset& rs) {
                          Releve r{CCommonFunctions::VariantToText(rs.GetFieldValue(0)),
                                   CCommonFunctions::VariantToText(rs.GetFieldValue(1))};
                          const QString key = NoCaseKey(dao::Value(r.plot)) + u'\x03' + r.date;
                          if (releves.empty() || key != previous)
                              releves.push_back(r);
                          previous = key;
                      }))
            return;
    }
    if (releves.empty()) {
        wait.reset();
        ui::Message(QStringLiteral("Error 520740: No valid records!"));
        return;
    }

    CTableau list;
    Put(list, -1, 0,
        filter.isEmpty() ? QStringLiteral("Species-area relationship")
                         : QStringLiteral("Species-area relationship of ") + filter,
        CRectL{0, 0, 1000, 16});
    int next = 1;
    for (const Releve& r : releves) {
        int x = 0, y = 0;
        {
            RunConnection run;
            dao::Recordset rs(&run.db);
            rs.Open(dao::dbOpenSnapshot,
                    "SELECT MAX([Abscissa]),MAX([Ordinate]) FROM [Individuals] WHERE "
                        + CCommonFunctions::PlotNumberDateCriterion(r.plot, r.date, QStringLiteral("[Date]"))
                        + AndFilter(filter),
                    dao::dbReadOnly);
            if (!rs.IsEOF()) {
                x = rs.GetFieldValue(0).ToShort();
                y = rs.GetFieldValue(1).ToShort();
            }
        }
        next = ListSubgridsOfReleve(r.plot, r.date, filter, x, y, kMaxSide, squaresOnly, list, next);
    }

    CTableau diagram;
    CZelle hint = diagramWanted ? ResultHint(diagram, SpeciesAreaMeans(list, next, diagram), 2, 124)
                                : ResultHint(list, next, 5);
    if (diagramWanted) {
        hint.m_strResultTitle = QStringLiteral("Species-area relationship");
        hint.m_strXCaption = QStringLiteral("Size of subgrid");
        hint.m_strYCaption = QStringLiteral("Number of species");
    }
    wait.reset();
    ShowInAnalysesView(hint);
}
