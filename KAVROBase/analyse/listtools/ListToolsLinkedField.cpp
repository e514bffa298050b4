// The copy of a linked table's field into a scratch column of the view's table.
#include "analyse/listtools/ListTools.h"
#include "analyse/listtools/PageCache.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/StatementInt.h"
#include "dao/TableDef.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"

#include <QStringList>
#include <optional>
#include <string>
#include <unordered_map>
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

// The linked texts by key during a copy of a text field: the text of the first linked record
// of each key (in the linked table's order), the text of a missing record for any other key.
// Keys compare as the system's text columns do: ASCII letters folded, up to a first NUL, and
// by their length.
class LinkedTexts {
public:
    explicit LinkedTexts(const QString& missing) : m_missing(missing.toUtf8()) {}

    // Keeps the text for the key unless the key has one already.
    void Add(const std::string& key, const char* utf8, int bytes)
    {
        if (m_byKey.count(key))
            return;
        const auto [text, added] = m_indexes.try_emplace(std::string(utf8, size_t(bytes)), uint32_t(m_texts.size()));
        if (added)
            m_texts.push_back(QByteArray(utf8, bytes));
        m_byKey.emplace(key, text->second);
    }

    // Every text a key can take: the linked texts and the text of a missing record.
    std::vector<QByteArray> Texts() const
    {
        std::vector<QByteArray> texts = m_texts;
        texts.push_back(m_missing);
        return texts;
    }

    const QByteArray& Find(const std::string& key) const
    {
        const auto it = m_byKey.find(key);
        return it == m_byKey.end() ? m_missing : m_texts[it->second];
    }

    // Appends the key of a value: its bytes with ASCII letters folded, and where it holds a NUL
    // (which ends the comparison) the bytes before it, a NUL and its length. Each value but the
    // last is preceded by the size of its key.
    static void AppendKey(std::string& key, const unsigned char* bytes, int size, bool last)
    {
        const size_t start = key.size();
        if (!last)
            key.append(sizeof(int), '\0');
        int prefix = 0;
        for (; prefix < size && bytes[prefix] != 0; ++prefix) {
            const unsigned char c = bytes[prefix];
            key.push_back(char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
        }
        if (prefix < size) {
            key.push_back('\0');
            key.append(reinterpret_cast<const char*>(&size), sizeof size);
        }
        if (!last) {
            const int length = int(key.size() - start - sizeof(int));
            key.replace(start, sizeof length, reinterpret_cast<const char*>(&length), sizeof length);
        }
    }

    // kavro_linked_text(first[, second]): the linked text of the key values of the copy that
    // runs, null for a null value or outside a copy. The last key is remembered: records of one
    // key mostly follow each other.
    static void Function(sqlite3_context* context, int count, sqlite3_value** values)
    {
        LinkedTexts* self = t_current;
        if (!self) {
            sqlite3_result_null(context);
            return;
        }
        self->m_raw.clear();
        for (int i = 0; i < count; ++i) {
            if (sqlite3_value_type(values[i]) == SQLITE_NULL) {
                sqlite3_result_null(context);
                return;
            }
            const auto* bytes = sqlite3_value_text(values[i]);
            const int size = sqlite3_value_bytes(values[i]);
            self->m_raw.append(reinterpret_cast<const char*>(&size), sizeof size);
            self->m_raw.append(reinterpret_cast<const char*>(bytes), size_t(size));
        }
        if (!self->m_last || self->m_raw != self->m_lastRaw) {
            self->m_key.clear();
            for (int i = 0; i < count; ++i)
                AppendKey(self->m_key, sqlite3_value_text(values[i]), sqlite3_value_bytes(values[i]), i + 1 == count);
            self->m_last = &self->Find(self->m_key);
            self->m_lastRaw.swap(self->m_raw);
        }
        sqlite3_result_text(context, self->m_last->constData(), int(self->m_last->size()), SQLITE_STATIC);
    }

    static thread_local LinkedTexts* t_current;

private:
    QByteArray m_missing;
    std::vector<QByteArray> m_texts;
    std::unordered_map<std::string, uint32_t> m_indexes;   // text -> its index in m_texts
    std::unordered_map<std::string, uint32_t> m_byKey;
    std::string m_raw, m_lastRaw, m_key;
    const QByteArray* m_last = nullptr;
};

thread_local LinkedTexts* LinkedTexts::t_current = nullptr;

// The texts kavro_linked_text gives while this lives. The function stays on the connection
// (taking it off is refused while any statement of the connection runs); it is made again
// for each copy, which changes nothing where it is there.
class LinkedTextFunction {
public:
    static constexpr const char* kName = "kavro_linked_text";

