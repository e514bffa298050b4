// The usage test of terms and the deletions of records that nothing refers to.
#include "DatabaseFixture.h"

#include "dialogs/DialogInfo.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"

#include <map>

using namespace dbtest;

namespace {

// The handler in ExpectInfo copies the dialog's members into this struct, so the test can check
// them after the call that opened the dialog has returned.
struct InfoShown {
    QString info, caption, topic;
    int icon = 0, height = 0;
};

} // namespace

class TermUsageTest : public DatabaseTest {
protected:
    // The return value of IsTermInUse tells whether the search ran, and the answer itself comes
    // back through the first argument. These are checked apart: the flag starts as false, so a
    // true result must have been written by the call. With tell set, a hit is also told to the
    // user.
    bool InUse(int code, const QString& term, bool tell = false)
    {
        bool inUse = false;
        EXPECT_TRUE(CStammDatenFunktionen::IsTermInUse(inUse, code, term, {}, tell));
        return inUse;
    }
    // The class name picks the recordset whose records are deleted, while the code picks the usage
    // searches. Both must stand for the same kind of term, as 16 does with CCountriesSet. The
    // result is the number of deleted records.
    int DeleteUnused(int code, const char* className)
    {
        std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(className);
        return CStammDatenFunktionen::DeleteUnusedTerms(*set, code);
    }
    // A row written past the relations and the field rules, so each usage sits alone.
    void WriteBare(const QString& table, const QString& sql)
    {
        // SQLite keeps the foreign_keys setting per connection, so a connection opened just for
        // this write can switch it off without changing it for others.
        dao::Database db;
        db.Open(m_file.Path());
        QStringList names, texts;
        {
            // The names and texts are read in full before a trigger is dropped, because dropping
            // one changes sqlite_master, the very table this statement reads. The inner block ends
            // the statement before that happens.
            dao::detail::Statement st(db.Handle(), "SELECT name, sql FROM sqlite_master WHERE type='trigger' AND tbl_name='" + table + "'");
            while (st.Step()) { names << st.Text(0); texts << st.Text(1); }
        }
        auto run = [&](const QString& s) { dao::detail::Statement st(db.Handle(), s); st.Step(); };
        run("PRAGMA foreign_keys=OFF");
        for (const QString& n : names) run("DROP TRIGGER \"" + n + "\"");
        run(sql);
        // The triggers are built again from their saved CREATE texts after the row is in. Done
        // earlier, they would apply their rules to the bare row; left out, later writes to the
        // table would go unchecked.
        for (const QString& t : texts) run(t);
    }
    // Call this before the action that opens the dialog. The handler keeps a reference to shown,
    // so the struct must live until the dialog has been answered.
    void ExpectInfo(InfoShown& shown)
    {
        host->ExpectDialog("CDialogInfo", [&shown](ui::DialogBase& base) {
            // The cast is not checked at run time. It relies on the handler being registered under
            // the class name "CDialogInfo".
            auto& d = static_cast<CDialogInfo&>(base);
            // The values are assigned by position, in the order info, caption, topic, icon,
            // height. The first three are all strings, so a swap among them would still compile.
            shown = {d.m_strInfo, d.m_strCaption, d.m_strHelpTopic, d.m_nIcon, d.m_nInfoHeight};
            return ui::Answer::Ok;
        });
    }
};

// Covers both ways of telling a hit: the person is told in the dialog, with the text in one run,
// and the work name in a plain box, with line breaks. A search without tell comes first and needs
// no dialog handler.
TEST_F(TermUsageTest, AHitIsToldInTheDialogOrInABoxWithTheRowsLines)
{
    AddPlot("P1");
    ExecAll({"INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('Smith')",
             "INSERT INTO [Photographs] ([PlotNumber], [Photographer], [Determinator]) VALUES ('P1', 'Smith', 'Cy')"});
    EXPECT_TRUE(InUse(14, "Cy"));   // a photograph's determinator is a use of the person
    InfoShown shown;
    ExpectInfo(shown);
    EXPECT_TRUE(InUse(14, "Smith", true));
    EXPECT_EQ(shown.info, "In [Photographs] exits at least one record with this current name of a "
                          "responsible person. It is not possible to delete a name of a responsible "
                          "person in this case. ");
    EXPECT_EQ(shown.caption, "Delete responsible person");
    EXPECT_EQ(shown.topic, "DeleteRecordRespPerss.htm");
    EXPECT_EQ(shown.icon, 64);
    EXPECT_EQ(shown.height, 90);

    AddWorkName("Carex nigra");
    Exec("INSERT INTO [LowerPlants] ([PlotNumber], [SpeciesName]) VALUES ('P1', 'Carex nigra')");
    EXPECT_TRUE(InUse(12, "Carex nigra", true));
    EXPECT_EQ(host->LastText(), "In [Lower plants] exits at least one record\nwith this current "
                                "work name.\nIt is not possible to delete a work name of a species "
                                "in this case.\n");
    EXPECT_FALSE(InUse(15, "unknown", true));   // field books are searched in relevés only
}

