// Translation of statements and criteria from the old engine's dialect into SQLite's.
#include "Database.h"
#include "DialectInt.h"

#include <algorithm>
#include <functional>
#include <cstring>
#include <vector>

namespace dao {

namespace {

// A piece of the statement with its text. Str holds a literal already in SQLite's single quotes,
// Bracket keeps its brackets, and Space also covers comments. Other is an unclosed literal,
// bracket or comment and runs to the end of the input. Joining the texts in order gives the
// statement back, apart from the requoted literals.
struct Token {
    enum Kind { Space, Str, Bracket, Word, Number, Punct, Other } kind;
    QString text;
};

bool IsWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
// Digits and '$' may follow the first character but not start a word, so Trim$ is one Word.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Each branch moves i forward or leaves the loop, so the scan ends for any input. The result can
// be joined and tokenized again without change, which EmitChunk relies on.
std::vector<Token> Tokenize(const QString& s)
{
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace())
                ++i;
            out.push_back({Token::Space, s.mid(start, i - start)});
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A text literal; the quote doubled inside stands for itself. Double quotes are
            // the old dialect's text literals too.
            QString value;
            ++i;
            bool closed = false;
            while (i < n) {
                if (s[i] == c) {
                    if (i + 1 < n && s[i + 1] == c) {
                        value += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += s[i++];
            }
            if (!closed) {
                // Left for SQLite to refuse.
                out.push_back({Token::Other, s.mid(start)});
                break;
            }
            // The value now has its doubled quotes reduced, so single quotes must be doubled for
            // the new delimiters: "O'Neil" becomes 'O''Neil'.
            value.replace(QLatin1Char('\''), QLatin1String("''"));
            out.push_back({Token::Str, QLatin1Char('\'') + value + QLatin1Char('\'')});
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = s.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0) {
                out.push_back({Token::Other, s.mid(start)});
                break;
            }
            i = close + 1;
            out.push_back({Token::Bracket, s.mid(start, i - start)});
        } else if (IsWordStart(c)) {
            while (i < n && IsWordChar(s[i]))
                ++i;
            out.push_back({Token::Word, s.mid(start, i - start)});
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            // A sign belongs to the number only right after an e, so 1.5e-3 is one token while 1-3
            // is three. The first character is a digit or a dot, so s[i - 1] is not read before
            // the number's start.
            while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('.')
                             || ((s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))
                                 && (s[i - 1] == QLatin1Char('e') || s[i - 1] == QLatin1Char('E')))))
                ++i;
            out.push_back({Token::Number, s.mid(start, i - start)});
        } else if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            // A comment to the end of the line.
            const qsizetype eol = s.indexOf(QLatin1Char('\n'), i);
            i = eol < 0 ? n : eol;
            out.push_back({Token::Space, s.mid(start, i - start)});
        } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            out.push_back({end < 0 ? Token::Other : Token::Space, s.mid(start, i - start)});
        } else {
            // Two-character operators stay one token.
            static const char* const two[] = {"<>", "<=", ">=", "!=", "==", "||", "<<", ">>"};
            // Keeping the pair whole matters to callers that look for a single "=": in a <= b they
            // must not find one.
            QString op(c);
            if (i + 1 < n) {
                const QString pair = s.mid(i, 2);
                for (const char* t : two)
                    if (pair == QLatin1String(t))
                        op = pair;
            }
            i += op.size();
            out.push_back({Token::Punct, op});
        }
    }
    return out;
}

