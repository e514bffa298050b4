// An Access database read through libmdb in this process: what the reader process runs (and
// the fuzz target calls). The programs read Access files through AccessDatabase, which runs
// this in the reader process; the values are as AccessDatabase describes them.
#pragma once

#include "platform/AccessReader.h"

#include <functional>

namespace reader {

class MdbFile {
public:
    MdbFile() = default;
    ~MdbFile();
    MdbFile(const MdbFile&) = delete;
    MdbFile& operator=(const MdbFile&) = delete;

    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_mdb != nullptr; }

    QStringList TableNames() const;
    bool IsJet3() const;
    bool Columns(const QString& table, QVector<AccessColumn>& columns);
    bool Indexes(const QString& table, QVector<AccessIndex>& indexes);
    bool Relations(QVector<AccessRelation>& relations);

    // The rows whose column equals value (every row when column is empty), each handed to
    // sink as it is read; columns are the table's. tick, when given, is called after every
    // kTickRows rows read, whether they match or not.
    using RowSink = std::function<void(AccessRow&& row)>;
    static constexpr int kTickRows = 4096;
    bool ReadRowsWhere(const QString& table, const QString& column, const QVariant& value,
                       QVector<AccessColumn>& columns, const RowSink& sink,
                       const std::function<void()>& tick = {});

    const QVector<int>& UnreadValues() const { return m_unread; }
    QString ErrorText() const { return m_error; }

private:
    void* FindEntry(const QString& table, bool systemTables = false) const;
    void* OpenTableDef(const QString& table, bool systemTables = false);

    void* m_mdb = nullptr;      // MdbHandle
    QString m_path;
    QString m_error;
    QVector<int> m_unread;
};

} // namespace reader
