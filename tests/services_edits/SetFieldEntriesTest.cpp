// Set field entries over the records of a view's filter.
#include "EditsFixture.h"

#include "dialogs/DialogSetFieldEntry.h"
#include "framework/DataExchange.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "schema/LndscpElementsSet.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

using SDF = CStammDatenFunktionen;

// One scripted filling of the dialog. It is an aggregate, so a test can write {"[Altitude]",
// "-999"} and the members left out mean no append, no prepend and empty separators.
struct Choice {
    QString field;              // bracketed name
    QString value;              // typed value, or the term / "true" / "false" of the list
    int append = 0, prepend = 0;
    // Separators are given as the dialog takes them: the tests below show "space", "return" and
    // "none" acting as words, while "|" stands for itself.
    QString appendSeparator = {}, prependSeparator = {};
};

// Fixture that plays the user of the dialog. Expect queues an answer on the scripted host and Run
// then starts the command that consumes it, so the answer has to be queued before the command is
// called.
class SetFieldEntries : public edits::EditsTest {
protected:
    // Queues the dialog as a user fills it: field, value, boxes; Backup off.
    void Expect(const Choice& c, QStringList* offered = nullptr)
    {
        // The lambda runs later, when the command opens the dialog. It therefore holds its own
        // copy of the choice, but only a pointer to the caller's list, which must still exist at
        // that time.
        m_host->ExpectDialog("CDialogSetFieldEntry", [c, offered](ui::DialogBase& base) {
            auto& d = static_cast<CDialogSetFieldEntry&>(base);
            int row = -1;
            for (int r = 0; r < d.m_nFieldCount; ++r) {
                if (offered)
                    *offered << d.m_pFields->GetCellText(r, 1);
                if (d.m_pFields->GetCellText(r, 1) == c.field)
                    row = r;
            }
            // A name that matches no row ends in Cancel, so nothing is written. By then the loop
            // has visited every row, which makes an unknown name a way to collect the offered
            // fields.
            if (row < 0)
                return ui::Answer::Cancel;
            auto* fields = qobject_cast<QComboBox*>(FindControl(&d, 1041));
            // The field is selected before the value is set, because selecting a field makes the
            // dialog update its own members, and m_bShowTermList is read for the field now chosen.
            fields->setCurrentIndex(row);
            // A field with a list takes its value through m_strTermText, the others through
            // m_strFreeValue; the same Choice serves both.
            if (d.m_bShowTermList)
                d.m_strTermText = c.value;
            else
                d.m_strFreeValue = c.value;
            d.m_bAppend = c.append;
            d.m_bPrepend = c.prepend;
            d.m_strAppendSeparator = c.appendSeparator;
            d.m_strPrependSeparator = c.prependSeparator;
            d.m_bBackup = 0;
            return ui::Answer::Ok;
        });
    }
    void Run(dao::Recordset& set, const Choice& c)
    {
        Expect(c);
        SDF::SetFieldEntries(&set);
    }
};

