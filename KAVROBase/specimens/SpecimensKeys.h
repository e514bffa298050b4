// Keys of [Specimens] and their citations: the free collection number of a new record,
// the free collection date of a number, the copy of a specimen's citations to a new date
// and the removal of citations whose specimen is gone.
#pragma once

#include <QString>
#include <cstdint>

namespace specimens {

// "new000", or the first of new001, new002, ... that no specimen holds.
QString FreeCollectionNumber();
// True when a specimen other than the one of exceptId holds the number and date.
bool KeyTaken(const QString& number, const QString& date, int32_t exceptId);
// The first valid date from start ("yyyymmdd") on, day by day, that no specimen of the
// number other than exceptId holds.
QString FreeDate(const QString& number, const QString& start, int32_t exceptId);
// Copies the citations of number and fromDate to number and toDate.
void CopyCitations(const QString& number, const QString& fromDate, const QString& toDate);
// Deletes the citations whose key no specimen holds any more.
void DeleteOrphanCitations();

} // namespace specimens
