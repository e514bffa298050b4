// The two web exports of the individuals (commands 33353 and 33355), over all records of
// the database whatever the filter: species counts per permanent plot, year and grid
// cell with a whole-plot row, and the species list per plot, year and cell with the
// taxon's attributes and the individuals by age and vitality.
//
// A year is the first four characters of [Date]; every individual counts under its own
// year text only (a record without a date under the empty year, never under every year)
// and once per year and cell, however many dates the year holds.
#include "IndividualsFormView.h"
#include "IndividualsGridInt.h"

#include "analyse/statistics/Statistics.h"

#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "reference/LifeForms.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <map>
#include <optional>
#include <tuple>
#include <vector>

using namespace indgrid;

namespace {

const QString kSection = QStringLiteral("CIndividualsFormView");
const QString kAllYears = QStringLiteral("9999");

// The dialog of both exports; true on OK, with the Preview state stored under the key.
bool AskExport(const QString& caption, const QString& firstLine, const QString& key, bool& preview)
{
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strCaption = caption;
    dlg.m_strInfo = firstLine
                    + QStringLiteral("and exports the data to a .csv - file (text file).\n"
                                     "The data sheet will be displayed before export.\n\n"
                                     "The counting routine processes ALL RECORDS of the current database "
                                     "irrespective of the current filter.\n"
                                     "The process MAY TAKE A LONG TIME.\n\n"
                                     "Are you sure, you want to start this function?");
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = profile.GetString(kSection, key, QStringLiteral("true")) == QLatin1String("true");
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    preview = dlg.m_bPreview != 0;
    profile.WriteString(kSection, key, preview ? "true" : "false");
    return true;
}

// Writes the sheet to the file the user chooses (nothing after Cancel).
void WriteSheet(const CTableau& t, int rows, int columns, const QString& defaultName, const QString& key)
{
    const QString fileName = CCommonFunctions::ChooseExportFileName(
        CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + defaultName, QStringLiteral("txt"), kSection, key);
    if (fileName == CCommonFunctions::kErrorCase)
        return;
    if (fileName.isEmpty()) {
        ui::Message(QStringLiteral("Filename not specified"));
        return;
    }
    ui::WaitCursor wait;
    CCommonFunctions::WriteTableauToFile(t, rows, columns, fileName, QStringLiteral(";"), false, true);
}

// The records of one year: the year's own text, or every year for "9999".
QString YearCriterion(const QString& year)
{
    if (year == kAllYears)
        return QString();
    if (year.isEmpty())
        return QStringLiteral(" AND ([Date] IS NULL OR [Date]='')");
    return QStringLiteral(" AND Left([Date],4)=") + dao::QuoteText(year);
}

struct CountColumn {
    const char* header;
    bool accepted;
    const char* group;
};
const CountColumn kCountColumns[] = {
    {"Total", false, ""},
    {"Identified", true, "Species (richness, identified)"},
    {"Phanerophyte", true, "Life form: Phanerophyte"},
    {"Chamaephyte", true, "Life form: Chamaephyte"},
    {"Hemicryptophyte", true, "Life form: Hemicryptophyte"},
    {"Therophyte", true, "Life form: Therophyte"},
    {"Annual", true, "Duration: annual (richness)"},
    {"Perenial", true, "Duration: perennial (richness)"},
};
constexpr int kCountsLeft[] = {0, 75, 125, 210, 295, 370, 445, 520, 595, 670, 745, 820, 895};

} // namespace

// --- species counts per grid cell ---

void CIndividualsFormView::OnExportSpeciesCountsForWeb()
{
    bool preview = true;
    if (AskExport(QStringLiteral("Species counts"),
                  QStringLiteral("The function counts species for raster cells of a permanent observation area (plot) "),
                  QStringLiteral("SpecCountsPreview"), preview))
        ExportSpeciesCountsForWeb(preview);
}

