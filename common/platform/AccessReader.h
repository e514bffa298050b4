// Reading outside MS Access databases (.mdb, .accdb) through mdbtools' libmdb, read only:
// the files of other products that the system imports from or looks data up in. libmdb runs
// in a reader process of its own (platform/ReaderProcess.h), started at Open for the file:
// a damaged file that makes it crash, take too much memory or loop fails the call with a
// reason instead of ending the program.
//
// Values arrive as QVariant by the column's type: Boolean -> bool; Byte, Integer,
// Long -> int; Single -> float; Double, Currency, Decimal -> double; Date/Time ->
// QDateTime (see DateTimeFromDays); Text, Memo -> QString (Jet 3 texts as code page 1252,
// its five undefined bytes as the control characters of the same number); Replication ID
// -> QString "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; Binary, OLE object -> QByteArray
// (an OLE object's whole stored value). A Null field is a null QVariant; a zero-length
// Text or Memo is an empty QString. A value the reader cannot
// read (a type it does not know, a date beyond the years 1 to 9999, damaged pages) also
// arrives as Null and is counted in UnreadValues(). No number passes
// through the C library's locale: floating-point and date values are read from the file's
// bytes.
//
// Table and column names are found without regard to case, as the database engine did.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class QDataStream;
namespace reader {
enum class Kind : quint8;
class Frame;
class Process;
}

struct AccessColumn {
    enum class Type {
        Boolean, Byte, Integer, Long, Currency, Single, Double, DateTime, Binary, Text,
        OleObject, Memo, ReplicationId, Decimal, Other
    };
    QString name;
    Type type = Type::Other;
    int size = 0;           // bytes in the file (a Text column's characters times 2 on Jet 4)
    // Filled by Columns and ReadTable from the column's definition and properties.
    int length = 0;         // a Text column's characters; otherwise as size
    bool fixedSize = false;
    bool autoNumber = false;
    bool required = false;  // the "Required" property
    bool allowZeroLength = false;
    QString defaultValue = QString();   // the "DefaultValue" expression ("" when none)
    int precision = 0;      // Decimal columns
    int scale = 0;
};

// An index of a table, its columns by name.
struct AccessIndex {
    QString name;
    QStringList columns;
    QVector<bool> descending;
    bool primary = false;
    bool unique = false;
    bool ignoreNulls = false;
    bool required = false;
    bool foreign = false;   // made for a relationship
};

// A relationship from the system table MSysRelationships.
struct AccessRelation {
    QString name;
    QString table;          // the referenced ("one") table
    QString foreignTable;   // the referencing ("many") table
    QStringList columns;    // of table
    QStringList foreignColumns;
    long attributes = 0;    // the grbit: 0x1 one-to-one, 0x2 not enforced, 0x100 cascade
                            // updates, 0x1000 cascade deletes
};

using AccessRow = QVector<QVariant>;

class AccessDatabase {
public:
    AccessDatabase();
    ~AccessDatabase();
    AccessDatabase(const AccessDatabase&) = delete;
    AccessDatabase& operator=(const AccessDatabase&) = delete;

    // Opens the file read only and reads its catalog. False with ErrorText() when the file
    // is missing, unreadable or not an Access database.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_open; }
    QString Path() const { return m_path; }

    // The user tables in catalog order (system tables, queries and links left out).
    QStringList TableNames() const;
    // True when the database has the table.
    bool HasTable(const QString& table) const;

    // The columns of a table in their order. False with ErrorText() when there is no such
    // table or it cannot be read.
    bool Columns(const QString& table, QVector<AccessColumn>& columns);

    // The logical indexes of a table in definition order; one whose keys cannot all be read
    // has no columns.
    bool Indexes(const QString& table, QVector<AccessIndex>& indexes);
    // Every relationship between user tables.
    bool Relations(QVector<AccessRelation>& relations);
    // Whether libmdb reads the file as Jet 3 (one byte per text character).
    bool IsJet3() const;

    // All rows of a table in the file's order, with the table's columns.
    bool ReadTable(const QString& table, QVector<AccessColumn>& columns, QVector<AccessRow>& rows);

    // The rows whose column equals value: texts compare without regard to case, as the
    // database engine compared them; numbers compare by value; a null value matches Null.
    bool ReadRowsWhere(const QString& table, const QString& column, const QVariant& value,
                       QVector<AccessColumn>& columns, QVector<AccessRow>& rows);

    // Position of a column by name (without regard to case); -1 when absent.
    static int ColumnIndex(const QVector<AccessColumn>& columns, const QString& name);
    // The comparison of ReadRowsWhere: a field's value against the value looked for.
    static bool ValueMatches(const QVariant& field, const QVariant& value);
    // A Date/Time value as the file stores it (days since 1899-12-30, the fraction the
    // time of day, also for days before) to date and time, to the second, in UTC so that
    // no daylight-saving gap moves it; invalid beyond the years 1 to 9999.
    static QDateTime DateTimeFromDays(double days);

    // For each column of the last ReadTable or ReadRowsWhere, how many of the rows returned
    // hold a value there that could not be read (and arrived as Null).
    const QVector<int>& UnreadValues() const { return m_unread; }

    // Why the last call failed.
    QString ErrorText() const { return m_error; }

private:
    // Sends a request and takes the frames of its answer: data frames go to onData, the
    // Done frame's fields to done. False with m_error set.
    bool Call(reader::Frame& request, QByteArray& done,
              const std::function<void(reader::Kind, QDataStream&)>& onData = {});

    std::unique_ptr<reader::Process> m_reader;
    bool m_open = false;
    bool m_jet3 = false;
    QStringList m_tables;
    QString m_path;
    QString m_error;
    QVector<int> m_unread;
};
