// The extended filter of the plain defined-terms form through parent tables: a condition
// on the orders of a families view, or on the families or orders of a genera view, marks
// the view's records that belong to the chosen parents and filters on the mark.
#include "DefTermsFormView.h"

#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"

namespace {

const QString kError = QStringLiteral("ErrorCaseError");

// Sets the flag of the child records whose link column names a parent of the criterion
// (the parents' own filter), in one statement; false when no parent meets it.
bool MarkOneLevel(dao::Database& db, const QString& parent, const QString& child, const QString& link,
                  const QString& criterion, const QString& flag)
{
    dao::Recordset parents(&db);
    parents.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [ID] FROM [%1] WHERE %2").arg(parent, criterion));
    const bool any = !parents.IsEOF();
    parents.Close();
    if (!any)
        return false;
    db.Execute(QStringLiteral("UPDATE [%1] SET [%2]=True WHERE %3 IN (SELECT %3 FROM [%4] WHERE %5)")
                   .arg(child, flag, link, parent, criterion));
    return true;
}

} // namespace

QString CDefTermsFormView::FilterThroughParentTables(int kind, const QString& table, const QString& criterion,
                                                     const QString& flag)
{
    if (criterion == kError)
        return kError;
    const defterms::Kind* k = defterms::FindKind(kind);
    if (!k || k->extended) {
        ui::Message(QStringLiteral("Error 492890: Something to do"));
        return kError;
    }
    if (table.compare(u'[' + QString::fromLatin1(k->table) + u']', Qt::CaseInsensitive) == 0)
        return criterion;
    const QString bare = QString(table).remove(u'[').remove(u']');
    const bool accepted = (kind == 23 && bare == QLatin1String("Orders"))
                          || (kind == 31 && (bare == QLatin1String("Families") || bare == QLatin1String("Orders")));
    if (!accepted) {
        if (kind == 23)
            ui::Message(QStringLiteral("Error 492891: Something to do"));
        else if (kind == 31)
            ui::Message(QStringLiteral("Error 492897: Something to do"));
        else if (kind == 19)
            ui::Message(QStringLiteral("Error 292874: Something to do!"));
        else {
            static const std::pair<int, int> digits[] = {{14, 61}, {15, 62}, {16, 63}, {17, 64}, {18, 65},
                                                         {25, 66}, {24, 68}, {26, 69}, {27, 70}, {29, 71},
                                                         {30, 72}, {32, 73}, {33, 74}, {34, 75}, {35, 75}};
            int d = 0;
            for (const auto& [kk, dd] : digits)
                if (kk == kind)
                    d = dd;
            ui::Message(QStringLiteral("Error 2918%1: Something to do!").arg(d));
        }
        return kError;
    }
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        bool marked = false;
        if (kind == 23) {
            marked = MarkOneLevel(db, QStringLiteral("Orders"), QStringLiteral("Families"), QStringLiteral("[Order]"),
                                  criterion, flag);
        } else if (bare == QLatin1String("Families")) {
            marked = MarkOneLevel(db, QStringLiteral("Families"), QStringLiteral("Genera"), QStringLiteral("[Family]"),
                                  criterion, flag);
        } else {
            // Two levels: the families of the orders (their flag cleared first), then the genera.
            db.Execute(QStringLiteral("UPDATE [Families] SET [%1]=False").arg(flag));
            marked = MarkOneLevel(db, QStringLiteral("Orders"), QStringLiteral("Families"), QStringLiteral("[Order]"),
                                  criterion, flag)
                     && MarkOneLevel(db, QStringLiteral("Families"), QStringLiteral("Genera"),
                                     QStringLiteral("[Family]"), u'[' + flag + QStringLiteral("]=True"), flag);
        }
        db.CommitTrans();
        if (!marked)
            return kError;
    } catch (...) {
        db.Rollback();
        throw;
    }
    return u'[' + flag + QStringLiteral("]=true");
}

QString CDefTermsFormView::CombineExtendedConditions(int kind, const QString& table1, const QString& criterion1,
                                                     const QString& table2, const QString& criterion2,
                                                     const QString& connector)
{
    const QString second = FilterThroughParentTables(kind, table2, criterion2, QStringLiteral("SelectionTemp_2"));
    const QString first = FilterThroughParentTables(kind, table1, criterion1, QStringLiteral("SelectionTemp"));
    return CCommonFunctions::CombineFilterCriteria(first, second, connector);
}
