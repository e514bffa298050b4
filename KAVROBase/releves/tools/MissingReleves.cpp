// Relevés for the plot numbers and dates of the field-record tables that have none. A
// check of one table clears its earlier marks, adds the missing relevés marked in
// [JokerA] with "NewFrom" + table, all in one transaction, and filters the view to them.
// The check of all tables runs the seven checks one after the other, each complete or
// not at all, and adds up the relevés of those that succeeded.
#include "releves/RelevesFormView.h"
#include "releves/tools/RelevesToolsInt.h"

#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"
#include "schema/ReleveStructureSet.h"
#include "schema/RelevesSet.h"
#include "services/BulkEditsInt.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QSet>
#include <optional>

namespace {

struct CheckedTable {
    const char* table;
    const char* viewName;
};
// In the order of the all-tables check.
const CheckedTable kTables[] = {
    {"Plots", "[Plots]"},       {"Habitats", "[Habitats]"}, {"LandUses", "[Land uses]"},
    {"Species", "[Species]"},   {"Individuals", "[Individuals]"}, {"LowerPlants", "[Lower plants]"},
    {"Animals", "[Animals]"},
};

const QString kAllMarks = QStringLiteral("NewFromPlots;NewFromSpecies;NewFromIndividuals;NewFromHabitats;"
                                         "NewFromLandUses;NewFromLowerPlants;NewFromAnimals");

QString ViewNameOf(const QString& table)
{
    for (const CheckedTable& t : kTables)
        if (table == QLatin1String(t.table))
            return QString::fromLatin1(t.viewName);
    return QString();
}

int InsertMissingRelevesInTransaction(const QString& table);

// Adds the missing relevés of the table in one transaction; their number, or -1 after a
// message (nothing is then changed), also when the database refuses a write.
int InsertMissingReleves(const QString& table)
{
    try {
        return InsertMissingRelevesInTransaction(table);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return -1;
    }
}

int InsertMissingRelevesInTransaction(const QString& table)
{
    const QString mark = QStringLiteral("NewFrom") + table;
    bulk::Transaction transaction;
    // The marks of an earlier run are cleared first; a refusal ends the check with its number.
    try {
        transaction.Db().Execute("UPDATE [Releves] SET [JokerA]='' WHERE [JokerA]=" + dao::QuoteText(mark),
                                 dao::dbFailOnError);
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 681255:\n") + e.Description());
        return -1;
    }
    dao::Recordset source(&transaction.Db());
    source.Open(dao::dbOpenSnapshot, "SELECT [PlotNumber], [Date] FROM [" + table + "] ORDER BY [ID]");
    CRelevesSet releves;
    CRelevesSet numbers;
    QSet<QString> seen;
    int count = 0;
    for (; !source.IsEOF(); source.MoveNext()) {
        const dao::Value plotValue = source.GetFieldValue(0);
        if (plotValue.IsEmptyOrNull()) {
            ui::Message(QStringLiteral("Error 964278: Invalid plot number!"));
            return -1;
        }
        const dao::Value dateValue = source.GetFieldValue(1);
        if (!dateValue.IsEmptyOrNull() && dateValue.GetKind() != dao::Value::Kind::Text) {
            ui::Message(QStringLiteral("Error 964279: Invalid date!"));
            return -1;
        }
        const QString plot = plotValue.ToText();
        const QString date = dateValue.IsEmptyOrNull() ? QString() : dateValue.ToText();
        if (plot.isEmpty()) {
            ui::Message(QStringLiteral("Error 837898: Something wrong."));
            return -1;
        }
        // A second record of one plot number and date finds the relevé made for the first.
        const QString key = plot.toLower() + u'\n' + date.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plot, date, QStringLiteral("[Date]"));
        releves.m_strFilter = criterion;
        if (releves.IsOpen())
            releves.Requery();
        else
            releves.Open();
        if (!(releves.IsBOF() && releves.IsEOF()))
            continue;
        const QString number = CStammDatenFunktionen::MakeReleveNumber(numbers, plot, date, QStringLiteral("."), false,
                                                                       false, false);
        releves.AddNew();
        releves.SetFieldValue(QStringLiteral("[PlotNumber]"), plot);
        releves.SetFieldValue(QStringLiteral("[Date]"), date);
        releves.SetFieldValue(QStringLiteral("[ReleveNumber]"), number);
        releves.SetFieldValue(QStringLiteral("[JokerA]"), mark);
        releves.Update();
        ++count;
    }
    source.Close();
    if (releves.IsOpen())
        releves.Close();
    transaction.Commit();
    return count;
}

// A one-line standard filter in the profile section.
void WriteStandardFilterSettings(const QString& section, const QString& negation, int field, const QString& criterion)
{
    Profile profile;
    if (!profile.DeleteSection(section))
        ui::Message(QStringLiteral("Error 864295: Operation failed!"), ui::Buttons::Ok, ui::Icon::Warning);
    profile.WriteString(section, "CheckNotOne", negation);
    profile.WriteInt(section, "ComboBoxFieldOne", field);
    profile.WriteString(section, "Criterion01", criterion);
    profile.WriteString(section, "EditFilterOne", criterion);
    profile.WriteInt(section, "Field01", field);
    profile.WriteInt(section, "SectionsNumber", 1);
}

