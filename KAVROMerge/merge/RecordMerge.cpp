#include "RecordMerge.h"

#include "schema/FieldDefault.h"

namespace merge {

namespace {

// Fields that no merge copies: the counter and the scratch marks and texts.
bool IsScratchField(const QString& name)
{
    return name == QLatin1String("ID") || name == QLatin1String("SelectionTemp")
           || name == QLatin1String("SelectionTemp_2") || name == QLatin1String("TextTemp_1")
           || name == QLatin1String("TextTemp_2");
}

// The user's marks: copied with a new record, never compared.
bool IsMarkField(const QString& name)
{
    return name == QLatin1String("Selection") || name == QLatin1String("NumericOrder");
}

QString TextOf(const dao::Value& v)
{
    return v.IsEmptyOrNull() ? QString() : v.ToText();
}

// Letter case of ASCII letters folded, as the database's text comparison folds it.
QString FoldAscii(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return folded;
}

QString StripBrackets(const QString& name)
{
    if (name.startsWith(u'[') && name.endsWith(u']'))
        return name.mid(1, name.size() - 2);
    return name;
}

} // namespace

std::vector<FieldRule> FieldRules(const dao::Recordset& set)
{
    std::vector<FieldRule> rules;
    const int n = set.GetFieldCount();
    rules.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const dao::FieldInfo info = set.GetFieldInfo(i);
        FieldRule r;
        r.name = info.name;
        r.type = info.type;
        r.size = info.size;
        if (std::optional<dao::Value> d = schema::DefaultData(info)) {
            r.defaultValue = *d;
            r.defaultText = TextOf(*d);
        } else {
            r.defaultValue = dao::Value::Null();
        }
        r.appended = !IsScratchField(r.name);
        r.compared = r.appended && !IsMarkField(r.name);
        rules.push_back(std::move(r));
    }
    return rules;
}

bool IsPlaceholder(const QString& trimmed, const FieldRule& field)
{
    return trimmed.isEmpty() || trimmed == QLatin1String("unknown") || trimmed == QLatin1String("--")
           || trimmed == field.defaultText;
}

bool IsEmptyValue(const dao::Value& value, const FieldRule& field)
{
    if (value.IsEmptyOrNull())
        return true;
    if (value.GetKind() == dao::Value::Kind::Text)
        return IsPlaceholder(value.ToText().trimmed(), field);
    return !field.defaultValue.IsEmptyOrNull() && value == field.defaultValue;
}

FieldDecision DecideField(const FieldRule& field, const dao::Value& source, const dao::Value& goal)
{
    const auto write = [](dao::Value v, FieldDecision::Rule rule) {
        return FieldDecision{FieldDecision::Write, std::move(v), rule};
    };
    const FieldDecision keep;
    const FieldDecision conflict{FieldDecision::Conflict, {}};

    if (field.IsText()) {
        const QString s = TextOf(source).trimmed();
        const QString g = TextOf(goal).trimmed();
        if (s == g) {
            // The same text: only blanks around the goal's text go.
            if (!g.isEmpty() && TextOf(goal) != g)
                return write(g, FieldDecision::TrimmedText);
            return keep;
        }
        if (IsPlaceholder(s, field)) {
            // An empty goal takes the field's own placeholder, a real goal text stays.
            if (IsPlaceholder(g, field) && !field.defaultText.isEmpty()
                && TextOf(goal) != field.defaultText)
                return write(field.defaultText, FieldDecision::DefaultText);
            return keep;
        }
        if (IsPlaceholder(g, field))
            return write(source, FieldDecision::SourceText);
        return conflict;
    }

    // Numbers, yes/no and dates alike: an empty goal takes the source's value, two real
    // values that differ are a question.
    if (source == goal || IsEmptyValue(source, field))
        return keep;
    if (IsEmptyValue(goal, field))
        return write(source, FieldDecision::SourceValue);
    return conflict;
}

