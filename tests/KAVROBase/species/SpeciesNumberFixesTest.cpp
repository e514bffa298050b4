// The species form's number and attribute corrections: shifted and trimmed collection
// numbers with their specimens and the collision check, life forms from the built-in list
// and attributes from [Taxa].
#include "SpeciesFixture.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneEditField.h"

using namespace speciestest;

namespace {

void Number(const char* name, const char* number)
{
    Exec(QStringLiteral("UPDATE [Species] SET [CollectionNumber]='") + number + "' WHERE [SpeciesName]='" + name + "'");
}

QString NumberOf(const char* name)
{
    return TextOf(QStringLiteral("SELECT [CollectionNumber] FROM [Species] WHERE [SpeciesName]='") + name + "'");
}

void Shift(ui::ScriptedHost& host, const QString& value)
{
    host.ExpectDialog("CDialogOneEditField", [value](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneEditField&>(d);
        dlg.m_strValue = value;
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
}

} // namespace

TEST_F(SpeciesTest, ShiftedCollectionNumbersMoveTheirSpecimensAndACollisionChangesNothing)
{
    Number("Acacia erioloba", "1234");
    Number("Poa annua", "0012");
    Number("Poa bulbosa", "12.5");
    Number("Poa pratensis", "A12");
    Number("Stipa capensis", "0");
    Exec("INSERT INTO [Specimens] ([CollectionNumber],[ChangeDate],[SpeciesName]) VALUES ('0012','20240601','Poa annua')");
    Exec("INSERT INTO [Specimens] ([CollectionNumber],[ChangeDate],[SpeciesName],[ErroneousNumber],[Notes]) "
         "VALUES ('1234','20240601','Acacia erioloba','77','n')");
    // A number outside the filter that the shift would meet: nothing changes.
    Number("Zygophyllum simplex", "1334");
    view->SpeciesSet()->m_strFilter = "[SpeciesName]<>'Zygophyllum simplex'";
    view->SpeciesSet()->Requery();
    Shift(*host, "100");
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_SHIFT_COLLECTION_NUMBERS));
    EXPECT_EQ(host->Texts().last(), "The collection number 1234 would become 1334, which another record holds already.\n"
                                    "Nothing has been changed.");
    EXPECT_EQ(NumberOf("Acacia erioloba"), "1234");
    EXPECT_EQ(NumberOf("Poa annua"), "0012");

    // An empty entry first, then the shift.
    Number("Zygophyllum simplex", "");
    host->ClearMessages();
    Shift(*host, "");
    Shift(*host, "  ");   // blanks are no empty entry, but no number either
    Shift(*host, "100");
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_SHIFT_COLLECTION_NUMBERS));
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 4) << texts.join("|").toStdString();
    EXPECT_EQ(texts[0], "An empty value is not a valid entry!\nPlease try again.");
    EXPECT_EQ(texts[1], "The entry isn't a numeric value!\nPlease try again.");
    EXPECT_TRUE(texts[2].startsWith("Message 629543: "));
    EXPECT_EQ(texts[3], "Done");
    EXPECT_EQ(NumberOf("Acacia erioloba"), "1334");
    EXPECT_EQ(NumberOf("Poa annua"), "112");
    EXPECT_EQ(NumberOf("Poa bulbosa"), "112.5");
    EXPECT_EQ(NumberOf("Poa pratensis"), "A12");
    EXPECT_EQ(NumberOf("Stipa capensis"), "0");
    EXPECT_EQ(TextOf("SELECT [Remarks] FROM [Species] WHERE [SpeciesName]='Poa annua'"),
              "Erroneous collection number: 0012");
    EXPECT_EQ(TextOf("SELECT [ErroneousNumber] FROM [Specimens] WHERE [CollectionNumber]='112'"), "0012");
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Specimens] WHERE [CollectionNumber]='1334'"),
              "n; Erroneous collection number: 1234");
}

