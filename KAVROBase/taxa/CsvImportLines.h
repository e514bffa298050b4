// The line reading that the taxa and work-names imports share: the file's opening, its
// header and its data rows, each refusal with its message.
#pragma once

#include "platform/Ansi.h"

#include <QString>

class QWidget;

namespace taxaimport {

// The import's file dialog for view [viewName]; the path is kept in the profile's
// section under "Import". False when the user cancels.
bool AskImportFile(QWidget* parent, const QString& viewName, const QString& helpStem, const char* section,
                   QString& path);

// Opens the file; false after "does not exist" or "Something wrong with file".
bool OpenImportFile(AnsiReader& reader, const QString& path);

enum class Line { Read, End, Refused };
// The header row; a Unicode or too long line is refused with its message.
Line ReadHeader(AnsiReader& reader, QString& line);
// A data row; a refused line gets its message and "Canceled".
Line ReadRow(AnsiReader& reader, QString& line);

} // namespace taxaimport
