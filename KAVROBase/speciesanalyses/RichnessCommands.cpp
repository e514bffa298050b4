// The richness and cover analyses of observatories versus years, each as a dialog and a
// batch version: the options, the marking of the observatory's species records, the
// years, then the computation of the statistics and the hand-over. The batch versions
// read all requests first and write each table to its own file.

#include "analyse/commands/AnalysisCommon.h"
#include "analyse/commands/BatchControlFile.h"
#include "DialogCoverPerObs.h"
#include "DialogRichnessOfObs.h"
#include "DialogRichnessPerObs.h"
#include "SpeciesAnalyses.h"

#include "analyse/statistics/CellMap.h"
#include "analyse/statistics/Statistics.h"
#include "species/SpeciesFormView.h"

#include "dao/Database.h"
#include "platform/Host.h"
#include "schema/ObservatoriesSet.h"
#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <functional>

namespace speciesanalyses {

namespace {

struct Value {
    const char* text;
    int code;
};

const Value kStatusValues[] = {{"all species", 8}, {"accepted species", 9}, {"% accepted species", 10}};
const Value kPlotValues[] = {{"all plots", 0}, {"1m2", 1}, {"10m2", 2}, {"100m2", 3}, {"1000m2", 4}};
const Value kPresentationValues[] = {{"true values", 33}, {"normalized values", 34}};
const Value kAttributeValues[] = {
    {"all attributes", 11},        {"annuals", 18},           {"perennials", 19},
    {"phanerophytes", 12},         {"chamaephytes", 13},      {"geophytes", 14},
    {"hemicryptophytes", 15},      {"therophytes", 16},       {"therophytes (perennial)", 17},
    {"leaf succulent (pure)", 20}, {"leaf subsucculent (pure)", 21}, {"leaf succulent (all)", 22},
    {"shoot succulent (all)", 23}, {"succulent species (all)", 24}};
const Value kLevelValues[] = {{"work name level", 25}, {"intraspecific level", 26}, {"species level", 27},
                              {"genus level", 28},     {"family level", 29},        {"order level", 30},
                              {"class level", 31},     {"phylum level", 32}};

// The code of a cell that equals one of the values exactly; -1 after the message.
template <size_t N>
int MatchCell(const QString& cell, const Value (&values)[N], const char* message)
{
    for (const Value& v : values)
        if (cell == QString::fromLatin1(v.text))
            return v.code;
    ui::Message(QString::fromLatin1(message) + cell);
    return -1;
}

QString AttributeCodeFragment(int code)
{
    static const char* const texts[] = {"|all attributes", "|phanerophytes", "|chamaephytes", "|geophytes",
                                        "|hemicryptophytes", "|therophytes (pure)", "|therophytes (perennial)",
                                        "|annuals", "|perennials", "|leaf succulent (pure)",
                                        "|leaf subsucculent (pure)", "|leaf succulent (all)",
                                        "|shoot succulent (all)", "|succulent species (all)"};
    return code >= 11 && code <= 24 ? QString::fromLatin1(texts[code - 11]) : QString();
}

QString LevelCodeFragment(int code)
{
    static const char* const texts[] = {"|work name level", "|intraspecific level", "|species level",
                                        "|genus level", "|family level", "|order level", "|class level",
                                        "|phylum level"};
    return code >= 25 && code <= 32 ? QString::fromLatin1(texts[code - 25]) : QString();
}

QString AttributeFlagsFragment(const std::array<int, 15>& flags)
{
    QString text;
    for (size_t n = 0; n < 15; ++n)
        if (flags[n])
            text += QString::fromLatin1(kAttributeTitleTexts[n]);
    return text;
}

// The size condition of the code; an unknown code is told and marks without one.
QString SizeCondition(int sizeCode, const char* unknownMessage)
{
    bool known = true;
    const QString clause = PlotSizeClause(sizeCode, &known);
    if (!known)
        ui::Message(QString::fromLatin1(unknownMessage));
    return clause;
}


void NoRecordsMessage(const char* number, const QString& observatory)
{
    ui::Message(QStringLiteral("Messages %1: No species records of observatory ").arg(QString::fromLatin1(number))
                    + observatory,
                ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("No species record found"));
}

std::vector<int> Boundaries(int first, int years, bool summary)
{
    std::vector<int> b{first};
    int edge = first + 50;
    for (int j = 0; j < years + (summary ? 4 : 0); ++j, edge += 50)
        b.push_back(edge);
    return b;
}

// The observatories of [Observatories] for a dialog's list; false (after the message)
// when there are none.
bool ObservatoryTable(CTableau& table, int& count, const char* errorNumber)
{
    CObservatoriesSet set;
    set.m_strSort = QStringLiteral("[ObservatoryID]");
    set.Open();
    count = 0;
    for (; !set.IsEOF(); set.MoveNext(), ++count) {
        table.SetCellText(count, 0, set.m_ObservatoryID + u' ' + set.m_ObservatoryName);
        table.SetCellText(count, 1, set.m_ObservatoryID);
    }
    set.Close();
    if (count == 0) {
        ui::Message(QStringLiteral("Error %1: There isn't any observatory id in the database").arg(QString::fromLatin1(errorNumber)),
                    ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("No observatory"));
        return false;
    }
    return true;
}

// Fills the view's table from the cells, puts the title in and hands it over; "Done" with
// the caption (when given) only after the file was written. False when it could not be.
bool Present(CSpeciesFormView& view, const CellMap& cells, const std::vector<int>* boundaries,
             const QString& title, bool preview, const QString& fileName, const QString& doneCaption)
{
    CTableau& table = view.KitTableau();
    int rows = 0, columns = 0;
    FillAnalyseTableFromCellMap(cells, boundaries, table, rows, columns);
    table.SetCellText(-1, 0, title);
    if (!ShowOrWrite(view, table, rows, columns, preview, fileName))
        return false;
    if (!preview && !doneCaption.isEmpty())
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, doneCaption);
    return true;
}

// The closing message of a batch: "Done" only when every request's file was written; a
// file that could not be written has had its message, and the other requests still ran.
void BatchDone(bool allWritten, const QString& caption)
{
    if (allWritten)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, caption);
}

