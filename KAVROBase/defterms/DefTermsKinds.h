// The kinds of defined terms: one row per small table of terms (14 to 35; 28 is unused),
// with everything the shared form and list views take from it: table and record set,
// captions and labels, the columns of the form and of the list, the default record, the
// profile names of filter and sort, help pages, message nouns, the import keywords and
// the texts of the bulk commands. Rows 20 to 22 are the three multilingual element
// tables of the extended views.
#pragma once

#include <QString>

class CKAVROBaseDoc;
namespace dao {
class Recordset;
}

namespace defterms {

// A column of the form: the bound column and its label (null column: not shown).
struct FieldSpec {
    const char* column = nullptr;
    const char* label = nullptr;
};

struct ListColumn {
    const char* caption;
    const char* field;   // bracketed
    int width;
};

struct Kind {
    int kind;
    bool extended;              // landscape, small-scale and slope elements
    const char* table;          // "ResponsiblePersons"
    const char* setClass;       // "CResponsiblePersonsSet"
    int flag;                   // the document's unsaved-changes flag
    int viewCommand;            // the main frame's Views command
    const char* caption;        // frame title of the form (with its trailing blank)
    const char* keyColumn;
    const char* defaultKey;     // "unknown"; "--" for observatories
    // Form: key label (1451), second to fourth edit (1839, 1840, 1841), list (1769),
    // multi-line edit (2085); the numerical order (1111), colour (1759), Replace (1180).
    const char* keyLabel;
    FieldSpec second, third, fourth, list, memo;
    bool numericOrder, colour, replaceButton;
    // List view.
    const char* listCaption;
    ListColumn columns[2];      // null caption: none
    const char* listSort;
    // Texts of the commands.
    const char* noun;           // of the duplicate message
    const char* saveHelp;       // "" plain message box
    const char* deleteHelp;
    const char* helpPage;       // F1
    int replaceCode;            // code of the replacement in all records
    // Text-file import: caption, section, keywords and fields (key first).
    const char* importCaption;
    const char* importSection;
    const char* keywords[3];
    const char* importFields[3];
    // Deletion of unused records: first line of the confirmation, help topic.
    const char* unusedText;
    const char* unusedHelp;
    // Default record of an emptied table beside its key: a second column and value.
    const char* defaultColumn;
    const char* defaultValue;
    // A parent table whose rows the kind's records name (families: orders; genera:
    // families), its key column and the second column of a parent it adds.
    const char* parentTable;
    const char* parentClass;
    const char* parentColumn;
    const char* parentSecond;
};

// The row of a kind; null for a number without one.
const Kind* FindKind(int kind);
// The row of a record-set class; null when none.
const Kind* FindKindOfClass(const QString& setClass);
// The kinds in the order of the table.
const Kind* const* AllKinds(int& count);

// The document's record set of a kind.
dao::Recordset* DocumentSet(CKAVROBaseDoc& doc, const Kind& k);

// True for the default record of the kind ("unknown", for observatories also "--",
// and the other default records every new database holds), in any letter case: it may
// not be renamed, deleted, replaced or removed as unused.
bool IsDefaultKey(const Kind& k, const QString& key);

// True for the stored key whose record Save may not rename: a default record, for the
// observatories also "-1".
bool IsKeySavedUnchanged(const Kind& k, const QString& stored);

// The checks before a term's record is deleted: a default record is refused with a
// message, a term in use is refused by the usage test's own message.
bool MayDeleteTerm(const Kind& k, const QString& term);

// Profile names of a kind's filter: "Filter" T "KindOf", "FilterExtended" T, ...
QString FilterKindEntry(const Kind& k);
QString FilterExtendedEntry(const Kind& k);
QString FilterStandardEntry(const Kind& k);
QString FilterNoEntry(const Kind& k);
QString SortEntry(const Kind& k);

// Hint fields the defined-terms views use: the kind in m_nSeventh, the key in m_strTextOne.
constexpr int kKeyCodeMoveByDistance = 298198;

} // namespace defterms
