/*
 * Walks through the question records of each table, pairs each with the target record of the same
 * key, asks a callback for a decision and applies it. RunControlMerging opens both databases and
 * their transactions, then runs one TableControl per table in the order of ControlTables.
 * TableControl keeps two record sets in step: the question set drives the loop, and the goal set
 * is positioned by a criterion built from the key values. The writing itself is left to the
 * DecisionTransfer functions. A user's stop leaves the loops normally and is committed, while a
 * database error leaves by exception and is rolled back.
 */
#include "ControlMerging.h"

#include "CommandSupport.h"
#include "DecisionTransfer.h"
#include "QuestionDatabase.h"
#include "TableMerge.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "tableau/Tableau.h"

#include <QCoreApplication>
#include <memory>

namespace merge {

const std::vector<ControlTable>& ControlTables()
{
    // Built once, on the first call, and kept until the program ends, so references to its entries
    // stay valid. Each table name must be one that FindTableDef knows, because the stored pointer
    // is later used without another test.
    static const std::vector<ControlTable> list = [] {
        const std::pair<const char*, const char*> rows[] = {
            {"Administration units", "AdministrationUnits"},
            {"Countries", "Countries"},
            {"Landscapes", "Landscapes"},
            {"Landscape elements", "LndscpElements"},
            {"Smallscale elements", "SmallscaleElements"},
            {"Slope elements", "SlopeElements"},
            {"Types of plots", "TypesOfPlots"},
            {"Observatories", "Observatories"},
            {"Plots", "Plots"},
            {"Plot additional points", "PlotAdditionalPoints"},
            {"Responisble persons", "ResponsiblePersons"},
            {"Field books", "Fieldbooks"},
            {"Plant formations", "PlantFormations"},
            {"Species vegetation patterns", "SpecVegPatterns"},
            {"Releves", "Releves"},
            {"Releves headers", "ReleveStructure"},
            {"Work names", "WorkNames"},
            {"Substitutes", "Substitutes"},
            {"Cover transformations", "CoverTranslation"},
            {"Species", "Species"},
            {"Lower plants", "LowerPlants"},
            {"Animals", "Animals"},
            {"Individuals", "Individuals"},
            {"Literature", "Literature"},
            {"Distributions", "Distributions"},
            {"Endemisms", "Endemism"},
            {"Orders", "Orders"},
            {"Families", "Families"},
            {"Genera", "Genera"},
            {"Authors", "Authors"},
            {"Colours", "Colours"},
            {"Taxa distribution", "TaxaDistributions"},
            {"Taxa literature", "TaxaLiterature"},
            {"Taxa", "Taxa"},
            {"Synonyms literature", "SynonymsLiterature"},
            {"Synonyms", "Synonyms"},
            {"Specimens literature", "SpecimensLiterature"},
            {"Specimens", "Specimens"},
            {"Habitats", "Habitats"},
            {"Land uses", "LandUses"},
            {"Photographs", "Photographs"},
        };
        std::vector<ControlTable> tables;
        for (const auto& [caption, table] : rows) {
            const TableDef* def = FindTableDef(QString::fromLatin1(table));
            Q_ASSERT(def);
            tables.push_back({caption, def});
        }
        return tables;
    }();
    return list;
}

// Made for reading, not for searching: Null and an empty text look alike, and a double gets six
// decimals, so 0.5 becomes "0.500000" and 0.0000001 becomes "0.000000". Condition therefore
// formats key values by itself. The side only chooses the error number for a kind without a case.
QString ValueText(const dao::Value& value, bool targetSide)
{
    switch (value.GetKind()) {
    case dao::Value::Kind::Empty:
    case dao::Value::Kind::Null:
        return QString();
    case dao::Value::Kind::Short:
    case dao::Value::Kind::Long:
        return QString::asprintf("%d", int(value.ToLong()));
    case dao::Value::Kind::Double:
        return QString::asprintf("%f", value.ToDouble());
    case dao::Value::Kind::Text:
        return value.ToText();
    case dao::Value::Kind::Bool:
        return value.ToBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
    return targetSide ? QStringLiteral("Error 538001: Type of data not considered until now!")
                      : QStringLiteral("Error 537901: Type of data not considered until now!");
}

// Tells apart what ValueText shows alike: Null gives 1 and an empty text 8, though both appear as
// an empty cell.
int VariantType(const dao::Value& value)
{
    switch (value.GetKind()) {
    case dao::Value::Kind::Empty: return 0;
    case dao::Value::Kind::Null: return 1;
    case dao::Value::Kind::Short: return 2;
    case dao::Value::Kind::Long: return 3;
    case dao::Value::Kind::Double: return 5;
    case dao::Value::Kind::Text: return 8;
    case dao::Value::Kind::Bool: return 11;
    }
    return 0;
}

namespace {

// The criterion needs the key as the table definition writes it, while the field lookup takes the
// plain name: "[PlotNumber]" becomes "PlotNumber", and a name without brackets stays as it is.
QString Bare(const QString& key)
{
    return key.startsWith(u'[') && key.endsWith(u']') ? key.mid(1, key.size() - 2) : key;
}

// One condition of the criterion: a key of any type finds its goal record by its exact
// value (texts without regard to the case of ASCII letters, as the columns compare).
QString Condition(const QString& key, const dao::Value& v)
{
    switch (v.GetKind()) {
    case dao::Value::Kind::Empty:
    case dao::Value::Kind::Null:
        // Null and the empty text count as one key value, so either finds the other. The test
        // needs Is Null, since in SQL a comparison with Null by an equals sign is never true.
        return QStringLiteral("(%1 Is Null OR %1='')").arg(key);
    case dao::Value::Kind::Text: {
        QString text = v.ToText();
        if (text.isEmpty())
            return QStringLiteral("(%1 Is Null OR %1='')").arg(key);
        // A quote inside the text is doubled so that it does not end the literal: O'Neil gives
        // 'O''Neil'.
        text.replace(u'\'', QStringLiteral("''"));
        return key + QStringLiteral("='") + text + QLatin1Char('\'');
    }
    case dao::Value::Kind::Bool:
        return key + (v.ToBool() ? QStringLiteral("=True") : QStringLiteral("=False"));
    case dao::Value::Kind::Short:
    case dao::Value::Kind::Long:
        return key + QLatin1Char('=') + QString::number(v.ToLong());
    case dao::Value::Kind::Double:
        // Every digit the value has, so a cover value finds itself.
        return key + QLatin1Char('=') + QString::number(v.ToDouble(), 'g', 17);
    }
    return key + QStringLiteral(" Is Null");
}

struct Confirmation {
    int code;
    const char* title;
    const char* text;
};

// ConfirmAlways searches this table by code. An "always" code without a row here would count as
// declined, and the same record would be offered again and again.
const Confirmation kConfirmations[] = {
    {kAlwaysSourceRecord, "Source record allways",
     "Do you really want to take the record out of\nthe source database FOR ALL the following records?"},
    {kAlwaysTargetRecord, "Goal record allways",
     "Do you really want to take the record out of\nthe goal database FOR ALL the following records?"},
    {kAlwaysNoDecision, "No decision allways", "Do you really want no decision\nFOR ALL the following records?"},
    {kAlwaysSelectedFields, "Chosen fields allways",
     "Do you really want to take the chosen fields of\nthe source database FOR ALL the following records?"},
};

// The decision of an "always" code for one record.
int Single(int code)
{
    switch (code) {
    case kAlwaysSourceRecord: return kTakeSourceRecord;
    case kAlwaysTargetRecord: return kTakeTargetRecord;
    case kAlwaysSelectedFields: return kTakeSelectedFields;
    case kAlwaysNoDecision: return kNoDecision;
    default: return code;
    }
}

enum class TableEnd { Done, Stopped };

// Works through the question records of one table. Both record sets are opened from the same table
// definition, and FillRows relies on that when it reads the two values of a field by one index.
// The entry and the callback are held by reference and must outlive the object.
class TableControl {
public:
    TableControl(const ControlTable& entry, dao::Database& target, dao::Database& question, const Decide& decide)
        : m_entry(entry), m_decide(decide), m_goal(OpenTableSet(*entry.def, target)),
          m_question(OpenTableSet(*entry.def, question))
    {
    }

    TableEnd Run()
    {
        dao::Recordset& q = *m_question;
        // An empty table is done without asking, and before any field or position of the set is
        // used.
        if (q.IsBOF() && q.IsEOF())
            return TableEnd::Done;
        m_fields = q.GetFieldCount();
        m_table = q.GetFieldInfo(0).sourceTable.isEmpty() ? m_entry.def->Name() : q.GetFieldInfo(0).sourceTable;
        // Taken once before the loop, so the total shown stays the same while decided records are
        // deleted. The running number counts the records passed, not those still left.
        const QString count = QString::asprintf("%d", int(q.GetRecordCount()));
        int current = 1;
        // Zero means that the user is asked. After a confirmed "always" it holds the single code
        // for the rest of this table; the next table has its own TableControl and asks again.
        int standing = 0;
        // Lives outside the loop on purpose: with a standing decision for chosen fields the
        // callback is not called again, and the choices of the last dialog are applied to each
        // following record.
        std::vector<int> choices;
        q.MoveFirst();
        while (!q.IsEOF()) {
            QString keyTuple, criterion;
            Key(keyTuple, criterion);
            // Besides testing, this places the goal set on the partner record, which FillRows and
            // Carry then read and change. Without a partner the question record stays stored; OK
            // goes on with the next one and Cancel ends the run.
            if (!m_goal->FindFirst(criterion)) {
                WaitPause pause;
                if (ui::Message(QStringLiteral("Error 727701: It is impossible in this context\n")
                                    + QStringLiteral("that a record you looked for is not in the goal set.\n")
                                    + QStringLiteral("Table: [") + m_table + QStringLiteral("]\n")
                                    + QStringLiteral("The term of the find criterion is:\n") + criterion,
                                ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("Inconsistency"))
                    == ui::Answer::Cancel)
                    return TableEnd::Stopped;
                q.MoveNext();
                ++current;
                continue;
            }
            int code = standing;
            if (!code) {
                CTableau rows;
                const int n = FillRows(rows);
                // The input points to the local tableau, so it is valid only during the callback.
                DecisionInput input{m_table, keyTuple, count, QString::asprintf("%d", current), n, &rows};
                {
                    // The extra block limits the pause to the dialog, so the wait cursor is back
                    // before the decision is carried out.
                    WaitPause pause;
                    code = m_decide(input, choices);
                }
                // Tested before anything is written: the record on show stays undecided, and the
                // decisions before it are kept.
                if (code == kDecisionCancel)
                    return TableEnd::Stopped;
                if (code != Single(code)) {
                    // A declined confirmation skips the MoveNext below, so the dialog opens again
                    // for this record and another decision can be made.
                    if (!ConfirmAlways(code))
                        continue;   // the same record again, under the same number
                    standing = Single(code);
                }
                code = Single(code);
            }
            Carry(code, choices);
            // Without a decision nothing would change in the remaining records, so the table ends
            // here and they all stay in the question database. The run goes on with the next
            // table.
            if (standing == kNoDecision)
                break;
            // Carry may have deleted the current question record. The loop counts on Delete not
            // moving on by itself; otherwise this step would pass over a record.
            q.MoveNext();
            ++current;
        }
        return TableEnd::Done;
    }

private:
    // Builds two texts from the same key values, one to show and one to search with. Key fields
    // [A] and [B] holding 12 and "Oak" give the tuple "12 | Oak" and the criterion "[A]=12 AND
    // [B]='Oak'".
    void Key(QString& keyTuple, QString& criterion) const
    {
        QStringList texts, conditions;
        for (const QString& key : m_entry.def->Keys()) {
            const dao::Value v = m_question->GetFieldValue(Bare(key));
            texts << ValueText(v, false);
            conditions << Condition(key, v);
        }
        keyTuple = texts.join(QStringLiteral(" | "));
        criterion = conditions.join(QStringLiteral(" AND "));
    }

    // The row number falls behind the field index once [ID] is skipped: with the fields ID, A, B,
    // row 0 is A. TakeChosenFields skips the same field and takes the choices in the same order,
    // so both must keep to one rule. Trimming affects only the shown text; the transfer uses the
    // values as stored.
    int FillRows(CTableau& rows) const
    {
        int r = 0;
        for (int i = 0; i < m_fields; ++i) {
            const QString name = m_question->GetFieldInfo(i).name;
            if (name == QLatin1String("ID"))
                continue;
            const dao::Value s = m_question->GetFieldValue(i);
            const dao::Value t = m_goal->GetFieldValue(i);
            rows.SetCellText(r, 0, name);
            rows.SetCellText(r, 1, ValueText(s, false).trimmed());
            rows.SetCellText(r, 2, ValueText(t, true).trimmed());
            rows.SetCellLong(r, 3, VariantType(s));
            rows.SetCellLong(r, 4, VariantType(t));
            ++r;
        }
        return r;
    }

    // Gives false for a declined question and also for a code that has no text.
    static bool ConfirmAlways(int code)
    {
        for (const Confirmation& c : kConfirmations)
            if (c.code == code) {
                WaitPause pause;
                return ui::Message(QString::fromLatin1(c.text), ui::Buttons::OkCancel, ui::Icon::Question,
                                   QString::fromLatin1(c.title))
                       == ui::Answer::Ok;
            }
        return false;
    }

    // Expects both sets to stand on the matching pair. Taking the source changes the goal record
    // and removes the question record, taking the target only removes the question record, and no
    // decision leaves both alone.
    void Carry(int code, const std::vector<int>& choices)
    {
        switch (code) {
        case kTakeSourceRecord:
            TakeQuestionRecord(*m_question, *m_goal);
            break;
        case kTakeTargetRecord:
            m_question->Delete();
            break;
        case kTakeSelectedFields:
            // A refusal has already been reported by the callee and needs no handling here: the
            // pair stays undecided, and the loop moves on. Too few choices raise a dao::Error
            // instead, which ends the whole run.
            TakeChosenFields(*m_question, *m_goal, choices);
            break;
        case kNoDecision:
            break;
        // Single lets an unknown code through, so it arrives here. The record is left as it is and
        // the loop continues.
        default: {
            WaitPause pause;
            ui::Message(QStringLiteral("Error 345673: not a valid decision code"), ui::Buttons::Ok,
                        ui::Icon::None, QCoreApplication::applicationName());
            break;
        }
        }
    }

    const ControlTable& m_entry;
    const Decide& m_decide;
    std::unique_ptr<dao::Recordset> m_goal;
    std::unique_ptr<dao::Recordset> m_question;
    // Set by Run once the table is known to hold records; FillRows depends on it.
    int m_fields = 0;
    QString m_table;
};

} // namespace

// The write permission is tested before the confirmation, so nobody is asked about a run that
// could not store anything. The question database is made available before either database is
// opened.
ControlResult RunControlMerging(const QString& targetPath, const Decide& decide)
{
    if (!WritableOrRefuse(targetPath, "target"))
        return ControlResult::Failed;
    if (!ConfirmCommand(QStringLiteral("Control merging"),
                        QStringLiteral("The function is a utility for the merging process of two databases of the "
                                       "same structure.\n")
                            + QStringLiteral("After the main run the user can here decide how to manage the records "
                                             "difficult to handle ")
                            + QStringLiteral("for an automatic tool.\n\n")
                            + QStringLiteral("The process can be canceled at each step.\n") + QStringLiteral("\n\n")
                            + QStringLiteral("Do you really want this now?")))
        return ControlResult::Cancelled;
    // These outlive the block below because the closing messages are shown after its wait cursor
    // object is gone.
    QString caption;
    QString table;
    bool stopped = false;
    {
        ui::WaitCursor wait;
        QString questionPath;
        if (!EnsureQuestionDatabase(targetPath, questionPath))
            return ControlResult::Failed;
        try {
            dao::Database target, question;
            target.Open(targetPath);
            question.Open(questionPath);
            // Declared after the databases, so it is destroyed before them and can still roll back
            // on an exception. Each TableControl, with its two record sets, is gone before the
            // commit.
            Transactions trans(target, question);
            for (const ControlTable& entry : ControlTables()) {
                // Set before the record sets are opened, so that an error while opening them
                // already names the right table.
                table = entry.def->Name();
                TableControl control(entry, target, question, decide);
                if (control.Run() == TableEnd::Stopped) {
                    caption = QString::fromLatin1(entry.caption);
                    stopped = true;
                    break;
                }
            }
            // A stop by the user keeps the decisions made.
            trans.Commit();
        } catch (const dao::Error& e) {
            // The transaction object was destroyed on the way into this handler, so the rollback
            // is over when the message appears. The wait cursor object lies outside the try block
            // and is still alive, hence the pause.
            WaitPause pause;
            ui::Message(QStringLiteral("Error 728130: Control merging failed")
                            + (table.isEmpty() ? QString() : QStringLiteral(" in table [") + table + u']')
                            + QStringLiteral(".\nMessage: ") + e.Description()
                            + QStringLiteral("\n\nNothing of this control run was stored: the target database "
                                             "and the question database are as they were before."),
                        ui::Buttons::Ok, ui::Icon::Error);
            return ControlResult::Failed;
        }
    }
    // Reached after a full run and after a user's stop, but not after an error.
    dao::SetCurrentDatabasePath(targetPath);
    if (stopped) {
        ui::Message(QStringLiteral("Canceled"), ui::Buttons::Ok, ui::Icon::Information, caption);
        return ControlResult::Stopped;
    }
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Control merging"));
    return ControlResult::Done;
}

} // namespace merge
