// Numbers to text and back, free of any locale: the system's C formats ("%d", "%0.2f",
// "%0.12g", "%5.2f", "%s", ...) keep their C meaning whatever locale Qt or the C library
// has set, and parsing always takes '.' as the decimal mark.
//
// num::Format(fmt, args...) is printf with the arguments' types known: flags - + space 0 #,
// width and precision (also '*'), conversions d i u x X o c s S f F e E g G and %%;
// length modifiers (h l ll L I64 z j t) are accepted and ignored, except that u, x, X
// and o of a negative value without ll/I64/j/z take its 32-bit two's complement, as the
// old 32-bit long did. Numbers convert between integer and floating conversions as a C
// cast would (a double for "%d" is truncated toward zero). Floating values are rounded
// as the C library rounds the binary value: exact halves go to the even digit ("%0.1f"
// of 4.25 is "4.2", "%0.2f" of 0.125 is "0.12"). Text arguments: QString, QStringView,
// const char* (UTF-8), std::string, QByteArray (UTF-8), QChar and char16_t. A text for a
// number conversion, a number for "%s", or too few arguments is a programming error: it
// asserts in debug builds and writes the argument as text (or nothing) otherwise.
//
// Parsing: the Leading* functions keep the old atof/atoi meaning (blanks skipped, the
// leading number taken, 0 when there is none; out of range gives +-HUGE_VAL or 0 for
// doubles and the nearest limit for integers). The To* functions are strict: after
// trimming blanks at both ends the whole text must be one number in range.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

namespace num {

namespace detail {

struct Arg {
    enum class Kind { Signed, Unsigned, Double, Text };
    Kind kind = Kind::Signed;
    long long i = 0;
    unsigned long long u = 0;
    double d = 0.0;
    QString s;
};

inline Arg SignedArg(long long v) { Arg a; a.kind = Arg::Kind::Signed; a.i = v; return a; }
inline Arg UnsignedArg(unsigned long long v) { Arg a; a.kind = Arg::Kind::Unsigned; a.u = v; return a; }
inline Arg DoubleArg(double v) { Arg a; a.kind = Arg::Kind::Double; a.d = v; return a; }
inline Arg TextArg(QString v) { Arg a; a.kind = Arg::Kind::Text; a.s = std::move(v); return a; }

template <typename T>
Arg MakeArg(const T& v)
{
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return SignedArg(v ? 1 : 0);
    } else if constexpr (std::is_same_v<U, QChar>) {
        return TextArg(QString(v));
    } else if constexpr (std::is_same_v<U, char16_t>) {
        return TextArg(QString(QChar(v)));
    } else if constexpr (std::is_enum_v<U>) {
        return MakeArg(static_cast<std::underlying_type_t<U>>(v));
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        return SignedArg(static_cast<long long>(v));
    } else if constexpr (std::is_integral_v<U>) {
        return UnsignedArg(static_cast<unsigned long long>(v));
    } else if constexpr (std::is_floating_point_v<U>) {
        return DoubleArg(static_cast<double>(v));
    } else if constexpr (std::is_same_v<U, QString>) {
        return TextArg(v);
    } else if constexpr (std::is_same_v<U, QStringView> || std::is_same_v<U, QLatin1String>) {
        return TextArg(v.toString());
    } else if constexpr (std::is_same_v<U, QByteArray>) {
        return TextArg(QString::fromUtf8(v));
    } else if constexpr (std::is_same_v<U, std::string>) {
        return TextArg(QString::fromStdString(v));
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return TextArg(QString::fromUtf8(v));
    } else if constexpr (std::is_array_v<U> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>) {
        return TextArg(QString::fromUtf8(v));
    } else {
        static_assert(sizeof(U) == 0, "num::Format: argument type not supported");
    }
}

QString FormatArgs(const char* fmt, std::span<const Arg> args);

} // namespace detail

template <typename... Args>
QString Format(const char* fmt, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return detail::FormatArgs(fmt, {});
    } else {
        const detail::Arg list[] = {detail::MakeArg(args)...};
        return detail::FormatArgs(fmt, list);
    }
}

// atof / atoi / atol of the old code.
double LeadingDouble(QStringView text);
long long LeadingLong(QStringView text);
int LeadingInt(QStringView text);      // clamped to the 32-bit range

// Strict: the whole text (blanks at both ends aside) is one number.
std::optional<double> ToDouble(QStringView text);
std::optional<long long> ToLong(QStringView text);
std::optional<int> ToInt(QStringView text);

// True for a non-empty text of the digits 0-9 only (no sign, no blanks).
bool AllDigits(QStringView text);

} // namespace num
