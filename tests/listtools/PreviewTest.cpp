// Results handed to the analysis view, and the unsaved-edits guard of copy field contents.
#include "ListToolsFixture.h"
#include "analyse/view/AnalyseView.h"
#include "analyse/listtools/ListTools.h"
#include "dialogs/DialogCopyContent.h"
#include "dialogs/DialogCreateFile.h"
#include "dialogs/DialogOneComboBox.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "schema/PlotsSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace {

// The analysis view the result goes to, keeping what the hand-over carried while it lasted.
class Receiver : public CAnalyseView {
public:
    int hints = 0;
    // The value -1 means that no table has arrived yet, which keeps it apart from an empty table
    // with 0 rows.
    int rows = -1, columns = -1, code = -1;
    QStringList column0;
    CRectL firstRect;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override
    {
        // The base class handles the hint first, so the values are copied after the view has
        // worked on them.
        CAnalyseView::OnUpdate(sender, hint, pHint);
        // Other hints and calls without a table are passed over, so the counter shows real
        // hand-overs only.
        if (hint != CH_CALL || !pHint || !pHint->m_pTableau)
            return;
        ++hints;
        rows = pHint->m_nRows;
        columns = pHint->m_nColumns;
        code = pHint->m_nCode;
        column0.clear();
        // Row -1 is the heading row. The copy thus has one text more than there are rows, and
        // tests that ignore the heading skip it with mid(1).
        for (int r = -1; r < rows; ++r)
            column0 << pHint->m_pTableau->GetCellText(r, 0);
        firstRect = pHint->m_pTableau->GetCellRect(0, 0);
    }
};

class Preview : public listtest::ListToolsTest {
protected:
    Preview()
    {
        // The document is a member and not a heap object, so it must not delete itself when its
        // last view is removed.
        document.m_bAutoDelete = false;
        document.AddView(&receiver);
        document.AddView(&analyse);
        document.AddView(&sender);
        Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1','Hill')",
              "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P2','Bay')"});
    }
    ~Preview() override
    {
        // The views are detached here because they are destroyed before the document, which is
        // declared first and would otherwise keep pointers to dead views.
        for (CView* v : {static_cast<CView*>(&sender), static_cast<CView*>(&receiver), static_cast<CView*>(&analyse)})
            document.RemoveView(v);
    }
    void ExpectCreateFile(bool preview, const QString& input = QString())
    {
        host->ExpectDialog("CDialogCreateFile", [preview, input](ui::DialogBase& base) {
            auto& d = static_cast<CDialogCreateFile&>(base);
            d.m_nSortByName = 0;
            // The field is found by its bracketed name in column 1, so the test does not depend on
            // the caption.
            for (int r = 0; r < d.m_nItems; ++r)
                if (d.m_pItems->GetCellText(r, 1) == "[Locality]")
                    d.m_nSelection = r;
            d.m_bPreview = preview ? 1 : 0;
            // Without an input name the dialog's own proposal stays.
            if (!input.isEmpty())
                d.m_strFileName = input;
            return ui::Answer::Ok;
        });
    }

    CDocument document;
    CAnalyseView analyse;
    Receiver receiver;
    CView sender;
};

} // namespace

TEST_F(Preview, FilterFileAndMissingEntriesGoToTheAnalysisView)
{
    CPlotsSet set;
    ExpectCreateFile(true);
    CreateFileForFilter(&sender, &document, &set);
    ASSERT_EQ(receiver.hints, 1);
    EXPECT_EQ(receiver.code, 320);
    EXPECT_EQ(receiver.columns, 1);
    EXPECT_EQ(receiver.column0, QStringList({"", "Bay", "Hill"}));
    EXPECT_EQ(receiver.firstRect, (CRectL{10, 30, 590, 46}));

    // Hill occurs in the table and Dale does not. That gives three rows: heading, Dale and count.
    // The final semicolon adds no empty entry, or the count would not be 1.
    Write(File("in.txt"), "Hill;Dale;\r\n");
    ExpectCreateFile(true, File("in.txt"));
    EXPECT_TRUE(ListMissingEntries(&sender, &document, &set));
    ASSERT_EQ(receiver.hints, 2);
    EXPECT_EQ(receiver.code, 320);
    EXPECT_EQ(receiver.rows, 3);
    EXPECT_EQ(receiver.column0.mid(1), QStringList({"Following entries are not found: ", "Dale", "There is 1 entry"}));
    EXPECT_TRUE(host->FileRequests().empty());
}

TEST_F(Preview, ListLengthShowsTheListOnTheFirstRun)
{
    CPlotsSet set;
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogOneComboBox&>(base);
        EXPECT_EQ(d.m_bPreview, 1);
        for (int r = 0; r < d.m_nItems; ++r)
            if (d.m_pItems->GetCellText(r, 1) == "[Locality]")
                d.m_nSelection = r;
        return ui::Answer::Ok;
    });
    ListLengthOfFieldEntries(&set, &document, &sender);
    ASSERT_EQ(receiver.hints, 1);
    // The caption line counts as row 0 here, so two entries give three rows.
    EXPECT_EQ(receiver.rows, 3);
    EXPECT_EQ(receiver.columns, 2);
    EXPECT_EQ(receiver.column0.mid(1), QStringList({"Locality", "Bay", "Hill"}));
}

TEST_F(Preview, CopyRefusedWhileTheFormHoldsEdits)
{
    CPlotsSet set;
    // The guard stands for a form with pending edits. The copy must stop at the message before any
    // dialog opens, since none is queued, and the table keeps its values.
    CTableGuard& guard = document.AddTableGuard("Plots", "[Plots]", [](const CView*) { return false; }, &set);
    guard.SetModified(true);
    EXPECT_FALSE(CopyFieldContents(&sender, &set, false));
    EXPECT_EQ(host->Texts(), QStringList({"Data changes of [Plots] arn't saved or rejected!"}));
    EXPECT_EQ(Column("SELECT [Locality] FROM [Plots] ORDER BY [PlotNumber]"), QStringList({"Hill", "Bay"}));
}
