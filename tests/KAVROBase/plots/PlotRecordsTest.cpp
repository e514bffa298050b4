// Plot records: numbers and values of new and copied plots, the save with its checks and
// the species records' co-ordinates, undo, delete with linked records.
#include "PlotsFormFixture.h"

#include "dialogs/DialogOnePassWord.h"

using namespace plotstest;

TEST_F(PlotsFormTest, NewPlotsTakeTheFreeNumbersAndTheDefaults)
{
    // "unspecified" was made at the opening; new plots count up from new00.
    EXPECT_EQ(Count("Plots", "[PlotNumber]='unspecified'"), 1);
    // The command stores the new plot at once, which is why the next one finds new00 taken and
    // moves on to new01.
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_NEW_RECORD));
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "new00") << host->Texts().join("|").toStdString();
    EXPECT_EQ(Shown(CPlotsFormView::IDC_PLOT_NUMBER), "new00");
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_NEW_RECORD));
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "new01");
    EXPECT_FALSE(view->IsFormModified());
    const QString where = "[PlotNumber]='new01'";
    // Numbers not yet known get a value outside their range, since 0 would pass for a measurement.
    EXPECT_EQ(Real("SELECT [Altitude] FROM [Plots] WHERE " + where), -999);
    EXPECT_EQ(Real("SELECT [Exposition] FROM [Plots] WHERE " + where), -1);
    EXPECT_EQ(Real("SELECT [Inclination] FROM [Plots] WHERE " + where), -1);
    EXPECT_EQ(Real("SELECT [KavHa] FROM [Plots] WHERE " + where), -1);
    EXPECT_EQ(Real("SELECT [KavRank] FROM [Plots] WHERE " + where), -1);
    EXPECT_EQ(Real("SELECT [GridResolution] FROM [Plots] WHERE " + where), 1.0);
    EXPECT_EQ(TextOf("SELECT [KavObs] FROM [Plots] WHERE " + where), "unknown");
    EXPECT_EQ(TextOf("SELECT [Landscape] FROM [Plots] WHERE " + where), "unknown");
    // The new plots refer to the observatory "unknown"; after two of them there is still exactly
    // one such record.
    EXPECT_EQ(Count("Observatories", "[ObservatoryID]='unknown'"), 1);

    // A freed number is taken again; without "unspecified" that comes first.
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='new00'");
    // The lowest free number is taken, so the gap at new00 is filled although new01 still exists.
    EXPECT_EQ(CPlotsFormView::MakeNewPlotNumber(), "new00");
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='unspecified'");
    // Both numbers are free now, and "unspecified" goes before the counted ones.
    EXPECT_EQ(CPlotsFormView::MakeNewPlotNumber(), "unspecified");
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
}

TEST_F(PlotsFormTest, ACopyTakesTheSourcesValuesWithANewNumber)
{
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_COPY_RECORD));
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "new00");
    const QString where = " FROM [Plots] WHERE [PlotNumber]='new00'";
    EXPECT_EQ(TextOf("SELECT [Date]" + where), "20240601");
    EXPECT_EQ(TextOf("SELECT [KavObs]" + where), "S45");
    EXPECT_EQ(TextOf("SELECT [Landscape]" + where), "Farmer's field");
    // All nine decimals arrive, so the copy is not taken from the form's text, which shows fewer.
    EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCornerPoint]" + where), -23.123456789);
    EXPECT_EQ(TextOf("SELECT [PNRALT]" + where), "");
}

TEST_F(PlotsFormTest, ANewPlotOutsideTheFilterWidensItByItsMark)
{
    CPlotsSet& set = *view->PlotsSet();
    set.m_strFilter = "[Country]='Namibia'";
    // A new filter text takes effect with the Requery, not with the assignment.
    set.Requery();
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_NEW_RECORD));
    // The new plot has no country and would be hidden by the filter. It is marked in
    // [SelectionTemp], and the mark is joined with OR; the brackets keep the former filter
    // together as one condition.
    EXPECT_EQ(set.m_strFilter, "([Country]='Namibia') OR [SelectionTemp]=true");
    EXPECT_EQ(set.m_PlotNumber, "new00");
    // The Namibian plot and the new one.
    EXPECT_EQ(set.GetRecordCount(), 2);
    EXPECT_EQ(Count("Plots", "[SelectionTemp]=true"), 1);
}

