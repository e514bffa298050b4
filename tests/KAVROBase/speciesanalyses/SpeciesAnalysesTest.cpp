// The species form's analysis menus run as the user runs them: the command through the
// main frame on a fixture, the option dialogs and files answered by the scripted host,
// results read from the files written or from the analysis view.

#include "../species/SpeciesFixture.h"
#include "KAVROBase/MenuPrompts.h"

#include "speciesanalyses/DialogCTSpeciesReleves.h"
#include "speciesanalyses/DialogCoverPerObs.h"
#include "speciesanalyses/DialogRichnessOfObs.h"
#include "speciesanalyses/DialogRichnessPerObs.h"
#include "speciesanalyses/ObservatoryDialogBase.h"
#include "analyse/commands/AnalysisCommon.h"
#include "speciesanalyses/SpeciesAnalyses.h"

#include "analyse/view/AnalyseView.h"
#include "analyse/statistics/Statistics.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogWorkInProcess.h"
#include "dao/Recordset.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "framework/UiTables.h"
#include "platform/Ansi.h"
#include "platform/Num.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "tableau/Tableau.h"

#include <QApplication>
#include <QEvent>
#include <QFile>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using namespace speciesanalyses;

// The first line of every progress dialog as it is shown.
class ProgressLines : public QObject {
public:
    ProgressLines() { qApp->installEventFilter(this); }
    ~ProgressLines() override { qApp->removeEventFilter(this); }
    QStringList lines;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* dlg = dynamic_cast<CDialogWorkInProcess*>(o))
                lines << dlg->m_strLineOne;
        return false;
    }
};
using speciestest::Exec;

void Plot(const char* plot, const char* obs, int hectare, double size)
{
    Exec(QStringLiteral("INSERT INTO [Observatories] ([ObservatoryID]) SELECT '%1' WHERE NOT EXISTS "
                        "(SELECT 1 FROM [Observatories] WHERE [ObservatoryID]='%1')").arg(obs));
    Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber],[KavObs],[KavHa],[PlotSize]) VALUES ('%1','%2',%3,%4)")
             .arg(plot, obs)
             .arg(hectare)
             .arg(size));
}

void Record(const char* plot, const char* date, const char* name, double cover, const char* abundance = "")
{
    const QString quoted = dao::QuoteText(QString::fromLatin1(name));
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) SELECT " + quoted
         + " WHERE NOT EXISTS (SELECT 1 FROM [WorkNames] WHERE [SpeciesName]=" + quoted + ")");
    Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview],[Abundance]) "
                        "VALUES ('%1','%2',%3,%4,'%5')")
             .arg(plot, date, dao::QuoteText(QString::fromLatin1(name)))
             .arg(cover)
             .arg(abundance));
}

void Taxon(const char* name, const char* genus, const char* epithet, const char* author, const char* lifeForm)
{
    Exec(QStringLiteral("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet],[LifeForm]) "
                        "VALUES ('%1','%2','%3','%4','%5')")
             .arg(name, genus, epithet, author, lifeForm));
}

// The ';' cells of the lines of a written file.
std::vector<QStringList> ReadTable(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<QStringList> rows;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty())
            rows.push_back(Ansi::Decode(line.trimmed()).split(u';'));
    return rows;
}

class SpeciesAnalysesTest : public speciestest::SpeciesTest {
protected:
    void SetUp() override
    {
        // Plots of two observatories: O1 with P1, P2 (100 m²), O2 with P3 (10 m²).
        speciestest::SpeciesTest::SetUp();
        Exec("DELETE FROM [Species]");
        Exec("INSERT INTO [Observatories] ([ObservatoryID],[ObservatoryName]) VALUES ('O1','North')");
        Exec("INSERT INTO [Observatories] ([ObservatoryID],[ObservatoryName]) VALUES ('O2','South')");
        Exec("UPDATE [Plots] SET [KavObs]='O1',[KavHa]=1,[PlotSize]=100 WHERE [PlotNumber]='P1'");
        Exec("UPDATE [Plots] SET [KavObs]='O1',[KavHa]=2,[PlotSize]=100 WHERE [PlotNumber]='P2'");
        Plot("P3", "O2", 1, 10);
        Taxon("Poa annua", "Poa", "annua", "L.", "T");
        Taxon("Poa pratensis", "Poa", "pratensis", "L.", "H");
        Taxon("Acacia erioloba", "Acacia", "erioloba", "E.Mey.", "Pnan");
        Record("P1", "20240601", "Poa annua", 10, "3");
        Record("P1", "20240601", "Poa pratensis", 5, "2x");
        Record("P1", "20240601", "Acacia erioloba", 20);
        Record("P2", "20240601", "Poa annua", 1.5, "1");
        Record("P2", "20250601", "Unknown sp.", 4, "7");
        view->Kit().NoFilter();
        host->ClearMessages();
    }
    void AnswerFile(const QString& path)
    {
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
    }
    QString ControlFile(const QByteArray& text) { return dir.Write("control.txt", text); }
    long Marked() { return speciestest::Count("Species", "[SelectionTemp]<>0"); }
    // O3 "East": four plots of 100 m² with two species in 2024, enough for the
    // box-and-whisker and cover figures.
    void FourPlotObservatory()
    {
        Exec("INSERT INTO [Observatories] ([ObservatoryID],[ObservatoryName]) VALUES ('O3','East')");
        for (const char* p : {"Q1", "Q2", "Q3", "Q4"}) {
            Plot(p, "O3", 1, 100);
            Record(p, "20240601", "Poa annua", 10);
            Record(p, "20240601", "Acacia erioloba", 5);
        }
    }

    test::TempDir dir;
};

// Menu entries as "path | command | prompt", "-" for a separator.
void FlattenMenu(const std::vector<CMenuEntry>& items, const QString& path, QStringList& out)
{
    for (const CMenuEntry& e : items) {
        const QString at = path + " > " + e.text;
        if (e.IsSeparator())
            out << "-";
        else if (e.IsPopup())
            FlattenMenu(e.items, at, out);
        else
            out << at + " | " + QString::number(e.command)
                       + (PromptOf(e).isEmpty() ? QString() : " | " + PromptOf(e).section(u'\n', 0, 0));
    }
}

