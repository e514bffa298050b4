// The query of List selected fields: select and FROM lists, bridging tables, links, the
// filter and the refusal of tables that no link joins.
#include "analyse/listtools/ListSelectedFields.h"

#include "functions/CommonFunctions.h"
#include "tableau/Tableau.h"

#include <gtest/gtest.h>

using lsf::ChosenField;

TEST(ListSelectedFieldsQueryTest, RelevesWithoutFilter)
{
    // The last argument asks for distinct rows, and false gives a plain SELECT.
    const lsf::Query q = lsf::BuildQuery({{"[Releves]", "[ReleveNumber]"}, {"[Releves]", "[PlotNumber]"}},
                                         "[Releves]", "", false);
    // Each alias is F plus the field's position in the choice, counted from 0. The constant 1
    // keeps the WHERE clause valid when there is neither a filter nor a link, and link conditions,
    // which begin with AND, can follow it.
    EXPECT_EQ(q.text, "SELECT [Releves].[ReleveNumber] AS F0,[Releves].[PlotNumber] AS F1 FROM [Releves] "
                      "WHERE 1 ORDER BY [Releves].[ReleveNumber],[Releves].[PlotNumber]");
    EXPECT_TRUE(q.knownTable);
}

TEST(ListSelectedFieldsQueryTest, ComputedFieldsLeaveAGapInTheAliases)
{
    // An empty column name marks a computed field, which has no column the engine could read.
    const lsf::Query q = lsf::BuildQuery(
        {{"[Releves]", "[ReleveNumber]"}, {"[Releves]", ""}, {"[Releves]", "[PlotNumber]"}}, "[Releves]",
        "", true);
    // The aliases count chosen fields, not selected columns. Position 1 is computed and is left
    // out, so the third field keeps F2 and the alias still leads back to its place in the choice.
    EXPECT_EQ(q.selectList, "[Releves].[ReleveNumber] AS F0,[Releves].[PlotNumber] AS F2");
    EXPECT_TRUE(q.text.startsWith("SELECT DISTINCT "));
    // The sort list leaves the computed field out as well.
    EXPECT_TRUE(q.text.endsWith(" ORDER BY [Releves].[ReleveNumber],[Releves].[PlotNumber]"));
}

TEST(ListSelectedFieldsQueryTest, SpeciesFilterIsQualifiedAndBracketed)
{
    // Column names stand in column 1 of the catalogue. The last argument of QualifyFilterColumns
    // is the last row to use, inclusive: [Date] in row 2 is still qualified with 2. The empty name
    // in row 1 must have no effect on the filter.
    CTableau catalog;
    catalog.SetCellText(0, 1, "[PlotNumber]");
    catalog.SetCellText(1, 1, "");
    catalog.SetCellText(2, 1, "[Date]");
    const QString filter =
        CCommonFunctions::QualifyFilterColumns("[PlotNumber]='P1' AND [Date]='2020'", "[Species]", catalog, 2);
    EXPECT_EQ(filter, "[Species].[PlotNumber]='P1' AND [Species].[Date]='2020'");
    // The brackets around the filter keep an OR inside it from reaching past the link conditions
    // joined with AND.
    const lsf::Query q = lsf::BuildQuery({{"[Species]", "[SpeciesName]"}}, "[Species]", filter, false);
    EXPECT_TRUE(q.text.contains(" FROM [Species] WHERE ([Species].[PlotNumber]='P1' AND "
                                "[Species].[Date]='2020') ORDER BY "));
    // An empty filter must stay empty, as a prefix alone would be a broken condition.
    EXPECT_EQ(CCommonFunctions::QualifyFilterColumns("", "[Species]", catalog, 2), "");
    // A column listed twice, names already qualified or qualifying, and texts stay once.
    catalog.SetCellText(3, 1, "[PlotNumber]");
    // Only bare column names get the prefix. [Plots].[PlotNumber] keeps its own table, and the
    // quoted '[Date]' is a value. The second [PlotNumber] in row 3 must not lead to a doubled
    // prefix.
    EXPECT_EQ(CCommonFunctions::QualifyFilterColumns("[PlotNumber]='P1' AND [Species].[Date]='2020' AND [Plots].[PlotNumber]<>'x'"
                                 " AND [Date]<>'[Date]' AND [Species].[Notes] IS NULL",
                                 "[Species]", catalog, 3),
              "[Species].[PlotNumber]='P1' AND [Species].[Date]='2020' AND [Plots].[PlotNumber]<>'x'"
              " AND [Species].[Date]<>'[Date]' AND [Species].[Notes] IS NULL");
}

