// The five filter commands of the kit and the builder of the extended filter, which
// carries a condition on another table to the view's table by the view's link rows.
#include "RecordViewKit.h"

#include "analyse/listtools/ListTools.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "services/StammDatenFunktionen.h"
#include "framework/View.h"
#include "tableau/Zelle.h"

namespace kit {

namespace {

const QString kError = QStringLiteral("ErrorCaseError");

} // namespace

QString CRecordViewKit::MarkCondition(const QString& table, const QString& criterion, const QString& flag)
{
    if (criterion == kError || table.isEmpty())
        return kError;
    if (table.compare(QString::fromLatin1(m_row.table), Qt::CaseInsensitive) == 0)
        return criterion;
    const LinkRow* link = nullptr;
    for (const LinkRow& l : m_row.links)
        if (table.compare(QString::fromLatin1(l.table), Qt::CaseInsensitive) == 0)
            link = &l;
    if (!link) {
        if (m_row.unknownTableError)
            ui::Message(QString::fromLatin1(m_row.unknownTableError));
        return m_row.unknownTableError ? kError : QString();
    }
    dao::Recordset* set = m_form.KitSet();
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    const QString own = QString::fromLatin1(m_row.table);
    const QString mark = u'[' + flag + u']';
    if (!link->keys.empty()) {
        // The view's records whose keys equal those of a marked row of the condition's table.
        {
            dao::Recordset marked(&db);
            marked.Open(dao::dbOpenSnapshot, "SELECT 1 FROM " + table + " WHERE " + criterion);
            if (marked.IsBOF() && marked.IsEOF())
                return kError;
        }
        QString sql = "UPDATE " + own + " SET " + mark + "=TRUE WHERE EXISTS (SELECT 1 FROM " + table + " WHERE "
                      + table + u'.' + criterion;
        for (const char* k : link->keys) {
            const QString key = QString::fromLatin1(k);
            sql += " AND " + table + u'.' + key + u'=' + own + u'.' + key;
        }
        sql += u')';
        db.BeginTrans();
        try {
            db.Execute(sql, dao::dbFailOnError);
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            throw;
        }
    } else {
        // Through the taxonomy: every mark cleared, then one joined statement.
        const QString sql = QString::fromLatin1(link->joinHead) + flag + "]=true WHERE " + table + u'.' + criterion
                            + QString::fromLatin1(link->joinWhere);
        db.BeginTrans();
        try {
            db.Execute("UPDATE " + own + " SET " + mark + "=FALSE", dao::dbFailOnError);
            if (link->noRowIsError) {
                dao::Recordset marked(&db);
                marked.Open(dao::dbOpenSnapshot, "SELECT 1 FROM " + table + " WHERE " + criterion);
                if (marked.IsBOF() && marked.IsEOF()) {
                    marked.Close();
                    db.CommitTrans();
                    return kError;
                }
            }
            db.Execute(sql, dao::dbFailOnError);
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(QString::fromLatin1(link->joinError) + e.Description());
            return kError;
        }
    }
    (void)set;
    return mark + QStringLiteral("=true");
}

QString CRecordViewKit::BuildExtendedFilter(const QString& tableOne, const QString& criterionOne,
                                            const QString& tableTwo, const QString& criterionTwo,
                                            const QString& connection)
{
    const QString two = MarkCondition(tableTwo, criterionTwo, QStringLiteral("SelectionTemp_2"));
    const QString one = MarkCondition(tableOne, criterionOne, QStringLiteral("SelectionTemp"));
    return CCommonFunctions::CombineFilterCriteria(one, two, connection);
}

void CRecordViewKit::RunExtendedFilter(const ExtendedBuilder& build,
                                       const std::function<void(dao::Recordset& set, const QString& expression)>& apply)
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return;
    QString t1, c1, t2, c2, connection;
    if (!CStammDatenFunktionen::ExtendedFilter(m_form.KitView(), set, t1, c1, t2, c2, connection))
        return;
    ui::WaitCursor wait;
    const QString expression = build(t1, c1, t2, c2, connection);
    if (expression != kError)
        apply(*set, expression);
}

