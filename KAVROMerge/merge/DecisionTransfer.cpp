#include "DecisionTransfer.h"

#include "dao/Recordset.h"

#include <QString>

namespace merge {

namespace {

bool IsIdField(const dao::FieldInfo& info)
{
    return info.name == QLatin1String("ID");
}

QString TextOrEmpty(const dao::Value& v)
{
    return v.GetKind() == dao::Value::Kind::Text ? v.ToText() : QString();
}

void StoreAndRemove(dao::Recordset& question, dao::Recordset& goal)
{
    goal.Update();
    question.Delete();
}

} // namespace

void TakeQuestionRecord(dao::Recordset& question, dao::Recordset& goal)
{
    goal.Edit();
    for (int i = 0; i < question.GetFieldCount(); ++i) {
        const dao::FieldInfo info = question.GetFieldInfo(i);
        if (!IsIdField(info))
            goal.SetFieldValue(info.name, question.GetFieldValue(i));
    }
    StoreAndRemove(question, goal);
}

bool TakeChosenFields(dao::Recordset& question, dao::Recordset& goal, const std::vector<int>& choices)
{
    struct Write {
        QString field;
        dao::Value value;
    };
    std::vector<Write> writes;
    size_t choice = 0;
    for (int i = 0; i < question.GetFieldCount(); ++i) {
        const dao::FieldInfo info = question.GetFieldInfo(i);
        if (IsIdField(info))
            continue;
        if (choice >= choices.size())
            throw dao::Error(dao::kErrInvalidArgument,
                             QStringLiteral("There is no decision for the field [%1].").arg(info.name));
        const int c = choices[choice++];
        if (c == kTakeSource) {
            writes.push_back({info.name, question.GetFieldValue(i)});
        } else if (c == kJoinTexts) {
            QString joined = TextOrEmpty(goal.GetFieldValue(i)) + QLatin1Char(',')
                                   + TextOrEmpty(question.GetFieldValue(i));
            // A joined text longer than its field keeps the field's size: the target's text
            // first, then as much of the source's as fits.
            if (info.type == dao::dbText && info.size > 0 && joined.size() > info.size)
                joined.truncate(info.size);
            writes.push_back({info.name, dao::Value(joined)});
        }
    }
    goal.Edit();
    for (const Write& w : writes)
        goal.SetFieldValue(w.field, w.value);
    StoreAndRemove(question, goal);
    return true;
}

} // namespace merge
