// The copy of a linked table's field into a scratch column of the view's table.
#include "analyse/listtools/ListTools.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/StatementInt.h"
#include "dao/TableDef.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace {

struct LinkKey {
    const char* viewTable;      // nullptr: any view table
    const char* linkedTable;
    const char* first;
    const char* second;         // nullptr for a one-column key
};

const LinkKey kLinkKeys[] = {
    {"[Species]", "[Plots]", "[PlotNumber]", nullptr},
    {"[Species]", "[Releves]", "[PlotNumber]", "[Date]"},
    {nullptr, "[Habitats]", "[PlotNumber]", "[Date]"},
    {nullptr, "[LandUses]", "[PlotNumber]", "[Date]"},
    {"[Species]", "[Taxa]", "[SpeciesName]", nullptr},
    {"[Releves]", "[Plots]", "[PlotNumber]", nullptr},
    {"[Taxa]", "[Genera]", "[Genus]", nullptr},
    {"[LowerPlants]", "[Plots]", "[PlotNumber]", nullptr},
    {"[LowerPlants]", "[Releves]", "[PlotNumber]", "[Date]"},
    {"[Animals]", "[Plots]", "[PlotNumber]", nullptr},
    {"[Animals]", "[Releves]", "[PlotNumber]", "[Date]"},
};

const LinkKey* FindLinkKey(const QString& viewTable, const QString& linkedTable)
{
    for (const LinkKey& k : kLinkKeys)
        if ((!k.viewTable || viewTable == QLatin1String(k.viewTable)) && linkedTable == QLatin1String(k.linkedTable))
            return &k;
    return nullptr;
}

struct Link {
    QString first;
    QString second;
    QString text;
};

QString KeyCondition(const LinkKey& key, const Link& link)
{
    QString condition = QString::fromLatin1(key.first) + QStringLiteral("=") + dao::QuoteText(link.first);
    if (key.second)
        condition += QStringLiteral(" AND ") + QString::fromLatin1(key.second) + QStringLiteral("=")
                     + dao::QuoteText(link.second);
    return condition;
}

// The linked texts by key during a copy; keys compare without regard to case, as the
// system's text columns do. Its names are apart from the view tables' fields, which a
// filter names without their table.
const QString kLinkedValues = QStringLiteral("temp.[kavro_linked_values]");

// The statements of the copy of a text field: the first linked record of every key (in the
// linked table's order) gives its text to a table of the keys, every other key of the
// filtered records takes the text of a missing record there, and every filtered record with
// set key values takes the text of its key from there, by one search in that table's key,
// in one pass over the view table in its own order (each page written once, as it is read).
struct CopyStatements {
    QStringList before;   // the table of keys
    QString update;       // writes the scratch column
    QString after;        // drops the table of keys
};

