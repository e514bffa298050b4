// A new database of the current structure, made from the catalog.
#include "DBStructureFunctions.h"

#include "Catalog.h"
#include "CatalogDefinition.h"
#include "FieldDefault.h"
#include "StructureVersion.h"
#include "TabDef.h"

#include "dao/Database.h"
#include "platform/Host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <set>
#include <vector>

using namespace schema;

namespace schema {

dao::FieldInfo FieldDefinition(const FieldRow& row, short ordinalPosition)
{
    return CDBStructureFunctions::MakeFieldInfo(row.ColumnName(), short(row.type), row.size,
                                                row.attributes, row.allowZeroLength != 0,
                                                row.DefaultValue(), row.required != 0,
                                                ordinalPosition);
}

dao::IndexInfo IndexDefinition(const IndexRow& row)
{
    dao::IndexInfo ix;
    ix.name = row.Name();
    ix.fields.push_back({row.Field(), row.descending});
    ix.primary = row.primary;
    ix.unique = row.unique;
    ix.clustered = row.clustered;
    ix.ignoreNulls = row.ignoreNulls;
    ix.required = row.required;
    ix.foreign = row.foreign;
    return ix;
}

} // namespace schema

namespace {

void CreateTable(dao::Database& db, const TableInfo& table)
{
    CTabDef td(db);
    td.Create(table.Name());
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        if (!table.fields[i].IsComputed())
            td.CreateField(FieldDefinition(table.fields[i], short(i + 1)));
    for (const IndexRow& ix : table.indexes)
        td.CreateIndex(IndexDefinition(ix));
    td.Append();
    td.Close();
}

void WriteMarks(dao::Database& db)
{
    for (const auto& [kind, content] : {std::pair{kStructureKind, kCurrentStructure},
                                        std::pair{kProductKind, kProduct}})
        db.Execute(QStringLiteral("INSERT INTO [Settings] ([Kind], [Content]) VALUES (%1, %2)")
                       .arg(dao::QuoteText(QString::fromUtf8(kind)),
                            dao::QuoteText(QString::fromUtf8(content))));
}

QString TemporaryPath(const QString& path)
{
    const QFileInfo fi(path);
    return fi.dir().filePath(QStringLiteral(".") + fi.fileName() + QStringLiteral(".")
                             + QUuid::createUuid().toString(QUuid::Id128).left(12)
                             + QStringLiteral(".tmp"));
}

void RemoveFile(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

void ShowError(const QString& text)
{
    ui::Message(text, ui::Buttons::Ok, ui::Icon::Error);
}

} // namespace

bool CDBStructureFunctions::CreateNewDatabase(const QString& path, bool createRelations,
                                              const std::function<void(dao::Database&)>& finish)
{
    if (QFileInfo::exists(path)) {
        ShowError(QStringLiteral("Error 478521:\nThe database '%1' already exists.").arg(path));
        return false;
    }
    const QString temp = TemporaryPath(path);
    dao::Database db;
    try {
        // No one sees the file under its temporary name: it is synced once, at its close.
        db.Create(temp, true);
    } catch (const dao::Error& e) {
        RemoveFile(temp);
        ShowError(QStringLiteral("Error 478521:\n") + e.Description());
        return false;
    }

    // A file given up is removed whether or not its close succeeds.
    const auto closeQuietly = [&db] {
        try {
            db.Close();
        } catch (const dao::Error&) {
        }
    };
    auto fail = [&](const QString& text) {
        closeQuietly();
        RemoveFile(temp);
        ShowError(text);
        return false;
    };
    try {
        db.BeginTrans();
        if (Tables().empty())
            return fail(QStringLiteral("Error 479521:\nIt wasn't possible to create tables of the "
                                       "new database.\nThe process will be canceled."));
        for (const TableInfo* table : Tables()) {
            if (table->fields.empty())
                return fail(QStringLiteral("Error 479522:\nIt wasn't possible to create fields of "
                                           "the table:\n%1\nThe process will be canceled.")
                                .arg(table->Name()));
            if (table->indexes.empty())
                return fail(QStringLiteral("Error 479523:\nIt wasn't possible to create indices "
                                           "of the table:\n%1\nThe process will be canceled.")
                                .arg(table->Name()));
            CreateTable(db, *table);
            if (table->Name() == u"Settings")
                WriteMarks(db);
        }
        WriteDefaultRecords(db);
        if (createRelations) {
            std::vector<schema::RelationInfo> relations;
            std::vector<schema::RelationFieldInfo> fields;
            if (ExpectedRelations(relations, fields) <= 0)
                return fail(QStringLiteral("Error 479524:\nIt wasn't possible to create relations "
                                           "of the table:\n\nThe process will be canceled."));
            std::vector<dao::RelationInfo> wanted;
            for (std::size_t i = 0; i < relations.size(); ++i) {
                dao::RelationInfo r;
                r.name = relations[i].name;
                r.table = relations[i].table;
                r.foreignTable = relations[i].foreignTable;
                r.attributes = relations[i].attributes;
                r.fields.push_back({fields[i].name, fields[i].foreignName});
                wanted.push_back(std::move(r));
            }
            // All in one change: each table is rebuilt once for its foreign keys.
            std::size_t failed = 0;
            try {
                db.CreateRelations(wanted, &failed);
            } catch (const dao::Error& e) {
                const dao::RelationInfo& r = wanted[std::min(failed, wanted.size() - 1)];
                return fail(QStringLiteral("Error 171515: Cannot create relation: '")
                            + r.table + QStringLiteral(" to ") + r.foreignTable
                            + QStringLiteral("'\n\nError Message of the database engine:\n")
                            + e.Description());
            }
        }
        if (finish)
            finish(db);
        db.CommitTrans();
        db.Close();
    } catch (...) {
        closeQuietly();
        RemoveFile(temp);
        throw;
    }
    if (!QFile::rename(temp, path)) {
        RemoveFile(temp);
        ShowError(QStringLiteral("Error 478521:\nThe database '%1' cannot be written.").arg(path));
        return false;
    }
    return true;
}
