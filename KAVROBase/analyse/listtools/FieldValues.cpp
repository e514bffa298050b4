#include "analyse/listtools/FieldValues.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "analyse/statistics/DiversityIndices.h"
#include "analyse/listtools/ReleveCounts.h"
#include "schema/ReleveStructureSet.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"
#include "schema/TaxaSet.h"

#include <optional>
#include <vector>

namespace {

const QString kAll = QStringLiteral("all");

struct IndexGroup {
    const char* name;
    const char* column;         // nullptr for "all"
    const char* values;         // codes separated by ','
};

const IndexGroup kGroups[] = {
    {"all", nullptr, nullptr},
    {"Duration: annual", "Duration", "annual"},
    {"Duration: perennial", "Duration", "perennial"},
    {"Life form: Phanerophyte", "LifeForm", "Pnan,Pnan/T,Pmic,Pmes,Pmac"},
    {"Life form: Chamaephyte", "LifeForm", "Csub,Cnan,Cmic,Cmes,Cmac,Cmes/Hper"},
    {"Life form: Geophyte", "LifeForm", "G,G/Hper"},
    {"Life form: Hemicryptophyte", "LifeForm", "H,Hper,Hper/G,Hper/T"},
    {"Life form: Therophyte", "LifeForm", "T"},
    {"Life form: Therophyte perennial", "LifeForm", "T/Cmes,T/Cmic,T/Cnan,T/H,T/Hper"},
    {"Life form: Herb", "LifeForm", "G,G/Hper,H,Hper,Hper/G,Hper/T,T,T/Cmes,T/Cmic,T/Cnan,T/H,T/Hper"},
    {"Life form: Woody", "LifeForm", "Pnan,Pnan/T,Pmic,Pmes,Pmac,Csub,Cnan,Cmic,Cmes,Cmac,Cmes/Hper"},
    {"Life form: diverse", "LifeForm", "Par,Semipar,Epi,L,Lich,Fungus,Moss,Bryo,Myco,Hydr"},
};

const IndexGroup* FindGroup(const QString& name)
{
    for (const IndexGroup& g : kGroups)
        if (name == QLatin1String(g.name))
            return &g;
    return nullptr;
}

// "([Column]='a' OR [Column]='b')"
QString GroupCriterion(const IndexGroup& group)
{
    QStringList terms;
    for (const QString& code : QString::fromLatin1(group.values).split(u','))
        terms << QStringLiteral("[%1]=").arg(QLatin1String(group.column)) + dao::QuoteText(code);
    return QStringLiteral("(") + terms.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

struct ReleveKey {
    QString plotNumber;
    QString date;
};

// The plot number and date of the first relevé with the number; none when there is no
// such relevé.
std::optional<ReleveKey> LookUpReleve(const QString& releveNumber)
{
    CRelevesSet set;
    set.m_strFilter = QStringLiteral("[ReleveNumber]=") + dao::QuoteText(releveNumber);
    set.Open();
    std::optional<ReleveKey> key;
    if (!set.IsEOF())
        key = ReleveKey{set.m_PlotNumber, set.m_Date};
    set.Close();
    return key;
}

// The criterion on the species records of the relevé; empty when the relevé has no plot
// number (the criterion service has said so), so that it has no species records.
QString SpeciesCriterion(const ReleveKey& key)
{
    const QString criterion =
        CCommonFunctions::PlotNumberDateCriterion(key.plotNumber, key.date, QStringLiteral("[Date]"));
    return criterion == CCommonFunctions::kErrorCase ? QString() : criterion;
}

enum class Measure { Cover, Abundance };
enum class Index { Shannon, Simpson, Evenness };

// The species values of the relevé's records that fall into the group.
std::vector<double> SpeciesValues(const ReleveKey& key, Measure measure, const QString& group)
{
    std::vector<double> values;
    const QString criterion = SpeciesCriterion(key);
    if (criterion.isEmpty())
        return values;
    const QString column = measure == Measure::Cover ? QStringLiteral("[Birdview]") : QStringLiteral("[Abundance]");
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    dao::Recordset set(&db);
    set.Open(dao::dbOpenDynaset, QStringLiteral("SELECT [SpeciesName],") + column
                 + QStringLiteral(" FROM [Species] WHERE ") + criterion,
             dao::dbReadOnly);
    for (; !set.IsEOF(); set.MoveNext()) {
        if (group != kAll) {
            const dao::Value name = set.GetFieldValue(0);
            const QString species = name.GetKind() == dao::Value::Kind::Text
                                        ? name.ToText() : QStringLiteral("unspecified");
            if (!SpeciesBelongsToIndexGroup(species, false, group))
                continue;
        }
        const dao::Value v = set.GetFieldValue(1);
        if (measure == Measure::Cover)
            values.push_back(v.ToDouble());
        else
            values.push_back(v.GetKind() == dao::Value::Kind::Text
                                 ? double(num::LeadingLong(v.ToText())) : 0.0);
    }
    set.Close();
    db.Close();
    return values;
}

QString IndexOfReleve(const QString& releveNumber, const QString& group, Measure measure, Index index)
{
    const std::optional<ReleveKey> key = LookUpReleve(releveNumber);
    if (!key)
        return QString();
    const std::vector<double> values = SpeciesValues(*key, measure, group);
    double result = 0.0;
    switch (index) {
    case Index::Shannon: result = ShannonIndex(values, kShannonBaseE); break;
    case Index::Simpson: result = SimpsonIndex(values); break;
    case Index::Evenness: result = EvennessIndex(values); break;
    }
    return result < 0.0 ? QStringLiteral("-") : num::Format("%f", result);
}

QString RichnessOfReleve(const QString& releveNumber, const QString& group, bool identified)
{
    const std::optional<ReleveKey> key = LookUpReleve(releveNumber);
    if (!key)
        return QStringLiteral("-");
    const QString criterion = SpeciesCriterion(*key);
    if (criterion.isEmpty())
        return QStringLiteral("0");
    CSpeciesSet set;
    set.m_strFilter = criterion;
    set.Open();
    long count = 0;
    if (!identified && group == kAll) {
        count = set.GetRecordCount();
    } else {
        for (; !set.IsEOF(); set.MoveNext())
            if (SpeciesBelongsToIndexGroup(set.m_SpeciesName, identified, group))
                ++count;
    }
    set.Close();
    return num::Format("%d", int(count));
}

} // namespace

QStringList IndexGroupNames()
{
    QStringList names;
    for (const IndexGroup& g : kGroups)
        names << QString::fromUtf8(g.name);
    return names;
}

QStringList ComputedReleveFieldCaptions()
{
    return {QStringLiteral("Cover total (Relevé)"),       QStringLiteral("Addition of cover"),
            QStringLiteral("Species richness (total)"),    QStringLiteral("Species richness (identified)"),
            QStringLiteral("Genera richness"),             QStringLiteral("Families richness"),
            QStringLiteral("Shannon index (cover)"),       QStringLiteral("Shannon index (abundance)"),
            QStringLiteral("Simpson index (cover)"),       QStringLiteral("Simpson index (abundance)"),
            QStringLiteral("Evenness index (cover)"),      QStringLiteral("Evenness index (abundance)")};
}

QString GetTotalCoverOfReleve(const QString& releveNumber)
{
    CReleveStructureSet set;
    set.m_strFilter = QStringLiteral("[ReleveNumber]=") + dao::QuoteText(releveNumber)
                      + QStringLiteral(" AND [VegetationClass]='Total Cover' AND [LayerCode]='Birdview'");
    set.Open();
    QString value;
    if (!set.IsEOF())
        value = set.m_Value;
    set.Close();
    return value;
}

double SumSpeciesCoverOfReleve(const QString& plotNumber, const QString& date)
{
    const QString criterion = SpeciesCriterion(ReleveKey{plotNumber, date});
    if (criterion.isEmpty())
        return -1.0;
    CSpeciesSet set;
    set.m_strFilter = criterion;
    set.Open();
    if (set.IsEOF()) {
        set.Close();
        return -1.0;
    }
    double sum = 0.0;
    for (; !set.IsEOF(); set.MoveNext())
        sum += set.m_Birdview;
    set.Close();
    return sum;
}

QString TotalRichnessOfReleve(const QString& releveNumber, const QString& group)
{
    return RichnessOfReleve(releveNumber, group, false);
}

QString IdentifiedRichnessOfReleve(const QString& releveNumber, const QString& group)
{
    return RichnessOfReleve(releveNumber, group, true);
}

QString GeneraRichnessOfReleve(const QString& releveNumber)
{
    const std::optional<ReleveKey> key = LookUpReleve(releveNumber);
    if (!key)
        return QStringLiteral("-");
    return releve_counts::CountGeneraOfReleve(key->plotNumber, key->date);
}

QString FamiliesRichnessOfReleve(const QString& releveNumber)
{
    const std::optional<ReleveKey> key = LookUpReleve(releveNumber);
    if (!key)
        return QStringLiteral("-");
    return releve_counts::CountFamiliesOfReleve(key->plotNumber, key->date);
}

QString ShannonByCoverOfReleve(const QString& releveNumber, const QString& group)
{
    return IndexOfReleve(releveNumber, group, Measure::Cover, Index::Shannon);
}

QString ShannonByAbundanceOfReleve(const QString& releveNumber, const QString& group)
{
    return IndexOfReleve(releveNumber, group, Measure::Abundance, Index::Shannon);
}

QString SimpsonByCoverOfReleve(const QString& releveNumber, const QString& group)
{
    return IndexOfReleve(releveNumber, group, Measure::Cover, Index::Simpson);
}

QString SimpsonByAbundanceOfReleve(const QString& releveNumber, const QString& group)
{
    return IndexOfReleve(releveNumber, group, Measure::Abundance, Index::Simpson);
}

QString EvennessByCoverOfReleve(const QString& releveNumber, const QString& group)
{
    return IndexOfReleve(releveNumber, group, Measure::Cover, Index::Evenness);
}

QString EvennessByAbundanceOfReleve(const QString& releveNumber, const QString& group)
{
    return IndexOfReleve(releveNumber, group, Measure::Abundance, Index::Evenness);
}

bool SpeciesBelongsToIndexGroup(const QString& speciesName, bool excludePseudoSpecies, const QString& group)
{
    QString criterion = QStringLiteral("[SpeciesName]=") + dao::QuoteText(speciesName);
    if (excludePseudoSpecies)
        criterion += QStringLiteral(" AND NOT ([AuthorEpithet]='Pseudo-Species' OR [AuthorEpithet]='' "
                                    "OR [AuthorEpithet] IS NULL)");
    const IndexGroup* g = FindGroup(group);
    if (!g) {
        ui::Message(QStringLiteral("Error 795364: Parameter not valid."), ui::Buttons::Ok,
                    ui::Icon::Warning);
        return false;
    }
    if (g->column)
        criterion += QStringLiteral(" AND ") + GroupCriterion(*g);
    CTaxaSet set;
    set.m_strFilter = criterion;
    set.Open();
    const bool found = !set.IsEOF();
    set.Close();
    return found;
}

bool ComputedReleveFieldValue(const QString& caption, const QString& releveNumber,
                              const QString& plotNumber, const QString& date,
                              const QString& group, QString& text)
{
    QString field = caption;
    if (field.startsWith(QStringLiteral("Releves.")))
        field = field.mid(8);
    using Helper = QString (*)(const QString&, const QString&);
    static const struct {
        const char* caption;
        Helper helper;
    } kGrouped[] = {
        {"Species richness (total)", TotalRichnessOfReleve},
        {"Species richness (identified)", IdentifiedRichnessOfReleve},
        {"Shannon index (cover)", ShannonByCoverOfReleve},
        {"Shannon index (abundance)", ShannonByAbundanceOfReleve},
        {"Simpson index (cover)", SimpsonByCoverOfReleve},
        {"Simpson index (abundance)", SimpsonByAbundanceOfReleve},
        {"Evenness index (cover)", EvennessByCoverOfReleve},
        {"Evenness index (abundance)", EvennessByAbundanceOfReleve},
    };
    for (const auto& entry : kGrouped) {
        if (field == QLatin1String(entry.caption)) {
            text = entry.helper(releveNumber, group);
            return true;
        }
    }
    if (field == QStringLiteral("Cover total (Relevé)"))
        text = GetTotalCoverOfReleve(releveNumber);
    else if (field == QStringLiteral("Addition of cover"))
        text = num::Format("%0.2f", SumSpeciesCoverOfReleve(plotNumber, date));
    else if (field == QStringLiteral("Genera richness"))
        text = GeneraRichnessOfReleve(releveNumber);
    else if (field == QStringLiteral("Families richness"))
        text = FamiliesRichnessOfReleve(releveNumber);
    else
        return false;
    return true;
}
