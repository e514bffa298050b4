// The rows of the built-in structure catalog: one row per field, one per index, one per
// relation. They describe the database file this system expects and serve the field
// catalogs, the record-set bindings and the creation of tables alike.
#pragma once

#include <QString>
#include <span>

namespace schema {

// Field type codes of the database definition (the old engine's DAO codes).
inline constexpr int dbBoolean = 1;
inline constexpr int dbInteger = 3;
inline constexpr int dbLong = 4;
inline constexpr int dbSingle = 6;
inline constexpr int dbDouble = 7;
inline constexpr int dbText = 10;
inline constexpr int dbMemo = 12;
// Type, size, attributes and zero-length value of a computed column.
inline constexpr int kComputedType = -1;

// Field attributes.
inline constexpr int kFixedField = 1;
inline constexpr int kVariableField = 2;
inline constexpr int kAutoIncrementField = 17; // fixed and auto-increment: every [ID]

// Label kinds.
inline constexpr int kLabelCoded = 12;    // one of a set of defined terms or codes
inline constexpr int kLabelPlain = 13;
inline constexpr int kLabelKey = 14;      // identifies a record or links tables
inline constexpr int kLabelObsolete = 15;
inline constexpr int kLabelInternal = 17; // used by the program, not offered to the user
inline constexpr int kLabelComputed = 19; // computed for display, not stored

// Type classes derived from the type code.
inline constexpr int kClassOther = 0;
inline constexpr int kClassNumber = 4;
inline constexpr int kClassText = 6;
inline constexpr int kClassBoolean = 9;

constexpr int TypeClassOf(int type)
{
    switch (type) {
    case dbBoolean: return kClassBoolean;
    case dbText:
    case dbMemo: return kClassText;
    case dbInteger:
    case dbLong:
    case dbSingle:
    case dbDouble: return kClassNumber;
    default: return kClassOther;
    }
}

// One field of a table. Texts are UTF-8.
struct FieldRow {
    const char* name;          // in square brackets, "[PlotNumber]"; "" for a computed column
    const char* caption;       // shown to the user; may be empty
    int labelKind;
    int type;                  // type code; kComputedType for a computed column
    int size;                  // characters of a text, bytes of a number, 0 for a memo
    int attributes;
    int allowZeroLength;       // 0 or 1; -1 for a computed column
    const char* defaultValue;  // the default expression as stored: "0", "unknown", "\"--\""
    int required;              // 0 or 1
    int displayWidth;
    const char* format;        // "I20", "C40", "F7.2" or ""

    QString Name() const { return QString::fromUtf8(name); }
    // The column name without its brackets: "PlotNumber".
    QString ColumnName() const
    {
        QString n = Name();
        if (n.startsWith(u'[') && n.endsWith(u']'))
            n = n.mid(1, n.size() - 2);
        return n;
    }
    QString Caption() const { return QString::fromUtf8(caption); }
    QString DefaultValue() const { return QString::fromUtf8(defaultValue); }
    QString Format() const { return QString::fromUtf8(format); }
    bool IsComputed() const { return labelKind == kLabelComputed; }
    int TypeClass() const { return TypeClassOf(type); }
};

// One single-field index of a table.
struct IndexRow {
    const char* name;
    const char* field;         // without brackets
    bool descending;
    int fieldCount;
    bool primary;
    bool unique;
    bool clustered;
    bool ignoreNulls;
    bool required;
    bool foreign;

    QString Name() const { return QString::fromUtf8(name); }
    QString Field() const { return QString::fromUtf8(field); }
};

// Every index of the expected structure: one ascending field, not clustered, nulls not
// ignored.
constexpr IndexRow SingleFieldIndex(const char* name, const char* field, bool primary, bool unique,
                                    bool required, bool foreign)
{
    return {name, field, false, 1, primary, unique, false, false, required, foreign};
}

// One relation: a column of the primary table whose values a column of the foreign
// table refers to, with cascading updates and deletions.
struct RelationRow {
    const char* table;
    const char* foreignTable;
    const char* field;
    const char* foreignField;
    const char* suffix;        // "" or a digit that keeps two names apart
    int messageNumber;         // reported when the entry fails

