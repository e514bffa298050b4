// Counts by plant family over the filter: the records of one chosen family per relevé,
// and the number of distinct names per family.

#include "ListsInt.h"
#include "SpeciesLists.h"

#include "species/SpeciesFormView.h"

#include "dao/Database.h"
#include "dialogs/DialogOneComboBox.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace speciesanalyses::lists {

namespace {

QString Where(const QString& filter) { return filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter; }

} // namespace

void OnCountSpeciesOfFamily(CSpeciesFormView& view)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    CTableau families;
    int count = 0;
    ForEachRow(db, QStringLiteral("SELECT [Family] FROM [Families] ORDER BY [Family]"), [&](const dao::Recordset& rs) {
        families.SetCellText(count++, 0, Text(rs.GetFieldValue(0)));
    });
    if (count == 0) {
        ui::Message(QStringLiteral("Error 33224: There isn't any family in the database"));
        return;
    }
    CDialogOneComboBox dlg;
    dlg.m_strCaption = QStringLiteral("Count species names per family");
    dlg.m_strInfo = QStringLiteral("Choose the family");
    dlg.m_strComboNote = QStringLiteral("You can choose the family out of the list.");
    dlg.m_pItems = &families;
    dlg.m_nItems = count;
    dlg.m_nComboTop = 40;
    dlg.m_strSection = QStringLiteral("ChooseFamily");
    if (dlg.DoModal() != ui::Answer::Ok || dlg.m_strSelectedText.isEmpty())
        return;
    const QString family = dlg.m_strSelectedText;
    ui::WaitCursor wait;
    Lookup taxa(db, QStringLiteral("Taxa"), QStringLiteral("[SpeciesName]"), QStringLiteral("[Genus]"));
    QHash<QString, QString> familyOfGenus;
    auto familyOf = [&](const QString& genus) {
        const QString key = genus.toCaseFolded();
        auto it = familyOfGenus.find(key);
        if (it == familyOfGenus.end())
            it = familyOfGenus.insert(key, CStammDatenFunktionen::FamilyOfGenus(genus));
        return *it;
    };
    struct Group {
        QString plot, date;
        int family = 0, all = 0;
    };
    std::vector<Group> groups;
    ForEachRow(db,
               QStringLiteral("SELECT [PlotNumber],[Date],[SpeciesName] FROM [Species]") + Where(ViewFilter(view))
                   + QStringLiteral(" ORDER BY [PlotNumber],[Date]"),
               [&](const dao::Recordset& rs) {
                   // A Null and an empty date are one relevé.
                   const QString plot = Text(rs.GetFieldValue(0)), date = Text(rs.GetFieldValue(1));
                   if (groups.empty() || groups.back().plot != plot || groups.back().date != date)
                       groups.push_back({plot, date});
                   Group& g = groups.back();
                   ++g.all;
                   if (const auto* t = taxa.Find(Text(rs.GetFieldValue(2))); t && familyOf(Text((*t)[0])) == family)
                       ++g.family;
               });
    if (groups.empty()) {
        ui::Message(QStringLiteral("Error 26771: No record"));
        return;
    }
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    PutCell(table, 0, 0, QStringLiteral("Species of family ") + family + QStringLiteral(" in (plot,date)-constellations"),
            CRectL{10, 10, 590, 30});
    const CRectL heads[4] = {{10, 30, 90, 46}, {90, 30, 170, 46}, {170, 30, 320, 46}, {320, 30, 440, 46}};
    const char* const captions[4] = {"Plot number", "Date", "number of species per family", "number of species all"};
    for (int c = 0; c < 4; ++c)
        PutCell(table, 1, c, QString::fromLatin1(captions[c]), heads[c]);
    int row = 1;
    for (const Group& g : groups) {
        ++row;
        const QString texts[4] = {g.plot, g.date, num::Format("%d", g.family), num::Format("%d", g.all)};
        for (int c = 0; c < 4; ++c) {
            CRectL r = heads[c];
            r.top += 16 * (row - 1);
            r.bottom += 16 * (row - 1);
            PutCell(table, row, c, texts[c], r);
        }
    }
    // Free-text rows in their own rectangles, as the doublet list is laid out.
    Deliver(view, table, row + 1, 4, true, QString(), 320);
}

void OnCountSpeciesPerFamily(CSpeciesFormView& view)
{
    ListRun run;
    if (!run.Confirm(QStringLiteral("Analyse"), QStringLiteral("Families and number of species names"),
                     QStringLiteral("You get a list of all families found in the current filter (first column).\n"
                                    "The second column contains the number of species names which belongs to the family.\n"
                                    "\n"
                                    "The process can take a little moment.\n"
                                    "Without a preview it will be a little faster.\n"
                                    "Do you really want this now?")))
        return;
    dao::Database& db = run.db;
    // The working list in the view's table: every distinct name with its family.
    CTableau& names = view.KitTableau();
    names.RemoveAllCells();
    PutCell(names, 0, 0, QStringLiteral("Species"), CRectL{0, 0, 300, 16});
    PutCell(names, 0, 1, QStringLiteral("Family"), CRectL{300, 0, 600, 16});
    CTableau result;
    int nameRows = 0, families = 0;
    bool showMessages = true, stop = false;
    QString previous;
    bool first = true;
    ForEachRow(db,
               QStringLiteral("SELECT [SpeciesName] FROM [Species]") + Where(ViewFilter(view))
                   + QStringLiteral(" ORDER BY [SpeciesName]"),
               [&](const dao::Recordset& rs) {
                   const QString name = Text(rs.GetFieldValue(0));
                   if (!first && name == previous)
                       return;
                   first = false;
                   previous = name;
                   QString family, genus, epithet, subspecies, variety;
                   int cfGenus = 0, cfEpithet = 0;
                   CStammDatenFunktionen::SplitSpeciesName(name, family, cfGenus, genus, cfEpithet, epithet, subspecies,
                                                           variety, showMessages, stop);
                   family = genus.isEmpty() ? QStringLiteral("unknown") : CStammDatenFunktionen::FamilyOfGenus(genus);
                   ++nameRows;
                   PutCell(names, nameRows, 0, name, CRectL{0, 16 * nameRows, 300, 16 * nameRows + 16});
                   PutCell(names, nameRows, 1, family, CRectL{300, 16 * nameRows, 600, 16 * nameRows + 16});
                   if (result.FindRowWithText(family, 0, families - 1) < 0) {
                       PutCell(result, families, 0, family, CRectL{0, 16 * families, 300, 16 * families + 16});
                       ++families;
                   }
               });
    // Cancel in the splitter's question only ends its questions; every name is counted.
    for (int r = 0; r < families; ++r)
        PutCell(result, r, 1, num::Format("%d", names.CountRowsWithText(result.GetCellText(r, 0), 1, nameRows)),
                CRectL{300, 16 * r, 600, 16 * r + 16});
    Deliver(view, result, families, 2, run.preview, run.fileName);
}

} // namespace speciesanalyses::lists