// [PlotNumber] is the key of [Plots] and is not offered there, but in [Species] it is an ordinary
// field and is offered. [ID] is missing from both lists.
TEST_F(SetFieldEntries, OffersNeitherTheIdNorTheTablesKey)
{
    AddPlots(1);
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20200101','Poa annua')");
    CPlotsSet plots;
    plots.Open();
    QStringList offered;
    // Two answers are queued for the two calls below and are used in this order: a plain Cancel
    // first, then the one that collects the field names.
    m_host->ExpectDialogCancel("CDialogSetFieldEntry");
    m_host->ExpectDialog("CDialogSetFieldEntry", [&offered](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSetFieldEntry&>(base);
        for (int r = 0; r < d.m_nFieldCount; ++r)
            offered << d.m_pFields->GetCellText(r, 1);
        EXPECT_EQ(d.windowTitle(), "Set field entry");
        EXPECT_EQ(d.m_strHelpTopic, "SetFieldEntries.htm");
        return ui::Answer::Cancel;
    });
    SDF::SetFieldEntries(&plots);   // Cancel: nothing written, not even the profile
    EXPECT_TRUE(Profile().Keys("SetFieldEntryPlots").isEmpty());
    SDF::SetFieldEntries(&plots);
    EXPECT_FALSE(offered.contains("[ID]"));
    EXPECT_FALSE(offered.contains("[PlotNumber]"));
    EXPECT_TRUE(offered.contains("[Locality]"));

    CSpeciesSet species;
    species.Open();
    QStringList speciesFields;
    // "[Nothing]" matches no field, so Expect fills speciesFields and cancels.
    Expect({"[Nothing]", ""}, &speciesFields);
    SDF::SetFieldEntries(&species);
    EXPECT_FALSE(speciesFields.contains("[ID]"));
    EXPECT_TRUE(speciesFields.contains("[PlotNumber]"));
    EXPECT_TRUE(speciesFields.contains("[SpeciesName]"));
    EXPECT_TRUE(Texts().isEmpty());
}

// The profile is filled before the command runs, because the dialog takes its starting state from
// there. One stored value is out of range and one does not suit the first field.
TEST_F(SetFieldEntries, TheDialogOpensOnTheStoredChoices)
{
    AddPlots(1);
    CPlotsSet plots;
    plots.Open();
    Profile p;
    // An index far beyond the number of fields; the dialog is expected to open on field 0 instead.
    p.WriteInt("SetFieldEntryPlots", "FieldIndex", 9999);
    // -1 means that the value was typed and not picked from a list. The command stores the same
    // number itself after a typed value.
    p.WriteInt("SetFieldEntryPlots", "DefTerm_Index", -1);
    p.WriteString("SetFieldEntryPlots", "FreeTermValue", "typed before");
    p.WriteString("SetFieldEntryPlots", "PrependString", "true");
    m_host->ExpectDialog("CDialogSetFieldEntry", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSetFieldEntry&>(base);
        auto* fields = qobject_cast<QComboBox*>(FindControl(&d, 1041));
        EXPECT_EQ(fields->currentIndex(), 0);
        EXPECT_EQ(d.m_strFreeValue, "typed before");
        EXPECT_EQ(d.m_bPrepend, 0);      // no Prepend for the first field, a boolean
        // The combo box shows the plain name, whereas column 1 of the field grid, used in Expect,
        // holds the name in brackets.
        const int locality = fields->findText("Locality");
        // Moving from the boolean first field to a text field has to bring the stored text back as
        // the current value, still without a list term.
        fields->setCurrentIndex(locality);
        EXPECT_EQ(d.m_strValue, "typed before");
        EXPECT_EQ(d.m_nTermIndex, -1);
        return ui::Answer::Cancel;
    });
    SDF::SetFieldEntries(&plots);
}