// The row of [JokerA] in the import catalog of [Releves].
int JokerAIndex()
{
    CTableau catalog;
    const int last = CDBStructureFunctions::FieldCatalogReleves(catalog, 1);
    for (int r = 0; r <= last; ++r)
        if (catalog.GetCellText(r, 1) == QLatin1String("[JokerA]"))
            return r;
    return -1;
}

// The profile of the filter on the new relevés' marks.
void WriteNewRelevesFilter(const QString& criterion, const QString& marks)
{
    Profile profile;
    profile.WriteString("FilterCriterion", "FilterRelevesKindOf", "FilterStandardReleves");
    profile.WriteString("FilterCriterion", "FilterStandardReleves", criterion);
    WriteStandardFilterSettings(QStringLiteral("FilterStandardReleves"), QStringLiteral("false"), JokerAIndex(), marks);
}

// The sentence of a check's closing message: -1 failure, 0 none, else the number.
QString InsertedText(int n, bool oneInWords)
{
    if (n < 0)
        return QStringLiteral("The action wasn't successful.");
    if (n == 0)
        return QStringLiteral("No record has been inserted.");
    if (n == 1 && oneInWords)
        return QStringLiteral("One record has been inserted.");
    return QString::number(n) + QStringLiteral(" records have been inserted.");
}

} // namespace

void CRelevesFormView::CheckInsertReleves(const QString& table)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    QString viewName = ViewNameOf(table);
    if (viewName.isEmpty())
        ui::Message(QStringLiteral("Error 597741: Missing name"));
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Check and insert releves ") + viewName;
    dlg.m_strHelpTopic = QStringLiteral("CheckInsertReleves") + table + QStringLiteral(".htm");
    dlg.m_strInfo = QStringLiteral("This action checks for each record in the view ") + viewName
                    + QStringLiteral(" if there is a counterpart in the view [Releves]. ")
                    + QStringLiteral("If there isn\u2019t a releve record then the function adds a new releve record.\n")
                    + QStringLiteral("The action takes a while eventually.") + QStringLiteral("\n\n")
                    + QStringLiteral("Do you wish to proceed?");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const QString caption = QStringLiteral("Check ") + viewName;
    std::optional<ui::WaitCursor> wait(std::in_place);
    const int32_t id = releve_tools::CurrentId(*m_pSet);
    const int n = InsertMissingReleves(table);
    if (n > 0) {
        const QString criterion = QStringLiteral("[JokerA]='NewFrom") + table + u'\'';
        if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, criterion, m_pSet, this, &m_strRecordCount,
                                                         &m_varBookmark))
            WriteNewRelevesFilter(criterion, QStringLiteral("NewFrom") + table);
        releve_tools::ReturnToId(*m_pSet, id, m_strRecordCount, m_varBookmark);
    }
    wait.reset();
    ui::Message(QStringLiteral("Done\n") + InsertedText(n, true), ui::Buttons::Ok, ui::Icon::Information, caption);
    if (n > 0)
        SendRecordHint(CH_COPY);
    KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    RefreshView(0);
}

void CRelevesFormView::OnCheckInsertFromAllTables()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Check and insert releves all views");
    dlg.m_strHelpTopic = QStringLiteral("CheckInsertRelevesAllViews.htm");
    dlg.m_strInfo = QStringLiteral("The function checks for each record in the views [Plots], [Species], [Individuals], "
                                   "[Habitats], [Land uses], [Lower plants], and [Animals] ")
                    + QStringLiteral("if there is a counterpart in the view [Releves]. ")
                    + QStringLiteral("If there isn\u2019t a releve record then the function adds a new releve record.\n")
                    + QStringLiteral("\n") + QStringLiteral("Do you really want this now?");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const QString caption = QStringLiteral("Check all views");
    std::optional<ui::WaitCursor> wait(std::in_place);
    const int32_t id = releve_tools::CurrentId(*m_pSet);
    // Each table's check is complete or undone; a failed one adds nothing to the total.
    int total = 0;
    bool anyFailed = false;
    for (const CheckedTable& t : kTables) {
        const int n = InsertMissingReleves(QString::fromLatin1(t.table));
        if (n < 0)
            anyFailed = true;
        else
            total += n;
    }
    if (total == 0) {
        wait.reset();
        ui::Message(QStringLiteral("Done\n") + InsertedText(anyFailed ? -1 : 0, false), ui::Buttons::Ok,
                    ui::Icon::Information, caption);
        return;
    }
    const QString criterion = QStringLiteral(
        "[JokerA]='NewFromPlots' OR [JokerA]='NewFromSpecies' OR [JokerA]='NewFromIndividuals' OR "
        "[JokerA]='NewFromHabitats' OR [JokerA]='NewFromLandUses' OR [JokerA]='NewFromLowerPlants' OR "
        "[JokerA]='NewFromAnimals'");
    if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, criterion, m_pSet, this, &m_strRecordCount,
                                                     &m_varBookmark)) {
        WriteNewRelevesFilter(criterion, kAllMarks);
        KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    }
    releve_tools::ReturnToId(*m_pSet, id, m_strRecordCount, m_varBookmark);
    RefreshView(0);
    wait.reset();
    ui::Message(QStringLiteral("Done\n") + QString::number(total) + QStringLiteral(" records have been inserted."),
                ui::Buttons::Ok, ui::Icon::Information, caption);
    SendRecordHint(CH_COPY);
}
