// The photographs form's records, filters, calls of the other forms and printed sheets,
// on the fixture of PhotographsFixture.h.
#include "PhotographsFixture.h"

#include "individuals/IndividualsFormView.h"
#include "plots/PlotsFormView.h"
#include "specimens/SpecimensFormView.h"

#include "dialogs/DialogOneSpinField.h"
#include "framework/UiTables.h"
#include "functions/CommonFunctions.h"
#include "platform/PrintPreviewDialog.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "schema/SpecimensSet.h"
#include "support/TempDir.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QPlainTextEdit>
#include <QApplication>
#include <QRegularExpression>

#include <map>

using namespace photostest;

namespace {

// Counts the page objects in the raw bytes of the file. The character after "/Page" must not be an
// "s", so the "/Type /Pages" node of the page tree is not counted as a page.
int PdfPages(const QString& path)
{
    return int(QString::fromLatin1(test::TempDir::Read(path)).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// The text of a PDF page by pdftotext, its lines joined by '\n'.
QString PdfText(const QString& path, int page)
{
    // Equal -f and -l limit the output to one page, and the last "-" sends it to standard output.
    // The -layout option pads columns with spaces, so callers that compare phrases apply
    // simplified() first.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), QStringLiteral("-layout"), path,
                                          QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The top of each word of a PDF page (pdftotext -bbox), by the word; the first occurrence.
std::map<QString, double> WordTops(const QString& path, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), QStringLiteral("-bbox"), path, QStringLiteral("-")});
    p.waitForFinished();
    std::map<QString, double> tops;
    // The first group is yMin, the distance from the top of the page in points, and the second is
    // the word; so the captures are swapped when they go into the map.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        // emplace leaves an existing key alone, which is what keeps the first occurrence of a
        // repeated word.
        tops.emplace(m.captured(2), m.captured(1).toDouble());
    }
    return tops;
}

// The stored selection as a list such as "1,2,3", read through a separate connection and so
// independent of the view's filter and sort. Empty when nothing is selected.
QString SelectedIds()
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [ID] FROM [Photographs] WHERE [Selection]=True ORDER BY [ID]"));
    QStringList ids;
    for (; !rs.IsEOF(); rs.MoveNext())
        ids << rs.GetFieldValue(0).ToText();
    return ids.join(u',');
}

} // namespace