// Each row of the table is a full run of the command on a single plot. The stored value and the
// last message are both checked, so a refusal can neither write nor report "Done".
TEST_F(SetFieldEntries, ValuesAreCheckedByTheFieldsTypeAndLimits)
{
    AddPlots(1);
    struct Case {
        const char* field;
        const char* value;
        bool accepted;
        const char* stored;     // what the field holds afterwards when accepted
    };
    // The rows sit on both sides of the limits: -999 passes and -1000 does not, 359.9 passes and
    // 360 does not, and latitude includes 90 and -90. 32767 is the largest signed 16-bit number,
    // so 40000 cannot be stored. A lone sign or point is no number, and a decimal comma is
    // refused.
    const Case cases[] = {
        {"[Altitude]", "-999", true, "-999"},
        {"[Altitude]", "-1000", false, nullptr},
        {"[Altitude]", "40000", false, nullptr},    // a 16-bit field
        {"[Altitude]", "32767", true, "32767"},
        {"[Altitude]", "-", false, nullptr},
        {"[Exposition]", "360", false, nullptr},
        {"[Exposition]", "359.9", true, "359.9"},
        {"[Exposition]", ".", false, nullptr},
        {"[Exposition]", "-.", false, nullptr},
        {"[LatiDecimalDegreeCenterPoint]", "90", true, "90"},
        {"[LatiDecimalDegreeCenterPoint]", "-90", true, "-90"},
        {"[LatiDecimalDegreeCenterPoint]", "90.5", false, nullptr},
        {"[PlotSize]", "0", true, "0"},
        {"[PlotSize]", "-0.5", false, nullptr},
        {"[PlotSize]", "12,5", false, nullptr},
        {"[Date]", "20200101", true, "20200101"},
        {"[Date]", "2020010101", false, nullptr},
    };
    for (const Case& c : cases) {
        // Every field under test starts at 7, a value that no accepted row writes. A field that
        // still reads "7" was therefore left alone, and no row depends on the one before.
        Exec("UPDATE [Plots] SET [Altitude]=7, [Exposition]=7, [LatiDecimalDegreeCenterPoint]=7, [PlotSize]=7, [Date]='7'");
        // Without this, LastText could return the "Done" of an earlier row.
        m_host->ClearMessages();
        CPlotsSet plots;
        plots.Open();
        Run(plots, {c.field, c.value});
        const QString now = Value(QStringLiteral("SELECT %1 FROM [Plots]").arg(c.field));
        if (c.accepted) {
            EXPECT_EQ(now, c.stored) << c.field << " " << c.value;
            EXPECT_EQ(LastText(), "Done") << c.value;
        } else {
            EXPECT_EQ(now, "7") << c.field << " " << c.value;
            EXPECT_NE(LastText(), "Done") << c.value;
        }
        plots.Close();
    }
    // The length message names the field, both lengths and the value.
    CPlotsSet plots;
    plots.Open();
    // Ten characters for a field of eight; the message has to report both numbers.
    Run(plots, {"[Date]", "2020010101"});
    EXPECT_EQ(LastText(), "The string you want to insert in the field has too many characters.\n"
                          "Field: \t\t[Date]\nLength(max): \t8\nValue: \t\t2020010101\nLength(actual): \t10\n");
}

// The filter leaves P1, P2 and P4, and the descending sort puts them in the order P4, P2, P1, so
// one MoveNext stands on P2. Starting in the middle shows that the command returns to its record
// and not just to the first or last one.
TEST_F(SetFieldEntries, WritesTheFilteredRecordsAndReturnsToTheRecord)
{
    AddPlots(4);
    CPlotsSet plots;
    plots.m_strFilter = "[PlotNumber]<>'P3'";
    plots.m_strSort = "[PlotNumber] DESC";
    plots.Open();
    plots.MoveNext();   // P2
    // The apostrophe would end a quoted SQL text, so this value also checks that it arrives
    // unchanged.
    Run(plots, {"[Locality]", "O'Hara's hill"});
    // The columns are read in ascending plot order; the empty third entry is P3, which the filter
    // excludes.
    EXPECT_EQ(Column("SELECT [Locality] FROM [Plots] ORDER BY [PlotNumber]"),
              QStringList({"O'Hara's hill", "O'Hara's hill", "", "O'Hara's hill"}));
    EXPECT_EQ(plots.m_PlotNumber, "P2");
    // The member of the open set must show the new text as well, not just the table.
    EXPECT_EQ(plots.m_Locality, "O'Hara's hill");
    EXPECT_EQ(LastText(), "Done");
    EXPECT_EQ(m_host->Messages().back().icon, ui::Icon::Information);
    Profile p;
    EXPECT_EQ(p.GetString("SetFieldEntryPlots", "FreeTermValue"), "O'Hara's hill");
    // The fallback 5 differs from the expected number, so a missing profile entry would fail the
    // test.
    EXPECT_EQ(p.GetInt("SetFieldEntryPlots", "DefTerm_Index", 5), -1);
    EXPECT_EQ(p.GetString("SetFieldEntryPlots", "AppendString"), "false");

    // A boolean takes its value from the list. The stored free text is then emptied, and the term
    // index becomes 0 in place of -1.
    Run(plots, {"[Selection]", "true"});
    EXPECT_EQ(Column("SELECT [PlotNumber] FROM [Plots] WHERE [Selection]=True ORDER BY [PlotNumber]"),
              QStringList({"P1", "P2", "P4"}));
    EXPECT_EQ(p.GetString("SetFieldEntryPlots", "FreeTermValue"), "");
    EXPECT_EQ(p.GetInt("SetFieldEntryPlots", "DefTerm_Index", 5), 0);
}

