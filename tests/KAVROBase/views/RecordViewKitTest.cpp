// The record-view kit over the species view: its command table through the main frame's
// routing (every command once, its state for a modified and an unmodified record), the
// moves and their hints, the caution of the selection commands, the trim that empties the
// filter, and the extended filter's conditions on linked tables.
#include "../species/SpeciesFixture.h"

#include "views/RecordViewKit.h"

#include "dialogs/DialogOneComboBox.h"

#include "framework/RecordPositioning.h"
#include "tableau/Zelle.h"

#include <set>

using namespace speciestest;

TEST_F(SpeciesTest, EveryCommandOfTheKitRunsThroughTheRoutingWithItsStateRule)
{
    GoTo("Poa bulbosa");   // a record in the middle: both directions open
    // Commands whose handler is not part of the species view yet: greyed by the framework.
    const std::set<int> noHandler = {};
    for (const kit::CommandRow& c : kit::CommandTable()) {
        const kit::Rule rule = c.rules[kit::kSpecies];
        if (rule == kit::Rule::None)
            continue;
        const bool handled = !noHandler.count(c.id);
        view->SetModified(false);
        EXPECT_EQ(Enabled(c.id), rule != kit::Rule::B && handled) << c.id;
        view->SetModified(true);
        const bool always = rule == kit::Rule::Always || rule == kit::Rule::B;
        EXPECT_EQ(Enabled(c.id), always) << c.id << " while modified";
        // A state rule that moves the set puts it back.
        EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, "Poa bulbosa") << c.id;
    }
    view->SetModified(false);

    // Once through the routing, every dialog cancelled: each command runs and the form
    // stands on a record afterwards.
    host->SetFailureHandler([](const QString&) {});
    host.SkipVerify();
    for (const kit::CommandRow& c : kit::CommandTable()) {
        if (c.rules[kit::kSpecies] == kit::Rule::None || c.op == kit::Op::ViewOwn || c.id == 33308)
            continue;
        GoTo("Poa bulbosa");
        view->SetModified(false);
        view->GetParentFrame()->SetActiveView(view, true);
        EXPECT_TRUE(main->SendCommand(c.id)) << c.id;
        shelltest::Flush();
        ASSERT_NE(view->SpeciesSet(), nullptr);
        EXPECT_TRUE(view->SpeciesSet()->IsOpen()) << c.id;
        EXPECT_FALSE(view->SpeciesSet()->IsEOF() && view->SpeciesSet()->IsBOF()) << c.id;
    }
}

TEST_F(SpeciesTest, MovesTellTheirMovementCodeAndStopAtTheEnds)
{
    const struct {
        int command;
        const char* from;
        const char* to;
        int code;
    } cases[] = {
        {59650, "Poa annua", "Stipa capensis", 40},    {59651, "Poa annua", "Acacia erioloba", 38},
        {59649, "Poa annua", "Zygophyllum simplex", 35}, {59648, "Stipa capensis", "Acacia erioloba", 36},
        {32826, "Poa annua", "Zygophyllum simplex", 34}, {32827, "Poa bulbosa", "Acacia erioloba", 33},
    };
    for (const auto& c : cases) {
        GoTo(QString::fromLatin1(c.from));
        int code = 0;
        CZelle seen;
        auto* probe = new shelltest::StubView;
        view->GetDocument()->AddView(probe);
        EXPECT_TRUE(main->SendCommand(c.command)) << c.command;
        ASSERT_FALSE(probe->updates.empty());
        code = probe->updates.back().hint;
        EXPECT_EQ(code, CH_MOVE);
        view->GetDocument()->RemoveView(probe);
        delete probe;
        EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, QString::fromLatin1(c.to)) << c.command;
        (void)seen;
    }
    EXPECT_EQ(kit::CRecordViewKit::MovementCode(0), -1);
    EXPECT_EQ(kit::CRecordViewKit::MovementCode(5), 34);
    EXPECT_EQ(kit::CRecordViewKit::MovementCode(-5), 33);
}

TEST_F(SpeciesTest, SelectionCautionHitsTheFiltersThatTestTheSelection)
{
    const struct {
        const char* filter;
        bool deselect;
        bool hit;
    } cases[] = {
        {"[Selection]=TRUE", true, true},
        {"NOT ([Selection]=FALSE)", true, true},
        {"[PlotNumber]='P1' AND ([Selection]=TRUE)", true, true},
        {"[Selection]=TRUE", false, false},
        {"[Selection]=FALSE", false, true},
        {"(NOT ([Selection]=TRUE)) AND [PlotNumber]='P1'", false, true},
        {"[selection]=true", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::CRecordViewKit::CautionHit(QString::fromLatin1(c.filter), c.deselect), c.hit) << c.filter;

    // Deselect all under "[Selection]=TRUE": the caution, no filter, every record FALSE.
    Exec("UPDATE [Species] SET [Selection]=TRUE WHERE [PlotNumber]='P1'");
    view->SpeciesSet()->m_strFilter = QStringLiteral("[Selection]=TRUE");
    view->SpeciesSet()->Requery();
    view->Kit().SelectAll(false);
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().first().startsWith("CAUTION!\nCurrent filter criterion requires 'selected' records"));
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "");
    EXPECT_EQ(Count("Species", "[Selection]=TRUE"), 0);
}

