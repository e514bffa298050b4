// List selected fields: the texts of its dialogs and its refusals.
#include "analyse/view/AnalyseFixture.h"

#include "analyse/listtools/DialogTupleOfFields.h"
#include "analyse/listtools/ListSelectedFields.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "schema/AnimalsSet.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"

using namespace analysetest;
using Row = CDialogTupleOfFields::FieldRow;

namespace {

// Runs ListSelectedFields against a small database with scripted dialogs and checks what it asks,
// refuses and writes. Each run follows the same order: Exec inserts records, a handler is queued
// on the host for each dialog the call will open, and only then is ListSelectedFields called. The
// handlers play the user: they copy out texts the dialog shows, then fill in the rows and
// switches. Results are read back from the result tableau and from the host's messages, which pile
// up between runs and are therefore cleared before a new count. F builds a row with only table and
// field set.
Row F(const QString& table, const QString& field)
{
    Row r;
    r.table = table;
    r.field = field;
    return r;
}

// Rests on the running application and document of AnalyseTest, and adds a way to put records into
// its database.
class ListTextsTest : public AnalyseTest {
protected:
    // Opens a separate connection to the fixture's database file for the single statement. The
    // connection object lives only for the call, so none is held while the function under test
    // reads the tables.
    void Exec(const QString& sql)
    {
        dao::Database d;
        d.Open(db.Path());
        d.Execute(sql);
    }
};

} // namespace

// The texts of both dialogs, the second JUICE refusal and a table without link rules.
TEST_F(ListTextsTest, DialogTextsAndRefusals)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('A1')");
    Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('R1','A1','2020')");
    CTableau result;
    fake::CRelevesListView relevesView;
    CRelevesSet releves;
    QString info, section;
    // Starts at -1, a value a bool cannot give, so the 0 expected below proves that the handler
    // ran and read the flag.
    int species = -1;
    host->ExpectDialog("CDialogTupleOfFields", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTupleOfFields&>(d);
        info = dlg.m_strInfo;
        section = dlg.m_strSection;
        species = dlg.m_bSpeciesTable;
        dlg.m_aRows = {F("[Releves]", "Releve number")};
        // With 0 the run goes on to the file dialog and writes a file. The runs below set 1, queue
        // no file dialog and read the tableau or the messages instead.
        dlg.m_nPreview = 0;
        return ui::Answer::Ok;
    });
    QString fcap, finfo, fname, fbrowse, ffilter;
    // Starts as true because false is expected, so an unvisited dialog would fail the check.
    bool must = true;
    // Both dialogs open inside the one call below, so this second handler has to be queued before
    // it as well.
    host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSelectFile&>(d);
        fcap = dlg.m_strCaption;
        finfo = dlg.m_strInfo;
        fname = dlg.m_strFileName;
        fbrowse = dlg.m_strBrowseName;
        ffilter = dlg.m_strBrowseFilter;
        must = dlg.m_bMustExist;
        // The proposed name is copied above first, since this line replaces it with the output
        // file in the test folder.
        dlg.m_strFileName = db.File("lsf.txt");
        return ui::Answer::Ok;
    });
    ListSelectedFields(releves, result, doc, &relevesView);
    EXPECT_EQ(info, "The function delivers all records with the selected fields. These fields define the columns "
                    "of a list. The fields can be selected with the combo boxes below. A filter criterion will "
                    "be considered.");
    EXPECT_EQ(section, "DialogSelectTupelCRelevesSet");
    EXPECT_EQ(species, 0);
    EXPECT_EQ(fcap, "Select or create a file for output");
    EXPECT_EQ(finfo, "Please type in or select a file name into which the data can be stored. If the file name "
                     "doesn't exit then a new file will be created. The output format is a csv file. The "
                     "separator is the semicolon ';'");
    // The proposal is Transfer.txt in the folder of the open database.
    EXPECT_EQ(fname, CCommonFunctions::FolderOfPath(db.Path()) + "Transfer.txt");
    EXPECT_EQ(fbrowse, "*.txt;*.csv");
    EXPECT_EQ(ffilter, "Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||");
    EXPECT_FALSE(must);
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    // Drops the "Done" message, so that the count of one further down covers the JUICE run alone.
    host->ClearMessages();
    // JUICE without the relevé number second.
    host->ExpectDialog("CDialogTupleOfFields", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTupleOfFields&>(d);
        // A single row leaves the second place empty, which is enough for the refusal.
        dlg.m_aRows = {F("[Releves]", "Numerical order")};
        dlg.m_nPreview = 1;
        dlg.m_nJuice = 1;
        return ui::Answer::Ok;
    });
    ListSelectedFields(releves, result, doc, &relevesView);
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "For JUICE export, Releve number has to be the second field in the list.\n"
                                        "Please, edit the list and try again.");
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Information);
    host->ClearMessages();
    // The animals table takes no link rule.
    CAnimalsSet animals;
    fake::CRelevesListView v2;
    host->ExpectDialog("CDialogTupleOfFields", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTupleOfFields&>(d);
        // Keeps only the first row that the dialog came with. The test for empty matters because
        // element 0 of an empty list must not be read.
        if (!dlg.m_aRows.empty()) dlg.m_aRows = {dlg.m_aRows[0]};
        dlg.m_nPreview = 1;
        return ui::Answer::Ok;
    });
    ListSelectedFields(animals, result, doc, &v2);
    // Compares the whole list of texts, so the refusal must be the only message of this run.
    EXPECT_EQ(host->Texts(), QStringList{"Error 218691: something to do."});
}

