// List selected fields from the field choice to the analysis view or the file.
#include "analyse/view/AnalyseFixture.h"

#include "analyse/listtools/DialogTupleOfFields.h"
#include "analyse/listtools/ListSelectedFields.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "schema/AnimalsSet.h"
#include "schema/DBStructureFunctions.h"
#include "schema/PlotsSet.h"
#include "schema/Recordsets.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"

#include <QFile>

using namespace analysetest;
using Row = CDialogTupleOfFields::FieldRow;

namespace {

// The switches of the field dialog, in the order used by the positional initialisers below:
// Options{1, 1, 0} is a distinct list in the view, Options{0} a plain list to a file. A new member
// in the middle would shift the meaning of those lists.
struct Options {
    int preview = 1;
    int distinct = 0;
    int frequency = 0;
    int juice = 0;
    int header = 0;
};

// Scripts the dialogs, runs ListSelectedFields on a small database and reads the outcome from
// result or from the analysis view. Each test fills its own data.
class ListTest : public AnalyseTest {
protected:
    void Exec(const QString& sql)
    {
        dao::Database d;
        d.Open(db.Path());
        d.Execute(sql);
    }
    // Records that others refer to go in first: observatories before plots, plots before relevés,
    // work names before species.
    void FillData()
    {
        Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('Obs1')");
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Aa'),('Bb'),('Cc')");
        Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs]) VALUES ('A1','Obs1'),('B2','Obs1')");
        // R2 goes in before R1, so a list in insertion order would be told apart from a sorted
        // one.
        Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES "
             "('R2','A1','2020'),('R1','A1','2021'),('R3','B2','2020')");
        // (A1, Aa) occurs on two dates, which gives the frequency tests a pair to count. Its
        // covers 10.001 and 10.004 differ as numbers but not with two decimals. Cc has cover 0 and
        // still counts as a species.
        Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES "
             "('A1','2020','Aa',10.001),('A1','2021','Aa',10.004),('B2','2020','Bb',3),"
             "('A1','2020','Cc',0)");
    }
    // Prepares the answer to the next field dialog, so it has to be called before each
    // ListSelectedFields. The handler runs after this method has returned, hence the captures by
    // value.
    void Choose(const std::vector<Row>& rows, Options o)
    {
        host->ExpectDialog("CDialogTupleOfFields", [rows, o](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogTupleOfFields&>(d);
            EXPECT_EQ(dlg.m_strTitle, "List selected fields");
            dlg.m_aRows = rows;
            dlg.m_nPreview = o.preview;
            dlg.m_nDistinct = o.distinct;
            dlg.m_nFrequency = o.frequency;
            dlg.m_nJuice = o.juice;
            dlg.m_nHeader = o.header;
            return ui::Answer::Ok;
        });
    }
    // The shown rows of the analysis view, cells joined by "|".
    QStringList Shown()
    {
        QStringList rows;
        CAnalyseView* view = Analyse();
        // A marker row instead of a null access: the comparison in the test then fails with a
        // readable text.
        if (!view)
            return {"<no view>"};
        // Row 0 holds the headings. The title in row -1 is not part of the result.
        for (int r = 0; r < view->m_nRows; ++r) {
            QStringList cells;
            for (int c = 0; c < view->m_nColumns; ++c)
                cells << view->m_pTableau->GetCellText(r, c);
            rows << cells.join('|');
        }
        return rows;
    }

    CTableau result;
    fake::CRelevesListView relevesView;
    fake::CSpeciesListView speciesView;
    fake::CPlotsListView plotsView;
};

// Builds a row as the dialog would deliver it. The index group is only needed by computed fields
// such as the species richness.
Row F(const QString& table, const QString& field, const QString& group = QString())
{
    Row r;
    r.table = table;
    r.field = field;
    r.indexGroup = group;
    return r;
}