namespace {

// One search of the usage table with the lines its hit is told with; a dialog's topic and caption.
struct UsageRow {
    // The code selects the kind of term that is searched for, and one code can have several rows
    // because its term may be used in several tables: 12 is looked for in [Individuals],
    // [Specimens], [Synonyms] and [Photographs].
    int code;
    const char *table, *field;
    bool dialog;
    // The word is the table name as the message gives it, which can differ from the table that
    // holds the row: a hit in [TaxaLiterature] is told as "Taxa". A null last line means the
    // message ends after the second one. Topic and caption are compared for dialog rows only.
    const char *word, *first, *second, *last, *topic, *caption;
};
// This text and kAn stop before the noun, which the row's last line supplies. kWork is a whole
// sentence, so the rows that use it leave the last line null.
const char* const kCommon = "It is not possible to delete a name of a";
const char* const kAn = "It is not possible to delete a name of an";
const char* const kWork = "It is not possible to delete a work name of a species in this case.";

} // namespace

// For each row the loop writes one record that uses a fresh term, builds the expected message from
// the row's parts, runs the search with telling on, and compares what the dialog or the box
// showed.
TEST_F(TermUsageTest, EverySearchOfTheUsageTableTellsItsHitWithItsRowsLines)
{
    const UsageRow rows[] = {
        // code, table, field, dialog or box, word, lines, topic, caption
        {12, "Individuals", "SpeciesName", false, "Individuals", "work name.", kWork, nullptr, "", ""},
        {12, "Specimens", "SpeciesName", true, "Specimens", "work name.", kWork, nullptr, "", "Delete record"},
        {12, "Synonyms", "SpeciesSynonym", false, "Synonyms", "work name.", kWork, nullptr, "", ""},
        {12, "Photographs", "SpeciesName", true, "Photographs", "work name.", kWork, nullptr, "", "Delete record"},
        {14, "Releves", "ResponsiblePerson", true, "Releves", "name of a responsible person.", kCommon, "responsible person in this case.", "DeleteRecordRespPerss.htm", "Delete responsible person"},
        {15, "Releves", "Fieldbook", true, "Releves", "name of a field book.", kCommon, "field book in this case.", "DeleteRecordFieldBooks.htm", "Delete field book"},
        {16, "Photographs", "Country", true, "Photographs", "term of a country.", kCommon, "country in this case.", "DeleteRecordCountries.htm", "Delete country"},
        {17, "Plots", "AdministrationUnit", true, "Plots", "name of a region/administration unit.", kCommon, "region in this case.", "DeleteRecordAdminUnits.htm", "Delete administration unit"},
        {17, "Photographs", "AdministrationUnit", true, "Photographs", "name of a region/administration unit.", kCommon, "region in this case.", "DeleteRecordAdminUnits.htm", "Delete administration unit"},
        {18, "Plots", "TypeOfPlot", true, "Plots", "name of a type of plot.", kCommon, "type in this case.", "DeleteRecordToPs.htm", "Delete type of plot"},
        {19, "Plots", "Landscape", true, "Plots", "term of a landscape.", kCommon, "slope position in this case.", "DeleteRecordLandscapes.htm", "Delete landscape"},
        {20, "Plots", "LndscpEl_ETerm", true, "Plots", "name of a landscape elements.", kCommon, "object in this case.", "", "Delete record"},
        {21, "Plots", "SmallscEl_ETerm", true, "Plots", "name of a smallscale elements.", kCommon, "object in this case.", "", "Delete record"},
        {22, "Plots", "SlopeEl_ETerm", true, "Plots", "name of a slope elements.", kCommon, "object in this case.", "", "Delete record"},
        {23, "Genera", "Family", true, "Genera", "name of a family.", kCommon, "family in this case.", "DeleteRecordGenera.htm", "Delete record"},
        {24, "TaxaLiterature", "LiteratureCode", false, "Taxa", "name of literature.", "It is not possible to delete a name of ", "literature in this case.", "", ""},
        {24, "SpecimensLiterature", "LiteratureCode", false, "Specimens", "name of literature.", "It is not possible to delete a name of ", "literature in this case.", "", ""},
        {25, "Taxa", "Endemism", true, "Taxa", "name of an endemism object.", kCommon, "object in this case.", "", "Delete record"},
        {26, "TaxaDistributions", "DistributionCode", false, "Taxa", "name of a distribution object.", kCommon, "object in this case.", "", ""},
        {29, "Releves", "PlantFormation", true, "Releves", "name of a plant formation.", kCommon, "plant formation in this case.", "", "Delete record"},
        {30, "Releves", "SpecVegPattern", true, "Releves", "name of a specific vegetation pattern.", kCommon, "specific vegetation pattern in this case.", "", "Delete record"},
        {31, "Specimens", "Genus", true, "Specimens", "name of a genus.", kCommon, "genus in this case.", "DeleteRecordGenera.htm", "Delete genus"},
        {31, "Synonyms", "Genus", true, "Synonyms", "name of a genus.", kCommon, "genus in this case.", "DeleteRecordGenera.htm", "Delete genus"},
        {32, "Families", "Order", true, "Families", "name of an order.", "It is not possible to delete a name of an order in this case.", nullptr, "DeleteRecordFamilies.htm", "Delete record"},
        {33, "Plots", "KavObs", true, "Plots", "name of an observatory.", kAn, "observatory in this case.", "DeleteRecordObservatories.htm", "Delete observatory"},
        {34, "Specimens", "AuthorEpithet", false, "Specimens", "name of an author.", kAn, "author in this case.", "", ""},
        {34, "Specimens", "AuthorVar", true, "Specimens", "name of an author.", kAn, "author in this case.", "", "Delete record"},
        {34, "Taxa", "AuthorSsp", false, "Taxa", "name of an author.", kAn, "author in this case.", "", ""},
        {34, "Synonyms", "AuthorVar", false, "Synonyms", "name of an author.", kAn, "author in this case.", "", ""},
        {35, "Taxa", "FlowerColour2", false, "Taxa", "name of an colour.", kCommon, "colour in this case.", "", ""},
    };
    // Maps a table to its unique key field. A table that is not listed, such as [Photographs],
    // gets the searched field alone.
    const std::map<QString, QString> keys = {{"Plots", "PlotNumber"},  {"Releves", "ReleveNumber"},
                                             {"Specimens", "CollectionNumber"}, {"Synonyms", "SpeciesSynonym"},
                                             {"Taxa", "SpeciesName"}, {"Genera", "Genus"}, {"Families", "Family"}};
    int i = 0;
    for (const UsageRow& r : rows) {
        // The records of earlier rows stay in the database, so each row needs its own term:
        // Zterm0, Zterm1 and so on. With a shared term, a hit could come from a record written for
        // another row with the same code.
        const QString term = QStringLiteral("Zterm%1").arg(i++);
        // A unique key of the table gets the term too, so the rows never collide.
        const auto key = keys.find(r.table);
        // When the searched field is itself the key, as with [SpeciesSynonym] in [Synonyms], the
        // insert with one column already fills it.
        if (key != keys.end() && key->second != r.field)
            WriteBare(r.table, QStringLiteral("INSERT INTO [%1] ([%2], [%4]) VALUES ('%3', '%3')")
                                   .arg(r.table, r.field, term, key->second));
        else
            WriteBare(r.table, QStringLiteral("INSERT INTO [%1] ([%2]) VALUES ('%3')").arg(r.table, r.field, term));
        // The text is first built as a box shows it, each part ending in a line break. The row for
        // [Individuals] gives "In [Individuals] exits at least one record", "with this current
        // work name." and the sentence of kWork, on three lines.
        QString msg = QStringLiteral("In [%1] exits at least one record\nwith this current %2\n%3\n")
                          .arg(r.word, r.first, r.second);
        if (r.last)
            msg += QString::fromUtf8(r.last) + "\n";
        // Clearing here lets the checks below count the messages of this row alone.
        host->ClearMessages();
        InfoShown shown;
        if (r.dialog)
            ExpectInfo(shown);
        bool inUse = false;
        EXPECT_TRUE(CStammDatenFunktionen::IsTermInUse(inUse, r.code, term, {}, true));
        EXPECT_TRUE(inUse) << r.code << r.table;
        if (r.dialog) {
            // The dialog shows the message as running text, so line breaks become spaces, the
            // final one included. The row for code 15 ends in "field book in this case. " with a
            // trailing space.
            if (r.code != 32)   // only the order found in [Families] keeps its line breaks
                msg.replace('\n', ' ');
            EXPECT_EQ(shown.info, msg) << r.code << r.table;
            EXPECT_EQ(shown.caption, r.caption) << r.code;
            EXPECT_EQ(shown.topic, r.topic) << r.code;
            EXPECT_EQ(shown.icon, 64);
            EXPECT_EQ(shown.height, 90);
            // A hit is told once: a row that uses the dialog must not bring up a box as well.
            EXPECT_TRUE(host->Messages().empty()) << r.code;
        } else {
            // An assertion that ends the test is used because the next checks read the first
            // message, which must exist.
            ASSERT_EQ(host->Messages().size(), 1u) << r.code << r.table;
            EXPECT_EQ(host->Messages()[0].text, msg) << r.code << r.table;
            EXPECT_EQ(host->Messages()[0].icon, ui::Icon::None) << r.code;
        }
    }
}

