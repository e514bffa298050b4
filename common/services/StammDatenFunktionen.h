// The record-view services: the engine behind the commands that every table view shares.
// A class of static functions without state; the views call it with their record set
// (held by the document, never owned here), themselves and the places for the results.
// Failures are shown in message boxes; "ErrorCaseError" stands for "nothing to apply".
//
// Topics, in this order (one .cpp each): filter and sort application, selection flags over
// the filter, filter state and description, extended filter (tables and settings, the
// command, condition marking and propagation of the marks), sort, search; the bulk edits
// (set field entries, replace and trim, literature entry, consecutive numbers); field
// values and key criteria, record copy, master-data look-ups; plot navigation and
// co-ordinate copy, relevé numbers, species-name splitting; default records, new
// database, term usage and unused records, cutting a subset, code replacement.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <QStringList>
#include <functional>

#include <functional>

class CCmdTarget;
class CTableau;
class CView;
class QWidget;

class CStammDatenFunktionen {
public:
    CStammDatenFunktionen() = delete;

    static const QString kErrorCase;     // "ErrorCaseError"

    // The stem of a record-set class: the class name less its "C" and its "Set"
    // ("CLndscpElementsSet" -> "LndscpElements").
    static QString StemOfClass(const QString& className);

    // --- filter and sort application ---

    // Puts a new filter (CH_FILTER) or sort (CH_SORT) into force on the view's open set:
    // requery, fall back to the previous text when the new one finds nothing or is
    // refused, stay on the previous record when it is still in the result, count, and
    // tell the sender's other views (sender null: nobody). A sort is stored in the profile
    // ("SortCriterion", "Sort" + class) only after the database accepted it. When the
    // previous text is refused too, it is cleared (and its stored form) and the set opens
    // without it. True when the new text is in force and the result holds records.
    // Refused at once (false) while the table's form view holds unsaved edits.
    static bool BereiteDasErgebnisAuf(int hint, QString expression, dao::Recordset* set,
                                      CView* sender, QString* count, dao::Bookmark* bookmark);

    // --- selection flags over the filter ---

    // Sets a boolean column ("Selection" becomes "[Selection]") to the value in every
    // record of the set's filter, in one transaction. Deselecting or selecting through a
    // filter on [Selection] first copies the filter into [SelectionTemp] and then drops the
    // filter ("no filter" in the profile, control 1648 of the window shows it). With
    // requery (or after dropping the filter) the set returns to the record it stood on.
    // A closed set is opened for the call and closed again. Database errors reach the
    // caller, with nothing changed.
    static void SetFlagInFilter(bool value, dao::Recordset* set, QString column, bool requery,
                                QWidget* window);
    // [NumericOrder] = 0 in every record of the set's filter; then back to the record.
    static void ClearNumericOrder(dao::Recordset* set, CCmdTarget* target);

    // --- filter state and description ---

    // Runs the standard filter dialog for the set's table; OK copies its expression.
    static bool AskStandardFilter(dao::Recordset* set, QString* expression);
    // The standard filter command of every view that runs the dialog: the extended-filter
    // keys of section "FilterStandard" + table are kept, the dialog asks, and apply puts
    // the expression into force under the wait cursor (true when it is in force; the
    // caller stores the filter state and its filter line). When it is not, the kept keys
    // go back into the section, so that the description of the standard filter still tells
    // the filter of before; the dialog's row keys keep the rejected rows for the next run.
    // True when the new filter is in force; false when cancelled, when the dialog gave
    // "ErrorCaseError" (nothing applied) or when it found nothing.
    static bool StandardFilterCommand(dao::Recordset* set, const std::function<bool(const QString& expression)>& apply);
    // The filter line of a view: mode 1 the active filter, 2 the last standard filter, 3
    // the last extended filter ("no filter", "Standard: ...", "Extended: ...").
    static QString FilterDescription(const dao::Recordset* set, int mode);
    // The filter text a view of the class opens with: the entry of section
    // "FilterCriterion" that "Filter" + stem + "KindOf" names (empty for "FilterNo" + stem).
    static QString StoredFilter(const QString& className);
    // Opens a view's set with its stored filter and its stored sort ("SortCriterion",
    // "Sort" + class; defaultSort when none is stored). A stored filter or sort that the
    // database refuses is cleared with its stored form and the set opens without it; the
    // user is told once. A stored filter that finds no record is dropped ("FilterNo" +
    // stem) and the set opens unfiltered. False, after "Error 714589: Cannot open
    // dataset.", when the set cannot be opened even so.
    static bool OpenWithStoredCriteria(dao::Recordset* set, const QString& defaultSort = QString());

