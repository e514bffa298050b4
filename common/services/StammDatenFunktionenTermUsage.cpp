// Term usage: whether a term of a table of defined terms or a work name is referred to,
// and the deletion of the records that nothing refers to.
#include "services/StammDatenFunktionen.h"
#include "services/TermUsageInt.h"

#include "dao/Database.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/Catalog.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"

namespace termusage {

namespace {

const char* const kCommonSecondLine = "It is not possible to delete a name of a";
const char* const kDefaultTerm = "unknown";

const std::vector<MasterRow>& Rows()
{
    static const std::vector<MasterRow> rows = {
        {12, "CWorkNamesSet", "WorkNames", "SpeciesName",
         {{kSpecies, "[SpeciesName]", "Species", false},
          {kIndividuals, "[SpeciesName]", "Individuals", false},
          {kSpecimens, "[SpeciesName]", "Specimens", true},
          {kTaxa, "[SpeciesName]", "Taxa", true},
          {kSynonyms, "[SpeciesValidName]", "Synonyms", false},
          {kSynonyms, "[SpeciesSynonym]", "Synonyms", false},
          {kLowerPlants, "[SpeciesName]", "Lower plants", false},
          {kAnimals, "[SpeciesName]", "Animals", false},
          {kPhotographs, "[SpeciesName]", "Photographs", true}},
         "work name.", "It is not possible to delete a work name of a species in this case.",
         nullptr, "", "Delete record"},
        {14, "CResponsiblePersonsSet", "ResponsiblePersons", "ResponsiblePerson",
         {{kReleves, "[ResponsiblePerson]", "Releves", true},
          {kPhotographs, "[Photographer]", "Photographs", true},
          {kPhotographs, "[Determinator]", "Photographs", true}},
         "name of a responsible person.", nullptr, "responsible person in this case.",
         "DeleteRecordRespPerss.htm", "Delete responsible person"},
        {15, "CFieldbooksSet", "Fieldbooks", "Fieldbook",
         {{kReleves, "[Fieldbook]", "Releves", true}},
         "name of a field book.", nullptr, "field book in this case.", "DeleteRecordFieldBooks.htm",
         "Delete field book"},
        {16, "CCountriesSet", "Countries", "Country",
         {{kPlots, "[Country]", "Plots", true}, {kPhotographs, "[Country]", "Photographs", true}},
         "term of a country.", nullptr, "country in this case.", "DeleteRecordCountries.htm",
         "Delete country"},
        {17, "CAdministrationUnitsSet", "AdministrationUnits", "AdministrationUnit",
         {{kPlots, "[AdministrationUnit]", "Plots", true},
          {kPhotographs, "[AdministrationUnit]", "Photographs", true}},
         "name of a region/administration unit.", nullptr, "region in this case.",
         "DeleteRecordAdminUnits.htm", "Delete administration unit"},
        {18, "CTypesOfPlotsSet", "TypesOfPlots", "TypeOfPlot",
         {{kPlots, "[TypeOfPlot]", "Plots", true}},
         "name of a type of plot.", nullptr, "type in this case.", "DeleteRecordToPs.htm",
         "Delete type of plot"},
        {19, "CLandscapesSet", "Landscapes", "EnglishTerm",
         {{kPlots, "[Landscape]", "Plots", true}},
         "term of a landscape.", nullptr, "slope position in this case.",
         "DeleteRecordLandscapes.htm", "Delete landscape"},
        {20, "CLndscpElementsSet", "LndscpElements", "EnglishTerm",
         {{kPlots, "[LndscpEl_ETerm]", "Plots", true}},
         "name of a landscape elements.", nullptr, "object in this case.", "", "Delete record"},
        {21, "CSmallscaleElementsSet", "SmallscaleElements", "EnglishTerm",
         {{kPlots, "[SmallscEl_ETerm]", "Plots", true}},
         "name of a smallscale elements.", nullptr, "object in this case.", "", "Delete record"},
        {22, "CSlopeElementsSet", "SlopeElements", "EnglishTerm",
         {{kPlots, "[SlopeEl_ETerm]", "Plots", true}},
         "name of a slope elements.", nullptr, "object in this case.", "", "Delete record"},
        {23, "CFamiliesSet", "Families", "Family",
         {{kGenera, "[Family]", "Genera", true}},
         "name of a family.", nullptr, "family in this case.", "DeleteRecordFamilies.htm",
         "Delete family"},
        {24, "CLiteratureSet", "Literature", "LiteratureCode",
         {{kTaxaLiterature, "[LiteratureCode]", "Taxa", false},
          {kSpecimensLiterature, "[LiteratureCode]", "Specimens", false},
          {kSynonymsLiterature, "[LiteratureCode]", "Synonyms", false}},
         "name of literature.", "It is not possible to delete a name of ",
         "literature in this case.", "", "Delete record"},
        {25, "CEndemismSet", "Endemism", "Endemism",
         {{kTaxa, "[Endemism]", "Taxa", true}},
         "name of an endemism object.", nullptr, "object in this case.", "", "Delete record"},
        {26, "CDistributionsSet", "Distributions", "DistributionCode",
         {{kTaxaDistributions, "[DistributionCode]", "Taxa", false}},
         "name of a distribution object.", nullptr, "object in this case.", "", "Delete record"},
        // A substitute pairs a wrong and a true form of a name: it is in use where either
        // form names a record (both forms are searched).
        {27, "CSubstitutesSet", "Substitutes", "Substitute",
         {{kSpecies, "[SpeciesName]", "Species", false},
          {kIndividuals, "[SpeciesName]", "Individuals", false},
          {kLowerPlants, "[SpeciesName]", "Lower plants", false},
          {kAnimals, "[SpeciesName]", "Animals", false},
          {kSpecimens, "[SpeciesName]", "Specimens", false},
          {kPhotographs, "[SpeciesName]", "Photographs", false},
          {kTaxa, "[SpeciesName]", "Taxa", false},
          {kSynonyms, "[SpeciesSynonym]", "Synonyms", false},
          {kSynonyms, "[SpeciesValidName]", "Synonyms", false},
          {kWorkNames, "[SpeciesName]", "Work names", false}},
         "name of a substitute.", nullptr, "substitute in this case.", "", "Delete record"},
        {29, "CPlantFormationsSet", "PlantFormations", "PlantFormation",
         {{kReleves, "[PlantFormation]", "Releves", true}},
         "name of a plant formation.", nullptr, "plant formation in this case.", "",
         "Delete record"},
        {30, "CSpecVegPatternsSet", "SpecVegPatterns", "SpecVegPattern",
         {{kReleves, "[SpecVegPattern]", "Releves", true}},
         "name of a specific vegetation pattern.", nullptr,
         "specific vegetation pattern in this case.", "", "Delete record"},
        {31, "CGeneraSet", "Genera", "Genus",
         {{kSpecimens, "[Genus]", "Specimens", true},
          {kTaxa, "[Genus]", "Taxa", true},
          {kSynonyms, "[Genus]", "Synonyms", true}},
         "name of a genus.", nullptr, "genus in this case.", "DeleteRecordGenera.htm",
         "Delete genus"},
        {32, "COrdersSet", "Orders", "Order",
         {{kFamilies, "[Order]", "Families", true}},
         "name of an order.", "It is not possible to delete a name of an order in this case.",
         nullptr, "DeleteRecordOrders.htm", "Delete order"},
        {33, "CObservatoriesSet", "Observatories", "ObservatoryID",
         {{kPlots, "[KavObs]", "Plots", true}},
         "name of an observatory.", "It is not possible to delete a name of an",
         "observatory in this case.", "DeleteRecordObservatories.htm", "Delete observatory"},
        {34, "CAuthorsSet", "Authors", "Author",
         {{kSpecimens, "[AuthorEpithet]", "Specimens", false},
          {kSpecimens, "[AuthorSsp]", "Specimens", false},
          {kSpecimens, "[AuthorVar]", "Specimens", true},
          {kTaxa, "[AuthorEpithet]", "Taxa", false},
          {kTaxa, "[AuthorSsp]", "Taxa", false},
          {kTaxa, "[AuthorVar]", "Taxa", false},
          {kSynonyms, "[AuthorEpithet]", "Synonyms", false},
          {kSynonyms, "[AuthorSsp]", "Synonyms", false},
          {kSynonyms, "[AuthorVar]", "Synonyms", false}},
         "name of an author.", "It is not possible to delete a name of an",
         "author in this case.", "", "Delete record"},
        {35, "CColoursSet", "Colours", "ColourTerm",
         {{kTaxa, "[FlowerColour1]", "Taxa", false}, {kTaxa, "[FlowerColour2]", "Taxa", false}},
         "name of an colour.", nullptr, "colour in this case.", "", "Delete record"},
    };
    return rows;
}

// Opens a closed set for the length of a search.
class OpenForSearch {
public:
    explicit OpenForSearch(dao::Recordset& set) : m_set(set), m_opened(!set.IsOpen())
    {
        if (m_opened)
            m_set.Open();
    }
    ~OpenForSearch()
    {
        if (m_opened && m_set.IsOpen())
            m_set.Close();
    }

private:
    dao::Recordset& m_set;
    bool m_opened;
};

} // namespace

namespace {

// One search of the usage table. An empty term matches a field without a value, empty
// text included (a relation treats the two alike). False when the search failed.
bool FindValue(bool& found, dao::Recordset& set, const QString& field, const QString& value)
{
    if (!value.isEmpty())
        return CCommonFunctions::FindRecordWithValue(found, field, value, set);
    OpenForSearch open(set);
    found = set.FindFirst(field + QStringLiteral(" IS NULL OR ") + field + QStringLiteral("=''"));
    return true;
}

// The true form of a substitute, empty when there is none.
QString OriginalOfSubstitute(const QString& substitute)
{
    std::unique_ptr<dao::Recordset> set = schema::CreateRecordset("CSubstitutesSet");
    if (!set)
        return QString();
    set->m_strFilter = QStringLiteral("[Substitute]=") + dao::QuoteText(substitute);
    set->Open();
    QString original;
    if (!set->IsEOF())
        original = set->GetFieldValue(QStringLiteral("Original")).ToText();
    set->Close();
    return original;
}

void TellHit(const MasterRow& row, const Search& hit)
{
    QString text = QStringLiteral("In [") + QString::fromUtf8(hit.word)
                   + QStringLiteral("] exits at least one record\nwith this current ")
                   + QString::fromUtf8(row.firstLine) + u'\n'
                   + QString::fromUtf8(row.secondLine ? row.secondLine : kCommonSecondLine) + u'\n';
    if (row.lastLine)
        text += QString::fromUtf8(row.lastLine) + u'\n';
    if (!hit.dialog) {
        ui::Message(text, ui::Buttons::Ok, ui::Icon::None);
        return;
    }
    QString caption = QString::fromUtf8(row.caption);
    QString topic = QString::fromUtf8(row.helpTopic);
    if (row.code == 23) {
        caption = QStringLiteral("Delete record");
        topic = QStringLiteral("DeleteRecordGenera.htm");
    } else if (row.code == 32) {
        caption = QStringLiteral("Delete record");
        topic = QStringLiteral("DeleteRecordFamilies.htm");
    }
    if (row.code != 32)
        text.replace(u'\n', u' ');
    CDialogInfo dlg;
    dlg.m_strInfo = text;
    dlg.m_nIcon = CDialogInfo::kIconInformation;
    dlg.m_nInfoHeight = 90;
    dlg.m_strHelpTopic = topic;
    dlg.m_strCaption = caption;
    dlg.DoModal();
}

} // namespace

const char* SetClassName(SetId id)
{
    static const char* const names[kSetCount] = {
        "CPlotsSet", "CSpeciesSet", "CSpecimensSet", "CTaxaSet", "CPhotographsSet",
        "CIndividualsSet", "CTaxaDistributionsSet", "CTaxaLiteratureSet",
        "CSpecimensLiteratureSet", "CRelevesSet", "CGeneraSet", "CFamiliesSet", "CSynonymsSet",
        "CLowerPlantsSet", "CAnimalsSet", "CSynonymsLiteratureSet", "CWorkNamesSet"};
    return names[id];
}

dao::Recordset* SetOf(const CStammDatenFunktionen::UsageSets& s, SetId id)
{
    dao::Recordset* const all[kSetCount] = {
        s.plots, s.species, s.specimens, s.taxa, s.photographs, s.individuals,
        s.taxaDistributions, s.taxaLiterature, s.specimensLiterature, s.releves, s.genera,
        s.families, s.synonyms, s.lowerPlants, s.animals, s.synonymsLiterature, s.workNames};
    return all[id];
}

void Assign(CStammDatenFunktionen::UsageSets& s, SetId id, dao::Recordset* set)
{
    dao::Recordset** const all[kSetCount] = {
        &s.plots, &s.species, &s.specimens, &s.taxa, &s.photographs, &s.individuals,
        &s.taxaDistributions, &s.taxaLiterature, &s.specimensLiterature, &s.releves, &s.genera,
        &s.families, &s.synonyms, &s.lowerPlants, &s.animals, &s.synonymsLiterature, &s.workNames};
    *all[id] = set;
}

const MasterRow* FindRow(int tableCode)
{
    for (const MasterRow& r : Rows())
        if (r.code == tableCode)
            return &r;
    return nullptr;
}

OwnSets::OwnSets(const MasterRow& row)
{
    try {
        for (const Search& s : row.searches) {
            if (SetOf(m_sets, s.set))
                continue;
            std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(SetClassName(s.set));
            if (!set)
                continue;
            set->Open();
            Assign(m_sets, s.set, set.get());
            m_own.push_back(std::move(set));
        }
    } catch (...) {
        for (auto& set : m_own)
            if (set->IsOpen())
                set->Close();
        throw;
    }
}

OwnSets::~OwnSets()
{
    for (auto& set : m_own)
        if (set->IsOpen())
            set->Close();
}

bool HasRelatedRows(dao::Database& db, const QString& table, const QString& column,
                    const QString& value)
{
    for (const schema::RelationRow& r : schema::Relations()) {
        if (table != QString::fromUtf8(r.table) || column != QString::fromUtf8(r.field))
            continue;
        const QString field = QStringLiteral("[") + QString::fromUtf8(r.foreignField) + u']';
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT ") + field + QStringLiteral(" FROM [")
                                         + QString::fromUtf8(r.foreignTable) + QStringLiteral("] WHERE ")
                                         + field + u'=' + dao::QuoteText(value));
        const bool any = !rs.IsEOF();
        rs.Close();
        if (any)
            return true;
    }
    return false;
}

} // namespace termusage

