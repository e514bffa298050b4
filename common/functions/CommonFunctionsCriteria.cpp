// SQL criteria built from typed values: value lists of one field, one plot at one date.
#include "functions/CommonFunctions.h"

#include "dialogs/CriteriaInt.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"

QString CCommonFunctions::BuildValueListCriterion(QString valueList, const QString& field, int typeCode)
{
    // The filter dialogs' builder is the one implementation.
    return dlg::BuildValueListCriterion(std::move(valueList), field, typeCode);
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