// The three plots start with a text, NULL and an empty text. The separator may appear only where
// there is old text to separate from, so "b" appended to NULL or to '' gives just "b".
TEST_F(SetFieldEntries, AppendAndPrependWithSeparators)
{
    AddPlots(3);
    Exec("UPDATE [Plots] SET [Locality]='a' WHERE [PlotNumber]='P1'");
    Exec("UPDATE [Plots] SET [Locality]=NULL WHERE [PlotNumber]='P2'");
    Exec("UPDATE [Plots] SET [Locality]='' WHERE [PlotNumber]='P3'");
    CPlotsSet plots;
    plots.Open();
    Run(plots, {"[Locality]", "b", 1, 0, "space", ""});
    EXPECT_EQ(Column("SELECT [Locality] FROM [Plots] ORDER BY [PlotNumber]"), QStringList({"a b", "b", "b"}));
    // This run works on the results of the one before: "c", a line break and "a b" for P1. The
    // break is stored as carriage return plus line feed.
    Run(plots, {"[Locality]", "c", 0, 1, "", "return"});
    EXPECT_EQ(Column("SELECT [Locality] FROM [Plots] ORDER BY [PlotNumber]"),
              QStringList({"c\r\na b", "c\r\nb", "c\r\nb"}));
    // Both sides at once: "x", no separator, the old "c\r\nb", then "|" and "x" give "xc\r\nb|x".
    // Each side uses its own separator.
    Run(plots, {"[Locality]", "x", 1, 1, "|", "none"});
    EXPECT_EQ(Value("SELECT [Locality] FROM [Plots] WHERE [PlotNumber]='P2'"), "xc\r\nb|x");
    EXPECT_EQ(Profile().GetString("SetFieldEntryPlots", "AppendString"), "true");
}

// The value alone fits, but joined to the text of P2 it does not: 28 + 3 = 31 characters. P1 and
// P3 would reach only 8, yet they must stay as they are, because one text that is too long stops
// the whole command.
TEST_F(SetFieldEntries, TooLongACombinedTextChangesNoRecord)
{
    AddPlots(3);
    Exec("UPDATE [Plots] SET [PNRALT]='short'");
    Exec(QStringLiteral("UPDATE [Plots] SET [PNRALT]='%1' WHERE [PlotNumber]='P2'").arg(QString(28, 'y')));
    CPlotsSet plots;
    plots.Open();
    Run(plots, {"[PNRALT]", "zzz", 1, 0, "none", ""});
    EXPECT_EQ(Column("SELECT [PNRALT] FROM [Plots] ORDER BY [PlotNumber]"),
              QStringList({"short", QString(28, 'y'), "short"}));
    EXPECT_TRUE(LastText().contains("Value: \t\t" + QString(28, 'y') + "zzz\n"));
    EXPECT_TRUE(LastText().contains("Length(actual): \t31\n"));
}

