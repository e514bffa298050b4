// Record-set helpers on a test database: bulk updates, finds, counts, deletions, grid codes.
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "schema/CoverTranslationSet.h"
#include "schema/PlotsSet.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "testdb/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using CF = CCommonFunctions;

namespace {
// Adds plots P1..Pn; plot i has altitude i and latitude/longitude as given.
void AddPlots(int n)
{
    // Number and altitude are the fields set here, so text fields such as TextTemp_2 keep no
    // value; the IS NULL filter and the searches for an empty text further down depend on that.
    CPlotsSet s;
    s.Open();
    // Counting from 1 lets altitude filters be read as plot numbers: "[Altitude]<=3" means P1, P2
    // and P3.
    for (int i = 1; i <= n; ++i) {
        s.AddNew();
        s.m_PlotNumber = QString("P%1").arg(i);
        s.m_Altitude = static_cast<short>(i);
        s.Update();
    }
    s.Close();
}

// Counts through a set of its own, so it sees what is stored in the database and leaves the cursor
// and filter of the set under test alone.
int CountWhere(const QString& filter)
{
    CPlotsSet s;
    s.m_strFilter = filter;
    s.Open();
    // BOF and EOF together mean an empty set, which has no last record to move to. Otherwise the
    // comma operator moves to the last record first and then reads the count.
    const int n = (s.IsBOF() && s.IsEOF()) ? 0 : (s.MoveLast(), static_cast<int>(s.GetRecordCount()));
    s.Close();
    return n;
}
} // namespace

TEST(CommonRecords, SelectionOverAFilterThatTestsSelection)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    AddPlots(6);
    {
        CPlotsSet s;
        s.Open();
        // The field name is accepted with or without brackets; the call further down passes
        // "[Selection]". The last argument is false here, while the calls whose cursor position is
        // checked afterwards pass true.
        CF::SetBoolFieldInFilteredRecords(true, s, "Selection", false);   // all selected
        s.Close();
    }
    CPlotsSet s;
    // The filter tests the very field that the update clears, so P1, P2 and P3 drop out of it
    // while they are being changed. The update must settle which records it covers before it
    // writes.
    s.m_strFilter = "[Selection]=TRUE AND [Altitude]<=3";
    s.Open();
    s.MoveNext();   // P2
    CF::SetBoolFieldInFilteredRecords(false, s, "[Selection]", true);
    // SelectionTemp ends up TRUE for exactly the records the filter held before the update: three
    // in total, and three among altitudes 1 to 3, so they are the same three.
    EXPECT_EQ(CountWhere("[SelectionTemp]=TRUE"), 3);
    EXPECT_EQ(CountWhere("[SelectionTemp]=TRUE AND [Altitude]<=3"), 3);
    EXPECT_EQ(CountWhere("[Selection]=FALSE"), 3);
    // P2 no longer meets [Selection]=TRUE, so the filter has to go for the cursor to stay on P2.
    EXPECT_TRUE(s.m_strFilter.isEmpty());
    EXPECT_EQ(s.m_PlotNumber, "P2");
    // Clearing the filter also shows in the profile, where the kind of plot filter now reads as
    // none.
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterPlotsKindOf"), "FilterNoPlots");
    // For the selection field the loss of the filter is silent; the text update below reports it.
    EXPECT_TRUE(host->Texts().isEmpty());

    // A record that leaves the filter: the set ends without a filter on that record.
    s.m_strFilter = "[TextTemp_2] IS NULL";
    s.Requery();
    s.MoveNext();
    // Writing "x" makes TextTemp_2 non-null in the six plots, so the filter would now hold no
    // record. P2 can be shown again only without it, and this time a message says so.
    CF::SetTextFieldInFilteredRecords("x", s, "[Plots]", "[TextTemp_2]", true);
    EXPECT_TRUE(s.m_strFilter.isEmpty());
    EXPECT_EQ(s.m_PlotNumber, "P2");
    EXPECT_EQ(host->LastText(), "The previously selected record couldn't be found.\n"
                                "It was out of the current filter.\n"
                                "CAUTION: Now there is no filter activ!");
}

