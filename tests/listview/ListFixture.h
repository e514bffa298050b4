// A plots list over a test database, on a document of its own, with a stand-in view that
// records the hints the list sends.
#pragma once

#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "listview/RecordListView.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "tableau/Zelle.h"
#include "testdb/TestDatabase.h"

#include "dao/Database.h"
#include "framework/View.h"
#include "platform/Num.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace listtest {

// Opens list views on a document object and gives tests the means to see what the lists did.
// ListTest::Open makes the document and its HintRecorder on the first call, attaches a list, runs
// its initial update and then empties the recorder, so a test counts only the hints sent after
// opening. The list classes choose their columns and the recordset of the document they show.
// Exec, AddPlots and Count work on the current database through a Database object of their own,
// not through the document's recordsets. Close deletes the views before the document.
class PlotsList : public CRecordListView {
    Q_OBJECT
public:
    PlotsList()
    {
        // The order here gives the column index used with GetCellText, so 4 is the selection
        // column. The widths set the x ranges that the drawing test samples: 100 + 110 puts the
        // size at 210..310, and the sum of 460 fits the default view width of 500.
        m_list.AddColumn(QStringLiteral("Plot number"), 100, QStringLiteral("[PlotNumber]"));
        m_list.AddColumn(QStringLiteral("Latitude"), 110, QStringLiteral("[LatiDecimalDegreeCenterPoint]"));
        m_list.AddColumn(QStringLiteral("Size"), 100, QStringLiteral("[PlotSize]"));
        m_list.AddColumn(QStringLiteral("Locality"), 120, QStringLiteral("[Locality]"));
        m_list.AddColumn(QStringLiteral("Sel"), 30, QStringLiteral("[Selection]"));
    }

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override { return &doc.m_PlotsSet; }
    bool NewAndCopyEnabled() const override { return true; }
};

class RelevesList : public CRecordListView {
    Q_OBJECT
public:
    RelevesList() { m_list.AddColumn(QStringLiteral("Plot number"), 100, QStringLiteral("[PlotNumber]")); }

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override { return &doc.m_RelevesSet; }
};

class SpeciesList : public CRecordListView {
    Q_OBJECT
public:
    SpeciesList() { m_list.AddColumn(QStringLiteral("Species"), 100, QStringLiteral("[SpeciesName]")); }

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override { return &doc.m_SpeciesSet; }
};

class TaxaList : public CRecordListView {
    Q_OBJECT
public:
    TaxaList() { m_list.AddColumn(QStringLiteral("Species"), 100, QStringLiteral("[SpeciesName]")); }

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override { return &doc.m_TaxaSet; }
};

class HintRecorder : public CView {
    Q_OBJECT
public:
    struct Update {
        int hint;
        int32_t id;
        QString plotNumber;
    };
    std::vector<Update> updates;
    void OnUpdate(CView*, int hint, CZelle* pHint) override
    {
        // Copied out of the hint, so an entry outlives it. A null hint is recorded as ID -1 with
        // an empty plot number.
        updates.push_back({hint, pHint ? pHint->m_nRecordID : -1, pHint ? pHint->m_strPlotNumber : QString()});
    }
    int Count(int hint) const
    {
        int n = 0;
        for (const Update& u : updates)
            n += u.hint == hint;
        return n;
    }
};

inline void Exec(const QString& sql)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.Execute(sql);
}

// Plots "P001", "P002", ... in one transaction.
inline void AddPlots(int n)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    // Three digits make text order equal number order up to P999, which filters such as
    // [PlotNumber]>'P010' rely on.
    for (int i = 1; i <= n; ++i)
        db.Execute("INSERT INTO [Plots] ([PlotNumber]) VALUES ('" + num::Format("P%03d", i) + "')");
    db.CommitTrans();
}