QString BatchInfo(const char* subject, const char* menuItem, const char* scope)
{
    return QStringLiteral("This function helps to control requests of cross tables for ") + QString::fromLatin1(subject)
           + QStringLiteral(". Whereas the menu item '") + QString::fromLatin1(menuItem) + QStringLiteral("' ")
           + QString::fromLatin1(scope)
           + QStringLiteral("this function allows several requests simultaneously. For the purpose "
                            "the parameters can be stored in a csv-file and this file can be called with this dialog"
                            "\n\nMore see the help.\n");
}

// The flags of the names found in a field of a request (any order, any separator).
template <size_t N>
std::array<int, N> FlagsInField(const QString& field, const char* const (&names)[N])
{
    std::array<int, N> flags{};
    for (size_t i = 0; i < N; ++i)
        flags[i] = field.contains(QString::fromLatin1(names[i])) ? 1 : 0;
    return flags;
}

QString MissingKeyword(int number, const char* keyword)
{
    return QStringLiteral("Message %1: The keyword '").arg(number) + QString::fromLatin1(keyword)
           + QStringLiteral("' can't be found.\nPlease, check your file.");
}

} // namespace

// --- observatories versus years ---------------------------------------------------------

void OnRichnessObservatoriesDialog(CSpeciesFormView& view)
{
    const QString section = QStringLiteral("RichnessOfObsDialog");
    CDialogRichnessOfObs dlg(&view);
    dlg.m_strSection = section;
    dlg.m_strCaption = QStringLiteral("Richness indices of observatories");
    dlg.m_strInfo = QStringLiteral("Type in the ids of observatories you want to be analysed.\n"
                                   "For example: S10;S11;S22 means the observatories S10, S11, and S22 and "
                                   "S10:S22 means all observatories between S10 and S22\n"
                                   "semicolon separates single items, colon indicates a range.\n"
                                   "If you want all observatories in the database, please set 0:Z\n"
                                   "(a complete lexical sequence)");
    dlg.m_strHelpTopic = QStringLiteral("RichnessObsVsYearsPerIndexDialog.htm");
    dlg.m_bShowPreview = 1;
    QString entry;
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        entry = dlg.m_strEntry;
        while (entry.startsWith(u' '))
            entry.remove(0, 1);
        if (!entry.isEmpty())
            break;
        ui::Message(QStringLiteral("Nothing is not a valid entry!"));
    }
    ui::WaitCursor wait;
    const bool preview = dlg.m_bPreview != 0;
    QString fileName;
    if (!preview) {
        fileName = AskOutputFile(section, QStringLiteral("FileName"), QStringLiteral("RichnessObsVsYearsPerIndex.txt"));
        if (fileName.isEmpty())
            return;
    }
    // The marks are cleared when the command ends: no one sees them, so none are written.
    ScratchColumnsScope scratch(true, false);
    UnwrittenMarksScope unwritten;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    const QStringList observatories = ObservatoryList(db, entry);
    const QString size = SizeCondition(dlg.m_nPlotSize, "Error 896425: case unknown");
    const QStringList years = YearsOfObservatories(db, observatories, size);
    if (years.isEmpty()) {
        NoRecordsMessage("986468", observatories.isEmpty() ? QString() : observatories.last());
        return;
    }
    CPlotsSet plots;
    CellMap cells;
    if (!RichnessObservatoriesVersusYears(observatories, QString(), years, dlg.m_nStatus, dlg.m_nPlotSize,
                                          dlg.m_nPresentation, dlg.m_nAttribute, dlg.m_nLevel, plots, cells, &view))
        return;
    const std::vector<int> b = Boundaries(85, int(years.size()), dlg.m_nPresentation == kPresentationTrue);
    const QString title = StatusFragment(dlg.m_nStatus, false) + PlotSizeFragment(dlg.m_nPlotSize)
                          + PresentationFragment(dlg.m_nPresentation) + AttributeCodeFragment(dlg.m_nAttribute)
                          + LevelCodeFragment(dlg.m_nLevel);
    Present(view, cells, &b, title, preview, fileName, QStringLiteral("Count species"));
}