TEST(CommonRecords, TextUpdateQuotesAndAFailureChangesNothing)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    AddPlots(4);
    CPlotsSet s;
    s.m_strFilter = "[Altitude]>=2";
    s.Open();
    CF::SetTextFieldInFilteredRecords("O'Hara", s, "[Plots]", "[TextTemp_1]", true);
    // A quote inside an SQL text literal is written twice, so this condition looks for O'Hara.
    // Altitudes 2, 3 and 4 give the three records.
    EXPECT_EQ(CountWhere("[TextTemp_1]='O''Hara'"), 3);
    EXPECT_EQ(s.m_PlotNumber, "P2");
    EXPECT_TRUE(host->Texts().isEmpty());
    // Plot numbers are unique: setting one value in all records fails as a whole.
    CF::SetTextFieldInFilteredRecords("same", s, "[Plots]", "[PlotNumber]", true);
    // P2 alone could take the value; P3 would then clash with it. A count of 0 rather than 1 shows
    // that the part already done was undone as well.
    EXPECT_EQ(CountWhere("[PlotNumber]='same'"), 0);
    EXPECT_TRUE(host->LastText().startsWith("Error 446289:"));
    // After the failure the caller still has its filter and its current record, so it can go on
    // working with the set as before.
    EXPECT_EQ(s.m_strFilter, "[Altitude]>=2");
    EXPECT_EQ(s.m_PlotNumber, "P2");
}

TEST(CommonRecords, FindAddAndRefuseNonNumbers)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    AddPlots(3);
    {
        CPlotsSet w;
        w.Open();
        w.AddNew();
        // The quote in the name makes the search below depend on correct quoting of the value.
        w.m_PlotNumber = "O'Neil";
        w.Update();
        w.Close();
    }
    CPlotsSet s;
    bool found = false;
    // The set is closed on entry. The search opens it for itself and leaves it closed, and the hit
    // is reported through the first argument.
    EXPECT_TRUE(CF::FindRecordWithValue(found, "[PlotNumber]", "O'Neil", s));
    EXPECT_TRUE(found);
    EXPECT_FALSE(s.IsOpen());
    s.Open();
    // With an open set the search also moves the cursor, so the caller can read the hit from the
    // set's members.
    EXPECT_TRUE(CF::FindRecordWithValue(found, "[Altitude]", "2", s));
    EXPECT_TRUE(found);
    EXPECT_EQ(s.m_PlotNumber, "P2");
    // An empty search text matches a field without a value: AddPlots never fills TextTemp_2, yet a
    // record is found.
    EXPECT_TRUE(CF::FindRecordWithValue(found, "[TextTemp_2]", "", s));
    EXPECT_TRUE(found);
    EXPECT_TRUE(host->Texts().isEmpty());
    // The value must be a number as a whole. "2 OR 1=1" begins with one but is refused, and the
    // flag, still true from the search before, is reset to false.
    EXPECT_FALSE(CF::FindRecordWithValue(found, "[Altitude]", "2 OR 1=1", s));
    EXPECT_FALSE(found);
    EXPECT_TRUE(host->LastText().startsWith("Error 933381:"));
    // Here the value is a valid number; it is the type of the field that the search does not
    // accept, hence the different error number.
    EXPECT_FALSE(CF::FindRecordWithValue(found, "[PlotSize]", "2", s));
    EXPECT_EQ(host->LastText(), "Error 933379: Data type not accepted");

    s.m_strFilter = "[Altitude]=1";
    s.Requery();
    // The filter shows only P1, yet P2 counts as present: the key is looked up in the whole table,
    // not just in the filtered records. Otherwise a second P2 would be attempted.
    EXPECT_FALSE(CF::AddRecordIfKeyMissing(s, "[PlotNumber]", "", "P2", ""));
    // When a second field is named, the new record gets the key text there too, as the count below
    // checks. The filter is back in place afterwards.
    EXPECT_TRUE(CF::AddRecordIfKeyMissing(s, "[PlotNumber]", "[TextTemp_1]", "Q'1", ""));
    EXPECT_EQ(s.m_strFilter, "[Altitude]=1");
    EXPECT_EQ(CountWhere("[PlotNumber]='Q''1' AND [TextTemp_1]='Q''1'"), 1);
    // False does not always mean that the key exists. A key that does not fit the field, or a
    // field type that is not handled, gives false as well, and then a message is shown.
    EXPECT_FALSE(CF::AddRecordIfKeyMissing(s, "[Altitude]", "", "x", ""));
    EXPECT_TRUE(host->LastText().startsWith("Error 933381:"));
    EXPECT_FALSE(CF::AddRecordIfKeyMissing(s, "[PlotSize]", "", "1", ""));
    EXPECT_EQ(host->LastText(), "Error 453491: Something to do!");
}