TEST_F(PhotographsTest, SheetsOfTheSelectionPrintOnePageEachToPdf)
{
    // A filter that shows only one of the three selected photographs: all three print.
    view->PhotographsSet()->m_strFilter = QStringLiteral("[PlotNumber]='unspecified'");
    // The filter leaves record 4, which is not selected. Three pages can therefore come only from
    // the stored [Selection], not from the records in view.
    view->Refresh(-1, 0);
    int pages = 0;
    // The answer is registered before the command is sent, as the dialog comes up while the
    // command runs. Without a dialog pages would stay 0 and the check below would fail.
    host->ExpectDialog("PrintPreviewDialog", [&pages](ui::DialogBase& d) {
        pages = static_cast<ui::PrintPreviewDialog&>(d).PageCount();
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(CPhotographsFormView::ID_PRINT_COLLECTION));
    shelltest::Flush();
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(view->PrintCount(), 3);
    ASSERT_FALSE(host->PrintedFiles().isEmpty());
    const QString pdf = host->LastPdfPath();
    // The page count is checked in three places: in the preview, in the view's own counter and in
    // the file written.
    EXPECT_EQ(PdfPages(pdf), 3);
    // With this environment variable set, the sheets are kept for a look by eye. QFile::copy does
    // not overwrite, so an existing file at that path stays as it is.
    if (const char* copy = std::getenv("KAVRO_SHOT_PDF"))
        QFile::copy(pdf, QString::fromLocal8Bit(copy));
    // Sheet 1: the taxon's traits; the altitude's span 0 leaves nothing after the sign.
    const QString one = PdfText(pdf, 1).simplified();
    EXPECT_TRUE(one.contains("Poa annua")) << one.toStdString();
    EXPECT_TRUE(one.contains("Photographed by Ann & Bob 20240601")) << one.toStdString();
    // simplified() has turned line breaks and padding into single spaces, so one phrase can span
    // several printed items and fixes their order too.
    EXPECT_TRUE(one.contains("Country: Namibia Administration unit: Erongo Locality: Brandberg Altitude [m]: 1200 +/-"))
        << one.toStdString();
    EXPECT_TRUE(one.contains("Plant height [mm]: 150 +/- 50")) << one.toStdString();
    EXPECT_TRUE(one.contains("Life cycle: annual")) << one.toStdString();
    // Sheet 3: a species and a plot number with apostrophes are looked up; no taxon lines.
    const QString three = PdfText(pdf, 3).simplified();
    EXPECT_TRUE(three.contains("O'Brien's grass")) << three.toStdString();
    EXPECT_TRUE(three.contains("Locality: Spitzkoppe")) << three.toStdString();
    EXPECT_FALSE(three.contains("Plant height")) << three.toStdString();

    // Nothing selected: the message, no print job.
    Exec("UPDATE [Photographs] SET [Selection]=False");
    // The number of print files so far is noted, since the first part of the test has already
    // printed; only a further file would be wrong.
    const int printed = int(host->PrintedFiles().size());
    ASSERT_TRUE(main->SendCommand(CPhotographsFormView::ID_PRINT_COLLECTION));
    EXPECT_TRUE(host->Texts().contains("No record selected."));
    EXPECT_EQ(int(host->PrintedFiles().size()), printed);
}

TEST_F(PhotographsTest, SheetLinesKeepTheirPlacesWhateverIsLeftOut)
{
    // The fixture's own photographs are deselected, so that the three added below make up the
    // whole print.
    Exec("UPDATE [Photographs] SET [Selection]=False");
    Exec("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('unspecified')");
    Exec("UPDATE [Taxa] SET [AltitudeMean]=100000 WHERE [SpeciesName]='Poa annua'");
    // The same picture three times: a photographer and a source, the photographer
    // "unspecified", and a file that is not there.
    AddPhoto("P1", "Poa annua", "Photos/P1.jpg", ",[Photographer],[Source],[Selection],[ID]", ",'Ann & Bob','Herb',True,11");
    AddPhoto("P1", "Poa annua", "Photos/P1.jpg", ",[Photographer],[Selection],[ID]", ",'unspecified',True,12");
    AddPhoto("P1", "Poa annua", "Photos/none.jpg", ",[Selection],[ID]", ",True,13");
    // Together with the explicit IDs 11 to 13 this settles which photograph is on which page: 11
    // on page 1, 12 on page 2, 13 on page 3.
    view->PhotographsSet()->m_strSort = QStringLiteral("[ID]");
    host->ExpectDialog("PrintPreviewDialog", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(main->SendCommand(CPhotographsFormView::ID_PRINT_COLLECTION));
    shelltest::Flush();
    const QString pdf = host->LastPdfPath();
    ASSERT_EQ(PdfPages(pdf), 3);
    // No photographer line for "unspecified", but the taxon line stays where it is.
    const auto one = WordTops(pdf, 1), two = WordTops(pdf, 2);
    // std::map::at throws for a missing key, so the words are checked before their positions are
    // read.
    ASSERT_TRUE(one.count("Photographed") && one.count("L.") && two.count("L."));
    EXPECT_EQ(two.count("Photographed"), 0u);
    // Equal within half a point: the line left out on page 2 does not pull the following lines up.
    EXPECT_NEAR(two.at("L."), one.at("L."), 0.5);
    // The distance is 500 hundredths of a millimetre, turned into points: 500 * 72 / 2540 = 14.17,
    // that is 5 mm between the photographer's line and the taxon's.
    EXPECT_NEAR(one.at("L.") - one.at("Photographed"), 500 * 72 / 2540.0, 0.5);
    // A mean of 100000 prints no altitude part.
    EXPECT_FALSE(PdfText(pdf, 1).contains("Altitude")) << PdfText(pdf, 1).toStdString();
    // Without its picture the sheet is the heading alone.
    EXPECT_EQ(PdfText(pdf, 3).simplified(), "unknown Poa annua");
}

TEST_F(PhotographsTest, PrintNextRecordsSelectsPortionsFromTheCurrentRecord)
{
    // One run of the command: the number is entered in the first dialog and the preview is then
    // cancelled. Selection, position and the stored count are expected to change although nothing
    // is printed.
    auto run = [this](int n) {
        host->ExpectDialog("CDialogOneSpinField", [n](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneSpinField&>(d);
            EXPECT_EQ(dlg.m_strCaption, "Print next n photographs");
            // The dialog starts from "PrintCount" and keeps nothing of its own.
            EXPECT_EQ(dlg.m_nFieldOne, Profile(CKAVROBaseApp::kProgramName).GetInt("Photographs", "PrintCount", 10));
            dlg.m_nFieldOne = n;
            return ui::Answer::Ok;
        });
        host->ExpectDialogCancel("PrintPreviewDialog");
        ASSERT_TRUE(main->SendCommand(CPhotographsFormView::ID_PRINT_NEXT));
        shelltest::Flush();
    };
    // Starting at record 1, a portion of 3 selects 1, 2 and 3 and moves on to record 4, where the
    // next portion begins.
    run(3);
    EXPECT_EQ(SelectedIds(), "1,2,3");
    EXPECT_EQ(view->CurrentId(), 4);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetInt("Photographs", "PrintCount", 0), 3);
    const QStringList sections = Profile(CKAVROBaseApp::kProgramName).Sections();
    EXPECT_FALSE(sections.contains("PrintNextPhotographs") || sections.contains("DialogOneSpinField"));
    // The rest: one record, and the view stays on the last.
    run(3);
    EXPECT_EQ(SelectedIds(), "4");
    EXPECT_EQ(view->CurrentId(), 4);
}

TEST_F(PhotographsTest, CallsOfTheSpecimensPlotsAndIndividualsFormsFilterTheView)
{
    // The collection number is that of photograph 1, the only one in the fixture that has any, so
    // the filter must leave one record.
    Exec("INSERT INTO [Specimens] ([CollectionNumber],[ChangeDate],[SpeciesName]) VALUES ('C1','20240601','Poa annua')");
    ASSERT_TRUE(main->SendCommand(33023));
    shelltest::Flush();
    auto* specimens = dynamic_cast<CSpecimensFormView*>(ActiveView());
    ASSERT_NE(specimens, nullptr);
    // The photographs form is already open and is used again: the checks after the call go through
    // the view pointer taken in SetUp.
    specimens->OnShowPhotographs();
    shelltest::Flush();
    ASSERT_NE(ActiveView(), nullptr);
    EXPECT_TRUE(ActiveView()->inherits("CPhotographsFormView"));
    EXPECT_EQ(view->FilterText(), "[CollectionNumber]='C1'");
    EXPECT_EQ(view->PhotographsSet()->GetRecordCount(), 1);
    EXPECT_EQ(view->RecordCount(), "1");

    // A plot number with an apostrophe.
    ASSERT_TRUE(main->SendCommand(32980));
    shelltest::Flush();
    auto* plots = dynamic_cast<CPlotsFormView*>(ActiveView());
    ASSERT_NE(plots, nullptr);
    // The record set of the plots form is moved first and the form then follows by bookmark, as
    // the call takes the plot number of the form's current record.
    ASSERT_TRUE(plots->PlotsSet()->FindFirst(QStringLiteral("[PlotNumber]='O''P'")));
    plots->GoToBookmark(plots->PlotsSet()->GetBookmark());
    plots->OnPhotographs();
    shelltest::Flush();
    // The apostrophe has to be doubled in the criterion; left single it would end the SQL text
    // after the O.
    EXPECT_EQ(view->FilterText(), "[PlotNumber]='O''P'");
    EXPECT_EQ(view->PhotographsSet()->m_SpeciesName, "O'Brien's grass");
    // Filtering fills the controls with another record, which must not count as an edit by the
    // user.
    EXPECT_FALSE(view->IsChanged());

    // The individuals form's call, by the plot number.
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Poa annua')");
    ASSERT_TRUE(main->SendCommand(33226));
    shelltest::Flush();
    auto* individuals = dynamic_cast<CIndividualsFormView*>(ActiveView());
    ASSERT_NE(individuals, nullptr);
    host->ClearMessages();
    individuals->OnPhotographs();
    shelltest::Flush();
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
    EXPECT_TRUE(ActiveView()->inherits("CPhotographsFormView"));
    EXPECT_EQ(view->FilterText(), "[PlotNumber]='P1'");
    // Photographs 1 and 2 belong to P1. The count is compared as text because the view gives it as
    // shown in the form.
    EXPECT_EQ(view->RecordCount(), "2");
}

TEST_F(PhotographsTest, RefusedSavesKeepTheEditsInTheFormAndChangeNothing)
{
    // The trigger makes the database itself refuse the update, after the form's own checks have
    // passed. That is the third way to fail, beside an empty species name and a common name
    // without a language.
    Exec("CREATE TRIGGER [RefuseNotes] BEFORE UPDATE ON [Photographs] WHEN NEW.[Notes]='refuse' "
         "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    // A new species name is typed too: it becomes a work name before the common names are
    // checked, and a refusal after that keeps it.
    const struct {
        int control;
        const char* typed;
        const char* message;
        const char* workNames;
    } cases[] = {
        {CPhotographsFormView::IDC_SPECIES_NAME, "  ",
         "The species name has to be a non-empty string.\nPlease, type in a valid or provisional species name.", "0"},
        {CPhotographsFormView::IDC_COMMON_NAME_1, "meadow grass", "Common name 1 is not empty.\nPlease select a language.",
         "1"},
        {CPhotographsFormView::IDC_NOTES, "refuse", "refused by the test", "1"},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        // Throws away the edits the previous refusal left in the form, so each case starts from
        // the stored record 1.
        view->OnUndo();
        if (c.control == CPhotographsFormView::IDC_NOTES) {
            auto* notes = qobject_cast<QPlainTextEdit*>(view->GetDlgItem(c.control));
            ASSERT_NE(notes, nullptr);
            notes->setPlainText(QString::fromLatin1(c.typed));
        } else {
            // In the first case the same control is typed into again just below, so the blanks
            // replace this name and it never reaches [WorkNames].
            Type(CPhotographsFormView::IDC_SPECIES_NAME, QStringLiteral("Festuca nova"));
            Type(c.control, QString::fromLatin1(c.typed));
        }
        ASSERT_TRUE(view->IsChanged()) << c.typed;
        EXPECT_FALSE(view->OnSave()) << c.typed;
        ASSERT_FALSE(host->Texts().isEmpty());
        EXPECT_TRUE(host->Texts().last().contains(QString::fromLatin1(c.message))) << host->Texts().last().toStdString();
        // A refused save must also end the edit begun on the record set; 0 means that no edit or
        // addition is pending.
        EXPECT_EQ(view->PhotographsSet()->GetEditMode(), 0) << c.typed;
        EXPECT_TRUE(view->IsChanged()) << c.typed;
        EXPECT_TRUE(Enabled(CPhotographsFormView::ID_SAVE));
        // In SQL a NULL joined by || makes the whole result NULL, hence IFNULL for the empty
        // notes. "Poa annua|" means that neither field has changed.
        EXPECT_EQ(TextOf("SELECT [SpeciesName] || '|' || IFNULL([Notes],'') FROM [Photographs] WHERE [ID]=1"),
                  "Poa annua|");
        EXPECT_EQ(TextOf("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName]='Festuca nova'"), c.workNames)
            << c.typed;
    }
    // The edits of the last case stand in the form; a move waits for save or undo.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(view->GetDlgItem(CPhotographsFormView::IDC_NOTES))->toPlainText(),
              "refuse");
    view->MoveBy(1);
    EXPECT_EQ(view->CurrentId(), 1);
    // A good save: the new species name becomes a work name once.
    view->OnUndo();
    // The blank at the end is cut before saving. The work name is already there from the second
    // case, so a count of 1 also shows that no second one is made, with or without the blank.
    Type(CPhotographsFormView::IDC_SPECIES_NAME, QStringLiteral("Festuca nova "));
    ASSERT_TRUE(view->OnSave());
    EXPECT_FALSE(view->IsChanged());
    EXPECT_EQ(TextOf("SELECT [SpeciesName] FROM [Photographs] WHERE [ID]=1"), "Festuca nova");
    EXPECT_EQ(TextOf("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName]='Festuca nova'"), "1");
}

TEST_F(PhotographsTest, StoredValueOutsideAFixedListIsShownAndSavedAsStored)
{
    // Record 2 already has the sex 'neuter', which the fixed list lacks. The number is a second
    // unusual value in the same record: it is shown as 0 and must bring no message, as exactly one
    // is expected.
    Exec("UPDATE [Photographs] SET [NumericOrder]=-1000001 WHERE [ID]=2");
    view->MoveBy(1);
    ASSERT_EQ(host->Texts().size(), 1);   // once, also when the list follows the move
    EXPECT_EQ(host->Texts().last(),
              "Message 239087: The value of 'Sex': 'neuter' is invalid.\nPress OK to abort action.");
    EXPECT_EQ(Combo(CPhotographsFormView::IDC_SEX)->currentText(), "neuter");
    EXPECT_EQ(Edit(CPhotographsFormView::IDC_NUMERIC_ORDER)->text(), "0");
    // Another field is edited and saved, to show that the odd value is written back unchanged and
    // not replaced by an entry of the list.
    Type(CPhotographsFormView::IDC_LOCALITY, QStringLiteral("Erongo foot"));
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(TextOf("SELECT [Sex] || '|' || [Locality] FROM [Photographs] WHERE [ID]=2"), "neuter|Erongo foot");
    // The next record drops the extra entry; an empty value shows "unknown" without a message.
    host->ClearMessages();
    view->MoveBy(1);
    EXPECT_EQ(Combo(CPhotographsFormView::IDC_SEX)->findText("neuter"), -1);
    EXPECT_EQ(Combo(CPhotographsFormView::IDC_SEX)->currentText(), "unknown");
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(PhotographsTest, CopyUnderAFilterStaysVisibleAndNewRecordsTakeTheDefaults)
{
    ASSERT_TRUE(CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, QStringLiteral("[PlotNumber]='P1'"),
                                                             view->PhotographsSet(), view, nullptr, nullptr));
    view->Refresh(1, 0);
    // The parameter chooses the action: 2 copies the current record, 3 makes a new one with
    // default values, and 7 stands for any other number, which is refused with a message.
    ASSERT_TRUE(view->NewOrCopyRecord(2));
    // The new ID is joined to the filter by OR, so the record stays in view whatever values it has
    // or gets later. It is 5 because the fixture has four photographs.
    EXPECT_EQ(view->FilterText(), "[PlotNumber]='P1' OR ([ID]=5)");
    EXPECT_EQ(view->CurrentId(), 5);
    EXPECT_EQ(TextOf("SELECT [SpeciesName] || '|' || [URL] FROM [Photographs] WHERE [ID]=5"), "Poa annua|Photos/P1.jpg");
    view->PhotographsSet()->m_strFilter = QStringLiteral("[PlotNumber]='O''P'");
    view->Refresh(3, 0);
    ASSERT_TRUE(view->NewOrCopyRecord(3));
    EXPECT_EQ(view->CurrentId(), 6);
    // One photograph of O'P and the new record. The latter has the plot number 'unspecified',
    // which the filter alone would hide.
    EXPECT_EQ(view->RecordCount(), "2");
    EXPECT_EQ(TextOf("SELECT [PlotNumber] || '|' || [SpeciesName] || '|' || [Sex] || '|' || [Photographer] FROM "
                     "[Photographs] WHERE [ID]=6"),
              "unspecified|unspecified|unknown|unknown");
    EXPECT_EQ(TextOf("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName]='unspecified'"), "1");
    EXPECT_FALSE(view->NewOrCopyRecord(7));
    EXPECT_EQ(host->Texts().last(), "Invalid parameter with RecordNewOrCopy");
}

TEST_F(PhotographsTest, ExtendedFilterConditionsOfRelatedTablesBecomeQuotedKeyComparisons)
{
    Exec("UPDATE [Plots] SET [SelectionTemp]=True WHERE [PlotNumber] IN ('P1','O''P')");
    Exec("INSERT INTO [Habitats] ([PlotNumber],[Date],[SelectionTemp_2]) VALUES ('O''P','20240601',True)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[SelectionTemp]) VALUES "
         "('P1','20240601','O''Brien''s grass',True)");
    // Each condition picks records of a related table, and the keys found there become a criterion
    // on the photographs. The plots come sorted, O'P before P1. [Species] is matched by species
    // name and not by plot, and a condition on [Photographs] itself passes unchanged.
    const struct {
        const char* table;
        const char* condition;
        const char* expected;
    } cases[] = {
        {"[Plots]", "[SelectionTemp]=true", "[PlotNumber]='O''P' OR [PlotNumber]='P1'"},
        {"[Habitats]", "[SelectionTemp_2]=true", "[PlotNumber]='O''P'"},
        {"[Species]", "[SelectionTemp]=true", "[SpeciesName]='O''Brien''s grass'"},
        {"[LandUses]", "[SelectionTemp]=true", "ErrorCaseError"},   // nothing matches: void
        {"[Photographs]", "[Selection]=true", "[Selection]=true"},
        {"[Plots]", "ErrorCaseError", "ErrorCaseError"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view->ConditionToPhotographsCriterion(QString::fromLatin1(c.table), QString::fromLatin1(c.condition)),
                  QString::fromLatin1(c.expected))
            << c.table;
    EXPECT_TRUE(host->Texts().isEmpty());
    // A table outside the supported ones gives the same error value, but with a message, unlike a
    // search without a match.
    EXPECT_EQ(view->ConditionToPhotographsCriterion(QStringLiteral("[Taxa]"), QStringLiteral("[SelectionTemp]=true")),
              "ErrorCaseError");
    EXPECT_EQ(host->Texts().last(), "Error 142276: Impossible case");
    // The combined criterion applies as a filter.
    const QString filter = CCommonFunctions::CombineFilterCriteria(
        view->ConditionToPhotographsCriterion("[Plots]", "[SelectionTemp]=true"),
        view->ConditionToPhotographsCriterion("[Habitats]", "[SelectionTemp_2]=true"), "AND");
    ASSERT_TRUE(CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, filter, view->PhotographsSet(), view,
                                                             nullptr, nullptr));
    EXPECT_EQ(view->PhotographsSet()->GetRecordCount(), 1);
    // The view's dialog offers the related tables.
    CTableau tables;
    QString section, caption;
    EXPECT_EQ(CStammDatenFunktionen::ExtendedFilterTables("CPhotographsSet", tables, section, caption), 5);
    EXPECT_EQ(section, "FilterExtendedPhotographs");
}

TEST_F(PhotographsTest, NumericalArrangementCutsLeadingCharactersOfThePlotNumbers)
{
    // FieldOne is the number of leading characters to cut and FieldTwo is added to the number that
    // remains. The command below takes both from the profile and asks nothing.
    Profile(CKAVROBaseApp::kProgramName).WriteInt("ArrangeNumOrderPhotographs", "FieldOne", 1);
    Profile(CKAVROBaseApp::kProgramName).WriteInt("ArrangeNumOrderPhotographs", "FieldTwo", 10);
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('A12345.1')");
    Exec("UPDATE [Photographs] SET [PlotNumber]='A12345.1' WHERE [ID]=2");
    ASSERT_TRUE(main->SendCommand(CPhotographsFormView::ID_ARRANGE_REPEAT));
    // Worked through by ID: "P1" loses the P and gives 1 + 10 = 11; "A12345.1" gives 12345.1 + 10
    // = 12355.1; "O'P" and "unspecified" have no number after the cut, count as 0 and give 10. The
    // inner query puts the rows in the order of the IDs before they are joined.
    EXPECT_EQ(TextOf("SELECT GROUP_CONCAT([NumericOrder], ',') FROM (SELECT [NumericOrder] FROM [Photographs] "
                     "ORDER BY [ID])"),
              "11.0,12355.1,10.0,10.0");
    // The command also switches the view to the new order and stores it in the profile as the sort
    // last chosen.
    EXPECT_EQ(view->PhotographsSet()->m_strSort, "[NumericOrder]");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("SortCPhotographsSet", "EntryField0", ""),
              "Numerical order");
}