void OnRichnessObservatoriesBatch(CSpeciesFormView& view)
{
    const QString path = AskControlFile(
        QStringLiteral("Species"), QStringLiteral("CountSpeciesBatch"), QStringLiteral("Richness indices of observatories"),
        BatchInfo("counting species of observatories", "Count species of observatories (dialog)",
                  "allows only the calculation of one set or one kind of data "),
        QStringLiteral("CountSpeciesObservatoriesBatch"), 160);
    if (path.isEmpty())
        return;
    ui::WaitCursor wait;
    enum { kObs, kStatus, kSize, kPresentation, kAttribute, kLevel, kFile };
    BatchSpec spec = FileSpec(247300);
    spec.keywords = {QStringLiteral("Observatories"), QStringLiteral("Process status"), QStringLiteral("Plot size"),
                     QStringLiteral("Result presentation"), QStringLiteral("Taxon attribute"),
                     QStringLiteral("Taxon level"), QStringLiteral("File name")};
    spec.missing = {{kObs, MissingKeyword(247315, "Observatories")},
                    {kStatus, MissingKeyword(247316, "ProcessStatus")},
                    {kSize, MissingKeyword(247317, "PlotSize")},
                    {kPresentation, MissingKeyword(247327, "Result presentation")},
                    {kAttribute, MissingKeyword(247318, "TaxonAttribute")},
                    {kLevel, MissingKeyword(247319, "TaxonLevel")},
                    {kFile, MissingKeyword(245322, "FileName")}};
    BatchFile file;
    if (!ReadBatchControlFile(path, spec, file))
        return;
    struct Request {
        QString observatories, fileName;
        int status = -1, size = -1, presentation = -1, attribute = -1, level = -1;
    };
    std::vector<Request> requests =
        BatchRequests<Request>(file, [&](Request& r, int keyword, const QString& cell) {
            switch (keyword) {
            case kObs: r.observatories = cell; break;
            case kStatus: r.status = MatchCell(cell, kStatusValues, "Error 247725: No correct process status found: "); break;
            case kSize: r.size = MatchCell(cell, kPlotValues, "Error 247726: No correct cell content found: "); break;
            case kPresentation:
                r.presentation = MatchCell(cell, kPresentationValues, "Error 247836: No correct cell content found: ");
                break;
            case kAttribute: r.attribute = MatchCell(cell, kAttributeValues, "Error 247727: No correct cell content found: "); break;
            case kLevel: r.level = MatchCell(cell, kLevelValues, "Error 247728: No correct cell content found: "); break;
            case kFile: r.fileName = cell; break;
            default: ui::Message(QStringLiteral("Error 247728: No correct offset found!")); break;
            }
        });
    const QString caption = QStringLiteral("Richness of Observatory");
    // The marks are cleared when the command ends: no one sees them, so none are written.
    ScratchColumnsScope scratch(true, false);
    UnwrittenMarksScope unwritten;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    bool allWritten = true;
    for (const Request& r : requests) {
        const QStringList observatories = ObservatoryList(db, r.observatories);
        // The years are those of all records; the size condition is only told when unknown.
        SizeCondition(r.size, "Error 896425: case unknown");
        const QStringList years = YearsOfAllRecords(db);
        if (years.isEmpty()) {
            NoRecordsMessage("986468", observatories.isEmpty() ? QString() : observatories.last());
            return;
        }
        CPlotsSet plots;
        CellMap cells;
        if (!RichnessObservatoriesVersusYears(observatories, QString(), years, r.status, r.size, r.presentation,
                                              r.attribute, r.level, plots, cells, &view)) {
            ui::Message(QStringLiteral("Canceled"), ui::Buttons::Ok, ui::Icon::Information, caption);
            return;
        }
        const QString title = StatusFragment(r.status, false) + PlotSizeFragment(r.size)
                              + PresentationFragment(r.presentation) + AttributeCodeFragment(r.attribute)
                              + LevelCodeFragment(r.level);
        allWritten = Present(view, cells, nullptr, title, false, BatchOutputPath(r.fileName), QString()) && allWritten;
    }
    BatchDone(allWritten, caption);
}

