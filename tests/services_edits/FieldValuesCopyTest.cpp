// Field values as text, key criteria, defined terms, taxon data and record copies.
#include "EditsFixture.h"

#include "schema/ColoursSet.h"
#include "schema/CountriesSet.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SynonymsSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

namespace {

using SDF = CStammDatenFunktionen;

class FieldValues : public edits::EditsTest {};

// As the cases show, code 6 gives text, 7 an integer, 8 a fractional number and 9 a boolean. Null
// becomes "", "0", "0" and "false" in turn, and the unhandled code 5 gives "" without a message.
TEST_F(FieldValues, ValuesAsTextByTypeCode)
{
    struct Case {
        int code;
        dao::Value value;
        const char* text;
    };
    // Fractions are cut to twelve digits, so 1.0 / 3.0 becomes "0.333333333333". Both true and the
    // number -1 read as "true", while 5 is refused below.
    const Case cases[] = {
        {8, dao::Value(0.1), "0.1"},          {8, dao::Value(1.0 / 3.0), "0.333333333333"},
        {8, dao::Value::Null(), "0"},         {7, dao::Value(short(-12)), "-12"},
        {7, dao::Value::Null(), "0"},         {6, dao::Value::Null(), ""},
        {6, dao::Value("O'Hara"), "O'Hara"},  {9, dao::Value(true), "true"},
        {9, dao::Value(false), "false"},      {9, dao::Value::Null(), "false"},
        {9, dao::Value(-1), "true"},          {5, dao::Value("x"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SDF::ValueToText(c.code, c.value), c.text) << c.code << " " << c.text;
    EXPECT_TRUE(Texts().isEmpty());
    // The value must already have the type its code asks for: the text "7" is not converted to an
    // integer, but reported and returned as "".
    EXPECT_EQ(SDF::ValueToText(7, dao::Value("7")), "");
    EXPECT_EQ(LastText(), "Error 543536: Unknown integer type..");
    EXPECT_EQ(SDF::ValueToText(9, dao::Value(5)), "");
    EXPECT_EQ(LastText(), "Error 234867: Not a valid boolean value");

    AddPlots(1);
    CPlotsSet plots;
    plots.Open();
    EXPECT_EQ(SDF::FieldValueAsText("[PlotNumber]", 6, plots), "P1");
    // This steps past the single record. Reading a field there gives "" without a message, which
    // is why the earlier messages are cleared first.
    plots.MoveNext();
    m_host->ClearMessages();
    EXPECT_EQ(SDF::FieldValueAsText("[PlotNumber]", 6, plots), "");
    EXPECT_TRUE(Texts().isEmpty());
}

// The value goes into the SQL text with its apostrophes doubled, so O'Hara becomes 'O''Hara'. An
// empty value has to match both Null and '', because a field without an entry can hold either.
TEST_F(FieldValues, KeyCriterionByPlotNumberDateAndField)
{
    EXPECT_EQ(SDF::PlotDateCriterion("p", "d", "v", "[SpeciesName]"),
              "[PlotNumber]='p' AND [Date]='d' AND ([SpeciesName]='v')");
    EXPECT_TRUE(SDF::PlotDateCriterion("p", "d", "", "[SpeciesName]")
                    .endsWith(" AND ([SpeciesName] IS NULL OR [SpeciesName]='')"));
    EXPECT_EQ(SDF::PlotDateCriterion("p", "d", "O'Hara", "[SpeciesName]"),
              "[PlotNumber]='p' AND [Date]='d' AND ([SpeciesName]='O''Hara')");
    EXPECT_TRUE(Texts().isEmpty());
    // Without a plot number the caller gets the word "ErrorCaseError" in place of a criterion,
    // along with a message.
    EXPECT_EQ(SDF::PlotDateCriterion("", "d", "v", "[SpeciesName]"), "ErrorCaseError");
    EXPECT_EQ(LastText(), "Message 392899: The plot number must not be an empty string..");
}

TEST_F(FieldValues, ColumnsOfTheTimeSequenceList)
{
    CTableau header, widths;
    int code = 0, type = 0;
    QString field;
    // The column number passed in is the one that gets filled, and the result is the next free
    // one: 4 is written and 5 returned. Row 0 of the header takes the caption and row 2 the table
    // code.
    EXPECT_EQ(SDF::AddExportColumn("Species", "Species name", 300, code, field, type, 4, header, widths), 5);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(field, "[SpeciesName]");
    EXPECT_EQ(type, 6);
    EXPECT_EQ(header.GetCellText(0, 4), "Species name");
    EXPECT_EQ(header.GetCellLong(2, 4), 3);
    EXPECT_EQ(widths.GetCellLong(0, 4), 300);
    EXPECT_EQ(SDF::FieldTypeClass(1, "[PlotSize]"), 8);
    EXPECT_EQ(SDF::FieldTypeClass(1, "[Selection]"), 9);
    EXPECT_EQ(SDF::FieldTypeClass(1, "[KavHa]"), 7);
    // An unknown table name adds no column. The number 5 comes back unchanged, the code is -1 and
    // the header cell stays empty, all without a message, whereas FieldOfColumnCaption reports an
    // unknown name.
    EXPECT_EQ(SDF::AddExportColumn("irrelevant", "x", 1, code, field, type, 5, header, widths), 5);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(header.GetCellText(0, 5), "");
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(SDF::FieldOfColumnCaption("Nowhere", "x", field), -1);
    EXPECT_EQ(LastText(), "Error 019776: Definition of database table ..");
    EXPECT_EQ(SDF::FieldOfColumnCaption("Plots", "No caption", field), -1);
    EXPECT_EQ(LastText(), "Error 019787: Definition of columns ..");
    EXPECT_EQ(SDF::FieldTypeClass(7, "[X]"), 255);
    EXPECT_EQ(LastText(), "Error 821511: Database unknown");
}

// The second call must find the term that the first one wrote, or the count would be 2. The
// apostrophe and the asterisk check that the term is compared as plain text and not as a quote
// mark or a wildcard.
TEST_F(FieldValues, TermsAreInsertedExactlyAsTyped)
{
    CCountriesSet countries;
    EXPECT_TRUE(SDF::InsertTermIfMissing(countries, "[Country]", "O'Hara*land"));
    // The recordset is left as it was handed over: this one came closed and is closed again, while
    // the open one for the work names stays open.
    EXPECT_FALSE(countries.IsOpen());
    EXPECT_TRUE(SDF::InsertTermIfMissing(countries, "[Country]", "O'Hara*land"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM [Countries] WHERE [Country]='O''Hara*land'"), "1");

    Exec("DELETE FROM [WorkNames] WHERE [SpeciesName]<>'unspecified'");
    CWorkNamesSet workNames;
    workNames.Open();
    EXPECT_TRUE(SDF::InsertTermIfMissing(workNames, "[SpeciesName]", "Poa annua"));
    EXPECT_TRUE(workNames.IsOpen());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName]='Poa annua' AND [PicklistSpecies]=True"), "1");
    EXPECT_TRUE(Texts().isEmpty());

    EXPECT_FALSE(SDF::InsertTermIfMissing(countries, "[Country]", QString(40, 'x')));
    // The field refuses the text as it is set.
    EXPECT_TRUE(LastText().startsWith("Error 715589: Cannot update 'CCountriesSet', Field: [Country]\nValue: '"))
        << LastText().toStdString();
}

TEST_F(FieldValues, TermColumnsAndTaxonData)
{
    Exec("INSERT INTO [Countries] ([Country]) VALUES ('Chile')");
    Exec("INSERT INTO [Colours] ([ColourTerm],[ColourRGB]) VALUES ('red',255)");
    CCountriesSet countries;
    countries.m_strFilter = "[Country]='Chile'";
    countries.Open();
    // A country has a single term column, so the kind makes no difference. For colours it does: 0
    // gives the term, 11 the colour number as text, and 3 an empty text without a message.
    for (int kind = 0; kind <= 11; ++kind)
        EXPECT_EQ(SDF::GetTermField(countries, kind), "Chile") << kind;
    CColoursSet colours;
    colours.m_strFilter = "[ColourTerm]='red'";
    colours.Open();
    EXPECT_EQ(SDF::GetTermField(colours, 0), "red");
    EXPECT_EQ(SDF::GetTermField(colours, 11), "255");
    EXPECT_EQ(SDF::GetTermField(colours, 3), "");
    EXPECT_TRUE(Texts().isEmpty());
    CPlotsSet plots;
    EXPECT_EQ(SDF::GetTermField(plots, 0), "");
    EXPECT_EQ(LastText(), "Error 730511: Invalid case!");

    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Abies alba')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[AuthorEpithet]) VALUES ('Abies alba','Abies','Mill.')");
    // The variables start with a text so that a change can be seen. The test writes no family for
    // 'Abies alba', only its genus, so 'Pinaceae' has to come from data the database already
    // holds.
    QString family = "f", a = "a", b = "b", c = "c";
    EXPECT_TRUE(SDF::TaxonDataOfSpeciesName("Abies alba", family, a, b, c));
    EXPECT_EQ(family, "Pinaceae");
    EXPECT_EQ(a, "Mill.");
    // A name without a taxon is no failure: the call returns true and leaves the family as it was.
    family = "kept";
    EXPECT_TRUE(SDF::TaxonDataOfSpeciesName("O'Missing", family, a, b, c));
    EXPECT_EQ(family, "kept");
}

class RecordCopy : public edits::EditsTest {};

TEST_F(RecordCopy, PlotsGetTheNextFreeNewNumber)
{
    Exec("INSERT INTO [Plots] ([PlotNumber],[Locality],[PlotSize]) VALUES ('P1','  hill ',12.5)");
    CPlotsSet plots;
    plots.Open();
    CPlotsSet work;
    // The result is the ID of the new record as text, and the first recordset then stands on that
    // copy. The second recordset is only a helper and is closed again.
    const QString first = SDF::CopyCurrentRecord(plots, work);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_FALSE(work.IsOpen());
    EXPECT_EQ(QString::number(plots.m_ID), first);
    EXPECT_EQ(plots.m_PlotNumber, "new00");
    EXPECT_EQ(Value("SELECT [Locality] FROM [Plots] WHERE [ID]=" + first), "hill");
    EXPECT_EQ(Value("SELECT [PlotSize] FROM [Plots] WHERE [ID]=" + first), "12.5");
    // The current record is now the copy 'new00', so this copies the copy. As that number is
    // taken, the next one is 'new01'.
    const QString second = SDF::CopyCurrentRecord(plots, work);
    EXPECT_EQ(Value("SELECT [PlotNumber] FROM [Plots] WHERE [ID]=" + second), "new01");
    // MoveLast followed by MoveNext leaves no current record, and copying then gives "" without a
    // message.
    plots.MoveLast();
    plots.MoveNext();
    EXPECT_EQ(SDF::CopyCurrentRecord(plots, work), "");
    EXPECT_TRUE(Texts().isEmpty());
}

// A text field takes the trimmed text form of the value, so Null and blanks become "" where
// the field allows an empty text.
TEST_F(RecordCopy, TextFieldsTakeTheTrimmedTextFormAndAVanishedRecordIsNamed)
{
    Exec("INSERT INTO [Plots] ([PlotNumber],[Locality],[BioGeo]) VALUES ('P1',NULL,'   ')");
    CPlotsSet plots;
    plots.Open();
    CPlotsSet work;
    const QString id = SDF::CopyCurrentRecord(plots, work);
    ASSERT_FALSE(id.isEmpty());
    // In SQL, joining a text with Null gives Null, so the result "<|>" proves that both fields
    // hold an empty text and not Null.
    EXPECT_EQ(Value("SELECT '<' || [Locality] || '|' || [BioGeo] || '>' FROM [Plots] WHERE [ID]=" + id), "<|>");
    EXPECT_TRUE(Texts().isEmpty());

    // The record is deleted while the open recordset still stands on it. The copy notices this,
    // reports it and closes the helper recordset again.
    Exec("DELETE FROM [Plots]");
    EXPECT_EQ(SDF::CopyCurrentRecord(plots, work), "");
    EXPECT_EQ(Texts(), QStringList{"Error 392730: Record couldn't be found!"});
    EXPECT_FALSE(work.IsOpen());
}

// A copy cannot keep the key of its source. A relevé gets the number "unspecified." and keeps its
// plot and date.
TEST_F(RecordCopy, RelevesAndSynonymsGetNewKeys)
{
    AddPlots(1);
    Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('R1','P1','20200101')");
    CRelevesSet releves;
    releves.Open();
    CRelevesSet work;
    const QString id = SDF::CopyCurrentRecord(releves, work);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(releves.m_ReleveNumber, "unspecified.");
    EXPECT_EQ(releves.m_PlotNumber, "P1");
    EXPECT_EQ(releves.m_Date, "20200101");

    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Carex fusca')");
    Exec("INSERT INTO [Synonyms] ([SpeciesSynonym],[SpeciesValidName],[Genus],[Epithet]) VALUES "
         "('Carex nigra','Carex fusca','Carex','nigra')");
    CSynonymsSet synonyms;
    synonyms.Open();
    CSynonymsSet synonymWork;
    ASSERT_FALSE(SDF::CopyCurrentRecord(synonyms, synonymWork).isEmpty());
    // The synonym's number is added to the epithet as well, so the full name "Carex nigra1" still
    // agrees with its parts "Carex" and "nigra1".
    EXPECT_EQ(synonyms.m_SpeciesSynonym, "Carex nigra1");
    EXPECT_EQ(synonyms.m_SpeciesValidName, "Carex fusca");
    EXPECT_EQ(synonyms.m_Genus, "Carex");
    EXPECT_EQ(synonyms.m_Epithet, "nigra1");
}

} // namespace
