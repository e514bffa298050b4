// The numbered messages of the analyses, lists and cross tables, each brought about as its
// user brings it about: the program started on the observatory fixture, the window opened
// by its command, the command sent by its number, the scripted host answering its dialogs
// with the row's file. A row names the number that must be shown; the scripted host checks
// every numbered text it is shown against the message table.

#include "observatory/ObservatoryFixture.h"

#include "analyse/listtools/DialogTupleOfFields.h"
#include "species/DialogSimulateSpecies.h"
#include "species/SpeciesFormView.h"
#include "speciesanalyses/exchange/DialogCornell.h"

#include "dialogs/DialogForLists.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogSelectFile.h"
#include "support/MessageTable.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The window a case works in, by the main frame's command that opens it.
enum Window : int { kSpecies = 32790, kPlots = 32980 };

// A batch command: its window, its number and its control file's keyword row with one
// request of valid cells (one cell per keyword, in the same order).
struct Batch {
    Window window;
    int command;
    std::vector<const char*> keywords;
    std::vector<const char*> request;
};

const Batch kSpeciesReleves{kSpecies,
                            33494,
                            {"Filter", "Level", "CellContent", "Order", "Orientation", "Authors", "Acceptance", "FileName"},
                            {"\"Standard: ([Species].[PlotNumber]=A0)\"", "Worknames level", "Frequency values", "true",
                             "false", "true", "true", "out.txt"}};
const Batch kRichnessOfObservatories{
    kSpecies,
    33671,
    {"Observatories", "Process status", "Plot size", "Result presentation", "Taxon attribute", "Taxon level",
     "File name"},
    {"7", "all species", "all plots", "true values", "all attributes", "work name level", "out.txt"}};
const Batch kRichnessIndices{kSpecies,
                             33677,
                             {"File name", "Observatory", "Process status", "Plot size", "Result presentation",
                              "List of taxon attributes", "List of taxon levels"},
                             {"out.txt", "7", "all species", "100m2", "true values", "annuals", "species level"}};
const Batch kRichnessBoxPlots{
    kSpecies,
    33685,
    {"File name", "Observatory", "Process status", "Plot size", "List of taxon attributes", "List of taxon levels"},
    {"out.txt", "7", "all species", "100m2", "annuals", "species level"}};
const Batch kCoverIndices{kSpecies,
                          33683,
                          {"File name", "Observatory", "Process status", "Plot size", "List of taxon attributes"},
                          {"out.txt", "7", "all species", "100m2", "annuals"}};
const Batch kIndicesPerObservatory{kPlots,
                                   33444,
                                   {"ObsID", "HecIDs", "SubUnits", "Years", "PlotSize", "KindOfData", "FileName"},
                                   {"7", "true", "\"0:99\"", "\"2021:2023\"", "100", "\"Species (richness, total)\"",
                                    "out.txt"}};

// A file that opens but cannot be read from its start.
const QString kUnreadable = QStringLiteral("/proc/self/mem");

// What is wrong with the control file the user chooses.
enum class Fault {
    Unreadable,      // a file that opens but cannot be read
    UnicodeKeywords, // the keyword row begins with 0xFF
    LongKeywords,    // the keyword row fills 1000 characters
    DropKeyword,     // the keyword row lacks the row's keyword
    UnicodeRequest,  // a request row begins with 0xFF
    LongRequest,     // a request row of 1000 characters
    BadCell,         // the row's keyword has the cell "x" in the request
};

struct BatchCase {
    const char* number;
    const Batch* batch;
    Fault fault;
    const char* keyword = nullptr;   // of DropKeyword and BadCell
};

