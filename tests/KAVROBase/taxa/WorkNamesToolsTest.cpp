// The work-name tools run from the work-names form's menus, each checked on every table
// it touches: deleting unused names, replacing a name everywhere (with the refusals of
// names that taxa or synonyms carry), the substitutes, the pick-list flags over the
// filter, the import and the simulated names.
#include "TaxaFixture.h"

#include "taxa/WorkNamesFormView.h"

#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogSelectFile.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "schema/WorkNamesSet.h"
#include "views/DialogSimulateRecords.h"
#include "support/TempDir.h"
#include "tableau/Tableau.h"

#include "platform/Profile.h"
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

using namespace taxatest;

namespace {

class WorkNamesToolsTest : public shelltest::ShellTest {
protected:
    WorkNamesToolsTest() : db(true, true) {}
    void SetUp() override
    {
        FillFixture();
        Start(false);
        view = OpenView<CWorkNamesFormView>(main, 34000);
        ASSERT_NE(view, nullptr);
        host->ClearMessages();
    }
    void GoTo(const QString& name)
    {
        CWorkNamesSet& set = *view->WorkNamesSet();
        set.Requery();
        ASSERT_TRUE(set.FindFirst("[SpeciesName]=" + dao::QuoteText(name))) << name.toStdString();
        view->GoToBookmark(set.GetBookmark());
    }
    void Pick(const QString& from, const QString& to)
    {
        host->ExpectDialog("CDialogTwoComboBoxes", [from, to](ui::DialogBase& d) {
            auto& pick = static_cast<CDialogTwoComboBoxes&>(d);
            auto index = [](const CTableau* items, int n, const QString& name) {
                for (int i = 0; i < n; ++i)
                    if (items->GetCellText(i, 0) == name)
                        return i;
                return -1;
            };
            pick.m_nSelectionOne = index(pick.m_pItemsOne, pick.m_nItemsOne, from);
            pick.m_nSelectionTwo = index(pick.m_pItemsTwo, pick.m_nItemsTwo, to);
            pick.m_bPreview = 0;
            return ui::Answer::Ok;
        });
    }
    void Word()
    {
        host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& d) {
            static_cast<CDialogOnePassWord&>(d).m_strWord = QStringLiteral("Swivorn");
            return ui::Answer::Ok;
        });
    }
    // Where the name stands: work names, species, individuals, specimens, lower plants.
    QString Uses(const QString& name)
    {
        QStringList n;
        for (const char* t : {"WorkNames", "Species", "Individuals", "Specimens", "LowerPlants"})
            n << QString::number(Count(t, "[SpeciesName]=" + dao::QuoteText(name)));
        return n.join(u' ');
    }

    test::TestDatabase db;
    test::TempDir dir;
    CWorkNamesFormView* view = nullptr;
};

} // namespace

TEST_F(WorkNamesToolsTest, DeleteUnusedKeepsTheUsedNamesAndMakesAFirstRecordWhenNoneIsLeft)
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Nobody uses me')");
    host->QueueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(main->SendCommand(CWorkNamesFormView::ID_DELETE_UNUSED));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Nobody uses me'"), 0);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia erioloba'"), 1);   // species, taxa
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Poa annua'"), 1);         // taxa

    // A filter that hides every name left is dropped.
    view->WorkNamesSet()->m_strFilter = QStringLiteral("[SpeciesName]='Nobody uses me'");
    host->QueueAnswer(ui::Answer::Ok);
    view->OnDeleteUnusedRecords();
    EXPECT_TRUE(view->WorkNamesSet()->m_strFilter.isEmpty());
    EXPECT_FALSE(view->WorkNamesSet()->IsEOF());
}

