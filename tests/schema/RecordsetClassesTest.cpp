// The 42 record-set classes on a new database.
#include "SqlQuery.h"
#include "support/ScopedScriptedHost.h"
#include "testdb/TestDatabase.h"

#include "dao/Database.h"
#include "schema/Catalog.h"
#include "schema/ColoursSet.h"
#include "schema/CoverTranslationSet.h"
#include "schema/DBStructureFunctions.h"
#include "schema/PlotsSet.h"
#include "schema/SettingsSet.h"
#include "schema/Recordsets.h"
#include "schema/ReleveStructureSet.h"
#include "schema/SpecimensSet.h"
#include "schema/WorkNamesSet.h"
#include "schema/LandscapesSet.h"
#include "tableau/Tableau.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace schema;

TEST(RecordsetClasses, EveryClassOpensOnANewDatabaseWithEveryColumn)
{
    ::test::TestDatabase t;
    const QStringList names = RecordsetClassNames();
    ASSERT_EQ(names.size(), 42);
    for (const TableInfo* table : Tables()) {
        SCOPED_TRACE(table->className);
        EXPECT_TRUE(names.contains(table->ClassName()));
        std::unique_ptr<dao::Recordset> rs = CreateRecordset(table->ClassName());
        ASSERT_NE(rs, nullptr);
        EXPECT_STREQ(rs->ClassName(), table->className);
        EXPECT_EQ(rs->GetDefaultSQL(), u'[' + table->Name() + u']');
        EXPECT_EQ(rs->GetDefaultDBName(), t.Path());
        rs->Open();
        ASSERT_EQ(rs->GetFieldCount(), table->StoredFieldCount());
        EXPECT_EQ(rs->GetFieldInfo(0).name, "ID");
        for (int i = 0; i < rs->GetFieldCount(); ++i)
            EXPECT_NE(table->fields.end(),
                      std::find_if(table->fields.begin(), table->fields.end(),
                                   [&](const FieldRow& f) {
                                       return f.ColumnName().compare(rs->GetFieldInfo(i).name,
                                                                     Qt::CaseInsensitive) == 0;
                                   }))
                << rs->GetFieldInfo(i).name.toStdString();
        rs->Close();
    }
    EXPECT_EQ(CreateRecordset("CUnknownSet"), nullptr);
    EXPECT_EQ(CreateRecordset("cplotsset"), nullptr);
}

TEST(RecordsetClasses, EachProgramCarriesItsClasses)
{
    const QString saved = QCoreApplication::applicationName();
    struct Case { const char* program; int count; };
    for (const Case& c : {Case{"KAVROBase", 42}, Case{"KAVROMerge", 42},
                          Case{"KAVROCheck", 40}, Case{"KAVROUpdate", 1}}) {
        SCOPED_TRACE(c.program);
        QCoreApplication::setApplicationName(QString::fromLatin1(c.program));
        EXPECT_EQ(RecordsetClassNames().size(), c.count);
        EXPECT_NE(CreateRecordset("CSettingsSet"), nullptr);
    }
    QCoreApplication::setApplicationName("KAVROCheck");
    EXPECT_EQ(CreateRecordset("CCoverTranslationSet"), nullptr);
    EXPECT_EQ(CreateRecordset("CSynonymsLiteratureSet"), nullptr);
    EXPECT_NE(CreateRecordset("CPlotsSet"), nullptr);
    QCoreApplication::setApplicationName("KAVROUpdate");
    EXPECT_EQ(CreateRecordset("CPlotsSet"), nullptr);
    QCoreApplication::setApplicationName(saved);
}

TEST(RecordsetClasses, ConstructorValues)
{
    CSpecimensSet specimens;
    EXPECT_TRUE(specimens.m_EtikettLocality && specimens.m_EtikettLithology
                && specimens.m_EtikettPlotnumber);
    EXPECT_FALSE(specimens.m_Selection);
    CWorkNamesSet workNames;
    EXPECT_TRUE(workNames.m_PicklistSpecies && workNames.m_PicklistLowerPlants
                && workNames.m_PicklistAnimals);
    EXPECT_EQ(CLandscapesSet().m_EnglishTerm, "unknown");
    EXPECT_EQ(CReleveStructureSet().m_Value, "0.0");
    CPlotsSet plots;
    EXPECT_EQ(plots.m_GridResolution, 1.0);
    EXPECT_EQ(plots.m_PlotNumber, "");
    EXPECT_EQ(plots.m_ID, 0);
    EXPECT_EQ(plots.m_nFields, 57);
    EXPECT_FALSE(plots.IsOpen());
    static_assert(std::is_same_v<decltype(plots.m_SOTERUnitID), int32_t>);
    static_assert(std::is_same_v<decltype(plots.m_KavHa), short>);
}