const BatchCase kBatchCases[] = {
    // Cross table species versus relevés (batch)
    {"245312", &kSpeciesReleves, Fault::Unreadable},
    {"245315", &kSpeciesReleves, Fault::DropKeyword, "Filter"},
    {"245316", &kSpeciesReleves, Fault::DropKeyword, "Level"},
    {"245317", &kSpeciesReleves, Fault::DropKeyword, "CellContent"},
    {"245318", &kSpeciesReleves, Fault::DropKeyword, "Order"},
    {"245319", &kSpeciesReleves, Fault::DropKeyword, "Orientation"},
    {"245320", &kSpeciesReleves, Fault::DropKeyword, "Authors"},
    {"245321", &kSpeciesReleves, Fault::DropKeyword, "Acceptance"},
    {"245322", &kSpeciesReleves, Fault::DropKeyword, "FileName"},
    {"245326", &kSpeciesReleves, Fault::BadCell, "CellContent"},
    {"247326", &kSpeciesReleves, Fault::BadCell, "CellContent"},
    // Richness indices of observatories versus years (batch)
    {"247312", &kRichnessOfObservatories, Fault::Unreadable},
    {"247313", &kRichnessOfObservatories, Fault::UnicodeKeywords},
    {"247314", &kRichnessOfObservatories, Fault::LongKeywords},
    {"247315", &kRichnessOfObservatories, Fault::DropKeyword, "Observatories"},
    {"247316", &kRichnessOfObservatories, Fault::DropKeyword, "Process status"},
    {"247317", &kRichnessOfObservatories, Fault::DropKeyword, "Plot size"},
    {"247327", &kRichnessOfObservatories, Fault::DropKeyword, "Result presentation"},
    {"247318", &kRichnessOfObservatories, Fault::DropKeyword, "Taxon attribute"},
    {"247319", &kRichnessOfObservatories, Fault::DropKeyword, "Taxon level"},
    {"247323", &kRichnessOfObservatories, Fault::UnicodeRequest},
    {"247324", &kRichnessOfObservatories, Fault::LongRequest},
    {"247725", &kRichnessOfObservatories, Fault::BadCell, "Process status"},
    {"247726", &kRichnessOfObservatories, Fault::BadCell, "Plot size"},
    {"896425", &kRichnessOfObservatories, Fault::BadCell, "Plot size"},
    {"247836", &kRichnessOfObservatories, Fault::BadCell, "Result presentation"},
    {"247727", &kRichnessOfObservatories, Fault::BadCell, "Taxon attribute"},
    {"247728", &kRichnessOfObservatories, Fault::BadCell, "Taxon level"},
    // Richness indices per observatory versus years (batch)
    {"248315", &kRichnessIndices, Fault::DropKeyword, "Observatory"},
    {"248316", &kRichnessIndices, Fault::DropKeyword, "Process status"},
    {"248317", &kRichnessIndices, Fault::DropKeyword, "Plot size"},
    {"248327", &kRichnessIndices, Fault::DropKeyword, "Result presentation"},
    {"248318", &kRichnessIndices, Fault::DropKeyword, "List of taxon attributes"},
    {"248319", &kRichnessIndices, Fault::DropKeyword, "List of taxon levels"},
    {"248322", &kRichnessIndices, Fault::DropKeyword, "File name"},
    {"248726", &kRichnessIndices, Fault::BadCell, "Plot size"},
    {"248826", &kRichnessIndices, Fault::BadCell, "Result presentation"},
    // Box-and-whisker figures of the richness indices (batch)
    {"347312", &kRichnessBoxPlots, Fault::Unreadable},
    {"347313", &kRichnessBoxPlots, Fault::UnicodeKeywords},
    {"347314", &kRichnessBoxPlots, Fault::LongKeywords},
    {"348315", &kRichnessBoxPlots, Fault::DropKeyword, "Observatory"},
    {"348316", &kRichnessBoxPlots, Fault::DropKeyword, "Process status"},
    {"348317", &kRichnessBoxPlots, Fault::DropKeyword, "Plot size"},
    {"348318", &kRichnessBoxPlots, Fault::DropKeyword, "List of taxon attributes"},
    {"348319", &kRichnessBoxPlots, Fault::DropKeyword, "List of taxon levels"},
    {"348322", &kRichnessBoxPlots, Fault::DropKeyword, "File name"},
    {"347323", &kRichnessBoxPlots, Fault::UnicodeRequest},
    {"347324", &kRichnessBoxPlots, Fault::LongRequest},
    {"348725", &kRichnessBoxPlots, Fault::BadCell, "Process status"},
    {"348726", &kRichnessBoxPlots, Fault::BadCell, "Plot size"},
    // Cover indices per observatory versus years (batch)
    {"614622", &kCoverIndices, Fault::Unreadable},
    {"614623", &kCoverIndices, Fault::UnicodeKeywords},
    {"614624", &kCoverIndices, Fault::LongKeywords},
    {"614625", &kCoverIndices, Fault::DropKeyword, "Observatory"},
    {"614626", &kCoverIndices, Fault::DropKeyword, "Process status"},
    {"614627", &kCoverIndices, Fault::DropKeyword, "Plot size"},
    {"614628", &kCoverIndices, Fault::DropKeyword, "List of taxon attributes"},
    {"614629", &kCoverIndices, Fault::DropKeyword, "File name"},
    {"614630", &kCoverIndices, Fault::UnicodeRequest},
    {"614631", &kCoverIndices, Fault::LongRequest},
    // Cross table: indices per observatory (batch) of the plots form
    {"245380", &kIndicesPerObservatory, Fault::Unreadable},
    {"245383", &kIndicesPerObservatory, Fault::DropKeyword, "ObsID"},
    {"245384", &kIndicesPerObservatory, Fault::DropKeyword, "HecIDs"},
    {"245386", &kIndicesPerObservatory, Fault::DropKeyword, "Years"},
    {"245387", &kIndicesPerObservatory, Fault::DropKeyword, "PlotSize"},
    {"245388", &kIndicesPerObservatory, Fault::DropKeyword, "KindOfData"},
};

