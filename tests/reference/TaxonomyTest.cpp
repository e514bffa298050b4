#include "reference/CodeLists.h"
#include "reference/Taxonomy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace reference;

namespace {

std::size_t DistinctValues(std::span<const TaxonPair> table)
{
    std::set<std::string_view> values;
    for (const TaxonPair& row : table)
        values.insert(row.value);
    return values.size();
}

bool IsKey(std::span<const TaxonPair> table, std::string_view name)
{
    for (const TaxonPair& row : table)
        if (row.key == name)
            return true;
    return false;
}

} // namespace

TEST(Taxonomy, TableSizes)
{
    EXPECT_EQ(GenusFamilyTable().size(), 1899u);
    EXPECT_EQ(DistinctValues(GenusFamilyTable()), 232u);
    EXPECT_EQ(FamilyOrderTable().size(), 245u);
    EXPECT_EQ(DistinctValues(FamilyOrderTable()), 87u);
    EXPECT_EQ(OrderClassTable().size(), 89u);
    EXPECT_EQ(DistinctValues(OrderClassTable()), 11u);
    EXPECT_EQ(ClassPhylumTable().size(), 13u);
    EXPECT_EQ(DistinctValues(ClassPhylumTable()), 11u);
}

TEST(Taxonomy, ExactMatchOnly)
{
    EXPECT_EQ(BuiltInFamilyOfGenus(u"Abies"), "Pinaceae");
    for (const char16_t* name : {u"abies", u"Abies ", u" Abies", u"ABIES", u"", u"Abi\u00e9s"})
        EXPECT_EQ(BuiltInFamilyOfGenus(name), "unknown") << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(BuiltInFamilyOfGenus(u"unknown"), "unknown");
    EXPECT_EQ(BuiltInOrderOfFamily(u"unknown"), "unknown");
    EXPECT_EQ(BuiltInClassOfOrder(u"unknown"), "unknown");
    EXPECT_EQ(PhylumOfClass(u"unknown"), "unknown");
    EXPECT_EQ(BuiltInOrderOfFamily(u""), "unknown");
}

TEST(Taxonomy, EntriesKeptAsWritten)
{
    struct Case { const char16_t* genus; const char* family; };
    const Case genera[] = {
        {u"Balanites", "Balanitaceae"},   {u"Bauhinia", "Caesalpiniaceae"},
        {u"Lobelia", "Campanulaceae"},    {u"Cyphia", "Lobeliaceae"},
        {u"Scopelogena", "Aizoaceae"},    {u"Pechuel-Loeschea", "Asteraceae"},
        {u"Pseudolachnostylis", "Euphorbiaceae"},
        {u"Combretum", "Combretaceae"},   {u"Combrtum", "Combretaceae"},
        {u"Euphorbia", "Euphorbiaceae"},  {u"Euporbia", "Euphorbiaceae"},
        {u"Hypochaeris", "Asteraceae"},   {u"Hypochoeris", "Asteraceae"},
        {u"Zaluzianskia", "Scrophulariaceae"}, {u"Zaluzianskya", "Scrophulariaceae"},
        {u"Anthocleista", "Gentianaceae"}, {u"Anthoclyeista", "Loganiaceae"},
        {u"Thelypteris", "Thelypteridaceae"}, {u"Thelipteris", "Polypodiaceae"},
        {u"Vahlia", "Vahliaceae"},        {u"Vanlia", "Saxifragaceae"},
        {u"Nuxia", "Buddlejaceae"},       {u"Trema", "Celtidaceae"},
        {u"Lanaria", "Lanariaceae"},      {u"Aloe", "Asphodelaceae"},
    };
    for (const Case& c : genera)
        EXPECT_EQ(BuiltInFamilyOfGenus(c.genus), c.family) << c.family;

    // Families that the genus table yields but the family table lacks.
    for (const char16_t* family : {u"Buddlejaceae", u"Celtidaceae", u"Lanariaceae"})
        EXPECT_EQ(BuiltInOrderOfFamily(family), "unknown");

    EXPECT_EQ(BuiltInOrderOfFamily(u"Portulacaceae"), "Caryophyllales");
    EXPECT_EQ(BuiltInClassOfOrder(u"Portulacaceae"), "Magnoliopsida");
    EXPECT_EQ(BuiltInOrderOfFamily(u"Salviniaceae"), "Polypodiales");
    EXPECT_EQ(BuiltInClassOfOrder(u"Salviniaceae"), "Filicopsida");
    EXPECT_EQ(BuiltInOrderOfFamily(u"Mesembryanthemaceae"), "Caryophyllales");

    EXPECT_EQ(BuiltInClassOfOrder(u"Lecanorales"), "Lecanoromycetes");
    EXPECT_EQ(BuiltInClassOfOrder(u"Teloschistales"), "Lecanoromycetes");
    EXPECT_EQ(PhylumOfClass(u"Lecanoromycetes"), "unknown");
    EXPECT_EQ(PhylumOfClass(u"Psilopsida"), "unknown");
    EXPECT_EQ(PhylumOfClass(u"Polypodiopsida"), "Pterophyta");
    EXPECT_EQ(PhylumOfClass(u"Filicopsida"), "Pteridophyta");
    EXPECT_EQ(PhylumOfClass(u"Pteridopsida"), "Pteridophyta");

    // A full chain.
    EXPECT_EQ(PhylumOfClass(BuiltInClassOfOrder(BuiltInOrderOfFamily(BuiltInFamilyOfGenus(u"Abies")))),
              "Pinophyta");
}

