// The export option dialogs rendered offscreen at their opening size: every control lies
// inside the window and no caption is cut.
#include "ExchangeFixture.h"

#include "exchange/DialogColumnDef.h"
#include "exchange/DialogCornell.h"
#include "exchange/DialogCoverTransPattern.h"
#include "exchange/DialogDynamicColumnDef.h"
#include "exchange/DialogTVExport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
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
    dlg.hide();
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
