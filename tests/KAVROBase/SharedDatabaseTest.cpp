// The program on a database file that another program changes at the same time.
#include "plots/PlotsFormFixture.h"
#include "views/RecordNavigation.h"
#include "dialogs/DialogSearch.h"
#include "tableau/Tableau.h"


#include <sqlite3.h>

using namespace plotstest;

namespace {

// Another program on the file: a connection of its own, outside the program's layer.
void OtherProgramRuns(const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(dao::CurrentDatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close_v2(db);
}

} // namespace

TEST_F(PlotsFormTest, ASaveOverAnotherProgramsChangeIsRefusedAndTheFormKeepsTheEdits)
{
    const QString where = QStringLiteral("[ID]=%1").arg(view->PlotsSet()->m_ID);
    OtherProgramRuns("UPDATE Plots SET Locality='theirs' WHERE " + where);
    Type(CPlotsFormView::IDC_LOCALITY, "mine");
    EXPECT_FALSE(view->OnSaveRecord());
    EXPECT_TRUE(host->LastText().startsWith("Error 382728\nThe record was changed by another user or program"))
        << host->LastText().toStdString();
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE " + where), "theirs");
    EXPECT_TRUE(view->IsFormModified());
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LOCALITY), "mine");
    // Saved again after that look, the edits are stored.
    host->ClearMessages();
    EXPECT_TRUE(view->OnSaveRecord()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE " + where), "mine");
    EXPECT_FALSE(view->IsFormModified());
}

// Between showing and saving the program keeps bringing its toolbars up to date, and the
// next/previous buttons ask the form's set by moving it. The record shown is still the one a
// save compares with: another program's change shown nowhere is never written over.
TEST_F(PlotsFormTest, AChangeOfAnotherProgramAfterTheRecordWasShownIsNeverWrittenOver)
{
    const QString where = QStringLiteral("[ID]=%1").arg(view->PlotsSet()->m_ID);
    OtherProgramRuns("UPDATE Plots SET Locality='theirs' WHERE " + where);
    main->UpdateToolbars();
    EXPECT_TRUE(Enabled(nav::ID_RECORD_NEXT));
    Type(CPlotsFormView::IDC_LOCALITY, "mine");
    main->UpdateToolbars();
    EXPECT_FALSE(view->OnSaveRecord());
    EXPECT_TRUE(host->LastText().startsWith("Error 382728\nThe record was changed by another user or program"))
        << host->LastText().toStdString();
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE " + where), "theirs");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LOCALITY), "mine");
    EXPECT_TRUE(view->IsFormModified());
}

// A record the user moves to is shown as it is stored, also one the set had stepped away from
// and back to: the save then stores the user's edit. A change after it was shown is refused.
TEST_F(PlotsFormTest, ARecordTheUserMovesBackToShowsAnotherProgramsChange)
{
    const QString where = QStringLiteral("[ID]=%1").arg(view->PlotsSet()->m_ID);
    OtherProgramRuns("UPDATE Plots SET Locality='theirs' WHERE " + where);
    main->UpdateToolbars();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(main->SendCommand(nav::ID_RECORD_NEXT));
        main->UpdateToolbars();
        EXPECT_NE(QStringLiteral("[ID]=%1").arg(view->PlotsSet()->m_ID), where);
        ASSERT_TRUE(main->SendCommand(nav::ID_RECORD_PREV));
        main->UpdateToolbars();
        EXPECT_EQ(Shown(CPlotsFormView::IDC_LOCALITY), "theirs") << round;
    }
    Type(CPlotsFormView::IDC_LOCALITY, "mine");
    main->UpdateToolbars();
    EXPECT_TRUE(view->OnSaveRecord()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE " + where), "mine");

    OtherProgramRuns("UPDATE Plots SET Locality='theirs again' WHERE " + where);
    main->UpdateToolbars();
    Type(CPlotsFormView::IDC_LOCALITY, "mine again");
    EXPECT_FALSE(view->OnSaveRecord());
    EXPECT_TRUE(host->LastText().startsWith("Error 382728\nThe record was changed by another user or program"))
        << host->LastText().toStdString();
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE " + where), "theirs again");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LOCALITY), "mine again");
}

