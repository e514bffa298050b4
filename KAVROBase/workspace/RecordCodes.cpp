// Replacing a code in all records that carry it, and the distinct-value pick lists.
#include "RecordCodes.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/Catalog.h"
#include "schema/Recordsets.h"
#include "tableau/Tableau.h"

#include <optional>
#include <vector>

namespace {

// Compared exactly, including upper and lower case. The word is spelt out again in the message of
// ConfirmWithReplaceWord and in the info text of the pick dialog, so all three places must change
// together.
const char* const kReplaceWord = "Swivorn";

// One column that carries the code. Both names stand without brackets, since the SQL texts add
// them; ReplaceKind::field, in contrast, brings its own.
struct Target {
    const char* table;
    const char* field;
};

// Everything that distinguishes one replacement from another: where the pick list comes from, the
// wording of the dialog and the columns to update. The code that runs it is the same for every
// kind, apart from the check for kind 30.
struct ReplaceKind {
    int kind;
    const char* className;   // the pick list's table
    const char* field;       // in brackets
    const char* caption;
    const char* thing;       // X of the first sentence
    const char* labelOne;
    const char* labelTwo;
    const char* helpTopic;
    std::vector<Target> targets;   // in the fixed order of the tables
};

// Filled at the first call and never changed afterwards, so the pointers that FindKind hands out
// stay valid. The pick column and the updated column may have different names: kind 32 lists
// [ObservatoryID] but updates Plots.KavObs, and kind 10 also updates Synonyms.SpeciesValidName.
const std::vector<ReplaceKind>& Kinds()
{
    static const std::vector<ReplaceKind> kinds = {
        {59, "CPlotsSet", "[PlotNumber]", "Replace plot number", "plot number",
         "Replace this plot number", "by this plot number", "ReplacePlotNumber.htm",
         {{"Releves", "PlotNumber"}, {"Habitats", "PlotNumber"}, {"LandUses", "PlotNumber"},
          {"Species", "PlotNumber"}, {"LowerPlants", "PlotNumber"}, {"Animals", "PlotNumber"},
          {"Photographs", "PlotNumber"}, {"Individuals", "PlotNumber"}}},
        {10, "CTaxaSet", "[SpeciesName]", "Replace species name", "species name",
         "Replace this species name", "by this species name", "ReplaceSpeciesNameViewTaxa.htm",
         {{"Species", "SpeciesName"}, {"Specimens", "SpeciesName"}, {"Photographs", "SpeciesName"},
          {"Individuals", "SpeciesName"}, {"Synonyms", "SpeciesValidName"}}},
        {13, "CWorkNamesSet", "[SpeciesName]", "Replace work name", "work name",
         "Replace this work name", "by this work name", "ReplaceSpeciesNameViewWorkNames.htm",
         {{"Species", "SpeciesName"}, {"LowerPlants", "SpeciesName"}, {"Animals", "SpeciesName"},
          {"Specimens", "SpeciesName"}, {"Photographs", "SpeciesName"},
          {"Individuals", "SpeciesName"}}},
        {14, "CResponsiblePersonsSet", "[ResponsiblePerson]", "Replace responsible person",
         "responsible person", "Replace this responsible person", "by this responsible person",
         "ReplaceTermRespPerss.htm", {{"Releves", "ResponsiblePerson"}}},
        {15, "CFieldbooksSet", "[Fieldbook]", "Replace term of fieldbook", "fieldbook",
         "Replace this fieldbook", "by this fieldbook", "ReplaceTermFieldBooks.htm",
         {{"Releves", "Fieldbook"}}},
        {16, "CCountriesSet", "[Country]", "Replace country", "country", "Replace this country",
         "by this country", "ReplaceTermCountries.htm",
         {{"Plots", "Country"}, {"Photographs", "Country"}}},
        {17, "CAdministrationUnitsSet", "[AdministrationUnit]",
         "Replace term of administration unit", "administration unit",
         "Replace this administration unit", "by this administration unit",
         "ReplaceTermAdminUnits.htm",
         {{"Plots", "AdministrationUnit"}, {"Photographs", "AdministrationUnit"}}},
        {18, "CTypesOfPlotsSet", "[TypeOfPlot]", "Replace term of type of plot", "type of plot",
         "Replace this type of plot", "by this type of plot", "ReplaceTermToPs.htm",
         {{"Plots", "TypeOfPlot"}}},
        {19, "CLandscapesSet", "[EnglishTerm]", "Replace term of landscape", "term of a landscape",
         "Replace this term of a landscape", "by this term of a landscape", "",
         {{"Plots", "Landscape"}}},
        {20, "CLndscpElementsSet", "[EnglishTerm]", "Replace term of landscape element",
         "term of a landscape element", "Replace this term of a landscape element",
         "by this term of a landscape element", "", {{"Plots", "LndscpEl_ETerm"}}},
        {21, "CSmallscaleElementsSet", "[EnglishTerm]", "Replace term of smallscale element",
         "term of a smallscale element", "Replace this term of a smallscale element",
         "by this term of a smallscale element", "", {{"Plots", "SmallscEl_ETerm"}}},
        {22, "CSlopeElementsSet", "[EnglishTerm]", "Replace term of slope element",
         "term of a slope element", "Replace this term of a slope element",
         "by this term of a slope element", "", {{"Plots", "SlopeEl_ETerm"}}},
        {23, "CFamiliesSet", "[Family]", "Replace family", "term of a family", "Replace this family",
         "by this family", "ReplaceTermFamilies.htm", {{"Genera", "Family"}}},
        // The citations of synonyms follow those of taxa and specimens.
        {24, "CLiteratureSet", "[LiteratureCode]", "Replace identifier of a literature",
         "identifier of a literature", "Replace this literature", "by this literature", "",
         {{"TaxaLiterature", "LiteratureCode"}, {"SpecimensLiterature", "LiteratureCode"},
          {"SynonymsLiterature", "LiteratureCode"}}},
        {25, "CEndemismSet", "[Endemism]", "Replace term of an endemism", "term of an endemism",
         "Replace this endemism", "by this endemism", "", {{"Taxa", "Endemism"}}},
        {26, "CDistributionsSet", "[DistributionCode]", "Replace term of a distribution",
         "term of a distribution", "Replace this distribution", "by this distribution", "",
         {{"TaxaDistributions", "DistributionCode"}}},
        {27, "CSubstitutesSet", "[Substitute]", "Replace term of a substitute",
         "term of a substitute", "Replace this substitute", "by this substitute",
         "ReplaceSubstitute.htm",
         {{"Species", "SpeciesName"}, {"Specimens", "SpeciesName"}, {"Photographs", "SpeciesName"},
          {"Individuals", "SpeciesName"}}},
        {28, "CPlantFormationsSet", "[PlantFormation]", "Replace term of a plant formation",
         "term of a plant formation", "Replace this plant formation", "by this plant formation",
         "", {{"Releves", "PlantFormation"}}},
        {29, "CSpecVegPatternsSet", "[SpecVegPattern]",
         "Replace term of a specific vegetation pattern", "term of a specific vegetation pattern",
         "Replace this specific vegetation pattern", "by this specific vegetation pattern", "",
         {{"Releves", "SpecVegPattern"}}},
        {30, "CGeneraSet", "[Genus]", "Replace genus", "term of a genus", "Replace this genus",
         "by this genus", "", {{"Taxa", "Genus"}}},
        {31, "COrdersSet", "[Order]", "Replace order", "term of an order", "Replace this order",
         "by this order", "ReplaceTermOrders.htm", {{"Families", "Order"}}},
        {32, "CObservatoriesSet", "[ObservatoryID]", "Replace an identifier of an observatory",
         "observatory ID", "Replace this observatory ID", "by this observatory ID",
         "ReplaceTermObservatories.htm", {{"Plots", "KavObs"}}},
    };
    return kinds;
}

// Null for a number without a row, such as 11 or 33; the caller turns that into its error message.
const ReplaceKind* FindKind(int kind)
{
    for (const ReplaceKind& k : Kinds())
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// Tells whether at least one row has the value in the field. It reads through the caller's
// connection, so within ReplaceInTables it belongs to the same transaction as the updates.
bool AnyRow(dao::Database& db, const QString& table, const QString& field, const QString& value)
{
    dao::Recordset rs(&db);
    // The brackets let a reserved word serve as a name, as with the column Order of Families in
    // kind 31. The three arguments are filled in one pass, so a "%1" within the value is not
    // replaced again.
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [%1] FROM [%2] WHERE [%1]=%3")
                                     .arg(field, table, dao::QuoteText(value)));
    const bool any = !rs.IsEOF();
    rs.Close();
    return any;
}

// Where a relation ties a changed column to a table of defined values, the new value is
// registered there first, so that no record is refused halfway.
void RegisterNewValue(dao::Database& db, const Target& t, const QString& newCode)
{
    // In a relation row, table and field are the side that defines the values, foreignTable and
    // foreignField the side that uses them. A target that no row names as its foreign side needs
    // no registration, and the loop ends without a change.
    for (const schema::RelationRow& r : schema::Relations()) {
        // The comparison is case-sensitive: a target spelt differently from the schema would be
        // passed over here, and the value would not be registered.
        if (QString::fromUtf8(r.foreignTable) != QLatin1StringView(t.table)
            || QString::fromUtf8(r.foreignField) != QLatin1StringView(t.field))
            continue;
        const QString parent = QString::fromUtf8(r.table);
        const QString column = QString::fromUtf8(r.field);
        // Inserted only when missing, so a code that is already defined keeps its row. The new row
        // gets just this one column; the others are left to the defaults of the table. A later
        // rollback takes the row back as well.
        if (!AnyRow(db, parent, column, newCode))
            db.Execute(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
                           .arg(parent, column, dao::QuoteText(newCode)),
                       dao::dbFailOnError);
    }
}

// Runs all targets of a kind on one connection and in one transaction, so either every table has
// the new code or none has. Errors reach the caller after the rollback.
void ReplaceInTables(const ReplaceKind& k, const QString& oldCode, const QString& newCode)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        for (const Target& t : k.targets) {
            const QString table = QString::fromUtf8(t.table);
            const QString field = QString::fromUtf8(t.field);
            // A table without the old code is skipped before the registration, so the new code is
            // not added to a defining table for nothing. If no target has the old code, the commit
            // is empty and no error is raised.
            if (!AnyRow(db, table, field, oldCode))
                continue;
            RegisterNewValue(db, t, newCode);
            // Must come after RegisterNewValue, or a relation could refuse the new code.
            // dbFailOnError makes a refused row an error instead of a silent omission, which is
            // what leads to the rollback below.
            db.Execute(QStringLiteral("UPDATE [%1] SET [%2]=%3 WHERE [%2]=%4")
                           .arg(table, field, dao::QuoteText(newCode), dao::QuoteText(oldCode)),
                       dao::dbFailOnError);
        }
        db.CommitTrans();
    } catch (...) {
        // Catches everything, not just dao::Error, so that no kind of exception leaves a half-done
        // replacement. It is then thrown on, because the message to the user is the caller's task.
        db.Rollback();
        throw;
    }
}

} // namespace

