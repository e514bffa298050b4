// The relevé's record life cycle read back from the file: the row writers as tables of
// cases, save (header, "-" kept, key moves, refusals, one transaction), new and copy in
// their four modes, and delete with the relevé's records.
#include "RelevesFormFixture.h"

using namespace relevestest;
using RV = CRelevesFormView;

namespace {

QString StructureValue(const QString& number, const QString& cls, const QString& code)
{
    return TextOf("SELECT [Value] FROM [ReleveStructure] WHERE [ReleveNumber]='" + number + "' AND [VegetationClass]='"
                  + cls + "' AND [LayerCode]='" + code + "'");
}

} // namespace

TEST_F(RelevesFormTest, WriteStructureCellNormalisesAndAddsUpdatesOrDeletesTheRow)
{
    // The cases run in this order on one relevé and build on each other: the "-3" for the shrubs
    // deletes the row that the "3" before it has added.
    const struct {
        int row, column;
        const char* cls;
        const char* code;
        const char* typed;
        const char* stored;   // "<none>": no row
        // Kept apart from the stored text because the two can differ: free text is trimmed for the
        // table, while the grid keeps its blanks.
        const char* shown;
    } cases[] = {
        {7, 9, "trees", "20009999", " 12.5 ", "12.50", "12.50"},
        {3, 3, "Total Cover", "00000050", "-", "-", "-"},   // "-" is stored as "-"
        {4, 1, "Woody species", "Birdview", "0", "<none>", ""},
        {6, 4, "shrubs", "00500100", "3", "3.00", "3.00"},  // a new row
        {6, 4, "shrubs", "00500100", "-3", "<none>", ""},   // and gone again
        {5, 1, "dwarf shrubs", "Birdview", "word", "<none>", ""},
        {20, 1, "Free text", "Birdview", "  dense ", "dense", "  dense "},   // the grid as typed
        {20, 1, "Free text", "Birdview", "", "<none>", ""},
    };
    for (const auto& c : cases) {
        // The grid gets the raw text first, as after typing. WriteStructureCell then writes the
        // normalised value to the table and, for numbers, back into the cell. Zero, a negative
        // number and a word all delete the row and empty the cell.
        view->StructureGrid().SetCellText(c.row, c.column, QString::fromUtf8(c.typed));
        view->WriteStructureCell(c.row, c.column, QString::fromUtf8(c.typed));
        EXPECT_EQ(StructureValue("P1.20240601", c.cls, c.code), QString::fromUtf8(c.stored)) << c.typed;
        EXPECT_EQ(view->StructureGrid().GetCellText(c.row, c.column), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST_F(RelevesFormTest, SaveStructureRowsWritesMarkedCellsAndZerosButKeepsDashes)
{
    // Sets the cell and marks it as edited. The unforced save below goes by these marks.
    SetStructureCell(6, 5, "4");
    view->SaveStructureRows(0, false);
    EXPECT_EQ(StructureValue("P1.20240601", "shrubs", "01000200"), "4.00");
    EXPECT_EQ(StructureValue("P1.20240601", "Total Cover", "00000050"), "-");   // unmarked "-" stays
    EXPECT_EQ(StructureValue("P1.20240601", "Herbaceous", "Birdview"), "<none>"); // unmarked zero goes
    // The stored spelling "12.5" shows that the cell was not written: a write would have made it
    // "12.50", as the forced save further down does.
    EXPECT_EQ(StructureValue("P1.20240601", "trees", "20009999"), "12.5");      // unmarked value untouched
    // Saving takes the marks back, and with the last mark gone the structure no longer counts as
    // modified.
    EXPECT_FALSE(view->StructureGrid().GetCellFlag(6, 5));
    EXPECT_FALSE(view->IsStructureModified());
    // Forced: every cell, "-" still "-".
    view->SaveStructureRows(0, true);
    EXPECT_EQ(StructureValue("P1.20240601", "Total Cover", "00000050"), "-");
    EXPECT_EQ(StructureValue("P1.20240601", "trees", "20009999"), "12.50");
    EXPECT_EQ(StructureValue("P1.20240601", "Free text", "Birdview"), "sparse");
    // The "Total" column is a layer code of its own and is written as well.
    EXPECT_EQ(StructureValue("P1.20240601", "trees", "Total"), "12.50");
    // The seven rows are two of Total Cover (85.00 and "-"), layer and total of the shrubs, layer
    // and total of the trees, and the free text. Zero totals, such as that of Total Cover, get no
    // row.
    EXPECT_EQ(Count("ReleveStructure", "[ReleveNumber]='P1.20240601'"), 7);
}

TEST_F(RelevesFormTest, SaveSpeciesRowsWritesOnlyTheRecordAMarkedRowShows)
{
    const int poa = SpeciesRow("Poa annua");
    SetSpeciesCell(poa, 1, "25");
    SetSpeciesCell(poa, 12, "4");
    // The key is passed twice, and both are the same here, so the records stay under their plot
    // and date.
    view->SaveSpeciesRows("P1", "20240601", "P1", "20240601");
    EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [FieldName]='grass 2'"), "25");
    EXPECT_EQ(TextOf("SELECT [Abundance] FROM [Species] WHERE [FieldName]='grass 2'"), "4");
    // The other record of the name keeps its values.
    EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [FieldName]='grass 1'"), "10");
    EXPECT_EQ(TextOf("SELECT [Abundance] FROM [Species] WHERE [FieldName]='grass 1'"), "3");
    // Still three records: the edit updates the record behind the row and adds none.
    EXPECT_EQ(Count("Species", "[PlotNumber]='P1' AND [Date]='20240601'"), 3);
    // For the species the mark of a row sits in column 0, not in the edited cell.
    EXPECT_FALSE(view->SpeciesGrid().GetCellFlag(poa, 0));
    EXPECT_FALSE(view->IsInventoryModified());
}

TEST_F(RelevesFormTest, SavingTheHeaderKeepsDashesAndStoresTheEdits)
{
    TypeNotes("new notes");
    // The blanks around the text are there to show that the header is trimmed on saving.
    Type(RV::IDC_JOKER_A, "  joker ");
    EXPECT_TRUE(view->IsHeaderModified());
    // Unsaved edits enable the save command and block the creation of a new record until they are
    // dealt with.
    EXPECT_TRUE(Enabled(RV::ID_SAVE_RECORD));
    EXPECT_FALSE(Enabled(RV::ID_NEW_RECORD));
    view->OnSave();
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Releves] WHERE [ReleveNumber]='P1.20240601'"), "new notes");
    EXPECT_EQ(TextOf("SELECT [JokerA] FROM [Releves] WHERE [ReleveNumber]='P1.20240601'"), "joker");
    // The header save runs over the grids as well, so the untouched "-" and the hidden second Poa
    // annua record must survive it.
    EXPECT_EQ(StructureValue("P1.20240601", "Total Cover", "00000050"), "-");
    EXPECT_EQ(Count("Species", "[PlotNumber]='P1' AND [Date]='20240601'"), 3);
    EXPECT_FALSE(view->IsAnyModified());
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(RelevesFormTest, AKeyChangeMovesTheRelevésRecordsWithIt)
{
    // Only the date changes. The relevé number remains P1.20240601, so the queries below can still
    // find the relevé by it.
    Type(RV::IDC_DATE, "20240602");
    EXPECT_TRUE(view->IsKeyModified());
    view->OnSave();
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(TextOf("SELECT [Date] FROM [Releves] WHERE [ReleveNumber]='P1.20240601'"), "20240602");
    // These three tables refer to the relevé by plot number and date, so their records have to
    // follow the new date. The structure rows hang on the relevé number and can stay as they are.
    for (const char* table : {"Species", "LowerPlants", "Animals"}) {
        EXPECT_EQ(Count(table, "[PlotNumber]='P1' AND [Date]='20240601'"), 0) << table;
        EXPECT_GT(Count(table, "[PlotNumber]='P1' AND [Date]='20240602'"), 0) << table;
    }
    EXPECT_EQ(Count("Species", "[Date]='20240602'"), 3);   // the hidden record of the name too
    EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [FieldName]='grass 1'"), "10");
    EXPECT_EQ(StructureValue("P1.20240601", "Total Cover", "00000050"), "-");
    // The form reads the moved records under the new key and shows the same four rows as before.
    EXPECT_EQ(view->SpeciesRows(), 4);
}

TEST_F(RelevesFormTest, KeyTestsOfASaveIgnoreTheRecordBeingSaved)
{
    // Edited back to its own key: accepted.
    Type(RV::IDC_DATE, "20240601");
    view->OnSave();
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_FALSE(view->IsAnyModified());
    // The key of another relevé: refused, nothing stored, the edit kept.
    Type(RV::IDC_DATE, "20250601");
    view->OnSave();
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "The key constellation (Plot number,Date) must be unique in [Releves]!\n"
                                        "This is not true in this special case.\nPlease, edit the record and try again.");
    // After a refusal the typed date stays in the form as an unsaved edit, while the record in the
    // table keeps its old key.
    EXPECT_TRUE(view->IsKeyModified());
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P1' AND [Date]='20240601'"), 1);
    // Species records of the new key without a relevé: refused.
    host->ClearMessages();
    // A species record without a relevé of its own. Moving the relevé to this key would mix its
    // species with the foreign one, and nothing could separate them afterwards.
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '20990101', 'Festuca')");
    Type(RV::IDC_PLOT_NUMBER, "P2");
    Type(RV::IDC_DATE, "20990101");
    view->OnSave();
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_TRUE(host->Messages()[0].text.startsWith("The key constellation (Plot number, Date) already exists in [Species]. "));
    EXPECT_EQ(Count("Species", "[PlotNumber]='P1' AND [Date]='20240601'"), 3);
    // A new relevé number takes the structure rows along.
    host->ClearMessages();
    // Going to the relevé again drops the refused entries for plot number and date, so the next
    // save changes the relevé number alone.
    GoTo("P1", "20240601");
    Type(RV::IDC_RELEVE_NUMBER, "P1.renamed");
    view->OnSave();
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(StructureValue("P1.renamed", "Total Cover", "00000050"), "-");
    EXPECT_EQ(Count("ReleveStructure", "[ReleveNumber]='P1.20240601'"), 0);
    // A relevé number of another relevé: refused.
    host->ClearMessages();
    // Plot number and date still identify the relevé after its number has become P1.renamed.
    GoTo("P1", "20240601");
    Type(RV::IDC_RELEVE_NUMBER, "P2.20240601");
    view->OnSave();
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_TRUE(host->Messages()[0].text.startsWith("The releve number must be unique!\n"));
}

TEST_F(RelevesFormTest, AFailedSaveLeavesEveryTableAndKeepsTheEdits)
{
    // The trigger refuses a species update with a cover of 99 and lets others pass. The save
    // therefore fails in the middle of its work, not before it.
    AddRefusingTrigger("CREATE TRIGGER refuse_species BEFORE UPDATE ON Species WHEN NEW.Birdview = 99 "
                       "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    // The dumps are taken before the first edit and compared as a whole, so that a single changed
    // field in these tables would be noticed.
    const QString releves = Dump("Releves"), structure = Dump("ReleveStructure"), species = Dump("Species");
    // The edits touch the header, the key, the structure and two species. Each of them could leave
    // a trace in the file if the save were not one transaction.
    TypeNotes("lost?");
    Type(RV::IDC_DATE, "20240603");
    SetStructureCell(6, 5, "7");
    SetSpeciesCell(SpeciesRow("Carex d'Urville"), 1, "5");
    SetSpeciesCell(SpeciesRow("Poa annua"), 1, "99");
    view->OnSave();
    ASSERT_FALSE(host->Messages().empty());
    EXPECT_TRUE(host->Messages().back().text.contains("refused by the test"));
    EXPECT_EQ(Dump("Releves"), releves);
    EXPECT_EQ(Dump("ReleveStructure"), structure);
    EXPECT_EQ(Dump("Species"), species);
    // The lower plants were to move to the new date along with the key, and they too are still
    // under the old one.
    EXPECT_EQ(Count("LowerPlants", "[Date]='20240601'"), 1);
    // The form still holds the edits, marked, for another try.
    EXPECT_TRUE(view->IsKeyModified());
    EXPECT_TRUE(view->StructureGrid().GetCellFlag(6, 5));
    EXPECT_EQ(view->SpeciesGrid().GetCellText(SpeciesRow("Poa annua"), 1), "99");
    EXPECT_EQ(Edit(RV::IDC_DATE)->text(), "20240603");
    host->ClearMessages();
    // Replaces the one refused value. The other edits are not typed again, so their arrival in the
    // file below shows that the form had kept them.
    SetSpeciesCell(SpeciesRow("Poa annua"), 1, "30");
    view->OnSave();
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(Count("Species", "[Date]='20240603'"), 3);
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Releves] WHERE [ReleveNumber]='P1.20240601'"), "lost?");
    EXPECT_EQ(StructureValue("P1.20240601", "shrubs", "01000200"), "7.00");
}

TEST_F(RelevesFormTest, NewAndCopyInTheirFourModes)
{
    // Mode 3 makes a new relevé, 2 copies all data, 4 the header, 5 the header and the species
    // without cover values.
    const struct {
        int mode;
        const char* date;
        long structureRows, speciesRows;
        const char* notes;
        const char* birdview;   // of the copied Poa annua
    } cases[] = {
        {3, "20300101", 0, 0, "", "<none>"},
        {2, "20300102", 5, 2, "n", "20"},
        {4, "20300103", 0, 0, "", "<none>"},
        {5, "20300104", 0, 2, "n", "0"},   // copies as mode 2, then empties the grids
    };
    for (const auto& c : cases) {
        // The relevé made in the previous pass is now the current one, so each pass has to return
        // to the source first.
        GoTo("P1", "20240601");
        host->ClearMessages();
        // The answer has to be queued before the command is sent, because the dialog opens inside
        // SendCommand.
        AnswerCopyDialog("P2", QString::fromLatin1(c.date));
        const int command = c.mode == 3 ? RV::ID_NEW_RECORD : c.mode == 2 ? RV::ID_COPY_RECORD
                          : c.mode == 4 ? RV::ID_COPY_RECORD_HEADER : RV::ID_COPY_HEADER_EMPTY_TABLEAUS;
        ASSERT_TRUE(main->SendCommand(command)) << c.mode;
        // Without another rule, the relevé number is plot number and date joined by a point, such
        // as P2.20300101.
        const QString number = "P2." + QString::fromLatin1(c.date);
        EXPECT_EQ(view->RelevesSet()->m_ReleveNumber, number) << c.mode;
        EXPECT_EQ(TextOf("SELECT [PlotNumber] FROM [Releves] WHERE [ReleveNumber]='" + number + "'"), "P2") << c.mode;
        EXPECT_EQ(TextOf("SELECT [Notes] FROM [Releves] WHERE [ReleveNumber]='" + number + "'"), c.notes) << c.mode;
        EXPECT_EQ(Count("ReleveStructure", "[ReleveNumber]='" + number + "'"), c.structureRows) << c.mode;
        const QString key = "[PlotNumber]='P2' AND [Date]='" + QString::fromLatin1(c.date) + "'";
        // Copying takes one record for each name, not one for each source record: the three
        // species records of P1 become two.
        EXPECT_EQ(Count("Species", key), c.speciesRows) << c.mode;
        // Mode 2 carries over the 20 the grid shows for Poa annua. Mode 5 keeps the species but
        // stores 0 as its cover.
        EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE " + key + " AND [SpeciesName]='Poa annua'"), c.birdview)
            << c.mode;
        // The source has a lower plant record, yet none of the four modes copies it.
        EXPECT_EQ(Count("LowerPlants", key), 0) << c.mode;
        EXPECT_FALSE(view->IsAnyModified()) << c.mode;
    }
    EXPECT_EQ(StructureValue("P2.20300102", "Total Cover", "00000050"), "-");
    EXPECT_EQ(StructureValue("P2.20300102", "Total Cover", "Birdview"), "85.00");
    // The copied Poa annua is put together from both source records: its field name comes from
    // 'grass 1', its cover of 20 from 'grass 2'.
    EXPECT_EQ(TextOf("SELECT [FieldName] FROM [Species] WHERE [PlotNumber]='P2' AND [Date]='20300102' AND "
                     "[SpeciesName]='Poa annua'"), "grass 1");
    EXPECT_EQ(TextOf("SELECT [ResponsiblePerson] FROM [Releves] WHERE [ReleveNumber]='P2.20300101'"), "unknown");
    // The copied relevé keeps its records.
    EXPECT_EQ(Count("Species", "[PlotNumber]='P1' AND [Date]='20240601'"), 3);
    // Mode 5 empties the grids after copying. The zeros must reach the records of the copy and
    // leave this source record alone.
    EXPECT_EQ(TextOf("SELECT [Birdview] FROM [Species] WHERE [FieldName]='grass 2'"), "20");
}

TEST_F(RelevesFormTest, NewOrCopyAsksAgainForATakenKeyAndCancelMakesNothing)
{
    const long before = Count("Releves");
    // This key belongs to an existing relevé, so the dialog comes a second time and the queued
    // cancel ends it. That makes the two dialogs counted below.
    AnswerCopyDialog("P1", "20250601");
    host->ExpectDialogCancel("CDialogReleveCopy");
    EXPECT_FALSE(view->RecordNewOrCopy(2, true));
    ASSERT_EQ(host->Dialogs().size(), 2u);
    // P9 is not a plot of the database, so this answer is turned down in the same way.
    AnswerCopyDialog("P9", "20250601");
    host->ExpectDialogCancel("CDialogReleveCopy");
    EXPECT_FALSE(view->RecordNewOrCopy(4, true));
    EXPECT_EQ(Count("Releves"), before);
    // A relevé needs its date: the dialog asks again, and says why.
    AnswerCopyDialog("P2", "  ");
    QString info;
    host->ExpectDialog("CDialogReleveCopy", [&info](ui::DialogBase& d) {
        info = static_cast<CDialogReleveCopy&>(d).m_strInfo;
        return ui::Answer::Cancel;
    });
    EXPECT_FALSE(view->RecordNewOrCopy(3, true));
    EXPECT_EQ(info, QString::fromUtf8("A relevé needs a date.\nPlease, cancel or type in the date of the relevé."));
    EXPECT_EQ(Count("Releves"), before);
    // There is no mode 7. The call returns false and reports an error.
    EXPECT_FALSE(view->RecordNewOrCopy(7, true));
    EXPECT_EQ(host->Messages().back().text, "Error 788322: invalid parameter in call of RecordNewOrCopy");
}

TEST_F(RelevesFormTest, DeleteTakesOnlyTheRelevéAndItsStructureAfterTheConfirmation)
{
    // One No is queued for the first deletion. The second call finds no queued answer, and the
    // host then replies Yes.
    host->QueueAnswer(ui::Answer::No);
    view->OnDeleteRecord();
    EXPECT_EQ(Count("Releves"), 3);
    view->OnDeleteRecord();   // Yes
    EXPECT_EQ(host->Messages().back().text, "Are you sure to delete the current record?\nThere isn't an undo-action for this.");
    EXPECT_EQ(Count("Releves"), 2);
    // The structure rows belong to the relevé number and go with it. The species, lower plants and
    // animals belong to plot number and date and stay.
    EXPECT_EQ(Count("ReleveStructure", "[ReleveNumber]='P1.20240601'"), 0);
    EXPECT_EQ(Count("Species", "[PlotNumber]='P1' AND [Date]='20240601'"), 3);
    for (const char* table : {"LowerPlants", "Animals"})
        EXPECT_EQ(Count(table, "[PlotNumber]='P1' AND [Date]='20240601'"), 1) << table;
    // A later relevé of the same key finds them again.
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P1', '20240601', 'again')");
    // The record was inserted past the recordset, which has to be queried again before GoTo can
    // find it.
    view->RelevesSet()->Requery();
    GoTo("P1", "20240601");
    // Heading and one animal: the record left behind shows up under the new relevé, even though
    // that has another number.
    EXPECT_EQ(view->AnimalRows(), 2);
}

namespace {
// Holds copies of the dialog's texts, since the dialog can only be read while the handler runs and
// the checks come after the call.
struct Seen { QString caption, help, info, one, two, l1, l2; };
}

TEST_F(RelevesFormTest, WithoutRelevésEveryNewAndCopyIsRefused)
{
    Exec("DELETE FROM [Releves]");
    // Brings the open recordset in line with the emptied table before the commands are sent.
    view->RelevesSet()->Requery();
    // Even the command for a new relevé needs a current record, so it is refused with the same
    // message as the copies.
    for (int cmd : {RV::ID_NEW_RECORD, RV::ID_COPY_RECORD, RV::ID_COPY_RECORD_HEADER, RV::ID_COPY_RECORD_HEADER_KEY,
                    RV::ID_COPY_HEADER_EMPTY_TABLEAUS}) {
        host->ClearMessages();
        main->SendCommand(cmd);
        ASSERT_FALSE(host->Messages().empty()) << cmd;
        EXPECT_EQ(host->Messages().back().text, "Error 825613: There is no record to copy") << cmd;
        EXPECT_EQ(Count("Releves"), 0) << cmd;
    }
}

TEST_F(RelevesFormTest, TheCopyDialogCarriesTheTextsOfEachMode)
{
    // The last two columns are the values the fields start with. A new relevé offers the reserved
    // plot "unspecified" and no date, a copy offers the key of its source, which the user then has
    // to change.
    const struct { int mode; const char* cap; const char* help; const char* info; const char* one; const char* two; } cases[] = {
        {3, "New releve", "NewReleve.htm",
         "The function creates a new record for a default relevé.\nYou may change the entries for the plot number, date or releve number.\nThe key constellation (plot number, date) must be unique!\nIf you choose a key constellation that already exists you will get an info.",
         "unspecified", ""},
        {4, "Copy releve (header only)", "CopyReleveHeader.htm",
         "The function creates a copy record of the current record, but only with the header data, that means 'Plot number', 'Date', 'Responsible person', and 'Field book'. All other fields will be empty or set on the default value.\nPlease, choose another Plot number or/and another Date. The key constellation (plot number, date) must be unique! If you choose a key constellation that already exists you will get an info.",
         "P1", "20240601"},
        {5, "Copy releve (header + empty tableaus)", "CopyReleveEmptyTab.htm",
         "The function creates a copy record of the current record, but only with the header data, that means 'Plot number', 'Date', 'Responsible person', 'Field book', and a species inventare, but without cover values. All other fields will be empty or set on the default value.\nPlease, choose another Plot number or/and another Date.\nThe key constellation (plot number, date) must be unique!\nIf you choose a key constellation that already exists you will get an info.",
         "P1", "20240601"},
        {2, "Copy releve (all data)", "CopyReleveAllData.htm",
         "The function creates a copy record of the current record\nPlease, choose another Plot number or/and another Date.\nThe key constellation (plot number, date) must be unique!\nIf you choose a key constellation that already exists you will get an info.",
         "P1", "20240601"},
    };
    for (const auto& c : cases) {
        GoTo("P1", "20240601");
        Seen s;
        // The handler reads the texts as the dialog opens and cancels, so no relevé is made and
        // the next mode starts from the same data.
        host->ExpectDialog("CDialogReleveCopy", [&s](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogReleveCopy&>(d);
            s = {dlg.m_strCaption, dlg.m_strHelpTopic, dlg.m_strInfo, dlg.m_strFieldOne, dlg.m_strFieldTwo, dlg.m_strLabelOne, dlg.m_strLabelTwo};
            return ui::Answer::Cancel;
        });
        EXPECT_FALSE(view->RecordNewOrCopy(c.mode, true));
        EXPECT_EQ(s.caption, QString::fromUtf8(c.cap)) << c.mode;
        EXPECT_EQ(s.help, QString::fromUtf8(c.help)) << c.mode;
        EXPECT_EQ(s.info, QString::fromUtf8(c.info)) << c.mode;
        EXPECT_EQ(s.one, QString::fromUtf8(c.one)) << c.mode;
        EXPECT_EQ(s.two, QString::fromUtf8(c.two)) << c.mode;
        EXPECT_EQ(s.l1, "Plot number") << c.mode;
        EXPECT_EQ(s.l2, "Date") << c.mode;
    }
}

TEST_F(RelevesFormTest, TheDialogNamesTheFirstFailingCheckAndTheRuleMakesTheNumber)
{
    // Queues two dialogs: the first gives the answer under test, the second records what the form
    // says and offers after turning it down, then cancels. The returned list holds the info text,
    // the plot number and the date.
    auto second = [&](const QString& plot, const QString& date, int rule, const QString& free) {
        AnswerCopyDialog(plot, date, rule, free);
        QString info, one, two;
        host->ExpectDialog("CDialogReleveCopy", [&](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogReleveCopy&>(d);
            info = dlg.m_strInfo; one = dlg.m_strFieldOne; two = dlg.m_strFieldTwo;
            return ui::Answer::Cancel;
        });
        EXPECT_FALSE(view->RecordNewOrCopy(2, true));
        return QStringList{info, one, two};
    };
    QStringList r = second("P9", "20300101", 0, "");
    EXPECT_EQ(r[0], "This is not a valid plot number.\nPlease, cancel or type in a valid plot number.");
    // The refused entry is offered again instead of the original plot number, so the user can
    // correct it.
    EXPECT_EQ(r[1], "P9");
    r = second("P1", "20250601", 0, "");
    EXPECT_EQ(r[0], "The key constellation already exists. Please, cancel or choose another plot number or another date.");
    // The date has 13 characters. The number allowed depends on the field, so the test checks just
    // the beginning and end of the message.
    r = second("P2", "2030010112345", 0, "");
    EXPECT_TRUE(r[0].startsWith("The entered value for [Date] is too long (13 characters)\n")) << r[0].toStdString();
    EXPECT_TRUE(r[0].endsWith(" characters are allowed.")) << r[0].toStdString();
    // Rule 4 takes the free text as the relevé number, which brings the length and uniqueness
    // checks of that field into play.
    r = second("P2", "20300101", 4, QString(300, 'x'));
    EXPECT_TRUE(r[0].startsWith("The entered value for [Releve number] is too long (300 characters)\n")) << r[0].toStdString();
    // The key P2, 20300101 is free, but the number belongs to a relevé of P1: relevé numbers must
    // be unique across the plots.
    r = second("P2", "20300101", 4, "P1.20250601");
    EXPECT_EQ(r[0], QString::fromUtf8("The relevé number already exist:\nP1.20250601\nPlease, choose another relevé number.\n"));
    // The rules of the relevé number; the plot number is trimmed, the free text is not.
    const struct { int rule; const char* date; const char* free; const char* number; } rules[] = {
        {1, "20310101", "", "P2.2031"},
        {3, "20320101", "", "P2"},
        {4, "20330101", " fx ", " fx "},
    };
    for (const auto& c : rules) {
        AnswerCopyDialog(" P2 ", QString::fromLatin1(c.date), c.rule, QString::fromLatin1(c.free));
        ASSERT_TRUE(view->RecordNewOrCopy(4, true)) << c.rule;
        EXPECT_EQ(view->RelevesSet()->m_ReleveNumber, QString::fromLatin1(c.number)) << c.rule;
        EXPECT_EQ(view->RelevesSet()->m_PlotNumber, "P2") << c.rule;
    }
    // Rule 2 numbers the relevés of a plot. With P2.1 and P2.2 taken the next is P2.3, although
    // P2.2031 from rule 1 exists too: the result is not one above the highest ending, nor is it
    // the number of relevés of the plot.
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P2', '20000101', 'P2.1')");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P2', '20000102', 'P2.2')");
    AnswerCopyDialog("P2", "20340101", 2);
    ASSERT_TRUE(view->RecordNewOrCopy(4, true));
    EXPECT_EQ(view->RelevesSet()->m_ReleveNumber, "P2.3");
    EXPECT_EQ(view->KitRecordCount(), QString::number(Count("Releves")));
}

