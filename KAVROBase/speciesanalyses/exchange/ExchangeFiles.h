// What the species exports share: the filtered species records read in one query, the
// save question of an export file, and the all-or-nothing write of a finished text (8-bit
// ANSI, CR LF), which tells the user when the file cannot be written.
#pragma once

#include <QString>
#include <vector>

namespace speciesanalyses::exchange {

struct SpeciesRow {
    QString plotNumber, date, name;
    double cover = 0.0;   // [Birdview]
};

// " WHERE (filter)", or nothing for an empty filter.
QString WhereOfFilter(const QString& filter);
// The species records of the filter in the order (an ORDER BY list).
std::vector<SpeciesRow> ReadSpeciesRows(const QString& filter, const QString& order);

// A save dialog: the caption, the proposed path, a filter of the old form
// ("Cornell condensed (*.cnd)|*.cnd||") and the suffix a name without one gets. Empty
// after Cancel.
QString ChooseSaveFile(const QString& caption, const QString& proposed, const QString& filter,
                       const QString& suffix);

// Writes the text ("\n" becomes CR LF) replacing the file; false after telling the user
// that the file cannot be written. Nothing is written before the whole text is ready.
bool WriteExportFile(const QString& path, const QString& text);

// The path with the extension of its file name replaced by ".txt" (Transfer.cnd gives
// Transfer.txt); a path that already ends in ".txt" gets "_key.txt" so that the key
// file never replaces the export itself.
QString KeyFileName(const QString& path);

} // namespace speciesanalyses::exchange
