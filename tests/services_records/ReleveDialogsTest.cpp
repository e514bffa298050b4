// The relevé copy and merge dialogs.
#include "services/ServicesFixture.h"

#include "dialogs/DialogReleveCopy.h"
#include "dialogs/DialogRelevesMerge.h"
#include "dialogs/LiveDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Two dialogs share one profile. The first is accepted with the free-text rule, and the second has
// to open with that rule and its text.
TEST(DialogReleveCopy, RemembersTheRuleAndTheFreeText)
{
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    // Sets the labels and fields but neither the rule nor the free text, so that these come from
    // the profile.
    const auto make = [](CDialogReleveCopy& d) {
        d.m_strCaption = "Copy releve";
        d.m_strLabelOne = "Plot number";
        d.m_strLabelTwo = "Date";
        d.m_strFieldOne = "P1";
        d.m_strFieldTwo = "20080512";
    };
    {
        CDialogReleveCopy d;
        make(d);
        test::Open(d);
        EXPECT_EQ(d.windowTitle(), "Copy releve");
        EXPECT_EQ(test::Control<QLabel>(d, 1459)->text(), "Plot number");
        EXPECT_EQ(test::Control<QLineEdit>(d, 1448)->text(), "P1");
        auto* dateRule = test::Control<QRadioButton>(d, 1747);
        // With an empty profile the date rule is the default.
        EXPECT_TRUE(dateRule->isChecked());
        EXPECT_EQ(dateRule->text(), QString::fromUtf8("Date specific: Relevé number = Plot number.Date"));
        auto* freeText = test::Control<QLineEdit>(d, 1451);
        EXPECT_FALSE(freeText->isVisible());
        // Choosing this rule shows the free-text field and changes the rule members at once,
        // without waiting for OK.
        test::Click(d, 1751);
        EXPECT_TRUE(freeText->isVisible());
        EXPECT_EQ(d.m_nRNoElse, 1);
        EXPECT_EQ(d.m_nDateSpecific, 0);
        // Another rule must hide the field again.
        test::Click(d, 1749);
        EXPECT_FALSE(freeText->isVisible());
        test::Click(d, 1751);
        freeText->setText("R-17");
        test::Click(d, 1);
        EXPECT_EQ(d.ResultCode(), ui::kIdOk);
        EXPECT_EQ(d.m_strFreeText, "R-17");
        EXPECT_EQ(d.m_strFieldTwo, "20080512");
    }
    {
        CDialogReleveCopy d;
        make(d);
        test::Open(d);
        // This is a new object, so the rule and the text can come only from the profile.
        EXPECT_TRUE(test::Control<QRadioButton>(d, 1751)->isChecked());
        EXPECT_FALSE(test::Control<QRadioButton>(d, 1747)->isChecked());
        EXPECT_TRUE(test::Control<QLineEdit>(d, 1451)->isVisible());
        EXPECT_EQ(test::Control<QLineEdit>(d, 1451)->text(), "R-17");
        EXPECT_EQ(d.m_nRNoElse, 1);
        test::Click(d, 2);
    }
}

// The limit is 12 characters: the 13 letters A to M are refused, the 12 letters A to L pass. After
// the refusal the dialog stays open with its controls usable, so the same dialog can be corrected
// and accepted.
TEST(DialogReleveCopy, APlotNumberOfThirteenCharactersIsRefused)
{
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    CDialogReleveCopy d;
    d.m_strFieldOne = "P1";
    test::Open(d);
    test::Click(d, 1750);
    auto* plot = test::Control<QLineEdit>(d, 1448);
    plot->setText("ABCDEFGHIJKLM");
    test::Click(d, 1);
    EXPECT_EQ(host->Texts(), QStringList{"Enter no more than 12 characters."});
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(Profile().GetInt("ReleveCopy", "PNoOnly", -1), 1);   // the rule is stored all the same
    plot->setText("ABCDEFGHIJKL");
    test::Click(d, 1);
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(d.m_strFieldOne, "ABCDEFGHIJKL");
    EXPECT_EQ(d.m_nPNoOnly, 1);
    EXPECT_EQ(Profile().GetInt("ReleveCopy", "PNoOnly", -1), 1);
    // The former default rule is stored as 0, so the next opening finds one marked rule and not
    // two.
    EXPECT_EQ(Profile().GetInt("ReleveCopy", "DateSpecific", -1), 0);
}