void CIndividualsFormView::ExportSpeciesCountsForWeb(bool preview)
{
    std::optional<ui::WaitCursor> wait(std::in_place);
    CTaxaSet taxa;
    taxa.Open();
    RunConnection run;
    CTableau& t = *m_pTableau;
    t.RemoveAllCells();
    auto put = [&t](int row, int column, const QString& text) {
        Put(t, row, column, text, CRectL{kCountsLeft[column], 16 * row, kCountsLeft[column + 1], 16 * row + 16});
    };

    QStringList plots;
    {
        CPlotsSet set;
        set.m_strFilter = QStringLiteral("[TypeOfPlot]='PERM'");
        set.m_strSort = QStringLiteral("[PlotNumber]");
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            plots << set.m_PlotNumber;
    }
    QStringList years;
    {
        dao::Recordset dates(&run.db);
        dates.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT DISTINCT [Date] FROM [Individuals] ORDER BY [Date]"),
                   dao::dbReadOnly);
        for (; !dates.IsEOF(); dates.MoveNext()) {
            const QString year = YearOf(CCommonFunctions::VariantToText(dates.GetFieldValue(0)));
            if (!years.contains(year))
                years << year;
        }
        if (!years.isEmpty())
            years << kAllYears;
    }

    int row = 0;
    if (!plots.isEmpty() && !years.isEmpty()) {
        const char* keys[] = {"Plot Numb.", "Year", "Ordinate", "Abscissa"};
        for (int c = 0; c < 4; ++c)
            put(0, c, QString::fromLatin1(keys[c]));
        for (int c = 0; c < 8; ++c)
            put(0, 4 + c, QString::fromLatin1(kCountColumns[c].header));
        for (const QString& plot : plots)
            for (const QString& year : years) {
                const QString c = "[PlotNumber]=" + dao::QuoteText(plot) + YearCriterion(year);
                // The cells with both co-ordinates, then the whole plot (0, 0); a pair with
                // one co-ordinate missing has no row of its own.
                std::vector<std::pair<int, int>> cells;
                bool any = false;
                {
                    dao::Recordset rs(&run.db);
                    rs.Open(dao::dbOpenSnapshot,
                            "SELECT DISTINCT [Abscissa],[Ordinate] FROM [Individuals] WHERE " + c
                                + " ORDER BY [Abscissa],[Ordinate]",
                            dao::dbReadOnly);
                    for (; !rs.IsEOF(); rs.MoveNext()) {
                        any = true;
                        const int x = rs.GetFieldValue(0).ToShort(), y = rs.GetFieldValue(1).ToShort();
                        if (x > 0 && y > 0)
                            cells.emplace_back(x, y);
                    }
                }
                if (!any)
                    continue;
                cells.emplace_back(0, 0);
                for (const auto& [x, y] : cells) {
                    ++row;
                    const QString d = x > 0 ? c + num::Format(" AND [Abscissa]=%d AND [Ordinate]=%d", x, y) : c;
                    dao::Recordset names(&run.db);
                    names.Open(dao::dbOpenDynaset,
                               "SELECT [SpeciesName] FROM [Individuals] WHERE " + d + " GROUP BY [SpeciesName]",
                               dao::dbReadOnly);
                    put(row, 0, plot);
                    put(row, 1, year);
                    put(row, 2, num::Format("%d", y));
                    put(row, 3, num::Format("%d", x));
                    for (int k = 0; k < 8; ++k) {
                        const CountColumn& col = kCountColumns[k];
                        put(row, 4 + k,
                            num::Format("%d", CountSpeciesOfIndexGroup(col.accepted, QString::fromLatin1(col.group),
                                                                       kLevelWorkNames, names, taxa)));
                    }
                }
            }
    }

    CZelle hint = ResultHint(t, row + 1, 12);
    wait.reset();
    if (preview)
        ShowInAnalysesView(hint);
    else
        WriteSheet(t, row + 1, 12, QStringLiteral("SpeciesCountsIndividuals"), QStringLiteral("SpecCountsExportFilename"));
}

// --- species list ---

void CIndividualsFormView::OnExportSpeciesListForWeb()
{
    bool preview = true;
    if (AskExport(QString(),
                  QStringLiteral("The function lists species for raster cells of a permanent observation area (plot) "),
                  QStringLiteral("SpecListPreview"), preview))
        ExportSpeciesListForWeb(preview);
}