TEST_F(PlotsFormTest, TheMarkInTheFilterIsLookedForAsWritten)
{
    // The Namibian plot is marked and shown; the new plot is neither Namibian nor does the
    // widening find the mark in another spelling: the filter is widened where it must be.
    CPlotsSet& set = *view->PlotsSet();
    const struct {
        const char* filter;
        const char* after;
        long count;
    } cases[] = {
        {"[SelectionTemp]=TRUE AND [Country]='Namibia'",
         "([SelectionTemp]=TRUE AND [Country]='Namibia') OR [SelectionTemp]=true", 1},
        {"[SelectionTemp] = true AND [Country]='Namibia'",
         "([SelectionTemp] = true AND [Country]='Namibia') OR [SelectionTemp]=true", 1},
        {"[SelectionTemp]=true AND [Country]='Namibia'",
         "([SelectionTemp]=true AND [Country]='Namibia') OR [SelectionTemp]=true", 1},
        // Found at once: the other marks stay.
        {"[SelectionTemp]=true", "[SelectionTemp]=true", 2},
    };
    for (const auto& c : cases) {
        // Each round starts with the Namibian plot as the only marked one; this also unmarks the
        // plots added in earlier rounds. True is stored as -1.
        Exec("UPDATE [Plots] SET [SelectionTemp]=CASE WHEN [Country]='Namibia' THEN -1 ELSE 0 END");
        set.m_strFilter = c.filter;
        set.Requery();
        ASSERT_EQ(set.GetRecordCount(), 1) << c.filter;
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_NEW_RECORD));
        EXPECT_TRUE(host->Texts().isEmpty()) << c.filter << ": " << host->Texts().join("|").toStdString();
        // In the first three cases the new plot fails the country condition even though it is
        // marked, so the filter must be widened whichever way the mark is spelled.
        EXPECT_EQ(set.m_strFilter, c.after);
        // Widening clears the other marks first. The Namibian plot then fails both halves of the
        // filter and 1 record remains. In the last case the new plot is found without widening,
        // the old mark survives, and 2 are shown.
        EXPECT_EQ(set.GetRecordCount(), c.count) << c.filter;
        // Plots of earlier rounds remain in the table, so the number rises from case to case and
        // just its beginning is fixed.
        EXPECT_TRUE(set.m_PlotNumber.startsWith("new")) << c.filter;
        EXPECT_EQ(Shown(CPlotsFormView::IDC_PLOT_NUMBER), set.m_PlotNumber);
    }
}

TEST_F(PlotsFormTest, SaveChecksThePlotNumberAgainstTheOtherPlotsOnly)
{
    // Another plot's number is refused, the form stays changed.
    view->OnLButtonDblClk(Edit(CPlotsFormView::IDC_PLOT_NUMBER)->mapTo(view->Page(), QPoint(3, 3)));
    Type(CPlotsFormView::IDC_PLOT_NUMBER, "P2");
    EXPECT_FALSE(view->OnSaveRecord());
    EXPECT_EQ(host->LastText(), "You have changed the plot number.\nThe plot number chosen by you already exists.\n"
                                "Please choose another number.\n");
    EXPECT_TRUE(view->IsFormModified());
    // Retyping the plot's own number is no conflict.
    Type(CPlotsFormView::IDC_PLOT_NUMBER, "P1");
    host->ClearMessages();
    // P1 is of course in the table already; the search for duplicates has to leave out the record
    // being edited.
    EXPECT_TRUE(view->OnSaveRecord());
    EXPECT_FALSE(view->IsFormModified());
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();

    // A new number is saved; the relevés follow it.
    Type(CPlotsFormView::IDC_PLOT_NUMBER, " P1'x ");
    // The blanks around the number are cut off. The apostrophe tests the quoting: unless it is
    // doubled in the SQL text, it would end the literal early.
    EXPECT_TRUE(view->OnSaveRecord());
    EXPECT_EQ(Shown(CPlotsFormView::IDC_PLOT_NUMBER), "P1'x");
    // The doubled apostrophe stands for a single one. All three relevés must carry the new number,
    // or they would belong to no plot.
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P1''x'"), 3);
}

TEST_F(PlotsFormTest, TheCaptionNamesThePlotNumberSavedLast)
{
    const QString caption = "Plots (permanent baseline data for observation sites) ";
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_NEW_RECORD));
    EXPECT_EQ(view->GetParentFrame()->windowTitle(), caption + "new00");
    view->OnLButtonDblClk(Edit(CPlotsFormView::IDC_PLOT_NUMBER)->mapTo(view->Page(), QPoint(3, 3)));
    Type(CPlotsFormView::IDC_PLOT_NUMBER, "KV001");
    // The caption follows the stored number, so typing alone leaves it as it was.
    EXPECT_EQ(view->GetParentFrame()->windowTitle(), caption + "new00");   // typed, not saved yet
    ASSERT_TRUE(view->OnSaveRecord()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(view->GetParentFrame()->windowTitle(), caption + "KV001");
}