    // --- extended filter: tables and settings ---

    // The display names of the tables the view's extended filter offers (own table first)
    // into column 0 of rows 0..n-1, the section "FilterExtended" + stem and the caption.
    // n; 0 after "Error 105877: Invalid class-ID: " for a class without a list.
    static int ExtendedFilterTables(const QString& className, CTableau& tables, QString& section,
                                    QString& caption);
    // The bracketed table of a display name ("Land uses" -> "[LandUses]") and the catalog
    // kind the extended filter dialog lists its fields with (condition 0 or 1); false for a
    // name that is not offered.
    static bool TableOfDisplayName(const QString& name, int condition, QString& table, int& kind);

    // --- extended filter: the command ---

    // Runs the extended filter dialog preset from the profile, stores the choice and marks
    // both conditions (inputs of both are checked before any mark changes). False after
    // Cancel (nothing marked or stored).
    static bool ExtendedFilter(CView* view, dao::Recordset* set, QString& tableOne,
                               QString& criterionOne, QString& tableTwo, QString& criterionTwo,
                               QString& connector);
    // Carries both conditions' marks to the view's table and combines them into one
    // filter text (kErrorCase when there is none to apply).
    static QString MarkTwoConditions(const QString& tableOne, const QString& criterionOne,
                                     const QString& tableTwo, const QString& criterionTwo,
                                     const QString& connector, dao::Recordset* set, QWidget* view);
    // Puts the previous extended filter (the marks left in the view's table) into force.
    static void RecoverExtendedFilter(CView* view, dao::Recordset* set, const QString& section,
                                      QString* count, dao::Bookmark* bookmark, QString* status,
                                      QString* filter);

    // --- extended filter: condition marking and propagation ---

    // Marks [SelectionTemp] (part 1) or [SelectionTemp_2] (part 2) in exactly the records of
    // the condition's table that satisfy the items of the typed criterion or the filter
    // file, negated when asked; the view's table is cleared of that flag first. Items are
    // marked one after the other: after a refused item the earlier items' marks stay.
    // "[SelectionTemp]=true" / "[SelectionTemp_2]=true", or kErrorCase after a message.
    static QString MarkConditionRecords(int part, dao::Recordset* set, const QString& table,
                                        const QString& field, bool fromFile,
                                        const QString& criterion, const QString& fileName,
                                        bool negate, QWidget* view);
    // Reads and checks a condition's table, field and items as MarkConditionRecords would,
    // without writing anything: false after the message the marking would give.
    static bool CheckConditionItems(const QString& table, const QString& field, bool fromFile,
                                    const QString& criterion, const QString& fileName);
    // Carries the marks of a condition's table to the related records of the view's table
    // (column flag, one transaction). The criterion itself for the view's own table;
    // "[" + flag + "]=true" after a propagation; kErrorCase when nothing is flagged or the
    // pair of tables has no link (after its message).
    static QString PropagateConditionMarks(const QString& table, const QString& criterion,
                                           const QString& flag, dao::Recordset* set, QWidget* view);

    // --- sort ---

    // Runs the sort dialog and turns its rows into the sort text (kErrorCase after Cancel
    // or when the extended sort is not possible). Never applies it.
    static QString SortRecords(dao::Recordset* set);
    // The sort text of n rows of a sort table (column -1 bracketed table, column 1
    // bracketed field, column 13 "ascend"/"descend"): a plain ORDER BY list when every row
    // is in the set's own table, else the extended sort, which numbers [NumericOrder] of
    // the filter's records in the join's order (one transaction) and gives "[NumericOrder]".
    // Rows without a field name are skipped.
    static QString SortTextOfRows(dao::Recordset* set, const CTableau& rows, int n);
    // The status text of the view's sort, from the sort dialog's section.
    static QString SortDescription(const dao::Recordset* set);

    // --- search ---