TEST_F(PhotographsTest, UnsavedEditsLeaveOnlyTheCommandsWithoutARuleEnabled)
{
    EXPECT_FALSE(Enabled(CPhotographsFormView::ID_SAVE));
    EXPECT_TRUE(Enabled(CPhotographsFormView::ID_NEW));
    EXPECT_TRUE(Enabled(33105));    // a file tool: enabled while the form is unchanged
    Type(CPhotographsFormView::IDC_LOCALITY, QStringLiteral("Brandberg west"));
    for (int id : std::initializer_list<int>{CPhotographsFormView::ID_SAVE, CPhotographsFormView::ID_UNDO, 33238, 33165,
                   CPhotographsFormView::ID_HELP, CPhotographsFormView::ID_CONTEXT_HELP})
        EXPECT_TRUE(Enabled(id)) << id;
    // These would leave the record, change the set of records or open something else, so they wait
    // until the edits are saved or undone.
    for (int id : std::initializer_list<int>{CPhotographsFormView::ID_NEW, 33204, 33087, 33243, 33308, 57665, 32912,
                                             59650, 33107, 32953, 33105})
        EXPECT_FALSE(Enabled(id)) << id;
    view->OnUndo();
    // Photograph 1 has no locality in the fixture, so undoing brings back an empty field, and
    // moving to another record is allowed again.
    EXPECT_EQ(Edit(CPhotographsFormView::IDC_LOCALITY)->text(), "");
    EXPECT_TRUE(Enabled(59650));
}

