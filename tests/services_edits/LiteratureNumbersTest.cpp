// Literature entry for taxa and specimens; consecutive numbers and artificial relevé
// numbers in [NumericOrder].
#include "EditsFixture.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSearch.h"
#include "schema/CountriesSet.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

namespace {

using SDF = CStammDatenFunktionen;

// Fixture for entering one reference for every record of a set. A test queues a dialog answer
// first, then calls SetLiteratureEntry, which opens the dialog while it runs, and finally reads
// the sub-record table and the last message.
class Literature : public edits::EditsTest {
protected:
    Literature()
    {
        Exec("INSERT INTO [Literature] ([LiteratureCode],[LiteratureText]) VALUES ('L1','Flora one'),('L2','Flora two')");
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua'),('Poa alpina'),('Carex nigra')");
        Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus]) VALUES ('Poa annua','Poa'),('Poa alpina','Poa'),"
             "('Carex nigra','Carex')");
    }
    // Queues the answer to one CDialogSearch. The lambda copies choice and pages, because it runs
    // after Expect has returned. With the seeded references, choice 0 stands for L1 and choice 1
    // for L2.
    void Expect(int choice, const QString& pages)
    {
        m_host->ExpectDialog("CDialogSearch", [=](ui::DialogBase& base) {
            auto& d = static_cast<CDialogSearch&>(base);
            d.m_nChoice = choice;
            d.m_strValue = pages;
            return ui::Answer::Ok;
        });
    }
    // Gives one string per sub-record, such as "Poa alpina:20", sorted by name so that whole lists
    // can be compared. The code goes into the SQL as it is, so it must not contain a single quote.
    QStringList Pages(const QString& code)
    {
        return Column("SELECT [SpeciesName] & ':' & [Pages] FROM [TaxaLiterature] WHERE [LiteratureCode]='" + code
                      + "' ORDER BY [SpeciesName]");
    }
};

TEST_F(Literature, AddsJoinsOrKeepsThePagesOfEachTaxon)
{
    // Two starting states for the same typed page "20": Poa annua has other pages and must become
    // "12-14;20", while Poa alpina already has "20" and must not become "20;20".
    Exec("INSERT INTO [TaxaLiterature] ([SpeciesName],[LiteratureCode],[Pages]) VALUES "
         "('Poa annua','L2','12-14'),('Poa alpina','L2','20')");
    CTaxaSet taxa;
    taxa.m_strFilter = "[Genus]='Poa'";
    taxa.Open();
    m_host->ExpectDialog("CDialogSearch", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSearch&>(base);
        EXPECT_EQ(d.m_nChoices, 3);   // L1, L2 and the default record
        EXPECT_EQ(d.m_nChoice, 0);
        EXPECT_EQ(d.windowTitle(), "Set entry");
        d.m_nChoice = 1;
        d.m_strValue = "20";
        return ui::Answer::Ok;
    });
    SDF::SetLiteratureEntry(&taxa);
    EXPECT_EQ(Pages("L2"), QStringList({"Poa alpina:20", "Poa annua:12-14;20"}));
    EXPECT_EQ(LastText(), "Done");
    // The dialog opens on the last choice; a new reference takes the pages as typed.
    m_host->ExpectDialog("CDialogSearch", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSearch&>(base);
        EXPECT_EQ(d.m_nChoice, 1);
        EXPECT_EQ(d.m_strValue, "20");
        d.m_nChoice = 0;
        d.m_strValue = "";
        return ui::Answer::Ok;
    });
    SDF::SetLiteratureEntry(&taxa);
    // Neither taxon had a record for L1, so both get a new one, even though the pages were left
    // empty.
    EXPECT_EQ(Pages("L1"), QStringList({"Poa alpina:", "Poa annua:"}));
    EXPECT_TRUE(Pages("L2").contains("Poa annua:12-14;20"));
    // Carex nigra lies outside the filter [Genus]='Poa', so neither run may give it a sub-record.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM [TaxaLiterature] WHERE [SpeciesName]='Carex nigra'"), "0");
}