TEST(RecordsetClasses, PlotWithDefaultsIsSavedAndReadBack)
{
    ::test::TestDatabase t;
    CPlotsSet plots;
    plots.Open();
    EXPECT_TRUE(plots.IsEOF());
    plots.AddNew();
    plots.m_PlotNumber = "P-1";
    plots.m_LndscpEl_Height = 12.5;    // bound to the column spelt LndscpEl_height
    plots.m_SOTERUnitID = 321;
    plots.Update();
    plots.Requery();
    ASSERT_FALSE(plots.IsEOF());
    EXPECT_EQ(plots.m_PlotNumber, "P-1");
    EXPECT_EQ(plots.m_Country, "unknown");
    EXPECT_EQ(plots.m_KavObs, "unknown");
    EXPECT_EQ(plots.m_Altitude, -999);
    EXPECT_EQ(plots.m_GridResolution, 1.0);
    EXPECT_EQ(plots.m_LndscpEl_Height, 12.5);
    EXPECT_EQ(plots.m_SOTERUnitID, 321);
    EXPECT_FALSE(plots.m_Selection);
    EXPECT_GT(plots.m_ID, 0);
    plots.Close();

    dao::Database db;
    db.Open(t.Path());
    EXPECT_EQ(schema::test::Rows(db, "SELECT LndscpEl_height, SOTERUnitID FROM Plots"),
              QStringList{"12.5|321"});

    // A 16-bit column keeps its range although the member holds 32 bits.
    plots.Open();
    plots.Edit();
    plots.m_SOTERUnitID = 40000;
    EXPECT_THROW(plots.Update(), dao::Error);
}

TEST(RecordsetClasses, OpeningWithoutADatabaseFails)
{
    dao::SetCurrentDatabasePath(dao::kNoDatabase);
    CSettingsSet settings;
    EXPECT_THROW(settings.Open(), dao::Error);
    EXPECT_FALSE(settings.IsOpen());
}

// The current database path is read at each open; a table without a bound column fails.
TEST(RecordsetClasses, EachOpenTakesTheCurrentDatabase)
{
    ::test::TestDatabase first(false);
    ::test::TestDatabase second(false);
    {
        dao::Database db;
        db.Open(second.Path());
        db.Execute("INSERT INTO Settings (Kind, Content) VALUES ('SECOND', 'x')");
        db.Execute("ALTER TABLE Colours DROP COLUMN Notes");
    }
    CSettingsSet settings;
    settings.m_strFilter = "[Kind] = 'SECOND'";
    dao::SetCurrentDatabasePath(first.Path());
    settings.Open();
    EXPECT_TRUE(settings.IsEOF());
    settings.Close();
    dao::SetCurrentDatabasePath(second.Path());
    settings.Open();
    ASSERT_FALSE(settings.IsEOF());
    EXPECT_EQ(settings.m_Content, "x");
    settings.Close();

    CColoursSet colours;
    EXPECT_THROW(colours.Open(), dao::Error);
    EXPECT_FALSE(colours.IsOpen());
    dao::SetCurrentDatabasePath(dao::kNoDatabase);
}

TEST(RecordsetClasses, FieldCatalogByRecordset)
{
    ::test::ScopedScriptedHost host;
    CTableau tableau;
    CPlotsSet plots;
    EXPECT_EQ(CDBStructureFunctions::FieldCatalogByRecordset(plots, tableau, 0), 56);
    CReleveStructureSet structure;
    EXPECT_EQ(CDBStructureFunctions::FieldCatalogByRecordset(structure, tableau, 0), -1);
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Error 816889: Runtime class couldn't be determined!");
}