TEST_F(WorkNamesToolsTest, ReplaceEverywhereRefusesNamesOfTaxaAndSynonymsAlsoWhenPicked)
{
    GoTo("Poa annua");
    view->OnReplaceSpeciesName();
    EXPECT_TRUE(host->LastText().startsWith("The work name >Poa annua< is in table [Taxa] in use.\n"));
    EXPECT_TRUE(host->Dialogs().empty());

    // The shown name may be replaced, but the user picks a name a synonym carries.
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Acacia giraffae')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Stipa capensis')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Stipa nova')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Stipa capensis')");
    Exec("INSERT INTO [LowerPlants] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Stipa capensis')");
    GoTo("Stipa capensis");
    Pick("Acacia giraffae", "Stipa nova");
    view->OnReplaceSpeciesName();
    EXPECT_TRUE(host->LastText().startsWith("The work name >Acacia giraffae< is in table [Synonyms] in use.\n"));
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia giraffae'"), 1);

    // A name nothing else carries goes, in every table.
    Pick("Stipa capensis", "Stipa nova");
    Word();
    view->OnReplaceSpeciesName();
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Uses("Stipa capensis"), "0 0 0 0 0");
    EXPECT_EQ(Uses("Stipa nova"), "1 1 0 0 1");
    EXPECT_EQ(view->WorkNamesSet()->m_SpeciesName, "Stipa nova");
}

TEST_F(WorkNamesToolsTest, SubstitutesAskThenCorrectTheNamesInEveryTableInOneRun)
{
    // "Acacia erioloba" is wrong for "Acacia haematoxylon", which is no work name yet;
    // "Poa anua" is wrong for the work name "Poa annua".
    Exec("INSERT INTO [Substitutes] ([Substitute],[Original]) VALUES ('Acacia erioloba','Acacia haematoxylon')");
    Exec("INSERT INTO [Substitutes] ([Substitute],[Original]) VALUES ('Poa anua','Poa annua')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName],[Part_1]) VALUES ('Poa anua','Poa')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Poa anua')");
    // A correction of the letter case only is made too.
    Exec("INSERT INTO [Substitutes] ([Substitute],[Original]) VALUES ('stipa nova','Stipa Nova')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('stipa nova')");
    // Cancel in the question changes nothing.
    host->QueueAnswer(ui::Answer::Cancel);
    ASSERT_TRUE(main->SendCommand(CWorkNamesFormView::ID_SUBSTITUTES));
    EXPECT_EQ(Uses("Poa anua"), "1 1 0 0 0");
    host->ClearMessages();
    host->QueueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(main->SendCommand(CWorkNamesFormView::ID_SUBSTITUTES));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_TRUE(host->Dialogs().empty());   // no dialog, no word
    EXPECT_EQ(TextOf("SELECT [SpeciesName] FROM [WorkNames] WHERE [SpeciesName]='stipa nova'"), "Stipa Nova");
    EXPECT_EQ(Uses("Acacia erioloba"), "0 0 0 0 0");
    EXPECT_EQ(Uses("Acacia haematoxylon"), "1 1 1 0 0");
    EXPECT_EQ(Uses("Poa anua"), "0 0 0 0 0");
    EXPECT_EQ(Uses("Poa annua"), "1 1 0 0 0");
}

