// The species form's name corrections: replacing a name behind the confirmation word, a
// key clash that changes nothing, invalid names, names equal to their field names, empty
// field names and the compiled pick list.
#include "SpeciesFixture.h"

#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "tableau/Tableau.h"

#include <QLabel>

using namespace speciestest;

namespace {

int IndexOf(const CTableau* items, int count, const QString& name)
{
    for (int i = 0; i < count; ++i)
        if (items->GetCellText(i, 0) == name)
            return i;
    return -1;
}

void Pick(ui::ScriptedHost& host, const QString& from, const QString& to)
{
    host.ExpectDialog("CDialogTwoComboBoxes", [from, to](ui::DialogBase& d) {
        auto& pick = static_cast<CDialogTwoComboBoxes&>(d);
        pick.m_nSelectionOne = IndexOf(pick.m_pItemsOne, pick.m_nItemsOne, from);
        pick.m_nSelectionTwo = IndexOf(pick.m_pItemsTwo, pick.m_nItemsTwo, to);
        pick.m_bPreview = 0;
        return ui::Answer::Ok;
    });
}

void Word(ui::ScriptedHost& host, const QString& word)
{
    host.ExpectDialog("CDialogOnePassWord", [word](ui::DialogBase& d) {
        static_cast<CDialogOnePassWord&>(d).m_strWord = word;
        return ui::Answer::Ok;
    });
}

} // namespace

TEST_F(SpeciesTest, ReplacingASpeciesNameAsksTheWordAndAClashWithTheKeyChangesNothing)
{
    // The same name twice, then a name that relevé P1 holds already; a wrong word first.
    Pick(*host, "Poa annua", "Poa annua");
    Pick(*host, "Poa annua", "Stipa capensis");
    Word(*host, "swivorn");
    Word(*host, "Swivorn");
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_REPLACE_SPECIES_NAME));
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
    EXPECT_EQ(texts[0], "There is nothing to do!\nThe terms must be different.");
    EXPECT_EQ(texts[1], "The password is wrong. Please try again. Type in 'Swivorn'.");
    EXPECT_EQ(texts[2], "The species name cannot be replaced.\nThe record of plot number P1, date 20240601 and "
                        "species name Stipa capensis exists already.\nNothing has been changed.");
    EXPECT_EQ(Count("Species", "[SpeciesName]='Poa annua'"), 1);
    EXPECT_EQ(Count("Species", "[SpeciesName]='Stipa capensis'"), 1);

    // Relevé P2 lacks the name: its record takes it; the filter bounds the change.
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P2','20240602','R3')");
    AddSpecies("P2", "20240602", "Poa bulbosa");
    view->SpeciesSet()->m_strFilter = "[Date]='20240601'";
    view->SpeciesSet()->Requery();
    host->ClearMessages();
    Pick(*host, "Poa bulbosa", "Poa annua");
    Word(*host, "Swivorn");
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_REPLACE_SPECIES_NAME));
    EXPECT_EQ(host->Texts().last(), "Done");
    EXPECT_EQ(Count("Species", "[PlotNumber]='P2' AND [Date]='20240601' AND [SpeciesName]='Poa annua'"), 1);
    EXPECT_EQ(Count("Species", "[PlotNumber]='P2' AND [Date]='20240602' AND [SpeciesName]='Poa bulbosa'"), 1);
}

TEST_F(SpeciesTest, InvalidNamesAndNamesEqualToTheirFieldNamesAreShownByTheirTemporaryMarks)
{
    AddSpecies("P1", "20240601", "Acacia cf erioloba");
    AddSpecies("P1", "20240601", "Poa");
    AddSpecies("P1", "20240601", "Acacia cf. tortilis");
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_CHECK_INVALID_NAMES));
    EXPECT_EQ(Count("Species", "[SelectionTemp]=True"), 2);
    EXPECT_EQ(Count("Species", "[SelectionTemp]=True AND [SpeciesName] IN ('Acacia cf erioloba','Poa')"), 2);
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "[SelectionTemp]");
    EXPECT_EQ(host->Texts().last(), "There are several invalid species names.\n"
                                    "All the records you see, have invalid species names.\nDone");

    // The field name is compared with the name as a text: letter case aside, wildcards and
    // brackets are characters like any other.
    const struct {
        const char* name;
        const char* fieldName;
        bool marked;
    } cases[] = {
        {"Acacia erioloba", "Acacia*", false},      {"Poa annua", "Poa ann?a", false},
        {"Stipa capensis", "Stipa [c]apensis", false}, {"Poa bulbosa", "poa BULBOSA", true},
        {"Poa pratensis", "Poa pratensis", true},   {"Zygophyllum simplex", "Zygophyllum", false},
    };
    Exec("UPDATE [Species] SET [FieldName]='x'");
    for (const auto& c : cases)
        Exec(QStringLiteral("UPDATE [Species] SET [FieldName]='%1' WHERE [SpeciesName]='%2'")
                 .arg(QLatin1String(c.fieldName), QLatin1String(c.name)));
    view->SpeciesSet()->m_strFilter = "[PlotNumber]='P1' OR [PlotNumber]='P2'";
    view->SpeciesSet()->Requery();
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_NAME_EQUALS_FIELD_NAME));
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "([PlotNumber]='P1' OR [PlotNumber]='P2') AND SelectionTemp");
    for (const auto& c : cases)
        EXPECT_EQ(Count("Species", QStringLiteral("[SelectionTemp]=True AND [SpeciesName]='%1'").arg(QLatin1String(c.name))),
                  c.marked ? 1 : 0)
            << c.fieldName;
    EXPECT_EQ(view->SpeciesSet()->GetRecordCount(), 2);
    EXPECT_TRUE(view->HeaderBar().filterInfo->text().startsWith(
        "Specials: Species.Species name=Species.Field name AND "));
}

TEST_F(SpeciesTest, EmptyFieldNamesTakeTheNameAndThePickListKeepsTheFiltersNames)
{
    Exec("UPDATE [Species] SET [FieldName]='' WHERE [SpeciesName]='Poa annua'");
    Exec("UPDATE [Species] SET [FieldName]=NULL WHERE [SpeciesName]='Poa bulbosa'");
    Exec("UPDATE [Species] SET [FieldName]='  ' WHERE [SpeciesName]='Stipa capensis'");
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_FILL_EMPTY_FIELD_NAMES));
    EXPECT_EQ(TextOf("SELECT [FieldName] FROM [Species] WHERE [SpeciesName]='Poa annua'"), "Poa annua");
    EXPECT_EQ(TextOf("SELECT [FieldName] FROM [Species] WHERE [SpeciesName]='Poa bulbosa'"), "Poa bulbosa");
    EXPECT_EQ(TextOf("SELECT [FieldName] FROM [Species] WHERE [SpeciesName]='Stipa capensis'"), "  ");
    EXPECT_EQ(host->Texts().last(), "Done");

    view->SpeciesSet()->m_strFilter = "[PlotNumber]='P2'";
    view->SpeciesSet()->Requery();
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_COMPILE_PICK_LIST));
    EXPECT_EQ(Count("WorkNames", "[PicklistSpecies]=True"), 3);
    EXPECT_EQ(Count("WorkNames", "[PicklistSpecies]=True AND [SpeciesName] IN "
                                 "('Poa bulbosa','Poa pratensis','Zygophyllum simplex')"),
              3);
    EXPECT_EQ(host->Texts().last(), "Done");
}
