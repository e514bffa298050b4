// The frames between a program and its reader process (kavro-reader), which parses the
// outside binary formats (.xls through FreeXL, .mdb and .accdb through libmdb) with limits on
// its memory and time, so that a damaged file ends only that process.
//
// The program starts one reader per file ("kavro-reader xls <path>" or "mdb <path>"); the
// reader opens the file and answers, then serves one request after another from its standard
// input until that closes. A frame is its length (4 bytes, little-endian) and that many bytes:
// one byte of kind, then the kind's fields as QDataStream writes them. Every request gets
// frames of data (Cells, Rows) and ends with Done or Failed; a Failed frame carries the text
// shown to the user.
#pragma once

#include "platform/AccessReader.h"
#include "platform/ExcelReader.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>

namespace reader {

enum class Kind : quint8 {
    // requests
    ReadSheet = 1,      // qint32 sheet index
    Columns,            // QString table
    Indexes,            // QString table
    Relations,
    ReadRows,           // QString table, QString column ("" for all rows), QVariant value
    // answers
    Done = 64,          // the request's result (see the requests' callers)
    Failed,             // QString reason
    Cells,              // qint64 done, qint64 total, then cells: qint32 row, quint16 column, ExcelCell
    Rows,               // rows: AccessRow each
};

// The reader's own limits: the address space it may take, and the CPU time it may use in all
// (a guard for a program that stops waiting without ending it).
constexpr qint64 kMemoryLimit = qint64(1024) * 1024 * 1024;
constexpr int kCpuSecondsLimit = 600;
// A reader that sends nothing for this long is ended: it loops on a damaged file.
constexpr int kTimeLimitMs = 15000;
// No frame is longer; a longer length is a broken stream.
constexpr quint32 kMaxFrame = 256 * 1024 * 1024;
// Data frames are sent once they hold this much.
constexpr qsizetype kBatchBytes = 64 * 1024;

constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

// One frame being built: the kind, then what is written to Stream().
class Frame {
public:
    explicit Frame(Kind kind);
    QDataStream& Stream() { return m_stream; }
    qsizetype Size() const { return m_bytes.size(); }
    // The whole frame, its length in front.
    const QByteArray& Bytes();

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

// The length in front of a frame (its first four bytes).
inline quint32 FrameLength(const unsigned char* head)
{
    return quint32(head[0]) | quint32(head[1]) << 8 | quint32(head[2]) << 16 | quint32(head[3]) << 24;
}

// Writes every byte to the descriptor; false when it is closed.
bool WriteAll(int fd, const char* data, qsizetype size);
// Reads one frame's payload (kind and fields) from the descriptor, waiting for it; false at
// the end of the stream or on a broken frame.
bool ReadFrame(int fd, QByteArray& payload);

} // namespace reader

// The fields of the frames, in the namespace of their types.
QDataStream& operator<<(QDataStream& s, const ExcelCell& c);
QDataStream& operator>>(QDataStream& s, ExcelCell& c);
QDataStream& operator<<(QDataStream& s, const AccessColumn& c);
QDataStream& operator>>(QDataStream& s, AccessColumn& c);
QDataStream& operator<<(QDataStream& s, const AccessIndex& i);
QDataStream& operator>>(QDataStream& s, AccessIndex& i);
QDataStream& operator<<(QDataStream& s, const AccessRelation& r);
QDataStream& operator>>(QDataStream& s, AccessRelation& r);
