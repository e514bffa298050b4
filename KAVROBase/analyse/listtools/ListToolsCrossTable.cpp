// Cross tables: the distinct values of a row field and of a column field over the filter,
// each cell filled from the records that carry that pair of stored values.
#include "analyse/listtools/ListTools.h"

#include "analyse/listtools/FieldValues.h"
#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/RecordsetForwardOnly.h"
#include "dao/SchemaInt.h"
#include "dao/StatementInt.h"
#include "dao/TableDef.h"
#include "dialogs/DialogCrossTableDef.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QByteArray>
#include <QHash>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

enum class FieldClass { None, Text, Integer, Real };

QString TableOfKind(int viewKind)
{
    if (viewKind == 37)
        return QStringLiteral("Animals");
    return CDialogCrossTableDef::TableOfViewKind(viewKind);
}

bool IsCatalogTable(const QString& table)
{
    static const QStringList tables = {
        QStringLiteral("Plots"),    QStringLiteral("Releves"),   QStringLiteral("Species"),
        QStringLiteral("Individuals"), QStringLiteral("LandUses"), QStringLiteral("Habitats"),
        QStringLiteral("Taxa"),     QStringLiteral("Specimens"), QStringLiteral("Photographs"),
        QStringLiteral("Genera"),   QStringLiteral("LowerPlants"), QStringLiteral("Animals")};
    return tables.contains(table);
}

FieldClass ClassOfField(const CTableau& catalog, int rows, const QString& column)
{
    if (column.isEmpty())
        return FieldClass::None;
    for (int row = 0; row < rows; ++row) {
        if (catalog.GetCellText(row, 1) != column)
            continue;
        switch (CRechenFunktionen::TextToInt(catalog.GetCellText(row, 2))) {
        case 10:
        case 12: return FieldClass::Text;
        case 1:
        case 3:
        case 4: return FieldClass::Integer;
        case 6:
        case 7: return FieldClass::Real;
        default: return FieldClass::None;
        }
    }
    return FieldClass::None;
}

// Letters folded as the database folds them when it compares texts (ASCII only).
QString FoldAscii(QString text)
{
    for (QChar& ch : text)
        if (ch.unicode() >= 'A' && ch.unicode() <= 'Z')
            ch = QChar(ch.unicode() + ('a' - 'A'));
    return text;
}

// The identity of a stored value as the cells compare it: texts as the database compares
// them (a null and an empty text alike), numbers by their exact value.
QString KeyOf(const dao::Value& value, FieldClass cls)
{
    if (cls == FieldClass::Text)
        return QStringLiteral("t") + FoldAscii(value.IsEmptyOrNull() ? QString() : value.ToText());
    if (value.IsEmptyOrNull())
        return QStringLiteral("n");
    if (cls == FieldClass::Integer)
        return QStringLiteral("i") + QString::number(value.ToLong());
    return QStringLiteral("r") + QString::number(value.ToDouble(), 'g', 17);
}

double AsDouble(const dao::Value& value)
{
    if (value.GetKind() == dao::Value::Kind::Text)
        return num::LeadingDouble(value.ToText());
    return value.ToDouble();
}

struct Options {
    bool translateCover = false;
    bool yearOnly = false;
    bool comma = false;
};

// The text of a row, column or cell value.
QString ValueText(const dao::Value& value, const QString& caption, const Options& o, dao::Recordset* cover)
{
    if (o.translateCover && cover && caption.contains(QLatin1String("Cover")))
        return CRechenFunktionen::FormatDouble(CCommonFunctions::TranslateCoverValue(AsDouble(value), *cover), -1,
                                               QString());
    if (o.yearOnly && caption.contains(QLatin1String("Date")))
        return CCommonFunctions::VariantToText(value).left(4);
    return CCommonFunctions::VariantToText(value);
}

// The distinct values of one field: the heads in order and, per stored value, its head.
struct Heads {
    QStringList texts;
    QHash<QString, std::vector<int>> byKey;   // key of a stored value -> head indexes
};

// Whether a field of the table compares its texts without regard to case and leads no index:
// its distinct values then come from a sort of every record.
bool CaseBlindWithoutIndex(dao::Database& db, const QString& table, const QString& field)
{
    const QString column = dao::detail::StripBrackets(field);
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(db.Handle(), "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                      nullptr, &collation, nullptr, nullptr, nullptr) != SQLITE_OK
        || !collation || qstricmp(collation, "NOCASE") != 0)
        return false;
    dao::detail::Statement st(db.Handle(), QStringLiteral("SELECT 1 FROM pragma_index_list(?1) AS l, pragma_index_info(l.name) "
                                                          "AS i WHERE i.seqno=0 AND i.name=?2 COLLATE NOCASE"));
    st.BindText(1, table);
    st.BindText(2, column);
    return !st.Step();
}