// A new species name must get its [WorkNames] record once, however many species records receive it
// and however often the command is repeated.
TEST_F(SetFieldEntries, SpeciesNamesAreRegisteredAsWorkNamesBeforeTheyAreWritten)
{
    AddPlots(2);
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua'),('Poa alpina')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20200101','Poa annua'),"
         "('P2','20200101','Poa alpina')");
    CSpeciesSet species;
    species.Open();
    Run(species, {"[SpeciesName]", "Carex nigra"});
    EXPECT_EQ(Column("SELECT [SpeciesName] FROM [Species]"), QStringList({"Carex nigra", "Carex nigra"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName]='Carex nigra' AND [PicklistSpecies]=True"), "1");
    // The name is registered by now, so the count must stay at 1.
    Run(species, {"[SpeciesName]", "Carex nigra"});
    EXPECT_EQ(Value("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName]='Carex nigra'"), "1");

    // The two records get different names again, so that appending one text produces two new names
    // and both have to be registered.
    Exec("UPDATE [Species] SET [SpeciesName]='Poa annua' WHERE [PlotNumber]='P1'");
    Run(species, {"[SpeciesName]", "s.l.", 1, 0, "space", ""});
    EXPECT_EQ(Column("SELECT [SpeciesName] FROM [Species] ORDER BY [PlotNumber]"),
              QStringList({"Poa annua s.l.", "Carex nigra s.l."}));
    // The asterisk is the wildcard of this LIKE. It finds "Poa annua s.l." and "Carex nigra s.l.".
    EXPECT_EQ(Value("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName] LIKE '* s.l.'"), "2");
    EXPECT_EQ(LastText(), "Done");
}

// No dialog answer is queued here: the command has to give its message and return before it opens
// the dialog.
TEST_F(SetFieldEntries, RefusedWhileTheFormViewHoldsUnsavedEdits)
{
    AddPlots(1);
    CPlotsSet plots;
    plots.Open();
    CDocument doc;
    // The document lives on the stack, so it must not delete itself when its last view is removed.
    doc.m_bAutoDelete = false;
    CView view;
    doc.AddView(&view);
    // The guard is tied to the same set that is passed to the command; its modified flag stands
    // for the unsaved edits.
    CTableGuard& guard = doc.AddTableGuard("Plots", "[Plots]", [](const CView*) { return false; }, &plots);
    guard.SetModified(true);
    SDF::SetFieldEntries(&plots, &view);
    EXPECT_EQ(LastText(), "Data changes of [Plots] arn't saved or rejected!");
    EXPECT_EQ(Value("SELECT [Locality] FROM [Plots]"), "");
    // The flag is cleared and the view removed while guard, document and view all still exist.
    guard.SetModified(false);
    doc.RemoveView(&view);
}

// The write itself fails here, after the dialog was accepted. Both rows must keep "sand", and the
// set must return to the record where it stood.
TEST_F(SetFieldEntries, ARefusedWriteChangesNoRecordAndKeepsTheRecord)
{
    Exec("DELETE FROM [LndscpElements]");
    Exec("INSERT INTO [LndscpElements] ([EnglishTerm],[Topic]) VALUES ('bank','sand'),('dune','sand')");
    CLndscpElementsSet elements;
    elements.m_strSort = "[EnglishTerm]";
    elements.Open();
    // Sorted by term, the second record is "dune", which the check after the failed write expects
    // again.
    elements.MoveNext();
    Run(elements, {"[Topic]", ""});  // the field takes no empty text
    EXPECT_EQ(Column("SELECT [Topic] FROM [LndscpElements]"), QStringList({"sand", "sand"}));
    EXPECT_EQ(elements.m_EnglishTerm, "dune");
    EXPECT_EQ(m_host->Messages().back().icon, ui::Icon::Warning);
}

// Two cases that end in a message without a dialog: a set on [Countries], which the command does
// not serve, and a [Plots] set with no records, since this test adds no plots.
TEST_F(SetFieldEntries, ATableWithoutTheCommandOrWithoutARecord)
{
    dao::Recordset plain(&m_db);
    plain.Open(dao::dbOpenDynaset, "[Countries]");
    SDF::SetFieldEntries(&plain);
    EXPECT_EQ(LastText(), "Error 220388: Something to do!");
    CPlotsSet empty;
    empty.Open();
    SDF::SetFieldEntries(&empty);
    EXPECT_TRUE(LastText().startsWith("Error 290283:\n"));
}

} // namespace
