// Steps 20070110 to 20070809: checks of fixed-width plot numbers and dates, ecological
// fields of the taxa, specimen notes, substitutes, the soil description of the habitats,
// the pick-list flag of work names and the relevé-header date as text.
#include "StepSupport.h"
#include "Steps.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"

namespace update::steps {

namespace {

// A table to check and the message number that goes with it. The pointers are not owned: the
// callers pass string literals, which live as long as the program.
struct FixedWidthCheck {
    const char* table;
    const char* number;
};

// Tells of each table whose field has no attribute but a fixed width.
void WarnOfFixedWidth(dao::Database& db, const QString& field, std::initializer_list<FixedWidthCheck> tables,
                      const char* what)
{
    // Nothing is altered in this loop: a table is opened, its field is read and the finding is
    // shown. The field is read without asking whether the table has it, so a row may be added only
    // for a table that does.
    for (const FixedWidthCheck& t : tables) {
        CTabDef td(db);
        td.Open(QString::fromLatin1(t.table));
        // Equality, not a bit test: a field with a further attribute besides dbFixedField is not
        // reported. For the plot number in Plots the user reads "Message 286734: Plotnumber must
        // be changed".
        if (td.GetFieldInfo(field).attributes == dao::dbFixedField)
            ui::Message(QStringLiteral("Message %1: %2 must be changed")
                            .arg(QLatin1StringView(t.number), QLatin1StringView(what)));
        td.Close();
    }
}

// Builds a dbDouble field that is not required. The updates that follow AddFieldsIfMissing have to
// write the same number as the default given here, -1 or the "0" of the Munsell values, or old and
// new records would start from different values.
constexpr FieldSpec Measure(const char* name, const char* defaultValue = "-1")
{
    return {name, dao::dbDouble, 0, kFixed, false, defaultValue, false, 0};
}

} // namespace

bool UpdateStep20070110(StepContext& c)
{
    // The check only informs. The result is true however many tables are reported, so a
    // fixed-width field does not hold up the steps that follow.
    WarnOfFixedWidth(c.db, QStringLiteral("[PNR]"),
                     {{"Plots", "286734"}, {"PlotAdditionalPoints", "286735"}, {"Habitat", "286736"},
                      {"LandUse", "286737"}, {"Releves", "286739"}, {"Individuals", "286740"},
                      {"Species", "286741"}, {"Photographs", "286744"}, {"ReleveHeader", "286743"}},
                     "Plotnumber");
    return true;
}

bool UpdateStep20070111(StepContext& c)
{
    // Eight tables against the nine of the plot-number check: PlotAdditionalPoints is looked at
    // only there.
    WarnOfFixedWidth(c.db, QStringLiteral("[Date]"),
                     {{"Plots", "286734"}, {"Habitat", "286736"}, {"LandUse", "286737"}, {"Releves", "286739"},
                      {"Individuals", "286740"}, {"Species", "286741"}, {"Photographs", "286742"},
                      {"ReleveHeader", "286743"}},
                     "Date");
    return true;
}

bool UpdateStep20070306(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("Taxa"),
                       {Text("Pallatability", 15, "unknown"), Text("Metabolism", 7, "unknown"),
                        Text("Alien", 15, "unknown"), Text("Cites", 15, "unknown"),
                        Text("ProtectedSpecies", 7, "unknown")});
    // The default given with a field serves new records; these updates see to the old ones. The
    // test for Null lets the step run again without overwriting what was entered. A text of length
    // 0 is not Null and stays as it is.
    Execute(c.db, {"UPDATE [Taxa] SET Pallatability='unknown' WHERE Pallatability IS NULL",
                   "UPDATE [Taxa] SET Metabolism='unknown' WHERE Metabolism IS NULL",
                   "UPDATE [Taxa] SET Alien='unknown' WHERE Alien IS NULL",
                   "UPDATE [Taxa] SET Cites='unknown' WHERE Cites IS NULL",
                   "UPDATE [Taxa] SET ProtectedSpecies='unknown' WHERE ProtectedSpecies IS NULL"});
    return true;
}

bool UpdateStep20070420(StepContext& c)
{
    // No default and no update afterwards, so old specimens may hold Null here and readers have to
    // accept it.
    AddFieldsIfMissing(c.db, QStringLiteral("Specimen"), {{"Notes", dao::dbMemo, 0, kVariable, true, "", false, 0}});
    return true;
}

bool UpdateStep20070502(StepContext& c)
{
    // The table must exist before the index call can name it. Step 20080130 adds three marks to it
    // under this singular name and step 20080915 renames it to Substitutes.
    CreateTableFromCatalog(c.db, QStringLiteral("Substitute"), CDBStructureFunctions::FieldCatalogSubstitutesOld,
                           true);
    CreateIndexChecked("UpdateStep20070502", c.db, QStringLiteral("Substitute"), QStringLiteral("Substitute"),
                       false, true);
    return true;
}

