#include "reference/PreparedRecords.h"
#include "reference/Taxonomy.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace reference;

namespace {

QStringList Walk(QString (*list)(int))
{
    QStringList entries;
    for (int i = 0;; ++i) {
        const QString entry = list(i);
        if (entry == "ErrorCaseError")
            return entries;
        entries.append(entry);
    }
}

} // namespace

TEST(PreparedRecords, IndexListsEndWithTheErrorMark)
{
    struct Case { QString (*list)(int); qsizetype size; };
    const Case cases[] = {
        {PreparedOrderByIndex, 85},           {PreparedFamilyByIndex, 224},
        {PreparedGenusByIndex, 1848},         {PreparedPlantFormationByIndex, 24},
        {PreparedSpecVegPatternByIndex, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Walk(c.list).size(), c.size);
        EXPECT_EQ(c.list(-1), "ErrorCaseError");
        EXPECT_EQ(c.list(int(c.size)), "ErrorCaseError");
        EXPECT_EQ(c.list(INT32_MIN), "ErrorCaseError");
        EXPECT_EQ(c.list(INT32_MAX), "ErrorCaseError");
    }
}

TEST(PreparedRecords, Orders)
{
    const std::pair<int, const char*> spots[] = {
        {0, "unknown"},        {1, "Alismatales"},    {40, "Liliales"},
        {58, "Poales"},        {63, "Portulacaceae"}, {73, "Salviniaceae"},
        {84, "Zingiberales"},
    };
    for (const auto& [index, order] : spots)
        EXPECT_EQ(PreparedOrderByIndex(index), order) << index;
    const QStringList orders = Walk(PreparedOrderByIndex);
    for (const char* left : {"Bruniales", "Callitrichales", "Jungermanniales", "Lecanorales",
                             "Teloschistales"})
        EXPECT_FALSE(orders.contains(left)) << left;
    for (qsizetype i = 2; i < orders.size(); ++i)
        EXPECT_LT(QString::compare(orders[i - 1], orders[i], Qt::CaseInsensitive), 0);
}

TEST(PreparedRecords, Families)
{
    const std::pair<int, const char*> spots[] = {
        {0, "unknown"},             {1, "Acanthaceae"},        {11, "Anthericaceae"},
        {21, "Asparagaceae"},       {31, "Bignoniaceae"},      {41, "Cabombaceae"},
        {46, "Caryophyllaceae"},    {47, "Caesalpiniaceae"},   {48, "Celastraceae"},
        {51, "Chrysobalanaceae"},   {61, "Cucurbitaceae"},     {71, "Dracaenaceae"},
        {81, "Euphorbiaceae"},      {91, "Gentianaceae"},      {101, "Hydrocharitaceae"},
        {111, "Lamiaceae"},         {121, "Malpighiaceae"},    {131, "Montiniaceae"},
        {135, "Myrsinaceae"},       {136, "Myrothamnaceae"},   {137, "Myrtaceae"},
        {141, "Nymphaeaceae"},      {151, "Osmundaceae"},      {161, "Poaceae"},
        {167, "Potamogetonaceae"},  {168, "Pottiaceae"},       {169, "Portulacaceae"},
        {170, "Primulaceae"},       {171, "Proteaceae"},       {181, "Rosaceae"},
        {191, "Sapotaceae"},        {201, "Targioniaceae"},    {211, "Urticaceae"},
        {221, "Zannichelliaceae"},  {223, "Zygophyllaceae"},
    };
    for (const auto& [index, family] : spots)
        EXPECT_EQ(PreparedFamilyByIndex(index), family) << index;
    const QStringList families = Walk(PreparedFamilyByIndex);
    EXPECT_EQ(families.count("unknown"), 1);
    EXPECT_FALSE(families.contains("Mimosaceae"));
    for (qsizetype i = 1; i < families.size(); ++i)
        EXPECT_NE(BuiltInOrderOfFamily(families[i]), "unknown") << families[i].toStdString();
}