TEST_F(SpeciesAnalysesTest, MenusHoldEveryCommandAndGreyThemWhileTheRecordHasChanges)
{
    const QStringList expected = {
        "&Lists > List &selected fields\tCtrl L | 33040 | Create a list that displays all values in a"
        " constellation of different fields",
        "&Lists > List &missing entries | 33119 | Make a list along with all the values that are expected"
        " but do not exist",
        "&Lists > &List length of field values | 33465 | Provide a list along with the length of all"
        " strings in the selected field",
        "-",
        "&Lists > List Releve (PNo,Obs,Hec,Size,Year), Richness (total,acc.,draft), Cover"
        " (total/annual/perennial) | 32905 | List PlotNo,Obs,Hec,Size,Year,Latitude,Longitude,Altitude,Number of species(total,acc.,draft),Sum total cover, Cover annual/perennial",
        "&Lists > List PlotNo,Obs,Hec,Size,Species,Cover(min,mean,max), Several species attributes | 33142"
        " | List the cover of species per plot, evaluate several dates of observation (minimum, mean, maximum)",
        "&Lists > List PlotNo,Obs,Hec,Size,Lifeform feature | 32916 | List Plotnumber,Obs,Hec,Size,Lifeform feature",
        "&Lists > List PlotNo,Obs,Hec,Size,Succulence feature | 32918 | List Plotnr,Obs,Hec,Size,Succulence feature",
        "-",
        "&Lists > List species names (unique) grouped by plots | 33117 | All species names will be list"
        " plot after plot unique within the plot, a filter will be respected",
        "&Lists > List all species names with inconsistent life forms | 33130 | List all records which have"
        " the same name but different life forms",
        "&Lists > List species scientific names (unique) | 33147",
        "&Lists > List species scientific names with author (unique) | 33152",
        "&Lists > List species counts by observatory (square kilometre) | 33275",
        "&Lists > List species counts and covers by observatory/ranked 20mX50m plots | 33276",
        "&Lists > List species counts and covers by observatory/ranked 10mX10m plots | 33277",
        "-",
        "&Lists > List increase of species by observatory/ranked 20mX50m plots | 33278",
        "&Lists > List increase of species by observatory/ranked 10mX10m plots | 33279",
        "&Lists > List several fields as time series of tripel (PlotNo,Date,Species name) | 33440 | List"
        " several fields as consecutive time sequence of species at permanent plots inclusive gaps in presence",
        "&Lists > List sPlot - species && header | 33638",
        "-",
        "&Lists > &List doublets (Plot number,Date,Species name) | 32920 | List duplicates of records -"
        " same Plot number, Date, Species name",
        "&Cross tables > &Create cross table | 33251 | Create a cross table out of the data in the current filter",
        "&Cross tables > Cross &table species versus relevés > Cross table species versus relevés (&dialog) | 33425",
        "&Cross tables > Cross &table species versus relevés > Cross table species versus relevés (&batch) | 33494",
        "&Cross tables > &Richness indices > Richness &observatories versus years per index (dialog) |"
        " 33670 | Determine several richness indices of observatories and years - dialog version ",
        "&Cross tables > &Richness indices > Richness o&bservatories versus years per index (batch) | 33671"
        " | Determine several richness indices of observatories and years - batch version ",
        "-",
        "&Cross tables > &Richness indices > Richness &indices versus years per observatory (dialog) |"
        " 33676 | Determine several richness indices per observatory - dialog version",
        "&Cross tables > &Richness indices > Richness i&ndices versus years per observatory (batch) | 33677"
        " | Determine several richness indices per observatory - batch version",
        "-",
        "&Cross tables > &Richness indices > Richness indices: box-and-whisker plots versus years per"
        " observatory (dialog) | 33684",
        "&Cross tables > &Richness indices > Richness indices: box-and-whisker plots versus years per"
        " observatory (batch) | 33685",
        "&Cross tables > Cover &indices > Cover &indices versus years per observatory (dialog) | 33682 |"
        " Create a cross table cover indices versus years showing a specific observatory, parameters for box-and-whisker plots dialog version",
        "&Cross tables > Cover &indices > Cover i&ndices versus years per observatory (batch) | 33683 |"
        " Create a cross table cover indices versus years showing a specific observatory, batch version",
        "&Cross tables > Create cross table with summary | 33629",
        "&Cross tables > Cross table hectares versus years (dialog) | 33642",
        "&Analyses > Count species names of one family  | 33065 | Take one family and count species names"
        " of this family per (plot,date)-constellation of the current filter",
        "&Analyses > Count species names per family  | 33112 | List all families in the current filter and"
        " count species names per family",
        "&Im-&&Export > Import csv file | 33135 | Insert data from a csv-file in a defined format",
        "&Im-&&Export > Import MS Excel file | 33630",
        "-",
        "&Im-&&Export > &Cornell condensed format variant (Plot number,Date) | 33042",
        "&Im-&&Export > Canoco environment data | 33066",
        "&Im-&&Export > Turboveg format | 33171 | Write export data into csv-files readable for Turboveg for Windows",
        "&Im-&&Export > JSON export: species location and phylo tree information | 33461 | The function"
        " writes the species location and phylo-tree information in a JSON file",
        "-",
        "&Im-&&Export > Set pattern for cover  translation | 33329",
    };
    CUiTables ui;
    CSpeciesFormView::FillUi(ui, speciesanalyses::SpeciesFormHooks());
    QStringList tops;
    QStringList entries;
    for (const CMenuEntry& e : ui.menu) {
        tops << e.text;
        if (tops.size() >= 5 && tops.size() <= 8)
            FlattenMenu(e.items, e.text.mid(0), entries);
    }
    EXPECT_EQ(tops.mid(4, 4), (QStringList{"&Lists", "&Cross tables", "&Analyses", "&Im-&&Export"}));
    for (qsizetype i = 0; i < std::max(entries.size(), expected.size()); ++i)
        EXPECT_EQ(entries.value(i).toStdString(), expected.value(i).toStdString()) << i;
    // The four tool tips of the prompts.
    QStringList tips;
    std::function<void(const std::vector<CMenuEntry>&)> collect = [&](const std::vector<CMenuEntry>& items) {
        for (const CMenuEntry& e : items) {
            collect(e.items);
            if (PromptOf(e).contains(u'\n'))
                tips << QString::number(e.command) + " " + PromptOf(e).section(u'\n', 1);
        }
    };
    collect(ui.menu);
    for (const char* tip : {"32920 List duplicates (Plot number,Date,Species name)", "33251 Create cross table",
                            "33135 Import csv file", "33171 Export into TurboVeg"})
        EXPECT_TRUE(tips.contains(QString::fromUtf8(tip))) << tip;

    // Every command of the menus is greyed while the record has changes, but the sPlot list
    // and the cover translation pattern.
    QList<int> ids;
    for (const QString& e : expected)
        if (e != "-")
            ids << e.section(" | ", 1, 1).toInt();
    for (int id : ids)
        EXPECT_TRUE(Enabled(id)) << id;
    view->SetModified(true);
    for (int id : ids)
        EXPECT_EQ(Enabled(id), id == ID_LIST_SPLOT || id == ID_COVER_TRANSLATION_PATTERN) << id;
    view->OnUndo();
    for (int id : ids)
        EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(SpeciesAnalysesTest, CrossTableOfGeneraVersusRelevesToAFile)
{
    Exec("UPDATE [Releves] SET [ReleveNumber]='R1' WHERE [PlotNumber]='P1'");
    const QString out = dir.File("ct.txt");
    host->ExpectDialog("CDialogCTSpeciesReleves", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogCTSpeciesReleves&>(d);
        dlg.m_nFieldOne = 1;   // genera
        dlg.m_nFieldTwo = 3;   // cover
        dlg.m_bPreview = 0;
        dlg.m_bCheckTwo = 0;   // relevés in rows
        return ui::Answer::Ok;
    });
    host->QueueFile(out);
    ASSERT_TRUE(main->SendCommand(ID_CT_SPECIES_RELEVES_DIALOG));
    const auto rows = ReadTable(out);
    ASSERT_EQ(rows.size(), 11u);   // title, captions, 3 relevés, 3 statistics, 3 empty lines
    EXPECT_EQ(rows[0][0], "genera | cover | relevés vs. genera | plot number - date");
    EXPECT_EQ(rows[1].mid(0, 10), (QStringList{"Plot number", "Date", "Releve number", "Obs ID", "Hectare", "Size",
                                               "Acacia", "Poa", "-", "Sum"}));
    EXPECT_EQ(rows[2].mid(0, 10), (QStringList{"P1", "20240601", "R1", "O1", "1", "100", "20.00", "15.00", "", "35.00"}));
    EXPECT_EQ(rows[3].mid(6, 4), (QStringList{"", "1.50", "", "1.50"}));
    EXPECT_EQ(rows[4].mid(6, 4), (QStringList{"", "", "4.00", "4.00"}));
    EXPECT_EQ(rows[5].mid(5, 4), (QStringList{"Min (if present)", "20.00", "1.50", "4.00"}));
    EXPECT_EQ(rows[6].mid(5, 4), (QStringList{"Mean (if present)", "20.00", "8.25", "4.00"}));
    EXPECT_EQ(rows[7].mid(5, 4), (QStringList{"Max (if present)", "20.00", "15.00", "4.00"}));
    // The level keys are the run's scratch text: cleared again when it ends.
    EXPECT_EQ(speciestest::Count("Species", "[TextTemp_1]<>''"), 0);
    Profile profile(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(profile.GetString("CSpeciesFormViewCTSpeciesReleves", "Preview"), "false");
}

TEST_F(SpeciesAnalysesTest, BatchCrossTablesEachWithItsOwnFilter)
{
    const QString control = ControlFile(
        "Level;CellContent;Filter;Order;Orientation;Authors;Acceptance;FileName\n"
        "Worknames level;Frequency values;\"Standard: ([Species].[PlotNumber]=P1)\";true;false;true;true;one.txt\n"
        "Genera level;Presence/absence;Standard: ([Species].[SpeciesName]=O'Hara);true;false;true;true;two.txt\n"
        "Genera level;Presence/absence;Standard: ([Plots].[PlotNumber]=P1);true;true;true;true;three.txt\n"
        "Genera level;Presence/absence;Extended: ([Species].[PlotNumber]=P2);true;false;true;true;four.txt\n");
    AnswerFile(control);
    ASSERT_TRUE(main->SendCommand(ID_CT_SPECIES_RELEVES_BATCH));
    const QString folder = QFileInfo(db.Path()).absolutePath() + "/";
    const auto one = ReadTable(folder + "one.txt");
    ASSERT_GE(one.size(), 3u);
    EXPECT_EQ(one[0][0], "work names | frequency | relevés vs. work names | plot number - date");
    EXPECT_EQ(one[1].mid(6, 4), (QStringList{"Acacia erioloba", "Poa annua", "Poa pratensis", "Sum"}));
    EXPECT_EQ(one[2].mid(0, 1) + one[2].mid(6, 4), (QStringList{"P1", "1", "1", "1", "3"}));
    // A quote in a value is a value, not SQL: no record matches it.
    EXPECT_TRUE(host->Texts().contains("Error 634540: No valid records!"));
    EXPECT_FALSE(QFile::exists(folder + "two.txt"));
    // A standard filter on another table covers all records, transposed: keys in rows.
    EXPECT_TRUE(host->Texts().contains("Error 825917: something to do!"));
    const auto three = ReadTable(folder + "three.txt");
    ASSERT_GE(three.size(), 8u);
    EXPECT_EQ(three[1].mid(0, 4), (QStringList{"Plot number", "P1", "P2", "P2"}));
    EXPECT_EQ(three[7].mid(0, 4), (QStringList{"Acacia", "1", "", ""}));
    const auto four = ReadTable(folder + "four.txt");
    ASSERT_GE(four.size(), 4u);
    EXPECT_EQ(four[1].mid(6, 2), (QStringList{"Poa", "-"}));
    EXPECT_EQ(host->LastText(), "Done");
    // The level keys of each request are cleared again when it ends.
    EXPECT_EQ(speciestest::Count("Species", "[TextTemp_1]<>''"), 0);
}

TEST_F(SpeciesAnalysesTest, BatchRequestsAreCarriedOutAsWritten)
{
    const QString control = ControlFile(
        "Level;CellContent;Filter;Order;Orientation;Authors;Acceptance;FileName\n"
        "Worknames level;Frequency values;\"Standard: ([Species].[NoSuchField]=P1)\";true;false;true;true;five.txt\n"
        "No level;Presence/absence;\"Standard: ([Species].[PlotNumber]=P1)\";true;false;true;true;six.txt\n"
        "Worknames level;Frequency values;;true;false;true;true;seven.txt\n");
    AnswerFile(control);
    ASSERT_TRUE(main->SendCommand(ID_CT_SPECIES_RELEVES_BATCH));
    const QString folder = QFileInfo(db.Path()).absolutePath() + "/";
    const QStringList texts = host->Texts();
    // A field [Species] lacks is in the condition as the request writes it: its query fails
    // and no file is written.
    EXPECT_FALSE(QFile::exists(folder + "five.txt"));
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains("is not a field of")) << t.toStdString();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.contains("NoSuchField"); }))
        << texts.join('|').toStdString();
    // A level that is not recognised is named, and the request is carried out after the message.
    EXPECT_TRUE(texts.contains("Error 245325: No correct level found: No level")) << texts.join('|').toStdString();
    EXPECT_TRUE(QFile::exists(folder + "six.txt"));
    // An empty filter after a filtered request: both messages, then every record.
    const qsizetype unknown = texts.indexOf("Error 2018908: Type of filter unknown: ");
    ASSERT_GE(unknown, 0) << texts.join('|').toStdString();
    EXPECT_EQ(texts.value(unknown + 1), "Error 825918: something to do!");
    const auto seven = ReadTable(folder + "seven.txt");
    ASSERT_GE(seven.size(), 5u);
    EXPECT_EQ((QStringList{seven[2][0], seven[3][0], seven[4][0]}), (QStringList{"P1", "P2", "P2"}));
    EXPECT_EQ(host->LastText(), "Done");
}

