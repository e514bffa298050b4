// A database of the oldest layout ("20030617"): no [Settings], plots in [PlotMain] with
// code columns, regions, slope positions, landscapes, persons and field books in tables
// of their own. Built from the structure operations, with deliberate edge rows: quotes,
// Nulls, empty texts, blanks, duplicates, term records without a code and a soil record
// naming a field book its table lacks. Databases of a later version are this one brought
// there by the update chain's own steps.
#pragma once

#include <QString>

namespace test {

// Creates the database at the path (which must not exist); a failure fails the test.
void BuildOldestLayout(const QString& path);

// The oldest layout brought to the version by the chain's steps, each in its frame; a
// step that fails, or a version no step starts at, fails the test.
void BuildAtVersion(const QString& path, const QString& version);

} // namespace test
