// The field-choice dialog: the tables a view offers and its predefined field combinations.
#include "analyse/listtools/DialogTupleOfFields.h"

#include "analyse/listtools/DialogTupleOfFieldsInt.h"
#include "analyse/listtools/ListSelectedFields.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <QComboBox>

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

struct Combination {
    const char* name;
    // "[Table]" starts a table; the captions after it belong to it.
    std::initializer_list<const char*> rows;
};

struct ViewCombinations {
    const char* setClass;
    std::initializer_list<Combination> combinations;
};

const ViewCombinations kViews[] = {
    {"CPlotsSet",
     {{"Plot number", {"[Plots]", "Plot number"}},
      {"Obs | Hect | Size", {"[Plots]", "Observ.ID", "Hectare ID", "Plot size"}},
      {"ObsID | Obs name", {"[Plots]", "Observ.ID", "[Observatories]", "Observatory name"}},
      {"Plot number | Latitude | Longitude", {"[Plots]", "Plot number", "Latitude centre", "Longitude centre"}}}},
    {"CRelevesSet",
     {{"Releve number", {"[Releves]", "Releve number"}},
      {"Plot number | Date", {"[Releves]", "Plot number", "Date"}},
      {"Obs | Hect | Size", {"[Plots]", "Observ.ID", "Hectare ID", "Plot size"}},
      {"Lat | Long", {"[Plots]", "Latitude centre", "Longitude centre"}},
      {"Responsible person", {"[Releves]", "Responsible person"}}}},
    {"CSpeciesSet",
     {{"Plot number", {"[Species]", "Plot number"}},
      {"Plot number | Date", {"[Species]", "Plot number", "Date"}},
      {"Plot number | Date | Species name", {"[Species]", "Plot number", "Date", "Species name"}},
      {"Numerical order | Releve number", {"[Species]", "Numerical order", "[Releves]", "Releve number"}},
      {"Family", {"[Genera]", "Family"}},
      {"Genus", {"[Taxa]", "Genus"}},
      {"Species name", {"[Species]", "Species name"}},
      {"Responsible person", {"[Releves]", "Responsible person"}},
      {"Obs name | Family", {"[Observatories]", "Observatory name", "[Genera]", "Family"}},
      {"PNo|Date|Fam|SpN", {"[Species]", "Plot number", "Date", "[Genera]", "Family", "[Species]", "Species name"}},
      {"Obs|Hec|Rank|Size|PNo|Date|SpN|Cov",
       {"[Plots]", "Observ.ID", "Hectare ID", "Rank ID", "Plot size", "[Species]", "Plot number", "Date",
        "Species name", "Cover total"}},
      {"PNo|Country|Date|RespP|Fam|SpN|Cov|Abund|Author|Duration",
       {"[Species]", "Plot number", "[Plots]", "Country", "[Species]", "Date", "[Releves]", "Responsible person",
        "[Genera]", "Family", "[Species]", "Species name", "Cover total", "Abundance", "[Taxa]",
        "Author (epithet)", "Life cycle duration"}}}},
    {"CIndividualsSet",
     {{"Plot number", {"[Individuals]", "Plot number"}},
      {"Plot number | Date", {"[Individuals]", "Plot number", "Date"}},
      {"Plot number | Date | Species name", {"[Individuals]", "Plot number", "Date", "Species name"}},
      {"Species name", {"[Individuals]", "Species name"}},
      {"PNo | Date | SpN | Abs | Ord | ConsNo",
       {"[Individuals]", "Plot number", "Date", "Species name", "Abscissa", "Ordinate", "Consecutive number"}}}},
    {"CHabitatsSet",
     {{"Plot number", {"[Habitats]", "Plot number"}},
      {"Plot number | Date", {"[Habitats]", "Plot number", "Date"}}}},
    {"CSpecimensSet",
     {{"Species name", {"[Specimens]", "Species name"}},
      {"Genus | Epithet", {"[Specimens]", "Genus", "Epithet"}}}},
    {"CTaxaSet",
     {{"Species name", {"[Taxa]", "Species name"}},
      {"Genus | Epithet", {"[Taxa]", "Genus", "Epithet"}}}},
    {"CPhotographsSet",
     {{"Plot number", {"[Photographs]", "Plot number"}},
      {"Plot number | Date", {"[Photographs]", "Plot number", "Date"}},
      {"Plot number | Date | Species name", {"[Photographs]", "Plot number", "Date", "Species name"}},
      {"all",
       {"[Photographs]", "Plot number", "Date", "Species name", "Collection number", "Photographer", "Source",
        "Country", "Administration unit", "Locality", "Determined by", "cf.-Species", "Sex", "Age",
        "Foreign key", "Common name 1", "Language 1", "Common name 2", "Language 2", "Notes", "Path of file",
        "Numerical order", "Selection"}}}},
    {"CObservatoriesSet",
     {{"ObsID | Obs name", {"[Observatories]", "Observatory ID", "Observatory name"}},
      {"Obs name | Family", {"[Observatories]", "Observatory name", "[Genera]", "Family"}},
      {"ObsID | Obs name | Notes", {"[Observatories]", "Observatory ID", "Observatory name", "Notes"}}}},
    {"CLowerPlantsSet",
     {{"Plot number", {"[LowerPlants]", "Plot number"}},
      {"Plot number | Date", {"[LowerPlants]", "Plot number", "Date"}},
      {"Plot number | Date | Species name", {"[LowerPlants]", "Plot number", "Date", "Species name"}},
      {"Numerical order | Releve number", {"[LowerPlants]", "Numerical order", "[Releves]", "Releve number"}},
      {"Species name", {"[LowerPlants]", "Species name"}},
      {"Obs name | Plot number", {"[Observatories]", "Observatory name", "[LowerPlants]", "Plot number"}}}},
    {"COrdersSet",
     {{"Order", {"[Orders]", "Order"}},
      {"Order | Class", {"[Orders]", "Order", "Class"}},
      {"Order | Class | Phylum", {"[Orders]", "Order", "Class", "Phylum"}}}},
    {"CFamiliesSet",
     {{"Family", {"[Families]", "Family"}},
      {"Order", {"[Families]", "Order"}},
      {"Family | Order", {"[Families]", "Family", "Order"}},
      {"Family | Order | Description", {"[Families]", "Family", "Order", "Description"}},
      {"Family | Order | Class", {"[Families]", "Family", "Order", "[Orders]", "Class"}},
      {"Family | Order | Class | Phylum", {"[Families]", "Family", "Order", "[Orders]", "Class", "Phylum"}}}},
    {"CGeneraSet",
     {{"Genus", {"[Genera]", "Genus"}},
      {"Family", {"[Genera]", "Family"}},
      {"Genus | Family", {"[Genera]", "Genus", "Family"}},
      {"Genus | Family | Order", {"[Genera]", "Genus", "Family", "[Families]", "Order"}},
      {"Genus | Family | Description", {"[Genera]", "Genus", "Family", "Description"}},
      {"Genus | Family | Order | Class", {"[Genera]", "Genus", "Family", "[Orders]", "Order", "Class"}},
      {"Genus | Family | Order | Class | Phylum",
       {"[Genera]", "Genus", "Family", "[Orders]", "Order", "Class", "Phylum"}}}},
};

