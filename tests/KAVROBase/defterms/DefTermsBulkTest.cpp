// The bulk commands of the defined-terms forms: deleting unused terms (backup, Cancel,
// defaults and every use kept), prepared records into empty and filled tables, the text
// import, simulated persons and field books, genera from taxa, the filter through parent
// tables.
#include "DefTermsFixture.h"

#include "defterms/DefTermsKinds.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneSpinField.h"
#include "dialogs/DialogSelectFile.h"
#include "platform/Profile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace deftermstest;

namespace {

void ExpectInfo(ui::ScriptedHost& host, bool backup, ui::Answer answer = ui::Answer::Ok)
{
    host.ExpectDialog("CDialogInfo", [=](ui::DialogBase& base) {
        static_cast<CDialogInfo&>(base).m_bPreview = backup ? 1 : 0;
        return answer;
    });
}

QString WriteFile(const test::TestDatabase& db, const QString& name, const QByteArray& bytes)
{
    const QString path = db.File(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

void ExpectFile(ui::ScriptedHost& host, const QString& path)
{
    host.ExpectDialog("CDialogSelectFile", [=](ui::DialogBase& base) {
        static_cast<CDialogSelectFile&>(base).m_strFileName = path;
        return ui::Answer::Ok;
    });
}

} // namespace

TEST_F(DefTermsTest, DeleteUnusedOffersABackupHasCancelAndKeepsDefaultsAndEveryUse)
{
    for (const char* p : {"Ann", "Ben", "Cy", "Dora"})
        Exec(QStringLiteral("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('%1')").arg(p));
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('unspecified')");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber], [ResponsiblePerson]) VALUES ('unspecified', '2024', 'R1', 'Ann')");
    Exec("INSERT INTO [Photographs] ([PlotNumber], [Photographer], [Determinator]) VALUES ('unspecified', 'Ben', 'Cy')");
    CDefTermsFormBase* v = Open(33078);
    ASSERT_NE(v, nullptr);

    ExpectInfo(*host, true, ui::Answer::Cancel);
    v->OnDeleteUnusedRecords();
    EXPECT_EQ(Count("ResponsiblePersons"), 5);
    EXPECT_FALSE(QFile::exists(db.File("testBackup1.sqlite")));

    ExpectInfo(*host, true);
    v->OnDeleteUnusedRecords();
    EXPECT_TRUE(QFile::exists(db.File("testBackup1.sqlite")));
    EXPECT_EQ(host->Texts().last(), "Done\nA single record has been deleted.");
    EXPECT_EQ(Count("ResponsiblePersons", "[ResponsiblePerson]='Dora'"), 0);
    for (const char* kept : {"unknown", "Ann", "Ben", "Cy"})
        EXPECT_EQ(Count("ResponsiblePersons", QStringLiteral("[ResponsiblePerson]='%1'").arg(kept)), 1) << kept;
    EXPECT_EQ(v->Set()->m_strFilter, QString());

    // Literature cited by a synonym only is in use; observatories keep "unknown" and "--".
    Exec("INSERT INTO [Literature] ([LiteratureCode], [LiteratureText]) VALUES ('L1', 'a'), ('L2', 'b')");
    Exec("INSERT INTO [Synonyms] ([SpeciesSynonym], [SpeciesValidName]) VALUES ('Poa x', 'Poa y')");
    Exec("INSERT INTO [SynonymsLiterature] ([SpeciesSynonym], [LiteratureCode]) VALUES ('Poa x', 'L1')");
    CDefTermsFormBase* lit = Open(33086);
    ASSERT_NE(lit, nullptr);
    ExpectInfo(*host, false);
    lit->OnDeleteUnusedRecords();
    EXPECT_EQ(Count("Literature", "[LiteratureCode]='L1'"), 1);
    EXPECT_EQ(Count("Literature", "[LiteratureCode]='L2'"), 0);
    EXPECT_EQ(Count("Literature", "[LiteratureCode]='unknown'"), 1);

    Exec("INSERT INTO [Observatories] ([ObservatoryID], [ObservatoryName]) VALUES ('S1', 'one')");
    CDefTermsFormBase* obs = Open(33462);
    ASSERT_NE(obs, nullptr);
    EXPECT_EQ(Count("Observatories", "[ObservatoryID]='--'"), 1);
    ExpectInfo(*host, false);
    obs->OnDeleteUnusedRecords();
    EXPECT_EQ(Count("Observatories", "[ObservatoryID]='S1'"), 0);
    EXPECT_EQ(Count("Observatories", "[ObservatoryID]='--'"), 1);
    EXPECT_EQ(Count("Observatories", "[ObservatoryID]='unknown'"), 1);

    // Every default record stays, in any letter case: "not endemic", and "Unknown" where the
    // text compares without case.
    Exec("INSERT INTO [Endemism] ([Endemism]) VALUES ('lowland')");
    Exec("UPDATE [Endemism] SET [Endemism]='Unknown' WHERE [Endemism]='unknown'");
    CDefTermsFormBase* endemism = Open(33143);
    ASSERT_NE(endemism, nullptr);
    ExpectInfo(*host, false);
    endemism->OnDeleteUnusedRecords();
    EXPECT_EQ(TextOf("SELECT group_concat([Endemism], '|') FROM "
                     "(SELECT [Endemism] FROM [Endemism] ORDER BY [Endemism])"),
              "not endemic|Unknown");

    // The extended view offers the backup and Cancel too.
    Exec("INSERT INTO [SlopeElements] ([EnglishTerm]) VALUES ('Gully')");
    CDefTermsFormBase* slope = Open(33258);
    ASSERT_NE(slope, nullptr);
    QString shown;
    host->ExpectDialog("CDialogInfo", [&](ui::DialogBase& base) {
        auto& d = static_cast<CDialogInfo&>(base);
        shown = d.m_strCaption + "|" + QString::number(d.m_bShowCancel) + "|" + QString::number(d.m_bShowPreview)
                + "|" + QString::number(d.m_bPreview);
        return ui::Answer::Cancel;
    });
    slope->OnDeleteUnusedRecords();
    EXPECT_EQ(shown, "Delete all unlinked records|1|1|1");
    EXPECT_EQ(Count("SlopeElements", "[EnglishTerm]='Gully'"), 1);
    ExpectInfo(*host, false);
    slope->OnDeleteUnusedRecords();
    EXPECT_EQ(Count("SlopeElements", "[EnglishTerm]='Gully'"), 0);
    EXPECT_EQ(Count("SlopeElements", "[EnglishTerm]='unknown'"), 1);
}

TEST_F(DefTermsTest, DeleteUnusedGivesAnEmptiedTableItsDefaultRecordAndDropsTheFilter)
{
    // Genera without their default record, of a family "F" of an order "O".
    Exec("DELETE FROM [Genera]");
    Exec("DELETE FROM [Families]");
    Exec("DELETE FROM [Orders]");
    Exec("INSERT INTO [Orders] ([Order], [Class]) VALUES ('O', 'C')");
    Exec("INSERT INTO [Families] ([Family], [Order]) VALUES ('F', 'O')");
    Exec("INSERT INTO [Genera] ([Genus], [Family]) VALUES ('G', 'F')");
    CDefTermsFormBase* v = Open(33356);
    ASSERT_NE(v, nullptr);
    const defterms::Kind& k = *v->KindRow();
    Profile().WriteString("FilterCriterion", defterms::FilterKindEntry(k), defterms::FilterStandardEntry(k));
    ExpectInfo(*host, false);
    v->OnDeleteUnusedRecords();
    EXPECT_EQ(host->Texts().last(), "Done\nA single record has been deleted.");
    // The genus "unknown" of the family "unknown" of the order "unknown", each added.
    EXPECT_EQ(TextOf("SELECT (SELECT group_concat([Genus] || '/' || [Family]) FROM [Genera]) || '#' || "
                     "(SELECT group_concat([Family] || '/' || [Order]) FROM (SELECT * FROM [Families] ORDER BY [Family])) || '#' || "
                     "(SELECT group_concat([Order] || '/' || [Class]) FROM (SELECT * FROM [Orders] ORDER BY [Order]))"),
              "unknown/unknown#F/O,unknown/unknown#O/C,unknown/unknown");
    EXPECT_EQ(Profile().GetString("FilterCriterion", defterms::FilterKindEntry(k), ""), defterms::FilterNoEntry(k));
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_KEY), "unknown");
}

