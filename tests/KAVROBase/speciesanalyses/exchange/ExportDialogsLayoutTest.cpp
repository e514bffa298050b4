// The export option dialogs rendered offscreen at their opening size: every control lies
// inside the window and no caption is cut.
#include "ExchangeFixture.h"

#include "speciesanalyses/exchange/DialogColumnDef.h"
#include "speciesanalyses/exchange/DialogCornell.h"
#include "speciesanalyses/exchange/DialogCoverTransPattern.h"
#include "speciesanalyses/exchange/DialogDynamicColumnDef.h"
#include "speciesanalyses/exchange/DialogTVExport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>

#include <memory>

using namespace exchangetest32;

namespace {

int Needed(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* b = qobject_cast<const QCheckBox*>(w))
        return fm.horizontalAdvance(b->text()) + 20;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return fm.horizontalAdvance(b->text()) + 8;
    if (auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap())
        return fm.horizontalAdvance(l->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return fm.horizontalAdvance(g->title()) + 12;
    return 0;
}

bool Overlap(const QRect& a, const QRect& b)
{
    const QRect both = a & b;
    return both.width() > 2 && both.height() > 2;
}

void ExpectFits(ui::DialogBase& dlg, const char* name)
{
    dlg.RunInit();
    dlg.show();
    shelltest::Flush();
    if (const char* shot = std::getenv("KAVRO_SHOT"))
        dlg.grab().save(QString::fromLocal8Bit(shot) + "-" + name + ".png");
    const QRect inside(QPoint(0, 0), dlg.size());
    for (QWidget* w : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        EXPECT_TRUE(inside.contains(w->geometry())) << name << " " << w->metaObject()->className() << " "
                                                    << w->objectName().toStdString();
        EXPECT_LE(Needed(w), w->width()) << name << " " << w->metaObject()->className() << " "
                                         << w->objectName().toStdString();
    }
    // No two controls overlap by more than the rounding of dialog units (a group frame
    // holds its controls, it overlaps none).
    QList<QWidget*> controls;
    for (QWidget* w : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !qobject_cast<QGroupBox*>(w))
            controls << w;
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(controls[i]->geometry(), controls[j]->geometry()))
                << name << " " << controls[i]->metaObject()->className() << " " << controls[i]->objectName().toStdString()
                << " / " << controls[j]->metaObject()->className() << " " << controls[j]->objectName().toStdString();
    dlg.hide();
}

// The row of the dialog's picture where a group's frame has its top line: the first row
// near the group's top that is drawn across most of the group's width.
int FrameTopLine(const QImage& picture, const QRect& group, const QColor& face)
{
    for (int y = group.top(); y < group.top() + 24 && y < picture.height(); ++y) {
        int drawn = 0;
        for (int x = group.left(); x <= group.right(); ++x)
            drawn += picture.pixelColor(x, y) != face ? 1 : 0;
        if (drawn > group.width() * 3 / 4)
            return y;
    }
    return -1;
}

} // namespace

TEST_F(SpeciesExchangeTest, ExportDialogsFitTheirControlsAndCaptions)
{
    Exec("INSERT INTO [CoverTranslation] ([CoverValueOriginal],[CoverValueToUse]) VALUES (0,1),(0.1,2)");
    CDialogCornell cornell;
    cornell.m_strInfo = "The function will write the data\nyou see in the current filter\n"
                        "in an export file in the cornell condensed format.\n\nDo you want this now?\n";
    cornell.m_strTextFieldOne = "Digits for plotnumber";
    cornell.m_strTextFieldTwo = "Digits for plotnumber-date-constellation (6 for Juice, 8 else)";
    cornell.m_strTextFieldFour = "character(s) will be cut.";
    cornell.m_strRadio1 = "Format e.g. Twinspan, Megatab";
    cornell.m_strRadio2 = "Format e.g. Canoco";
    cornell.m_strRadio3 = "Format e.g. Juice 7.0.17";
    cornell.m_strHelpTopic = "CornellCondensedFormat.htm";
    cornell.m_strMask = "P1";
    cornell.m_nFieldOne = 4;
    cornell.m_nFieldTwo = 8;
    ExpectFits(cornell, "Cornell");
    {
        // The buttons and fields inside a group frame lie below its top line.
        cornell.show();
        shelltest::Flush();
        const QImage picture = cornell.grab().toImage();
        const QColor face = cornell.palette().color(QPalette::Window);
        const QList<QGroupBox*> groups = cornell.findChildren<QGroupBox*>();
        EXPECT_EQ(groups.size(), 3);
        for (QGroupBox* g : groups) {
            const int line = FrameTopLine(picture, g->geometry(), face);
            ASSERT_GE(line, 0) << g->title().toStdString();
            for (QWidget* w : cornell.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w == g || !w->isVisible() || !g->geometry().contains(w->geometry().center()))
                    continue;
                EXPECT_GT(w->y(), line) << g->title().toStdString() << " " << w->metaObject()->className() << " "
                                        << w->objectName().toStdString();
            }
        }
        cornell.hide();
    }
    CDialogColumnDef columns;
    columns.m_strSection = "DialogColumnDefForCanoco";
    columns.m_strOfferedTables = {"Plots", "Habitats", "", "", ""};
    ExpectFits(columns, "ColumnDef");
    CDialogDynamicColumnDef dynamic;
    dynamic.m_strSection = "DlgColConseSP";
    dynamic.m_strOfferedTables = {"Species", "Plots", "Releves", "Genera"};
    ExpectFits(dynamic, "DynamicColumnDef");
    CDialogCoverTransPattern pattern;
    ExpectFits(pattern, "CoverTransPattern");
    CDialogTVExport turboveg;
    ExpectFits(turboveg, "TVExport");
}
