// A dynaset in the old engine's sense: opened on a table or a SELECT with a filter and a
// sort, it fixes the ordered list of its records' keys at open and at Requery; a move
// loads one record's columns by key. No statement stays open between calls, so writers
// are never blocked by readers. Derived classes bind members to columns once, in
// DoFieldExchange; after every move the members hold the current record.
#pragma once

#include "Database.h"
#include "StructureInfo.h"
#include "Value.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace dao {

enum OpenType : int { dbOpenTable = 1, dbOpenDynaset = 2, dbOpenSnapshot = 4 };
enum EditMode : int { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };
// Open options.
enum RecordsetOption : int { dbDenyWrite = 1, dbReadOnly = 4, dbAppendOnly = 8, dbSeeChanges = 512 };

// Identifies a record for the life of the open set; comparable.
using Bookmark = int64_t;

class Recordset;

// Collects the bindings of a record set's members: one call per column, by its name in
// brackets. The base class reads and writes the members through them.
class FieldExchange {
public:
    void Long(const char* column, int32_t& member);
    void Short(const char* column, short& member);
    void Double(const char* column, double& member);
    void Bool(const char* column, bool& member);
    void Text(const char* column, QString& member);

    enum class Kind { Long, Short, Double, Bool, Text };
    struct Binding {
        QString column;   // without brackets
        Kind kind;
        void* member;
    };
    const std::vector<Binding>& Bindings() const { return m_bindings; }

private:
    std::vector<Binding> m_bindings;
};

class Recordset {
public:
    // Without a database the set opens its own connection on GetDefaultDBName() at Open
    // and releases it at Close.
    explicit Recordset(Database* db = nullptr);
    virtual ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // The runtime class name ("CPlotsSet"); "CDaoRecordset" for a plain set.
    virtual const char* ClassName() const { return "CDaoRecordset"; }
    virtual QString GetDefaultDBName() const;    // CurrentDatabasePath()
    virtual QString GetDefaultSQL() const;       // "[Table]" for a bound class; empty here

    // sql: a table name ("[Plots]" or "Plots") or a SELECT of the dialect; empty: the
    // default SQL. A table opens with its bound columns (all columns for a plain set),
    // restricted by m_strFilter and ordered by m_strSort. The first record is current.
    void Open(int type = dbOpenDynaset, const QString& sql = QString(), int options = 0);
    void Close();
    bool IsOpen() const;
    // Runs again with the current filter and sort; the first record becomes current.
    void Requery();

    QString m_strFilter;  // WHERE condition without the keyword
    QString m_strSort;    // ORDER BY list without the keyword

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrev();
    void Move(long rows);                        // relative; Move(0) re-reads the record
    bool IsBOF() const;                          // both BOF and EOF when empty
    bool IsEOF() const;
    long GetRecordCount() const;                 // always the full number of the set
    long GetAbsolutePosition() const;            // 0-based; -1 at BOF/EOF
    void SetAbsolutePosition(long position);

    // For a record about to be shown to the user: when another program changed the file
    // since its values were read (a move back after a step away gives the values read and
    // shown before), it is read again as stored, and a save compares with these values. A
    // record that is gone is passed over in `direction` (+1 or -1), as a move does.
    void ReadAgainIfChanged(int direction = +1);

    Bookmark GetBookmark() const;
    void SetBookmark(Bookmark bookmark);         // throws for a record that is gone
    Bookmark GetLastModifiedBookmark() const;

    // Searches by a criterion of the dialect, in the set's order. No match: false, and
    // the current record stays where it was.
    bool FindFirst(const QString& criterion);
    bool FindNext(const QString& criterion);
    bool FindPrev(const QString& criterion);
    bool FindLast(const QString& criterion);

    void AddNew();       // a new record; only the fields set are written
    void Edit();
    void Update();       // stores the new or edited record
    void CancelUpdate();
    void Delete();       // the deleted record stays current until a move, then is skipped
    bool CanUpdate() const;
    int GetEditMode() const;

    // Field access by name ("[Name]" or Name, any letter case) or position.
    int GetFieldCount() const;
    FieldInfo GetFieldInfo(int index) const;
    FieldInfo GetFieldInfo(const QString& name) const;
    bool HasField(const QString& name) const;   // whether GetFieldInfo(name) finds a field
    Value GetFieldValue(const QString& name) const;
    Value GetFieldValue(int index) const;
    void SetFieldValue(const QString& name, const Value& value);
    void SetFieldValueNull(const QString& name);

    Database* GetDatabase() const;
    QString GetSQL() const;                      // the statement as last run

protected:
    // Bound classes declare their columns here, [ID] first.
    virtual void DoFieldExchange(FieldExchange& fx);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace dao