// Adds the distinct values of a field to its heads, in their order.
class HeadsBuilder {
public:
    HeadsBuilder(Heads& heads, FieldClass cls, const QString& caption, const Options& o, dao::Recordset* cover)
        : m_heads(heads), m_cls(cls), m_caption(caption), m_options(o), m_cover(cover)
    {
    }

    void Add(const dao::Value& value)
    {
        const QString text = ValueText(value, m_caption, m_options, m_cover);
        if (!(m_options.yearOnly && text == m_previous))
            m_heads.texts << text;
        m_previous = text;
        std::vector<int>& indexes = m_heads.byKey[KeyOf(value, m_cls)];
        if (indexes.empty() || indexes.back() != int(m_heads.texts.size()) - 1)
            indexes.push_back(int(m_heads.texts.size()) - 1);
    }

private:
    Heads& m_heads;
    FieldClass m_cls;
    const QString& m_caption;
    const Options& m_options;
    dao::Recordset* m_cover;
    QString m_previous = CCommonFunctions::kErrorCase;
};

// The distinct stored texts of a field in the order of their first records (utf8 null: a
// null), for heads read in the pass over the records.
class Spellings {
public:
    // The index of the text, a new one for a text not seen before.
    uint32_t Of(const char* utf8, int bytes)
    {
        if (!utf8) {
            if (m_null == kNone) {
                m_null = uint32_t(m_texts.size());
                m_texts.emplace_back();
            }
            return m_null;
        }
        const QByteArray stored = QByteArray::fromRawData(utf8, bytes);
        if (m_last != kNone && stored == m_texts[m_last])
            return m_last;
        auto it = m_index.constFind(stored);
        if (it == m_index.cend()) {
            it = m_index.insert(QByteArray(utf8, bytes), uint32_t(m_texts.size()));
            m_texts.push_back(it.key());
        }
        m_last = *it;
        return m_last;
    }

    size_t Count() const { return m_texts.size(); }
    bool IsNull(uint32_t index) const { return index == m_null; }
    const QByteArray& Text(uint32_t index) const { return m_texts[index]; }

    // The distinct values as SELECT DISTINCT ... ORDER BY gives them under the case-blind
    // collation of text columns: a null first, then the texts in that order, each value
    // spelled as its first record spells it.
    std::vector<uint32_t> DistinctInOrder() const
    {
        std::vector<uint32_t> order;
        order.reserve(m_texts.size());
        for (uint32_t i = 0; i < m_texts.size(); ++i)
            if (i != m_null)
                order.push_back(i);
        std::stable_sort(order.begin(), order.end(),
                         [this](uint32_t a, uint32_t b) { return Compare(m_texts[a], m_texts[b]) < 0; });
        std::vector<uint32_t> distinct;
        if (m_null != kNone)
            distinct.push_back(m_null);
        for (size_t i = 0; i < order.size();) {
            size_t j = i + 1;
            uint32_t first = order[i];
            for (; j < order.size() && Compare(m_texts[order[i]], m_texts[order[j]]) == 0; ++j)
                first = std::min(first, order[j]);
            distinct.push_back(first);
            i = j;
        }
        return distinct;
    }

private:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    // The engine's case-blind comparison: ASCII letters folded, up to the shorter length or a
    // first NUL, then the longer text last.
    static int Compare(const QByteArray& a, const QByteArray& b)
    {
        const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : int(c); };
        const auto* x = reinterpret_cast<const unsigned char*>(a.constData());
        const auto* y = reinterpret_cast<const unsigned char*>(b.constData());
        int n = int(std::min(a.size(), b.size()));
        while (n-- > 0 && *x != 0 && fold(*x) == fold(*y)) {
            ++x;
            ++y;
        }
        const int r = n < 0 ? 0 : fold(*x) - fold(*y);
        return r != 0 ? r : int(a.size() - b.size());
    }

    std::vector<QByteArray> m_texts;
    QHash<QByteArray, uint32_t> m_index;
    uint32_t m_null = kNone;
    uint32_t m_last = kNone;
};

