// Data exchange, forms from tables of controls and the unsaved-edits guard.
#include "TestViews.h"

#include "dao/Recordset.h"

#include "framework/DataExchange.h"
#include "framework/DocTemplate.h"
#include "framework/FormPage.h"
#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
#include "framework/WinApp.h"
#include "support/ScopedScriptedHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace fwtest;

namespace {

// Storage that the rows point into. The starting values pass their rows' checks, such as altitude
// 5 within -999 to 16000 and "old" within five characters, so a test can spoil one control and
// know that the refusal comes from that one.
struct Members {
    int32_t altitude = 5;
    double exposition = 1.5;
    short count = 3;
    QString notes = "old";
    QString memo = "memo";
    bool sample = false;
    QString colour;
    int32_t slope = -1;
    QString info = "Info";
};

// The rows keep the addresses of m's fields, so m must outlive a page built from them; the tests
// declare it before the page for that reason.
std::vector<CtrlRow> Rows(Members& m)
{
    // Row order is layout: what stands between Group and EndGroup goes into the box. The two drop
    // lists differ by the type they are bound to: colour holds the entry's text, slope its index.
    // Count has no range of its own, so the limits of short apply, and row 1111 is bound to no
    // member.
    return {
        ctl::Static(1457, "Short Info", &m.info),
        ctl::Group("Local topography"),
        ctl::Edit(1035, "Altitude", &m.altitude, IntRange(-999, 16000)),
        ctl::Edit(1036, "Exposition", &m.exposition, DoubleRange(-1, 359.999)),
        ctl::Edit(1040, "Count", &m.count),
        ctl::Edit(1031, "Notes (smallscale element)", &m.notes, MaxChars(5)),
        ctl::EndGroup(),
        ctl::Memo(1867, "Notes", &m.memo),
        ctl::Check(1485, "Sample", &m.sample),
        ctl::DropList(1995, "Colour", &m.colour, {"red", "Green", "blue"}),
        ctl::DropList(1785, "Slope complexity", &m.slope, {"simple", "complex"}),
        ctl::Edit(1111, "Numerical order", {}, {}, kCtrlDisabled),
        ctl::Button(1944, "Plots"),
        ctl::Button(1945, "Releves"),
    };
}

// UpdateData is not called here, so everything checked comes from building the page alone.
TEST(FormPageTest, ControlsLabelsAndGroupsComeFromTheTable)
{
    Members m;
    CFormPage page(Rows(m));
    ASSERT_NE(page.ControlAs<QLineEdit>(1035), nullptr);
    ASSERT_NE(page.ControlAs<QLineEdit>(1036), nullptr);
    ASSERT_NE(page.ControlAs<QPlainTextEdit>(1867), nullptr);
    ASSERT_NE(page.ControlAs<QCheckBox>(1485), nullptr);
    ASSERT_NE(page.ControlAs<QComboBox>(1995), nullptr);
    ASSERT_NE(page.ControlAs<QPushButton>(1944), nullptr);
    EXPECT_EQ(page.LabelOf(1035)->text(), "Altitude");
    EXPECT_EQ(page.LabelOf(1867)->text(), "Notes");
    EXPECT_EQ(page.ControlAs<QCheckBox>(1485)->text(), "Sample");
    EXPECT_EQ(page.ControlAs<QPushButton>(1945)->text(), "Releves");
    // The row's own text shows until the first load; the bound member holds "Info".
    EXPECT_EQ(page.ControlAs<QLabel>(1457)->text(), "Short Info");
    // A check box carries its text itself, so there is no separate label to find.
    EXPECT_EQ(page.LabelOf(1485), nullptr);
    EXPECT_FALSE(page.Control(1111)->isEnabled());
    EXPECT_EQ(page.Control(4711), nullptr);
    EXPECT_EQ(FindControl(&page, 1031), page.Control(1031));
    EXPECT_EQ(ControlId(page.Control(1031)), 1031);

    // The group's rows lie inside its box; rows after EndGroup do not.
    auto* box = qobject_cast<QGroupBox*>(page.Control(1035)->parentWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), "Local topography");
    EXPECT_EQ(page.Control(1031)->parentWidget(), box);
    EXPECT_EQ(page.Control(1867)->parentWidget(), &page);

    // The label must follow its control, or a greyed field would keep an active caption.
    page.EnableControl(1035, false);
    EXPECT_FALSE(page.Control(1035)->isEnabled());
    EXPECT_FALSE(page.LabelOf(1035)->isEnabled());
}