    // "AdministrationUnitsToPlots", "ColoursToTaxa1".
    QString Name() const
    {
        return QString::fromUtf8(table) + QStringLiteral("To") + QString::fromUtf8(foreignTable)
               + QString::fromUtf8(suffix);
    }
};

// Cascading updates (0x100) and cascading deletions (0x1000).
inline constexpr long kRelationAttributes = 0x1100;

// A table: its three names, its code for a distant jump and its rows.
struct TableInfo {
    const char* name;          // "AdministrationUnits"
    const char* caption;       // "Administration units"
    const char* className;     // "CAdministrationUnitsSet"
    int code;                  // table code of a term; -1 when the table has none
    std::span<const FieldRow> fields;
    std::span<const IndexRow> indexes;

    QString Name() const { return QString::fromUtf8(name); }
    QString Caption() const { return QString::fromUtf8(caption); }
    QString ClassName() const { return QString::fromUtf8(className); }
    // Number of stored columns: every field but the computed ones.
    int StoredFieldCount() const
    {
        int n = 0;
        for (const FieldRow& f : fields)
            n += f.IsComputed() ? 0 : 1;
        return n;
    }
};

// Rows shared by many tables.
inline constexpr FieldRow kIDFieldRow{"[ID]", "ID", kLabelKey, dbLong, 4, kAutoIncrementField,
                                      0, "0", 0, 20, "I20"};
inline constexpr FieldRow kPlotNumberFieldRow{"[PlotNumber]", "Plot number", kLabelKey, dbText, 12,
                                              kVariableField, 0, "unspecified", 1, 60, ""};
inline constexpr FieldRow kDateFieldRow{"[Date]", "Date", kLabelPlain, dbText, 8, kVariableField,
                                        1, "", 0, 80, ""};
inline constexpr FieldRow kFieldbookFieldRow{"[Fieldbook]", "Field book", kLabelCoded, dbText, 30,
                                             kVariableField, 0, "unknown", 1, 150, ""};
inline constexpr FieldRow kGermanTermFieldRow{"[GermanTerm]", "German term", kLabelPlain, dbText,
                                              150, kVariableField, 1, "", 0, 450, "C150"};
inline constexpr FieldRow kFrenchTermFieldRow{"[FrenchTerm]", "French term", kLabelPlain, dbText,
                                              100, kVariableField, 1, "", 0, 300, "C100"};
inline constexpr FieldRow kSynonymsFieldRow{"[Synonyms]", "Synonyms", kLabelPlain, dbText, 255,
                                            kVariableField, 1, "", 0, 500, "C255"};

// The selection marks most tables carry, in the form most of them give them.
inline constexpr FieldRow kSelectionFieldRow{"[Selection]", "Selection", kLabelPlain, dbBoolean, 1,
                                             kFixedField, 0, "FALSE", 1, 60, ""};
inline constexpr FieldRow kSelectionTempFieldRow{"[SelectionTemp]", "SelectionTemp", kLabelInternal,
                                                 dbBoolean, 1, kFixedField, 0, "FALSE", 1, 60, ""};
inline constexpr FieldRow kSelectionTemp2FieldRow{"[SelectionTemp_2]", "SelectionTemp_2", kLabelInternal,
                                                  dbBoolean, 1, kFixedField, 0, "FALSE", 1, 60, ""};
// The two scratch texts of the term tables, and their indexes.
inline constexpr FieldRow kTextTemp1FieldRow{"[TextTemp_1]", "TextTemp_1", kLabelPlain, dbText, 255,
                                             kVariableField, 1, "a", 0, 60, ""};
inline constexpr FieldRow kTextTemp2FieldRow{"[TextTemp_2]", "TextTemp_2", kLabelPlain, dbText, 255,
                                             kVariableField, 1, "a", 0, 60, ""};
inline constexpr IndexRow kTextTemp1Index =
    SingleFieldIndex("TextTemp_1", "TextTemp_1", false, false, true, false);
inline constexpr IndexRow kTextTemp2Index =
    SingleFieldIndex("TextTemp_2", "TextTemp_2", false, false, true, false);
// The primary key on [ID] under the name most tables give it.
inline constexpr IndexRow kPrimaryKeyIndex = SingleFieldIndex("PrimaryKey", "ID", true, true, true, false);

// A text of 40 characters defaulting to "unknown".
constexpr FieldRow UnknownTextFieldRow(const char* name, const char* caption, int labelKind)
{
    return {name, caption, labelKind, dbText, 40, kVariableField, 0, "unknown", 1, 120, "C40"};
}

// A coded text of 40 characters that takes its values from a term table.
constexpr FieldRow LookupTextFieldRow(const char* name, const char* caption)
{
    return {name, caption, kLabelCoded, dbText, 40, kVariableField, 0, "unknown", 1, 200, "C40"};
}

} // namespace schema