TEST(CommonRecords, DistinctValuesCountsCoverAndFieldReaders)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    AddPlots(3);
    {
        CPlotsSet w;
        w.Open();
        // Writing "b" to the three plots and then "a" to plot 1 leaves a, b, b, that is two
        // distinct values.
        CF::SetTextFieldInFilteredRecords("b", w, "[Plots]", "[TextTemp_1]", false);
        w.m_strFilter = "[Altitude]=1";
        w.Requery();
        CF::SetTextFieldInFilteredRecords("a", w, "[Plots]", "[TextTemp_1]", false);
        w.Close();
    }
    dao::Recordset q;
    QStringList list;
    EXPECT_EQ(CF::FillWithDistinctValues("[TextTemp_1]", "[Plots]", "", q, list), 2);
    EXPECT_EQ(list, (QStringList{"a", "b"}));
    list.clear();
    // TextTemp_2 has no value in any of the plots, and a missing value is not counted as a
    // distinct one, so the result is 0 and not 1.
    EXPECT_EQ(CF::FillWithDistinctValues("[TextTemp_2]", "[Plots]", "", q, list), 0);

    CPlotsSet s;
    // On a closed set nothing can be counted, which -1 tells apart from a true 0. The filter is
    // stored in the set all the same, so the Open below already applies it.
    EXPECT_EQ(CF::CountFilteredRecords("[Altitude]>1", s), -1);
    EXPECT_EQ(s.m_strFilter, "[Altitude]>1");
    s.Open();
    EXPECT_EQ(CF::CountFilteredRecords("[Altitude]>1", s), 2);
    EXPECT_EQ(CF::CountFilteredRecords("[Altitude]>9", s), 0);

    s.m_strFilter.clear();
    s.Requery();
    EXPECT_EQ(CF::GetLongFieldValue(s, "[Altitude]"), 1);
    // A field without a value reads as an empty text and is no error, so no message appears.
    EXPECT_EQ(CF::GetTextFieldValue(s, "[TextTemp_2]"), "");
    EXPECT_TRUE(host->Texts().isEmpty());
    // The reader returns the smallest int32 as its error value. The message puts brackets around
    // the name as it was passed, so a name given with brackets shows two pairs.
    EXPECT_EQ(CF::GetLongFieldValue(s, "[PlotNumber]"), INT32_MIN);
    EXPECT_EQ(host->LastText(), "Error 438995: [[PlotNumber]] incompatible field type");
    // The error value for doubles is the lowest finite double. The error number tells an unknown
    // field (539730) from a field of the wrong type (438985).
    EXPECT_EQ(CF::GetDoubleFieldValue(s, "[NoSuchField]"), -1.7976931348623157e308);
    EXPECT_TRUE(host->LastText().startsWith("Error 539730:\n"));
    // The text reader answers an unknown field with kErrorCase but a wrong type with an empty
    // text, as the Altitude case below shows. An empty result can therefore mean no value or a
    // wrong type, and the message makes the difference.
    EXPECT_EQ(CF::GetTextFieldValue(s, "[NoSuchField]"), CF::kErrorCase);
    EXPECT_TRUE(host->LastText().startsWith("Error 539729:\n"));
    EXPECT_EQ(CF::GetLongFieldValue(s, "[NoSuchField]"), INT32_MIN);
    EXPECT_TRUE(host->LastText().startsWith("Error 539731:\n"));
    EXPECT_EQ(CF::GetTextFieldValue(s, "Altitude"), "");
    EXPECT_EQ(host->LastText(), "Error 438975: [Altitude] incompatible field type");
    EXPECT_EQ(CF::GetDoubleFieldValue(s, "PlotNumber"), -1.7976931348623157e308);
    EXPECT_EQ(host->LastText(), "Error 438985: [PlotNumber] incompatible field type");
    // Twenty decimals are written, enough to show that the double nearest to 0.1 is not exactly
    // 0.1. VariantToText below gives the short form instead.
    EXPECT_EQ(CF::VariantValueToText(dao::Value(0.1)), "0.10000000000000000555");
    EXPECT_EQ(CF::VariantValueToText(dao::Value(short(-5))), "-5");
    EXPECT_EQ(CF::VariantToText(dao::Value(true)), "true");
    EXPECT_EQ(CF::VariantToText(dao::Value(2.5)), "2.5");

    {
        CCoverTranslationSet c;
        c.Open();
        const double rows[3][2] = {{0.5, 1}, {2, 3}, {5, 7}};
        for (const auto& r : rows) {
            c.AddNew();
            c.m_CoverValueOriginal = r[0];
            c.m_CoverValueToUse = r[1];
            c.Update();
        }
        // The translation reads the rows as ascending steps, so the set is sorted by the original
        // value before it is used.
        c.m_strSort = "[CoverValueOriginal]";
        c.Requery();
        // A value takes the result of the highest step it has reached. 0.2 lies below the first
        // step, 0.5, and gives 0; 1 lies between 0.5 and 2 and gives 1; 4.9 is still on step 2 and
        // gives 3; 5 reaches its step exactly and gives 7.
        EXPECT_EQ(CF::TranslateCoverValue(0.2, c), 0);
        EXPECT_EQ(CF::TranslateCoverValue(1, c), 1);
        EXPECT_EQ(CF::TranslateCoverValue(4.9, c), 3);
        EXPECT_EQ(CF::TranslateCoverValue(5, c), 7);
        c.Close();
        // Without an open table the value comes back untranslated: 4.9 stays 4.9 instead of
        // becoming 3.
        EXPECT_EQ(CF::TranslateCoverValue(4.9, c), 4.9);
    }
}

