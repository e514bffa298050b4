// The numbered messages of the programs ("Error 123456: ...", "Message 123456: ...") with
// their texts, and the check that every scripted host makes of each message it is shown:
// a text that begins with a number of the table must be one of that number's texts.
// In a text of the table "…" stands for a part filled in when the message shows (a name,
// a path, a number, the engine's text); an open text may go on after its last part.
#pragma once

#include <QString>

#include <span>

namespace test {

struct MessageText {
    const char* number;
    const char* text;
    bool closed;          // the message ends where the text ends
    const char* reachedBy; // a test that shows it, "" where none does yet
};

std::span<const MessageText> MessageTable();

// The number a message text begins with ("Error 063104: ..." gives "063104"), else "".
QString MessageNumber(const QString& shown);
// Whether a shown text is an instance of one text of the table.
bool MatchesMessageText(const QString& shown, const MessageText& entry);
// Empty when the shown text is no numbered message of the table or matches one of its
// number's texts; otherwise what is wrong.
QString CheckMessageText(const QString& shown);

} // namespace test
