#include "Recordsets.h"

namespace schema {

std::unique_ptr<dao::Recordset> CreateRecordset(QAnyStringView className, dao::Database* db)
{
    for (const detail::RecordsetClass& c : detail::kRecordsetClasses)
        if (QAnyStringView::equal(className, QLatin1StringView(c.name)))
            return c.create(db);
    return nullptr;
}

QStringList RecordsetClassNames()
{
    QStringList names;
    for (const detail::RecordsetClass& c : detail::kRecordsetClasses)
        names << QString::fromLatin1(c.name);
    return names;
}

} // namespace schema
