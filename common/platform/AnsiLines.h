// A text file read whole, line by line, for the imports: the loop over the reader's lines
// and the messages that a refused line gives.
#pragma once

#include "platform/Ansi.h"

#include <functional>

// The messages of a refused line.
struct AnsiRefusals {
    QString unicode;            // the line holds 16-bit text
    QString tooLong;            // the line reaches the reader's limit
    QString failed;             // the file cannot be read; empty: the reader's reason
    bool canceled = false;      // "Canceled" follows the first two
};

// Gives each line of the open reader to `take`, to the end of the file (true). A refused
// line shows its message and gives false; so does `take` giving false, without a message.
bool ReadAnsiLines(AnsiReader& reader, const AnsiRefusals& refusals, const std::function<bool(QString&)>& take);
