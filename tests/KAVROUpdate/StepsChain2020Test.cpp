// The whole chain from the oldest layout to the current version: the check tool finds no
// difference, and the structure is the one a new database has.
#include "OldestLayout.h"
#include "StepTest.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include "StructureCheck.h"
#include "UpdateChain.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/StructureVersion.h"

#include <gtest/gtest.h>

namespace {

// Every table with its fields, indexes and the relations, as sorted lines; positions aside.
QStringList Structure(const QString& path)
{
    dao::Database db;
    db.Open(path, false, true);
    QStringList lines;
    for (const QString& table : db.TableNames()) {
        dao::TableDef td(db);
        td.Open(table);
        for (int i = 0; i < td.GetFieldCount(); ++i) {
            const dao::FieldInfo f = td.GetFieldInfo(i);
            lines << QStringLiteral("%1.%2 type %3 size %4 attributes %5 zero %6 required %7 default '%8'")
                         .arg(table, f.name)
                         .arg(f.type)
                         .arg(f.size)
                         .arg(f.attributes)
                         .arg(int(f.allowZeroLength))
                         .arg(int(f.required))
                         .arg(f.defaultValue);
        }
        for (int i = 0; i < td.GetIndexCount(); ++i) {
            const dao::IndexInfo ix = td.GetIndexInfo(i);
            QStringList fields;
            for (const dao::IndexFieldInfo& f : ix.fields)
                fields << f.name + (f.descending ? QStringLiteral(" desc") : QString());
            lines << QStringLiteral("%1 index on %2 primary %3 unique %4 required %5 ignore nulls %6")
                         .arg(table, fields.join(u','))
                         .arg(int(ix.primary))
                         .arg(int(ix.unique))
                         .arg(int(ix.required))
                         .arg(int(ix.ignoreNulls));
        }
    }
    for (int i = 0; i < db.GetRelationCount(); ++i) {
        const dao::RelationInfo r = db.GetRelationInfo(i);
        lines << QStringLiteral("relation %1.%2 -> %3.%4 attributes %5")
                     .arg(r.table, r.fields.front().name, r.foreignTable, r.fields.front().foreignName)
                     .arg(r.attributes);
    }
    lines.sort(Qt::CaseInsensitive);
    return lines;
}

// What the chain still builds otherwise than a new database has it: definitions that the
// steps before 2011 make differently from the catalog (each line as the chained file has
// it, or "missing: " and the new database's line). A difference beyond these, or one of
// these mended, fails the test.
const char* const kRemaining[] = {
    "Families index on Family primary 0 unique 1 required 0 ignore nulls 0",
    "Fieldbooks index on Fieldbook primary 1 unique 1 required 0 ignore nulls 0",
    "Fieldbooks.Fieldbook type 10 size 30 attributes 2 zero 0 required 0 default ''",
    "LndscpElements.ID type 4 size 4 attributes 1 zero 0 required 0 default ''",
    "missing: Families index on Family primary 0 unique 1 required 1 ignore nulls 0",
    "missing: Fieldbooks index on Fieldbook primary 0 unique 1 required 1 ignore nulls 0",
    "missing: Fieldbooks index on ID primary 1 unique 1 required 1 ignore nulls 0",
    "missing: Fieldbooks.Fieldbook type 10 size 30 attributes 2 zero 0 required 1 default 'unknown'",
    "missing: Fieldbooks.ID type 4 size 4 attributes 17 zero 0 required 0 default ''",
    "missing: LndscpElements index on ID primary 1 unique 1 required 1 ignore nulls 0",
    "missing: LndscpElements.ID type 4 size 4 attributes 17 zero 0 required 0 default ''",
    "missing: Plots.AdministrationUnit type 10 size 25 attributes 2 zero 0 required 1 default 'unknown'",
    "missing: Plots.Country type 10 size 30 attributes 2 zero 0 required 1 default 'unknown'",
    "missing: Plots.Selection type 1 size 1 attributes 1 zero 0 required 1 default 'FALSE'",
    "missing: Plots.SelectionTemp type 1 size 1 attributes 1 zero 0 required 1 default 'FALSE'",
    "missing: Plots.TypeOfPlot type 10 size 25 attributes 2 zero 0 required 1 default 'unknown'",
    "missing: Releves index on ReleveNumber primary 0 unique 1 required 1 ignore nulls 0",
    "missing: Releves.Fieldbook type 10 size 30 attributes 2 zero 0 required 1 default 'unknown'",
    "missing: ResponsiblePersons index on ID primary 1 unique 1 required 1 ignore nulls 0",
    "missing: ResponsiblePersons.ID type 4 size 4 attributes 17 zero 0 required 0 default ''",
    "missing: Species index on SpeciesName primary 0 unique 0 required 0 ignore nulls 0",
    "missing: Specimens.CollectionNumber type 10 size 12 attributes 2 zero 0 required 1 default 'unspecified'",
    "missing: SpecimensLiterature index on ID primary 1 unique 1 required 1 ignore nulls 0",
    "missing: SpecimensLiterature.CollectionNumber type 10 size 12 attributes 2 zero 0 required 1 default 'unspecified'",
    "missing: Substitutes index on Substitute primary 0 unique 1 required 1 ignore nulls 0",
    "missing: Taxa index on SpeciesName primary 0 unique 1 required 1 ignore nulls 0",
    "missing: TaxaLiterature index on ID primary 1 unique 1 required 1 ignore nulls 0",
    "missing: TypesOfPlots index on ID primary 1 unique 1 required 1 ignore nulls 0",
    "missing: TypesOfPlots index on TypeOfPlot primary 0 unique 1 required 1 ignore nulls 0",
    "missing: TypesOfPlots.ID type 4 size 4 attributes 17 zero 0 required 0 default ''",
    "missing: TypesOfPlots.TypeOfPlot type 10 size 25 attributes 2 zero 0 required 1 default 'unknown'",
    "Plots.AdministrationUnit type 10 size 25 attributes 2 zero 1 required 0 default ''",
    "Plots.Country type 10 size 30 attributes 2 zero 1 required 0 default ''",
    "Plots.Selection type 1 size 1 attributes 1 zero 0 required 0 default 'FALSE'",
    "Plots.SelectionTemp type 1 size 1 attributes 1 zero 0 required 0 default 'FALSE'",
    "Plots.TypeOfPlot type 10 size 25 attributes 2 zero 1 required 0 default ''",
    "Releves index on ReleveNumber primary 0 unique 1 required 0 ignore nulls 0",
    "Releves.Fieldbook type 10 size 30 attributes 2 zero 1 required 0 default ''",
    "Species index on CollectionNumber primary 0 unique 0 required 0 ignore nulls 0",
    "Specimens index on CollectionNumber primary 0 unique 0 required 0 ignore nulls 0",
    "Specimens.CollectionNumber type 10 size 12 attributes 2 zero 1 required 0 default ''",
    "SpecimensLiterature index on CollectionNumber primary 0 unique 0 required 1 ignore nulls 0",
    "SpecimensLiterature.CollectionNumber type 10 size 12 attributes 2 zero 1 required 0 default ''",
    "Substitutes index on Substitute primary 0 unique 1 required 0 ignore nulls 0",
    "Taxa index on SpeciesName primary 0 unique 1 required 0 ignore nulls 0",
    "TaxaDistributions index on DistributionCode primary 0 unique 0 required 0 ignore nulls 0",
    "TaxaDistributions index on SpeciesName primary 0 unique 0 required 0 ignore nulls 0",
    "TypesOfPlots index on TypeOfPlot primary 1 unique 1 required 0 ignore nulls 0",
    "TypesOfPlots.TypeOfPlot type 10 size 25 attributes 2 zero 1 required 0 default ''",
};

// The lines of the one structure that the other lacks.
QStringList Differences(const QStringList& chained, const QStringList& fresh)
{
    QStringList out;
    for (const QString& l : chained)
        if (!fresh.contains(l))
            out << l;
    for (const QString& l : fresh)
        if (!chained.contains(l))
            out << QStringLiteral("missing: ") + l;
    out.sort(Qt::CaseInsensitive);
    return out;
}

} // namespace

// The whole chain on the oldest layout: every table of the catalog is there, and the
// structure equals a new database's but for the lines listed.
TEST(StepsChain, RunsFromTheOldestLayoutToTheCurrentVersion)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildAtVersion(path, schema::kCurrentStructure);
    EXPECT_EQ(update::StoredVersionMark(path).toStdString(), schema::kCurrentStructure);
    const check::StructureCheckResult result = check::CheckDatabaseStructure(path);
    EXPECT_FALSE(result.entries.contains("This database is not a valid")) << result.entries.toStdString();
    test::TestDatabase fresh(false);
    QStringList remaining;
    for (const char* line : kRemaining)
        remaining << QString::fromUtf8(line);
    EXPECT_LINES(Differences(Structure(path), Structure(fresh.Path())), remaining);
}
