// 8-bit "ANSI" text: Windows-1252 through QStringDecoder/QStringEncoder, the line reader
// of the text files the system imports (which also takes UTF-8 files), and the writer of
// the text files it exports.
//
// Encoding: a character without a Windows-1252 form is written as '?' (the code page's
// default character); a character outside the basic plane gives one '?'.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

class Ansi {
public:
    static QByteArray Encode(QStringView text);
    static QString Decode(QByteArrayView bytes);
    // Whether every character of the text has a Windows-1252 form.
    static bool CanEncode(QStringView text);
};

// Reads a text file line by line, as the old code did into a buffer of 1000 characters: a
// line that with its line end has `limit` or more characters (CR and LF count, unless asked
// to count CR LF as one) is refused, and so is a line whose first byte is 0xFF (the mark of a
// UTF-16 file) or that holds a NUL byte (no 8-bit text: a UTF-16 file without the mark, or
// a binary file). LF, CR LF and a lone CR (old Macintosh files) end a line; the line end is
// not part of the returned text. A last line without a line end counts as if it had one,
// unless asked to count only its own characters. After a refused line the next call goes on
// with the following line.
//
// Encoding: a file that starts with the UTF-8 byte-order mark (which is skipped), or whose
// bytes are valid UTF-8 with at least one non-ASCII character, is read as UTF-8 (the limit
// then counts characters, not bytes); any other file as Windows-1252, which maps every
// byte (the five it leaves undefined to the control characters of their number, as Windows
// does). Open() decides it by one pass over the file; a marked file whose bytes are not
// UTF-8 is refused whole (Status::Encoding).
class AnsiReader {
public:
    enum class Status {
        Line,       // a line was read
        End,        // no more lines
        TooLong,    // the line (with its line end) reaches the limit
        Unicode,    // the line's first byte is 0xFF, or the line holds a NUL byte
        // The file begins with the UTF-8 byte-order mark but holds bytes that are not UTF-8
        // (decoded, they would be stored corrupted): the first ReadLine gives it, before any
        // line, with ErrorString() the message naming the line of the first such byte.
        Encoding,
        Failed,     // not open or a read error; ErrorString() tells why
    };
    // Which lines are tested for the 0xFF mark (NUL bytes are refused on every line).
    enum class UnicodeCheck { EveryLine, FirstLine, None };

    explicit AnsiReader(const QString& path, int limit = 1000);
    ~AnsiReader();

    // Opens the file; false with ErrorString() (the system's reason) when it cannot.
    bool Open();
    bool IsOpen() const { return m_file.isOpen(); }
    void SetUnicodeCheck(UnicodeCheck check) { m_check = check; }
    // Whether a last line without a line end is measured as if it had one (the default) or
    // by its own characters alone.
    void SetLastLineCountsEnd(bool counts) { m_lastLineCountsEnd = counts; }
    // Whether the CR of a CR LF line end counts as a character (the default) or the pair
    // counts as one line end, as a file read in text mode.
    void SetCrLfCountsTwo(bool counts) { m_crLfCountsTwo = counts; }
    // True when Open() found the file to be UTF-8.
    bool IsUtf8() const { return m_utf8; }

    Status ReadLine(QString& line);
    // Number (1-based) of the line that the last ReadLine read or refused.
    int LineNumber() const { return m_lineNumber; }
    QString ErrorString() const { return m_error; }

    // True when the bytes are valid UTF-8 holding at least one non-ASCII character.
    static bool IsUtf8Text(QByteArrayView bytes);
    // For readers of their own: whether the file reads as UTF-8 by the rule above (then a
    // leading byte-order mark is to be skipped). False, with the message in `refusal`, for a
    // marked file whose bytes are not UTF-8. A file that cannot be opened reads as
    // Windows-1252; its reader tells why it cannot.
    static bool ProbeEncoding(const QString& path, bool& utf8, QString& refusal);
    // True when the bytes are valid UTF-8 (ASCII alone included): no overlong form, no
    // surrogate, nothing above U+10FFFF, no sequence cut short.
    static bool IsValidUtf8(QByteArrayView bytes);

private:
    bool DetectEncoding();
    // Makes the next byte available; false at the end of the file or on a read error.
    bool Fill();

    QFile m_file;
    QByteArray m_chunk;         // bytes read ahead from the file
    qsizetype m_pos = 0;        // next unread byte of m_chunk
    bool m_readFailed = false;
    QString m_error;
    UnicodeCheck m_check = UnicodeCheck::EveryLine;
    bool m_lastLineCountsEnd = true;
    bool m_crLfCountsTwo = true;
    int m_limit;
    int m_lineNumber = 0;
    bool m_utf8 = false;
    int m_badLine = 0;          // a marked file's line that holds bytes that are not UTF-8
};

// Writes 8-bit text. Lines end with CR LF, or with LF where asked. Write() turns each
// "\n" of its text into the line end (a "\r\n" already in the text stays as it is).
class AnsiWriter {
public:
    enum class LineEnd { CrLf, Lf };

    explicit AnsiWriter(const QString& path, LineEnd lineEnd = LineEnd::CrLf);
    ~AnsiWriter();

    // Opens for writing (replacing the file, or appending); false with ErrorString().
    bool Open(bool append = false);
    bool IsOpen() const { return m_file.isOpen(); }

    bool Write(const QString& text);
    bool WriteLine(const QString& text);
    // Flushes and closes; false when anything failed since Open.
    bool Close();
    QString ErrorString() const { return m_error; }

private:
    bool Put(const QByteArray& bytes);

    QFile m_file;
    QString m_error;
    LineEnd m_lineEnd;
    bool m_failed = false;
};