// --- indices versus years of one observatory, and their box-and-whisker figures ----------

void OnRichnessIndicesDialog(CSpeciesFormView& view, bool boxWhisker)
{
    CTableau observatories;
    int count = 0;
    if (!ObservatoryTable(observatories, count, boxWhisker ? "865314" : "332124"))
        return;
    const QString section = boxWhisker ? QStringLiteral("RichnessIdxBxPlsPerObs") : QStringLiteral("RichnessObs");
    CDialogRichnessPerObs dlg(&view);
    dlg.m_strSection = section;
    dlg.m_strCaption = boxWhisker ? QStringLiteral("Richness indices box-plots per observatoty")
                                  : QStringLiteral("Richness indices per observatoty");
    dlg.m_strInfo = boxWhisker
                        ? QStringLiteral("The function determines several richness indices, presents them as time series in a cross table "
                                         " with all parameters to create box and whisker plots.\n\nPlease select an observatory")
                        : QStringLiteral("The function determines several richness indices like total number of species, genera, "
                                         "families and presents them in a cross table richness index versus year.\n\n"
                                         "Please select an observatory");
    dlg.m_strHelpTopic = boxWhisker ? QStringLiteral("RichnessIndicesBxPlsDlg.htm")
                                    : QStringLiteral("RichnessIndicesVsYearsPerObsDialog.htm");
    dlg.m_bShowPreview = 1;
    dlg.m_pObservatories = &observatories;
    dlg.m_nObservatories = count;
    dlg.m_nListTop = 80;
    dlg.m_bOfferPercentAccepted = dlg.m_bOfferAllPlots = dlg.m_bOfferPresentation = !boxWhisker;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const QString id = dlg.m_strSelectedID;
    const QString label = dlg.m_strSelectedText;
    const bool preview = dlg.m_bPreview != 0;
    QString fileName;
    if (!preview) {
        fileName = AskOutputFile(section, QStringLiteral("FileName"),
                                 boxWhisker ? QStringLiteral("RichnesIndBxPlsPerObs.txt") : QStringLiteral("CountOfSpNperObs.txt"));
        if (fileName.isEmpty())
            return;
    }
    // The marks are cleared when the command ends: no one sees them, so none are written.
    ScratchColumnsScope scratch(true, false);
    UnwrittenMarksScope unwritten;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    const QString size = SizeCondition(dlg.m_nPlotSize, boxWhisker ? "Error 754684: case unknown" : "Error 268976: case unknown");
    const QStringList years = YearsOfObservatories(db, {id}, size);
    if (years.isEmpty()) {
        NoRecordsMessage(boxWhisker ? "754685" : "548963", id);
        return;
    }
    const std::vector<int> groups(dlg.m_bAttributes.begin(), dlg.m_bAttributes.end());
    const std::vector<int> levels(dlg.m_bLevels.begin(), dlg.m_bLevels.end());
    CPlotsSet plots;
    CellMap cells;
    const bool ok = boxWhisker ? RichnessIndicesBoxWhiskerVersusYears(id, label, years, groups, levels, dlg.m_nStatus,
                                                                       dlg.m_nPlotSize, plots, cells, &view)
                               : RichnessIndicesVersusYears(id, label, years, groups, levels, dlg.m_nStatus,
                                                            dlg.m_nPlotSize, dlg.m_nPresentation, plots, cells, &view);
    if (!ok)
        return;
    const std::vector<int> b = boxWhisker ? Boundaries(200, int(years.size()), false)
                                          : Boundaries(85, int(years.size()), dlg.m_nPresentation == kPresentationTrue);
    const QString title = StatusFragment(dlg.m_nStatus, boxWhisker) + PlotSizeFragment(dlg.m_nPlotSize)
                          + (boxWhisker ? QString() : PresentationFragment(dlg.m_nPresentation))
                          + AttributeFlagsFragment(dlg.m_bAttributes);
    Present(view, cells, &b, title, preview, fileName, QStringLiteral("Richness per Observatory"));
}

