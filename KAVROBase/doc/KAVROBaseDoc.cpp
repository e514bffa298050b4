/*
 * Connects each table flag of the document with a guard for unsaved changes, built in the
 * constructor from a row of kFlagRows and the record set at the same index. Flag and SetFlag work
 * through these guards, while the species field-name flag is a plain bool beside them, which the
 * overrides for clearing and for the message take into account. The enum, kFlagRows and the
 * constructor's list must therefore keep one common order. The record sets are members of the
 * document and are closed together, both when the document closes and when it is destroyed.
 */
#include "KAVROBaseDoc.h"

#include "framework/View.h"

namespace {

// One row for each table flag. The row's position is the flag's number, so a row may be moved or
// inserted only together with the enum and the list in the constructor.
struct FlagRow {
    const char* table;
    const char* caption;
    const char* formView;
};

// Flags 0 to 33: the table, its text in the message and the form view that shows it.
const FlagRow kFlagRows[CKAVROBaseDoc::kTableFlagCount] = {
    {"Plots", "[Plots]", "CPlotsFormView"},
    {"Releves", "[Releves]", "CRelevesFormView"},
    {"Species", "[Species]", "CSpeciesFormView"},
    {"Individuals", "[Individuals]", "CIndividualsFormView"},
    {"Habitats", "[Habitats]", "CHabitatsFormView"},
    {"LandUses", "[Land uses]", "CLandUsesFormView"},
    {"Specimens", "[Specimens]", "CSpecimensFormView"},
    {"Taxa", "[Taxa]", "CTaxaFormView"},
    {"Synonyms", "[Synonyms]", "CSynonymsFormView"},
    {"Photographs", "[Photographs]", "CPhotographsFormView"},
    {"WorkNames", "[Worknames]", "CWorkNamesFormView"},
    {"LowerPlants", "[Lower plants]", "CLowerPlantsFormView"},
    {"Animals", "[Animals]", "CAnimalsFormView"},
    {"ResponsiblePersons", "[Responsible persons]", "CDefTermsFormView"},
    {"Fieldbooks", "[Field books]", "CDefTermsFormView"},
    {"Countries", "[Countries]", "CDefTermsFormView"},
    {"AdministrationUnits", "[Administration units]", "CDefTermsFormView"},
    {"TypesOfPlots", "[Types of plots]", "CDefTermsFormView"},
    {"Landscapes", "[Landscapes]", "CDefTermsFormView"},
    {"LndscpElements", "[Landscape elements]", "CDefTermsExtFormView"},
    {"SmallscaleElements", "[Smallscale elements]", "CDefTermsExtFormView"},
    {"SlopeElements", "[Slope elements]", "CDefTermsExtFormView"},
    {"Families", "[Families]", "CDefTermsFormView"},
    {"Genera", "[Genera and families]", "CDefTermsFormView"},
    {"Literature", "[Literature]", "CDefTermsFormView"},
    {"Endemism", "[Endemism]", "CDefTermsFormView"},
    {"Distributions", "[Distributions]", "CDefTermsFormView"},
    {"Substitutes", "[Substitutes]", "CDefTermsFormView"},
    {"PlantFormations", "[Plant formations]", "CDefTermsFormView"},
    {"SpecVegPatterns", "[Special vegetation patterns]", "CDefTermsFormView"},
    {"Orders", "[Orders]", "CDefTermsFormView"},
    {"Observatories", "[Observatories]", "CDefTermsFormView"},
    {"Authors", "[Authors]", "CDefTermsFormView"},
    {"Colours", "[Colours]", "CDefTermsFormView"},
};

} // namespace

// Index k has to mean the same table in three places: flag 4 is kHabitats, kFlagRows[4] is
// "Habitats" and sets[4] is m_HabitatsSet. A wrong order would compile and tie a flag to another
// table's set.
CKAVROBaseDoc::CKAVROBaseDoc()
{
    // The record set each table guard protects; the relevé structure has no form view.
    const dao::Recordset* sets[kTableFlagCount] = {
        &m_PlotsSet, &m_RelevesSet, &m_SpeciesSet, &m_IndividualsSet, &m_HabitatsSet,
        &m_LandUsesSet, &m_SpecimensSet, &m_TaxaSet, &m_SynonymsSet, &m_PhotographsSet,
        &m_WorkNamesSet, &m_LowerPlantsSet, &m_AnimalsSet, &m_ResponsiblePersonsSet,
        &m_FieldbooksSet, &m_CountriesSet, &m_AdministrationUnitsSet, &m_TypesOfPlotsSet,
        &m_LandscapesSet, &m_LndscpElementsSet, &m_SmallscaleElementsSet, &m_SlopeElementsSet,
        &m_FamiliesSet, &m_GeneraSet, &m_LiteratureSet, &m_EndemismSet, &m_DistributionsSet,
        &m_SubstitutesSet, &m_PlantFormationsSet, &m_SpecVegPatternsSet, &m_OrdersSet,
        &m_ObservatoriesSet, &m_AuthorsSet, &m_ColoursSet,
    };
    for (int k = 0; k < kTableFlagCount; ++k) {
        // The lambda outlives this loop, so it captures its own copy of the class name. The test
        // also accepts derived views, and it does not tell tables apart that share a form view,
        // such as Fieldbooks and Countries with CDefTermsFormView.
        const QByteArray formView = kFlagRows[k].formView;
        m_flagGuards.push_back(&AddTableGuard(
            QString::fromLatin1(kFlagRows[k].table), QString::fromLatin1(kFlagRows[k].caption),
            [formView](const CView* v) { return v && v->inherits(formView.constData()); },
            sets[k]));
    }
}