// UpdateData(false) fills the controls from the members and UpdateData(true) writes them back.
// Several values sit on a limit: -999 is the lowest altitude, -32768 the smallest short, and
// "abcde" has exactly the five characters allowed.
TEST(FormPageTest, ValuesRoundTripBetweenMembersAndControls)
{
    Members m;
    m.altitude = -999;
    m.exposition = 0.1;
    m.count = -32768;
    m.notes = "abcde";
    m.sample = true;
    m.colour = "GREEN";   // the entry is found without regard to case
    m.slope = 1;
    CFormPage page(Rows(m));
    ASSERT_TRUE(page.UpdateData(false));
    EXPECT_EQ(page.ControlAs<QLineEdit>(1035)->text(), "-999");
    EXPECT_EQ(page.ControlAs<QLineEdit>(1036)->text(), "0.1");
    EXPECT_EQ(page.ControlAs<QLineEdit>(1040)->text(), "-32768");
    EXPECT_EQ(page.ControlAs<QLineEdit>(1031)->text(), "abcde");
    // The character limit of the row also restricts typing, before any exchange checks it.
    EXPECT_EQ(page.ControlAs<QLineEdit>(1031)->maxLength(), 5);
    EXPECT_EQ(page.ControlAs<QPlainTextEdit>(1867)->toPlainText(), "memo");
    EXPECT_TRUE(page.ControlAs<QCheckBox>(1485)->isChecked());
    // The list shows its own spelling, not the member's "GREEN".
    EXPECT_EQ(page.ControlAs<QComboBox>(1995)->currentText(), "Green");
    EXPECT_EQ(page.ControlAs<QComboBox>(1785)->currentIndex(), 1);

    // Blanks around a number are ignored, and the upper limit itself is accepted.
    page.ControlAs<QLineEdit>(1035)->setText(" 16000 ");
    // Exponents are read too: 3.5e2 is 350, still below 359.999.
    page.ControlAs<QLineEdit>(1036)->setText("3.5e2");
    page.ControlAs<QLineEdit>(1040)->setText("+12");
    page.ControlAs<QPlainTextEdit>(1867)->setPlainText("two\nlines");
    page.ControlAs<QCheckBox>(1485)->setChecked(false);
    // Index 2 is "blue", and the member bound to this list receives that text rather than the
    // index.
    page.ControlAs<QComboBox>(1995)->setCurrentIndex(2);
    page.ControlAs<QComboBox>(1785)->setCurrentIndex(0);
    page.ControlAs<QLabel>(1457)->setText("Shown");
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(m.altitude, 16000);
    EXPECT_DOUBLE_EQ(m.exposition, 350.0);
    EXPECT_EQ(m.count, 12);
    EXPECT_EQ(m.memo, "two\nlines");
    EXPECT_FALSE(m.sample);
    EXPECT_EQ(m.colour, "blue");
    EXPECT_EQ(m.slope, 0);
    EXPECT_EQ(m.info, "Shown");

    // A text that is no entry of a drop-down list, and an empty one, select nothing.
    for (const QString& v : {QString("violet"), QString()}) {
        m.colour = v;
        // The list stood on "blue" before the first pass, so -1 proves that the old selection is
        // cleared and not just left alone. An unknown text does not make loading fail.
        ASSERT_TRUE(page.UpdateData(false));
        EXPECT_EQ(page.ControlAs<QComboBox>(1995)->currentIndex(), -1) << v.toStdString();
    }
}