    // Mode 0 asks for a field and a value and finds the first match; 1 the next, 2 the
    // previous match of the last search of the set's class. True: the set stands on the
    // match, whose bookmark is handed back; false: it stands where it stood.
    // With the calling view, nothing happens while the table's form view holds unsaved edits
    // (the document's message is shown).
    static bool SearchRecord(int mode, dao::Recordset* set, dao::Bookmark* bookmark,
                             CView* view = nullptr);
    // The search criterion of a value in a field of the set ("[SpeciesName]"); kErrorCase
    // after the message for a value or a field type that cannot be searched.
    static QString SearchCriterion(dao::Recordset& set, const QString& field, const QString& value);

    // --- set field entries, replace characters, literature entry, consecutive numbers ---

    // The bulk edits work on the records of the set's filter inside one transaction: a
    // failure changes nothing. With a view whose document guards the set's table, they
    // refuse while that table's form view holds unsaved edits. The set returns to the
    // record it stood on (the first record when that one has left the filter).

    // Asks for a field and a value (CDialogSetFieldEntry) and writes the value into that
    // field of every record of the filter (text fields: replaced, appended or prepended).
    static void SetFieldEntries(dao::Recordset* set, CView* view = nullptr);
    // Replaces a sequence of characters in a chosen text field / trims white space off
    // it. True after a complete run ("Done,"), false otherwise.
    static bool ReplaceCharacters(dao::Recordset* set, CView* view = nullptr);
    static bool TrimFieldEntries(dao::Recordset* set, CView* view = nullptr);
    // Gives every taxon / specimen of the filter a literature sub-record (code, pages).
    static void SetLiteratureEntry(dao::Recordset* set, CView* view = nullptr);
    // [NumericOrder] = 1, 2, 3 ... in the order of the set's filter and sort.
    static bool SetConsecutiveNumbers(dao::Recordset* set, bool withoutConfirmation,
                                      CView* view = nullptr);
    // [NumericOrder] = one number per ([PlotNumber], [Date]) pair of the filter.
    static bool SetConsecutiveReleveNumbers(dao::Recordset* set, bool withoutConfirmation,
                                            CView* view = nullptr);


    // --- field values and key criteria, record copy, master-data look-ups ---

    // A field of the current record as text by value type code (6 text, 7 integer,
    // 8 rational, 9 boolean); empty without a current record.
    static QString FieldValueAsText(const QString& field, int typeCode, const dao::Recordset& set);
    static QString ValueToText(int typeCode, const dao::Value& value);
    // Columns of the time-sequence list: caption row 0 and export table code row 2 of the
    // header table, width rows 0 and 1 of the width table. The next column number.
    static int AddExportColumn(const QString& tableTerm, const QString& caption, int width,
                               int& exportTableCode, QString& fieldName, int& typeCode,
                               int column, CTableau& header, CTableau& widths);
    // The export table code of a table term (-1 after a message) and the field of a caption.
    static int FieldOfColumnCaption(const QString& tableTerm, const QString& caption,
                                    QString& fieldName);
    // The value type code of a field of the table of an export table code; 255 when none.
    static int FieldTypeClass(int exportTableCode, const QString& field);
    // [PlotNumber]='p' AND [Date]='d' AND (field='v'); kErrorCase for an empty plot number.
    static QString PlotDateCriterion(const QString& plotNumber, const QString& date,
                                     const QString& value, const QString& field);
    // Adds a record with the value in the field unless one holds it already (work names
    // also go on the species pick list). The value is stored as given. False on failure.
    static bool InsertTermIfMissing(dao::Recordset& set, const QString& field, const QString& value);
    // A text column of the current record of a table of defined terms, by member kind
    // (0 term, 1 second term, 2 German, 3 French, 4 synonyms, 5 notes, 11 colour value).
    static QString GetTermField(const dao::Recordset& set, int kind);
    // Family (built-in list) and authors of a taxon; the out values stay when none.
    static bool TaxonDataOfSpeciesName(const QString& name, QString& family,
                                       QString& authorEpithet, QString& authorSsp,
                                       QString& authorVar);

    // Adds a copy of the source set's current record (new key where keys are unique; the
    // work set, a closed set of the same class, reads it); the source set stands on the
    // copy. The new [ID] as text, empty when nothing was copied.
    static QString CopyCurrentRecord(dao::Recordset& source, dao::Recordset& work);