TEST_F(SpeciesAnalysesTest, RichnessOfObservatoriesDialogShowsTheTable)
{
    host->ExpectDialog("CDialogRichnessOfObs", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogRichnessOfObs&>(d);
        dlg.m_strEntry = "O1;O2";
        dlg.m_bPreview = 1;
        return ui::Answer::Ok;
    });
    ProgressLines progress;
    ASSERT_TRUE(main->SendCommand(ID_RICHNESS_OBSERVATORIES_DIALOG));
    shelltest::Flush();
    // The progress dialog opens with "X " and no extra text.
    ASSERT_FALSE(progress.lines.isEmpty());
    for (const QString& line : progress.lines)
        EXPECT_EQ(line, "X ");
    auto* analyse = dynamic_cast<CAnalyseView*>(ActiveView());
    ASSERT_NE(analyse, nullptr);
    const CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellText(-1, 0), "all species|all plots|true values|all attributes|work name level");
    EXPECT_EQ(t.GetCellText(0, 1), "2024");
    EXPECT_EQ(t.GetCellText(0, 2), "2025");
    EXPECT_EQ(t.GetCellText(1, 0), "O1 North");
    EXPECT_EQ(t.GetCellText(1, 1), "3");
    EXPECT_EQ(t.GetCellText(1, 2), "1");
    EXPECT_EQ(t.GetCellText(2, 0), "O2 South");
    EXPECT_EQ(t.GetCellText(3, 0), "all observatories");
    EXPECT_EQ(t.GetCellText(3, 1), "3");
    // The marks are cleared when the command ends.
    EXPECT_EQ(Marked(), 0);
}