TEST_F(DefTermsTest, DeleteUnusedEndsAfterADatabaseError)
{
    Exec("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('Dora')");
    Exec("CREATE TRIGGER [refuse] BEFORE DELETE ON [ResponsiblePersons] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CDefTermsFormBase* v = Open(33078);
    ASSERT_NE(v, nullptr);
    ExpectInfo(*host, false);
    v->OnDeleteUnusedRecords();
    ASSERT_EQ(host->Texts().size(), 1) << host->Texts().join(u'|').toStdString();
    EXPECT_TRUE(host->Texts()[0].contains("refused")) << host->Texts()[0].toStdString();
    EXPECT_EQ(Count("ResponsiblePersons", "[ResponsiblePerson]='Dora'"), 1);
}

TEST_F(DefTermsTest, PreparedRecordsGoIntoEmptyAndFilledTablesWithoutDuplicates)
{
    CDefTermsFormBase* base = Open(33104);
    auto* v = dynamic_cast<CDefTermsFormView*>(base);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Enabled(CDefTermsFormBase::ID_PREPARED));
    ExpectInfo(*host, false);
    v->OnInsertPreparedRecords();
    EXPECT_EQ(host->Texts().last(), "Done\n5 records have been inserted");
    EXPECT_EQ(Count("Countries"), 6);
    ExpectInfo(*host, false);
    v->OnInsertPreparedRecords();
    EXPECT_EQ(host->Texts().last(), "Done\nNo record has been inserted.");
    EXPECT_EQ(Count("Countries"), 6);

    // Orders with a class kept or completed; families and genera after them.
    Exec("INSERT INTO [Orders] ([Order], [Class]) VALUES ('Poales', 'mine')");
    auto* genera = dynamic_cast<CDefTermsFormView*>(Open(33356));
    ASSERT_NE(genera, nullptr);
    ExpectInfo(*host, false);
    genera->OnInsertPreparedRecords();
    EXPECT_EQ(Count("Genera"), 1849);   // "unknown" and the 1848 built-in genera
    EXPECT_EQ(TextOf("SELECT COUNT(DISTINCT [Genus]) FROM [Genera]"), "1849");
    EXPECT_EQ(TextOf("SELECT [Class] FROM [Orders] WHERE [Order]='Poales'"), "mine");
    EXPECT_EQ(Count("Genera", "[Family] NOT IN (SELECT [Family] FROM [Families])"), 0);
    EXPECT_EQ(Count("Families", "[Order] NOT IN (SELECT [Order] FROM [Orders])"), 0);
    ExpectInfo(*host, false);
    genera->OnInsertPreparedRecords();
    EXPECT_EQ(host->Texts().last(), "Done\nNo record has been inserted.");

    auto* orders = dynamic_cast<CDefTermsFormView*>(Open(33435));
    ASSERT_NE(orders, nullptr);
    const long before = Count("Orders");
    ExpectInfo(*host, false);
    orders->OnInsertPreparedRecords();
    EXPECT_EQ(TextOf("SELECT COUNT(DISTINCT [Order]) FROM [Orders]"), QString::number(Count("Orders")));
    EXPECT_GE(Count("Orders"), before);
    EXPECT_EQ(Count("Orders", "[Class] IS NULL OR [Class]=''"), 0);

    // Colours show no summary; landscapes keep their texts.
    auto* colours = dynamic_cast<CDefTermsFormView*>(Open(33657));
    ASSERT_NE(colours, nullptr);
    host->ClearMessages();
    colours->OnInsertPreparedRecords();
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(Count("Colours"), 24);
    EXPECT_EQ(TextOf("SELECT [ColourRGB] FROM [Colours] WHERE [ColourTerm]='yellow'"), "65535");
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Colours] WHERE [ColourTerm]='red'"), QString::fromUtf8("RAL 3028 Pure\u00A0red"));

    // Existing records are completed, not counted: a family of order "unknown" gets its order, an
    // observatory named "--" its site name; another name stays.
    Exec("UPDATE [Families] SET [Order]='unknown' WHERE [Family]='Alismataceae'");
    auto* families = dynamic_cast<CDefTermsFormView*>(Open(33085));
    ASSERT_NE(families, nullptr);
    const long familiesBefore = Count("Families");
    ExpectInfo(*host, false);
    families->OnInsertPreparedRecords();
    EXPECT_EQ(host->Texts().last(), QStringLiteral("Done\n%1 records have been inserted").arg(Count("Families") - familiesBefore));
    EXPECT_EQ(TextOf("SELECT [Order] FROM [Families] WHERE [Family]='Alismataceae'"), "Alismatales");
    Exec("INSERT INTO [Observatories] ([ObservatoryID], [ObservatoryName]) VALUES ('S01', '--'), ('S02', 'mine')");
    auto* observatories = dynamic_cast<CDefTermsFormView*>(Open(33462));
    ASSERT_NE(observatories, nullptr);
    const long observatoriesBefore = Count("Observatories");
    ExpectInfo(*host, false);
    observatories->OnInsertPreparedRecords();
    EXPECT_EQ(host->Texts().last(),
              QStringLiteral("Done\n%1 records have been inserted").arg(Count("Observatories") - observatoriesBefore));
    EXPECT_EQ(TextOf("SELECT [ObservatoryName] FROM [Observatories] WHERE [ObservatoryID]='S01'"), "Sample site S01");
    EXPECT_EQ(TextOf("SELECT [ObservatoryName] FROM [Observatories] WHERE [ObservatoryID]='S02'"), "mine");
}

