// The grids of the relevé form filled from the fixture relevé: structure values with a
// "-", values below the thresholds, duplicate species names, sums and counts; and the
// values of one relevé that the data sheets read.
#include "RelevesFormFixture.h"

#include "platform/Profile.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QCheckBox>
#include <QPushButton>

using namespace relevestest;
using RV = CRelevesFormView;

// The fixture relevé has three species records under two names, Poa annua twice and Carex
// d'Urville once. Structure cells are read at fixed positions, species rows are looked up by name,
// so the sorting of the two names does not matter here.
TEST_F(RelevesFormTest, GridsShowTheRelevéWithItsSumsAndCounts)
{
    EXPECT_EQ(view->RelevesSet()->m_ReleveNumber, "P1.20240601");
    CTableau& s = view->StructureGrid();
    EXPECT_EQ(s.GetCellText(3, 1), "85.00");
    EXPECT_EQ(s.GetCellText(3, 3), "-");        // "-" is shown as it is
    // Column 2 is the total over the layers. The "-" in column 3 adds nothing to it, and the 85.00
    // of column 1 is not part of it either, so it stays 0.00.
    EXPECT_EQ(s.GetCellText(3, 2), "0.00");
    EXPECT_EQ(s.GetCellText(7, 9), "12.50");
    // The 12.50 of column 9 is the one layer value of this row, so the total repeats it.
    EXPECT_EQ(s.GetCellText(7, 2), "12.50");
    EXPECT_EQ(s.GetCellText(8, 1), "0.00");     // an empty value
    EXPECT_EQ(s.GetCellText(20, 1), "sparse");  // free text as stored, no total
    EXPECT_EQ(s.GetCellText(20, 2), "");
    EXPECT_EQ(s.GetCellText(5, 0), "   - dwarf shrubs");
    EXPECT_EQ(s.GetCellText(9, 0), "   - annual");
    EXPECT_EQ(s.GetCellText(13, 0), "   - perennial");
    EXPECT_EQ(s.GetCellText(4, 4), " ");
    // Colours are stored with blue in the high byte: 0xFFF0F0 is red 240, green 240, blue 255, and
    // 0xB4FFFF is red 255, green 255, blue 180.
    EXPECT_EQ(s.GetCellColour(20, 5), 0xFFF0F0u);
    EXPECT_EQ(s.GetCellColour(3, 1), 0xB4FFFFu);

    // Two records of one name share a row, which shows the later one and keeps its [ID].
    CTableau& sp = view->SpeciesGrid();
    // Heading, two names and the sum row make four rows, so the sum row is row 3 below.
    ASSERT_EQ(view->SpeciesRows(), 4);
    const int poa = SpeciesRow("Poa annua");
    const int carex = SpeciesRow("Carex d'Urville");
    ASSERT_GT(poa, 0);
    ASSERT_GT(carex, 0);
    EXPECT_EQ(sp.GetCellText(poa, 1), "20.00");
    EXPECT_EQ(sp.GetCellText(poa, 3), "0.10");
    EXPECT_EQ(sp.GetCellText(poa, 4), "");      // a negative cover shows empty
    // The layer total leaves out the negative cover of column 4, so 0.10 remains.
    EXPECT_EQ(sp.GetCellText(poa, 2), "0.10");
    EXPECT_EQ(sp.GetCellText(poa, 12), "2");
    // The row must carry the [ID] of the record whose values it shows, because a save writes the
    // edited cells back to one record of the name. Here that is 'grass 2' with its 20, not 'grass
    // 1' with its 10.
    EXPECT_EQ(view->SpeciesIdOfRow(poa), TextOf("SELECT [ID] FROM [Species] WHERE [FieldName]='grass 2'").toInt());
    EXPECT_EQ(sp.GetCellText(carex, 1), "");    // a cover of 0
    EXPECT_EQ(sp.GetCellText(3, 0), "Addition of items");
    EXPECT_EQ(sp.GetCellText(3, 1), "30.00");   // every record counts in the totals
    // The abundances 3 and 2 of the two Poa annua records add up to 5, although the row of the
    // name shows 2.
    EXPECT_EQ(sp.GetCellText(3, 12), "5");
    EXPECT_EQ(sp.GetCellText(3, 3), "0.10");
    EXPECT_EQ(sp.GetCellText(0, 0), " Vascular plant species name");
    EXPECT_TRUE(view->HaveTaxa());
    // The view counts names, not records: two names, one of them identified. The data sheets count
    // the same relevé as three records.
    EXPECT_EQ(view->SpeciesTotal(), 2);
    EXPECT_EQ(view->SpeciesIdentified(), 1);
    EXPECT_EQ(view->SpeciesNotIdentified(), 1);

    // Lower plants have a sum row like the species: heading, one record, sum. The animals grid has
    // none, so one animal gives two rows.
    ASSERT_EQ(view->LowerPlantRows(), 3);
    EXPECT_EQ(view->LowerPlantGrid().GetCellText(1, 1), "1.50");
    EXPECT_EQ(view->LowerPlantGrid().GetCellText(2, 1), "1.50");
    ASSERT_EQ(view->AnimalRows(), 2);
    EXPECT_EQ(view->AnimalGrid().GetCellText(1, 0), "Lepus");

    // Grids one below the other: the inventory 400 pixels below the structure's top,
    // lower plants and animals 18 pixels below the grid above them.
    const int top = view->GridTop();
    // The expected positions use the last row of each grid, 3 for the species and 2 for the lower
    // plants. Another record in the fixture would move these indexes.
    EXPECT_EQ(s.GetCellRect(0, 0).top, top);
    EXPECT_EQ(sp.GetCellRect(0, 0).top, top + 400);
    EXPECT_EQ(view->LowerPlantGrid().GetCellRect(0, 0).top, sp.GetCellRect(3, 13).bottom + 18);
    EXPECT_EQ(view->AnimalGrid().GetCellRect(0, 0).top, view->LowerPlantGrid().GetCellRect(2, 3).bottom + 18);
    EXPECT_EQ(view->ScrollSize().height(), view->AnimalGrid().GetCellRect(1, 2).bottom + 18);
}

