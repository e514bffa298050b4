// Every kind's views opened from the main frame and rendered: the form of its kind's
// table with its labels and the list beside it, every control inside the window.
#include "DefTermsFixture.h"

#include "defterms/DefTermsKinds.h"
#include "dialogs/DialogInfo.h"
#include "listview/ListState.h"
#include "views/RecordNavigation.h"

#include "framework/DataExchange.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

using namespace deftermstest;

// Opens views through the main frame's commands and compares what they show with tables of
// expected labels, columns, titles and command states. Open returns the form of a command and
// ListOf the list in the same frame; both work on one record set, which is why moves and edits in
// the form affect what the list may do. Most loops go kind by kind and leave the frames open, so a
// later command for the same kind returns to its existing view. A second fixture runs the program
// on empty tables in a write-protected database, where no default record can be added.
TEST_F(DefTermsTest, EveryKindOpensFromItsViewsCommandBesideItsListAndRenders)
{
    // A fixed window size keeps the width checks below comparable between runs. The window has to
    // be shown as well, because isVisible is false for the controls of a hidden window and the
    // loop would then skip them.
    main->resize(1400, 900);
    main->show();
    int count = 0;
    const defterms::Kind* const* kinds = defterms::AllKinds(count);
    // 18 plain kinds, listed in kKindForms further down, and three extended ones. A further kind
    // needs this number raised and a row in the tables that cover its sort.
    ASSERT_EQ(count, 21);
    for (int i = 0; i < count; ++i) {
        const defterms::Kind& k = *kinds[i];
        // Adds the kind to the message of a failing check, which would otherwise not tell which
        // round of the loop it belongs to.
        SCOPED_TRACE(k.kind);
        CDefTermsFormBase* v = Open(k.viewCommand);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Kind(), k.kind);
        EXPECT_EQ(QString::fromLatin1(v->ClassName()),
                  k.extended ? QStringLiteral("CDefTermsExtFormView") : QStringLiteral("CDefTermsFormView"));
        // Compares the characters of two C strings; EXPECT_EQ would compare their addresses.
        EXPECT_STREQ(v->Set()->ClassName(), k.setClass);
        EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
        CRecordListView* list = ListOf(v);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(QString::fromLatin1(list->ClassName()),
                  k.extended ? QStringLiteral("CDefTermsExtListView") : QStringLiteral("CDefTermsListView"));
        // The list holds the very set object of the form, not a second query. The bookmark
        // comparisons and the waiting of the list tools in the tests below build on this.
        EXPECT_EQ(list->m_list.m_pSet, v->Set());
        // The default record is there and shown.
        EXPECT_GE(v->Set()->GetRecordCount(), 1);
        EXPECT_FALSE(Shown(v, CDefTermsFormBase::IDC_KEY).isEmpty());
        EXPECT_TRUE(v->ShortInfo().contains(u'|'));

        // Maximizing changes the layout, and Flush lets the pending events run, so the sizes
        // measured below are the final ones.
        v->GetParentFrame()->showMaximized();
        shelltest::Flush();
        // Runs only when the variable is set. The result of save is not looked at, so a folder
        // that does not exist leaves no picture and no failure.
        if (const char* dir = std::getenv("KAVRO_SHOTS"))
            v->GetParentFrame()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/kind%1.png").arg(k.kind));
        CFormPage* page = v->Page();
        // A page wider than the viewport would need sideways scrolling.
        EXPECT_LE(page->width(), v->ScrollArea()->viewport()->width());
        for (const CtrlRow& row : page->Rows()) {
            // Rows without a positive id cannot be looked up as controls and are passed over, as
            // are controls this kind does not show.
            QWidget* w = row.id > 0 ? v->GetDlgItem(row.id) : nullptr;
            if (!w || !w->isVisible())
                continue;
            // A control may sit inside another widget, and its own position is relative to that
            // parent. mapTo turns it into page coordinates, which the check against the page
            // rectangle needs.
            const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
            EXPECT_TRUE(page->rect().contains(r)) << row.id;
            // A label without word wrap is cut off when it is narrower than its text. Wrapping
            // labels are left out, since their text may take several lines.
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << row.id;
            }
        }
        // The key edit takes no more than its column.
        auto* key = qobject_cast<QLineEdit*>(v->GetDlgItem(CDefTermsFormBase::IDC_KEY));
        ASSERT_NE(key, nullptr);
        // QLineEdit allows 32767 characters unless told otherwise, so a value below 1000 shows
        // that a limit was set.
        EXPECT_GT(key->maxLength(), 0);
        EXPECT_LT(key->maxLength(), 1000);
    }
    // A copy of the filled database to look at the views in the running program.
    if (const char* keep = std::getenv("KAVRO_KEEP_DB"))
        QFile::copy(db.Path(), QString::fromLocal8Bit(keep));
    // A second command of an open kind activates its frame.
    const size_t frames = Frames().size();
    CDefTermsFormBase* again = Open(33104);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Kind(), 16);
    EXPECT_EQ(Frames().size(), frames);
}

