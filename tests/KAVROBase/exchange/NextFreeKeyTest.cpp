// Successors of the keys that the collections import gives new plots and relevés.
#include "exchange/NextFreeKey.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(SuccessorKey, CountsUpOnlyTheTrailingNumber)
{
    const struct {
        const char* key;
        bool releve;
        const char* next;
    } cases[] = {
        {"P001", false, "P002"}, {"P009", false, "P010"}, {"P099", false, "P100"}, {"P999", false, "P1000"},
        {"A19", false, "A20"},   {"A99", false, "A100"},  {"Plot", false, "Plot1"}, {"P-9", false, "P-10"},
        {"12", false, "13"},     {"", false, "1"},        {"x9y", false, "x9y1"},
        {"99999999999999999999", false, "100000000000000000000"},
        // A relevé key ending in a date gets a suffix; the suffix then counts up.
        {"P1_20090312", true, "P1_20090312_1"}, {"P1_20090312_1", true, "P1_20090312_2"},
        {"P1_20090312", false, "P1_20090313"}, {"P1", true, "P2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exchange::SuccessorKey(QString::fromLatin1(c.key), c.releve), QString::fromLatin1(c.next)) << c.key;
}

TEST(NextFreeKeyValue, SkipsTheTakenValues)
{
    const QSet<QString> taken{"P001", "P002", "P1_20090312", "P1_20090312_1"};
    auto isTaken = [&](const QString& k) { return taken.contains(k); };
    EXPECT_EQ(exchange::NextFreeKeyValue("P003", false, isTaken), "P003");
    EXPECT_EQ(exchange::NextFreeKeyValue("P001", false, isTaken), "P003");
    EXPECT_EQ(exchange::NextFreeKeyValue("P1_20090312", true, isTaken), "P1_20090312_2");
}