QByteArray Line(const std::vector<const char*>& cells, const char* skip = nullptr)
{
    QByteArray line;
    for (const char* c : cells) {
        if (skip && qstrcmp(c, skip) == 0)
            continue;
        if (!line.isEmpty())
            line += ';';
        line += c;
    }
    return line;
}

// The control file's text for the fault.
QByteArray ControlText(const BatchCase& c)
{
    const Batch& b = *c.batch;
    QByteArray keywords = Line(b.keywords, c.fault == Fault::DropKeyword ? c.keyword : nullptr);
    std::vector<const char*> cells = b.request;
    if (c.fault == Fault::BadCell) {
        const auto at = std::find_if(b.keywords.begin(), b.keywords.end(),
                                     [&](const char* k) { return qstrcmp(k, c.keyword) == 0; });
        cells[size_t(at - b.keywords.begin())] = "x";
    }
    QByteArray request = Line(cells);
    switch (c.fault) {
    case Fault::UnicodeKeywords: keywords.prepend('\xFF'); break;
    case Fault::LongKeywords: keywords += ';' + QByteArray(1000, 'k'); break;
    case Fault::UnicodeRequest: request.prepend('\xFF'); break;
    case Fault::LongRequest: request += ';' + QByteArray(1000, 'r'); break;
    default: break;
    }
    return keywords + "\r\n" + request + "\r\n";
}

class MessageCasesAnalysesTest : public shelltest::ShellTest {
public:
    void Open(Window window)
    {
        observatorytest::FillObservatoryFixture();
        Start(false);
        ASSERT_TRUE(main->SendCommand(window));
        shelltest::Flush();
        if (window == kSpecies) {
            // The commands go to the form, as after a click into it.
            for (CView* v : ActiveView()->GetDocument()->GetViews())
                if (auto* f = dynamic_cast<CSpeciesFormView*>(v))
                    f->GetParentFrame()->SetActiveView(f, true);
            ASSERT_NE(dynamic_cast<CSpeciesFormView*>(ActiveView()), nullptr);
        } else if (window == kPlots) {
            ASSERT_NE(dynamic_cast<CPlotsFormView*>(ActiveView()), nullptr);
        }
        host->ClearMessages();
    }
    void AnswerFile(const QString& path)
    {
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
    }
    // Whether a message with the number was shown.
    ::testing::AssertionResult Shown(const char* number)
    {
        const QStringList texts = host->Texts();
        for (const QString& t : texts)
            if (test::MessageNumber(t) == QLatin1String(number))
                return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no message " << number << "; shown:\n  "
                                             << texts.join("\n  ").toStdString();
    }