TEST_F(SpeciesTest, AShiftTakesTheLeadingNumberOfEveryCollectionNumber)
{
    const struct {
        const char *name, *before, *after;
    } cases[] = {
        {"Acacia erioloba", "12a", "112"},
        {"Poa annua", "7 b", "107"},
        {"Poa bulbosa", "1e3", "1100"},
        {"Poa pratensis", "5,5", "105"},
        {"Stipa capensis", "0x", "0x"},
        {"Zygophyllum simplex", "b7", "b7"},
    };
    for (const auto& c : cases)
        Number(c.name, c.before);
    Shift(*host, "100");
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_SHIFT_COLLECTION_NUMBERS));
    for (const auto& c : cases)
        EXPECT_EQ(NumberOf(c.name), c.after) << c.before;
    EXPECT_EQ(TextOf("SELECT [Remarks] FROM [Species] WHERE [SpeciesName]='Acacia erioloba'"),
              "Erroneous collection number: 12a");
    EXPECT_EQ(host->Texts().last(), "Done");

    // The shift itself is the leading number of the entry: "2,5" shifts by 2.
    Shift(*host, "2,5");
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_SHIFT_COLLECTION_NUMBERS));
    EXPECT_EQ(NumberOf("Acacia erioloba"), "114");
    EXPECT_EQ(NumberOf("Poa bulbosa"), "1102");
}

TEST_F(SpeciesTest, AttributesForAllRecordsFindTheCurrentRecordThatLeftTheFilter)
{
    Exec("INSERT INTO [Taxa] ([SpeciesName],[GrowthForm]) VALUES ('Poa annua','tuft')");
    Exec("UPDATE [Species] SET [GrowthForm]='unknown'");
    view->SpeciesSet()->m_strFilter = "[GrowthForm]='unknown'";
    view->SpeciesSet()->Requery();
    GoTo("Poa annua");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_ATTRIBUTES_FROM_TAXA_ALL));
    EXPECT_EQ(TextOf("SELECT [GrowthForm] FROM [Species] WHERE [SpeciesName]='Poa annua'"), "tuft");
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, "Poa annua");
}

TEST_F(SpeciesTest, TrimmedCollectionNumbersKeepEveryDigitAndLeaveTextsAlone)
{
    const struct {
        const char *name, *before, *after;
    } cases[] = {
        {"Acacia erioloba", "002345.10", "2345.1"},
        {"Poa annua", "000", "0"},
        {"Poa bulbosa", "A12", "A12"},
        {"Poa pratensis", "0012345.1230", "12345.123"},
        {"Stipa capensis", "12.", "12"},
    };
    for (const auto& c : cases)
        Number(c.name, c.before);
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_TRIM_COLLECTION_NUMBERS));
    for (const auto& c : cases)
        EXPECT_EQ(NumberOf(c.name), c.after) << c.before;
    EXPECT_EQ(host->Texts().last(), "Done");
}

TEST_F(SpeciesTest, LifeFormsFromTheListKeepAStoredOneWhereTheListLacksTheName)
{
    Exec("UPDATE [Species] SET [LifeForm]='G'");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_SET_LIFE_FORM));
    EXPECT_EQ(TextOf("SELECT [LifeForm] FROM [Species] WHERE [SpeciesName]='Acacia erioloba'"), "Pmes");
    EXPECT_EQ(TextOf("SELECT [LifeForm] FROM [Species] WHERE [SpeciesName]='Zygophyllum simplex'"), "G");

    // Attributes from [Taxa]: only the unknown ones are taken.
    Exec("INSERT INTO [Taxa] ([SpeciesName],[LifeForm],[GrowthForm],[LeafLengthMean]) "
         "VALUES ('Poa annua','H','tuft',12)");
    Exec("UPDATE [Species] SET [LifeForm]='Pmes',[GrowthForm]='unknown',[LeafLength]=0 WHERE [SpeciesName]='Poa annua'");
    GoTo("Poa annua");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(main->SendCommand(CSpeciesFormView::ID_ATTRIBUTES_FROM_TAXA_ONE));
    EXPECT_EQ(TextOf("SELECT [LifeForm] FROM [Species] WHERE [SpeciesName]='Poa annua'"), "Pmes");
    EXPECT_EQ(TextOf("SELECT [GrowthForm] FROM [Species] WHERE [SpeciesName]='Poa annua'"), "tuft");
    EXPECT_EQ(TextOf("SELECT [LeafLength] FROM [Species] WHERE [SpeciesName]='Poa annua'"), "12");
    EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, "Poa annua");
}