using namespace termusage;

bool CStammDatenFunktionen::IsTermInUse(bool& inUse, int tableCode, const QString& term,
                                        const UsageSets& sets, bool tell)
{
    const MasterRow* row = FindRow(tableCode);
    if (!row) {
        // Nothing is known of the table: nothing may be deleted on its account.
        ui::Message(QStringLiteral("Error 730662: Something to do!"));
        inUse = true;
        return true;
    }
    QStringList values{term};
    if (tableCode == 27) {
        const QString original = OriginalOfSubstitute(term);
        if (!original.isEmpty() && original.compare(term, Qt::CaseInsensitive) != 0)
            values << original;
    }
    // Sets the caller did not give are made for this call (closed; each search opens one).
    std::vector<std::unique_ptr<dao::Recordset>> own;
    UsageSets all = sets;
    for (const Search& s : row->searches) {
        if (SetOf(all, s.set))
            continue;
        own.push_back(schema::CreateRecordset(SetClassName(s.set)));
        Assign(all, s.set, own.back().get());
    }
    for (const QString& value : values) {
        for (const Search& s : row->searches) {
            dao::Recordset* set = SetOf(all, s.set);
            if (!set)
                continue;
            bool found = false;
            if (!FindValue(found, *set, QString::fromUtf8(s.field), value))
                return false;
            if (!found)
                continue;
            if (tell)
                TellHit(*row, s);
            inUse = true;
            return true;
        }
    }
    inUse = false;
    return true;
}