void OnRichnessIndicesBatch(CSpeciesFormView& view, bool boxWhisker)
{
    const QString path =
        boxWhisker
            ? AskControlFile(QStringLiteral("Species"), QStringLiteral("RichnessIndBxPlsBatch"),
                             QStringLiteral("Richness indices box-plots per observatory"),
                             BatchInfo("richness indices per observatory",
                                       "Richness indices: box-and-whisker plots versus years per observatory (dialog)",
                                       "allows only the calculation of one observatory "),
                             QStringLiteral("RichnessIndBxPlsBatch"), 180)
            : AskControlFile(QStringLiteral("Species"), QStringLiteral("RichnessPerObsBatch"),
                             QStringLiteral("Richness indices per observatory"),
                             BatchInfo("richness indices per observatory", "Richness indices per observatory (dialog)",
                                       "allows only the calculation of one observatory "),
                             QStringLiteral("RichnessIindicesVsYearsPerObsBatch"), 180);
    if (path.isEmpty())
        return;
    ui::WaitCursor wait;
    enum { kFile, kObs, kStatus, kSize, kPresentation, kAttributes, kLevels };
    const int n = boxWhisker ? 348000 : 248000;
    BatchSpec spec = FileSpec(boxWhisker ? 347300 : 247300);
    spec.keywords = {QStringLiteral("File name"), QStringLiteral("Observatory"), QStringLiteral("Process status"),
                     QStringLiteral("Plot size"), QStringLiteral("Result presentation"),
                     QStringLiteral("List of taxon attributes"), QStringLiteral("List of taxon levels")};
    spec.missing = {{kObs, MissingKeyword(n + 315, "Observatories")},
                    {kStatus, MissingKeyword(n + 316, "ProcessStatus")},
                    {kSize, MissingKeyword(n + 317, "PlotSize")}};
    if (!boxWhisker)
        spec.missing.push_back({kPresentation, MissingKeyword(248327, "Result presentation")});
    spec.missing.push_back({kAttributes, MissingKeyword(n + 318, "TaxonAttribute")});
    spec.missing.push_back({kLevels, MissingKeyword(n + 319, "TaxonLevel")});
    spec.missing.push_back({kFile, MissingKeyword(n + 322, "FileName")});
    if (boxWhisker)
        spec.keywords[kPresentation] = QStringLiteral("\x01");   // not a keyword of this command
    BatchFile file;
    if (!ReadBatchControlFile(path, spec, file))
        return;
    const QByteArray statusMessage = QStringLiteral("Error %1: No correct process status found: ").arg(n + 725).toLatin1();
    const QByteArray sizeMessage = QStringLiteral("Error %1: No correct cell content found: ").arg(n + 726).toLatin1();
    struct Request {
        QString observatory, fileName;
        int status = -1, size = -1, presentation = -1;
        std::array<int, 15> attributes{};
        std::array<int, 8> levels{};
    };
    std::vector<Request> requests =
        BatchRequests<Request>(file, [&](Request& r, int keyword, const QString& cell) {
            switch (keyword) {
            case kFile: r.fileName = cell; break;
            case kObs: r.observatory = cell; break;
            case kStatus: r.status = MatchCell(cell, kStatusValues, statusMessage.constData()); break;
            case kSize: r.size = MatchCell(cell, kPlotValues, sizeMessage.constData()); break;
            case kPresentation:
                r.presentation = MatchCell(cell, kPresentationValues, "Error 248826: No correct cell content found: ");
                break;
            // Attributes and levels are looked for in their own fields only.
            case kAttributes: r.attributes = FlagsInField(cell, kAttributeTexts); break;
            case kLevels: r.levels = FlagsInField(cell, kLevelTexts); break;
            default: break;
            }
        });
    const QString caption = boxWhisker ? QStringLiteral("Richness box plots per Observatory")
                                       : QStringLiteral("Richness per Observatory");
    // The marks are cleared when the command ends: no one sees them, so none are written.
    ScratchColumnsScope scratch(true, false);
    UnwrittenMarksScope unwritten;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    bool allWritten = true;
    for (const Request& r : requests) {
        const QString size = SizeCondition(r.size, "Error 278976: case unknown");
        const QStringList years = YearsOfObservatories(db, {r.observatory}, size);
        if (years.isEmpty()) {
            NoRecordsMessage("569874", r.observatory);
            return;
        }
        const QString label = r.observatory + u' ' + CStammDatenFunktionen::ObservatoryNameOrError(r.observatory);
        const std::vector<int> groups(r.attributes.begin(), r.attributes.end());
        const std::vector<int> levels(r.levels.begin(), r.levels.end());
        CPlotsSet plots;
        CellMap cells;
        const bool ok = boxWhisker ? RichnessIndicesBoxWhiskerVersusYears(r.observatory, label, years, groups, levels,
                                                                           r.status, r.size, plots, cells, &view)
                                   : RichnessIndicesVersusYears(r.observatory, label, years, groups, levels, r.status,
                                                                r.size, r.presentation, plots, cells, &view);
        if (!ok) {
            ui::Message(QStringLiteral("Canceled"), ui::Buttons::Ok, ui::Icon::Information, caption);
            return;
        }
        const QString title = StatusFragment(r.status, true) + PlotSizeFragment(r.size)
                              + (boxWhisker ? QString() : PresentationFragment(r.presentation));
        allWritten = Present(view, cells, nullptr, title, false, BatchOutputPath(r.fileName), QString()) && allWritten;
    }
    BatchDone(allWritten, caption);
}

