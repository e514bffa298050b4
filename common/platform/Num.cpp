// The locale-free formatter and parsers. Floating conversions go through std::to_chars
// (exact, locale independent, the C library's rounding), integer ones are written here.
#include "platform/Num.h"

#include <QtGlobal>

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace num {

namespace detail {

namespace {

struct Spec {
    bool left = false, plus = false, space = false, zero = false, alt = false;
    int width = 0;
    int precision = -1;     // -1: none given
    bool wide = false;      // ll, I64, j, z, t: 64-bit unsigned conversions
    char conv = 0;
};

bool IsNumeric(const Arg& a)
{
    return a.kind != Arg::Kind::Text;
}

long long AsSigned(const Arg& a)
{
    switch (a.kind) {
    case Arg::Kind::Signed: return a.i;
    case Arg::Kind::Unsigned: return static_cast<long long>(a.u);
    case Arg::Kind::Double:
        if (std::isnan(a.d))
            return 0;
        if (a.d >= 9.2233720368547758e18)
            return LLONG_MAX;
        if (a.d <= -9.2233720368547758e18)
            return LLONG_MIN;
        return static_cast<long long>(a.d);
    case Arg::Kind::Text: return 0;
    }
    return 0;
}

double AsDouble(const Arg& a)
{
    switch (a.kind) {
    case Arg::Kind::Signed: return static_cast<double>(a.i);
    case Arg::Kind::Unsigned: return static_cast<double>(a.u);
    case Arg::Kind::Double: return a.d;
    case Arg::Kind::Text: return 0.0;
    }
    return 0.0;
}

QString AsText(const Arg& a)
{
    switch (a.kind) {
    case Arg::Kind::Signed: return QString::number(a.i);
    case Arg::Kind::Unsigned: return QString::number(a.u);
    case Arg::Kind::Double: return QString::number(a.d, 'g', 6);
    case Arg::Kind::Text: return a.s;
    }
    return QString();
}

// Pads sign + body to the width; zero padding goes between sign and body.
void Pad(QString& out, const Spec& spec, const std::string& sign, const std::string& body, bool zeroAllowed)
{
    const int len = static_cast<int>(sign.size() + body.size());
    const int fill = spec.width > len ? spec.width - len : 0;
    if (spec.left) {
        out += QLatin1String(sign.data(), sign.size());
        out += QLatin1String(body.data(), body.size());
        out += QString(fill, QLatin1Char(' '));
    } else if (spec.zero && zeroAllowed) {
        out += QLatin1String(sign.data(), sign.size());
        out += QString(fill, QLatin1Char('0'));
        out += QLatin1String(body.data(), body.size());
    } else {
        out += QString(fill, QLatin1Char(' '));
        out += QLatin1String(sign.data(), sign.size());
        out += QLatin1String(body.data(), body.size());
    }
}

std::string SignOf(bool negative, const Spec& spec)
{
    if (negative)
        return "-";
    if (spec.plus)
        return "+";
    if (spec.space)
        return " ";
    return std::string();
}

void FormatInteger(QString& out, const Spec& spec, const Arg& a)
{
    const char c = spec.conv;
    std::string sign;
    unsigned long long magnitude = 0;
    int base = 10;
    if (c == 'd' || c == 'i') {
        const long long v = AsSigned(a);
        magnitude = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        sign = SignOf(v < 0, spec);
    } else {
        if (a.kind == Arg::Kind::Unsigned)
            magnitude = a.u;
        else {
            const long long v = AsSigned(a);
            magnitude = static_cast<unsigned long long>(v);
            if (v < 0 && !spec.wide)
                magnitude &= 0xFFFFFFFFULL;
        }
        base = (c == 'o') ? 8 : (c == 'u') ? 10 : 16;
    }
    char buf[72];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, base);
    std::string digits(buf, res.ptr);
    if (c == 'X')
        for (char& ch : digits)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (spec.precision >= 0) {
        if (spec.precision == 0 && magnitude == 0)
            digits.clear();
        else if (static_cast<int>(digits.size()) < spec.precision)
            digits.insert(0, spec.precision - digits.size(), '0');
    }
    if (spec.alt && magnitude != 0) {
        if (c == 'x')
            sign += "0x";
        else if (c == 'X')
            sign += "0X";
        else if (c == 'o' && digits.front() != '0')
            digits.insert(0, 1, '0');
    }
    Pad(out, spec, sign, digits, spec.precision < 0);
}

void FormatFloating(QString& out, const Spec& spec, double v)
{
    const char c = spec.conv;
    const bool upper = c == 'F' || c == 'E' || c == 'G';
    const int precision = spec.precision < 0 ? 6 : spec.precision;
    const bool negative = std::signbit(v);
    const std::string sign = SignOf(negative, spec);
    const double magnitude = std::fabs(v);
    std::string body;
    if (std::isnan(v) || std::isinf(v)) {
        body = std::isnan(v) ? "nan" : "inf";
    } else {
        std::chars_format format = std::chars_format::fixed;
        if (c == 'e' || c == 'E')
            format = std::chars_format::scientific;
        else if (c == 'g' || c == 'G')
            format = std::chars_format::general;
        std::string buf(static_cast<size_t>(330 + precision), '\0');
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, format,
                                 (format == std::chars_format::general && precision == 0) ? 1 : precision);
        body.assign(buf.data(), res.ptr);
        if (spec.alt && precision == 0 && format == std::chars_format::fixed)
            body += '.';
    }
    if (upper)
        for (char& ch : body)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    Pad(out, spec, sign, body, std::isfinite(v));
}

void FormatText(QString& out, const Spec& spec, QString text)
{
    if (spec.precision >= 0 && text.size() > spec.precision)
        text.truncate(spec.precision);
    const qsizetype fill = spec.width > text.size() ? spec.width - text.size() : 0;
    if (spec.left)
        out += text + QString(fill, QLatin1Char(' '));
    else
        out += QString(fill, QLatin1Char(' ')) + text;
}

} // namespace

