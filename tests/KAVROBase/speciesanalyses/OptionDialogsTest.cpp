// The option dialogs of the observatory analyses: what they read and keep, the rules
// between their choices, and the explanations they rewrite.

#include "observatory/DialogCTHecYearSpecies.h"
#include "plots/DialogCreateObservatory.h"
#include "speciesanalyses/DialogCTSpeciesReleves.h"
#include "speciesanalyses/DialogCoverPerObs.h"
#include "speciesanalyses/DialogRichnessOfObs.h"
#include "speciesanalyses/DialogRichnessPerObs.h"

#include "app/KAVROBaseApp.h"
#include "dao/Database.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "tableau/Tableau.h"
#include "testdb/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

Profile AppProfile() { return Profile(QString::fromLatin1(CKAVROBaseApp::kProgramName)); }

class OptionDialogsTest : public ::testing::Test {
protected:
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
};

} // namespace

TEST_F(OptionDialogsTest, RichnessOfObservatoriesOffersWorkNamesOnlyForAllSpeciesAndAllAttributes)
{
    AppProfile().WriteInt("S", "AllSpecies", 0);
    AppProfile().WriteInt("S", "AcceptedSpecies", 1);
    CDialogRichnessOfObs dlg;
    dlg.m_strSection = "S";
    dlg.RunInit();
    // The stored work-names level gives way to the intraspecific level.
    EXPECT_FALSE(dlg.Choice(4000)->isEnabled());
    EXPECT_TRUE(dlg.Choice(4001)->isChecked());
    dlg.Choose(1000);
    EXPECT_TRUE(dlg.Choice(4000)->isEnabled());
    dlg.Choose(4000);
    dlg.Choose(3003);   // chamaephytes
    EXPECT_FALSE(dlg.Choice(4000)->isEnabled());
    ASSERT_TRUE(dlg.RunOk());
    EXPECT_EQ(dlg.m_nStatus, 8);
    EXPECT_EQ(dlg.m_nAttribute, 13);
    EXPECT_EQ(dlg.m_nLevel, 26);
    EXPECT_EQ(dlg.m_nPlotSize, 0);
    EXPECT_EQ(dlg.m_nPresentation, 33);
    EXPECT_EQ(AppProfile().GetInt("S", "Chamaephytes", -1), 1);
}

TEST_F(OptionDialogsTest, RichnessPerObservatoryClampsTheSelectionAndDefaultsWithoutAllPlots)
{
    CTableau obs;
    for (int r = 0; r < 2; ++r) {
        obs.SetCellText(r, 0, QStringLiteral("O%1 name").arg(r));
        obs.SetCellText(r, 1, QStringLiteral("O%1").arg(r));
    }
    AppProfile().WriteInt("B", "Selection", 7);
    CDialogRichnessPerObs dlg;
    dlg.m_strSection = "B";
    dlg.m_pObservatories = &obs;
    dlg.m_nObservatories = 2;
    dlg.m_bOfferAllPlots = dlg.m_bOfferPercentAccepted = dlg.m_bOfferPresentation = false;
    dlg.RunInit();
    EXPECT_EQ(dlg.m_strSelectedID, "O1");
    // Accepted species makes work names unavailable; all species again leaves it unticked.
    dlg.Click(1001);
    EXPECT_FALSE(dlg.Control(4007)->isEnabled());
    dlg.Click(1000);
    EXPECT_TRUE(dlg.Control(4007)->isEnabled());
    EXPECT_FALSE(static_cast<QCheckBox*>(dlg.Control(4007))->isChecked());
    ASSERT_TRUE(dlg.RunOk());
    EXPECT_EQ(dlg.m_nPlotSize, 3);
    EXPECT_EQ(dlg.m_bLevels[7], 0);
    // The headings of the attribute column leave the level column free.
    const QRect levels = dlg.Control(4000)->geometry();
    for (QLabel* l : dlg.findChildren<QLabel*>()) {
        if (l->x() == dlg.Control(3000)->x()) {
            EXPECT_LT(l->geometry().right(), levels.left()) << l->text().toStdString();
        }
    }
}

