// Field and index descriptor rows, the choice of field rows by requested kind, and the
// rows shared by many catalogs.
#include "DBStructureFunctions.h"

#include "platform/Host.h"
#include "tableau/Tableau.h"

#include <optional>

using namespace schema;

namespace {

// Whether the requested kind takes the field; nullopt for a kind that is none.
std::optional<bool> Selects(int requestedKind, int labelKind, int typeClass, const QString& fieldName)
{
    const bool isID = fieldName == QLatin1StringView("[ID]");
    switch (requestedKind) {
    case 0:
    case 16: return true;
    case 1: return labelKind != kLabelObsolete && labelKind != kLabelInternal;
    case 2: return labelKind != kLabelObsolete && labelKind != kLabelInternal && !isID;
    case 3: return labelKind != kLabelComputed;
    case 4: return typeClass == kClassNumber;
    case 5: return typeClass == kClassNumber && labelKind != kLabelObsolete && !isID;
    case 6: return typeClass == kClassText;
    case 11: return typeClass == kClassNumber || typeClass == kClassText;
    case 12: return labelKind == kLabelCoded || labelKind == kLabelKey;
    case 13: return labelKind == kLabelPlain;
    case 18: return typeClass == kClassText && labelKind != kLabelCoded && labelKind != kLabelObsolete;
    default: return std::nullopt;
    }
}

void SetTextAndLong(CTableau& t, int row, int column, int value)
{
    t.SetCellText(row, column, QString::number(value));
    t.SetCellLong(row, column, value);
}

void SetTextAndFlag(CTableau& t, int row, int column, int value)
{
    t.SetCellText(row, column, QString::number(value));
    t.SetCellFlag(row, column, value != 0);
}

} // namespace

int CDBStructureFunctions::AddFieldRow(int previousRow, const QString& fieldName,
                                       const QString& caption, int requestedKind, int labelKind,
                                       CTableau& tableau, int type, int size, int attributes,
                                       int allowZeroLength, const QString& defaultValue,
                                       int required, int displayWidth, const QString& format)
{
    const int typeClass = TypeClassOf(type);
    const std::optional<bool> wanted = Selects(requestedKind, labelKind, typeClass, fieldName);
    if (!wanted) {
        ui::Message(QStringLiteral("Error 063103: Not valid kind of label"));
        return previousRow;
    }
    if (!*wanted)
        return previousRow;

    const int row = previousRow + 1;
    tableau.SetCellText(row, 0, caption);
    tableau.SetCellText(row, 1, fieldName);
    SetTextAndLong(tableau, row, 2, type);
    SetTextAndLong(tableau, row, 3, size);
    SetTextAndLong(tableau, row, 4, attributes);
    SetTextAndFlag(tableau, row, 5, allowZeroLength);
    tableau.SetCellText(row, 6, defaultValue);
    SetTextAndFlag(tableau, row, 7, required);
    tableau.SetCellText(row, 8, displayWidth < 1 ? QStringLiteral("40") : QString::number(displayWidth));
    tableau.SetCellText(row, 9, format);
    tableau.SetCellLong(row, 10, labelKind);
    tableau.SetCellLong(row, 11, typeClass);
    tableau.SetCellLong(row, 12, row + 1);
    return row;
}

int CDBStructureFunctions::AddFieldRow(int previousRow, const FieldRow& row, int requestedKind,
                                       CTableau& tableau)
{
    return AddFieldRow(previousRow, row.Name(), row.Caption(), requestedKind, row.labelKind,
                       tableau, row.type, row.size, row.attributes, row.allowZeroLength,
                       row.DefaultValue(), row.required, row.displayWidth, row.Format());
}

int CDBStructureFunctions::AddFieldRows(std::span<const FieldRow> rows, int requestedKind,
                                        CTableau& tableau)
{
    int last = -1;
    for (const FieldRow& row : rows)
        last = AddFieldRow(last, row, requestedKind, tableau);
    return last;
}

