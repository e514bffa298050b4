// The copy-content, substitution, cross-table definition and species-choice dialogs.
#include "dialogs/CrossQueryDialog.h"
#include "dialogs/DialogCopyContent.h"
#include "dialogs/DialogCrossTableDef.h"
#include "dialogs/DialogSelect.h"
#include "dialogs/DialogSubstitution.h"
#include "dialogs/LiveDialog.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "tableau/Tableau.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHelpEvent>
#include <QSpinBox>
#include <QTest>

namespace {

// Captions with label kind and type class: a text, a number, a yes/no, a coded and a key field.
struct Targets {
    CTableau table;
    // Serves as the write position while the table is filled and afterwards as the row count
    // handed to the dialogs, here 5.
    int rows = 0;
    Targets()
    {
        // Locality and Country share type class 6 and differ only in the label kind, 13 against
        // 12. A dialog that looked at the type class alone would wrongly offer append and prepend
        // for Country.
        const struct {
            const char* caption;
            int labelKind;
            int typeClass;
        } rows_[] = {{"Locality", 13, 6}, {"Plot size", 13, 4}, {"Selection", 13, 9}, {"Country", 12, 6}, {"Plot number", 14, 6}};
        for (const auto& r : rows_) {
            table.SetCellText(rows, 0, r.caption);
            table.SetCellLong(rows, 10, r.labelKind);
            table.SetCellLong(rows, 11, r.typeClass);
            ++rows;
        }
    }
};

// Qt reports a widget as visible only if its parents are shown too, so the dialog must have been
// opened before this is asked.
bool Shown(const QWidget& d, int id) { return test::Control<QWidget>(d, id)->isVisible(); }

} // namespace

TEST(DialogCopyContent, TargetKindDecidesAppendAndPrepend)
{
    test::ScopedTestProfile profile;
    // The dialog holds a plain pointer to this table. Being declared first, the table is destroyed
    // after the dialog.
    Targets t;
    CDialogCopyContent d;
    d.m_pTableauFrom = &t.table;
    d.m_nRowsFrom = t.rows;
    d.m_pTableauTo = &t.table;
    d.m_nRowsTo = t.rows;
    d.m_strCaption = "Copy contents";
    d.m_nIndexTo = 0;
    // The indexes count from zero in the separator lists. Entry 4 is the semicolon, which appears
    // as soon as append is switched on.
    d.m_nSeparatorAppendIndex = 4;
    d.m_nSeparatorPrependIndex = 10;
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Copy contents");
    EXPECT_FALSE(Shown(d, 9));        // no help topic
    EXPECT_TRUE(Shown(d, 2250));
    // A text target offers both switches; a separator list shows only while its switch is on.
    EXPECT_TRUE(Shown(d, 2209));
    EXPECT_TRUE(Shown(d, 2210));
    EXPECT_FALSE(Shown(d, 2211));
    EXPECT_FALSE(Shown(d, 2213));
    // Switching append on reveals its own separator list only; the list for prepend depends on the
    // other switch.
    test::Click(d, 2209);
    EXPECT_TRUE(Shown(d, 2211));
    EXPECT_EQ(test::Control<QComboBox>(d, 2211)->currentText(), ";");
    EXPECT_FALSE(Shown(d, 2213));

    // Number, yes/no, coded and key targets clear and hide both.
    auto* to = test::Control<QComboBox>(d, 1044);
    // Each round goes back to the text target first, because only there is the prepend switch
    // shown and can be clicked on. The move to the other row must then clear it. In the first
    // round append is still on from the click above, so both switches are tested there.
    for (int row : {1, 2, 3, 4}) {
        to->setCurrentIndex(0);
        test::Click(d, 2210);
        to->setCurrentIndex(row);
        EXPECT_FALSE(Shown(d, 2209)) << row;
        EXPECT_FALSE(Shown(d, 2210)) << row;
        EXPECT_FALSE(Shown(d, 2211)) << row;
        EXPECT_FALSE(Shown(d, 2213)) << row;
    }
    // The dialog is closed on the last target of the loop, so index 4 and the caption of that row
    // come back, with both switches off.
    test::Click(d, 1);
    EXPECT_EQ(d.m_bAppend, 0);
    EXPECT_EQ(d.m_bPrepend, 0);
    EXPECT_EQ(d.m_nIndexTo, 4);
    EXPECT_EQ(d.m_strTargetCaption, "Plot number");
}

