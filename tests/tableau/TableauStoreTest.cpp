// The table's store: each kind only where it was set, dense rows of texts beside sparse
// other kinds, and far cells; checked against a plain map of every value set.
#include "tableau/Tableau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Key = std::pair<int, int>;

// What a table must read back: the last value set per kind and cell.
struct Model {
    std::map<Key, QString> texts;
    std::map<Key, CRectL> rects;
    std::map<Key, double> doubles;
    std::map<Key, int> longs;
    std::map<Key, CTableau::Colour> colours;
    std::map<Key, bool> flags;
};

template <class T>
T ValueOr(const std::map<Key, T>& map, const Key& key, T fallback)
{
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// Every kind of one cell, the text's nullness and the double's sign included.
using Cell = std::tuple<QString, bool, int, int, int, int, double, bool, int, CTableau::Colour, bool>;

Cell Read(const CTableau& t, int row, int column)
{
    const QString text = t.GetCellText(row, column);
    const CRectL r = t.GetCellRect(row, column);
    const double d = t.GetCellDouble(row, column);
    return {text, text.isNull(), r.left, r.top, r.right, r.bottom, d, std::signbit(d), t.GetCellLong(row, column),
            t.GetCellColour(row, column), t.GetCellFlag(row, column)};
}

Cell Expected(const Model& m, int row, int column)
{
    const Key k{row, column};
    const QString text = ValueOr(m.texts, k, QString());
    const CRectL r = ValueOr(m.rects, k, CRectL{});
    const double d = ValueOr(m.doubles, k, 0.0);
    return {text, text.isNull(), r.left, r.top, r.right, r.bottom, d, std::signbit(d), ValueOr(m.longs, k, 0),
            ValueOr(m.colours, k, CTableau::kDefaultColour), ValueOr(m.flags, k, false)};
}

void ExpectSame(const CTableau& t, const Model& m, int row, int column)
{
    if (Read(t, row, column) != Expected(m, row, column))
        ADD_FAILURE() << "cell " << row << "," << column << " " << t.GetCellText(row, column).toStdString();
}

// Every cell the model knows, and the cells around them.
void ExpectAllSame(const CTableau& t, const Model& m)
{
    std::set<Key> keys;
    auto add = [&](const auto& map) {
        for (const auto& [k, v] : map)
            keys.insert(k);
    };
    add(m.texts);
    add(m.rects);
    add(m.doubles);
    add(m.longs);
    add(m.colours);
    add(m.flags);
    auto within = [](long long v) { return v >= INT32_MIN && v <= INT32_MAX; };
    const long long around[][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (const Key& k : keys)
        for (const auto& [dr, dc] : around)
            if (within(k.first + dr) && within(k.second + dc))
                ExpectSame(t, m, int(k.first + dr), int(k.second + dc));
}

} // namespace

TEST(TableauStore, ReadsOfKindsNeverSetInACompactRowGiveTheirDefaults)
{
    CTableau t;
    for (int r = -1; r < 50; ++r)
        for (int c = 0; c < 4; ++c)
            t.SetCellText(r, c, QString::number(r * 10 + c));
    for (int r = -1; r < 50; ++r)
        for (int c = -2; c < 6; ++c) {
            EXPECT_EQ(t.GetCellColour(r, c), CTableau::kDefaultColour);
            EXPECT_EQ(t.GetCellRect(r, c), CRectL{});
            EXPECT_EQ(t.GetCellDouble(r, c), 0.0);
            EXPECT_EQ(t.GetCellLong(r, c), 0);
            EXPECT_FALSE(t.GetCellFlag(r, c));
            if (c < 0 || c > 3) {
                EXPECT_TRUE(t.GetCellText(r, c).isNull());
            }
        }
    EXPECT_TRUE(t.GetCellText(50, 0).isNull());
    EXPECT_TRUE(t.GetCellText(-2, 0).isNull());
}

TEST(TableauStore, DefaultValuesSetReadBackAsSet)
{
    // An empty text stays an empty text, not a null one; -0.0 keeps its sign; a default
    // written over a value replaces it.
    CTableau t;
    t.SetCellText(3, 3, QStringLiteral(""));
    EXPECT_FALSE(t.GetCellText(3, 3).isNull());
    EXPECT_TRUE(t.GetCellText(3, 3).isEmpty());
    t.SetCellDouble(3, 3, -0.0);
    EXPECT_TRUE(std::signbit(t.GetCellDouble(3, 3)));
    t.SetCellColour(3, 3, 0x123456);
    t.SetCellColour(3, 3, CTableau::kDefaultColour);
    EXPECT_EQ(t.GetCellColour(3, 3), CTableau::kDefaultColour);
    t.SetCellLong(3, 3, 5);
    t.SetCellLong(3, 3, 0);
    EXPECT_EQ(t.GetCellLong(3, 3), 0);
    t.SetCellFlag(3, 3, true);
    t.SetCellFlag(3, 3, false);
    EXPECT_FALSE(t.GetCellFlag(3, 3));
    t.SetCellText(3, 3, QString());
    EXPECT_TRUE(t.GetCellText(3, 3).isNull());
}

TEST(TableauStore, TextsOfEveryLengthAndAlphabetReadBackAsSet)
{
    // Around the length kept in place (15), Latin-1 letters above ASCII, letters beyond
    // Latin-1, and a long text; each overwritten by every other, in one cell.
    const QString texts[] = {QStringLiteral(""),
                             QStringLiteral("1"),
                             QStringLiteral("abcdefghijklmn"),
                             QStringLiteral("abcdefghijklmno"),
                             QStringLiteral("abcdefghijklmnop"),
                             QStringLiteral("Relev\u00e9 \u00ff"),
                             QStringLiteral("\u03a9"),
                             QStringLiteral("Acacia \u4e00 long enough to be kept apart"),
                             QString(300, QLatin1Char('x'))};
    for (const QString& before : texts) {
        for (const QString& after : texts) {
            CTableau t;
            t.SetCellText(0, 0, QStringLiteral("head"));
            t.SetCellText(1, 0, before);
            EXPECT_EQ(t.GetCellText(1, 0), before);
            EXPECT_FALSE(t.GetCellText(1, 0).isNull());
            t.SetCellText(1, 0, after);
            const QString read = t.GetCellText(1, 0);
            EXPECT_EQ(read, after) << before.toStdString() << " -> " << after.toStdString();
            EXPECT_FALSE(read.isNull());
            EXPECT_EQ(t.FindRowWithText(after, 0, 5), after.isEmpty() ? -1 : 1);
            EXPECT_EQ(t.CountRowsWithText(after, 0, 5), after.isEmpty() ? -1 : 1);
            // A text that differs in case or in one letter is another text.
            if (!after.isEmpty() && after != after.toUpper()) {
                EXPECT_EQ(t.FindRowWithText(after.toUpper(), 0, 5), -1);
            }
            t.SetCellText(1, 0, QString());
            EXPECT_TRUE(t.GetCellText(1, 0).isNull());
        }
    }
}

TEST(TableauStore, AllKindsInOneCellAreKeptApart)
{
    CTableau t;
    t.SetCellText(2, -4, "text");
    t.SetCellRect(2, -4, {1, 2, 3, 4});
    t.SetCellDouble(2, -4, 1.25);
    t.SetCellLong(2, -4, -9);
    t.SetCellColour(2, -4, 0);
    t.SetCellFlag(2, -4, true);
    t.SetCellLong(2, -4, 11);   // one kind overwritten leaves the others
    EXPECT_EQ(t.GetCellText(2, -4), "text");
    EXPECT_EQ(t.GetCellRect(2, -4), (CRectL{1, 2, 3, 4}));
    EXPECT_EQ(t.GetCellDouble(2, -4), 1.25);
    EXPECT_EQ(t.GetCellLong(2, -4), 11);
    EXPECT_EQ(t.GetCellColour(2, -4), 0u);
    EXPECT_TRUE(t.GetCellFlag(2, -4));
    t.RemoveAllCells();
    EXPECT_TRUE(t.GetCellText(2, -4).isNull());
    EXPECT_EQ(t.GetCellLong(2, -4), 0);
    t.SetCellText(2, -4, "again");
    EXPECT_EQ(t.GetCellText(2, -4), "again");
    EXPECT_EQ(t.GetCellColour(2, -4), CTableau::kDefaultColour);
}

// Orders of filling a table: dense rows in order, backwards, with far rows and columns
// that later fills reach, and scattered kinds.
TEST(TableauStore, EveryFillOrderReadsBackWhatWasSet)
{
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int>> cells;
    };
    std::vector<Case> cases;
    {
        Case dense{"rows in order with a caption row", {}};
        for (int r = -1; r < 100; ++r)
            for (int c = 0; c < 5; ++c)
                dense.cells.emplace_back(r, c);
        cases.push_back(dense);
    }
    {
        Case backwards{"rows and columns backwards", {}};
        for (int r = 60; r >= -3; --r)
            for (int c = 6; c >= -2; --c)
                backwards.cells.emplace_back(r, c);
        cases.push_back(backwards);
    }
    {
        Case far{"far cells first, then the gaps filled", {}};
        far.cells = {{5, 20000}, {5, -100000}, {2000000000, 1}, {-2000000000, -2000000000}, {7, 2147483647},
                     {-2147483647 - 1, 3}};
        for (int c = 0; c <= 400; ++c)
            far.cells.emplace_back(5, c * 50);   // reaches 20000 step by step
        for (int r = 0; r < 100; ++r)
            far.cells.emplace_back(r * 3, 0);
        cases.push_back(far);
    }
    {
        Case cross{"a cross table's columns in scattered order", {}};
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 150; ++k)
                cross.cells.emplace_back(r, (k * 7919) % 150);
        cases.push_back(cross);
    }
    {
        Case random{"random cells", {}};
        std::mt19937 rng(62);
        std::uniform_int_distribution<int> near(-40, 400);
        std::uniform_int_distribution<int> any(-2147483647 - 1, 2147483647);
        for (int i = 0; i < 1200; ++i)
            random.cells.emplace_back(i % 5 == 0 ? any(rng) : near(rng), i % 7 == 0 ? any(rng) : near(rng) % 60);
        cases.push_back(random);
    }

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CTableau t;
        Model m;
        int i = 0;
        for (const auto& [r, c] : test.cells) {
            const Key k{r, c};
            // Short narrow texts and ones kept apart (long, or beyond Latin-1).
            const QString text = i % 5 == 1   ? QStringLiteral("%1/%2 and a text longer than a slot").arg(r).arg(c)
                                 : i % 5 == 2 ? QStringLiteral("\u03a9%1/%2").arg(r).arg(c)
                                              : QStringLiteral("%1/%2").arg(r).arg(c);
            t.SetCellText(r, c, text);
            m.texts[k] = text;
            // The other kinds on some cells only, defaults among them.
            if (i % 3 == 0) {
                const CRectL rect{c, r, c + 10, r + 16};
                t.SetCellRect(r, c, rect);
                m.rects[k] = rect;
            }
            if (i % 11 == 0) {
                t.SetCellColour(r, c, CTableau::Colour(i % 2 ? 0xFFFFFF : i));
                m.colours[k] = CTableau::Colour(i % 2 ? 0xFFFFFF : i);
            }
            if (i % 13 == 0) {
                t.SetCellLong(r, c, i % 4 ? i : 0);
                m.longs[k] = i % 4 ? i : 0;
            }
            if (i % 17 == 0) {
                t.SetCellDouble(r, c, i * 0.5);
                m.doubles[k] = i * 0.5;
            }
            if (i % 19 == 0) {
                t.SetCellFlag(r, c, i % 2 == 0);
                m.flags[k] = i % 2 == 0;
            }
            ++i;
        }
        ExpectAllSame(t, m);
        EXPECT_EQ(t.FindRowWithText(QStringLiteral("5/0"), 0, 1000),
                  m.texts.count({5, 0}) && m.texts.at({5, 0}) == "5/0" ? 5 : -1);
    }
}