// The entry as the user types it: blanks only ask again; an identifier twice gives its row
// twice, one without plots stays, a range takes the identifiers of [Plots]; both bounds of
// a plot size exclude. The batch takes the years of the whole table.
TEST_F(SpeciesAnalysesTest, RichnessOfObservatoriesTakesTheEntryAsWritten)
{
    Exec("UPDATE [Plots] SET [PlotSize]=100.05 WHERE [PlotNumber]='P2'");
    Plot("P4", "O1", 3, 100.1);
    Record("P4", "20220601", "Poa annua", 1);
    host->ExpectDialog("CDialogRichnessOfObs", [](ui::DialogBase& d) {
        static_cast<CDialogRichnessOfObs&>(d).m_strEntry = "   ";
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogRichnessOfObs", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogRichnessOfObs&>(d);
        dlg.m_strEntry = "  O1;O1;O9;0:Z";
        dlg.m_bPreview = 1;
        dlg.Choose(2003);   // 100 m²
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(ID_RICHNESS_OBSERVATORIES_DIALOG));
    EXPECT_EQ(host->Texts(), QStringList{"Nothing is not a valid entry!"});
    const CTableau& t = view->KitTableau();
    auto row = [&t](int r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << t.GetCellText(r, c);
        return cells;
    };
    EXPECT_EQ(row(0), (QStringList{"Observ", "2024", "2025", "all years", "min", "mean", "max"}));
    EXPECT_EQ(row(1), (QStringList{"O1 North", "3", "1", "4", "1", "2.0", "3"}));
    EXPECT_EQ(row(2), row(1));
    EXPECT_EQ(row(3), (QStringList{"O9 ErrorCaseError", "", "", "-1", "2147483647", "-1.0", "-2147483648"}));
    EXPECT_EQ(row(4), row(1));
    EXPECT_EQ(row(5).value(0), "O2 South");
    EXPECT_EQ(row(6).value(0), "unknown --");
    EXPECT_EQ(row(7), (QStringList{"all observatories", "3", "1", "4", "1", "2.0", "3"}));
    EXPECT_EQ(t.GetCellRect(0, 6), (CRectL{335, 0, 385, 18}));

    view->GetParentFrame()->ActivateFrame();
    view->GetParentFrame()->SetActiveView(view, true);
    host->ClearMessages();
    AnswerFile(ControlFile("Observatories;Process status;Plot size;Result presentation;Taxon attribute;Taxon level;File name\n"
                           "O2;all species;all plots;true values;all attributes;genus level;o2.txt\n"));
    ASSERT_TRUE(main->SendCommand(ID_RICHNESS_OBSERVATORIES_BATCH));
    const auto rows = ReadTable(QFileInfo(db.Path()).absolutePath() + "/o2.txt");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].mid(0, 4), (QStringList{"Observ", "2022", "2024", "2025"}));
    EXPECT_EQ(rows[2].mid(0, 5), (QStringList{"O2 South", "", "", "", "-1"}));
    ASSERT_FALSE(host->Messages().empty());
    EXPECT_EQ(host->Messages().back().caption, "Richness of Observatory");

    // Without a dated record the run names the last observatory of its list.
    Exec("UPDATE [Species] SET [Date]=''");
    host->ClearMessages();
    AnswerFile(ControlFile("Observatories;Process status;Plot size;Result presentation;Taxon attribute;Taxon level;File name\n"
                           "\"O1;O2\";all species;all plots;true values;all attributes;genus level;none.txt\n"));
    ASSERT_TRUE(main->SendCommand(ID_RICHNESS_OBSERVATORIES_BATCH));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Messages 986468: No species records of observatory O2");
    EXPECT_EQ(host->Messages()[0].caption, "No species record found");
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Warning);
    EXPECT_FALSE(QFile::exists(QFileInfo(db.Path()).absolutePath() + "/none.txt"));
}

TEST_F(SpeciesAnalysesTest, RichnessBatchesFindAttributesAndLevelsInTheirOwnFieldsOnly)
{
    // The file name holds "species" and "annuals": neither switches anything on.
    const QString control = ControlFile(
        "File name;Observatory;Process status;Plot size;Result presentation;List of taxon attributes;List of taxon levels\n"
        "species annuals.txt;O1;accepted species;100m2;true values;all attributes;genera\n"
        "bad.txt;O1;all;100m2;true values;all attributes;genera\n");
    AnswerFile(control);
    ASSERT_TRUE(main->SendCommand(ID_RICHNESS_INDICES_BATCH));
    EXPECT_TRUE(host->Texts().contains("Error 248725: No correct process status found: all"));
    const QString folder = QFileInfo(db.Path()).absolutePath() + "/";
    const auto rows = ReadTable(folder + "species annuals.txt");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "|accepted species|100m² plots|true values");
    EXPECT_EQ(rows[1].mid(0, 3), (QStringList{"Index", "2024", "2025"}));
    EXPECT_EQ(rows[2].mid(0, 3), (QStringList{"Genera (all)", "2", "0"}));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Marked(), 0);

    host->ClearMessages();
    const QString keywords = ControlFile("File name;Observatory;Process status;Plot;List of taxon attributes;List of taxon levels\n");
    AnswerFile(keywords);
    ASSERT_TRUE(main->SendCommand(ID_RICHNESS_BOXPLOTS_BATCH));
    EXPECT_TRUE(host->LastText().startsWith("The keyword\nPlot\n"));
}

TEST_F(SpeciesAnalysesTest, BoxWhiskerYearWithTooFewPlotsKeepsTheIndex)
{
    for (const char* p : {"Q1", "Q2", "Q3", "Q4"})
        Plot(p, "O3", 1, 100);
    for (const char* p : {"Q1", "Q2", "Q3", "Q4"})
        Record(p, "20240601", "Poa annua", 1);
    Record("Q1", "20250601", "Poa annua", 1);
    const QString control = ControlFile(
        "File name;Observatory;Process status;Plot size;List of taxon attributes;List of taxon levels\n"
        "bw.txt;O3;all species;100m2;all attributes;work names\n");
    AnswerFile(control);
    ASSERT_TRUE(main->SendCommand(ID_RICHNESS_BOXPLOTS_BATCH));
    const auto rows = ReadTable(QFileInfo(db.Path()).absolutePath() + "/bw.txt");
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[2][0], "Work names (all)");
    EXPECT_EQ(rows[6].mid(0, 3), (QStringList{"Median", "1.0", ""}));
    EXPECT_TRUE(host->Texts().contains("Error 645831: Calculation impossible, too few items for Box and Whisker Plots."));
}

// The years of the observatories' records, read through their plots, are those the
// marking of the observatories and the years of the marked records give.
TEST_F(SpeciesAnalysesTest, YearsOfObservatoriesEqualThoseOfTheirMarkedRecords)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('O''3')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs],[KavHa],[PlotSize]) VALUES ('P4','O''3',1,100)");
    Record("P4", "20190601", "Poa annua", 1);
    Record("P3", "20210601", "Poa annua", 1);
    Record("P3", "", "Poa annua", 1);
    Record("P1", "20200601", "Poa annua", 1);
    Record("P1", "20200715", "Poa pratensis", 1);
    auto reference = [](dao::Database& db, const QStringList& observatories, const QString& size) {
        Exec("UPDATE [Species] SET [SelectionTemp]=False");
        for (const QString& observatory : observatories)
            db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber] IN "
                                      "(SELECT [PlotNumber] FROM [Plots] WHERE [KavObs]=")
                       + dao::QuoteText(observatory) + size + u')');
        QStringList years;
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, "SELECT DISTINCT [Date] FROM [Species] WHERE [SelectionTemp] AND [Date]>'0' "
                                     "ORDER BY [Date]");
        for (; !rs.IsEOF(); rs.MoveNext())
            if (!years.contains(rs.GetFieldValue(0).ToText().left(4)))
                years << rs.GetFieldValue(0).ToText().left(4);
        return years;
    };
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    const std::pair<QStringList, int> cases[] = {
        {{"O1"}, 0}, {{"O1", "O2"}, 0}, {{"O2", "o1"}, 3}, {{"O1", "O2", "O'3"}, 2}, {{"O9"}, 0}, {{}, 0},
    };
    for (const auto& [observatories, sizeCode] : cases) {
        SCOPED_TRACE(observatories.join(u',').toStdString() + " size " + std::to_string(sizeCode));
        const QStringList expected = reference(db, observatories, PlotSizeClause(sizeCode));
        EXPECT_EQ(YearsOfObservatories(db, observatories, PlotSizeClause(sizeCode)), expected);
    }
    EXPECT_EQ(YearsOfObservatories(db, {"O1", "O2", "O'3"}, QString()), (QStringList{"2019", "2020", "2021", "2024", "2025"}));
}