// Plot P1 has the three relevés R2, r1 and R3, each with its own date, and P2 has only Q1. The
// tests need one plot with a choice and one without.
class RelevesMergeTest : public svc::ServicesTest {
protected:
    RelevesMergeTest()
    {
        for (const char* plot : {"P1", "P2"})
            Exec(QString("INSERT INTO [Plots] ([PlotNumber], [Date]) VALUES ('%1', '20080512')").arg(plot));
        // The relevés are added out of order and one has a small letter, so the lists show whether
        // they are sorted without regard to case.
        AddReleve("R2", "P1", "20080512");
        AddReleve("r1", "P1", "20090601");
        AddReleve("R3", "P1", "20100101");
        AddReleve("Q1", "P2", "20080512");
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Abies alba')");
        // Plot and date of this species record are those of r1, which makes it the one relevé with
        // linked species.
        Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Latitude], [Longitude]) "
             "VALUES ('P1', '20090601', 'Abies alba', 0, 0)");
    }
    void AddReleve(const QString& number, const QString& plot, const QString& date)
    {
        Exec(QString("INSERT INTO [Releves] ([ReleveNumber], [PlotNumber], [Date]) VALUES ('%1', '%2', '%3')")
                 .arg(number, plot, date));
    }
    // Returns the entries of a combo box in their shown order, as sorting is part of what the
    // tests check.
    QStringList Items(const QWidget& d, int id)
    {
        QStringList items;
        auto* list = test::Control<QComboBox>(d, id);
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
};

// The first list holds the relevés of the plot, the second the two candidates for the number of
// the result. Each choice in the first rebuilds the second and updates the dates, the link icons
// and the OK button.
TEST_F(RelevesMergeTest, ListsThePlotsRelevesAndFollowsTheChoice)
{
    CDialogRelevesMerge d;
    d.m_strReleveNumberOne = "R2";
    d.m_strPlotNumberOne = "P1";
    d.m_strDateOne = "20080512";
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Merge releves");
    EXPECT_EQ(Items(d, 1770), (QStringList{"r1", "R2", "R3"}));
    EXPECT_EQ(test::Control<QComboBox>(d, 1770)->currentText(), "r1");
    // The candidates are the current relevé R2 and the chosen r1. They are sorted as well, so r1
    // comes first and is the proposed result, with its date.
    EXPECT_EQ(Items(d, 1771), (QStringList{"r1", "R2"}));
    EXPECT_EQ(d.m_strReleveNumberTwo, "r1");
    EXPECT_EQ(d.m_strDateTwo, "20090601");
    EXPECT_EQ(d.m_strReleveNumberResult, "r1");
    EXPECT_EQ(d.m_strDateResult, "20090601");
    EXPECT_EQ(test::Control<QLabel>(d, 1637)->text(), "20090601");
    EXPECT_TRUE(test::Control<QPushButton>(d, 1)->isEnabled());
    // The second relevé has species but no habitat; the first has its plot only.
    EXPECT_EQ(d.LinkIcon(1, 3), CDialogRelevesMerge::kIconLinked);
    // The first argument is 0 for the current relevé and 1 for the chosen one; the second picks
    // the linked table, with 0 for the plot, 1 for the habitat and 3 for the species.
    EXPECT_EQ(d.LinkIcon(1, 1), CDialogRelevesMerge::kIconNone);
    EXPECT_EQ(d.LinkIcon(0, 0), CDialogRelevesMerge::kIconLinked);
    EXPECT_EQ(d.LinkIcon(0, 3), CDialogRelevesMerge::kIconNone);
    EXPECT_EQ(test::Control<QLabel>(d, 1724)->property("icon").toInt(), 188);

    // The current relevé itself: nothing to merge.
    auto* second = test::Control<QComboBox>(d, 1770);
    // Entry 1 is R2, the current relevé. Merging it with itself makes no sense, so one candidate
    // remains, and the second list and OK are disabled.
    second->setCurrentIndex(1);
    EXPECT_EQ(Items(d, 1771), QStringList{"R2"});
    EXPECT_FALSE(test::Control<QComboBox>(d, 1771)->isEnabled());
    EXPECT_FALSE(test::Control<QPushButton>(d, 1)->isEnabled());
    EXPECT_EQ(d.LinkIcon(1, 3), CDialogRelevesMerge::kIconNone);

    // Entry 2 is R3. Now R2 sorts before it and becomes the proposed result, so the proposal
    // depends on the order and not on which relevé is the current one.
    second->setCurrentIndex(2);
    EXPECT_EQ(Items(d, 1771), (QStringList{"R2", "R3"}));
    EXPECT_TRUE(test::Control<QPushButton>(d, 1)->isEnabled());
    EXPECT_EQ(d.m_strReleveNumberResult, "R2");
    EXPECT_EQ(d.m_strDateResult, "20080512");
    // Choosing R3 as the result must take its date along, in the member and in the label.
    test::Control<QComboBox>(d, 1771)->setCurrentIndex(1);
    EXPECT_EQ(d.m_strReleveNumberResult, "R3");
    EXPECT_EQ(d.m_strDateResult, "20100101");
    EXPECT_EQ(test::Control<QLabel>(d, 1638)->text(), "20100101");
    test::Click(d, 1);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_EQ(d.m_strReleveNumberTwo, "R3");
}