TEST_F(RelevesFormTest, EachModeWritesItsHeaderFieldsAndTellsTheOtherViews)
{
    // The names are entered in their own tables first, before the relevé refers to them.
    Exec("INSERT INTO [Fieldbooks] ([Fieldbook]) VALUES ('FB')");
    Exec("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('Ann')");
    Exec("INSERT INTO [PlantFormations] ([PlantFormation]) VALUES ('PF')");
    Exec("INSERT INTO [SpecVegPatterns] ([SpecVegPattern]) VALUES ('SV')");
    // Gives each header field a value that differs from its default, so that a field that is
    // copied can be told from one that is reset.
    Exec("UPDATE [Releves] SET [ResponsiblePerson]='Ann', [Fieldbook]='FB', [PlantFormation]='PF', [SpecVegPattern]='SV', "
         "[PlantCommunity]='PC', [JokerA]='JA', [JokerB]='JB', [NumericOrder]=5, [DiskPastureMetre]=3, [Selection]=TRUE, "
         "[Photo]='ph.jpg', [TextTemp_1]='tt' WHERE [ReleveNumber]='P1.20240601'");
    view->RelevesSet()->Requery();
    // A second view on the same document that keeps the hint codes and copies of the hints the
    // form sends out.
    auto* probe = new shelltest::HintCopies;
    view->GetDocument()->AddView(probe);
    // Each row lists the fields in the order of the SELECT below, separated by bars, with nothing
    // between two bars for an empty text. Mode 4 keeps person and field book and resets the rest,
    // mode 3 resets these two as well, and [TextTemp_1] comes along in all three.
    const struct { int mode; const char* date; const char* row; int hint; } cases[] = {
        {2, "20300102", "P2|Ann|FB|PF|SV|PC|JA|JB|5|3|True|ph.jpg|n|tt", CH_COPY},
        {4, "20300103", "P2|Ann|FB|unknown|unknown||||0|0|False|||tt", CH_COPY},
        {3, "20300104", "P2|unknown|unknown|unknown|unknown||||0|0|False|||tt", CH_KEY},
    };
    for (const auto& c : cases) {
        GoTo("P1", "20240601");
        // Emptied after GoTo, so that only hints from the creation of the record are counted.
        probe->codes.clear(); probe->hints.clear();
        AnswerCopyDialog("P2", QString::fromLatin1(c.date));
        ASSERT_TRUE(view->RecordNewOrCopy(c.mode, true));
        const QString n = "P2." + QString::fromLatin1(c.date);
        // Reads through a connection of its own, so the comparison is with the stored record and
        // not with the form's recordset.
        dao::Database db; db.Open(dao::CurrentDatabasePath());
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, "SELECT [PlotNumber],[ResponsiblePerson],[Fieldbook],[PlantFormation],[SpecVegPattern],"
                "[PlantCommunity],[JokerA],[JokerB],[NumericOrder],[DiskPastureMetre],[Selection],[Photo],[Notes],[TextTemp_1] FROM [Releves] WHERE [ReleveNumber]='" + n + "'");
        QString row;
        for (int i = 0; i < rs.GetFieldCount(); ++i) row += (i ? "|" : "") + rs.GetFieldValue(i).ToText();
        rs.Close();
        EXPECT_EQ(row.toStdString(), std::string(c.row)) << c.mode;
        // Comparing the whole list also fails if a second hint is sent. A copy reports CH_COPY, a
        // new relevé CH_KEY.
        ASSERT_EQ(probe->codes, std::vector<int>{c.hint}) << c.mode;
        EXPECT_EQ(probe->hints[0].m_strPlotNumber, "P2");
        EXPECT_EQ(probe->hints[0].m_strDate, QString::fromLatin1(c.date));
        // The hint names the relevé just made: plot number, date and, as second text, the relevé
        // number.
        EXPECT_EQ(probe->hints[0].m_strSecondText, n);
    }
    // A header save tells CH_EDIT_ONE and stores trimmed texts; a key change tells CH_KEY.
    GoTo("P1", "20240601");
    probe->codes.clear(); probe->hints.clear();
    TypeNotes("  x ");
    Type(RV::IDC_PLANT_COMMUNITY, " pc ");
    view->OnSave();
    EXPECT_EQ(probe->codes, std::vector<int>{CH_EDIT_ONE});
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Releves] WHERE [ReleveNumber]='P1.20240601'"), "x");
    EXPECT_EQ(TextOf("SELECT [PlantCommunity] FROM [Releves] WHERE [ReleveNumber]='P1.20240601'"), "pc");
    probe->codes.clear();
    Type(RV::IDC_DATE, "20240609");
    view->OnSave();
    EXPECT_EQ(probe->codes, std::vector<int>{CH_KEY});
    // The document has to let go of the probe before it is deleted, or its list of views would
    // keep a pointer to a destroyed object.
    view->GetDocument()->RemoveView(probe);
    delete probe;
}

