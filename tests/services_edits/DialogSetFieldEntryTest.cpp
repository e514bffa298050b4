// The set-field-entry dialog, on screen.
#include "EditsFixture.h"

#include "dialogs/DialogSetFieldEntry.h"
#include "dialogs/LiveDialog.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The label kind decides how the value is given: 12 offers a list of terms and 13 a typed value. A
// boolean field (type 1) gets a list of true and false although its kind is 13.
struct Field {
    const char* caption;
    const char* name;
    int type;
    int labelKind;
};

// Lays the rows out as the dialog reads them: column 0 holds the caption, 1 the field name, 2 the
// type and 3 the label kind.
struct Fields {
    CTableau table;
    int count = 0;
    Fields(std::initializer_list<Field> rows)
    {
        for (const Field& f : rows) {
            table.SetCellText(count, 0, f.caption);
            table.SetCellText(count, 1, f.name);
            table.SetCellLong(count, 2, f.type);
            table.SetCellLong(count, 3, f.labelKind);
            ++count;
        }
    }
};

// Country (terms), Locality (text), Altitude (integer), Selection (boolean), Wind erosion,
// Grazing effects, Odd (label kind 15).
const Fields& TestFields()
{
    // The dialogs keep a pointer to this table, so it is static and outlives them. The tests
    // choose fields by position, from 0 for Country to 7 for Fieldbook, so a new field belongs at
    // the end.
    static const Fields fields{{"Country", "[Country]", 10, 12},       {"Locality", "[Locality]", 10, 13},
                               {"Altitude", "[Altitude]", 3, 13},      {"Selection", "[Selection]", 1, 13},
                               {"Wind erosion", "[WindErosion]", 10, 12},
                               {"Grazing effects", "[GrazingEffects]", 10, 12},
                               {"Odd", "[Odd]", 10, 15},               {"Fieldbook", "[Fieldbook]", 10, 12}};
    return fields;
}

class SetFieldEntryDialog : public edits::EditsTest {
protected:
    // Call this before the dialog is opened, since the field and term indexes set here decide what
    // it shows first.
    void Use(CDialogSetFieldEntry& d, int field, int term)
    {
        d.m_pFields = &TestFields().table;
        d.m_nFieldCount = TestFields().count;
        d.m_nFieldIndex = field;
        d.m_nTermIndex = term;
        d.m_fnFillTerms = [](QComboBox* list, dao::Recordset* terms) {
            CStammDatenFunktionen::FillComboWithTerms(list, terms, QString());
        };
    }
    // In Qt, isVisible is also false when a parent is not on screen. isHidden tells whether the
    // control itself was hidden, which is what the dialog decides.
    static bool Shown(const QWidget& root, int id) { return !test::Control<QWidget>(root, id)->isHidden(); }
    static QComboBox* List(const QWidget& root, int id) { return test::Control<QComboBox>(root, id); }
    static QStringList Items(const QComboBox* c)
    {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items;
    }
};

// Index 42 lies beyond the eight fields and 17 beyond the three terms, so both fall back to 0. The
// terms are listed in sorted order: 'Chile' comes first although 'Spain' was inserted before it.
TEST_F(SetFieldEntryDialog, OpensOnTheFirstFieldAndTermWhenTheStoredOnesAreOutOfRange)
{
    Exec("DELETE FROM [Countries] WHERE [Country]<>'unknown'");
    Exec("INSERT INTO [Countries] ([Country]) VALUES ('Spain'),('Chile')");
    CDialogSetFieldEntry d;
    Use(d, 42, 17);
    d.m_strCaption = "Set field entry";
    d.m_strLabelOne = "Choose the field";
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Set field entry");
    EXPECT_EQ(List(d, 1041)->currentText(), "Country");
    EXPECT_EQ(Items(List(d, 1044)), QStringList({"Chile", "Spain", "unknown"}));
    EXPECT_EQ(List(d, 1044)->currentIndex(), 0);
    EXPECT_EQ(d.m_nTermIndex, 0);
    EXPECT_EQ(d.m_strValue, "Chile");
    EXPECT_TRUE(Shown(d, 1044));
    EXPECT_FALSE(Shown(d, 2206));
    EXPECT_FALSE(Shown(d, 2209));
    EXPECT_FALSE(Shown(d, 9));          // no help topic
    EXPECT_TRUE(Shown(d, 2250));
    EXPECT_TRUE(test::Control<QCheckBox>(d, 2250)->isChecked());
    EXPECT_EQ(test::Control<QLabel>(d, 1461)->text(), "Choose a value");
    EXPECT_TRUE(d.m_strInfo.endsWith("At the moment a field with defined terms is selected.\n\n"
                                      "If this is the field you want please choose one of the terms in the pick list and press [OK]."));
    EXPECT_TRUE(d.m_strInfo.startsWith("This function sets a constant value in a field of your choice"));
    EXPECT_EQ(test::Control<QLabel>(d, 1098)->text(), d.m_strInfo);
    // Changing the list's index sends Qt's signal, through which the dialog updates its term index
    // and value at once, without [OK].
    List(d, 1044)->setCurrentIndex(1);
    EXPECT_EQ(d.m_nTermIndex, 1);
    EXPECT_EQ(d.m_strValue, "Spain");
}

