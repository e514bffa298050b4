/*
 * Appends the records of a source table to the goal table and settles refusals with the user.
 * AddTable opens both sets, walks the source and hands each current record to one TableAdder,
 * whose Step either moves on or ends the table. AddCurrent starts a goal record, FillGoal copies
 * the fields and Update saves it; a refused save goes to Refused and, where the user prefers the
 * source record, on to TakeIntoTarget, which edits the goal's record instead. All of this works on
 * one goal set, so a pending change is canceled before the set is used for anything else.
 */
#include "TableAdd.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "platform/Host.h"

#include <QCoreApplication>
#include <QSet>

#include <optional>

namespace merge {

namespace {

// Next means go on with the following source record, whether or not this one was saved; Stop makes
// AddTable return false.
enum class Step { Next, Stop };

QString Caption()
{
    return QCoreApplication::applicationName();
}

class TableAdder {
public:
    TableAdder(dao::Recordset& source, dao::Recordset& goal, const QString& table, AddCounts& counts)
        : m_source(source), m_goal(goal), m_table(table), m_counts(counts)
    {
        // The goal's field names serve FillFields only to tell a refused value from a field the
        // goal does not have.
        for (int i = 0; i < m_goal.GetFieldCount(); ++i)
            m_goalFields.insert(m_goal.GetFieldInfo(i).name);
        // Kept in the source's field order, so that an index into m_fields is also the position
        // GetFieldValue reads.
        for (int i = 0; i < m_source.GetFieldCount(); ++i)
            m_fields.push_back(m_source.GetFieldInfo(i).name);
    }

    // Appends the source's current record.
    Step AddCurrent()
    {
        try {
            m_goal.AddNew();
        } catch (const dao::Error& e) {
            // No new record was started here, so there is nothing to cancel before going on.
            const ui::Answer a = ui::Message(QStringLiteral("Error 376289: Add records\n") + e.Description(),
                                             ui::Buttons::OkCancel, ui::Icon::None, Caption());
            if (a == ui::Answer::Cancel)
                return Step::Stop;
            ++m_counts.leftOut;
            return Step::Next;
        }
        // A step given back means FillGoal has already canceled the new record and done the
        // counting; saving or counting here again would be wrong.
        if (const std::optional<Step> unsaved = FillGoal())
            return *unsaved;
        try {
            m_goal.Update();
            ++m_counts.added;
            return Step::Next;
        } catch (const dao::Error& e) {
            // The refused record is dropped before Refused runs, because that may search the same
            // set and edit another of its records.
            m_goal.CancelUpdate();
            return Refused(e.Description());
        }
    }

private:
    // Fills the goal record being added or edited. Gives the step that follows when the
    // record is not to be saved (its change canceled, a left-out record counted).
    std::optional<Step> FillGoal()
    {
        bool leaveOut = false;
        if (FillFields(m_goal, leaveOut) == Step::Stop) {
            m_goal.CancelUpdate();
            return Step::Stop;
        }
        if (leaveOut) {
            m_goal.CancelUpdate();
            ++m_counts.leftOut;
            return Step::Next;
        }
        return std::nullopt;
    }

    // Writes the source's fields into the goal record being edited. A field the target
    // refuses is put to the user: Cancel leaves it out; OK stops when the target has such a
    // field, else asks whether the record is to be saved without it.
    Step FillFields(dao::Recordset& to, bool& leaveOut)
    {
        for (int i = 0; i < int(m_fields.size()); ++i) {
            const QString& name = m_fields[size_t(i)];
            // The source's [ID] is not carried over; a record taken over in TakeIntoTarget thus
            // keeps the number it has in the goal.
            if (name == QLatin1String("ID"))
                continue;
            // Read outside the try: an error of reading the source is not put to the user as a
            // refused field but leaves AddTable.
            const dao::Value v = m_source.GetFieldValue(i);
            try {
                to.SetFieldValue(name, v);
            } catch (const dao::Error& e) {
                QString text = QStringLiteral("Error 376291: Add records\n") + QStringLiteral("Table: ") + m_table
                               + QStringLiteral("\n") + QStringLiteral("Field: ") + name + QStringLiteral("\n");
                // Only a text value is shown in the message; for other kinds the field name and
                // the engine's text have to do.
                if (v.GetKind() == dao::Value::Kind::Text)
                    text += QStringLiteral("Value:\t") + v.ToText() + QStringLiteral("\n");
                text += e.Description();
                // Cancel here goes on with the next field, whereas in the other OK/Cancel messages
                // of this class it stops the run. The field then keeps what the goal record held
                // before.
                if (ui::Message(text, ui::Buttons::OkCancel, ui::Icon::None, Caption()) == ui::Answer::Cancel)
                    continue;
                if (m_goalFields.contains(name))
                    return Step::Stop;
                // Yes falls through to the next field, so a record with several such fields asks
                // once for each of them.
                if (ui::Message(QStringLiteral("Do you want to safe the record without this special field?"),
                                ui::Buttons::YesNo, ui::Icon::None, Caption())
                    == ui::Answer::No) {
                    // Only marks the record: FillGoal does the canceling and counting, for new and
                    // for edited records alike.
                    leaveOut = true;
                    return Step::Next;
                }
            }
        }
        return Step::Next;
    }

