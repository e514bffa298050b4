// The codes that records carry: replacing one in every record of the tables that carry
// it, the confirmation word of the replacements, and the distinct values of a field.
#pragma once

#include <QString>

class CTableau;
namespace dao {
class Recordset;
}

class CRecordCodes {
public:
    // Replaces a code (kind 59 plot number, 10 species name, 13 work name, 14 ... 32 terms)
    // in every record of the tables that carry it, in one transaction; the master record
    // itself is the caller's. Without noDialog the user picks both codes, confirms with a
    // word and may take a backup; first and second then hold the codes picked. True when
    // the records were changed.
    static bool ReplaceCodeInAllRecords(int kind, QString& first, QString& second, bool noDialog);
    // The confirmation word of the replacements, asked until it is right; false on Cancel.
    static bool ConfirmWithReplaceWord();
    // The distinct values of a field (in brackets) of the set's table, ascending, into
    // column 0 of rows 0 ... n-1 of the list; index becomes the row of the current value
    // (-1 when absent). n, or -1 after "Error 783688: No record available.".
    static int LoadDistinctValues(dao::Recordset& set, const QString& field, const QString& current,
                                  int& index, CTableau& list, const QString& condition);
};