TEST_F(DefTermsTest, TheListFollowsItsFormAndAParentTableChange)
{
    Exec("INSERT INTO [Orders] ([Order], [Class]) VALUES ('Poales', 'Liliopsida')");
    Exec("INSERT INTO [Families] ([Family], [Order]) VALUES ('Poaceae', 'Poales'), ('Apiaceae', 'unknown')");
    CDefTermsFormBase* families = Open(33085);
    ASSERT_NE(families, nullptr);
    CRecordListView* list = ListOf(families);
    ASSERT_NE(list, nullptr);
    // Two inserted families and the default record.
    EXPECT_EQ(list->m_list.m_lRecordCount, 3);
    // A move of the form moves the list's current row with it.
    families->MoveBy(nav::kLast);
    EXPECT_EQ(list->m_list.varSelectedRow, families->Set()->GetBookmark());
    // The changed key shows in the list at once.
    GoTo(families, "Apiaceae");
    Type(families, CDefTermsFormBase::IDC_KEY, "Apiaceae s.l.");
    ASSERT_TRUE(families->OnSave());
    // Searches the cells of the page the list currently holds, and one hit is enough. The column
    // bound is inclusive because m_nLastColumn is the index of the last column, not a count.
    bool shown = false;
    for (int r = 0; r < list->m_list.m_nRowsPerPage; ++r)
        for (int c = 0; c <= list->m_list.m_nLastColumn; ++c)
            shown = shown || list->m_list.m_tabRows.GetCellText(r, c) == "Apiaceae s.l.";
    EXPECT_TRUE(shown);
    // While the form holds an edit, the list's keys leave the shared set alone.
    Type(families, CDefTermsFormBase::IDC_KEY, "edited");
    // Form and list share one position, so a move from the list would put another record under the
    // unsaved text. The bookmark taken here must still be the current one after the Down command.
    const dao::Bookmark here = families->Set()->GetBookmark();
    list->RunCommand(listcmd::ID_DOWN);
    EXPECT_EQ(families->Set()->GetBookmark(), here);
    EXPECT_EQ(Shown(families, CDefTermsFormBase::IDC_KEY), "edited");
    // Drops the edit, so the command state below is read from a form without pending changes.
    families->OnUndo();
    // The colours are among the defined terms of the views' menu.
    EXPECT_TRUE(Enabled(33657));
}

// Sends the switch command itself and no key press, so the binding of the key is not part of this
// test. The active view must become the list of the same frame. For the extended form it is enough
// that no handler exists.
TEST_F(DefTermsTest, CtrlQTakesThePlainFormToItsListAndTheExtendedFormHasNone)
{
    CDefTermsFormBase* countries = Open(33104);
    ASSERT_NE(countries, nullptr);
    EXPECT_TRUE(countries->HasCommandHandler(CDefTermsFormBase::ID_SWITCH_VIEW));
    ASSERT_TRUE(main->SendCommand(CDefTermsFormBase::ID_SWITCH_VIEW));
    EXPECT_EQ(main->GetActiveView(), ListOf(countries));
    CDefTermsFormBase* slope = Open(33258);
    ASSERT_NE(slope, nullptr);
    EXPECT_FALSE(slope->HasCommandHandler(CDefTermsFormBase::ID_SWITCH_VIEW));
}

