// SQL criteria built from typed values: value lists of one field, one plot at one date.
#include "functions/CommonFunctions.h"

#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"

#include <cfloat>

namespace {
// A numeric bound or value: refused with a message unless it is one number.
bool CheckNumber(const QString& value)
{
    if (value.trimmed().isEmpty()) {
        ui::Message(QStringLiteral("An empty value is invalid for a numeric field."));
        return false;
    }
    if (!CRechenFunktionen::ValidateTypedValue(value, CRechenFunktionen::RATIONAL, -DBL_MAX, DBL_MAX,
                                               true, true, false)
        || !num::ToDouble(value).has_value()) {
        ui::Message(QStringLiteral("A non-numeric value is invalid for a numeric field."));
        return false;
    }
    return true;
}

QString Quoted(const QString& value)
{
    return u'\'' + CRechenFunktionen::DecodeXmlForSql(value) + u'\'';
}
} // namespace

QString CCommonFunctions::BuildValueListCriterion(QString valueList, const QString& field, int typeCode)
{
    CTableau items;
    int row = -1;
    while (!valueList.isEmpty()) {
        if (!ParseNextRange(valueList, row, items))
            return kErrorCase;
    }
    QStringList parts;
    for (int r = 0; r <= row; ++r) {
        const QString from = items.GetCellText(r, 0);
        const QString to = items.GetCellText(r, 1);
        if (from != to) {
            if (typeCode == kTypeText) {
                if (from.isEmpty()) {
                    ui::Message(QStringLiteral("An empty from-value in a range is invalid!"));
                    return kErrorCase;
                }
                if (to.isEmpty()) {
                    ui::Message(QStringLiteral("An empty to-value in a range is invalid!"));
                    return kErrorCase;
                }
                parts << u'(' + field + QStringLiteral(">=") + Quoted(from) + QStringLiteral(" AND ") + field
                             + QStringLiteral("<=") + Quoted(to) + u')';
            } else if (typeCode == kTypeBoolean) {
                ui::Message(QStringLiteral("Boolean items cannot define intervals\n"
                                           "Please, check your filter expression carefully."));
                return kErrorCase;
            } else {
                if (!CheckNumber(from) || !CheckNumber(to))
                    return kErrorCase;
                parts << u'(' + field + QStringLiteral(">=") + from.trimmed() + QStringLiteral(" AND ") + field
                             + QStringLiteral("<=") + to.trimmed() + u')';
            }
            continue;
        }
        if (typeCode == kTypeText) {
            if (from.isEmpty())
                parts << field + QStringLiteral(" IS NULL OR ") + field + QStringLiteral("=''");
            else
                parts << field + QStringLiteral(" LIKE ") + Quoted(from);
        } else if (typeCode == kTypeBoolean) {
            const QString upper = from.toUpper();
            if (upper == QLatin1String("TRUE") || upper == QLatin1String("1")) {
                parts << field + QStringLiteral("=TRUE");
            } else if (upper == QLatin1String("FALSE") || upper == QLatin1String("0")) {
                parts << field + QStringLiteral("=FALSE");
            } else {
                ui::Message(QStringLiteral("Type 'TRUE', 'true' or '1' if you want an item of value 'true'\n"
                                           "type 'FALSE', 'false' or '0' if you want an item of value 'false'"));
                return kErrorCase;
            }
        } else {
            if (!CheckNumber(from))
                return kErrorCase;
            parts << field + u'=' + from.trimmed();
        }
    }
    return parts.join(QStringLiteral(" OR "));
}

QString CCommonFunctions::PlotNumberDateCriterion(const QString& plotNumber, const QString& date,
                                                  const QString& dateField)
{
    if (plotNumber.isEmpty()) {
        ui::Message(QStringLiteral("Message 392899: The plot number must not be an empty string.."));
        return kErrorCase;
    }
    const QString plot = CRechenFunktionen::DecodeXmlForSql(plotNumber);
    if (!date.isEmpty())
        return QStringLiteral("[PlotNumber]='") + plot + QStringLiteral("' AND ") + dateField + QStringLiteral("='")
               + CRechenFunktionen::DecodeXmlForSql(date) + u'\'';
    return QStringLiteral("[PlotNumber]='") + plot + QStringLiteral("' AND (") + dateField + QStringLiteral(" IS NULL OR ")
           + dateField + QStringLiteral("='')");
}