void CRecordViewKit::ExtendedFilter()
{
    RunExtendedFilter(
        [this](const QString& t1, const QString& c1, const QString& t2, const QString& c2, const QString& connection) {
            return BuildExtendedFilter(t1, c1, t2, c2, connection);
        },
        [this](dao::Recordset& shown, const QString& expression) { ApplyExtendedFilter(&shown, expression); });
}

void CRecordViewKit::ApplyExtendedFilter(dao::Recordset* set, const QString& expression)
{
    const QString stem = QString::fromLatin1(m_row.stem);
    const QString kind = "Filter" + stem + "KindOf";
    const bool found = CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, expression, set, m_form.KitView(),
                                                                    &m_form.KitRecordCount(), &m_form.KitBookmark());
    Profile profile;
    if (found) {
        profile.WriteString("FilterCriterion", kind, "FilterExtended" + stem);
        profile.WriteString("FilterCriterion", "FilterExtended" + stem, set->m_strFilter);
    } else if (!m_row.extendedProfileOnFail) {
        return;
    } else if (!set->m_strFilter.isEmpty()) {
        profile.WriteString("FilterCriterion", kind, "FilterExtended" + stem);
        profile.WriteString("FilterCriterion", "FilterExtended" + stem, set->m_strFilter);
    } else {
        CStammDatenFunktionen::SetFlagInFilter(true, set, QStringLiteral("SelectionTemp"), true, m_form.KitView());
        CStammDatenFunktionen::SetFlagInFilter(true, set, QStringLiteral("SelectionTemp_2"), true, m_form.KitView());
        WriteNoFilterProfile();
    }
    m_form.KitSetFilterLine(CStammDatenFunktionen::FilterDescription(set, 1));
    m_form.KitShowRecord();
}

void CRecordViewKit::NoFilter()
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return;
    for (const char* column : {"SelectionTemp", "SelectionTemp_2"}) {
        if (m_row.noFilterByBoolField)
            CCommonFunctions::SetBoolFieldInFilteredRecords(true, *set, QString::fromLatin1(column), true);
        else
            CStammDatenFunktionen::SetFlagInFilter(true, set, QString::fromLatin1(column), true, m_form.KitView());
    }
    WriteNoFilterProfile();
    m_form.KitSetFilterLine(CStammDatenFunktionen::FilterDescription(set, 1));
    if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, QString(), set, m_form.KitView(),
                                                     &m_form.KitRecordCount(), &m_form.KitBookmark()))
        m_form.KitShowRecord();
}

void CRecordViewKit::StandardFilter()
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return;
    const QString stem = QString(set->GetDefaultSQL()).remove(u'[').remove(u']');
    CStammDatenFunktionen::StandardFilterCommand(set, [&](const QString& expression) {
        if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, expression, set, m_form.KitView(),
                                                          &m_form.KitRecordCount(), &m_form.KitBookmark()))
            return false;
        Profile profile;
        profile.WriteString("FilterCriterion", "Filter" + stem + "KindOf", "FilterStandard" + stem);
        profile.WriteString("FilterCriterion", "FilterStandard" + stem, expression);
        m_form.KitSetFilterLine(CStammDatenFunktionen::FilterDescription(set, 1));
        m_form.KitShowRecord();
        return true;
    });
}

void CRecordViewKit::RecoverExtendedFilter()
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return;
    const QString stem = QString::fromLatin1(m_row.stem);
    QString description, expression;
    CStammDatenFunktionen::RecoverExtendedFilter(m_form.KitView(), set, "FilterExtended" + stem,
                                                 &m_form.KitRecordCount(), &m_form.KitBookmark(), &description,
                                                 &expression);
    m_form.KitShowRecord();
    m_form.KitSetFilterLine(description);
    Profile profile;
    profile.WriteString("FilterCriterion", "Filter" + stem + "KindOf", "FilterExtended" + stem);
    profile.WriteString("FilterCriterion", "FilterExtended" + stem, expression);
}

void CRecordViewKit::FileForFilter()
{
    CreateFileForFilter(m_form.KitView(), m_form.KitDocument(), m_form.KitSet());
}

} // namespace kit
