// The old engine's Like patterns: * ? # [list] [!list], without regard to case.
#include "DialectInt.h"
#include "LikeInt.h"

#include <string>

namespace dao::detail {

namespace {

// Compiles a Like pattern into a list of items and matches whole texts against it. Compile fills
// m_items and m_valid; the matching methods only read them, and share one walk over the items.
// Fold is applied to pattern literals at compile time and to text characters at match time, so
// both sides must keep using the same folding.
char32_t Fold(char32_t c)
{
    if (c < 128)
        return (c >= U'A' && c <= U'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

} // namespace

bool LikePattern::Compile(const QString& pattern)
{
    m_items.clear();
    // Stays false until the end, so an early return leaves a pattern that matches nothing.
    m_valid = false;
    // UTF-32 makes one element one code point, so '?' also takes a character that needs two UTF-16
    // units.
    const std::u32string cps = pattern.toStdU32String();
    const qsizetype n = qsizetype(cps.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = cps[i];
        Item item;
        switch (c) {
        case U'*':
            // Runs of stars are one star.
            if (!m_items.empty() && m_items.back().kind == Item::Star)
                continue;
            item.kind = Item::Star;
            break;
        case U'?': item.kind = Item::One; break;
        case U'#': item.kind = Item::Digit; break;
        case U'[': {
            qsizetype j = i + 1;
            item.kind = Item::Set;
            if (j < n && cps[j] == U'!') {
                item.negate = true;
                ++j;
            }
            bool closed = false;
            while (j < n) {
                char32_t a = cps[j];
                if (a == U']') {
                    closed = true;
                    break;
                }
                char32_t b = a;
                // A '-' makes a range only between two members: "[a-c]" gives a to c, while "[a-]"
                // gives 'a' and '-'.
                if (j + 2 < n && cps[j + 1] == U'-' && cps[j + 2] != U']') {
                    b = cps[j + 2];
                    j += 2;
                    if (b < a)
                        return false;   // descending range
                }
                item.ranges.push_back({a, b});
                ++j;
            }
            if (!closed)
                return false;
            // Leaves i on the ']', which the loop's ++i then steps over.
            i = j;
            // "[!]" is kept: with no ranges to exclude, it matches any one character.
            if (item.ranges.empty() && !item.negate)
                continue;   // "[]" stands for the zero-length text
            break;
        }
        default:
            item.kind = Item::Literal;
            item.ch = Fold(c);
            break;
        }
        m_items.push_back(std::move(item));
    }
    m_valid = true;
    return true;
}

bool LikePattern::ItemMatches(const Item& item, char32_t c)
{
    switch (item.kind) {
    case Item::Literal: return Fold(c) == item.ch;
    case Item::One: return true;
    case Item::Digit: return c >= U'0' && c <= U'9';
    case Item::Set: {
        if (c < 128 && !(c >= U'A' && c <= U'Z') && !(c >= U'a' && c <= U'z')) {
            bool in = false;
            for (const auto& r : item.ranges)
                in = in || (c >= r.first && c <= r.second);
            return in != item.negate;
        }
        // Range ends keep the case they were written in, so a letter is tried as it is and in both
        // cases. For [A-Z], 'q' fails as 'q' but matches as 'Q'; [!A-Z] therefore rejects it.
        const char32_t lower = QChar::toLower(c);
        const char32_t upper = QChar::toUpper(c);
        bool in = false;
        for (const auto& r : item.ranges) {
            if ((c >= r.first && c <= r.second) || (lower >= r.first && lower <= r.second)
                || (upper >= r.first && upper <= r.second)) {
                in = true;
                break;
            }
        }
        return in != item.negate;
    }
    case Item::Star: return true;
    }
    return false;
}

template <typename Char>
bool LikePattern::MatchSeq(const Char* t, size_t n) const
{
    if (!m_valid)
        return false;
    const size_t m = m_items.size();
    size_t ti = 0, pi = 0;
    size_t starP = size_t(-1), starT = 0;
    while (ti < n) {
        if (pi < m && m_items[pi].kind != Item::Star && ItemMatches(m_items[pi], char32_t(t[ti]))) {
            ++pi;
            ++ti;
        } else if (pi < m && m_items[pi].kind == Item::Star) {
            starP = pi++;
            starT = ti;
        } else if (starP != size_t(-1)) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    // Stars left over may stand for nothing; any other item left means the text was too short.
    while (pi < m && m_items[pi].kind == Item::Star)
        ++pi;
    return pi == m;
}

bool LikePattern::Matches(const QString& text) const
{
    const std::u32string t = text.toStdU32String();
    return MatchSeq(t.data(), t.size());
}

bool LikePattern::MatchesUtf8(const char* text, size_t length) const
{
    // ASCII bytes equal their code points and can be matched in place; one byte from 0x80 up sends
    // the whole text through decoding.
    for (size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return Matches(QString::fromUtf8(text, qsizetype(length)));
    return MatchSeq(reinterpret_cast<const unsigned char*>(text), length);
}

bool LikeMatch(const QString& pattern, const QString& text)
{
    // Compiles anew on each call; keep a LikePattern to test many texts against one pattern.
    LikePattern p;
    return p.Compile(pattern) && p.Matches(text);
}

} // namespace dao::detail
