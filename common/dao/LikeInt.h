// Internal to the data-access layer: a compiled Like pattern of the old engine.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace dao::detail {

class LikePattern {
public:
    // False for a malformed pattern (an unclosed '[' or a descending range), which then
    // matches nothing.
    bool Compile(const QString& pattern);
    bool Matches(const QString& text) const;
    bool MatchesUtf8(const char* text, size_t length) const;

private:
    struct Item {
        enum Kind { Literal, One, Digit, Set, Star } kind = Literal;
        char32_t ch = 0;                                   // Literal, case-folded
        bool negate = false;                               // Set
        std::vector<std::pair<char32_t, char32_t>> ranges; // Set
    };
    static bool ItemMatches(const Item& item, char32_t c);
    template <typename Char>
    bool MatchSeq(const Char* text, size_t length) const;
    std::vector<Item> m_items;
    bool m_valid = true;
};

} // namespace dao::detail
