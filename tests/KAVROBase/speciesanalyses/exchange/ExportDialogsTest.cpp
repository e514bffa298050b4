// The cover translation pattern and the dynamic column dialog through the scripted host.
#include "ExchangeFixture.h"

#include "speciesanalyses/exchange/DialogCoverTransPattern.h"
#include "speciesanalyses/exchange/DialogDynamicColumnDef.h"

#include "app/KAVROBaseApp.h"
#include "platform/Profile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

using namespace exchangetest32;
using namespace speciesanalyses;
using speciestest::Count;
using speciestest::TextOf;

namespace {

Profile AppProfile() { return Profile(CKAVROBaseApp::kProgramName); }

using ExportDialogsTest = SpeciesExchangeTest;

QString Pattern()
{
    return TextOf("SELECT group_concat([CoverValueOriginal] || '>' || [CoverValueToUse], ' ') FROM "
                  "(SELECT * FROM [CoverTranslation] ORDER BY [CoverValueOriginal])");
}

} // namespace

TEST_F(ExportDialogsTest, CoverPatternReadsEveryEditAtOkInOneRewrite)
{
    Exec("INSERT INTO [CoverTranslation] ([CoverValueOriginal],[CoverValueToUse]) VALUES (5,3),(0.12345,1)");
    // The exports and lists wait for unsaved changes; the pattern and the sPlot list are
    // offered always.
    view->SetModified(true);
    EXPECT_FALSE(Enabled(ID_EXPORT_CORNELL));
    EXPECT_FALSE(Enabled(ID_IMPORT_EXCEL));
    EXPECT_FALSE(Enabled(ID_LIST_DOUBLETS));
    EXPECT_TRUE(Enabled(ID_COVER_TRANSLATION_PATTERN));
    EXPECT_TRUE(Enabled(ID_LIST_SPLOT));
    view->SetModified(false);
    EXPECT_TRUE(Enabled(ID_EXPORT_CORNELL));
    host->ExpectDialog("CDialogCoverTransPattern", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogCoverTransPattern&>(d);
        EXPECT_EQ(dlg.m_nPairs, 2);
        // Loaded in ascending order; OK waits for the first change.
        EXPECT_EQ(dlg.OriginalEdit(1)->text(), "0.123");
        EXPECT_EQ(dlg.TranslatedEdit(2)->text(), "3");
        EXPECT_FALSE(dlg.OkButton()->isEnabled());
        dlg.OnAddValue();
        EXPECT_TRUE(dlg.OkButton()->isEnabled());
        // Typed and left: shown in the pair's format.
        dlg.OriginalEdit(3)->setText("0,5");
        dlg.OnOriginalKillFocus(3);
        EXPECT_EQ(dlg.OriginalEdit(3)->text(), "0.500");
        // Typed and confirmed with Enter, the focus never left: still taken at OK.
        dlg.TranslatedEdit(3)->setText("2.50");
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(ID_COVER_TRANSLATION_PATTERN));
    // The untouched first pair keeps its exact value.
    EXPECT_EQ(Pattern(), "0.12345>1.0 0.5>2.5 5.0>3.0");
    // Cancel leaves the table alone.
    host->ExpectDialog("CDialogCoverTransPattern", [](ui::DialogBase& d) {
        static_cast<CDialogCoverTransPattern&>(d).OnRemoveValue();
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(main->SendCommand(ID_COVER_TRANSLATION_PATTERN));
    EXPECT_EQ(Count("CoverTranslation", "1=1"), 3);
}

TEST_F(ExportDialogsTest, CoverPatternGrowsInColumnsOfTwenty)
{
    for (int i = 0; i < 21; ++i)
        Exec(QStringLiteral("INSERT INTO [CoverTranslation] ([CoverValueOriginal],[CoverValueToUse]) VALUES (%1,%1)")
                 .arg(i));
    CDialogCoverTransPattern dlg;
    dlg.RunInit();
    EXPECT_EQ(dlg.m_nPairs, 21);
    EXPECT_EQ(dlg.m_nColumns, 2);
    EXPECT_EQ(dlg.LabelColumns(), 1);
    const QSize grown = dlg.size();
    for (int i = 0; i < 20; ++i)
        dlg.OnAddValue();
    EXPECT_EQ(dlg.size(), QSize(grown.width() + 160, grown.height()));   // the 41st pair opens a third column
    for (int i = 0; i < 20; ++i)
        dlg.OnRemoveValue();
    EXPECT_EQ(dlg.size(), grown);
    dlg.OnRemoveValue();   // the only pair of the second column
    EXPECT_EQ(dlg.LabelColumns(), 0);
    EXPECT_EQ(dlg.size(), grown);
    dlg.OnRemoveValue();
    EXPECT_EQ(dlg.size(), QSize(grown.width(), grown.height() - 21));
}

TEST_F(ExportDialogsTest, CoverPatternOfAnEmptyTableWaitsForAChange)
{
    CDialogCoverTransPattern dlg;
    dlg.RunInit();
    EXPECT_EQ(dlg.windowTitle(), "Set cover translation pattern");
    EXPECT_EQ(dlg.m_strInfo,
              "Set translation pattern for export of cover values to 'Juice'.\n"
              "Enter an interval of cover values into the left edit field (Original values). For example:\n"
              "'0.000'   means  'from 0.0% to 0.1%',\n'0.100'   means  'from 0.1% to 0.5%',\n"
              "'0.500'   means  'from 0.5% to the next value', and so on.\n\n"
              "Enter a number as alias of the cover interval into the right edit field (Translated values). "
              "For example:\n'1' as alias of '0.010',\n'2' as alias of '0.100', and so on.\n\n"
              "Add or remove pairs of edit fields by according buttons.");
    EXPECT_EQ(dlg.m_nPairs, 0);
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    const QSize size = dlg.size();
    dlg.OnRemoveValue();   // no pair: nothing happens
    EXPECT_EQ(dlg.size(), size);
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    dlg.OnAddValue();
    EXPECT_EQ(dlg.size(), QSize(size.width(), size.height() + 21));
    // Text that is no number becomes 0.
    dlg.OriginalEdit(1)->setText("abc");
    dlg.OnOriginalKillFocus(1);
    EXPECT_EQ(dlg.OriginalEdit(1)->text(), "0.000");
    dlg.TranslatedEdit(1)->setText("x");
    dlg.OnTranslatedKillFocus(1);
    EXPECT_EQ(dlg.TranslatedEdit(1)->text(), "0");
}

TEST_F(ExportDialogsTest, DynamicColumnsKeepPositions)
{
    CDialogDynamicColumnDef dlg;
    dlg.m_strSection = "DlgColConseSP";
    dlg.m_strOfferedTables = {"Species", "Plots", "Releves", "Genera", "Families", "Orders", "Taxa", "Specimens"};
    dlg.m_bPreviewAllowed = true;
    dlg.RunInit();
    EXPECT_EQ(dlg.windowTitle(), "List selected fields");
    EXPECT_EQ(dlg.m_bPreview, 1);
    // One row: the first offered table, its first field and that field's width.
    EXPECT_EQ(dlg.m_nRows, 1);
    EXPECT_EQ(dlg.TableList(1)->currentText(), "Species");
    EXPECT_EQ(dlg.TableList(1)->itemText(0), "irrelevant");
    EXPECT_EQ(dlg.FieldList(1)->currentIndex(), 0);
    EXPECT_FALSE(dlg.WidthEdit(1)->text().isEmpty());
    EXPECT_FALSE(dlg.HelpButton()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.m_strHeader, "File description");
    // A width takes digits only, as many as typed.
    const QValidator* digits = dlg.WidthEdit(1)->validator();
    ASSERT_NE(digits, nullptr);
    const std::pair<const char*, QValidator::State> widths[] = {
        {"123456", QValidator::Acceptable}, {"+5", QValidator::Invalid}, {"-1", QValidator::Invalid},
        {"1,200", QValidator::Invalid},     {"1.5", QValidator::Invalid}, {"a", QValidator::Invalid},
    };
    for (const auto& [typed, state] : widths) {
        QString text = QString::fromLatin1(typed);
        int at = 0;
        EXPECT_EQ(digits->validate(text, at), state) << typed;
    }
    const int height = dlg.height();
    dlg.OnRemoveField();   // never below one row
    EXPECT_EQ(dlg.m_nRows, 1);
    EXPECT_EQ(dlg.height(), height);
    // A row added after a removal starts like any new row.
    dlg.OnAddField();
    dlg.ChooseTable(2, 3);
    dlg.OnRemoveField();
    for (int i = 0; i < 9; ++i)
        dlg.OnAddField();
    EXPECT_EQ(dlg.TableList(2)->currentText(), "Species");
    EXPECT_EQ(dlg.FieldList(2)->currentIndex(), 0);
    EXPECT_EQ(dlg.height(), height + 9 * 25);
    dlg.ChooseTable(10, 0);
    EXPECT_FALSE(dlg.FieldList(10)->isEnabled());
    EXPECT_EQ(dlg.FieldList(10)->currentText(), "irrelevant");
    dlg.ChooseTable(2, 2);
    dlg.ChooseField(2, 1);
    dlg.TypeWidth(2, "17");
    ASSERT_TRUE(dlg.RunOk());
    Profile profile = AppProfile();
    EXPECT_EQ(profile.GetInt("DlgColConseSP", "FieldsCount", 0), 10);
    EXPECT_EQ(profile.GetInt("DlgColConseSP", "Table10", -1), 0);
    EXPECT_EQ(profile.GetInt("DlgColConseSP", "Table02", -1), 2);
    EXPECT_EQ(profile.GetInt("DlgColConseSP", "Field02", -1), 1);
    // Reopened: the stored width overrides the catalog's; a position beyond its list
    // takes the last entry.
    profile.WriteInt("DlgColConseSP", "Table03", 99);
    CDialogDynamicColumnDef again;
    again.m_strSection = "DlgColConseSP";
    again.m_strOfferedTables = dlg.m_strOfferedTables;
    again.RunInit();
    EXPECT_EQ(again.m_nRows, 10);
    EXPECT_EQ(again.TableList(2)->currentText(), "Plots");
    EXPECT_EQ(again.WidthEdit(2)->text(), "17");
    EXPECT_EQ(again.TableList(3)->currentText(), "Specimens");
    again.OnRemoveField();
    EXPECT_EQ(again.m_nRows, 9);
}
