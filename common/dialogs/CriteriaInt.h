// Helpers of the filter, sort and value dialogs: value-list criteria, the fields a
// catalog offers, sorting of pick-list texts, the fields of the sort-criterion file.
// These dialogs sit below the shared functions library, so they keep their own copies.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class AnsiReader;
class CTableau;

namespace dlg {

// What a criterion builder returns after its message: the caller applies nothing.
inline const QString kErrorCase = QStringLiteral("ErrorCaseError");

// Type classes of a catalog's column 11.
constexpr int kTypeNumeric = 4;
constexpr int kTypeText = 6;
constexpr int kTypeBoolean = 9;

// The SQL condition of a value list on one field ("[PlotNumber]") of a type class, the
// one builder of the filter dialogs and of CCommonFunctions::BuildValueListCriterion: text
// values as literals through DecodeXmlForSql; numbers only when the value (blanks at both
// ends aside) is a typed rational number; booleans TRUE/FALSE. An empty list is one empty
// value. kErrorCase after the message.
QString BuildValueListCriterion(QString list, const QString& field, int typeClass);

// A typed text made ready for a single-quoted SQL literal: the five XML entities (&gt;
// &lt; &apos; &amp; &quot;) decoded, then every single quote doubled.
QString DecodeXmlForSql(QString text);

// A typed rational number: digits, a minus only first, at most one point, and one digit
// at least ("-", "." and "-." are none). False after the message when showMessages: "An
// empty string is not a valid double value.", "No numeric value: '<text>' !", "Minus has
// to be the first character in the string.", "More than one point (.) is not allowed.".
bool ValidateRational(const QString& text, bool showMessages, double* value = nullptr);

// One header line of a criterion file: true when the next line is `expected`. Otherwise
// false after one message: `unicode` for a Unicode line, `tooLong` for one over the
// reader's length, `failed` (when not empty) for a failed read, `wrong` for anything else.
bool ReadCriterionHeader(AnsiReader& reader, const QString& expected, const QString& unicode,
                         const QString& tooLong, const QString& failed, const QString& wrong);

// One field a dialog offers: a stored column of a catalog.
struct CatalogField {
    QString caption;    // column 0
    QString name;       // column 1, in brackets
    int typeClass = 0;  // column 11
    int row = 0;        // catalog row
};
// The rows 0 ... lastRow of a catalog that name a column (computed columns, which have
// no field name, are left out), in catalog order.
std::vector<CatalogField> OfferedFields(const CTableau& catalog, int lastRow);

// The field of a table ("Plots" or "[Plots]") whose caption is exactly the caption; the
// catalog row, or -1 (the outputs unchanged). An unknown table: "Error 439278: something
// to do!".
int FindFieldInCatalog(QString table, const QString& caption, QString& fieldName, int& typeClass);

// A field of a ';'-separated line: in double quotes when it holds ';' or '"' (a quote
// inside is doubled); line breaks become a blank.
QString QuoteCsvField(const QString& text);
// Splits a line written with QuoteCsvField into its fields, quotes removed.
QStringList SplitCsvLine(const QString& line);

} // namespace dlg