// Fields are named by their captions in the dialog, "Plot number", and not by the column name
// [PlotNumber] that the query uses.
const Row kReleveNumber = F("[Releves]", "Releve number");
const Row kRelevePlot = F("[Releves]", "Plot number");
const Row kReleveDate = F("[Releves]", "Date");
const Row kSpeciesPlot = F("[Species]", "Plot number");
const Row kSpeciesName = F("[Species]", "Species name");
const Row kSpeciesCover = F("[Species]", "Cover total");

} // namespace

TEST_F(ListTest, ListGoesToTheAnalysisViewInTheQueryOrder)
{
    FillData();
    CRelevesSet set;
    Choose({kReleveNumber, kRelevePlot}, Options{});
    ListSelectedFields(set, result, doc, &relevesView);
    // The query sorts by the selected fields from left to right, so R1 comes before R2.
    EXPECT_EQ(Shown(), (QStringList{"Releve number|Plot number", "R1|A1", "R2|A1", "R3|B2"}));
    CAnalyseView* view = Analyse();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentLayout(), CAnalyseView::kPagedTable);
    // Rows 16 high, columns as wide as their fields.
    EXPECT_EQ(result.GetCellRect(2, 1), (CRectL{100, 32, 100 + result.GetCellRect(0, 1).Width(), 48}));
    EXPECT_EQ(result.GetCellColour(1, 0), 0xFFFFFFu);
    EXPECT_TRUE(host->Messages().empty());
    // Depth 0 means that each wait cursor begun during the run was also ended.
    EXPECT_EQ(host->WaitCursorDepth(), 0);
}

TEST_F(ListTest, FrequencyLayouts)
{
    FillData();
    CSpeciesSet set;
    // Equal rows counted: (A1, Aa) twice.
    Choose({kSpeciesPlot, kSpeciesName}, Options{1, 0, 1});
    // Without the distinct switch the count is an extra last column. A1 with Aa on 2020 and 2021
    // becomes one row with 2.
    ListSelectedFields(set, result, doc, &speciesView);
    EXPECT_EQ(Shown(), (QStringList{"Plot number|Species name|Frequency", "A1|Aa|2", "A1|Cc|1", "B2|Bb|1"}));
    EXPECT_EQ(result.GetCellRect(0, 2).Width(), 100);

    // Distinct rows counted per plot: the number of its distinct names.
    Choose({kSpeciesPlot, kSpeciesName}, Options{1, 1, 1});
    ListSelectedFields(set, result, doc, &speciesView);
    // With both switches the last field gives way to the count and the fields before it form the
    // groups. A1 has the records Aa, Aa and Cc, which makes 2 distinct names; counting records
    // would give 3.
    EXPECT_EQ(Shown(), (QStringList{"Plot number|Species name", "A1|2", "B2|1"}));

    // One field, distinct and counted: the number of distinct values.
    Choose({kSpeciesName}, Options{1, 1, 1});
    ListSelectedFields(set, result, doc, &speciesView);
    // A single field leaves nothing to group by, so one number remains: Aa, Bb and Cc make 3.
    EXPECT_EQ(Shown(), (QStringList{"Species name", "3"}));
}

TEST_F(ListTest, DistinctListComparesTheWrittenTexts)
{
    FillData();
    CSpeciesSet set;
    // The filter may name a column that is not in the list. It leaves the two records with covers
    // 10.001 and 10.004.
    set.m_strFilter = "[SpeciesName]='Aa'";
    // 10.001 and 10.004 are both written 10.00.
    Choose({kSpeciesCover}, Options{1, 1, 0});
    ListSelectedFields(set, result, doc, &speciesView);
    // A DISTINCT in the query alone would keep both records, because the stored numbers differ.
    // The rows have to be compared again after formatting.
    EXPECT_EQ(Shown(), (QStringList{"Cover total", "10.00"}));
}

