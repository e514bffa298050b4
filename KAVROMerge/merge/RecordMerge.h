// The record merge: one source record brought into the goal table. The goal record is
// found by the table's key fields through an index of the goal table built once per
// table (texts compare as the database compares them, without regard to the case of
// ASCII letters; numbers by their exact value). A record the goal lacks is appended;
// a found record gets its empty fields filled from the source in one edit; a record
// whose fields really differ, or whose key finds several goal records, goes whole into
// the question set. A record with a Null key is not merged and is reported.
#pragma once

#include "dao/Recordset.h"
#include "dao/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace merge {

// What a field of the table takes part in.
struct FieldRule {
    QString name;              // without brackets
    short type = dao::dbText;
    long size = 0;             // characters of a text field
    QString defaultText;       // the default's data as text ("unknown", "0")
    dao::Value defaultValue;   // the default's data; Null when the field has none
    bool appended = true;      // copied into an appended goal record
    bool compared = true;      // compared, filled, and copied into a question record

    bool IsText() const { return type == dao::dbText || type == dao::dbMemo; }
};

// The rules of every field of an open record set, by position.
std::vector<FieldRule> FieldRules(const dao::Recordset& set);

// A text that stands for an empty field: after trimming empty, "unknown", "--" or the
// field's default text.
bool IsPlaceholder(const QString& trimmed, const FieldRule& field);
// A value that counts as empty: Null, a placeholder text, or a value that is not a text
// and equals the field's default exactly.
bool IsEmptyValue(const dao::Value& value, const FieldRule& field);

// What the merge does with one field of a found goal record.
struct FieldDecision {
    enum Kind { Keep, Write, Conflict };
    // Which rule writes: the goal's text without its blanks, the field's default text
    // after a placeholder source, the source's text into an empty goal text, or the
    // source's value into an empty goal that is no text.
    enum Rule { None, TrimmedText, DefaultText, SourceText, SourceValue };
    Kind kind = Keep;
    dao::Value value;          // the value written, for Write
    Rule rule = None;
};
FieldDecision DecideField(const FieldRule& field, const dao::Value& source, const dao::Value& goal);

// "[PlotNumber]='P''1', [Date]='2020'": the key values of the current record, for messages.
QString KeyText(const dao::Recordset& set, const QStringList& keys);

enum class RecordOutcome { Appended, Merged, Unchanged, Question, Ambiguous, NullKey, Failed };

// Merges the records of one table: the goal set's index and the field rules live as long
// as the object. The three sets are open record sets of one class; the caller moves the
// source set.
class RecordMerger {
public:
    RecordMerger(dao::Recordset& source, dao::Recordset& goal, dao::Recordset& question,
                 const QString& table, const QStringList& keys);

    // Merges the source set's current record. Failed: Failure() holds the message.
    RecordOutcome MergeCurrent();
    const QString& Failure() const { return m_failure; }

private:
    // The key of the source's current record as an index entry; false for a Null key.
    bool KeyOf(const dao::Recordset& set, const std::vector<int>& positions, QString& key) const;
    // A new record of the set with the source's values of the fields the rule names.
    void AddCopy(dao::Recordset& to, bool FieldRule::*copied);
    bool Append();
    bool MergeInto(dao::Bookmark goal, bool& changed, bool& conflict);
    // One field written into the goal record in an edit of its own.
    bool WriteField(const FieldRule& field, const FieldDecision& d);
    bool AddQuestion();
    // "Key: " with the source's key values, for a message.
    QString KeyLine() const;
    // The message: the first line, "Table: [...]", the lines (each led by a line break),
    // "Message: " and the engine's text.
    void Fail(const QString& firstLine, const QString& lines, const QString& engineText, dao::Recordset* pending);

    dao::Recordset& m_source;
    dao::Recordset& m_goal;
    dao::Recordset& m_question;
    QString m_table;
    QStringList m_keys;
    std::vector<FieldRule> m_fields;
    std::vector<int> m_sourceKeys;          // positions of the keys in the source set
    QHash<QString, std::vector<dao::Bookmark>> m_index;
    QString m_failure;
};

} // namespace merge