TEST_F(DefTermsTest, ImportWritesOnlyTheFileColumnsAndRefusesRowsWithoutKey)
{
    Exec("INSERT INTO [Families] ([Family], [Order], [Description]) VALUES ('Asteraceae', 'unknown', 'daisies')");
    CDefTermsFormBase* v = Open(33085);
    ASSERT_NE(v, nullptr);
    // Poaceae brings its order along; the description of Asteraceae stays.
    ExpectFile(*host, WriteFile(db, "fam.txt", "Family;Order\r\nPoaceae;Poales\r\nAsteraceae;Asterales\r\n;Nowhere\r\n"
                                               "\"Odd; one\";Poales\n"));
    v->OnImportCsvFile();
    EXPECT_EQ(host->Texts().last(), "Done.\n2 new records have been inserted\n1 records have been edited.");
    EXPECT_EQ(TextOf("SELECT [Class] FROM [Orders] WHERE [Order]='Poales'"), "unknown");
    EXPECT_EQ(Count("Orders", "[Order]='Poales'"), 1);
    EXPECT_EQ(TextOf("SELECT [Order] FROM [Families] WHERE [Family]='Asteraceae'"), "Asterales");
    EXPECT_EQ(TextOf("SELECT [Description] FROM [Families] WHERE [Family]='Asteraceae'"), "daisies");
    EXPECT_EQ(Count("Families", "[Family]='Odd; one'"), 1);
    EXPECT_EQ(Count("Orders", "[Order]='Nowhere'"), 0);
    EXPECT_TRUE(host->Texts().contains("1 rows without a value in the key column were not imported."));
    EXPECT_EQ(Profile().GetString("Families", "Import", ""), db.File("fam.txt"));

    // A file without the key column, or with an unknown name, is refused before any write.
    const long families = Count("Families");
    ExpectFile(*host, WriteFile(db, "nokey.txt", "Order;Description\r\nPoales;x\r\n"));
    v->OnImportCsvFile();
    EXPECT_TRUE(host->Texts().last().startsWith("Error 117760:"));
    ExpectFile(*host, WriteFile(db, "bad.txt", "Family;Colour\r\nX;y\r\n"));
    v->OnImportCsvFile();
    EXPECT_EQ(host->Texts().last(), "Error 117759: The keyword\nColour\ncan't be interpreted. Please, check your import file.\n");
    EXPECT_EQ(Count("Families"), families);

    // A line too long after stored rows leaves the table as it was.
    ExpectFile(*host, WriteFile(db, "long.txt", "Family\nNewOne\n" + QByteArray(1200, 'x') + "\n"));
    v->OnImportCsvFile();
    EXPECT_EQ(host->Texts().last(), "Canceled");
    EXPECT_EQ(Count("Families", "[Family]='NewOne'"), 0);
    // A line of 998 characters is read, whether it ends in LF or in CR LF; one of 999 is refused.
    ExpectFile(*host, WriteFile(db, "edge.txt", "Family\r\nLongCr;" + QByteArray(991, 'x')
                                                    + "\r\nLongLf;" + QByteArray(991, 'y') + "\n"));
    v->OnImportCsvFile();
    EXPECT_EQ(host->Texts().last(), "Done.\n2 new records have been inserted\n0 records have been edited.");
    ExpectFile(*host, WriteFile(db, "edge.txt", "Family\nOver;" + QByteArray(994, 'z') + "\r\n"));
    v->OnImportCsvFile();
    EXPECT_EQ(host->Texts().last(), "Canceled");
    EXPECT_EQ(Count("Families", "[Family]='Over'"), 0);
    // The last line needs no line end: 999 characters without one are read.
    ExpectFile(*host, WriteFile(db, "edge.txt", "Family\nLast;" + QByteArray(994, 'w')));
    v->OnImportCsvFile();
    EXPECT_EQ(host->Texts().last(), "Done.\n1 new records have been inserted\n0 records have been edited.");

    // The extended variant: size flags from "1", absent columns untouched.
    Exec("INSERT INTO [SmallscaleElements] ([EnglishTerm], [GermanTerm]) VALUES ('Rock', 'Fels')");
    CDefTermsFormBase* ext = Open(33256);
    ASSERT_NE(ext, nullptr);
    ExpectFile(*host, WriteFile(db, "small.txt", "English term;Height required?;French term\nRock;1;roche\nTree;true;arbre\n"));
    ext->OnImportCsvFile();
    EXPECT_EQ(host->Texts().last(), "Done.\n1 new records have been inserted\n1 records have been edited.");
    EXPECT_EQ(TextOf("SELECT [GermanTerm] FROM [SmallscaleElements] WHERE [EnglishTerm]='Rock'"), "Fels");
    EXPECT_EQ(Count("SmallscaleElements", "[Height]=True AND [FrenchTerm] IN ('roche', 'arbre')"), 2);
}

