// The species form's import and export commands of the menu "&Im-&&Export": Cornell
// condensed files with their key file, Canoco environmental data, the Turboveg file pair,
// the JSON file of species locations, the species import from ';' text and Excel sheets,
// and the cover translation pattern. The handlers ask their options and files; the
// workers below them take their options as arguments, so tests call either.
#pragma once

#include "dao/Value.h"
#include "functions/CommonFunctions.h"

#include <QString>
#include <QStringList>
#include <array>

class CSpeciesFormView;

namespace speciesanalyses::exchange {

// --- the handlers of the menu ---
void OnExportCornellCondensed(CSpeciesFormView& view);
void OnExportCanocoEnvironmentalData(CSpeciesFormView& view);
void OnExportTurboveg(CSpeciesFormView& view);
void OnExportSpeciesLocationJson(CSpeciesFormView& view);
// kind 0: ';' text file, 1: Excel sheet.
void OnImportSpecies(CSpeciesFormView& view, int kind);
void OnSetCoverTranslationPattern(CSpeciesFormView& view);

// --- Cornell condensed ---
struct CornellOptions {
    QString header = QStringLiteral("Transfer KAVROBase");
    QString format = QStringLiteral("(I4,5(I5,F7.2))");
    int plotDigits = 4;     // a: characters of the plot number in a label
    int labelDigits = 8;    // b: characters of a label
    int cut = 0;            // c: leading characters cut from every plot number
    int variant = 1;        // 1 to 3: layout of the format line, extension
    bool translateCover = false;
};
// The widths of a format (Im,n(Ip,Fr.s)); false after the message of the first missing
// character.
bool ParseCornellFormat(const QString& format, int& m, int& n, int& p, int& r, int& s);
// The eight-character code of a species name (Carex gives CARE____).
QString SpeciesCode(const QString& name);
// Writes the Cornell file and its key file (KeyFileName of the path) for the records of
// the filter; false after a message, and then no file is written.
bool WriteCornellCondensed(const QString& filter, const CornellOptions& options, const QString& path);

// --- Canoco environmental data ---
struct EnvironmentColumn {
    QString table = QStringLiteral("irrelevant");   // "Plots", "Habitats" or "irrelevant"
    QString caption;                                // field caption
    QString fieldName;                              // "[Name]"
    QString format;                                 // F8.2, I4, ...
};
struct CanocoOptions {
    QString header = QStringLiteral("File description");
    std::array<EnvironmentColumn, 15> columns;
    int plotDigits = 4, labelDigits = 8, cut = 0;
};
// The value of a field in a format F<w>.<d> (one decimal fewer above one decimal); w
// blanks after message 429789 for a value that is no number.
QString FormatEnvironmentalValue(const QString& floatFormat, const dao::Value& value);
// The caption without blanks, "." and "-", upper case, filled with "_" and cut to 8.
QString EnvironmentalVariableLabel(const QString& caption);
bool WriteCanocoEnvironmentalData(const QString& filter, const CanocoOptions& options, const QString& path);

// --- Turboveg ---
// The degrees, minutes and seconds of a coordinate as Turboveg reads them ("-253000");
// "00000" after a message when out of range.
QString TurbovegCoordinate(double value, bool latitude);
// The cover of a species in a relevé as an integer (0.3 -> 1, 2.5 -> 2, 2.51 -> 3).
int TurbovegCover(double cover);
bool WriteTurbovegFiles(const QString& filter, const QString& speciesFile, const QString& relevesFile);

// --- JSON of species locations ---
// The file's text as its pieces (each one row of the preview).
QStringList SpeciesLocationPieces(const QString& filter);

// --- species import ---
struct ImportCounts {
    int inserted = 0, updated = 0;
    bool stopped = false;
    bool keywordsRead = false;   // the keyword row was accepted
};
// Runs the rows of an open source into the database in one transaction; the counts, or
// stopped after the message of the row that stopped it (then nothing is kept and the
// protocol is emptied). The protocol receives the updated keys, one "p;d;s" a line.
ImportCounts ImportSpeciesRows(int kind, int columnCount, CCommonFunctions::ImportSource& source, QString& protocol);

} // namespace speciesanalyses::exchange
