// Fuzz target of the Access reader: any bytes as a file (seeds: the Access fixtures), opened
// with the code the reader process runs, and every table, index list and relation read.
// Crashes, unbounded allocations and loops here end only the reader process in the
// programs; the fuzzer finds them (-rss_limit_mb, -timeout) so that they can be looked at.
#include "platform/reader/MdbFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.mdb"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    reader::MdbFile db;
    if (!db.Open(path))
        return 0;
    QVector<AccessRelation> relations;
    db.Relations(relations);
    for (const QString& table : db.TableNames()) {
        QVector<AccessColumn> columns;
        QVector<AccessIndex> indexes;
        db.Indexes(table, indexes);
        qsizetype rows = 0;
        if (!db.ReadRowsWhere(table, QString(), QVariant(), columns, [&rows, &columns](AccessRow&& row) {
                if (row.size() != columns.size())
                    std::abort();
                ++rows;
            }))
            continue;
        if (db.UnreadValues().size() != columns.size())
            std::abort();
    }
    return 0;
}