TEST_F(DefTermsTest, SimulatedPersonsAndFieldBooksAndGeneraFromTaxa)
{
    auto* persons = dynamic_cast<CDefTermsFormView*>(Open(33078));
    ASSERT_NE(persons, nullptr);
    host->ExpectDialog("CDialogOneSpinField", [](ui::DialogBase& base) {
        static_cast<CDialogOneSpinField&>(base).m_nFieldOne = 5;
        return ui::Answer::Ok;
    });
    persons->OnSimulateRecords();
    const long made = Count("ResponsiblePersons") - 1;
    EXPECT_GE(made, 1);
    EXPECT_LE(made, 5);
    const QRegularExpression shape("^[A-Z]\\.[A-Z][a-z]{2,}$");
    {
        dao::Database d;
        d.Open(dao::CurrentDatabasePath());
        dao::Recordset rs(&d);
        rs.Open(dao::dbOpenSnapshot, "SELECT [ResponsiblePerson] FROM [ResponsiblePersons] WHERE [ResponsiblePerson]<>'unknown'");
        for (; !rs.IsEOF(); rs.MoveNext())
            EXPECT_TRUE(shape.match(rs.GetFieldValue(0).ToText()).hasMatch()) << rs.GetFieldValue(0).ToText().toStdString();
        rs.Close();
    }

    Exec("DELETE FROM [ResponsiblePersons] WHERE [ResponsiblePerson]<>'unknown'");
    Exec("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('K.Devavuze')");
    auto* books = dynamic_cast<CDefTermsFormView*>(Open(33080));
    ASSERT_NE(books, nullptr);
    host->ExpectDialog("CDialogOneSpinField", [](ui::DialogBase& base) {
        static_cast<CDialogOneSpinField&>(base).m_nFieldOne = 3;
        return ui::Answer::Ok;
    });
    books->OnSimulateRecords();
    const int year = QDate::currentDate().year();
    for (int y = year; y > year - 3; --y)
        EXPECT_EQ(Count("Fieldbooks", QStringLiteral("[Fieldbook]='Devavuze%1'").arg(y)), 1) << y;

    // Genera of the taxa: the new ones selected, the others of the view's filter not; a
    // tick outside the filter stays.
    Exec("INSERT INTO [Genera] ([Genus], [Family], [Selection]) VALUES ('Poa', 'unknown', True), "
         "('Carex', 'unknown', True)");
    Exec("INSERT INTO [Taxa] ([SpeciesName], [Genus]) VALUES ('Poa annua', 'Poa'), ('Zea mays', 'Zea')");
    auto* genera = dynamic_cast<CDefTermsFormView*>(Open(33356));
    ASSERT_NE(genera, nullptr);
    genera->Set()->m_strFilter = "[Genus]<>'Carex'";
    genera->Set()->Requery();
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    genera->OnInsertRecordsFromOtherView();
    EXPECT_EQ(host->Texts().last(), "There is one new genus.");
    EXPECT_EQ(Count("Genera", "[Genus]='Zea' AND [Selection]=True"), 1);
    EXPECT_EQ(Count("Genera", "[Genus]='Poa' AND [Selection]=False"), 1);
    EXPECT_EQ(Count("Genera", "[Genus]='Carex' AND [Selection]=True"), 1);

    // Only the taxa of the taxa set's filter count; a genus that cannot be stored is named and
    // the others are still added.
    Exec("INSERT INTO [Taxa] ([SpeciesName], [Genus]) VALUES ('Abc d', 'Abc'), ('Bad x', 'Bad'), ('Stipa c', 'Stipa')");
    Exec("CREATE TRIGGER [refuse] BEFORE INSERT ON [Genera] WHEN NEW.[Genus]='Bad' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto* doc = dynamic_cast<CKAVROBaseDoc*>(genera->GetDocument());
    ASSERT_NE(doc, nullptr);
    doc->m_TaxaSet.m_strFilter = "[Genus]<>'Abc'";
    doc->m_TaxaSet.Open();
    host->ClearMessages();
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    genera->OnInsertRecordsFromOtherView();
    EXPECT_EQ(host->Texts(), (QStringList{"Error 287498: Update in [Genera]-><Take record from [Taxa]> failt.\nrefused\nGenus: Bad",
                                          "There is one new genus."}));
    EXPECT_EQ(Count("Genera", "[Genus] IN ('Abc', 'Bad')"), 0);
    EXPECT_EQ(Count("Genera", "[Genus]='Stipa' AND [Selection]=True"), 1);

    // A taxon without a genus is searched and added like any other: [Genera] refuses the
    // empty genus, which is named, and the run goes on.
    Exec("INSERT INTO [Taxa] ([SpeciesName], [Genus]) VALUES ('Nomen nudum', '')");
    doc->m_TaxaSet.m_strFilter = "[SpeciesName]='Nomen nudum'";
    doc->m_TaxaSet.Requery();
    const long generaBefore = Count("Genera");
    host->ClearMessages();
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    genera->OnInsertRecordsFromOtherView();
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 2) << texts.join('|').toStdString();
    EXPECT_TRUE(texts[0].startsWith("Error 287498: Update in [Genera]-><Take record from [Taxa]> failt.\n"));
    EXPECT_TRUE(texts[0].endsWith("\nGenus: ")) << texts[0].toStdString();
    EXPECT_GT(texts[0].size(), QString("Error 287498: Update in [Genera]-><Take record from [Taxa]> failt.\n\nGenus: ").size());
    EXPECT_EQ(texts[1], "There are no new genera.");
    EXPECT_EQ(Count("Genera"), generaBefore);
}