bool UpdateStep20070503(StepContext& c)
{
    // The quotation marks belong to the default text, which is four characters long. It begins
    // with '"-', the pair by which step 20080428 finds such values in the class fields and sets
    // them to "--".
    auto code = [](const char* name, long size) {
        return FieldSpec{name, dao::dbText, size, kVariable, false, "\"--\"", false, 0};
    };
    auto hue = [](const char* name) {
        return FieldSpec{name, dao::dbText, 12, kVariable, false, "unknown", false, 0};
    };
    // Each fraction comes twice, by analysis and by finger test, so one record can hold both
    // results side by side. Munsell value and chroma pass "0" and so start at 0 and not at -1.
    AddFieldsIfMissing(
        c.db, QStringLiteral("Habitat"),
        {code("TextureClassByAnalysis", 3), code("TextureClassByFingerTest", 3), code("MicrostructureClass", 2),
         Measure("FineSandByAnalysis"), Measure("FineSandByFingerTest"), Measure("MiddleSandByAnalysis"),
         Measure("MiddleSandByFingerTest"), Measure("CoarseSandByAnalysis"), Measure("CoarseSandByFingerTest"),
         Measure("FineSiltByAnalysis"), Measure("FineSiltByFingerTest"), Measure("MiddleSiltByAnalysis"),
         Measure("MiddleSiltByFingerTest"), Measure("CoarseSiltByAnalysis"), Measure("CoarseSiltByFingerTest"),
         Measure("ClayByAnalysis"), Measure("ClayByFingerTest"),
         {"ColorField", dao::dbText, 12, kVariable, false, "unknown", false, 0}, hue("ColorMunsellDryHue"),
         Measure("ColorMunsellDryValue", "0"), Measure("ColorMunsellDryChroma", "0"), hue("ColorMunsellWetHue"),
         Measure("ColorMunsellWetValue", "0"), Measure("ColorMunsellWetChroma", "0")});
    // Eighteen updates for the eighteen Measure fields: fourteen fractions get -1.0, the four
    // Munsell numbers 0.0. A further Measure field needs its own line here. The text codes are not
    // touched; step 20080428 fills those that are empty.
    Execute(c.db,
            {"UPDATE [Habitat] SET FineSandByAnalysis=-1.0 WHERE FineSandByAnalysis IS NULL",
             "UPDATE [Habitat] SET FineSandByFingerTest=-1.0 WHERE FineSandByFingerTest IS NULL",
             "UPDATE [Habitat] SET MiddleSandByAnalysis=-1.0 WHERE MiddleSandByAnalysis IS NULL",
             "UPDATE [Habitat] SET MiddleSandByFingerTest=-1.0 WHERE MiddleSandByFingerTest IS NULL",
             "UPDATE [Habitat] SET CoarseSandByAnalysis=-1.0 WHERE CoarseSandByAnalysis IS NULL",
             "UPDATE [Habitat] SET CoarseSandByFingerTest=-1.0 WHERE CoarseSandByFingerTest IS NULL",
             "UPDATE [Habitat] SET FineSiltByAnalysis=-1.0 WHERE FineSiltByAnalysis IS NULL",
             "UPDATE [Habitat] SET FineSiltByFingerTest=-1.0 WHERE FineSiltByFingerTest IS NULL",
             "UPDATE [Habitat] SET MiddleSiltByAnalysis=-1.0 WHERE MiddleSiltByAnalysis IS NULL",
             "UPDATE [Habitat] SET MiddleSiltByFingerTest=-1.0 WHERE MiddleSiltByFingerTest IS NULL",
             "UPDATE [Habitat] SET CoarseSiltByAnalysis=-1.0 WHERE CoarseSiltByAnalysis IS NULL",
             "UPDATE [Habitat] SET CoarseSiltByFingerTest=-1.0 WHERE CoarseSiltByFingerTest IS NULL",
             "UPDATE [Habitat] SET ClayByAnalysis=-1.0 WHERE ClayByAnalysis IS NULL",
             "UPDATE [Habitat] SET ClayByFingerTest=-1.0 WHERE ClayByFingerTest IS NULL",
             "UPDATE [Habitat] SET ColorMunsellDryValue=0.0 WHERE ColorMunsellDryValue IS NULL",
             "UPDATE [Habitat] SET ColorMunsellDryChroma=0.0 WHERE ColorMunsellDryChroma IS NULL",
             "UPDATE [Habitat] SET ColorMunsellWetValue=0.0 WHERE ColorMunsellWetValue IS NULL",
             "UPDATE [Habitat] SET ColorMunsellWetChroma=0.0 WHERE ColorMunsellWetChroma IS NULL"});
    return true;
}