// An unknown code is answered with "in use", the answer that keeps records. DeleteUnusedTerms
// therefore deletes nothing for code 28, although it is handed a working recordset. The one record
// counted in [PlantFormations] is not written by this test.
TEST_F(TermUsageTest, AnUnknownTableCodeCountsAsInUse)
{
    bool inUse = false;
    EXPECT_TRUE(CStammDatenFunktionen::IsTermInUse(inUse, 28, "anything", {}, false));
    EXPECT_TRUE(inUse);
    // The error is reported although the search was asked not to tell its hits.
    EXPECT_EQ(host->Texts(), QStringList{"Error 730662: Something to do!"});
    std::unique_ptr<dao::Recordset> set = schema::CreateRecordset("CPlantFormationsSet");
    EXPECT_EQ(CStammDatenFunktionen::DeleteUnusedTerms(*set, 28), 0);
    EXPECT_EQ(Count("PlantFormations"), 1);
}

// 'Peru' is used by a plot and 'Chile' by a photograph, so a search of one table alone would lose
// a country still in use. 'unknown' is not inserted here and must survive as the default, which
// leaves 'Unused' as the single deletion.
TEST_F(TermUsageTest, UnusedTermsGoButUsedOnesTheDefaultAndTheirRecordsStay)
{
    ExecAll({"INSERT INTO [Countries] ([Country]) VALUES ('Peru')",
             "INSERT INTO [Countries] ([Country]) VALUES ('Chile')",
             "INSERT INTO [Countries] ([Country]) VALUES ('Unused')"});
    AddPlot("P1");
    Exec("UPDATE [Plots] SET [Country]='Peru'");
    Exec("INSERT INTO [Photographs] ([PlotNumber], [Country]) VALUES ('P1', 'Chile')");
    AddSpecies("P1", "Carex nigra");
    EXPECT_EQ(DeleteUnused(16, "CCountriesSet"), 1);
    EXPECT_EQ(Rows("SELECT [Country] FROM [Countries] ORDER BY [Country]"),
              (QStringList{"Chile", "Peru", "unknown"}));
    EXPECT_EQ(Count("Plots"), 1);
    EXPECT_EQ(Count("Species"), 1);
    EXPECT_EQ(Count("Photographs"), 1);
    // A greatest depth of 1 and a final depth of 0 show that the wait cursor was set without
    // nesting and taken back.
    EXPECT_EQ(host->MaxWaitCursorDepth(), 1);
    EXPECT_EQ(host->WaitCursorDepth(), 0);
}

