// Every form of the Views menu opened as a user opens it, maximised in the main window at
// its default size and on a large screen: each caption and each field shows its whole
// text at the form's font, a number field holds both ends of its range, and a split
// frame on the large screen shows its form without scrolling sideways.
#include "NavigationFixture.h"
#include "ShellFixture.h"
#include "support/TextFit.h"
#include "testdb/TestDatabase.h"

#include "framework/DataExchange.h"
#include "framework/FormView.h"
#include "services/StammDatenFunktionen.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

namespace {

using navtest::Exec;

class FormsFitTest : public shelltest::ShellTest {
protected:
    // A plot with an ordinary number and date, its relevé, the defaults of a new plot.
    void FillFixture()
    {
        CStammDatenFunktionen::EnsureDefaultRecords();
        Exec("INSERT INTO [Plots] ([PlotNumber], [Date], [Locality], [PlotSize], [Altitude], [Inclination]) "
             "VALUES ('KV001', '20240315', 'Gobabeb', 100, 1250, 45.5)");
        Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('KV001', '20240315', "
             "'KV001.20240315')");
    }

    // The form of a Views command, opened maximised; null when none opens.
    CFormView* OpenForm(int command)
    {
        EXPECT_TRUE(main->SendCommand(command));
        shelltest::Flush();
        CMDIChildWnd* frame = main->MDIGetActive();
        if (!frame)
            return nullptr;
        frame->showMaximized();
        shelltest::Flush();
        return qobject_cast<CFormView*>(frame->GetActiveView());
    }

    // What is cut in the frame of the active view: texts, and range ends of number fields.
    QStringList CutIn(CChildFrame* frame)
    {
        QStringList cut = test::CutTexts(frame);
        for (CView* v : frame->Views()) {
            auto* form = qobject_cast<CFormView*>(v);
            if (!form || !form->Page())
                continue;
            for (const CtrlRow& row : form->Page()->Rows()) {
                auto* edit = qobject_cast<QLineEdit*>(form->GetDlgItem(row.id));
                const bool number = row.limit.kind == CtrlLimit::Kind::Int || row.limit.kind == CtrlLimit::Kind::Double;
                if (row.id <= 0 || !edit || !number || !edit->isVisible())
                    continue;
                for (double end : {row.limit.minVal, row.limit.maxVal}) {
                    const QString c = test::CutText(edit, QString::number(end, 'g', 15));
                    if (!c.isEmpty())
                        cut.push_back(c);
                }
            }
        }
        return cut;
    }

    test::TestDatabase db;
};

} // namespace

TEST_F(FormsFitTest, EveryFormShowsItsCaptionsAndFieldsWholeAtBothScreenSizes)
{
    FillFixture();
    Start(false);
    // The form commands of the Views menu and of its menu of other form views.
    const int commands[] = {32980, 33157, 32981, 33226, 33193, 33197, 33692, 33696, 33023,
                            33026, 33304, 33194, 33299, 33078, 33254};
    for (QSize size : {QSize(1024, 800), QSize(1600, 1000)}) {
        main->resize(size);
        main->show();
        for (int command : commands) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " command " << command);
            ASSERT_TRUE(main->SendCommand(command));
            shelltest::Flush();
            CChildFrame* frame = dynamic_cast<CChildFrame*>(main->MDIGetActive());
            ASSERT_NE(frame, nullptr);
            frame->showMaximized();
            shelltest::Flush();
            const QStringList cut = CutIn(frame);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
            if (const char* shots = std::getenv("KAVRO_SHOTS"))
                main->grab().save(QStringLiteral("%1/form-%2-%3.png")
                                      .arg(QString::fromLocal8Bit(shots))
                                      .arg(command)
                                      .arg(size.width()));
            frame->close();
            shelltest::Flush();
        }
    }
}

TEST_F(FormsFitTest, SplitFramesShowTheirFormWholeWhereTheWindowHasRoom)
{
    FillFixture();
    Start(false);
    main->resize(1600, 1000);
    main->show();
    // The split commands of the Views menu.
    const int commands[] = {32780, 33153, 32790, 33100, 32874, 32878, 33691, 33695, 32814,
                            33027, 33141, 33101, 34000, 33078, 33254};
    for (int command : commands) {
        SCOPED_TRACE(testing::Message() << "command " << command);
        ASSERT_TRUE(main->SendCommand(command));
        shelltest::Flush();
        CChildFrame* frame = dynamic_cast<CChildFrame*>(main->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        frame->showMaximized();
        shelltest::Flush();
        ASSERT_TRUE(frame->IsSplit());
        auto* form = qobject_cast<CFormView*>(frame->Splitter()->widget(0));
        ASSERT_NE(form, nullptr);
        // The list beside it keeps a useful part of the window; a form that leaves it that
        // part shows whole, a wider one takes the rest and scrolls.
        const QList<int> sizes = frame->Splitter()->sizes();
        const int room = sizes.value(0) + sizes.value(1);
        EXPECT_GE(sizes.value(1), 240);
        EXPECT_GE(sizes.value(0), 550);   // never below the narrowest default pane
        const int bar = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form);
        if (std::max(form->Page()->sizeHint().width(), form->Page()->minimumWidth()) + bar <= room - 240) {
            EXPECT_FALSE(form->ScrollArea()->horizontalScrollBar()->isVisible());
            EXPECT_LE(form->Page()->width(), form->ScrollArea()->viewport()->width());
        } else {
            EXPECT_EQ(sizes.value(0), room - 240);
        }
        const QStringList cut = CutIn(frame);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        if (const char* shots = std::getenv("KAVRO_SHOTS"))
            main->grab().save(QStringLiteral("%1/split-%2.png").arg(QString::fromLocal8Bit(shots)).arg(command));
        frame->close();
        shelltest::Flush();
    }
}