TEST_F(DefTermsTest, TheListToolsRunFromTheListAndWaitForTheFormsEdits)
{
    for (int command : {33085, 33254}) {   // families (plain list), landscape elements (extended)
        CDefTermsFormBase* form = Open(command);
        ASSERT_NE(form, nullptr) << command;
        CRecordListView* list = ListOf(form);
        ASSERT_NE(list, nullptr) << command;
        // Enabled asks the main frame, whose answer depends on the active view. The list is
        // therefore made active first, and the handler check below asks the list itself.
        list->GetParentFrame()->SetActiveView(list, true);
        ASSERT_EQ(main->GetActiveView(), list) << command;
        const int tools[] = {32913, 33040, 33119, 33465};
        for (int id : tools) {
            EXPECT_TRUE(list->HasCommandHandler(id)) << command << " " << id;
            EXPECT_TRUE(Enabled(id)) << command << " " << id;
        }
        // An edit in the form: the tools that read the whole set wait, the field list does not;
        // delete, filters, sort, search and the selections wait too, the moves do not.
        const int waiting[] = {32809, 32885, 32910, 32912, 32960, 32962, 33165, 33238, 33308};
        // First shown to be enabled without an edit, so that the later check proves that the edit
        // is what turns them off.
        for (int id : waiting)
            EXPECT_TRUE(Enabled(id)) << command << " " << id;
        // The edit is made in the form while the list stays the active view, so the states below
        // are those the list offers during an edit elsewhere.
        Type(form, CDefTermsFormBase::IDC_KEY, "edited");
        // The comparison serves as the expected value: true for 33040, false for the other three
        // tools.
        for (int id : tools)
            EXPECT_EQ(Enabled(id), id == 33040) << command << " " << id;
        for (int id : waiting)
            EXPECT_FALSE(Enabled(id)) << command << " " << id;
        // Down stays enabled although it does not move the shared set during an edit; the test of
        // the list following its form checks that part.
        EXPECT_TRUE(Enabled(listcmd::ID_DOWN)) << command;
        // Leaves this form without a pending edit before the next round opens another one.
        form->OnUndo();
    }
}

TEST_F(DefTermsTest, TheExtendedListsShowTheirColumnsOpenOnlyLandscapeElementsAndDeleteUnusedTerms)
{
    struct Row {
        int command;
        const char* caption;
        // True where a double click in the list leads to the form without a message; false where
        // the list answers with its error text.
        bool opens;
    };
    for (Row r : {Row{33254, "Landscape elements (list) ", true}, Row{33256, "Smallscale elements (list) ", false},
                  Row{33258, "Slope elements (list) ", false}}) {
        SCOPED_TRACE(r.command);
        CDefTermsFormBase* form = Open(r.command);
        ASSERT_NE(form, nullptr);
        CRecordListView* list = ListOf(form);
        ASSERT_NE(list, nullptr);
        // A reference to the live state of the list, not a copy.
        const ListState& s = list->m_list;
        QStringList layout;
        for (int c = 0; c <= s.m_nLastColumn; ++c)
            layout << s.m_tabLayout.GetCellText(c, kSlotCaption) + u'/'
                          + QString::number(s.m_tabLayout.GetCellLong(c, kSlotWidth)) + u'/'
                          + s.m_tabLayout.GetCellText(c, kSlotField);
        // The two mark columns come first, without a caption and 5 wide. The three lists share
        // this layout, so one text serves all rounds.
        EXPECT_EQ(layout.join(u'|'), "/5/[SelectionTemp]|/5/[SelectionTemp_2]|English term/300/[EnglishTerm]|"
                                     "German term/300/[GermanTerm]|French term/300/[FrenchTerm]|"
                                     "Description/300/[ShortDescription]");
        // The frame takes its title from the active view, so the list is activated before the
        // title is read. The blank at the end of the caption is part of the comparison.
        list->GetParentFrame()->SetActiveView(list, true);
        EXPECT_EQ(list->GetParentFrame()->windowTitle(), r.caption);
        EXPECT_FALSE(Enabled(33660));   // no help of its own
        host->ClearMessages();
        const QPoint p(20, 30);
        // The event is built by hand with both its local and its global position. sendEvent
        // delivers it before returning, so the messages can be compared right after.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, p, list->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(list, &dbl);
        EXPECT_EQ(host->Texts(), r.opens ? QStringList() : QStringList{"Error 733913: Something to do!"});
        // Where the double click worked, the form may be the active view by now. Starting from the
        // list again makes the next command prove that it leads back to the form.
        list->GetParentFrame()->SetActiveView(list, true);
        ASSERT_TRUE(main->SendCommand(33051));
        EXPECT_EQ(main->GetActiveView(), form);
    }
    // Delete from the list: a term a plot uses stays (the use is told), an unused one goes.
    Exec("INSERT INTO [SlopeElements] ([EnglishTerm]) VALUES ('Gully'), ('Ridge')");
    Exec("INSERT INTO [Plots] ([PlotNumber], [SlopeEl_ETerm]) VALUES ('P1', 'Gully')");
    CDefTermsFormBase* form = Open(33258);
    ASSERT_NE(form, nullptr);
    // This form was already opened in the loop above, before the terms were inserted. Open only
    // activates it again, so its set needs a new query to find them.
    form->Set()->Requery();
    CRecordListView* list = ListOf(form);
    ASSERT_NE(list, nullptr);
    for (const char* term : {"Gully", "Ridge"}) {
        // Searches the shared set directly instead of using GoTo, since the list's selected row is
        // what counts here and the form need not be redrawn.
        ASSERT_TRUE(form->Set()->FindFirst(QStringLiteral("[EnglishTerm]='%1'").arg(term)));
        list->m_list.varSelectedRow = form->Set()->GetBookmark();
        list->GetParentFrame()->SetActiveView(list, true);
        QString told;
        // A dialog is scripted for the used term alone. Ridge is deleted without one.
        if (QLatin1String(term) == QLatin1String("Gully"))
            host->ExpectDialog("CDialogInfo", [&](ui::DialogBase& b) {
                told = static_cast<CDialogInfo&>(b).m_strInfo;
                return ui::Answer::Ok;
            });
        ASSERT_TRUE(main->SendCommand(32809));
        // For Ridge the text stays empty and both sides are false; for Gully the dialog filled it
        // and both are true. One line thus checks that the use is told exactly when there is one.
        EXPECT_EQ(told.startsWith("In [Plots] exits at least one record"), QLatin1String(term) == QLatin1String("Gully"));
    }
    // The inner query sorts the terms so that the joined text has a fixed order. Ridge is gone,
    // while Gully and the default record remain.
    EXPECT_EQ(TextOf("SELECT group_concat([EnglishTerm], '|') FROM (SELECT [EnglishTerm] FROM [SlopeElements] "
                     "ORDER BY [EnglishTerm])"),
              "Gully|unknown");
}

