// What the analysis commands of the species, relevé and observatory views share: the
// output file question, the marking of an observatory's species records and the years of
// the marks, the observatory lists of range entries, the scratch columns a command clears
// again, and the hand-over of a result to the analysis view or a file.
#pragma once

#include <QString>
#include <QStringList>

class CTableau;
class CZelle;

namespace dao {
class Database;
}

namespace speciesanalyses {

// A view that hands a result to the analysis view (the species form does).
class IResultView {
public:
    virtual ~IResultView() = default;
    virtual void ShowInAnalysesView(CZelle& hint) = 0;
};

// The output file of a dialog version without preview, asked with the file dialog; the
// proposal is kept under the section's key (default: defaultName in the database folder).
// Empty after Cancel.
QString AskOutputFile(const QString& section, const QString& key, const QString& defaultName);

// The years (first four characters) of the dates the query's first column gives, each
// once, in the order read.
QStringList YearsOf(dao::Database& db, const QString& sql);

// The years of the species records of the observatories' plots that meet the size
// condition (a clause on [PlotSize] of [Plots], may be empty): the first four characters
// of each [Date] above '0', in date order, each once. These are the years of the records
// that marking the observatories would mark, read without marking them.
QStringList YearsOfObservatories(dao::Database& db, const QStringList& observatories, const QString& sizeCondition);
// The same over all species records.
QStringList YearsOfAllRecords(dao::Database& db);

// Whether an observatory identifier lies in the range from:to: both bounds a whole number
// after the same letters compare as numbers (with those letters), any other range as
// texts without regard to case.
bool ObservatoryInRange(const QString& id, const QString& from, const QString& to);
// The observatory list of a range entry ("S10;S11", "S10:S22", "0:Z"): a single
// identifier as written, a range the distinct [KavObs] of [Plots] within it in text order.
QStringList ObservatoryList(dao::Database& db, const QString& entry);

// Clears the scratch columns a command used when it goes, on every way out: the marks
// [SelectionTemp] and [SelectionTemp_2], the text [TextTemp_1] of [Species].
class ScratchColumnsScope {
public:
    ScratchColumnsScope(bool marks, bool text) : m_marks(marks), m_text(text) {}
    ~ScratchColumnsScope();
    ScratchColumnsScope(const ScratchColumnsScope&) = delete;
    ScratchColumnsScope& operator=(const ScratchColumnsScope&) = delete;

private:
    bool m_marks;
    bool m_text;
};

// Hands the table (rows -1 .. rows-1, columns 0 .. columns-1, layout 321) to the analysis
// view, or writes it to the file without questions, title row included. False when the
// file could not be written (the writer has said so): the caller reports no success then.
bool ShowOrWrite(IResultView& view, CTableau& table, int rows, int columns, bool preview,
                 const QString& fileName);

// The texts of the option codes in titles.
QString StatusFragment(int status, bool withBar);
QString PlotSizeFragment(int sizeCode);
QString PresentationFragment(int presentation);

// The batch cell texts and the dialog check-box texts of the 15 taxon attributes, in
// flag order (the dialog's position 9 reads "life forms diverse").
extern const char* const kAttributeTexts[15];
// The title texts of the 15 attributes in the dialog versions.
extern const char* const kAttributeTitleTexts[15];
// The level texts of the 8 level flags (phyla first).
extern const char* const kLevelTexts[8];

} // namespace speciesanalyses
