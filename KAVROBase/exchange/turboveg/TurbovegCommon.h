// What the two Turboveg imports (XML files and report files) share: the decoding of the
// five XML character references, keys that compare as the database compares texts, the
// reading of co-ordinates written as degrees, minutes and seconds, the 16-bit range of
// integer columns, and the backup offered before an import writes.
#pragma once

#include "dao/NoCase.h"

#include <QString>
#include <functional>
#include <optional>

namespace dao {
class Database;
class Recordset;
}

namespace exchange::turboveg {

// "&gt;", "&lt;", "&apos;", "&amp;" and "&quot;" replaced in one pass from left to right,
// so a decoded "&" never starts another reference ("&amp;lt;" gives "&lt;").
QString DecodeEntities(const QString& text);

// Keys of texts as the database's text comparison (NOCASE) compares them.
using dao::NoCaseKey;

// A co-ordinate as the exports write it. Without a decimal point, degrees, minutes and
// seconds: "ddmmss" (six digits) or "dddmmss" (seven, for 100 degrees and more), or three
// numbers joined by "-" ("dd-mm-ss", "ddd-mm-ss"); the hemisphere comes from a letter N,
// S, E or W before or after the value (of the axis asked for) or a leading "-" for south
// and west, "+" for north and east; without either a latitude is south and a longitude
// east. With a decimal point,
// decimal degrees ("47.44058050"): the sign or the letter gives the hemisphere, without
// either north or east. False when the text has none of these forms.
struct DmsText {
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
    QString hemisphere;            // "N", "S", "E" or "W"
    std::optional<double> decimal; // the signed decimal degrees of a value with a decimal point
};
bool ReadDmsText(const QString& text, bool longitude, DmsText& out);

// The decimal degrees of a co-ordinate read by ReadDmsText. False, with 0, for degrees,
// minutes or seconds that the conversion refuses, and for degrees beyond 90 (latitude) or
// 180 (longitude) either way, in either form; with messages on, the refusal is shown.
bool CoordinateDegrees(const DmsText& dms, bool longitude, bool messages, double& value);

// True when the number fits a 16-bit integer column.
bool FitsShort(long long value);

// [PlotLength] of a new plot of the size: 10 for 100 m² and lengthOf1000 for 1000 m² (the
// report import takes 20, the XML import 50), each within 0.1; none for other sizes.
std::optional<double> PlotLengthOfSize(double size, double lengthOf1000);

// The lines that follow the refusal of a file in 16-bit text.
QString UnicodeLines();

// Thrown after the message that ends an import.
struct EndOfImport {};

// Opens db on the current database and runs body in one transaction: committed when body
// returns true; rolled back when it returns false or throws EndOfImport or a database
// error (whose description is shown). release (dropping the record sets) runs before the
// commit or the rollback. True when committed.
bool RunInOneTransaction(dao::Database& db, const std::function<bool()>& body, const std::function<void()>& release);

// Offers a backup copy of the current database before an import: Yes makes it, No goes on
// without one. False (nothing to do) after Cancel or a failed backup (after its message).
bool OfferBackupBeforeImport();

// Searches the open set for the first record whose column equals the value (as the
// database compares texts); true when found, the record then current.
bool FindByText(dao::Recordset& set, const QString& column, const QString& value);

} // namespace exchange::turboveg