TEST_F(SpeciesTest, ExtendedFilterCarriesLinkedConditionsToExactlyTheirSpeciesRecords)
{
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','20250601','R3')");
    AddSpecies("P1", "20250601", "Poa annua");
    Exec("INSERT INTO [Orders] ([Order]) VALUES ('Poales')");
    Exec("INSERT INTO [Families] ([Family],[Order]) VALUES ('Poaceae','Poales')");
    Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Poa','Poaceae')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus]) VALUES ('Poa annua','Poa')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus]) VALUES ('Poa bulbosa','Poa')");
    const struct {
        const char* table;
        const char* mark;     // the rows of the table that satisfy the condition
        const char* expected; // the species records marked, as "plot/date/name;..."
    } cases[] = {
        {"[Plots]", "[PlotNumber]='P2'", "P2/20240601/Poa bulbosa;P2/20240601/Poa pratensis;P2/20240601/Zygophyllum simplex"},
        {"[Releves]", "[ReleveNumber]='R3'", "P1/20250601/Poa annua"},
        {"[Taxa]", "[SpeciesName]='Poa bulbosa'", "P2/20240601/Poa bulbosa"},
        {"[Families]", "[Family]='Poaceae'", "P1/20240601/Poa annua;P1/20250601/Poa annua;P2/20240601/Poa bulbosa"},
    };
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        Exec("UPDATE " + table + " SET [SelectionTemp]=FALSE");
        Exec("UPDATE " + table + " SET [SelectionTemp]=TRUE WHERE " + QString::fromLatin1(c.mark));
        Exec("UPDATE [Species] SET [SelectionTemp]=FALSE");
        const QString expression = view->Kit().BuildExtendedFilter(table, "[SelectionTemp]=true", QString(),
                                                                   "ErrorCaseError", "NO");
        EXPECT_EQ(expression, "[SelectionTemp]=true") << c.table;
        QStringList marked;
        CSpeciesSet set;
        set.m_strFilter = expression;
        set.m_strSort = QStringLiteral("[PlotNumber],[Date],[SpeciesName]");
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            marked << set.m_PlotNumber + "/" + set.m_Date + "/" + set.m_SpeciesName;
        EXPECT_EQ(marked.join(u';'), QString::fromLatin1(c.expected)) << c.table;
    }
    // A related table without a marked row yields nothing to apply.
    Exec("UPDATE [Plots] SET [SelectionTemp]=FALSE");
    host->ClearMessages();
    EXPECT_EQ(view->Kit().BuildExtendedFilter("[Plots]", "[SelectionTemp]=true", QString(), "ErrorCaseError", "AND"),
              "ErrorCaseError");
    EXPECT_EQ(host->LastText(), "No valid record for the current query");
}

TEST_F(SpeciesTest, ATrimThatEmptiesTheFilterLeavesTheViewOnTheEmptySet)
{
    CSpeciesSet& set = *view->SpeciesSet();
    set.m_strFilter = QStringLiteral("[FieldName]='Poa annua '");
    Exec("UPDATE [Species] SET [FieldName]='Poa annua ' WHERE [SpeciesName]='Poa annua'");
    set.Requery();
    ASSERT_EQ(set.GetRecordCount(), 1);
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        for (int r = 0; r < dlg.m_nItems; ++r)
            if (dlg.m_pItems->GetCellText(r, 1) == QLatin1String("[FieldName]"))
                dlg.m_nSelection = r;
        return ui::Answer::Ok;
    });
    view->Kit().TrimOrReplace(false);
    EXPECT_EQ(Count("Species", "[FieldName]='Poa annua'"), 1);
    EXPECT_EQ(set.GetRecordCount(), 0);
    EXPECT_TRUE(set.IsBOF() && set.IsEOF());
    EXPECT_EQ(set.m_strFilter, "[FieldName]='Poa annua '");
}

TEST_F(SpeciesTest, CopyContentsTellsTheRecordWithoutItsSpeciesName)
{
    GoTo("Poa annua");
    auto* probe = new shelltest::HintCopies;
    view->GetDocument()->AddView(probe);
    host->ExpectDialogCancel("CDialogCopyContent");
    view->Kit().CopyContents();
    ASSERT_EQ(probe->codes, std::vector<int>{CH_EDIT_MANY});
    EXPECT_EQ(probe->hints.back().m_strPlotNumber, "P1");
    EXPECT_EQ(probe->hints.back().m_strDate, "20240601");
    EXPECT_EQ(probe->hints.back().m_strSpeciesName, "");
    view->GetDocument()->RemoveView(probe);
    delete probe;
}
