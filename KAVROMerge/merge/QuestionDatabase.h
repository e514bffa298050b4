// The question database: an empty database of the current structure beside the target,
// named after it ("<target stem>_DBQuestion.sqlite"), whose tables hold the source
// versions of the records that need a decision. It has no relations, so a question
// record never needs its parent records there.
#pragma once

#include <QString>

namespace merge {

// "<folder>/<target stem>_DBQuestion.sqlite".
QString QuestionDatabasePath(const QString& targetPath);

// Makes sure that the question database of the target exists in the current structure:
// a missing one is created silently; an outdated or foreign one is renamed to the first
// free "..._DBQuestionBackup<n>.sqlite" after a message and replaced by a new one. False
// after a message when it could not be renamed or created.
bool EnsureQuestionDatabase(const QString& targetPath, QString& questionPath);

} // namespace merge