// Only Word tokens match, so a bracketed name such as [Set] or a literal 'set' is not taken for a
// keyword.
bool IsWord(const Token& t, const char* w)
{
    return t.kind == Token::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

bool IsPunct(const Token& t, const char* p)
{
    return t.kind == Token::Punct && t.text == QLatin1String(p);
}

// The token-level rewrites that statements and criteria share.
void RewriteTokens(std::vector<Token>& toks)
{
    std::vector<Token> out;
    out.reserve(toks.size());
    for (size_t i = 0; i < toks.size(); ++i) {
        Token t = toks[i];
        // A word right after a dot is a column name, so t.Left or t.True is left as written.
        const bool afterDot = !out.empty() && IsPunct(out.back(), ".");
        if (t.kind == Token::Bracket) {
            // [Table.Field] -> [Table].[Field]
            const QString inner = t.text.mid(1, t.text.size() - 2);
            const qsizetype dot = inner.indexOf(QLatin1Char('.'));
            // Split only when there is exactly one dot with text on both sides: [Orders.Id]
            // becomes [Orders].[Id], while [a.b.c], [.a] and [a.] stay whole.
            if (dot > 0 && dot < inner.size() - 1 && inner.indexOf(QLatin1Char('.'), dot + 1) < 0) {
                out.push_back({Token::Bracket, QLatin1Char('[') + inner.left(dot) + QLatin1Char(']')});
                out.push_back({Token::Punct, QStringLiteral(".")});
                out.push_back({Token::Bracket, QLatin1Char('[') + inner.mid(dot + 1) + QLatin1Char(']')});
                continue;
            }
        } else if (t.kind == Token::Word && !afterDot) {
            // SQLite's own TRUE is 1, so the word is replaced by the old dialect's -1.
            if (IsWord(t, "true"))
                t = {Token::Number, QStringLiteral("-1")};
            else if (IsWord(t, "false"))
                t = {Token::Number, QStringLiteral("0")};
            else if (IsWord(t, "distinctrow"))
                t.text = QStringLiteral("DISTINCT");
            else if (IsWord(t, "mod"))
                t = {Token::Punct, QStringLiteral("%")};
            else if (IsWord(t, "left") || IsWord(t, "right")) {
                // Join keywords to SQLite; as functions they are called by a quoted name.
                size_t k = i + 1;
                while (k < toks.size() && toks[k].kind == Token::Space)
                    ++k;
                if (k < toks.size() && IsPunct(toks[k], "("))
                    t = {Token::Bracket, QLatin1Char('[') + t.text + QLatin1Char(']')};
            }
        }
        out.push_back(std::move(t));
    }
    toks = std::move(out);
}

// ---------------------------------------------------------------------------------------------
// Concatenation with '&': Null counts as an empty text, and the result is Null only when
// every operand is Null. '&' binds looser than the arithmetic operators and tighter than
// comparisons, Like, Is, Not, And and Or; SQLite's '||' binds tighter than '*', so every
// operand is put in parentheses.

// One unit of an expression: a token, or a parenthesized group or CASE ... END with its
// concatenations already rewritten.
using Item = std::vector<Token>;

// Tokens that end an operand of '&'.
bool IsBoundary(const Token& t)
{
    if (t.kind == Token::Other)
        return true;
    // The arithmetic operators and the dot are not listed, because they bind tighter than '&' and
    // stay inside an operand: a + 1 & b has the operands a + 1 and b.
    if (t.kind == Token::Punct) {
        static const char* const ops[] = {"=", "==", "<>", "!=", "<", ">", "<=", ">=",
                                          ",", ";", "|", "||", "<<", ">>"};
        for (const char* op : ops)
            if (t.text == QLatin1String(op))
                return true;
        return false;
    }
    if (t.kind != Token::Word)
        return false;
    static const char* const words[] = {
        "and", "or", "not", "xor", "eqv", "imp", "like", "glob", "match", "regexp", "is", "in",
        "between", "escape", "collate", "exists", "select", "distinct", "all", "top", "from",
        "where", "group", "order", "by", "having", "as", "on", "join", "inner", "left", "right",
        "outer", "cross", "natural", "using", "set", "values", "into", "insert", "update",
        "delete", "when", "then", "else", "asc", "desc", "union", "intersect", "except",
        "limit", "offset", "with"};
    // Left and Right are listed as join keywords; as function names they arrive here in brackets
    // and do not match.
    for (const char* w : words)
        if (IsWord(t, w))
            return true;
    return false;
}

// The size test keeps a rewritten group from being taken for a blank or an '&' by its first token.
bool IsSpaceItem(const Item& it) { return it.size() == 1 && it[0].kind == Token::Space; }
bool IsConcatItem(const Item& it) { return it.size() == 1 && IsPunct(it[0], "&"); }

QString JoinItems(const std::vector<Item>& items, size_t from, size_t to)
{
    QString s;
    for (size_t i = from; i < to; ++i)
        for (const Token& t : items[i])
            s += t.text;
    return s;
}

// The items of one chunk (no boundary inside) with its concatenations rewritten.
void EmitChunk(const std::vector<Item>& items, size_t from, size_t to, std::vector<Token>& out)
{
    // Half-open item ranges, one for each operand; n signs give n + 1 ranges, and one may be empty
    // where an operand is missing.
    std::vector<std::pair<size_t, size_t>> operands{{from, from}};
    for (size_t i = from; i < to; ++i) {
        if (IsConcatItem(items[i])) {
            operands.back().second = i;
            operands.push_back({i + 1, i + 1});
        }
    }
    operands.back().second = to;
    // Copies the chunk without the Null handling, with a remaining '&' turned into '||'. It serves
    // chunks without a concatenation and those that lack an operand.
    const auto plain = [&] {
        for (size_t i = from; i < to; ++i)
            for (const Token& t : items[i])
                out.push_back(IsPunct(t, "&") ? Token{Token::Punct, QStringLiteral("||")} : t);
    };
    if (operands.size() == 1)
        return plain();
    // Blanks around the chunk stay outside the expression.
    size_t lead = from;
    while (lead < to && IsSpaceItem(items[lead]))
        ++lead;
    size_t trail = to;
    while (trail > lead && IsSpaceItem(items[trail - 1]))
        --trail;
    QStringList texts;
    for (auto [a, b] : operands) {
        // Clamped to the chunk without its outer blanks; an operand made of blanks alone ends up
        // empty and leads to the plain copy.
        a = std::max(a, lead);
        b = std::min(b, trail);
        const QString text = a < b ? JoinItems(items, a, b).trimmed() : QString();
        if (text.isEmpty())
            return plain();   // an operand is missing: left for SQLite to refuse
        texts << QLatin1Char('(') + text + QLatin1Char(')');
    }
    QStringList isNull, parts;
    for (const QString& t : texts) {
        isNull << t + QStringLiteral(" IS NULL");
        parts << QStringLiteral("ifnull(") + t + QStringLiteral(",'')");
    }
    // a & b becomes (CASE WHEN (a) IS NULL AND (b) IS NULL THEN NULL ELSE ifnull((a),'') ||
    // ifnull((b),'') END COLLATE NOCASE). The collation makes comparisons with the result ignore
    // ASCII case; the outer parentheses let it stand as one operand in the surrounding expression.
    const QString expr = QStringLiteral("(CASE WHEN ") + isNull.join(QStringLiteral(" AND "))
                         + QStringLiteral(" THEN NULL ELSE ") + parts.join(QStringLiteral(" || "))
                         + QStringLiteral(" END COLLATE NOCASE)");
    for (size_t i = from; i < lead; ++i)
        out.insert(out.end(), items[i].begin(), items[i].end());
    // Turned back into tokens, since an enclosing group and RewriteUpdate go on working on tokens.
    for (Token& t : Tokenize(expr))
        out.push_back(std::move(t));
    for (size_t i = trail; i < to; ++i)
        out.insert(out.end(), items[i].begin(), items[i].end());
}

// Cuts the items at the boundaries, has EmitChunk rewrite what lies between, and copies the
// boundary tokens unchanged. In a & b = c & d the '=' separates two chunks, and each gets its own
// CASE.
std::vector<Token> RewriteItems(const std::vector<Item>& items)
{
    std::vector<Token> out;
    size_t start = 0;
    // The extra turn at items.size() flushes the last chunk, which has no boundary behind it.
    for (size_t i = 0; i <= items.size(); ++i) {
        const bool boundary = i == items.size()
                              || (items[i].size() == 1 && IsBoundary(items[i][0]));
        if (!boundary)
            continue;
        EmitChunk(items, start, i, out);
        if (i < items.size())
            out.push_back(items[i][0]);
        start = i + 1;
    }
    return out;
}

// Deeper nesting is refused rather than followed on the stack.
constexpr int kMaxNesting = 200;

// END closes a CASE but not a parenthesis. A ")" closes both, so a CASE without its END stops at
// the parenthesis around it instead of reading past it.
bool Closes(const Token& t, bool paren)
{
    return IsPunct(t, ")") || (!paren && IsWord(t, "end"));
}

// Reads items from toks[i] up to the token that closes the group (")", or END or ")" in a
// CASE; not consumed) or the end.
std::vector<Item> ReadItems(const std::vector<Token>& toks, size_t& i, int depth, bool paren)
{
    // 200 nested groups pass and the 201st throws. Parentheses and CASE count alike, and this is
    // reached only for text that holds an '&'.
    if (depth > kMaxNesting)
        throw Error(kErrQueryTooComplex, QStringLiteral("Query is too complex."));
    std::vector<Item> items;
    while (i < toks.size()) {
        const Token& t = toks[i];
        // At depth 0 nothing closes, so a stray ")" or END is read as an ordinary item.
        if (depth > 0 && Closes(t, paren))
            return items;
        const bool open = IsPunct(t, "(");
        if (open || IsWord(t, "case")) {
            Item group{t};
            ++i;
            // The recursion moves i to the closing token. The inner concatenations are rewritten
            // before the group becomes one item, so the outer level can treat the group as a unit.
            const std::vector<Item> inner = ReadItems(toks, i, depth + 1, open);
            for (Token& r : RewriteItems(inner))
                group.push_back(std::move(r));
            // The closing token is taken only when it fits the opening one. A ")" that cut a CASE
            // short is left for the enclosing parenthesis.
            if (i < toks.size() && (open ? IsPunct(toks[i], ")") : IsWord(toks[i], "end")))
                group.push_back(toks[i++]);
            items.push_back(std::move(group));
            continue;
        }
        items.push_back({t});
        ++i;
    }
    return items;
}

void RewriteConcatenation(std::vector<Token>& toks)
{
    // Text without an '&' token is left as it is; a '&' inside a literal is part of a Str and does
    // not count.
    bool any = false;
    for (const Token& t : toks)
        any = any || IsPunct(t, "&");
    if (!any)
        return;
    std::vector<Token> out;
    size_t i = 0;
    while (i < toks.size()) {
        const std::vector<Item> items = ReadItems(toks, i, 0, true);
        for (Token& t : RewriteItems(items))
            out.push_back(std::move(t));
        if (i < toks.size())
            out.push_back(toks[i++]);   // an unmatched ')'
    }
    toks = std::move(out);
}

// The range is half-open, and an end past the last token is cut to it, so the default means up to
// the end.
QString Join(const std::vector<Token>& toks, size_t from = 0, size_t to = size_t(-1))
{
    QString s;
    for (size_t i = from; i < toks.size() && i < to; ++i)
        s += toks[i].text;
    return s;
}

QString NameOf(const Token& t)
{
    if (t.kind == Token::Bracket)
        return t.text.mid(1, t.text.size() - 2);
    return t.text;
}

// Returns toks.size() when only blanks and comments are left, so callers must check the index
// before using it.
size_t NextSolid(const std::vector<Token>& toks, size_t i)
{
    while (i < toks.size() && toks[i].kind == Token::Space)
        ++i;
    return i;
}

// UPDATE: targets in SET lose their table qualifier; several tables become UPDATE ... FROM.
bool RewriteUpdate(std::vector<Token>& toks, QString& result)
{
    // On false, result is not set and the caller joins the tokens as they stand. Example: UPDATE
    // a, b SET a.x = b.y WHERE a.id = b.id becomes UPDATE a SET x = b.y FROM b WHERE a.id = b.id.
    size_t i = NextSolid(toks, 0);
    if (i >= toks.size() || !IsWord(toks[i], "update"))
        return false;
    // The table list up to SET.
    std::vector<std::vector<Token>> tables(1);
    size_t j = i + 1;
    for (; j < toks.size(); ++j) {
        if (IsWord(toks[j], "set"))
            break;
        if (IsPunct(toks[j], ","))
            tables.emplace_back();
        else
            tables.back().push_back(toks[j]);
    }
    if (j >= toks.size())
        return false;
    // The SET list up to WHERE at depth 0.
    const size_t setPos = j;
    size_t wherePos = toks.size();
    int depth = 0;
    std::vector<std::vector<Token>> assignments(1);
    for (size_t k = setPos + 1; k < toks.size(); ++k) {
        const Token& t = toks[k];
        if (IsPunct(t, "("))
            ++depth;
        else if (IsPunct(t, ")"))
            --depth;
        // Only a WHERE outside parentheses ends the list; one in a sub-select belongs to the
        // assigned value. Without a WHERE, wherePos stays at the end and nothing is appended
        // later.
        if (depth == 0 && IsWord(t, "where")) {
            wherePos = k;
            break;
        }
        if (depth == 0 && IsPunct(t, ","))
            assignments.emplace_back();
        else
            assignments.back().push_back(t);
    }
    // The first name of the entry, so "Orders o" gives Orders.
    auto tableName = [](const std::vector<Token>& tt) {
        for (const Token& t : tt)
            if (t.kind == Token::Word || t.kind == Token::Bracket)
                return NameOf(t);
        return QString();
    };
    // The target: the qualifier of the first assignment, else the only table.
    QString target;
    for (const auto& a : assignments) {
        std::vector<Token> solid;
        for (const Token& t : a)
            if (t.kind != Token::Space)
                solid.push_back(t);
        // Matches assignments that start with name, dot, column, such as a.x = 1. An unqualified x
        // = 1 has the "=" in second place and is passed over.
        if (solid.size() >= 3 && IsPunct(solid[1], ".") && !IsPunct(solid[2], "=")) {
            target = NameOf(solid[0]);
            break;
        }
    }
    if (target.isEmpty())
        target = tableName(tables.front());
    QString setText;
    for (size_t a = 0; a < assignments.size(); ++a) {
        std::vector<Token> tt = assignments[a];
        // Strip "Target." before the first '='.
        for (size_t k = 0; k < tt.size(); ++k) {
            // Qualifiers right of the "=" must stay, because the value may come from another
            // table; SQLite accepts none on the left.
            if (IsPunct(tt[k], "="))
                break;
            if ((tt[k].kind == Token::Word || tt[k].kind == Token::Bracket)
                && NameOf(tt[k]).compare(target, Qt::CaseInsensitive) == 0) {
                const size_t dot = NextSolid(tt, k + 1);
                if (dot < tt.size() && IsPunct(tt[dot], ".")) {
                    tt.erase(tt.begin() + qsizetype(k), tt.begin() + qsizetype(dot) + 1);
                    break;
                }
            }
        }
        if (a > 0)
            setText += QLatin1Char(',');
        setText += Join(tt);
    }
    QString others;
    QString targetText;
    for (const auto& t : tables) {
        // The first entry that matches becomes the target. If the same table is listed again, the
        // second entry goes to FROM.
        if (targetText.isEmpty() && tableName(t).compare(target, Qt::CaseInsensitive) == 0) {
            targetText = Join(t).trimmed();
            continue;
        }
        if (!others.isEmpty())
            others += QLatin1Char(',');
        others += Join(t).trimmed();
    }
    if (targetText.isEmpty())
        return false;   // a qualifier that names no table: left for SQLite to refuse
    // Blanks and comments in front of UPDATE are kept. The SET text may or may not end in a blank,
    // hence the checks before FROM and WHERE are added.
    result = Join(toks, 0, i) + QStringLiteral("UPDATE ") + targetText + QStringLiteral(" SET")
             + setText;
    if (!others.isEmpty()) {
        if (!result.endsWith(QLatin1Char(' ')))
            result += QLatin1Char(' ');
        result += QStringLiteral("FROM ") + others;
    }
    if (wherePos < toks.size()) {
        if (!result.endsWith(QLatin1Char(' ')))
            result += QLatin1Char(' ');
        result += Join(toks, wherePos);
    }
    return true;
}

} // namespace

