// The record-view services: the engine behind the commands that every table view shares.
// A class of static functions without state; the views call it with their record set
// (held by the document, never owned here), themselves and the places for the results.
// Failures are shown in message boxes; "ErrorCaseError" stands for "nothing to apply".
//
// Topics, in this order (one .cpp each): filter and sort application, selection flags over
// the filter, filter state and description, extended filter (tables and settings, the
// command, condition marking and propagation of the marks), sort, search; plot navigation
// and co-ordinate copy, relevé numbers, species-name splitting.
#pragma once

#include "dao/Recordset.h"

#include <QString>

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
    // The filter line of a view: mode 1 the active filter, 2 the last standard filter, 3
    // the last extended filter ("no filter", "Standard: ...", "Extended: ...").
    static QString FilterDescription(const dao::Recordset* set, int mode);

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
    // file, negated when asked; the view's table is cleared of that flag. All items are
    // checked first; the marking runs in one transaction, so a failure changes nothing.
    // "[SelectionTemp]=true" / "[SelectionTemp_2]=true", or kErrorCase after a message.
    static QString MarkConditionRecords(int part, dao::Recordset* set, const QString& table,
                                        const QString& field, bool fromFile,
                                        const QString& criterion, const QString& fileName,
                                        bool negate, QWidget* view);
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
    static bool SearchRecord(int mode, dao::Recordset* set, dao::Bookmark* bookmark);
    // The search criterion of a value in a field of the set ("[SpeciesName]"); kErrorCase
    // after the message for a value or a field type that cannot be searched.
    static QString SearchCriterion(dao::Recordset& set, const QString& field, const QString& value);

    // --- set field entries, replace characters, literature entry, consecutive numbers ---

    // --- field values and key criteria, record copy, master-data look-ups ---

    // --- plot navigation, plot-number check, relevé numbers, species-name splitting ---

    // Step codes of PfeilCtrlDownUp: the previous and the next plot number.
    enum PlotStep : int { UP = 123, DOWN = 321 };
    // Ctrl+Up / Ctrl+Down in a plot-number field: while the control has the focus, the
    // plots set (filter cleared, sorted by [PlotNumber]) steps from the typed number to the
    // previous or next plot, staying on the first or last. The text then becomes the
    // plot number of the set's current record (currentPlotNumber when the set stands on
    // none); it is left alone when there is no plot at all. Refused (nothing moves) while
    // the plots' form view holds unsaved edits.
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
};