TEST_F(RelevesFormTest, ARelevéWithoutRecordsHasItsHeadingsAndAnEmptySumRow)
{
    // Without records the species grid keeps its heading and sum row, the animals grid just its
    // heading.
    GoTo("P2", "20240601");
    EXPECT_EQ(view->SpeciesRows(), 2);
    EXPECT_EQ(view->SpeciesGrid().GetCellText(1, 0), "Addition of items");
    EXPECT_EQ(view->SpeciesGrid().GetCellText(1, 1), "");
    EXPECT_EQ(view->SpeciesTotal(), 0);
    EXPECT_EQ(view->AnimalRows(), 1);
    // A structure cell without a stored row shows a blank, whereas a stored empty value shows
    // 0.00.
    EXPECT_EQ(view->StructureGrid().GetCellText(3, 1), " ");
    EXPECT_GE(view->ScrollSize().height(), 700);
}

TEST_F(RelevesFormTest, HidingTheInventoryLayersLeavesTheirColumnsWithoutRectangles)
{
    // The button toggles its flag: the new state goes to the profile as text, and the caption
    // changes to the action the next click performs.
    view->OnShowButton(RV::IDC_SHOW_INVENTORY_LAYERS);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("Releves", "ShowReleveInventarLayers", "?"), "false");
    EXPECT_EQ(qobject_cast<QPushButton*>(view->GetDlgItem(RV::IDC_SHOW_INVENTORY_LAYERS))->text(), "show");
    CTableau& sp = view->SpeciesGrid();
    EXPECT_TRUE(sp.GetCellRect(0, 5).IsEmpty());
    // Columns 2 to 11 take no width when hidden, so column 12 starts where column 1 ends.
    EXPECT_EQ(sp.GetCellRect(0, 12).left, sp.GetCellRect(0, 1).right);
    EXPECT_EQ(sp.GetCellRect(0, 13).left, sp.GetCellRect(0, 12).right);
    // With both layer flags off the inventory stands beside the structure.
    view->OnShowButton(RV::IDC_SHOW_STRUCTURE_LAYERS);
    // The left edge moves to 380 and the top rises to that of the structure grid, in place of the
    // usual 400 pixels below it.
    EXPECT_EQ(sp.GetCellRect(0, 0).left, 380);
    EXPECT_EQ(sp.GetCellRect(0, 0).top, view->GridTop());
}

