// Static helpers shared by every view and tool: result-table files, backup copies, filter
// criteria and range lists, paths and field values, record-set helpers, taxon names, the
// random generator, sorting, grid references, imports and grid keys. No object of the
// class is made; the random generator's table is its only state.
#pragma once
#include "dao/Recordset.h"
#include "dao/Value.h"
#include "platform/Ansi.h"
#include "platform/ExcelReader.h"
#include "tableau/Tableau.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>
#include <list>
#include <vector>

class QWidget;
class QAbstractScrollArea;
class QComboBox;
class QPainter;
namespace dao {
class Error;
}

class CCommonFunctions {
public:
    CCommonFunctions() = delete;

    // The text criterion builders, readers and dialogs return after a failure or Cancel.
    static const QString kErrorCase;     // "ErrorCaseError"

    // --- result tables ---
    // Writes rows 0..rowCount-1 (and row -1 first when withHeaderRow) of columns
    // 0..columnCount-1 as 8-bit text, CR LF line ends. An existing file is renamed to its
    // backup name first (after a question unless silent). False when the user cancelled
    // or the file could not be written (then said so, even when silent).
    // The rows are written one by one from the table. With separatorAfterLast every
    // cell, the last of a line included, is followed by the separator.
    static bool WriteTableauToFile(const CTableau& table, int rowCount, int columnCount,
                                   const QString& fileName, const QString& separator,
                                   bool silent, bool withHeaderRow, bool separatorAfterLast = false);
    static QString QuoteCsvField(const QString& text);
    // The message of a result file that cannot be written: "Error 104995: ..." with the
    // path and the reason.
    static void FileNotWrittenMessage(const QString& fileName, const QString& reason);
    // Creates a new database file at path with one table "Data": row r of fields
    // (0..fieldCount-1) describes field r: column 0 name, 1 type code, 2 size (0: the
    // type's own), 3 attributes, 4 zero-length allowed, 5 default, 6 required (flags as
    // "1"/"true"). Rows 0..rowCount-1 of data become the records, column c the value of
    // field c (an empty cell stays Null). An existing file of that name is removed first.
    // False after a message when anything failed; then no file of the new table is left.
    static bool WriteTableauToDatabase(const CTableau& fields, int fieldCount, const CTableau& data,
                                       int rowCount, const QString& path, bool silent);
    // The text in the 8-bit code page; a character without a form there becomes '?'.
    static QByteArray UnicodeToAnsi(const QString& text);

    // --- backups, copies, folders ---
    // Copy answers kept by a caller across a run of copies.
    enum CopyAnswer : int {
        kCopyNoAnswer = 33315,
        kCopyOverwrite = 33209,
        kCopyOverwriteAll = 33210,
        kCopyDuplicate = 33211,
        kCopyDuplicateAll = 33212,
        kCopySkip = 33213,
        kCopySkipAll = 33214,
        kCopyCancel = 2,
    };
    // mode 1 renames path to its backup name, mode 2 copies it there, others only find it.
    static bool MakeBackupFile(int mode, const QString& path, QString& backupName,
                               const QString& word = QStringLiteral("Backup"));
    static bool CreateBackupCopy(const QString& path);
    // False, after telling the user, when no database is current ("no database").
    static bool RequireCurrentDatabase();
    // False, after telling the user, when the user may not change the current database: the
    // commands that would change it (imports, backups before a change) stop before they ask.
    static bool RequireWritableDatabase();
    static bool RenameToBackup(const QString& path, QString& backupName);
    static QString MakeNumberedBackupName(const QString& path);
    static QString FileErrorCauseText(int cause);
    // Copies one file; rememberedAnswer (or null) keeps the answers of a run of copies.
    // False also when the user skips or cancels; failed (when given) is set when the copy
    // failed and was reported.
    static bool CopyFileAsking(const QString& source, const QString& target, bool failIfExists,
                               int* rememberedAnswer, bool* failed = nullptr);
    static bool CreateFolderPath(const QString& path);

    // --- filter criteria, csv fields, formats ---
    enum FieldTypeClass : int { kTypeNumeric = 4, kTypeText = 6, kTypeBoolean = 9 };
    static QString BuildValueListCriterion(QString valueList, const QString& field, int typeCode);
    static QString CombineFilterCriteria(const QString& first, const QString& second,
                                         const QString& connector);
    // A view's filter with every bracketed column of the catalog (rows 0 .. lastRow, column
    // 1) prefixed by the own table, once, outside text literals and where no table
    // qualifies it already.
    static QString QualifyFilterColumns(const QString& filter, const QString& ownTable,
                                        const CTableau& catalog, int lastRow);
    // The next ';'-separated field cut off the line, trimmed unless trim is false, without
    // one enclosing pair of double quotes.
    static QString NextCsvField(QString& line, bool trim = true);
    static QString IntegerFormatToFloatFormat(const QString& format);

