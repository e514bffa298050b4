// The cross table of individuals per grid cell and species over the view's filter
// (command 33363): one row per plot, date and cell, one column per species, a sum column
// and a sum row. The individuals are counted once by a grouped query, not by one query
// per table cell; the numbers are those of the per-cell counts.
#include "IndividualsFormView.h"
#include "IndividualsGridInt.h"

#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/IndividualsSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <map>
#include <optional>
#include <vector>

using namespace indgrid;

namespace {

// Two grouped reads over the same filter are turned into a table of cells against species, which
// is then shown or written to a text file. BuildFrequencyCrossTable first fixes the species
// columns, then gathers the counts of each cell in memory, and lays out the table only when both
// reads have succeeded. OnCrossTableFrequenciesInGrid asks for the options, stores them in the
// profile, settles the file name and then has the table built. Species are matched by a key that
// ignores case, as the database does, so both reads must use the same key function.
const QString kSection = QStringLiteral("CIndividualsFormView");

QString CountText(long n)
{
    // Zero becomes an empty text, so cells without a species stay blank on screen and in the
    // exported file.
    return n > 0 ? num::Format("%d", int(n)) : QString();
}

} // namespace

bool CIndividualsFormView::BuildFrequencyCrossTable(const QString& filter, bool sortByCell, CTableau& t, int& rows,
                                                    int& columns)
{
    // The results are collected in local containers first. Whenever the function returns false,
    // the caller's table, row count and column count are still as they were passed in.
    RunConnection run;
    const QString where = filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter;

    // The species columns, ascending; Null heads a column of its own that stays empty,
    // as no name equals it.
    std::vector<QString> names;
    // Maps the key of a name to its column index. Because the key ignores case, a name written
    // "Abies" in one record and "abies" in another leads to the same column.
    std::map<QString, int> column;
    if (!ReadRows(run.db, "SELECT DISTINCT [SpeciesName] FROM [Individuals]" + where + " ORDER BY [SpeciesName]",
                  "Error 520739:", "Error 520741:", [&](const dao::Recordset& rs) {
                      const dao::Value v = rs.GetFieldValue(0);
                      column.emplace(NoCaseKey(v), int(names.size()));
                      names.push_back(CCommonFunctions::VariantToText(v));
                  }))
        return false;
    const int S = int(names.size());
    if (S == 0) {
        ui::Message(QStringLiteral("Error 520740: No valid records!"));
        return false;
    }
    const QString nullKey = NoCaseKey(dao::Value::Null());
    // The key is tested with count first, because the index operator alone would insert it and
    // create a column 0 entry for Null.
    const int nullColumn = column.count(nullKey) ? column[nullKey] : -1;

    // The cells: plot, date, abscissa, ordinate in the order of the sorting box, with the
    // number of individuals of each species.
    struct Row {
        QString plot, date;
        int x = 0, y = 0;
        // Only species present in the cell have an entry; the output loop treats a missing one as
        // zero.
        std::map<int, long> counts;   // species column -> individuals
        long sum = 0;
    };
    std::vector<Row> cells;
    std::vector<long> speciesSums(size_t(S), 0);
    long total = 0;
    // Both orders contain all four key columns, so the groups of one cell follow each other in
    // either case, which the comparison with the previous key relies on. Sorting by cell puts the
    // visits of one cell next to each other; the other order keeps each visit together.
    const QString order = sortByCell ? QStringLiteral("[PlotNumber],[Abscissa],[Ordinate],[Date]")
                                     : QStringLiteral("[PlotNumber],[Date],[Abscissa],[Ordinate]");
    QString previous;
    if (!ReadRows(run.db,
                  "SELECT [PlotNumber],[Date],[Abscissa],[Ordinate],[SpeciesName],COUNT(*) FROM [Individuals]" + where
                      + " GROUP BY [PlotNumber],[Date],[Abscissa],[Ordinate],[SpeciesName] ORDER BY " + order,
                  "Error 520742:", "Error 520744:", [&](const dao::Recordset& rs) {
                      // The separator keeps different keys apart that would otherwise run
                      // together: abscissa 1 with ordinate 11 and abscissa 11 with ordinate 1
                      // would both read "111".
                      const QString key = NoCaseKey(rs.GetFieldValue(0)) + u'\x03' + NoCaseKey(rs.GetFieldValue(1))
                                          + u'\x03' + rs.GetFieldValue(2).ToText() + u'\x03'
                                          + rs.GetFieldValue(3).ToText();
                      // The query returns one row per cell and species, so a cell with three
                      // species arrives as three rows; only the first opens a new Row, and the
                      // others add to it.
                      if (cells.empty() || key != previous) {
                          previous = key;
                          Row r;
                          r.plot = CCommonFunctions::VariantToText(rs.GetFieldValue(0));
                          r.date = CCommonFunctions::VariantToText(rs.GetFieldValue(1));
                          r.x = rs.GetFieldValue(2).ToShort();
                          r.y = rs.GetFieldValue(3).ToShort();
                          cells.push_back(std::move(r));
                      }
                      const long n = rs.GetFieldValue(5).ToLong();
                      // The reference is taken after the possible push_back, which may move the
                      // vector's elements.
                      Row& r = cells.back();
                      const auto it = column.find(NoCaseKey(rs.GetFieldValue(4)));
                      if (it != column.end() && it->second != nullColumn) {
                          r.counts[it->second] += n;
                          speciesSums[size_t(it->second)] += n;
                      }
                      // The sums are added outside the test on the column, so individuals without
                      // a name count in the row sum and the total, although no species column
                      // shows them.
                      r.sum += n;
                      total += n;
                  }))
        return false;
    const int R = int(cells.size());
    if (R == 0) {
        ui::Message(QStringLiteral("Error 520743: No valid records!"));
        return false;
    }

    t.RemoveAllCells();
    CIndividualsSet described;
    // The title goes to row -1 and is not part of the row count returned at the end.
    Put(t, -1, 0,
        QStringLiteral("Count of individuals in grids by filter expression ")
            + CStammDatenFunktionen::FilterDescription(&described, 1),
        CRectL{0, 0, 1000, 16}, kTitleBlue);
    const CRectL head[] = {{0, 16, 80, 32}, {80, 16, 160, 32}, {160, 16, 200, 32}, {200, 16, 240, 32}};
    const char* captions[] = {"Plot number", "Date", "Abscissa", "Ordinate"};
    for (int c = 0; c < 4; ++c)
        Put(t, 0, c, QString::fromLatin1(captions[c]), head[c], kGrey);
    // Species columns are 100 wide and start at 240, where the four key columns end. With three
    // species they cover 240 to 540, and the sum column begins at 540.
    for (int j = 0; j < S; ++j)
        Put(t, 0, 4 + j, names[size_t(j)], CRectL{240 + 100 * j, 16, 340 + 100 * j, 32}, kGrey);
    Put(t, 0, 4 + S, QStringLiteral("Sum"), CRectL{240 + 100 * S, 16, 280 + 100 * S, 32}, kGrey);

    // Row r lies 16 * (r + 1) below the top, since the title and the header take the first 32
    // units; row 1 therefore covers y 32 to 48.
    auto dataRect = [](int left, int right, int r) { return CRectL{left, 16 * (r + 1), right, 16 * (r + 2)}; };
    for (int r = 1; r <= R; ++r) {
        const Row& cell = cells[size_t(r - 1)];
        const QString keys[] = {cell.plot, cell.date, num::Format("%d", cell.x), num::Format("%d", cell.y)};
        for (int c = 0; c < 4; ++c)
            Put(t, r, c, keys[c], dataRect(head[c].left, head[c].right, r), kGrey);
        for (int j = 0; j < S; ++j) {
            const auto it = cell.counts.find(j);
            Put(t, r, 4 + j, CountText(it == cell.counts.end() ? 0 : it->second),
                dataRect(240 + 100 * j, 340 + 100 * j, r));
        }
        Put(t, r, 4 + S, CountText(cell.sum), dataRect(240 + 100 * S, 340 + 100 * S, r));
    }
    // Data rows are numbered 1 to R, so the sums go to R + 1.
    const int sumRow = R + 1;
    Put(t, sumRow, 0, QStringLiteral("Sum"), dataRect(200, 240, sumRow));
    for (int j = 0; j < S; ++j)
        Put(t, sumRow, 4 + j, CountText(speciesSums[size_t(j)]), dataRect(240 + 100 * j, 340 + 100 * j, sumRow));
    Put(t, sumRow, 4 + S, CountText(total), dataRect(240 + 100 * S, 340 + 100 * S, sumRow));
    // The rows are the header, R cells and the sum row; the columns are four keys, S species and
    // the sum. Five cells and three species give 7 rows and 8 columns.
    rows = R + 2;
    columns = S + 5;
    return true;
}