TEST_F(RelevesFormTest, ValuesOfOneRelevéForTheDataSheets)
{
    // These are static functions that read the tables by plot number and date, so they also work
    // for a relevé the form is not showing.
    EXPECT_EQ(RV::TotalCoverOfReleve("P1", "20240601"), "85.00");
    EXPECT_EQ(RV::TotalCoverOfReleve("P1", "20250601"), "");
    QString total, accepted, rate;
    EXPECT_TRUE(RV::SpeciesCountsOfReleve("P1", "20240601", total, accepted, rate));
    EXPECT_EQ(total, "3");
    EXPECT_EQ(accepted, "2");
    // Two accepted records out of three give 66.67 percent.
    EXPECT_EQ(rate, "66.67");
    EXPECT_TRUE(RV::SpeciesCountsOfReleve("P2", "20240601", total, accepted, rate));
    // Joined together, the texts "0", "0" and "0.0" read "000.0". No records is a successful
    // answer with a rate of zero, unlike the empty plot number below, which returns false.
    EXPECT_EQ(total + accepted + rate, "000.0");
    EXPECT_FALSE(RV::SpeciesCountsOfReleve("", "20240601", total, accepted, rate));
    EXPECT_EQ(host->Messages().back().text,
              "Error 816795: Invalid filter expression.\nNo tableau with species will be shown.");
    // An empty plot number: the criterion's message, no total cover.
    host->ClearMessages();
    EXPECT_EQ(RV::TotalCoverOfReleve("", "20240601"), "");
    EXPECT_EQ(host->Texts(), QStringList{"Message 392899: The plot number must not be an empty string.."});
}

TEST_F(RelevesFormTest, ReleasingTheCurrentCellTakesTheStructureGridsFirst)
{
    CTableau& s = view->StructureGrid();
    CTableau& i = view->SpeciesGrid();
    // INT_MAX as row and column means that the grid has no current cell.
    s.SetCurrentCell(INT_MAX, INT_MAX, 0, 0, nullptr);
    i.SetCurrentCell(INT_MAX, INT_MAX, 0, 0, nullptr);
    view->ClearCurrentCell();
    EXPECT_EQ(s.CurrentRow(), INT_MAX);
    s.SetCurrentCell(3, 1, 0, 0, nullptr);
    i.SetCurrentCell(1, 2, 0, 0, nullptr);
    // One call releases one grid. The inventory keeps its cell at row 1 until a second call finds
    // the structure grid already released.
    view->ClearCurrentCell();
    EXPECT_EQ(s.CurrentRow(), INT_MAX);
    EXPECT_EQ(i.CurrentRow(), 1);
    view->ClearCurrentCell();
    EXPECT_EQ(i.CurrentRow(), INT_MAX);
}

