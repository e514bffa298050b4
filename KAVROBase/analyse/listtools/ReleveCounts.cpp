#include "ReleveCounts.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"

namespace releve_counts {
namespace {

// Runs a one-row count query on a read-only connection of its own.
QString CountText(const QString& sql)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    dao::Recordset set(&db);
    set.Open(dao::dbOpenSnapshot, sql, dao::dbReadOnly);
    long count = 0;
    if (!set.IsEOF())
        count = set.GetFieldValue(0).ToLong();
    set.Close();
    db.Close();
    return QString::number(count);
}

// The criterion on the species records of the plot number and date, qualified with
// [Species]; empty when the plot number is empty (the criterion service said so).
QString SpeciesCriterion(const QString& plotNumber, const QString& date)
{
    const QString criterion =
        CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Species].[Date]"));
    if (criterion == CCommonFunctions::kErrorCase)
        return QString();
    return QString(criterion).replace(QStringLiteral("[PlotNumber]"), QStringLiteral("[Species].[PlotNumber]"));
}

} // namespace

QString CountFamiliesOfReleve(const QString& plotNumber, const QString& date)
{
    const QString criterion = SpeciesCriterion(plotNumber, date);
    if (criterion.isEmpty())
        return QStringLiteral("0");
    return CountText(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT DISTINCT [Genera].[Family] FROM ([Species] "
        "INNER JOIN [Taxa] ON [Species].[SpeciesName]=[Taxa].[SpeciesName]) "
        "INNER JOIN [Genera] ON [Taxa].[Genus]=[Genera].[Genus] WHERE (")
        + criterion + QStringLiteral(") AND [Genera].[Family]<>'')"));
}

QString CountGeneraOfReleve(const QString& plotNumber, const QString& date)
{
    const QString criterion = SpeciesCriterion(plotNumber, date);
    if (criterion.isEmpty())
        return QStringLiteral("0");
    return CountText(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT DISTINCT [Taxa].[Genus] FROM [Species] "
        "INNER JOIN [Taxa] ON [Species].[SpeciesName]=[Taxa].[SpeciesName] WHERE (")
        + criterion + QStringLiteral(") AND [Taxa].[Genus]<>'')"));
}

} // namespace releve_counts