TEST_F(WorkNamesToolsTest, PickListFlagsChangeOnlyTheFilter)
{
    Exec("UPDATE [WorkNames] SET [PicklistSpecies]=True,[PicklistLowerPlants]=True,[PicklistAnimals]=True");
    view->WorkNamesSet()->m_strFilter = QStringLiteral("[SpeciesName] Like 'Poa*'");
    view->WorkNamesSet()->Requery();
    const struct {
        int command;
        const char* column;
        const char* value;
    } cases[] = {
        {CWorkNamesFormView::ID_REMOVE_SPECIES, "PicklistSpecies", "False"},
        {CWorkNamesFormView::ID_REMOVE_LOWER_PLANTS, "PicklistLowerPlants", "False"},
        {CWorkNamesFormView::ID_REMOVE_ANIMALS, "PicklistAnimals", "False"},
        {CWorkNamesFormView::ID_SET_ANIMALS, "PicklistAnimals", "True"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(main->SendCommand(c.command)) << c.command;
        const QString column = QLatin1String(c.column);
        EXPECT_EQ(TextOf("SELECT [" + column + "] FROM [WorkNames] WHERE [SpeciesName]='Poa annua'"), c.value) << c.column;
        EXPECT_EQ(TextOf("SELECT [" + column + "] FROM [WorkNames] WHERE [SpeciesName]='Acacia erioloba'"), "True")
            << c.column;
    }
}

TEST_F(WorkNamesToolsTest, ImportAddsNewNamesWithTheirFlagsAndSkipsKnownOnes)
{
    auto import = [this](const QByteArray& bytes) {
        const QString path = dir.Write(QStringLiteral("names.txt"), bytes);
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
        ASSERT_TRUE(main->SendCommand(CWorkNamesFormView::ID_IMPORT_CSV));
    };
    import("Picklist(Animals);Species name\r\nfalse;Abies\r\ntrue;Poa annua\r\n;\"Abies; alba\"\r\nfalse\r\nfalse;abies\r\n");
    EXPECT_EQ(host->LastText(), "Done. 3 new records have been inserted.");
    EXPECT_EQ(TextOf("SELECT [PicklistAnimals] || [PicklistSpecies] || [PicklistLowerPlants] || [Selection] || "
                     "Coalesce([Part_1],'-') FROM [WorkNames] WHERE [SpeciesName]='Abies'"),
              "0-1-10a");
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Abies; alba'"), 1);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='unknown'"), 1);   // a row without its name column

    import("species name\r\nAbies\r\n");
    EXPECT_EQ(host->LastText(), "The keyword\nspecies name\ncan't be interpreted. Please, check your import file.\n"
                                "Valid keywords are:\nName, Selection, Picklist(Species), Picklist(Lower plants), "
                                "Picklist(Animals)\n");
    // A refused line after good ones: nothing of the file stays.
    QByteArray tooLong = "Species name\r\nPicea\r\n" + QByteArray(1200, 'x') + "\r\n";
    import(tooLong);
    EXPECT_EQ(host->LastText(), "The import has been canceled. No record has been changed.");
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Picea'"), 0);

    // A last line without line feed holds up to 999 characters.
    import("Species name\r\n" + QByteArray("Picea") + QByteArray(994, ' '));
    EXPECT_EQ(host->LastText(), "Done. 1 new records have been inserted.");
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Picea'"), 1);
    import("Species name\r\n" + QByteArray("Larix") + QByteArray(995, ' '));
    EXPECT_EQ(host->LastText(), "The import has been canceled. No record has been changed.");
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Larix'"), 0);
}

TEST_F(WorkNamesToolsTest, SimulatedNamesFollowTheTemplateAndSkipKnownNames)
{
    using S = CWorkNamesFormView::SimulationSettings;
    S plain;
    plain.count = 1;
    plain.genusSp = plain.genusCf = plain.epithetCf = plain.ssp = plain.var = 0;
    plain.epithetsPerGenus = 1;
    const QRegularExpression binomial(QStringLiteral("^[B-DF-HJ-NP-TV-Z][a-z]+ [a-z]+$"));
    for (int32_t seed : {-1, -7, -12345}) {
        const QStringList one = CWorkNamesFormView::SimulateSpeciesNames(seed, plain);
        ASSERT_EQ(one.size(), 1);
        EXPECT_TRUE(binomial.match(one[0]).hasMatch()) << one[0].toStdString();
    }
    S five = plain;
    five.epithetsPerGenus = 5;
    const QStringList names = CWorkNamesFormView::SimulateSpeciesNames(-3, five);
    EXPECT_GE(names.size(), 1);
    EXPECT_LE(names.size(), 5);
    // Genus cf. always, sp. never: each epithet twice, no "cf. Genus sp.".
    S cf = plain;
    cf.count = 6;
    cf.genusCf = 100;
    const QStringList twice = CWorkNamesFormView::SimulateSpeciesNames(-5, cf);
    for (const QString& n : twice)
        EXPECT_FALSE(n.endsWith(" sp.")) << n.toStdString();
    EXPECT_EQ(twice[1], "cf. " + twice[0]);
    // One subspecies at most means none.
    S ssp = plain;
    ssp.count = 20;
    ssp.ssp = 100;
    ssp.subspeciesPerSpecies = 1;
    for (const QString& n : CWorkNamesFormView::SimulateSpeciesNames(-9, ssp))
        EXPECT_FALSE(n.contains(" ssp. ")) << n.toStdString();

    // Through the dialog: an entry of letters asks again; a known name is skipped.
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES (" + dao::QuoteText(twice[0]) + ")");
    EXPECT_EQ(view->AddSimulatedNames(twice), 1);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]=" + dao::QuoteText(twice[0])), 1);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]=" + dao::QuoteText(twice[1])), 1);
    EXPECT_EQ(TextOf("SELECT [Part_1] || '/' || [Part_2] FROM [WorkNames] WHERE [SpeciesName]=" + dao::QuoteText(twice[1])),
              QString(twice[0]).replace(u' ', u'/'));
    EXPECT_TRUE(host->LastText().startsWith("1 of the simulated names are work names already"));

    host->ClearMessages();
    int runs = 0;
    host->ExpectDialog("CDialogSimulateRecords", [&runs](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSimulateRecords&>(d);
        EXPECT_EQ(dlg.m_Title, "Simulation of species names");
        dlg.m_NameCount = ++runs == 1 ? QStringLiteral("abc") : QStringLiteral("3 ");
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogSimulateRecords", [&runs](ui::DialogBase& d) {
        static_cast<CDialogSimulateRecords&>(d).m_NameCount = QStringLiteral("3 ");   // its leading digits
        ++runs;
        return ui::Answer::Ok;
    });
    const int before = Count("WorkNames", QString());
    ASSERT_TRUE(main->SendCommand(CWorkNamesFormView::ID_SIMULATE));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(host->Texts().first(), "Please, type in a meaningful integer!");
    EXPECT_GE(Count("WorkNames", QString()) - before, 3);
}

