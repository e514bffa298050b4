// Conversions between what users type and read and the values the system stores: typed
// validation of numbers and flags, decimal commas, number formats, dates ("yyyymmdd" with
// "??" or "00" for an unknown or missing day or month, shown as day.month.year), angles in
// degrees, minutes and seconds, free keys, and small text repairs for SQL and labels.
// A class of static functions; no object is made.
#pragma once

#include <QDate>
#include <QString>

namespace dao {
class Recordset;
}

class CRechenFunktionen {
public:
    CRechenFunktionen() = delete;

    // Value kinds of ValidateTypedValue.
    enum ValueKind : int { INTEGER = 7, RATIONAL = 8, BOOL = 9 };

    // --- keys and numeric arrangement ---
    // The start key, or (when it exists in the set's current filter) the key counted up
    // once by its numeric tail, or until free when searchUntilFree; zeros pad the number
    // to the wanted length. "ErrorCaseError" when no key was made (after a message).
    static QString NextFreeKey(dao::Recordset& set, const QString& keyField, QString startKey,
                               int length, bool searchUntilFree, bool showInformation);
    // The key that follows key: its numeric tail counted up once, padded to length.
    static QString IncrementKey(const QString& key, int length);
    static QString JoinWithSemicolon(QString first, QString second);
    static int CountDigits(int value);
    static double ParseNumberSkippingPrefix(QString text);

    // --- numbers, dates and text values ---
    static bool ValidateTypedValue(QString text, int kind, double lower, double upper,
                                   bool lowerIncluded, bool upperIncluded, bool showMessages);
    // ask: in/out; Yes to the comma question clears it for the rest of a run.
    static bool TextToDoubleAskComma(QString text, double& value, bool& ask);
    static bool TextToIntChecked(const QString& text, int& value, bool showMessages);
    static int TextToInt(const QString& text);
    static double TextToDouble(QString text);
    // decimals < 0: "%0.9g"; separator groups the integer part by three.
    static QString FormatDouble(double value, int decimals, const QString& separator);
    static QString FormatIntPadded(int value, int width);
    static double RoundTo2Decimals(double value);
    static QString DateToDisplayText(const QString& storedDate);
    // A typed date (d.m.y, m/d/y or y-m-d) as "yyyymmdd"; the input unchanged when it
    // cannot be read (after a message) or has no separator.
    static QString NormaliseDateText(const QString& typed);
    // The five XML character references decoded, then every single quote doubled.
    static QString DecodeXmlForSql(QString text);
    static QString CollapseDoubleBlanks(QString text);
    static QString DoubleAmpersands(QString text);
    // "yyyymmdd"; "00000000" when noDate is set or the date is not valid.
    static QString OleDateToDateText(const QDate& date, bool noDate);
    // "%0.0f" near an integer, else two decimals (a warning when three would differ,
    // trailing zeros removed); padToSix puts "0" in front up to six characters.
    static QString FormatDecimalTrimmed(double value, bool padToSix);
    // Compares a stored date with a date (a null date has no parts). Differences are
    // reported while showDifferences is set; answering No clears it. With a null date an
    // empty or "0" stored text becomes "!ohneDat". True when both agree.
    static bool CompareDateWithOleDate(QString& storedDate, const QDate& date, bool& showDifferences);

    // --- angles ---
    // hemisphere "N", "S", "E", "W" or empty; false (value 0) when out of range.
    static bool DmsToDecimalDegrees(int degrees, int minutes, int seconds, int thousandths,
                                    const QString& hemisphere, double& value, bool showMessages);
    // Returns the letter it also hands back in letter.
    static QString DecimalDegreesToDms(QString& letter, double value, int& degrees, int& minutes,
                                       int& seconds, int& thousandths, bool longitude);
    static QString FormatDms(double value, bool longitude);
    static QString FormatDmsParts(double value, bool longitude, QString& letter, int& degrees,
                                  int& minutes, int& seconds, int& thousandths);
    // axis "NS" or "EW"; hemisphere is reduced to its first letter, upper case.
    static bool ParseCoordinateText(const QString& axis, QString& hemisphere, QString& decimalText,
                                    int degrees, int minutes, int seconds, int thousandths);
    static void DmsFieldsToDecimalText(int degrees, int minutes, int seconds,
                                       QString& thousandthsText, const QString& hemisphere,
                                       QString& decimalText, bool pad);
    static bool NauticalDmsToDecimalDegrees(double degrees, double minutes, double seconds,
                                            const QString& hemisphere, double& value,
                                            bool showMessages);
    static double SlopePercentFromDegrees(double degrees);
};
