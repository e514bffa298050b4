// A database file the user may not change: it opens with a word that says so, every view of
// the Views menu shows its records without a message, and the file stays as it was.
#include "NavigationFixture.h"
#include "ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "workspace/ViewCommands.h"
#include "exchange/CollectionsImport.h"
#include "exchange/turboveg/TurbovegCommon.h"
#include "exchange/turboveg/TurbovegXmlImport.h"
#include "views/BackupQuestion.h"
#include "listview/RecordListView.h"
#include "plots/PlotsFormView.h"
#include "platform/Profile.h"
#include "functions/CommonFunctions.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <functional>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace {

using navtest::Exec;

QByteArray Digest(const QString& path)
{
    QFile f(path);
    // A file that can't be opened gives an empty array, which differs from the 32 bytes of any
    // real hash.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The texts the frame's controls show.
QStringList ShownTexts(QWidget* frame)
{
    QStringList texts;
    for (QWidget* w : frame->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            texts << e->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            texts << c->currentText();
        else if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            texts << p->toPlainText();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            texts << t->toPlainText();
    }
    // Removes every empty text, so that the list printed when a check fails holds only the fields
    // that show something.
    texts.removeAll(QString());
    return texts;
}

// The text a form shows of the fixture's record; null for a list or the analyses.
const char* Marker(const ViewCommand& c)
{
    // Null tells OpenEveryView to skip the text check; that the view opens and gives no message is
    // still checked.
    if (c.mode == ViewCommand::Plain)
        return nullptr;
    // The substitute and the author come from rows that FillFixture inserts. It inserts no
    // "unknown" of its own, so the other kinds lean on the default records.
    if (c.mode == ViewCommand::DefTerms)
        return c.kind == 27 ? "Abies albo" : c.kind == 34 ? "Linnaeus" : "unknown";
    // Each text must equal the whole content of a control, since ShownTexts is searched for exact
    // entries. The tables without a case of their own are known by the plot number, which their
    // rows share through the key.
    switch (static_cast<SplitTable>(c.splitTable)) {
    case SplitTable::Releves: return "KV001.20240315";
    case SplitTable::Specimens: return "C1";
    case SplitTable::Taxa: return "Abies alba";
    case SplitTable::Synonyms: return "Pinus abies";
    case SplitTable::WorkNames: return "unspecified";
    default: return "KV001";
    }
}

// The engine's own wording. The save test expects it after the error number, so the text must
// match to the letter.
const QString kReadOnly = QStringLiteral("Cannot update. Database or object is read-only.");

// Fills the database while it can still be written, then locks the file and keeps a digest of it.
// A test calls FillFixture before it starts the program, and Unchanged compares the file with that
// digest. The filters live in the profile and not in the database, so they can be stored after the
// file is locked.
class ReadOnlyDatabaseTest : public shelltest::ShellTest {
protected:
    // A record in every table of the views and the default records, but no plot
    // "unspecified" and no records of the tool tables.
    void FillFixture()
    {
        // The rows that others name come first: the default records, the work name "Abies alba"
        // and the plot KV001 of 20240315 are there before the records that repeat their values.
        CStammDatenFunktionen::EnsureDefaultRecords();
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Abies alba')");
        Exec("INSERT INTO [Plots] ([PlotNumber], [Date], [Locality]) VALUES ('KV001', '20240315', 'Gobabeb')");
        // Two values already in quotes, to be spliced in as the first of a VALUES list: with a
        // species name after them the list reads ('KV001', '20240315', 'Abies alba').
        const QString key = "'KV001', '20240315'";
        Exec("INSERT INTO [Releves] ([ReleveNumber], [PlotNumber], [Date]) VALUES ('KV001.20240315', " + key + ")");
        // These four tables share the same three columns, so one statement serves them with only
        // the table name exchanged. The name is filled in before the key is appended.
        for (const char* t : {"Species", "LowerPlants", "Animals", "Individuals"})
            Exec(QString("INSERT INTO [%1] ([PlotNumber], [Date], [SpeciesName]) VALUES (").arg(t) + key
                 + ", 'Abies alba')");
        Exec("INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES (" + key + ")");
        Exec("INSERT INTO [LandUses] ([PlotNumber], [Date]) VALUES (" + key + ")");
        Exec("INSERT INTO [Photographs] ([PlotNumber], [Date], [SpeciesName], [URL]) VALUES (" + key
             + ", 'Abies alba', 'KV001.jpg')");
        Exec("INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C1', '2020')");
        Exec("INSERT INTO [Taxa] ([SpeciesName]) VALUES ('Abies alba')");
        Exec("INSERT INTO [Synonyms] ([SpeciesSynonym], [SpeciesValidName]) VALUES ('Pinus abies', 'Abies alba')");
        Exec("INSERT INTO [Authors] ([Author]) VALUES ('Linnaeus')");
        Exec("INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Abies albo', 'Abies alba')");
        // Must follow the last insert, since the file takes no more writing afterwards. The digest
        // is taken of the finished file; it covers the contents alone, so the change of
        // permissions doesn't count as a change.
        MakeReadOnly();
        m_before = Digest(db.Path());
    }
    // The last session's filters of every table, which find nothing.
    void StoreFiltersThatFindNothing()
    {
        Profile profile(CKAVROBaseApp::kProgramName);
        for (const char* stem :
             {"Plots", "Releves", "Species", "Individuals", "Habitats", "LandUses", "LowerPlants", "Animals",
              "Specimens", "Taxa", "Synonyms", "Photographs", "WorkNames", "ResponsiblePersons", "Countries",
              "Observatories", "Authors", "Substitutes", "LndscpElements", "Genera"}) {
            // Two entries make a stored filter: the first names the filter in use, the second
            // holds its condition under that name. For "Plots" these are FilterPlotsKindOf =
            // FilterROPlots and FilterROPlots = [ID]<0.
            const QString kind = QStringLiteral("FilterRO") + QLatin1String(stem);
            profile.WriteString("FilterCriterion", "Filter" + QLatin1String(stem) + "KindOf", kind);
            profile.WriteString("FilterCriterion", kind, "[ID]<0");
        }
    }
    // setPermissions replaces the whole set of rights, so listing the read rights alone takes the
    // right to write away.
    void MakeReadOnly() { QFile::setPermissions(db.Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther); }
    void TearDown() override
    {
        ShellTest::TearDown();
        // Gives the owner the right to write back before the member db is destroyed, because
        // Windows refuses to delete a read-only file.
        QFile::setPermissions(db.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    // Hides the Start of the base class and drops the messages of the program's start, the
    // read-only notice among them. What the host holds afterwards comes from the test's own steps.
    // A test that wants the notice calls ShellTest::Start itself.
    void Start()
    {
        ShellTest::Start(false);
        host->ClearMessages();
    }
    bool Unchanged() const { return Digest(db.Path()) == m_before; }

    // Opens every view of the Views menu, each in a program of its own; a view may only
    // give the messages allowed.
    void OpenEveryView(const QStringList& allowed = {})
    {
        for (const ViewCommand& command : kViewCommands) {
            SCOPED_TRACE(command.text);
            // A fresh program for each command keeps views and messages of the one before from
            // being counted here. A failed ASSERT leaves this function, so the commands after it
            // and the final digest are then not checked.
            Start();
            ASSERT_TRUE(main->SendCommand(command.id));
            shelltest::Flush();
            // The allowed messages may appear but need not; any other text fails under the name of
            // its command.
            for (const QString& text : host->Texts())
                EXPECT_TRUE(allowed.contains(text)) << text.toStdString();
            CMDIChildWnd* frame = main->MDIGetActive();
            ASSERT_NE(frame, nullptr);
            if (auto* list = dynamic_cast<CRecordListView*>(main->GetActiveView())) {
                // Also proves that a stored filter was dropped: with [ID]<0 still in force the
                // list would be empty.
                EXPECT_GT(list->m_list.m_lRecordCount, 0);
            } else if (const char* marker = Marker(command)) {
                EXPECT_TRUE(ShownTexts(frame).contains(QLatin1String(marker)))
                    << ShownTexts(frame).join(u',').toStdString();
            }
            Stop();
        }
        // Compared once, after the last program has stopped, so that writing done while a program
        // closes is caught as well.
        EXPECT_TRUE(Unchanged());
    }

    test::TestDatabase db;
    QByteArray m_before;
};

} // namespace

TEST_F(ReadOnlyDatabaseTest, OpensWithAWordThatSaysSo)
{
    FillFixture();
    // The profile names the file before the program starts, so that the start opens this database.
    Profile(CKAVROBaseApp::kProgramName).WriteString("Database", "DBFilename", db.Path());
    ShellTest::Start(false);
    // Compares the whole list, so the notice must be the one message of the start. The path is
    // shown with the separators of the platform.
    EXPECT_EQ(host->Texts(), QStringList{"The database\n" + QDir::toNativeSeparators(db.Path())
                                         + "\nis read-only: you may not change this file.\n\nIts records are "
                                           "shown, but nothing can be changed, added or deleted."});
}

TEST_F(ReadOnlyDatabaseTest, EveryViewShowsItsRecordsWithoutAMessageAndTheFileStaysAsItWas)
{
    FillFixture();
    OpenEveryView();
}

TEST_F(ReadOnlyDatabaseTest, StoredFiltersThatFindNothingAreDroppedWithoutWriting)
{
    FillFixture();
    StoreFiltersThatFindNothing();
    // The land-uses form tells that it dropped its filter.
    OpenEveryView({"Message 239254: A set filter has been opend!"});
}

TEST_F(ReadOnlyDatabaseTest, FieldsTakeNoTypingTheWritingCommandsAreOffAndASaveGivesItsNumberedRefusal)
{
    FillFixture();
    Start();
    main->show();
    ASSERT_TRUE(main->SendCommand(32980));   // Plots (form)
    shelltest::Flush();
    auto* view = dynamic_cast<CPlotsFormView*>(main->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* locality = qobject_cast<QLineEdit*>(view->GetDlgItem(CPlotsFormView::IDC_LOCALITY));
    auto* country = qobject_cast<QComboBox*>(view->GetDlgItem(CPlotsFormView::IDC_COUNTRY));
    ASSERT_NE(locality, nullptr);
    ASSERT_NE(country, nullptr);
    // Key events go the way of a user's typing, which a read-only field ignores; setText would
    // change the field all the same.
    QTest::keyClicks(locality, "Walvis Bay");
    QTest::keyClick(country, Qt::Key_Down);
    EXPECT_EQ(locality->text(), "Gobabeb");
    EXPECT_EQ(country->currentIndex(), country->findText("unknown"));
    // The ignored keys must not mark the form as changed either, or it would hold changes that
    // can't be saved.
    EXPECT_FALSE(view->IsFormModified());
    // Save, new, copy and delete are off; moving and filtering are not.
    for (int id : {32807, 32810, 32808, 32809})
        EXPECT_FALSE(main->CommandState(id).m_bEnabled) << id;
    EXPECT_TRUE(main->CommandState(32962).m_bEnabled);   // Search
    EXPECT_TRUE(main->CommandState(33238).m_bEnabled);   // Standard filter

    // A save reached anyway: the place's number before the engine's text; the edits stay.
    locality->setText("Walvis Bay");
    // setText sends no textEdited signal, as that one is kept for the user's typing. It is sent by
    // hand so that the form takes the text for an edit and has something to save.
    emit locality->textEdited(locality->text());
    host->ClearMessages();
    EXPECT_FALSE(view->OnSaveRecord());
    EXPECT_EQ(host->Texts(), QStringList{"Error 382728\n" + kReadOnly}) << host->Texts().join(u'|').toStdString();
    EXPECT_TRUE(view->IsFormModified());
    EXPECT_TRUE(Unchanged());
}

TEST_F(ReadOnlyDatabaseTest, ImportsAndBackupOffersRefuseBeforeTheyAskOrCopy)
{
    FillFixture();
    // No program is started in this test, so the commands learn which database is meant from the
    // current path alone.
    dao::SetCurrentDatabasePath(db.Path());
    const QString refusal = "Cannot update. Database or object is read-only.\n\nThe database\n"
                            + QDir::toNativeSeparators(db.Path())
                            + "\nis read-only: you may not change this file. Nothing was changed.";
    // Brings commands of different signatures to one form. The Turboveg XML and the collections
    // import give no result, so their false is supplied here and the message is what tests them.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"text or Excel import",
         [] {
             int columns = 0;
             CCommonFunctions::ImportSource source;
             return CCommonFunctions::ImportCsvOrExcel("Plots", CCommonFunctions::kImportText, columns, source);
         }},
        {"Turboveg report import", [] { return exchange::turboveg::OfferBackupBeforeImport(); }},
        {"Turboveg XML import", [] { exchange::OnImportTurbovegXml(); return false; }},
        {"collections import", [] { exchange::OnImportFromCollections(); return false; }},
        {"bulk command with a backup offer", [] { return kit::AskWithBackup("Caption", "Text", "Help.htm"); }},
        // The commands with a backup box of their own make the copy through this.
        {"backup copy before a change", [] { return CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()); }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        host->ClearMessages();
        EXPECT_FALSE(run());
        // Exactly one message, the same for every command. With no dialog and no file request
        // beside it, the refusal must have come before any question.
        EXPECT_EQ(host->Texts(), QStringList{refusal});
        EXPECT_TRUE(host->Dialogs().empty());
        EXPECT_TRUE(host->FileRequests().empty());
    }
    // The database must be the only file in its folder: a backup copy made in spite of the refusal
    // would show up here.
    EXPECT_EQ(QDir(db.Folder()).entryList(QDir::Files), QStringList{"test.sqlite"});
    EXPECT_TRUE(Unchanged());
}