// 'Flora 1' is named in [SynonymsLiterature] and nowhere else, 'Flora 2' nowhere at all. If that
// link table were left out of the search, the deletion would count 2 and the synonym would lose
// its source.
TEST_F(TermUsageTest, LiteratureCitedBySynonymsOnlyIsInUse)
{
    AddWorkName("Carex nigra");
    ExecAll({"INSERT INTO [Literature] ([LiteratureCode]) VALUES ('Flora 1')",
             "INSERT INTO [Literature] ([LiteratureCode]) VALUES ('Flora 2')",
             "INSERT INTO [Synonyms] ([SpeciesSynonym], [SpeciesValidName]) VALUES ('Carex fusca', "
             "'Carex nigra')",
             "INSERT INTO [SynonymsLiterature] ([SpeciesSynonym], [LiteratureCode]) VALUES "
             "('Carex fusca', 'Flora 1')"});
    EXPECT_TRUE(InUse(24, "Flora 1"));
    EXPECT_EQ(DeleteUnused(24, "CLiteratureSet"), 1);
    EXPECT_EQ(Rows("SELECT [LiteratureCode] FROM [Literature] ORDER BY [LiteratureCode]"),
              (QStringList{"Flora 1", "unknown"}));
    EXPECT_EQ(Rows("SELECT [LiteratureCode] FROM [SynonymsLiterature]"), QStringList{"Flora 1"});
}

