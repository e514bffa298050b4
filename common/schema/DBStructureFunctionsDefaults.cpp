// Default values read out of a field catalog, and the catalog of a record set's class.
#include "DBStructureFunctions.h"

#include "dao/Recordset.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "tableau/Tableau.h"

using namespace schema;

namespace {

// The row of the field among rows 0 ... lastRow, or -1.
int FindRow(const CTableau& catalog, int lastRow, const QString& fieldName)
{
    for (int row = 0; row <= lastRow; ++row)
        if (catalog.GetCellText(row, 1) == fieldName)
            return row;
    return -1;
}

} // namespace

int CDBStructureFunctions::FieldCatalogByRecordset(const dao::Recordset& recordset,
                                                   CTableau& tableau, int requestedKind)
{
    return FieldCatalogByClassName(QString::fromUtf8(recordset.ClassName()), tableau,
                                   requestedKind);
}

bool CDBStructureFunctions::CatalogDefaultBool(const CTableau& catalog, int lastRow,
                                               const QString& fieldName)
{
    const int row = FindRow(catalog, lastRow, fieldName);
    if (row < 0 || catalog.GetCellLong(row, 2) != dbBoolean)
        return false;
    const QString text = catalog.GetCellText(row, 6);
    return text == u"true" || text == u"TRUE";
}

double CDBStructureFunctions::CatalogDefaultDouble(const CTableau& catalog, int lastRow,
                                                   const QString& fieldName)
{
    const int row = FindRow(catalog, lastRow, fieldName);
    if (row < 0 || catalog.GetCellLong(row, 2) != dbDouble)
        return 0;
    return num::LeadingDouble(catalog.GetCellText(row, 6));
}

long CDBStructureFunctions::CatalogDefaultLong(const CTableau& catalog, int lastRow,
                                               const QString& fieldName)
{
    const int row = FindRow(catalog, lastRow, fieldName);
    if (row < 0)
        return -1;
    const int type = catalog.GetCellLong(row, 2);
    if (type != dbInteger && type != dbLong)
        return -1;
    return num::LeadingInt(catalog.GetCellText(row, 6));
}

QString CDBStructureFunctions::CatalogDefaultText(const CTableau& catalog, int lastRow,
                                                  const QString& fieldName)
{
    const int row = FindRow(catalog, lastRow, fieldName);
    if (row < 0)
        return QString();
    const int type = catalog.GetCellLong(row, 2);
    QString text = catalog.GetCellText(row, 6);
    if (type != dbText && type != dbMemo)
        ui::Message(QStringLiteral("Error 628964: There is a mismatch of the data type."),
                    ui::Buttons::Ok, ui::Icon::Warning);
    if (text == u"\"--\"")
        text = QStringLiteral("--");
    return text;
}