TEST_F(ListTest, FileWithTitleLineAndQualifiedHeadings)
{
    FillData();
    CRelevesSet set;
    set.m_strFilter = "[PlotNumber]='A1'";
    // Preview 0 sends the list to a file. Header 1 asks for the title line and for headings with
    // the table name in front.
    Choose({kReleveNumber}, Options{0, 0, 0, 0, 1});
    const QString path = db.File("list.txt");
    host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
        auto& f = static_cast<CDialogSelectFile&>(d);
        // The dialog opens with a proposed file beside the database. The handler checks the
        // proposal before replacing it.
        EXPECT_EQ(f.m_strFileName, CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + "Transfer.txt");
        f.m_strFileName = path;
        return ui::Answer::Ok;
    });
    ListSelectedFields(set, result, doc, &relevesView);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is read as Latin-1 with CR LF line ends. The split also gives an empty last element
    // if the text ends with a line break.
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    // The lines are used by index below, so a short file has to end the test here.
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("test / ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(" / Filter: ")) << lines[0].toStdString();
    EXPECT_EQ(lines.mid(1, 3), (QStringList{"Releves.Releve number", "R1", "R2"}));
    EXPECT_EQ(host->LastText(), "Done");
    // The chosen path is kept in the profile, in a section named after the recordset class.
    EXPECT_EQ(Profile("KAVROBase").GetString("DialogSelectTupelCRelevesSet", "FileName"), path);
}

