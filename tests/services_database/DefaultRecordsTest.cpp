// The default records: one list for new databases and for the completion of older ones.
#include "DatabaseFixture.h"

#include "schema/Catalog.h"
#include "services/StammDatenFunktionen.h"

using namespace dbtest;

namespace {

// Each entry is table, key field and value, joined by '|'. There are twenty-one entries for twenty
// tables, because Endemism has two default records.
const QStringList kDefaults = {
    "ResponsiblePersons|ResponsiblePerson|unknown", "Fieldbooks|Fieldbook|unknown",
    "Landscapes|EnglishTerm|unknown", "LndscpElements|EnglishTerm|unknown",
    "SmallscaleElements|EnglishTerm|unknown", "SlopeElements|EnglishTerm|unknown",
    "AdministrationUnits|AdministrationUnit|unknown", "Countries|Country|unknown",
    "TypesOfPlots|TypeOfPlot|unknown", "Endemism|Endemism|unknown",
    "Endemism|Endemism|not endemic", "Distributions|DistributionCode|unknown",
    "Literature|LiteratureCode|unknown", "Orders|Order|unknown", "Families|Family|unknown",
    "Genera|Genus|unknown", "PlantFormations|PlantFormation|unknown",
    "SpecVegPatterns|SpecVegPattern|unknown", "Observatories|ObservatoryID|unknown",
    "Colours|ColourTerm|unknown", "WorkNames|SpeciesName|unspecified"};

} // namespace

// The tests look at the records from two sides: Total finds missing or surplus rows, and
// SecondFields finds wrong contents beside the key.
class DefaultRecordsTest : public DatabaseTest {
protected:
    // Counts all rows of the twenty tables, not just the defaults, so a record added twice or
    // under another key changes the sum.
    int Total()
    {
        int n = 0;
        for (const char* t : {"ResponsiblePersons", "Fieldbooks", "Landscapes", "LndscpElements",
                              "SmallscaleElements", "SlopeElements", "AdministrationUnits",
                              "Countries", "TypesOfPlots", "Endemism", "Distributions",
                              "Literature", "Orders", "Families", "Genera", "PlantFormations",
                              "SpecVegPatterns", "Observatories", "Colours", "WorkNames"})
            n += Count(t);
        return n;
    }
    // The lists are joined in a fixed order and each row gives one entry. With one row per table
    // that makes eight entries, the last being the work name with its seven fields joined by '|'.
    // A surplus row shifts the list and breaks the comparison.
    QStringList SecondFields()
    {
        return Rows("SELECT [Geomorphology] FROM [LndscpElements]")
               + Rows("SELECT [DistributionText] FROM [Distributions]")
               + Rows("SELECT [LiteratureText] FROM [Literature]")
               + Rows("SELECT [Order] FROM [Families]") + Rows("SELECT [Family] FROM [Genera]")
               + Rows("SELECT [ObservatoryName] FROM [Observatories]")
               + Rows("SELECT [ColourRGB] FROM [Colours]")
               + Rows("SELECT [Part_1], [Part_2], [Part_3], [Part_4], [PicklistSpecies], "
                      "[PicklistLowerPlants], [PicklistAnimals] FROM [WorkNames]");
    }
};

// The same list has to come out of creating a database and of completing one, so completing a new
// database must change nothing.
TEST_F(DefaultRecordsTest, ANewDatabaseHoldsAllTwentyOneAndEnsuringAddsNothing)
{
    for (const QString& d : kDefaults) {
        // For example 'Genera|Genus|unknown' becomes a count on [Genera] where [Genus] is
        // 'unknown', and the result must be exactly 1.
        const QStringList p = d.split(u'|');
        EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM [%1] WHERE [%2]=%3")
                           .arg(p[0], p[1], dao::QuoteText(p[2]))),
                  QStringList{"1"})
            << d.toStdString();
    }
    EXPECT_EQ(Total(), 21);
    const QStringList expected = {"unknown", "unknown", "unknown", "unknown", "unknown", "--", "0",
                                  "unspecified|a|a|a|True|True|True"};
    EXPECT_EQ(SecondFields(), expected);

    // Called twice, since a second run must find the records of the first and not add them again.
    CStammDatenFunktionen::EnsureDefaultRecords();
    CStammDatenFunktionen::EnsureDefaultRecords();
    EXPECT_EQ(Total(), 21);
    EXPECT_EQ(SecondFields(), expected);
    EXPECT_TRUE(host->Messages().empty());
}

