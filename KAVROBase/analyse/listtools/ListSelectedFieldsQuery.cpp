// List selected fields: the query over the chosen fields, its bridging tables and links.
#include "analyse/listtools/ListSelectedFields.h"

#include "tableau/Tableau.h"

#include <QRegularExpression>
#include <map>
#include <set>

namespace lsf {

namespace {

// Builds the SQL text for the chosen fields of a view. BuildQuery writes the select list, lets
// FromList collect the tables and add the bridging ones, and only then asks LinkConditions for the
// joins, because the links are chosen by the tables that stand in the finished FROM list. Two
// constant tables hold the rules, both looked up by the view's own table: kBridges adds tables in
// between, kLinks supplies the join conditions. UnlinkedTables reads the finished conditions back
// and names the tables they leave unjoined. Nothing here touches the database or keeps state
// between calls.
struct Bridge {
    const char* own;
    const char* ifTable;
    // The row order matters, because AddBridgingTables passes the rows once from top to bottom. A
    // row whose ifTable is itself added by another row has to stand below that row, as [Orders],
    // [Families], [Genera] do for [Species].
    const char* add;
};

// When the FROM list holds the second table and not the third, the third joins it.
const Bridge kBridges[] = {
    {"[Releves]", "[Observatories]", "[Plots]"},
    {"[Species]", "[Orders]", "[Families]"},
    {"[Species]", "[Families]", "[Genera]"},
    {"[Species]", "[Genera]", "[Taxa]"},
    {"[Species]", "[Observatories]", "[Plots]"},
    {"[Individuals]", "[Orders]", "[Families]"},
    {"[Individuals]", "[Families]", "[Genera]"},
    {"[Individuals]", "[Genera]", "[Taxa]"},
    {"[Individuals]", "[Observatories]", "[Plots]"},
    {"[LowerPlants]", "[Observatories]", "[Plots]"},
    {"[Specimens]", "[Observatories]", "[Plots]"},
    {"[Specimens]", "[Plots]", "[Species]"},
    {"[Specimens]", "[Releves]", "[Species]"},
    {"[Specimens]", "[Orders]", "[Families]"},
    {"[Specimens]", "[Families]", "[Genera]"},
    {"[Specimens]", "[Habitats]", "[Species]"},
    {"[Specimens]", "[LandUses]", "[Species]"},
    {"[Specimens]", "[Literature]", "[SpecimensLiterature]"},
    {"[Taxa]", "[Orders]", "[Families]"},
    {"[Taxa]", "[Families]", "[Genera]"},
    {"[Taxa]", "[Literature]", "[TaxaLiterature]"},
    {"[Taxa]", "[Distributions]", "[TaxaDistributions]"},
    {"[Genera]", "[Orders]", "[Families]"},
    {"[Observatories]", "[Orders]", "[Families]"},
    {"[Observatories]", "[Families]", "[Genera]"},
    {"[Observatories]", "[Genera]", "[Taxa]"},
    {"[Observatories]", "[Taxa]", "[Species]"},
    {"[Observatories]", "[Species]", "[Plots]"},
};

// One join rule for a pair of tables. The text may also name a bridging table, which then has to
// be in the FROM list through kBridges; a condition on a table outside the FROM list would make
// the statement fail.
struct Link {
    const char* own;
    const char* ifTable;
    // Begins with " AND ", so that the texts of several rows can be appended one after the other
    // behind a WHERE part that is never empty.
    const char* text;
    const char* withTable = nullptr;   // when this table is in the FROM list too ...
    const char* textWith = nullptr;    // ... this text stands instead
};

// All matching rows are joined by AND, so their order and a repeated equation do not change the
// result. A row need not lead back to the own table by itself: [Species] with [Genera] only joins
// [Taxa] to [Genera], and the step from [Species] to [Taxa] comes from the row for [Taxa], which
// matches because the bridge has put that table into the FROM list.
const Link kLinks[] = {
    {"[Plots]", "[Releves]", " AND [Plots].[PlotNumber]=[Releves].[PlotNumber]"},
    {"[Plots]", "[Species]", " AND [Plots].[PlotNumber]=[Species].[PlotNumber]", "[Releves]",
     " AND [Plots].[PlotNumber]=[Species].[PlotNumber] AND [Releves].[Date]=[Species].[Date]"},
    {"[Plots]", "[Observatories]", " AND [Plots].[KavObs]=[Observatories].[ObservatoryID]"},
    {"[Releves]", "[Plots]", " AND [Plots].[PlotNumber]=[Releves].[PlotNumber]"},
    {"[Releves]", "[Habitats]",
     " AND [Habitats].[PlotNumber]=[Releves].[PlotNumber] AND [Habitats].[Date]=[Releves].[Date]"},
    {"[Releves]", "[LandUses]",
     " AND [LandUses].[PlotNumber]=[Releves].[PlotNumber] AND [LandUses].[Date]=[Releves].[Date]"},
    {"[Releves]", "[Observatories]",
     " AND [Releves].[PlotNumber]=[Plots].[PlotNumber] AND [Plots].[KavObs]=[Observatories].[ObservatoryID]"},
    {"[Habitats]", "[Plots]", " AND [Plots].[PlotNumber]=[Habitats].[PlotNumber]"},
    {"[Habitats]", "[Releves]",
     " AND [Habitats].[PlotNumber]=[Releves].[PlotNumber] AND [Habitats].[Date]=[Releves].[Date]"},
    {"[Habitats]", "[LandUses]",
     " AND [LandUses].[PlotNumber]=[Habitats].[PlotNumber] AND [LandUses].[Date]=[Habitats].[Date]"},
    {"[LandUses]", "[Plots]", " AND [Plots].[PlotNumber]=[LandUses].[PlotNumber]"},
    {"[LandUses]", "[Releves]",
     " AND [LandUses].[PlotNumber]=[Releves].[PlotNumber] AND [LandUses].[Date]=[Releves].[Date]"},
    {"[LandUses]", "[Habitats]",
     " AND [Habitats].[PlotNumber]=[LandUses].[PlotNumber] AND [Habitats].[Date]=[LandUses].[Date]"},
    {"[Species]", "[Plots]", " AND [Plots].[PlotNumber]=[Species].[PlotNumber]"},
    {"[Species]", "[Releves]",
     " AND [Releves].[PlotNumber]=[Species].[PlotNumber] AND [Releves].[Date]=[Species].[Date]"},
    {"[Species]", "[Habitats]",
     " AND [Habitats].[PlotNumber]=[Species].[PlotNumber] AND [Habitats].[Date]=[Species].[Date]"},
    {"[Species]", "[LandUses]",
     " AND [LandUses].[PlotNumber]=[Species].[PlotNumber] AND [LandUses].[Date]=[Species].[Date]"},
    {"[Species]", "[Specimens]", " AND [Specimens].[CollectionNumber]=[Species].[CollectionNumber]"},
    {"[Species]", "[Taxa]", " AND [Taxa].[SpeciesName]=[Species].[SpeciesName]"},
    {"[Species]", "[Genera]", " AND [Taxa].[Genus]=[Genera].[Genus]"},
    {"[Species]", "[Families]",
     " AND [Species].[SpeciesName]=[Taxa].[SpeciesName] AND [Genera].[Family]=[Families].[Family]"},
    {"[Species]", "[Orders]", " AND [Families].[Order]=[Orders].[Order]"},
    {"[Species]", "[Observatories]",
     " AND [Species].[PlotNumber]=[Plots].[PlotNumber] AND [Plots].[KavObs]=[Observatories].[ObservatoryID]"},
    {"[Individuals]", "[Plots]", " AND [Individuals].[PlotNumber]=[Plots].[PlotNumber]"},
    {"[Individuals]", "[Species]",
     " AND [Individuals].[PlotNumber]=[Species].[PlotNumber] AND [Individuals].[Date]=[Species].[Date]"
     " AND [Individuals].[SpeciesName]=[Species].[SpeciesName]"},
    {"[Individuals]", "[Releves]",
     " AND [Individuals].[PlotNumber]=[Releves].[PlotNumber] AND [Individuals].[Date]=[Releves].[Date]"},
    {"[Individuals]", "[Habitats]",
     " AND [Individuals].[PlotNumber]=[Habitats].[PlotNumber] AND [Individuals].[Date]=[Habitats].[Date]"},
    {"[Individuals]", "[LandUses]",
     " AND [Individuals].[PlotNumber]=[LandUses].[PlotNumber] AND [Individuals].[Date]=[LandUses].[Date]"},
    {"[Individuals]", "[Taxa]", " AND [Individuals].[SpeciesName]=[Taxa].[SpeciesName]"},
    {"[Individuals]", "[Genera]", " AND [Taxa].[Genus]=[Genera].[Genus]"},
    {"[Individuals]", "[Families]", " AND [Genera].[Family]=[Families].[Family]"},
    {"[Individuals]", "[Orders]", " AND [Families].[Order]=[Orders].[Order]"},
    {"[Individuals]", "[Observatories]",
     " AND [Individuals].[PlotNumber]=[Plots].[PlotNumber] AND [Plots].[KavObs]=[Observatories].[ObservatoryID]"},
    {"[Specimens]", "[Species]", " AND [Species].[CollectionNumber]=[Specimens].[CollectionNumber]"},
    {"[Specimens]", "[Plots]", " AND [Plots].[PlotNumber]=[Species].[PlotNumber]"},
    {"[Specimens]", "[Releves]",
     " AND [Releves].[PlotNumber]=[Species].[PlotNumber] AND [Releves].[Date]=[Species].[Date]"},
    {"[Specimens]", "[Habitats]", " AND [Habitats].[PlotNumber]=[Species].[PlotNumber]"},
    {"[Specimens]", "[LandUses]", " AND [LandUses].[PlotNumber]=[Species].[PlotNumber]"},
    {"[Specimens]", "[Taxa]", " AND [Taxa].[SpeciesName]=[Specimens].[SpeciesName]"},
    {"[Specimens]", "[Genera]", " AND [Specimens].[Genus]=[Genera].[Genus]"},
    {"[Specimens]", "[Families]", " AND [Genera].[Family]=[Families].[Family]"},
    {"[Specimens]", "[Orders]", " AND [Families].[Order]=[Orders].[Order]"},
    {"[Specimens]", "[Observatories]",
     " AND [Species].[PlotNumber]=[Plots].[PlotNumber] AND [Plots].[KavObs]=[Observatories].[ObservatoryID]"},
    {"[Specimens]", "[Literature]",
     " AND [Specimens].[CollectionNumber]=[SpecimensLiterature].[CollectionNumber]"
     " AND [Specimens].[ChangeDate]=[SpecimensLiterature].[ChangeDate]"
     " AND [SpecimensLiterature].[LiteratureCode]=[Literature].[LiteratureCode]"},
    {"[Taxa]", "[Genera]", " AND [Taxa].[Genus]=[Genera].[Genus]"},
    {"[Taxa]", "[Families]", " AND [Genera].[Family]=[Families].[Family]"},
    {"[Taxa]", "[Orders]", " AND [Families].[Order]=[Orders].[Order]"},
    {"[Taxa]", "[Literature]",
     " AND [Taxa].[SpeciesName]=[TaxaLiterature].[SpeciesName] AND [TaxaLiterature].[LiteratureCode]=[Literature].[LiteratureCode]"},
    {"[Taxa]", "[Distributions]",
     " AND [Taxa].[SpeciesName]=[TaxaDistributions].[SpeciesName] AND [TaxaDistributions].[DistributionCode]=[Distributions].[DistributionCode]"},
    {"[Genera]", "[Families]", " AND [Genera].[Family]=[Families].[Family]"},
    {"[Genera]", "[Orders]",
     " AND [Genera].[Family]=[Families].[Family] AND [Families].[Order]=[Orders].[Order]"},
    {"[Families]", "[Orders]", " AND [Families].[Order]=[Orders].[Order]"},
    {"[Observatories]", "[Plots]", " AND [Observatories].[ObservatoryID]=[Plots].[KavObs]"},
    {"[Observatories]", "[Species]", " AND [Plots].[PlotNumber]=[Species].[PlotNumber]"},
    {"[Observatories]", "[Taxa]", " AND [Taxa].[SpeciesName]=[Species].[SpeciesName]"},
    {"[Observatories]", "[Genera]", " AND [Taxa].[Genus]=[Genera].[Genus]"},
    {"[Observatories]", "[Families]", " AND [Genera].[Family]=[Families].[Family]"},
    {"[Observatories]", "[Orders]", " AND [Families].[Order]=[Orders].[Order]"},
    {"[LowerPlants]", "[Plots]", " AND [LowerPlants].[PlotNumber]=[Plots].[PlotNumber]"},
    {"[LowerPlants]", "[Releves]",
     " AND [LowerPlants].[PlotNumber]=[Releves].[PlotNumber] AND [LowerPlants].[Date]=[Releves].[Date]"},
    {"[LowerPlants]", "[Observatories]",
     " AND [LowerPlants].[PlotNumber]=[Plots].[PlotNumber] AND [Plots].[KavObs]=[Observatories].[ObservatoryID]"},
};

// Own tables that the tool lists alone, without links.
const char* const kUnlinkedOwnTables[] = {
    "[Synonyms]", "[Photographs]", "[WorkNames]", "[ResponsiblePersons]", "[Fieldbooks]",
    "[Countries]", "[AdministrationUnits]", "[TypesOfPlots]", "[Landscapes]",
    "[LndscpElements]", "[SmallscaleElements]", "[SlopeElements]", "[Orders]", "[Literature]",
    "[Authors]", "[Endemism]", "[Distributions]", "[Substitutes]", "[PlantFormations]",
    "[SpecVegPatterns]", "[Colours]",
};

// Tells a table with join rules from one that kUnlinkedOwnTables may still accept. It looks at the
// own column only: [Orders] is the target of many rows but owns none, so the answer for it is
// false.
bool HasLinkRules(const QString& own)
{
    for (const Link& l : kLinks)
        if (own == QLatin1String(l.own))
            return true;
    return false;
}

} // namespace

// Both options on give 4, distinct alone 2, frequency alone 3, neither 1. ReadRows and
// WriteHeadings branch on these numbers.
int ModeOf(bool distinct, bool frequency)
{
    return distinct ? (frequency ? 4 : 2) : (frequency ? 3 : 1);
}

// Each added table is visible to the rows below, so one pass completes a whole chain. For the own
// table [Species] and the list "[Orders],[Species]" the first row adds [Families], the next sees
// it and adds [Genera], the next adds [Taxa], giving
// "[Orders],[Species],[Families],[Genera],[Taxa]".
QString AddBridgingTables(const QString& ownTable, QString from)
{
    for (const Bridge& b : kBridges) {
        if (ownTable != QLatin1String(b.own))
            continue;
        // The brackets belong to the search text and keep the match exact: "[Literature]" is not
        // found inside "[TaxaLiterature]". The second test keeps a table that is already listed
        // from being named twice.
        if (from.contains(QLatin1String(b.ifTable)) && !from.contains(QLatin1String(b.add)))
            from += "," + QLatin1String(b.add);
    }
    return from;
}

// Tables appear in the order of their first field, and the own table follows if no field named it.
// A computed field has no column but still brings in its table. Fields of [Observatories] and
// [Plots] with the own table [Releves] give "[Observatories],[Plots],[Releves]", and no bridge is
// needed.
QString FromList(const std::vector<ChosenField>& fields, const QString& ownTable)
{
    QString from;
    for (const ChosenField& f : fields)
        if (!from.contains(f.table))
            from += f.table + ",";
    from.chop(1);
    if (!from.contains(ownTable))
        from += "," + ownTable;
    // With no field tables the list is still empty when the own table is appended with its comma,
    // so that leading comma is taken off again.
    if (from.startsWith(','))
        from.remove(0, 1);
    return AddBridgingTables(ownTable, from);
}

// Expects the FROM list with its bridging tables already added; without them the rows for those
// tables would not match and the chain of joins would have gaps. The result true only says that
// the own table is known. A listed table without a rule for this own table is passed over silently
// and shows up in UnlinkedTables.
bool LinkConditions(const QString& ownTable, const QString& from, QString& links)
{
    // The parameter is output only, so conditions from an earlier call cannot leak into this
    // query.
    links.clear();
    if (!HasLinkRules(ownTable)) {
        for (const char* t : kUnlinkedOwnTables)
            if (ownTable == QLatin1String(t))
                return true;
        return false;
    }
    for (const Link& l : kLinks) {
        if (ownTable != QLatin1String(l.own) || !from.contains(QLatin1String(l.ifTable)))
            continue;
        // For the own table [Plots] with [Species] and [Releves] both listed, the longer text also
        // equates the dates. With the plot number alone, every species record would be paired with
        // every relevé of its plot, whatever the date.
        if (l.withTable && from.contains(QLatin1String(l.withTable)))
            links += QLatin1String(l.textWith);
        else
            links += QLatin1String(l.text);
    }
    return true;
}

// Treats tables as nodes and equations as connections, and walks from the own table. With the own
// table [Taxa] and the list "[Plots],[Taxa]" no rule applies, the links are empty, only [Taxa] is
// reached and [Plots] is returned. Only the link text counts: a join written in the user's filter
// is not seen here.
QStringList UnlinkedTables(const QString& ownTable, const QString& from, const QString& links)
{
    // Every equation "[A].[x]=[B].[y]" joins A and B; the tables reached from the own
    // table are linked.
    std::map<QString, std::set<QString>> joins;
    static const QRegularExpression equation(
        QStringLiteral(R"((\[[^\]]+\])\.\[[^\]]+\]\s*=\s*(\[[^\]]+\])\.\[[^\]]+\])"));
    for (auto it = equation.globalMatch(links); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Entered in both directions, because the rules write an equation with either table first
        // and the walk must be able to cross it both ways.
        joins[m.captured(1)].insert(m.captured(2));
        joins[m.captured(2)].insert(m.captured(1));
    }
    std::set<QString> reached{ownTable};
    std::vector<QString> queue{ownTable};
    while (!queue.empty()) {
        const QString t = queue.back();
        queue.pop_back();
        // A table enters the queue only when it is new in the reached set, so it is visited once
        // and circular joins end the walk too.
        for (const QString& next : joins[t])
            if (reached.insert(next).second)
                queue.push_back(next);
    }
    QStringList unlinked;
    for (const QString& t : from.split(',', Qt::SkipEmptyParts))
        if (!reached.count(t.trimmed()))
            unlinked << t.trimmed();
    return unlinked;
}

// At least one field must have a column, otherwise the select list and the ORDER BY part stay
// empty and the text is no valid statement. The text is finished even when knownTable is false,
// then without links, so the caller has to look at that flag before opening the query.
Query BuildQuery(const std::vector<ChosenField>& fields, const QString& ownTable,
                 const QString& qualifiedFilter, bool distinct)
{
    Query q;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].column.isEmpty())
            continue;
        const QString qualified = fields[i].table + "." + fields[i].column;
        // The alias takes the position among all chosen fields, computed ones included. If the
        // second of three fields is computed, the aliases are F0 and F2, so a number always
        // matches the field's index.
        q.selectList += qualified + " AS " + QString("F%1").arg(i) + ",";
        q.plainList += qualified + ",";
    }
    q.selectList.chop(1);
    q.plainList.chop(1);
    q.fromList = FromList(fields, ownTable);
    q.text = (distinct ? "SELECT DISTINCT " : "SELECT ") + q.selectList + " FROM " + q.fromList;
    // The parentheses keep an OR in the filter apart from the links; AND binds tighter, so without
    // them the links would apply only to the last alternative. WHERE 1 is true for every record
    // and gives the " AND " texts something to follow when there is no filter.
    q.text += qualifiedFilter.isEmpty() ? QString(" WHERE 1") : " WHERE (" + qualifiedFilter + ")";
    q.knownTable = LinkConditions(ownTable, q.fromList, q.links);
    q.text += q.links;
    // Sorting by the chosen columns in their order brings equal records next to each other. The
    // distinct and frequency layouts depend on this, since they compare a record only with its
    // neighbours.
    q.text += " ORDER BY " + q.plainList;
    return q;
}

} // namespace lsf
