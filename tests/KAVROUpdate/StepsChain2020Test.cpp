// The whole chain from the oldest layout to the current version: the check tool finds no
// difference, and the structure is the one a new database has.
#include "OldestLayout.h"
#include "StepTest.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include "CatalogConformity.h"
#include "StructureCheck.h"
#include "UpdateChain.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/TableDef.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SqlQuery.h"
#include "schema/StructureVersion.h"
#include "services/StammDatenFunktionen.h"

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

// The whole chain on the oldest layout: every table of the catalog is there, the check
// tool finds no error, and the structure equals a new database's.
TEST(StepsChain, RunsFromTheOldestLayoutToTheCurrentVersion)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildAtVersion(path, schema::kCurrentStructure);
    EXPECT_EQ(update::StoredVersionMark(path).toStdString(), schema::kCurrentStructure);
    const check::StructureCheckResult result = check::CheckDatabaseStructure(path);
    EXPECT_FALSE(result.entries.contains("This database is not a valid")) << result.entries.toStdString();
    EXPECT_EQ(result.errorCount, 0) << result.entries.toStdString();
    test::TestDatabase fresh(false);
    EXPECT_LINES(Differences(Structure(path), Structure(fresh.Path())), QStringList());
}

namespace {

void Loosen(dao::Database& db, const char* table, const char* field)
{
    dao::TableDef td(db);
    td.Open(QString::fromLatin1(table));
    dao::FieldInfo f = td.GetFieldInfo(QString::fromLatin1(field));
    f.allowZeroLength = true;
    f.required = false;
    f.defaultValue.clear();
    td.AlterField(f.name, f);
}

// The new index first: the relations on the field need one of them.
void ReplaceIndex(dao::Database& db, const char* table, const char* name, dao::IndexInfo ix)
{
    dao::TableDef td(db);
    td.Open(QString::fromLatin1(table));
    td.CreateIndex(ix);
    td.DeleteIndex(QString::fromLatin1(name));
}

class CatalogConformity : public test::StepTest {};

} // namespace

