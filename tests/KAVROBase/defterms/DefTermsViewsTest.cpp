// Every kind's views opened from the main frame and rendered: the form of its kind's
// table with its labels and the list beside it, every control inside the window.
#include "DefTermsFixture.h"

#include "defterms/DefTermsKinds.h"
#include "dialogs/DialogInfo.h"
#include "listview/ListState.h"
#include "views/RecordNavigation.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

using namespace deftermstest;

TEST_F(DefTermsTest, EveryKindOpensFromItsViewsCommandBesideItsListAndRenders)
{
    main->resize(1400, 900);
    main->show();
    int count = 0;
    const defterms::Kind* const* kinds = defterms::AllKinds(count);
    ASSERT_EQ(count, 21);
    for (int i = 0; i < count; ++i) {
        const defterms::Kind& k = *kinds[i];
        SCOPED_TRACE(k.kind);
        CDefTermsFormBase* v = Open(k.viewCommand);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Kind(), k.kind);
        EXPECT_EQ(QString::fromLatin1(v->ClassName()),
                  k.extended ? QStringLiteral("CDefTermsExtFormView") : QStringLiteral("CDefTermsFormView"));
        EXPECT_STREQ(v->Set()->ClassName(), k.setClass);
        EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
        CRecordListView* list = ListOf(v);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(QString::fromLatin1(list->ClassName()),
                  k.extended ? QStringLiteral("CDefTermsExtListView") : QStringLiteral("CDefTermsListView"));
        EXPECT_EQ(list->m_list.m_pSet, v->Set());
        // The default record is there and shown.
        EXPECT_GE(v->Set()->GetRecordCount(), 1);
        EXPECT_FALSE(Shown(v, CDefTermsFormBase::IDC_KEY).isEmpty());
        EXPECT_TRUE(v->ShortInfo().contains(u'|'));

        v->GetParentFrame()->showMaximized();
        shelltest::Flush();
        if (const char* dir = std::getenv("KAVRO_SHOTS"))
            v->GetParentFrame()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/kind%1.png").arg(k.kind));
        CFormPage* page = v->Page();
        EXPECT_LE(page->width(), v->ScrollArea()->viewport()->width());
        for (const CtrlRow& row : page->Rows()) {
            QWidget* w = row.id > 0 ? v->GetDlgItem(row.id) : nullptr;
            if (!w || !w->isVisible())
                continue;
            const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
            EXPECT_TRUE(page->rect().contains(r)) << row.id;
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << row.id;
            }
        }
        // The key edit takes no more than its column.
        auto* key = qobject_cast<QLineEdit*>(v->GetDlgItem(CDefTermsFormBase::IDC_KEY));
        ASSERT_NE(key, nullptr);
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
    EXPECT_EQ(list->m_list.m_lRecordCount, 3);
    // A move of the form moves the list's current row with it.
    families->MoveBy(nav::kLast);
    EXPECT_EQ(list->m_list.varSelectedRow, families->Set()->GetBookmark());
    // The changed key shows in the list at once.
    GoTo(families, "Apiaceae");
    Type(families, CDefTermsFormBase::IDC_KEY, "Apiaceae s.l.");
    ASSERT_TRUE(families->OnSave());
    bool shown = false;
    for (int r = 0; r < list->m_list.m_nRowsPerPage; ++r)
        for (int c = 0; c <= list->m_list.m_nLastColumn; ++c)
            shown = shown || list->m_list.m_tabRows.GetCellText(r, c) == "Apiaceae s.l.";
    EXPECT_TRUE(shown);
    // While the form holds an edit, the list's keys leave the shared set alone.
    Type(families, CDefTermsFormBase::IDC_KEY, "edited");
    const dao::Bookmark here = families->Set()->GetBookmark();
    list->RunCommand(listcmd::ID_DOWN);
    EXPECT_EQ(families->Set()->GetBookmark(), here);
    EXPECT_EQ(Shown(families, CDefTermsFormBase::IDC_KEY), "edited");
    families->OnUndo();
    // The colours are among the defined terms of the views' menu.
    EXPECT_TRUE(Enabled(33657));
}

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
        for (int id : waiting)
            EXPECT_TRUE(Enabled(id)) << command << " " << id;
        Type(form, CDefTermsFormBase::IDC_KEY, "edited");
        for (int id : tools)
            EXPECT_EQ(Enabled(id), id == 33040) << command << " " << id;
        for (int id : waiting)
            EXPECT_FALSE(Enabled(id)) << command << " " << id;
        EXPECT_TRUE(Enabled(listcmd::ID_DOWN)) << command;
        form->OnUndo();
    }
}