namespace {

// Walks the master set and deletes every record that nothing refers to: neither the
// usage table nor a relation of the schema (whose cascade would take its records).
int DeleteUnreferenced(dao::Recordset& master, const MasterRow& row, bool keepDefault)
{
    ui::WaitCursor wait;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    const QString filter = master.m_strFilter;
    int deleted = 0;
    db.BeginTrans();
    try {
        OwnSets own(row);
        if (master.IsOpen())
            master.Close();
        master.m_strFilter.clear();
        master.Open();
        const QString column = QString::fromUtf8(row.termColumn);
        const QString table = QString::fromUtf8(row.table);
        for (; !master.IsEOF(); master.MoveNext()) {
            const QString term = master.GetFieldValue(column).ToText();
            // The default records stay, used or not, in any letter case.
            if ((keepDefault && term.compare(QLatin1StringView(kDefaultTerm), Qt::CaseInsensitive) == 0)
                || (keepDefault && row.code == 33 && term == QLatin1StringView("--"))
                || CDBStructureFunctions::IsDefaultRecord(table, term))
                continue;
            bool inUse = true;
            if (!CStammDatenFunktionen::IsTermInUse(inUse, row.code, term, own.Sets(), false))
                continue;   // the search failed: keep the record
            if (inUse || HasRelatedRows(db, table, column, term))
                continue;
            master.Delete();
            ++deleted;
        }
        master.Close();
        master.m_strFilter = filter;
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        if (master.IsOpen())
            master.Close();
        master.m_strFilter = filter;
        throw;
    }
    return deleted;
}

} // namespace