QString KeyText(const dao::Recordset& set, const QStringList& keys)
{
    QStringList parts;
    for (const QString& key : keys) {
        const dao::Value v = set.GetFieldValue(key);
        QString shown;
        if (v.IsEmptyOrNull())
            shown = QStringLiteral("Null");
        else if (v.GetKind() == dao::Value::Kind::Text)
            shown = QLatin1Char('\'') + v.ToText() + QLatin1Char('\'');
        else
            shown = v.ToText();
        parts << key + QLatin1Char('=') + shown;
    }
    return parts.join(QStringLiteral(", "));
}

RecordMerger::RecordMerger(dao::Recordset& source, dao::Recordset& goal, dao::Recordset& question,
                           const QString& table, const QStringList& keys)
    : m_source(source), m_goal(goal), m_question(question), m_table(table), m_keys(keys),
      m_fields(FieldRules(source))
{
    for (const QString& key : keys) {
        const QString bare = StripBrackets(key);
        int pos = -1;
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].name.compare(bare, Qt::CaseInsensitive) == 0)
                pos = int(i);
        if (pos < 0)
            throw dao::Error(dao::kErrItemNotFound,
                             QStringLiteral("The table has no key field %1.").arg(key));
        m_sourceKeys.push_back(pos);
    }

    // The goal's keys, read once: the goal set has the source set's class, so its
    // fields stand at the same positions.
    if (m_goal.IsBOF() && m_goal.IsEOF())
        return;
    m_index.reserve(int(m_goal.GetRecordCount()));
    for (m_goal.MoveFirst(); !m_goal.IsEOF(); m_goal.MoveNext()) {
        QString key;
        if (KeyOf(m_goal, m_sourceKeys, key))
            m_index[key].push_back(m_goal.GetBookmark());
    }
}

bool RecordMerger::KeyOf(const dao::Recordset& set, const std::vector<int>& positions,
                         QString& key) const
{
    key.clear();
    for (int pos : positions) {
        const dao::Value v = set.GetFieldValue(pos);
        switch (v.GetKind()) {
        case dao::Value::Kind::Empty:
        case dao::Value::Kind::Null:
            return false;
        case dao::Value::Kind::Text:
            key += u't' + FoldAscii(v.ToText());
            break;
        case dao::Value::Kind::Bool:
            key += v.ToBool() ? QStringLiteral("b1") : QStringLiteral("b0");
            break;
        default: {
            const double d = v.ToDouble();
            key += u'n' + QString::number(d == 0 ? 0.0 : d, 'g', 17);
            break;
        }
        }
        key += QChar(0x1f);
    }
    return true;
}

RecordOutcome RecordMerger::MergeCurrent()
{
    m_failure.clear();
    QString key;
    if (!KeyOf(m_source, m_sourceKeys, key))
        return RecordOutcome::NullKey;
    const auto found = m_index.constFind(key);
    if (found == m_index.constEnd() || found->empty()) {
        if (!Append())
            return RecordOutcome::Failed;
        m_index[key].push_back(m_goal.GetLastModifiedBookmark());
        return RecordOutcome::Appended;
    }
    if (found->size() > 1)
        return AddQuestion() ? RecordOutcome::Ambiguous : RecordOutcome::Failed;
    bool changed = false;
    bool conflict = false;
    if (!MergeInto(found->front(), changed, conflict))
        return RecordOutcome::Failed;
    if (conflict)
        return AddQuestion() ? RecordOutcome::Question : RecordOutcome::Failed;
    return changed ? RecordOutcome::Merged : RecordOutcome::Unchanged;
}

void RecordMerger::AddCopy(dao::Recordset& to, bool FieldRule::*copied)
{
    // A Null is left out: the new record takes the field's default.
    to.AddNew();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!(m_fields[i].*copied))
            continue;
        const dao::Value v = m_source.GetFieldValue(int(i));
        if (!v.IsEmptyOrNull())
            to.SetFieldValue(m_fields[i].name, v);
    }
    to.Update();
}

