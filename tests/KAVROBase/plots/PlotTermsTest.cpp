// The term fields of the plots form: look-ups with their fall-back, what a new selection
// changes, the topic list and the arrow keys in an open list.
#include "PlotsFormFixture.h"

#include "views/RecordNavigation.h"

#include <QAbstractItemView>

#include <functional>

using namespace plotstest;

TEST_F(PlotsFormTest, LookUpsFallBackToUnknownWithTheirMessage)
{
    EXPECT_EQ(view->LandscapeDescription("Farmer's field"), "A field of a farm");
    // The term is missing, so the description of the record "unknown" is returned and the message
    // names the term asked for.
    EXPECT_EQ(view->LandscapeDescription("Moon's crater"), "not known");
    EXPECT_EQ(host->Texts(), QStringList{"Error 404076: The term of landscape Moon's crater couldn't be found."});
    host->ClearMessages();
    // Each flag starts with the opposite of what Dune should give, so a flag left unwritten fails
    // the test.
    bool h = false, w = false, d = true, dia = true;
    EXPECT_EQ(view->LandscapeElementDescription("Dune", h, w, d, dia), "A hill of sand");
    EXPECT_TRUE(h && w);
    EXPECT_FALSE(d || dia);
    // The empty text is the description of the default record. If that record were missing there
    // would be a second message.
    EXPECT_EQ(view->SmallscaleElementDescription("Rock", h, w, d, dia), "");
    EXPECT_EQ(host->Texts(), QStringList{"Error 404062: The smallscale element Rockcouldn't be found."});
}

TEST_F(PlotsFormTest, ATableWithoutItsDefaultRecordGivesErrorCaseError)
{
    // Takes away the record the look-ups fall back on; this leaves them with nothing to return but
    // an error text.
    for (const char* table : {"SlopeElements", "Landscapes", "LndscpElements", "SmallscaleElements"})
        Exec(QStringLiteral("DELETE FROM [%1] WHERE [EnglishTerm]='unknown'").arg(QLatin1String(table)));
    bool h = false, w = false, d = false, dia = false;
    // The four look-ups take different arguments; wrapped as functions without any, they share one
    // loop. They refer to the flags above, which must live as long as the table.
    const struct {
        std::function<QString()> lookUp;
        const char* notFound;
        const char* noDefault;
    } cases[] = {
        {[&] { return view->LandscapeDescription("Moon"); }, "Error 404076: The term of landscape Moon couldn't be found.",
         "Error 404073: No default record in table [Landscapes]"},
        {[&] { return view->LandscapeElementDescription("Moor", h, w, d, dia); },
         "Error 404052: The landscape element 'Moor' couldn't be found.",
         "Error 404053: No default record in table [LndscpElements]"},
        {[&] { return view->SmallscaleElementDescription("Rock", h, w, d, dia); },
         "Error 404062: The smallscale element Rockcouldn't be found.",
         "Error 404063: No default record in table [SmallscaleElements]"},
        {[&] { return view->SlopeElementDescription("Cliff"); }, "Error 404072: The slope element Cliffcouldn't be found.",
         "Error 404173: No default record in table [SlopeElements]"},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        EXPECT_EQ(c.lookUp(), "ErrorCaseError") << c.noDefault;
        // First the term that was not found, then the missing default: the order shows that the
        // fall-back was tried after the term.
        EXPECT_EQ(host->Texts(), QStringList({c.notFound, c.noDefault}));
    }
}