void CIndividualsFormView::ExportSpeciesListForWeb(bool preview)
{
    std::optional<ui::WaitCursor> wait(std::in_place);
    RunConnection run;
    CTableau& t = *m_pTableau;
    t.RemoveAllCells();

    // One row per species, year, plot and cell; names and plot numbers compare as the
    // database compares them, the first spelling read is shown.
    using Key = std::tuple<QString, QString, QString, int, int>;   // species, year, plot, ordinate, abscissa
    struct Row {
        QString species, plot;
        int age[4] = {0, 0, 0, 0};        // seedling, juvenile, adult, other
        int vitality[4] = {0, 0, 0, 0};   // vital, subvital, dead, other
    };
    std::map<Key, Row> rows;
    {
        dao::Recordset rs(&run.db);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT [SpeciesName],[Date],[PlotNumber],[Ordinate],[Abscissa],[Age],[Vitality] "
                               "FROM [Individuals]"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const Key key{NoCaseKey(rs.GetFieldValue(0)), YearOf(CCommonFunctions::VariantToText(rs.GetFieldValue(1))),
                          NoCaseKey(rs.GetFieldValue(2)), rs.GetFieldValue(3).ToShort(), rs.GetFieldValue(4).ToShort()};
            auto [it, added] = rows.try_emplace(key);
            Row& r = it->second;
            if (added) {
                r.species = CCommonFunctions::VariantToText(rs.GetFieldValue(0));
                r.plot = CCommonFunctions::VariantToText(rs.GetFieldValue(2));
            }
            // Age and vitality terms count only as written.
            const QString age = rs.GetFieldValue(5).ToText();
            const QString vitality = rs.GetFieldValue(6).ToText();
            ++r.age[age == QLatin1String("seedling") ? 0 : age == QLatin1String("juvenile") ? 1
                    : age == QLatin1String("adult")  ? 2 : 3];
            ++r.vitality[vitality == QLatin1String("vital") ? 0 : vitality == QLatin1String("subvital") ? 1
                         : vitality == QLatin1String("dead")  ? 2 : 3];
        }
    }
    if (rows.empty())
        return;

    // The first taxon of each name.
    struct Taxon {
        QString author, subspecies, subspeciesAuthor, variety, varietyAuthor, lifeForm, duration;
    };
    std::map<QString, Taxon> taxa;
    {
        dao::Recordset rs(&run.db);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT [SpeciesName],[Epithet],[AuthorEpithet],[SubSpecies],[AuthorSsp],[Variety],"
                               "[AuthorVar],[LifeForm],[Duration] FROM [Taxa] ORDER BY [SpeciesName]"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            auto text = [&rs](int i) { return CCommonFunctions::VariantToText(rs.GetFieldValue(i)); };
            taxa.try_emplace(NoCaseKey(rs.GetFieldValue(0)),
                             Taxon{text(2), text(3), text(4), text(5), text(6), text(7), text(8)});
        }
    }

    constexpr int kLeft[] = {0,   50,  100, 150, 200,  400,  600,  650,  700,  750,  800, 850,
                             900, 950, 1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400};
    auto put = [&](int row, int column, const QString& text) {
        t.SetCellText(row, column, text);
        if (preview)
            t.SetCellRect(row, column, CRectL{kLeft[column], 16 * row, kLeft[column + 1], 16 * row + 16});
    };
    const char* headers[] = {"Plot number", "Ordinate",       "Abscissa",   "Year",       "Species name",
                             "Scientific species name",     "Identified", "Phanerophyt", "Chamaephyt",
                             "Geophyt",     "Hemicryptophyt", "Therophyt",  "Annual",     "Perennial",
                             "Seedling",    "Juvenile",       "Adult",      "Unknown age", "Vital",
                             "Subvital",    "Dead",           "Unknown vitality"};
    for (int c = 0; c < 22; ++c)
        put(0, c, QString::fromLatin1(headers[c]));

    // The life-form groups of the flag columns 7 to 11.
    const QString groups[] = {QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("H"),
                              QStringLiteral("T")};
    bool ask = true;
    QString previousKey;
    bool identified = false;
    QString scientific;
    int flags[7] = {};
    int r = 0;
    for (const auto& [key, row] : rows) {
        if (r == 0 || std::get<0>(key) != previousKey) {
            previousKey = std::get<0>(key);
            QString family, genus, epithet, subspecies, variety;
            int cfGenus = 0, cfEpithet = 0;
            bool stop = false;
            CStammDatenFunktionen::SplitSpeciesName(row.species, family, cfGenus, genus, cfEpithet, epithet, subspecies,
                                                    variety, ask, stop);
            const auto taxon = taxa.find(std::get<0>(key));
            identified = !cfGenus && !cfEpithet && taxon != taxa.end();
            scientific.clear();
            std::fill(std::begin(flags), std::end(flags), 0);
            if (identified) {
                const Taxon& x = taxon->second;
                scientific = CCommonFunctions::ComposeFullTaxonName(true, QString(), genus, epithet, x.author,
                                                                    x.subspecies, x.subspeciesAuthor, x.variety,
                                                                    x.varietyAuthor);
                const QString group = reference::LifeFormGroupOfCode(x.lifeForm);
                for (int g = 0; g < 5; ++g)
                    flags[g] = group == groups[g];
                flags[5] = x.duration == QLatin1String("annual");
                flags[6] = x.duration == QLatin1String("perennial");
            }
        }
        ++r;
        put(r, 0, row.plot);
        put(r, 1, num::Format("%d", std::get<3>(key)));
        put(r, 2, num::Format("%d", std::get<4>(key)));
        put(r, 3, std::get<1>(key));
        put(r, 4, row.species);
        put(r, 5, scientific);
        put(r, 6, identified ? QStringLiteral("1") : QStringLiteral("0"));
        for (int f = 0; f < 7; ++f)
            put(r, 7 + f, flags[f] ? QStringLiteral("1") : QStringLiteral("0"));
        for (int k = 0; k < 4; ++k) {
            put(r, 14 + k, num::Format("%d", row.age[k]));
            put(r, 18 + k, num::Format("%d", row.vitality[k]));
        }
    }

    CZelle hint = ResultHint(t, r + 1, 22);
    wait.reset();
    if (preview) {
        ShowInAnalysesView(hint);
        ui::Message(QStringLiteral("Done"));
    } else {
        WriteSheet(t, r + 1, 22, QStringLiteral("SpeciesListIndividuals"), QStringLiteral("SpecListExportFilename"));
    }
}
