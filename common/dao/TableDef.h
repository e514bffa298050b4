// The definition of one table: its fields and indexes. Properties are kept in the
// layer's metadata tables; the SQLite table, its indexes, foreign keys and the triggers
// that enforce sizes and required fields are generated from them.
#pragma once

#include "Database.h"
#include "StructureInfo.h"
#include "Value.h"

#include <vector>

namespace dao {

class TableDef {
public:
    explicit TableDef(Database& db);
    virtual ~TableDef();
    TableDef(const TableDef&) = delete;
    TableDef& operator=(const TableDef&) = delete;

    // An existing table, by name bare or in brackets, any letter case. kErrItemNotFound
    // when there is none.
    void Open(const QString& name);
    // A new table: collect its fields and indexes with CreateField/CreateIndex, then Append.
    void Create(const QString& name, long attributes = 0);
    void Append();
    void Close();
    bool IsOpen() const;

    QString GetName() const;                      // as stored
    void SetName(const QString& newName);         // renames the table
    long GetRecordCount() const;

    // Fields in ordinal order.
    int GetFieldCount() const;
    FieldInfo GetFieldInfo(int index) const;
    FieldInfo GetFieldInfo(const QString& name) const;   // kErrItemNotFound when missing
    // Adds a field: Null in the rows already there, its default for new records.
    void CreateField(const FieldInfo& field);
    // Adds the fields as CreateField one after the other would, in one structure change: the
    // first field refused stops it with CreateField's error, after the fields before it.
    void CreateFields(const std::vector<FieldInfo>& fields);
    void DeleteField(const QString& name);
    // Deletes the fields in one table rebuild, as DeleteField one after the other would;
    // the first field refused stops it with DeleteField's error, and nothing is deleted.
    void DeleteFields(const QStringList& names);
    // Deletes the relations, each leading to this table, and then the fields, as
    // Database::DeleteRelation for each and DeleteFields would, in one structure change: a
    // table that the relations' change rebuilds takes the fields' deletion in that same
    // rebuild. The first refusal rolls all of it back with the error of that call.
    void DeleteRelationsAndFields(const QStringList& relations, const QStringList& names);
    // Redefines a field (name, type, size, properties, position), keeping its values
    // where they convert; one table rebuild in a transaction.
    void AlterField(const QString& name, const FieldInfo& newDefinition);
    // AlterField for each definition in turn, each field by the definition's name, in one
    // structure change with at most one table rebuild: false, with nothing changed, where a
    // definition gives its field another name, type, size or counter attribute.
    bool AlterFields(const std::vector<FieldInfo>& newDefinitions);
    // Rebuilds the table when its stored columns stand in another order than its fields
    // (a field created or moved to a position among the others is stored after them until
    // the table is next rebuilt); true when it was rebuilt.
    bool StoreInFieldOrder();

    // Replaces a field by a new definition made after the other fields, as DeleteField and
    // then CreateField would, in one table rebuild: each row keeps its value, stored under the
    // new type, an empty one takes `fill` and a Null one `nullFill`. False, with nothing
    // changed, where the field is indexed or related, or a value does not convert to the new
    // type or breaks the new field's rules.
    bool ReplaceField(const QString& name, const FieldInfo& newDefinition, const Value& fill,
                      const Value& nullFill);
    // ReplaceField for each in turn, in one table rebuild: false, with nothing changed, where
    // any of them returns false or replaces a field that an earlier one made.
    struct Replacement {
        QString name;
        FieldInfo definition;
        Value fill;       // what an empty value becomes
        Value nullFill;   // what a Null becomes
    };
    bool ReplaceFields(const std::vector<Replacement>& replacements);

    int GetIndexCount() const;
    IndexInfo GetIndexInfo(int index) const;
    IndexInfo GetIndexInfo(const QString& name) const;
    void CreateIndex(const IndexInfo& index);
    void DeleteIndex(const QString& name);

    Database& GetDatabase() const { return m_db; }

private:
    struct Impl;
    Database& m_db;
    std::unique_ptr<Impl> m_impl;
};

} // namespace dao