// The species records hold 'Carex nigra' and 'Carex nigar'. The first is the [Original] of 'Carex
// nigra L', the second is itself a [Substitute] whose original 'Carex nigrum' is not recorded. The
// search is given the substitute only, so it has to find the original form itself.
TEST_F(TermUsageTest, ASubstituteIsInUseWhereEitherOfItsFormsNamesARecord)
{
    AddPlot("P1");
    AddSpecies("P1", "Carex nigra");
    AddSpecies("P1", "Carex nigar");
    ExecAll({"INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Carex nigra L', "
             "'Carex nigra')",
             "INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Carex nigar', "
             "'Carex nigrum')",
             "INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Poa anua', 'Poa annua')",
             "INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('unknown', 'unknown')"});
    EXPECT_TRUE(InUse(27, "Carex nigra L"));   // its true form
    EXPECT_TRUE(InUse(27, "Carex nigar"));     // its wrong form
    EXPECT_FALSE(InUse(27, "Poa anua"));
    // 'Poa anua' is the one deleted. The pair 'unknown' stays as the default, though no species
    // recorded here bears that name.
    EXPECT_EQ(DeleteUnused(27, "CSubstitutesSet"), 1);
    EXPECT_EQ(Rows("SELECT [Substitute] FROM [Substitutes] ORDER BY [Substitute]"),
              (QStringList{"Carex nigar", "Carex nigra L", "unknown"}));
}

// An empty search term stands for a missing value, so it must match a Null field. Once the update
// has given the field a text, the same search finds nothing.
TEST_F(TermUsageTest, AnEmptyTermIsInUseWhereAFieldHoldsNoValue)
{
    AddPlot("P1");
    ExecAsOldRow("Releves", "INSERT INTO Releves (ReleveNumber, PlotNumber, Fieldbook) VALUES ('R1', "
                            "'P1', NULL)");
    EXPECT_TRUE(InUse(15, ""));
    Exec("UPDATE [Releves] SET [Fieldbook]='unknown'");
    EXPECT_FALSE(InUse(15, ""));
}

TEST_F(TermUsageTest, UnusedWorkNamesGoAndTheirRecordsNever)
{
    AddPlot("P1");
    AddSpecies("P1", "Carex nigra");
    AddWorkName("Poa annua");
    // The default work name is 'unspecified', unlike the 'unknown' of the other term tables. Here
    // 'unknown' is an ordinary unused name and goes together with 'Poa annua'.
    AddWorkName("unknown");
    Exec("INSERT INTO [Animals] ([PlotNumber], [SpeciesName]) VALUES ('P1', 'unspecified')");
    EXPECT_TRUE(CStammDatenFunktionen::DeleteUnusedWorkNames());
    EXPECT_EQ(Rows("SELECT [SpeciesName] FROM [WorkNames] ORDER BY [SpeciesName]"),
              (QStringList{"Carex nigra", "unspecified"}));
    EXPECT_EQ(Count("Species"), 1);
    EXPECT_EQ(Count("Animals"), 1);
    // With the records gone, 'Carex nigra' and 'unspecified' are both without a use, but the count
    // of 1 shows that only the first is deleted.
    Exec("DELETE FROM [Animals]");
    Exec("DELETE FROM [Species]");
    int deleted = 0;
    EXPECT_TRUE(CStammDatenFunktionen::DeleteUnusedWorkNames(&deleted));
    EXPECT_EQ(deleted, 1);
    // The default work name stays, used or not.
    EXPECT_EQ(Rows("SELECT [SpeciesName] FROM [WorkNames]"), QStringList{"unspecified"});
    // This run finds nothing to delete, and the variable still holds the 1 of the run before. A
    // caller that wants the count of a single run must set it to 0 first.
    EXPECT_TRUE(CStammDatenFunktionen::DeleteUnusedWorkNames(&deleted));
    EXPECT_EQ(deleted, 1);
}