// Completion fills gaps but leaves the user's own contents alone, except for the pick list flags
// of the default work name.
TEST_F(DefaultRecordsTest, MissingRecordsAreAddedAndOnlyThePickListFlagsOfTheWorkNameChange)
{
    // Three records are deleted, which leaves eighteen. Endemism keeps one of its two, so the
    // check has to go by record and not by an empty table.
    ExecAll({"DELETE FROM [Endemism] WHERE [Endemism]='not endemic'",
             "DELETE FROM [Genera]", "DELETE FROM [Colours]",
             "UPDATE [WorkNames] SET [PicklistAnimals]=False, [Part_2]='x'"});
    CStammDatenFunktionen::EnsureDefaultRecords();
    EXPECT_EQ(Rows("SELECT [Endemism] FROM [Endemism] ORDER BY [Endemism]"),
              (QStringList{"not endemic", "unknown"}));
    EXPECT_EQ(Rows("SELECT [Genus], [Family] FROM [Genera]"), QStringList{"unknown|unknown"});
    EXPECT_EQ(Rows("SELECT [ColourTerm], [ColourRGB] FROM [Colours]"), QStringList{"unknown|0"});
    // The flag for animals is True again, while the changed 'x' in Part_2 is kept.
    EXPECT_EQ(Rows("SELECT [Part_1], [Part_2], [PicklistSpecies], [PicklistLowerPlants], "
                   "[PicklistAnimals] FROM [WorkNames]"),
              QStringList{"unspecified|x|True|True|True"});
    EXPECT_EQ(Total(), 21);
}

// Every default that a column referring to a term table names exists there, so a record
// with nothing but its defaults can be saved.
TEST_F(DefaultRecordsTest, EveryDefaultOfAReferringColumnHasItsRecord)
{
    // In a relation, table and field name the term table, and foreignTable and foreignField the
    // column that refers to it.
    for (const schema::RelationRow& r : schema::Relations()) {
        const schema::TableInfo* child = schema::TableCatalog(QString::fromUtf8(r.foreignTable));
        ASSERT_NE(child, nullptr);
        for (const schema::FieldRow& f : child->fields) {
            // Only the referring column itself is of interest; a computed field has no stored
            // default to check.
            if (f.IsComputed() || f.ColumnName() != QString::fromUtf8(r.foreignField))
                continue;
            QString value = f.DefaultValue();
            // A text default is kept with its double quotes. They are cut off here, so nine
            // characters with quotes become the seven of unknown.
            if (value.startsWith(u'"'))
                value = value.mid(1, value.size() - 2);
            // An empty default refers to nothing. The four tables named here hold the user's own
            // data and have no entry in the list of defaults, so no record can be expected in
            // them.
            if (value.isEmpty() || QString::fromUtf8(r.table) == u"Plots"
                || QString::fromUtf8(r.table) == u"Releves" || QString::fromUtf8(r.table) == u"Synonyms"
                || QString::fromUtf8(r.table) == u"Taxa")
                continue;
            EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM [%1] WHERE [%2]=%3")
                               .arg(QString::fromUtf8(r.table), QString::fromUtf8(r.field),
                                    dao::QuoteText(value))),
                      QStringList{"1"})
                << r.table << "." << r.field << " = " << value.toStdString();
        }
    }
}
