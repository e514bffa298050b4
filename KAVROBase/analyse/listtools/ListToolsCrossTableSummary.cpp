// The summary rows below a cross table: frequencies, dry-weight ranks and diversity.
#include "analyse/listtools/ListTools.h"

#include "dao/Database.h"
#include "platform/Num.h"
#include "schema/RelevesSet.h"
#include "tableau/Tableau.h"

#include <cmath>
#include <vector>

// Counts the texts of each data column, writes the counts as cells, and computes the later rows by
// reading those cells back, so the blocks must run in this order: counts, dry weights, shares,
// diversity. Data lie in rows 1 to rows and columns 1 to columns, with the plot number of each row
// in column 0. The figures are carried forward as rounded text, so a change to a format string
// also changes the results below it. Biomass stands apart: it comes from the database and uses the
// table just for the plot numbers.
void AppendCrossTableSummaryRows(CTableau& table, int rows, int columns, const QString& placeholder)
{
    // With 20 data rows r0 is 21: the counts and shares fill rows 21 to 27, row 28 stays empty,
    // the headings stand in row 29 and the diversity figures in row 30.
    const int r0 = rows + 1;
    table.SetCellText(r0, 0, QStringLiteral("Abs. frequency of occurrence"));
    table.SetCellText(r0 + 1, 0, QStringLiteral("Frequency per 100 samples"));
    table.SetCellText(r0 + 2, 0, QStringLiteral("Abs. frequency of 1"));
    table.SetCellText(r0 + 3, 0, QStringLiteral("Abs. frequency of 2"));
    table.SetCellText(r0 + 4, 0, QStringLiteral("Abs. frequency of 3"));
    table.SetCellText(r0 + 5, 0, QStringLiteral("Dry weight"));
    table.SetCellText(r0 + 6, 0, QStringLiteral("Estimate %"));
    table.SetCellText(r0 + 9, 0, QStringLiteral("Diversity statistics"));

    // Counts over the data rows.
    for (int c = 1; c <= columns; ++c) {
        int occurrence = 0;
        int ones = 0;
        int twos = 0;
        int threes = 0;
        for (int r = 1; r <= rows; ++r) {
            const QString text = table.GetCellText(r, c);
            // Whatever differs from the placeholder counts as an occurrence, so a cell with a text
            // other than 1, 2 or 3 raises this count and none of the three below.
            occurrence += text != placeholder ? 1 : 0;
            ones += text == QLatin1String("1") ? 1 : 0;
            twos += text == QLatin1String("2") ? 1 : 0;
            threes += text == QLatin1String("3") ? 1 : 0;
        }
        table.SetCellText(r0, c, num::Format("%d", occurrence));
        // An occurrence in 3 of 8 rows gives 37.5; the test avoids a division by zero in a table
        // without data rows.
        table.SetCellText(r0 + 1, c, num::Format("%0.1f", rows > 0 ? occurrence * 100.0 / rows : 0.0));
        table.SetCellText(r0 + 2, c, num::Format("%d", ones));
        table.SetCellText(r0 + 3, c, num::Format("%d", twos));
        table.SetCellText(r0 + 4, c, num::Format("%d", threes));
    }

    // Dry weights and their shares.
    long total = 0;
    for (int c = 1; c <= columns; ++c) {
        // Three ones, one two and two threes give 7 * 3 + 2 * 1 + 2 = 25.
        const int weight = 7 * num::LeadingInt(table.GetCellText(r0 + 2, c))
                           + 2 * num::LeadingInt(table.GetCellText(r0 + 3, c))
                           + num::LeadingInt(table.GetCellText(r0 + 4, c));
        total += weight;
        table.SetCellText(r0 + 5, c, num::Format("%d", weight));
    }
    // A second pass is needed because a share depends on the total of all columns. Weights 25 and
    // 75 become 25.0 and 75.0.
    for (int c = 1; c <= columns; ++c) {
        if (total > 0)
            table.SetCellText(r0 + 6, c,
                              num::Format("%0.1f", num::LeadingInt(table.GetCellText(r0 + 5, c)) * 100.0 / double(total)));
        else
            table.SetCellText(r0 + 6, c, placeholder);
    }

    const char* headings[] = {"S", "H", "D", "E", "Biomass (Tons/ha)"};
    for (int k = 0; k < 5; ++k)
        table.SetCellText(r0 + 8, k + 1, QString::fromLatin1(headings[k]));

    // Diversity over the columns, each figure written before the next is computed.
    table.SetCellText(r0 + 9, 1, num::Format("%d", columns));
    double h = 0.0;
    double simpson = 0.0;
    for (int c = 1; c <= columns; ++c) {
        // The share is read as written, with one decimal: "33.3" becomes 0.333.
        const double p = num::LeadingDouble(table.GetCellText(r0 + 6, c)) * 0.01;
        // The logarithm of zero is not finite, so a column without a share adds nothing to H.
        if (p > 0.0)
            h -= p * std::log(p);
        simpson += p * p;
    }
    table.SetCellText(r0 + 9, 2, num::Format("%0.4f", h));
    table.SetCellText(r0 + 9, 3, num::Format("%0.4f", 1.0 - simpson));
    const int s = num::LeadingInt(table.GetCellText(r0 + 9, 1));
    // H is taken with its four decimals. Two shares of 50.0 give H 0.6931, D 0.5000 and E 0.6931 /
    // ln 2, which is written as 0.9999.
    const double hRead = num::LeadingDouble(table.GetCellText(r0 + 9, 2));
    // ln 1 is zero, so a single column gets 0.0 instead of a division by zero.
    table.SetCellText(r0 + 9, 4, num::Format("%0.4f", s > 1 ? hRead / std::log(double(s)) : 0.0));

    // Biomass from the disc pasture meter readings of the rows' plots.
    double sum = 0.0;
    CRelevesSet releves;
    releves.Open();
    for (int r = 1; r <= rows; ++r) {
        // The search moves the set to the matching record, and the next line reads the field
        // there.
        if (releves.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(table.GetCellText(r, 0))))
            sum += releves.GetFieldValue(QStringLiteral("[DiskPastureMetre]")).ToDouble();
    }
    releves.Close();
    const double mean = rows > 0 ? sum / rows : 0.0;
    // A mean reading of 16 gives (2260 * 4 - 3019) * 0.001, written as 6.0210.
    table.SetCellText(r0 + 9, 5, num::Format("%0.4f", (2260.0 * std::sqrt(mean) - 3019.0) * 0.001));
}