bool UpdateStep20070529(StepContext& c)
{
    // The fields have to be added first, since the updates below name columns that the table may
    // not have had until now.
    AddFieldsIfMissing(c.db, QStringLiteral("Habitat"),
                       {Measure("PHValueInWater"), Measure("PHValueInCaCl2"), Measure("ConductivityInWater25"),
                        Measure("ConductivityInWater50")});
    Execute(c.db, {"UPDATE [Habitat] SET PHValueInWater=-1.0 WHERE PHValueInWater IS NULL",
                   "UPDATE [Habitat] SET PHValueInCaCl2=-1.0 WHERE PHValueInCaCl2 IS NULL",
                   "UPDATE [Habitat] SET ConductivityInWater25=-1.0 WHERE ConductivityInWater25 IS NULL",
                   "UPDATE [Habitat] SET ConductivityInWater50=-1.0 WHERE ConductivityInWater50 IS NULL"});
    return true;
}

bool UpdateStep20070604(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("Habitat"), {{"Notes", dao::dbMemo, 0, kVariable, true, "", false, 0}});
    return true;
}

bool UpdateStep20070608(StepContext& c)
{
    // The totals of sand and silt are stored beside the fine, middle and coarse fractions of step
    // 20070503 and are not computed from them: they start at -1 even where the fractions are
    // filled.
    AddFieldsIfMissing(c.db, QStringLiteral("Habitat"),
                       {Measure("SandByAnalysis"), Measure("SandByFingerTest"), Measure("SiltByAnalysis"),
                        Measure("SiltByFingerTest"),
                        {"Carbonate_HCl-10", dao::dbInteger, 0, kFixed, false, "-1", false, 0}});
    // The brackets round Carbonate_HCl-10 are needed because of the hyphen. Without them SQL would
    // read the column Carbonate_HCl minus 10.
    Execute(c.db, {"UPDATE [Habitat] SET SandByAnalysis=-1.0 WHERE SandByAnalysis IS NULL",
                   "UPDATE [Habitat] SET SandByFingerTest=-1.0 WHERE SandByFingerTest IS NULL",
                   "UPDATE [Habitat] SET SiltByAnalysis=-1.0 WHERE SiltByAnalysis IS NULL",
                   "UPDATE [Habitat] SET SiltByFingerTest=-1.0 WHERE SiltByFingerTest IS NULL",
                   "UPDATE [Habitat] SET [Carbonate_HCl-10]=-1 WHERE [Carbonate_HCl-10] IS NULL"});
    return true;
}

bool UpdateStep20070615(StepContext& c)
{
    CTabDef td(c.db);
    td.Open(QStringLiteral("Habitat"));
    // A name that the table lacks is passed over, so it does not matter if some are already gone.
    // The values are lost with the fields. Step 20070905 removes the same four names from Plots.
    for (const char* field : {"FMTEX", "FMCOLOR", "COLORDRY", "BODMEMO"})
        deleteFieldIfExists(td, QString::fromLatin1(field));
    td.Close();
    return true;
}

bool UpdateStep20070618(StepContext& c)
{
    // Joins the three class codes of step 20070503 with the same quoted default; step 20080428
    // treats the four alike.
    AddFieldsIfMissing(c.db, QStringLiteral("Habitat"),
                       {{"MicrostructureDevelopment", dao::dbText, 2, kVariable, false, "\"--\"", false, 0}});
    return true;
}

bool UpdateStep20070621(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("Worknames"),
                       {{"PicklistSpecies", dao::dbBoolean, 0, kFixed, false, "TRUE", false, 0}});
    // Each record is set without a look at its old value, so a run over a table that already had
    // the field would also set marks that had been cleared.
    ForEachRecord("UpdateStep20070621", c.db, QStringLiteral("SELECT [PicklistSpecies] FROM [Worknames]"),
                  [](dao::Recordset& rs) {
                      rs.Edit();
                      rs.SetFieldValue(QStringLiteral("[PicklistSpecies]"), QStringLiteral("true"));
                      rs.Update();
                  });
    return true;
}

bool UpdateStep20070723(StepContext& c)
{
    {
        // The index on Date goes first, as a field cannot be replaced while an index covers it.
        // The braces end this table definition before Redefine works on the same table.
        CTabDef td(c.db);
        td.Open(QStringLiteral("ReleveHeader"));
        td.DeleteIndex(QStringLiteral("Date"));
        td.Close();
    }
    // The old and the new name are equal, so only the properties of the field change: it becomes a
    // text of up to eight characters.
    Redefine("UpdateStep20070723", c.db, QStringLiteral("[ReleveHeader]"), QStringLiteral("Date"),
                                                 QStringLiteral("Date"), dao::dbText, 8, kVariable, true, QString(),
                                                 false, 0);
    // Puts back the index dropped at the start, now over the text field. Without it the table
    // would leave this step with one index fewer.
    CreateIndexChecked("UpdateStep20070723", c.db, QStringLiteral("ReleveHeader"), QStringLiteral("Date"), false,
                       false);
    return true;
}

} // namespace update::steps