TEST_F(Literature, JoinedPagesAreCutTo49AndUnchangedRecordsAreNoSuccess)
{
    // 45 stored characters, the semicolon and the 7 of "200-210" make 53, four more than the field
    // takes. After the cut the entry ends in ";200".
    const QString stored(45, '1');
    Exec("INSERT INTO [TaxaLiterature] ([SpeciesName],[LiteratureCode],[Pages]) VALUES ('Carex nigra','L1','" + stored + "')");
    CTaxaSet taxa;
    taxa.m_strFilter = "[SpeciesName]='Carex nigra'";
    taxa.Open();
    Expect(0, "200-210");
    SDF::SetLiteratureEntry(&taxa);
    const QString joined = stored + ";200-210";
    // The warning comes before the closing message, so it is the last text but one. The assertion
    // stops the test before a shorter list would be indexed out of range.
    ASSERT_GE(Texts().size(), 2);
    EXPECT_EQ(Texts()[Texts().size() - 2], "The content of field pages will have more than 49 characters.\n"
                                            "This is not allowed. The last characters will be cut.\n" + joined);
    EXPECT_EQ(Value("SELECT [Pages] FROM [TaxaLiterature] WHERE [SpeciesName]='Carex nigra'"), joined.left(49));
    // Empty pages add nothing to a record that exists already, so the run counts as no change.
    Expect(0, "");
    SDF::SetLiteratureEntry(&taxa);
    EXPECT_EQ(LastText(), "No record has been changed.");
    // A set without records ends with the same message as a set whose records stay as they are.
    taxa.m_strFilter = "[SpeciesName]='none'";
    taxa.Requery();
    Expect(0, "1");
    SDF::SetLiteratureEntry(&taxa);
    EXPECT_EQ(LastText(), "No record has been changed.");
}

TEST_F(Literature, AFailingSubRecordLeavesEveryTaxonAsItWas)
{
    Exec("INSERT INTO [TaxaLiterature] ([SpeciesName],[LiteratureCode],[Pages]) VALUES ('Carex nigra','L1','1')");
    CTaxaSet taxa;
    // The sort puts Carex nigra, whose joined pages are cut to fit, before the two Poa taxa, whose
    // new records fail. There is then an earlier change that has to be undone.
    taxa.m_strSort = "[SpeciesName]";
    taxa.Open();
    Expect(0, QString(60, '9'));   // joined for Carex nigra, too long for a new sub-record of Poa
    SDF::SetLiteratureEntry(&taxa);
    // Carex nigra still has the page "1" and no Poa record exists, so the whole run was taken back
    // and not just the failing record.
    EXPECT_EQ(Column("SELECT [SpeciesName] & ':' & [Pages] FROM [TaxaLiterature]"), QStringList({"Carex nigra:1"}));
    EXPECT_NE(LastText(), "Done");
    EXPECT_EQ(m_host->Messages().back().icon, ui::Icon::Warning);
}

TEST_F(Literature, SpecimensMatchByCollectionNumberAndChangeDate)
{
    // Both specimens have the collection number C1 and differ in the change date alone. If records
    // were matched by number only, the sub-record of 2020 would hide that the specimen of 2021 has
    // none.
    Exec("INSERT INTO [Specimens] ([CollectionNumber],[ChangeDate],[SpeciesName],[Genus]) VALUES "
         "('C1','20200101','Poa annua','Poa'),('C1','20210101','Poa annua','Poa')");
    Exec("INSERT INTO [SpecimensLiterature] ([CollectionNumber],[ChangeDate],[LiteratureCode],[Pages]) VALUES "
         "('C1','20200101','L1','5')");
    CSpecimensSet specimens;
    specimens.Open();
    Expect(0, "5");
    SDF::SetLiteratureEntry(&specimens);
    EXPECT_EQ(Column("SELECT [ChangeDate] & ':' & [Pages] FROM [SpecimensLiterature] ORDER BY [ChangeDate]"),
              QStringList({"20200101:5", "20210101:5"}));

    // A set of this class gets an error message. No dialog answer is queued for it, and the set
    // has not even been opened.
    CSpeciesSet species;
    SDF::SetLiteratureEntry(&species);
    EXPECT_EQ(LastText(), "Error 687435: Something to do.");
    Exec("DELETE FROM [SpecimensLiterature]");
    Exec("DELETE FROM [TaxaLiterature]");
    Exec("DELETE FROM [Literature]");
    // With [Literature] empty there is nothing to choose from, so the call ends with a message; no
    // dialog answer is queued here either.
    SDF::SetLiteratureEntry(&specimens);
    EXPECT_TRUE(LastText().startsWith("There is no entry in the table [Literature].\n"));
}

// Both numbering functions write to [NumericOrder]. The tests pass false as second argument where
// they queue an answer for CDialogInfo, and true where they queue none.
class Numbers : public edits::EditsTest {};