TEST_F(SpeciesAnalysesTest, CoverIndicesDialogAndBatch)
{
    host->ExpectDialog("CDialogCoverPerObs", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogCoverPerObs&>(d);
        dlg.Click(1485);   // Preview off
        return ui::Answer::Ok;
    });
    const QString out = dir.File("cover.txt");
    AnswerFile(out);
    ASSERT_TRUE(main->SendCommand(ID_COVER_INDICES_DIALOG));
    // O1 has two plots: its years have too few plots, and the run ends without a table.
    EXPECT_TRUE(host->Texts().contains("Error 645831: Calculation impossible, too few items for Box and Whisker Plots."));
    EXPECT_FALSE(QFileInfo::exists(out));

    host->ClearMessages();
    const QString control = ControlFile("File name;Observatory;Process status;Plot size;List of taxon attributes\n"
                                        "res\\c.txt;O1;all species;10;all attributes\n");
    AnswerFile(control);
    ASSERT_TRUE(main->SendCommand(ID_COVER_INDICES_BATCH));
    EXPECT_TRUE(host->Texts().contains("Error 614633: No correct cell content found: 10"));
    EXPECT_TRUE(host->Texts().contains("Error 278976: case unknown"));
    // The row's run meets the same too-few years and ends the batch.
    EXPECT_FALSE(QFile::exists(QFileInfo(db.Path()).absolutePath() + "/res/c.txt"));
    EXPECT_EQ(host->LastText(), "Canceled");
    EXPECT_EQ(Marked(), 0);
}

// The covers of all records of a plot, species and year are summed.
// A batch writes each request's table with its title into the file it names (a subfolder
// of the database folder made when missing); an observatory without records ends the
// batch after the files written so far.
TEST_F(SpeciesAnalysesTest, CoverIndicesBatchWritesEachRequestUntilAnObservatoryWithoutRecords)
{
    FourPlotObservatory();
    host->ClearMessages();
    AnswerFile(ControlFile("File name;Observatory;Process status;Plot size;List of taxon attributes\n"
                           "res\\ok.txt;O3;all species;100m2;all attributes\n"
                           "none.txt;O9;all species;100m2;annuals\n"
                           "never.txt;O3;all species;100m2;annuals\n"));
    ASSERT_TRUE(main->SendCommand(ID_COVER_INDICES_BATCH));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Messages 784521: No species records of observatory O9");
    EXPECT_EQ(host->Messages()[0].caption, "No species record found");
    const QString folder = QFileInfo(db.Path()).absolutePath();
    const auto rows = ReadTable(folder + "/res/ok.txt");
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{"O3 East|all species|100m\u00b2 plots", ""}));
    EXPECT_EQ(rows[1], (QStringList{"Index", "2024"}));
    EXPECT_FALSE(QFile::exists(folder + "/none.txt"));
    EXPECT_FALSE(QFile::exists(folder + "/never.txt"));
    EXPECT_EQ(Marked(), 0);
}

// The cells of a cover batch are not trimmed: a blank at either end matches no value.
TEST_F(SpeciesAnalysesTest, CoverIndicesBatchTakesItsCellsAsTheyStand)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID],[ObservatoryName]) VALUES ('O3','East')");
    for (const char* p : {"Q1", "Q2", "Q3", "Q4"}) {
        Plot(p, "O3", 1, 100);
        Record(p, "20240601", "Poa annua", 10);
    }
    host->ClearMessages();
    AnswerFile(ControlFile("File name;Observatory;Process status;Plot size;List of taxon attributes\n"
                           "a.txt;O3; all species;100m2;annuals\n"
                           "b.txt;O3;accepted species ;100m2;annuals\n"
                           "c.txt;O3;all species; 100m2;annuals\n"
                           "d.txt;O3;all species;1000m2 ;annuals\n"));
    ASSERT_TRUE(main->SendCommand(ID_COVER_INDICES_BATCH));
    const QStringList texts = host->Texts();
    for (const char* message : {"Error 614632: No correct process status found:  all species",
                                "Error 614632: No correct process status found: accepted species ",
                                "Error 614633: No correct cell content found:  100m2",
                                "Error 614633: No correct cell content found: 1000m2 "})
        EXPECT_TRUE(texts.contains(message)) << message << "\n" << texts.join("|").toStdString();
}