TEST_F(ListTest, ComputedReleveFieldFoundThroughPlotAndDate)
{
    FillData();
    CRelevesSet set;
    const Row richness = F("[Releves]", "Species richness (total)", "all");
    // The relevé number is not among the fields, so plot and date are what is left to identify the
    // relevé whose species are counted.
    Choose({kRelevePlot, kReleveDate, richness}, Options{});
    ListSelectedFields(set, result, doc, &relevesView);
    // A1 in 2020 has Aa and Cc, the latter with cover 0, which gives 2. The other two relevés have
    // one species each.
    EXPECT_EQ(Shown(), (QStringList{"Plot number|Date|Species richness (total)", "A1|2020|2", "A1|2021|1",
                                    "B2|2020|1"}));

    // The frequency and distinct layouts compute it the same way, the cover sum too.
    Choose({kRelevePlot, kReleveDate, richness}, Options{1, 0, 1});
    ListSelectedFields(set, result, doc, &relevesView);
    // Plot and date differ in each row, so no rows fall together and each frequency is 1.
    EXPECT_EQ(Shown(), (QStringList{"Plot number|Date|Species richness (total)|Frequency", "A1|2020|2|1",
                                    "A1|2021|1|1", "B2|2020|1|1"}));
    Choose({kRelevePlot, kReleveDate, F("[Releves]", "Addition of cover")}, Options{1, 1, 0});
    ListSelectedFields(set, result, doc, &relevesView);
    // 10.001 + 0 and 10.004 are both written 10.00. The two A1 rows stay apart in the distinct
    // list because their dates differ.
    EXPECT_EQ(Shown(), (QStringList{"Plot number|Date|Addition of cover", "A1|2020|10.00", "A1|2021|10.00",
                                    "B2|2020|3.00"}));
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(ListTest, StoppedRunShowsTheRowsReadAndSaysItIsIncomplete)
{
    FillData();
    // Adds X00 to X29, which makes 33 relevés, enough to reach the stop at record 10. The
    // two-digit padding makes the text order follow the numbers.
    for (int i = 0; i < 30; ++i)
        Exec(QString("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('X%1','B2','%2')")
                 .arg(i, 2, 10, QChar('0'))
                 .arg(2000 + i));
    CRelevesSet set;
    Choose({kReleveNumber}, Options{});
    host->CancelAfter(2);   // the start and the estimate go on, the step at record 10 stops
    ListSelectedFields(set, result, doc, &relevesView);
    CAnalyseView* view = Analyse();
    ASSERT_NE(view, nullptr);
    // The heading and ten records.
    EXPECT_EQ(view->m_nRows, 11);
    // The tenth record in sorted order: R1, R2, R3, then X00 to X06.
    EXPECT_EQ(view->m_pTableau->GetCellText(10, 0), "X06");
    // The title in row -1 and the frame title both carry the mark, so a partial list can't be
    // taken for a full one.
    EXPECT_TRUE(view->m_pTableau->GetCellText(-1, 0).endsWith("(incomplete: stopped by the user)"));
    EXPECT_EQ(view->FrameTitle(), "Analyse (incomplete: stopped by the user)");
    // The stop has to end the wait cursor as well.
    EXPECT_EQ(host->WaitCursorDepth(), 0);
}

TEST_F(ListTest, RefusalsBeforeAnyReading)
{
    FillData();
    // A marker that each refusal below has to leave in place. It is checked once at the end, so a
    // run that clears the table too early fails there.
    result.SetCellText(0, 0, "previous");

    // No record passes the filter.
    CRelevesSet releves;
    releves.m_strFilter = "[ReleveNumber]='none'";
    Choose({kReleveNumber}, Options{});
    ListSelectedFields(releves, result, doc, &relevesView);
    // Nothing but the filter is at fault here; it is cleared before the next case.
    EXPECT_EQ(host->LastText(), "Error 397540: No record");

    // JUICE needs the numerical order first.
    releves.m_strFilter.clear();
    Choose({kReleveNumber}, Options{1, 0, 0, 1});
    ListSelectedFields(releves, result, doc, &relevesView);
    EXPECT_EQ(host->LastText(), "For JUICE export, Numerical order has to be the first field in the list.\n"
                                "Please, edit the list and try again.");

    // Only computed fields.
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& info = static_cast<CDialogInfo&>(d);
        EXPECT_EQ(info.m_strInfo, "Within the request at least one non-virtual field must be selected.");
        EXPECT_EQ(info.m_strHelpTopic, "ListSeveralFieldsReleves.htm");
        return ui::Answer::Ok;
    });
    // A computed field alone would leave the query with an empty select list.
    Choose({F("[Releves]", "Genera richness")}, Options{});
    ListSelectedFields(releves, result, doc, &relevesView);

    // The file dialog cancelled: nothing is read.
    const int pumps = host->PumpCount();
    Choose({kReleveNumber}, Options{0});
    host->ExpectDialogCancel("CDialogSelectFile");
    ListSelectedFields(releves, result, doc, &relevesView);
    EXPECT_EQ(host->PumpCount(), pumps);

    // A filter the engine refuses.
    releves.m_strFilter = "[NoSuchColumn]=1";
    Choose({kReleveNumber}, Options{});
    ListSelectedFields(releves, result, doc, &relevesView);
    // Only the start of the text is compared, because the rest depends on the engine's own
    // message.
    EXPECT_TRUE(host->LastText().startsWith("Error 863738: Query failed.\n")) << host->LastText().toStdString();

    // Phylum needs the class.
    CSpeciesSet species;
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& info = static_cast<CDialogInfo&>(d);
        EXPECT_EQ(info.m_strCaption, "Check Phylum");
        EXPECT_EQ(info.m_strInfo, "The virtual field Phylum requires the Class field to be included in the list.");
        return ui::Answer::Ok;
    });
    // The choice holds Phylum from [Orders] but not the Class field it is derived from.
    Choose({kSpeciesName, F("[Orders]", "Phylum")}, Options{});
    ListSelectedFields(species, result, doc, &speciesView);

    EXPECT_EQ(result.GetCellText(0, 0), "previous");
    // No refusal may open an analysis view either.
    EXPECT_EQ(Analyse(), nullptr);
}