TEST_F(PlotsFormTest, SaveSendsKeyOrEditHints)
{
    // A second view is opened because the hints are meant for the other views; this one records
    // the updates it receives.
    CDocTemplate* listT = app->RegisterTemplate(
        Tpl::PlotsList, CDocTemplate::Make<CKAVROBaseDoc, CChildFrame, plotstest::CPlotsListView>(133, nullptr));
    auto* other = dynamic_cast<plotstest::CPlotsListView*>(main->OpenOrActivateView(*listT));
    ASSERT_NE(other, nullptr);
    // Drops whatever arrived while the view was being opened, so that the indexes below count from
    // the first save.
    other->updates.clear();
    Type(CPlotsFormView::IDC_LOCALITY, "Namib");
    ASSERT_TRUE(view->OnSaveRecord());
    Type(CPlotsFormView::IDC_PLOT_NUMBER, "P7");
    ASSERT_TRUE(view->OnSaveRecord());
    // One hint per save: an ordinary field gives CH_EDIT_ONE, a changed plot number CH_KEY.
    ASSERT_EQ(other->updates.size(), 2u);
    EXPECT_EQ(other->updates[0].hint, CH_EDIT_ONE);
    EXPECT_EQ(other->updates[1].hint, CH_KEY);
    // The locality was saved under P1 and is found under P7, so the second save renamed the record
    // and did not make another.
    EXPECT_EQ(TextOf("SELECT [Locality] FROM [Plots] WHERE [PlotNumber]='P7'"), "Namib");
}

TEST_F(PlotsFormTest, ASaveThatChangesNoCoordinateKeepsEveryDigit)
{
    // The form is modified by a field that has nothing to do with positions. The co-ordinate
    // fields show seven decimals, so reading them back would turn 15.000001389 into 15.0000014.
    Type(CPlotsFormView::IDC_LOCALITY, "Namib");
    ASSERT_TRUE(view->OnSaveRecord());
    const QString where = " FROM [Plots] WHERE [PlotNumber]='P1'";
    EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCornerPoint]" + where), -23.123456789);
    EXPECT_EQ(Real("SELECT [LongDecimalDegreeCornerPoint]" + where), 15.000001389);
    EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCenterPoint]" + where), 10.1);
    // A changed one is stored as typed.
    ASSERT_TRUE(TypeAndLeave(view->CoordinateGroup(CPlotsFormView::kCornerLat).decimalId, "-23.5"));
    ASSERT_TRUE(view->OnSaveRecord());
    EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCornerPoint]" + where), -23.5);
    // Only the latitude was typed; its neighbour in the same corner keeps its stored digits.
    EXPECT_EQ(Real("SELECT [LongDecimalDegreeCornerPoint]" + where), 15.000001389);
}

TEST_F(PlotsFormTest, SaveMovesOnlySpeciesRecordsAtTheFormerCentreOrWithoutPosition)
{
    // The centre is 10.1, -0.5 before the save. The first row lies on it, 0, 0 counts as having no
    // position, and 11, 12 is a position of its own.
    const char* rows[] = {"10.1, -0.5", "0, 0", "0, 0", "11, 12"};
    for (const char* r : rows)
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Latitude], [Longitude]) "
                            "VALUES ('P1', '20240601', 'Poa', %1)").arg(QLatin1String(r)));
    ASSERT_TRUE(TypeAndLeave(view->CoordinateGroup(CPlotsFormView::kCentreLat).decimalId, "10.2"));
    ASSERT_TRUE(view->OnSaveRecord());
    // One record from the former centre and two without a position get the new latitude together
    // with the unchanged longitude.
    EXPECT_EQ(Count("Species", "[Latitude]=10.2 AND [Longitude]=-0.5"), 3);
    EXPECT_EQ(Count("Species", "[Latitude]=11 AND [Longitude]=12"), 1);
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
}

