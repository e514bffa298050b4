// A database of the oldest layout ("20030617"): no [Settings], plots in [PlotMain] with
// code columns, regions, slope positions and landscapes in tables of their own. Built
// from the structure operations, with deliberate edge rows: quotes, Nulls, empty texts,
// duplicates and orphans. Databases of a later version are this one brought there by the
// update chain.
#pragma once

#include <QString>

namespace test {

// Creates the database at the path (which must not exist); a failure fails the test.
void BuildOldestLayout(const QString& path);

} // namespace test
