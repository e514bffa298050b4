// An Access database read through libmdb in this process: what the reader process runs (and
// the fuzz target calls). The programs read Access files through AccessDatabase, which runs
// this in the reader process; the values are as AccessDatabase describes them.
#pragma once

#include "platform/AccessReader.h"

#include <QFile>
#include <functional>
#include <vector>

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

    // Every row of an open table definition, all its columns bound to buffers (columns
    // ending up in lengths), onRow called after each fetch. False with m_error when the
    // rows reach beyond the file's end or are fewer or more than the table's stored count.
    bool FetchAll(void* def, const QString& table, std::vector<std::vector<char>>& buffers,
                  std::vector<int>& lengths, const std::function<void()>& onRow);

    // What the file declares against the pages it holds: a file cut short is refused as a
    // whole, however cleanly libmdb reads what is left.
    bool CheckDeclaredPages();
    bool CheckCatalogMap();
    bool CheckCatalogRows();
    bool CheckTablePages(void* entry);
    bool CheckUsageMap(const unsigned char* map, size_t size, const QString& table);
    bool CheckLongValue(const unsigned char* header, const QString& table);
    bool ReadPage(quint32 page, QByteArray& bytes);
    bool Beyond(quint32 page, const QString& table);

    QFile m_file;               // read directly for the checks above
    qint64 m_pages = 0;         // whole pages in the file

    void* m_mdb = nullptr;      // MdbHandle
    QString m_path;
    QString m_error;
    QVector<int> m_unread;
};

} // namespace reader