TEST(PreparedRecords, Genera)
{
    const std::pair<int, const char*> spots[] = {
        {0, "Aaronsohnia"},      {1, "Abies"},        {500, "Cyphia"},
        {1000, "Leptocarydion"}, {1299, "Pechuel-Loeschea"}, {1365, "Plagiochasma"},
        {1366, "plant"},         {1367, "Plantago"},  {1381, "Poa"},
        {1500, "Ruelliopsis"},   {1847, "Zygophyllum"},
    };
    for (const auto& [index, genus] : spots)
        EXPECT_EQ(PreparedGenusByIndex(index), genus) << index;

    QStringList genera = Walk(PreparedGenusByIndex);
    EXPECT_FALSE(genera.contains("unknown"));
    EXPECT_EQ(genera.removeDuplicates(), 0);
    for (const char* left : {"Adenandra", "Anthocleista", "Lanaria", "Nuxia", "Wachendorfia",
                             "Testudinaria", "Berzelia"}) {
        EXPECT_FALSE(genera.contains(left)) << left;
        EXPECT_NE(BuiltInFamilyOfGenus(QString(left)), "unknown") << left;
    }
    for (const QString& genus : genera) {
        if (genus != "plant") {
            EXPECT_NE(BuiltInFamilyOfGenus(genus), "unknown") << genus.toStdString();
        }
    }
    EXPECT_EQ(GenusFamilyTable().size() - 52 + 1, std::size_t(genera.size()));
}

TEST(PreparedRecords, FormationsAndPatterns)
{
    EXPECT_EQ(PreparedPlantFormationByIndex(0), "rainforest");
    EXPECT_EQ(PreparedPlantFormationByIndex(11), "shrubland (stem succulent);");
    EXPECT_EQ(PreparedPlantFormationByIndex(19), "perennial herbland (non-succulent)");
    EXPECT_EQ(PreparedPlantFormationByIndex(20), "perennial herbland (non-succulent)");
    EXPECT_EQ(PreparedPlantFormationByIndex(22), "annual herbland (leaf succulent)");
    EXPECT_EQ(PreparedPlantFormationByIndex(23), "unknown");
    EXPECT_EQ(PreparedSpecVegPatternByIndex(0), "riverine forest");
    EXPECT_EQ(PreparedSpecVegPatternByIndex(7), "fairy circle with luxury belt and matrix halo");
    EXPECT_EQ(PreparedSpecVegPatternByIndex(12), "herb patches under tree canopy");
    EXPECT_EQ(PreparedSpecVegPatternByIndex(13), "unknown");
}

TEST(PreparedRecords, ObservatoryChain)
{
    QString id = "unknown";
    QStringList ids, noSite;
    for (int guard = 0; guard < 100; ++guard) {
        const QString site = NextPreparedObservatory(id, id);
        if (id.isEmpty()) {
            EXPECT_TRUE(site.isEmpty());
            break;
        }
        ids.append(id);
        EXPECT_FALSE(site.isEmpty());
        EXPECT_NE(site, "unknown");
        if (site == "--")
            noSite.append(id);
    }
    ASSERT_EQ(ids.size(), 69);
    EXPECT_EQ(ids.front(), "S01");
    EXPECT_EQ(ids.back(), "110");
    EXPECT_EQ(noSite, QStringList({"S07", "S13", "S14", "S15", "S19", "S30"}));
    for (const auto& [before, after] : {std::pair{"S43", "S51"}, {"S53", "S71"},
                                        {"S75", "A01"}, {"A08", "101"}, {"S09", "S10"}})
        EXPECT_EQ(ids[ids.indexOf(before) + 1], after);

    for (const char* outside : {"s01", "", "S44", "111", "unknown "}) {
        QString next = "kept";
        EXPECT_TRUE(NextPreparedObservatory(outside, next).isEmpty()) << outside;
        EXPECT_EQ(next, "kept");
    }
}