namespace {

// Term tables without a record in a file the user may not write: the forms cannot give
// them their default record.
class EmptyTermsReadOnlyTest : public shelltest::ShellTest {
protected:
    // The order matters: the rows must be deleted while the file can still be written, and the
    // program must start after it no longer can. The class derives from ShellTest directly because
    // the SetUp of DefTermsTest would ensure the default records first.
    void SetUp() override
    {
        Exec("DELETE FROM [SlopeElements]");
        Exec("DELETE FROM [Colours]");
        QFile::setPermissions(db.Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        Start(false);
        host->ClearMessages();
    }
    // The base class finishes first, then write access returns. The database member is destroyed
    // with the fixture, after TearDown, and so finds a writable file.
    void TearDown() override
    {
        ShellTest::TearDown();
        QFile::setPermissions(db.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    test::TestDatabase db;
};

} // namespace

TEST_F(EmptyTermsReadOnlyTest, TheListsOfEmptyTablesSaySo)
{
    ASSERT_TRUE(main->SendCommand(33258));
    shelltest::Flush();
    // The whole list is compared, so any further message would fail the test as well. The colours
    // below answer the same situation with a different text.
    EXPECT_EQ(host->Texts(), QStringList{"Error 592876: no record"});
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(33657));
    shelltest::Flush();
    EXPECT_EQ(host->Texts(), QStringList{"under construction!"});
    // Opening the view must not have added a default record.
    EXPECT_EQ(Count("Colours"), 0);
}

namespace {

// Per kind: the labels of the key and of the further edits (each followed by the column's
// size), the captions without size, the F1 page and the commands only some kinds offer.
struct KindForm {
    int kind;
    // Holds the label up to the point where the size begins; the test appends the rest. With a
    // size of 50, "Countries (" becomes "Countries (up to 50 characters)".
    const char* key;
    // A null entry means that the edit at this position must be absent or hidden. An empty pair of
    // braces in a row sets all three to null.
    const char* edits[3];
    const char* list;   // caption of the pick list
    const char* memo;   // caption of the multi-line edit
    const char* help;
    // Given as 0 or 1 in this order and compared one by one with the state of the matching
    // command. Swapping two fields here would silently change the meaning of the rows below.
    bool fieldEntries, copyContents, consecutive, fromOtherView, prepared, simulate;
};

// One row for each plain kind. The extended kinds have a different form and are covered by other
// tests.
const KindForm kKindForms[] = {
    {14, "Responsible person (", {}, nullptr, nullptr, "ResponsiblePersonsFromView.htm", 0, 0, 0, 0, 0, 1},
    {15, "Field book (", {}, nullptr, nullptr, "FieldBooksFormView.htm", 0, 0, 0, 0, 0, 1},
    {16, "Countries (", {}, nullptr, nullptr, "CountriesFormView.htm", 0, 0, 0, 0, 1, 0},
    {17, "Administration unit (", {}, nullptr, nullptr, "AdministrationUnitsFormView.htm", 0, 0, 0, 0, 1, 0},
    {18, "Type of plot (", {}, nullptr, nullptr, "TypesOfPlotsFormView.htm", 0, 0, 0, 0, 1, 0},
    {19, "English term (", {"German term (", "French term (", "Synonym ("}, nullptr, "Short description",
     "Introduction.htm", 1, 1, 1, 0, 1, 0},
    {23, "Family (", {}, "Order", "Description", "FamiliesFormView.htm", 1, 1, 0, 0, 1, 0},
    {24, "Literature: Mnemonic code (Unique abbreviation of your choice ",
     {"Literature: Author, title, place, date. E.g: Smith, J.;Baker, P.J.; Plants of Alice's Wonderland, "
      "London, 2006 ("},
     nullptr, nullptr, "LiteratureFormView.htm", 1, 0, 0, 1, 0, 0},
    {25, "Endemism (", {}, nullptr, nullptr, "EndemismFormView.htm", 0, 0, 0, 1, 0, 0},
    {26, "Distribution Code: (Unique abbreviation of your choice ", {"Distribution: Full text ("}, nullptr,
     nullptr, "DistributionsFormView.htm", 1, 0, 0, 1, 0, 0},
    {27, "Wrong case of species name (", {"True case of species name ("}, nullptr, "Notes",
     "SubstitutesFormView.htm", 1, 0, 0, 1, 0, 0},
    {29, "Plant formation (", {}, nullptr, nullptr, "PlantFormationsFormView.htm", 0, 0, 0, 1, 1, 0},
    {30, "Specific vegetation pattern (", {}, nullptr, nullptr, "SpecificVegetationPatternsFormView.htm", 0, 0,
     0, 1, 1, 0},
    {31, "Genus (", {}, "Family", "Description", "GeneraFormView.htm", 1, 1, 0, 1, 1, 0},
    {32, "Order (", {}, "Class", "Phylum", "OrdersFormView.htm", 1, 0, 0, 0, 1, 0},
    {33, "Observatory ID: (Unique textual identifier ", {"Observatory name ("}, nullptr, "Notes",
     "ObservatoriesFormView.htm", 1, 0, 0, 0, 1, 0},
    {34, "Author: (", {}, nullptr, nullptr, "Introduction.htm", 0, 0, 0, 1, 0, 0},
    {35, "Colour: (", {}, nullptr, nullptr, "ColoursFormView.htm", 0, 0, 0, 1, 1, 0},
};

} // namespace

TEST_F(DefTermsTest, EveryPlainKindLabelsItsFieldsWithTheirSizesAndOffersItsOwnCommands)
{
    // The landscapes, kind 19, have three further edits, and these are their columns by position.
    // The other rows have at most one, whose column comes from the kind itself.
    const char* landscapeColumns[] = {"GermanTerm", "FrenchTerm", "Synonyms"};
    for (const KindForm& r : kKindForms) {
        SCOPED_TRACE(r.kind);
        const defterms::Kind* k = defterms::FindKind(r.kind);
        ASSERT_NE(k, nullptr);
        CDefTermsFormBase* v = Open(k->viewCommand);
        ASSERT_NE(v, nullptr);
        auto label = [&](int id) {
            auto* l = qobject_cast<QLabel*>(v->GetDlgItem(id));
            return l ? l->text() : QStringLiteral("<none>");
        };
        // Reads the size from the field of the open set, so labels and limits are checked against
        // the table and not against numbers repeated in the test.
        auto size = [&](const char* column) {
            return int(v->Set()->GetFieldInfo(QString::fromLatin1(column)).size);
        };
        auto withSize = [](const char* head, int n) {
            return QString::fromLatin1(head) + "up to " + QString::number(n) + " characters)";
        };
        EXPECT_EQ(label(1098), withSize(r.key, size(k->keyColumn)));
        EXPECT_EQ(qobject_cast<QLineEdit*>(v->GetDlgItem(1451))->maxLength(), size(k->keyColumn));
        // Edit and label belong together by position: 1839 with 1869, 1840 with 1872 and 1841 with
        // 1873.
        const int edits[] = {1839, 1840, 1841}, labels[] = {1869, 1872, 1873};
        for (int i = 0; i < 3; ++i) {
            auto* e = qobject_cast<QLineEdit*>(v->GetDlgItem(edits[i]));
            if (!r.edits[i]) {
                // isVisibleTo asks whether the edit would show if the form did, so the answer does
                // not depend on the main window being on screen.
                EXPECT_TRUE(!e || !e->isVisibleTo(v)) << edits[i];
                continue;
            }
            const char* column = r.kind == 19 ? landscapeColumns[i] : k->second.column;
            EXPECT_EQ(label(labels[i]), withSize(r.edits[i], size(column)));
            ASSERT_NE(e, nullptr) << edits[i];
            EXPECT_EQ(e->maxLength(), size(column));
        }
        EXPECT_EQ(label(1870), r.list ? QString::fromLatin1(r.list) : QStringLiteral("<none>"));
        EXPECT_EQ(label(1871), r.memo ? QString::fromLatin1(r.memo) : QStringLiteral("<none>"));

        EXPECT_EQ(Enabled(CDefTermsFormBase::ID_SET_FIELD_ENTRIES), r.fieldEntries);
        EXPECT_EQ(Enabled(CDefTermsFormBase::ID_COPY_CONTENTS), r.copyContents);
        EXPECT_EQ(Enabled(CDefTermsFormBase::ID_CONSECUTIVE), r.consecutive);
        EXPECT_EQ(Enabled(CDefTermsFormBase::ID_FROM_OTHER_VIEW), r.fromOtherView);
        EXPECT_EQ(Enabled(CDefTermsFormBase::ID_PREPARED), r.prepared);
        EXPECT_EQ(Enabled(CDefTermsFormBase::ID_SIMULATE), r.simulate);

        // The help folder of the tests holds no pages: the message names the page asked for.
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(CDefTermsFormBase::ID_HELP));
        // Has to stop the test here, because last() must not be called on an empty list.
        ASSERT_FALSE(host->Texts().isEmpty());
        EXPECT_TRUE(host->Texts().last().startsWith("The help page \"" + QString::fromLatin1(r.help) + "\""))
            << host->Texts().join("|").toStdString();
        // The landscapes give one message more than the other kinds. The page name is therefore
        // looked for in the last text, not the first.
        EXPECT_EQ(host->Texts().size(), r.kind == 19 ? 2 : 1);
    }
}

TEST_F(DefTermsTest, TheLandscapesFormTabsThroughTheDescriptionBeforeTheNumericalOrder)
{
    CDefTermsFormBase* v = Open(33082);
    ASSERT_NE(v, nullptr);
    QList<int> order;
    QWidget* w = v->GetDlgItem(CDefTermsFormBase::IDC_KEY);
    ASSERT_NE(w, nullptr);
    order << ControlId(w);
    // The focus chain is a ring. The loop ends after seven controls or on coming back to the key;
    // without that second exit a form with fewer controls would keep it running forever.
    while (order.size() < 7) {
        w = w->nextInFocusChain();
        if (w == v->GetDlgItem(CDefTermsFormBase::IDC_KEY))
            break;
        // The chain also holds labels and helper widgets. Those that Tab does not reach or that
        // have no control id are left out.
        if ((w->focusPolicy() & Qt::TabFocus) && ControlId(w) > 0)
            order << ControlId(w);
    }
    // The key, the three further terms, then 2085, the multi-line description, ahead of the
    // remaining two controls.
    EXPECT_EQ(order, (QList<int>{1451, 1839, 1840, 1841, 2085, 1111, 1797}));
}

TEST_F(DefTermsTest, AStoredFilterThatFindsNothingIsDroppedAndLeavesTheMarksOfNoFilter)
{
    Exec("INSERT INTO [Countries] ([Country]) VALUES ('Namibia'), ('Zambia')");
    // Both marks start as False, so the True values counted at the end can only come from dropping
    // the filter.
    Exec("UPDATE [Countries] SET [SelectionTemp]=False, [SelectionTemp_2]=False");
    Profile p;
    // The stored filter is found in two steps: this entry names another entry, and that one holds
    // the condition. Both are written before the view opens, which is when they are read.
    p.WriteString("FilterCriterion", "FilterCountriesKindOf", "FilterStandardCountries");
    p.WriteString("FilterCriterion", "FilterStandardCountries", "[Country]='Malawi'");
    CDefTermsFormBase* v = Open(33104);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Set()->m_strFilter, QString());
    // Namibia, Zambia and the default record. No Malawi was inserted, so the stored condition
    // matches none of them.
    EXPECT_EQ(v->Set()->GetRecordCount(), 3);
    EXPECT_EQ(v->FilterText(), "no filter");
    EXPECT_EQ(p.GetString("FilterCriterion", "FilterCountriesKindOf", ""), "FilterNoCountries");
    // A missing entry would return the default "x", so the check passes only if the entry was
    // really written.
    EXPECT_EQ(p.GetString("FilterCriterion", "FilterNoCountries", "x"), "");
    EXPECT_EQ(Count("Countries", "[SelectionTemp]=True AND [SelectionTemp_2]=True"), 3);
}

