// Replace characters and trim field entries: one text field of every record of a view's
// filter, walked in a second set of the same class inside one transaction.
#include "services/StammDatenFunktionen.h"

#include "dao/Error.h"
#include "dialogs/DialogOneComboBox.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"
#include "services/BulkEditsInt.h"
#include "tableau/Tableau.h"

#include <cstring>

namespace {

constexpr const char* kServed[] = {
    "CPlotsSet", "CRelevesSet", "CSpeciesSet", "CIndividualsSet", "CHabitatsSet", "CLandUsesSet",
    "CSpecimensSet", "CTaxaSet", "CSynonymsSet", "CWorkNamesSet", "CPhotographsSet",
    "CResponsiblePersonsSet", "CFieldbooksSet", "CCountriesSet", "CAdministrationUnitsSet",
    "CTypesOfPlotsSet", "CEndemismSet", "CDistributionsSet", "CFamiliesSet", "COrdersSet",
    "CGeneraSet", "CLiteratureSet", "CLndscpElementsSet", "CSlopeElementsSet",
    "CSmallscaleElementsSet", "CLandscapesSet", "CPlantFormationsSet", "CSpecVegPatternsSet",
    "CObservatoriesSet", "CAuthorsSet", "CSubstitutesSet", "CLowerPlantsSet", "CAnimalsSet"};

bool Served(const char* className)
{
    for (const char* c : kServed)
        if (std::strcmp(c, className) == 0)
            return true;
    return false;
}

bool IsWhite(QChar c) { return c.isSpace(); }

QString Trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsWhite(text.at(begin)))
        ++begin;
    while (end > begin && IsWhite(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// Left to right over non-overlapping occurrences; the replacement is not searched again.
QString Replaced(const QString& text, const QString& find, const QString& replace, bool& changed)
{
    changed = false;
    if (find.isEmpty())
        return text;
    QString out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(find, from, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(find, from, Qt::CaseSensitive)) {
        out += text.mid(from, at - from) + replace;
        from = at + find.size();
        changed = true;
    }
    out += text.mid(from);
    return out;
}

// The frame of both commands. replace: Replace characters, else Trim field entries.
bool CleanField(dao::Recordset* set, CView* view, bool replace)
{
    if (!Served(set->ClassName())) {
        ui::Message(replace ? QStringLiteral("Error 739167: Something to do!")
                            : QStringLiteral("Error 730167: Something to do!"));
        return false;
    }
    if (!bulk::GuardAllows(*set, view))
        return false;
    const QString table = bulk::TableOf(*set);
    const bool narrow = std::strcmp(set->ClassName(), "CRelevesSet") == 0
                        || std::strcmp(set->ClassName(), "COrdersSet") == 0;
    CTableau catalog;
    const int last = CDBStructureFunctions::FieldCatalogByRecordset(*set, catalog, replace && narrow ? 18 : 6);

    CDialogOneComboBox dialog;
    dialog.m_pItems = &catalog;
    dialog.m_nItems = last + 1;
    if (replace) {
        dialog.m_strCaption = QStringLiteral("Replace characters");
        dialog.m_strInfo = QStringLiteral("For the sake of uniformity the values of some fields must not contain the one or other character. ")
                           + QStringLiteral("You may determine the textual field. ")
                           + QStringLiteral("Then the function checks all records and if necessary replaces the sequence of characters with the other sequence of characters. ")
                           + QStringLiteral("A current filter will be considered.");
        dialog.m_strHelpTopic = QStringLiteral("ReplaceCharacters.htm");
        dialog.m_strSection = QStringLiteral("ReplaceCharacters") + table;
        dialog.m_strSortLabel = QStringLiteral("Field");
        dialog.m_strComboNote = QStringLiteral("Choose a field");
        dialog.m_bShowSort = 1;
        dialog.m_bShowEditOne = 1;
        dialog.m_bShowEditTwo = 1;
        dialog.m_strEditOneLabel = QStringLiteral("Find sequence");
        dialog.m_strEditTwoLabel = QStringLiteral("Replace sequence");
        dialog.m_bShowPreview = 1;
        dialog.m_strPreview = QStringLiteral("Backup");
    } else {
        dialog.m_strCaption = QStringLiteral("Trim field values");
        dialog.m_strInfo = QStringLiteral("For the sake of uniformity the values of some fields must not begin or end with a blank. ")
                           + QStringLiteral("You may determine the field. ")
                           + QStringLiteral("Then the function checks all records and if necessary removes the blanks. ")
                           + QStringLiteral("A current filter will be considered.\n\n") + QStringLiteral("Please choose a field");
        dialog.m_strHelpTopic = QStringLiteral("TrimFieldEntries.htm");
        dialog.m_strSection = QStringLiteral("TrimAllEntries") + table;
    }
    if (dialog.DoModal() != ui::Answer::Ok)
        return false;

    ui::WaitCursor wait;
    if (replace && dialog.m_bPreview && !CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()))
        return false;
    const QString field = dialog.m_strSelectedValue;
    const QString find = dialog.m_strEditOne;
    const QString with = dialog.m_strEditTwo;

    bool complete = false;
    int changed = 0;
    std::unique_ptr<dao::Recordset> walk = schema::CreateRecordset(set->ClassName());
    walk->m_strFilter = set->m_strFilter;
    bool opened = false;
    try {
        walk->Open();
        opened = true;
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 836892:\n") + e.Description());
    }
    if (opened) {
        try {
            bulk::Transaction transaction;
            for (; !walk->IsEOF(); walk->MoveNext()) {
                const QString old = walk->GetFieldValue(field).ToText();
                bool differs = false;
                QString now;
                if (replace) {
                    now = Replaced(old, find, with, differs);
                } else {
                    now = Trimmed(old);
                    differs = now != old;
                }
                if (!differs)
                    continue;
                walk->Edit();
                walk->SetFieldValue(field, dao::Value(now));
                walk->Update();
                ++changed;
            }
            transaction.Commit();
            complete = true;
        } catch (const dao::Error& e) {
            // Rolled back: no record keeps a change.
            changed = 0;
            if (walk->GetEditMode() != dao::dbEditNone)
                walk->CancelUpdate();
            ui::Message(QStringLiteral("Error 751929:\n") + e.Description());
        }
        walk->Close();
    }

    const QString head = complete ? QStringLiteral("Done,") : QStringLiteral("Operation not completed,");
    const QString tail = changed == 1 ? QStringLiteral("\n%1 record has been changed.")
                                      : QStringLiteral("\n%1 records have been changed.");
    ui::Message(head + tail.arg(changed), ui::Buttons::Ok, ui::Icon::Information);
    return complete;
}

} // namespace

bool CStammDatenFunktionen::ReplaceCharacters(dao::Recordset* set, CView* view)
{
    return CleanField(set, view, true);
}

bool CStammDatenFunktionen::TrimFieldEntries(dao::Recordset* set, CView* view)
{
    return CleanField(set, view, false);
}