TEST_F(DefTermsTest, TheExtendedListsShowTheirColumnsOpenOnlyLandscapeElementsAndDeleteUnusedTerms)
{
    struct Row {
        int command;
        const char* caption;
        bool opens;
    };
    for (Row r : {Row{33254, "Landscape elements (list) ", true}, Row{33256, "Smallscale elements (list) ", false},
                  Row{33258, "Slope elements (list) ", false}}) {
        SCOPED_TRACE(r.command);
        CDefTermsFormBase* form = Open(r.command);
        ASSERT_NE(form, nullptr);
        CRecordListView* list = ListOf(form);
        ASSERT_NE(list, nullptr);
        const ListState& s = list->m_list;
        QStringList layout;
        for (int c = 0; c <= s.m_nLastColumn; ++c)
            layout << s.m_tabLayout.GetCellText(c, kSlotCaption) + u'/'
                          + QString::number(s.m_tabLayout.GetCellLong(c, kSlotWidth)) + u'/'
                          + s.m_tabLayout.GetCellText(c, kSlotField);
        EXPECT_EQ(layout.join(u'|'), "/5/[SelectionTemp]|/5/[SelectionTemp_2]|English term/300/[EnglishTerm]|"
                                     "German term/300/[GermanTerm]|French term/300/[FrenchTerm]|"
                                     "Description/300/[ShortDescription]");
        list->GetParentFrame()->SetActiveView(list, true);
        EXPECT_EQ(list->GetParentFrame()->windowTitle(), r.caption);
        EXPECT_FALSE(Enabled(33660));   // no help of its own
        host->ClearMessages();
        const QPoint p(20, 30);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, p, list->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(list, &dbl);
        EXPECT_EQ(host->Texts(), r.opens ? QStringList() : QStringList{"Error 733913: Something to do!"});
        list->GetParentFrame()->SetActiveView(list, true);
        ASSERT_TRUE(main->SendCommand(33051));
        EXPECT_EQ(main->GetActiveView(), form);
    }
    // Delete from the list: a term a plot uses stays (the use is told), an unused one goes.
    Exec("INSERT INTO [SlopeElements] ([EnglishTerm]) VALUES ('Gully'), ('Ridge')");
    Exec("INSERT INTO [Plots] ([PlotNumber], [SlopeEl_ETerm]) VALUES ('P1', 'Gully')");
    CDefTermsFormBase* form = Open(33258);
    ASSERT_NE(form, nullptr);
    form->Set()->Requery();
    CRecordListView* list = ListOf(form);
    ASSERT_NE(list, nullptr);
    for (const char* term : {"Gully", "Ridge"}) {
        ASSERT_TRUE(form->Set()->FindFirst(QStringLiteral("[EnglishTerm]='%1'").arg(term)));
        list->m_list.varSelectedRow = form->Set()->GetBookmark();
        list->GetParentFrame()->SetActiveView(list, true);
        QString told;
        if (QLatin1String(term) == QLatin1String("Gully"))
            host->ExpectDialog("CDialogInfo", [&](ui::DialogBase& b) {
                told = static_cast<CDialogInfo&>(b).m_strInfo;
                return ui::Answer::Ok;
            });
        ASSERT_TRUE(main->SendCommand(32809));
        EXPECT_EQ(told.startsWith("In [Plots] exits at least one record"), QLatin1String(term) == QLatin1String("Gully"));
    }
    EXPECT_EQ(TextOf("SELECT group_concat([EnglishTerm], '|') FROM (SELECT [EnglishTerm] FROM [SlopeElements] "
                     "ORDER BY [EnglishTerm])"),
              "Gully|unknown");
}

namespace {

// Term tables without a record in a file the user may not write: the forms cannot give
// them their default record.
class EmptyTermsReadOnlyTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        Exec("DELETE FROM [SlopeElements]");
        Exec("DELETE FROM [Colours]");
        QFile::setPermissions(db.Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        Start(false);
        host->ClearMessages();
    }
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
    EXPECT_EQ(host->Texts(), QStringList{"Error 592876: no record"});
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(33657));
    shelltest::Flush();
    EXPECT_EQ(host->Texts(), QStringList{"under construction!"});
    EXPECT_EQ(Count("Colours"), 0);
}