int CDBStructureFunctions::AddIDFieldRow(int previousRow, int requestedKind, CTableau& tableau)
{
    return AddFieldRow(previousRow, kIDFieldRow, requestedKind, tableau);
}

int CDBStructureFunctions::AddPlotNumberFieldRow(int previousRow, int requestedKind,
                                                 CTableau& tableau)
{
    return AddFieldRow(previousRow, kPlotNumberFieldRow, requestedKind, tableau);
}

int CDBStructureFunctions::AddDateFieldRow(int previousRow, int requestedKind, CTableau& tableau)
{
    return AddFieldRow(previousRow, kDateFieldRow, requestedKind, tableau);
}

int CDBStructureFunctions::AddFieldbookFieldRow(int previousRow, int requestedKind,
                                                CTableau& tableau)
{
    return AddFieldRow(previousRow, kFieldbookFieldRow, requestedKind, tableau);
}

int CDBStructureFunctions::AddGermanTermFieldRow(int previousRow, int requestedKind,
                                                 CTableau& tableau)
{
    return AddFieldRow(previousRow, kGermanTermFieldRow, requestedKind, tableau);
}

int CDBStructureFunctions::AddFrenchTermFieldRow(int previousRow, int requestedKind,
                                                 CTableau& tableau)
{
    return AddFieldRow(previousRow, kFrenchTermFieldRow, requestedKind, tableau);
}

int CDBStructureFunctions::AddSynonymsFieldRow(int previousRow, int requestedKind,
                                               CTableau& tableau)
{
    return AddFieldRow(previousRow, kSynonymsFieldRow, requestedKind, tableau);
}

int CDBStructureFunctions::AddUnknownTextFieldRow(int previousRow, int requestedKind,
                                                  CTableau& tableau, const QString& fieldName,
                                                  const QString& caption, int labelKind)
{
    const FieldRow r = UnknownTextFieldRow("", "", labelKind);
    return AddFieldRow(previousRow, fieldName, caption, requestedKind, r.labelKind, tableau, r.type,
                       r.size, r.attributes, r.allowZeroLength, r.DefaultValue(), r.required,
                       r.displayWidth, r.Format());
}

int CDBStructureFunctions::AddLookupTextFieldRow(int previousRow, int requestedKind,
                                                 CTableau& tableau, const QString& fieldName,
                                                 const QString& caption)
{
    const FieldRow r = LookupTextFieldRow("", "");
    return AddFieldRow(previousRow, fieldName, caption, requestedKind, r.labelKind, tableau, r.type,
                       r.size, r.attributes, r.allowZeroLength, r.DefaultValue(), r.required,
                       r.displayWidth, r.Format());
}

int CDBStructureFunctions::AddIndexRow(CTableau& tableau, int previousRow, const QString& indexName,
                                       const QString& fieldName, bool descending, int fieldCount,
                                       bool primary, bool unique, bool clustered, bool ignoreNulls,
                                       bool required, bool foreign)
{
    const int row = previousRow + 1;
    tableau.SetCellText(row, 0, indexName);
    tableau.SetCellText(row, 1, fieldName);
    tableau.SetCellFlag(row, 2, descending);
    tableau.SetCellText(row, 3, QString::number(fieldCount));
    tableau.SetCellFlag(row, 4, primary);
    tableau.SetCellFlag(row, 5, unique);
    tableau.SetCellFlag(row, 6, clustered);
    tableau.SetCellFlag(row, 7, ignoreNulls);
    tableau.SetCellFlag(row, 8, required);
    tableau.SetCellFlag(row, 9, foreign);
    return row;
}

int CDBStructureFunctions::AddIndexRow(CTableau& tableau, int previousRow, const IndexRow& row)
{
    return AddIndexRow(tableau, previousRow, row.Name(), row.Field(), row.descending,
                       row.fieldCount, row.primary, row.unique, row.clustered, row.ignoreNulls,
                       row.required, row.foreign);
}