TEST_F(SetFieldEntryDialog, NumericAndBooleanFieldsDropAppendAndPrepend)
{
    CDialogSetFieldEntry d;
    // The term index 0 means nothing for the text field Locality, so it is -1 once the dialog is
    // open.
    Use(d, 1, 0);
    d.m_bAppend = 1;
    d.m_bPrepend = 1;
    d.m_nAppendSeparatorIndex = 1;
    d.m_strHelpTopic = "SetFieldEntries.htm";
    test::Open(d);
    EXPECT_TRUE(Shown(d, 9));
    EXPECT_TRUE(Shown(d, 2206));
    EXPECT_TRUE(Shown(d, 2209));
    EXPECT_TRUE(test::Control<QCheckBox>(d, 2209)->isChecked());
    EXPECT_TRUE(Shown(d, 2211));        // ticked at opening: its separator list shows
    EXPECT_EQ(List(d, 2211)->currentText(), "space");
    EXPECT_EQ(d.m_nTermIndex, -1);

    // The change of field sets both flags to 0 as well as hiding the boxes. Hidden boxes that kept
    // their ticks would have the value appended to a number.
    List(d, 1041)->setCurrentIndex(2);  // Altitude
    EXPECT_FALSE(Shown(d, 2209));
    EXPECT_FALSE(Shown(d, 2210));
    EXPECT_FALSE(Shown(d, 2211));
    EXPECT_FALSE(Shown(d, 2213));
    EXPECT_EQ(d.m_bAppend, 0);
    EXPECT_EQ(d.m_bPrepend, 0);
    EXPECT_EQ(test::Control<QLabel>(d, 1461)->text(), "Enter a value");

    List(d, 1041)->setCurrentIndex(3);  // Selection
    EXPECT_EQ(Items(List(d, 1044)), QStringList({"true", "false"}));
    EXPECT_EQ(d.m_strValue, "true");
    List(d, 1044)->setCurrentIndex(1);
    EXPECT_EQ(d.m_strValue, "false");

    // The ticks were dropped on the way through Altitude, so coming back does not restore them.
    List(d, 1041)->setCurrentIndex(1);  // back to a text field: boxes shown, unticked
    EXPECT_TRUE(Shown(d, 2209));
    EXPECT_FALSE(test::Control<QCheckBox>(d, 2209)->isChecked());
    EXPECT_FALSE(Shown(d, 2211));
    test::Control<QLineEdit>(d, 2206)->setText("abc");
    EXPECT_EQ(d.m_nTermIndex, -1);
    EXPECT_EQ(d.m_strValue, "abc");
}

TEST_F(SetFieldEntryDialog, AppendShowsTheRememberedSeparatorAndReturnsATypedOne)
{
    CDialogSetFieldEntry d;
    Use(d, 1, 0);
    // Position 4 in the separator list is ";". It is remembered while append is off, so the list
    // stays hidden until the box is ticked and then opens on that entry.
    d.m_nAppendSeparatorIndex = 4;
    d.m_bOfferBackup = false;
    test::Open(d);
    EXPECT_FALSE(Shown(d, 2250));
    EXPECT_FALSE(Shown(d, 2211));
    test::Click(d, 2209);
    EXPECT_TRUE(Shown(d, 2211));
    EXPECT_TRUE(Shown(d, 2212));
    EXPECT_EQ(List(d, 2211)->currentText(), ";");
    List(d, 2211)->setCurrentIndex(10);
    EXPECT_EQ(d.m_nAppendSeparatorIndex, 10);
    // Typed text is not an entry of the list, so the index stays at 10. The typed separator is
    // returned as text in m_strAppendSeparator, spaces included.
    List(d, 2211)->setEditText(" - ");
    EXPECT_EQ(d.m_nAppendSeparatorIndex, 10);
    test::Click(d, 2209);
    EXPECT_FALSE(Shown(d, 2211));
    test::Click(d, 2209);
    List(d, 2211)->setEditText(" - ");
    test::Click(d, 1);
    EXPECT_EQ(d.m_bAppend, 1);
    EXPECT_EQ(d.m_strAppendSeparator, " - ");
    // The backup box was not offered in this dialog, yet the backup flag remains set.
    EXPECT_EQ(d.m_bBackup, 1);
}

// Wind erosion and Grazing effects have fixed lists, and the second lacks "extreme". An empty term
// table is no error: the list is empty, the value is "" and the index -1. Label kind 15 is
// reported, and every way to give a value is switched off.
TEST_F(SetFieldEntryDialog, FixedListsEmptyTablesAndStrangeKinds)
{
    Exec("DELETE FROM [Fieldbooks]");
    CDialogSetFieldEntry d;
    Use(d, 4, 0);
    test::Open(d);
    EXPECT_EQ(Items(List(d, 1044)), QStringList({"none", "slight", "moderate", "severe", "extreme", "unknown"}));
    List(d, 1041)->setCurrentIndex(5);
    EXPECT_EQ(Items(List(d, 1044)), QStringList({"none", "slight", "moderate", "severe", "unknown"}));
    List(d, 1041)->setCurrentIndex(7);
    EXPECT_EQ(List(d, 1044)->count(), 0);
    EXPECT_EQ(d.m_strValue, "");
    EXPECT_EQ(d.m_nTermIndex, -1);
    EXPECT_TRUE(Texts().isEmpty());
    List(d, 1041)->setCurrentIndex(6);
    EXPECT_EQ(LastText(), "Error 771896: A strange kind of value.");
    EXPECT_EQ(d.m_strValue, "");
    EXPECT_EQ(d.m_strLabelTwo, "");
    EXPECT_FALSE(d.m_bShowTermList || d.m_bShowFreeValue || d.m_bOfferAppend || d.m_bOfferPrepend);
}

} // namespace
