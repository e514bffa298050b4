// The line reading that the taxa and work-names imports share: the file's opening, its
// header and its data rows, each refusal with its message.
#pragma once

#include "platform/Ansi.h"

#include <QString>

namespace taxaimport {

// Opens the file; false after "does not exist" or "Something wrong with file".
bool OpenImportFile(AnsiReader& reader, const QString& path);

enum class Line { Read, End, Refused };
// The header row; a Unicode or too long line is refused with its message.
Line ReadHeader(AnsiReader& reader, QString& line);
// A data row; a refused line gets its message and "Canceled".
Line ReadRow(AnsiReader& reader, QString& line);

} // namespace taxaimport
