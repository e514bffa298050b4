#include "FieldDefault.h"

#include "dao/Database.h"
#include "platform/Num.h"

#include <cmath>

namespace schema {

namespace {

// "\"--\"" -> "--", "'a'" -> "a", doubled inner quotes made single; false when unquoted.
bool Unquote(const QString& text, QString& inner)
{
    if (text.size() < 2)
        return false;
    const QChar q = text.front();
    if ((q != u'"' && q != u'\'') || text.back() != q)
        return false;
    inner = text.mid(1, text.size() - 2);
    inner.replace(QString(2, q), QString(q));
    return true;
}

std::optional<dao::Value> Integer(const QString& text, long long low, long long high)
{
    const std::optional<long long> v = num::ToLong(text);
    if (!v || *v < low || *v > high)
        return std::nullopt;
    return dao::Value(long(*v));
}

} // namespace

std::optional<dao::Value> DefaultData(const dao::FieldInfo& field)
{
    const QString text = field.defaultValue.trimmed();
    if (text.isEmpty() || (field.attributes & dao::dbAutoIncrField))
        return dao::Value::Null();
    QString inner;
    if (!Unquote(text, inner))
        inner = text;
    switch (field.type) {
    case dao::dbText:
        if (field.size > 0 && inner.size() > field.size)
            return std::nullopt;
        return dao::Value(inner);
    case dao::dbMemo:
        return dao::Value(inner);
    case dao::dbBoolean: {
        const QString b = inner.trimmed().toLower();
        if (b == u"true" || b == u"yes" || b == u"on")
            return dao::Value(true);
        if (b == u"false" || b == u"no" || b == u"off")
            return dao::Value(false);
        const std::optional<double> v = num::ToDouble(b);
        if (!v)
            return std::nullopt;
        return dao::Value(*v != 0);
    }
    case dao::dbByte: return Integer(inner.trimmed(), 0, 255);
    case dao::dbInteger: {
        std::optional<dao::Value> v = Integer(inner.trimmed(), -32768, 32767);
        return v ? std::optional<dao::Value>(dao::Value(short(v->ToLong()))) : std::nullopt;
    }
    case dao::dbLong: return Integer(inner.trimmed(), INT32_MIN, INT32_MAX);
    case dao::dbSingle:
    case dao::dbDouble:
    case dao::dbCurrency: {
        const std::optional<double> v = num::ToDouble(inner.trimmed());
        if (!v || !std::isfinite(*v))
            return std::nullopt;
        return dao::Value(*v);
    }
    default:
        return dao::Value(inner);
    }
}

QString SqlLiteral(const dao::Value& value)
{
    switch (value.GetKind()) {
    case dao::Value::Kind::Empty:
    case dao::Value::Kind::Null: return QStringLiteral("NULL");
    case dao::Value::Kind::Bool: return value.ToBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case dao::Value::Kind::Short:
    case dao::Value::Kind::Long: return QString::number(value.ToLong());
    case dao::Value::Kind::Double: return num::Format("%.17g", value.ToDouble());
    case dao::Value::Kind::Text: return dao::QuoteText(value.ToText());
    }
    return QStringLiteral("NULL");
}

} // namespace schema