TEST(CommonRecords, DeleteCurrentRecordUsesTheTrueCount)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    AddPlots(3);
    CPlotsSet s;
    s.Open();   // nothing visited yet: the count is the whole set's
    dao::Bookmark bm = 0;
    s.MoveLast();
    // Answering No leaves the record in place, and the call returns false.
    host->QueueAnswer(ui::Answer::No);
    EXPECT_FALSE(CF::DeleteCurrentRecord(s, bm, false, ""));
    EXPECT_EQ(CountWhere(""), 3);
    s.Requery();
    s.MoveLast();
    EXPECT_TRUE(CF::DeleteCurrentRecord(s, bm, false, ""));
    // P3 was the last record, so after its deletion the cursor stands on P2, the new last one. The
    // bookmark handed back belongs to that record.
    EXPECT_EQ(s.m_PlotNumber, "P2");
    EXPECT_EQ(bm, s.GetBookmark());
    // A help topic as last argument brings up the information dialog; the calls above pass an
    // empty topic and expect none.
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        EXPECT_EQ(static_cast<CDialogInfo&>(d).m_strHelpTopic, "Del.htm");
        return ui::Answer::Ok;
    });
    int32_t id = 0;
    s.MoveFirst();
    EXPECT_TRUE(CF::DeleteCurrentRecord(s, bm, false, "Del.htm"));
    // P3 and P1 are gone. After the requery P2 is alone in the set, and the last record is refused
    // with a message and stays stored.
    s.Requery();
    EXPECT_FALSE(CF::DeleteCurrentRecordGetId(s, id, true));
    EXPECT_EQ(host->LastText(), "The only record cannot be deleted.");
    EXPECT_EQ(CountWhere(""), 1);
}

TEST(CommonDeleteAll, TypedWordBackupAndOneStatement)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    AddPlots(5);
    CPlotsSet s;
    s.m_strFilter = "[Altitude]>=3";
    // Two dialogs are queued because the first answer is wrong: the word is compared with its
    // capital letter, so "zapnik" brings an error and the dialog is shown again.
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        EXPECT_EQ(dlg.m_strHelpTopic, "DeleteAllRecords.htm");
        // In this dialog the flag decides about the backup. It is preset to 1, and left so it
        // yields testBackup1; the later call that sets it to 0 yields no file.
        EXPECT_EQ(dlg.m_bPreview, 1);
        dlg.m_strWord = "zapnik";
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        static_cast<CDialogDeleteAll&>(d).m_strWord = "Zapnik";
        return ui::Answer::Ok;
    });
    // The value -1 marks the bookmark as untouched, so the check below can tell that the call has
    // written one.
    dao::Bookmark bm = -1;
    EXPECT_EQ(CF::DeleteAllFilteredRecords(s, "Delete all", "Type Zapnik", &bm), "2");
    EXPECT_EQ(host->Texts(), (QStringList{"Error: The password is wrong, please try again."}));
    // The set was closed on entry and is closed again on return. The call further down starts with
    // an open set and gets it back open.
    EXPECT_FALSE(s.IsOpen());
    EXPECT_TRUE(s.m_strFilter.isEmpty());
    EXPECT_NE(bm, -1);
    EXPECT_EQ(CountWhere(""), 2);
    EXPECT_TRUE(QFile::exists(db.File("testBackup1.sqlite")));
    // The dialog came up twice, but just one backup was made, because the wrong word led to no
    // copy.
    EXPECT_FALSE(QFile::exists(db.File("testBackup2.sqlite")));

    host->ExpectDialogCancel("CDialogDeleteAll");
    s.m_strFilter = "[Altitude]>=1";
    // The null pointer stands for a caller that wants no bookmark. Cancelling is reported by the
    // text "Cancel", not by an empty one.
    EXPECT_EQ(CF::DeleteAllFilteredRecords(s, "Delete all", "", nullptr), "Cancel");
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        // The help topic follows from the title handed in: this title selects the page about
        // zeros, while "Delete all" selects the general one. A reworded title would change the
        // topic.
        EXPECT_EQ(dlg.m_strHelpTopic, "DeleteAllZeros.htm");
        dlg.m_strWord = "Zapnik";
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    s.Open();
    EXPECT_EQ(CF::DeleteAllFilteredRecords(s, "Delete all zero values in relevé structure", "", nullptr), "");
    EXPECT_TRUE(s.IsOpen());
    EXPECT_EQ(CountWhere(""), 0);
    EXPECT_FALSE(QFile::exists(db.File("testBackup2.sqlite")));

    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        static_cast<CDialogDeleteAll&>(d).m_strWord = "Zapnik";
        return ui::Answer::Ok;
    });
    s.m_strFilter.clear();
    // The right word and Ok are not enough: with an empty filter the deletion would cover the
    // whole table, so it is refused. The result equals that of a cancelled dialog, and the message
    // tells them apart.
    EXPECT_EQ(CF::DeleteAllFilteredRecords(s, "Delete all", "", nullptr), "Cancel");
    EXPECT_TRUE(host->LastText().startsWith("The filter criterion is empty.\n"));
}

