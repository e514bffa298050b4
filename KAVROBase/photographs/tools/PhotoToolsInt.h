// What the photograph tools share: the record of the view, criteria within the view's
// filter, the default terms of new records and the return to the record after a change.
#pragma once

#include "photographs/tools/PhotoTools.h"

#include "dao/Database.h"

#include <QString>
#include <cstdint>

class CPhotographsSet;

namespace photos::detail {

// [ID] of the view's current record, 0 without one.
int32_t CurrentId(const ToolHost& host);
// The view's filter text (empty: all records).
QString Filter(const ToolHost& host);
// "(filter) AND (criterion)", or the criterion alone.
QString WithFilter(const QString& filter, const QString& criterion);
// Number of records of the table (a bare name) that fulfil the criterion (empty: all), on
// the shared connection, so an open transaction's writes count.
long CountRows(const QString& table, const QString& criterion);
inline long CountPhotographs(const QString& criterion) { return CountRows(QStringLiteral("Photographs"), criterion); }
// Opens set on the records of the view's filter in the view's order.
void OpenLikeView(const ToolHost& host, CPhotographsSet& set);

// Makes sure of the plot "unspecified", the responsible person "unspecified", the country
// "unknown" and the administration unit "unknown"; true when a term list gained one.
bool EnsureImportTerms();
// Adds the work name when [WorkNames] lacks it; true when it was added.
bool EnsureWorkName(const QString& name);

// After a change: when the record of id has left the view's filter, the filter is
// cleared (and with resetProfile the stored filter too) and foundText or lostText is
// shown; then the view refreshes on id with the hint code.
void ReturnToRecord(ToolHost& host, int32_t id, int code, const QString& foundText, const QString& lostText,
                    bool resetProfile);
// Section "FilterCriterion": the photographs' filter becomes "no filter".
void ResetStoredFilter();

// The information dialog with OK and Cancel; false on Cancel.
bool AskInfo(const QString& caption, const QString& text, const QString& helpTopic, int infoHeight = 0);
// The same with the ticked "Backup" box; the backup is made when the box stays ticked.
// False on Cancel or a failed backup.
bool AskInfoWithBackup(const QString& caption, const QString& text, const QString& helpTopic);
// Asks for the typed confirmation word until it is typed right; false on Cancel.
bool AskConfirmationWord(const QString& word, const QString& caption, const QString& heading, const QString& prompt,
                         const QString& wrongText);

void Done();

// Runs work(db) in one transaction on the current database (dao::InTransaction); a
// database error rolls everything back and is reported ("Nothing has been changed.").
// False after the error.
bool InOneTransaction(const std::function<void(dao::Database&)>& work);
// Runs each on every record of the view's filter, in the view's order, in one transaction
// (as InOneTransaction).
bool EachPhotoInOneTransaction(const ToolHost& host, const std::function<void(CPhotographsSet&)>& each);

} // namespace photos::detail