// --- cover indices versus years of one observatory ---------------------------------------

void OnCoverIndicesDialog(CSpeciesFormView& view)
{
    CTableau observatories;
    int count = 0;
    if (!ObservatoryTable(observatories, count, "638459"))
        return;
    const QString section = QStringLiteral("CoverIndexObs");
    CDialogCoverPerObs dlg(&view);
    dlg.m_strSection = section;
    dlg.m_strCaption = QStringLiteral("Cover indices per observatoty");
    dlg.m_strInfo = QStringLiteral("The function determines several cover indices like cover of perennial species or "
                                   "phanerophytes species and presents them in a cross table "
                                   "cover index versus year for one observatory with all parameters to create box and "
                                   "whisker plots.\n\nPlease select an observatory");
    dlg.m_strHelpTopic = QStringLiteral("CoverIndicesVsYearsPerObsDialog.htm");
    dlg.m_bShowPreview = 1;
    dlg.m_nListTop = 80;
    dlg.m_pObservatories = &observatories;
    dlg.m_nObservatories = count;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const QString id = dlg.m_strSelectedID;
    const QString label = dlg.m_strSelectedText;
    QString fileName;
    if (!dlg.m_bPreview) {
        fileName = AskOutputFile(section, QStringLiteral("FileName"), QStringLiteral("CoverIndicesPerObs.txt"));
        if (fileName.isEmpty())
            return;
    }
    // The marks are cleared when the command ends: no one sees them, so none are written.
    ScratchColumnsScope scratch(true, false);
    UnwrittenMarksScope unwritten;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    const QStringList years = YearsOfObservatories(db, {id}, SizeCondition(dlg.m_nPlotSizeCode, "Error 268976: case unknown"));
    if (years.isEmpty()) {
        NoRecordsMessage("548963", id);
        return;
    }
    std::array<int, 15> flags{};
    for (size_t n = 0; n < 15; ++n)
        flags[n] = dlg.m_bAttributes[n] ? 1 : 0;
    CPlotsSet plots;
    CellMap cells;
    if (!CoverIndicesVersusYears(id, label, years, std::vector<int>(flags.begin(), flags.end()), dlg.m_nSpeciesLevel,
                                 dlg.m_nPlotSizeCode, plots, cells, &view))
        return;
    const std::vector<int> b = Boundaries(200, int(years.size()), false);
    const QString title = label + StatusFragment(dlg.m_nSpeciesLevel, true) + PlotSizeFragment(dlg.m_nPlotSizeCode)
                          + AttributeFlagsFragment(flags);
    Present(view, cells, &b, title, dlg.m_bPreview, fileName, QStringLiteral("Richness per Observatory"));
}