TEST(Taxonomy, PhylumTableComplete)
{
    const std::pair<const char*, const char*> rows[] = {
        {"Anthocerotopsida", "Anthocerotophyta"}, {"Bryopsida", "Bryophyta"},
        {"Cycadopsida", "Cycadophyta"},           {"Equisetopsida", "Equisetophyta"},
        {"Filicopsida", "Pteridophyta"},          {"Gnetopsida", "Gnetophyta"},
        {"Hepatopsida", "Hepatophyta"},           {"Liliopsida", "Magnoliophyta"},
        {"Lycopodiopsida", "Lycopodiophyta"},     {"Magnoliopsida", "Magnoliophyta"},
        {"Pinopsida", "Pinophyta"},               {"Polypodiopsida", "Pterophyta"},
        {"Pteridopsida", "Pteridophyta"},
    };
    ASSERT_EQ(ClassPhylumTable().size(), std::size(rows));
    for (const auto& [cls, phylum] : rows)
        EXPECT_EQ(PhylumOfClass(QString(cls)), phylum);
}

TEST(Taxonomy, HowTheTablesMeet)
{
    std::set<std::string_view> genusFamilies;
    for (const TaxonPair& row : GenusFamilyTable())
        genusFamilies.insert(row.value);
    std::set<std::string_view> missing;
    for (std::string_view f : genusFamilies)
        if (!IsKey(FamilyOrderTable(), f))
            missing.insert(f);
    EXPECT_EQ(missing, (std::set<std::string_view>{"Buddlejaceae", "Celtidaceae", "Lanariaceae"}));

    int unused = 0;
    for (const TaxonPair& row : FamilyOrderTable()) {
        unused += genusFamilies.count(row.key) == 0;
        EXPECT_TRUE(IsKey(OrderClassTable(), row.value)) << row.value;
    }
    EXPECT_EQ(unused, 16);

    std::set<std::string_view> classes;
    for (const TaxonPair& row : OrderClassTable())
        classes.insert(row.value);
    for (std::string_view c : {"Cycadopsida", "Polypodiopsida", "Pteridopsida"})
        EXPECT_EQ(classes.count(c), 0u) << c;

    // Every key is one word of ASCII letters (one genus with a hyphen).
    std::size_t longestGenus = 0;
    for (const TaxonPair& row : GenusFamilyTable()) {
        longestGenus = std::max(longestGenus, row.key.size());
        for (char c : row.key)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
                        || (c == '-' && row.key == "Pechuel-Loeschea"))
                << row.key;
    }
    EXPECT_EQ(longestGenus, 18u);
}

TEST(Taxonomy, ClassesOfThePlantClassList)
{
    // Every class of the pick list but Psilopsida has a phylum.
    for (const QStringView cls : CodeListTerms(CodeList::PlantClass)) {
        const bool none = cls == u"Psilopsida" || cls == u"unknown";
        EXPECT_EQ(PhylumOfClass(cls) == u"unknown", none) << cls.toString().toStdString();
    }
}
