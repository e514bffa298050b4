// Master-data look-ups: pick lists of defined terms, the class of an order, the family of
// a genus, the order of a family, observatory names and plot sizes, fields by caption,
// parallel record sets and the stepping through literature and distribution sub-records.
#include "services/StammDatenFunktionen.h"

#include "dao/Database.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <cstring>

namespace {

struct TermListRow {
    const char* className;
    const char* keyColumn;
    bool addUnknown;
};

constexpr TermListRow kTermLists[] = {
    {"CFieldbooksSet", "[Fieldbook]", false},
    {"CAdministrationUnitsSet", "[AdministrationUnit]", false},
    {"CPlotsSet", "[PlotNumber]", false},
    {"CResponsiblePersonsSet", "[ResponsiblePerson]", false},
    {"CTypesOfPlotsSet", "[TypeOfPlot]", false},
    {"CCountriesSet", "[Country]", false},
    {"CObservatoriesSet", "[ObservatoryID]", true},
    {"CLandscapesSet", "[EnglishTerm]", true},
    {"CLndscpElementsSet", "[EnglishTerm]", true},
    {"CSmallscaleElementsSet", "[EnglishTerm]", true},
    {"CSlopeElementsSet", "[EnglishTerm]", true},
    {"CWorkNamesSet", "[SpeciesName]", false},
    {"CTaxaSet", "[SpeciesName]", false},
    {"CFamiliesSet", "[Family]", false},
    {"CGeneraSet", "[Genus]", false},
    {"CLiteratureSet", "[LiteratureCode]", false},
    {"CEndemismSet", "[Endemism]", false},
    {"CDistributionsSet", "[DistributionCode]", false},
    {"CRelevesSet", "[ReleveNumber]", false},
    {"CPlantFormationsSet", "[PlantFormation]", false},
    {"CSpecVegPatternsSet", "[SpecVegPattern]", false},
    {"COrdersSet", "[Order]", false},
    {"CAuthorsSet", "[Author]", false},
    {"CColoursSet", "[ColourTerm]", false},
};

void EmptyCombo(QComboBox* combo)
{
    if (!combo)
        return;
    while (combo->count() > 0)
        combo->removeItem(0);
}

// One value of the first record whose column equals the argument, or the fallback.
QString LookUp(const char* className, const QString& searched, const QString& value,
               const QString& result, const QString& fallback, bool testRecords)
{
    QString answer = fallback;
    std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(className);
    if (!set)
        return answer;
    set->Open();
    if (!testRecords || !(set->IsBOF() && set->IsEOF())) {
        if (set->FindFirst(searched + QStringLiteral("=") + dao::QuoteText(value)))
            answer = set->GetFieldValue(result).ToText();
    }
    set->Close();
    return answer;
}

} // namespace

void CStammDatenFunktionen::FillComboWithTerms(QComboBox* combo, dao::Recordset* set, const QString& topic)
{
    EmptyCombo(combo);
    set->m_strFilter.clear();
    const TermListRow* row = nullptr;
    for (const TermListRow& r : kTermLists) {
        if (std::strcmp(r.className, set->ClassName()) == 0) {
            row = &r;
            break;
        }
    }
    if (!row) {
        ui::Message(QStringLiteral("Error 377821: something to do"));
        return;
    }
    if (std::strcmp(row->className, "CLndscpElementsSet") == 0 && !topic.isEmpty()
        && topic != QLatin1String("All"))
        set->m_strFilter = QStringLiteral("[Topic]=") + dao::QuoteText(topic);
    const QString key = QString::fromLatin1(row->keyColumn);
    set->m_strSort = key;
    set->Requery();
    if (!(set->IsBOF() && set->IsEOF())) {
        for (set->MoveFirst(); !set->IsEOF(); set->MoveNext()) {
            const QString term = set->GetFieldValue(key).ToText();
            if (!term.isEmpty() && combo)
                combo->addItem(term);
        }
    }
    if (row->addUnknown && combo
        && combo->findText(QStringLiteral("unknown"), Qt::MatchStartsWith) < 0)
        combo->addItem(QStringLiteral("unknown"));
}