TEST(FormPageTest, BadValuesAreRefusedWithTheirMessageAndNothingIsWritten)
{
    struct Case {
        int id;
        QString text;
        QString message;
    };
    // Text that does not parse gets the plain message; a number that parses but lies outside gets
    // the one with the limits. 3000000000 is beyond a 32-bit integer and so counts as no integer,
    // while 40000 parses and then misses the range of short.
    const Case cases[] = {
        {1035, "abc", "Please enter an integer."},
        {1035, "", "Please enter an integer."},
        {1035, "12x", "Please enter an integer."},
        {1035, "1.5", "Please enter an integer."},
        {1035, "1,000", "Please enter an integer."},
        {1035, "3000000000", "Please enter an integer."},
        {1035, "16001", "Please enter an integer between -999 and 16000."},
        {1035, "-1000", "Please enter an integer between -999 and 16000."},
        {1036, "1,5", "Please enter a number."},
        {1036, "", "Please enter a number."},
        {1036, "inf", "Please enter a number."},
        {1036, "360", "Please enter a number between -1 and 359.999."},
        {1036, "-1.0001", "Please enter a number between -1 and 359.999."},
        {1040, "40000", "Please enter an integer between -32768 and 32767."},
        {1031, "abcdef", "Enter no more than 5 characters."},
    };
    for (const Case& c : cases) {
        // A new host for each case, so that its list of texts holds this case's message alone.
        test::ScopedScriptedHost host;
        Members m;
        CFormPage page(Rows(m));
        ASSERT_TRUE(page.UpdateData(false));
        // QLineEdit cuts setText to its maximum length: with the limit of 5 left in place,
        // "abcdef" would become "abcde" and pass.
        page.ControlAs<QLineEdit>(1031)->setMaxLength(32767);   // typed past the limit
        page.ControlAs<QCheckBox>(1485)->setChecked(true);      // a good value before it
        page.ControlAs<QLineEdit>(c.id)->setText(c.text);
        EXPECT_FALSE(page.UpdateData(true)) << c.text.toStdString();
        EXPECT_EQ(host->Texts(), QStringList{c.message}) << c.text.toStdString();
        // Nothing is half-written: every member keeps its value.
        EXPECT_FALSE(m.sample);
        EXPECT_EQ(m.altitude, 5);
        EXPECT_DOUBLE_EQ(m.exposition, 1.5);
        EXPECT_EQ(m.count, 3);
        EXPECT_EQ(m.notes, "old");
        // The typed text stays for the user to correct.
        EXPECT_EQ(page.ControlAs<QLineEdit>(c.id)->text(), c.text);
    }
}

TEST(DataExchangeTest, NumbersAreWrittenWithoutTheLocale)
{
    // German writes a decimal comma, so any use of the default locale would turn 1234.5 into
    // different text.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QWidget root;
    auto* e = new QLineEdit(&root);
    SetControlId(e, 7);
    for (const auto& [value, text] : {std::pair{1234.5, "1234.5"}, std::pair{1e20, "1e+20"},
                                      std::pair{-0.25, "-0.25"}, std::pair{1e6, "1000000"}}) {
        double v = value;
        CDataExchange out(&root, false);
        DDX_Text(&out, 7, v);
        EXPECT_EQ(e->text(), text);
        // None of the values is 0, so a read that did nothing would show up below.
        double back = 0;
        CDataExchange in(&root, true);
        DDX_Text(&in, 7, back);
        EXPECT_FALSE(in.Failed());
        EXPECT_DOUBLE_EQ(back, value);
    }
    // The default locale belongs to the whole process and would otherwise reach the tests that run
    // later.
    QLocale::setDefault(QLocale::c());
}

TEST(DataExchangeTest, AMissingControlFailsWithoutAMessage)
{
    test::ScopedScriptedHost host;
    QWidget root;
    QString value;
    CDataExchange dx(&root, true);
    DDX_Text(&dx, 1234, value);
    // With no message shown, this flag is how the caller learns of the failure.
    EXPECT_TRUE(dx.Failed());
    EXPECT_TRUE(host->Messages().empty());
}

// One document with two frames, a form whose edits count for the Plots guard and a list beside it.
class GuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CWinApp>();
        main = new CMDIFrameWnd;
        app->SetMainWnd(main);
        main->resize(900, 700);
        main->show();
        formTempl = app->AddDocTemplate(CDocTemplate::Make<TestDoc, CMDIChildWnd, SmallForm>(133, nullptr));
        listTempl = app->AddDocTemplate(CDocTemplate::Make<TestDoc, CMDIChildWnd, ViewB>(133, nullptr));
        form = dynamic_cast<SmallForm*>(main->OpenOrActivateView(*formTempl));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->UpdateData(false));
        doc = form->GetDocument();
        // Tells the guard which view to bring forward when it refuses.
        auto isForm = [](const CView* v) { return dynamic_cast<const SmallForm*>(v) != nullptr; };
        // The order of these two calls matters: the document names the first modified table in the
        // order they were added.
        plots = &doc->AddTableGuard("Plots", "[Plots]", isForm);
        genera = &doc->AddTableGuard("Genera", "[Genera and families]", [](const CView*) { return false; });
        form->SetTableGuard(plots);
        // Opened last, so the list is the active view when each test starts.
        list = dynamic_cast<ViewB*>(main->OpenOrActivateView(*listTempl));
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override { app.reset(); }

    std::unique_ptr<CWinApp> app;
    CMDIFrameWnd* main = nullptr;
    CDocTemplate* formTempl = nullptr;
    CDocTemplate* listTempl = nullptr;
    SmallForm* form = nullptr;
    ViewB* list = nullptr;
    CDocument* doc = nullptr;
    CTableGuard* plots = nullptr;
    CTableGuard* genera = nullptr;
};