    // The system's temporary folder becomes the test's folder until the test ends.
    void TemporaryFolderHere()
    {
        m_tmpdir = qEnvironmentVariableIsSet("TMPDIR") ? std::optional<QByteArray>(qgetenv("TMPDIR")) : std::nullopt;
        m_tmpdirChanged = true;
        qputenv("TMPDIR", dir.Path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (m_tmpdirChanged) {
            if (m_tmpdir)
                qputenv("TMPDIR", *m_tmpdir);
            else
                qunsetenv("TMPDIR");
        }
        ShellTest::TearDown();
    }

    test::TestDatabase db;
    test::TempDir dir;
    using ShellTest::host;

private:
    std::optional<QByteArray> m_tmpdir;
    bool m_tmpdirChanged = false;
};

class BatchMessages : public MessageCasesAnalysesTest, public ::testing::WithParamInterface<BatchCase> {};

} // namespace

TEST_P(BatchMessages, TheControlFileGetsItsMessage)
{
    const BatchCase& c = GetParam();
    Open(c.batch->window);
    AnswerFile(c.fault == Fault::Unreadable ? kUnreadable : dir.Write("control.txt", ControlText(c)));
    ASSERT_TRUE(main->SendCommand(c.batch->command));
    shelltest::Flush();
    EXPECT_TRUE(Shown(c.number));
}

INSTANTIATE_TEST_SUITE_P(Analyses, BatchMessages, ::testing::ValuesIn(kBatchCases),
                         [](const ::testing::TestParamInfo<BatchCase>& info) {
                             return std::string("Message") + info.param.number;
                         });

