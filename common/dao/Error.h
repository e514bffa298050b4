// Failures of the data-access layer. Every failure is a dao::Error carrying the engine's
// description and, where callers branch on it, the old engine's error number.
#pragma once

#include <QString>
#include <stdexcept>

namespace dao {

// Old engine error numbers that callers test.
enum ErrorNumber : int {
    kErrNone = 0,
    kErrIndexOrKey = 3015,          // no such index / key
    kErrNoCurrentRecord = 3021,     // no current record
    kErrDuplicateKey = 3022,        // duplicate value in a unique index
    kErrCannotOpen = 3024,          // file not found
    kErrInUse = 3045,               // file already in use (exclusive)
    kErrNotDatabase = 3343,         // unrecognised database format
    kErrTooFewParameters = 3061,    // unknown name in a statement
    kErrFieldTooSmall = 3163,       // text too long for the field
    kErrRelatedRecordRequired = 3201,   // child without parent
    kErrRelatedRecordsExist = 3200, // parent with children, no cascade
    kErrItemNotFound = 3265,        // no such field/table/relation in a collection
    kErrRelationChildWithoutParent = 3281, // relation creation on orphans
    kErrRequired = 3314,            // required field is Null
    kErrZeroLength = 3315,          // zero-length text not allowed
    kErrQueryTooComplex = 3360,
    kErrReadOnly = 3027,            // database or object is read-only
    kErrObjectExists = 3010,        // table already exists
    kErrSyntax = 3075,              // syntax error in expression / statement
    kErrInvalidBookmark = 3159,     // not a valid bookmark
    kErrUpdateWithoutEdit = 3020,   // Update without AddNew or Edit
    kErrNameNotFound = 3800,        // not an index / field name of the table
    kErrDataType = 3464,            // data type mismatch in criteria
    kErrOverflow = 6,               // numeric overflow
    kErrNoSuchTable = 3078,         // no such table or query
    kErrLocked = 3218,              // could not update; currently locked
    kErrResourceExceeded = 3035,    // system resource exceeded
    kErrConversion = 3421,          // data type conversion error
    kErrRecordDeleted = 3167,       // record is deleted
    kErrWriteConflict = 3197,       // the record was changed by another program since it was read
    kErrDatabaseExists = 3204,      // database already exists
    kErrNoTransaction = 3034,       // commit or rollback without BeginTrans
    kErrCannotExecuteSelect = 3065, // Execute of a SELECT
    kErrNotUpdatable = 3326,        // record set is not updatable
    kErrInvalidArgument = 3001,     // invalid argument (a position outside the set)
    kErrFieldNotUpdatable = 3164,   // field cannot be updated (a counter)
    kErrNumericFieldOverflow = 3349,// number outside the range of its field
    kErrGeneric = 3146,             // any other engine failure
};

class Error : public std::runtime_error {
public:
    Error(int number, const QString& description);

    int Number() const { return m_number; }
    // The engine's text, as shown to the user after a place's numbered prefix.
    const QString& Description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

// Triggers and registered functions raise errors as "KAVRO#<number>#<description>";
// this turns such a message (or any SQLite message and result code) into a dao::Error.
Error ErrorFromEngine(int sqliteCode, const QString& message);

} // namespace dao
