// Random selection and calculated field entries on a test database.
#include "dialogs/DialogCalcFieldEntries.h"
#include "dialogs/DialogOneEditField.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "testdb/TestDatabase.h"

#include <gtest/gtest.h>

using CF = CCommonFunctions;

namespace {
// Stores plots P1 to Pn through a set of its own. The altitude equals the plot's number and every
// plot starts marked, so a filter on the altitude cuts off a known count: of ten plots,
// "[Altitude]<=6" takes six and leaves four.
void AddPlots(int n)
{
    CPlotsSet s;
    s.Open();
    for (int i = 1; i <= n; ++i) {
        s.AddNew();
        s.m_PlotNumber = QString("P%1").arg(i);
        s.m_Altitude = static_cast<short>(i);
        s.m_Selection = true;
        s.Update();
    }
    s.Close();
}

// Counts through a freshly opened set, so the answer comes from the stored records and not from
// what the set under test still holds in memory.
int CountWhere(const QString& filter)
{
    CPlotsSet s;
    s.m_strFilter = filter;
    s.Open();
    // A set that is at its beginning and its end at once is empty and has no last record to move
    // to, so it is answered with 0 first. MoveLast comes before the count, because a DAO dynaset
    // counts just the records visited so far.
    const int n = (s.IsBOF() && s.IsEOF()) ? 0 : (s.MoveLast(), static_cast<int>(s.GetRecordCount()));
    s.Close();
    return n;
}
} // namespace

TEST(CommonRandomSelection, MarksExactlyNInsideTheFilter)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    AddPlots(10);
    // Every plot starts marked: the marks outside the filter stay.
    CPlotsSet view, second;
    view.m_strFilter = "[Altitude]<=6";
    // Six plots pass the filter and all of them are marked, so ending with exactly 4 means that
    // marks are taken away as well as set.
    ASSERT_TRUE(CF::SelectRandomRecords(view, second, 4));
    EXPECT_EQ(CountWhere("[Selection]=TRUE AND [Altitude]<=6"), 4);
    // Plots P7 to P10 lie outside the filter and keep the marks that AddPlots gave them.
    EXPECT_EQ(CountWhere("[Selection]=TRUE AND [Altitude]>6"), 4);
    EXPECT_EQ(Profile().GetInt("Plots", "RandomSelection", 0), 4);
    // Asking for more than the filter holds is no error: all six are marked, which with the four
    // outside makes 10.
    ASSERT_TRUE(CF::SelectRandomRecords(view, second, 50));
    EXPECT_EQ(CountWhere("[Selection]=TRUE"), 10);
    // The second set was handed over closed and is closed again when the call returns.
    EXPECT_FALSE(second.IsOpen());
    EXPECT_TRUE(host->Texts().isEmpty());

    // A filter without records, or one that tests Selection, changes no mark.
    view.m_strFilter = "[Altitude]>100";
    EXPECT_FALSE(CF::SelectRandomRecords(view, second, 2));
    EXPECT_EQ(host->LastText(), "Error 297095: No record found.");
    // The function rewrites Selection, so a filter on that field would change its own result
    // during the run; the call is turned down instead.
    view.m_strFilter = "[Selection]=TRUE";
    EXPECT_FALSE(CF::SelectRandomRecords(view, second, 2));
    EXPECT_TRUE(host->LastText().startsWith("The field 'Selection' is part of the filter expression.\n"));
    EXPECT_EQ(CountWhere("[Selection]=TRUE"), 10);
}