TEST_F(WorkNamesToolsTest, SimulationDialogShowsTheCallersTextsAndNumbersWhenItOpens)
{
    // The filler runs right after the dialog's own opening, before anything else fills it.
    host->ExpectDialog("CDialogSimulateRecords", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSimulateRecords&>(d);
        auto* heading = dlg.findChild<QLabel*>(QStringLiteral("1095"));
        auto* prompt = dlg.findChild<QLabel*>(QStringLiteral("1098"));
        auto* entry = dlg.findChild<QLineEdit*>(QStringLiteral("1448"));
        auto* epithets = dlg.findChild<QLineEdit*>(QStringLiteral("1449"));
        EXPECT_TRUE(heading && prompt && entry && epithets);
        if (heading && prompt && entry && epithets) {
            EXPECT_FALSE(dlg.m_Heading.isEmpty());
            EXPECT_EQ(heading->text(), dlg.m_Heading);
            EXPECT_EQ(prompt->text(), dlg.m_Info);
            EXPECT_EQ(entry->text(), dlg.m_NameCount);
            EXPECT_EQ(epithets->text(), QString::number(dlg.m_EpiPerGenus));
        }
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(main->SendCommand(CWorkNamesFormView::ID_SIMULATE));
}

// Letter groups alternate from word to word: a word that ends in a vowel is followed by one
// that begins with a consonant, and the other way round.
TEST_F(WorkNamesToolsTest, SimulatedWordsAlternateVowelsAndConsonantsAcrossWords)
{
    CWorkNamesFormView::SimulationSettings plain;
    plain.count = 300;
    plain.genusSp = plain.genusCf = plain.epithetCf = plain.ssp = plain.var = 0;
    plain.epithetsPerGenus = 1;
    auto vowel = [](QChar c) { return QStringLiteral("aeiou").contains(c.toLower()); };
    const QStringList names = CWorkNamesFormView::SimulateSpeciesNames(-11, plain);
    ASSERT_EQ(names.size(), 300);
    for (int i = 0; i < names.size(); ++i) {
        const QStringList w = names[i].split(u' ');
        ASSERT_EQ(w.size(), 2);
        EXPECT_NE(vowel(w[0].back()), vowel(w[1].front())) << names[i].toStdString();
        if (i > 0) {
            EXPECT_NE(vowel(names[i - 1].back()), vowel(w[0].front())) << names[i].toStdString();
        }
    }
}

// The dialog's texts and the profile's defaults; an empty entry, one with a blank before its
// digits and one of letters each ask again, the letters already stored as typed; the run ends
// with the edit hint.
TEST_F(WorkNamesToolsTest, SimulationAsksWithItsTextsAndDefaultsAndAgainForAnEmptyOrNonNumericEntry)
{
    QString heading, info, entry;
    int ints[8] = {};
    host->ExpectDialog("CDialogSimulateRecords", [&](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSimulateRecords&>(d);
        heading = dlg.m_Heading;
        info = dlg.m_Info;
        entry = dlg.m_NameCount;
        int v[8] = {dlg.m_GenusSpProportion, dlg.m_GenusCfProportion, dlg.m_EpithetCfProportion, dlg.m_SspProportion,
                    dlg.m_VarProportion, dlg.m_EpiPerGenus, dlg.m_SspPerSpecies, dlg.m_VarPerSpecies};
        std::copy(v, v + 8, ints);
        dlg.m_NameCount = QString();
        return ui::Answer::Ok;
    });
    // The entry is read as typed: a blank before the digits leaves no number.
    host->ExpectDialog("CDialogSimulateRecords", [&](ui::DialogBase& d) {
        static_cast<CDialogSimulateRecords&>(d).m_NameCount = QStringLiteral(" 5");
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogSimulateRecords", [&](ui::DialogBase& d) {
        static_cast<CDialogSimulateRecords&>(d).m_NameCount = QStringLiteral("xy");
        return ui::Answer::Ok;
    });
    QString stored;
    host->ExpectDialog("CDialogSimulateRecords", [&](ui::DialogBase& d) {
        stored = Profile().GetString("SimulationSpeciesNames", "Entry", "?");
        static_cast<CDialogSimulateRecords&>(d).m_NameCount = QStringLiteral("2");
        return ui::Answer::Ok;
    });
    shelltest::HintCopies probe;
    view->GetDocument()->AddView(&probe);
    ASSERT_TRUE(main->SendCommand(CWorkNamesFormView::ID_SIMULATE));
    EXPECT_EQ(heading, "With this function you get artificial species names for simulation purposes.\n"
                       "The template for species names is:\n"
                       "[cf. ]Genus [cf. ]epithet[ ssp. subspecies][ var. variety]\n"
                       "A part between square brackets is optional.");
    EXPECT_EQ(info, "Please type in the number of species names you want to have created.");
    EXPECT_EQ(entry, "100");
    const int want[8] = {3, 3, 3, 50, 20, 5, 5, 3};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ints[i], want[i]) << i;
    EXPECT_EQ(stored, "xy");
    EXPECT_EQ(host->Texts().mid(0, 4), (QStringList{"Nothing is not a valid entry!", "Please, type in a meaningful integer!",
                                                    "Please, type in a meaningful integer!",
                                                    "Please, type in a meaningful integer!"}));
    ASSERT_FALSE(probe.codes.empty());
    EXPECT_EQ(probe.codes.back(), CH_EDIT_MANY);
    EXPECT_EQ(probe.hints.back().m_strSpeciesName, view->WorkNamesSet()->m_SpeciesName);
    view->GetDocument()->RemoveView(&probe);
}
