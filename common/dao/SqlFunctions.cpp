// The dialect's functions, registered on every connection: like() with the old engine's
// patterns and the built-in functions of the old SQL.
#include "DialectInt.h"
#include "LikeInt.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sqlite3.h>

namespace dao::detail {

namespace {

QString TextArg(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void ResultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Fail(sqlite3_context* ctx, const char* message)
{
    sqlite3_result_error(ctx, message, -1);
}

bool AnyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

void FreePattern(void* p) { delete static_cast<LikePattern*>(p); }

// X LIKE Y calls like(Y, X).
void LikeFunc(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    auto* pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern) {
        // A malformed pattern compiles to one that matches nothing.
        auto fresh = std::make_unique<LikePattern>();
        fresh->Compile(TextArg(argv[0]));
        pattern = fresh.get();
        sqlite3_set_auxdata(ctx, 0, fresh.release(), FreePattern);
        // SQLite may have freed it at once when the argument is not constant.
        pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) {
            LikePattern local;
            local.Compile(TextArg(argv[0]));
            sqlite3_result_int(ctx, local.Matches(TextArg(argv[1])) ? 1 : 0);
            return;
        }
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int bytes = sqlite3_value_bytes(argv[1]);
    sqlite3_result_int(ctx, pattern->MatchesUtf8(text ? text : "", size_t(bytes)) ? 1 : 0);
}

bool Truthy(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return false;
    case SQLITE_INTEGER: return sqlite3_value_int64(v) != 0;
    case SQLITE_FLOAT: return sqlite3_value_double(v) != 0.0;
    default: {
        const QString t = TextArg(v).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = QLocale::c().toDouble(t, &ok);
        return ok && d != 0.0;
    }
    }
}

void IIfFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_result_value(ctx, Truthy(argv[0]) ? argv[1] : argv[2]);
}

void NzFunc(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

// A count or position argument; Null in it is an error, as in the old functions.
bool CountArg(sqlite3_context* ctx, sqlite3_value* v, qsizetype& out)
{
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        Fail(ctx, "KAVRO#94#Invalid use of Null.");
        return false;
    }
    const double d = sqlite3_value_double(v);
    if (!(d >= 0) || d > 2e9) {
        Fail(ctx, "KAVRO#5#Invalid procedure call or argument.");
        return false;
    }
    out = qsizetype(d);
    return true;
}

void LeftFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    qsizetype n = 0;
    if (!CountArg(ctx, argv[1], n))
        return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // An ASCII start is its own first n characters.
    const auto* p = reinterpret_cast<const unsigned char*>(sqlite3_value_text(argv[0]));
    const int bytes = sqlite3_value_bytes(argv[0]);
    const int take = int(std::min<qsizetype>(n, bytes));
    int ascii = 0;
    while (p && ascii < take && p[ascii] < 0x80)
        ++ascii;
    if (p && ascii == take)
        return sqlite3_result_text(ctx, reinterpret_cast<const char*>(p), take, SQLITE_TRANSIENT);
    ResultText(ctx, TextArg(argv[0]).left(n));
}

void RightFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    qsizetype n = 0;
    if (!CountArg(ctx, argv[1], n))
        return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    ResultText(ctx, TextArg(argv[0]).right(n));
}

void MidFunc(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    qsizetype start = 0, len = -1;
    if (!CountArg(ctx, argv[1], start))
        return;
    if (start < 1)
        return Fail(ctx, "KAVRO#5#Invalid procedure call or argument.");
    if (argc > 2 && !CountArg(ctx, argv[2], len))
        return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    ResultText(ctx, TextArg(argv[0]).mid(start - 1, len));
}

void LenFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, TextArg(argv[0]).size());
}

void UCaseFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    ResultText(ctx, TextArg(argv[0]).toUpper());
}

void LCaseFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    ResultText(ctx, TextArg(argv[0]).toLower());
}

// InStr([start,] text, sought): 1-based position, 0 when missing; without regard to case.
// Null when a text is Null.
void InStrFunc(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    qsizetype start = 1;
    int first = 0;
    if (argc == 3) {
        if (!CountArg(ctx, argv[0], start))
            return;
        if (start < 1)
            return Fail(ctx, "KAVRO#5#Invalid procedure call or argument.");
        first = 1;
    }
    if (AnyNull(argc - first, argv + first))
        return sqlite3_result_null(ctx);
    const QString text = TextArg(argv[first]);
    const QString sought = TextArg(argv[first + 1]);
    if (start > text.size() + 1)
        return sqlite3_result_int(ctx, 0);
    const qsizetype at = text.indexOf(sought, start - 1, Qt::CaseInsensitive);
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

// The leading number of a text, blanks ignored; 0 when none.
double LeadingNumber(const QString& text)
{
    QString digits;
    bool dot = false, exp = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        const bool sign = c == QLatin1Char('-') || c == QLatin1Char('+');
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
        } else if (sign && (digits.isEmpty() || digits.endsWith(QLatin1Char('E')))) {
            digits += c;
        } else if (c == QLatin1Char('.') && !dot && !exp) {
            dot = true;
            digits += c;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && !exp && !digits.isEmpty()) {
            exp = true;
            digits += QLatin1Char('E');
        } else {
            break;
        }
    }
    while (!digits.isEmpty()) {
        bool ok = false;
        const double d = QLocale::c().toDouble(digits, &ok);
        if (ok)
            return d;
        digits.chop(1);
    }
    return 0.0;
}