// Reads the heads; 0 on success, else the failure has been shown (1 open, 2 read, 3 none).
int ReadHeads(dao::Recordset& work, const QString& field, const QString& table, const QString& filter,
              FieldClass cls, const QString& caption, const Options& o, dao::Recordset* cover,
              const char* openPrefix, const char* readPrefix, Heads& heads)
{
    const QString where = filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter;
    QString sql;
    if (cls == FieldClass::Text && CaseBlindWithoutIndex(*work.GetDatabase(), table, field))
        // Its distinct spellings first, in the order of their first records (a search in a
        // small tree per record instead of a sort of all records), then the field's own
        // distinct values of them: each value keeps the spelling of its first record, as the
        // sort of all records keeps it.
        sql = QStringLiteral("SELECT DISTINCT [kavro_spelling] COLLATE NOCASE FROM (SELECT DISTINCT ") + field
              + QStringLiteral(" COLLATE BINARY AS [kavro_spelling] FROM [") + table + u']' + where
              + QStringLiteral(") ORDER BY 1");
    else
        sql = QStringLiteral("SELECT DISTINCT ") + field + QStringLiteral(" FROM [") + table + u']' + where
              + QStringLiteral(" ORDER BY ") + field;
    try {
        work.Open(dao::dbOpenDynaset, sql);
    } catch (const dao::Error& e) {
        work.Close();
        ui::Message(QString::fromLatin1(openPrefix) + e.Description());
        return 1;
    }
    if (work.IsEOF()) {
        work.Close();
        return 3;
    }
    try {
        HeadsBuilder builder(heads, cls, caption, o, cover);
        for (; !work.IsEOF(); work.MoveNext())
            builder.Add(work.GetFieldValue(0));
    } catch (const dao::Error& e) {
        work.Close();
        ui::Message(QString::fromLatin1(readPrefix) + e.Description());
        return 2;
    }
    work.Close();
    return 0;
}

// The head indexes of the stored values of one field, the identity of each stored text
// computed once: the grouped rows repeat the texts of the row field in runs and those of
// the column field over and over.
class HeadLookup {
public:
    HeadLookup(const Heads& heads, FieldClass cls) : m_heads(heads), m_cls(cls) {}

    // Nullptr for a value without a head.
    const std::vector<int>* Find(const dao::Value& value)
    {
        if (value.GetKind() != dao::Value::Kind::Text)
            return ByKey(value);
        const QString text = value.ToText();
        if (m_hasLast && text == m_lastText)
            return m_last;
        auto it = m_byText.constFind(text);
        if (it == m_byText.cend())
            it = m_byText.insert(text, ByKey(value));
        m_hasLast = true;
        m_lastText = text;
        m_last = *it;
        return m_last;
    }

    // The same for a stored text (utf8 null: a null) as the engine gives it; a text is made
    // of it only when it was not seen before.
    const std::vector<int>* FindStored(const char* utf8, int bytes)
    {
        if (!utf8)
            return ByKey(dao::Value::Null());
        const QByteArray stored = QByteArray::fromRawData(utf8, bytes);
        if (m_hasLastStored && stored == m_lastStored)
            return m_lastStoredHeads;
        auto it = m_byStored.constFind(stored);
        if (it == m_byStored.cend())
            it = m_byStored.insert(QByteArray(utf8, bytes), ByKey(dao::Value(QString::fromUtf8(utf8, bytes))));
        m_hasLastStored = true;
        m_lastStored = it.key();
        m_lastStoredHeads = *it;
        return m_lastStoredHeads;
    }

private:
    const std::vector<int>* ByKey(const dao::Value& value) const
    {
        const auto it = m_heads.byKey.constFind(KeyOf(value, m_cls));
        return it == m_heads.byKey.cend() ? nullptr : &*it;
    }

    const Heads& m_heads;
    FieldClass m_cls;
    QHash<QString, const std::vector<int>*> m_byText;
    bool m_hasLast = false;
    QString m_lastText;
    const std::vector<int>* m_last = nullptr;
    QHash<QByteArray, const std::vector<int>*> m_byStored;
    bool m_hasLastStored = false;
    QByteArray m_lastStored;
    const std::vector<int>* m_lastStoredHeads = nullptr;
};

// The values of the one record of a cell: the cell field's, or the relevé number, plot
// number and date of a computed field.
struct CellValues {
    dao::Value value;
    std::vector<dao::Value> more;
};

// The records of every cell (r * columns + c) in one word each, and the distinct values of
// the cells of one record: a table of millions of cells holds few distinct values (ranks,
// covers, codes). A word is 0 for no record, kMany | n for n > 1 records, and 1 + the index
// of its values for one.
class CellRecords {
public:
    static constexpr std::uint32_t kMany = 0x80000000u;

    explicit CellRecords(size_t cells) : m_words(cells, 0) {}