// RewriteTokens has to run first: it brackets Left and Right as functions and turns Mod into an
// operator, and RewriteConcatenation finds its operands by these tokens.
QString TranslateCriterion(const QString& dialectCriterion)
{
    std::vector<Token> toks = Tokenize(dialectCriterion);
    RewriteTokens(toks);
    RewriteConcatenation(toks);
    return Join(toks);
}

QString TranslateSql(const QString& dialectSql)
{
    std::vector<Token> toks = Tokenize(dialectSql);
    RewriteTokens(toks);
    RewriteConcatenation(toks);
    QString update;
    // This comes last because it yields text, not tokens. For statements other than UPDATE it
    // returns false and the tokens are joined.
    if (RewriteUpdate(toks, update))
        return update;
    return Join(toks);
}

namespace detail {

// Splits a simple SELECT into its clauses and returns false for what it does not handle, such as a
// compound SELECT, a LIMIT or a statement without FROM. On false, out may be partly filled and
// must not be used.
bool SplitSelect(const QString& sqliteSql, SelectParts& out)
{
    out = SelectParts();
    const std::vector<Token> toks = Tokenize(sqliteSql);
    size_t i = NextSolid(toks, 0);
    if (i >= toks.size() || !IsWord(toks[i], "select"))
        return false;
    i = NextSolid(toks, i + 1);
    if (i < toks.size() && IsWord(toks[i], "distinct")) {
        out.distinct = true;
        ++i;
    } else if (i < toks.size() && IsWord(toks[i], "all")) {
        ++i;
    }
    enum Clause { List, From, Where, Group, Having, Order } clause = List;
    // Indexed by clause, so the order must match the enum. The enum's order also keeps the clauses
    // in sequence through the "<" tests.
    QString* target[] = {&out.list, &out.from, &out.where, &out.groupBy, &out.having, &out.orderBy};
    std::vector<Token> fromToks;
    int depth = 0;
    bool sawFrom = false;
    for (; i < toks.size(); ++i) {
        const Token& t = toks[i];
        if (IsPunct(t, "("))
            ++depth;
        else if (IsPunct(t, ")"))
            --depth;
        // More closing than opening parentheses, or an unclosed literal, bracket or comment: the
        // clauses cannot be told apart.
        if (depth < 0 || t.kind == Token::Other)
            return false;
        // Keywords count only outside parentheses, so a sub-select with its own FROM or ORDER BY
        // is copied whole into the current clause.
        if (depth == 0 && t.kind == Token::Word) {
            const size_t next = NextSolid(toks, i + 1);
            const bool by = next < toks.size() && IsWord(toks[next], "by");
            if (IsWord(t, "from") && clause == List) {
                clause = From;
                sawFrom = true;
                continue;
            }
            if (IsWord(t, "where") && clause == From) {
                clause = Where;
                continue;
            }
            // GROUP and ORDER need a following BY, and the jump to next drops that BY from the
            // clause's text.
            if (IsWord(t, "group") && by && clause < Group) {
                clause = Group;
                i = next;
                continue;
            }
            if (IsWord(t, "having") && clause == Group) {
                clause = Having;
                continue;
            }
            if (IsWord(t, "order") && by && clause < Order) {
                clause = Order;
                i = next;
                continue;
            }
            if (IsWord(t, "union") || IsWord(t, "intersect") || IsWord(t, "except")
                || IsWord(t, "limit") || IsWord(t, "window") || IsWord(t, "values"))
                return false;
            if (clause == List && depth == 0) {
                static const char* const aggregates[] = {"count", "sum", "avg", "min", "max",
                                                         "total", "group_concat"};
                if (next < toks.size() && IsPunct(toks[next], "("))
                    for (const char* a : aggregates)
                        if (IsWord(t, a))
                            out.aggregate = true;
            }
        }
        // Finds aggregates inside other calls, such as ifnull(max(x), 0). The test goes by name,
        // so min(a, b) and a count(*) in a sub-select of the list set the flag too.
        if (clause == List && t.kind == Token::Word && depth > 0) {
            static const char* const aggregates[] = {"count", "sum", "avg", "min", "max",
                                                     "total", "group_concat"};
            const size_t next = NextSolid(toks, i + 1);
            if (next < toks.size() && IsPunct(toks[next], "("))
                for (const char* a : aggregates)
                    if (IsWord(t, a))
                        out.aggregate = true;
        }
        if (clause == From && t.kind != Token::Space)
            fromToks.push_back(t);
        *target[clause] += t.text;
    }
    if (!sawFrom || depth != 0)
        return false;
    for (QString* s : target)
        *s = s->trimmed();
    // Set when FROM is a single name: [Orders] gives Orders, while a join, an alias or a
    // sub-select leaves it empty.
    if (fromToks.size() == 1 && (fromToks[0].kind == Token::Word || fromToks[0].kind == Token::Bracket))
        out.singleTable = NameOf(fromToks[0]);
    return !out.list.isEmpty() && !out.from.isEmpty();
}

namespace {

// The tokens split at the commas outside parentheses.
std::vector<std::vector<Token>> SplitAtCommas(const std::vector<Token>& toks)
{
    // There is at least one part, even for no tokens. Blanks stay in the parts, so joining them
    // with commas gives the text back.
    std::vector<std::vector<Token>> parts(1);
    int depth = 0;
    for (const Token& t : toks) {
        if (IsPunct(t, "("))
            ++depth;
        else if (IsPunct(t, ")"))
            --depth;
        if (depth == 0 && IsPunct(t, ","))
            parts.emplace_back();
        else
            parts.back().push_back(t);
    }
    return parts;
}

std::vector<Token> Solid(const std::vector<Token>& toks)
{
    std::vector<Token> solid;
    for (const Token& t : toks)
        if (t.kind != Token::Space)
            solid.push_back(t);
    return solid;
}

// COLLATE is an operator here, not a name; [collate] in brackets still counts as one.
bool IsName(const Token& t)
{
    return (t.kind == Token::Word && !IsWord(t, "collate")) || t.kind == Token::Bracket;
}

// A column, optionally qualified.
bool IsColumnName(const std::vector<Token>& solid, size_t n)
{
    // n may be less than solid.size() when the caller leaves out a trailing ASC or DESC, but must
    // not exceed it. With n of 0 the result is false and solid is not read.
    return (n == 1 && IsName(solid[0])) || (n == 3 && IsName(solid[0]) && IsPunct(solid[1], ".") && IsName(solid[2]));
}

} // namespace

// The expressions of a select list in order, without their aliases: "Price * 2 AS Total, Id" gives
// "Price * 2" and "Id". An alias written without AS stays part of its item.
std::vector<QString> SelectListItems(const QString& list)
{
    std::vector<QString> items;
    for (const std::vector<Token>& item : SplitAtCommas(Tokenize(list))) {
        // "AS alias" at the item's end, outside parentheses.
        size_t end = item.size();
        int depth = 0;
        for (size_t k = 0; k < item.size(); ++k) {
            if (IsPunct(item[k], "("))
                ++depth;
            else if (IsPunct(item[k], ")"))
                --depth;
            else if (depth == 0 && IsWord(item[k], "as")) {
                const size_t alias = NextSolid(item, k + 1);
                // The alias must be the last thing in the item. The AS of cast(x AS text) lies in
                // parentheses and is not considered.
                if (alias < item.size() && (IsName(item[alias]) || item[alias].kind == Token::Str)
                    && NextSolid(item, alias + 1) >= item.size())
                    end = k;
            }
        }
        items.push_back(Join(item, 0, end).trimmed());
    }
    return items;
}

// Replaces terms that are column numbers by what the callback returns for them. With Price as
// column 2, "2 DESC, Name" becomes "Price DESC, Name".
QString ReplaceOrderOrdinals(const QString& orderBy, const std::function<QString(int)>& column)
{
    const std::vector<Token> toks = Tokenize(orderBy);
    if (std::none_of(toks.begin(), toks.end(), [](const Token& t) { return t.kind == Token::Number; }))
        return orderBy;
    QString out;
    bool first = true;
    for (const std::vector<Token>& term : SplitAtCommas(toks)) {
        if (!first)
            out += QLatin1Char(',');
        first = false;
        size_t at = NextSolid(term, 0);
        if (at < term.size() && IsPunct(term[at], "+"))
            at = NextSolid(term, at + 1);
        bool digits = at < term.size() && term[at].kind == Token::Number;
        // Digits alone make an ordinal, so 1.5 and 1e3 are left as values.
        for (const QChar c : digits ? term[at].text : QString())
            digits = digits && c.isDigit();
        const size_t next = digits ? NextSolid(term, at + 1) : term.size();
        // A number followed by anything else, as in 2 + x, is part of an expression and the term
        // is copied unchanged.
        if (!digits
            || (next < term.size() && !IsWord(term[next], "asc") && !IsWord(term[next], "desc")
                && !IsWord(term[next], "collate") && !IsWord(term[next], "nulls"))) {
            out += Join(term);
            continue;
        }
        bool ok = false;
        const int k = term[at].text.toInt(&ok);
        // A number too large for int is passed as 0. The range is not checked here, so the
        // callback must cope with 0 and with numbers past the last column.
        QString expr = column(ok ? k : 0);
        const std::vector<Token> solid = Solid(Tokenize(expr));
        // Without parentheses a COLLATE after the term would bind to the last operand only: in a
        // || b COLLATE NOCASE it applies to b.
        if (!IsColumnName(solid, solid.size()))
            expr = QLatin1Char('(') + expr + QLatin1Char(')');
        out += expr + Join(term, at + 1);
    }
    return out;
}

// Puts a unary plus before plain columns, which keeps SQLite from using an index for that order,
// so it sorts the rows instead; value and collation stay the same. "Name DESC, t.Id" becomes
// "+Name DESC,+t.Id". Expressions, ordinals and terms with COLLATE stay as they are.
QString ScanThenSortOrder(const QString& orderBy)
{
    const std::vector<std::vector<Token>> terms = SplitAtCommas(Tokenize(orderBy));
    QString out;
    for (size_t k = 0; k < terms.size(); ++k) {
        const std::vector<Token> solid = Solid(terms[k]);
        // A column, optionally qualified, optionally followed by ASC/DESC.
        size_t n = solid.size();
        if (n > 0 && (IsWord(solid[n - 1], "asc") || IsWord(solid[n - 1], "desc")))
            --n;
        if (k > 0)
            out += QLatin1Char(',');
        QString term = Join(terms[k]).trimmed();
        if (IsColumnName(solid, n))
            term.prepend(QLatin1Char('+'));
        out += term;
    }
    return out;
}


namespace {

bool IsOneOf(const Token& t, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (IsWord(t, w))
            return true;
    return false;
}

// The fixed start of a Like pattern that a NOCASE range can stand for: printable ASCII up
// to the first wildcard. 's' and 'k' end it too, because a long s and the Kelvin sign fold
// to them in the pattern match but not in the collation.
QString RangePrefix(const QString& pattern)
{
    QString prefix;
    for (QChar c : pattern) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7E || u == u'*' || u == u'?' || u == u'#' || u == u'['
            || u == u's' || u == u'S' || u == u'k' || u == u'K')
            break;
        // Lowered because NOCASE compares in lower case and the caller adds 1 to the last
        // character. 'z' gives '{', which sorts after it; 'Z' would give '[', which sorts before
        // 'z' and would leave the range empty.
        prefix += QChar(u >= u'A' && u <= u'Z' ? u + 32 : u);
    }
    return prefix;
}

} // namespace