TEST_F(PlotsFormTest, ASelectionShowsItsDescriptionAndMarksTheForm)
{
    // The same observatory again changes nothing; another one shows its name.
    Pick(CPlotsFormView::IDC_KAVOBS, "S45");
    EXPECT_FALSE(view->IsFormModified());
    Pick(CPlotsFormView::IDC_KAVOBS, "unknown");
    EXPECT_TRUE(view->IsFormModified());
    EXPECT_EQ(Shown(CPlotsFormView::IDC_OBSERVATORY_NAME), "--");
    // Clears the changed mark, so that the next selection has to set it by itself.
    view->OnUndoRecord();

    // A landscape element resets its dimensions and sets which apply.
    Exec("UPDATE [Plots] SET [LndscpEl_Height]=5, [LndscpEl_Depth]=7 WHERE [PlotNumber]='P1'");
    view->PlotsSet()->Move(0);
    view->ShowRecord(view->PlotsSet());
    // Makes sure that 5 is on display; otherwise the 0 checked further down would prove no reset.
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LNDSCP_HEIGHT), "5");
    Pick(CPlotsFormView::IDC_LNDSCP_ELEMENT, "unknown");
    EXPECT_TRUE(view->IsFormModified());
    // No dimension applies to "unknown", so all four fields go to 0 and are locked.
    for (int id : {CPlotsFormView::IDC_LNDSCP_HEIGHT, CPlotsFormView::IDC_LNDSCP_WIDTH, CPlotsFormView::IDC_LNDSCP_DEPTH,
                   CPlotsFormView::IDC_LNDSCP_DIAMETER}) {
        EXPECT_EQ(Shown(id), "0") << id;
        EXPECT_TRUE(Edit(id)->isReadOnly()) << id;
    }
    // A slope term always marks the form and shows its picture.
    view->OnUndoRecord();
    Pick(CPlotsFormView::IDC_SLOPE_SHAPE, "convex linear");
    EXPECT_TRUE(view->IsFormModified());
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_SHAPE), 203);
    Pick(CPlotsFormView::IDC_SLOPE_SHAPE, "linear linear");
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_SHAPE), 200);
    ASSERT_TRUE(view->OnSaveRecord());
    // Saved under the term itself; the picture number is just for display.
    EXPECT_EQ(TextOf("SELECT [SlopeShape] FROM [Plots] WHERE [PlotNumber]='P1'"), "linear linear");
}

TEST_F(PlotsFormTest, TheTopicNarrowsTheElementsAndFallsBackToAll)
{
    QComboBox* elements = view->Combo(CPlotsFormView::IDC_LNDSCP_ELEMENT);
    Pick(CPlotsFormView::IDC_TOPIC, "Elements related to airborne sand");
    EXPECT_EQ(elements->count(), 2);   // Dune and the "unknown" every list closes with
    EXPECT_EQ(elements->currentText(), "Dune");
    // The topic narrows the list and is no value of the plot, so choosing one does not mark the
    // form.
    EXPECT_FALSE(view->IsFormModified());
    // A topic without the plot's element: all elements again, the element kept.
    Pick(CPlotsFormView::IDC_TOPIC, "River elements");
    // Narrowing to a topic that lacks the plot's element would drop Dune from the list and with it
    // the current selection.
    EXPECT_EQ(elements->currentText(), "Dune");
    EXPECT_GE(elements->count(), 2);
}

TEST_F(PlotsFormTest, ArrowKeysInAnOpenListPickATermAsAClickDoes)
{
    QComboBox* elements = view->Combo(CPlotsFormView::IDC_LNDSCP_ELEMENT);
    Exec("UPDATE [Plots] SET [LndscpEl_Height]=5 WHERE [PlotNumber]='P1'");
    // Reads the height set by SQL into the form, so that the 0 at the end can only come from the
    // key.
    view->PlotsSet()->Move(0);
    view->ShowRecord(view->PlotsSet());
    main->show();
    elements->showPopup();
    // Opening the list needs a visible window, and pending events are handled before its
    // visibility is asked for.
    shelltest::Flush();
    ASSERT_TRUE(elements->view()->isVisible());
    const int before = elements->currentIndex();
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_LIST_NEXT));
    // While the list is open the command moves inside it; the current record does not change, as
    // the next check shows.
    EXPECT_EQ(elements->currentIndex(), std::min(before + 1, elements->count() - 1));
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "P1");   // the record stays
    EXPECT_TRUE(view->IsFormModified());
    // The height is reset as after a click, so the key ran the selection's full handling and did
    // not just move the index.
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LNDSCP_HEIGHT), "0");
    // On the last entry the key keeps it.
    elements->setCurrentIndex(elements->count() - 1);
    // The command still reports success at the end of the list; the selection does not wrap round
    // to the first entry.
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_LIST_NEXT));
    EXPECT_EQ(elements->currentIndex(), elements->count() - 1);
    elements->hidePopup();
}
