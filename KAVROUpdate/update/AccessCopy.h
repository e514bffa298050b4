// Old databases held as Access (Jet) files: their tables, fields, indexes, relations and
// rows are copied through the Access reader into a new database file of ours beside them;
// the Access file is never changed. The copy then goes through the version check and the
// update chain like any other database.
#pragma once

#include <QString>
#include <QStringList>

namespace update {

// Whether the path names an Access file (by its extension).
bool IsAccessFile(const QString& path);
// The file the copy of an Access file goes to: "<name>.sqlite" beside it, or the first
// free "<name>_<n>.sqlite" when that exists.
QString CopyTargetFor(const QString& accessPath);
// Copies the Access file into a new database at target (which must not exist). False with
// the reason when anything fails; then no target file is left. Values the reader cannot
// read are Null in the copy, and indexes it cannot read are left out; the copy then
// succeeds with a notice (UnreadNotice) that names each table and field concerned with the
// number of such values and each such index, and an empty one else.
bool CopyAccessDatabase(const QString& accessPath, const QString& target, QString& error,
                        QString* notice = nullptr);
// The notice of values not taken over, one line "Table [T], field [F]: n values" each, and
// of indexes not taken over, one line "Table [T], index [I]" each; empty when both are.
QString UnreadNotice(const QStringList& fields, const QStringList& indexes = {});

} // namespace update
