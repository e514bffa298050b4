// Fields of the filter's photographs filled from other tables (the place of the plot, the
// plot number of the species records and the species name of the newest specimen of a
// collection number), species names that no other table uses reset, and photographs
// registered more than once marked. Each runs in one transaction.
#include "photographs/tools/PhotoToolsInt.h"

#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/PhotographsSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QSet>
#include <map>

namespace photos {

using namespace detail;

namespace {

// True when one of the tables holds the name in the column.
bool NameIsUsed(const QString& name)
{
    static const char* const kTables[][2] = {
        {"Species", "SpeciesName"},   {"Individuals", "SpeciesName"}, {"LowerPlants", "SpeciesName"},
        {"Animals", "SpeciesName"},   {"Specimens", "SpeciesName"},   {"Taxa", "SpeciesName"},
        {"Synonyms", "SpeciesSynonym"},
    };
    for (const auto& t : kTables)
        if (CountRows(QString::fromLatin1(t[0]), u'[' + QString::fromLatin1(t[1]) + QStringLiteral("]=")
                                                     + dao::QuoteText(name))
            > 0)
            return true;
    return false;
}

// The walk of the filling commands over the filter's photographs that have a collection
// number (trimmed); fill changes the record and returns false to stop after it. Then the
// view returns to its record with CH_EDIT_MANY. False after a database error (nothing
// changed).
bool FillByCollectionNumber(ToolHost& host, const std::function<bool(CPhotographsSet&, const QString&)>& fill)
{
    const int32_t id = CurrentId(host);
    if (!InOneTransaction([&](dao::Database&) {
            CPhotographsSet set;
            OpenLikeView(host, set);
            for (bool goOn = true; goOn && !set.IsEOF(); set.MoveNext()) {
                const QString number = set.m_CollectionNumber.trimmed();
                if (!number.isEmpty())
                    goOn = fill(set, number);
            }
            set.Close();
        }))
        return false;
    if (host.refresh)
        host.refresh(id, CH_EDIT_MANY);
    return true;
}

} // namespace

void InsertPlotsInformation(ToolHost& host)
{
    if (!host.set)
        return;
    if (ui::Message(QStringLiteral("This function will do the following job:\n"
                                   "For each record in the current filter the function will\n"
                                   "look in the table [Plots] if there is a record\n"
                                   "with the same plot number. Then the function will take\n"
                                   "the entry in the fields 'Country', 'Administration unit' and 'Locality' of table "
                                   "[Plots]\n"
                                   "and insert these entries in the corresponding fields of the current record\n"
                                   "in table [Photographs]\n"
                                   "CAUTION: There is no undo-function!\n\n"
                                   "Do you want this now?"),
                    ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Insert plot information"))
        != ui::Answer::Yes)
        return;
    const int32_t id = CurrentId(host);
    {
        ui::WaitCursor wait;
        if (!EachPhotoInOneTransaction(host, [](CPhotographsSet& set) {
                dao::Recordset plot;
                plot.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [Country], [AdministrationUnit], [Locality] FROM "
                                                              "[Plots] WHERE [PlotNumber]=")
                                                   + dao::QuoteText(set.m_PlotNumber) + QStringLiteral(" ORDER BY [ID]"));
                if (!plot.IsEOF()) {
                    set.Edit();
                    set.m_Country = plot.GetFieldValue(0).ToText();
                    set.m_AdministrationUnit = plot.GetFieldValue(1).ToText();
                    set.m_Locality = plot.GetFieldValue(2).ToText();
                    set.Update();
                }
                plot.Close();
            }))
            return;
    }
    ReturnToRecord(host, id, CH_EDIT_ONE,
                   QStringLiteral("The changes resulted that the filter expression\n"
                                  "don't contain the record you have previously seen.\n"
                                  "Therefore the filter expression has been changed\n"
                                  "(no filter, you can see all records)"),
                   QStringLiteral("Error 929875: Record could not be found."), false);
    Done();
}