TEST_F(OptionDialogsTest, CrossTableOptionsExplainTheChoiceAndKeepTheSummary)
{
    CTableau levels, contents;
    levels.SetCellText(0, 0, "Families level");
    levels.SetCellText(1, 0, "Species level");
    contents.SetCellText(0, 0, "Presence/absence");
    contents.SetCellText(1, 0, "Cover&abundance");
    CDialogCTSpeciesReleves dlg;
    dlg.m_pListOne = &levels;
    dlg.m_nListOne = 2;
    dlg.m_pListTwo = &contents;
    dlg.m_nListTwo = 2;
    dlg.m_nFieldOne = 1;
    dlg.m_nFieldTwo = 1;
    dlg.m_bCheckOne = 0;
    dlg.m_bCheckTwo = 1;
    dlg.RunInit();
    EXPECT_EQ(dlg.m_strSummary, "species | cover&abundance | species vs. relevés | date - plot number");
    EXPECT_EQ(dlg.m_strCaptionOne, "Columns ordered by date and plot number");
    EXPECT_EQ(dlg.m_strCaptionTwo, "Rows contain species, columns relevés");
    EXPECT_FALSE(dlg.SampleShown());   // opening shows the picture, whole
    {
        auto* picture = dlg.findChild<QLabel*>(QStringLiteral("1744"));
        ASSERT_NE(picture, nullptr);
        ASSERT_FALSE(picture->pixmap().isNull());
        EXPECT_GE(picture->width(), picture->pixmap().width());
        EXPECT_GE(picture->height(), picture->pixmap().height());
        EXPECT_LE(picture->geometry().right(), dlg.width());
    }
    dlg.ListOne()->setCurrentIndex(0);
    dlg.ListTwo()->setCurrentIndex(0);
    dlg.UpdatePreview(true);
    EXPECT_TRUE(dlg.SampleShown());
    EXPECT_TRUE(dlg.Check(3)->isHidden());
    const QStringList lines = CDialogCTSpeciesReleves::SampleLines("Families level", "Presence/absence", false);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], "15;2008;15.8;1;;1;;;1;;1;;");
}

TEST_F(OptionDialogsTest, HectaresYearsOptionsListTheObservatoriesAndTheirPlotSizes)
{
    test::TestDatabase db;
    {
        dao::Database d;
        d.Open(dao::CurrentDatabasePath());
        d.Execute("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('A')");
        d.Execute("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('B')");
        d.Execute("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('p1','A',100)");
        d.Execute("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('p2','A',1000)");
        d.Execute("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('p3','B',0)");
        d.Execute("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('p4','B',10)");
    }
    CDialogCTHecYearSpecies dlg;
    dlg.m_strObservatory = "gone";
    dlg.m_strPlotSize = "1000";
    dlg.RunInit();
    EXPECT_EQ(dlg.Combo(1769)->currentText(), "A");
    EXPECT_EQ(dlg.Combo(1707)->count(), 2);
    EXPECT_EQ(dlg.Combo(1707)->currentText(), "1000");
    EXPECT_EQ(dlg.Description()->text(), "number of all species (workname level)");
    EXPECT_TRUE(dlg.HelpButton()->isHidden());
    // The caption keeps its trailing blanks.
    EXPECT_EQ(dlg.findChild<QCheckBox*>(QStringLiteral("1643"))->text(), "List of records       ");
    // B lacks 1000 m²: "0" is chosen.
    dlg.OnSelchangeObservatory(1);
    EXPECT_EQ(dlg.m_strPlotSize, "0");
    EXPECT_EQ(CDialogCTHecYearSpecies::ShortDescription("Life form: diverse"), "");
}

