// The record commands that the list views share beside the engine's own: delete all
// shown records, the standard and extended filters, new and copied records, search and
// sort. A class of static functions without state; each one does the record work through
// the services, brings the list up to date with the engine and tells the other views.
#pragma once

#include "ListState.h"

#include <QString>
#include <functional>

class CRecordListView;

class CListViewFunctionsBB {
public:
    CListViewFunctionsBB() = delete;

    static void DeleteAllShownRecords(CRecordListView* view, ListState& s);
    static void ApplyStandardFilter(CRecordListView* view, ListState& s);
    static void ApplyExtendedFilter(CRecordListView* view, ListState& s);
    // Mode 3 a new record, 2 a copy of the current one (plots, relevés, species records).
    static void NewOrCopyRecord(int mode, CRecordListView* view, ListState& s);
    static void Search(CRecordListView* view, ListState& s, dao::Bookmark& searchBookmark);
    static void SearchNext(CRecordListView* view, ListState& s, dao::Bookmark& searchBookmark);
    static void SearchPrevious(CRecordListView* view, ListState& s, dao::Bookmark& searchBookmark);
    static void Sort(CRecordListView* view, ListState& s);

    // The record makers of the tables' form views. Each table's view installs its own;
    // until then simple defaults apply: a new plot number "unspecified" while no plot
    // has it, else the first free of "new00", "new01", ...; a new record gets its keys, a
    // copy every field of the source but [ID] (a relevé copy its new keys and relevé number).
    using PlotNumberMaker = std::function<QString()>;
    // (mode, plot number, target set being added, source set or null)
    using PlotInitializer = std::function<void(int, const QString&, dao::Recordset&, dao::Recordset*)>;
    // (mode, plot number, date, target set being added, source set or null)
    using RecordInitializer =
        std::function<void(int, const QString&, const QString&, dao::Recordset&, dao::Recordset*)>;
    static void SetPlotNumberMaker(PlotNumberMaker maker);
    static void SetPlotInitializer(PlotInitializer init);
    static void SetReleveInitializer(RecordInitializer init);
    static void SetSpeciesInitializer(RecordInitializer init);
    static QString MakeNewPlotNumber();
};