QString FormatArgs(const char* fmt, std::span<const Arg> args)
{
    QString out;
    if (!fmt)
        return out;
    size_t next = 0;
    auto take = [&]() -> const Arg* {
        if (next < args.size())
            return &args[next++];
        Q_ASSERT_X(false, "num::Format", fmt);
        return nullptr;
    };

    const char* literal = fmt;
    const char* p = fmt;
    auto flush = [&](const char* end) {
        if (end > literal)
            out += QString::fromUtf8(literal, end - literal);
    };
    while (*p) {
        if (*p != '%') {
            ++p;
            continue;
        }
        flush(p);
        const char* start = p;
        ++p;
        if (*p == '%') {
            out += QLatin1Char('%');
            literal = ++p;
            continue;
        }
        Spec spec;
        for (;; ++p) {
            if (*p == '-') spec.left = true;
            else if (*p == '+') spec.plus = true;
            else if (*p == ' ') spec.space = true;
            else if (*p == '0') spec.zero = true;
            else if (*p == '#') spec.alt = true;
            else break;
        }
        if (*p == '*') {
            const Arg* a = take();
            spec.width = a ? static_cast<int>(AsSigned(*a)) : 0;
            if (spec.width < 0) {
                spec.left = true;
                spec.width = -spec.width;
            }
            ++p;
        } else {
            while (*p >= '0' && *p <= '9')
                spec.width = spec.width * 10 + (*p++ - '0');
        }
        if (*p == '.') {
            ++p;
            spec.precision = 0;
            if (*p == '*') {
                const Arg* a = take();
                spec.precision = a ? static_cast<int>(AsSigned(*a)) : 0;
                if (spec.precision < 0)
                    spec.precision = -1;
                ++p;
            } else {
                while (*p >= '0' && *p <= '9')
                    spec.precision = spec.precision * 10 + (*p++ - '0');
            }
        }
        // Length modifiers.
        for (;;) {
            if (*p == 'h' || *p == 'L') {
                ++p;
            } else if (*p == 'l') {
                if (p[1] == 'l') {
                    spec.wide = true;
                    ++p;
                }
                ++p;
            } else if (*p == 'j' || *p == 'z' || *p == 't') {
                spec.wide = true;
                ++p;
            } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
                spec.wide = true;
                p += 3;
            } else {
                break;
            }
        }
        spec.conv = *p;
        if (!*p) {
            Q_ASSERT_X(false, "num::Format: format ends inside a conversion", fmt);
            literal = start;
            break;
        }
        ++p;
        literal = p;
        switch (spec.conv) {
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': {
            const Arg* a = take();
            if (!a)
                break;
            Q_ASSERT_X(IsNumeric(*a), "num::Format: text for an integer conversion", fmt);
            if (IsNumeric(*a))
                FormatInteger(out, spec, *a);
            else
                FormatText(out, spec, a->s);
            break;
        }
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': {
            const Arg* a = take();
            if (!a)
                break;
            Q_ASSERT_X(IsNumeric(*a), "num::Format: text for a floating conversion", fmt);
            if (IsNumeric(*a))
                FormatFloating(out, spec, AsDouble(*a));
            else
                FormatText(out, spec, a->s);
            break;
        }
        case 's': case 'S': {
            const Arg* a = take();
            if (!a)
                break;
            Q_ASSERT_X(!IsNumeric(*a), "num::Format: number for %s", fmt);
            FormatText(out, spec, AsText(*a));
            break;
        }
        case 'c': case 'C': {
            const Arg* a = take();
            if (!a)
                break;
            QString ch;
            if (a->kind == Arg::Kind::Text) {
                ch = a->s.left(1);
            } else {
                long long v = AsSigned(*a);
                if (v < 0)
                    v &= 0xFF;
                ch = QString(QChar(static_cast<char16_t>(v)));
            }
            spec.precision = -1;
            FormatText(out, spec, ch);
            break;
        }
        default:
            Q_ASSERT_X(false, "num::Format: unknown conversion", fmt);
            literal = start;
            break;
        }
    }
    flush(p);
    Q_ASSERT_X(next == args.size(), "num::Format: more arguments than conversions", fmt);
    return out;
}

} // namespace detail