// The only relevé in the list is the current one, so OK is not available. The script still answers
// Ok; DoModal must not return it, and the host records the refusal.
TEST_F(RelevesMergeTest, APlotWithOneReleveHasNothingToMerge)
{
    CDialogRelevesMerge d;
    d.m_strReleveNumberOne = "Q1";
    d.m_strPlotNumberOne = "P2";
    d.m_strDateOne = "20080512";
    m_host->ExpectDialog("CDialogRelevesMerge", [](ui::DialogBase& base) {
        auto& merge = static_cast<CDialogRelevesMerge&>(base);
        EXPECT_EQ(merge.m_strReleveNumberTwo, "Q1");
        return ui::Answer::Ok;
    });
    EXPECT_NE(d.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(Items(d, 1770), QStringList{"Q1"});
    EXPECT_EQ(Items(d, 1771), QStringList{"Q1"});
    EXPECT_FALSE(test::Control<QComboBox>(d, 1771)->isEnabled());
    EXPECT_EQ(m_host->Refusals(), QStringList{"CDialogRelevesMerge"});
}

// The script sets only the two numbers. Both dates must follow from them, as they would after a
// click in the lists: R3 gives 20100101 for the second relevé and for the result.
TEST_F(RelevesMergeTest, APickedNumberChoosesLikeAClick)
{
    CDialogRelevesMerge d;
    d.m_strReleveNumberOne = "R2";
    d.m_strPlotNumberOne = "P1";
    d.m_strDateOne = "20080512";
    m_host->ExpectDialog("CDialogRelevesMerge", [](ui::DialogBase& base) {
        auto& merge = static_cast<CDialogRelevesMerge&>(base);
        merge.m_strReleveNumberTwo = "R3";
        merge.m_strReleveNumberResult = "R3";
        return ui::Answer::Ok;
    });
    EXPECT_EQ(d.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(d.m_strDateTwo, "20100101");
    EXPECT_EQ(d.m_strReleveNumberResult, "R3");
    EXPECT_EQ(d.m_strDateResult, "20100101");
}

} // namespace
