// Checking lists of [Species]: records that repeat plot number, date and name over the
// whole table, and names of the filter recorded with more than one life form.

#include "ListsInt.h"
#include "SpeciesLists.h"

#include "species/SpeciesFormView.h"

#include "dao/Database.h"
#include "dialogs/DialogInfo.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "tableau/Tableau.h"

#include <array>

namespace speciesanalyses::lists {

namespace {

// Free-text rows: each row's cells lie 16 pixels below those of the row above.
CRectL Down(CRectL r, int rows)
{
    r.top += 16 * rows;
    r.bottom += 16 * rows;
    return r;
}

} // namespace

void OnListDoublets(CSpeciesFormView& view)
{
    ui::WaitCursor wait;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    // The whole table, regardless of the view's filter; a Null and an empty date are one date.
    std::vector<std::array<QString, 3>> records;
    ForEachRow(db, QStringLiteral("SELECT [PlotNumber],[Date],[SpeciesName] FROM [Species] "
                                  "ORDER BY [PlotNumber],[Date],[SpeciesName]"),
               [&](const dao::Recordset& rs) {
                   records.push_back({Text(rs.GetFieldValue(0)), Text(rs.GetFieldValue(1)), Text(rs.GetFieldValue(2))});
               });
    if (records.empty()) {
        ui::Message(QStringLiteral("Error 503302: Impossible case"));
        return;
    }
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    PutCell(table, 0, 0, QStringLiteral("Following constellations (plotnumber,date,name) are doublets."),
            CRectL{10, 10, 590, 30});
    const CRectL heads[3] = {{10, 30, 90, 46}, {90, 30, 170, 46}, {170, 30, 470, 46}};
    const char* const captions[3] = {"PlotNr", "Date", "Species name"};
    for (int c = 0; c < 3; ++c)
        PutCell(table, 1, c, QString::fromLatin1(captions[c]), heads[c]);
    int n = 0;
    for (size_t i = 1; i < records.size(); ++i) {
        if (records[i] != records[i - 1])
            continue;
        ++n;
        for (int c = 0; c < 3; ++c)
            PutCell(table, 1 + n, c, records[i - 1][size_t(c)], Down(heads[c], n));
    }
    const int y = Down(heads[0], n).bottom;
    PutCell(table, 2 + n, 0,
            n == 1 ? QStringLiteral("There is 1 doublet") : QStringLiteral("There are ") + num::Format("%d", n)
                                                                 + QStringLiteral(" doublets"),
            CRectL{10, y, 590, y + 16});
    Deliver(view, table, n + 3, 3, true, QString(), 320);
}

void OnListInconsistentLifeForms(CSpeciesFormView& view)
{
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Check name-life form-inconsistencies");
    dlg.m_strInfo = QStringLiteral("The function checks the database table [Species] "
                                   "whether there are two or more records "
                                   "with different name-life form-constellations.\n"
                                   "\n"
                                   "The current filter expression will be considered.\n"
                                   "\n"
                                   "Do you want this now?\n");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    PutCell(table, 0, 0, QStringLiteral("Names with inconsistent life forms"), CRectL{10, 10, 200, 30});
    const CRectL heads[2] = {{10, 30, 200, 46}, {200, 30, 280, 46}};
    PutCell(table, 1, 0, QStringLiteral("Species name"), heads[0]);
    PutCell(table, 1, 1, QStringLiteral("Life form"), heads[1]);
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    const QString filter = ViewFilter(view);
    QString name = QStringLiteral("ErrorCaseError"), lifeForm;
    int conflicts = 0, n = 0;
    bool any = false;
    auto add = [&](const QString& a, const QString& b) {
        ++n;
        PutCell(table, 1 + n, 0, a, Down(heads[0], n));
        PutCell(table, 1 + n, 1, b, Down(heads[1], n));
    };
    ForEachRow(db,
               QStringLiteral("SELECT [SpeciesName],[LifeForm] FROM [Species]")
                   + (filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter)
                   + QStringLiteral(" ORDER BY [SpeciesName],[LifeForm]"),
               [&](const dao::Recordset& rs) {
                   any = true;
                   const QString recordName = Text(rs.GetFieldValue(0)).trimmed();
                   const QString recordForm = Text(rs.GetFieldValue(1)).trimmed();
                   if (recordName != name) {
                       name = recordName;
                       lifeForm = recordForm;
                       conflicts = 0;
                   } else if (recordForm != lifeForm) {
                       if (conflicts == 0)
                           add(name, lifeForm);
                       add(name, recordForm);
                       lifeForm = recordForm;
                       ++conflicts;
                   }
               });
    if (!any) {
        table.RemoveAllCells();
        return;
    }
    const int y = Down(heads[0], n).bottom;
    PutCell(table, 2 + n, 0, QStringLiteral("There are ") + num::Format("%d", n) + QStringLiteral(" cases to mention."),
            CRectL{10, y, 590, y + 16});
    // Laid out as free text like the doublets: with the hint's initial code the analysis
    // view would take the table but show nothing of it.
    Deliver(view, table, n + 3, 2, true, QString(), 320);
}

} // namespace speciesanalyses::lists
