// The hint object of the update-all-views protocol. A view that moves, filters, sorts or
// changes records, or hands over a result, fills one on its stack and passes its address
// with a hint code to the document's UpdateAllViews; every other view of the document
// reads it during that call only. Fields that only some senders use are named after
// their position; those senders and their receivers agree on their meaning.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class CTableau;

// Hint codes (the update-all-views hint number).
enum : int {
    CH_MOVE = -1,        // the sender's current record changed
    CH_FILTER = -2,      // the set of records the sender shows changed
    CH_SORT = -3,        // the sender's sort order changed
    CH_KEY = -4,         // key values of records changed
    CH_EDIT_ONE = -5,    // one record of the sender's table was changed
    CH_EDIT_MANY = -6,   // several records were changed at once
    CH_COPY = -7,        // a record was added or copied
    CH_DEL = -8,         // records were deleted
    CH_CALL = -9,        // a result table is handed to the analysis view
    CH_CALL_PH = -10,    // a "Photographs" button was pressed
    CH_CALL_SM = -11,    // the species view's "Specimens" button was pressed
    CH_SP_NAME = -12,    // species names were substituted
    CH_INPUTMODE = -13,  // the input mode was switched
    CH_HOTKEYS = -14,    // the values of the hot keys Ctrl-1 to Ctrl-3 were set
    CH_OPEN_DB = -91,    // a database was opened (or the open was cancelled), settings reset
    CH__NEW_DB = -92,    // a new database was created or saved under a new name
};

class CZelle {
public:
    CZelle() = default;
    virtual ~CZelle() = default;
    CZelle(const CZelle&) = default;
    CZelle& operator=(const CZelle&) = default;

    // The name of a hint code ("CH_MOVE" ... "CH__NEW_DB"), "other" for any other value.
    static const char* HintName(int code);

    // The diagnostic of a view that does not handle a pair of sender class and code:
    // line + "Sender:\n" + sender + "\n" + "Receiver:\n" + receiver + "\n"
    //      + "not considered case:\n" + "lHint=" + HintName(code) + " ".
    static QString UnhandledHintText(const QString& line, const QString& senderClass,
                                     const QString& receiverClass, int code);

    bool m_bInputMode = false;     // first mark: with CH_INPUTMODE the new input mode
    bool m_bSecondMark = false;    // second mark, sender-specific
    bool m_bShowResult = true;     // third mark: the result goes to the analysis view

    int32_t m_nColumns = -1;       // columns of the result table
    int32_t m_nRows = -1;          // rows of the result table
    int32_t m_nCount = -1;         // records to move (code 298198); a layout parameter
    int32_t m_nRecordID = -1;      // [ID] of the sender's current record; -1: none
    int32_t m_nFifth = -1;         // sender-specific
    int32_t m_nCode = -1;          // result layout or navigation code
    int32_t m_nSeventh = -1;       // sender-specific (a table code)
    int32_t m_nLayoutOne = -1;     // first integer of the result layout
    int32_t m_nLayoutTwo = -1;     // second integer of the result layout

    QString m_strTextOne;          // sender-specific texts one to four
    QString m_strTextTwo;
    QString m_strTextThree;
    QString m_strTextFour;
    QString m_strPlotNumber;       // [PlotNumber] of the sender's current record
    QString m_strDate;             // [Date] (or [ChangeDate])
    QString m_strSecondText;       // a further key value (a relevé number)
    QString m_strSort;             // the sender's ORDER BY text
    QString m_strFilter;           // the sender's filter text
    QString m_strSpeciesName;      // [SpeciesName] (or [SpeciesSynonym])
    QString m_strValidSpeciesName; // [SpeciesValidName]
    QString m_strCollectionNumber; // [CollectionNumber]
    QString m_strFurtherText;      // sender-specific (a field name)
    QString m_strResultTitle;      // title of a result
    QString m_strXCaption;         // axis captions of a scatter result
    QString m_strYCaption;
    QString m_strLastText;         // sender-specific

    // Class name of the sender's record set (dao::Recordset::ClassName(), a literal that
    // lives for the whole run); null when the sender named none.
    const char* m_pRecordsetClass = nullptr;
    // The result table; owned by the sender, valid only during the call.
    CTableau* m_pTableau = nullptr;
    // Bookmark (a dao::Bookmark) of the sender's current record in its own set; empty
    // when the sender has none.
    std::optional<int64_t> m_varBookmark;

    // True when the record-set class is the given one (exact comparison).
    bool IsRecordsetClass(const char* className) const;
};