TEST(DialogCopyContent, SeparatorsBackupAndMissingLists)
{
    test::ScopedTestProfile profile;
    Targets t;
    CDialogCopyContent d;
    d.m_pTableauFrom = &t.table;
    d.m_nRowsFrom = t.rows;
    d.m_pTableauTo = &t.table;
    d.m_nRowsTo = t.rows;
    d.m_nIndexFrom = 1;
    d.m_nIndexTo = 0;
    // Both switches are on before the dialog opens, so their separator lists must be visible at
    // once, without a click.
    d.m_bAppend = 1;
    d.m_bPrepend = 1;
    // The last valid index, as the list has 11 entries.
    d.m_nSeparatorPrependIndex = 10;
    d.m_bShowBackup = false;
    d.m_strHelpTopic = "CopyContents.htm";
    test::Open(d);
    EXPECT_FALSE(Shown(d, 2250));
    EXPECT_TRUE(Shown(d, 9));
    EXPECT_TRUE(Shown(d, 2211));
    EXPECT_TRUE(Shown(d, 2213));
    EXPECT_EQ(test::Control<QComboBox>(d, 2211)->count(), 11);
    // The text is not one of the list's entries, so the result has to be taken from the edit line
    // and not from an index.
    test::Control<QComboBox>(d, 2211)->setEditText("--");   // a typed separator
    test::Click(d, 1);
    EXPECT_EQ(d.m_strSeparatorAppend, "--");
    // The caller receives the word of the list entry, not a line break character, and has to
    // translate it.
    EXPECT_EQ(d.m_strSeparatorPrepend, "return");
    EXPECT_EQ(d.m_nSeparatorPrependIndex, 10);
    EXPECT_EQ(d.m_nIndexFrom, 1);
    EXPECT_EQ(d.m_bAppend, 1);

    // From here on messages go to the scripted host, where their texts can be compared.
    test::ScopedScriptedHost host;
    // This dialog lacks both tables, yet only the missing source is reported. The next one has a
    // source and therefore gets as far as the message about the target.
    CDialogCopyContent none;
    test::Open(none);
    CDialogCopyContent noTarget;
    noTarget.m_pTableauFrom = &t.table;
    test::Open(noTarget);
    EXPECT_EQ(host->Texts(), QStringList({"Error 231918: Please, define a TableauFrom-Object for the dialog",
                                          "Error 231919: Please, define a TableauTo-Object for the dialog"}));
    EXPECT_EQ(test::Control<QComboBox>(noTarget, 1041)->count(), 0);
}

TEST(DialogSubstitution, ButtonsEndWithTheirNumbers)
{
    CDialogSubstitution d;
    test::Open(d);
    EXPECT_TRUE(test::Control<QPushButton>(d, 1454)->isDefault());
    // The number of the clicked button becomes the result code. The click ends the dialog, so
    // Cancel is tried on a second one.
    test::Click(d, 1192);
    EXPECT_EQ(d.ResultCode(), 1192);
    CDialogSubstitution cancelled;
    test::Open(cancelled);
    test::Click(cancelled, 2);
    EXPECT_EQ(cancelled.ResultCode(), ui::kIdCancel);
}

TEST(DialogCrossTableDef, FirstRunOfTheSpeciesView)
{
    test::ScopedTestProfile profile;
    CDialogCrossTableDef d;
    // The view kind is set before opening, since the table lists and the profile section depend on
    // it. The fresh test profile holds no stored choices, so the defaults show.
    d.SetViewKind(3);
    test::Open(d);
    for (int id : {2120, 2140, 2150})
        EXPECT_EQ(test::Control<QComboBox>(d, id)->currentText(), "Species") << id;
    EXPECT_EQ(test::Control<QComboBox>(d, 2120)->count(), 6);
    EXPECT_EQ(test::Control<QComboBox>(d, 2150)->count(), 1);
    CTableau catalog;
    // The expected field is read from the catalog instead of being written out here. Its column 0
    // holds the caption shown in the list and column 1 the bracketed name returned to the caller.
    CDBStructureFunctions::FieldCatalogByTable("Species", catalog, 1);
    EXPECT_EQ(test::Control<QComboBox>(d, 2160)->currentText(), catalog.GetCellText(0, 0));
    EXPECT_EQ(d.m_strFieldName[0], catalog.GetCellText(0, 1));
    EXPECT_TRUE(test::Control<QRadioButton>(d, 2245)->isChecked());
    EXPECT_FALSE(test::Control<QRadioButton>(d, 2246)->isChecked());
    EXPECT_EQ(test::Control<QComboBox>(d, 2247)->currentText(), "<empty>");
    EXPECT_TRUE(Shown(d, 9));
    EXPECT_FALSE(Shown(d, 2240));
    EXPECT_FALSE(Shown(d, 2241));

    // A cover field shows "Translate cover values", a date field "Year only".
    auto* cell = test::Control<QComboBox>(d, 2180);
    // The field for the cells controls the cover switch, and the field for the rows controls the
    // year switch below. Each starts hidden because the first fields offered do not need it.
    cell->setCurrentIndex(cell->findText("Cover total"));
    EXPECT_TRUE(Shown(d, 2240));
    auto* row = test::Control<QComboBox>(d, 2160);
    row->setCurrentIndex(row->findText("Date"));
    EXPECT_TRUE(Shown(d, 2241));
    // Both switches are turned on while they are visible. Only then do the zeros after OK prove
    // that hiding a switch also clears it.
    test::Click(d, 2240);
    test::Click(d, 2241);
    test::Click(d, 2246);
    // Entry 3 is the hyphen that comes back as the placeholder; entry 0 is the "<empty>" shown at
    // first.
    test::Control<QComboBox>(d, 2247)->setCurrentIndex(3);
    // Choosing other fields hides them again: OK brings them back off.
    cell->setCurrentIndex(cell->findText("Abundance"));
    row->setCurrentIndex(row->findText("Species name"));
    EXPECT_FALSE(Shown(d, 2240));
    test::Click(d, 1);
    EXPECT_EQ(d.m_bTranslateCover, 0);
    EXPECT_EQ(d.m_bYearOnly, 0);
    // The two decimal buttons are returned separately: the chosen one gives 0, the other -1. So 0
    // means chosen here, not off.
    EXPECT_EQ(d.m_nComma, 0);
    EXPECT_EQ(d.m_nPoint, -1);
    EXPECT_EQ(d.m_strPlaceholder, "-");
    EXPECT_EQ(d.m_strFieldName[0], "[SpeciesName]");
    EXPECT_EQ(d.m_strFieldName[2], "[Abundance]");
    EXPECT_EQ(d.m_nFieldIndex[2], cell->findText("Abundance"));
}