// JUICE headings replace the first two and write no title line; a checked species-name column
// gives the full taxon name, and says once per computed text when [Taxa] is empty.
TEST_F(ListTextsTest, JuiceHeadingsAndFullSpeciesNames)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('A1')");
    Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('R1','A1','2020'),('R2','A1','2021')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Aa bb')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('A1','2020','Aa bb')");
    CTableau result;
    fake::CRelevesListView relevesView;
    CRelevesSet releves;
    host->ExpectDialog("CDialogTupleOfFields", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTupleOfFields&>(d);
        // Places one and two hold the order and the releve number, as the JUICE rule demands. The
        // third row shows that later headings keep their field name.
        dlg.m_aRows = {F("[Releves]", "Numerical order"), F("[Releves]", "Releve number"),
                       F("[Releves]", "Plot number")};
        dlg.m_nPreview = 1;
        dlg.m_nJuice = 1;
        // A header is switched on here, and still row -1 must stay empty in the JUICE run.
        dlg.m_nHeader = 1;
        return ui::Answer::Ok;
    });
    ListSelectedFields(releves, result, doc, &relevesView);
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(result.GetCellText(-1, 0), "");
    // Row 0 holds the headings and the records start at row 1. The first column counts the records
    // as 1 and 2, while the releve numbers R1 and R2 stand under "ID".
    const QStringList rows[] = {{"Relevé number", "ID", "Plot number"}, {"1", "R1", "A1"}, {"2", "R2", "A1"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(result.GetCellText(r, c), rows[r][c]) << r << " " << c;

    CSpeciesSet species;
    fake::CSpeciesListView speciesView;
    // Queues the handler for one run, so it is called before each of the two runs. The inner
    // handler runs after chooseName has returned. It uses only its parameter and its own locals,
    // so its reference capture leaves nothing dangling.
    auto chooseName = [&] {
        host->ExpectDialog("CDialogTupleOfFields", [&](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogTupleOfFields&>(d);
            Row name = F("[Species]", "Species name");
            name.outputForm = true;
            dlg.m_aRows = {name};
            dlg.m_nPreview = 1;
            return ui::Answer::Ok;
        });
    };
    chooseName();
    ListSelectedFields(species, result, doc, &speciesView);
    const QString empty = "There is no record in the table [Taxa]\nYou will get no output in this case.";
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(host->Texts(), (QStringList{empty, empty}));   // the first-record pass and the row
    // Without a taxon the cell falls back to the plain species name.
    EXPECT_EQ(result.GetCellText(1, 0), "Aa bb");

    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet]) VALUES ('Aa bb','Aa','bb','L.')");
    // Removes the two notes of the first run, so the check for no messages applies to the second
    // run only.
    host->ClearMessages();
    chooseName();
    ListSelectedFields(species, result, doc, &speciesView);
    EXPECT_TRUE(host->Messages().empty());
    // The author L. from the new [Taxa] record now follows genus and epithet.
    EXPECT_EQ(result.GetCellText(1, 0), "Aa bb L.");
}