// Every command that writes its table to a file, dialog and batch versions, with an output
// below a file that is no folder: the writer's numbered message, and no "Done".
TEST_F(SpeciesAnalysesTest, AnOutputFileThatCannotBeWrittenIsToldAndNeverDone)
{
    FourPlotObservatory();
    const QString out = dir.Write("blocker", "a file, not a folder") + "/out.txt";
    const QByteArray cell = out.toUtf8();
    auto perObservatory = [](const char* dialogClass) {
        return std::pair<QString, std::function<ui::Answer(ui::DialogBase&)>>(
            dialogClass, [](ui::DialogBase& d) {
                auto& dlg = static_cast<CObservatoryDialogBase&>(d);
                dlg.SelectObservatory(2);   // O3
                dlg.m_bPreview = 0;
                return ui::Answer::Ok;
            });
    };
    struct Case {
        const char* name;
        int command;
        std::pair<QString, std::function<ui::Answer(ui::DialogBase&)>> dialog;   // dialog versions
        QByteArray control;                                                         // batch versions
    };
    const std::vector<Case> cases = {
        {"richness of observatories (dialog)", ID_RICHNESS_OBSERVATORIES_DIALOG,
         {"CDialogRichnessOfObs",
          [](ui::DialogBase& d) {
              auto& dlg = static_cast<CDialogRichnessOfObs&>(d);
              dlg.m_strEntry = "O3";
              dlg.m_bPreview = 0;
              return ui::Answer::Ok;
          }},
         {}},
        {"richness of observatories (batch)", ID_RICHNESS_OBSERVATORIES_BATCH, {},
         "Observatories;Process status;Plot size;Result presentation;Taxon attribute;Taxon level;File name\n"
         "O3;all species;all plots;true values;all attributes;species level;" + cell + "\n"},
        {"richness indices (dialog)", ID_RICHNESS_INDICES_DIALOG, perObservatory("CDialogRichnessPerObs"), {}},
        {"richness indices (batch)", ID_RICHNESS_INDICES_BATCH, {},
         "File name;Observatory;Process status;Plot size;Result presentation;List of taxon attributes;"
         "List of taxon levels\n" + cell + ";O3;all species;100m2;true values;all attributes;genera\n"},
        {"box-and-whisker (dialog)", ID_RICHNESS_BOXPLOTS_DIALOG, perObservatory("CDialogRichnessPerObs"), {}},
        {"box-and-whisker (batch)", ID_RICHNESS_BOXPLOTS_BATCH, {},
         "File name;Observatory;Process status;Plot size;List of taxon attributes;List of taxon levels\n" + cell
             + ";O3;all species;100m2;all attributes;work names\n"},
        {"cover indices (dialog)", ID_COVER_INDICES_DIALOG, perObservatory("CDialogCoverPerObs"), {}},
        {"cover indices (batch)", ID_COVER_INDICES_BATCH, {},
         "File name;Observatory;Process status;Plot size;List of taxon attributes\n" + cell
             + ";O3;all species;100m2;all attributes\n"},
        {"species versus relevés (dialog)", ID_CT_SPECIES_RELEVES_DIALOG,
         {"CDialogCTSpeciesReleves",
          [](ui::DialogBase& d) {
              static_cast<CDialogCTSpeciesReleves&>(d).m_bPreview = 0;
              return ui::Answer::Ok;
          }},
         {}},
        {"species versus relevés (batch)", ID_CT_SPECIES_RELEVES_BATCH, {},
         "Level;CellContent;Filter;Order;Orientation;Authors;Acceptance;FileName\n"
         "Genera level;Presence/absence;Standard: ([Species].[PlotNumber]=Q1);true;false;true;true;" + cell + "\n"},
        {"hectares versus years", ID_CT_HECTARES_YEARS,
         {"CDialogInfo",
          [](ui::DialogBase& d) {
              static_cast<CDialogInfo&>(d).m_bPreview = 0;
              return ui::Answer::Ok;
          }},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->ClearMessages();
        if (c.control.isEmpty()) {
            host->ExpectDialog(c.dialog.first, c.dialog.second);
            if (c.command == ID_CT_SPECIES_RELEVES_DIALOG)
                host->QueueFile(out);
            else
                AnswerFile(out);
        } else {
            AnswerFile(ControlFile(c.control));
        }
        ASSERT_TRUE(main->SendCommand(c.command));
        const QStringList texts = host->Texts();
        EXPECT_TRUE(texts.contains("Error 104995: The file cannot be written:\n" + out + "\nNot a directory"))
            << texts.join(" | ").toStdString();
        for (const QString& t : texts)
            EXPECT_FALSE(t.startsWith("Done")) << t.toStdString();
        EXPECT_EQ(Marked(), 0);
    }
}

TEST_F(SpeciesAnalysesTest, HectaresVersusYearsSumsTheCoversOfAPlotSpeciesAndYear)
{
    Record("P1", "20240815", "Poa annua", 2.345);
    Record("P2", "", "Poa annua", 0);
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        static_cast<CDialogInfo&>(d).m_bPreview = 0;
        return ui::Answer::Ok;
    });
    const QString out = dir.File("hy.txt");
    AnswerFile(out);
    ASSERT_TRUE(main->SendCommand(ID_CT_HECTARES_YEARS));
    const auto rows = ReadTable(out);
    ASSERT_EQ(rows.size(), 2u + 5u);
    EXPECT_EQ(rows[0][0], "Crosstable plot-species versus year");
    EXPECT_EQ(rows[1], (QStringList{"ObsID", "HecID", "Size", "PNo", "Species name", "----", "2024", "2025"}));
    QStringList poaP1, poaP2;
    for (const QStringList& r : rows) {
        if (r.value(3) == "P1" && r.value(4) == "Poa annua")
            poaP1 = r;
        if (r.value(3) == "P2" && r.value(4) == "Poa annua")
            poaP2 = r;
    }
    EXPECT_EQ(poaP1, (QStringList{"O1", "1", "100", "P1", "Poa annua", "", "12.35", ""}));
    EXPECT_EQ(poaP2, (QStringList{"O1", "2", "100", "P2", "Poa annua", "x", "1.50", ""}));
    Profile profile(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(profile.GetString("CrossTable", "Preview"), "false");
}

TEST_F(SpeciesAnalysesTest, GenericCrossTableToTheAnalysisViewOnlyWhenPreviewed)
{
    host->ExpectDialogCancel("CDialogCrossTableDef");
    ASSERT_TRUE(main->SendCommand(ID_CREATE_CROSS_TABLE));
    EXPECT_EQ(dynamic_cast<CAnalyseView*>(ActiveView()), nullptr);
}

} // namespace

namespace {

// The dune meadow data as species records: plot Dn of observatory Dn, one relevé in 1987.
void LoadDune()
{
    QFile f(test::DataPath(QStringLiteral("dune.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList species;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u';');
        if (species.isEmpty()) {
            species = cells.mid(1);
            continue;
        }
        const QByteArray plot = ("D" + cells[0]).toLatin1();
        Plot(plot.constData(), plot.constData(), 1, 100);
        for (int c = 1; c < cells.size(); ++c)
            if (cells[c].toDouble() > 0)
                Record(plot.constData(), "19870601", species[c - 1].toLatin1().constData(), cells[c].toDouble());
    }
}

} // namespace

TEST_F(SpeciesAnalysesTest, DuneMeadowRichnessAndDiversityMatchTheReferenceValues)
{
    LoadDune();
    // "D1:D20" is a numeric range: all twenty plots, D3 to D9 included.
    const QString control = ControlFile(
        "Observatories;Process status;Plot size;Result presentation;Taxon attribute;Taxon level;File name\n"
        "\"D1:D20\";all species;100m2;true values;all attributes;work name level;dune.txt\n");
    AnswerFile(control);
    ASSERT_TRUE(main->SendCommand(ID_RICHNESS_OBSERVATORIES_BATCH));
    const auto rows = ReadTable(QFileInfo(db.Path()).absolutePath() + "/dune.txt");
    std::map<QString, QString> richness;
    for (const QStringList& r : rows)
        if (r.value(0).startsWith(u'D'))
            richness[r.value(0).section(u' ', 0, 0)] = r.value(1);
    ASSERT_EQ(richness.size(), 20u);
    EXPECT_EQ(richness["D1"], "5");
    EXPECT_EQ(richness["D2"], "10");
    EXPECT_EQ(richness["D9"], "13");
    EXPECT_EQ(richness["D20"], "8");

    dao::Database database;
    database.Open(dao::CurrentDatabasePath());
    dao::Recordset records(&database);
    records.Open(dao::dbOpenSnapshot, "SELECT [SpeciesName],[Birdview],[Abundance] FROM [Species] WHERE [PlotNumber]='D1'");
    EXPECT_NEAR(DiversityIndexOfRecords("Shannon index cover based", records), 1.4405, 0.0001);
    records.Close();
    records.Open(dao::dbOpenSnapshot, "SELECT [SpeciesName],[Birdview],[Abundance] FROM [Species] WHERE [PlotNumber]='D1'");
    EXPECT_NEAR(DiversityIndexOfRecords("Simpson index cover based", records), 0.7346, 0.0001);
    records.Close();
}

TEST_F(SpeciesAnalysesTest, EmptyDatesAreOneReleveAndJoinedFiltersAreQualified)
{
    Record("P1", "", "Poa annua", 1);
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('P1',NULL,'Poa pratensis',2)");
    const QString out = dir.File("empty.txt");
    CrossTableSpeciesVersusReleves(*view, "[PlotNumber]='P1'", 10, 2, true, false, true, true, out, false, "t");
    int releves = 0;
    for (const QStringList& r : ReadTable(out))
        if (r.value(0) == "P1")
            ++releves;
    EXPECT_EQ(releves, 2);

    // [PlotNumber] and [Date] stand in both tables of the join: the filter is qualified.
    const QString hy = dir.File("hy.txt");
    CrossTableHectaresVersusYears(*view, "[PlotNumber]='P1' AND [Date] Like '2024*'", false, hy);
    const auto rows = ReadTable(hy);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].mid(5), QStringList{"2024"});
    EXPECT_EQ(rows[2].value(3), "P1");
}

