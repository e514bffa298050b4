// Lists per relevé and per plot: richness and cover of every relevé, the life-form
// spectrum of every plot and the succulence of every relevé.

#include "ListsInt.h"
#include "SpeciesLists.h"

#include "analyse/commands/AnalysisCommon.h"
#include "species/SpeciesFormView.h"

#include "workspace/Workspace.h"
#include "dao/Database.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"

#include <algorithm>
#include <array>

namespace speciesanalyses::lists {

namespace {

QString F2(double v) { return num::Format("%0.2f", v); }
QString D(int v) { return num::Format("%d", v); }

// The distinct relevés of the filter in plot and date order; a Null and an empty date
// are one relevé.
std::vector<std::pair<QString, QString>> RelevesOfFilter(dao::Database& db, const QString& filter)
{
    std::vector<std::pair<QString, QString>> releves;
    ForEachRow(db,
               QStringLiteral("SELECT DISTINCT [PlotNumber],[Date] FROM [Species]")
                   + (filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter)
                   + QStringLiteral(" ORDER BY [PlotNumber],[Date]"),
               [&](const dao::Recordset& rs) {
                   std::pair<QString, QString> r{Text(rs.GetFieldValue(0)), Text(rs.GetFieldValue(1))};
                   if (releves.empty() || releves.back() != r)
                       releves.push_back(r);
               });
    return releves;
}

bool IsAnnual(const QString& d) { return d == QLatin1String("annual") || d == QLatin1String("ann. occ. per."); }
bool IsPerennial(const QString& d)
{
    return d == QLatin1String("perennial") || d == QLatin1String("biennial") || d == QLatin1String("ann. or per.")
        || d == QLatin1String("per. occ. ann.");
}

struct Richness {
    int all = 0, accepted = 0;
    double cover = 0, annual = 0, perennial = 0;
};

// The richness and cover of the records that meet the criterion. Every record takes the
// duration of its name's taxon, also the later records of a doublet, so that the annual
// and perennial covers are parts of the whole cover.
Richness ReleveRichnessAndCover(dao::Database& db, const QString& criterion, Lookup& taxa)
{
    Richness r;
    QString previous = QStringLiteral("ErrorCaseError");
    QString duration;
    ForEachRow(db,
               QStringLiteral("SELECT [SpeciesName],[Birdview] FROM [Species] WHERE ") + criterion
                   + QStringLiteral(" ORDER BY [SpeciesName]"),
               [&](const dao::Recordset& rs) {
                   const QString name = Text(rs.GetFieldValue(0));
                   if (name != previous) {
                       previous = name;
                       ++r.all;
                       duration = QStringLiteral("unknown");
                       if (const auto* t = taxa.Find(name)) {
                           const QString author = Text((*t)[0]);
                           if (!author.isEmpty() && !author.contains(QLatin1String("Pseudo")) && !author.contains(u'?'))
                               ++r.accepted;
                           duration = Text((*t)[1]);
                       }
                   }
                   const double c = std::max(0.0, Number(rs.GetFieldValue(1)));
                   r.cover += c;
                   if (IsAnnual(duration))
                       r.annual += c;
                   else if (IsPerennial(duration))
                       r.perennial += c;
               });
    return r;
}

} // namespace

void OnListRelevesRichnessCover(CSpeciesFormView& view)
{
    ListRun run;
    if (!run.Start())
        return;
    dao::Database& db = run.db;
    Lookup plots(db, QStringLiteral("Plots"), QStringLiteral("[PlotNumber]"),
                 QStringLiteral("[KavObs],[KavHa],[PlotSize],[PlotLength],[LatiDecimalDegreeCenterPoint],"
                                "[LongDecimalDegreeCenterPoint],[Altitude]"));
    Lookup taxa(db, QStringLiteral("Taxa"), QStringLiteral("[SpeciesName]"), QStringLiteral("[AuthorEpithet],[Duration]"));
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    PutCaptions(table, {{"PlotNo.", 75}, {"Obs.", 30}, {"Hec.", 30}, {"Size", 50}, {"Year", 30}, {"Date", 60},
                      {"Latitude", 65}, {"Longitude", 65}, {"Altitude", 40}, {"#Species (all)", 80},
                      {"#Species (accepted)", 100}, {"#Species (draft)", 80}, {"%Cover (all)", 70},
                      {"%Cover (annual)", 85}, {"%Cover (perennial)", 85}});
    const QString filter = ViewFilter(view);
    const auto releves = RelevesOfFilter(db, filter);
    if (releves.empty())
        return;
    int row = 0;
    for (const auto& [plot, date] : releves) {
        const auto* p = plots.Find(plot);
        if (!p) {
            table.RemoveAllCells();
            ui::Message(QStringLiteral("Error 720153: Impossible case"));
            return;
        }
        const Richness r = ReleveRichnessAndCover(db, WithFilter(filter, ReleveCriterion(plot, date)), taxa);
        ++row;
        const std::array<QString, 15> cells = {
            plot, Text((*p)[0]), D(Whole((*p)[1])), PlotSizeLabel(Number((*p)[2]), Number((*p)[3]), false), date.left(4),
            date, num::Format("%f", Number((*p)[4])), num::Format("%f", Number((*p)[5])), D(Whole((*p)[6])), D(r.all),
            D(r.accepted), D(r.all - r.accepted), F2(r.cover), F2(r.annual), F2(r.perennial)};
        for (int c = 0; c < 15; ++c)
            PutBelowCaption(table, row, c, cells[size_t(c)]);
    }
    Deliver(view, table, row + 1, 15, run.preview, run.fileName);
}

// --- life forms --------------------------------------------------------------------------

namespace {

// The 14 life-form classes with their codes (the first is the class's main code; T/per
// has none) and the codes that are not counted.
struct LifeFormClass {
    const char* name;
    std::vector<const char*> codes;
    bool mainCode;
};

const LifeFormClass kClasses[14] = {
    {"T", {"T"}, true},
    {"T/per", {"T/Cmes", "T/Cmic", "T/Cnan", "T/H", "T/Hper"}, false},
    {"G", {"G", "G/Hper"}, true},
    {"H", {"H", "Hper", "Hper/G", "Hper/T"}, true},
    {"Csub", {"Csub"}, true},
    {"Cnan", {"Cnan"}, true},
    {"Cmic", {"Cmic"}, true},
    {"Cmes", {"Cmes", "Cmac", "Cmes/Hper"}, true},
    {"Pnan", {"Pnan", "Pnan/T"}, true},
    {"Pmic", {"Pmic"}, true},
    {"Pmes", {"Pmes"}, true},
    {"Pmac", {"Pmac"}, true},
    {"Par", {"Par"}, true},
    {"?", {}, false},
};
const char* const kNotCounted[] = {"Semipar", "Epi", "L", "Lich", "Fungus", "Moss", "Bryo", "Myco", "Hydr"};
constexpr int kUnknownClass = 13;

// The class of a trimmed life form, -1 for a code that is not counted; main: whether it
// is the class's main code.
int ClassOf(const QString& lifeForm, bool& main)
{
    main = false;
    for (const char* c : kNotCounted)
        if (lifeForm == QLatin1String(c))
            return -1;
    for (int k = 0; k < kUnknownClass; ++k)
        for (size_t i = 0; i < kClasses[k].codes.size(); ++i)
            if (lifeForm == QLatin1String(kClasses[k].codes[i])) {
                main = i == 0 && kClasses[k].mainCode;
                return k;
            }
    // Every code of "?" adds its cover, so a name without taxon has its mean cover in "da?".
    main = true;
    return kUnknownClass;
}

struct Shares {
    double share = 0, relative = 0;
};

// count·100 / total count and cover·100 / total cover, 0 where the total is not positive.
Shares FormatCountAndCoverShares(int count, double cover, int totalCount, double totalCover)
{
    return {totalCount > 0 ? count * 100.0 / totalCount : 0.0, totalCover > 0 ? cover * 100.0 / totalCover : 0.0};
}

// The 69 texts of columns 5 .. 73 of one plot's records; the number of species.
int LifeFormSpectrumOfPlot(dao::Database& db, const QString& criterion, Lookup& taxa, std::vector<QString>& texts)
{
    std::array<int, 14> speciesCount{};
    std::array<double, 14> meanCover{};
    double dTotal = 0;
    int species = 0;
    // Per species: records of each class, class cover, cover S and records in the period Y.
    std::array<int, 14> records{};
    std::array<double, 14> classCover{};
    double s = 0;
    int y = 0;
    auto endSpecies = [&] {
        for (int k = 0; k < 14; ++k) {
            if (records[size_t(k)] > 0)
                ++speciesCount[size_t(k)];
            if (y >= 1)
                meanCover[size_t(k)] += classCover[size_t(k)] / std::max(1, records[size_t(k)]);
        }
        if (y >= 1)
            dTotal += s / y;
        records.fill(0);
        classCover.fill(0);
        s = 0;
        y = 0;
    };
    QString previous;
    bool any = false;
    ForEachRow(db,
               QStringLiteral("SELECT [SpeciesName],[Date],[Birdview] FROM [Species] WHERE ") + criterion
                   + QStringLiteral(" ORDER BY [SpeciesName],[Date]"),
               [&](const dao::Recordset& rs) {
                   const QString name = Text(rs.GetFieldValue(0));
                   if (!any || name != previous) {
                       if (any)
                           endSpecies();
                       previous = name;
                       ++species;
                       any = true;
                   }
                   const QString date = Text(rs.GetFieldValue(1));
                   const auto* t = taxa.Find(name);
                   const QString lifeForm = t ? Text((*t)[0]).trimmed() : QString();
                   const double c = std::max(0.0, Number(rs.GetFieldValue(2)));
                   s += c;
                   if (date >= QLatin1String("2001") && date < QLatin1String("2016"))
                       ++y;
                   bool main = false;
                   const int k = ClassOf(lifeForm, main);
                   if (k >= 0) {
                       ++records[size_t(k)];
                       if (main)
                           classCover[size_t(k)] += c;
                   }
               });
    if (!any) {
        ui::Message(QStringLiteral("No record in the filter"), ui::Buttons::Ok, ui::Icon::Warning);
        return -1;
    }
    endSpecies();
    texts.clear();
    std::array<Shares, 14> shares;
    for (int k = 0; k < 14; ++k)
        shares[size_t(k)] = FormatCountAndCoverShares(speciesCount[size_t(k)], meanCover[size_t(k)], species, dTotal);
    // Groups: C. = Csub..Cmes, P. = Pnan..Pmac, PM = Pmic..Pmac.
    const int groups[3][2] = {{4, 7}, {8, 11}, {9, 11}};
    std::array<int, 3> gCount{};
    std::array<double, 3> gShare{}, gCover{}, gRelative{};
    for (int g = 0; g < 3; ++g)
        for (int k = groups[g][0]; k <= groups[g][1]; ++k) {
            gCount[size_t(g)] += speciesCount[size_t(k)];
            gShare[size_t(g)] += shares[size_t(k)].share;
            gCover[size_t(g)] += meanCover[size_t(k)];
            gRelative[size_t(g)] += shares[size_t(k)].relative;
        }
    // Column order: counts of the 14 classes and 3 groups, shares, "d.", mean covers, relative covers.
    for (int k = 0; k < 14; ++k)
        texts.push_back(D(speciesCount[size_t(k)]));
    for (int g = 0; g < 3; ++g)
        texts.push_back(D(gCount[size_t(g)]));
    for (int k = 0; k < 14; ++k)
        texts.push_back(F2(shares[size_t(k)].share));
    for (int g = 0; g < 3; ++g)
        texts.push_back(F2(gShare[size_t(g)]));
    texts.push_back(F2(dTotal));
    for (int k = 0; k < 14; ++k)
        texts.push_back(F2(meanCover[size_t(k)]));
    for (int g = 0; g < 3; ++g)
        texts.push_back(F2(gCover[size_t(g)]));
    for (int k = 0; k < 14; ++k)
        texts.push_back(F2(shares[size_t(k)].relative));
    for (int g = 0; g < 3; ++g)
        texts.push_back(F2(gRelative[size_t(g)]));
    return species;
}

} // namespace

void OnListLifeFormFeature(CSpeciesFormView& view)
{
    ListRun run;
    if (!run.Start())
        return;
    dao::Database& db = run.db;
    Lookup plots(db, QStringLiteral("Plots"), QStringLiteral("[PlotNumber]"),
                 QStringLiteral("[KavObs],[KavHa],[PlotSize],[PlotLength]"));
    Lookup taxa(db, QStringLiteral("Taxa"), QStringLiteral("[SpeciesName]"), QStringLiteral("[LifeForm]"));
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    std::vector<ListColumn> header = {{"PlotNr", 60}, {"Obs.", 60}, {"Hec.", 60}, {"Size", 60},
                                                   {"#Species", 60}};
    QStringList names;
    for (const LifeFormClass& k : kClasses)
        names << QString::fromLatin1(k.name);
    names << QStringLiteral("C.") << QStringLiteral("P.") << QStringLiteral("PM");
    for (const char* prefix : {"#", "%"})
        for (const QString& n : names)
            header.push_back({QString::fromLatin1(prefix) + n, 60});
    header.push_back({QStringLiteral("d."), 60});
    for (const char* prefix : {"da", "dr"})
        for (const QString& n : names)
            header.push_back({QString::fromLatin1(prefix) + n, 60});
    PutCaptions(table, header);

    const QString filter = ViewFilter(view);
    std::vector<QString> plotsOfFilter;
    ForEachRow(db,
               QStringLiteral("SELECT DISTINCT [PlotNumber] FROM [Species]")
                   + (filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter)
                   + QStringLiteral(" ORDER BY [PlotNumber]"),
               [&](const dao::Recordset& rs) { plotsOfFilter.push_back(Text(rs.GetFieldValue(0))); });
    if (plotsOfFilter.empty())
        return;
    int row = 0;
    std::vector<QString> texts;
    for (const QString& plot : plotsOfFilter) {
        const auto* p = plots.Find(plot);
        if (!p)
            ui::Message(QStringLiteral("Error 289024: impossible case"));
        const int species =
            LifeFormSpectrumOfPlot(db, WithFilter(filter, QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot)), taxa, texts);
        ++row;
        // A plot missing from [Plots] keeps its plot-data cells empty; a plot whose records
        // come out empty shows -1 species and no spectrum.
        PutBelowCaption(table, row, 0, plot);
        PutBelowCaption(table, row, 1, p ? Text((*p)[0]) : QString());
        PutBelowCaption(table, row, 2, p ? D(Whole((*p)[1])) : QString());
        PutBelowCaption(table, row, 3, p ? PlotSizeLabel(Number((*p)[2]), Number((*p)[3]), true) : QString());
        PutBelowCaption(table, row, 4, D(species));
        for (int c = 0; c < 69; ++c)
            PutBelowCaption(table, row, 5 + c, species >= 0 && c < int(texts.size()) ? texts[size_t(c)] : QString());
    }
    Deliver(view, table, row + 1, 74, run.preview, run.fileName);
}

