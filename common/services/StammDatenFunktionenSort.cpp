// The sort command's sort text, the extended sort over related tables and the sort
// description.
#include "services/StammDatenFunktionen.h"

#include "functions/CommonFunctions.h"

#include "dao/Error.h"
#include "dialogs/DialogSort.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

struct Entry {
    QString table;       // bracketed
    QString field;       // bracketed; empty for a joining entry
    QString direction;   // "ASC" / "DESC"; empty for a joining entry
};

struct JoinRule {
    const char* own;
    const char* other;
    const char* condition;
};

constexpr JoinRule kJoins[] = {
    {"[Releves]", "[Plots]", " AND [Plots].[PlotNumber]=[Releves].[PlotNumber]"},
    {"[Releves]", "[Habitats]", " AND [Habitats].[PlotNumber]=[Releves].[PlotNumber] AND [Habitats].[Date]=[Releves].[Date]"},
    {"[Releves]", "[LandUses]", " AND [LandUses].[PlotNumber]=[Releves].[PlotNumber] AND [LandUses].[Date]=[Releves].[Date]"},
    {"[Habitats]", "[Plots]", " AND [Plots].[PlotNumber]=[Habitats].[PlotNumber]"},
    {"[Habitats]", "[Releves]", " AND [Habitats].[PlotNumber]=[Releves].[PlotNumber] AND [Habitats].[Date]=[Releves].[Date]"},
    {"[Habitats]", "[LandUses]", " AND [LandUses].[PlotNumber]=[Habitats].[PlotNumber] AND [LandUses].[Date]=[Habitats].[Date]"},
    {"[LandUses]", "[Plots]", " AND [Plots].[PlotNumber]=[LandUses].[PlotNumber]"},
    {"[LandUses]", "[Releves]", " AND [LandUses].[PlotNumber]=[Releves].[PlotNumber] AND [LandUses].[Date]=[Releves].[Date]"},
    {"[LandUses]", "[Habitats]", " AND [Habitats].[PlotNumber]=[LandUses].[PlotNumber] AND [Habitats].[Date]=[LandUses].[Date]"},
    {"[Species]", "[Plots]", " AND [Plots].[PlotNumber]=[Species].[PlotNumber]"},
    {"[Species]", "[Releves]", " AND [Releves].[PlotNumber]=[Species].[PlotNumber] AND [Releves].[Date]=[Species].[Date]"},
    {"[Species]", "[Habitats]", " AND [Habitats].[PlotNumber]=[Species].[PlotNumber] AND [Habitats].[Date]=[Species].[Date]"},
    {"[Species]", "[LandUses]", " AND [LandUses].[PlotNumber]=[Species].[PlotNumber] AND [LandUses].[Date]=[Species].[Date]"},
    {"[Species]", "[Taxa]", " AND [Taxa].[SpeciesName]=[Species].[SpeciesName]"},
    {"[Species]", "[Genera]", " AND [Taxa].[SpeciesName]=[Species].[SpeciesName] AND [Taxa].[Genus]=[Genera].[Genus]"},
    {"[Taxa]", "[Genera]", " AND [Taxa].[Genus]=[Genera].[Genus]"},
    {"[Taxa]", "[Families]", " AND [Taxa].[Genus]=[Genera].[Genus] AND [Genera].[Family]=[Families].[Family]"},
    {"[Species]", "[Families]", " AND [Genera].[Family]=[Families].[Family]"},
    {"[Genera]", "[Families]", " AND [Genera].[Family]=[Families].[Family]"},
};

constexpr const char* kOwnTablesWithJoins[] = {"[Releves]", "[Habitats]", "[LandUses]", "[Species]", "[Taxa]", "[Genera]"};

bool AnyTable(const std::vector<Entry>& entries, const QString& table)
{
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.table == table; });
}

// The extended sort: [NumericOrder] of the filter's records numbered in the order of the
// join, in one transaction. A record the join reaches several times keeps its highest
// number; a record the join does not reach keeps 9999999.
QString ExtendedSort(dao::Recordset& set, const QString& own, std::vector<Entry> entries)
{
    if (std::none_of(std::begin(kOwnTablesWithJoins), std::end(kOwnTablesWithJoins),
                     [&](const char* t) { return own == QLatin1String(t); })) {
        ui::Message(QStringLiteral("Error 219078: soemthing to do."));
        return CStammDatenFunktionen::kErrorCase;
    }
    // The filter with the own table's fields qualified.
    CTableau catalog;
    const int last = CDBStructureFunctions::FieldCatalogByRecordset(set, catalog, 0);
    const QString filter = CCommonFunctions::QualifyFilterColumns(set.m_strFilter, own, catalog, last);

    if (own != QLatin1String("[Families]") && AnyTable(entries, QStringLiteral("[Families]"))
        && !AnyTable(entries, QStringLiteral("[Genera]")))
        entries.push_back({QStringLiteral("[Genera]"), QString(), QString()});
    if (own != QLatin1String("[Genera]") && AnyTable(entries, QStringLiteral("[Genera]"))
        && !AnyTable(entries, QStringLiteral("[Taxa]")))
        entries.push_back({QStringLiteral("[Taxa]"), QString(), QString()});

    QStringList from{own};
    for (const Entry& e : entries) {
        if (!from.contains(e.table))
            from << e.table;
    }
    const QString fromList = from.join(u',');
    QString where = filter.isEmpty() ? QStringLiteral("1") : u'(' + filter + u')';
    for (const JoinRule& j : kJoins) {
        if (own == QLatin1String(j.own) && from.contains(QString::fromLatin1(j.other))
            && own != QLatin1String(j.other))
            where += QString::fromLatin1(j.condition);
    }
    QStringList order;
    for (const Entry& e : entries) {
        if (!e.field.isEmpty())
            order << e.table + u'.' + e.field + u' ' + e.direction;
    }
    order << own + QStringLiteral(".[ID]");

    dao::Database& db = *set.GetDatabase();
    QString reset = QStringLiteral("UPDATE ") + own + QStringLiteral(" SET [NumericOrder]=9999999");
    if (!filter.isEmpty())
        reset += QStringLiteral(" WHERE ") + filter;
    const QString joined = QStringLiteral(" FROM ") + fromList + QStringLiteral(" WHERE ") + where;
    const QString number =
        QStringLiteral("UPDATE ") + own + QStringLiteral(" SET [NumericOrder]=t.rn FROM (SELECT k, MAX(rn) AS rn FROM (SELECT ")
        + own + QStringLiteral(".[ID] AS k, ROW_NUMBER() OVER (ORDER BY ") + order.join(u',') + QStringLiteral(") AS rn")
        + joined + QStringLiteral(") GROUP BY k) AS t WHERE ") + own + QStringLiteral(".[ID]=t.k");

    db.BeginTrans();
    try {
        db.Execute(reset, dao::dbFailOnError);
        bool any = false;
        {
            dao::Recordset probe(&db);
            probe.Open(dao::dbOpenDynaset, QStringLiteral("SELECT ") + own + QStringLiteral(".[ID]") + joined
                                               + QStringLiteral(" LIMIT 1"));
            any = !probe.IsBOF();
        }
        if (any)
            db.Execute(number, dao::dbFailOnError);
        db.CommitTrans();
        return any ? QStringLiteral("[NumericOrder]") : CStammDatenFunktionen::kErrorCase;
    } catch (...) {
        db.Rollback();
        throw;
    }
}

} // namespace