// Reads over a connection of its own and takes just the table name from the set, whose own
// position and filter play no part. The field is put into the SQL as given, as is the condition,
// so both must be valid SQL already.
int CRecordCodes::LoadDistinctValues(dao::Recordset& set, const QString& field, const QString& current,
                                     int& index, CTableau& list, const QString& condition)
{
    QString table = set.GetDefaultSQL();
    // "Plots" becomes "[Plots]", while a name that already starts with a bracket is kept. The
    // closing bracket also ends the name, which is why WHERE can follow below without a blank.
    if (!table.startsWith(u'['))
        table = u'[' + table + u']';
    // An empty condition becomes 1, which is true for every row, so the statement keeps the same
    // shape with and without a condition.
    const QString sql = QStringLiteral("SELECT DISTINCT ") + field + QStringLiteral(" FROM ") + table
                        + QStringLiteral("WHERE ") + (condition.isEmpty() ? QStringLiteral("1") : condition)
                        + QStringLiteral(" ORDER BY ") + field;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql, dao::dbReadOnly);
    // Reached for an empty table and for a condition that nothing meets. The user has been told by
    // then, and index still has the value the caller gave it, since it is reset only further down.
    if (rs.IsEOF()) {
        rs.Close();
        ui::Message(QStringLiteral("Error 783688: No record available."));
        return -1;
    }
    index = -1;
    int n = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++n) {
        // A short integer is written as decimal digits, so that 12 is listed as "12" and can be
        // compared with the current value, which is text.
        const dao::Value v = rs.GetFieldValue(0);
        const QString text = v.GetKind() == dao::Value::Kind::Short ? QString::number(v.ToLong())
                                                                  : v.ToText();
        list.SetCellText(n, 0, text);
        // No break here: the remaining rows still have to go into the list. The comparison is
        // case-sensitive, so a current value in other letter case leaves index at -1.
        if (text == current)
            index = n;
    }
    rs.Close();
    return n;
}