// --- succulence --------------------------------------------------------------------------

namespace {

bool LeafSucculent(const QString& v) { return v == QLatin1String("succulent") || v == QLatin1String("subsucculent"); }
bool StemSucculent(const QString& v)
{
    return v == QLatin1String("succulent") || v == QLatin1String("succulent herbaceous")
        || v == QLatin1String("succulent lign") || v == QLatin1String("succ. + green cortex")
        || v == QLatin1String("succulent with bark");
}

// The 13 texts of a relevé's succulence, in the order of columns 8 .. 20; the number of records.
int SucculenceOfReleve(dao::Database& db, const QString& criterion, Lookup& taxa, std::array<QString, 13>& out)
{
    int n = 0, leaf = 0, stem = 0;
    double total = 0, leafCover = 0, stemCover = 0;
    ForEachRow(db, QStringLiteral("SELECT [SpeciesName],[Birdview] FROM [Species] WHERE ") + criterion,
               [&](const dao::Recordset& rs) {
                   ++n;
                   const auto* t = taxa.Find(Text(rs.GetFieldValue(0)));
                   const QString l = t ? Text((*t)[0]) : QStringLiteral("unknown");
                   const QString s = t ? Text((*t)[1]) : QStringLiteral("unknown");
                   const double c = std::max(0.0, Number(rs.GetFieldValue(1)));
                   total += c;
                   if (LeafSucculent(l)) {
                       ++leaf;
                       leafCover += c;
                   }
                   if (StemSucculent(s)) {
                       ++stem;
                       stemCover += c;
                   }
               });
    const Shares st = FormatCountAndCoverShares(stem, stemCover, n, total);
    const Shares lf = FormatCountAndCoverShares(leaf, leafCover, n, total);
    // "#Stsucc", "#Lsucc", "#succ.", "%Stsucc", "%Lsucc", "%succ.", "dTotal", "daStsucc",
    // "daLsucc", "dasucc.", "drStsucc", "drLsucc", "drsucc." (the table's column order).
    out = {D(stem),           D(leaf),           D(stem + leaf),         F2(st.share),        F2(lf.share),
           F2(st.share + lf.share), F2(total),  F2(stemCover),          F2(leafCover),       F2(stemCover + leafCover),
           F2(st.relative),   F2(lf.relative),   F2(st.relative + lf.relative)};
    return n;
}

} // namespace

