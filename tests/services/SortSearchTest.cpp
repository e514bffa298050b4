// Sort texts, the extended sort over related tables, the sort description and the search.
#include "ServicesFixture.h"

#include "dialogs/DialogSearch.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/TaxaSet.h"
#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <memory>

using SDF = CStammDatenFunktionen;

namespace {

struct Row {
    const char* table;
    const char* field;
    const char* direction;
};

std::unique_ptr<CTableau> Rows(std::initializer_list<Row> rows)
{
    auto table = std::make_unique<CTableau>();
    CTableau& t = *table;
    int i = 0;
    for (const Row& r : rows) {
        t.SetCellText(i, -1, r.table);
        t.SetCellText(i, 1, r.field);
        t.SetCellText(i, 13, r.direction);
        ++i;
    }
    return table;
}

class SortTest : public svc::ServicesTest {
protected:
    SortTest()
    {
        AddPlots(3);
        Exec("UPDATE [Plots] SET [PNRALT]='C' WHERE [PlotNumber]='P1'");
        Exec("UPDATE [Plots] SET [PNRALT]='A' WHERE [PlotNumber]='P2'");
        Exec("UPDATE [Plots] SET [PNRALT]='B' WHERE [PlotNumber]='P3'");
        Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('R1','P1','20190101'),"
             "('R2','P2','20190101'),('R3','P3','20190101'),('R4','P2','20200101')");
    }
    QStringList Order(dao::Recordset& set, const QString& sort, const char* column)
    {
        set.m_strSort = sort;
        set.Requery();
        QStringList keys;
        for (; !set.IsEOF(); set.MoveNext())
            keys << set.GetFieldValue(column).ToText();
        return keys;
    }
};

TEST_F(SortTest, RowsOfTheOwnTableGiveAPlainSortText)
{
    CRelevesSet set;
    const auto rows = Rows({{"[Releves]", "[PlotNumber]", "ascend"}, {"[Releves]", "[Date]", "descend"}});
    EXPECT_EQ(SDF::SortTextOfRows(&set, *rows, 2), "[PlotNumber],[Date] DESC");
    EXPECT_EQ(SDF::SortTextOfRows(&set, *rows, 0), "");
    const auto withEmpty = Rows({{"[Releves]", "", "ascend"}, {"[Releves]", "[Date]", "ascend"}});
    EXPECT_EQ(SDF::SortTextOfRows(&set, *withEmpty, 2), "[Date]");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM [Releves] WHERE [NumericOrder]<>0"), "0");
}

TEST_F(SortTest, ARelatedTableNumbersTheRecordsInTheJoinsOrder)
{
    Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('R5','P3','20210101')");
    CRelevesSet set;
    set.m_strFilter = "[ReleveNumber]<>'R5'";
    set.Open();
    const auto rows = Rows({{"[Plots]", "[PNRALT]", "descend"}, {"[Releves]", "[Date]", "ascend"}});
    ASSERT_EQ(SDF::SortTextOfRows(&set, *rows, 2), "[NumericOrder]");
    EXPECT_EQ(Order(set, "[NumericOrder]", "[ReleveNumber]"), (QStringList{"R1", "R3", "R2", "R4"}));
    EXPECT_EQ(Value("SELECT [NumericOrder] FROM [Releves] WHERE [ReleveNumber]='R5'"), "0");   // outside the filter
}

// The filter's own columns are qualified once, never where a table names them already or
// inside a text.
TEST_F(SortTest, TheFilterOfAnExtendedSortIsQualifiedOnce)
{
    Exec("UPDATE [Releves] SET [JokerA]='see [Date]' WHERE [ReleveNumber]='R2'");
    CRelevesSet set;
    set.m_strFilter = "[Releves].[PlotNumber]<>'P3' AND ([JokerA] IS NULL OR [JokerA]='see [Date]')";
    set.Open();
    const auto rows = Rows({{"[Plots]", "[PNRALT]", "descend"}, {"[Releves]", "[Date]", "ascend"}});
    ASSERT_EQ(SDF::SortTextOfRows(&set, *rows, 2), "[NumericOrder]");
    EXPECT_EQ(Order(set, "[NumericOrder]", "[ReleveNumber]"), (QStringList{"R1", "R2", "R4"}));
    EXPECT_TRUE(m_host->Messages().empty()) << m_host->LastText().toStdString();
}

