// The filter description, the tables of the extended filter and the standard filter.
#include "ServicesFixture.h"

#include "dialogs/DialogFilterStandard.h"
#include "schema/DBStructureFunctions.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

using SDF = CStammDatenFunktionen;

namespace {

// The position of a field among the fields a dialog offers (stored columns of the catalog
// of that kind) and its caption.
int OfferedIndex(const QString& table, int kind, const QString& field, QString* caption = nullptr)
{
    // Column 0 holds the caption and column 1 the field name. Rows without a name are passed over
    // uncounted, which keeps the index equal to the position in the dialog's list: with rows A,
    // one without a name, and B, the result for B is 1 and not 2.
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogByTable(table, catalog, kind);
    int index = 0;
    for (int row = 0; row < rows; ++row) {
        if (catalog.GetCellText(row, 1).isEmpty())
            continue;
        if (catalog.GetCellText(row, 1) == field) {
            if (caption)
                *caption = catalog.GetCellText(row, 0);
            return index;
        }
        ++index;
    }
    // The field is not offered; the caption keeps its old value in this case.
    return -1;
}

// Fills the profile with what a dialog would have stored and compares the description built from
// it. No test here opens the recordsets: the profile and the field catalog supply the text.
class FilterTest : public svc::ServicesTest {
protected:
    // Sets the given keys and leaves the others of the section alone, so calls within one test
    // build on each other. A check set earlier has to be written back as "false" to go away.
    void Write(const QString& section, std::initializer_list<std::pair<const char*, QString>> keys)
    {
        Profile p;
        for (const auto& [k, v] : keys)
            p.WriteString(section, k, v);
    }
    CPlotsSet m_plots;
    CRelevesSet m_releves;
};

TEST_F(FilterTest, WithoutStoredStateThereIsNoFilterAndAnEmptyStandardRow)
{
    CTableau catalog;
    CDBStructureFunctions::FieldCatalogByTable("Plots", catalog, 1);
    // The second argument selects the filter: 1 follows the kind stored in the profile, 2 takes
    // the standard filter whatever is stored, and 3, used further down, the extended one.
    EXPECT_EQ(SDF::FilterDescription(&m_plots, 1), "no filter");
    // With no field index stored the first catalog row is taken, and the missing criterion leaves
    // the bare equals sign.
    EXPECT_EQ(SDF::FilterDescription(&m_plots, 2), "Standard: Plots." + catalog.GetCellText(0, 0) + "=");
    EXPECT_EQ(SDF::FilterDescription(&m_plots, 4), "no filter");
    EXPECT_EQ(Texts(), QStringList{"xxx"});
}

TEST_F(FilterTest, StandardRowsAreDescribedByTheFieldTheDialogListed)
{
    QString caption;
    const int index = OfferedIndex("Plots", 1, "[PlotNumber]", &caption);
    // The profile keeps a field as its position in the dialog's list and not by name, so
    // describing it means looking it up in the same order.
    Write("FilterStandardPlots", {{"ComboBoxFieldOne", QString::number(index)}, {"EditFilterOne", "A*"}});
    Write("FilterCriterion", {{"FilterPlotsKindOf", "FilterStandardPlots"}});
    EXPECT_EQ(SDF::FilterDescription(&m_plots, 1), "Standard: Plots." + caption + "=A*");
    Write("FilterStandardPlots", {{"CheckNotOne", "true"}});
    EXPECT_EQ(SDF::FilterDescription(&m_plots, 2), "Standard: NOT(Plots." + caption + "=A*)");
    // A radio key of 0 means chosen. RadioOr therefore joins both rows, and each gets its own
    // parentheses.
    Write("FilterStandardPlots", {{"CheckNotOne", "false"}, {"RadioOr", "0"}, {"EditFilterTwo", "B..."},
                                  {"ComboBoxFieldTwo", QString::number(index)}});
    EXPECT_EQ(SDF::FilterDescription(&m_plots, 2),
              "Standard: (Plots." + caption + "=A*) OR (Plots." + caption + "=B...)");
}

TEST_F(FilterTest, ComputedColumnsAreNotCountedInTheFieldPosition)
{
    QString caption;
    const int index = OfferedIndex("Releves", 1, "[TextTemp_1]", &caption);
    // An index of 0 could also result from the default, and -1 from a missing field; only a higher
    // one proves that the position was looked up.
    ASSERT_GT(index, 0);
    Write("FilterStandardReleves", {{"ComboBoxFieldOne", QString::number(index)}, {"EditFilterOne", "x"}});
    EXPECT_EQ(SDF::FilterDescription(&m_releves, 2), "Standard: Releves.TextTemp_1=x");
}

TEST_F(FilterTest, ExtendedConditionsNameTheirTablesFilesAndConnection)
{
    QString plotCaption, releveCaption;
    const int plotIndex = OfferedIndex("Plots", 1, "[PlotNumber]", &plotCaption);
    const int releveIndex = OfferedIndex("Releves", 1, "[PlotNumber]", &releveCaption);
    // Condition one reads its items from a file, so the path replaces the criterion. Condition two
    // uses entry 1 of the tables for Plots, which is Releves, and its negation wraps only its own
    // part.
    Write("FilterExtendedPlots", {{"CheckInputFileOne", "true"}, {"EditFileOne", "/data/list.txt"},
                                  {"ComboBoxFieldOne", QString::number(plotIndex)}, {"RadioAnd", "0"},
                                  {"ComboBoxSetTwo", "1"}, {"ComboBoxFieldTwo", QString::number(releveIndex)},
                                  {"EditFilterTwo", "P1"}, {"CheckNotTwo", "true"}});
    EXPECT_EQ(SDF::FilterDescription(&m_plots, 3), "Extended: (Plots." + plotCaption
                                                       + " from file /data/list.txt) AND (NOT(Releves."
                                                       + releveCaption + "=P1))");
}

TEST_F(FilterTest, SecondTableIsCheckedEvenWhenOnlyTheFirstConditionIsDescribed)
{
    CTableau catalog;
    CDBStructureFunctions::FieldCatalogByTable("Plots", catalog, 1);
    // 99 lies beyond the list of tables. No connection is stored, so only condition one is
    // described, yet the bad entry of condition two is reported.
    Write("FilterExtendedPlots", {{"ComboBoxSetTwo", "99"}});
    EXPECT_EQ(SDF::FilterDescription(&m_plots, 3), "Extended: Plots." + catalog.GetCellText(0, 0) + "=");
    EXPECT_EQ(Texts(), QStringList{"Error 105879: Invalid view-ID []"});
    m_host->ClearMessages();
    // With the first table invalid the description still gets built, from an empty table name and
    // caption. Entry 0 for condition two keeps its error out of the list.
    Write("FilterExtendedPlots", {{"ComboBoxSetOne", "99"}, {"ComboBoxSetTwo", "0"}});
    EXPECT_EQ(SDF::FilterDescription(&m_plots, 3), "Extended: .=");
    EXPECT_EQ(Texts(), QStringList{"Error 105878: Invalid view-ID: "});
}

TEST_F(FilterTest, TablesOfTheExtendedFilter)
{
    struct Case {
        const char* className;
        QStringList tables;
        const char* section;
        const char* caption;
    };
    // The view's own table comes first; the profile stores positions in this order. The entries
    // are display names, so "Land uses" has a blank where section and caption say LandUses.
    const Case cases[] = {
        {"CGeneraSet", {"Genera", "Families", "Orders"}, "FilterExtendedGenera", "Extended filter for [Genera]"},
        {"CFamiliesSet", {"Families", "Orders"}, "FilterExtendedFamilies", "Extended filter for [Families]"},
        {"CLndscpElementsSet", {"LndscpElements"}, "FilterExtendedLndscpElements",
         "Extended filter for [LndscpElements]"},
        {"CLandUsesSet", {"Land uses", "Plots", "Releves", "Species", "Individuals", "Habitats"},
         "FilterExtendedLandUses", "Extended filter for [LandUses]"},
    };
    for (const Case& c : cases) {
        CTableau tables;
        QString section, caption;
        ASSERT_EQ(SDF::ExtendedFilterTables(c.className, tables, section, caption), c.tables.size()) << c.className;
        for (int i = 0; i < c.tables.size(); ++i)
            EXPECT_EQ(tables.GetCellText(i, 0), c.tables[i]);
        EXPECT_EQ(section, c.section);
        EXPECT_EQ(caption, c.caption);
    }
    CTableau tables;
    QString section, caption;
    // An unknown class yields 0 and a message, and leaves the table list empty.
    EXPECT_EQ(SDF::ExtendedFilterTables("CSettingsSet", tables, section, caption), 0);
    EXPECT_EQ(m_host->LastText(), "Error 105877: Invalid class-ID: CSettingsSet");
    EXPECT_TRUE(tables.GetCellText(0, 0).isEmpty());
}

TEST_F(FilterTest, AskStandardFilterHandsOverTheDialogsExpression)
{
    QString expression = "unchanged";
    m_host->ExpectDialogCancel("CDialogFilterStandard");
    EXPECT_FALSE(SDF::AskStandardFilter(&m_plots, &expression));
    EXPECT_EQ(expression, "unchanged");

    const int index = OfferedIndex("Plots", 1, "[PlotNumber]");
    // The host runs this function in place of the user. The cast holds because the expected class
    // name is the one cast to.
    m_host->ExpectDialog("CDialogFilterStandard", [&](ui::DialogBase& d) {
        auto& f = static_cast<CDialogFilterStandard&>(d);
        EXPECT_EQ(f.m_strTable, "[Plots]");
        f.m_nRows = 1;
        f.m_aField = {index};
        f.m_aNot = {false};
        f.m_aCriterion = QStringList{"O'Brien"};
        return ui::Answer::Ok;
    });
    EXPECT_TRUE(SDF::AskStandardFilter(&m_plots, &expression));
    // The apostrophe is doubled so that it stays inside the SQL string and does not end it.
    EXPECT_TRUE(expression.contains("[PlotNumber] LIKE 'O''Brien'")) << expression.toStdString();
}

} // namespace