TEST(CommonSettings, ResetRemovesTheProgramsKey)
{
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    Profile("KAVROBase").WriteString("S", "K", "v");
    // With true the reset is silent, even the second time, when the key is already gone. With
    // false it reports "Done".
    CF::ResetRegistrySettings("KAVROBase", true);
    EXPECT_FALSE(Profile("KAVROBase").Contains("S", "K"));
    CF::ResetRegistrySettings("KAVROBase", true);
    EXPECT_TRUE(host->Texts().isEmpty());
    CF::ResetRegistrySettings("KAVROBase", false);
    EXPECT_EQ(host->LastText(), "Done");
}

TEST(CommonGrid, CodesBothWays)
{
    // Letters halve the cell at each step, counted outward from equator and Greenwich: A near
    // both, B far in longitude, C far in latitude, D far in both. For 25.74 and 28.19 the
    // fractions .74 and .19 give C; the rests .24 and .19 lie below .25 and give A.
    EXPECT_EQ(CF::GridCodeOfPoint(-25.74, 28.19, 2, true), "E028S25CA");
    // The short form puts latitude before longitude and has no hemisphere letters. It stands for
    // south and east, so the northern point further down gives an empty code.
    EXPECT_EQ(CF::GridCodeOfPoint(-25.74, 28.19, 2, false), "2528CA");
    // A fraction of exactly .5 still belongs to the nearer half, so 59.5 gives A and not C. W000
    // keeps the western side, which a plain 0 would lose.
    EXPECT_EQ(CF::GridCodeOfPoint(59.5, -0.2, 1, true), "W000N59A");
    EXPECT_EQ(CF::GridCodeOfPoint(-25.74, 28.19, 0, true), "E028S25");
    EXPECT_EQ(CF::GridCodeOfPoint(-0.9, 0.9, 3, true), "E000S00DDD");
    EXPECT_EQ(CF::GridCodeOfPoint(1.0, 28.0, 1, false), "");
    EXPECT_EQ(CF::GridCodeOfPoint(-5.3, 8.7, 1, false), "0508B");

    double lat = 0, lon = 0;
    // True asks for the centre of the cell: 25 + 0.5 + 0.125 = 25.625 south and 28 + 0.125 =
    // 28.125 east. False asks for the corner nearest to equator and Greenwich, here -25.5 and 28.
    ASSERT_TRUE(CF::PointOfGridCode("E028S25CA", true, lat, lon));
    EXPECT_DOUBLE_EQ(lat, -25.625);
    EXPECT_DOUBLE_EQ(lon, 28.125);
    ASSERT_TRUE(CF::PointOfGridCode("e028s25ca", false, lat, lon));
    EXPECT_DOUBLE_EQ(lat, -25.5);
    EXPECT_DOUBLE_EQ(lon, 28.0);
    // Four digits without letters are a whole degree, so its centre lies half a degree further
    // out; the latitude comes back negative because this form means south.
    ASSERT_TRUE(CF::PointOfGridCode("2528", true, lat, lon));
    EXPECT_DOUBLE_EQ(lat, -25.5);
    EXPECT_DOUBLE_EQ(lon, 28.5);
    ASSERT_TRUE(CF::PointOfGridCode("W000N59A", false, lat, lon));
    EXPECT_DOUBLE_EQ(lat, 59.0);
    EXPECT_DOUBLE_EQ(lon, 0.0);
    // Blanks around the code are ignored, and reading ends at the first character that is no cell
    // letter, so "x9" has no effect.
    ASSERT_TRUE(CF::PointOfGridCode(" 2528CAx9 ", false, lat, lon));
    EXPECT_DOUBLE_EQ(lat, -25.5);
    // In turn: no text, an unknown hemisphere letter, a letter among the digits, too few digits,
    // and letters where digits belong.
    for (const char* bad : {"", "E028X25", "E0a8S25", "25", "ab28"})
        EXPECT_FALSE(CF::PointOfGridCode(bad, true, lat, lon)) << bad;

    // Every code the writer makes reads back into its own cell.
    const double points[][2] = {{-25.74, 28.19}, {59.5, -0.2}, {-5.3, 8.7}, {-0.01, 0.01}, {45.99, -120.3},
                                {95.2, -200.3}};   // out of range, written as it is and read back
    for (const auto& p : points) {
        for (bool qdgc : {true, false}) {
            // Four letters give cells of 1/16 = 0.0625 degree. The short form returns an empty
            // code for points outside the south-east, and these are passed over.
            const QString code = CF::GridCodeOfPoint(p[0], p[1], 4, qdgc);
            if (code.isEmpty())
                continue;
            ASSERT_TRUE(CF::PointOfGridCode(code, true, lat, lon)) << code.toStdString();
            // A point lies at most half a cell from the centre. 59.5 is the extreme case: its cell
            // runs from 59.4375 to 59.5 with the centre at 59.46875, exactly 0.03125 away, so a
            // little room for rounding is added.
            EXPECT_NEAR(lat, p[0], 0.0625 / 2 + 1e-9) << code.toStdString();
            EXPECT_NEAR(lon, p[1], 0.0625 / 2 + 1e-9) << code.toStdString();
        }
    }
}