TEST(ListSelectedFieldsQueryTest, BridgingTablesAndTheirLinks)
{
    // One view's table with the chosen fields, and the FROM list and link text expected for them.
    struct Case {
        const char* own;
        std::vector<ChosenField> fields;
        const char* from;
        const char* links;
    };
    // The FROM list takes the tables of the chosen fields first, then the view's own table if it
    // is not among them, then the bridging tables. From [Species] to [Orders] the path runs over
    // [Taxa], [Genera] and [Families]. A link may appear twice, as in the [Genera] case, which
    // changes nothing in a chain of ANDs.
    const Case cases[] = {
        {"[Species]", {{"[Orders]", "[Class]"}}, "[Orders],[Species],[Families],[Genera],[Taxa]",
         " AND [Taxa].[SpeciesName]=[Species].[SpeciesName] AND [Taxa].[Genus]=[Genera].[Genus]"
         " AND [Species].[SpeciesName]=[Taxa].[SpeciesName] AND [Genera].[Family]=[Families].[Family]"
         " AND [Families].[Order]=[Orders].[Order]"},
        {"[Releves]", {{"[Releves]", "[ReleveNumber]"}, {"[Observatories]", "[ObservatoryName]"}},
         "[Releves],[Observatories],[Plots]",
         " AND [Plots].[PlotNumber]=[Releves].[PlotNumber]"
         " AND [Releves].[PlotNumber]=[Plots].[PlotNumber] AND [Plots].[KavObs]=[Observatories].[ObservatoryID]"},
        {"[Plots]", {{"[Plots]", "[PlotNumber]"}, {"[Species]", "[SpeciesName]"}, {"[Releves]", "[Date]"}},
         "[Plots],[Species],[Releves]",
         " AND [Plots].[PlotNumber]=[Releves].[PlotNumber]"
         " AND [Plots].[PlotNumber]=[Species].[PlotNumber] AND [Releves].[Date]=[Species].[Date]"},
        {"[Genera]", {{"[Orders]", "[Order]"}}, "[Orders],[Genera],[Families]",
         " AND [Genera].[Family]=[Families].[Family]"
         " AND [Genera].[Family]=[Families].[Family] AND [Families].[Order]=[Orders].[Order]"},
        {"[Synonyms]", {{"[Synonyms]", "[SpeciesSynonym]"}}, "[Synonyms]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        const QString from = lsf::FromList(c.fields, c.own);
        EXPECT_EQ(from, c.from);
        QString links;
        // The link text is only worth comparing when the table has rules. A failed ASSERT leaves
        // the whole test, so later cases are not run.
        ASSERT_TRUE(lsf::LinkConditions(c.own, from, links));
        EXPECT_EQ(links, c.links);
        EXPECT_TRUE(lsf::UnlinkedTables(c.own, from, links).isEmpty());
    }
}

TEST(ListSelectedFieldsQueryTest, TablesWithoutLinksAreFoundAndUnknownOwnTablesRefused)
{
    // The plots view has no link to the taxa, the synonyms view none at all.
    QString links;
    QString from = lsf::FromList({{"[Plots]", "[PlotNumber]"}, {"[Taxa]", "[Genus]"}}, "[Plots]");
    ASSERT_TRUE(lsf::LinkConditions("[Plots]", from, links));
    EXPECT_EQ(lsf::UnlinkedTables("[Plots]", from, links), QStringList{"[Taxa]"});
    from = lsf::FromList({{"[Taxa]", "[Genus]"}}, "[Synonyms]");
    // LinkConditions succeeds for a known table even if it finds no link. Its result therefore
    // doesn't show that the tables are joined, and UnlinkedTables has to be asked too.
    ASSERT_TRUE(lsf::LinkConditions("[Synonyms]", from, links));
    EXPECT_EQ(lsf::UnlinkedTables("[Synonyms]", from, links), QStringList{"[Taxa]"});
    // A chain through a bridging table links.
    from = lsf::FromList({{"[Specimens]", "[CollectionNumber]"}, {"[Literature]", "[Title]"}}, "[Specimens]");
    ASSERT_TRUE(lsf::LinkConditions("[Specimens]", from, links));
    EXPECT_TRUE(lsf::UnlinkedTables("[Specimens]", from, links).isEmpty());

    EXPECT_FALSE(lsf::LinkConditions("[Animals]", "[Animals]", links));
    // BuildQuery passes the refusal on in knownTable.
    EXPECT_FALSE(lsf::BuildQuery({{"[Animals]", "[ID]"}}, "[Animals]", "", false).knownTable);
}

#include "dao/Value.h"
#include "functions/RechenFunktionen.h"
#include "support/ScopedScriptedHost.h"
#include "functions/CommonFunctions.h"

TEST(ListSelectedFieldsQueryTest, FieldValueTextByHeadingAndOption)
{
    test::ScopedScriptedHost host;
    struct Case {
        const char* heading;
        const char* option;
        dao::Value value;
        QString text;
    };
    // The heading selects the format and the option switches it. A null cover is written as 0.00,
    // a checked date is cut to its year, and checked coordinates become degrees, minutes and
    // seconds. The checked option has no effect on a plot number.
    const Case cases[] = {
        {"Species.Cover total", "unchecked", dao::Value(10.004), "10.00"},
        {"Species.Cover total", "unchecked", dao::Value::Null(), "0.00"},
        {"Releves.Date", "checked", dao::Value("20200131"), "2020"},
        {"Releves.Date", "unchecked", dao::Value("20200131"), "20200131"},
        {"Plots.Latitude", "checked", dao::Value(-12.5), CRechenFunktionen::FormatDms(-12.5, false)},
        {"Plots.Longitude", "checked", dao::Value(30.25), CRechenFunktionen::FormatDms(30.25, true)},
        {"Plots.Latitude", "unchecked", dao::Value(-12.5), "-12.5"},
        {"Plots.Plot number", "checked", dao::Value(7), "7"},
    };
    for (const Case& c : cases) {
        // Row 0 describes field 0, the index given to FieldValueText. A new table for each case
        // keeps settings from carrying over.
        CTableau desc;
        desc.SetCellText(0, kLsfHeading, c.heading);
        desc.SetCellText(0, kLsfOption, c.option);
        EXPECT_EQ(FieldValueText(c.value, 0, desc), c.text) << c.heading << " " << c.option;
    }
    EXPECT_TRUE(host->Messages().empty());
}