// With [Species] empty, every specimen would look unlinked and be deleted, so the function stops
// with a message and returns false. With species but no specimens it also returns false, this time
// silently.
TEST_F(TermUsageTest, UnlinkedSpecimensGoWithTheirLiterature)
{
    EXPECT_FALSE(CStammDatenFunktionen::DeleteUnlinkedSpecimens());
    EXPECT_EQ(host->Texts(), QStringList{"Message 298937: In [Species] exits no record.\nThis must be "
                                         "an error.\nIt is not possible to delete a specimen record "
                                         "in this case.\n"});
    host->ClearMessages();
    AddPlot("P1");
    AddSpecies("P1", "Carex nigra", "C1");
    // A specimen is linked through either number of a species record: C1 is kept by the first and
    // C2 by this second one.
    Exec("UPDATE [Species] SET [2ndCollNumber]='C2'");
    EXPECT_FALSE(CStammDatenFunktionen::DeleteUnlinkedSpecimens());   // no specimens, no message
    EXPECT_TRUE(host->Messages().empty());
    // The doubled quote in SQL stands for the number C'3. It belongs to the unlinked specimen, so
    // the deletion has to cope with an apostrophe in the key, both in [Specimens] and in
    // [SpecimensLiterature].
    ExecAll({"INSERT INTO [Literature] ([LiteratureCode]) VALUES ('Flora 1')",
             "INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C1', '20200101')",
             "INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C2', '20200101')",
             "INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C''3', '20200101')",
             "INSERT INTO [SpecimensLiterature] ([CollectionNumber], [ChangeDate], [LiteratureCode]) "
             "VALUES ('C''3', '20200101', 'Flora 1')",
             "INSERT INTO [SpecimensLiterature] ([CollectionNumber], [ChangeDate], [LiteratureCode]) "
             "VALUES ('C1', '20200101', 'Flora 1')"});
    EXPECT_TRUE(CStammDatenFunktionen::DeleteUnlinkedSpecimens());
    EXPECT_EQ(Rows("SELECT [CollectionNumber] FROM [Specimens] ORDER BY [CollectionNumber]"),
              (QStringList{"C1", "C2"}));
    EXPECT_EQ(Rows("SELECT [CollectionNumber] FROM [SpecimensLiterature]"), QStringList{"C1"});
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(TermUsageTest, LiteratureRecordsOfAFilterAreDeletedForSpecimensOnly)
{
    ExecAll({"INSERT INTO [SpecimensLiterature] ([CollectionNumber], [ChangeDate], [LiteratureCode]) "
             "VALUES ('C1', '20200101', 'unknown')",
             "INSERT INTO [SpecimensLiterature] ([CollectionNumber], [ChangeDate], [LiteratureCode]) "
             "VALUES ('C2', '20200101', 'unknown')"});
    std::unique_ptr<dao::Recordset> set = schema::CreateRecordset("CSpecimensLiteratureSet");
    // Both calls use the same filter, so the code alone decides: 9 is refused and leaves the two
    // records, while 7 deletes the one for C1.
    EXPECT_FALSE(CStammDatenFunktionen::DeleteLiteratureRecords(*set, "[CollectionNumber]='C1'", 9));
    EXPECT_EQ(Count("SpecimensLiterature"), 2);
    EXPECT_TRUE(CStammDatenFunktionen::DeleteLiteratureRecords(*set, "[CollectionNumber]='C1'", 7));
    EXPECT_EQ(Rows("SELECT [CollectionNumber] FROM [SpecimensLiterature]"), QStringList{"C2"});
    // A filter that matches no record still counts as success.
    EXPECT_TRUE(CStammDatenFunktionen::DeleteLiteratureRecords(*set, "[CollectionNumber]='C9'", 7));
}
