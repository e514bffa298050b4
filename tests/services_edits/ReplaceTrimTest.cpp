// Replace characters and trim field entries.
#include "EditsFixture.h"

#include "dialogs/DialogOneComboBox.h"
#include "schema/OrdersSet.h"
#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

namespace {

using SDF = CStammDatenFunktionen;

// Fixture for two functions that share one dialog, CDialogOneComboBox. A test queues the answer,
// calls the function, then compares the stored values and the count in the closing message.
class ReplaceTrim : public edits::EditsTest {
protected:
    // Chooses the field of that bracketed name; find/with for Replace characters.
    void Expect(const QString& field, const QString& find = {}, const QString& with = {},
                QStringList* offered = nullptr)
    {
        // The lambda runs later, inside the tested call, and copies its arguments. Of offered it
        // copies the pointer, so that list must live until the dialog has been answered.
        m_host->ExpectDialog("CDialogOneComboBox", [=](ui::DialogBase& base) {
            auto& d = static_cast<CDialogOneComboBox&>(base);
            for (int r = 0; r < d.m_nItems; ++r) {
                if (offered)
                    *offered << d.m_pItems->GetCellText(r, 1);
                // Column 1 of the items has the bracketed field name. If no row matches, the
                // selection stays as the dialog was given it.
                if (d.m_pItems->GetCellText(r, 1) == field)
                    d.m_nSelection = r;
            }
            d.m_strEditOne = find;
            d.m_strEditTwo = with;
            d.m_bPreview = 0;
            return ui::Answer::Ok;
        });
    }
    // Sorted by plot number, so the first entry belongs to P1, the second to P2 and so on.
    QStringList Localities() { return Column("SELECT [Locality] FROM [Plots] ORDER BY [PlotNumber]"); }
};

TEST_F(ReplaceTrim, ReplacesLeftToRightWithoutASecondPass)
{
    AddPlots(4);
    Exec("UPDATE [Plots] SET [Locality]='a,b,,c' WHERE [PlotNumber]='P1'");
    Exec("UPDATE [Plots] SET [Locality]='aaaa' WHERE [PlotNumber]='P2'");
    Exec("UPDATE [Plots] SET [Locality]='AAAA' WHERE [PlotNumber]='P3'");
    CPlotsSet plots;
    plots.Open();
    Expect("[Locality]", ",", ";");
    EXPECT_TRUE(SDF::ReplaceCharacters(&plots));
    EXPECT_EQ(LastText(), "Done,\n1 record has been changed.");
    // In "aaaa" the pairs at positions 0 and 2 each become "a", which gives "aa"; going over the
    // result again would leave "a". "AAAA" stays, because case matters.
    Expect("[Locality]", "aa", "a");
    EXPECT_TRUE(SDF::ReplaceCharacters(&plots));
    EXPECT_EQ(Localities(), QStringList({"a;b;;c", "aa", "AAAA", ""}));
    EXPECT_EQ(LastText(), "Done,\n1 record has been changed.");
    // An empty search text matches nothing. The run still counts as a success, with 0 changed
    // records.
    Expect("[Locality]", "", "x");
    EXPECT_TRUE(SDF::ReplaceCharacters(&plots));
    EXPECT_EQ(LastText(), "Done,\n0 records have been changed.");
    EXPECT_EQ(m_host->Messages().back().icon, ui::Icon::Information);
}

TEST_F(ReplaceTrim, OnlyTheFilterIsTouchedAndCancelReportsNothing)
{
    AddPlots(3);
    Exec("UPDATE [Plots] SET [Locality]='x-y'");
    CPlotsSet plots;
    plots.m_strFilter = "[PlotNumber]<>'P2'";
    plots.Open();
    Expect("[Locality]", "-", "+");
    EXPECT_TRUE(SDF::ReplaceCharacters(&plots));
    EXPECT_EQ(Localities(), QStringList({"x+y", "x-y", "x+y"}));
    EXPECT_EQ(LastText(), "Done,\n2 records have been changed.");
    // Clearing the log removes the message of the first run, so an empty list afterwards shows
    // that cancelling is silent.
    m_host->ClearMessages();
    m_host->ExpectDialogCancel("CDialogOneComboBox");
    EXPECT_FALSE(SDF::ReplaceCharacters(&plots));
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(ReplaceTrim, AFailingRecordLeavesEveryRecordAsItWas)
{
    AddPlots(3);
    Exec("UPDATE [Plots] SET [PNRALT]='ab'");
    // Doubling every "a" turns the 16 characters of P2 into 32, while "ab" becomes "aab" and would
    // fit.
    Exec(QStringLiteral("UPDATE [Plots] SET [PNRALT]='%1' WHERE [PlotNumber]='P2'").arg(QString(16, 'a')));
    CPlotsSet plots;
    plots.Open();
    Expect("[PNRALT]", "a", "aa");   // P2 grows beyond the 30 characters of the field
    EXPECT_FALSE(SDF::ReplaceCharacters(&plots));
    // P1 and P3 could have been changed but keep "ab", and the message counts 0 records: one
    // failure takes back the whole run.
    EXPECT_EQ(Column("SELECT [PNRALT] FROM [Plots] ORDER BY [PlotNumber]"), QStringList({"ab", QString(16, 'a'), "ab"}));
    ASSERT_GE(Texts().size(), 2);
    EXPECT_TRUE(Texts()[Texts().size() - 2].startsWith("Error 751929:\n"));
    EXPECT_EQ(LastText(), "Operation not completed,\n0 records have been changed.");
}

TEST_F(ReplaceTrim, TrimRemovesOuterWhiteSpaceOnly)
{
    AddPlots(5);
    Exec("UPDATE [Plots] SET [Locality]='  x y  ' WHERE [PlotNumber]='P1'");
    // Blanks alone become an empty text, not NULL, and count as a change. The NULL of P3 stays
    // NULL and is not counted, hence 4 of 5 records.
    Exec("UPDATE [Plots] SET [Locality]='   ' WHERE [PlotNumber]='P2'");
    Exec("UPDATE [Plots] SET [Locality]=NULL WHERE [PlotNumber]='P3'");
    Exec("UPDATE [Plots] SET [Locality]='\tz\n' WHERE [PlotNumber]='P4'");
    // A no-break space is white space too (pasted values carry it).
    Exec(QString::fromUtf8("UPDATE [Plots] SET [Locality]='\u00A0Kunene \u00A0' WHERE [PlotNumber]='P5'"));
    CPlotsSet plots;
    plots.Open();
    QStringList offered;
    Expect("[Locality]", {}, {}, &offered);
    EXPECT_TRUE(SDF::TrimFieldEntries(&plots));
    // IIf spells NULL out as a word, so that P3 can be told from the empty text of P2.
    EXPECT_EQ(Column("SELECT IIf([Locality] Is Null,'null',[Locality]) FROM [Plots] ORDER BY [PlotNumber]"),
              QStringList({"x y", "", "null", "z", "Kunene"}));
    EXPECT_EQ(LastText(), "Done,\n4 records have been changed.");
    EXPECT_TRUE(offered.contains("[PlotNumber]"));
    EXPECT_FALSE(offered.contains("[Altitude]"));
}

TEST_F(ReplaceTrim, OrdersOfferNoCodedTermsForReplacementButForTrimming)
{
    COrdersSet orders;
    orders.Open();
    QStringList replaceFields, trimFields;
    // Capturing by reference works because the dialog runs within the call below, while both lists
    // still exist. Cancel is enough, as just the offered fields matter.
    m_host->ExpectDialog("CDialogOneComboBox", [&](ui::DialogBase& base) {
        auto& d = static_cast<CDialogOneComboBox&>(base);
        for (int r = 0; r < d.m_nItems; ++r)
            replaceFields << d.m_pItems->GetCellText(r, 1);
        EXPECT_EQ(d.m_strSection, "ReplaceCharactersOrders");
        return ui::Answer::Cancel;
    });
    SDF::ReplaceCharacters(&orders);
    m_host->ExpectDialog("CDialogOneComboBox", [&](ui::DialogBase& base) {
        auto& d = static_cast<CDialogOneComboBox&>(base);
        for (int r = 0; r < d.m_nItems; ++r)
            trimFields << d.m_pItems->GetCellText(r, 1);
        EXPECT_EQ(d.m_strSection, "TrimAllEntriesOrders");
        EXPECT_EQ(d.windowTitle(), "Trim field values");
        return ui::Answer::Cancel;
    });
    SDF::TrimFieldEntries(&orders);
    // The same table offers different fields to the two functions: [Class] may be trimmed but not
    // changed by replacement.
    EXPECT_FALSE(replaceFields.contains("[Class]"));
    EXPECT_TRUE(trimFields.contains("[Class]"));
    EXPECT_TRUE(trimFields.contains("[Order]"));

    // The base class names no table that either function knows. Both return false with an error
    // number of their own, and no dialog answer is queued.
    dao::Recordset plain(&m_db);
    EXPECT_FALSE(SDF::ReplaceCharacters(&plain));
    EXPECT_EQ(LastText(), "Error 739167: Something to do!");
    EXPECT_FALSE(SDF::TrimFieldEntries(&plain));
    EXPECT_EQ(LastText(), "Error 730167: Something to do!");
}

} // namespace