TEST(ListSelectedFieldsLinkTest, TablesWithoutLinkAreFoundAndLinkedOnesJoined)
{
    // Individuals with their species records, lower plants with their observatories.
    for (const auto& [own, table, join] :
         {std::tuple{"[Individuals]", "[Species]", "[Individuals].[SpeciesName]=[Species].[SpeciesName]"},
          std::tuple{"[LowerPlants]", "[Observatories]", "[Plots].[KavObs]=[Observatories].[ObservatoryID]"}}) {
        // Only the text of the query is built and nothing is executed, so [ID] need not exist in
        // these tables. [LowerPlants] reaches [Observatories] only through [Plots], which
        // BuildQuery has to add.
        const lsf::Query q = lsf::BuildQuery({{own, "[PlotNumber]"}, {table, "[ID]"}}, own, QString(), false);
        EXPECT_TRUE(q.links.contains(join)) << q.text.toStdString();
        EXPECT_TRUE(lsf::UnlinkedTables(own, q.fromList, q.links).isEmpty()) << q.text.toStdString();
    }
    // A table that no condition joins would pair every record with every one of its own.
    QString links;
    // The FROM list is written by hand, without a bridging table. The call succeeds because
    // [Plots] has rules; the gap shows only in UnlinkedTables.
    ASSERT_TRUE(lsf::LinkConditions("[Plots]", "[Plots],[Literature]", links));
    EXPECT_EQ(lsf::UnlinkedTables("[Plots]", "[Plots],[Literature]", links), QStringList{"[Literature]"});
}

// The tables the field choice offers a view are joined to the view's table.
TEST(ListSelectedFieldsOfferTest, OfferedTablesAreLinked)
{
    test::ScopedScriptedHost host;
    QStringList unlinked;
    for (const QString& cls : schema::RecordsetClassNames()) {
        // The class name and the captions below are both turned into table names, the form the lsf
        // functions work with.
        const QString own = CDBStructureFunctions::TranslateTableTerm(cls, 3);
        std::vector<lsf::ChosenField> fields;
        for (const QString& caption : CDialogTupleOfFields::TableCaptions(cls))
            fields.push_back({CDBStructureFunctions::TranslateTableTerm(caption, 3), "[ID]"});
        // Classes whose field choice offers no tables have nothing to join.
        if (fields.empty())
            continue;
        const QString from = lsf::FromList(fields, own);
        QString links;
        // Tables without link rules are left out here. ListSelectedFields answers them with an
        // error message, as the test with the animals table shows.
        if (!lsf::LinkConditions(own, from, links))
            continue;
        // Gaps are collected over all classes, so one failure names each missing pair.
        for (const QString& t : lsf::UnlinkedTables(own, from, links))
            unlinked << own + " " + t;
    }
    EXPECT_TRUE(unlinked.isEmpty()) << unlinked.join(", ").toStdString();
}

// The texts of both dialogs, the second JUICE refusal and a table without link rules.
TEST_F(ListTest, DialogTextsAndRefusals)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('A1')");
    Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('R1','A1','2020')");
    CRelevesSet releves;
    QString info, section;
    // Starts at a value the dialog can't deliver as a flag. If the handler never ran, the check
    // for 0 would fail; must below starts as true for the same reason.
    int species = -1;
    // The handler only copies the texts, and the checks follow after the call. Capturing by
    // reference is fine because the dialog runs while these locals still exist.
    host->ExpectDialog("CDialogTupleOfFields", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTupleOfFields&>(d);
        info = dlg.m_strInfo;
        section = dlg.m_strSection;
        species = dlg.m_bSpeciesTable;
        dlg.m_aRows = {F("[Releves]", "Releve number")};
        dlg.m_nPreview = 0;
        return ui::Answer::Ok;
    });
    QString fcap, finfo, fname, fbrowse, ffilter;
    bool must = true;
    host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSelectFile&>(d);
        fcap = dlg.m_strCaption;
        finfo = dlg.m_strInfo;
        fname = dlg.m_strFileName;
        fbrowse = dlg.m_strBrowseName;
        ffilter = dlg.m_strBrowseFilter;
        must = dlg.m_bMustExist;
        // Keeps the output among the test's own files instead of the proposed Transfer.txt.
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
    EXPECT_EQ(fname, CCommonFunctions::FolderOfPath(db.Path()) + "Transfer.txt");
    EXPECT_EQ(fbrowse, "*.txt;*.csv");
    EXPECT_EQ(ffilter, "Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||");
    EXPECT_FALSE(must);
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    // The next part expects exactly one message, so "Done" has to go first.
    host->ClearMessages();
    // JUICE without the relevé number second.
    host->ExpectDialog("CDialogTupleOfFields", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTupleOfFields&>(d);
        // The first JUICE rule is met, but there is no second field.
        dlg.m_aRows = {F("[Releves]", "Numerical order")};
        dlg.m_nPreview = 1;
        dlg.m_nJuice = 1;
        return ui::Answer::Ok;
    });
    ListSelectedFields(releves, result, doc, &relevesView);
    // Stops the test before the index 0 below if there is no message.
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
        // Takes a field the dialog already offers for this class, cut down to the first one. An
        // empty choice is left as it is.
        if (!dlg.m_aRows.empty()) dlg.m_aRows = {dlg.m_aRows[0]};
        dlg.m_nPreview = 1;
        return ui::Answer::Ok;
    });
    ListSelectedFields(animals, result, doc, &v2);
    EXPECT_EQ(host->Texts(), QStringList{"Error 218691: something to do."});
}