TEST(CommonGrid, WritingAndReadingThePlots)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    AddPlots(3);
    {
        CPlotsSet w;
        w.Open();
        w.Edit();
        w.m_LatiDecimalDegreeCenterPoint = -25.74;
        w.m_LongDecimalDegreeCenterPoint = 28.19;
        w.Update();
        w.MoveNext();
        w.Edit();
        w.m_LatiDecimalDegreeCenterPoint = 10.0;
        w.m_LongDecimalDegreeCenterPoint = 10.0;
        w.Update();
        w.Close();
    }
    CPlotsSet s;
    // P2 lies north of the equator, which the short form cannot express. The call asks about it,
    // writes no code for P2, and still returns true.
    host->QueueAnswer(ui::Answer::No);
    ASSERT_TRUE(CF::WriteGridReferences(s, "[Altitude]<=2", "LatiDecimalDegreeCenterPoint",
                                        "LongDecimalDegreeCenterPoint", "GridOfMap", 2, false, false));
    EXPECT_TRUE(host->LastText().startsWith("A record with latitude > 0.0 exists:\nLat.\t10\nLong\t10\n"));
    EXPECT_EQ(CountWhere("[GridOfMap]='2528CA'"), 1);
    EXPECT_FALSE(s.IsOpen());

    host->ClearMessages();
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogInfo&>(d);
        EXPECT_EQ(dlg.m_bCheckOne, 1);
        EXPECT_TRUE(dlg.m_strCheckTwo.startsWith("Backup in file: "));
        // Unticking the second box declines the backup, which the missing testBackup1 file
        // confirms below.
        dlg.m_bCheckTwo = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(CF::CalculateCoordinatesFromGrid(s, "", "LatiDecimalDegreeCenterPoint",
                                                 "LongDecimalDegreeCenterPoint", "GridOfMap"));
    // The point stored before is replaced by the centre of its cell. Both numbers are exact binary
    // fractions, so comparing them for equality works.
    EXPECT_EQ(CountWhere("[LatiDecimalDegreeCenterPoint]=-25.625 AND [LongDecimalDegreeCenterPoint]=28.125"), 1);
    // The two plots without a code keep their co-ordinates, and the user is told.
    EXPECT_EQ(CountWhere("[LatiDecimalDegreeCenterPoint]=10"), 1);
    EXPECT_EQ(host->LastText(), "Message 637290: 2 record(s) with an empty or unreadable grid code kept their co-ordinates.");
    EXPECT_FALSE(QFile::exists(db.File("testBackup1.sqlite")));

    host->ExpectDialogCancel("CDialogInfo");
    EXPECT_FALSE(CF::CalculateCoordinatesFromGrid(s, "", "LatiDecimalDegreeCenterPoint",
                                                  "LongDecimalDegreeCenterPoint", "GridOfMap"));
    // The plots reach altitude 3 at most, so this filter is empty. Ok in the dialog then still
    // ends in false, with a message, whereas Cancel above simply returns false.
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    EXPECT_FALSE(CF::CalculateCoordinatesFromGrid(s, "[Altitude]>10", "LatiDecimalDegreeCenterPoint",
                                                  "LongDecimalDegreeCenterPoint", "GridOfMap"));
    EXPECT_EQ(host->LastText(), "No record in filter!");
}

