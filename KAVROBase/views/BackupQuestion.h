// The question before a change of many records that offers a backup of the database first.
#pragma once

class QString;

namespace kit {

// The information dialog with the offer of a backup ("Backup in file: " + the next
// backup name, ticked); false on Cancel or a failed backup, and without asking when the
// database is read-only; else the copy is made when the box was left ticked.
bool AskWithBackup(const QString& caption, const QString& text, const QString& helpTopic);

} // namespace kit
