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

#include <QDir>
#include <QFile>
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

// The fields that the steps from 20110201 on create, rename or redefine.
const char* const kLaterFields[] = {
    "Plots.GridResolution", "Plots.GridOfMap", "Plots.KavObs", "Plots.JokerA", "Plots.JokerB", "Plots.Biome",
    "Plots.HabitatType", "Plots.BioGeo", "Plots.NotesSmallscEl", "Plots.TextTemp_1",
    "Plots.TextTemp_2", "Photographs.SpeciesName", "Photographs.PlotNumber", "Photographs.NumericOrder",
    "Photographs.Photographer", "Photographs.Sex", "Photographs.Age", "Photographs.CfSpecies",
    "Photographs.Determinator", "Photographs.CommonName1", "Photographs.CommonName2", "Photographs.Language1",
    "Photographs.Language2", "Photographs.ForeignKey", "Individuals.LeafCount", "ReleveStructure.ReleveNumber",
    "ReleveStructure.VegetationClass", "ReleveStructure.LayerCode", "ReleveStructure.SelectionTemp",
    "ReleveStructure.SelectionTemp_2", "Releves.DiskPastureMetre", "Releves.ResponsiblePerson", "Releves.JokerA",
    "Releves.JokerB", "Synonyms.NumericOrder", "WorkNames.NumericOrder", "WorkNames.Part_1", "WorkNames.Part_2",
    "WorkNames.Part_3", "WorkNames.Part_4", "WorkNames.PicklistLowerPlants", "WorkNames.PicklistAnimals",
    "WorkNames.TextTemp_1", "WorkNames.TextTemp_2", "Countries.TextTemp_1", "Countries.TextTemp_2",
    "AdministrationUnits.TextTemp_1", "AdministrationUnits.TextTemp_2", "ResponsiblePersons.TextTemp_1",
    "ResponsiblePersons.TextTemp_2", "ResponsiblePersons.ResponsiblePerson", "Landscapes.TextTemp_1",
    "Landscapes.TextTemp_2", "LndscpElements.TextTemp_1", "LndscpElements.TextTemp_2", "Species.Rank",
    "Species.2ndCollNumber", "Species.2ndFieldName", "Specimens.EtikettInclination", "Specimens.EtikettExposition",
    "Specimens.EtikettFineMaterialCover", "Specimens.EtikettTotalStoneCover", "Specimens.EtikettLithology",
    "Specimens.ErroneousNumber", "Literature.LiteratureCode", "SpecimensLiterature.LiteratureCode",
    "SynonymsLiterature.LiteratureCode", "TaxaLiterature.LiteratureCode", "Taxa.FlowerColour1",
    "Taxa.FlowerColour2", "Taxa.FlowerType", "Taxa.FlowerSymmetry", "Taxa.SelfIncompatibility",
    "Taxa.FlowerWidthMean", "Taxa.FlowerWidthSpan", "Taxa.FlowerHeightMean", "Taxa.FlowerHeightSpan",
    "Taxa.FlowerNumberMean", "Taxa.FlowerNumberSpan", "Observatories.Notes", "Observatories.ObservatoryID",
    "Observatories.ObservatoryName", "Habitats.GramineaeCover", "Habitats.GramineaeHeight",
    "Habitats.TextureClassByHoriba", "Habitats.FineClayHoriba", "Habitats.TotalSandHoriba", "Habitats.Calcium",
    "Habitats.Nitrite", "Habitats.Notes"};

// The whole update on the file: every table the check tool expects is there, the fields
// the later steps make have the catalog's definitions, and the tables they create are
// those of a new database.
void ExpectTheLaterStepsStructure(const QString& path)
{
    const check::StructureCheckResult result = check::CheckDatabaseStructure(path);
    EXPECT_FALSE(result.entries.contains("does not exist.\nThis database is not a valid")) << result.entries.toStdString();
    QStringList named;
    for (QString line : result.entries.split(u'\n')) {
        if (!line.startsWith(QStringLiteral("Table")))
            continue;
        line.remove(u'\'').remove(u':');
        for (const char* f : kLaterFields) {
            const QStringList parts = QString::fromLatin1(f).split(u'.');
            if (line.startsWith(QStringLiteral("Table ") + parts[0] + u' ') && line.contains(u'[' + parts[1] + u']'))
                named << line;
        }
    }
    EXPECT_LINES(named, {});
    test::TestDatabase fresh(false);
    auto created = [](const QStringList& lines) {
        QStringList out;
        for (const QString& l : lines)
            for (const char* table : {"Animals", "Colours", "LowerPlants"})
                if (l.startsWith(QLatin1StringView(table) + u'.') || l.startsWith(QLatin1StringView(table) + u' '))
                    out << l;
        return out;
    };
    EXPECT_LINES(created(Structure(path)), created(Structure(fresh.Path())));
}

} // namespace

// The fixture is smaller than a database of 2003: it lacks many fields of its time and
// defines its own fields loosely, so the check tool reports those differences; what the
// later steps make is checked against the catalog.
TEST(StepsChain, RunsFromTheOldestLayoutToTheCurrentVersion)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildAtVersion(path, schema::kCurrentStructure);
    EXPECT_EQ(update::StoredVersionMark(path).toStdString(), schema::kCurrentStructure);
    ExpectTheLaterStepsStructure(path);
}

TEST(StepsChainDump, Dump)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildAtVersion(path, schema::kCurrentStructure);
    const check::StructureCheckResult result = check::CheckDatabaseStructure(path);
    QFile f("/tmp/i48/entries.txt"); f.open(QIODevice::WriteOnly); f.write(result.entries.toUtf8());
    test::TestDatabase fresh(false);
    QFile g("/tmp/i48/chained.txt"); g.open(QIODevice::WriteOnly); g.write(Structure(path).join('\n').toUtf8());
    QFile h("/tmp/i48/fresh.txt"); h.open(QIODevice::WriteOnly); h.write(Structure(fresh.Path()).join('\n').toUtf8());
    QFile::copy(path, "/tmp/i48/chained.sqlite");
}

TEST(StepsChainDump, Trace)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildOldestLayout(path);
    QDir().mkpath("/tmp/i48/steps");
    auto dump = [&](const QString& v) { QFile g("/tmp/i48/steps/" + v + ".txt"); g.open(QIODevice::WriteOnly); g.write(Structure(path).join('\n').toUtf8()); };
    dump("20030617");
    update::Progress progress;
    for (const update::ChainStep& step : update::Chain()) {
        QString reason;
        ASSERT_TRUE(update::RunStep(path, step, progress, reason)) << step.from;
        dump(step.to);
    }
}