TEST(CommonCalculate, IntegerRoundingDivisionAndText)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    {
        CPlotsSet s;
        s.Open();
        // Odd values of both signs show the rounding of halves: 7 / 2 = 3.5 becomes 4 and -7 / 2 =
        // -3.5 becomes -4, away from zero, while 10 / 2 = 5 is exact.
        const short alt[] = {7, -7, 10};
        const double size[] = {1.5, 0.00005, 3};
        for (int i = 0; i < 3; ++i) {
            s.AddNew();
            s.m_PlotNumber = QString("P%1").arg(i);
            s.m_Altitude = alt[i];
            s.m_PlotSize = size[i];
            s.Update();
        }
        s.Close();
    }
    // Reads the stored altitudes through a new set in the order P0, P1, P2. The position and the
    // field values of the set being calculated are therefore not involved.
    auto altitudes = [] {
        CPlotsSet s;
        s.m_strSort = "[PlotNumber]";
        s.Open();
        QList<int> v;
        for (; !s.IsEOF(); s.MoveNext())
            v << s.m_Altitude;
        return v;
    };
    CPlotsSet s;
    s.m_strSort = "[PlotNumber]";
    s.Open();
    // Leaves the first record on purpose: the calculation runs over all records, and P1 must be
    // the current one again afterwards.
    s.MoveNext();
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[Altitude]", "/ Division", 2));
    EXPECT_EQ(altitudes(), (QList<int>{4, -4, 5}));
    EXPECT_EQ(s.m_PlotNumber, "P1");
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[Altitude]", "+ Addition", 2));
    EXPECT_EQ(altitudes(), (QList<int>{6, -2, 7}));
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[Altitude]", "x Multiplication", 0.25));
    EXPECT_EQ(altitudes(), (QList<int>{2, -1, 2}));   // 1.5 -> 2, -0.5 -> -1, 1.75 -> 2
    // Dividing by zero counts as success but leaves each value as it was.
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[Altitude]", "/ Division", 0));
    EXPECT_EQ(altitudes(), (QList<int>{2, -1, 2}));
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[PlotSize]", "/ Division", 2));
    EXPECT_EQ(CountWhere("[PlotSize]=0.75"), 1);
    // Half of 0.00005; a double field keeps the small fraction, where the integer field above
    // would round.
    EXPECT_EQ(CountWhere("[PlotSize]=0.000025"), 1);
    // Adding to a text field succeeds without touching the text: P2 is still found once, and the
    // current record still reads P1 at the end.
    ASSERT_TRUE(CF::CalculateFieldValues(s, "[PlotNumber]", "+ Addition", 1));
    EXPECT_EQ(CountWhere("[PlotNumber]='P2'"), 1);
    EXPECT_TRUE(host->Texts().isEmpty());

    EXPECT_FALSE(CF::CalculateFieldValues(s, "[Altitude]", "% Modulo", 2));
    EXPECT_EQ(host->LastText(), "Error 677837: Not a valid operation!");
    // A result outside the 16-bit field fails: nothing changes.
    EXPECT_FALSE(CF::CalculateFieldValues(s, "[Altitude]", "x Multiplication", 30000));
    EXPECT_TRUE(host->LastText().startsWith("Error 677839:"));
    EXPECT_EQ(altitudes(), (QList<int>{2, -1, 2}));
    EXPECT_EQ(s.m_PlotNumber, "P1");
}

