// What the catalog tells the user when it is asked for something it does not have.
#include "schema/DBStructureFunctions.h"
#include "support/ScopedScriptedHost.h"
#include "tableau/Tableau.h"

#include <gtest/gtest.h>

namespace {

using DBS = CDBStructureFunctions;

// Kind 7 is refused field by field: Countries has seven fields, so the same message appears seven
// times. No row is written, so the starting value -1 comes back.
TEST(CatalogMessages, AnInvalidRequestedKindIsReportedOncePerField)
{
    test::ScopedScriptedHost host;
    CTableau t;
    EXPECT_EQ(DBS::FieldCatalogCountries(t, 7), -1);
    EXPECT_EQ(host->Texts(), QStringList(7, "Error 063103: Not valid kind of label"));
    EXPECT_EQ(t.GetCellText(0, 1), QString());
    host->ClearMessages();
    // The look-up by table name returns a row count, so a refused kind ends in 0 here, while -1
    // stands for a table name that was not found.
    EXPECT_EQ(DBS::FieldCatalogByTable("Countries", t, 9), 0);
    EXPECT_EQ(host->Messages().size(), 7u);
}

TEST(CatalogMessages, UnknownTableAndClassNames)
{
    test::ScopedScriptedHost host;
    // The look-up takes the bare name in its exact case. Collections has a catalog too, but it is
    // not reached by table name.
    for (const char* name : {"plots", "[Plots]", "", "Collections"}) {
        CTableau t;
        EXPECT_EQ(DBS::FieldCatalogByTable(name, t, 0), -1) << name;
        EXPECT_EQ(host->LastText(), "Error 413790: Invalid table name.");
    }
    CTableau t;
    // An unknown table gives 0 here and not -1, so only the message tells the failure.
    EXPECT_EQ(DBS::IndexCatalogByTable("plots", t), 0);
    EXPECT_EQ(host->LastText(), "Error 413791: Invalid table name.");
    for (const char* name : {"CReleveStructureSet", "CSettingsSet", "Plots", "CCollectionsSet"}) {
        EXPECT_EQ(DBS::FieldCatalogByClassName(name, t, 0), -1) << name;
        EXPECT_EQ(host->LastText(), "Error 816889: Runtime class couldn't be determined!");
    }
    // The host is not cleared in between: four table names, one index look-up and four class names
    // make nine, one message per failed look-up.
    EXPECT_EQ(host->Messages().size(), 9u);
    EXPECT_EQ(t.GetCellText(0, 1), QString());
}

// These catalogs refuse the kind as a whole, so there is one message that names the kind instead
// of one per field.
TEST(CatalogMessages, KindsThatTheAnimalLowerPlantAndSpeciesCatalogsRefuse)
{
    test::ScopedScriptedHost host;
    struct Case { int (*catalog)(CTableau&, int); int kind; const char* message; };
    const Case cases[] = {
        {&DBS::FieldCatalogSpecies, 7, "Error 285501: iArt 7 unknown"},
        {&DBS::FieldCatalogSpecies, 11, "Error 285501: iArt 11 unknown"},
        {&DBS::FieldCatalogLowerPlants, 11, "Error 486256: iArt 11 unknown"},
        {&DBS::FieldCatalogAnimals, 11, "Error 487256: iArt 11 unknown"},
        {&DBS::FieldCatalogAnimals, -1, "Error 487256: iArt -1 unknown"},
    };
    for (const Case& c : cases) {
        host->ClearMessages();
        CTableau t;
        EXPECT_EQ(c.catalog(t, c.kind), -1);
        EXPECT_EQ(host->Texts(), QStringList{c.message});
        EXPECT_EQ(t.GetCellText(0, 1), QString());
    }
    host->ClearMessages();
    CTableau t;
    // Kind 16 is accepted by both but yields no rows, so -1 comes back without a message. A caller
    // cannot take -1 alone as an error.
    EXPECT_EQ(DBS::FieldCatalogLowerPlants(t, 16), -1);
    EXPECT_EQ(DBS::FieldCatalogAnimals(t, 16), -1);
    EXPECT_EQ(DBS::FieldCatalogAnimals(t, 18), 8); // accepted kinds pass through: nine rows
    EXPECT_TRUE(host->Messages().empty());
}

TEST(CatalogMessages, RelationArraysThatDidNotStartEmpty)
{
    test::ScopedScriptedHost host;
    // With one relation and no field at the start, the first pair lands at indexes 1 and 0. The
    // mismatch stops the run there and leaves sizes 2 and 1.
    std::vector<schema::RelationInfo> relations(1);
    std::vector<schema::RelationFieldInfo> fields;
    EXPECT_EQ(DBS::ExpectedRelations(relations, fields), -1);
    EXPECT_EQ(host->Texts(), QStringList{"Error 441501: Different array indexes. Something to do!\n"
                                         "The check procedure cannot be completed."});
    EXPECT_EQ(relations.size(), 2u);
    EXPECT_EQ(fields.size(), 1u);

    host->ClearMessages();
    // Equal start lengths pass the index comparison, so all 40 relations are appended. Only the
    // final length, 2 + 40 = 42, is then reported, and the appended entries stay in the arrays.
    std::vector<schema::RelationInfo> moreRelations(2);
    std::vector<schema::RelationFieldInfo> moreFields(2);
    EXPECT_EQ(DBS::ExpectedRelations(moreRelations, moreFields), -1);
    EXPECT_EQ(host->Texts(), QStringList{"Error 441528: Anomalous array length. Something to do!\n"
                                         "The check procedure cannot be completed"});
    EXPECT_EQ(moreRelations.size(), 42u);
    EXPECT_EQ(moreRelations.back().name, "WorkNamesToAnimals2");
}

TEST(CatalogMessages, UnknownTableTerms)
{
    test::ScopedScriptedHost host;
    struct Case { const char* term; int mode; const char* message; };
    const Case cases[] = {
        {"plots", 0, "Error 3192890: Unknown term of set: plots"},
        {"[plots]", 1, "Error 3192898: Unknown term of set: plots"},
        {"[plots]", 3, "Error 3192898: Unknown term of set: plots"},
        {"plots", 4, "Error 3192891: Unknown term of set: plots"},
    };
    for (const Case& c : cases) {
        host->ClearMessages();
        // An unknown term still comes back, stripped of its brackets. The mode decides the error
        // number; modes 1 and 3 share one.
        EXPECT_EQ(DBS::TranslateTableTerm(c.term, c.mode), "plots");
        EXPECT_EQ(host->Texts(), QStringList{c.message});
    }

    host->ClearMessages();
    // Settings is a known table without a code, so one message is enough. [Nothing] fails in the
    // translation first and then in the code look-up, which reports the term with its brackets.
    EXPECT_EQ(DBS::TableCodeOfTerm("Settings"), -1);
    EXPECT_EQ(host->Texts(), QStringList{"Error 3173898: Unknown term of set: Settings"});
    host->ClearMessages();
    EXPECT_EQ(DBS::TableCodeOfTerm("[Nothing]"), -1);
    EXPECT_EQ(host->Texts(), (QStringList{"Error 3192891: Unknown term of set: Nothing",
                                          "Error 3173898: Unknown term of set: [Nothing]"}));
    host->ClearMessages();
    EXPECT_EQ(DBS::TranslateTableTerm("[Plots]", 2), "Plots");
    EXPECT_TRUE(host->Messages().empty());
}

} // namespace