TEST_F(DefTermsTest, EveryPlainListShowsItsColumnsAfterTheMarksAndOpensOnlyTheFormsOfItsViewsCommands)
{
    struct ListRow {
        int kind;
        const char* caption;
        const char* columns;   // caption|field|width after the two mark columns
        const char* help;
    };
    // Captions are compared to the last blank, and the one of kind 19 ends without any. Columns
    // are separated by blanks, so the blank after "Order" in the families belongs to its caption.
    const ListRow rows[] = {
        {14, "Responsible persons (list) ", "Responsible person|[ResponsiblePerson]|300", "ResponsiblePersonsFromView.htm"},
        {15, "Field books (list) ", "Field book|[Fieldbook]|300", "FieldBooksFormView.htm"},
        {16, "Countries (list) ", "Country|[Country]|300", "CountriesFormView.htm"},
        {17, "Administration units (list) ", "Administration unit|[AdministrationUnit]|300",
         "AdministrationUnitsFormView.htm"},
        {18, "Types of plots (list) ", "Type of plot|[TypeOfPlot]|300", "TypesOfPlotsFormView.htm"},
        {19, "Landscapes (list)", "English term|[EnglishTerm]|300 German term|[GermanTerm]|300", "Introduction.htm"},
        {23, "Families (list) ", "Family|[Family]|180 Order |[Order]|180", "FamiliesFormView.htm"},
        {24, "Literature (list) ", "Code|[LiteratureCode]|200 Literatur|[LiteratureText]|500", "LiteratureFormView.htm"},
        {25, "Endemisms (list) ", "Endemism|[Endemism]|300", "EndemismFormView.htm"},
        {26, "Distributions (list) ", "Code|[DistributionCode]|100 Distributions|[DistributionText]|300",
         "DistributionsFormView.htm"},
        {27, "Substitutes (list) ", "Wrong case|[Substitute]|300 True case|[Original]|300", "SubstitutesFormView.htm"},
        {29, "Plant formations (list) ", "Plant formation|[PlantFormation]|300", "PlantFormationsFormView.htm"},
        {30, "Specific vegetation patterns (list) ", "Specific vegetation pattern|[SpecVegPattern]|300",
         "SpecificVegetationPatternsFormView.htm"},
        {31, "Genera (list) ", "Genus|[Genus]|300 Family |[Family]|300", "GeneraFormView.htm"},
        {32, "Orders (list) ", "Order|[Order]|180 Class|[Class]|180", "OrdersFormView.htm"},
        {33, "Observatories (list) ", "Observatory ID|[ObservatoryID]|180 Observatory name|[ObservatoryName]|180",
         "ObservatoriesFormView.htm"},
        {34, "Authors (list) ", "Author|[Author]|300", "Introduction.htm"},
        {35, "Colours (list) ", "Colour term|[ColourTerm]|300", "ColoursFormView.htm"},
    };
    for (const ListRow& r : rows) {
        SCOPED_TRACE(r.kind);
        CDefTermsFormBase* form = Open(defterms::FindKind(r.kind)->viewCommand);
        ASSERT_NE(form, nullptr);
        CRecordListView* list = ListOf(form);
        ASSERT_NE(list, nullptr);
        const CTableau& layout = list->m_list.m_tabLayout;
        QStringList columns;
        for (int c = 0; c <= list->m_list.m_nLastColumn; ++c)
            columns << layout.GetCellText(c, 1) + u'|' + layout.GetCellText(c, 4) + u'|'
                           + QString::number(layout.GetCellLong(c, 3));
        // For the countries the whole text is "|[SelectionTemp]|5 |[SelectionTemp_2]|5
        // Country|[Country]|300".
        EXPECT_EQ(columns.join(u' '), "|[SelectionTemp]|5 |[SelectionTemp_2]|5 " + QString::fromLatin1(r.columns));
        list->GetParentFrame()->SetActiveView(list, true);
        shelltest::Flush();
        EXPECT_EQ(list->GetParentFrame()->windowTitle(), QString::fromLatin1(r.caption));
        // New and Copy belong to the form. With the list active they must be off, even though the
        // form is open beside it.
        EXPECT_FALSE(Enabled(CDefTermsFormBase::ID_NEW));
        EXPECT_FALSE(Enabled(CDefTermsFormBase::ID_COPY));
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(CDefTermsFormBase::ID_HELP));
        ASSERT_FALSE(host->Texts().isEmpty());
        EXPECT_EQ(host->Texts().size(), r.kind == 19 ? 2 : 1);
        if (r.kind == 19) {
            EXPECT_EQ(host->Texts().first(), "Error 649854: Something to do!");
        }
        EXPECT_TRUE(host->Texts().last().startsWith("The help page \"" + QString::fromLatin1(r.help) + "\""));
        // A double click opens the form through the kind's Views command up to the substitutes.
        host->ClearMessages();
        QTest::mouseDClick(list, Qt::LeftButton, {}, QPoint(50, 40));
        shelltest::Flush();
        // The kinds up to 27 reach their form without a message. From 29 on the list reports an
        // error text and stays the active view.
        if (r.kind <= 27) {
            EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
            EXPECT_EQ(main->GetActiveView(), form);
        } else {
            EXPECT_EQ(host->Texts(), QStringList{"Error 733713: Something to do!"});
            EXPECT_EQ(main->GetActiveView(), list);
        }
    }
}