bool RecordMerger::Append()
{
    try {
        AddCopy(m_goal, &FieldRule::appended);
    } catch (const dao::Error& e) {
        // The key and the source's texts, one line each, tell which record it was.
        QString fields = QStringLiteral("\nKey: ") + KeyLine();
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const dao::Value v = m_source.GetFieldValue(int(i));
            if (v.GetKind() == dao::Value::Kind::Text)
                fields += QStringLiteral("\nField: [") + m_fields[i].name + QStringLiteral("]= ") + v.ToText();
        }
        Fail(QStringLiteral("Error 349389: Update impossible"), fields, e.Description(), &m_goal);
        return false;
    }
    return true;
}

bool RecordMerger::MergeInto(dao::Bookmark goal, bool& changed, bool& conflict)
{
    try {
        m_goal.SetBookmark(goal);
    } catch (const dao::Error& e) {
        Fail(QStringLiteral("Error 359277: Update impossible"), QStringLiteral("\nKey: ") + KeyLine(),
             e.Description(), nullptr);
        return false;
    }
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_fields[i].compared)
            continue;
        const FieldDecision d = DecideField(m_fields[i], m_source.GetFieldValue(int(i)),
                                            m_goal.GetFieldValue(int(i)));
        if (d.kind == FieldDecision::Conflict)
            conflict = true;
        if (d.kind != FieldDecision::Write)
            continue;
        if (!WriteField(m_fields[i], d))
            return false;
        changed = true;
    }
    return true;
}

bool RecordMerger::WriteField(const FieldRule& field, const FieldDecision& d)
{
    // The first line by the rule that writes, and by the step that failed.
    const QString fieldLine = QStringLiteral("\nField: [") + field.name + u']';
    QString setLine, updateLine, setLines;
    switch (d.rule) {
    case FieldDecision::TrimmedText:
        setLine = QStringLiteral("Error 369277: SetFieldValue impossible");
        updateLine = QStringLiteral("Error 359277: Update impossible");
        break;
    case FieldDecision::DefaultText:
        setLine = updateLine = QStringLiteral("Error 359290: Update impossible");
        break;
    case FieldDecision::SourceText:
        setLine = updateLine = QStringLiteral("Error 349290: Update impossible");
        break;
    default:
        setLine = QStringLiteral("Error 359287: SetFieldValue impossible");
        updateLine = QStringLiteral("Error 359292: Update impossible");
        setLines = fieldLine;
        break;
    }
    bool written = false;
    try {
        m_goal.Edit();
        m_goal.SetFieldValue(field.name, d.value);
        written = true;
        m_goal.Update();
    } catch (const dao::Error& e) {
        const QString key = QStringLiteral("\nKey: ") + KeyLine();
        if (written)
            Fail(updateLine, key, e.Description(), &m_goal);
        else
            Fail(setLine, key + setLines, e.Description(), &m_goal);
        return false;
    }
    return true;
}

bool RecordMerger::AddQuestion()
{
    try {
        AddCopy(m_question, &FieldRule::compared);
    } catch (const dao::Error& e) {
        Fail(QStringLiteral("Error 359293: Storing a question record failed"), QStringLiteral("\nKey: ") + KeyLine(),
             e.Description(), &m_question);
        return false;
    }
    return true;
}

QString RecordMerger::KeyLine() const
{
    try {
        return KeyText(m_source, m_keys);
    } catch (const dao::Error&) {
        return QString();
    }
}

void RecordMerger::Fail(const QString& firstLine, const QString& lines, const QString& engineText,
                        dao::Recordset* pending)
{
    if (pending && pending->GetEditMode() != dao::dbEditNone)
        pending->CancelUpdate();
    m_failure = firstLine + QStringLiteral("\nTable: [") + m_table + u']' + lines + QStringLiteral("\nMessage: ")
                + engineText;
}

} // namespace merge
