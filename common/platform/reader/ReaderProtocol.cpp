#include "ReaderProtocol.h"

#include <cerrno>
#include <unistd.h>

namespace reader {

Frame::Frame(Kind kind) : m_stream(&m_bytes, QIODevice::WriteOnly)
{
    m_stream.setVersion(kStreamVersion);
    m_stream << quint32(0) << static_cast<quint8>(kind);
}

const QByteArray& Frame::Bytes()
{
    const quint32 length = static_cast<quint32>(m_bytes.size() - 4);
    for (int i = 0; i < 4; ++i)
        m_bytes[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return m_bytes;
}

namespace {

// Runs transfer (read or write) until size bytes went through; false at the end of the stream.
template <typename Byte, typename Transfer>
bool Whole(int fd, Byte* data, qsizetype size, Transfer transfer)
{
    while (size > 0) {
        const ssize_t n = transfer(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool ReadAll(int fd, char* data, qsizetype size)
{
    return Whole(fd, data, size, ::read);
}

} // namespace

bool WriteAll(int fd, const char* data, qsizetype size)
{
    return Whole(fd, data, size, ::write);
}

bool ReadFrame(int fd, QByteArray& payload)
{
    unsigned char head[4];
    if (!ReadAll(fd, reinterpret_cast<char*>(head), 4))
        return false;
    const quint32 length = FrameLength(head);
    if (length == 0 || length > kMaxFrame)
        return false;
    payload.resize(static_cast<qsizetype>(length));
    return ReadAll(fd, payload.data(), payload.size());
}

} // namespace reader

QDataStream& operator<<(QDataStream& s, const ExcelCell& c)
{
    return s << static_cast<quint8>(c.kind) << c.text << c.number;
}

QDataStream& operator>>(QDataStream& s, ExcelCell& c)
{
    quint8 kind = 0;
    s >> kind >> c.text >> c.number;
    c.kind = kind <= static_cast<quint8>(ExcelCellKind::Error) ? static_cast<ExcelCellKind>(kind)
                                                               : ExcelCellKind::Empty;
    return s;
}

QDataStream& operator<<(QDataStream& s, const AccessColumn& c)
{
    return s << c.name << static_cast<quint8>(c.type) << qint32(c.size) << qint32(c.length) << c.fixedSize
             << c.autoNumber << c.required << c.allowZeroLength << c.defaultValue << qint32(c.precision)
             << qint32(c.scale);
}

QDataStream& operator>>(QDataStream& s, AccessColumn& c)
{
    quint8 type = 0;
    qint32 size = 0, length = 0, precision = 0, scale = 0;
    s >> c.name >> type >> size >> length >> c.fixedSize >> c.autoNumber >> c.required >> c.allowZeroLength
        >> c.defaultValue >> precision >> scale;
    c.type = type <= static_cast<quint8>(AccessColumn::Type::Other) ? static_cast<AccessColumn::Type>(type)
                                                                    : AccessColumn::Type::Other;
    c.size = size;
    c.length = length;
    c.precision = precision;
    c.scale = scale;
    return s;
}

QDataStream& operator<<(QDataStream& s, const AccessIndex& i)
{
    return s << i.name << i.columns << i.descending << i.primary << i.unique << i.ignoreNulls << i.required
             << i.foreign;
}

QDataStream& operator>>(QDataStream& s, AccessIndex& i)
{
    return s >> i.name >> i.columns >> i.descending >> i.primary >> i.unique >> i.ignoreNulls >> i.required
             >> i.foreign;
}

QDataStream& operator<<(QDataStream& s, const AccessRelation& r)
{
    return s << r.name << r.table << r.foreignTable << r.columns << r.foreignColumns << qint64(r.attributes);
}

QDataStream& operator>>(QDataStream& s, AccessRelation& r)
{
    qint64 attributes = 0;
    s >> r.name >> r.table >> r.foreignTable >> r.columns >> r.foreignColumns >> attributes;
    r.attributes = static_cast<long>(attributes);
    return s;
}
