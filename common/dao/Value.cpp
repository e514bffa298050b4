// The typed field value and its conversions.
#include "Value.h"

#include "Error.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace dao {

Value Value::Null()
{
    Value v;
    v.m_v = NullTag{};
    return v;
}

Value::Value(short v) : m_v(v) {}
Value::Value(int v) : m_v(int32_t(v)) {}
Value::Value(long v) : m_v(int32_t(v))
{
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw Error(kErrOverflow, QStringLiteral("Overflow."));
}
Value::Value(double v) : m_v(v) {}
Value::Value(bool v) : m_v(v) {}
Value::Value(const QString& v) : m_v(v) {}
Value::Value(const char* v) : m_v(QString::fromUtf8(v)) {}

Value::Kind Value::GetKind() const
{
    return static_cast<Kind>(m_v.index());
}

namespace {

// A number from a text, locale-free; nullopt when the text is no number.
bool ParseNumber(const QString& text, double& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    out = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(out);
}

double RoundToEven(double v)
{
    return std::nearbyint(v);   // the default rounding mode: half to even
}

} // namespace

double Value::ToDouble() const
{
    switch (GetKind()) {
    case Kind::Empty:
    case Kind::Null: return 0.0;
    case Kind::Short: return std::get<short>(m_v);
    case Kind::Long: return std::get<int32_t>(m_v);
    case Kind::Double: return std::get<double>(m_v);
    case Kind::Bool: return std::get<bool>(m_v) ? -1.0 : 0.0;
    case Kind::Text: {
        const QString& s = std::get<QString>(m_v);
        double d = 0;
        if (ParseNumber(s, d))
            return d;
        if (s.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return -1.0;
        return 0.0;
    }
    }
    return 0.0;
}

int32_t Value::ToLong() const
{
    switch (GetKind()) {
    case Kind::Short: return std::get<short>(m_v);
    case Kind::Long: return std::get<int32_t>(m_v);
    default: break;
    }
    const double d = RoundToEven(ToDouble());
    if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
        throw Error(kErrOverflow, QStringLiteral("Overflow."));
    return int32_t(d);
}

short Value::ToShort() const
{
    const int32_t l = ToLong();
    if (l < std::numeric_limits<short>::min() || l > std::numeric_limits<short>::max())
        throw Error(kErrOverflow, QStringLiteral("Overflow."));
    return short(l);
}

bool Value::ToBool() const
{
    switch (GetKind()) {
    case Kind::Bool: return std::get<bool>(m_v);
    case Kind::Text: {
        const QString t = std::get<QString>(m_v).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        double d = 0;
        return ParseNumber(t, d) && d != 0.0;
    }
    default: return ToDouble() != 0.0;
    }
}

QString Value::ToText() const
{
    switch (GetKind()) {
    case Kind::Empty:
    case Kind::Null: return QString();
    case Kind::Short: return QString::number(std::get<short>(m_v));
    case Kind::Long: return QString::number(std::get<int32_t>(m_v));
    case Kind::Double: {
        QString s = QString::number(std::get<double>(m_v), 'g', 15);
        s.replace(QLatin1Char('e'), QLatin1Char('E'));
        return s;
    }
    case Kind::Bool: return std::get<bool>(m_v) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text: return std::get<QString>(m_v);
    }
    return QString();
}

bool Value::operator==(const Value& o) const
{
    const auto numeric = [](Kind k) { return k == Kind::Short || k == Kind::Long || k == Kind::Double; };
    if (GetKind() != o.GetKind()) {
        if (numeric(GetKind()) && numeric(o.GetKind()))
            return ToDouble() == o.ToDouble();
        return false;
    }
    return m_v == o.m_v;
}

} // namespace dao