// Adds a range to Like comparisons so that an index on the column can narrow the search. Name Like
// 'Al*' becomes (Name >= 'al' COLLATE NOCASE AND Name < 'am' COLLATE NOCASE); for 'A?b' the range
// runs from 'a' to 'b' and the Like itself is kept behind it. Where isTextColumn answers false,
// the comparison stays as written.
QString AddLikeRanges(const QString& criterion,
                      const std::function<bool(const QString&, const QString&)>& isTextColumn)
{
    std::vector<Token> toks = Tokenize(criterion);
    std::vector<size_t> solid;
    for (size_t i = 0; i < toks.size(); ++i)
        if (toks[i].kind != Token::Space)
            solid.push_back(i);
    // Keywords are excluded so that the NOT in x Not Like 'a*' is not taken for the operand; such
    // a comparison gets no range.
    const auto name = [](const Token& t) {
        return t.kind == Token::Bracket
               || (t.kind == Token::Word && !IsOneOf(t, {"not", "and", "or", "like", "is", "in", "between"}));
    };
    // Replacement text by the token range [first, last] it stands for.
    struct Edit {
        size_t first, last;
        QString text;
    };
    std::vector<Edit> edits;
    for (size_t k = 1; k + 1 < solid.size(); ++k) {
        const Token& like = toks[solid[k]];
        const Token& pattern = toks[solid[k + 1]];
        if (!IsWord(like, "like") || pattern.kind != Token::Str || !name(toks[solid[k - 1]]))
            continue;
        // start counts in solid, not in toks. For t.Name it moves back two places, so the
        // replacement covers the qualifier too.
        size_t start = k - 1;
        QString qualifier;
        if (start >= 2 && IsPunct(toks[solid[start - 1]], ".") && name(toks[solid[start - 2]])) {
            qualifier = NameOf(toks[solid[start - 2]]);
            start -= 2;
        }
        // Only where the operand and the pattern are the whole comparison.
        if (start > 0) {
            // In a + b Like 'c*' the left operand is a + b, not b, so a range on b would be wrong.
            // The same goes for a pattern that continues after the literal.
            const Token& before = toks[solid[start - 1]];
            if (!IsPunct(before, "(") && !IsPunct(before, ",")
                && !IsOneOf(before, {"and", "or", "not", "where", "when", "then", "else", "on"}))
                continue;
        }
        if (k + 2 < solid.size()) {
            const Token& after = toks[solid[k + 2]];
            if (!IsPunct(after, ")") && !IsPunct(after, ",")
                && !IsOneOf(after, {"and", "or", "then", "else", "end", "when", "order", "group"}))
                continue;
        }
        if (!isTextColumn(qualifier, NameOf(toks[solid[k - 1]])))
            continue;
        QString value = pattern.text.mid(1, pattern.text.size() - 2);
        value.replace(QLatin1String("''"), QLatin1String("'"));
        // Empty when the pattern starts with a wildcard or another character that ends the prefix;
        // there is then no range to add.
        const QString lo = RangePrefix(value);
        if (lo.isEmpty())
            continue;
        QString hi = lo;
        // The upper bound is the prefix with its last character raised by one: "al" gives "am". lo
        // is not empty here, so there is a last character.
        hi[hi.size() - 1] = QChar(hi.back().unicode() + 1);
        const QString operand = Join(toks, solid[start], solid[k - 1] + 1);
        // Doubles the quotes again. The upper bound can hold one that the pattern lacks, since '&'
        // + 1 is a single quote.
        const auto lit = [](QString t) {
            t.replace(QLatin1Char('\''), QLatin1String("''"));
            return QLatin1Char('\'') + t + QLatin1Char('\'');
        };
        // A pattern that is its fixed start and one '*' matches exactly the texts of the
        // range, unless the range's end folds to a letter ('@' + 1 is 'A', which NOCASE
        // reads as 'a'): then the range alone says it, and no row pays for the match.
        const bool rangeSays = value.size() == lo.size() + 1 && value.back() == QLatin1Char('*')
                               && lo.back() != QLatin1Char('@');
        // The outer parentheses keep a preceding NOT applied to the whole replacement and not just
        // to its first comparison.
        edits.push_back({solid[start], solid[k + 1],
                         QLatin1Char('(') + operand + QStringLiteral(" >= ") + lit(lo)
                             + QStringLiteral(" COLLATE NOCASE AND ") + operand + QStringLiteral(" < ")
                             + lit(hi) + QStringLiteral(" COLLATE NOCASE")
                             + (rangeSays ? QString()
                                          : QStringLiteral(" AND ") + Join(toks, solid[start], solid[k + 1] + 1))
                             + QLatin1Char(')')});
        // Skips the pattern literal, which cannot start another comparison. The edits therefore
        // come in rising order and do not overlap, as the loop that joins them needs.
        k += 1;
    }
    // The caller's text is returned unchanged here, not rebuilt from tokens, which could requote
    // its literals.
    if (edits.empty())
        return criterion;
    QString out;
    size_t i = 0;
    for (const Edit& e : edits) {
        // Copies the tokens between the previous edit and this one, then the replacement. The
        // indexes refer to the untouched toks, so earlier edits do not shift later ones.
        out += Join(toks, i, e.first) + e.text;
        i = e.last + 1;
    }
    return out + Join(toks, i);
}

} // namespace detail

} // namespace dao