    // --- filter texts and range lists ---
    static bool ParseNextRange(QString& list, int& row, CTableau& ranges);
    static bool ParseFilterExpression(QString expression, CTableau& criteria);
    struct ExtendedFilterSettings {
        QString editFilterOne, editFilterTwo, editFileOne, editFileTwo;
        bool checkInputFileOne = false, checkInputFileTwo = false;
        bool checkNotOne = false, checkNotTwo = false;
        int radioAnd = -1, radioOr = -1, radioNo = 0;
        int comboBoxFieldOne = 0, comboBoxFieldTwo = 0, comboBoxSetOne = 0, comboBoxSetTwo = 0;
    };
    static ExtendedFilterSettings LoadExtendedFilterSettings(const QString& section);
    static void SaveExtendedFilterSettings(const QString& section, const ExtendedFilterSettings& s);

    // --- paths and field values ---
    static QString FolderOfPath(const QString& path);
    static QString FileNameOfPath(const QString& path);
    static QString ParentFolderOfPath(QString path);
    static QString FileTitleOfPath(const QString& path);
    static QString ExtensionOfPath(const QString& path);
    static QString PathInDatabaseFolder(const QString& fileName);
    static QString PathRelativeToDatabaseFolder(const QString& path);
    static QString ChooseFolder(const QString& startFolder);
    static QString ChooseTextByCase(const QString& text, int caseCode, const QString& otherText);
    // Export file: the chosen path (remembered in section/key), kErrorCase after Cancel.
    static QString ChooseExportFileName(QString defaultName, const QString& extension,
                                        const QString& section, const QString& key);
    static double GetDoubleFieldValue(const dao::Recordset& set, const QString& field);
    static int32_t GetLongFieldValue(const dao::Recordset& set, const QString& field);
    static QString GetTextFieldValue(const dao::Recordset& set, const QString& field);
    static QString VariantValueToText(const dao::Value& value);
    static QString VariantToText(const dao::Value& value);

    // --- species names and counts ---
    static QString ComposeSpeciesName(bool cfGenus, QString genus, bool cfEpithet, QString epithet,
                                      QString subspecies, QString variety);
    static QString ComposeFullTaxonName(bool silent, const QString& family, const QString& genus,
                                        const QString& epithet, const QString& author,
                                        const QString& subspecies, const QString& subspeciesAuthor,
                                        const QString& variety, const QString& varietyAuthor);
    static int CountFilteredRecords(const QString& filter, dao::Recordset& set);
    static int CountRecordsWithSameValues(int lastRow, CTableau& reference, dao::Recordset& set);

    // --- record update and value helpers ---
    static void SetBoolFieldInFilteredRecords(bool value, dao::Recordset& set, QString field,
                                              bool requeryAndReturn);
    // Both temporary marks ([SelectionTemp], [SelectionTemp_2]) true in every record of the
    // set's filter, requeried and back on its record; a file the user may not change keeps
    // its marks.
    static void MarkFilteredRecords(dao::Recordset& set);
    // False, after its message, when the records could not be changed (none was).
    static bool SetTextFieldInFilteredRecords(const QString& value, dao::Recordset& set,
                                              const QString& table, const QString& field,
                                              bool requeryAndReturn);
    static bool SetFieldValueReporting(const QString& field, const QString& value, dao::Recordset& set);
    static void SetFieldForFilteredRecords(dao::Recordset& set, const QString& criterion,
                                           QString* member, const QString& value);
    // False when the field's type or the value cannot be searched (after a message).
    static bool FindRecordWithValue(bool& found, const QString& field, const QString& value,
                                    dao::Recordset& set);
    static bool AddRecordIfKeyMissing(dao::Recordset& set, const QString& keyField,
                                      const QString& secondField, const QString& keyValue,
                                      const QString& secondValue);
    static QString PlotNumberDateCriterion(const QString& plotNumber, const QString& date,
                                           const QString& dateField);
    static int FillWithDistinctValues(const QString& field, const QString& table,
                                      const QString& where, dao::Recordset& set, QStringList& list);
    static double TranslateCoverValue(double value, dao::Recordset& coverTranslation);
    static void DeleteAllRecordsOfSet(dao::Recordset& set);
    // Ends a walk of edits over the set that failed with e: cancels an edit left open, rolls
    // back the set's transaction, closes the set and warns with failure + e's description.
    static void AbandonEditWalk(dao::Recordset& set, const QString& failure, const dao::Error& e);
    // True when the trimmed value is an entry of the combo box (letter case aside).
    static bool CheckComboBoxValue(const QString& value, const QString& caption, const QComboBox& combo,
                                   bool showMessage);

