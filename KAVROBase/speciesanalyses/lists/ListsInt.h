// Reading helpers of the lists: a query walked row by row (the kit's), and look-ups of the first
// record of a table by one key (first by [ID], the key compared as the engine compares),
// cached for the command's run.
#pragma once

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dao/Value.h"

#include "views/QueryRows.h"

#include "platform/Host.h"
#include "tableau/Tableau.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace speciesanalyses::lists {

// The start of a list over the current database: the "Preview or export" question, then a
// wait cursor and the file opened read-only for the run. Start is false after Cancel.
struct ListRun {
    bool preview = true;
    QString fileName;
    std::optional<ui::WaitCursor> wait;
    dao::Database db;

    bool Start();
    // Start with the confirmation of ConfirmWithPreview in place of the question.
    bool Confirm(const QString& section, const QString& title, const QString& text);

private:
    void Open();
};

using kit::ForEachRow;

class Lookup {
public:
    // fields: the bracketed column list read, "[KavObs],[KavHa]".
    Lookup(dao::Database& db, const QString& table, const QString& keyField, const QString& fields);
    // The fields of the first record with the key; nullptr when there is none.
    const std::vector<dao::Value>* Find(const QString& key);

private:
    dao::Database& m_db;
    QString m_sql;
    int m_fields = 0;
    QHash<QString, std::optional<std::vector<dao::Value>>> m_cache;
};

// Result-table cells, all white.
struct ListColumn {
    QString caption;
    int width;
    int align = 2;   // the long value of the column's cells
};
// The caption row 0: the columns side by side, 16 pixels high.
void PutCaptions(CTableau& t, const std::vector<ListColumn>& columns);
// A cell of row r under its caption: the caption's rectangle moved down by 16·r, its long value.
void PutBelowCaption(CTableau& t, int row, int column, const QString& text);
// A cell in a rectangle of its own.
void PutCell(CTableau& t, int row, int column, const QString& text, const CRectL& rect, int longValue = 0);

// The text of a value: Null and empty are both the empty text.
inline QString Text(const dao::Value& v) { return v.IsEmptyOrNull() ? QString() : v.ToText(); }
inline double Number(const dao::Value& v) { return v.IsEmptyOrNull() ? 0.0 : v.ToDouble(); }
inline int Whole(const dao::Value& v) { return v.IsEmptyOrNull() ? 0 : v.ToLong(); }

} // namespace speciesanalyses::lists