void GetPlotNumbersFromSpecies(ToolHost& host)
{
    if (!host.set)
        return;
    if (!AskInfoWithBackup(QStringLiteral("Get plot numbers"),
                           QStringLiteral("The function gets the plot numbers from the view [Species]. The relation is "
                                          "defined by the collection number.\n\nThe current filter will be mentioned."),
                           QStringLiteral("GetPlotNumberFromSpecies.htm")))
        return;
    {
        ui::WaitCursor wait;
        if (CountRows(QStringLiteral("Species"), QString()) == 0) {
            ui::Message(QStringLiteral("Error 749832: Something to do!"));
            return;
        }
        if (CountPhotographs(Filter(host)) == 0) {
            ui::Message(QStringLiteral("Error 397829: Something to do!"));
            return;
        }
        const bool done = FillByCollectionNumber(host, [](CPhotographsSet& set, const QString& number) {
            dao::Recordset species;
            species.Open(dao::dbOpenSnapshot,
                         QStringLiteral("SELECT DISTINCT [PlotNumber] FROM [Species] WHERE [CollectionNumber]=")
                             + dao::QuoteText(number));
            QStringList plots;
            for (; !species.IsEOF(); species.MoveNext())
                plots << species.GetFieldValue(0).ToText();
            species.Close();
            if (plots.size() > 1)
                return ui::Message(QStringLiteral("Something wrong!\nThere are several records with the same "
                                                  "collection number: ")
                                       + number,
                                   ui::Buttons::OkCancel, ui::Icon::Question)
                       == ui::Answer::Ok;
            if (!plots.isEmpty() && !plots[0].isEmpty() && plots[0] != set.m_PlotNumber) {
                set.Edit();
                set.m_PlotNumber = plots[0];
                set.Update();
            }
            return true;
        });
        if (!done)
            return;
    }
    Done();
}

void GetSpeciesNamesFromSpecimens(ToolHost& host)
{
    if (!host.set)
        return;
    if (!AskInfoWithBackup(QStringLiteral("Get species name"),
                           QStringLiteral("The function gets the species names from the view [Specimens]. The "
                                          "relation is defined by the collection number.\nIf there are two or more "
                                          "records then the newest one will be taken.\n\nThe current filter will be "
                                          "mentioned."),
                           QStringLiteral("GetSpeciesNameFromSpecimens.htm")))
        return;
    {
        ui::WaitCursor wait;
        if (CountRows(QStringLiteral("Specimens"), QString()) == 0) {
            ui::Message(QStringLiteral("Error 382368: Something to do!"));
            return;
        }
        if (CountRows(QStringLiteral("WorkNames"), QString()) == 0) {
            ui::Message(QStringLiteral("Error 738673: Something to do!"));
            return;
        }
        if (CountPhotographs(Filter(host)) == 0) {
            ui::Message(QStringLiteral("Error 298397: Something to do!"));
            return;
        }
        const bool done = FillByCollectionNumber(host, [](CPhotographsSet& set, const QString& number) {
            dao::Recordset specimens;
            specimens.Open(dao::dbOpenSnapshot,
                           QStringLiteral("SELECT [SpeciesName] FROM [Specimens] WHERE [CollectionNumber]=")
                               + dao::QuoteText(number) + QStringLiteral(" ORDER BY [ChangeDate] DESC, [ID] DESC"));
            const QString name = specimens.IsEOF() ? QString() : specimens.GetFieldValue(0).ToText();
            specimens.Close();
            if (name.isEmpty() || name == set.m_SpeciesName)
                return true;
            try {
                EnsureWorkName(name);
                set.Edit();
                set.m_SpeciesName = name;
                set.Update();
            } catch (const dao::Error& e) {
                if (set.GetEditMode() != dao::dbEditNone)
                    set.CancelUpdate();
                return ui::Message(QStringLiteral("Error 235587: Something wrong, see detail information.\n\n")
                                       + e.Description(),
                                   ui::Buttons::OkCancel, ui::Icon::Question)
                       == ui::Answer::Ok;
            }
            return true;
        });
        if (!done)
            return;
    }
    Done();
}

void ResetUnlinkedSpeciesNames(ToolHost& host)
{
    if (!host.set)
        return;
    if (!AskInfo(QStringLiteral("Reset suspecious species names"),
                 QStringLiteral("The function replaces all species names which are not used in other tables:\n"
                                "[Species], [Individuals], [Lower plants], [Animals], [Specimens], [Taxa], "
                                "[Synonyms]\n\nThe species name will be changes to default 'unspecified'.\n\n"
                                "This action can be useful because otherwise sometimes many dummy names will fill "
                                "unnecessarily the database.\n\nNext step is a password request. Please use 'Plovk'"),
                 QStringLiteral("ResetUnlinkedSpeciesNames.htm")))
        return;
    if (!AskConfirmationWord(QStringLiteral("Plovk"), QStringLiteral("Reset species names"),
                             QStringLiteral("Do you really want to reset species names?"),
                             QStringLiteral("Your password, please. Take 'Plovk'"),
                             QStringLiteral("The password is wrong.")))
        return;
    const int32_t id = CurrentId(host);
    {
        ui::WaitCursor wait;
        if (CountPhotographs(Filter(host)) == 0)
            return;
        if (!InOneTransaction([&](dao::Database&) {
                CPhotographsSet set;
                OpenLikeView(host, set);
                std::map<QString, bool> used;   // by the name in lower case, as the engine compares
                bool unspecifiedMade = false;
                for (; !set.IsEOF(); set.MoveNext()) {
                    const QString key = set.m_SpeciesName.toLower();
                    auto it = used.find(key);
                    if (it == used.end())
                        it = used.emplace(key, NameIsUsed(set.m_SpeciesName)).first;
                    if (it->second || set.m_SpeciesName == QLatin1String("unspecified"))
                        continue;
                    if (!unspecifiedMade) {
                        EnsureWorkName(QStringLiteral("unspecified"));
                        unspecifiedMade = true;
                    }
                    set.Edit();
                    set.m_SpeciesName = QStringLiteral("unspecified");
                    set.Update();
                }
                set.Close();
            }))
            return;
    }
    ReturnToRecord(host, id, CH_EDIT_ONE, QStringLiteral("Attention: The filter has been reseted."),
                   QStringLiteral("Error 798239: Record not found."), false);
    Done();
}

