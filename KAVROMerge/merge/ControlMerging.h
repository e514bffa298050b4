// Control merging: the question records that a merge left are put to the user one by one,
// table by table in a fixed order, each beside the target record of the same key; the
// decision is carried out at once and a decided question record leaves the question
// database. The whole run is one transaction on the target and one on the question
// database: a database error stores nothing of it, a cancel by the user keeps the
// decisions made up to then.
#pragma once

#include "MergeTables.h"

#include <QString>
#include <functional>
#include <vector>

class CTableau;
namespace dao { class Value; }

namespace merge {

// The decision codes of the decision dialog.
enum Decision : int {
    kDecisionCancel = 2,
    kTakeSourceRecord = 997,
    kTakeTargetRecord = 999,
    kTakeSelectedFields = 993,
    kNoDecision = 998,
    kAlwaysSourceRecord = 996,
    kAlwaysTargetRecord = 995,
    kAlwaysSelectedFields = 992,
    kAlwaysNoDecision = 994,
};

// One table of the run: the caption of its "Canceled" message and its keys.
struct ControlTable {
    const char* caption;
    const TableDef* def;
};
// The 41 tables, in the order they are worked through.
const std::vector<ControlTable>& ControlTables();

// What the dialog shows of one question record. Row r of the tableau: text (r, 0) the
// field name, (r, 1) the source value, (r, 2) the target value; long (r, 3) and (r, 4) the
// variant type codes of the two values (8 a text).
struct DecisionInput {
    QString table;
    QString keyTuple;      // the key values joined by " | "
    QString count;         // question records of the table
    QString current;       // number of this one, from 1
    int rows = 0;          // fields other than [ID]
    const CTableau* tableau = nullptr;
};

// Shows a question record; returns the decision code and, for the rows, the choices
// (1 source, 2 target, 3 both texts joined).
using Decide = std::function<int(const DecisionInput& input, std::vector<int>& choices)>;

// The text of a value as the dialog shows it and the key tuple holds it.
QString ValueText(const dao::Value& value, bool targetSide);
// The variant type code of a value (0 empty, 1 null, 2 short, 3 long, 5 double, 8 text,
// 11 boolean).
int VariantType(const dao::Value& value);

enum class ControlResult { Cancelled, Stopped, Failed, Done };

// The command: confirmation, then the 41 tables.
ControlResult RunControlMerging(const QString& targetPath, const Decide& decide);

} // namespace merge
