/*
 * Looks up record sets by class name, with the running program deciding which ones can be had.
 * CreateRecordset and RecordsetClassNames walk the same table, detail::kRecordsetClasses, and put
 * each decision to ProgramCarries, so listing and creating follow one rule. The application name
 * is read afresh on each call, so it has to be set before either is used.
 */
#include "Recordsets.h"

#include <QCoreApplication>

namespace schema {

// Compares both names exactly, case included. It does not check that the class exists: KAVROCheck
// with "CNoSuchSet" gives true, and CreateRecordset turns such a name away because its table has
// no match.
bool ProgramCarries(QAnyStringView program, QAnyStringView className)
{
    if (QAnyStringView::equal(program, QLatin1StringView("KAVROUpdate")))
        return QAnyStringView::equal(className, QLatin1StringView("CSettingsSet"));
    if (QAnyStringView::equal(program, QLatin1StringView("KAVROCheck")))
        return !QAnyStringView::equal(className, QLatin1StringView("CCoverTranslationSet")) &&
               !QAnyStringView::equal(className, QLatin1StringView("CSynonymsLiteratureSet"));
    // A program name that matches neither test, an empty one included, gets the full range.
    return true;
}

std::unique_ptr<dao::Recordset> CreateRecordset(QAnyStringView className, dao::Database* db)
{
    const QString program = QCoreApplication::applicationName();
    // Searches the table before asking about the program, so an unknown name and a name withheld
    // from this program both end in nullptr, and the caller cannot tell them apart. Otherwise the
    // caller owns the new set.
    for (const detail::RecordsetClass& c : detail::kRecordsetClasses)
        if (QAnyStringView::equal(className, QLatin1StringView(c.name)))
            return ProgramCarries(program, className) ? c.create(db) : nullptr;
    return nullptr;
}

QStringList RecordsetClassNames()
{
    const QString program = QCoreApplication::applicationName();
    QStringList names;
    for (const detail::RecordsetClass& c : detail::kRecordsetClasses)
        if (ProgramCarries(program, QLatin1StringView(c.name)))
            names << QString::fromLatin1(c.name);
    return names;
}

} // namespace schema
