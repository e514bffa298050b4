// The relevé form's tools: inventory sorts, hot-key values, species names from
// [Substitutes], relevé numbers made anew and the deletion of all shown relevés.
#include "RelevesFormFixture.h"

#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogRadioButtons.h"
#include "dialogs/DialogThreeEditFields.h"
#include "platform/Profile.h"

using namespace relevestest;
using RV = CRelevesFormView;

namespace {

QStringList InventoryNames(CRelevesFormView* view)
{
    QStringList names;
    for (int r = 1; r < view->SpeciesRows() - 1; ++r)
        names << view->SpeciesNameOfRow(r);
    return names;
}

} // namespace

TEST_F(RelevesFormTest, InventorySortsOrderTheRowsAndAreKept)
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Aristida')");
    for (const char* row : {"'Aristida', 5, '9'", "'Festuca', 7, '100'", "'Bryum', 7, '10'"})
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Birdview], [Abundance]) "
                            "VALUES ('P2', '20240601', %1)").arg(QLatin1String(row)));
    GoTo("P2", "20240601");
    struct Case {
        int command;
        const char* stored;
        QStringList order;
    };
    const Case cases[] = {
        {RV::ID_SORT_INVENTORY_NAMES, "[SpeciesName]", {"Aristida", "Bryum", "Festuca"}},
        {RV::ID_SORT_INVENTORY_COVER, "[Birdview] DESC, [SpeciesName]", {"Bryum", "Festuca", "Aristida"}},
        {RV::ID_SORT_INVENTORY_ABUNDANCE, "[Abundance] DESC, [SpeciesName]", {"Aristida", "Festuca", "Bryum"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(main->SendCommand(c.command));
        EXPECT_EQ(InventoryNames(view), c.order) << c.stored;
        EXPECT_EQ(Profile("KAVROBase").GetString("Releves", "SortCriterionInventar", "?"), QString::fromLatin1(c.stored));
    }
    ASSERT_TRUE(main->SendCommand(RV::ID_SORT_INVENTORY_NONE));
    EXPECT_EQ(Profile("KAVROBase").GetString("Releves", "SortCriterionInventar", "?"), "");
    EXPECT_EQ(InventoryNames(view).size(), 3);
}

TEST_F(RelevesFormTest, HotKeyValuesAreStoredOnlyAsNumbers)
{
    int asked = 0;
    auto answer = [&](const char* one, const char* two, const char* three) {
        host->ExpectDialog("CDialogThreeEditFields", [=, &asked](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogThreeEditFields&>(d);
            ++asked;
            dlg.m_strFieldOne = QString::fromLatin1(one);
            dlg.m_strFieldThree = QString::fromLatin1(two);   // the middle field
            dlg.m_strFieldTwo = QString::fromLatin1(three);
            return ui::Answer::Ok;
        });
    };
    answer("0.1", "0,5", "2");
    answer("0.1", "0.5", "2");
    ASSERT_TRUE(main->SendCommand(RV::ID_SET_HOTKEY_VALUES));
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_TRUE(host->Messages()[0].text.contains("'0,5' is not a number"));
    EXPECT_EQ(view->HotKeyValue(1), "0.1");
    EXPECT_EQ(view->HotKeyValue(2), "0.5");
    EXPECT_EQ(view->HotKeyValue(3), "2");
    EXPECT_EQ(Profile("KAVROBase").GetString("HotKeyValues", "ValueTwo", "?"), "0.5");
    for (const char* text : {"", ".", "1.2.3", "-1", "1e3"})
        EXPECT_FALSE(RV::IsCellNumber(QString::fromLatin1(text))) << text;
    for (const char* text : {"0", " 0.75", "12.", ".5"})
        EXPECT_TRUE(RV::IsCellNumber(QString::fromLatin1(text))) << text;

    host->ExpectDialogCancel("CDialogThreeEditFields");
    ASSERT_TRUE(main->SendCommand(RV::ID_SET_HOTKEY_VALUES));
    EXPECT_EQ(view->HotKeyValue(2), "0.5");
}

TEST_F(RelevesFormTest, SubstitutesRenameTheNamesOfThisRelevéOnly)
{
    Exec("INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Poa annua', 'Poa annua var. x')");
    Exec("INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Festuca', 'Festuca rubra')");
    // The menu asks first; Ctrl T does not.
    host->ExpectDialogCancel("CDialogInfo");
    ASSERT_TRUE(main->SendCommand(RV::ID_REFRESH_SUBSTITUTES));
    EXPECT_EQ(TextOf("SELECT COUNT(*) FROM [Species] WHERE [SpeciesName]='Poa annua'"), "2");
    ASSERT_TRUE(main->SendCommand(RV::ID_REFRESH_SUBSTITUTES_QUIET));
    // Both records of the name, a missing work name added with its parts, the other relevé untouched.
    EXPECT_EQ(TextOf("SELECT COUNT(*) FROM [Species] WHERE [SpeciesName]='Poa annua var. x'"), "2");
    EXPECT_EQ(TextOf("SELECT COUNT(*) FROM [Species] WHERE [SpeciesName]=\"Carex d'Urville\""), "1");
    EXPECT_EQ(TextOf("SELECT COUNT(*) FROM [Species] WHERE [SpeciesName]='Festuca'"), "1");
    EXPECT_EQ(TextOf("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName]='Poa annua var. x' AND [PicklistSpecies]<>0 "
                     "AND [PicklistAnimals]=0 AND [Part_1]='Poa'"),
              "1");
    EXPECT_TRUE(InventoryNames(view).contains("Poa annua var. x"));
}

TEST_F(RelevesFormTest, ConstructedRelevéNumbersAndTheDeletionOfAllShown)
{
    host->ExpectDialog("CDialogRadioButtons", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogRadioButtons&>(d);
        dlg.m_bRadio13 = 1;   // plot number only
        dlg.m_bRadio21 = 1;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(RV::ID_CONSTRUCT_RELEVE_NUMBERS));
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] FROM [Releves] WHERE [PlotNumber]='P1' AND [Date]='20240601'"), "P1");
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] FROM [Releves] WHERE [PlotNumber]='P1' AND [Date]='20250601'"),
              "P1.20250601");
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] FROM [Releves] WHERE [PlotNumber]='P2'"), "P2");

    // Cancelled: nothing changes and the filter stays.
    view->ApplyReleveFilter("[Notes]='n'");
    const QString before = Dump("Releves");
    host->ExpectDialogCancel("CDialogDeleteAll");
    ASSERT_TRUE(main->SendCommand(RV::ID_DELETE_ALL_SHOWN));
    EXPECT_EQ(Dump("Releves"), before);
    EXPECT_EQ(view->RelevesSet()->m_strFilter, "[Notes]='n'");

    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        dlg.m_strWord = "Zapnik";
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(RV::ID_DELETE_ALL_SHOWN));
    EXPECT_EQ(TextOf("SELECT COUNT(*) FROM [Releves]"), "1");
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] || '|' || [PlotNumber] || '|' || [Fieldbook] FROM [Releves]"),
              "new0000|unspecified|unknown");
    EXPECT_EQ(view->RelevesSet()->m_strFilter, "");
    EXPECT_EQ(Profile("KAVROBase").GetString("FilterCriterion", "FilterRelevesKindOf", "?"), "FilterNoReleves");
    EXPECT_EQ(Edit(RV::IDC_RELEVE_NUMBER)->text(), "new0000");
}