TEST(CommonRandomSelection, QuestionRefusesUntilAPositiveNumber)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    AddPlots(10);
    CPlotsSet view, second;
    view.m_strFilter = "[Altitude]<=6";
    // Queues one answer to the number question: it checks what the field shows on opening, then
    // types the new value. The callback runs after this lambda has returned, so it captures the
    // two pointers by value; they stay valid because the callers pass string literals.
    const auto typed = [&host](const char* expectedValue, const char* value) {
        host->ExpectDialog("CDialogOneEditField", [=](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneEditField&>(d);
            EXPECT_EQ(dlg.m_strValue, expectedValue);
            dlg.m_strValue = value;
            return ui::Answer::Ok;
        });
    };
    // The first question of the run. Nothing is stored in the profile yet, so the field opens with
    // 0.
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneEditField&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Random selection");
        EXPECT_EQ(dlg.m_strHelpTopic, "RandomSelection.htm");
        EXPECT_EQ(dlg.m_strInfo, "\nThe function selects randomly as many records as indicated by the given number.\n\n"
                                 "Please determine how many records you want to see with a 'true' selection item.");
        EXPECT_EQ(dlg.m_strNote, "\nType in any positive number to set the number of selected records.");
        EXPECT_EQ(dlg.m_nWindowHeight, 200);
        EXPECT_EQ(dlg.m_strValue, "0");
        dlg.m_strValue = " 0 ";
        return ui::Answer::Ok;
    });
    // The refused input comes back without its blanks, " 0 " as "0". The next one, 2.5, is
    // positive but not a whole number and is refused too.
    typed("0", "2.5");
    // Blanks around a good number do no harm: " 3 " is taken as 3.
    typed("2.5", " 3 ");
    ASSERT_TRUE(CF::RandomSelection(view, second));
    const QString refused = "The input is not a positive number.\nPlease try again.";
    // One refusal for " 0 " and one for "2.5".
    EXPECT_EQ(host->Texts().count(refused), 2);
    EXPECT_EQ(CountWhere("[Selection]=TRUE AND [Altitude]<=6"), 3);
    EXPECT_EQ(Profile().GetInt("Plots", "RandomSelection", 0), 3);

    // Cancel keeps every mark; a number beyond any table marks the whole filter.
    host->ExpectDialogCancel("CDialogOneEditField");
    EXPECT_FALSE(CF::RandomSelection(view, second));
    EXPECT_EQ(CountWhere("[Selection]=TRUE AND [Altitude]<=6"), 3);
    // The question opens with 3, the number of the last accepted run, as Cancel stored nothing.
    // The typed number is beyond 32 bits and must not wrap to a small or negative count: all six
    // plots of the filter are marked.
    typed("3", "99999999999");
    ASSERT_TRUE(CF::RandomSelection(view, second));
    EXPECT_EQ(CountWhere("[Selection]=TRUE AND [Altitude]<=6"), 6);
    EXPECT_FALSE(second.IsOpen());

    // A filter on Selection is refused before the question.
    host->ClearMessages();
    view.m_strFilter = "[Selection]=FALSE";
    EXPECT_FALSE(CF::RandomSelection(view, second));
    EXPECT_TRUE(host->LastText().startsWith("The field 'Selection' is part of the filter expression.\n"));
    // Three questions in the first call, the cancelled one and the one with the large number make
    // five; the refused filter added none.
    EXPECT_EQ(host->Dialogs().size(), 5u);
}