TEST_F(PlotsFormTest, SaveWithTheCentreUnchangedStillGivesItToSpeciesRecordsWithoutPosition)
{
    const struct {
        const char* stored;
        double lat, lon;   // after the save
    } cases[] = {{"0, 0", 10.1, -0.5}, {"10.1, -0.5", 10.1, -0.5}, {"11, 12", 11, 12}};
    // QString::arg replaces both %1 at once: the pair becomes the two co-ordinates and also the
    // field name, by which each row is found again after the save.
    for (const auto& c : cases)
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [FieldName], [Latitude], "
                            "[Longitude]) VALUES ('P1', '20240601', 'Poa', '%1', %1)")
                 .arg(QLatin1String(c.stored)));
    // Nothing about the centre is typed, so the species records must be filled in without relying
    // on a changed centre.
    Type(CPlotsFormView::IDC_LOCALITY, "Namib");
    ASSERT_TRUE(view->OnSaveRecord());
    for (const auto& c : cases) {
        const QString where = QStringLiteral(" FROM [Species] WHERE [FieldName]='%1'").arg(QLatin1String(c.stored));
        EXPECT_EQ(Real("SELECT [Latitude]" + where), c.lat) << c.stored;
        EXPECT_EQ(Real("SELECT [Longitude]" + where), c.lon) << c.stored;
    }
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
}

TEST_F(PlotsFormTest, SaveRefusesACoordinateOutOfRangeThatWasNeverLeft)
{
    // Type does not leave the field, so the check on leaving has not run and the save must test
    // the range itself.
    Type(view->CoordinateGroup(CPlotsFormView::kCentreLat).decimalId, "91");
    EXPECT_FALSE(view->OnSaveRecord());
    EXPECT_EQ(host->LastText(), "Input is not a valid value between -90.0 and 90.0.\n");
    EXPECT_TRUE(view->IsFormModified());
    // The refusal comes before anything is written.
    EXPECT_EQ(Real("SELECT [LatiDecimalDegreeCenterPoint] FROM [Plots] WHERE [PlotNumber]='P1'"), 10.1);
}

TEST_F(PlotsFormTest, DeleteAsksForTheWordWhenLinkedRecordsExist)
{
    // P1 has relevés: the check names the first table, the word is asked until it is right.
    host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& d) {
        static_cast<CDialogOnePassWord&>(d).m_strWord = "zapnik";
        return ui::Answer::Ok;
    });
    // The scripted dialogs are used up in order. The two words differ in the case of one letter,
    // so the first being refused shows that case counts.
    host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& d) {
        static_cast<CDialogOnePassWord&>(d).m_strWord = "Zapnik";
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_REMOVE_RECORD));
    const QStringList texts = host->Texts();
    // The link warning, the refused word, then the final question. No answer is queued for that
    // question, and the host's default lets the deletion go on.
    ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
    EXPECT_EQ(texts[0], "In form view(s): [Releves];  exits at least one record\nwith the current plot number: P1\n"
                        "Caution: If you delete this plot number you will also delete the linked records.\n");
    EXPECT_EQ(texts[1], "Error: The password is wrong.");
    EXPECT_TRUE(texts[2].startsWith("Are you sure to delete the current record?"));
    EXPECT_EQ(Count("Plots", "[PlotNumber]='P1'"), 0);
    // Deleting the plot takes its relevés along; the count covers the whole table.
    EXPECT_EQ(Count("Releves"), 0);
    // After the deletion the view stands on the next plot.
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "P2");

    // Without linked records only the question comes; No keeps the plot.
    host->ClearMessages();
    host->QueueAnswer(ui::Answer::No);
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_REMOVE_RECORD));
    // A single text means that neither the link warning nor the word was involved for P2.
    EXPECT_EQ(host->Texts().size(), 1);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='P2'"), 1);
}

TEST_F(PlotsFormTest, TheLinkCheckNamesTheFirstTableOnly)
{
    // P2 gets a record in two tables, so the check has the chance to name both and must stop at
    // the first.
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '', 'Poa')");
    Exec("INSERT INTO [Photographs] ([PlotNumber], [Date]) VALUES ('P2', '')");
    bool links = false;
    ASSERT_TRUE(CPlotsFormView::CheckLinkedRecords(links, "P2", true));
    EXPECT_TRUE(links);
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->Texts()[0].startsWith("In form view(s): [Species];  exits")) << host->Texts()[0].toStdString();
    // The return value says that the check could be carried out; the finding is in links. That is
    // still true from P2, so the call has to reset it itself.
    ASSERT_TRUE(CPlotsFormView::CheckLinkedRecords(links, "P3", true));
    EXPECT_FALSE(links);
}
