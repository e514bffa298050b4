// Field values as text, the columns of the time-sequence list, key criteria by plot
// number and date, defined terms and taxon data.
#include "services/StammDatenFunktionen.h"

#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "reference/Taxonomy.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"
#include "tableau/Tableau.h"

#include <cstring>

QString CStammDatenFunktionen::FieldValueAsText(const QString& field, int typeCode, const dao::Recordset& set)
{
    dao::Value value;
    try {
        if (!set.IsOpen() || set.IsBOF() || set.IsEOF())
            return QString();
        value = set.GetFieldValue(field);
    } catch (const dao::Error& e) {
        if (e.Number() != dao::kErrNoCurrentRecord)
            ui::Message(QStringLiteral("Error 320182: Couldn't get a field value.\n") + e.Description());
        return QString();
    }
    return ValueToText(typeCode, value);
}

QString CStammDatenFunktionen::ValueToText(int typeCode, const dao::Value& value)
{
    using Kind = dao::Value::Kind;
    switch (typeCode) {
    case 6:
        return value.IsEmptyOrNull() ? QString() : value.ToText();
    case 7:
        if (value.IsEmptyOrNull())
            return QStringLiteral("0");
        if (value.GetKind() == Kind::Short || value.GetKind() == Kind::Long)
            return num::Format("%d", value.ToLong());
        ui::Message(QStringLiteral("Error 543536: Unknown integer type.."));
        return QString();
    case 8:
        return num::Format("%0.12g", value.IsEmptyOrNull() ? 0.0 : value.ToDouble());
    case 9: {
        if (value.IsEmptyOrNull())
            return QStringLiteral("false");
        const double x = value.GetKind() == Kind::Text ? num::ToDouble(value.ToText()).value_or(2.0)
                                                       : (value.GetKind() == Kind::Bool ? (value.ToBool() ? -1.0 : 0.0)
                                                                                        : value.ToDouble());
        if (x == -1.0)
            return QStringLiteral("true");
        if (x == 0.0)
            return QStringLiteral("false");
        ui::Message(QStringLiteral("Error 234867: Not a valid boolean value"));
        return QString();
    }
    default:
        return QString();
    }
}

namespace {

struct ExportTable {
    const char* term;
    int code;
    const char* table;
};

constexpr ExportTable kExportTables[] = {
    {"Plots", 1, "Plots"}, {"Releves", 2, "Releves"}, {"Species", 3, "Species"},
    {"Individuals", 4, "Individuals"}, {"Habitats", 5, "Habitats"}, {"Land uses", 6, "LandUses"},
    {"Specimens", 9, "Specimens"}, {"Taxa", 10, "Taxa"}, {"Synonyms", 11, "Synonyms"},
    {"Photographs", 12, "Photographs"}, {"WorkNames", 13, "WorkNames"},
    {"Responsible persons", 14, "ResponsiblePersons"}, {"ResponsiblePersons", 14, "ResponsiblePersons"},
    {"Fieldbooks", 15, "Fieldbooks"}, {"Countries", 16, "Countries"},
    {"Administration units", 17, "AdministrationUnits"}, {"AdministrationUnits", 17, "AdministrationUnits"},
    {"TypesOfPlots", 18, "TypesOfPlots"}, {"Types of plots", 18, "TypesOfPlots"},
    {"Landscapes", 19, "Landscapes"}, {"LndscpElements", 20, "LndscpElements"},
    {"Landscape elements", 20, "LndscpElements"}, {"SmallscaleElements", 21, "SmallscaleElements"},
    {"Smallscale elements", 21, "SmallscaleElements"}, {"SlopeElements", 22, "SlopeElements"},
    {"Slope elements", 22, "SlopeElements"}, {"Families", 23, "Families"}, {"Literature", 24, "Literature"},
    {"Endemism", 25, "Endemism"}, {"Distributions", 26, "Distributions"}, {"Substitutes", 27, "Substitutes"},
    {"PlantFormations", 28, "PlantFormations"}, {"Plant formations", 28, "PlantFormations"},
    {"SpecVegPatterns", 29, "SpecVegPatterns"}, {"Specific vegetation patterns", 29, "SpecVegPatterns"},
    {"Genera", 30, "Genera"}, {"Orders", 31, "Orders"}, {"Observatories", 32, "Observatories"},
    {"Authors", 33, "Authors"},
};

const char* TableOfExportCode(int code)
{
    for (const ExportTable& t : kExportTables)
        if (t.code == code)
            return t.table;
    return nullptr;
}

} // namespace