    // Adds count records to the cell; key() and values() give the values of a first record,
    // key() telling equal values apart as exactly as the texts shown of them. Both are asked
    // only for a cell of one record.
    template <class Key, class Values>
    void Add(size_t cell, long count, const Key& keyOf, const Values& values)
    {
        std::uint32_t& word = m_words[cell];
        const long total = Count(word) + count;
        if (total != 1) {
            word = kMany | std::uint32_t(std::min<long>(total, long(kMany - 1)));
            return;
        }
        const QByteArray& key = keyOf();
        auto it = m_index.constFind(key);
        if (it == m_index.cend()) {
            m_values.push_back(values());
            it = m_index.insert(key, std::uint32_t(m_values.size() - 1));
        }
        word = *it + 1;
    }

    size_t Cells() const { return m_words.size(); }
    // Makes room for cells at the end, each without a record.
    void Grow(size_t cells) { m_words.resize(cells, 0); }
    // Gives the cells the records of a copy of their words, in a new layout: cells[to] takes
    // the records of word `from` of the old layout, added to what it holds.
    template <class Moves>
    void Regroup(size_t cells, const Moves& moves)
    {
        std::vector<std::uint32_t> words(cells, 0);
        moves([&](size_t to, size_t from) {
            const std::uint32_t word = m_words[from];
            std::uint32_t& target = words[to];
            if (!target || !word) {
                target |= word;
                return;
            }
            const long total = Count(target) + Count(word);
            target = kMany | std::uint32_t(std::min<long>(total, long(kMany - 1)));
        });
        m_words.swap(words);
    }

    static long Count(std::uint32_t word) { return word & kMany ? long(word & ~kMany) : word ? 1 : 0; }
    std::uint32_t Word(size_t cell) const { return m_words[cell]; }
    // The values of a cell of one record; 0 for no record, 1 for one.
    const CellValues& Values(std::uint32_t word) const { return m_values[word - 1]; }
    size_t DistinctValues() const { return m_values.size(); }
    // Lets go of every cell and value.
    void Clear()
    {
        std::vector<std::uint32_t>().swap(m_words);
        std::vector<CellValues>().swap(m_values);
        m_index = QHash<QByteArray, std::uint32_t>();
    }

private:
    std::vector<std::uint32_t> m_words;
    std::vector<CellValues> m_values;
    QHash<QByteArray, std::uint32_t> m_index;
};

// The key of a value among the cells' values: its kind and its exact content.
void AppendKey(QByteArray& key, const dao::Value& value)
{
    key += char('0' + int(value.GetKind()));
    switch (value.GetKind()) {
    case dao::Value::Kind::Text: {
        const QString text = value.ToText();
        key += QByteArray::number(text.size()) + ':';
        key += QByteArrayView(reinterpret_cast<const char*>(text.constData()), text.size() * 2);
        break;
    }
    case dao::Value::Kind::Double: {
        const double d = value.ToDouble();
        key += QByteArrayView(reinterpret_cast<const char*>(&d), sizeof d);
        break;
    }
    case dao::Value::Kind::Empty:
    case dao::Value::Kind::Null: break;
    default: key += value.ToText().toUtf8() + ';'; break;
    }
}

// The same for a text as the engine stores it (null: a null).
void AppendStoredKey(QByteArray& key, const char* utf8, int bytes)
{
    if (!utf8) {
        key += 'n';
        return;
    }
    key += 't';
    key += QByteArray::number(bytes);
    key += ':';
    key += QByteArrayView(utf8, bytes);
}

// "%d" of a count, with a text before it; the texts of small counts are made once.
class CountTexts {
public:
    explicit CountTexts(QString before) : m_before(std::move(before)) {}
    const QString& Of(long count)
    {
        if (count < 0 || count >= kKept) {
            m_other = m_before + num::Format("%d", int(count));
            return m_other;
        }
        if (m_texts.size() <= size_t(count))
            m_texts.resize(size_t(count) + 1);
        QString& text = m_texts[size_t(count)];
        if (text.isNull())
            text = m_before + num::Format("%d", int(count));
        return text;
    }

private:
    static constexpr long kKept = 1 << 16;
    QString m_before;
    std::vector<QString> m_texts;
    QString m_other;
};

// Whether every field is a text field of the table: such values read as the engine
// stores them.
bool AllTextFields(dao::Database& db, const QString& table, const QStringList& fields)
{
    try {
        dao::TableDef td(db);
        td.Open(QStringLiteral("[") + table + u']');
        for (const QString& field : fields) {
            const short type = td.GetFieldInfo(field).type;
            if (type != dao::dbText && type != dao::dbMemo)
                return false;
        }
        return true;
    } catch (const dao::Error&) {
        return false;
    }
}

