// Shared steps of the photograph tools.
#include "photographs/tools/PhotoToolsInt.h"
#include "views/RecordViewKit.h"

#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Transaction.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOnePassWord.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/AdministrationUnitsSet.h"
#include "schema/CountriesSet.h"
#include "schema/PhotographsSet.h"
#include "schema/PlotsSet.h"
#include "schema/ResponsiblePersonsSet.h"
#include "schema/WorkNamesSet.h"

namespace photos::detail {

namespace {

// Adds a record with only the key when the table lacks it; true when added.
bool EnsureKey(dao::Recordset& set, const QString& field, const QString& value)
{
    set.Open();
    const bool found = set.FindFirst(field + u'=' + dao::QuoteText(value));
    if (!found) {
        set.AddNew();
        set.SetFieldValue(field, dao::Value(value));
        set.Update();
    }
    set.Close();
    return !found;
}

} // namespace

int32_t CurrentId(const ToolHost& host)
{
    if (!host.set || !host.set->IsOpen() || host.set->IsBOF() || host.set->IsEOF())
        return 0;
    return host.set->GetFieldValue(QStringLiteral("[ID]")).ToLong();
}

QString Filter(const ToolHost& host)
{
    return host.set ? host.set->m_strFilter : QString();
}

QString WithFilter(const QString& filter, const QString& criterion)
{
    if (filter.trimmed().isEmpty())
        return criterion;
    if (criterion.isEmpty())
        return filter;
    return u'(' + filter + QStringLiteral(") AND (") + criterion + u')';
}

long CountRows(const QString& table, const QString& criterion)
{
    dao::Recordset rs;
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT COUNT(*) FROM [") + table + u']'
                                     + (criterion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + criterion));
    const long n = rs.IsEOF() ? 0 : rs.GetFieldValue(0).ToLong();
    rs.Close();
    return n;
}

void OpenLikeView(const ToolHost& host, CPhotographsSet& set)
{
    set.m_strFilter = Filter(host);
    set.m_strSort = host.set ? host.set->m_strSort : QString();
    set.Open();
}

bool EnsureImportTerms()
{
    kit::EnsureUnspecifiedPlot();
    bool added = false;
    CResponsiblePersonsSet persons;
    added |= EnsureKey(persons, QStringLiteral("[ResponsiblePerson]"), QStringLiteral("unspecified"));
    CCountriesSet countries;
    added |= EnsureKey(countries, QStringLiteral("[Country]"), QStringLiteral("unknown"));
    CAdministrationUnitsSet units;
    added |= EnsureKey(units, QStringLiteral("[AdministrationUnit]"), QStringLiteral("unknown"));
    return added;
}

bool EnsureWorkName(const QString& name)
{
    CWorkNamesSet names;
    return EnsureKey(names, QStringLiteral("[SpeciesName]"), name);
}

void ResetStoredFilter()
{
    Profile profile;
    profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("FilterPhotographsKindOf"),
                        QStringLiteral("FilterNoPhotographs"));
    profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("FilterNoPhotographs"), QString());
}

void ReturnToRecord(ToolHost& host, int32_t id, int code, const QString& foundText, const QString& lostText,
                    bool resetProfile)
{
    const QString byId = QStringLiteral("[ID]=") + QString::number(id);
    const QString filter = Filter(host);
    QString message;
    if (host.set && !filter.isEmpty() && CountPhotographs(WithFilter(filter, byId)) == 0) {
        host.set->m_strFilter.clear();
        if (resetProfile)
            ResetStoredFilter();
        message = CountPhotographs(byId) > 0 ? foundText : lostText;
    }
    if (host.refresh)
        host.refresh(id, code);
    if (!message.isEmpty())
        ui::Message(message);
}

bool AskInfo(const QString& caption, const QString& text, const QString& helpTopic, int infoHeight)
{
    CDialogInfo dlg;
    dlg.m_strCaption = caption;
    dlg.m_strInfo = text;
    dlg.m_strHelpTopic = helpTopic;
    dlg.m_nInfoHeight = infoHeight;
    return dlg.DoModal() == ui::Answer::Ok;
}

bool AskInfoWithBackup(const QString& caption, const QString& text, const QString& helpTopic)
{
    if (!CCommonFunctions::RequireWritableDatabase())
        return false;
    CDialogInfo dlg;
    dlg.m_strCaption = caption;
    dlg.m_strInfo = text;
    dlg.m_strHelpTopic = helpTopic;
    dlg.m_strPreview = QStringLiteral("Backup");
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = 1;
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    return !dlg.m_bPreview || CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath());
}

bool AskConfirmationWord(const QString& word, const QString& caption, const QString& heading, const QString& prompt,
                         const QString& wrongText)
{
    for (;;) {
        CDialogOnePassWord dlg;
        dlg.m_strCaption = caption;
        dlg.m_strHeading = heading;
        dlg.m_strInfo = prompt;
        if (dlg.DoModal() != ui::Answer::Ok)
            return false;
        if (dlg.m_strWord == word)
            return true;
        ui::Message(wrongText);
    }
}

bool InOneTransaction(const std::function<void(dao::Database&)>& work)
{
    try {
        dao::InTransaction(work);
        return true;
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Nothing has been changed.\n") + e.Description(), ui::Buttons::Ok,
                    ui::Icon::Warning);
        return false;
    }
}

bool EachPhotoInOneTransaction(const ToolHost& host, const std::function<void(CPhotographsSet&)>& each)
{
    return InOneTransaction([&](dao::Database&) {
        CPhotographsSet set;
        OpenLikeView(host, set);
        for (; !set.IsEOF(); set.MoveNext())
            each(set);
        set.Close();
    });
}

void Done()
{
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace photos::detail