// The catalog's definitions taken at the chain's end: loose fields, indexes of other
// properties, a missing or plain counter and a plain index of a field the catalog does not
// index are mended; a change the rows refuse is undone and named; a database of the
// current structure is left exactly as it is.
TEST_F(CatalogConformity, MendsWhatTheRowsAllowAndNamesTheRest)
{
    test::TestDatabase fresh(false);
    const QStringList before = Structure(fresh.Path());
    {
        dao::Database db;
        db.Open(fresh.Path());
        EXPECT_EQ(update::ConformToCatalog(db), QStringList());
    }
    ASSERT_EQ(Structure(fresh.Path()), before);

    const QString path = Path();
    ASSERT_TRUE(QFile::copy(fresh.Path(), path));
    {
        dao::Database db;
        db.Open(path);
        // Two loose fields of one table are filled by one statement before they are conformed.
        Loosen(db, "Plots", "Country");
        Loosen(db, "Plots", "AdministrationUnit");
        Loosen(db, "TypesOfPlots", "TypeOfPlot");
        db.Execute("INSERT INTO [Plots] ([PlotNumber],[Country],[AdministrationUnit]) VALUES ('P1',NULL,NULL)");
        db.Execute("INSERT INTO [Countries] ([Country]) VALUES ('Namibia')");
        db.Execute("INSERT INTO [Plots] ([PlotNumber],[Country]) VALUES ('P3','Namibia')");
        // An empty type beside "unknown": the filled default would be a duplicate key.
        db.Execute("INSERT INTO [TypesOfPlots] ([TypeOfPlot]) SELECT 'unknown' "
                   "WHERE NOT EXISTS (SELECT 1 FROM [TypesOfPlots] WHERE [TypeOfPlot]='unknown')");
        db.Execute("INSERT INTO [TypesOfPlots] ([TypeOfPlot]) VALUES ('')");
        dao::IndexInfo loose;
        loose.name = QStringLiteral("LooseSpeciesName");
        loose.fields = {{QStringLiteral("SpeciesName"), false}};
        loose.unique = true;
        ReplaceIndex(db, "Taxa", "SpeciesName", loose);
        {
            dao::TableDef td(db);
            td.Open(QStringLiteral("Plots"));
            dao::IndexInfo extra;
            extra.name = QStringLiteral("Locality");
            extra.fields = {{QStringLiteral("Locality"), false}};
            td.CreateIndex(extra);
            // A plain number in place of the counter.
            td.Close();
            td.Open(QStringLiteral("Countries"));
            dao::FieldInfo id = td.GetFieldInfo(QStringLiteral("ID"));
            id.attributes = dao::dbFixedField;
            td.AlterField(id.name, id);
        }
        db.Execute("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('A')");
        db.Execute("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('B')");
        {
            dao::TableDef td(db);
            td.Open(QStringLiteral("Observatories"));
            for (int i = td.GetIndexCount() - 1; i >= 0; --i)
                if (td.GetIndexInfo(i).fields.front().name == QLatin1StringView("ID"))
                    td.DeleteIndex(td.GetIndexInfo(i).name);
            td.DeleteField(QStringLiteral("ID"));
        }
        EXPECT_EQ(update::ConformToCatalog(db), QStringList{"TypesOfPlots.TypeOfPlot"});
    }
    QStringList mended = before;
    mended.removeIf([](const QString& l) { return l.startsWith("TypesOfPlots.TypeOfPlot "); });
    mended << "TypesOfPlots.TypeOfPlot type 10 size 25 attributes 2 zero 1 required 0 default ''";
    mended.sort(Qt::CaseInsensitive);
    EXPECT_LINES(Structure(path), mended);
    EXPECT_EQ(Rows("SELECT PlotNumber || '=' || Country || '/' || AdministrationUnit FROM Plots ORDER BY PlotNumber"),
              (QStringList{"P1=unknown/unknown", "P3=Namibia/unknown"}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TypesOfPlots WHERE TypeOfPlot=''"), QStringList{"1"});
    EXPECT_EQ(Rows("SELECT ObservatoryID || ID FROM Observatories ORDER BY ID"),
              (QStringList{"unknown1", "A2", "B3"}));
}

namespace {

// "table.field n" for each required field of the file that holds Null in n rows.
QStringList RequiredNulls(dao::Database& db)
{
    QStringList out;
    for (const QString& table : db.TableNames()) {
        dao::TableDef td(db);
        td.Open(table);
        for (int i = 0; i < td.GetFieldCount(); ++i) {
            const dao::FieldInfo f = td.GetFieldInfo(i);
            if (!f.required)
                continue;
            const QString n = schema::test::Rows(db, QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [%2] IS NULL")
                                                         .arg(table, f.name))
                                  .value(0);
            if (n != QLatin1StringView("0"))
                out << table + u'.' + f.name + u' ' + n;
        }
    }
    return out;
}

// The tables whose fields the structure lists in another order than the stored table.
QStringList FieldOrderDifferences(dao::Database& db)
{
    QStringList out;
    for (const QString& table : db.TableNames()) {
        dao::TableDef td(db);
        td.Open(table);
        QStringList listed;
        for (int i = 0; i < td.GetFieldCount(); ++i)
            listed << td.GetFieldInfo(i).name;
        const QStringList stored =
            schema::test::Rows(db, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
        if (listed != stored)
            out << table + QStringLiteral(": ") + listed.join(u',') + QStringLiteral(" / ") + stored.join(u',');
    }
    return out;
}

} // namespace

// Rows carried from the old layout, one in each table that the steps leave empty before the
// selection marks: at the chain's end no required field holds Null in any of them, the
// structure lists every table's fields in the stored order, and a carried plot and species
// record can be copied as the main program copies them.
TEST(StepsChain, CarriedRowsHoldAValueInEveryRequiredField)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::CopyFixtureAt("20070809", path);
    QStringList empty;
    {
        dao::Database db;
        db.Open(path);
        for (const QString& table : db.TableNames()) {
            if (schema::test::Rows(db, QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table)).value(0) != "0")
                continue;
            // The individuals' co-ordinates have no default, and the taxa's literature needs
            // a literature record.
            const QString row = table == QLatin1StringView("Individuals")
                                    ? QStringLiteral("([Abscissa],[Ordinate]) VALUES (1,2)")
                                : table == QLatin1StringView("TaxaLiterature")
                                    ? QStringLiteral("([LiteratureCode]) SELECT min([LiteratureCode]) FROM [Literature]")
                                    : QStringLiteral("DEFAULT VALUES");
            try {
                db.Execute(QStringLiteral("INSERT INTO [%1] %2").arg(table, row));
            } catch (const dao::Error& e) {
                empty << table + QStringLiteral(": ") + e.Description();
            }
        }
    }
    EXPECT_LINES(empty, QStringList());
    bool from = false;
    for (const update::ChainStep& step : update::Chain()) {
        from = from || QLatin1StringView(step.from) == QLatin1StringView("20070809");
        if (!from)
            continue;
        QString reason;
        ASSERT_TRUE(test::RunStepFrom(path, QString::fromLatin1(step.from), reason)) << step.from << ": "
                                                                                     << reason.toStdString();
    }
    ASSERT_EQ(update::StoredVersionMark(path).toStdString(), schema::kCurrentStructure);
    {
        dao::Database db;
        db.Open(path, false, true);
        EXPECT_LINES(RequiredNulls(db), QStringList());
        EXPECT_LINES(FieldOrderDifferences(db), QStringList());
    }

    host->ClearMessages();
    dao::SetCurrentDatabasePath(path);
    CPlotsSet plots;
    plots.m_strFilter = QStringLiteral("[PlotNumber]='P2'");
    plots.Open();
    ASSERT_FALSE(plots.IsEOF());
    CPlotsSet plotWork;
    EXPECT_FALSE(CStammDatenFunktionen::CopyCurrentRecord(plots, plotWork).isEmpty());
    plots.Close();
    CSpeciesSet species;
    species.m_strFilter = QStringLiteral("[PlotNumber]='P2'");
    species.Open();
    ASSERT_FALSE(species.IsEOF());
    CSpeciesSet speciesWork;
    EXPECT_FALSE(CStammDatenFunktionen::CopyCurrentRecord(species, speciesWork).isEmpty());
    species.Close();
    EXPECT_LINES(host->Texts(), QStringList());
    dao::SetCurrentDatabasePath(QString::fromLatin1(dao::kNoDatabase));
}

// A plot of the oldest layout whose country has blanks around it names a term of the carried
// [Countries] exactly as the main program names it: the copy of the plot, which writes its
// texts trimmed, is stored, and the value is an entry of the country list as it is.
TEST(StepsChain, ACarriedCountryWithBlanksIsATermTheMainProgramNamesAndCopies)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildAtVersion(path, schema::kCurrentStructure);
    {
        dao::Database db;
        db.Open(path, false, true);
        EXPECT_LINES(schema::test::Rows(db, "SELECT [Country] FROM [Plots] WHERE [PlotNumber]='P1'"), {"Namibia"});
        EXPECT_LINES(schema::test::Rows(db, "SELECT [Country] FROM [Countries] WHERE [Country] IN ('Namibia', 'Namibia ', ' Namibia ')"),
                     {"Namibia"});
    }
    host->ClearMessages();
    dao::SetCurrentDatabasePath(path);
    CPlotsSet plots;
    plots.m_strFilter = QStringLiteral("[PlotNumber]='P1'");
    plots.Open();
    ASSERT_FALSE(plots.IsEOF());
    CPlotsSet work;
    const QString id = CStammDatenFunktionen::CopyCurrentRecord(plots, work);
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(plots.m_Country, "Namibia");
    plots.Close();
    EXPECT_LINES(host->Texts(), QStringList());
    dao::SetCurrentDatabasePath(QString::fromLatin1(dao::kNoDatabase));
}

