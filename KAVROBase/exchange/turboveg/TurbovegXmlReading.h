// Reading a Turboveg XML file as the import does: line by line in the file's declared
// encoding, each line trimmed and recognised by its markers and attributes, never as a
// tree. Files of 10,000 relevés run to hundreds of thousands of lines and are read three
// times, so a line is looked at once and nothing of the file is kept but the code lists.
#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <utility>
#include <vector>

namespace exchange::turboveg {

// The longest line: a line that with its line end has this many characters or more is
// refused (the carriage return of CR LF counts).
constexpr int kXmlLineLimit = 2000;

// One line at a time, decoded in the encoding that the file declares: "Windows-1252" (and
// "ISO-8859-1", which such files mean) as Windows-1252, "UTF-8" as UTF-8; a file with the
// UTF-8 byte-order mark (which is skipped) as UTF-8, whatever it declares; a file without a
// declared encoding as the other text imports read it: valid UTF-8 as UTF-8, any other as
// Windows-1252. A line whose bytes are not text of that encoding (not UTF-8, or not ASCII
// in a file declaring US-ASCII) is refused: decoded, it would be stored corrupted.
// A line ends at LF, CR LF or a lone CR, and also between two elements: where a ">" is
// followed, after blanks or tabs only, by a "<", so files written without line breaks
// read as one element a line.
class XmlLineReader {
public:
    enum class Status {
        Line,       // a line was read
        End,        // no more lines
        TooLong,    // the line reaches kXmlLineLimit
        Unicode,    // the line's first byte is 0xFF or the line holds a NUL byte (16-bit text)
        Encoding,   // the line holds bytes that are not text of the file's encoding
        Failed,     // not open or a read error; ErrorString() tells why
    };

    explicit XmlLineReader(const QString& path);

    // Opens the file and reads its declaration; false with ErrorString() when the file
    // cannot be opened or declares an encoding that cannot be read.
    bool Open();
    // The trimmed line (blanks, tabs, carriage returns and the line feed removed).
    Status ReadLine(QString& line);
    // The same in two steps, for callers that look only at some lines: the bytes of the
    // next line as they stand in the file (valid until the next call), then, for a line
    // that matters, its trimmed text (TooLong when it reaches the limit).
    Status ReadRaw(QByteArrayView& raw);
    Status Decode(QByteArrayView raw, QString& line);
    QString ErrorString() const { return m_error; }
    // The encoding the lines are read in ("UTF-8", "Windows-1252", ...).
    QString EncodingName() const { return m_encodingName; }
    // Number (1-based) of the file's line, counted by its line ends, on which the last line
    // read (or refused) starts.
    int FileLine() const { return m_rawLine; }
    // Why the file's encoding refuses a line, naming its line: the message's text without
    // its number.
    QString EncodingRefusal() const;

private:
    // Reads more of the file behind the bytes not yet delivered; false at its end.
    bool Fill();
    // Whether the line's bytes are text of the file's encoding.
    bool IsText(QByteArrayView bytes);

    QFile m_file;
    QByteArray m_buffer;   // bytes read, from m_pos on not yet delivered
    qsizetype m_pos = 0;
    bool m_atEnd = false;
    int m_endCharacters = 1;   // what the end of the last line counts towards the limit
    QStringDecoder m_decoder;
    QString m_encodingName;
    QString m_declared;        // the declared encoding as the file writes it
    bool m_marked = false;     // the file starts with the UTF-8 byte-order mark
    // What a line's bytes must be: anything (Windows-1252 maps every byte), UTF-8, ASCII,
    // or what the declared encoding's decoder takes without error.
    enum class Check { None, Utf8, Ascii, Decoder } m_check = Check::None;
    QStringDecoder m_checker;  // Check::Decoder: decodes every line once
    int m_fileLine = 1;        // the file's line on which the next line starts
    int m_rawLine = 0;
    QString m_error;
    bool m_first = true;
};

// Form B: the value after the attribute (name with its "=", as "date="), from the
// character after the "=" and its quote up to the next double quote; empty when the line
// does not hold the attribute or the value has no closing quote.
QString GetXmlAttributeValue(const QString& nameWithEquals, const QString& line);

// Form A: the value of the attribute `name` that ends two characters before the attribute
// `next` (its name and "="), or, with an empty `next`, one character before the first
// "/>". Empty when a position is missing or the length comes out negative.
QString FixedNeighbourValue(const QString& line, const QString& name, const QString& next);

// An element written on one line: its tag and its attributes in their order.
struct XmlElement {
    QString tag;
    std::vector<std::pair<QString, QString>> attributes;   // values as written, not decoded
    bool Has(const QString& name) const;
    QString Attribute(const QString& name) const;          // empty when missing
};
XmlElement ParseElement(const QString& line);

// One item of a look-up list of pass 2: code, description (for the cover scales the
// percentage) and, for the cover scales, the code of its scale.
struct LookUpItem {
    QString code;
    QString description;
    QString scaleCode;
};
using LookUpList = std::vector<LookUpItem>;

// Form C: adds an item when the line holds "code=" and the attribute (without "="): the
// code as in form B, the second value up to one character before the first "/>"; it
// takes the place of a last item whose code is empty.
void AddLookUpListItem(const QString& line, const QString& attribute, const QString& scaleCode,
                       LookUpList& list);

// The description of the code in the list: the first item of that code (and, when
// scaleCode is not empty, of that scale), however long the list. Not found when the line
// lacks the key; an empty code without a scale code and without an item gives an empty
// text. Any other code not found shows "Error 653120: ..." with the key, the code and the
// line, and is not found.
bool LookUpItemDescription(const QString& key, const QString& code, const QString& scaleCode,
                           const QString& line, const LookUpList& list, QString& text);

} // namespace exchange::turboveg
