// Frequencies of life-cycle durations and of life-form groups: the distinct species names
// (with a [Taxa] record) of each observatory or plot, in total and per category.

#include "plots/ObservatoryLists.h"
#include "ListsInt.h"

#include "workspace/Workspace.h"
#include "dao/Recordset.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneEditField.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "tableau/Tableau.h"

#include <span>

namespace observatory::lists {

namespace {

int AddCell(int row, int column, const QString& text, int width, RowRect& rect, CTableau& table)
{
    table.SetCellText(row, column, text);
    rect.left = rect.right;
    rect.right = rect.left + width;
    table.SetCellRect(row, column, CRectL{rect.left, rect.top, rect.right, rect.bottom});
    return column + 1;
}

} // namespace

int AddIntegerCell(int row, int column, int value, int width, RowRect& rect, CTableau& table)
{
    return AddCell(row, column, QString::asprintf("%d", value), width, rect, table);
}

int AddDecimalCell(int row, int column, double value, int width, RowRect& rect, CTableau& table)
{
    return AddCell(row, column, QString::asprintf("%0.2f", value), width, rect, table);
}

int AddTextCell(int row, int column, const QString& value, int width, RowRect& rect, CTableau& table)
{
    return AddCell(row, column, value, width, rect, table);
}

namespace {

// The values of one category of [Taxa].[Duration] or [Taxa].[LifeForm].
struct Category {
    const char* column;
    std::initializer_list<const char*> values;
};

const Category kDurations[] = {
    {"#annual", {"annual", "ann. occ. per."}},
    {"#perennial", {"biennial", "perennial", "ann. or per.", "per. occ. ann."}},
    {"#unknown", {"unknown"}},
};
const Category kLifeForms[] = {
    {"#P", {"Pnan", "Pnan/T", "Pmic", "Pmes", "Pmac"}},
    {"#C", {"Csub", "Cnan", "Cmic", "Cmes", "Cmac", "Cmes/Hper"}},
    {"#H", {"H", "Hper", "Hper/G", "Hper/T"}},
    {"#G", {"G", "G/Hper"}},
    {"#T", {"T", "T/Cmes", "T/Cmic", "T/Cnan", "T/H", "T/Hper"}},
    {"#other", {"unknown", "Par", "Semipar", "Epi", "L", "Lich", "Fungus", "Moss", "Bryo", "Myco", "Hydr"}},
};

QString InList(const Category& c)
{
    QStringList quoted;
    for (const char* v : c.values)
        quoted << dao::QuoteText(QString::fromLatin1(v));
    return quoted.join(u',');
}

// The counts of distinct species names of the records that the condition on [Species]
// selects: the total, then one per category of the column.
std::vector<int> CountNames(dao::Database& db, const QString& recordCondition, const QString& column,
                            std::span<const Category> categories)
{
    QString sql = QStringLiteral("SELECT COUNT(DISTINCT [Species].[SpeciesName])");
    for (const Category& c : categories)
        sql += QStringLiteral(", COUNT(DISTINCT IIf([Taxa].[%1] IN (%2),[Species].[SpeciesName],Null))").arg(column, InList(c));
    sql += QStringLiteral(" FROM [Species] INNER JOIN [Taxa] ON [Species].[SpeciesName]=[Taxa].[SpeciesName] WHERE ")
           + recordCondition;
    std::vector<int> counts(categories.size() + 1, 0);
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql, dao::dbReadOnly);
    if (!rs.IsEOF())
        for (size_t i = 0; i < counts.size(); ++i) {
            const dao::Value v = rs.GetFieldValue(int(i));
            counts[i] = v.IsEmptyOrNull() ? 0 : v.ToLong();
        }
    rs.Close();
    return counts;
}

QString ObservatoryCondition(const QString& id)
{
    return QStringLiteral("[Species].[PlotNumber] IN (SELECT [PlotNumber] FROM [Plots] WHERE [KavObs]=%1)").arg(dao::QuoteText(id));
}

QString ObservatoryName(dao::Database& db, const QString& id)
{
    QString name;
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [ObservatoryName] FROM [Observatories] WHERE [ObservatoryID]=%1 ORDER BY [ID]").arg(dao::QuoteText(id)),
            dao::dbReadOnly);
    if (!rs.IsEOF())
        name = rs.GetFieldValue(0).IsEmptyOrNull() ? QString() : rs.GetFieldValue(0).ToText();
    rs.Close();
    return name;
}

