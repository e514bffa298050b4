// Lists per name: the cover of every species per plot with its taxon's attributes, the
// names of every plot, the scientific names with their numbers of records, and the sPlot
// table of every species record with the header data of its relevé and plot.

#include "ListsInt.h"
#include "SpeciesLists.h"

#include "species/SpeciesFormView.h"

#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "tableau/Tableau.h"

#include <algorithm>
#include <array>
#include <cfloat>

namespace speciesanalyses::lists {

namespace {

QString Where(const QString& filter) { return filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter; }

// A taxon attribute without trailing blanks; "unknown" shows empty.
QString Attribute(const dao::Value& v)
{
    QString t = Text(v);
    while (t.endsWith(u' '))
        t.chop(1);
    return t == QLatin1String("unknown") ? QString() : t;
}

} // namespace

void OnListCoverOfSpeciesPerPlot(CSpeciesFormView& view)
{
    ListRun run;
    if (!run.Start())
        return;
    dao::Database& db = run.db;
    Lookup plots(db, QStringLiteral("Plots"), QStringLiteral("[PlotNumber]"),
                 QStringLiteral("[KavObs],[KavHa],[PlotSize],[PlotLength],[LongDecimalDegreeCenterPoint],"
                                "[LatiDecimalDegreeCenterPoint]"));
    Lookup taxa(db, QStringLiteral("Taxa"), QStringLiteral("[SpeciesName]"),
                QStringLiteral("[LifeForm],[Duration],[GrowthForm],[ShootConsistency],[ShootType],[StemColour],"
                               "[FlowerColour1],[FruitType],[RootType],[PlantHeightMean],[GrazingValue],"
                               "[PlantSuccession],[GrazingStatus]"));
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    PutCaptions(table, {{"PlotNo.", 65, 1},          {"Obs.", 40, 1},         {"Hec.", 40, 1},
                        {"Size", 65, 1},             {"Longitude", 80, 1},    {"Latitude", 80, 1},
                        {"Species", 300, 0},         {"%Cover(min)", 70, 1},  {"%Cover(mean)", 70, 1},
                        {"%Cover(max)", 70, 1},      {"Lifeform", 70, 0},     {"Life cycle duration", 90, 0},
                        {"Growth form", 70, 0},      {"Shoot consistency", 70, 0}, {"Shoot type", 70, 0},
                        {"Stem colour", 70, 0},      {"Flower colour", 70, 0}, {"Fruit type", 70, 0},
                        {"Root type", 70, 0},        {"Height mean [mm]", 70, 0}, {"GrazingValue", 70, 0},
                        {"Plant succession", 70, 0}, {"Grazing status", 70, 0}});
    // The pairs of plot and species of the filter, in plot and name order.
    std::vector<std::pair<QString, QString>> pairs;
    ForEachRow(db,
               QStringLiteral("SELECT [PlotNumber],[SpeciesName] FROM [Species]") + Where(ViewFilter(view))
                   + QStringLiteral(" ORDER BY [PlotNumber],[SpeciesName],[Date]"),
               [&](const dao::Recordset& rs) {
                   std::pair<QString, QString> p{Text(rs.GetFieldValue(0)), Text(rs.GetFieldValue(1))};
                   if (pairs.empty() || pairs.back() != p)
                       pairs.push_back(p);
               });
    if (pairs.empty())
        return;
    int row = 0;
    for (const auto& [plot, species] : pairs) {
        const auto* p = plots.Find(plot);
        if (!p) {
            table.RemoveAllCells();
            ui::Message(QStringLiteral("Error 720163: Impossible case"));
            return;
        }
        // Minimum, mean and maximum over all records of the pair, whatever the filter.
        double lo = DBL_MAX, hi = -DBL_MAX, sum = 0;
        int n = 0;
        ForEachRow(db,
                   QStringLiteral("SELECT [Birdview] FROM [Species] WHERE [PlotNumber]=") + dao::QuoteText(plot)
                       + QStringLiteral(" AND [SpeciesName]=") + dao::QuoteText(species),
                   [&](const dao::Recordset& rs) {
                       const double c = Number(rs.GetFieldValue(0));
                       lo = std::min(lo, c);
                       hi = std::max(hi, c);
                       sum += c;
                       ++n;
                   });
        if (n == 0) {
            table.RemoveAllCells();
            ui::Message(QStringLiteral("Error 286467: No species found, impossible case"));
            return;
        }
        std::array<QString, 13> attributes;
        if (const auto* t = taxa.Find(species)) {
            for (int i = 0; i < 13; ++i)
                attributes[size_t(i)] = Attribute((*t)[size_t(i)]);
            const double height = Number((*t)[9]);
            attributes[9] = height > 0 && height < 1000000 ? num::Format("%d", int(height)) : QString();
        }
        ++row;
        const std::array<QString, 10> cells = {plot,
                                               Text((*p)[0]),
                                               num::Format("%d", Whole((*p)[1])),
                                               PlotSizeLabel(Number((*p)[2]), Number((*p)[3]), false),
                                               num::Format("%f", Number((*p)[4])),
                                               num::Format("%f", Number((*p)[5])),
                                               species,
                                               num::Format("%0.2f", lo),
                                               num::Format("%0.2f", sum / n),
                                               num::Format("%0.2f", hi)};
        for (int c = 0; c < 10; ++c)
            PutBelowCaption(table, row, c, cells[size_t(c)]);
        for (int c = 0; c < 13; ++c)
            PutBelowCaption(table, row, 10 + c, attributes[size_t(c)]);
    }
    Deliver(view, table, row + 1, 23, run.preview, run.fileName);
}

void OnListSpeciesNamesPerPlot(CSpeciesFormView& view)
{
    ListRun run;
    if (!run.Confirm(QStringLiteral("Analyse"), QStringLiteral("List of species names"),
                     QStringLiteral("You get a list of all species names found in the current filter. "
                                    "The species names are grouped by the plots. "
                                    "Within a group each species name will be unique in the list.\n\n"
                                    "The process can take a little moment. "
                                    "Without a preview it will be a little faster.\n"
                                    "Do you really want this now?")))
        return;
    dao::Database& db = run.db;
    Lookup plots(db, QStringLiteral("Plots"), QStringLiteral("[PlotNumber]"), QStringLiteral("[KavObs],[KavHa],[PlotSize]"));
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    int row = 0;
    auto add = [&](const QString& text) {
        table.SetCellText(row, 0, text);
        table.SetCellRect(row, 0, CRectL{0, 16 * row, 600, 16 * row + 16});
        table.SetCellColour(row, 0, 0xFFFFFF);
        table.SetCellLong(row, 0, 0);
        ++row;
    };
    add(QStringLiteral("Species names per plot"));
    auto heading = [&](const QString& start, const QString& plot) {
        QString text = start + plot + u' ';
        if (const auto* p = plots.Find(plot))
            text += num::Format("observatory %s hectare %d size %0.0f", Text((*p)[0]), Whole((*p)[1]), Number((*p)[2]));
        add(text);
    };
    QString previousPlot, previousName;
    bool first = true;
    ForEachRow(db,
               QStringLiteral("SELECT [PlotNumber],[SpeciesName] FROM [Species]") + Where(ViewFilter(view))
                   + QStringLiteral(" ORDER BY [PlotNumber],[SpeciesName]"),
               [&](const dao::Recordset& rs) {
                   const QString plot = Text(rs.GetFieldValue(0));
                   const QString name = Text(rs.GetFieldValue(1));
                   if (first || plot != previousPlot) {
                       if (!first)
                           add(QString());
                       heading(first ? QStringLiteral("Plotnumber: ") : QStringLiteral("plotnumber: "), plot);
                       first = false;
                       previousPlot = plot;
                       previousName = QStringLiteral("ErrorCaseError");
                   }
                   if (name != previousName) {
                       previousName = name;
                       add(name);
                   }
               });
    if (first) {
        table.RemoveAllCells();
        return;
    }
    Deliver(view, table, row, 1, run.preview, run.fileName);
}

void OnListScientificNames(CSpeciesFormView& view, bool withAuthors)
{
    ListRun run;
    const QString text = withAuthors
        ? QStringLiteral("You get a list of all species names found in the current filter. Each species name "
                         "will be unique in the list and must have a counterpart in table [Taxa] "
                         "so that only scientific names and their authors will be shown in this list.\n\n"
                         "The process can take a little moment.\n"
                         "Without a preview it will be a little faster.\n"
                         "Do you really want this now?")
        : QStringLiteral("You get a list of all species names found in the current filter. Each species name\n"
                         "will be unique in the list and must have a counterpart in table [Taxa]\n"
                         "so that only accepted scientific names will be shown in this list.\n"
                         "The process can take a little moment.\n"
                         "Without a preview it will be a little faster.\n"
                         "Do you really want this now?");
    if (!run.Confirm(QStringLiteral("ListScientificName"),
                     withAuthors ? QStringLiteral("List of species with accepted scientific names and authors")
                                 : QStringLiteral("List of species with accepted scientific names"),
                     text))
        return;
    dao::Database& db = run.db;
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    PutCaptions(table, {{"Species", 300, 0}, {"", 100, 2}});
    std::vector<QString> names;
    ForEachRow(db,
               QStringLiteral("SELECT [SpeciesName] FROM [Species]") + Where(ViewFilter(view))
                   + QStringLiteral(" ORDER BY [SpeciesName]"),
               [&](const dao::Recordset& rs) { names.push_back(Text(rs.GetFieldValue(0))); });
    if (names.empty()) {
        table.RemoveAllCells();
        return;
    }
    bool anyTaxon = false;
    ForEachRow(db, QStringLiteral("SELECT [ID] FROM [Taxa] WHERE [ID]=(SELECT MIN([ID]) FROM [Taxa])"),
               [&](const dao::Recordset&) { anyTaxon = true; });
    if (!anyTaxon) {
        table.RemoveAllCells();
        ui::Message(QStringLiteral("There is no record in the table [Taxa]\n"
                                   "You will get no output in this case.\n"));
        return;
    }
    Lookup taxa(db, QStringLiteral("Taxa"), QStringLiteral("[SpeciesName]"),
                QStringLiteral("[Genus],[Epithet],[AuthorEpithet],[SubSpecies],[AuthorSsp],[Variety],[AuthorVar]"));
    QString previous = QStringLiteral("ErrorCaseError");
    bool listed = false;
    int row = 0, count = 0;
    auto writeCount = [&] {
        if (listed)
            PutBelowCaption(table, row, 1, num::Format("%d", count));
    };
    for (const QString& name : names) {
        if (name == previous) {
            if (listed)
                ++count;
            continue;
        }
        writeCount();
        previous = name;
        count = 1;
        const auto* t = taxa.Find(name);
        listed = t != nullptr;
        if (!listed)
            continue;
        ++row;
        const auto& v = *t;
        PutBelowCaption(table, row, 0,
            withAuthors ? CCommonFunctions::ComposeFullTaxonName(true, QString(), Text(v[0]), Text(v[1]), Text(v[2]),
                                                                 Text(v[3]), Text(v[4]), Text(v[5]), Text(v[6]))
                        : name);
    }
    writeCount();
    Deliver(view, table, row + 1, 2, run.preview, run.fileName);
}

void OnListSPlotSpeciesAndHeader(CSpeciesFormView& view)
{
    bool preview = true;
    QString fileName;
    if (!AskPreviewOrExport(preview, fileName, QStringLiteral("List_sPlot_SpeciesAndHeader")))
        return;
    ui::WaitCursor wait;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    PutCaptions(table, {{"ReleveNumber", 100, 0}, {"Resp. person", 200, 0}, {"Plot size", 65, 2},
                        {"Altitude", 80, 1}, {"Aspect", 80, 1}, {"Inclination", 80, 1},
                        {"Locality (compost)", 300, 0}, {"Administration unit", 150, 0}, {"Locality", 150, 0},
                        {"Species name", 150, 0}, {"Cover total", 70, 2}});
    Lookup plots(db, QStringLiteral("Plots"), QStringLiteral("[PlotNumber]"),
                 QStringLiteral("[PlotSize],[Altitude],[Exposition],[Inclination],[AdministrationUnit],[Locality]"));
    int row = 0;
    ForEachRow(db,
               QStringLiteral("SELECT [PlotNumber],[Date],[SpeciesName],[Birdview] FROM [Species]") + Where(ViewFilter(view))
                   + QStringLiteral(" ORDER BY [PlotNumber],[Date],[SpeciesName]"),
               [&](const dao::Recordset& rs) {
                   const QString plot = Text(rs.GetFieldValue(0));
                   const QString date = Text(rs.GetFieldValue(1));
                   std::array<QString, 11> cells;
                   // The relevé of plot and date; an empty date finds the relevé of a Null or empty date.
                   ForEachRow(db,
                              QStringLiteral("SELECT [ReleveNumber],[ResponsiblePerson] FROM [Releves] WHERE ")
                                  + ReleveCriterion(plot, date) + QStringLiteral(" ORDER BY [ID]"),
                              [&](const dao::Recordset& r) {
                                  if (cells[0].isEmpty() && cells[1].isEmpty()) {
                                      cells[0] = Text(r.GetFieldValue(0));
                                      cells[1] = Text(r.GetFieldValue(1));
                                  }
                              });
                   if (const auto* p = plots.Find(plot)) {
                       const auto& v = *p;
                       cells[2] = num::Format("%0.0f", Number(v[0]));
                       cells[3] = Whole(v[1]) <= -999 ? QString() : num::Format("%d", Whole(v[1]));
                       cells[4] = Number(v[2]) <= -1 ? QString() : num::Format("%0.1f", Number(v[2]));
                       cells[5] = Number(v[3]) <= -1 ? QString() : num::Format("%0.1f", Number(v[3]));
                       const QString unit = Text(v[4]), locality = Text(v[5]);
                       cells[6] = !unit.isEmpty() && !locality.isEmpty() ? unit + QStringLiteral(": ") + locality
                                                                         : unit.isEmpty() ? locality : unit;
                       cells[7] = unit;
                       cells[8] = locality;
                   }
                   cells[9] = Text(rs.GetFieldValue(2));
                   cells[10] = num::Format("%0.2f", Number(rs.GetFieldValue(3)));
                   ++row;
                   for (int c = 0; c < 11; ++c)
                       PutBelowCaption(table, row, c, cells[size_t(c)]);
               });
    if (row == 0) {
        table.RemoveAllCells();
        return;
    }
    Deliver(view, table, row + 1, 11, preview, fileName);
}

} // namespace speciesanalyses::lists