const ViewCombinations* FindView(const QString& setClass)
{
    for (const ViewCombinations& v : kViews)
        if (setClass == QLatin1String(v.setClass))
            return &v;
    return nullptr;
}

} // namespace

QStringList CDialogTupleOfFields::TableCaptions(const QString& setClass)
{
    static const struct {
        const char* setClass;
        std::initializer_list<const char*> tables;
    } kTables[] = {
        {"CPlotsSet", {"Plots", "Releves", "Species", "Observatories"}},
        {"CRelevesSet", {"Releves", "Plots", "Habitats", "Land uses", "Observatories"}},
        {"CHabitatsSet", {"Habitats", "Plots", "Releves", "Land uses"}},
        {"CLandUsesSet", {"Land uses", "Plots", "Releves", "Habitats"}},
        {"CSpeciesSet", {"Species", "Plots", "Releves", "Habitats", "Land uses", "Specimens", "Taxa", "Genera",
                         "Families", "Orders", "Observatories"}},
        {"CIndividualsSet", {"Individuals", "Species", "Plots", "Releves", "Habitats", "Land uses", "Taxa", "Genera",
                             "Families", "Orders", "Observatories"}},
        {"CSpecimensSet", {"Specimens", "Plots", "Releves", "Species", "Habitats", "Land uses", "Taxa", "Genera",
                           "Families", "Orders", "Observatories", "Literature"}},
        {"CTaxaSet", {"Taxa", "Genera", "Families", "Orders", "Literature", "Distributions"}},
        {"CFamiliesSet", {"Families", "Orders"}},
        {"CGeneraSet", {"Genera", "Families", "Orders"}},
        {"CObservatoriesSet", {"Observatories", "Plots", "Species", "Taxa", "Genera", "Families", "Orders"}},
        {"CLowerPlantsSet", {"LowerPlants", "Plots", "Releves", "Observatories"}},
    };
    // A table is offered only where a link rule joins it to the view's table, so that no
    // list pairs every record with every record of another table.
    const QString own = CDBStructureFunctions::TranslateTableTerm(setClass, 3);
    const auto linked = [&own](const QString& caption) {
        const QString table = CDBStructureFunctions::TranslateTableTerm(caption, 3);
        if (table.compare(own, Qt::CaseInsensitive) == 0)
            return true;
        const QString from = lsf::FromList({{table, QStringLiteral("[ID]")}}, own);
        QString links;
        return !lsf::LinkConditions(own, from, links) || lsf::UnlinkedTables(own, from, links).isEmpty();
    };
    for (const auto& entry : kTables) {
        if (setClass == QLatin1String(entry.setClass)) {
            QStringList captions;
            for (const char* t : entry.tables)
                if (linked(QString::fromLatin1(t)))
                    captions << QString::fromLatin1(t);
            return captions;
        }
    }
    return {CDBStructureFunctions::TranslateTableTerm(setClass, 0)};
}

QStringList CDialogTupleOfFields::PredefinedCases(const QString& setClass)
{
    QStringList names;
    if (const ViewCombinations* view = FindView(setClass))
        for (const Combination& c : view->combinations)
            names << QString::fromLatin1(c.name);
    return names;
}

std::vector<std::pair<QString, QString>> CDialogTupleOfFields::RowsOfCase(const QString& setClass,
                                                                          const QString& caseName)
{
    Rows rows;
    const ViewCombinations* view = FindView(setClass);
    if (!view)
        return rows;
    for (const Combination& c : view->combinations) {
        if (caseName != QLatin1String(c.name))
            continue;
        QString table;
        for (const char* item : c.rows) {
            const QString text = QString::fromLatin1(item);
            if (text.startsWith(u'['))
                table = text;
            else
                rows.emplace_back(table, text);
        }
        break;
    }
    return rows;
}

void CDialogTupleOfFields::OnApplyPredefinedCase()
{
    CTableau preset;
    int count = 0;
    for (const auto& [table, field] : RowsOfCase(SetClass(), tuple_int::ChosenText(m_pCases)))
        count = AddPresetRow(count, table, field, tuple_int::kUnchecked, tuple_int::kUnchecked, preset);
    ReplaceRows(preset, count);
}