TEST(CommonCalculate, FieldEntriesQuestionPerTable)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    CTableau catalog;
    // Each catalogue row holds the caption shown to the user in column 0 and the bracketed field
    // name in column 1.
    const char* const rows[][2] = {
        {"ID", "[ID]"}, {"Plot number", "[PlotNumber]"}, {"Altitude", "[Altitude]"}, {"Plot size", "[PlotSize]"}};
    for (int r = 0; r < 4; ++r) {
        catalog.SetCellText(r, 0, rows[r][0]);
        catalog.SetCellText(r, 1, rows[r][1]);
    }
    CPlotsSet s;
    s.m_strSort = "[PlotNumber]";
    s.Open();
    // The last argument is the index of the last catalogue row, not a count: 3 covers the rows 0
    // to 3. No dialog is queued here, as an empty set ends the call before the question.
    EXPECT_FALSE(CF::CalculateFieldEntries(s, catalog, 3));   // an empty set: no question
    s.Close();
    AddPlots(3);
    s.Open();
    s.MoveNext();
    // Packs two fields into one number, altitude * 100 + plot size, so that one list shows which
    // of them was changed: 300.5 is altitude 3 with size 0.5.
    const auto sizes = [] {
        CPlotsSet r;
        r.m_strSort = "[PlotNumber]";
        r.Open();
        QList<double> v;
        for (; !r.IsEOF(); r.MoveNext())
            v << r.m_PlotSize + r.m_Altitude * 100;
        return v;
    };
    const QString section = "CalculateFieldEntryPlots";

    // Nothing stored: the first field, addition, 0 and the table's order; ID is not offered.
    host->ExpectDialog("CDialogCalcFieldEntries", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogCalcFieldEntries&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Calculate field entries");
        EXPECT_EQ(dlg.m_strHelpTopic, "CalculateFieldEntries.htm");
        EXPECT_EQ(dlg.m_nItems, 3);
        EXPECT_EQ(dlg.m_pItems->GetCellText(0, 0), "Plot number");
        EXPECT_EQ(dlg.m_nFieldIndex, 0);
        EXPECT_EQ(dlg.m_nOperation, 0);
        EXPECT_EQ(dlg.m_dValueStart, 0.0);
        EXPECT_EQ(dlg.m_strSortMode, "viewlike");
        // The index counts in the offered list, which leaves out ID; Altitude is therefore 1 here
        // although it stands in catalogue row 2.
        dlg.m_nFieldIndex = 1;   // Altitude
        // Operation 2 multiplies: the altitudes 1, 2 and 3 times 2.5 are stored as 3, 5 and 8.
        dlg.m_nOperation = 2;
        dlg.m_dValue = 2.5;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(CF::CalculateFieldEntries(s, catalog, 3));
    EXPECT_EQ(sizes(), (QList<double>{300, 500, 800}));   // 2.5, 5, 7.5 rounded away from zero
    // The set stood on P2 before the call and is back there after the walk over all records.
    EXPECT_EQ(s.m_PlotNumber, "P2");
    Profile p;
    EXPECT_EQ(p.GetInt(section, "FieldIndex", -1), 1);
    EXPECT_EQ(p.GetInt(section, "Operation", -1), 2);
    EXPECT_EQ(p.GetString(section, "Value"), "2.5");
    EXPECT_EQ(p.GetString(section, "SortDirection"), "viewlike");

    // The stored answers come back; in the sorted list the field is found by its caption.
    host->ExpectDialog("CDialogCalcFieldEntries", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogCalcFieldEntries&>(d);
        EXPECT_EQ(dlg.m_nFieldIndex, 1);
        EXPECT_EQ(dlg.m_nOperation, 2);
        EXPECT_EQ(dlg.m_dValueStart, 2.5);
        dlg.m_strSortMode = "alphalike";
        // The index belongs to the list in its new order, given in the comment beside it, so 2
        // means Plot size. Adding 0.5 to the sizes of 0 leaves the altitudes alone and gives
        // 300.5, 500.5 and 800.5.
        dlg.m_nFieldIndex = 2;   // Altitude, Plot number, Plot size
        dlg.m_nOperation = 0;
        dlg.m_dValue = 0.5;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(CF::CalculateFieldEntries(s, catalog, 3));
    EXPECT_EQ(sizes(), (QList<double>{300.5, 500.5, 800.5}));
    EXPECT_EQ(p.GetString(section, "SortDirection"), "alphalike");
    EXPECT_EQ(p.GetInt(section, "FieldIndex", -1), 2);

    // Cancel changes nothing and stores nothing.
    host->ExpectDialog("CDialogCalcFieldEntries", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogCalcFieldEntries&>(d);
        dlg.m_nOperation = 3;
        return ui::Answer::Cancel;
    });
    EXPECT_FALSE(CF::CalculateFieldEntries(s, catalog, 3));
    EXPECT_EQ(sizes(), (QList<double>{300.5, 500.5, 800.5}));
    // The cancelled dialog had set operation 3; the profile still holds the 0 of the run before.
    EXPECT_EQ(p.GetInt(section, "Operation", -1), 0);
    EXPECT_TRUE(host->Texts().isEmpty());

    // A catalog of ID alone offers nothing.
    EXPECT_FALSE(CF::CalculateFieldEntries(s, catalog, 0));
    EXPECT_EQ(host->LastText(), "Message 789519: No field to choose from!");
}