    // --- random numbers and letter groups ---
    static double RandomUniform(int32_t* seed);
    static int32_t TimeSeed();
    static bool InitLetterGroupTable(std::vector<double>& probabilities, QStringList& groups);
    static bool IsConsonantGroup(int index);
    static bool IsLetterGroupAllowed(int previous, int next, int beforePrevious);
    static QString DrawNextLetterGroup(int32_t* seed, const std::vector<double>& probabilities,
                                       const QStringList& groups, int& last, int& beforeLast);
    // Removes the current record after a confirmation (unless silent); the set then stands
    // on the next record (the last at the end) whose bookmark or [ID] is handed back.
    static bool DeleteCurrentRecord(dao::Recordset& set, dao::Bookmark& bookmark, bool silent,
                                    const QString& helpTopic);
    static bool DeleteCurrentRecordGetId(dao::Recordset& set, int32_t& id, bool silent);

    // Marks count records of the view set's filter at random (Selection true, all others
    // false), through the second set of the same table; the calculation behind the random
    // selection question. Nothing changes when the filter tests Selection or is empty.
    static bool SelectRandomRecords(dao::Recordset& viewSet, dao::Recordset& second, int count);
    // Asks for the number of records (kept per table as "RandomSelection"), then marks them.
    static bool RandomSelection(dao::Recordset& viewSet, dao::Recordset& second);
    // Asks for field, operation and operand (kept in "CalculateFieldEntry" + table), then
    // calculates. The catalog's rows 0..lastRow: column 0 the caption, 1 the column name.
    static bool CalculateFieldEntries(dao::Recordset& set, const CTableau& fieldCatalog, int lastRow);
    // Applies "+ Addition", "- Subtraction", "x Multiplication" or "/ Division" with the
    // operand to one column in every record of the set, in one transaction; the set then
    // stands again on the record that was current.
    static bool CalculateFieldValues(dao::Recordset& set, const QString& column, const QString& operation,
                                     double operand);

    // --- sorting ---
    static void ShellSortArray(std::vector<double>& values);
    static void ShellSortDoubleList(std::list<double>& values);
    static void ShellSortStringArray(QStringList& texts);
    static void ShellSortTableauRows(CTableau& table, int rowCount);
    static void PumpMessages();

    // --- deleting all filtered records, settings ---
    // After the typed confirmation word, one DELETE over the set's filter (backup first when
    // ticked). "Cancel" when nothing was deleted, else the remaining count ("" for none).
    static QString DeleteAllFilteredRecords(dao::Recordset& set, const QString& title,
                                            const QString& informationText, dao::Bookmark* bookmark);
    // The same with the record views' standard title and explanation.
    static QString DeleteAllShownRecords(dao::Recordset& set, dao::Bookmark* bookmark);
    // Removes a program's whole profile: the running program's with an empty name, another's
    // (the update tool resets the main program's) by its name.
    static void ResetRegistrySettings(const QString& programName, bool silent);

    // --- grid references ---
    // The grid code of a point: QDGC form (qdgc) or tree-atlas form, letters = resolution.
    // Empty when the tree-atlas form cannot code the point.
    static QString GridCodeOfPoint(double latitude, double longitude, int letters, bool qdgc);
    // The point of a grid code (centre or north-west corner); false when it cannot be read.
    static bool PointOfGridCode(const QString& code, bool centre, double& latitude, double& longitude);
    // Asks for the resolution, the code form and a backup ("GridReference" keeps the
    // answers), then writes the codes; false after Cancel or when the filter holds no record.
    static bool CalculateGridReferences(dao::Recordset& set, const QString& filter, const QString& latitudeField,
                                        const QString& longitudeField, const QString& mapField);
    // Writes the grid code of every record of the filter (after a backup copy when asked);
    // the calculation behind the grid-reference question. Leaves the set closed.
    static bool WriteGridReferences(dao::Recordset& set, const QString& filter, const QString& latitudeField,
                                    const QString& longitudeField, const QString& mapField, int letters,
                                    bool qdgc, bool backup);
    // Asks, then sets latitude and longitude of every record of the filter from its code.
    static bool CalculateCoordinatesFromGrid(dao::Recordset& set, const QString& filter,
                                             const QString& latitudeField, const QString& longitudeField,
                                             const QString& mapField);