TEST_F(DefTermsTest, ExtendedFilterThroughParentTablesAndRefusedFiltersNeverStored)
{
    Exec("INSERT INTO [Orders] ([Order], [Class]) VALUES ('Poales', 'Liliopsida'), ('Asterales', 'Magnoliopsida')");
    Exec("INSERT INTO [Families] ([Family], [Order]) VALUES ('Poaceae', 'Poales'), ('Asteraceae', 'Asterales')");
    Exec("INSERT INTO [Genera] ([Genus], [Family]) VALUES ('Poa', 'Poaceae'), ('Aster', 'Asteraceae')");
    Exec("UPDATE [Orders] SET [SelectionTemp]=False");
    Exec("UPDATE [Orders] SET [SelectionTemp]=True WHERE [Order]='Poales'");
    auto* genera = dynamic_cast<CDefTermsFormView*>(Open(33356));
    ASSERT_NE(genera, nullptr);
    const QString f = genera->CombineExtendedConditions(31, "[Orders]", "[SelectionTemp]=true", "[Genera]",
                                                        "ErrorCaseError", "NO");
    EXPECT_EQ(f, "[SelectionTemp]=true");
    EXPECT_EQ(Count("Genera", "[SelectionTemp]=True AND [Genus]<>'unknown'"), 1);
    EXPECT_EQ(Count("Genera", "[SelectionTemp]=True AND [Genus]='Poa'"), 1);
    // A condition on a table that is not a parent gives the kind's message and nothing.
    EXPECT_EQ(genera->FilterThroughParentTables(31, "[Plots]", "[ID]>0", "SelectionTemp"), "ErrorCaseError");
    EXPECT_EQ(host->Texts().last(), "Error 492897: Something to do");
    // Families of orders that none meets: no filter.
    EXPECT_EQ(genera->FilterThroughParentTables(23, "[Orders]", "[Order]='none'", "SelectionTemp"), "ErrorCaseError");
    // Every kind names a foreign table by its own number.
    const std::pair<int, const char*> foreign[] = {
        {14, "Error 291861: Something to do!"}, {15, "Error 291862: Something to do!"}, {16, "Error 291863: Something to do!"},
        {17, "Error 291864: Something to do!"}, {18, "Error 291865: Something to do!"}, {19, "Error 292874: Something to do!"},
        {23, "Error 492891: Something to do"},  {24, "Error 291868: Something to do!"}, {25, "Error 291866: Something to do!"},
        {26, "Error 291869: Something to do!"}, {27, "Error 291870: Something to do!"}, {29, "Error 291871: Something to do!"},
        {30, "Error 291872: Something to do!"}, {32, "Error 291873: Something to do!"}, {33, "Error 291874: Something to do!"},
        {34, "Error 291875: Something to do!"}, {35, "Error 291875: Something to do!"}, {20, "Error 492890: Something to do"}};
    for (const auto& [kind, text] : foreign) {
        host->ClearMessages();
        EXPECT_EQ(genera->FilterThroughParentTables(kind, "[Plots]", "[ID]>0", "SelectionTemp"), "ErrorCaseError") << kind;
        EXPECT_EQ(host->Texts(), QStringList{text}) << kind;
    }
    // Through the orders the families' mark is cleared first; through the families a genus's
    // mark is only ever set.
    Exec("UPDATE [Families] SET [SelectionTemp]=True WHERE [Family]='Asteraceae'");
    Exec("UPDATE [Genera] SET [SelectionTemp_2]=True WHERE [Genus]='Aster'");
    EXPECT_EQ(genera->FilterThroughParentTables(31, "[Orders]", "[Order]='Poales'", "SelectionTemp"), "[SelectionTemp]=true");
    EXPECT_EQ(Count("Families", "[SelectionTemp]=True AND [Family]<>'Poaceae'"), 0);
    EXPECT_EQ(genera->FilterThroughParentTables(31, "[Families]", "[Family]='Poaceae'", "SelectionTemp_2"),
              "[SelectionTemp_2]=true");
    EXPECT_EQ(Count("Genera", "[SelectionTemp_2]=True AND [Genus] IN ('Poa', 'Aster')"), 2);

    // A stored filter the database refuses is dropped at opening, the view unfiltered.
    Profile p;
    p.WriteString("FilterCriterion", "FilterCountriesKindOf", "FilterExtendedCountries");
    p.WriteString("FilterCriterion", "FilterExtendedCountries", "[NoSuchColumn]=1");
    CDefTermsFormBase* countries = Open(33104);
    ASSERT_NE(countries, nullptr);
    EXPECT_EQ(countries->Set()->m_strFilter, QString());
    EXPECT_EQ(countries->FilterText(), "no filter");
    EXPECT_EQ(p.GetString("FilterCriterion", "FilterCountriesKindOf", ""), "FilterNoCountries") << host->Texts().join("|").toStdString();
}