TEST(CommonGrid, GridReferenceQuestionRemembersItsAnswers)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    AddPlots(3);
    {
        CPlotsSet w;
        w.Open();
        w.Edit();
        w.m_LatiDecimalDegreeCenterPoint = -25.74;
        w.m_LongDecimalDegreeCenterPoint = 28.19;
        w.Update();
        w.MoveNext();
        w.Edit();
        w.m_LatiDecimalDegreeCenterPoint = 10.0;
        w.m_LongDecimalDegreeCenterPoint = 10.0;
        w.Update();
        w.Close();
    }
    // A fresh set for each run keeps filter and cursor of one run out of the next, so what carries
    // over are the database and the profile.
    const auto run = [](const QString& filter) {
        CPlotsSet s;
        const bool ok = CF::CalculateGridReferences(s, filter, "LatiDecimalDegreeCenterPoint",
                                                    "LongDecimalDegreeCenterPoint", "GridOfMap");
        EXPECT_FALSE(s.IsOpen());
        return ok;
    };
    // Declared outside the handler because the handler fills it by reference later, while the
    // dialog is shown.
    QString backupLabel;

    // Nothing stored: QDGC and backup ticked, the whole degree chosen.
    host->ExpectDialog("CDialogOneComboBox", [&backupLabel](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Calculate grid references");
        EXPECT_TRUE(dlg.m_strInfo.startsWith("The function determines the content of field >Map< out of the fields"));
        EXPECT_TRUE(dlg.m_strInfo.endsWith("make a backup.\n\nThe process takes a little moment. Do you really want this now?"));
        EXPECT_EQ(dlg.m_strSortLabel, "Please, choose a grid resolution.");
        EXPECT_EQ(dlg.m_strHelpTopic, "CalculateGridReference.htm");
        EXPECT_EQ(dlg.m_strSection, "GridReference");
        EXPECT_EQ(dlg.m_nItems, 6);
        EXPECT_EQ(dlg.m_pItems->GetCellText(0, 0), "one degree-square (1/1)");
        EXPECT_EQ(dlg.m_pItems->GetCellText(5, 0), "1/128-degree squares");
        EXPECT_EQ(dlg.m_strCheckOne, "Version QDGC (ticked) / Version tree-atlas (not ticked)");
        EXPECT_EQ(dlg.m_nSelection, 0);
        EXPECT_EQ(dlg.m_bCheckOne, 1);
        EXPECT_EQ(dlg.m_bCheckTwo, 1);
        backupLabel = dlg.m_strCheckTwo;
        // The index chosen equals the number of letters in the code: 2 gives E028S25CA, and 1 in
        // the next run gives 2528C.
        dlg.m_nSelection = 2;
        dlg.m_bCheckTwo = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(run("[Altitude]<=2"));
    ASSERT_TRUE(backupLabel.startsWith("Backup in file: "));
    // The label's fixed part, "Backup in file: ", is 16 characters long; the rest is the path.
    const QString backup = backupLabel.mid(16);
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_EQ(CountWhere("[GridOfMap]='E028S25CA'"), 1);
    EXPECT_EQ(CountWhere("[GridOfMap]='E010N10AA'"), 1);
    Profile p;
    // The default of -1 is none of the stored answers, so these checks fail if a key was not
    // written.
    EXPECT_EQ(p.GetInt("GridReference", "Selection", -1), 2);
    EXPECT_EQ(p.GetInt("GridReference", "CheckBoxStateOne", -1), 1);
    EXPECT_EQ(p.GetInt("GridReference", "CheckBoxStateTwo", -1), 0);

    // The stored answers come back; the tree-atlas form with a backup first.
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        EXPECT_EQ(dlg.m_nSelection, 2);
        EXPECT_EQ(dlg.m_bCheckTwo, 0);
        dlg.m_nSelection = 1;
        dlg.m_bCheckOne = 0;
        dlg.m_bCheckTwo = 1;
        return ui::Answer::Ok;
    });
    host->QueueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(run(""));
    // The first run wrote no backup, so the name offered then was still free and is the one used
    // now.
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_TRUE(host->LastText().startsWith("A record with latitude > 0.0 exists:\n"));
    EXPECT_EQ(CountWhere("[GridOfMap]='2528C'"), 1);
    // P2 still carries the code of the first run, because the short form cannot express its
    // northern latitude.
    EXPECT_EQ(CountWhere("[GridOfMap]='E010N10AA'"), 1);   // skipped

    // Cancel: nothing written, no backup; an empty filter says so.
    host->ClearMessages();
    // The proposed name depends on which backups exist. If it is the same after the cancelled run,
    // no new backup was made.
    const QString nextBackup = CF::MakeNumberedBackupName(dao::CurrentDatabasePath());
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        static_cast<CDialogOneComboBox&>(d).m_nSelection = 0;
        return ui::Answer::Cancel;
    });
    EXPECT_FALSE(run(""));
    EXPECT_EQ(CountWhere("[GridOfMap]='2528C'"), 1);
    // The handler had set the selection to 0 before cancelling; the stored 1 shows that answers
    // are kept only after Ok.
    EXPECT_EQ(p.GetInt("GridReference", "Selection", -1), 1);
    EXPECT_EQ(CF::MakeNumberedBackupName(dao::CurrentDatabasePath()), nextBackup);
    EXPECT_TRUE(host->Texts().isEmpty());
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        static_cast<CDialogOneComboBox&>(d).m_bCheckTwo = 0;
        return ui::Answer::Ok;
    });
    EXPECT_FALSE(run("[Altitude]>10"));
    EXPECT_EQ(host->LastText(), "No record in filter!");
}