void OnListSucculenceFeature(CSpeciesFormView& view)
{
    Profile profile;
    const QString section = QStringLiteral("ListSucculence");
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Richness and cover of succulent species");
    dlg.m_strInfo = QStringLiteral("The function compiles a list of species richness, "
                                   "cover values and their absolute and relative percentages of "
                                   "succulent species. The reference area is a relevés determined "
                                   "by plot number and date. A filter expression will be considered.\n");
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = profile.GetInt(section, QStringLiteral("Preview"), 1);
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const bool preview = dlg.m_bPreview != 0;
    profile.WriteInt(section, QStringLiteral("Preview"), preview ? 1 : 0);
    QString fileName;
    if (!preview) {
        do {
            fileName = CCommonFunctions::ChooseExportFileName(
                CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("IndicesOfSucculentSpecies.txt"),
                QStringLiteral("txt"), section, QStringLiteral("FileName"));
        } while (fileName.isEmpty());
        if (fileName == CCommonFunctions::kErrorCase)
            return;
    }
    ui::WaitCursor wait;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    Lookup plots(db, QStringLiteral("Plots"), QStringLiteral("[PlotNumber]"),
                 QStringLiteral("[KavObs],[KavHa],[KavRank],[PlotSize],[PlotLength]"));
    Lookup taxa(db, QStringLiteral("Taxa"), QStringLiteral("[SpeciesName]"),
                QStringLiteral("[LeafConsistency],[ShootConsistency]"));
    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    std::vector<ListColumn> header;
    for (const char* h : {"PlotNr", "Obs.", "Hec.", "Rank", "Size", "Date", "Year", "#Species", "#Stsucc", "#Lsucc",
                          "#succ.", "%Stsucc", "%Lsucc", "%succ.", "dTotal", "daStsucc", "daLsucc", "dasucc.", "drStsucc",
                          "drLsucc", "drsucc."})
        header.push_back({QString::fromLatin1(h), 70});
    PutCaptions(table, header);
    std::vector<std::pair<QString, QString>> releves;
    try {
        releves = RelevesOfFilter(db, ViewFilter(view));
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 260742:\n") + e.Description());
        return;
    }
    if (releves.empty()) {
        ui::Message(QStringLiteral("Error 260743: No valid records!"));
        return;
    }
    int row = 0;
    std::array<QString, 5> plotCells;
    QString previousPlot;
    for (const auto& [plot, date] : releves) {
        if (row == 0 || plot != previousPlot) {
            previousPlot = plot;
            const auto* p = plots.Find(plot);
            if (!p) {
                table.RemoveAllCells();
                ui::Message(QStringLiteral("Error 289025: Impossible case"));
                return;
            }
            plotCells = {plot, Text((*p)[0]), D(Whole((*p)[1])), D(Whole((*p)[2])),
                         PlotSizeLabel(Number((*p)[3]), Number((*p)[4]), true)};
        }
        // The whole relevé counts, whatever of it the filter picked.
        std::array<QString, 13> texts;
        const int n = SucculenceOfReleve(db, ReleveCriterion(plot, date), taxa, texts);
        ++row;
        for (int c = 0; c < 5; ++c)
            PutBelowCaption(table, row, c, plotCells[size_t(c)]);
        PutBelowCaption(table, row, 5, date);
        PutBelowCaption(table, row, 6, date.left(4));
        PutBelowCaption(table, row, 7, D(n));
        for (int c = 0; c < 13; ++c)
            PutBelowCaption(table, row, 8 + c, texts[size_t(c)]);
    }
    Deliver(view, table, row + 1, 21, preview, fileName);
}

} // namespace speciesanalyses::lists
