// Condition marking of the extended filter, filter files, the carrying of marks to the
// view's table and the extended filter command.
#include "ServicesFixture.h"

#include "dialogs/DialogFilterGeneral.h"
#include "schema/DBStructureFunctions.h"
#include "schema/FamiliesSet.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

#include "tableau/Tableau.h"

#include <QFile>
#include <functional>

using SDF = CStammDatenFunktionen;

namespace {

// Marking sets a flag column on the records that meet a condition, SelectionTemp for condition one
// and SelectionTemp_2 for condition two, and returns the filter text that selects them, or
// "ErrorCaseError". Marks made in a related table are then carried to the view's own table,
// because the view can filter only on its own columns. The tests follow this path from single
// conditions through the carrying of marks to the complete dialog command, and read the flags back
// with SQL. The derived fixtures add the linked rows and then the dialog.
class MarksTest : public svc::ServicesTest {
protected:
    MarksTest()
    {
        AddPlots(6);
        // Each altitude is ten times the number in the plot's name, so P3 lies at 30 and numeric
        // criteria can be checked by plot names.
        Exec("UPDATE [Plots] SET [Altitude]=CAST(SUBSTR([PlotNumber],2) AS INTEGER)*10");
        m_plots.Open();
    }
    // Asks the database and not the recordset, and orders by the key so that the result does not
    // depend on the order of marking. Each flagged row gives one entry: two flagged releves of one
    // plot would name it twice.
    QStringList Flagged(const QString& table, const QString& column = "SelectionTemp",
                        const QString& key = "[PlotNumber]")
    {
        return Column("SELECT " + key + " FROM [" + table + "] WHERE [" + column + "]=True ORDER BY " + key);
    }
    // The part chooses the flag column, 1 for SelectionTemp and 2 for SelectionTemp_2. The false
    // after the field says that the criterion is typed text, so the path stays empty.
    QString Mark(const QString& field, const QString& criterion, bool negate = false, int part = 1)
    {
        return SDF::MarkConditionRecords(part, &m_plots, "[Plots]", field, false, criterion, QString(), negate,
                                         nullptr);
    }
    // The bytes are written without text translation, so line ends reach the reader as given.
    // Opening for writing truncates the file, which lets calls share one name, and closing it puts
    // the content on disk before it is read. A fatal assertion cannot be used in a function that
    // returns a value.
    QString MarkFile(const QByteArray& content, bool negate = false)
    {
        const QString path = m_file.File("filter.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        return SDF::MarkConditionRecords(1, &m_plots, "[Plots]", "[PlotNumber]", true, QString(), path, negate,
                                         nullptr);
    }
    CPlotsSet m_plots;
};

TEST_F(MarksTest, ItemsOfATextFieldMarkExactlyTheirRecords)
{
    // These rows bring the special values: a semicolon and an apostrophe inside the text, an empty
    // string and the word unknown. P1 to P6 have no PNRALT.
    Exec("INSERT INTO [Plots] ([PlotNumber],[PNRALT]) VALUES ('Q1','A;B'),('Q2','O''Brien'),('Q3',''),('Q4','unknown'),('Q5','x')");
    struct Case {
        const char* criterion;
        QStringList marked;
    };
    // A semicolon separates items, and a colon spans a range with both ends included, so P2:P4
    // marks three plots and P2:P2 one. The star matches any run of characters, the question mark a
    // single one. Each call replaces the marks of the one before.
    const Case cases[] = {
        {"P1;P3", {"P1", "P3"}},
        {"P2:P4", {"P2", "P3", "P4"}},
        {"P2:P2", {"P2"}},
        {"P*", {"P1", "P2", "P3", "P4", "P5", "P6"}},
        {"Q?", {"Q1", "Q2", "Q3", "Q4", "Q5"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mark("[PlotNumber]", c.criterion), "[SelectionTemp]=true");
        EXPECT_EQ(Flagged("Plots"), c.marked) << c.criterion;
    }
    // Quotes keep the semicolon within one item; without them A;B is looked up as A and as B, and
    // neither exists. An apostrophe may be typed directly or, inside quotes, as its entity.
    const Case other[] = {
        {"\"A;B\"", {"Q1"}},
        {"A;B", {}},
        {"O'Brien", {"Q2"}},
        {"\"O&apos;Brien\"", {"Q2"}},
        {"", {"P1", "P2", "P3", "P4", "P5", "P6", "Q3", "Q4"}},   // Null, empty and unknown
    };
    for (const Case& c : other) {
        EXPECT_EQ(Mark("[PNRALT]", c.criterion), "[SelectionTemp]=true");
        EXPECT_EQ(Flagged("Plots"), c.marked) << c.criterion;
    }
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(MarksTest, AnUninterpretableRangeIsSkippedAndTheOthersMarked)
{
    // The text is split at semicolons first, so the range with two colons is a single item. It is
    // reported and left out, while the call still succeeds with P5. Other faulty items, tested
    // next, end the marking.
    EXPECT_EQ(Mark("[PlotNumber]", "P1:P2:P3;P5"), "[SelectionTemp]=true");
    EXPECT_EQ(Texts(), QStringList{"The range\nP1:P2:P3\nisn't interpretable."});
    EXPECT_EQ(Flagged("Plots"), QStringList{"P5"});
}

TEST_F(MarksTest, ARefusedItemKeepsTheEarlierItemsMarksAndClearsTheView)
{
    const QString type = "Data type mismatch in criteria expression.";
    const QString perhaps = "\nPerhaps the current field does not match with the filter expression.";
    struct Case {
        const char* field;
        const char* criterion;
        QString message;
        QStringList marked;
    };
    // Items are worked off from left to right up to the first refused one. In "20;abc" the 20 has
    // already marked P2, and this mark stays although the result is an error. "1 OR 1=1" is taken
    // as one value and never becomes part of the condition. In "0;0:1" the 0 marks all six plots,
    // none of which is selected, before the range is refused.
    const Case cases[] = {
        {"[Altitude]", "20;abc", "Error 197356:\n" + type + perhaps, {"P2"}},
        {"[Altitude]", "1 OR 1=1", "Error 197356:\n" + type + perhaps, {}},
        {"[Altitude]", "", "Error 197356:\n" + type + perhaps, {}},
        {"[Altitude]", "30;10:", "Error 197357:\n" + type + perhaps, {"P3"}},
        {"[PlotNumber]", "P1;:P2", "Error 589712: Empty values are not allowed", {"P1"}},
        {"[PlotNumber]", "P1:", "Error 589713: Empty values are not allowed", {}},
        {"[Selection]", "yes", "Type 'TRUE', 'true' or '1' if you want an item of value 'true'\n"
                               "type 'FALSE', 'false' or '0' if you want an item of value 'false'", {}},
        {"[Selection]", "0;0:1", "Info 321901: \nBoolean items cannot define intervals\n"
                                 "Please, check your filter expression carefully.", {"P1", "P2", "P3", "P4", "P5", "P6"}},
        {"[Notes]", "x", "Error 321401: Type unknown", {}},   // no such field in the table
    };
    for (const Case& c : cases) {
        // P6 is flagged beforehand to show that old marks are cleared: apart from "0;0:1", whose
        // first item marks every plot, no case may find it again.
        Exec("UPDATE [Plots] SET [SelectionTemp]=True WHERE [PlotNumber]='P6'");
        m_host->ClearMessages();
        EXPECT_EQ(Mark(c.field, c.criterion), "ErrorCaseError") << c.criterion;
        EXPECT_EQ(Texts(), QStringList{c.message}) << c.criterion;
        EXPECT_EQ(Flagged("Plots"), c.marked) << c.criterion;
    }
    // An unknown table is refused before anything is cleared.
    Exec("UPDATE [Plots] SET [SelectionTemp]=True WHERE [PlotNumber]='P6'");
    m_host->ClearMessages();
    EXPECT_EQ(SDF::MarkConditionRecords(1, &m_plots, "[Settings]", "[Kind]", false, "x", "", false, nullptr),
              "ErrorCaseError");
    EXPECT_EQ(m_host->LastText(), "Error 961664: Something to do!");
    EXPECT_EQ(Flagged("Plots"), QStringList{"P6"});
}

TEST_F(MarksTest, NumbersBooleansAndNegation)
{
    // 20 is P2, and the range 40:50 covers P4 and P5.
    EXPECT_EQ(Mark("[Altitude]", "20;40:50"), "[SelectionTemp]=true");
    EXPECT_EQ(Flagged("Plots"), (QStringList{"P2", "P4", "P5"}));
    Exec("UPDATE [Plots] SET [Selection]=True WHERE [PlotNumber]='P3'");
    for (const char* yes : {"true", "True", "1"}) {
        Mark("[Selection]", yes);
        EXPECT_EQ(Flagged("Plots"), QStringList{"P3"}) << yes;
    }
    // Negated, the same criterion marks the complement of P2, P4 and P5, this time in the second
    // column. The first column still holds P3 from the loop above.
    EXPECT_EQ(Mark("[Altitude]", "20;40:50", true, 2), "[SelectionTemp_2]=true");
    EXPECT_EQ(Flagged("Plots", "SelectionTemp_2"), (QStringList{"P1", "P3", "P6"}));
    EXPECT_EQ(Flagged("Plots"), QStringList{"P3"});   // condition one's marks stay
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(MarksTest, MarkingARelatedTableClearsOnlyItsFlagInTheViewsTable)
{
    Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('R1','P1','20190101'),('R2','P2','20190101')");
    // Both flags of Plots, and below the flag of a table that takes no part, start out set, so
    // that what is cleared can be told from what is left.
    Exec("UPDATE [Plots] SET [SelectionTemp]=True, [SelectionTemp_2]=True");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Acacia')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20190101','Acacia')");
    Exec("UPDATE [Species] SET [SelectionTemp]=True");
    EXPECT_EQ(SDF::MarkConditionRecords(1, &m_plots, "[Releves]", "[PlotNumber]", false, "P2", "", false, nullptr),
              "[SelectionTemp]=true");
    EXPECT_EQ(Flagged("Releves"), QStringList{"P2"});
    // The view's own flag for this condition is emptied although Releves is the table being
    // marked; otherwise old marks would mix with those carried over later. The second column
    // belongs to the other condition and stays.
    EXPECT_TRUE(Flagged("Plots").isEmpty());
    EXPECT_EQ(Flagged("Plots", "SelectionTemp_2").size(), 6);
    // Species is neither the marked table nor the view's, so its flag survives.
    EXPECT_EQ(Flagged("Species"), QStringList{"P1"});
}

TEST_F(MarksTest, FilterFiles)
{
    // One line may hold several items, and a trailing semicolon, a carriage return, an empty line
    // and quotes do no harm: the four lines give P1, P3, P4 and P5.
    EXPECT_EQ(MarkFile("P1;\r\nP3;P4\n\n\"P5\"\n"), "[SelectionTemp]=true");
    EXPECT_EQ(Flagged("Plots"), (QStringList{"P1", "P3", "P4", "P5"}));
    // A file without items marks nothing, unlike an empty typed criterion, which finds the records
    // without a value. Negated, it marks all six plots.
    EXPECT_EQ(MarkFile(""), "[SelectionTemp]=true");
    EXPECT_TRUE(Flagged("Plots").isEmpty());
    EXPECT_EQ(MarkFile("\n\n", true), "[SelectionTemp]=true");
    EXPECT_EQ(Flagged("Plots").size(), 6);
    // 998 characters before the line feed are still read, and as an item they match no plot. One
    // character more, in the next call but one, refuses the whole file.
    EXPECT_EQ(MarkFile("P2\n" + QByteArray(998, 'x') + "\n"), "[SelectionTemp]=true");
    EXPECT_EQ(Flagged("Plots"), QStringList{"P2"});
    EXPECT_TRUE(Texts().isEmpty());

    EXPECT_EQ(MarkFile("P3\n" + QByteArray(999, 'x') + "\n"), "ErrorCaseError");
    EXPECT_EQ(m_host->LastText(), "Error 426287: The filter file contains lines with more than 1000 characters.\n"
                                  "KAVROBase cannot interpret such long lines.");
    // The hex escape ends before the P, which is no hex digit, so the file contains the single
    // byte FF followed by P4. That byte is enough to refuse the file, including the good first
    // line.
    EXPECT_EQ(MarkFile("P3\n\xFFP4\n"), "ErrorCaseError");
    EXPECT_TRUE(m_host->LastText().startsWith("Error 198592: KAVROBase expects the filter file in ANSI-Format.\n"));
    EXPECT_TRUE(Flagged("Plots").isEmpty());   // the view's flags are cleared before the file is read
    EXPECT_EQ(SDF::MarkConditionRecords(1, &m_plots, "[Plots]", "[PlotNumber]", true, "", m_file.File("none.txt"),
                                        false, nullptr),
              "ErrorCaseError");
    EXPECT_EQ(m_host->LastText(), "Error: " + m_file.File("none.txt") + "-File does not exist!");
}

// Adds the linked rows. The base constructor runs first, so the plots already exist when releves
// refer to them.
class PropagationTest : public MarksTest {
protected:
    PropagationTest()
    {
        Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('R1','P1','20190101'),"
             "('R2','P1','20200101'),('R3','P2','20190101'),('R4','P3','20190101')");
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Acacia a'),('Acacia b')");
        // A species row belongs to a releve through plot and date together: Acacia a to R2, the
        // later releve of P1, and Acacia b to R4 of P3. R1 and R3 have no species.
        Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20200101','Acacia a'),"
             "('P3','20190101','Acacia b')");
    }
};

TEST_F(PropagationTest, RelevesToPlotsAndPlotsAndSpeciesToReleves)
{
    // Flags R2 and R4. One flagged releve is enough for its plot, so P1 is marked although R1 is
    // not, and P2 stays out.
    Exec("UPDATE [Releves] SET [SelectionTemp]=True WHERE [Date]='20200101' OR [PlotNumber]='P3'");
    EXPECT_EQ(SDF::PropagateConditionMarks("[Releves]", "[SelectionTemp]=true", "SelectionTemp", &m_plots, nullptr),
              "[SelectionTemp]=true");
    EXPECT_EQ(Flagged("Plots"), (QStringList{"P1", "P3"}));

    CRelevesSet releves;
    releves.Open();
    Exec("UPDATE [Plots] SET [SelectionTemp_2]=True WHERE [PlotNumber]='P1'");
    // In the other direction a plot reaches all of its releves: the mark on P1 goes to both dates.
    EXPECT_EQ(SDF::PropagateConditionMarks("[Plots]", "[SelectionTemp_2]=true", "SelectionTemp_2", &releves, nullptr),
              "[SelectionTemp_2]=true");
    EXPECT_EQ(Flagged("Releves", "SelectionTemp_2", "[PlotNumber]||[Date]"),
              (QStringList{"P120190101", "P120200101"}));

    // R2 and R4 are still flagged from the first step and would hide what this one carries.
    Exec("UPDATE [Releves] SET [SelectionTemp]=False");
    Exec("UPDATE [Species] SET [SelectionTemp]=True WHERE [SpeciesName]='Acacia a'");
    EXPECT_EQ(SDF::PropagateConditionMarks("[Species]", "[SelectionTemp]=true", "SelectionTemp", &releves, nullptr),
              "[SelectionTemp]=true");
    // Plot and date both have to agree, so the 2019 releve of P1 is not marked.
    EXPECT_EQ(Flagged("Releves", "SelectionTemp", "[PlotNumber]||[Date]"), QStringList{"P120200101"});
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(PropagationTest, OwnTableNothingFlaggedAndRefusedPairs)
{
    // The marks are already in the view's table, so the condition comes back as it was passed,
    // even though no plot is flagged.
    EXPECT_EQ(SDF::PropagateConditionMarks("[Plots]", "[SelectionTemp]=true", "SelectionTemp", &m_plots, nullptr),
              "[SelectionTemp]=true");
    // An earlier failure is passed on without a second message. The next call fails silently too,
    // because no releve is flagged and there is nothing to carry.
    EXPECT_EQ(SDF::PropagateConditionMarks("[Releves]", "ErrorCaseError", "SelectionTemp", &m_plots, nullptr),
              "ErrorCaseError");
    EXPECT_EQ(SDF::PropagateConditionMarks("[Releves]", "[SelectionTemp]=true", "SelectionTemp", &m_plots, nullptr),
              "ErrorCaseError");
    EXPECT_TRUE(Texts().isEmpty());
    CRelevesSet releves;
    releves.Open();
    // No way leads from this table to the releves, and unlike the silent failures above this is
    // reported.
    EXPECT_EQ(SDF::PropagateConditionMarks("[ReleveStructure]", "[SelectionTemp]=true", "SelectionTemp", &releves,
                                           nullptr),
              "ErrorCaseError");
    EXPECT_EQ(m_host->LastText(), "Error 232274: Dataset not mentioned so long.");
    CRelevesSet closed;
    // The view's recordset has to be open before marks can be carried to it.
    EXPECT_EQ(SDF::PropagateConditionMarks("[Plots]", "[SelectionTemp]=true", "SelectionTemp", &closed, nullptr),
              "ErrorCaseError");
    EXPECT_EQ(m_host->LastText(), "Error 132297: Dataset is not open.");
}

TEST_F(PropagationTest, FamiliesAndOrdersReachTheTaxaThroughTheirGenera)
{
    // A taxon names only its genus, so a family's mark passes through Genera, and an order's
    // through Families and then Genera: Fabales, Fabaceae, Acacia and its two taxa on one side,
    // Poales, Poaceae, Poa and Poa annua on the other.
    Exec("INSERT INTO [Orders] ([Order]) VALUES ('Fabales'),('Poales')");
    Exec("INSERT INTO [Families] ([Family],[Order]) VALUES ('Fabaceae','Fabales'),('Poaceae','Poales')");
    Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Acacia','Fabaceae'),('Poa','Poaceae')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus]) VALUES ('Acacia a','Acacia'),('Acacia b','Acacia'),('Poa annua','Poa')");
    CTaxaSet taxa;
    taxa.Open();
    Exec("UPDATE [Families] SET [SelectionTemp]=True WHERE [Family]='Fabaceae'");
    EXPECT_EQ(SDF::PropagateConditionMarks("[Families]", "[SelectionTemp]=true", "SelectionTemp", &taxa, nullptr),
              "[SelectionTemp]=true");
    EXPECT_EQ(Flagged("Taxa", "SelectionTemp", "[SpeciesName]"), (QStringList{"Acacia a", "Acacia b"}));
    // The second flag column keeps this result apart from the family marks just carried.
    Exec("UPDATE [Orders] SET [SelectionTemp_2]=True WHERE [Order]='Poales'");
    EXPECT_EQ(SDF::PropagateConditionMarks("[Orders]", "[SelectionTemp_2]=true", "SelectionTemp_2", &taxa, nullptr),
              "[SelectionTemp_2]=true");
    EXPECT_EQ(Flagged("Taxa", "SelectionTemp_2", "[SpeciesName]"), QStringList{"Poa annua"});
    CFamiliesSet families;
    families.Open();
    // From Orders to Families it is a single step, and it uses the order marks still set from
    // above.
    EXPECT_EQ(SDF::PropagateConditionMarks("[Orders]", "[SelectionTemp_2]=true", "SelectionTemp_2", &families, nullptr),
              "[SelectionTemp_2]=true");
    EXPECT_EQ(Flagged("Families", "SelectionTemp_2", "[Family]"), QStringList{"Poaceae"});
}

TEST_F(PropagationTest, SpecimensFollowTheirSpeciesGenusFamilyAndLiterature)
{
    Exec("INSERT INTO [Orders] ([Order]) VALUES ('Fabales')");
    Exec("INSERT INTO [Families] ([Family],[Order]) VALUES ('Fabaceae','Fabales')");
    Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Acacia','Fabaceae'),('Poa','Fabaceae')");
    // C3 has a species name but an empty genus. It shows that marks from genera, families and
    // orders go by the specimen's own genus and are not derived from its species.
    Exec("INSERT INTO [Specimens] ([CollectionNumber],[ChangeDate],[SpeciesName],[Genus]) VALUES "
         "('C1','20190101','Acacia a','Acacia'),('C2','20190101','Acacia b','Acacia'),('C3','20190101','Acacia b','')");
    Exec("INSERT INTO [Literature] ([LiteratureCode],[LiteratureText]) VALUES ('L1','Flora')");
    // Only C3 is linked to the literature entry, so the last lookup must give just this one, which
    // the genus route misses.
    Exec("INSERT INTO [SpecimensLiterature] ([CollectionNumber],[ChangeDate],[LiteratureCode]) VALUES "
         "('C3','20190101','L1')");
    CSpecimensSet specimens;
    specimens.Open();
    // Clears the specimens' flags and then flags every row of the source table, so the result is
    // the set of specimens linked to that table at all. Without the clearing, marks of the
    // previous table would be counted again.
    auto carried = [&](const QString& table) {
        Exec("UPDATE [Specimens] SET [SelectionTemp]=False");
        Exec("UPDATE " + table + " SET [SelectionTemp]=True");
        EXPECT_EQ(SDF::PropagateConditionMarks(table, "[SelectionTemp]=true", "SelectionTemp", &specimens, nullptr),
                  "[SelectionTemp]=true")
            << table.toStdString();
        return Flagged("Specimens", "SelectionTemp", "[CollectionNumber]");
    };
    // A single species is flagged by hand instead of the whole table, so that the match by name
    // can be seen: C1 alone carries Acacia a.
    Exec("UPDATE [Species] SET [SelectionTemp]=True WHERE [SpeciesName]='Acacia a'");
    EXPECT_EQ(SDF::PropagateConditionMarks("[Species]", "[SelectionTemp]=true", "SelectionTemp", &specimens, nullptr),
              "[SelectionTemp]=true");
    EXPECT_EQ(Flagged("Specimens", "SelectionTemp", "[CollectionNumber]"), QStringList{"C1"});
    EXPECT_EQ(carried("[Genera]"), (QStringList{"C1", "C2"}));
    EXPECT_EQ(carried("[Families]"), (QStringList{"C1", "C2"}));
    EXPECT_EQ(carried("[Orders]"), (QStringList{"C1", "C2"}));
    EXPECT_EQ(carried("[Literature]"), QStringList{"C3"});
    // All releves are flagged, so the refusal cannot come from having nothing to carry; this pair
    // of tables is not supported.
    Exec("UPDATE [Releves] SET [SelectionTemp]=True");
    EXPECT_EQ(SDF::PropagateConditionMarks("[Releves]", "[SelectionTemp]=true", "SelectionTemp", &specimens, nullptr),
              "ErrorCaseError");
    EXPECT_EQ(m_host->LastText(), "Error 132287: Dataset not mentioned so long.");
}

// The extended filter command with the dialog filled as a user would leave it.
class ExtendedFilterTest : public PropagationTest {
protected:
    // Registers the answer for the next dialog; it runs only when the command opens that dialog.
    // The fill function is therefore captured by copy, since the parameter is gone by then. What a
    // test's own function captures by reference must live until the command has been called.
    void Expect(std::function<void(CDialogFilterGeneral&)> fill)
    {
        m_host->ExpectDialog("CDialogFilterGeneral", [fill](ui::DialogBase& d) {
            fill(static_cast<CDialogFilterGeneral&>(d));
            return ui::Answer::Ok;
        });
    }
    // The position of a field in the list the dialog shows for a table and condition.
    static int FieldIndex(const QString& display, int condition, const QString& name)
    {
        // The display name and the condition number are resolved to a table and a catalog kind
        // first. Rows without a field name are not counted, as the dialog does not list them.
        QString table;
        int kind = 0;
        EXPECT_TRUE(CDialogFilterGeneral::TableOfDisplayName(display, condition, table, kind));
        CTableau catalog;
        const int rows = CDBStructureFunctions::FieldCatalogByTable(table, catalog, kind);
        int index = 0;
        for (int row = 0; row < rows; ++row) {
            if (catalog.GetCellText(row, 1).isEmpty())
                continue;
            if (catalog.GetCellText(row, 1) == name)
                return index;
            ++index;
        }
        return -1;
    }
    // Filled by ExtendedFilter and then handed to MarkTwoConditions: a table and a condition for
    // each half, and the connector.
    QString t1, c1, t2, c2, connector;
};

TEST_F(ExtendedFilterTest, NeverFilteredViewOpensOnDefaultsAndCancelStoresNothing)
{
    m_host->ExpectDialog("CDialogFilterGeneral", [](ui::DialogBase& d) {
        // The defaults are the first table, the first field and "No" as the connection. In the
        // radio members 0 is chosen and -1 is not.
        auto& f = static_cast<CDialogFilterGeneral&>(d);
        EXPECT_EQ(f.m_strCaption, "Extended filter for [Plots]");
        EXPECT_EQ(f.m_nTables, 6);
        EXPECT_EQ(f.m_nSetOne, 0);
        EXPECT_EQ(f.m_nFieldOne, 0);
        EXPECT_EQ(f.m_nRadioNo, 0);
        EXPECT_EQ(f.m_nRadioAnd, -1);
        EXPECT_FALSE(f.m_bNotOne);
        EXPECT_FALSE(f.m_bInputFileOne);
        EXPECT_TRUE(f.m_strFilterOne.isEmpty());
        return ui::Answer::Cancel;
    });
    EXPECT_FALSE(SDF::ExtendedFilter(nullptr, &m_plots, t1, c1, t2, c2, connector));
    // Since cancelling writes no key, the next call would start from the same defaults.
    EXPECT_TRUE(Profile().Keys("FilterExtendedPlots").isEmpty());
}

TEST_F(ExtendedFilterTest, TwoConditionsAreMarkedStoredAndCombined)
{
    const int date = FieldIndex("Releves", 0, "[Date]");
    const int plot = FieldIndex("Plots", 1, "[PlotNumber]");
    Expect([&](CDialogFilterGeneral& d) {
        // Condition one finds R2, the only releve of that date, which belongs to P1. Condition two
        // finds the plot P2 directly.
        d.m_nSetOne = 1;   // Releves
        d.m_nFieldOne = date;
        d.m_strFilterOne = "20200101";
        d.m_nSetTwo = 0;   // Plots
        d.m_nFieldTwo = plot;
        d.m_strFilterTwo = "P2";
        d.m_nRadioNo = -1;
        d.m_nRadioOr = 0;
    });
    ASSERT_TRUE(SDF::ExtendedFilter(nullptr, &m_plots, t1, c1, t2, c2, connector));
    // The first table is still Releves: at this point the marks lie where the condition was
    // evaluated and have not reached the plots.
    EXPECT_EQ(t1, "[Releves]");
    EXPECT_EQ(c1, "[SelectionTemp]=true");
    EXPECT_EQ(t2, "[Plots]");
    EXPECT_EQ(c2, "[SelectionTemp_2]=true");
    EXPECT_EQ(connector, "OR");
    // Carries the mark of R2 to P1 and leaves condition two alone, as it already lies in Plots.
    // The joined text then needs only columns of the view's table.
    const QString filter = SDF::MarkTwoConditions(t1, c1, t2, c2, connector, &m_plots, nullptr);
    EXPECT_EQ(filter, "([SelectionTemp]=true) OR ([SelectionTemp_2]=true)");
    // Count and bookmark may be left out by passing null pointers.
    ASSERT_TRUE(SDF::BereiteDasErgebnisAuf(CH_FILTER, filter, &m_plots, nullptr, nullptr, nullptr));
    QStringList shown;
    for (m_plots.MoveFirst(); !m_plots.IsEOF(); m_plots.MoveNext())
        shown << m_plots.m_PlotNumber;
    EXPECT_EQ(shown, (QStringList{"P1", "P2"}));

    Profile p;
    // The default of -9 differs from every expected value, so a missing key cannot pass unnoticed.
    EXPECT_EQ(p.GetInt("FilterExtendedPlots", "ComboBoxSetOne", -9), 1);
    EXPECT_EQ(p.GetInt("FilterExtendedPlots", "ComboBoxFieldTwo", -9), plot);
    EXPECT_EQ(p.GetString("FilterExtendedPlots", "EditFilterTwo"), "P2");
    EXPECT_EQ(p.GetString("FilterExtendedPlots", "CheckNotOne"), "false");
    EXPECT_EQ(p.GetInt("FilterExtendedPlots", "RadioOr", -9), 0);
    EXPECT_EQ(p.GetInt("FilterExtendedPlots", "RadioNo", -9), -1);
    // The total watches over the whole set of keys: a dialog field added or no longer stored
    // changes it.
    EXPECT_EQ(p.Keys("FilterExtendedPlots").size(), 15);

    // The previous extended filter comes back from the marks alone.
    m_plots.m_strFilter.clear();
    m_plots.Requery();
    QString status, recovered, count;
    SDF::RecoverExtendedFilter(nullptr, &m_plots, "FilterExtendedPlots", &count, nullptr, &status, &recovered);
    // The recovered text joins the two flags without the parentheses of MarkTwoConditions, but
    // selects the same two plots, P1 and P2.
    EXPECT_EQ(recovered, "[SelectionTemp]=true OR [SelectionTemp_2]=true");
    EXPECT_EQ(count, "2");
    EXPECT_TRUE(status.startsWith("Extended: (Releves.")) << status.toStdString();
}

TEST_F(ExtendedFilterTest, AFailingConditionIsCheckedBeforeAnyMarkChanges)
{
    // Condition one reads a filter file whose item is no number.
    const QString path = m_file.File("bad.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc\n");
    f.close();
    const int altitude = FieldIndex("Plots", 1, "[Altitude]");
    // Condition two is valid and would mark P2, so any failure comes from condition one. The inner
    // function copies its values because the two parameters no longer exist when the dialog opens.
    auto fill = [&](int radioAnd, int radioOr) {
        return [=](CDialogFilterGeneral& d) {
            d.m_nFieldOne = altitude;
            d.m_bInputFileOne = true;
            d.m_strFileOne = path;
            d.m_nFieldTwo = altitude;
            d.m_strFilterTwo = "20";
            d.m_nRadioNo = -1;
            d.m_nRadioAnd = radioAnd;
            d.m_nRadioOr = radioOr;
        };
    };
    // Old marks on different plots in the two columns make any change to either visible.
    Exec("UPDATE [Plots] SET [SelectionTemp]=True WHERE [PlotNumber]='P6'");
    Exec("UPDATE [Plots] SET [SelectionTemp_2]=True WHERE [PlotNumber]='P5'");

    // With AND the combination cannot use either condition: no mark changes.
    Expect(fill(0, -1));
    // True means that the dialog was confirmed, not that the conditions worked; whether they did
    // is told by the two condition texts.
    ASSERT_TRUE(SDF::ExtendedFilter(nullptr, &m_plots, t1, c1, t2, c2, connector));
    EXPECT_EQ(Texts(), QStringList{"Error 197356:\nData type mismatch in criteria expression.\n"
                                   "Perhaps the current field does not match with the filter expression."});
    EXPECT_EQ(c1, "ErrorCaseError");
    // Condition two is valid by itself but is given up as well, since AND needs both halves.
    EXPECT_EQ(c2, "ErrorCaseError");
    EXPECT_EQ(Flagged("Plots"), QStringList{"P6"});
    EXPECT_EQ(Flagged("Plots", "SelectionTemp_2"), QStringList{"P5"});
    EXPECT_EQ(SDF::MarkTwoConditions(t1, c1, t2, c2, connector, &m_plots, nullptr), "ErrorCaseError");
    EXPECT_EQ(m_host->LastText(), "No valid record for the current query");
    EXPECT_EQ(Profile().GetString("FilterExtendedPlots", "EditFileOne"), path);   // the choice is stored

    // With OR condition two filters alone; condition one's marks stay as they were.
    Expect(fill(-1, 0));
    ASSERT_TRUE(SDF::ExtendedFilter(nullptr, &m_plots, t1, c1, t2, c2, connector));
    EXPECT_EQ(c1, "ErrorCaseError");
    EXPECT_EQ(c2, "[SelectionTemp_2]=true");
    EXPECT_EQ(Flagged("Plots"), QStringList{"P6"});
    // Marking condition two replaces its old mark on P5, whereas the first column above still
    // shows P6.
    EXPECT_EQ(Flagged("Plots", "SelectionTemp_2"), QStringList{"P2"});
    // Only one half is left to use, so the text has neither connector nor parentheses.
    EXPECT_EQ(SDF::MarkTwoConditions(t1, c1, t2, c2, connector, &m_plots, nullptr), "[SelectionTemp_2]=true");
}

// "No" chosen: condition one alone is marked, condition two is stored all the same;
// recovering without a stored choice applies condition one's marks.
TEST_F(ExtendedFilterTest, WithNoChosenOnlyConditionOneIsMarked)
{
    const int plot = FieldIndex("Plots", 1, "[PlotNumber]");
    Exec("UPDATE [Plots] SET [SelectionTemp_2]=True WHERE [PlotNumber]='P5'");
    Expect([&](CDialogFilterGeneral& d) {
        d.m_nFieldOne = plot;
        d.m_strFilterOne = "P3";
        d.m_nFieldTwo = plot;
        d.m_strFilterTwo = "P4";
        d.m_nRadioNo = 0;
    });
    ASSERT_TRUE(SDF::ExtendedFilter(nullptr, &m_plots, t1, c1, t2, c2, connector));
    EXPECT_EQ(connector, "NO");
    EXPECT_EQ(c1, "[SelectionTemp]=true");
    // Condition two is not evaluated here, so this error text appears without any message, and the
    // old mark on P5 below stays.
    EXPECT_EQ(c2, "ErrorCaseError");
    EXPECT_EQ(Flagged("Plots"), QStringList{"P3"});
    EXPECT_EQ(Flagged("Plots", "SelectionTemp_2"), QStringList{"P5"});
    EXPECT_EQ(Profile().GetString("FilterExtendedPlots", "EditFilterTwo"), "P4");
    // With "NO" the error text of condition two is not looked at and condition one stands alone.
    EXPECT_EQ(SDF::MarkTwoConditions(t1, c1, t2, c2, connector, &m_plots, nullptr), "[SelectionTemp]=true");

    Profile().DeleteKey("FilterExtendedPlots", "RadioNo");
    QString status, recovered, count;
    SDF::RecoverExtendedFilter(nullptr, &m_plots, "FilterExtendedPlots", &count, nullptr, &status, &recovered);
    EXPECT_EQ(recovered, "[SelectionTemp]=true");
    // Only P3 carries the first flag; the mark of P5 lies in the second column and is not counted.
    EXPECT_EQ(count, "1");
    EXPECT_TRUE(Texts().isEmpty());
}
} // namespace