CopyStatements CopyByKeySql(const QString& viewTable, const QString& linkedTable, const QString& field,
                         const QString& scratchColumn, const QString& missing, const QString& first,
                         const QString& second, const QString& filter)
{
    const QString link = QStringLiteral("[kavro_link]");
    QString columns = QStringLiteral("[kavro_first] TEXT COLLATE NOCASE NOT NULL");
    QString keys = QStringLiteral("[kavro_first]");
    QString linkedKeys = linkedTable + u'.' + first;
    QString linkedSet = linkedTable + u'.' + first + QStringLiteral(" Is Not Null");
    QString viewKeys = viewTable + u'.' + first;
    QString viewSet = viewTable + u'.' + first + QStringLiteral(" Is Not Null");
    // The key's index is kept out of the pass (a walk of it would write the records in its
    // order, all over the table).
    QString match = link + QStringLiteral(".[kavro_first]=+") + viewTable + u'.' + first;
    if (!second.isEmpty()) {
        columns += QStringLiteral(",[kavro_second] TEXT COLLATE NOCASE NOT NULL");
        keys += QStringLiteral(",[kavro_second]");
        linkedKeys += u',' + linkedTable + u'.' + second;
        linkedSet += QStringLiteral(" AND ") + linkedTable + u'.' + second + QStringLiteral(" Is Not Null");
        viewKeys += u',' + viewTable + u'.' + second;
        viewSet += QStringLiteral(" AND ") + viewTable + u'.' + second + QStringLiteral(" Is Not Null");
        match += QStringLiteral(" AND ") + link + QStringLiteral(".[kavro_second]=+") + viewTable + u'.' + second;
    }
    const QString filtered = filter.isEmpty() ? QString() : QStringLiteral(" AND (") + filter + QStringLiteral(")");
    CopyStatements statements;
    statements.before
        << QStringLiteral("DROP TABLE IF EXISTS ") + kLinkedValues
        << QStringLiteral("CREATE TABLE ") + kLinkedValues + u'(' + columns
               + QStringLiteral(",[kavro_text] TEXT NOT NULL,PRIMARY KEY(") + keys + QStringLiteral(")) WITHOUT ROWID")
        // Of the records of one key only the first is kept.
        << QStringLiteral("INSERT OR IGNORE INTO ") + kLinkedValues + QStringLiteral(" SELECT ") + linkedKeys
               + QStringLiteral(",Nz(") + linkedTable + u'.' + field + QStringLiteral(",'') FROM ") + linkedTable
               + QStringLiteral(" WHERE ") + linkedSet + QStringLiteral(" ORDER BY ") + linkedTable + QStringLiteral(".rowid")
        << QStringLiteral("INSERT OR IGNORE INTO ") + kLinkedValues + QStringLiteral(" SELECT DISTINCT ") + viewKeys + u','
               + dao::QuoteText(missing) + QStringLiteral(" FROM ") + viewTable + QStringLiteral(" WHERE ") + viewSet
               + filtered;
    // A record that holds the text already, letter for letter, is not written again.
    statements.update = QStringLiteral("UPDATE ") + viewTable + QStringLiteral(" SET ") + scratchColumn + u'=' + link
                        + QStringLiteral(".[kavro_text] FROM ") + kLinkedValues + QStringLiteral(" AS ") + link
                        + QStringLiteral(" WHERE ") + match + QStringLiteral(" AND ") + viewTable + u'.' + scratchColumn
                        + QStringLiteral(" IS NOT ") + link + QStringLiteral(".[kavro_text] COLLATE BINARY") + filtered;
    statements.after = QStringLiteral("DROP TABLE ") + kLinkedValues;
    return statements;
}

// While it lives, the connection's page cache holds at least kKibibytes: the copy writes
// every page of the filtered records, and each spill of a smaller cache syncs the journal
// mid-change. The cache is set back afterwards, as the connection is the file's shared one.
class LargerPageCache {
public:
    explicit LargerPageCache(dao::Database& db) : m_db(db.Handle())
    {
        try {
            m_before = Pragma(QStringLiteral("cache_size"));
            const long long pageSize = Pragma(QStringLiteral("page_size"));
            const long long kibibytes = m_before < 0 ? -m_before : m_before * pageSize / 1024;
            if (kibibytes >= kKibibytes)
                return;
            dao::detail::ExecRaw(m_db, QStringLiteral("PRAGMA main.cache_size=%1").arg(-kKibibytes));
            m_raised = true;
        } catch (const dao::Error&) {
        }
    }
    ~LargerPageCache()
    {
        if (!m_raised)
            return;
        try {
            dao::detail::ExecRaw(m_db, QStringLiteral("PRAGMA main.cache_size=%1").arg(m_before));
        } catch (const dao::Error&) {
        }
    }
    LargerPageCache(const LargerPageCache&) = delete;
    LargerPageCache& operator=(const LargerPageCache&) = delete;

private:
    static constexpr long long kKibibytes = 256 * 1024;

    long long Pragma(const QString& name) const
    {
        dao::detail::Statement st(m_db, QStringLiteral("PRAGMA main.") + name);
        return st.Step() ? st.Int64(0) : 0;
    }

    sqlite3* m_db;
    long long m_before = 0;
    bool m_raised = false;
};

} // namespace

