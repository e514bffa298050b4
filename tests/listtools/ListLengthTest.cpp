// The lengths of the entries of a text field.
#include "ListToolsFixture.h"
#include "analyse/listtools/ListTools.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogSelectFile.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"
#include "tableau/Tableau.h"

namespace {

class ListLength : public listtest::ListToolsTest {
protected:
    // Chooses the field by its caption and writes the list to out.txt.
    void Expect(const QString& caption, QStringList* offered = nullptr)
    {
        host->ExpectDialog("CDialogOneComboBox", [caption, offered](ui::DialogBase& base) {
            auto& d = static_cast<CDialogOneComboBox&>(base);
            d.m_nSortByName = 0;
            d.m_bPreview = 0;
            d.m_nSelection = -1;
            for (int r = 0; r < d.m_nItems; ++r) {
                if (offered)
                    *offered << d.m_pItems->GetCellText(r, 0);
                if (d.m_pItems->GetCellText(r, 0) == caption)
                    d.m_nSelection = r;
            }
            EXPECT_GE(d.m_nSelection, 0) << caption.toStdString();
            return ui::Answer::Ok;
        });
        host->ExpectDialog("CDialogSelectFile", [this](ui::DialogBase& base) {
            static_cast<CDialogSelectFile&>(base).m_strFileName = File("out.txt");
            return ui::Answer::Ok;
        });
    }
    static QByteArray Tail(const QByteArray& file) { return file.mid(file.indexOf("\r\n") + 2); }
};

} // namespace

TEST_F(ListLength, DistinctEntriesWithTheirLengths)
{
    Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1',' Hill ')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P2',' Hill ')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P3','Bay')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P4',NULL)"});
    CPlotsSet set;
    QStringList offered;
    Expect("Locality", &offered);
    ListLengthOfFieldEntries(&set, nullptr, nullptr);
    EXPECT_EQ(Tail(Read(File("out.txt"))), QByteArray("Locality;Length\r\n Hill ;6\r\nBay;3\r\n"));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_FALSE(offered.contains("Scientific name"));
    EXPECT_FALSE(offered.contains("Plot size"));        // text fields only

    set.m_strFilter = "[PlotNumber]='P4'";
    Expect("Locality");
    ListLengthOfFieldEntries(&set, nullptr, nullptr);
    EXPECT_EQ(host->LastText(), "There is no entry in the field.");
}

TEST_F(ListLength, ScientificNamesOfTheTaxa)
{
    Exec({"INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet]) VALUES ('Poa annua','Poa','annua','L.')",
          "INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet],[SubSpecies],[AuthorSsp]) "
          "VALUES ('Carex nigra ssp. x','Carex','nigra','All.','x','Y.')"});
    CTaxaSet set;
    QStringList offered;
    Expect("Scientific name", &offered);
    ListLengthOfFieldEntries(&set, nullptr, nullptr);
    EXPECT_EQ(offered.indexOf("Scientific name"), offered.indexOf("Species name") + 1);
    EXPECT_EQ(Tail(Read(File("out.txt"))),
              QByteArray("Scientific name;Length\r\nCarex nigra All. ssp. x Y.;26\r\nPoa annua L.;12\r\n"));
}
