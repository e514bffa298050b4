// The diversity report of one relevé: species richness, identification rate, the numbers
// of genera, families, orders and classes, the dominant families by species and by cover
// (collected in a work database), and the Shannon, Simpson and evenness indices of the
// covers and of the abundances.
#include "releves/reports/ReleveReports.h"
#include "releves/reports/ReportsInt.h"

#include "workspace/Workspace.h"
#include "analyse/statistics/DiversityIndices.h"
#include "analyse/listtools/ReleveCounts.h"
#include "releves/RelevesFormView.h"

#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/RelevesSet.h"

#include <vector>

namespace releve_reports {

namespace {

// The relevé's species records as a condition qualified with [Species]; an empty date
// stands for a Null or an empty text. Empty when the plot number is empty.
QString SpeciesCondition(const QString& plotNumber, const QString& date)
{
    if (plotNumber.isEmpty())
        return QString();
    return QStringLiteral("[Species].[PlotNumber]=") + dao::QuoteText(plotNumber)
           + (date.isEmpty() ? QStringLiteral(" AND ([Species].[Date] IS NULL OR [Species].[Date]='')")
                             : QStringLiteral(" AND [Species].[Date]=") + dao::QuoteText(date));
}

const QString kFamilyJoins = QStringLiteral(
    "([Species] INNER JOIN [Taxa] ON [Species].[SpeciesName]=[Taxa].[SpeciesName]) "
    "INNER JOIN [Genera] ON [Taxa].[Genus]=[Genera].[Genus]");

// The distinct values of a higher rank among the relevé's named taxa, as "%d".
QString CountRank(dao::Database& db, const QString& column, const QString& joins, const QString& condition)
{
    if (condition.isEmpty())
        return QStringLiteral("0");
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT ") + column + QStringLiteral(" FROM ") + joins
                + QStringLiteral(" WHERE ") + condition + QStringLiteral(")"),
            dao::dbReadOnly);
    const long n = rs.IsEOF() ? 0 : rs.GetFieldValue(0).ToLong();
    rs.Close();
    return QString::number(n);
}

// The cover and abundance lists of the relevé's species records, in the query's order.
void CoverAndAbundanceLists(const QString& plotNumber, const QString& date, std::vector<double>& covers,
                            std::vector<double>& abundances)
{
    covers.clear();
    abundances.clear();
    const QString condition = SpeciesCondition(plotNumber, date);
    if (condition.isEmpty())
        return;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [SpeciesName],[Birdview],[Abundance] FROM [Species] WHERE ") + condition
                + QStringLiteral(" ORDER BY [Species].[ID]"),
            dao::dbReadOnly);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        covers.push_back(rs.GetFieldValue(1).ToDouble());
        abundances.push_back(double(num::LeadingInt(rs.GetFieldValue(2).ToText())));
    }
    rs.Close();
    db.Close();
}

QString ShannonText(double value)
{
    return value < 0 ? QStringLiteral("-") : num::Format("%f", value);
}

// The dominant families of the relevé, by number of records and by cover, through the
// work table; false after the message that the work file could not be prepared.
bool DominantFamilies(const QString& condition, QString& text)
{
    WorkDatabase work(QStringLiteral("TempList289879728"), 838799, 938800);
    if (!work.Start({{"Family", dao::dbText, "0"}, {"Counter", dao::dbLong, "0"}, {"Cover", dao::dbDouble, "0.0"}}))
        return false;
    {
        dao::Recordset list(&work.Db());
        list.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [List] WHERE 1 ORDER BY [Counter] DESC,[Family] ASC"));
        if (!condition.isEmpty()) {
            dao::Database db;
            db.Open(dao::CurrentDatabasePath(), false, true);
            dao::Recordset rs(&db);
            rs.Open(dao::dbOpenSnapshot,
                    QStringLiteral("SELECT [Genera].[Family],[Species].[Birdview] FROM ") + kFamilyJoins
                        + QStringLiteral(" WHERE ") + condition + QStringLiteral(" ORDER BY [Genera].[Family]"),
                    dao::dbReadOnly);
            work.Db().BeginTrans();
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const QString family = rs.GetFieldValue(0).ToText();
                const double cover = rs.GetFieldValue(1).ToDouble();
                if (list.FindFirst(QStringLiteral("[Family]=") + dao::QuoteText(family))) {
                    list.Edit();
                    list.SetFieldValue(QStringLiteral("Counter"), dao::Value(list.GetFieldValue(QStringLiteral("Counter")).ToLong() + 1));
                    list.SetFieldValue(QStringLiteral("Cover"), dao::Value(list.GetFieldValue(QStringLiteral("Cover")).ToDouble() + cover));
                } else {
                    list.AddNew();
                    list.SetFieldValue(QStringLiteral("Family"), dao::Value(family));
                    list.SetFieldValue(QStringLiteral("Counter"), dao::Value(1));
                    list.SetFieldValue(QStringLiteral("Cover"), dao::Value(cover));
                }
                list.Update();
            }
            work.Db().CommitTrans();
            rs.Close();
            db.Close();
        }
        list.Close();
    }
    auto section = [&](const QString& order, const QString& heading, auto line) {
        dao::Recordset rs(&work.Db());
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT * FROM [List] WHERE 1 ORDER BY ") + order, dao::dbReadOnly);
        if (rs.IsEOF())
            return;
        text += heading + u'\n';
        for (; !rs.IsEOF(); rs.MoveNext())
            text += line(rs) + u'\n';
        text += u'\n';
        rs.Close();
    };
    section(QStringLiteral("[Counter] DESC,[Family] ASC"), QStringLiteral("Dominant families (richness)"),
            [](dao::Recordset& rs) {
                return Text(rs, "Family") + QStringLiteral(" (")
                       + num::Format("%d", rs.GetFieldValue(QStringLiteral("Counter")).ToLong()) + u')';
            });
    section(QStringLiteral("[Cover] DESC,[Family] ASC"), QStringLiteral("Dominant families (cover)"),
            [](dao::Recordset& rs) {
                return Text(rs, "Family") + QStringLiteral(" (") + num::Format("%0.2f", Number(rs, "Cover"))
                       + QStringLiteral(" %)");
            });
    return true;
}

} // namespace