TEST_F(RelevesFormTest, ANewRelevéOutsideTheFilterDropsItAndTheOnlyRelevéStays)
{
    // The new relevé belongs to P2 and would not appear under this filter. The form drops the
    // filter so that it can show the record it has just made.
    view->RelevesSet()->m_strFilter = "[PlotNumber]='P1'";
    view->RelevesSet()->Requery();
    AnswerCopyDialog("P2", "20300101");
    ASSERT_TRUE(view->RecordNewOrCopy(4, true));
    EXPECT_EQ(view->RelevesSet()->m_strFilter, "");
    EXPECT_EQ(view->RelevesSet()->m_Date, "20300101");
    // A deletion tells the relevé shown afterwards.
    GoTo("P1", "20250601");
    auto* probe = new shelltest::HintCopies;
    view->GetDocument()->AddView(probe);
    host->ClearMessages();
    // No answer is queued, so the confirmation is answered with Yes.
    view->OnDeleteRecord();
    ASSERT_EQ(probe->codes, std::vector<int>{CH_DEL});
    // The hint carries the key of the relevé the form has moved to, since the deleted one can no
    // longer be shown.
    EXPECT_EQ(probe->hints[0].m_strPlotNumber, view->RelevesSet()->m_PlotNumber);
    EXPECT_EQ(view->KitRecordCount(), QString::number(Count("Releves")));
    // Leaves the relevé with the lowest [ID] as the only one. Its deletion is refused with a
    // message, and the other views hear nothing of it.
    Exec("DELETE FROM [Releves] WHERE [ID] <> (SELECT MIN([ID]) FROM [Releves])");
    view->RelevesSet()->Requery();
    host->ClearMessages(); probe->codes.clear();
    view->OnDeleteRecord();
    EXPECT_EQ(host->Messages().back().text, "The only record cannot be deleted.");
    EXPECT_TRUE(probe->codes.empty());
    view->GetDocument()->RemoveView(probe);
    delete probe;
}