int CStammDatenFunktionen::DeleteUnusedTerms(dao::Recordset& masterSet, int tableCode)
{
    const MasterRow* row = FindRow(tableCode);
    if (!row) {
        ui::Message(QStringLiteral("Error 730662: Something to do!"));
        return 0;
    }
    return DeleteUnreferenced(masterSet, *row, true);
}

bool CStammDatenFunktionen::DeleteUnusedWorkNames(int* deleted)
{
    std::unique_ptr<dao::Recordset> names = schema::CreateRecordset("CWorkNamesSet");
    names->Open();
    const bool empty = names->IsEOF();
    names->Close();
    if (empty)
        return false;
    const int n = DeleteUnreferenced(*names, *FindRow(12), false);
    if (deleted)
        *deleted += n;
    return true;
}

bool CStammDatenFunktionen::DeleteUnlinkedSpecimens(int* deleted)
{
    ui::WaitCursor wait;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    std::unique_ptr<dao::Recordset> species = schema::CreateRecordset("CSpeciesSet");
    std::unique_ptr<dao::Recordset> specimens = schema::CreateRecordset("CSpecimensSet");
    std::unique_ptr<dao::Recordset> literature = schema::CreateRecordset("CSpecimensLiteratureSet");
    auto closeAll = [&] {
        for (dao::Recordset* s : {species.get(), specimens.get(), literature.get()})
            if (s->IsOpen())
                s->Close();
    };
    db.BeginTrans();
    try {
        species->Open();
        specimens->Open();
        if (species->IsEOF()) {
            closeAll();
            db.Rollback();
            ui::Message(QStringLiteral("Message 298937: In [Species] exits no record.\n"
                                       "This must be an error.\n"
                                       "It is not possible to delete a specimen record in this case.\n"));
            return false;
        }
        if (specimens->IsEOF()) {
            closeAll();
            db.Rollback();
            return false;
        }
        for (; !specimens->IsEOF(); specimens->MoveNext()) {
            const QString number = specimens->GetFieldValue(QStringLiteral("CollectionNumber")).ToText();
            if (number.isEmpty())
                continue;
            const QString quoted = dao::QuoteText(number);
            if (species->FindFirst(QStringLiteral("[CollectionNumber]=") + quoted)
                || species->FindFirst(QStringLiteral("[2ndCollNumber]=") + quoted))
                continue;
            const QString date = specimens->GetFieldValue(QStringLiteral("ChangeDate")).ToText();
            specimens->Delete();
            if (deleted)
                ++*deleted;
            // Its citations go with it.
            const QString filter =
                QStringLiteral("[CollectionNumber]=") + quoted + QStringLiteral(" AND ")
                + (date.isEmpty() ? QStringLiteral("([ChangeDate] IS NULL OR [ChangeDate]='')")
                                  : QStringLiteral("[ChangeDate]=") + dao::QuoteText(date));
            CStammDatenFunktionen::DeleteLiteratureRecords(*literature, filter, 7);
        }
        closeAll();
        db.CommitTrans();
    } catch (...) {
        closeAll();
        db.Rollback();
        throw;
    }
    return true;
}

bool CStammDatenFunktionen::DeleteLiteratureRecords(dao::Recordset& literatureSet,
                                                    const QString& filter, int tableCode)
{
    if (tableCode != 7)
        return false;
    if (literatureSet.IsOpen())
        literatureSet.Close();
    literatureSet.m_strFilter = filter;
    literatureSet.Open();
    bool ok = true;
    for (; !literatureSet.IsEOF(); literatureSet.MoveNext()) {
        const QString code = literatureSet.GetFieldValue(QStringLiteral("LiteratureCode")).ToText();
        try {
            literatureSet.Delete();
        } catch (const dao::Error&) {
            ui::Message(QStringLiteral("Error 497872: Cannot delete record:\n<") + filter
                        + QStringLiteral("\nAND [LiteratureCode]='") + code + QStringLiteral("'>"));
            ok = false;
        }
    }
    literatureSet.Close();
    return ok;
}