void CIndividualsFormView::OnCrossTableFrequenciesInGrid()
{
    if (!m_pSet)
        return;
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Frequencies of individuals in grid");
    dlg.m_strInfo = QStringLiteral("A cross table will be created with frequencies of individuals per species in each cell.\n"
                                   "The head columns show plot number, date, abscissa, ordinate (identification of "
                                   "location and time). "
                                   "The head row shows species names. "
                                   "Each cell contains the counts of individuals.\n\n"
                                   "A filter will be considered.\n\n"
                                   "The action can take some time. Do you really want this now.");
    dlg.m_bShowPreview = true;
    // Without a stored value the preview is on, and so is sorting by cell below.
    dlg.m_bPreview = profile.GetString(kSection, QStringLiteral("CT_CountsInGridPreview"), QStringLiteral("true"))
                     == QLatin1String("true");
    dlg.m_bShowCheckOne = true;
    dlg.m_strCheckOne = QStringLiteral("(not)checked: rows will be sorted by PNo,Abs,Ord,Date (PNo,Date,Abs,Ord)");
    dlg.m_bCheckOne = profile.GetString(kSection, QStringLiteral("CT_CountsInGridSorting"), QStringLiteral("true"))
                      == QLatin1String("true");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const bool preview = dlg.m_bPreview != 0;
    const bool sortByCell = dlg.m_bCheckOne != 0;
    // The options are stored only after the dialog was confirmed; a cancelled dialog leaves the
    // profile as it was.
    profile.WriteString(kSection, QStringLiteral("CT_CountsInGridPreview"), preview ? "true" : "false");
    profile.WriteString(kSection, QStringLiteral("CT_CountsInGridSorting"), sortByCell ? "true" : "false");

    QString fileName;
    // The question is repeated as long as the name comes back empty. A preview needs no file and
    // skips the loop, and the error value ends the command before the table is built.
    while (!preview && fileName.isEmpty()) {
        fileName = CCommonFunctions::ChooseExportFileName(
            CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("CrossTableExport.txt"),
            QStringLiteral("txt"), kSection, QStringLiteral("CT_FrequenciesInGridPreview"));
        if (fileName == CCommonFunctions::kErrorCase)
            return;
    }

    CTableau table;
    int rows = 0, columns = 0;
    {
        ui::WaitCursor wait;
        // A false result needs no further message, because the function has already reported the
        // failure or the empty selection.
        if (!BuildFrequencyCrossTable(m_pSet->m_strFilter, sortByCell, table, rows, columns))
            return;
    }
    if (preview) {
        CZelle hint = ResultHint(table, rows, columns);
        ShowInAnalysesView(hint);
    } else {
        CCommonFunctions::WriteTableauToFile(table, rows, columns, fileName, QStringLiteral(";"), false, true);
    }
}