TEST(DialogCrossTableDef, StoredChoicesLinkedTablesAndRefusedKind)
{
    test::ScopedTestProfile profile;
    Profile p;
    const QString section = "CrossTableDef_Species";
    // The stored values must be written before the dialog opens, because it reads them then. The
    // section name belongs to view kind 3.
    p.WriteString(section, "TableForRow", "Plots");
    // The index counts from zero in the fields of the stored table. The table has to be restored
    // first, or 2 would pick a field of Species instead of Plots.
    p.WriteInt(section, "FieldForRow", 2);
    p.WriteString(section, "DecimalComma", "true");
    // The placeholder is stored as a list index, and entry 5 is "na".
    p.WriteInt(section, "PlaceholderIndex", 5);
    p.WriteString(section, "Header", "My table");
    p.WriteInt(section, "Preview", 1);
    CDialogCrossTableDef d;
    d.SetViewKind(3);
    test::Open(d);
    EXPECT_EQ(test::Control<QComboBox>(d, 2120)->currentText(), "Plots");
    CTableau plots;
    CDBStructureFunctions::FieldCatalogByTable("Plots", plots, 1);
    EXPECT_EQ(d.m_strFieldName[0], plots.GetCellText(2, 1));
    EXPECT_TRUE(test::Control<QRadioButton>(d, 2246)->isChecked());
    EXPECT_EQ(d.m_strPlaceholder, "na");
    EXPECT_EQ(test::Control<QLineEdit>(d, 2190)->text(), "My table");
    EXPECT_TRUE(test::Control<QCheckBox>(d, 2200)->isChecked());

    // Other views: their own table only, Help hidden.
    CDialogCrossTableDef plotsView;
    plotsView.SetViewKind(1);
    test::Open(plotsView);
    EXPECT_EQ(test::Control<QComboBox>(plotsView, 2120)->count(), 1);
    EXPECT_FALSE(Shown(plotsView, 9));

    test::ScopedScriptedHost host;
    // The scripted answer is Ok, so the Cancel returned below can come only from the refusal of
    // the view kind.
    host->ExpectDialog("CDialogCrossTableDef", [](ui::DialogBase&) { return ui::Answer::Ok; });
    CDialogCrossTableDef animals;
    animals.SetViewKind(37);
    EXPECT_EQ(animals.DoModal(), ui::Answer::Cancel);
    EXPECT_EQ(host->Texts(), QStringList({"Message 478256: Cross table for this view is not yet considered."}));
    // A refused kind must leave the results untouched, so no field name is filled in.
    EXPECT_TRUE(animals.m_strFieldName[0].isEmpty());
}