CKAVROBaseDoc::~CKAVROBaseDoc()
{
    // Covers a document destroyed without OnCloseDocument; after a normal close it finds no open
    // set and does nothing.
    CloseRecordsets();
}

bool CKAVROBaseDoc::Flag(int k) const
{
    // Flag 34 has to be caught first: m_flagGuards ends at index 33, and at() throws
    // std::out_of_range beyond it.
    if (k == kSpeciesFieldName)
        return m_speciesFieldNameChanged;
    return m_flagGuards.at(k)->IsModified();
}

void CKAVROBaseDoc::SetFlag(int k, bool on)
{
    // The same split as in Flag, so that a value set here is read back from the same place.
    if (k == kSpeciesFieldName)
        m_speciesFieldNameChanged = on;
    else
        m_flagGuards.at(k)->SetModified(on);
}

void CKAVROBaseDoc::ClearUnsavedChanges()
{
    CDocument::ClearUnsavedChanges();
    // This flag belongs to no table guard, so it is reset separately.
    m_speciesFieldNameChanged = false;
}

QString CKAVROBaseDoc::UnsavedChangesMessage(const CTableGuard& guard) const
{
    // The guard is recognized by its address. The special text replaces the general one just for
    // the species table and while the field-name flag is set.
    if (&guard == m_flagGuards[kSpecies] && m_speciesFieldNameChanged)
        return "The content of the field 'Field name' in the form [Species] has been changed.\n"
               "KAVROBase takes the 'Species name' as 'Field name' automatically\n"
               "if the field is empty for the matter of data consistency.\n"
               "Please, execute the menue item <To Do><Fill all empty field names>\n"
               "to avoid this message furthermore.";
    return CDocument::UnsavedChangesMessage(guard);
}

void CKAVROBaseDoc::OnCloseDocument()
{
    // No connection outlives the document's last view: the database commands copy and
    // rename the file right after closing everything.
    CloseRecordsets();
}

void CKAVROBaseDoc::CloseRecordsets()
{
    // Sets that are not open are skipped, which makes repeated calls harmless.
    for (dao::Recordset* set : Recordsets())
        if (set->IsOpen())
            set->Close();
}

std::vector<dao::Recordset*> CKAVROBaseDoc::Recordsets()
{
    // This list also holds m_ReleveStructureSet, so its positions are not flag numbers:
    // m_SpeciesSet stands at 3 here, while kSpecies is 2. A record set added to the class has to
    // be added here too, or CloseRecordsets will leave it open. The pointers are valid as long as
    // the document lives.
    return {&m_PlotsSet, &m_RelevesSet, &m_ReleveStructureSet, &m_SpeciesSet,
            &m_IndividualsSet, &m_HabitatsSet, &m_LandUsesSet, &m_SpecimensSet, &m_TaxaSet,
            &m_SynonymsSet, &m_PhotographsSet, &m_WorkNamesSet, &m_LowerPlantsSet,
            &m_AnimalsSet, &m_ResponsiblePersonsSet, &m_FieldbooksSet, &m_CountriesSet,
            &m_AdministrationUnitsSet, &m_TypesOfPlotsSet, &m_LandscapesSet,
            &m_LndscpElementsSet, &m_SmallscaleElementsSet, &m_SlopeElementsSet,
            &m_FamiliesSet, &m_GeneraSet, &m_LiteratureSet, &m_EndemismSet,
            &m_DistributionsSet, &m_SubstitutesSet, &m_PlantFormationsSet,
            &m_SpecVegPatternsSet, &m_OrdersSet, &m_ObservatoriesSet, &m_AuthorsSet,
            &m_ColoursSet};
}