TEST(CommonRecords, FieldForFilterGroupCountAndDeleteAll)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    AddPlots(4);
    CPlotsSet s;
    s.m_strFilter = "[Altitude]>=2";
    s.Open();
    // The field is named by the address of the set's own member, so the pointer must belong to the
    // same set that is passed first.
    CF::SetFieldForFilteredRecords(s, "[Altitude]<=3", &s.m_Locality, "Bach");
    EXPECT_EQ(s.m_strFilter, "[Altitude]>=2");
    EXPECT_TRUE(s.IsOpen());
    // The filter handed in replaces that of the set for the time of the call: altitudes up to 3
    // are three records, while both conditions together would give two.
    EXPECT_EQ(CountWhere("[Locality]='Bach'"), 3);
    // A failing record leaves every record as it was.
    CF::SetFieldForFilteredRecords(s, "", &s.m_PlotNumber, "same");
    EXPECT_TRUE(host->LastText().startsWith("Error 446289:"));
    EXPECT_EQ(CountWhere("[PlotNumber]='same'"), 0);

    // Row 0 describes one field to compare: its name in column 0 and the value of the current
    // group in column 3.
    CTableau ref;
    ref.SetCellText(0, 0, "[Locality]");
    ref.SetCellText(0, 3, "Bach");
    s.m_strFilter.clear();
    s.m_strSort = "[Altitude]";
    s.Requery();
    // Counting starts at the current record and ends where the value changes. P1 to P3 share
    // "Bach", so the result is 3 and the cursor waits on P4. Column 3 then holds P4's empty value
    // for the next group, and column 4 keeps the old one.
    EXPECT_EQ(CF::CountRecordsWithSameValues(0, ref, s), 3);
    EXPECT_EQ(s.m_PlotNumber, "P4");
    EXPECT_EQ(ref.GetCellText(0, 3), "");
    EXPECT_EQ(ref.GetCellText(0, 4), "Bach");

    s.m_strFilter = "[Altitude]=1";
    s.Requery();
    host->ClearMessages();
    CF::DeleteAllRecordsOfSet(s);   // an open set loses its filter first
    EXPECT_TRUE(host->Texts().isEmpty()) << host->LastText().toStdString();
    EXPECT_EQ(CountWhere(""), 0);
    EXPECT_TRUE(s.m_strFilter.isEmpty());
}