namespace {

using Fixture = MessageCasesAnalysesTest;

// A command with what the user does before and in it: the database state, the dialogs'
// answers, the files chosen.
struct CommandCase {
    const char* number;
    Window window;
    int command;
    void (*script)(Fixture&);
};

void Exec(const char* sql)
{
    observatorytest::Exec(QString::fromLatin1(sql));
}

// Cornell condensed export with a format, to a file.
void Cornell(Fixture& f, const char* format)
{
    f.host->ExpectDialog("CDialogCornell", [format](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogCornell&>(d);
        dlg.m_strFormat = QString::fromLatin1(format);
        dlg.m_nFieldOne = 4;
        dlg.m_nFieldTwo = 8;
        return ui::Answer::Ok;
    });
    f.host->QueueFile(f.dir.File("export.cnd"));
}
// List selected fields: the selection loaded from a file, then the dialog cancelled.
void LoadSelection(Fixture& f, const QString& path)
{
    f.host->ExpectDialog("CDialogTupleOfFields", [&f, path](ui::DialogBase& d) {
        f.AnswerFile(path);
        static_cast<CDialogTupleOfFields&>(d).OnLoadSelection();
        return ui::Answer::Cancel;
    });
}
// Simulate species records: the parameters loaded from a file, then the dialog cancelled.
void Simulate(Fixture& f, const QByteArray& text)
{
    const QString path = f.dir.Write("simulation.txt", text);
    f.host->ExpectDialog("CDialogSimulateSpecies", [&f, path](ui::DialogBase& d) {
        f.AnswerFile(path);
        static_cast<CDialogSimulateSpecies&>(d).OnLoad();
        return ui::Answer::Cancel;
    });
}
// A folder where a list's work database would be made, so that it cannot be removed.
void BlockWorkFile(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
}

const QByteArray kSimulationHead = "//Parameter of simulation of species occurrence\r\n";

const CommandCase kCommandCases[] = {
    // Cornell condensed export: a cover of the pairs below the smallest value of a format
    // with more than five decimals.
    {"200422", kSpecies, 33042, [](Fixture& f) { Cornell(f, "(I4,5(I5,F9.6))"); }},
    // List selected fields: a selection file that cannot be read, and one whose second
    // line begins with 0xFF.
    {"243750", kPlots, 33040, [](Fixture& f) { LoadSelection(f, kUnreadable); }},
    {"243754", kPlots, 33040,
     [](Fixture& f) {
         LoadSelection(f, f.dir.Write("selection.txt", "//List several fields of KAVROBase data\r\n\xFF[Plots]\r\n"));
     }},
    // Simulate species records: the parameter file.
    {"247752", kSpecies, 33345, [](Fixture& f) { Simulate(f, QByteArray(1200, 's') + "\r\n"); }},
    {"247754", kSpecies, 33345, [](Fixture& f) { Simulate(f, kSimulationHead + "\xFFObsID: 7\r\n"); }},
    {"986521", kSpecies, 33345,
     [](Fixture& f) { Simulate(f, kSimulationHead + "ObsID: 99\r\nPlotSize: 100\r\nDate: 20240101\r\n"); }},
    {"283987", kSpecies, 33345,
     [](Fixture& f) { Simulate(f, kSimulationHead + "ObsID: 7\r\nPlotSize: 12345\r\nDate: 20240101\r\n"); }},
    // Lists of the plots form whose work database cannot be removed before the run.
    {"893805", kPlots, 33450,
     [](Fixture& f) {
         f.TemporaryFolderHere();
         BlockWorkFile(QDir::temp().filePath("TempListTemp98202809.sqlite"));
         f.host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
             auto& dlg = static_cast<CDialogOneEditField&>(d);
             dlg.m_strValue = "7";
             dlg.m_bPreview = 1;
             return ui::Answer::Ok;
         });
     }},
    // Cross table species versus relevés (batch): a request whose filter selects only
    // records without a species name.
    {"634545", kSpecies, 33494,
     [](Fixture& f) {
         Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('A0','19990101','R0')");
         Exec("INSERT INTO [Species] ([PlotNumber],[Date]) VALUES ('A0','19990101')");
         f.AnswerFile(f.dir.Write("control.txt", "Filter;Level;CellContent;Order;Orientation;Authors;Acceptance;FileName\r\n"
                                                 "\"Standard: ([Species].[Date]=19990101)\";Worknames level;"
                                                 "Frequency values;true;false;true;true;out.txt\r\n"));
     }},
    // The dialogs of the species analyses that list the observatories, on a database
    // without any.
    {"332124", kSpecies, 33676, [](Fixture&) { Exec("DELETE FROM [Observatories]"); }},
    {"865314", kSpecies, 33684, [](Fixture&) { Exec("DELETE FROM [Observatories]"); }},
    {"638459", kSpecies, 33682, [](Fixture&) { Exec("DELETE FROM [Observatories]"); }},
};

class CommandMessages : public MessageCasesAnalysesTest, public ::testing::WithParamInterface<CommandCase> {};

} // namespace

TEST_P(CommandMessages, TheCommandShowsItsMessage)
{
    const CommandCase& c = GetParam();
    Open(c.window);
    c.script(*this);
    ASSERT_TRUE(main->SendCommand(c.command));
    shelltest::Flush();
    EXPECT_TRUE(Shown(c.number));
}

INSTANTIATE_TEST_SUITE_P(Analyses, CommandMessages, ::testing::ValuesIn(kCommandCases),
                         [](const ::testing::TestParamInfo<CommandCase>& info) {
                             return std::string("Message") + info.param.number;
                         });