QString CStammDatenFunktionen::ClassOfOrder(const QString& order)
{
    if (order.isEmpty())
        return QStringLiteral("unknown");
    return LookUp("COrdersSet", QStringLiteral("[Order]"), order, QStringLiteral("[Class]"),
                  QStringLiteral("unknown"), true);
}

QString CStammDatenFunktionen::FamilyOfGenus(const QString& genus)
{
    if (genus.isEmpty())
        return QStringLiteral("unknown");
    return LookUp("CGeneraSet", QStringLiteral("[Genus]"), genus, QStringLiteral("[Family]"),
                  QStringLiteral("unknown"), true);
}

QString CStammDatenFunktionen::OrderOfFamily(const QString& family)
{
    if (family.isEmpty())
        return QStringLiteral("unknown");
    return LookUp("CFamiliesSet", QStringLiteral("[Family]"), family, QStringLiteral("[Order]"),
                  QStringLiteral("unknown"), true);
}

QString CStammDatenFunktionen::ObservatoryName(const QString& observatoryId)
{
    return LookUp("CObservatoriesSet", QStringLiteral("[ObservatoryID]"), observatoryId,
                  QStringLiteral("[ObservatoryName]"), QStringLiteral("-"), true);
}

QString CStammDatenFunktionen::ObservatoryNameOrError(const QString& observatoryId)
{
    return LookUp("CObservatoriesSet", QStringLiteral("[ObservatoryID]"), observatoryId,
                  QStringLiteral("[ObservatoryName]"), kErrorCase, false);
}

bool CStammDatenFunktionen::ListPlotSizesOfObservatory(const QString& observatoryId, QComboBox* combo)
{
    EmptyCombo(combo);
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    dao::Recordset sizes(&db);
    sizes.Open(dao::dbOpenDynaset,
               QStringLiteral("SELECT DISTINCT [PlotSize] FROM [Plots] WHERE [KavObs]=")
                   + dao::QuoteText(observatoryId) + QStringLiteral(" ORDER BY [PlotSize]"),
               dao::dbReadOnly);
    if (sizes.IsBOF() && sizes.IsEOF()) {
        sizes.Close();
        db.Close();
        ui::Message(QStringLiteral("There isn't any plot with the specific observatory ID >") + observatoryId
                    + QStringLiteral("< in view [Plots]."));
        return false;
    }
    for (; !sizes.IsEOF(); sizes.MoveNext()) {
        if (combo)
            combo->addItem(num::Format("%g", sizes.GetFieldValue(0).ToDouble()));
    }
    sizes.Close();
    db.Close();
    return true;
}

int CStammDatenFunktionen::FindFieldInCatalog(QString tableName, const QString& caption, QString& fieldName,
                                              int& typeClass)
{
    static const char* const kTables[] = {
        "Plots", "Species", "Releves", "Individuals", "Habitats", "LandUses", "Specimens",
        "Synonyms", "Taxa", "Photographs", "Genera", "Families", "Observatories", "Distributions",
        "ResponsiblePersons", "Fieldbooks", "Countries", "AdministrationUnits", "TypesOfPlots",
        "Landscapes", "LndscpElements", "SmallscaleElements", "SlopeElements", "Orders",
        "Literature", "Authors", "Colours", "Endemism", "Substitutes", "PlantFormations",
        "SpecVegPatterns", "WorkNames", "LowerPlants", "Animals"};
    tableName.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    bool known = false;
    for (const char* t : kTables)
        known = known || tableName == QLatin1String(t);
    if (!known) {
        ui::Message(QStringLiteral("Error 439278: something to do!"));
        return -1;
    }
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogByTable(tableName, catalog, 0);
    for (int r = 0; r < rows; ++r) {
        if (catalog.GetCellText(r, 0) == caption) {
            fieldName = catalog.GetCellText(r, 1);
            typeClass = catalog.GetCellLong(r, 11);
            return r;
        }
    }
    return -1;
}