void PutTitle(CTableau& t, const QString& title)
{
    t.SetCellText(-1, 0, title);
    t.SetCellRect(-1, 0, CRectL{0, 0, 500, 20});
}

RowRect StartRow(int row)
{
    return RowRect{0, 20 * (row + 1), 0, 20 * (row + 2)};
}

struct Column {
    const char* caption;
    int width;
};

void PutHeaders(CTableau& t, std::initializer_list<Column> columns)
{
    RowRect rect = StartRow(0);
    int c = 0;
    for (const Column& col : columns)
        c = AddTextCell(0, c, QString::fromUtf8(col.caption), col.width, rect, t);
}

// The observatory entry of a list, asked until it is not blank; the observatories and the
// output file (empty with preview). False after Cancel.
struct ObservatoryOptions {
    QStringList observatories;
    bool preview = true;
    QString fileName;
};

bool AskObservatories(const QString& section, const QString& caption, const QString& helpTopic, const QString& what,
                      const QString& defaultFile, ObservatoryOptions& options)
{
    Profile profile;
    CDialogOneEditField dlg;
    dlg.m_strCaption = caption;
    dlg.m_strHelpTopic = helpTopic;
    dlg.m_strInfo = QStringLiteral("\n\nThe function provides a list of frequencies of ") + what
                    + QStringLiteral(" found on one or more observatories regardless which year.");
    dlg.m_strNote = ObservatoriesEntryNote();
    dlg.m_strValue = profile.GetString(section, QStringLiteral("Entry"), QString());
    dlg.m_bShowPreview = 1;
    dlg.m_bPreview = ProfileFlag(profile, section, QStringLiteral("Preview"), QStringLiteral("true"));
    QString entry;
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return false;
        profile.WriteString(section, QStringLiteral("Entry"), dlg.m_strValue);
        profile.WriteString(section, QStringLiteral("Preview"), TrueFalse(dlg.m_bPreview != 0));
        entry = dlg.m_strValue.trimmed();
        if (!entry.isEmpty())
            break;
        ui::Message(QStringLiteral("'Nothing' is not a valid entry!"));
    }
    options.preview = dlg.m_bPreview != 0;
    if (!AskFileUnlessPreview(options.preview, section, defaultFile, options.fileName))
        return false;
    ui::WaitCursor wait;
    options.observatories = ObservatoriesOfEntry(entry);
    return true;
}

void ListPerObservatory(bool lifeForms, CView* sender, CDocument* document)
{
    const QString section = lifeForms ? QStringLiteral("ListLifeformsPerObs") : QStringLiteral("ListAnnsPerennsPerObs");
    ObservatoryOptions options;
    if (!AskObservatories(section,
                          lifeForms ? QStringLiteral("Frequencies of lifeforms per observatory")
                                    : QStringLiteral("Frequencies of annual/perennial species per observatory"),
                          lifeForms ? QStringLiteral("ListLifeformsObs.htm") : QStringLiteral("ListAnnualsPerennualsObs.htm"),
                          lifeForms ? QStringLiteral("species specified by lifeforms")
                                    : QStringLiteral("annual and perennial species"),
                          lifeForms ? QStringLiteral("Lifeforms_per_observatory.txt")
                                    : QStringLiteral("Annuals_and_perennuals_per_observatory.txt"),
                          options))
        return;
    ui::WaitCursor wait;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    CTableau table;
    int columns = 0;
    if (lifeForms) {
        PutTitle(table, QStringLiteral("Frequencies of life forms per observatory"));
        PutHeaders(table, {{"ObsID", 30}, {"Name of observatory", 200}, {"#Total", 50}, {"#Woody", 50}, {"#Herb", 50},
                           {"#P", 50}, {"#C", 50}, {"#H", 50}, {"#G", 50}, {"#T", 50}, {"#other", 50}});
    } else {
        PutTitle(table, QStringLiteral("Frequencies of annual and perennial species per observatory"));
        PutHeaders(table, {{"ObsID", 30}, {"Name of observatory", 200}, {"#species", 50}, {"#annual", 50},
                           {"#perennial", 50}, {"#unknown", 50}});
    }
    int row = 0;
    for (const QString& id : options.observatories) {
        ++row;
        RowRect rect = StartRow(row);
        int c = AddTextCell(row, 0, id, 30, rect, table);
        c = AddTextCell(row, c, ObservatoryName(db, id), 200, rect, table);
        if (lifeForms) {
            const std::vector<int> n = CountNames(db, ObservatoryCondition(id), QStringLiteral("LifeForm"), kLifeForms);
            c = AddIntegerCell(row, c, n[0], 50, rect, table);
            c = AddIntegerCell(row, c, n[1] + n[2], 50, rect, table);
            c = AddIntegerCell(row, c, n[3] + n[4] + n[5], 50, rect, table);
            for (size_t i = 1; i < n.size(); ++i)
                c = AddIntegerCell(row, c, n[i], 50, rect, table);
        } else {
            const std::vector<int> n = CountNames(db, ObservatoryCondition(id), QStringLiteral("Duration"), kDurations);
            for (int value : n)
                c = AddIntegerCell(row, c, value, 50, rect, table);
        }
        columns = c;
    }
    db.Close();
    if (columns == 0)
        columns = lifeForms ? 11 : 6;
    DeliverTable(table, row + 1, columns, options.preview, options.fileName, sender, document);
}

} // namespace