// Close all windows, then the start panel's Plots button, in main windows of other widths:
// each opening splits as the first opening at that width did, until the user moves the
// handle; the width the user chose then opens again.
TEST_F(FormsFitTest, AReopenedSplitFrameSplitsAsItsFirstOpening)
{
    FillFixture();
    Start(false);
    main->show();
    struct Opened {
        QList<int> sizes;
        bool scrollsSideways = false;
    };
    QSplitter* splitter = nullptr;
    const auto open = [&](QSize size) {
        main->resize(size);
        shelltest::Flush();
        EXPECT_TRUE(main->SendCommand(32780));
        shelltest::Flush();
        auto* frame = dynamic_cast<CChildFrame*>(main->MDIGetActive());
        splitter = frame ? frame->Splitter() : nullptr;
        if (!splitter)
            return Opened{};
        auto* form = qobject_cast<CFormView*>(splitter->widget(0));
        return Opened{splitter->sizes(), form && form->ScrollArea()->horizontalScrollBar()->isVisible()};
    };
    const auto closeAll = [&] {
        EXPECT_TRUE(main->SendCommand(CMainFrame::ID_CLOSE_ALL_WINDOWS));
        shelltest::Flush();
    };
    const QSize small(1024, 768), large(1600, 1000);
    const Opened first = open(small);
    ASSERT_NE(splitter, nullptr);
    closeAll();
    const Opened wide = open(large);
    EXPECT_FALSE(wide.scrollsSideways);
    closeAll();
    EXPECT_EQ(open(small).sizes, first.sizes);
    closeAll();
    EXPECT_EQ(open(large).sizes, wide.sizes);

    // The user's width.
    ASSERT_NE(splitter, nullptr);
    const int room = wide.sizes.value(0) + wide.sizes.value(1);
    splitter->setSizes({600, room - 600});
    emit splitter->splitterMoved(600, 1);
    closeAll();
    EXPECT_EQ(open(large).sizes.value(0), 600);
    closeAll();
    EXPECT_EQ(open(small).sizes.value(0), 600);
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join(u'\n').toStdString();
}

TEST_F(FormsFitTest, FieldsHoldTheLongestValuesTheyShow)
{
    FillFixture();
    Start(false);
    main->resize(1024, 800);
    main->show();
    struct Case {
        int command;   // the form command of the Views menu
        int id;
        const char* text;
    } cases[] = {
        {33157, 1970, "unknown"},            // relevé form: the plot's observatory
        {33157, 1992, "KV001.20240315"},     // relevé number
        {33157, 1986, "89.99"},              // inclination [°] / [%]
        {33157, 1985, "1000"},
        {32980, 1992, "KV001.20240315"},     // plots form: relevé number
        {32980, 1000, "KV001-A-0001"},       // plot number of 12 characters
        {32980, 1796, "-1.74550649282176"},  // inclination [%] at the lower end of its range
        {32980, 1037, "16000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << " control " << c.id);
        CFormView* form = OpenForm(c.command);
        ASSERT_NE(form, nullptr);
        QWidget* field = form->GetDlgItem(c.id);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(test::CutText(field, QString::fromLatin1(c.text)), QString());
    }
}

TEST_F(FormsFitTest, TheHabitatsFormFitsAWindowOf1024PixelsWithoutScrollingSideways)
{
    FillFixture();
    Start(false);
    main->resize(1024, 800);
    main->show();
    CFormView* form = OpenForm(33193);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->ScrollArea()->horizontalScrollBar()->isVisible());
    EXPECT_LE(form->Page()->width(), form->ScrollArea()->viewport()->width());
    // Its groups keep their order: down the first column, then down the second.
    QStringList titles;
    QList<QGroupBox*> groups = form->Page()->findChildren<QGroupBox*>();
    std::sort(groups.begin(), groups.end(), [](const QGroupBox* a, const QGroupBox* b) {
        return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
    });
    for (const QGroupBox* g : groups)
        titles << g->title();
    EXPECT_EQ(titles, (QStringList{"General data", "Biotic soil surface [%]", "Mineral soil surface [%]", "Erosion",
                                   "Soil profile", "Top soil (10cm)", "Colour, pH, conductivity", "Soil sample"}));
    // Captions with a character beyond ASCII read as they are written.
    for (const CtrlRow& row : form->Page()->Rows()) {
        if (row.id == 2083) {
            EXPECT_EQ(row.label, QStringLiteral("eConductivity 2.5 [µS/cm]"));
        }
    }
}
