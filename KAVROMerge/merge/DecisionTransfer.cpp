/*
 * Applies one decision to a pair of records, the current ones of the question set and the goal
 * set. Fields are written into the goal record between Edit and Update, and the question record is
 * deleted only after that. With chosen fields, the values are first collected and tested, so most
 * refusals come before the goal record is touched. Callers must have placed both sets on the
 * matching pair.
 */
#include "DecisionTransfer.h"

#include "dao/Recordset.h"
#include "platform/Host.h"

#include <QString>

namespace merge {

namespace {

// The goal record keeps its own ID whatever the decision is, so this field is neither copied nor
// counted among the choices.
bool IsIdField(const dao::FieldInfo& info)
{
    return info.name == QLatin1String("ID");
}

// A value of another kind, Null or a number for example, adds nothing to a joined text.
QString TextOrEmpty(const dao::Value& v)
{
    return v.GetKind() == dao::Value::Kind::Text ? v.ToText() : QString();
}

// The order matters: when Update throws, the question record has not been deleted and the decision
// can be made again. Edit must have been called on the goal set.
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

// Gives false when the pair stays undecided, after a message. A choice that is neither source nor
// join writes nothing, so the goal keeps its value; even if that holds for every field, the
// question record counts as decided and is removed.
bool TakeChosenFields(dao::Recordset& question, dao::Recordset& goal, const std::vector<int>& choices)
{
    // Checked before the edit, so a refusal leaves both records as they are.
    struct Write {
        QString field;
        dao::Value value;
        bool joined = false;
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
        // Advances only for fields other than [ID]: with the fields ID, A, B, choices[0] belongs
        // to A and choices[1] to B.
        const int c = choices[choice++];
        if (c == kTakeSource) {
            writes.push_back({info.name, question.GetFieldValue(i)});
        } else if (c == kJoinTexts) {
            // The target's text comes first: "oak" in the target and "ash" in the source give
            // "oak,ash". Its 7 characters fit a text field of size 7 and are refused at size 6. A
            // size of 0 is not tested.
            const QString joined = TextOrEmpty(goal.GetFieldValue(i)) + QLatin1Char(',')
                                   + TextOrEmpty(question.GetFieldValue(i));
            if (info.type == dao::dbText && info.size > 0 && joined.size() > info.size) {
                ui::Message(QStringLiteral("Error 598126: The joined text is longer than the field "
                                           "allows.\nTable: [")
                                + info.sourceTable + QStringLiteral("]\nField: [") + info.name
                                + QStringLiteral("] (%1 characters)\nRecord: ID ").arg(info.size)
                                + goal.GetFieldValue(QStringLiteral("ID")).ToText()
                                + QStringLiteral("\nJoined text: ") + joined
                                + QStringLiteral("\nThe record was not changed."),
                            ui::Buttons::Ok, ui::Icon::Error);
                return false;
            }
            writes.push_back({info.name, dao::Value(joined), true});
        }
    }
    goal.Edit();
    for (const Write& w : writes) {
        if (!w.joined) {
            // An error here is not caught and goes to the caller; in a control run it rolls
            // everything back.
            goal.SetFieldValue(w.field, w.value);
            continue;
        }
        // A joined text the field refuses (a number field, say) is written once more; when
        // that fails too, this pair stays undecided.
        try {
            goal.SetFieldValue(w.field, w.value);
        } catch (const dao::Error&) {
            try {
                goal.SetFieldValue(w.field, w.value);
            } catch (const dao::Error& e) {
                // Drops the whole edit, including fields of this record that were already set, so
                // no half-merged record is stored.
                goal.CancelUpdate();
                ui::Message(QStringLiteral("Error 598125: SetFieldValue failed.\n") + e.Description(),
                            ui::Buttons::Ok, ui::Icon::Error);
                return false;
            }
        }
    }
    StoreAndRemove(question, goal);
    return true;
}

} // namespace merge