    // Refills the combo box with the key terms of the set's table (sorted by them; the
    // landscape elements restricted to a topic other than "All"). The set must be open.
    static void FillComboWithTerms(class QComboBox* combo, dao::Recordset* set,
                                   const QString& topic = QString());
    // The fixed pick lists of the plots form, from the built-in code lists: the box is
    // emptied and the terms added in their order (the groups headed by "All" when asked).
    static void FillComboMarkCode(class QComboBox* combo);
    static void FillComboSlopeComplexity(class QComboBox* combo);
    static void FillComboSlopePosition(class QComboBox* combo);
    static void FillComboSlopeShape(class QComboBox* combo);
    static void FillComboLandscapeElementGroups(class QComboBox* combo, bool withAll);
    // Empties the box and appends the terms in their order; no entry is left selected
    // (the caller selects one afterwards, if it wants one).
    static void FillComboWithList(class QComboBox* combo, const QStringList& terms);
    // The long term of a life-form code for printed output; a code that the built-in table
    // lacks (other than "unknown" or empty) shows its message with an OK button first and
    // gives the empty text.
    static QString LifeFormLongTerm(const QString& code);
    static QString ClassOfOrder(const QString& order);            // "unknown" when none
    static QString FamilyOfGenus(const QString& genus);           // "unknown" when none
    static QString OrderOfFamily(const QString& family);          // "unknown" when none
    static QString ObservatoryName(const QString& observatoryId); // "-" when none
    static QString ObservatoryNameOrError(const QString& observatoryId); // kErrorCase
    // The distinct plot sizes of an observatory ("%g"), ascending; false when it has none.
    static bool ListPlotSizesOfObservatory(const QString& observatoryId, class QComboBox* combo);
    // The catalog row of a caption in a table (brackets allowed); -1 when none.
    static int FindFieldInCatalog(QString tableName, const QString& caption, QString& fieldName,
                                  int& typeClass);
    // A new, unopened set of the set's class, or null (after a message) for a class
    // without parallel sets.
    static std::unique_ptr<dao::Recordset> CreateParallelRecordset(const dao::Recordset& set);
    // Steps (+1, -1, 0) through the literature or distribution sub-records of a main
    // record; both sets are passed closed and closed again. True when the texts changed.
    static bool ShowSubRecord(int step, const QString& firstKey, const QString& secondKey,
                              QString& code, QString& text, QString& previousText,
                              QString& nextText, QString* pages, class QComboBox* combo,
                              dao::Recordset& subSet, dao::Recordset& termSet);


    // --- plot navigation, plot-number check, relevé numbers, species-name splitting ---

    // Step codes of PfeilCtrlDownUp: the previous and the next plot number.
    enum PlotStep : int { UP = 123, DOWN = 321 };
    // Ctrl+Up / Ctrl+Down in a plot-number field: while the control has the focus, the
    // plots set (filter cleared, sorted by [PlotNumber]) steps from the typed number to the
    // previous or next plot, staying on the first or last. The text then becomes the
    // plot number of the set's current record (currentPlotNumber when the set is closed);
    // it is left alone when there is no plot at all. An unknown number steps to the first
    // plot. Refused (nothing moves) while the plots' form view holds unsaved edits.
    static void PfeilCtrlDownUp(int iCase, QString& plotNumber, const QString& currentPlotNumber,
                                QWidget* control, dao::Recordset& plots);
    // True when the typed plot number equals the stored one (case counts) or a plot has
    // it; otherwise false, the focus goes back to the control and, with tell, a message.
    static bool CheckPlotNumber(const QString& storedPlotNumber, const QString& typedPlotNumber,
                                QWidget* control, bool tell);
    // Writes each plot's centre ([LatiDecimalDegreeCenterPoint], [LongDecimalDegreeCenterPoint])
    // into [Latitude] and [Longitude] of its species records where they differ by more than
    // 1e-8, for the plots of the filter (empty: all), in one transaction: a failure leaves
    // every species record as it was. "Done" unless silent.
    static void CopyPlotCoordinatesToSpecies(const QString& plotFilter, bool silent);

    // The relevé number of a plot number and date by one rule (at most one flag set; none
    // is the whole date), unique among all relevés. The relevé set is searched without its
    // filter and handed back with it: requeried when it was open, else closed again.
    static QString MakeReleveNumber(dao::Recordset& releves, const QString& plotNumber,
                                    const QString& date, const QString& separator,
                                    bool plotNumberOnly, bool yearPart, bool shortVersion);