// The cells, sums and figures of the relevés-versus-work-names table as the walk of a
// record set reads the records and the figures read back the cell texts.
class CrossTableReference {
public:
    explicit CrossTableReference(const QString& filter)
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot,
                "SELECT [PlotNumber],[Date],[SpeciesName],[Birdview],[Abundance] FROM [Species]"
                    + (filter.isEmpty() ? QString() : " WHERE " + filter),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString releve = ReleveKey(CCommonFunctions::VariantToText(rs.GetFieldValue(0)),
                                             CCommonFunctions::VariantToText(rs.GetFieldValue(1)));
            const dao::Value cover = rs.GetFieldValue(3);
            const dao::Value abundance = rs.GetFieldValue(4);
            const Cell add{1, cover.IsEmptyOrNull() ? 0.0 : cover.ToDouble(),
                           abundance.IsEmptyOrNull() ? 0 : static_cast<long long>(Leading(abundance.ToText()))};
            sums[releve].Add(add);
            if (!rs.GetFieldValue(2).IsNull())
                cells[{releve, Folded(rs.GetFieldValue(2).ToText())}].Add(add);
        }
    }
    struct Cell {
        int count = 0;
        double cover = 0;
        long long abundance = 0;
        void Add(const Cell& c)
        {
            count += c.count;
            cover += c.cover;
            abundance += c.abundance;
        }
    };
    static QString ReleveKey(const QString& plot, const QString& date) { return plot.toCaseFolded() + '|' + date.toCaseFolded(); }
    static QString Folded(const QString& name)
    {
        QString f = name;
        for (QChar& c : f)
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + 32);
        return f;
    }
    static double Leading(const QString& text)
    {
        const QString t = text.trimmed();
        qsizetype end = t.startsWith('-') || t.startsWith('+') ? 1 : 0;
        bool digits = false;
        for (; end < t.size() && (t[end].isDigit() || t[end] == '.'); ++end)
            digits = digits || t[end].isDigit();
        return digits ? t.left(end).toDouble() : 0.0;
    }
    static QStringList Texts(const Cell& c, int content)
    {
        switch (content) {
        case 1: return {"1"};
        case 2: return {num::Format("%d", c.count)};
        case 3: return {num::Format("%lld", c.abundance)};
        case 4: return {num::Format("%0.2f", c.cover)};
        default: return {num::Format("%0.2f", c.cover), num::Format("%lld", c.abundance)};
        }
    }
    std::map<QString, Cell> sums;
    std::map<std::pair<QString, QString>, Cell> cells;
};

// The key of every level, the options of the species levels, and the rectangles and
// colours of the table, as drawn and after the keys were turned into rows.
TEST_F(SpeciesAnalysesTest, CrossTableKeysOfEveryLevelAndTheLayoutOfItsCells)
{
    Exec("INSERT INTO [Families] ([Family]) VALUES ('Poaceae')");
    Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Poa','Poaceae')");
    Exec("UPDATE [Taxa] SET [AuthorEpithet]='Pseudo-Species',[Duration]='perennial' WHERE [SpeciesName]='Poa pratensis'");
    Exec("UPDATE [Taxa] SET [Duration]='annual' WHERE [SpeciesName]='Poa annua'");
    Exec("UPDATE [Taxa] SET [SubSpecies]='kal',[AuthorSsp]='As' WHERE [SpeciesName]='Acacia erioloba'");
    const struct {
        int level;
        bool authors, accepted;
        QStringList keys;
    } levels[] = {
        {6, true, true, {"Poaceae", "unknown", "-"}},
        {7, true, true, {"Acacia", "Poa", "-"}},
        {8, true, true, {"Acacia erioloba E.Mey.", "Poa annua L.", "-"}},
        {8, false, false, {"Acacia erioloba", "Poa annua", "Poa pratensis", "-"}},
        {9, true, true, {"Acacia erioloba E.Mey. ssp. kal As", "Poa annua L.", "Poa pratensis", "-"}},
        {10, true, true, {"Acacia erioloba", "Poa annua", "Poa pratensis", "Unknown sp."}},
        {11, true, true, {"annual", "perennial", "unknown", "-"}},
        {12, true, true, {"H", "Pnan", "T", "-"}},
    };
    for (const auto& l : levels) {
        CTableau table;
        int rows = 0, columns = 0;
        ASSERT_TRUE(BuildSpeciesRelevesTable("", l.level, 2, true, false, l.authors, l.accepted, "t", table, rows, columns));
        QStringList keys;
        for (int c = 6; c < columns - 1; ++c)
            keys << table.GetCellText(0, c);
        EXPECT_EQ(keys, l.keys) << l.level;
        EXPECT_EQ(table.GetCellText(0, columns - 1), "Sum") << l.level;
    }

    // Cover and abundance: two cells of 50 under a key header of 100, the cover cells light blue.
    const CTableau::Colour lightBlue = 0xFFF0F0, silver = 0xC0C0C0, white = 0xFFFFFF;
    CTableau table;
    int rows = 0, columns = 0;
    ASSERT_TRUE(BuildSpeciesRelevesTable("[PlotNumber]='P1'", 7, 5, true, false, true, true, "t", table, rows, columns));
    ASSERT_EQ(columns, 2 * 2 + 8);
    const struct {
        int row, column;
        const char* text;
        CTableau::Colour colour;
        CRectL rect;
    } cells[] = {
        {-1, 0, "t", lightBlue, {0, 0, 1000, 16}},
        {0, 5, "Size", silver, {400, 16, 480, 32}},
        {0, 6, "Acacia", silver, {480, 16, 580, 32}},
        {0, 8, "Poa", silver, {580, 16, 680, 32}},
        {0, 10, "Sum cover", silver, {680, 16, 720, 32}},
        {0, 11, "Sum abundance", silver, {720, 16, 760, 32}},
        {1, 0, "P1", silver, {0, 32, 80, 48}},
        {1, 6, "20.00", lightBlue, {480, 32, 530, 48}},
        {1, 7, "0", white, {530, 32, 580, 48}},
        {1, 8, "15.00", lightBlue, {580, 32, 630, 48}},
        {1, 9, "5", white, {630, 32, 680, 48}},
        {1, 10, "35.00", lightBlue, {680, 32, 730, 48}},
        {1, 11, "5", white, {730, 32, 780, 48}},
        {2, 5, "Min (if present)", silver, {400, 48, 480, 64}},
        {3, 9, "5.00", white, {630, 64, 680, 80}},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(table.GetCellText(c.row, c.column), c.text) << c.row << ',' << c.column;
        EXPECT_EQ(table.GetCellColour(c.row, c.column), c.colour) << c.row << ',' << c.column;
        EXPECT_EQ(table.GetCellRect(c.row, c.column), c.rect) << c.row << ',' << c.column;
    }
    // Keys in rows: every cell moves with its colour into 100 units; the title stays.
    ASSERT_TRUE(BuildSpeciesRelevesTable("[PlotNumber]='P1'", 7, 5, true, true, true, true, "t", table, rows, columns));
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(columns, 8);
    EXPECT_EQ(table.GetCellText(6, 0), "Acacia");
    EXPECT_EQ(table.GetCellColour(6, 1), lightBlue);
    EXPECT_EQ(table.GetCellRect(6, 1), (CRectL{100, 112, 200, 128}));
    EXPECT_EQ(table.GetCellText(5, 2), "Min (if present)");
    EXPECT_EQ(table.GetCellRect(11, 7), (CRectL{700, 192, 800, 208}));
    EXPECT_EQ(table.GetCellRect(-1, 0), (CRectL{0, 0, 1000, 16}));
}