TEST_F(SortTest, RecordsOutsideTheJoinSortLastAndUnjoinableTablesAreRefused)
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Acacia a'),('Poa annua'),('Zzz')");
    Exec("INSERT INTO [Orders] ([Order]) VALUES ('Fabales'),('Poales')");
    Exec("INSERT INTO [Families] ([Family],[Order]) VALUES ('Fabaceae','Fabales'),('Poaceae','Poales')");
    Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Acacia','Fabaceae'),('Poa','Poaceae')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus]) VALUES ('Acacia a','Acacia'),('Poa annua','Poa')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20190101','Poa annua'),"
         "('P1','20190101','Zzz'),('P2','20190101','Acacia a')");
    CSpeciesSet species;
    species.Open();
    const auto rows = Rows({{"[Genera]", "[Family]", "ascend"}});
    ASSERT_EQ(SDF::SortTextOfRows(&species, *rows, 1), "[NumericOrder]");
    EXPECT_EQ(Order(species, "[NumericOrder]", "[SpeciesName]"), (QStringList{"Acacia a", "Poa annua", "Zzz"}));
    EXPECT_EQ(Value("SELECT [NumericOrder] FROM [Species] WHERE [SpeciesName]='Zzz'"), "9999999");

    // A family row joins the genera and taxa in between, each species record once.
    Exec("UPDATE [Genera] SET [Family]='Poaceae' WHERE [Genus]='Acacia'");
    Exec("UPDATE [Genera] SET [Family]='Fabaceae' WHERE [Genus]='Poa'");
    const auto families = Rows({{"[Families]", "[Family]", "descend"}});
    ASSERT_EQ(SDF::SortTextOfRows(&species, *families, 1), "[NumericOrder]");
    EXPECT_EQ(Order(species, "[NumericOrder]", "[SpeciesName]"), (QStringList{"Acacia a", "Poa annua", "Zzz"}));
    EXPECT_EQ(Column("SELECT [NumericOrder] FROM [Species] ORDER BY [NumericOrder]"),
              (QStringList{"1", "2", "9999999"}));
    CTaxaSet taxa;
    taxa.Open();
    ASSERT_EQ(SDF::SortTextOfRows(&taxa, *families, 1), "[NumericOrder]");
    EXPECT_EQ(Order(taxa, "[NumericOrder]", "[SpeciesName]"), (QStringList{"Acacia a", "Poa annua"}));

    CSpecimensSet specimens;
    specimens.Open();
    EXPECT_EQ(SDF::SortTextOfRows(&specimens, *rows, 1), "ErrorCaseError");
    EXPECT_EQ(m_host->LastText(), "Error 219078: soemthing to do.");
}

TEST_F(SortTest, SortDialogCancelledAndTheSortDescription)
{
    CRelevesSet set;
    m_host->ExpectDialogCancel("CDialogSort");
    EXPECT_EQ(SDF::SortRecords(&set), "ErrorCaseError");
    EXPECT_EQ(SDF::SortDescription(&set), "Standard: Releves.ID ascend");
    Profile p;
    p.WriteInt("SortCRelevesSet", "FieldsCount", 2);
    p.WriteString("SortCRelevesSet", "EntryTable0", "[Plots]");
    p.WriteString("SortCRelevesSet", "EntryField0", "Observer");
    p.WriteString("SortCRelevesSet", "Direction0", "descend");
    p.WriteString("SortCRelevesSet", "EntryField1", "Date");
    EXPECT_EQ(SDF::SortDescription(&set), "Extended: Plots.Observer descend | Releves.Date ascend");
}

// A view that was never sorted through the dialog names the order its set was opened with.
TEST_F(SortTest, TheSortLineOfANeverSortedViewNamesTheSetsOwnOrder)
{
    const struct {
        const char* sort;
        const char* line;
    } cases[] = {
        {"PlotNumber", "Standard: Plots.PlotNumber ascend"},
        {"[PlotNumber],[Date] DESC", "Standard: Plots.PlotNumber ascend | Plots.Date descend"},
        {"", "Standard: Plots.ID ascend"},
    };
    for (const auto& c : cases) {
        CPlotsSet set;
        set.m_strSort = QString::fromLatin1(c.sort);
        EXPECT_EQ(SDF::SortDescription(&set), QString::fromLatin1(c.line)) << c.sort;
    }
    // Once the dialog kept its rows, they are the line.
    Profile p;
    p.WriteInt("SortCPlotsSet", "FieldsCount", 1);
    p.WriteString("SortCPlotsSet", "EntryField0", "Altitude");
    CPlotsSet set;
    set.m_strSort = QStringLiteral("PlotNumber");
    EXPECT_EQ(SDF::SortDescription(&set), "Standard: Plots.Altitude ascend");
}

class SearchTest : public svc::ServicesTest {
protected:
    SearchTest()
    {
        Exec("INSERT INTO [Plots] ([PlotNumber],[PNRALT],[Altitude]) VALUES ('P1','O''Brien',10),('P2',NULL,20),"
             "('P3','',30),('P4','Acacia x',10),('P5','x',40)");
        Exec("UPDATE [Plots] SET [Selection]=True WHERE [PlotNumber]='P3'");
        m_set.Open();
    }
    // A search by the dialog; the field is chosen by name.
    bool Search(const QString& field, const QString& value)
    {
        m_host->ExpectDialog("CDialogSearch", [=](ui::DialogBase& d) {
            auto& s = static_cast<CDialogSearch&>(d);
            for (int i = 0; i < s.m_nChoices; ++i) {
                if (s.m_pChoices->GetCellText(i, 1) == field)
                    s.m_nChoice = i;
            }
            s.m_strValue = value;
            return ui::Answer::Ok;
        });
        return SDF::SearchRecord(0, &m_set, &m_mark);
    }
    CPlotsSet m_set;
    dao::Bookmark m_mark = -1;
};