bool CopyLinkedFieldToScratchColumn(const QString& filter, const QString& viewTable,
                                    const QString& linkedTable, const QString& field,
                                    const QString& scratchColumn, dao::Recordset& set)
{
    const LinkKey* key = FindLinkKey(viewTable, linkedTable);
    if (!key) {
        ui::Message(QStringLiteral("Error 201878: something to do!"));
        return false;
    }
    const QString first = QString::fromLatin1(key->first);
    const QString second = key->second ? QString::fromLatin1(key->second) : QString();
    const QString keys = key->second ? first + QStringLiteral(",") + second : first;

    // A text field is copied by a few statements over all records: every record takes the
    // field of the first linked record (in the linked table's order) whose key equals its
    // own, as a search per key does; that needs only to know that a record is there. Other
    // types keep the search per distinct key, for their texts. An unknown field takes the
    // search, which reports it.
    bool bySql = false;
    try {
        dao::TableDef td(*set.GetDatabase());
        td.Open(linkedTable);
        const short type = td.GetFieldInfo(field).type;
        bySql = type == dao::dbText || type == dao::dbMemo;
    } catch (const dao::Error&) {
    }
    QString sql = QStringLiteral("SELECT ") + (bySql ? QString() : QStringLiteral("DISTINCT ")) + keys
                  + QStringLiteral(" FROM ") + viewTable;
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter;
    sql += bySql ? QStringLiteral(" LIMIT 1") : QStringLiteral(" ORDER BY ") + keys;
    try {
        set.Open(dao::dbOpenDynaset, sql);
    } catch (const dao::Error& e) {
        set.Close();
        ui::Message(QStringLiteral("Error 634539:\n") + e.Description());
        return false;
    }
    if (set.IsEOF()) {
        set.Close();
        ui::Message(QStringLiteral("Error 634540: No valid records!"));
        return false;
    }

    std::vector<Link> links;
    dao::Recordset linked(set.GetDatabase());
    const QString missing = QStringLiteral("value not in ") + linkedTable;
    try {
        if (!bySql) {
            linked.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM ") + linkedTable);
            linked.GetFieldInfo(field);
        }
        for (; !bySql && !set.IsEOF(); set.MoveNext()) {
            Link link;
            link.first = CCommonFunctions::VariantToText(set.GetFieldValue(first));
            if (key->second)
                link.second = CCommonFunctions::VariantToText(set.GetFieldValue(second));
            if (linked.FindFirst(KeyCondition(*key, link)))
                link.text = CCommonFunctions::VariantToText(linked.GetFieldValue(field));
            else
                link.text = missing;
            links.push_back(std::move(link));
        }
    } catch (const dao::Error& e) {
        linked.Close();
        set.Close();
        ui::Message(QStringLiteral("Error 634541:\n") + e.Description());
        return false;
    }
    linked.Close();
    dao::Database* db = set.GetDatabase();
    set.Close();
    if (!bySql && links.empty()) {
        ui::Message(QStringLiteral("There are no link records!"));
        return false;
    }

    // The clearing and every update form one change: a failure leaves the column as it was.
    try {
        std::optional<LargerPageCache> cache;
        if (bySql)
            cache.emplace(*db);
        db->BeginTrans();
        try {
            // Every filtered record whose key values are set gets its text below; those with a
            // missing key value are cleared here, so that each record is written once.
            QString clear = QStringLiteral("UPDATE ") + viewTable + QStringLiteral(" SET ") + scratchColumn
                            + QStringLiteral(" ='' WHERE (") + first + QStringLiteral(" Is Null");
            if (key->second)
                clear += QStringLiteral(" OR ") + second + QStringLiteral(" Is Null");
            clear += QStringLiteral(")");
            if (!filter.isEmpty())
                clear += QStringLiteral(" AND (") + filter + QStringLiteral(")");
            db->Execute(clear, dao::dbFailOnError);
            if (bySql) {
                const CopyStatements copy =
                    CopyByKeySql(viewTable, linkedTable, field, scratchColumn, missing, first, second, filter);
                for (const QString& sql : copy.before)
                    db->Execute(sql, dao::dbFailOnError);
                // The scratch column's rules are checked once over the table, not per record.
                db->ExecuteUpdate(copy.update, viewTable, {scratchColumn});
                db->Execute(copy.after, dao::dbFailOnError);
            }
            for (const Link& link : links) {
                QString update = QStringLiteral("UPDATE ") + viewTable + QStringLiteral(" SET ") + scratchColumn
                                 + QStringLiteral("=") + dao::QuoteText(link.text) + QStringLiteral(" WHERE ")
                                 + KeyCondition(*key, link);
                if (!filter.isEmpty())
                    update += QStringLiteral(" AND (") + filter + QStringLiteral(")");
                db->Execute(update, dao::dbFailOnError);
            }
            db->CommitTrans();
        } catch (...) {
            db->Rollback();
            throw;
        }
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 634543:\n") + e.Description());
        return false;
    }
    return true;
}