TEST_F(SpeciesAnalysesTest, CrossTableClearsItsLevelKeysInTheFilterOnly)
{
    Record("P1", "20240601", "POA ANNUA", 2);
    Record("P2", "20240601", "Acacia erioloba", 3);
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('P1','20240601',NULL,1)");
    Exec("UPDATE [Species] SET [TextTemp_1]='old'");
    CTableau table;
    int rows = 0, columns = 0;
    ASSERT_TRUE(BuildSpeciesRelevesTable("[PlotNumber]='P1'", 7, 1, true, false, true, false, "t", table, rows, columns));
    // The filter's records lose their scratch text when the table is done; the others keep it.
    EXPECT_EQ(speciestest::Count("Species", "[PlotNumber]='P1' AND [TextTemp_1]<>''"), 0);
    EXPECT_EQ(speciestest::Count("Species", "[PlotNumber]<>'P1' AND [TextTemp_1]='old'"), 3);
    EXPECT_EQ(speciestest::Count("Species", "[PlotNumber]<>'P1' AND [TextTemp_1]<>'old'"), 0);
}

TEST_F(SpeciesAnalysesTest, CrossTableCellsAndFiguresAreThoseOfTheRecordSetWalk)
{
    // Covers whose sums depend on the order of the additions, a cover stored as text,
    // abundances with words, signs, none or no number, a record without a name,
    // names and plot numbers in other letter cases.
    Record("P1", "20240601", "Poa annua", 0.1, "12.5 plants");
    Record("P1", "20240601", "poa ANNUA", 0.2, "-3");
    Record("P1", "20240601", "Poa annua", 0.7, "abc");
    Record("p1", "20240601", "Poa pratensis", 1.005, "+4");
    Record("P2", "20240601", "Poa pratensis", 2.675, " 7 ");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview],[Abundance]) "
         "VALUES ('P2','20240601','Acacia erioloba','',NULL)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview],[Abundance]) "
         "VALUES ('P2','20240601','Acacia erioloba',7.125,'2')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview],[Abundance]) "
         "VALUES ('P3','20240601',NULL,3.3,'5')");
    Record("P3", "20240601", "Acacia erioloba", 1e-3, "1e3");
    // Letters beyond ASCII keep their case; a relevé whose records come back after another's.
    Record("P2", "20240601", "\xC4rtchen", 0.5, "");
    Record("P2", "20240601", "\xE4rtchen", 0.25, "1");
    Record("P1", "20240601", "POA annua", 0.05, "2");
    for (const QString& filter : {QString(), QStringLiteral("[Birdview]>0.15 OR [Abundance] Is Null")}) {
        const CrossTableReference ref(filter);
        for (int content = 1; content <= 5; ++content) {
            for (const bool plotFirst : {true, false}) {
                SCOPED_TRACE(QStringLiteral("filter '%1', content %2, plot first %3").arg(filter).arg(content).arg(plotFirst).toStdString());
                CTableau table;
                int rows = 0, columns = 0;
                ASSERT_TRUE(BuildSpeciesRelevesTable(filter, 10, content, plotFirst, false, true, false, "t", table, rows,
                                                     columns));
                const int width = content == 5 ? 2 : 1;
                const int n = (columns - 7 - (content == 5 ? 1 : 0)) / width;
                const int d = rows - 7;
                ASSERT_EQ(int(ref.sums.size()), d);
                std::vector<std::vector<double>> values(size_t(n * width));
                for (int r = 1; r <= d; ++r) {
                    const QString releve = CrossTableReference::ReleveKey(table.GetCellText(r, 0), table.GetCellText(r, 1));
                    ASSERT_TRUE(ref.sums.count(releve)) << releve.toStdString();
                    if (content >= 2) {
                        EXPECT_EQ(table.GetCellText(r, 6 + width * n), CrossTableReference::Texts(ref.sums.at(releve), content)[0]);
                    }
                    for (int k = 0; k < n; ++k) {
                        const QString key = CrossTableReference::Folded(table.GetCellText(0, 6 + width * k));
                        const auto c = ref.cells.find({releve, key});
                        const QStringList expected =
                            c == ref.cells.end() ? QStringList(width, QString()) : CrossTableReference::Texts(c->second, content);
                        for (int w = 0; w < width; ++w) {
                            EXPECT_EQ(table.GetCellText(r, 6 + width * k + w), expected[w]) << r << ' ' << k;
                            if (c != ref.cells.end())
                                values[size_t(width * k + w)].push_back(expected[w].toDouble());
                        }
                    }
                }
                if (content < 2)
                    continue;
                for (int column = 0; column < n * width; ++column) {
                    const std::vector<double>& v = values[size_t(column)];
                    double sum = 0;
                    for (double x : v)
                        sum += x;
                    EXPECT_EQ(table.GetCellText(d + 1, 6 + column), v.empty() ? QString() : num::Format("%0.2f", *std::min_element(v.begin(), v.end())));
                    EXPECT_EQ(table.GetCellText(d + 2, 6 + column), v.empty() ? QString("0.00") : num::Format("%0.2f", sum / double(v.size())));
                    EXPECT_EQ(table.GetCellText(d + 3, 6 + column), v.empty() ? QString() : num::Format("%0.2f", *std::max_element(v.begin(), v.end())));
                }
            }
        }
    }
}

// The hectares-years table in the analysis view: placed cells, five columns and one per
// year; Cancel in the first dialog stores nothing; a filter without records says so.
TEST_F(SpeciesAnalysesTest, HectaresVersusYearsPreviewAndAFilterWithoutRecords)
{
    host->ExpectDialogCancel("CDialogInfo");
    ASSERT_TRUE(main->SendCommand(ID_CT_HECTARES_YEARS));
    Profile profile(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(profile.GetString("CrossTable", "Preview", "unset"), "unset");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(main->SendCommand(ID_CT_HECTARES_YEARS));
    shelltest::Flush();
    auto* shown = dynamic_cast<CAnalyseView*>(ActiveView());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->CurrentLayout(), 321);
    EXPECT_EQ(shown->m_nRows, 6);
    EXPECT_EQ(shown->m_nColumns, 7);
    const CTableau& t = *shown->m_pTableau;
    EXPECT_EQ(t.GetCellRect(0, 6), (CRectL{395, 16, 435, 32}));
    EXPECT_EQ(t.GetCellRect(2, 3), (CRectL{110, 48, 155, 64}));
    EXPECT_EQ(t.GetCellText(5, 6), "4.00");
    view->GetParentFrame()->ActivateFrame();
    view->GetParentFrame()->SetActiveView(view, true);
    host->ClearMessages();
    view->SpeciesSet()->m_strFilter = "[PlotNumber]='none'";
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(main->SendCommand(ID_CT_HECTARES_YEARS));
    EXPECT_EQ(host->Texts(), QStringList{"Error 648915: No valid records!"});
}