// Codes of the oldest layout with a blank at one end, in the plot tables (plot P1, its
// species, soil and land-use records) or in their term tables (the terms of plot P2; where
// the old layout relates both, the change reaches the plot tables too): the chain runs to
// its end, and every carried value is its term's key.
TEST(StepsChain, CarriedCodesWithBlanksAtTheirEndsReachTheirTerms)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildOldestLayout(path);
    {
        dao::Database db;
        db.Open(path);
        for (const char* sql : {
                 "UPDATE PlotMain SET RegionCode='Kunene ', FieldBookCode='FB 2003 ', "
                 "TypeOfPlotCode=' permanent', GeomMorphCode='dune ' WHERE PNR='P1'",
                 "UPDATE CollMain SET WhoCode=' KB' WHERE FNRstrange='X1'",
                 "UPDATE CollMain SET WhoCode='JO ' WHERE Date='20030105'",
                 "UPDATE PlotSoil SET WhoCode=' KB', FieldBookCode='FB soil '",
                 "UPDATE PlotLandUse SET WhoCode='JO ', FieldBookCode=' unknown'",
                 "UPDATE Regions SET RegionCode=' Erongo' WHERE RegionCode='Erongo'",
                 "UPDATE WhoNames SET WhoCode='JO ' WHERE WhoCode='JO'",
                 "UPDATE FieldBook SET FieldBookCode='unknown ' WHERE FieldBookCode='unknown'",
                 "UPDATE TypesOfPlots SET TypeOfPlotCode='unknown ' WHERE TypeOfPlotCode='unknown'",
                 "UPDATE GeomMorphObjects SET GeomMorphCode=' pan' WHERE GeomMorphCode='pan'"})
            db.Execute(QString::fromLatin1(sql));
    }
    update::Progress progress;
    const update::ChainResult result = update::runUpdateChain(path, progress);
    ASSERT_EQ(result.outcome, update::ChainResult::Outcome::Done) << result.reason.toStdString();
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().last().startsWith("Done\n\nThe update has reset the settings of KAVROBase"))
        << host->Texts().last().toStdString();

    dao::Database db;
    db.Open(path, false, true);
    const struct {
        const char* select;
        QStringList rows;
    } cases[] = {
        {"SELECT PlotNumber, AdministrationUnit, TypeOfPlot, NotesLandscape FROM Plots "
         "WHERE PlotNumber IN ('P1', 'P2') ORDER BY PlotNumber",
         {"P1|Kunene|permanent|dune", "P2|Erongo|unknown|pan"}},
        {"SELECT PlotNumber, Date, ResponsiblePerson, Fieldbook FROM Releves WHERE PlotNumber IN ('P1', 'P2') "
         "ORDER BY PlotNumber, Date",
         {"P1|20030101|KB|FB 2003", "P2|20030102|JO|unknown", "P2|20030105|JO|unknown"}},
        // Each term once, as its key.
        {"SELECT AdministrationUnit FROM AdministrationUnits ORDER BY AdministrationUnit",
         {"Erongo", "Kunene", "unknown"}},
        {"SELECT ResponsiblePerson FROM ResponsiblePersons ORDER BY ResponsiblePerson", {"JO", "KB", "unknown"}},
        {"SELECT Fieldbook FROM Fieldbooks ORDER BY Fieldbook", {"FB 2003", "FB soil", "unknown"}},
        {"SELECT TypeOfPlot FROM TypesOfPlots ORDER BY TypeOfPlot", {"permanent", "unknown"}},
        {"SELECT DISTINCT Geomorphology FROM LndscpElements WHERE Geomorphology IN ('dune', 'pan') "
         "ORDER BY Geomorphology",
         {"dune", "pan"}},
    };
    for (const auto& c : cases)
        EXPECT_LINES(schema::test::Rows(db, QString::fromLatin1(c.select)), c.rows) << c.select;
}