int CStammDatenFunktionen::AddExportColumn(const QString& tableTerm, const QString& caption, int width,
                                           int& exportTableCode, QString& fieldName, int& typeCode, int column,
                                           CTableau& header, CTableau& widths)
{
    exportTableCode = -1;
    if (tableTerm == QLatin1String("irrelevant"))
        return column;
    header.SetCellText(0, column, caption);
    widths.SetCellLong(0, column, width);
    widths.SetCellLong(1, column, 0);
    exportTableCode = FieldOfColumnCaption(tableTerm, caption, fieldName);
    header.SetCellLong(2, column, exportTableCode);
    typeCode = FieldTypeClass(exportTableCode, fieldName);
    return column + 1;
}

int CStammDatenFunktionen::FieldOfColumnCaption(const QString& tableTerm, const QString& caption, QString& fieldName)
{
    fieldName.clear();
    const ExportTable* table = nullptr;
    for (const ExportTable& t : kExportTables) {
        if (tableTerm == QLatin1String(t.term)) {
            table = &t;
            break;
        }
    }
    if (!table) {
        ui::Message(QStringLiteral("Error 019776: Definition of database table .."));
        return -1;
    }
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogByTable(QString::fromLatin1(table->table), catalog, 1);
    for (int r = 0; r < rows; ++r) {
        if (catalog.GetCellText(r, 0) == caption) {
            fieldName = catalog.GetCellText(r, 1);
            return table->code;
        }
    }
    ui::Message(QStringLiteral("Error 019787: Definition of columns .."));
    return -1;
}

int CStammDatenFunktionen::FieldTypeClass(int exportTableCode, const QString& field)
{
    const char* table = TableOfExportCode(exportTableCode);
    if (!table) {
        ui::Message(QStringLiteral("Error 821511: Database unknown"));
        return 255;
    }
    std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(QStringLiteral("C") + QLatin1String(table) + QStringLiteral("Set"));
    if (!set) {
        ui::Message(QStringLiteral("Error 821511: Database unknown"));
        return 255;
    }
    set->Open();
    const short type = set->GetFieldInfo(field).type;
    set->Close();
    switch (type) {
    case dao::dbText:
    case dao::dbMemo:
        return 6;
    case dao::dbInteger:
    case dao::dbLong:
        return 7;
    case dao::dbSingle:
    case dao::dbDouble:
        return 8;
    case dao::dbBoolean:
        return 9;
    default:
        ui::Message(QStringLiteral("Error 821413: Type unknown"));
        return 255;
    }
}

QString CStammDatenFunktionen::PlotDateCriterion(const QString& plotNumber, const QString& date,
                                                 const QString& value, const QString& field)
{
    const QString base = CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Date]"));
    if (base == kErrorCase)
        return kErrorCase;
    const QString prepared = CRechenFunktionen::DecodeXmlForSql(value);
    if (prepared.isEmpty())
        return base + QStringLiteral(" AND (") + field + QStringLiteral(" IS NULL OR ") + field + QStringLiteral("='')");
    return base + QStringLiteral(" AND (") + field + QStringLiteral("='") + prepared + QStringLiteral("')");
}

bool CStammDatenFunktionen::InsertTermIfMissing(dao::Recordset& set, const QString& field, const QString& value)
{
    const bool opened = !set.IsOpen();
    if (opened)
        set.Open();
    bool result = true;
    const auto closeIfOpened = [&] {
        if (opened && set.IsOpen())
            set.Close();
    };
    try {
        if (!(set.IsBOF() && set.IsEOF()) && set.FindFirst(field + QStringLiteral("=") + dao::QuoteText(value))) {
            closeIfOpened();
            return true;
        }
    } catch (const dao::Error&) {
        closeIfOpened();
        throw;
    }
    set.AddNew();
    try {
        if (std::strcmp(set.ClassName(), "CWorkNamesSet") == 0)
            set.SetFieldValue(QStringLiteral("[PicklistSpecies]"), dao::Value(true));
        set.SetFieldValue(field, dao::Value(value));
    } catch (const dao::Error& e) {
        set.CancelUpdate();
        ui::Message(QStringLiteral("Error 715589: Cannot update '") + QLatin1String(set.ClassName()) + QStringLiteral("', ")
                    + QStringLiteral("Field: ") + field + QStringLiteral("\n") + QStringLiteral("Value: '") + value
                    + QStringLiteral("'\n\n") + QStringLiteral("Reason:\n") + e.Description());
        closeIfOpened();
        return false;
    }
    try {
        set.Update();
    } catch (const dao::Error& e) {
        if (set.GetEditMode() != dao::dbEditNone)
            set.CancelUpdate();
        ui::Message(QStringLiteral("Error 715489: Cannot update '") + QLatin1String(set.ClassName())
                    + QStringLiteral(", entry: '") + value + QStringLiteral("'\n\n") + QStringLiteral("Reason:\n")
                    + e.Description());
        result = false;
    }
    closeIfOpened();
    return result;
}