    // The target refused the new record.
    Step Refused(const QString& engineText)
    {
        QString text = QStringLiteral("It is impossible to add a record.\n") + QStringLiteral("Table: [") + m_table
                       + QStringLiteral("]\n");
        const bool plots = m_table == QLatin1String("Plots");
        // Tables other than these two have no number to find the goal's record by, so the only
        // choices are to leave the record out or to stop.
        if (!plots && m_table != QLatin1String("Releves")) {
            text += QStringLiteral("\n") + engineText;
            if (ui::Message(text, ui::Buttons::OkCancel, ui::Icon::None, Caption()) == ui::Answer::Cancel)
                return Step::Stop;
            ++m_counts.leftOut;
            return Step::Next;
        }
        const QString field = plots ? QStringLiteral("PlotNumber") : QStringLiteral("ReleveNumber");
        const dao::Value number = m_source.GetFieldValue(field);
        const QString shown = number.IsEmptyOrNull() ? QString() : number.ToText();
        // A record with this number is left out without a question, though it still counts as left
        // out.
        if (shown == QLatin1String("unspecified")) {
            ++m_counts.leftOut;
            return Step::Next;
        }
        text += (plots ? QStringLiteral("Plot number (source): ") : QStringLiteral("Releve number (source): "))
                + shown + QStringLiteral("\n")
                + QStringLiteral("Press [Yes] and the source record will be choosen.\n")
                + QStringLiteral("Press [No] and the goal record will be choosen.\n")
                + QStringLiteral("Press [Cancel] and the process will be stopped.\n");
        if (plots)
            text += QStringLiteral("Additional information:\n") + engineText;
        const ui::Answer a = ui::Message(text, ui::Buttons::YesNoCancel, ui::Icon::None, Caption());
        if (a == ui::Answer::Cancel)
            return Step::Stop;
        // Yes needs a number to search for. With an empty or Null one it ends like No: the goal
        // stays as it is and the record counts as left out.
        if (a == ui::Answer::Yes && !number.IsEmptyOrNull())
            return TakeIntoTarget(field, number.ToText(), engineText);
        ++m_counts.leftOut;
        return Step::Next;
    }

    // The target's record of that number takes the source's fields; its [ID] and the
    // records linked to it stay.
    Step TakeIntoTarget(const QString& field, const QString& number, const QString& engineText)
    {
        QString quoted = number;
        // Doubling the quotes keeps the number inside its literal: O'1 gives [PlotNumber]='O''1'.
        quoted.replace(u'\'', QStringLiteral("''"));
        if (!m_goal.FindFirst(QLatin1Char('[') + field + QStringLiteral("]='") + quoted + QLatin1Char('\''))) {
            // Refused for another reason than its number: it is left out.
            if (ui::Message(QStringLiteral("It is impossible to add a record.\nTable: [") + m_table
                                + QStringLiteral("]\nThe target has no record of this number; the record is left "
                                                 "out.\n")
                                + engineText,
                            ui::Buttons::OkCancel, ui::Icon::None, Caption())
                == ui::Answer::Cancel)
                return Step::Stop;
            ++m_counts.leftOut;
            return Step::Next;
        }
        // A successful FindFirst has made the found record the current one, and that is the record
        // Edit opens.
        m_goal.Edit();
        if (const std::optional<Step> unsaved = FillGoal())
            return *unsaved;
        try {
            m_goal.Update();
        } catch (const dao::Error& e) {
            // Dropping the edit leaves the goal's record with its old values, so the source record
            // counts as left out and not as replaced.
            m_goal.CancelUpdate();
            if (ui::Message(QStringLiteral("It is impossible to add a record.\nTable: [") + m_table
                                + QStringLiteral("]\n\n") + e.Description(),
                            ui::Buttons::OkCancel, ui::Icon::None, Caption())
                == ui::Answer::Cancel)
                return Step::Stop;
            ++m_counts.leftOut;
            return Step::Next;
        }
        ++m_counts.replaced;
        return Step::Next;
    }

    dao::Recordset& m_source;
    dao::Recordset& m_goal;
    QString m_table;
    // The caller's counts, written directly, so they also hold what was done before a stop.
    AddCounts& m_counts;
    std::vector<QString> m_fields;
    QSet<QString> m_goalFields;
};

} // namespace

bool AddTable(const TableDef& def, dao::Database& source, dao::Database& goal, Progress* progress,
              AddCounts& counts)
{
    dao::Recordset src(&source);
    src.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [") + def.Name() + QLatin1Char(']'));
    dao::Recordset dst(&goal);
    dst.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [") + def.Name() + QLatin1Char(']'));
    // An empty source counts as done, before a progress window is opened.
    if (src.IsBOF() && src.IsEOF())
        return true;
    TableAdder adder(src, dst, def.Name(), counts);
    // Its destructor closes the window, also when a stop or an error leaves the loop early.
    TableProgress shown(progress, def.Name(), src.GetRecordCount());
    for (src.MoveFirst(); !src.IsEOF(); src.MoveNext()) {
        shown.BeforeRecord();
        // No transaction is opened here: records added before a stop stay in the goal unless the
        // caller undoes them.
        if (adder.AddCurrent() == Step::Stop)
            return false;
        shown.AfterRecord();
    }
    return true;
}

} // namespace merge