void OnCoverIndicesBatch(CSpeciesFormView& view)
{
    const QString path = AskControlFile(
        QStringLiteral("Species"), QStringLiteral("CoverIndicesPerObsBatch"), QStringLiteral("Cover indices per observatory"),
        BatchInfo("cover indices per observatory", "Cover indices per observatory (dialog)",
                  "allows only the calculation of one observatory "),
        QStringLiteral("CoverIindicesVsYearsPerObsBatch"), 180);
    if (path.isEmpty())
        return;
    ui::WaitCursor wait;
    enum { kFile, kObs, kStatus, kSize, kAttributes };
    BatchSpec spec = FileSpec(614610);
    spec.unicodeRequest = 614630;
    spec.longRequest = 614631;
    spec.trimCells = false;
    spec.keywords = {QStringLiteral("File name"), QStringLiteral("Observatory"), QStringLiteral("Process status"),
                     QStringLiteral("Plot size"), QStringLiteral("List of taxon attributes")};
    spec.missing = {{kObs, MissingKeyword(614625, "Observatories")},
                    {kStatus, MissingKeyword(614626, "ProcessStatus")},
                    {kSize, MissingKeyword(614627, "PlotSize")},
                    {kAttributes, MissingKeyword(614628, "TaxonAttribute")},
                    {kFile, MissingKeyword(614629, "FileName")}};
    BatchFile file;
    if (!ReadBatchControlFile(path, spec, file))
        return;
    static const Value statusValues[] = {{"all species", 8}, {"accepted species", 9}};
    static const Value sizeValues[] = {{"1m2", 1}, {"10m2", 2}, {"100m2", 3}, {"1000m2", 4}};
    struct Request {
        QString observatory, fileName;
        int status = -1, size = -1;
        std::array<int, 15> attributes{};
    };
    std::vector<Request> requests =
        BatchRequests<Request>(file, [&](Request& r, int keyword, const QString& cell) {
            switch (keyword) {
            case kFile: r.fileName = cell; break;
            case kObs: r.observatory = cell; break;
            case kStatus: r.status = MatchCell(cell, statusValues, "Error 614632: No correct process status found: "); break;
            case kSize: r.size = MatchCell(cell, sizeValues, "Error 614633: No correct cell content found: "); break;
            case kAttributes: r.attributes = FlagsInField(cell, kAttributeTexts); break;
            default: break;
            }
        });
    const QString caption = QStringLiteral("Cover per observatory");
    // The marks are cleared when the command ends: no one sees them, so none are written.
    ScratchColumnsScope scratch(true, false);
    UnwrittenMarksScope unwritten;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    bool allWritten = true;
    for (const Request& r : requests) {
        const QString label = r.observatory + u' ' + CStammDatenFunktionen::ObservatoryNameOrError(r.observatory);
        const QStringList years =
            YearsOfObservatories(db, {r.observatory}, SizeCondition(r.size < 1 ? -1 : r.size, "Error 278976: case unknown"));
        if (years.isEmpty()) {
            NoRecordsMessage("784521", r.observatory);
            return;
        }
        CPlotsSet plots;
        CellMap cells;
        if (!CoverIndicesVersusYears(r.observatory, label, years, std::vector<int>(r.attributes.begin(), r.attributes.end()),
                                     r.status, r.size, plots, cells, &view)) {
            ui::Message(QStringLiteral("Canceled"), ui::Buttons::Ok, ui::Icon::Information, caption);
            return;
        }
        const QString title = label + StatusFragment(r.status, true) + PlotSizeFragment(r.size);
        allWritten = Present(view, cells, nullptr, title, false, BatchOutputPath(r.fileName), QString()) && allWritten;
    }
    BatchDone(allWritten, caption);
}

} // namespace speciesanalyses
