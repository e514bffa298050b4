// A database of the oldest layout ("20030617"): no [Settings], plots in [PlotMain] with
// code columns, regions, slope positions, landscapes, persons and field books in tables
// of their own. Every table and field of that layout is there; a field that the steps take
// over unchanged has the definition the current catalog gives it (under its later name),
// set after the rows, as old rows stand in a file. Built from the structure operations,
// with deliberate edge rows: quotes, Nulls, empty texts, blanks, duplicates, term records
// without a code and a soil record naming a field book its table lacks. Databases of a
// later version are this one brought there by the update chain's own steps.
#pragma once

#include <QString>

namespace update {
struct Progress;
}

namespace test {

// Creates the database at the path (which must not exist); a failure fails the test.
void BuildOldestLayout(const QString& path);

// The oldest layout brought to the version by the chain's steps, each in its frame; a
// step that fails, or a version no step starts at, fails the test.
void BuildAtVersion(const QString& path, const QString& version);

// Copies the oldest layout brought to the version into the path (which must not exist).
// Each version is built once and copied from then on, also by the other processes of the
// same test program (a folder beside it keeps the files until the program is rebuilt).
void CopyFixtureAt(const QString& version, const QString& path);

// Runs the chain's step that starts at the version on the database, in its frame (its
// transaction, the version marks); false with the chain's reason when it failed.
bool RunStepFrom(const QString& path, const QString& version, QString& reason);
// The same, showing the step's progress lines through the progress.
bool RunStepFrom(const QString& path, const QString& version, update::Progress& progress,
                 QString& reason);

} // namespace test