TEST_F(DefTermsTest, TheOrdersFormTracksKeyChangesMovesAndItsPosition)
{
    // The number is padded to two digits, giving O00 to O10, so the text order of the keys is also
    // their numeric order.
    for (int i = 0; i < 11; ++i)
        Exec(QString("INSERT INTO [Orders] ([Order], [Class]) VALUES ('O%1', 'Liliopsida')").arg(i, 2, 10, QChar('0')));
    CDefTermsFormBase* v = Open(33435);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetParentFrame()->windowTitle(), "Orders ");
    // At the first record First and Previous are off; at the last Next, Last and Down.
    EXPECT_FALSE(Enabled(nav::ID_RECORD_FIRST));
    EXPECT_FALSE(Enabled(nav::ID_RECORD_PREV));
    EXPECT_TRUE(Enabled(nav::ID_RECORD_NEXT));
    v->MoveBy(1);
    v->MoveBy(1);
    // The default record is first, O00 second and O01 third. Eleven orders and the default record
    // make 12.
    EXPECT_EQ(v->ShortInfo(), "12|3");
    EXPECT_EQ(v->GetParentFrame()->windowTitle(), "Orders O01");
    v->MoveBy(nav::kLast);
    EXPECT_TRUE(Enabled(nav::ID_RECORD_FIRST));
    EXPECT_FALSE(Enabled(nav::ID_RECORD_NEXT));
    EXPECT_FALSE(Enabled(nav::ID_RECORD_LAST));
    EXPECT_FALSE(Enabled(CDefTermsFormBase::ID_DOWN));

    // A click on "Selection" after a key edit clears the key-changed mark.
    GoTo(v, "O03");
    Type(v, CDefTermsFormBase::IDC_KEY, "O03x");
    EXPECT_TRUE(v->KeyChanged());
    auto* box = qobject_cast<QCheckBox*>(v->GetDlgItem(CDefTermsFormBase::IDC_SELECTION));
    ASSERT_NE(box, nullptr);
    // click() emits the same signals as a user's click, so nothing has to be sent by hand as for
    // the text edits.
    box->click();
    EXPECT_TRUE(v->IsDirty());
    EXPECT_FALSE(v->KeyChanged());
    // Page Down stays on while the form is dirty; the move itself is refused.
    EXPECT_TRUE(Enabled(CDefTermsFormBase::ID_PAGE_DOWN));
    EXPECT_FALSE(Enabled(nav::ID_RECORD_NEXT));
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(CDefTermsFormBase::ID_PAGE_DOWN));
    // The command is enabled, so the refusal has to come from its handler. The check below
    // confirms that the typed key survived the attempt.
    EXPECT_EQ(host->Texts(), QStringList{"Data changes of [Orders] arn't saved or rejected!"});
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_KEY), "O03x");
    v->OnUndo();

    // Another class marks the key as changed and shows its phylum, which is never stored.
    auto* list = qobject_cast<QComboBox*>(v->GetDlgItem(1769));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(list->findText("Anthocerotopsida"));
    // Sent by hand because setCurrentIndex alone does not emit activated.
    emit list->activated(list->currentIndex());
    // The opposite of the topic list of the landscape elements, where a choice clears this mark:
    // the class counts as a change of the key.
    EXPECT_TRUE(v->KeyChanged());
    EXPECT_EQ(Shown(v, 2085), "Anthocerotophyta");
    // The key still reads O03 while the key-changed mark is set. The save must go through and not
    // take the record for a duplicate of itself.
    ASSERT_TRUE(v->OnSave());
    EXPECT_EQ(TextOf("SELECT [Class] FROM [Orders] WHERE [Order]='O03'"), "Anthocerotopsida");
}