// JUICE headings replace the first two and write no title line; a checked species-name column
// gives the full taxon name, and says once per computed text when [Taxa] is empty.
TEST_F(ListTest, JuiceHeadingsAndFullSpeciesNames)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('A1')");
    Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('R1','A1','2020'),('R2','A1','2021')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Aa bb')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('A1','2020','Aa bb')");
    CRelevesSet releves;
    host->ExpectDialog("CDialogTupleOfFields", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTupleOfFields&>(d);
        // JUICE wants these two fields first and in this order. The third shows what happens to
        // the remaining headings.
        dlg.m_aRows = {F("[Releves]", "Numerical order"), F("[Releves]", "Releve number"),
                       F("[Releves]", "Plot number")};
        dlg.m_nPreview = 1;
        dlg.m_nJuice = 1;
        dlg.m_nHeader = 1;
        return ui::Answer::Ok;
    });
    ListSelectedFields(releves, result, doc, &relevesView);
    EXPECT_TRUE(host->Messages().empty());
    // The title stays empty although the header switch is on.
    EXPECT_EQ(result.GetCellText(-1, 0), "");
    // "Plot number" also stays without its table name, unlike in a file with the header switch.
    // The numerical order counts the rows from 1.
    const QStringList rows[] = {{"Relevé number", "ID", "Plot number"}, {"1", "R1", "A1"}, {"2", "R2", "A1"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(result.GetCellText(r, c), rows[r][c]) << r << " " << c;

    CSpeciesSet species;
    // A scripted answer serves one dialog, so this has to be called before each run. The inner
    // handler uses none of the local variables and may outlive the call.
    auto chooseName = [&] {
        host->ExpectDialog("CDialogTupleOfFields", [&](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogTupleOfFields&>(d);
            Row name = F("[Species]", "Species name");
            // The checked option of the field: the name is to be written in its full form.
            name.outputForm = true;
            dlg.m_aRows = {name};
            dlg.m_nPreview = 1;
            return ui::Answer::Ok;
        });
    };
    chooseName();
    ListSelectedFields(species, result, doc, &speciesView);
    const QString empty = "There is no record in the table [Taxa]\nYou will get no output in this case.";
    EXPECT_EQ(host->Texts(), (QStringList{empty, empty}));   // the first-record pass and the row
    // Without a taxon record the stored name is written, despite the message that announces no
    // output.
    EXPECT_EQ(result.GetCellText(1, 0), "Aa bb");

    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet]) VALUES ('Aa bb','Aa','bb','L.')");
    // Removes the two messages of the first run, which would spoil the check for none.
    host->ClearMessages();
    chooseName();
    ListSelectedFields(species, result, doc, &speciesView);
    EXPECT_TRUE(host->Messages().empty());
    // The name now comes from the taxon record, with the author L. after genus and epithet.
    EXPECT_EQ(result.GetCellText(1, 0), "Aa bb L.");
}