TEST_F(RelevesFormTest, ThePictureOfTheRelevéIsFoundBesideTheDatabaseAndDrawnInItsBox)
{
    // The picture must lie in the folder of the database, because [Photo] holds a bare file name.
    ASSERT_TRUE(QFile::copy(test::DataPath(QStringLiteral("pictures/wide200x100.jpg")), db.File("site.jpg")));
    Exec("UPDATE [Releves] SET [Photo]='site.jpg' WHERE [ReleveNumber]='P1.20240601'");
    // The UPDATE goes past the open recordset. Move(0) reads the current record again, and
    // RefreshView then looks for the picture under the new name.
    view->RelevesSet()->Move(0);
    view->RefreshView(0);
    EXPECT_TRUE(view->PictureLoaded());
    EXPECT_EQ(view->LoadReleveImage(), QDir::cleanPath(db.File("site.jpg")));
    // The surface has the size of the page, so the coordinates of the picture box can be used as
    // pixel positions.
    QImage surface(view->Page()->size(), QImage::Format_RGB32);
    surface.fill(Qt::white);
    {
        QPainter p(&surface);
        view->OnDraw(p);
    }
    const CRectL box = view->PictureBox();
    EXPECT_GT(qRed(surface.pixel(box.left + 10, box.top + 2)), 200);   // the picture's red top
    // An old Windows path keeps its last component below the database folder.
    Exec("UPDATE [Releves] SET [Photo]='C:\\data\\site.jpg' WHERE [ReleveNumber]='P1.20240601'");
    view->RelevesSet()->Move(0);
    view->RefreshView(0);
    EXPECT_FALSE(view->PictureLoaded());   // "data/site.jpg" is not there
    Exec("UPDATE [Releves] SET [Photo]='missing.jpg' WHERE [ReleveNumber]='P1.20240601'");
    view->RelevesSet()->Move(0);
    view->RefreshView(0);
    EXPECT_FALSE(view->PictureLoaded());
    // A picture that cannot be found leaves the box without one and raises no message.
    EXPECT_TRUE(host->Messages().empty());
}

// Starts from the database without opening the form, so that a test can prepare tables and profile
// before Start. Each test then fetches the view from the main frame itself.
class RelevesEmptyTest : public shelltest::ShellTest {
protected:
    test::TestDatabase db;
};

TEST_F(RelevesEmptyTest, AnEmptyTableOpensOnANewRelevéOfTheReservedPlot)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    // Written in capitals on purpose: the flag is compared with "true" exactly, so this entry
    // leaves the animals hidden.
    Profile(CKAVROBaseApp::kProgramName).WriteString("Releves", "ShowReleveAnimals", "TRUE");
    Start(false);
    ASSERT_TRUE(main->SendCommand(33157));
    shelltest::Flush();
    auto* view = dynamic_cast<CRelevesFormView*>(main->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='unspecified'"), 1);
    // Opening the form on the empty table has created this one record.
    EXPECT_EQ(Count("Releves"), 1);
    EXPECT_EQ(view->RelevesSet()->m_PlotNumber, "unspecified");
    EXPECT_EQ(view->RelevesSet()->m_ResponsiblePerson, "unknown");
    EXPECT_FALSE(view->ShowFlag(RV::IDC_SHOW_ANIMALS));   // only "true" shows a grid
    EXPECT_EQ(qobject_cast<QPushButton*>(view->GetDlgItem(RV::IDC_SHOW_ANIMALS))->text(), "show");
    // The profile has no entry for the lower plants here, and a missing entry means shown.
    EXPECT_TRUE(view->ShowFlag(RV::IDC_SHOW_LOWER_PLANTS));
}

TEST_F(RelevesEmptyTest, AStoredFilterThatFindsNothingIsDroppedAndItsRelevésMarked)
{
    FillFixture();
    Profile profile(CKAVROBaseApp::kProgramName);
    // This entry holds the name of the entry with the active filter, and that second entry holds
    // the condition itself.
    profile.WriteString("FilterCriterion", "FilterRelevesKindOf", "FilterStandardReleves");
    profile.WriteString("FilterCriterion", "FilterStandardReleves", "[PlotNumber]='gone'");
    profile.WriteString("KAVROBaseInputMode", "InputMode", "True");
    Start(false);
    ASSERT_TRUE(main->SendCommand(33157));
    shelltest::Flush();
    auto* view = dynamic_cast<CRelevesFormView*>(main->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The filter matches no relevé, so opening drops it from the recordset and also resets the
    // stored kind. Otherwise the next start would run into the same empty result.
    EXPECT_EQ(view->RelevesSet()->m_strFilter, "");
    EXPECT_EQ(profile.GetString("FilterCriterion", "FilterRelevesKindOf", "?"), "FilterNoReleves");
    // Both temporary selection fields are set on all three fixture relevés.
    EXPECT_EQ(Count("Releves", "[SelectionTemp]<>0 AND [SelectionTemp_2]<>0"), 3);
    EXPECT_TRUE(view->HeaderBar().inputMode->isChecked());   // "True" in any letter case
}
