// What the relevé reports share: the opening dialog with its Preview box, the output file,
// the hand-over of a result table, the cells placed side by side, the relevés of the
// view's filter, the plot-size classes of the nested plots, and the work database.
#pragma once

#include "analyse/listtools/WorkDatabase.h"
#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "tableau/Tableau.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class CDialogInfo;
class CRelevesFormView;
class CRelevesSet;

namespace releve_reports {

inline constexpr int kTableLayout = 321;
enum Align : int { kLeft = 0, kCentre = 1, kRight = 2 };

// Shows the dialog with its Preview box preset from section/"Preview" (default given) and
// writes the box back after OK. False after anything but OK.
bool AskWithPreview(CDialogInfo& dlg, const QString& section, bool previewDefault, bool& preview);
// A check box of the dialog preset from section/key ("true"), written back after OK.
struct ProfileBox {
    int* state;
    QString key;
};
void PresetBoxes(const QString& section, std::initializer_list<ProfileBox> boxes);
void StoreBoxes(const QString& section, std::initializer_list<ProfileBox> boxes);

// The output file through the export-file dialog (proposal: defaultName in the database
// folder, kept under section/"FileName"); empty after Cancel.
QString AskExportFile(const QString& section, const QString& defaultName);

// The table to the analysis view (preview) or to the file, ';'-separated, header row first.
// A table without rows writes an empty file, or its header row with headerWithoutRows.
void Output(CRelevesFormView& view, CTableau& table, int rows, int columns, bool preview, const QString& fileName,
            bool headerWithoutRows = false);

// Writes the cells of one row side by side from x 0: text, rectangle and alignment.
class RowWriter {
public:
    RowWriter(CTableau& table, int row, int top, int height) : m_table(table), m_row(row), m_top(top), m_height(height) {}
    // The next cell of the width; gap leaves room before it.
    void Cell(const QString& text, int width, int align, int gap = 0);
    // The next cell without an alignment value.
    void Plain(const QString& text, int width);
    int Column() const { return m_column; }

private:
    CTableau& m_table;
    int m_row;
    int m_top;
    int m_height;
    int m_column = 0;
    int m_x = 0;
};

// The relevés of the view's filter in the view's order, opened.
void OpenViewReleves(CRelevesFormView& view, CRelevesSet& releves);

// A list's walk over the relevés of the view's filter: each runs on every relevé with the
// project database (read only) and the work database's [List] open; the list's rows are
// written in one transaction.
using ReleveStep = std::function<void(dao::Database& project, dao::Recordset& list, CRelevesSet& releves)>;
void ForEachViewReleve(CRelevesFormView& view, dao::Database& work, const ReleveStep& each);

// A value written with two decimals; "0.00" (and so a zero) gives the empty text.
QString TwoDecimalsOrEmpty(double value);

// The class of a nested plot: "100", "1000" or "10000" (with the large class), else empty.
QString PlotSizeClass(double size, double length, bool withHectare);

// The walk of the nested-plot lists over the relevés of the view's filter: a relevé on a
// plot of a class files the value of the plot's species records of the relevé's year
// (within the species filter) under its observatory, hectare and year in the list; a
// later relevé of the same row and class overwrites an earlier one.
struct NestedWalk {
    bool withHectare = false;           // the 100 m x 100 m class too
    bool hectareAsNumber = false;       // [Hectare] of the list is a number
    QString speciesFilter;
    // The value of the species records that meet the criterion.
    std::function<QString(dao::Database& project, const QString& criterion)> value;
    std::array<const char*, 3> columns; // the list columns of the classes
};
void WalkNestedPlots(CRelevesFormView& view, dao::Recordset& list, const NestedWalk& walk);

// The "Total Cover" of the relevé structure in the layer, two decimals, empty for none or 0.
QString StructureCover(dao::Database& db, const QString& releveNumber, const QString& layerCode);

// Opens the plot's first record (in [ID] order) with the columns; false when it has none.
bool OpenFirstPlot(dao::Recordset& plot, const QString& plotNumber, const char* columns);

// The text of a field of the current record.
QString Text(const dao::Recordset& set, const char* field);
double Number(const dao::Recordset& set, const char* field);

// A column of a work table: text columns hold 255 characters and take the empty text, so
// no value a list writes can be refused.
struct WorkColumn {
    const char* name;
    short type;             // dao::dbText, dbInteger, dbLong or dbDouble
    const char* defaultValue;
};

// The work database of one run in the temporary folder with the one table [List].
class WorkDatabase : public ::WorkDatabase {
public:
    WorkDatabase(const QString& stem, int numberBefore, int numberAfter)
        : ::WorkDatabase(PathOf(stem), numberBefore, numberAfter)
    {
    }
    // Removes a leftover and creates the database with the table [List]; false after the
    // message (the run ends).
    bool Start(const std::vector<WorkColumn>& columns);
};

// Runs a report body. A database failure is left to the command's caller, whose report
// shows the engine's message alone; the work database and the record sets close as it
// unwinds, and nothing is written or shown.
template <class Fn>
void RunReport(Fn&& fn)
{
    fn();
}

} // namespace releve_reports
