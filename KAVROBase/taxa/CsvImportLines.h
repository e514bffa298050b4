// The line reading that the taxa and work-names imports share: the file's opening, its
// header and its data rows, each refusal with its message.
#pragma once

#include "platform/Ansi.h"

#include <QString>
#include <functional>

class QWidget;
namespace dao {
class Database;
}

namespace taxaimport {

// The import's file dialog for view [viewName]; the path is kept in the profile's
// section under "Import". False when the user cancels.
bool AskImportFile(QWidget* parent, const QString& viewName, const QString& helpStem, const char* section,
                   QString& path);

enum class Line { Read, End, Refused };

// An import file of lines up to 1000 characters, each checked for Unicode.
class ImportFile {
public:
    explicit ImportFile(const QString& path);

    // Opens the file and reads its header row (see Header()); Refused after "does not exist",
    // "Something wrong with file" or a Unicode or too long line's message.
    Line OpenWithHeader();
    const QString& Header() const { return m_header; }
    // The next data row that is not blank, trimmed; End, or Refused after a Unicode or too
    // long line's message and "Canceled".
    Line NextRow(QString& row);

private:
    QString m_path;
    AnsiReader m_reader;
    QString m_header;
};

// Runs an import's rows in one transaction of a database of its own: rows returns false to
// stop, a database failure is shown and stops too. On a stop all is rolled back and "The
// import has been canceled. No record has been changed." shown; false then.
bool RunInTransaction(const std::function<bool(dao::Database&)>& rows);

} // namespace taxaimport