TEST_F(GuardTest, TypedEditsBlockTheTableUntilSavedAndBringTheFormBack)
{
    test::ScopedScriptedHost host;
    EXPECT_TRUE(plots->Allow());
    EXPECT_FALSE(doc->HasUnsavedChanges(false));

    auto* edit = form->Page()->ControlAs<QLineEdit>(1000);
    // Real key strokes, because filling the controls from code through UpdateData leaves the guard
    // unmarked.
    QTest::keyClicks(edit, "P-17");
    EXPECT_TRUE(form->IsModified());
    EXPECT_TRUE(plots->IsModified());
    // Typing into the form's field has not activated its frame, so a later change of the active
    // view is the guard's doing.
    ASSERT_EQ(main->GetActiveView(), list);

    // The list view asks before it moves the shared set: refused, the form comes back.
    EXPECT_FALSE(plots->Allow());
    EXPECT_EQ(host->Texts(), QStringList{"Data changes of [Plots] arn't saved or rejected!"});
    EXPECT_EQ(main->GetActiveView(), form);
    EXPECT_EQ(edit->text(), "P-17");
    // A refusal neither saves nor drops the edit: the text stays in the control and the member is
    // still empty.
    EXPECT_EQ(form->plotNumber, "");
    EXPECT_TRUE(genera->Allow());

    // Silent asks show nothing and activate nothing.
    host->ClearMessages();
    // The refusal above left the form active; the list has to be in front again to show that a
    // silent ask does not switch.
    list->GetParentFrame()->ActivateFrame();
    EXPECT_FALSE(plots->Allow(true));
    // The two calls answer in opposite senses: Allow is false and HasUnsavedChanges true for the
    // same pending edit.
    EXPECT_TRUE(doc->HasUnsavedChanges(true));
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(main->GetActiveView(), list);

    // Saved: the table is free again.
    ASSERT_TRUE(form->UpdateData(true));
    // Cleared after the values have reached the members, since the mark is what keeps the table
    // blocked.
    form->SetModified(false);
    EXPECT_EQ(form->plotNumber, "P-17");
    EXPECT_TRUE(plots->Allow());
    EXPECT_FALSE(doc->HasUnsavedChanges(false));
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(GuardTest, TheFirstTableInOrderIsNamedAndLoadingMarksNothing)
{
    test::ScopedScriptedHost host;
    form->plotNumber = "P1";
    form->altitude = 10;
    form->notes = "loaded\ntext";
    // This changes the text of the controls, yet must not count as an edit by the user.
    ASSERT_TRUE(form->UpdateData(false));
    EXPECT_FALSE(plots->IsModified());
    QTest::keyClicks(form->Page()->Control(1867), "x");
    EXPECT_TRUE(plots->IsModified());
    plots->SetModified(false);

    // Genera is marked first on purpose: Plots is named all the same, so the order of marking
    // plays no part.
    genera->SetModified(true);
    plots->SetModified(true);
    EXPECT_TRUE(doc->HasUnsavedChanges(false));
    EXPECT_EQ(host->LastText(), "Data changes of [Plots] arn't saved or rejected!");
    plots->SetModified(false);
    EXPECT_TRUE(doc->HasUnsavedChanges(false));
    EXPECT_EQ(host->LastText(), "Data changes of [Genera and families] arn't saved or rejected!");
    // Genera is still marked here, so this has something to clear.
    doc->ClearUnsavedChanges();
    EXPECT_FALSE(doc->HasUnsavedChanges(false));
    EXPECT_EQ(doc->Guard("Plots"), plots);
    EXPECT_EQ(doc->Guard("Taxa"), nullptr);

    // Services that hold only the shared set find its guard by the set.
    dao::Recordset taxaSet;
    CTableGuard& taxa = doc->AddTableGuard("Taxa", "[Taxa]", {}, &taxaSet);
    EXPECT_EQ(doc->Guard(&taxaSet), &taxa);
    // Plots and Genera were added without a set, and a null set must not find either of them. The
    // cast selects the lookup by set over the one by name.
    EXPECT_EQ(doc->Guard(static_cast<const dao::Recordset*>(nullptr)), nullptr);
    taxa.SetModified(true);
    EXPECT_FALSE(doc->Guard(&taxaSet)->Allow());   // no form view open: the message alone
    EXPECT_EQ(host->LastText(), "Data changes of [Taxa] arn't saved or rejected!");
}

} // namespace