QString CStammDatenFunktionen::SortRecords(dao::Recordset* set)
{
    CTableau rows;
    CDialogSort dialog;
    dialog.m_pSortTable = &rows;
    dialog.m_strSetClass = QString::fromLatin1(set->ClassName());
    dialog.m_pSet = set;
    if (dialog.DoModal() != ui::Answer::Ok)
        return kErrorCase;
    return SortTextOfRows(set, rows, dialog.m_nRows);
}

QString CStammDatenFunktionen::SortTextOfRows(dao::Recordset* set, const CTableau& rows, int n)
{
    const QString own = set->GetDefaultSQL();
    std::vector<Entry> entries;
    bool allOwn = true;
    for (int i = 0; i < n; ++i) {
        const QString field = rows.GetCellText(i, 1);
        if (field.isEmpty())
            continue;
        const QString table = rows.GetCellText(i, -1);
        allOwn = allOwn && own.contains(table);
        entries.push_back({table, field,
                           rows.GetCellText(i, 13) == QLatin1String("ascend") ? QStringLiteral("ASC") : QStringLiteral("DESC")});
    }
    if (allOwn) {
        QStringList parts;
        for (int i = 0; i < n; ++i) {
            const QString field = rows.GetCellText(i, 1);
            if (field.isEmpty())
                continue;
            parts << (rows.GetCellText(i, 13) == QLatin1String("descend") ? field + QStringLiteral(" DESC") : field);
        }
        return parts.join(u',');
    }
    return ExtendedSort(*set, own, entries);
}

// The description of a plain sort text of the set's own fields ("PlotNumber",
// "[PlotNumber],[Date] DESC"); empty for any other text.
static QString OwnSortDescription(const QString& sort, const QString& caption)
{
    static const QRegularExpression term(QStringLiteral("^\\[?([A-Za-z0-9_]+)\\]?(?:\\s+(ASC|DESC))?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList parts;
    for (const QString& t : sort.split(u',')) {
        const QRegularExpressionMatch m = term.match(t.trimmed());
        if (!m.hasMatch())
            return QString();
        const bool descend = m.captured(2).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        parts << caption + u'.' + m.captured(1) + (descend ? QStringLiteral(" descend") : QStringLiteral(" ascend"));
    }
    return parts.join(QStringLiteral(" | "));
}

QString CStammDatenFunktionen::SortDescription(const dao::Recordset* set)
{
    const QString className = QString::fromLatin1(set->ClassName());
    const QString section = QStringLiteral("Sort") + className;
    Profile profile;
    const QString own = CDBStructureFunctions::TranslateTableTerm(className, 3);
    // A view that was never sorted through the dialog names the order its set was opened
    // with (a view's own default such as the plots' plot number).
    if (!profile.Contains(section, QStringLiteral("FieldsCount")) && !set->m_strSort.trimmed().isEmpty()) {
        const QString text = OwnSortDescription(set->m_strSort, CDBStructureFunctions::TranslateTableTerm(own, 0));
        if (!text.isEmpty())
            return QStringLiteral("Standard: ") + text;
    }
    const int n = std::min(profile.GetInt(section, QStringLiteral("FieldsCount"), 1), 50);
    bool allOwn = true;
    QString text;
    for (int i = 0; i < n; ++i) {
        const QString key = QString::number(i);
        const QString table = profile.GetString(section, QStringLiteral("EntryTable") + key, own);
        if (table != own)
            allOwn = false;
        const QString caption = CDBStructureFunctions::TranslateTableTerm(table, 0);
        const QString field = profile.GetString(section, QStringLiteral("EntryField") + key, QStringLiteral("ID"));
        const QString direction = profile.GetString(section, QStringLiteral("Direction") + key, QStringLiteral("ascend"));
        if (!caption.isEmpty() && !field.isEmpty() && !direction.isEmpty())
            text += caption + u'.' + field + u' ' + direction + QStringLiteral(" | ");
    }
    text.chop(3);
    return (allOwn ? QStringLiteral("Standard: ") : QStringLiteral("Extended: ")) + text;
}