void PlaceCells(CTableau& table, int rowCount, int columns)
{
    const CTableau::Colour white = 0xFFFFFF;
    table.SetCellRect(-1, 0, CRectL{0, 0, 800, 18});
    table.SetCellColour(-1, 0, white);
    for (int r = 0; r < rowCount; ++r) {
        const int top = 18 + 18 * r;
        table.SetCellRect(r, 0, CRectL{0, top, 150, top + 18});
        table.SetCellColour(r, 0, white);
        for (int c = 1; c <= columns; ++c) {
            const int left = 150 + 75 * (c - 1);
            table.SetCellRect(r, c, CRectL{left, top, left + 75, top + 18});
            table.SetCellColour(r, c, white);
        }
    }
}

} // namespace

bool CreateCrossTable(int viewKind, QString filter, QString databasePath, CTableau& result, CZelle& hint,
                      bool withSummary)
{
    const QString viewTable = TableOfKind(viewKind);
    if (viewTable.isEmpty()) {
        ui::Message(QStringLiteral("Message 105998: Cross table for this view is not yet considered."));
        return false;
    }
    const QString section = QStringLiteral("CrossTableDef_") + viewTable;
    CDialogCrossTableDef dialog;
    dialog.SetViewKind(viewKind);
    if (dialog.DoModal() != ui::Answer::Ok)
        return false;

    std::optional<ui::WaitCursor> wait;
    wait.emplace();
    {
        Profile profile;
        profile.WriteString(section, QStringLiteral("Header"), dialog.m_strHeader);
        profile.WriteString(section, QStringLiteral("TableForRow"), dialog.m_strTable[0]);
        profile.WriteString(section, QStringLiteral("TableForColumn"), dialog.m_strTable[1]);
        profile.WriteString(section, QStringLiteral("TableForCell"), dialog.m_strTable[2]);
        profile.WriteInt(section, QStringLiteral("FieldForRow"), dialog.m_nFieldIndex[0]);
        profile.WriteInt(section, QStringLiteral("FieldForColumn"), dialog.m_nFieldIndex[1]);
        profile.WriteInt(section, QStringLiteral("FieldForCell"), dialog.m_nFieldIndex[2]);
        profile.WriteInt(section, QStringLiteral("Preview"), dialog.m_bPreview ? 1 : 0);
        profile.WriteInt(section, QStringLiteral("Frequencies"), dialog.m_bFrequencies ? 1 : 0);
        profile.WriteInt(section, QStringLiteral("PlaceholderIndex"), dialog.m_nPlaceholderIndex);
        profile.WriteString(section, QStringLiteral("TranslateCover"),
                            dialog.m_bTranslateCover ? QStringLiteral("true") : QStringLiteral("false"));
        profile.WriteString(section, QStringLiteral("TranslateDate"),
                            dialog.m_bYearOnly ? QStringLiteral("true") : QStringLiteral("false"));
        profile.WriteString(section, QStringLiteral("DecimalComma"),
                            dialog.m_nComma == 0 ? QStringLiteral("true") : QStringLiteral("false"));
    }
    const bool preview = dialog.m_bPreview != 0;
    const bool frequencies = dialog.m_bFrequencies != 0;
    Options options;
    options.translateCover = dialog.m_bTranslateCover != 0;
    options.yearOnly = dialog.m_bYearOnly != 0;
    options.comma = dialog.m_nComma == 0;
    const QString placeholder = dialog.m_strPlaceholder;

    QString outputFile;
    if (!preview) {
        wait.reset();
        const QString proposed = CCommonFunctions::FolderOfPath(databasePath) + QStringLiteral("CrossTable_") + viewTable;
        do {
            outputFile = CCommonFunctions::ChooseExportFileName(proposed, QStringLiteral("txt"), section,
                                                                QStringLiteral("ExportFilename"));
            if (outputFile == CCommonFunctions::kErrorCase)
                return false;
        } while (outputFile.isEmpty());
        wait.emplace();
    }

    QString rowTable = dialog.m_strTable[0];
    QString columnTable = dialog.m_strTable[1];
    const QString cellTable = dialog.m_strTable[2];
    QString rowField = dialog.m_strFieldName[0];
    QString columnField = dialog.m_strFieldName[1];
    const QString cellField = dialog.m_strFieldName[2];
    const QString rowCaption = dialog.m_strFieldCaption[0];
    const QString columnCaption = dialog.m_strFieldCaption[1];
    const QString cellCaption = dialog.m_strFieldCaption[2];

    CTableau rowCatalog;
    CTableau columnCatalog;
    if (!IsCatalogTable(rowTable)) {
        ui::Message(QStringLiteral("Error 239278: No valid table"));
        return false;
    }
    if (!IsCatalogTable(columnTable)) {
        ui::Message(QStringLiteral("Error 239288: No valid table"));
        return false;
    }
    const int rowCatalogRows = CDBStructureFunctions::FieldCatalogByTable(rowTable, rowCatalog, 1);
    const int columnCatalogRows = CDBStructureFunctions::FieldCatalogByTable(columnTable, columnCatalog, 1);
    FieldClass rowClass = ClassOfField(rowCatalog, rowCatalogRows, rowField);
    if (rowClass == FieldClass::None) {
        ui::Message(QStringLiteral("Error 714600: Row has no valid data type!"));
        return false;
    }
    FieldClass columnClass = ClassOfField(columnCatalog, columnCatalogRows, columnField);
    if (columnClass == FieldClass::None) {
        ui::Message(QStringLiteral("Error 714602: Column has no valid data type!"));
        return false;
    }

    result.RemoveAllCells();
    result.SetCellText(-1, 0, dialog.m_strHeader);
    result.SetCellText(0, 0, options.translateCover ? QString() : rowCaption + QStringLiteral(" \\ ") + columnCaption);

    dao::Database db;
    try {
        db.Open(databasePath, false, false);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
    dao::Recordset work(&db);

    // A row or column field of a linked table is read from a scratch column of the view's table.
    const bool linkedKinds = viewKind == 2 || viewKind == 3 || viewKind == 9 || viewKind == 36 || viewKind == 37;
    if (linkedKinds && rowTable != viewTable) {
        if (!CopyLinkedFieldToScratchColumn(filter, QStringLiteral("[") + viewTable + QStringLiteral("]"),
                                            QStringLiteral("[") + rowTable + QStringLiteral("]"), rowField,
                                            QStringLiteral("[TextTemp_1]"), work))
            return false;
        rowField = QStringLiteral("[TextTemp_1]");
        rowTable = viewTable;
        rowClass = FieldClass::Text;
    }
    if (linkedKinds && columnTable != viewTable) {
        if (!CopyLinkedFieldToScratchColumn(filter, QStringLiteral("[") + viewTable + QStringLiteral("]"),
                                            QStringLiteral("[") + columnTable + QStringLiteral("]"), columnField,
                                            QStringLiteral("[TextTemp_2]"), work))
            return false;
        columnField = QStringLiteral("[TextTemp_2]");
        columnTable = viewTable;
        columnClass = FieldClass::Text;
    }

    std::unique_ptr<dao::Recordset> cover;
    if (options.translateCover) {
        cover = std::make_unique<dao::Recordset>(&db);
        try {
            cover->Open(dao::dbOpenDynaset,
                        QStringLiteral("SELECT * FROM [CoverTranslation] ORDER BY [CoverValueOriginal]"));
        } catch (const dao::Error& e) {
            ui::Message(QStringLiteral("Error 714591:\n") + e.Description());
            return false;
        }
    }

    Heads rows;
    switch (ReadHeads(work, rowField, rowTable, filter, rowClass, rowCaption, options, cover.get(),
                      "Error 714591:\n", "Error 714597:\n", rows)) {
    case 0: break;
    case 3: ui::Message(QStringLiteral("Error 292738: No valid records!")); return false;
    default: return false;
    }
    const bool computed = ComputedReleveFieldCaptions().contains(cellCaption);
    QStringList shown = {rowField, columnField};
    if (computed)
        shown << QStringLiteral("[ReleveNumber]") << QStringLiteral("[PlotNumber]") << QStringLiteral("[Date]");
    else
        shown << cellField;
    const QString values = u',' + shown.mid(2).join(u',');   // the fields a cell shows
    const bool allText = AllTextFields(db, cellTable, shown);
    // The heads of a column field that compares its texts without regard to case and leads no
    // index (a scratch column) come from the pass over the records that fills the cells: its
    // distinct texts as their first records spell them, in the order of the field.
    const bool columnsInPass = allText && columnClass == FieldClass::Text && rowTable == cellTable
                               && columnTable == cellTable && CaseBlindWithoutIndex(db, columnTable, columnField);
    Heads columns;
    if (!columnsInPass) {
        switch (ReadHeads(work, columnField, columnTable, filter, columnClass, columnCaption, options, cover.get(),
                          "Error 714592:\n", "Error 714596:\n", columns)) {
        case 0: break;
        case 3: ui::Message(QStringLiteral("Error 293738: No valid records!")); return false;
        default: return false;
        }
    }
    const int n = int(rows.texts.size());
    int m = int(columns.texts.size());
    for (int r = 0; r < n; ++r)
        result.SetCellText(r + 1, 0, rows.texts[r]);

    const QString where = filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter;
    // With the column heads read in the pass, the pass counts the records of each row head
    // and stored text (text * n + row) and the cells take them from there.
    CellRecords cells(columnsInPass ? 0 : size_t(n) * size_t(m));
    // Adds the records of one pair of stored values to the pair's cells; key() and values()
    // give a cell its first record's values.
    const auto add = [&cells, &m](const std::vector<int>& r, const std::vector<int>& c, long count,
                                  const auto& key, const auto& values) {
        for (int ri : r)
            for (int ci : c)
                cells.Add(size_t(ri) * size_t(m) + size_t(ci), count, key, values);
    };
    if (allText) {
        // Texts as stored: each record is taken on its own, in no order, with no sort of all
        // records; a cell of one record shows its values as a group of one would.
        bool any = false;
        Spellings spellings;
        try {
            dao::detail::Statement st(db.Handle(), dao::TranslateSql(QStringLiteral("SELECT ") + rowField + u',' + columnField
                                                                     + values + QStringLiteral(" FROM [") + cellTable
                                                                     + u']' + where));
            sqlite3_stmt* const h = st.Handle();
            const auto text = [h](int i) {
                return sqlite3_column_type(h, i) == SQLITE_NULL ? nullptr
                                                                : reinterpret_cast<const char*>(sqlite3_column_text(h, i));
            };
            const auto stored = [h, &text](HeadLookup& heads, int i) {
                const char* p = text(i);
                return heads.FindStored(p, p ? sqlite3_column_bytes(h, i) : 0);
            };
            const auto value = [&st](int i) { return st.IsNull(i) ? dao::Value::Null() : dao::Value(st.Text(i)); };
            HeadLookup rowHeads(rows, rowClass);
            HeadLookup columnHeads(columns, columnClass);
            const int shownCount = int(shown.size());
            QByteArray key;
            while (st.Step()) {
                any = true;
                uint32_t spelling = 0;
                if (columnsInPass) {
                    const char* p = text(1);
                    spelling = spellings.Of(p, p ? sqlite3_column_bytes(h, 1) : 0);
                    if (spellings.Count() * size_t(n) > cells.Cells())
                        cells.Grow(spellings.Count() * size_t(n));
                }
                const std::vector<int>* r = stored(rowHeads, 0);
                const std::vector<int>* c = columnsInPass ? nullptr : stored(columnHeads, 1);
                if (!r || (!c && !columnsInPass))
                    continue;
                // The key is made once per record, for its first cell of one record.
                bool keyMade = false;
                const auto keyOf = [&]() -> const QByteArray& {
                    if (!keyMade) {
                        key.clear();
                        for (int i = 2; i < shownCount; ++i) {
                            const char* p = text(i);
                            AppendStoredKey(key, p, p ? sqlite3_column_bytes(h, i) : 0);
                        }
                        keyMade = true;
                    }
                    return key;
                };
                const auto cellValues = [&] {
                    CellValues values{value(2), {}};
                    if (computed)
                        values.more = {value(3), value(4)};
                    return values;
                };
                if (columnsInPass) {
                    for (int ri : *r)
                        cells.Add(size_t(spelling) * size_t(n) + size_t(ri), 1, keyOf, cellValues);
                } else {
                    add(*r, *c, 1, keyOf, cellValues);
                }
            }
        } catch (const dao::Error& e) {
            ui::Message(QStringLiteral("Error 714598:\n") + e.Description());
            return false;
        }
        if (!any) {
            ui::Message(QStringLiteral("Error 714599: No valid record!"));
            return false;
        }
        if (columnsInPass) {
            HeadsBuilder builder(columns, columnClass, columnCaption, options, cover.get());
            for (const uint32_t s : spellings.DistinctInOrder())
                builder.Add(spellings.IsNull(s) ? dao::Value::Null() : dao::Value(QString::fromUtf8(spellings.Text(s))));
            m = int(columns.texts.size());
            // Each stored text's records go to the cells of its heads, as the heads' look-up
            // of a stored text finds them.
            HeadLookup columnHeads(columns, columnClass);
            cells.Regroup(size_t(n) * size_t(m), [&](const auto& move) {
                for (uint32_t s = 0; s < spellings.Count(); ++s) {
                    const QByteArray& t = spellings.Text(s);
                    const std::vector<int>* c = spellings.IsNull(s) ? columnHeads.FindStored(nullptr, 0)
                                                                    : columnHeads.FindStored(t.constData(), int(t.size()));
                    if (!c)
                        continue;
                    for (int ci : *c)
                        for (int r = 0; r < n; ++r)
                            move(size_t(r) * size_t(m) + size_t(ci), size_t(s) * size_t(n) + size_t(r));
                }
            });
        }
    } else {
        // One grouped query gives every pair of stored values with its number of records and,
        // for a pair of one record, the values the cell shows. The unary + keeps the planner
        // from walking the whole index of the row field and looking every record up: the
        // groups need a sort of their own all the same.
        const QString sql = QStringLiteral("SELECT ") + rowField + u',' + columnField + QStringLiteral(",COUNT(*)") + values
                            + QStringLiteral(" FROM [") + cellTable + u']' + where + QStringLiteral(" GROUP BY +")
                            + rowField + QStringLiteral(",+") + columnField;
        try {
            // Read once from the start: each group is let go when its cells have taken it.
            work.Open(dao::dbOpenSnapshot, sql, dao::dbForwardOnly);
        } catch (const dao::Error& e) {
            work.Close();
            ui::Message(QStringLiteral("Error 714598:\n") + e.Description());
            return false;
        }
        if (work.IsEOF()) {
            work.Close();
            ui::Message(QStringLiteral("Error 714599: No valid record!"));
            return false;
        }
        try {
            HeadLookup rowHeads(rows, rowClass);
            HeadLookup columnHeads(columns, columnClass);
            QByteArray key;
            for (; !work.IsEOF(); work.MoveNext()) {
                const std::vector<int>* r = rowHeads.Find(work.GetFieldValue(0));
                const std::vector<int>* c = columnHeads.Find(work.GetFieldValue(1));
                if (!r || !c)
                    continue;
                CellValues values{work.GetFieldValue(3), {}};
                if (computed)
                    values.more = {work.GetFieldValue(4), work.GetFieldValue(5)};
                key.clear();
                AppendKey(key, values.value);
                for (const dao::Value& v : values.more)
                    AppendKey(key, v);
                add(*r, *c, work.GetFieldValue(2).ToLong(), [&key]() -> const QByteArray& { return key; },
                    [&values] { return values; });
            }
        } catch (const dao::Error& e) {
            work.Close();
            ui::Message(QStringLiteral("Error 714594:\n") + e.Description());
            return false;
        }
        work.Close();
    }

    for (int c = 0; c < m; ++c)
        result.SetCellText(0, c + 1, columns.texts[c]);
    try {
        CountTexts counts{QString()};
        CountTexts many{QStringLiteral("!")};
        // The text of a plain value depends on the value alone: made once per distinct value.
        std::vector<QString> valueTexts(computed ? 0 : cells.DistinctValues());
        std::vector<bool> made(valueTexts.size());
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < m; ++c) {
                const std::uint32_t word = cells.Word(size_t(r) * size_t(m) + size_t(c));
                const long count = CellRecords::Count(word);
                if (count == 0) {
                    result.SetCellText(r + 1, c + 1, placeholder);
                } else if (frequencies) {
                    result.SetCellText(r + 1, c + 1, counts.Of(count));
                } else if (count > 1) {
                    result.SetCellText(r + 1, c + 1, many.Of(count));
                } else if (computed) {
                    const CellValues& cell = cells.Values(word);
                    QString text;
                    ComputedReleveFieldValue(cellCaption, cell.value.ToText(), cell.more[0].ToText(),
                                             cell.more[1].ToText(), QStringLiteral("all"), text);
                    result.SetCellText(r + 1, c + 1, text);
                } else {
                    const size_t index = word - 1;
                    if (!made[index]) {
                        const dao::Value& value = cells.Values(word).value;
                        QString text = ValueText(value, cellCaption, options, cover.get());
                        if (value.GetKind() != dao::Value::Kind::Text) {
                            if (options.comma)
                                text.replace(QLatin1Char('.'), QLatin1Char(','));
                            else
                                text.replace(QLatin1Char(','), QLatin1Char('.'));
                        }
                        valueTexts[index] = std::move(text);
                        made[index] = true;
                    }
                    result.SetCellText(r + 1, c + 1, valueTexts[index]);
                }
            }
        }
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 714594:\n") + e.Description());
        return false;
    }
    cells.Clear();
    if (cover)
        cover->Close();

    int rowCount = n + 1;
    if (withSummary) {
        AppendCrossTableSummaryRows(result, n, m, placeholder);
        rowCount = n + 11;
    }
    PlaceCells(result, rowCount, m);
    hint.m_nRows = rowCount;
    hint.m_nColumns = m + 1;
    hint.m_pTableau = &result;
    hint.m_nCode = 321;
    hint.m_bShowResult = preview;

    wait.reset();
    if (!preview)
        return CCommonFunctions::WriteTableauToFile(result, rowCount, m + 1, outputFile, QStringLiteral(";"), false,
                                                    true);
    return true;
}