// Null gives Null, so that a condition over rows with Null in the field does not fail.
void ValFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const double d = LeadingNumber(TextArg(argv[0]));
    if (d == std::floor(d) && std::fabs(d) < 9e15)
        sqlite3_result_int64(ctx, sqlite3_int64(d));
    else
        sqlite3_result_double(ctx, d);
}

QString NumberText(sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return QString::number(sqlite3_value_int64(v));
    if (sqlite3_value_type(v) == SQLITE_FLOAT) {
        QString s = QString::number(sqlite3_value_double(v), 'g', 15);
        return s.replace(QLatin1Char('e'), QLatin1Char('E'));
    }
    return TextArg(v);
}

void CStrFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return Fail(ctx, "KAVRO#94#Invalid use of Null.");
    ResultText(ctx, NumberText(argv[0]));
}

void StrFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const double d = sqlite3_value_double(argv[0]);
    ResultText(ctx, (d >= 0 ? QStringLiteral(" ") : QString()) + NumberText(argv[0]));
}

bool NumberArg(sqlite3_context* ctx, sqlite3_value* v, double& out)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: Fail(ctx, "KAVRO#94#Invalid use of Null."); return false;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: out = sqlite3_value_double(v); return true;
    default: {
        bool ok = false;
        out = QLocale::c().toDouble(TextArg(v).trimmed(), &ok);
        if (!ok) {
            const QString t = TextArg(v).trimmed();
            if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
                out = -1;
                return true;
            }
            if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
                out = 0;
                return true;
            }
            Fail(ctx, "KAVRO#13#Type mismatch.");
            return false;
        }
        return true;
    }
    }
}

void RoundedInt(sqlite3_context* ctx, sqlite3_value** argv, double lo, double hi)
{
    double d = 0;
    if (!NumberArg(ctx, argv[0], d))
        return;
    d = std::nearbyint(d);   // half to even, as the old conversions rounded
    if (d < lo || d > hi)
        return Fail(ctx, "KAVRO#6#Overflow.");
    sqlite3_result_int64(ctx, sqlite3_int64(d));
}

void CLngFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    RoundedInt(ctx, argv, -2147483648.0, 2147483647.0);
}

void CIntFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    RoundedInt(ctx, argv, -32768.0, 32767.0);
}

void CDblFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    double d = 0;
    if (NumberArg(ctx, argv[0], d))
        sqlite3_result_double(ctx, d);
}

void IntFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER)
        return sqlite3_result_value(ctx, argv[0]);
    double d = 0;
    if (NumberArg(ctx, argv[0], d))
        sqlite3_result_double(ctx, std::floor(d));
}

void SqrFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    double d = 0;
    if (!NumberArg(ctx, argv[0], d))
        return;
    if (d < 0)
        return Fail(ctx, "KAVRO#5#Invalid procedure call or argument.");
    sqlite3_result_double(ctx, std::sqrt(d));
}

struct FunctionDef {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

} // namespace

void RegisterFunctions(sqlite3* db)
{
    static const FunctionDef defs[] = {
        {"like", 2, LikeFunc},   {"IIf", 3, IIfFunc},     {"Nz", 1, NzFunc},
        {"Nz", 2, NzFunc},       {"Left", 2, LeftFunc},   {"Right", 2, RightFunc},
        {"Mid", 2, MidFunc},     {"Mid", 3, MidFunc},     {"Len", 1, LenFunc},
        {"UCase", 1, UCaseFunc}, {"LCase", 1, LCaseFunc}, {"InStr", 2, InStrFunc},
        {"InStr", 3, InStrFunc}, {"Val", 1, ValFunc},     {"CStr", 1, CStrFunc},
        {"Str", 1, StrFunc},     {"CLng", 1, CLngFunc},   {"CInt", 1, CIntFunc},
        {"CDbl", 1, CDblFunc},   {"Int", 1, IntFunc},     {"Sqr", 1, SqrFunc},
    };
    for (const FunctionDef& d : defs)
        sqlite3_create_function_v2(db, d.name, d.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   d.fn, nullptr, nullptr, nullptr);
}

} // namespace dao::detail
