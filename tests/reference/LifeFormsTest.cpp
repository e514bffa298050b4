#include "reference/CodeLists.h"
#include "reference/LifeForms.h"

#include <gtest/gtest.h>

#include <set>

using namespace reference;

TEST(LifeForms, TableSizes)
{
    EXPECT_EQ(LifeFormLongTermTable().size(), 31u);
    EXPECT_EQ(LifeFormGroupTable().size(), 23u);
    // The name table holds the listed names only.
    EXPECT_EQ(LifeFormNameTable().size(), 18u);
}

TEST(LifeForms, CodesAgainstThePickList)
{
    std::set<QString> pick;
    for (const QStringView code : CodeListTerms(CodeList::LifeForm))
        pick.insert(code.toString());
    ASSERT_EQ(pick.size(), 34u);

    std::set<QString> longTerm;
    for (const LifeFormRow& row : LifeFormLongTermTable())
        longTerm.insert(row.key.toString());
    std::set<QString> expected = pick;
    expected.erase("Cmac");
    expected.erase("Cmes/Hper");
    expected.erase("unknown");
    EXPECT_EQ(longTerm, expected);

    for (const LifeFormRow& row : LifeFormGroupTable())
        EXPECT_EQ(pick.count(row.key.toString()), 1u) << row.key.toString().toStdString();
}

TEST(LifeForms, SpeciesName)
{
    struct Case { const char16_t* name; const char* code; };
    const Case cases[] = {
        {u"", ""},
        {u"Acacia erioloba", "Pmes"},
        {u"acacia erioloba", "unknown"},
        {u"Acacia erioloba ", "unknown"},
        {u" ", "unknown"},
        {u"Acacia", "unknown"},
        {u"Albuca", "G"},
        {u"Stellaria media\t", "Cmic"},
        {u"Stellaria media", "unknown"},
        {u"Bryophyta", "Cr"},
        {u"Acacia nigrescens", "Pmac"},
        {u"Adansonia digitata", "Pmac"},
        {u"Acacia ataxacantha", "Pmic"},
        {u"Abutilon ramosum", "Pnan"},
        {u"Abutilon austro-africanum", "Cmes"},
        {u"Anthospermum dregei", "Cmic"},
        {u"Adromischus maculatus", "Cnan"},
        {u"Argyroderma congregatum", "Csub"},
        {u"Acalypha segetalis", "H"},
        {u"Acalypha indica", "T"},
        {u"Erianthemum dregei", "Par"},
        {u"Hyobanche glabrata", "Epi"},
        {u"Asparagus multituberosus", "L"},
        {u"Drosanthemum inornatum", "Gmes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LifeFormOfSpeciesName(c.name), QString(c.code))
            << QString::fromUtf16(c.name).toStdString();
}

TEST(LifeForms, LongTerm)
{
    struct Case { const char16_t* code; const char* term; };
    const Case known[] = {
        {u" Pmes ", "meso phanerophyte"},
        {u"\tPmes\r\n", "meso phanerophyte"},
        {u"T/H", "therophyte occ. hemicryptophyte"},
        {u"T/Cmes", "therophyte occ. meso or mega chamaephyte"},
        {u"Myco", "fungi"},
        {u"Semipar", "semi parasite"},
        {u"unknown", ""},
        {u"  unknown ", ""},
        {u"", ""},
        {u"   ", ""},
    };
    for (const Case& c : known) {
        const LifeFormLongTermResult r = LifeFormLongTerm(c.code);
        EXPECT_EQ(r.longTerm, QString(c.term)) << QString::fromUtf16(c.code).toStdString();
        EXPECT_TRUE(r.message.isEmpty());
    }

    for (const char16_t* code : {u"pmes", u"Cr", u" Cmac ", u"Cmes/Hper"}) {
        const LifeFormLongTermResult r = LifeFormLongTerm(code);
        EXPECT_TRUE(r.longTerm.isEmpty());
        EXPECT_EQ(r.message, "Error 145318: Abbreviation for lifeform not in the list.\n"
                                 + QString::fromUtf16(code)
                                 + "\nPlease contact the software designer.");
    }
}

TEST(LifeForms, Group)
{
    struct Case { const char16_t* code; const char* group; };
    const Case cases[] = {
        {u"Cmes/Hper", "C"}, {u"T/H", "T"},      {u"Pnan/T", "P"}, {u"G/Hper", "G"},
        {u"Hper/T", "H"},    {u"Cmac", "C"},     {u"Par", "other"}, {u"Lich", "other"},
        {u"unknown", "other"}, {u"", "other"},  {u" G", "other"}, {u"G ", "other"},
        {u"PerHerb", "other"}, {u"Gmes", "other"}, {u"g", "other"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LifeFormGroupOfCode(c.code), QString(c.group))
            << QString::fromUtf16(c.code).toStdString();
}
