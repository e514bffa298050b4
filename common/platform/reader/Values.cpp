// The value helpers that both the programs and the reader process use.
#include "platform/AccessReader.h"
#include "platform/ExcelReader.h"
#include "platform/XlsxReader.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

QString ExcelWorkbook::LimitCellText(const QString& text)
{
    if (text.size() <= kMaxCellLength)
        return text;
    int length = kMaxCellLength;
    if (text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

QString ExcelWorkbook::NumberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15).toUpper();
}

namespace xlsx {

bool DateTextSerial(const QString& text, double& serial)
{
    const QString t = text.trimmed();
    QDate date;
    QTime time(0, 0);
    if (t.size() == 8) {
        time = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            return false;
    } else {
        date = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return false;
        if (t.size() > 10) {
            time = QTime::fromString(t.mid(11), QStringLiteral("HH:mm:ss"));
            if (t[10] != QLatin1Char(' ') || !time.isValid())
                return false;
        }
    }
    double days = 0;
    if (date.isValid()) {
        days = static_cast<double>(QDate(1899, 12, 30).daysTo(date));
        if (date < QDate(1900, 3, 1))
            days -= 1;
    }
    serial = days + time.msecsSinceStartOfDay() / 86400000.0;
    return true;
}

} // namespace xlsx

QDateTime AccessDatabase::DateTimeFromDays(double days)
{
    if (!std::isfinite(days) || std::fabs(days) > 3000000.0)   // beyond the years 1 to 9999
        return QDateTime();
    const double whole = std::trunc(days);
    qint64 seconds = std::llround(std::fabs(days - whole) * 86400.0);
    QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    if (seconds >= 86400) {
        date = date.addDays(days < 0 ? -1 : 1);
        seconds -= 86400;
    }
    // As stored, without a zone: UTC, so no daylight-saving gap moves it.
    return QDateTime(date, QTime(0, 0).addSecs(static_cast<int>(seconds)), Qt::UTC);
}
namespace {

bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

bool AccessDatabase::ValueMatches(const QVariant& field, const QVariant& value)
{
    if (value.isNull() || field.isNull())
        return value.isNull() && field.isNull();
    if (field.typeId() == QMetaType::QString)
        return field.toString().compare(value.toString(), Qt::CaseInsensitive) == 0;
    if (IsNumber(field)) {
        bool ok = IsNumber(value);
        const double wanted = ok ? value.toDouble() : value.toString().trimmed().toDouble(&ok);
        return ok && field.toDouble() == wanted;
    }
    if (field.typeId() == QMetaType::QDateTime)
        return field.toDateTime() == value.toDateTime();
    return field == value;
}

int AccessDatabase::ColumnIndex(const QVector<AccessColumn>& columns, const QString& name)
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