    // --- imports ---
    enum ImportKind : int { kImportText = 0, kImportExcel = 1 };
    // The open source of one import, owned by the caller.
    struct ImportSource {
        int kind = kImportText;
        QString path;
        std::unique_ptr<AnsiReader> text;       // text file, at its first line
        ExcelSheet sheet;                       // Excel: the chosen sheet, row 0 the keywords
        std::vector<bool> textColumn;           // Excel: columns read (text columns)
        int nextRow = 0;                        // Excel: the row read next
    };
    // The import state of the caller's row loop.
    struct ImportState {
        QStringList values, defaults, names;    // one per file column
        QVector<int> types;                     // field type per file column, -1 unmatched
        QVector<int> catalogMap;                // file column per catalog row, -1 none
        bool ok = true, rowRead = true, askCommas = true, emptyRow = false;
        int rowIndex = 0, counterOne = 0, counterTwo = 0;
    };
    static bool ImportCsvOrExcel(const QString& table, int sourceKind, int& columnCount, ImportSource& source);
    // The sheet question of the Excel import (state kept in "ImportMSExcel" + table);
    // empty after Cancel.
    static QString AskImportSheet(const QString& table, const QStringList& sheets);
    static bool OpenImportSheet(ExcelWorkbook& book, const QString& sheet, int& columnCount, ImportSource& source);
    static bool ResetImportRowState(int lastCatalogRow, int columnCount, ImportState& state);
    static bool ReadNextImportRow(int sourceKind, int columnCount, ImportState& state, ImportSource& source);
    static bool SplitImportLine(QStringList& values, int columnCount, QString line);
    static bool CopyExcelRowValues(QStringList& values, int columnCount, const ImportSource& source);
    static bool MatchImportKeyword(int column, int lastCatalogRow, ImportState& state, const CTableau& catalog,
                                   const QString& helpTopic);
    static bool StoreImportValue(ImportState& state, int columnCount, dao::Recordset& set);

    // --- drawing and scrolling ---
    // Draws the cells rows 0..rowCount-1, columns 0..columnCount-1 at their rectangles
    // (column 0 the row heads): filled with the cell's colour, framed, the text 5 pixels
    // in, one line, centred vertically; above them a light grey title bar of height 18
    // with the title centred, and a frame around the whole table.
    static void DrawTableauGrid(QPainter& painter, const CTableau& table, int rowCount,
                                int columnCount, const QString& title);
    // As DrawTableauGrid, with a grey strip of width 18 down the left side holding the
    // left title; "leeres Tableau" in (0, 0, 100, 20) for a table without cells.
    static void DrawTableauWithTitles(QPainter& painter, const CTableau& table, int rowCount,
                                      int columnCount, const QString& title, const QString& leftTitle);
    // Scroll-bar notifications of ScrollByStep.
    enum ScrollCode : int {
        kScrollLineBack = 0,
        kScrollLineForward = 1,
        kScrollPageBack = 2,
        kScrollPageForward = 3,
        kScrollThumbPosition = 4,
        kScrollThumbTrack = 5,
        kScrollEnd = 8,
    };
    // Moves the view's horizontal position: back or forward by step (line and page alike,
    // within 0 and the scroll limit), to position while the thumb is tracked; the end of
    // scrolling repaints the view. Other codes do nothing.
    static void ScrollByStep(QAbstractScrollArea* view, int code, int position, int step);
    // Moves the view's vertical position one page of pageHeight up (not below 0) or down
    // (not beyond the scroll limit), then repaints the view.
    static void ScrollViewByPage(QAbstractScrollArea* view, bool down, int pageHeight);

    // --- grid keys ---
    struct GridBounds {
        int firstDataRow = 0;
        int lastRow = 0;
        int firstDataColumn = 0;
        int lastColumn = 0;
    };
    static void ShiftArrowLeft(CTableau& table, const GridBounds& bounds, QAbstractScrollArea* view,
                               QWidget* focus);
    static void ShiftArrowRight(CTableau& table, const GridBounds& bounds, QAbstractScrollArea* view,
                                QWidget* focus);
    static bool ShiftArrowUp(CTableau& table, const GridBounds& bounds, QAbstractScrollArea* view,
                             QWidget* focus);
    static bool ShiftArrowDown(CTableau& table, const GridBounds& bounds, QAbstractScrollArea* view,
                               QWidget* focus);
};