namespace {

bool IsBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

bool IsDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

struct Scanned {
    double value = 0.0;
    qsizetype end = 0;      // index after the number; 0 when there is none
    bool found = false;
    bool outOfRange = false;
};

// The leading floating number of text from `pos` on: sign, digits, '.', digits, exponent.
Scanned ScanDouble(QStringView text, qsizetype pos)
{
    Scanned r;
    qsizetype i = pos;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string digits;             // mantissa and exponent, for from_chars
    qsizetype intDigits = 0, fracDigits = 0;
    int firstNonZeroPos = 0;        // decimal magnitude of the first non-zero digit
    bool nonZero = false;
    while (i < text.size() && IsDigit(text[i])) {
        const char d = static_cast<char>(text[i].unicode());
        if (!nonZero && d != '0') {
            nonZero = true;
            firstNonZeroPos = 0;
        }
        if (nonZero)
            ++firstNonZeroPos;
        digits += d;
        ++intDigits;
        ++i;
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        std::string frac;
        int leadingZeros = 0;
        bool fracNonZero = nonZero;
        while (j < text.size() && IsDigit(text[j])) {
            const char d = static_cast<char>(text[j].unicode());
            if (!fracNonZero) {
                if (d == '0')
                    ++leadingZeros;
                else {
                    fracNonZero = true;
                    firstNonZeroPos = -leadingZeros;
                }
            }
            frac += d;
            ++fracDigits;
            ++j;
        }
        if (intDigits > 0 || fracDigits > 0) {
            if (intDigits == 0)
                digits += '0';
            if (fracDigits > 0) {
                digits += '.';
                digits += frac;
            }
            i = j;
        }
        nonZero = fracNonZero;
    }
    if (intDigits == 0 && fracDigits == 0)
        return r;
    long long exponent = 0;
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            expNegative = text[j] == QLatin1Char('-');
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            std::string e;
            while (j < text.size() && IsDigit(text[j])) {
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j].unicode() - '0');
                e += static_cast<char>(text[j].unicode());
                ++j;
            }
            digits += 'e';
            if (expNegative)
                digits += '-';
            digits += e;
            if (expNegative)
                exponent = -exponent;
            i = j;
        }
    }
    r.found = true;
    r.end = i;
    double value = 0.0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        r.outOfRange = true;
        const bool overflow = nonZero && firstNonZeroPos + exponent > 0;
        value = overflow ? HUGE_VAL : 0.0;
    }
    r.value = negative ? -value : value;
    return r;
}

struct ScannedInt {
    long long value = 0;
    qsizetype end = 0;
    bool found = false;
    bool outOfRange = false;
};

ScannedInt ScanLong(QStringView text, qsizetype pos)
{
    ScannedInt r;
    qsizetype i = pos;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    unsigned long long magnitude = 0;
    const unsigned long long limit = negative ? 0ULL - static_cast<unsigned long long>(LLONG_MIN)
                                              : static_cast<unsigned long long>(LLONG_MAX);
    while (i < text.size() && IsDigit(text[i])) {
        r.found = true;
        const unsigned d = text[i].unicode() - '0';
        if (!r.outOfRange) {
            if (magnitude > (limit - d) / 10) {
                r.outOfRange = true;
                magnitude = limit;
            } else {
                magnitude = magnitude * 10 + d;
            }
        }
        ++i;
    }
    if (!r.found)
        return r;
    r.end = i;
    r.value = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
    return r;
}

qsizetype SkipBlanks(QStringView text, qsizetype i = 0)
{
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

bool OnlyBlanksFrom(QStringView text, qsizetype i)
{
    return SkipBlanks(text, i) == text.size();
}

} // namespace

double LeadingDouble(QStringView text)
{
    return ScanDouble(text, SkipBlanks(text)).value;
}

long long LeadingLong(QStringView text)
{
    return ScanLong(text, SkipBlanks(text)).value;
}

int LeadingInt(QStringView text)
{
    const long long v = LeadingLong(text);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

std::optional<double> ToDouble(QStringView text)
{
    const Scanned r = ScanDouble(text, SkipBlanks(text));
    if (!r.found || r.outOfRange || !OnlyBlanksFrom(text, r.end))
        return std::nullopt;
    return r.value;
}

std::optional<long long> ToLong(QStringView text)
{
    const ScannedInt r = ScanLong(text, SkipBlanks(text));
    if (!r.found || r.outOfRange || !OnlyBlanksFrom(text, r.end))
        return std::nullopt;
    return r.value;
}

std::optional<int> ToInt(QStringView text)
{
    const std::optional<long long> v = ToLong(text);
    if (!v || *v > INT_MAX || *v < INT_MIN)
        return std::nullopt;
    return static_cast<int>(*v);
}

bool AllDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace num