// Asks in a loop with the same dialog object. Any answer but Ok ends it with false; a wrong word
// brings a message and the next round, without a limit on the number of tries.
bool CRecordCodes::ConfirmWithReplaceWord()
{
    CDialogOnePassWord word;
    word.m_strCaption = QStringLiteral("Replace the code");
    word.m_strHeading = QStringLiteral("Do you really want to replace the code?");
    word.m_strInfo = QStringLiteral("Your password, please.");
    for (;;) {
        if (word.DoModal() != ui::Answer::Ok)
            return false;
        if (word.m_strWord == QLatin1StringView(kReplaceWord))
            return true;
        ui::Message(QStringLiteral("The password is wrong. Please try again. Type in 'Swivorn'."));
    }
}

// Runs in four stages: find the kind, let the user pick and confirm (unless noDialog), make the
// backup, then change the tables. Each way out before the last stage returns false with the
// records unchanged.
bool CRecordCodes::ReplaceCodeInAllRecords(int kind, QString& first, QString& second, bool noDialog)
{
    // Held in an optional so that the wait cursor can be taken away before a dialog or message
    // needs the mouse, and set again for the backup and the updates.
    std::optional<ui::WaitCursor> wait(std::in_place);
    const QString path = dao::CurrentDatabasePath();
    const ReplaceKind* k = FindKind(kind);
    if (!k) {
        wait.reset();
        ui::Message(QStringLiteral("Error 730001: Something to do!"));
        return false;
    }
    QString oldCode, newCode;
    // The caller's codes are used as they are. The test for equal codes, the confirmation word and
    // the backup all belong to the other branch, so a caller that passes noDialog has to see to
    // them itself.
    if (noDialog) {
        oldCode = first;
        newCode = second;
    } else {
        // This name is for the info text only; the copy itself is made later from the path of the
        // database. A name of 80 characters is shown as "..." and its last 52, which makes 55, and
        // so keeps its file name end.
        QString backup = CCommonFunctions::MakeNumberedBackupName(path);
        if (backup.size() > 55)
            backup = QStringLiteral("...") + backup.right(52);
        CTableau items;
        int index = -1;
        int count = 0;
        // first serves as the current value and gets its row preselected. Without a recordset for
        // the class name, count stays 0 and index -1, and the dialog opens with empty lists.
        if (std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(k->className))
            count = LoadDistinctValues(*set, QString::fromUtf8(k->field), first, index, items, QString());
        const QString thing = QString::fromUtf8(k->thing);
        CDialogTwoComboBoxes pick;
        pick.m_strCaption = QString::fromUtf8(k->caption);
        pick.m_strInfo = QStringLiteral("In all records of all views the first ") + thing
                         + QStringLiteral(" will be replaced by the second ") + thing + QStringLiteral(". ")
                         + QStringLiteral("If the backup check box is marked then a backup file will be created. ")
                         + QStringLiteral("You will find the backup file as\n") + backup + u'\n'
                         + QStringLiteral("Do you really want this now? To ensure your wish, you will get a "
                                          "password box. Use the password 'Swivorn'.");
        pick.m_strLabelOne = QString::fromUtf8(k->labelOne);
        pick.m_strLabelTwo = QString::fromUtf8(k->labelTwo);
        pick.m_strHelpTopic = QString::fromUtf8(k->helpTopic);
        // Both boxes point to the one list, which is declared before the dialog and therefore
        // outlives it.
        pick.m_pItemsOne = &items;
        pick.m_pItemsTwo = &items;
        // LoadDistinctValues returns -1 when there are no records; the dialog gets 0 instead.
        pick.m_nItemsOne = count > 0 ? count : 0;
        pick.m_nItemsTwo = pick.m_nItemsOne;
        // Both boxes start on the same row, so the user has to change at least one of them to get
        // past the test for equal codes.
        pick.m_nSelectionOne = index;
        pick.m_nSelectionTwo = index;
        // The dialog's preview check box serves as the backup check box here. It is shown with the
        // label "Backup" and starts ticked.
        pick.m_bShowPreview = 1;
        pick.m_strPreview = QStringLiteral("Backup");
        pick.m_bPreview = 1;
        wait.reset();
        for (;;) {
            if (pick.DoModal() != ui::Answer::Ok)
                return false;
            oldCode = pick.m_strSelectedOne;
            newCode = pick.m_strSelectedTwo;
            // Handed back at once, before the tests: if the user picks a pair and then cancels,
            // the function returns false, but first and second hold that last pair.
            first = oldCode;
            second = newCode;
            if (oldCode == newCode) {
                ui::Message(QStringLiteral("There is nothing to do!\nThe terms must be different."));
                continue;
            }
            // Cancelling the word does not end the replacement; the loop shows the pick dialog
            // again, and only a cancel there leaves.
            if (ConfirmWithReplaceWord())
                break;
        }
        wait.emplace();
        // The copy has to exist before the first change. If it was asked for and fails, nothing is
        // replaced.
        if (pick.m_bPreview == 1 && !CCommonFunctions::CreateBackupCopy(path))
            return false;
    }
    try {
        // Taxa.Genus is the only target of kind 30, so a genus that passes this check has no rows
        // to update: the function returns true and the caller can go on with the master record.
        // The check stands inside the try so that its database errors are reported too, and its
        // connection ends with the block, before ReplaceInTables opens another.
        if (kind == 30) {
            // A genus that a taxon carries stays: the parts of its name would not fit.
            dao::Database db;
            db.Open(path);
            if (AnyRow(db, QStringLiteral("Taxa"), QStringLiteral("Genus"), oldCode)) {
                wait.reset();
                ui::Message(QStringLiteral("The genus >") + oldCode
                            + QStringLiteral("< is in table [Taxa] in use.\n"
                                             "Therefore this genus cannot be replaced\n"
                                             "because the parts of the species name would not fit "
                                             "with the species name.\n"
                                             "Please check the species name in question in table [Taxa]\n"
                                             "before you try this action again."));
                return false;
            }
        }
        ReplaceInTables(*k, oldCode, newCode);
    } catch (const dao::Error& e) {
        wait.reset();
        ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Error);
        return false;
    }
    return true;
}