std::unique_ptr<dao::Recordset> CStammDatenFunktionen::CreateParallelRecordset(const dao::Recordset& set)
{
    static const char* const kClasses[] = {
        "CPlotsSet", "CRelevesSet", "CSpeciesSet", "CIndividualsSet", "CHabitatsSet", "CLandUsesSet",
        "CSpecimensSet", "CTaxaSet", "CSynonymsSet", "CPhotographsSet", "CWorkNamesSet",
        "CResponsiblePersonsSet", "CFieldbooksSet", "CCountriesSet", "CAdministrationUnitsSet",
        "CTypesOfPlotsSet", "CObservatoriesSet", "CLandscapesSet", "CLndscpElementsSet",
        "CSmallscaleElementsSet", "CSlopeElementsSet", "COrdersSet", "CFamiliesSet", "CGeneraSet",
        "CLiteratureSet", "CAuthorsSet", "CEndemismSet", "CDistributionsSet", "CSubstitutesSet",
        "CPlantFormationsSet", "CSpecVegPatternsSet", "CLowerPlantsSet", "CAnimalsSet"};
    for (const char* c : kClasses) {
        if (std::strcmp(c, set.ClassName()) == 0) {
            if (std::unique_ptr<dao::Recordset> parallel = schema::CreateRecordset(c))
                return parallel;
            break;
        }
    }
    ui::Message(QStringLiteral("Error 647310: For this set a parallel set couldn't be created."));
    return nullptr;
}

namespace {

struct SubRecordKind {
    const char* className;
    const char* codeColumn;
    const char* textColumn;
};

constexpr SubRecordKind kSubRecords[] = {
    {"CTaxaLiteratureSet", "[LiteratureCode]", "[LiteratureText]"},
    {"CTaxaDistributionsSet", "[DistributionCode]", "[DistributionText]"},
    {"CSpecimensLiteratureSet", "[LiteratureCode]", "[LiteratureText]"},
    {"CSynonymsLiteratureSet", "[LiteratureCode]", "[LiteratureText]"},
};

// The walk through the sub-records of one main record, with the term set that names the
// codes. A missing code ends the walk with its place's message; what was written before
// it stays.
class SubRecordWalk {
public:
    SubRecordWalk(const SubRecordKind& kind, dao::Recordset& sub, dao::Recordset& terms)
        : m_code(QString::fromLatin1(kind.codeColumn)), m_text(QString::fromLatin1(kind.textColumn)),
          m_sub(sub), m_terms(terms)
    {
    }

    QString CodeHere() const { return m_sub.GetFieldValue(m_code).ToText(); }
    QString PagesHere() const { return m_sub.GetFieldValue(QStringLiteral("[Pages]")).ToText(); }
    bool FindCode(const QString& code) { return m_sub.FindFirst(m_code + QStringLiteral("=") + dao::QuoteText(code)); }

    // The text of a code; false after the message of the place.
    bool TextOf(const QString& code, QString& text, const char* place)
    {
        if (m_terms.FindFirst(m_code + QStringLiteral("=") + dao::QuoteText(code))) {
            text = m_terms.GetFieldValue(m_text).ToText();
            return true;
        }
        ui::Message(QStringLiteral("Error ") + QLatin1String(place) + QStringLiteral(": Invalid code: ") + u'\n'
                    + code);
        return false;
    }

    void CloseBoth()
    {
        if (m_terms.IsOpen())
            m_terms.Close();
        if (m_sub.IsOpen())
            m_sub.Close();
    }

private:
    QString m_code;
    QString m_text;
    dao::Recordset& m_sub;
    dao::Recordset& m_terms;
};

} // namespace

