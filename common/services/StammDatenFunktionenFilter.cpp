// Filter state in the profile, the filter description, the standard filter and the
// tables of the extended filter.
#include "services/StammDatenFunktionen.h"

#include "dialogs/DialogFilterGeneral.h"
#include "dialogs/DialogFilterStandard.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <initializer_list>

namespace {

struct ViewTables {
    const char* className;
    std::initializer_list<const char*> tables;
};

const ViewTables kViewTables[] = {
    {"CPlotsSet", {"Plots", "Releves", "Species", "Habitats", "Land uses", "Photographs"}},
    {"CRelevesSet", {"Releves", "Plots", "Species", "Habitats", "Land uses", "Specimens", "Releve structure"}},
    {"CSpeciesSet", {"Species", "Plots", "Releves", "Individuals", "Habitats", "Land uses", "Specimens", "Taxa",
                     "Genera", "Families", "Orders", "Photographs"}},
    {"CIndividualsSet", {"Individuals", "Plots", "Releves", "Habitats", "Land uses", "Species", "Taxa", "Photographs"}},
    {"CHabitatsSet", {"Habitats", "Plots", "Releves", "Species", "Individuals", "Land uses"}},
    {"CLandUsesSet", {"Land uses", "Plots", "Releves", "Species", "Individuals", "Habitats"}},
    {"CSpecimensSet", {"Specimens", "Species", "Genera", "Families", "Orders", "Literature", "Releves"}},
    {"CPhotographsSet", {"Photographs", "Plots", "Species", "Habitats", "Land uses"}},
    {"CTaxaSet", {"Taxa", "Species", "Genera", "Families", "Orders", "Literature", "Distributions"}},
    {"CGeneraSet", {"Genera", "Families", "Orders"}},
    {"CFamiliesSet", {"Families", "Orders"}},
};

// The views of one table alone, named like the table.
constexpr const char* kOwnTableOnly[] = {
    "Synonyms", "Photographs", "WorkNames", "LowerPlants", "Animals", "ResponsiblePersons",
    "AdministrationUnits", "Fieldbooks", "TypesOfPlots", "Endemism", "Distributions", "Countries",
    "Literature", "Substitutes", "PlantFormations", "SpecVegPatterns", "Orders", "Observatories",
    "Authors", "Colours", "Landscapes", "LndscpElements", "SmallscaleElements", "SlopeElements"};

// The caption of entry index of the fields a dialog lists for the table (stored columns
// only: computed columns have no field name and are never offered). Empty when none.
QString OfferedFieldCaption(const QString& table, int kind, int index)
{
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogByTable(table, catalog, kind);
    int n = 0;
    for (int row = 0; row < rows; ++row) {
        if (catalog.GetCellText(row, 1).isEmpty())
            continue;
        if (n++ == index)
            return catalog.GetCellText(row, 0);
    }
    return QString();
}

QString Flag(const Profile& profile, const QString& section, const char* key)
{
    return profile.GetString(section, QString::fromLatin1(key), QStringLiteral("false"));
}

} // namespace

bool CStammDatenFunktionen::TableOfDisplayName(const QString& name, int condition, QString& table, int& kind)
{
    if (!CDialogFilterGeneral::TableOfDisplayName(name, condition, table, kind))
        return false;
    table = u'[' + table + u']';
    return true;
}

int CStammDatenFunktionen::ExtendedFilterTables(const QString& className, CTableau& tables, QString& section,
                                                QString& caption)
{
    const QString stem = StemOfClass(className);
    int n = 0;
    for (const ViewTables& v : kViewTables) {
        if (className == QLatin1String(v.className)) {
            for (const char* t : v.tables)
                tables.SetCellText(n++, 0, QString::fromLatin1(t));
            break;
        }
    }
    if (n == 0) {
        for (const char* t : kOwnTableOnly) {
            if (className == QStringLiteral("C") + QLatin1String(t) + QStringLiteral("Set")) {
                tables.SetCellText(n++, 0, QString::fromLatin1(t));
                break;
            }
        }
    }
    if (n == 0) {
        ui::Message(QStringLiteral("Error 105877: Invalid class-ID: ") + className);
        return 0;
    }
    section = QStringLiteral("FilterExtended") + stem;
    caption = QStringLiteral("Extended filter for [") + stem + u']';
    return n;
}

bool CStammDatenFunktionen::AskStandardFilter(dao::Recordset* set, QString* expression)
{
    CDialogFilterStandard dialog;
    dialog.m_strTable = set->GetDefaultSQL();
    if (dialog.DoModal() != ui::Answer::Ok)
        return false;
    *expression = dialog.m_strExpression;
    return true;
}