namespace {

struct TermColumns {
    const char* className;
    // kind -> column; kind -1 stands for every kind.
    struct Pair { int kind; const char* column; };
    Pair pairs[5];
    const char* message;    // for a kind that is not listed; null: empty text silently
};

constexpr TermColumns kTermColumns[] = {
    {"CResponsiblePersonsSet", {{-1, "[ResponsiblePerson]"}}, nullptr},
    {"CAdministrationUnitsSet", {{-1, "[AdministrationUnit]"}}, nullptr},
    {"CFieldbooksSet", {{-1, "[Fieldbook]"}}, nullptr},
    {"CTypesOfPlotsSet", {{-1, "[TypeOfPlot]"}}, nullptr},
    {"CEndemismSet", {{-1, "[Endemism]"}}, nullptr},
    {"CDistributionsSet", {{0, "[DistributionCode]"}, {1, "[DistributionText]"}}, "Error 789256: invalid case"},
    {"CLiteratureSet", {{0, "[LiteratureCode]"}, {1, "[LiteratureText]"}}, "Error 789257: invalid case"},
    {"CSubstitutesSet", {{0, "[Substitute]"}, {1, "[Original]"}, {5, "[Notes]"}}, "Error 789258: invalid case"},
    {"CCountriesSet", {{-1, "[Country]"}}, nullptr},
    {"CFamiliesSet", {{0, "[Family]"}, {1, "[Order]"}, {5, "[Description]"}}, "Error 789269: invalid case"},
    {"CGeneraSet", {{0, "[Genus]"}, {1, "[Family]"}, {5, "[Description]"}}, "Error 789270: invalid case"},
    {"CPlantFormationsSet", {{-1, "[PlantFormation]"}}, nullptr},
    {"CSpecVegPatternsSet", {{-1, "[SpecVegPattern]"}}, nullptr},
    {"CLandscapesSet", {{0, "[EnglishTerm]"}, {1, "[GermanTerm]"}, {3, "[FrenchTerm]"}, {4, "[Synonyms]"}, {5, "[ShortDescription]"}},
     "Error 889260: invalid case"},
    {"CLndscpElementsSet", {{0, "[EnglishTerm]"}, {2, "[GermanTerm]"}, {3, "[FrenchTerm]"}, {4, "[Synonyms]"}, {5, "[ShortDescription]"}},
     "Error 789261: invalid case"},
    {"CSmallscaleElementsSet", {{0, "[EnglishTerm]"}, {2, "[GermanTerm]"}, {3, "[FrenchTerm]"}, {4, "[Synonyms]"}, {5, "[ShortDescription]"}},
     "Error 789262: invalid case"},
    {"CSlopeElementsSet", {{0, "[EnglishTerm]"}, {2, "[GermanTerm]"}, {3, "[FrenchTerm]"}, {4, "[Synonyms]"}, {5, "[ShortDescription]"}},
     "Error 789263: invalid case"},
    {"COrdersSet", {{0, "[Order]"}, {1, "[Class]"}}, "Error 789264: invalid case"},
    {"CObservatoriesSet", {{0, "[ObservatoryID]"}, {1, "[ObservatoryName]"}, {5, "[Notes]"}}, "Error 789265: invalid case"},
    {"CAuthorsSet", {{-1, "[Author]"}}, nullptr},
    {"CColoursSet", {{0, "[ColourTerm]"}, {11, "[ColourRGB]"}}, nullptr},
};

} // namespace

QString CStammDatenFunktionen::GetTermField(const dao::Recordset& set, int kind)
{
    for (const TermColumns& t : kTermColumns) {
        if (std::strcmp(t.className, set.ClassName()) != 0)
            continue;
        for (const TermColumns::Pair& p : t.pairs) {
            if (!p.column)
                break;
            if (p.kind == -1 || p.kind == kind) {
                const dao::Value value = set.GetFieldValue(QString::fromLatin1(p.column));
                if (std::strcmp(p.column, "[ColourRGB]") == 0)
                    return num::Format("%d", value.ToLong());
                return value.ToText();
            }
        }
        if (t.message)
            ui::Message(QString::fromLatin1(t.message));
        return QString();
    }
    ui::Message(QStringLiteral("Error 730511: Invalid case!"));
    return QString();
}

bool CStammDatenFunktionen::TaxonDataOfSpeciesName(const QString& name, QString& family, QString& authorEpithet,
                                                   QString& authorSsp, QString& authorVar)
{
    std::unique_ptr<dao::Recordset> taxa = schema::CreateRecordset("CTaxaSet");
    taxa->Open();
    if (taxa->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name))) {
        family = reference::BuiltInFamilyOfGenus(taxa->GetFieldValue(QStringLiteral("[Genus]")).ToText());
        authorEpithet = taxa->GetFieldValue(QStringLiteral("[AuthorEpithet]")).ToText();
        authorSsp = taxa->GetFieldValue(QStringLiteral("[AuthorSsp]")).ToText();
        authorVar = taxa->GetFieldValue(QStringLiteral("[AuthorVar]")).ToText();
    }
    taxa->Close();
    return true;
}