TEST_F(Numbers, FollowTheFilterAndSortAndReturnToTheRecord)
{
    AddPlots(4);
    // 99 marks records that were not numbered: P2, which the filter leaves out, must still have it
    // afterwards.
    Exec("UPDATE [Plots] SET [NumericOrder]=99");
    CPlotsSet plots;
    plots.m_strFilter = "[PlotNumber]<>'P2'";
    // Descending order numbers P4, P3 and P1 as 1, 2 and 3. Read back by ascending plot number
    // this gives 3, 99, 2, 1.
    plots.m_strSort = "[PlotNumber] DESC";
    plots.Open();
    plots.MoveNext();   // P3
    m_host->ExpectDialog("CDialogInfo", [](ui::DialogBase& base) {
        EXPECT_EQ(base.windowTitle(), "Set consecutive numbers");
        return ui::Answer::Ok;
    });
    EXPECT_TRUE(SDF::SetConsecutiveNumbers(&plots, false));
    EXPECT_EQ(Column("SELECT [NumericOrder] FROM [Plots] ORDER BY [PlotNumber]"), QStringList({"3", "99", "2", "1"}));
    // The set stood on P3 before the call and must stand there again, with the new number 2
    // already in its field.
    EXPECT_EQ(plots.m_PlotNumber, "P3");
    EXPECT_EQ(plots.m_NumericOrder, 2.0);

    m_host->ExpectDialogCancel("CDialogInfo");
    // Zeros make a cancelled run visible: if a single number had been written, the sum would no
    // longer be 0.
    Exec("UPDATE [Plots] SET [NumericOrder]=0");
    EXPECT_FALSE(SDF::SetConsecutiveNumbers(&plots, false));
    EXPECT_EQ(Value("SELECT SUM([NumericOrder]) FROM [Plots]"), "0");

    // No Requery follows the new filter, so the call itself has to apply it in order to find no
    // record.
    plots.m_strFilter = "[PlotNumber]='none'";
    EXPECT_FALSE(SDF::SetConsecutiveNumbers(&plots, true));
    EXPECT_EQ(LastText(), "Error 529890: no record!");
}

TEST_F(Numbers, ATableWithoutTheColumnNumbersNothing)
{
    CCountriesSet countries;
    countries.Open();
    EXPECT_FALSE(SDF::SetConsecutiveNumbers(&countries, true));
    EXPECT_TRUE(LastText().startsWith("Error 529885:\n"));
}

TEST_F(Numbers, ArtificialReleveNumbersPerPlotAndDate)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('A0'),('A1'),('O''Hara')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua'),('Poa alpina')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES "
         "('A1','20200601','Poa annua'),('A1','20190601','Poa annua'),('A0','20200601','Poa annua'),"
         "('A1','20190601','Poa alpina'),('O''Hara','20200601','Poa annua'),('A0','20200601','Poa alpina')");
    // The record left unselected shares plot A0 and its date with a selected one. It must stay at
    // 0 although its pair gets the number 1.
    Exec("UPDATE [Species] SET [Selection]=True WHERE NOT ([PlotNumber]='A0' AND [SpeciesName]='Poa alpina')");
    CSpeciesSet species;
    species.m_strFilter = "[Selection]=True";
    // The sort by species does not decide the numbers. They follow plot and date: A0 gets 1, A1 in
    // 2019 gets 2, A1 in 2020 gets 3 and O'Hara gets 4. The two records of A1 in 2019 share the 2.
    species.m_strSort = "[SpeciesName]";
    species.Open();
    EXPECT_TRUE(SDF::SetConsecutiveReleveNumbers(&species, true));
    // (A1, 2020), (A1, 2019), (A0, 2020), (A1, 2019), (O'Hara, 2020) and the unselected (A0, 2020).
    EXPECT_EQ(Column("SELECT [NumericOrder] FROM [Species] ORDER BY [ID]"), QStringList({"3", "2", "1", "2", "4", "0"}));
    EXPECT_TRUE(Texts().isEmpty());

    // A filter joined by OR stays one condition beside the pair.
    Exec("UPDATE [Species] SET [NumericOrder]=0, [SelectionTemp]=False, [SelectionTemp_2]=False");
    Exec("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber]='A0'");
    Exec("UPDATE [Species] SET [SelectionTemp_2]=True WHERE [PlotNumber]='O''Hara'");
    // AND binds tighter than OR. If the pair were appended to this filter without brackets, the A0
    // records would match for every pair, and the step for O'Hara would overwrite their 1 with 2.
    species.m_strFilter = "[SelectionTemp]=true OR [SelectionTemp_2]=true";
    species.Requery();
    EXPECT_TRUE(SDF::SetConsecutiveReleveNumbers(&species, true));
    EXPECT_EQ(Column("SELECT [NumericOrder] FROM [Species] ORDER BY [ID]"), QStringList({"0", "0", "1", "0", "2", "1"}));

    species.m_strFilter = "[PlotNumber]='none'";
    EXPECT_FALSE(SDF::SetConsecutiveReleveNumbers(&species, true));
    EXPECT_EQ(LastText(), "Error 645894: no record!");
}

} // namespace