// A record the search moves to is shown as stored, as one the user steps to.
TEST_F(PlotsFormTest, ARecordTheSearchMovesToShowsAnotherProgramsChange)
{
    const long first = view->PlotsSet()->m_ID;
    // Every record once shown, so the set holds their values.
    while (main->SendCommand(nav::ID_RECORD_NEXT) && view->PlotsSet()->m_PlotNumber != "P3")
        main->UpdateToolbars();
    ASSERT_EQ(view->PlotsSet()->m_PlotNumber, "P3");
    const QString where = QStringLiteral("[ID]=%1").arg(view->PlotsSet()->m_ID);
    ASSERT_TRUE(main->SendCommand(nav::ID_RECORD_FIRST));
    ASSERT_EQ(view->PlotsSet()->m_ID, first);
    OtherProgramRuns("UPDATE Plots SET Locality='theirs' WHERE " + where);
    host->ExpectDialog("CDialogSearch", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSearch&>(base);
        for (int r = 0; r < d.m_nChoices; ++r)
            for (int c = 0; c < 3; ++c)
                if (d.m_pChoices->GetCellText(r, c) == "PlotNumber" || d.m_pChoices->GetCellText(r, c) == "[PlotNumber]")
                    d.m_nChoice = r;
        d.m_strValue = "P3";
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(32962));
    ASSERT_EQ(view->PlotsSet()->m_PlotNumber, "P3");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LOCALITY), "theirs");
    Type(CPlotsFormView::IDC_LOCALITY, "mine");
    EXPECT_TRUE(view->OnSaveRecord()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE " + where), "mine");
}

// A record another view's hint brings back (the species form's Plots button) is shown as
// stored: the save that follows keeps what the other program wrote into fields the user left
// alone.
TEST_F(PlotsFormTest, ARecordAnotherViewsHintBringsBackShowsAnotherProgramsChange)
{
    ASSERT_EQ(view->PlotsSet()->m_PlotNumber, "P1");
    const QString where = QStringLiteral("[ID]=%1").arg(view->PlotsSet()->m_ID);
    OtherProgramRuns("UPDATE Plots SET Locality='theirs', BioGeo='their region' WHERE " + where);
    CSpeciesFormView species;
    CZelle hint;
    hint.m_strPlotNumber = "P1";
    view->OnUpdate(&species, CH_CALL, &hint);
    ASSERT_EQ(view->PlotsSet()->m_PlotNumber, "P1");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LOCALITY), "theirs");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_BIOGEO), "their region");
    Type(CPlotsFormView::IDC_LOCALITY, "mine");
    EXPECT_TRUE(view->OnSaveRecord()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE " + where), "mine");
    EXPECT_EQ(TextOf("SELECT [BioGeo] FROM [Plots] WHERE " + where), "their region");
}

// The search on a larger set whose values the set has read in blocks: the record found, and
// the records Next and Previous step to after it, show what the other program stored.
TEST_F(PlotsFormTest, ARecordTheSearchFindsInAReadBlockShowsAnotherProgramsChange)
{
    for (int i = 1; i <= 100; ++i)
        Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber], [Locality]) VALUES ('D%1', 'Locality %2')")
                 .arg(i, 6, 10, QChar(u'0'))
                 .arg(i));
    view->PlotsSet()->Requery();
    auto goTo = [&](const char* plot) {
        GoTo(QString::fromLatin1(plot));
        ASSERT_EQ(view->PlotsSet()->m_PlotNumber, QString::fromLatin1(plot));
    };
    goTo("D000060");
    const QString id60 = QString::number(view->PlotsSet()->m_ID);
    OtherProgramRuns("UPDATE Plots SET Locality='Other V55' WHERE PlotNumber='D000055'");
    goTo("D000052");
    host->ExpectDialog("CDialogSearch", [&](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSearch&>(base);
        for (int r = 0; r < d.m_nChoices; ++r)
            for (int c = 0; c < 3; ++c)
                if (d.m_pChoices->GetCellText(r, c) == "ID" || d.m_pChoices->GetCellText(r, c) == "[ID]")
                    d.m_nChoice = r;
        d.m_strValue = id60;
        OtherProgramRuns("UPDATE Plots SET Locality='Other V60' WHERE PlotNumber='D000060'");
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(32962));
    ASSERT_EQ(view->PlotsSet()->m_PlotNumber, "D000060");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LOCALITY), "Other V60");
    for (int round = 0; round < 2; ++round) {
        main->UpdateToolbars();
        ASSERT_TRUE(main->SendCommand(nav::ID_RECORD_NEXT));
        EXPECT_EQ(Shown(CPlotsFormView::IDC_LOCALITY), "Locality 61");
        main->UpdateToolbars();
        ASSERT_TRUE(main->SendCommand(nav::ID_RECORD_PREV));
        EXPECT_EQ(Shown(CPlotsFormView::IDC_LOCALITY), "Other V60") << round;
    }
    goTo("D000055");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LOCALITY), "Other V55");
    Type(CPlotsFormView::IDC_LOCALITY, "mine");
    EXPECT_TRUE(view->OnSaveRecord()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE PlotNumber='D000055'"), "mine");
}