inline long Count(const QString& table, const QString& where = QString())
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, "SELECT [ID] FROM [" + table + "]" + (where.isEmpty() ? QString() : " WHERE " + where));
    return rs.GetRecordCount();
}

class ListTest : public ::testing::Test {
protected:
    void TearDown() override { Close(); }

    // Row height of the lists' font.
    static int RowHeight() { return QFontMetrics(QWidget().font()).height(); }

    // Opens a list on the document; the view holds rows data rows under its header.
    // The document with its hint recorder (made by Open when not yet there).
    void MakeDoc()
    {
        // ListRecordsTest calls this ahead of Open to set a filter on a recordset first; a second
        // Open finds the document and shares it.
        if (doc)
            return;
        doc = std::make_unique<CKAVROBaseDoc>();
        // The unique_ptr owns the document, so it must not delete itself when Close deletes its
        // last view.
        doc->m_bAutoDelete = false;
        recorder = new HintRecorder;
        doc->AddView(recorder);
    }
    template <class TList = PlotsList>
    TList* Open(int rows = 10, int width = 500)
    {
        MakeDoc();
        auto* list = new TList;
        // One row more for the header: 10 data rows make a view of 11 row heights.
        list->resize(width, (rows + 1) * RowHeight());
        doc->AddView(list);
        list->OnInitialUpdate();
        lists.push_back(list);
        recorder->updates.clear();
        return list;
    }
    // A second call finds nothing left to do. The views go while their document still exists, and
    // the recordsets are closed before the document is freed.
    void Close()
    {
        for (CView* v : lists)
            delete v;
        lists.clear();
        delete recorder;
        recorder = nullptr;
        if (doc)
            doc->CloseRecordsets();
        doc.reset();
    }

    static QString Plot(const CRecordListView* list)
    {
        return list->m_list.m_pSet->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
    }
    static long Position(const CRecordListView* list) { return list->m_list.m_pSet->GetAbsolutePosition(); }
    static long PositionOf(CRecordListView* list, const OptBookmark& b)
    {
        // Visits the bookmarked record and returns, so the current record is the same afterwards.
        // The bookmark must hold a value, and the result counts from 0.
        dao::Recordset& set = *list->m_list.m_pSet;
        const dao::Bookmark here = set.GetBookmark();
        set.SetBookmark(*b);
        const long p = set.GetAbsolutePosition();
        set.SetBookmark(here);
        return p;
    }
    // The cache row that carries the current mark; -1 for none.
    static int CurrentRow(const CRecordListView* list)
    {
        for (int i = 0; i < list->m_list.m_nRowsPerPage; ++i)
            if (list->m_list.m_tabRows.GetCellFlag(i, kFlagCurrent))
                return i;
        return -1;
    }
    // Every cached row shows the record of its place in the page, the current one marked.
    static void ExpectCacheMatchesPage(CRecordListView* list)
    {
        dao::Recordset& set = *list->m_list.m_pSet;
        const dao::Bookmark here = set.GetBookmark();
        // Current minus first gives the expected screen row: position 11 on a page that starts at
        // 2 must be marked in row 9. So the current record has to be on the page.
        const long current = set.GetAbsolutePosition();
        set.SetBookmark(*list->m_list.varFirstVisibleRow);
        const long first = set.GetAbsolutePosition();
        for (int i = 0; i < list->m_list.m_nRowsPerPage && !set.IsEOF(); ++i, set.MoveNext())
            EXPECT_EQ(list->m_list.m_tabRows.GetCellText(i, 0), set.GetFieldValue("[PlotNumber]").ToText())
                << "row " << i;
        set.SetBookmark(here);
        EXPECT_EQ(CurrentRow(list), current - first);
    }

    // Members are destroyed in reverse order, so database, profile and host outlast the document.
    test::TestDatabase database;
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    std::unique_ptr<CKAVROBaseDoc> doc;
    HintRecorder* recorder = nullptr;
    std::vector<CView*> lists;
};

} // namespace listtest