    LinkedTextFunction(sqlite3* db, LinkedTexts& texts, int keys) : m_before(LinkedTexts::t_current)
    {
        sqlite3_create_function_v2(db, kName, keys, SQLITE_UTF8, nullptr, &LinkedTexts::Function, nullptr, nullptr,
                                   nullptr);
        LinkedTexts::t_current = &texts;
    }
    ~LinkedTextFunction() { LinkedTexts::t_current = m_before; }
    LinkedTextFunction(const LinkedTextFunction&) = delete;
    LinkedTextFunction& operator=(const LinkedTextFunction&) = delete;

private:
    LinkedTexts* m_before;
};

// The copy of a text field: the linked texts are read in the linked table's order, then every
// filtered record with set key values takes the text of its key, in one pass over the view
// table in its own order (each page written once, as it is read). A record that holds the text
// already, letter for letter, is not written again.
void CopyByKey(dao::Database& db, const QString& viewTable, const QString& linkedTable, const QString& field,
               const QString& scratchColumn, const QString& missing, const QString& first, const QString& second,
               const QString& filter)
{
    QString linkedKeys = linkedTable + u'.' + first;
    QString linkedSet = linkedTable + u'.' + first + QStringLiteral(" Is Not Null");
    QString viewKeys = viewTable + u'.' + first;
    QString viewSet = viewTable + u'.' + first + QStringLiteral(" Is Not Null");
    if (!second.isEmpty()) {
        linkedKeys += u',' + linkedTable + u'.' + second;
        linkedSet += QStringLiteral(" AND ") + linkedTable + u'.' + second + QStringLiteral(" Is Not Null");
        viewKeys += u',' + viewTable + u'.' + second;
        viewSet += QStringLiteral(" AND ") + viewTable + u'.' + second + QStringLiteral(" Is Not Null");
    }
    const int keys = second.isEmpty() ? 1 : 2;
    LinkedTexts texts(missing);
    {
        dao::detail::Statement st(db.Handle(),
                                  dao::TranslateSql(QStringLiteral("SELECT ") + linkedKeys + QStringLiteral(",Nz(")
                                                    + linkedTable + u'.' + field + QStringLiteral(",'') FROM ")
                                                    + linkedTable + QStringLiteral(" WHERE ") + linkedSet
                                                    + QStringLiteral(" ORDER BY ") + linkedTable + QStringLiteral(".rowid")));
        sqlite3_stmt* const h = st.Handle();
        std::string key;
        while (st.Step()) {
            key.clear();
            for (int i = 0; i < keys; ++i)
                LinkedTexts::AppendKey(key, sqlite3_column_text(h, i), sqlite3_column_bytes(h, i), i + 1 == keys);
            texts.Add(key, reinterpret_cast<const char*>(sqlite3_column_text(h, keys)), sqlite3_column_bytes(h, keys));
        }
    }
    const LinkedTextFunction function(db.Handle(), texts, keys);
    const QString text = QString::fromLatin1(LinkedTextFunction::kName) + u'(' + viewKeys + u')';
    QString update = QStringLiteral("UPDATE ") + viewTable + QStringLiteral(" SET ") + scratchColumn + u'=' + text
                     + QStringLiteral(" WHERE ") + viewSet + QStringLiteral(" AND ") + viewTable + u'.' + scratchColumn
                     + QStringLiteral(" IS NOT ") + text + QStringLiteral(" COLLATE BINARY");
    if (!filter.isEmpty())
        update += QStringLiteral(" AND (") + filter + QStringLiteral(")");
    // The scratch column's rules are checked on the texts it can take, not per record.
    db.ExecuteUpdate(update, viewTable, scratchColumn, texts.Texts());
}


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
        std::optional<listtools::LargerPageCache> cache;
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
            if (bySql)
                CopyByKey(*db, viewTable, linkedTable, field, scratchColumn, missing, first, second, filter);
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
