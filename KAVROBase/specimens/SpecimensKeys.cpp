#include "SpecimensKeys.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "functions/RechenFunktionen.h"
#include "schema/SpecimensLiteratureSet.h"
#include "schema/SpecimensSet.h"

#include <QDate>
#include <QStringList>

namespace specimens {

namespace {

bool Exists(const QString& criterion)
{
    CSpecimensSet set;
    set.m_strFilter = criterion;
    set.Open();
    return !set.IsEOF();
}

QString KeyOf(const QString& number, const QString& date)
{
    return "[CollectionNumber]=" + dao::QuoteText(number) + " AND [ChangeDate]=" + dao::QuoteText(date);
}

} // namespace

QString FreeCollectionNumber()
{
    CSpecimensSet all;
    all.Open();
    return CRechenFunktionen::NextFreeKey(all, QStringLiteral("[CollectionNumber]"), QStringLiteral("new000"), 0,
                                          true, false);
}

bool KeyTaken(const QString& number, const QString& date, int32_t exceptId)
{
    return Exists(KeyOf(number, date) + " AND [ID]<>" + QString::number(exceptId));
}

QString FreeDate(const QString& number, const QString& start, int32_t exceptId)
{
    QDate day = QDate::fromString(start, QStringLiteral("yyyyMMdd"));
    if (!day.isValid())
        day = QDate::currentDate();
    for (int i = 0; i < 100000; ++i, day = day.addDays(1)) {
        const QString text = day.toString(QStringLiteral("yyyyMMdd"));
        if (!KeyTaken(number, text, exceptId))
            return text;
    }
    return day.toString(QStringLiteral("yyyyMMdd"));
}

void CopyCitations(const QString& number, const QString& fromDate, const QString& toDate)
{
    QStringList texts;
    {
        CSpecimensLiteratureSet old;
        old.m_strFilter = KeyOf(number, fromDate);
        old.m_strSort = QStringLiteral("[LiteratureCode]");
        old.Open();
        for (; !old.IsEOF(); old.MoveNext())
            texts << (old.m_LiteratureCode.isEmpty() || old.m_Pages.isEmpty() ? old.m_LiteratureCode
                                                                              : old.m_LiteratureCode + ";" + old.m_Pages);
    }
    CSpecimensLiteratureSet target;
    target.m_strFilter = QStringLiteral("[ID]=0");
    target.Open();
    for (const QString& t : texts) {
        const int cut = t.indexOf(u';');
        target.AddNew();
        target.m_CollectionNumber = number;
        target.m_ChangeDate = toDate;
        target.m_LiteratureCode = cut < 0 ? t : t.left(cut);
        target.m_Pages = cut < 0 ? QString() : t.mid(cut + 1);
        target.Update();
    }
}

void DeleteOrphanCitations()
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.Execute(QStringLiteral("DELETE FROM [SpecimensLiterature] WHERE NOT EXISTS (SELECT 1 FROM [Specimens] WHERE "
                              "[Specimens].[CollectionNumber]=[SpecimensLiterature].[CollectionNumber] AND "
                              "[Specimens].[ChangeDate]=[SpecimensLiterature].[ChangeDate])"));
}

} // namespace specimens