bool CStammDatenFunktionen::StandardFilterCommand(dao::Recordset* set,
                                                  const std::function<bool(const QString& expression)>& apply)
{
    const QString section = QStringLiteral("FilterStandard") + QString(set->GetDefaultSQL()).remove(u'[').remove(u']');
    const CCommonFunctions::ExtendedFilterSettings kept = CCommonFunctions::LoadExtendedFilterSettings(section);
    QString expression;
    if (!AskStandardFilter(set, &expression))
        return false;
    ui::WaitCursor wait;
    if (expression == kErrorCase)
        return false;
    if (apply(expression))
        return true;
    CCommonFunctions::SaveExtendedFilterSettings(section, kept);
    return false;
}

QString CStammDatenFunktionen::FilterDescription(const dao::Recordset* set, int mode)
{
    const QString className = QString::fromLatin1(set->ClassName());
    const QString stem = StemOfClass(className);
    QString kind;
    switch (mode) {
    case 1:
        kind = Profile().GetString(QStringLiteral("FilterCriterion"), QStringLiteral("Filter") + stem + QStringLiteral("KindOf"),
                                   QStringLiteral("FilterNo") + stem);
        break;
    case 2:
        kind = QStringLiteral("FilterStandard") + stem;
        break;
    case 3:
        kind = QStringLiteral("FilterExtended") + stem;
        break;
    default:
        ui::Message(QStringLiteral("xxx"));
        break;
    }
    const bool standard = kind.contains(QLatin1String("FilterStandard"));
    const bool extended = kind.contains(QLatin1String("FilterExtended"));
    if (!standard && !extended)
        return QStringLiteral("no filter");

    Profile profile;
    const QString& sec = kind;
    const bool fileOne = Flag(profile, sec, "CheckInputFileOne") == QLatin1String("true");
    const bool fileTwo = Flag(profile, sec, "CheckInputFileTwo") == QLatin1String("true");
    const bool notOne = Flag(profile, sec, "CheckNotOne") == QLatin1String("true");
    const bool notTwo = Flag(profile, sec, "CheckNotTwo") == QLatin1String("true");
    const QString filterOne = profile.GetString(sec, QStringLiteral("EditFilterOne"));
    const QString filterTwo = profile.GetString(sec, QStringLiteral("EditFilterTwo"));
    const QString nameOne = profile.GetString(sec, QStringLiteral("EditFileOne"));
    const QString nameTwo = profile.GetString(sec, QStringLiteral("EditFileTwo"));
    const int radioAnd = profile.GetInt(sec, QStringLiteral("RadioAnd"), -1);
    const int radioOr = profile.GetInt(sec, QStringLiteral("RadioOr"), -1);
    const int fieldOne = profile.GetInt(sec, QStringLiteral("ComboBoxFieldOne"), 0);
    const int fieldTwo = profile.GetInt(sec, QStringLiteral("ComboBoxFieldTwo"), 0);
    const int setOne = profile.GetInt(sec, QStringLiteral("ComboBoxSetOne"), 0);
    const int setTwo = profile.GetInt(sec, QStringLiteral("ComboBoxSetTwo"), 0);

    CTableau tables;
    QString section, caption;
    ExtendedFilterTables(className, tables, section, caption);

    // The field as the dialog that wrote the section listed it: the standard filter lists
    // its own table's fields of kind 1, the extended filter by table and condition.
    auto condition = [&](int index, int set, int field, bool fromFile, const QString& filter,
                         const QString& file, bool negate) {
        const QString display = tables.GetCellText(set, 0);
        QString table;
        int catalogKind = 1;
        QString caption;
        if (TableOfDisplayName(display, index, table, catalogKind)) {
            caption = OfferedFieldCaption(table.mid(1, table.size() - 2), standard ? 1 : catalogKind, field);
        } else {
            ui::Message(index == 0 ? QStringLiteral("Error 105878: Invalid view-ID: ") + display
                                   : QStringLiteral("Error 105879: Invalid view-ID [") + display + u']');
        }
        QString text = display + u'.' + caption;
        text += fromFile ? QStringLiteral(" from file ") + file : u'=' + filter;
        return negate ? QStringLiteral("NOT(") + text + u')' : text;
    };
    const QString one = condition(0, setOne, fieldOne, fileOne, filterOne, nameOne, notOne);
    const QString two = condition(1, setTwo, fieldTwo, fileTwo, filterTwo, nameTwo, notTwo);
    QString text = one;
    if (radioAnd > -1 || radioOr > -1)
        text = u'(' + one + (radioAnd > -1 ? QStringLiteral(") AND (") : QStringLiteral(") OR (")) + two + u')';
    return (standard ? QStringLiteral("Standard: ") : QStringLiteral("Extended: ")) + text;
}