    // Cuts a species name into genus (with its family), epithet, subspecies and variety;
    // cf forms before the genus or the epithet set their flags (0/1). Rank markers count
    // only as whole words. Complaints ask Yes (go on) / No (clear showMessages) / Cancel
    // (set stop and end). True when genus and epithet were found without a complaint.
    static bool SplitSpeciesName(QString name, QString& family, int& cfGenus, QString& genus,
                                 int& cfEpithet, QString& epithet, QString& subspecies,
                                 QString& variety, bool& showMessages, bool& stop);
    // The first three words of a name and the rest, without cf forms and rank markers
    // (whole words only). Always true.
    static bool SplitNameIntoWordParts(QString name, QString& partOne, QString& partTwo,
                                       QString& partThree, QString& partFour);

    // --- default records, new database, term usage, subset, code replacement ---

    // Adds the missing default records of the tables of defined terms to the current
    // database ("unknown", "not endemic", the work name "unspecified" in all three pick
    // lists); changes nothing else, so it may run any number of times; writes nothing when
    // all are there, or when the database is read-only. One transaction; database errors
    // reach the caller with nothing added.
    static void EnsureDefaultRecords();

    // Creates an empty database of the current structure at the path, which must not
    // exist: built under a temporary name and given the path only when complete. False
    // after its message ("Error 478521:\n" ...); then no file is left at the path. finish,
    // when given, runs last in the transaction that makes the file; an engine error there
    // reaches the caller, and no file is left.
    static bool CreateNewDatabase(const QString& path, bool createRelations = true,
                                  const std::function<void(dao::Database&)>& finish = {});

    // The record sets the usage test searches. A set may be open or closed (an open one
    // stays open); one that is not given is made for the call when the term's row needs it.
    struct UsageSets {
        dao::Recordset* plots = nullptr;
        dao::Recordset* species = nullptr;
        dao::Recordset* specimens = nullptr;
        dao::Recordset* taxa = nullptr;
        dao::Recordset* photographs = nullptr;
        dao::Recordset* individuals = nullptr;
        dao::Recordset* taxaDistributions = nullptr;
        dao::Recordset* taxaLiterature = nullptr;
        dao::Recordset* specimensLiterature = nullptr;
        dao::Recordset* releves = nullptr;
        dao::Recordset* genera = nullptr;
        dao::Recordset* families = nullptr;
        dao::Recordset* synonyms = nullptr;
        dao::Recordset* lowerPlants = nullptr;
        dao::Recordset* animals = nullptr;
        dao::Recordset* synonymsLiterature = nullptr;
        dao::Recordset* workNames = nullptr;
    };

    // Whether the term of the master table (table code: 12 work names, 14 ... 35 defined
    // terms) is referred to. True when the test ran, with inUse set; false when a search
    // failed (inUse unchanged). With tell, a hit is shown (message box or CDialogInfo).
    // A substitute is in use where its wrong or its true form names a record; literature
    // where any table cites it; a code without a row counts as in use.
    static bool IsTermInUse(bool& inUse, int tableCode, const QString& term,
                            const UsageSets& sets, bool tell);
    // Deletes every record of the master table (the set, passed closed) that nothing
    // refers to, except the term "unknown" and the table's default records; the number
    // deleted. One transaction.
    static int DeleteUnusedTerms(dao::Recordset& masterSet, int tableCode);
    // Deletes every work name that nothing refers to, but the default "unspecified"; false
    // when [WorkNames] is empty. The number deleted is added to *deleted.
    static bool DeleteUnusedWorkNames(int* deleted = nullptr);
    // Deletes the specimens whose collection number no species record carries (neither
    // as [CollectionNumber] nor as [2ndCollNumber]), with their literature records;
    // false when [Species] (after its message) or [Specimens] is empty.
    static bool DeleteUnlinkedSpecimens(int* deleted = nullptr);   // adds the number deleted
    // Deletes the literature records of the filter (table code 7, specimens, only); false
    // when a deletion failed (after its message) or for another code.
    static bool DeleteLiteratureRecords(dao::Recordset& literatureSet, const QString& filter,
                                        int tableCode);
};
