// The structure-change toolkit of the update steps: the version mark, fields, indexes,
// tables, the main program's settings, missing relevés and copied values. Every operation
// works on the step's open database, inside the step's transaction, so a step that fails
// leaves nothing of these changes behind.
#pragma once

#include "dao/StructureInfo.h"
#include "dao/Value.h"

#include <QString>
#include <functional>

class CSettingsSet;
class CTabDef;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace update {

// The progress text of a run (the panel's info text): the chain's line before each step
// and the lines of steps that report their own progress. Each change is shown at once.
struct Progress {
    std::function<void(const QString& text)> show;   // may be empty
    QString text;
    void Set(const QString& newText)
    {
        text = newText;
        if (show)
            show(text);
    }
};

// Sets [Content] of the first 'DBSTRUCTURE' record of [Settings]. False after "Error
// 386579" when there is none. Opens and closes the set when it was closed.
bool writeStructureVersion(CSettingsSet& set, const QString& version);

// 0 when the field exists (whatever its definition); otherwise creates it and returns 1.
int createFieldIfMissing(CTabDef& tableDef, const QString& fieldName, short type, long size,
                         long attributes, bool allowZeroLength, const QString& defaultValue,
                         bool required, short ordinalPosition);

// A required Double field (size 8, fixed, default "-1.0") at the position: the position + 1,
// or -1 after "Message 984027" (it exists) or "Error 700027" (the creation failed).
int insertDoubleFieldIfMissing(CTabDef& tableDef, const QString& fieldName, short ordinalPosition,
                               const QString& defaultText = QStringLiteral("-1.0"));

// True when the field is absent afterwards; false when the deletion was refused. Silent.
bool deleteFieldIfExists(CTabDef& tableDef, const QString& fieldName);

// Deletes the first index named so or whose first field is so; a refused deletion moves
// on to the next match. True when nothing matched or an index was deleted.
bool deleteIndexByNameOrField(CTabDef& tableDef, const QString& text);

// A one-field index named after its field, not required.
void makeIndexInfo(dao::IndexInfo& info, const QString& fieldName, bool primary, bool unique);

// True without change when an index starts with the field; otherwise creates one named
// after it. False after "Error 230290" when the creation failed.
bool createIndexIfMissing(CTabDef& tableDef, const QString& fieldName, bool descending,
                          int fieldCount, bool primary, bool unique, bool clustered, bool foreign,
                          bool ignoreNulls, bool required);

// False after "Message 466754" when the table could not be renamed.
bool renameTable(dao::Database& db, const QString& oldName, const QString& newName);

// Deletes a key of the main program's settings with all its sub-keys ("" the whole
// settings of the program). True when it is gone; false after "Error 752960".
bool deleteMainProgramRegistryKey(const QString& subKey);

// Deletes the main program's whole settings, silently, and notes it for the run's closing
// message; TakeMainProgramSettingsReset says whether that happened since it was last asked.
void resetMainProgramSettings();
bool TakeMainProgramSettingsReset();

// Removes trailing white space from [PNR] in every record of the open set.
void trimPlotNumbers(dao::Recordset& set);

// The key of a relevé by plot number and date, as the criterion "[PNR]='plot' AND
// [Date]='date'" (or, for an empty date, "[Date] IS NULL OR [Date]=''") finds it, the
// plot number and date given as they are written into that criterion (XML-decoded).
QString ReleveKeyOfCriterion(const QString& plot, const QString& date);
// The key of a relevé record by its stored values; empty for a Null plot number, which
// no such criterion finds.
QString ReleveKeyOfRecord(const dao::Value& plot, const dao::Value& date);

// Adds a relevé for every plot number and date of the set that has none; reports the
// record it is at below the progress text it found. True.
bool CreateMissingReleves(dao::Recordset& set, dao::Database& db, Progress& progress);

// Adds to the target table every distinct, trimmed, non-empty value of the source field
// that the target field lacks.
void copyMissingFieldValues(dao::Database& db, const QString& sourceField,
                            const QString& sourceTable, const QString& targetField,
                            const QString& targetTable);

// Re-creates the field with its own current definition at the position; the position.
short redefineFieldFromCurrent(dao::Database& db, const QString& tableName,
                               const QString& fieldName, short ordinalPosition);

// Field operations of an open table definition; a refusal is shown and the step goes on.
void RenameField(CTabDef& tableDef, const QString& oldName, const QString& newName);
void SetFieldOrdinalPosition(CTabDef& tableDef, const QString& fieldName, short position);
// The field takes the position of the reference field, which keeps its own.
void MoveFieldToPositionOf(CTabDef& tableDef, const QString& referenceField,
                           const QString& fieldName);

// The SQL of the text expression without the white space (each character that
// QChar::isSpace counts) at its start, at its end, or at both ends; Null stays Null.
QString SqlTrimmedLeft(const QString& expression);
QString SqlTrimmedRight(const QString& expression);
QString SqlTrimmed(const QString& expression);

// The main program's name in the settings.
inline constexpr const char* kMainProgram = "KAVROBase";

} // namespace update