TEST_F(SearchTest, CriteriaByFieldType)
{
    struct Case {
        const char* field;
        const char* value;
        const char* criterion;
    };
    const Case cases[] = {
        {"[PNRALT]", "O'Brien", "[PNRALT] LIKE 'O''Brien'"},
        {"[PNRALT]", "O&apos;Brien", "[PNRALT] LIKE 'O''Brien'"},
        {"[PNRALT]", "", "[PNRALT] IS NULL OR [PNRALT]=''"},
        {"[Date] extra", "2019*", "[Date] LIKE '2019*'"},
        {"[Selection]", "yes", "[Selection]=true"},
        {"[Selection]", "1", "[Selection]=true"},
        {"[Selection]", "no", "[Selection]=false"},
        {"[Altitude]", "20", "[Altitude]=20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SDF::SearchCriterion(m_set, c.field, c.value), c.criterion) << c.value;
    EXPECT_TRUE(Texts().isEmpty());

    EXPECT_EQ(SDF::SearchCriterion(m_set, "[Altitude]", "2 OR 1=1"), "ErrorCaseError");
    EXPECT_EQ(m_host->LastText(), "[Altitude]=2 OR 1=1\nis not a valid search criterion.");
    EXPECT_EQ(SDF::SearchCriterion(m_set, "[NotesGeneral]", "x"), "ErrorCaseError");
    EXPECT_EQ(m_host->LastText(), "Error 725679: The field [NotesGeneral] isn't searchable!");
}

TEST_F(SearchTest, SearchNextAndPreviousRepeatTheLastSearch)
{
    ASSERT_TRUE(Search("[Altitude]", "10"));
    EXPECT_EQ(m_set.m_PlotNumber, "P1");
    EXPECT_EQ(m_mark, m_set.GetBookmark());
    EXPECT_EQ(Profile().GetString("SearchCPlotsSet", "EditSearchOne"), "10");
    ASSERT_TRUE(SDF::SearchRecord(1, &m_set, &m_mark));
    EXPECT_EQ(m_set.m_PlotNumber, "P4");
    EXPECT_FALSE(SDF::SearchRecord(1, &m_set, &m_mark));
    EXPECT_EQ(m_host->LastText(), "There exists no such value in the field!");
    EXPECT_EQ(m_host->Messages().back().icon, ui::Icon::Information);
    EXPECT_EQ(m_set.m_PlotNumber, "P4");
    ASSERT_TRUE(SDF::SearchRecord(2, &m_set, &m_mark));
    EXPECT_EQ(m_set.m_PlotNumber, "P1");
    EXPECT_FALSE(SDF::SearchRecord(2, &m_set, &m_mark));
    EXPECT_EQ(m_set.m_PlotNumber, "P1");
    EXPECT_FALSE(SDF::SearchRecord(7, &m_set, &m_mark));
    EXPECT_EQ(m_host->LastText(), "Unzulässige Aufrufart!");
}

TEST_F(SearchTest, EmptyValuesFindNullAndEmptyTextsAlike)
{
    ASSERT_TRUE(Search("[PNRALT]", ""));
    EXPECT_EQ(m_set.m_PlotNumber, "P2");
    ASSERT_TRUE(SDF::SearchRecord(1, &m_set, &m_mark));
    EXPECT_EQ(m_set.m_PlotNumber, "P3");
    ASSERT_TRUE(Search("[PNRALT]", "O'Brien"));
    EXPECT_EQ(m_set.m_PlotNumber, "P1");
    ASSERT_TRUE(Search("[PNRALT]", "*x"));
    EXPECT_EQ(m_set.m_PlotNumber, "P4");
}

TEST_F(SearchTest, CancelAndRefusedValuesKeepTheRecord)
{
    ASSERT_TRUE(m_set.FindFirst("[PlotNumber]='P3'"));
    m_host->ExpectDialogCancel("CDialogSearch");
    EXPECT_FALSE(SDF::SearchRecord(0, &m_set, &m_mark));
    EXPECT_FALSE(Profile().Contains("SearchCPlotsSet", "EditSearchOne"));
    EXPECT_FALSE(Search("[Altitude]", "abc"));
    EXPECT_EQ(m_set.m_PlotNumber, "P3");
    EXPECT_FALSE(Search("[PNRALT]", "nothing"));
    EXPECT_EQ(m_host->LastText(), "There exists no such value in the field!");
    EXPECT_EQ(m_set.m_PlotNumber, "P3");
}

} // namespace