TEST(DialogSelect, FileSwitchHelpAndWidth)
{
    CTableau species;
    species.SetCellText(0, 0, "Poa annua");
    species.SetCellText(1, 0, "Carex nigra");
    CDialogSelect d;
    d.m_strCaption = "Cross table";
    d.m_pSpecies = &species;
    d.m_nSpecies = 2;
    // A width of 1 lies below the smallest value the spin box accepts, 2, so 2 is what comes back
    // after OK.
    d.m_nColumnWidth = 1;
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Cross table");
    EXPECT_FALSE(Shown(d, 9));
    auto* list = test::Control<QComboBox>(d, 1769);
    // The list is sorted: Carex nigra stands first although it is row 1 of the table. A list
    // position is therefore no table row, and the choice is returned as a name.
    EXPECT_EQ(list->itemText(0), "Carex nigra");
    EXPECT_TRUE(list->isEnabled());
    EXPECT_FALSE(test::Control<QWidget>(d, 1431)->isEnabled());
    EXPECT_FALSE(test::Control<QWidget>(d, 1183)->isEnabled());
    // The switch exchanges the two ways of input. With a file the species list is locked and the
    // file name and browse button are free; a second click reverses this.
    test::Click(d, 1421);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_TRUE(test::Control<QWidget>(d, 1431)->isEnabled());
    EXPECT_TRUE(test::Control<QWidget>(d, 1183)->isEnabled());
    auto* width = test::Control<QSpinBox>(d, 1443);
    EXPECT_EQ(width->minimum(), 2);
    EXPECT_EQ(width->maximum(), 500);
    test::Click(d, 1421);
    EXPECT_TRUE(list->isEnabled());
    list->setCurrentIndex(1);
    test::Click(d, 1);
    EXPECT_EQ(d.m_strSpeciesName, "Poa annua");
    EXPECT_EQ(d.m_nColumnWidth, 2);
    EXPECT_EQ(d.m_bPlotNumberInColumn, 1);

    CDialogSelect helped;
    // Help is offered only with a help context; the dialog above had none and hid the button.
    helped.m_nHelpContext = 394245;
    test::Open(helped);
    EXPECT_TRUE(Shown(helped, 9));
}

TEST(CrossQueryDialog, FileSwitchBrowseAndHelp)
{
    test::ScopedScriptedHost host;
    CTableau species, fields;
    species.SetCellText(0, 0, "Poa annua");
    species.SetCellText(1, 0, "Carex nigra");
    fields.SetCellText(0, 0, "Altitude");
    fields.SetCellText(1, 0, "Plot size");
    CCrossQueryDialog d;
    d.m_pSpecies = &species;
    d.m_nSpecies = 2;
    d.m_pFields = &fields;
    d.m_nFields = 2;
    // Here the list keeps the order of the table, unlike in the species choice dialog, so index 1
    // is Carex nigra both before and after OK.
    d.m_nSpeciesIndex = 1;
    d.m_nOrdinate = 1;
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Cross query");
    auto* list = test::Control<QComboBox>(d, 1434);
    EXPECT_EQ(list->currentText(), "Carex nigra");
    EXPECT_EQ(test::Control<QComboBox>(d, 1433)->currentText(), "Plot size");
    EXPECT_EQ(test::Control<QComboBox>(d, 1425)->count(), 2);
    EXPECT_FALSE(test::Control<QWidget>(d, 1431)->isEnabled());
    EXPECT_FALSE(test::Control<QWidget>(d, 1183)->isEnabled());
    test::Click(d, 1429);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_TRUE(test::Control<QWidget>(d, 1183)->isEnabled());
    // The file name must be queued before the browse button is clicked, as the request is answered
    // during the click.
    host->QueueFile("/data/species.txt");
    test::Click(d, 1183);
    // The next lines read the first request, so the test has to stop here if there is none.
    ASSERT_EQ(host->FileRequests().size(), 1u);
    EXPECT_FALSE(host->FileRequests()[0].save);
    EXPECT_EQ(host->FileRequests()[0].fileName, "*.txt");
    EXPECT_EQ(test::Control<QLineEdit>(d, 1431)->text(), "/data/species.txt");

    // Help: the button, F1 and the caption's context-help button followed by a click.
    test::Click(d, 9);
    QTest::keyClick(test::Control<QWidget>(d, 1425), Qt::Key_F1);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowContextHelpButtonHint);
    // Stands for the click that follows the context-help button. The event is delivered
    // synchronously, so a local object is enough. With the help button and F1 this makes three
    // opened pages.
    QHelpEvent click(QEvent::WhatsThis, QPoint(2, 2), QPoint(2, 2));
    QApplication::sendEvent(test::Control<QWidget>(d, 1433), &click);
    EXPECT_EQ(host->OpenedUrls().size(), 3);

    test::Click(d, 1);
    EXPECT_EQ(d.m_bInputFromFile, 1);
    EXPECT_EQ(d.m_strFileName, "/data/species.txt");
    EXPECT_EQ(d.m_nSpeciesIndex, 1);
    // No field was chosen for the abscissa, and -1 reports that.
    EXPECT_EQ(d.m_nAbscissa, -1);
}