// Texts the dialog does not know are reported in the explanations, the summary says "? | "
// and lacks the cell content, both extra boxes hide and the picture stays; the two level
// summaries of unusual spelling.
TEST_F(OptionDialogsTest, CrossTableOptionsReportUnknownTextsAndSpellTheLevelSummaries)
{
    CTableau levels, contents;
    const char* const levelTexts[] = {"Species level", "Duration level", "Life form level", "Other level"};
    for (int i = 0; i < 4; ++i)
        levels.SetCellText(i, 0, levelTexts[i]);
    contents.SetCellText(0, 0, "Cover values");
    contents.SetCellText(1, 0, "Other content");
    struct Case {
        int level, content;
        const char* summary;
        bool known;
    };
    const Case cases[] = {
        {1, 0, "Duration | cover | relevés vs. duration | plot number - date", true},
        {2, 0, "Life form  | cover | relevés vs. life form | plot number - date", true},
        {3, 0, "? | cover | relevés vs.  | plot number - date", false},
        {0, 1, "species | relevés vs. species | plot number - date", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        CDialogCTSpeciesReleves dlg;
        dlg.m_pListOne = &levels;
        dlg.m_nListOne = 4;
        dlg.m_pListTwo = &contents;
        dlg.m_nListTwo = 2;
        dlg.m_nFieldOne = c.level;
        dlg.m_nFieldTwo = c.content;
        dlg.m_bCheckOne = 1;
        dlg.RunInit();
        const QSize opened = dlg.size();
        dlg.UpdatePreview(true);
        EXPECT_EQ(dlg.m_strSummary, QString::fromUtf8(c.summary));
        EXPECT_EQ(dlg.SampleShown(), c.known);
        if (c.level == 3) {
            EXPECT_EQ(dlg.m_strInfoOne, "Error 616788: level not consider!");
            EXPECT_EQ(dlg.m_strCaptionTwo, "Rows contain relevés, columns ");
            EXPECT_TRUE(dlg.Check(3)->isHidden());
            EXPECT_TRUE(dlg.Check(4)->isHidden());
            EXPECT_EQ(dlg.size(), opened);
        }
        if (c.content == 1) {
            EXPECT_EQ(dlg.m_strInfoTwo, "Error 616789: level not consider!");
            EXPECT_FALSE(dlg.Check(3)->isHidden());
            EXPECT_EQ(dlg.size(), opened);
        }
    }
}

// Stored choices the cover-indices dialog corrects or keeps: a selection beyond the list
// takes the last observatory, "accepted species" wins over "all species", no plot size
// gives −1, a "Backup" box starts ticked whatever is stored, and without a help topic the
// box moves up by 25 pixels.
TEST_F(OptionDialogsTest, CoverIndicesOptionsTakeTheirStoredChoicesAsTheyStand)
{
    CTableau obs;
    for (int r = 0; r < 3; ++r) {
        obs.SetCellText(r, 0, QStringLiteral("O%1 name").arg(r));
        obs.SetCellText(r, 1, QStringLiteral("O%1").arg(r));
    }
    Profile p = AppProfile();
    p.WriteInt("C", "Selection", 9);
    p.WriteInt("C", "Preview", 0);
    p.WriteInt("C", "AcceptedSpecies", 1);
    p.WriteInt("C", "10x10Plots", 0);
    CDialogCoverPerObs dlg;
    dlg.m_strSection = "C";
    dlg.m_pObservatories = &obs;
    dlg.m_nObservatories = 3;
    dlg.m_bShowPreview = 1;
    dlg.m_strPreviewCaption = "Backup";
    dlg.RunInit();
    EXPECT_EQ(dlg.m_strSelectedID, "O2");
    EXPECT_EQ(dlg.Control(1485)->geometry().top(), 60);
    EXPECT_TRUE(static_cast<QCheckBox*>(dlg.Control(1485))->isChecked());
    dlg.Click(3005);
    ASSERT_TRUE(dlg.RunOk());
    EXPECT_EQ(dlg.m_nSpeciesLevel, 9);
    EXPECT_EQ(dlg.m_nPlotSizeCode, -1);
    EXPECT_FALSE(dlg.m_bAttributes[5]);
    EXPECT_EQ(p.GetInt("C", "CheckBoxStateIndicator5", -1), 0);
    EXPECT_EQ(p.GetInt("C", "Selection", -1), 2);
    EXPECT_EQ(p.GetInt("C", "Preview", -1), 1);
}

// A new size of the observatory refills every row with its divisors and selects it; a size
// with a fraction is reported once per row and the rows keep their sizes; a latitude or
// longitude outside (-180, 180] or not a number is refused with its message.
TEST_F(OptionDialogsTest, CreateObservatoryRefillsItsRowsAndRefusesBadCoordinates)
{
    test::TestDatabase db;
    CDialogCreateObservatory dlg;
    dlg.RunInit();
    dlg.Edit(1012)->setText("1000");
    dlg.LeaveEdit(1012);
    dlg.Edit(1011)->setText("1000");
    dlg.LeaveEdit(1011);
    dlg.AddRow();
    dlg.SelectRowNS(0, dlg.RowList(0, 0)->findText(" 100"));
    dlg.AddRow();
    EXPECT_EQ(dlg.RowList(1, 0)->currentText(), "100");
    dlg.Edit(1012)->setText("500");
    dlg.LeaveEdit(1012);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(dlg.RowList(row, 0)->count(), 12);   // the divisors of 500
        EXPECT_EQ(dlg.m_RowNSLengths[row], "500");
    }
    EXPECT_EQ(dlg.m_RowPlotCounts[1], 1);
    EXPECT_TRUE(host->Texts().isEmpty());
    dlg.Edit(1011)->setText("7.5");
    dlg.LeaveEdit(1011);
    EXPECT_EQ(host->Texts(), (QStringList{"Error 201811: Something wrong!", "Error 201811: Something wrong!"}));
    EXPECT_EQ(dlg.m_RowWELengths, (QStringList{"1000", "1000"}));
    const std::pair<int, const char*> refused[] = {{1013, "-180"}, {1013, "abc"}, {1014, "180.5"}};
    for (const auto& [id, text] : refused) {
        host->ClearMessages();
        dlg.Edit(id)->setText(text);
        EXPECT_FALSE(dlg.LeaveEdit(id)) << text;
        EXPECT_EQ(host->LastText(), QString("The input ") + text + " isn't a meaningful value of a "
                                        + (id == 1013 ? "latitude" : "longitude")
                                        + ".\nA value has to be within the range of -180.0 to +180.0\n\nPlease try again.");
    }
    dlg.Edit(1013)->setText("180");
    EXPECT_TRUE(dlg.LeaveEdit(1013));
    EXPECT_EQ(dlg.m_Latitude, 180.0);
}