void ListAnnualsPerennialsPerObservatory(CPlotsSet&, CView* sender, CDocument* document)
{
    ListPerObservatory(false, sender, document);
}

void ListLifeFormsPerObservatory(CPlotsSet&, CView* sender, CDocument* document)
{
    ListPerObservatory(true, sender, document);
}

void ListAnnualsPerennialsPerPlot(CPlotsSet& set, CView* sender, CDocument* document)
{
    const QString section = QStringLiteral("ListAnnsPerennsPerPlot");
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Frequencies of annual/perennial species per plot");
    dlg.m_strInfo = QStringLiteral("\n\nThe function provides a list of frequencies of annual and perennial species found on one or more plots "
                                   "regardless which year.\n\n"
                                   "The current filter will be mentioned.\n");
    dlg.m_strHelpTopic = QStringLiteral("ListAnnualsPerennualsPlot.htm");
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = ProfileFlag(profile, section, QStringLiteral("Preview"), QStringLiteral("true"));
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const bool preview = dlg.m_bPreview != 0;
    profile.WriteString(section, QStringLiteral("Preview"), TrueFalse(preview));
    QString fileName;
    if (!AskFileUnlessPreview(preview, section, QStringLiteral("Annuals_and_perennuals_per_plot.txt"), fileName))
        return;
    ui::WaitCursor wait;
    CPlotsSet plots;
    plots.m_strFilter = set.m_strFilter;
    plots.m_strSort = set.m_strSort;
    plots.Open();
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    CTableau table;
    PutTitle(table, QStringLiteral("Frequencies of annual and perennial species per plot"));
    PutHeaders(table, {{"PNo", 100}, {"ObsID", 50}, {"Name of observatory", 200}, {"Size", 50}, {"Latitude", 60},
                       {"Longitude", 60}, {"#species", 50}, {"#annual", 50}, {"#perennial", 60}, {"#unknown", 60}});
    int row = 0;
    for (; !plots.IsEOF(); plots.MoveNext()) {
        ++row;
        RowRect rect = StartRow(row);
        int c = AddTextCell(row, 0, plots.m_PlotNumber, 100, rect, table);
        c = AddTextCell(row, c, plots.m_KavObs, 50, rect, table);
        c = AddTextCell(row, c, ObservatoryName(db, plots.m_KavObs), 200, rect, table);
        c = AddTextCell(row, c, QString::asprintf("%g", plots.m_PlotSize), 50, rect, table);
        c = AddTextCell(row, c, QString::asprintf("%0.5f", plots.m_LatiDecimalDegreeCenterPoint), 60, rect, table);
        c = AddTextCell(row, c, QString::asprintf("%0.5f", plots.m_LongDecimalDegreeCenterPoint), 60, rect, table);
        const std::vector<int> n =
            CountNames(db, QStringLiteral("[Species].[PlotNumber]=%1").arg(dao::QuoteText(plots.m_PlotNumber)),
                       QStringLiteral("Duration"), kDurations);
        const int widths[] = {50, 50, 60, 60};
        for (size_t i = 0; i < n.size(); ++i)
            c = AddIntegerCell(row, c, n[i], widths[i], rect, table);
    }
    plots.Close();
    db.Close();
    DeliverTable(table, row + 1, 10, preview, fileName, sender, document);
}

} // namespace observatory::lists