void CheckDuplicates(ToolHost& host)
{
    if (!host.set)
        return;
    if (ui::Message(QStringLiteral(
                        "Is a record about a photograph more than one time in the database? This function checks "
                        "this.\nThe criterion bases on the path and file names of the photographs. All records in the "
                        "current filter are under consideration.\nIf there are no duplicates you will get a message. "
                        "In the other case, all respective records will get a selection item in the field "
                        "[SelectionTemp].\nExactly one of the multiple records will get a selection item in the field "
                        "[SelectionTemp_2].\nIf you set the standard filter with [SelectionTemp]=true and "
                        "[SelectionTemp_2]=false then you can deleted all shown records.\n\nCAUTION: The fields "
                        "[SelectionTemp] and [SelectionTemp_2] will be changed to collect the records."),
                    ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Check duplicates"))
        != ui::Answer::Yes)
        return;
    const QString filter = Filter(host);
    if (filter.contains(QLatin1String("SelectionTemp"), Qt::CaseSensitive)) {
        ui::Message(QStringLiteral("The current filter expression used the field [SelectionTemp] or "
                                   "[SelectionTemp_2]\n")
                        + filter
                        + QStringLiteral("\nThis is not allowed because this field will be used.\n"
                                         "Please change the filter before you call this function again."),
                    ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Invalid filter expression"));
        return;
    }
    bool found = false;
    {
        ui::WaitCursor wait;
        if (!InOneTransaction([&](dao::Database& db) {
                db.Execute(QStringLiteral("UPDATE [Photographs] SET [SelectionTemp]=False, [SelectionTemp_2]=False"));
                CPhotographsSet set;
                set.m_strFilter = filter;
                set.m_strSort = QStringLiteral("[URL],[SpeciesName],[PlotNumber],[Date]");
                set.Open();
                QSet<QString> done;   // the paths already grouped, in lower case as the engine compares
                for (; !set.IsEOF(); set.MoveNext()) {
                    if (set.m_URL.isEmpty() || done.contains(set.m_URL.toLower()))
                        continue;
                    done.insert(set.m_URL.toLower());
                    CPhotographsSet group;
                    group.m_strFilter = QStringLiteral("[URL]=") + dao::QuoteText(set.m_URL);
                    group.m_strSort = set.m_strSort;
                    group.Open();
                    if (group.GetRecordCount() > 1) {
                        found = true;
                        for (bool first = true; !group.IsEOF(); group.MoveNext(), first = false) {
                            group.Edit();
                            group.m_SelectionTemp = true;
                            group.m_SelectionTemp_2 = first;
                            group.Update();
                        }
                    }
                    group.Close();
                }
                set.Close();
            }))
            return;
    }
    if (!found) {
        ui::Message(QStringLiteral("There are no duplicates!"));
        return;
    }
    host.set->m_strFilter = QStringLiteral("[SelectionTemp]=true");
    Profile profile;
    profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("FilterPhotographsKindOf"),
                        QStringLiteral("FilterStandardPhotographs"));
    profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("FilterStandardPhotographs"),
                        QStringLiteral("[SelectionTemp]=TRUE"));
    CTableau catalog;
    const int last = CDBStructureFunctions::FieldCatalogPhotographs(catalog, 1);
    CCommonFunctions::ExtendedFilterSettings state;
    for (int r = 0; r <= last; ++r) {
        const QString field = catalog.GetCellText(r, 1);
        if (field == QLatin1String("[SelectionTemp]") || field == QLatin1String("SelectionTemp")) {
            state.comboBoxFieldOne = r;
            break;
        }
    }
    state.editFilterOne = QStringLiteral("true");
    CCommonFunctions::SaveExtendedFilterSettings(QStringLiteral("FilterStandardPhotographs"), state);
    if (host.refresh)
        host.refresh(0, CH_SORT);
}

} // namespace photos