QString DiversityReport(const QString& plotNumber, const QString& date, int total, int accepted)
{
    QString report = QStringLiteral("Species richness: ") + num::Format("%d", total) + QStringLiteral(" (total)\n")
                     + QStringLiteral("Species richness: ") + num::Format("%d", accepted) + QStringLiteral(" (accepted)\n");
    const QString rate = total >= 1 ? num::Format("%0.2f", accepted * 100.0 / total) : QStringLiteral("0.00");
    report += QStringLiteral("Identification rate: ") + rate + QStringLiteral(" %\n\n");

    const QString condition = SpeciesCondition(plotNumber, date);
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath(), false, true);
        const QString orderJoins =
            u'(' + kFamilyJoins + QStringLiteral(") INNER JOIN [Families] ON [Genera].[Family]=[Families].[Family]");
        const QString classJoins =
            u'(' + orderJoins + QStringLiteral(") INNER JOIN [Orders] ON [Families].[Order]=[Orders].[Order]");
        report += QStringLiteral("Number of genera: ") + releve_counts::CountGeneraOfReleve(plotNumber, date) + u'\n';
        report += QStringLiteral("Number of families: ") + releve_counts::CountFamiliesOfReleve(plotNumber, date) + u'\n';
        report += QStringLiteral("Number of orders: ")
                  + CountRank(db, QStringLiteral("[Families].[Order]"), orderJoins, condition) + u'\n';
        report += QStringLiteral("Number of classes: ")
                  + CountRank(db, QStringLiteral("[Orders].[Class]"), classJoins, condition) + QStringLiteral("\n\n");
        db.Close();
    }
    QString families;
    if (!DominantFamilies(condition, families))
        return QString();
    report += families;

    std::vector<double> covers, abundances;
    CoverAndAbundanceLists(plotNumber, date, covers, abundances);
    report += QStringLiteral("Shannon index: ") + ShannonText(ShannonIndex(covers, kShannonBaseE))
              + QStringLiteral(" cover based\n");
    report += QStringLiteral("Shannon index: ") + ShannonText(ShannonIndex(abundances, kShannonBaseE))
              + QStringLiteral(" abundance based\n\n");
    report += QStringLiteral("Simpson index: ") + num::Format("%f", SimpsonIndex(covers)) + QStringLiteral(" cover based\n");
    report += QStringLiteral("Simpson index: ") + num::Format("%f", SimpsonIndex(abundances))
              + QStringLiteral(" abundance based\n\n");
    report += QStringLiteral("Evenness index: ") + num::Format("%f", EvennessIndex(covers)) + QStringLiteral(" cover based\n");
    report += QStringLiteral("Evenness index: ") + num::Format("%f", EvennessIndex(abundances))
              + QStringLiteral(" abundance based\n\n");
    return report;
}

bool IndexTextsOfReleve(const QString& plotNumber, const QString& date, QString& shannonCover,
                        QString& shannonAbundance, QString& simpsonCover, QString& simpsonAbundance,
                        QString& evennessCover, QString& evennessAbundance)
{
    std::vector<double> covers, abundances;
    CoverAndAbundanceLists(plotNumber, date, covers, abundances);
    shannonCover = ShannonText(ShannonIndex(covers, kShannonBaseE));
    shannonAbundance = ShannonText(ShannonIndex(abundances, kShannonBaseE));
    auto simpson = [](double v) {
        const QString t = num::Format("%f", v);
        return t == QLatin1String("0.000000") ? QStringLiteral("-") : t;
    };
    auto evenness = [](double v) {
        const QString t = num::Format("%f", v);
        return t == QLatin1String("-1.000000") ? QStringLiteral("-") : t;
    };
    simpsonCover = simpson(SimpsonIndex(covers));
    simpsonAbundance = simpson(SimpsonIndex(abundances));
    evennessCover = evenness(EvennessIndex(covers));
    evennessAbundance = evenness(EvennessIndex(abundances));
    return true;
}

void OnCalculateDiversityIndices(CRelevesFormView& view)
{
    const CRelevesSet* set = view.RelevesSet();
    if (!set || !set->IsOpen() || set->IsBOF() || set->IsEOF())
        return;
    QString report;
    RunReport([&] {
        ui::WaitCursor wait;
        report = DiversityReport(set->m_PlotNumber, set->m_Date, view.SpeciesTotal(), view.SpeciesIdentified());
    });
    if (!report.isEmpty())
        ui::Message(report, ui::Buttons::Ok, ui::Icon::None, QString::fromLatin1(CWorkspace::kProgramName));
}

} // namespace releve_reports