TEST_F(PhotographsTest, TheToolbarEndsWithHelpAndFiveButtonsThatStayDisabled)
{
    CUiTables ui;
    CPhotographsFormView::FillUi(ui);
    std::vector<int> buttons;
    // Entries with command 0 are left out, and the others are compared in order; a moved button
    // fails the test just as a missing one does.
    for (const CToolbarButton& b : ui.toolbar)
        if (b.command != 0)
            buttons.push_back(b.command);
    EXPECT_EQ(buttons, (std::vector<int>{59648, 59651, 59650, 59649, 32807, 32812, 32810, 32808, 32809, 32962, 32910,
                                         32885, 33238, 32912, 57667, 32995, 32996, 32997, 32998, 32999}));
    for (int id = 32995; id <= 32999; ++id)
        EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(PhotographsTest, OnlyDeselectingUnderAFilterOfSelectedRecordsWarnsAndDropsTheFilter)
{
    const QString caution = QStringLiteral(
        "CAUTION!\nCurrent filter criterion requires 'selected' records ('selection'-checkbox is checked).\nThe "
        "filter will be abolished. Else no record could be found after deselection.");
    // Command 32961 deselects and 32960 selects. The third filter asks for selected records too,
    // but in words that are not recognised as such, so it brings no warning.
    const struct {
        const char* filter;
        int command;
        bool warned;
    } cases[] = {
        {"[Selection]=TRUE", 32961, true},
        {"([Selection]=TRUE) AND ([PlotNumber]='P1')", 32961, true},
        {"NOT ([Selection]=FALSE)", 32961, false},
        {"[Selection]=FALSE", 32960, false},
    };
    for (const auto& c : cases) {
        // The stored selection is set to suit the filter, so that the record set has records when
        // the command arrives: False before selecting, True before deselecting.
        Exec("UPDATE [Photographs] SET [Selection]=" + QString::fromLatin1(c.command == 32960 ? "False" : "True"));
        view->PhotographsSet()->m_strFilter = QString::fromLatin1(c.filter);
        view->PhotographsSet()->Requery();
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(c.command)) << c.filter;
        EXPECT_EQ(host->Texts().contains(caution), c.warned) << c.filter;
        // Looks for the bare word as well, so a caution in other words would also fail the cases
        // that expect none.
        EXPECT_EQ(host->Texts().join("").contains("CAUTION"), c.warned) << c.filter;
        if (c.warned) {
            EXPECT_EQ(view->FilterText(), "") << c.filter;
        }
    }
}

TEST_F(PhotographsTest, CtrlDownAndUpStepThePlotNumberThroughThePlots)
{
    // OnNextValue works on the control that has the focus, and Qt gives the focus to a control
    // only in a window that is shown and active.
    main->show();
    main->activateWindow();
    shelltest::Flush();
    QLineEdit* plot = Edit(CPhotographsFormView::IDC_PLOT_NUMBER);
    plot->setFocus();
    shelltest::Flush();
    ASSERT_EQ(QApplication::focusWidget(), plot);
    // [Plots] in order: O'P, P1, unspecified.
    view->OnNextValue(true);
    EXPECT_EQ(plot->text(), "unspecified");
    EXPECT_TRUE(view->IsChanged());
    view->OnNextValue(true);   // past the last plot: unchanged
    EXPECT_EQ(plot->text(), "unspecified");
    // Two steps back from "unspecified": first to P1, then to O'P.
    view->OnNextValue(false);
    view->OnNextValue(false);
    EXPECT_EQ(plot->text(), "O'P");
    // The focus elsewhere: nothing happens.
    Edit(CPhotographsFormView::IDC_DATE)->setFocus();
    shelltest::Flush();
    view->OnNextValue(true);
    EXPECT_EQ(plot->text(), "O'P");
}