bool CStammDatenFunktionen::ShowSubRecord(int step, const QString& firstKey, const QString& secondKey,
                                          QString& code, QString& text, QString& previousText,
                                          QString& nextText, QString* pages, QComboBox* combo,
                                          dao::Recordset& subSet, dao::Recordset& termSet)
{
    const SubRecordKind* kind = nullptr;
    for (const SubRecordKind& k : kSubRecords) {
        if (std::strcmp(k.className, subSet.ClassName()) == 0) {
            kind = &k;
            break;
        }
    }
    if (!kind) {
        ui::Message(QStringLiteral("Error 203390: something to do!"));
        return false;
    }
    if (code.isEmpty()) {
        ui::Message(QStringLiteral("Error 345489: something wrong!"));
        return false;
    }
    QString criterion;
    if (std::strcmp(kind->className, "CSpecimensLiteratureSet") == 0)
        criterion = QStringLiteral("[CollectionNumber]=") + dao::QuoteText(firstKey)
                    + QStringLiteral(" AND [ChangeDate]=") + dao::QuoteText(secondKey);
    else if (std::strcmp(kind->className, "CSynonymsLiteratureSet") == 0)
        criterion = QStringLiteral("[SpeciesSynonym]=") + dao::QuoteText(firstKey);
    else
        criterion = QStringLiteral("[SpeciesName]=") + dao::QuoteText(firstKey);
    subSet.m_strFilter = criterion;
    subSet.m_strSort = QString::fromLatin1(kind->codeColumn);
    subSet.Open();

    SubRecordWalk walk(*kind, subSet, termSet);
    const bool empty = subSet.IsBOF() && subSet.IsEOF();
    if (!empty && (step == 1 || step == -1) && !walk.FindCode(code)) {
        ui::Message(QStringLiteral("Error 345490: something wrong!"));
        subSet.Close();
        return false;
    }
    termSet.Open();
    const bool pagesWanted = pages && std::strcmp(kind->className, "CTaxaDistributionsSet") != 0;

    if (!empty && step == 1) {
        subSet.MoveNext();
        if (subSet.IsEOF()) {
            walk.CloseBoth();
            return false;
        }
        previousText = text;
        code = walk.CodeHere();
        if (pagesWanted)
            *pages = walk.PagesHere();
        if (!walk.TextOf(code, text, "491737")) {
            walk.CloseBoth();
            return false;
        }
        subSet.MoveNext();
        if (subSet.IsEOF()) {
            nextText.clear();
        } else if (!walk.TextOf(walk.CodeHere(), nextText, "491745")) {
            walk.CloseBoth();
            return false;
        }
    } else if (!empty && step == -1) {
        subSet.MovePrev();
        if (subSet.IsBOF()) {
            walk.CloseBoth();
            return false;
        }
        nextText = text;
        code = walk.CodeHere();
        if (pagesWanted)
            *pages = walk.PagesHere();
        if (!walk.TextOf(code, text, "492737")) {
            walk.CloseBoth();
            return false;
        }
        subSet.MovePrev();
        if (subSet.IsBOF()) {
            previousText.clear();
        } else if (!walk.TextOf(walk.CodeHere(), previousText, "501745")) {
            walk.CloseBoth();
            return false;
        }
    } else if (empty || step == 0) {
        if (!empty && walk.FindCode(code)) {
            subSet.MovePrev();
            if (subSet.IsBOF()) {
                previousText.clear();
            } else if (!walk.TextOf(walk.CodeHere(), previousText, "492837")) {
                walk.CloseBoth();
                return false;
            }
            walk.FindCode(code);
            if (pagesWanted)
                *pages = walk.PagesHere();
            if (!walk.TextOf(code, text, "492937")) {
                walk.CloseBoth();
                return false;
            }
            subSet.MoveNext();
            if (subSet.IsEOF()) {
                nextText.clear();
            } else if (!walk.TextOf(walk.CodeHere(), nextText, "501755")) {
                walk.CloseBoth();
                return false;
            }
        } else {
            previousText.clear();
            nextText.clear();
            if (code != QLatin1String("unknown") && !walk.TextOf(code, text, "492537")) {
                walk.CloseBoth();
                return false;
            }
        }
    }

    walk.CloseBoth();
    if (combo) {
        int index = combo->findText(code, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            index = combo->findText(QStringLiteral("unknown"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0 && combo->count() > 0)
            index = 0;
        combo->setCurrentIndex(index);
    }
    return true;
}
