// The compound-document walk behind xls::CheckStructure. Every size and sector number
// comes from the file, so each is checked before it is used; the walk touches every
// sector at most once per chain, so a damaged file costs no more than a sound one.
#include "XlsStructure.h"

#include <vector>

namespace xls {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr qsizetype kHeaderSize = 512;
constexpr qsizetype kEntrySize = 128;
constexpr quint32 kMiniCutoff = 4096;
constexpr qsizetype kMiniSectorSize = 64;
constexpr int kHeaderFatEntries = 109;
// The longest record body of BIFF8.
constexpr quint16 kMaxRecord = 8224;
constexpr quint16 kBof = 0x0809;

quint16 U16(QByteArrayView b, qsizetype at)
{
    return static_cast<quint16>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

quint32 U32(QByteArrayView b, qsizetype at)
{
    return static_cast<quint32>(U16(b, at)) | static_cast<quint32>(U16(b, at + 2)) << 16;
}

class Walk {
public:
    explicit Walk(QByteArrayView file)
        : m_file(file)
    {
    }

    bool Check(QString& reason)
    {
        const bool ok = CheckAll();
        if (!ok)
            reason = m_reason;
        return ok;
    }

private:
    bool Fail(const char* why)
    {
        m_reason = QString::fromLatin1(why);
        return false;
    }

    QByteArrayView Sector(quint32 n) const { return m_file.sliced(static_cast<qsizetype>(n + 1) * m_sectorSize, m_sectorSize); }

    // The sectors of a chain in table, of which count exist; at least needed of them.
    bool Chain(quint32 start, const std::vector<quint32>& table, quint32 count, quint64 needed,
               std::vector<quint32>& out)
    {
        out.clear();
        for (quint32 s = start; s != kEndOfChain;) {
            if (s >= count || s >= table.size())
                return Fail("a sector chain leaves the file");
            if (out.size() >= count)
                return Fail("a sector chain runs in a loop");
            out.push_back(s);
            s = table[s];
        }
        if (out.size() < needed)
            return Fail("a stream is longer than its sectors");
        return true;
    }

    bool ReadHeader()
    {
        if (m_file.size() < kHeaderSize)
            return Fail("the file is shorter than its header");
        if (U16(m_file, 0x1C) != 0xFFFE)
            return Fail("the header has no valid byte order mark");
        const quint16 major = U16(m_file, 0x1A);
        const quint16 shift = U16(m_file, 0x1E);
        if (!((major == 3 && shift == 9) || (major == 4 && shift == 12)))
            return Fail("the header has no valid version and sector size");
        if (U16(m_file, 0x20) != 6 || U32(m_file, 0x38) != kMiniCutoff)
            return Fail("the header has no valid mini-stream sizes");
        m_major = major;
        m_sectorSize = qsizetype(1) << shift;
        if (m_file.size() < 2 * m_sectorSize)
            return Fail("the file holds no sector");
        // Only whole sectors count; a cut-off last sector is outside the file.
        m_sectorCount = static_cast<quint32>(m_file.size() / m_sectorSize - 1);
        return true;
    }

    bool ReadFat()
    {
        const quint32 fatSectors = U32(m_file, 0x2C);
        if (fatSectors > m_sectorCount)
            return Fail("the allocation table is larger than the file");
        std::vector<quint32> ids;
        for (int i = 0; i < kHeaderFatEntries && ids.size() < fatSectors; ++i)
            ids.push_back(U32(m_file, 0x4C + 4 * i));
        // Further table sectors are listed in a chain of their own.
        const qsizetype perSector = m_sectorSize / 4 - 1;
        quint32 next = U32(m_file, 0x44);
        quint32 visited = 0;
        while (ids.size() < fatSectors) {
            if (next >= m_sectorCount || ++visited > m_sectorCount)
                return Fail("the allocation table's list leaves the file");
            const QByteArrayView sector = Sector(next);
            for (qsizetype i = 0; i < perSector && ids.size() < fatSectors; ++i)
                ids.push_back(U32(sector, 4 * i));
            next = U32(sector, 4 * perSector);
        }
        m_fat.clear();
        m_fat.reserve(ids.size() * (m_sectorSize / 4));
        for (const quint32 id : ids) {
            if (id >= m_sectorCount)
                return Fail("a sector of the allocation table lies outside the file");
            const QByteArrayView sector = Sector(id);
            for (qsizetype i = 0; i < m_sectorSize / 4; ++i)
                m_fat.push_back(U32(sector, 4 * i));
        }
        return true;
    }

    quint64 StreamSize(QByteArrayView entry) const
    {
        // Version 3 files keep only the low half; writers may leave junk in the high one.
        const quint64 low = U32(entry, 0x78);
        return m_major == 3 ? low : low | static_cast<quint64>(U32(entry, 0x7C)) << 32;
    }

    // The bytes of a stream by its entry, from the big or the mini stream.
    bool StreamBytes(QByteArrayView entry, QByteArray& out)
    {
        const quint64 size = StreamSize(entry);
        const quint32 start = U32(entry, 0x74);
        std::vector<quint32> chain;
        out.clear();
        if (size == 0)
            return true;
        if (size < kMiniCutoff) {
            if (!Chain(start, m_miniFat, m_miniSectorCount, (size + kMiniSectorSize - 1) / kMiniSectorSize, chain))
                return false;
            out.reserve(static_cast<qsizetype>(size));
            for (const quint32 s : chain)
                out += m_miniStream.sliced(static_cast<qsizetype>(s) * kMiniSectorSize, kMiniSectorSize);
        } else {
            if (size > static_cast<quint64>(m_file.size()))
                return Fail("a stream is larger than the file");
            if (!Chain(start, m_fat, m_sectorCount, (size + m_sectorSize - 1) / m_sectorSize, chain))
                return false;
            out.reserve(static_cast<qsizetype>(size));
            for (const quint32 s : chain)
                out += Sector(s);
        }
        out.truncate(static_cast<qsizetype>(size));
        return true;
    }

    bool CheckRecords(QByteArrayView stream)
    {
        if (stream.size() < 4 || U16(stream, 0) != kBof)
            return Fail("the workbook stream does not begin with a BOF record");
        qsizetype at = 0;
        while (at + 4 <= stream.size()) {
            const quint16 length = U16(stream, at + 2);
            if (length > kMaxRecord)
                return Fail("a record of the workbook stream is too long");
            if (at + 4 + length > stream.size())
                return Fail("a record runs past the end of the workbook stream");
            at += 4 + length;
        }
        return true;
    }

    bool CheckAll()
    {
        if (!ReadHeader() || !ReadFat())
            return false;

        std::vector<quint32> directory;
        if (!Chain(U32(m_file, 0x30), m_fat, m_sectorCount, 1, directory))
            return false;
        std::vector<QByteArrayView> entries;
        for (const quint32 s : directory) {
            const QByteArrayView sector = Sector(s);
            for (qsizetype at = 0; at + kEntrySize <= m_sectorSize; at += kEntrySize)
                entries.push_back(sector.sliced(at, kEntrySize));
        }
        const QByteArrayView root = entries.front();
        if (root[0x42] != 5)
            return Fail("the directory has no root entry");

        // The mini stream lives in the root entry's chain; its table in a chain of its own.
        const quint64 miniSize = StreamSize(root);
        if (miniSize > static_cast<quint64>(m_file.size()))
            return Fail("the mini stream is larger than the file");
        std::vector<quint32> chain;
        if (miniSize > 0) {
            if (!Chain(U32(root, 0x74), m_fat, m_sectorCount, (miniSize + m_sectorSize - 1) / m_sectorSize, chain))
                return false;
            for (const quint32 s : chain)
                m_miniStream += Sector(s);
            m_miniSectorCount = static_cast<quint32>(miniSize / kMiniSectorSize);
        }
        const quint32 miniFatSectors = U32(m_file, 0x40);
        if (miniFatSectors > 0) {
            if (!Chain(U32(m_file, 0x3C), m_fat, m_sectorCount, miniFatSectors, chain))
                return false;
            for (const quint32 s : chain) {
                const QByteArrayView sector = Sector(s);
                for (qsizetype i = 0; i < m_sectorSize / 4; ++i)
                    m_miniFat.push_back(U32(sector, 4 * i));
            }
        }

        bool workbook = false;
        QByteArray bytes;
        for (const QByteArrayView entry : entries) {
            if (entry[0x42] != 2)
                continue;
            const quint16 nameBytes = U16(entry, 0x40);
            if (nameBytes > 64 || nameBytes % 2 != 0)
                return Fail("a directory entry has no valid name");
            if (!StreamBytes(entry, bytes))
                return false;
            QString name;
            for (qsizetype i = 0; i + 2 < nameBytes; i += 2)
                name += QChar(U16(entry, i));
            if (name == QLatin1String("Workbook") || name == QLatin1String("Book")) {
                if (!CheckRecords(bytes))
                    return false;
                workbook = true;
            }
        }
        if (!workbook)
            return Fail("the file holds no workbook stream");
        return true;
    }

    QByteArrayView m_file;
    QString m_reason;
    quint16 m_major = 3;
    qsizetype m_sectorSize = 512;
    quint32 m_sectorCount = 0;
    std::vector<quint32> m_fat;
    std::vector<quint32> m_miniFat;
    QByteArray m_miniStream;
    quint32 m_miniSectorCount = 0;
};

} // namespace

bool CheckStructure(QByteArrayView file, QString& reason)
{
    return Walk(file).Check(reason);
}

} // namespace xls
