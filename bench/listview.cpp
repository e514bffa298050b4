// The list view against plain SQLite reading the same rows by key, on a plots table of
// 1,000,000 records: opening the list and drawing its first page, 1,000 Page Down, End,
// Home and a thumb drag to the middle (each after the list's keys are all read). Then the
// program's species records list in its order of plot number, date and species name (200,000 records,
// ten a plot): opening it and drawing its first page against plain SQLite's first page in that
// order, End right after the open (which waits for the rest of the keys) against the plain
// ordered key list and its last page, and 1,000 Page Down and a thumb drag to the middle once
// its keys are read. Prints "ratio <name> <value>" per pair and the rows the
// list holds beside its key list.
#include "BenchSupport.h"

#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "listview/RecordListView.h"
#include "species/SpeciesListView.h"

#include <QImage>
#include <QScrollBar>
#include <cstdio>
#include <memory>

namespace {

const int kPlots = bench::EnvInt("KAVRO_BENCH_PLOTS", 1000000);
const int kSpecies = bench::EnvInt("KAVRO_BENCH_SPECIES", 200000);
constexpr int kSpeciesPerPlot = 10;
constexpr int kPageDowns = 1000;
constexpr int kViewHeight = 820;
constexpr int kViewWidth = 700;

class PlotsList : public CRecordListView {
public:
    PlotsList()
    {
        m_list.AddColumn("Plot number", 120, "[PlotNumber]");
        m_list.AddColumn("Locality", 200, "[Locality]");
        m_list.AddColumn("Size", 100, "[PlotSize]");
        m_list.AddColumn("Latitude", 120, "[LatiDecimalDegreeCenterPoint]");
        m_list.AddColumn("Sel", 30, "[Selection]");
    }

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override { return &doc.m_PlotsSet; }
};

using SpeciesList = CSpeciesListView;   // the program's own, in its order

struct Fixture : bench::StructureDatabase {
    Fixture()
    {
        const QString kept = QStringLiteral("listview_%1_%2").arg(kPlots).arg(kSpecies);
        if (Reuse(kept)) {
            OpenPlain(false);
            return;
        }
        Fill([](sqlite3* db) {
            bench::RowInsert ins(db, "INSERT INTO Plots(PlotNumber,Locality,PlotSize,LatiDecimalDegreeCenterPoint) "
                                     "VALUES(?,?,?,?)");
            for (int i = 0; i < kPlots; ++i)
                ins.Text(bench::Code("P", i, 7)).Text(bench::Code("Locality ", i % 977, 0, " & more"))
                    .Real(double(i % 400)).Real(47.0 + (i % 1000) * 1e-4).Run();
            bench::RowInsert name(db, "INSERT INTO WorkNames (SpeciesName) VALUES (?)");
            for (int n = 0; n < 2 * kSpeciesPerPlot; ++n)
                name.Text(bench::Code("Species ", n, 2)).Run();
            // Record i: plot i / 10 (of the plots in turn), its date, name i % 10 (of the second
            // ten names for odd plots), abundance i % 5; in one statement.
            bench::RowInsert rec(db, bench::Numbers(" INSERT INTO Species (PlotNumber, Date, SpeciesName, Abundance) "
                                                    "SELECT printf('P%07d',(i/?2)%?3),"
                                                    "CASE WHEN (i/?2)%3 THEN '20200601' ELSE '20190715' END,"
                                                    "printf('Species %02d',i%?2+((i/?2)%2)*?2),printf('%d',i%5) FROM n")
                                         .c_str());
            bench::WithIndexesAfter(db, "Species", [&] { rec.Int(kSpecies).Int(kSpeciesPerPlot).Int(kPlots).Run(); });
        });
        Keep(kept);
        std::fprintf(stderr, "filled %d plots in %lld ms\n", kPlots, Elapsed());
        OpenPlain(false);
    }
};

Fixture& F()
{
    static Fixture f;
    return f;
}

// An open list with its document.
template <class View>
struct OpenListOf {
    std::unique_ptr<CKAVROBaseDoc> doc = std::make_unique<CKAVROBaseDoc>();
    View* view = new View;

    OpenListOf()
    {
        doc->m_bAutoDelete = false;
        view->resize(kViewWidth, kViewHeight);
        doc->AddView(view);
        view->OnInitialUpdate();
    }
    ~OpenListOf()
    {
        delete view;
        doc->CloseRecordsets();
    }
    int Rows() const { return view->m_list.m_nRowsPerPage; }
    // Waits for the keys a large ordered set still reads (a find that matches none reads them).
    void ReadAllKeys() { view->m_list.m_pSet->FindLast(QStringLiteral("False")); }
};
using OpenList = OpenListOf<PlotsList>;

// Plain SQLite: the ordered key list, and whole rows read by key.
std::vector<int64_t> PlainKeys()
{
    return bench::PlainKeys(F().plain, "SELECT ID FROM Plots ORDER BY ID");
}

struct PlainReader {
    sqlite3_stmt* st = nullptr;
    explicit PlainReader(const char* sql = "SELECT * FROM Plots WHERE ID=?")
    {
        sqlite3_prepare_v2(F().plain, sql, -1, &st, nullptr);
    }
    ~PlainReader() { sqlite3_finalize(st); }
    // Reads every column of the row as the list's set does.
    void Read(int64_t key)
    {
        sqlite3_bind_int64(st, 1, key);
        if (sqlite3_step(st) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, c)); break;
                case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, c)); break;
                case SQLITE_TEXT: {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    QString s = QString::fromUtf8(t, sqlite3_column_bytes(st, c));
                    benchmark::DoNotOptimize(s);
                    break;
                }
                default: break;
                }
            }
        }
        sqlite3_reset(st);
    }
    void ReadRange(const std::vector<int64_t>& keys, long from, int rows)
    {
        for (int i = 0; i < rows && from + i < long(keys.size()); ++i)
            Read(keys[size_t(from + i)]);
    }
};

int PageRows()
{
    static int rows = [] {
        OpenList list;
        return list.Rows();
    }();
    return rows;
}

// The species records in the list's order.
std::vector<int64_t> PlainSpeciesKeys()
{
    return bench::PlainKeys(F().plain, "SELECT ID FROM Species ORDER BY PlotNumber, Date, SpeciesName, rowid");
}

void BM_Open_List(benchmark::State& state)
{
    QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        OpenList list;
        list.view->render(&image);
    }
}

void BM_Open_Sqlite(benchmark::State& state)
{
    const int rows = PageRows();
    for (auto _ : state) {
        const std::vector<int64_t> keys = PlainKeys();
        PlainReader reader;
        reader.ReadRange(keys, 0, rows);
    }
}

// Page Down and a thumb drag to the middle in a list whose keys are all read, and plain
// SQLite's reads of the same pages.
template <class View>
void PageDowns(benchmark::State& state)
{
    OpenListOf<View> list;
    list.ReadAllKeys();
    for (auto _ : state) {
        state.PauseTiming();
        CListViewFunctions::NavigateByKey(VK_HOME, list.view, list.view->m_list, false);
        state.ResumeTiming();
        for (int i = 0; i < kPageDowns; ++i)
            CListViewFunctions::NavigateByKey(VK_NEXT, list.view, list.view->m_list, false);
    }
}

void PlainPageDowns(benchmark::State& state, const std::vector<int64_t>& keys, PlainReader& reader)
{
    const int rows = PageRows();
    for (auto _ : state)
        for (int i = 0; i < kPageDowns; ++i)
            reader.ReadRange(keys, long(i + 1) * rows, rows);
}

template <class View>
void ThumbToMiddle(benchmark::State& state, int records)
{
    OpenListOf<View> list;
    list.ReadAllKeys();
    for (auto _ : state) {
        state.PauseTiming();
        CListViewFunctions::NavigateByKey(VK_HOME, list.view, list.view->m_list, false);
        list.view->VScrollBar()->blockSignals(true);
        list.view->VScrollBar()->setSliderPosition(records / 2);
        list.view->VScrollBar()->blockSignals(false);
        state.ResumeTiming();
        CListViewFunctions::OnVScroll(SB_THUMBTRACK, list.view, list.view->m_list);
    }
}

void PlainThumbToMiddle(benchmark::State& state, const std::vector<int64_t>& keys, PlainReader& reader)
{
    const int rows = PageRows();
    for (auto _ : state)
        reader.ReadRange(keys, long(keys.size()) / 2, rows);
}

void BM_PageDown_List(benchmark::State& state) { PageDowns<PlotsList>(state); }

void BM_PageDown_Sqlite(benchmark::State& state)
{
    PlainReader reader;
    PlainPageDowns(state, PlainKeys(), reader);
}

void BM_End_List(benchmark::State& state)
{
    OpenList list;
    list.ReadAllKeys();
    for (auto _ : state) {
        state.PauseTiming();
        CListViewFunctions::NavigateByKey(VK_HOME, list.view, list.view->m_list, false);
        state.ResumeTiming();
        CListViewFunctions::NavigateByKey(VK_END, list.view, list.view->m_list, false);
    }
}

void BM_End_Sqlite(benchmark::State& state)
{
    const std::vector<int64_t> keys = PlainKeys();
    const int rows = PageRows();
    PlainReader reader;
    for (auto _ : state)
        reader.ReadRange(keys, long(keys.size()) - rows, rows);
}

void BM_Home_List(benchmark::State& state)
{
    OpenList list;
    list.ReadAllKeys();
    for (auto _ : state) {
        state.PauseTiming();
        CListViewFunctions::NavigateByKey(VK_END, list.view, list.view->m_list, false);
        state.ResumeTiming();
        CListViewFunctions::NavigateByKey(VK_HOME, list.view, list.view->m_list, false);
    }
}

void BM_Home_Sqlite(benchmark::State& state)
{
    const std::vector<int64_t> keys = PlainKeys();
    const int rows = PageRows();
    PlainReader reader;
    for (auto _ : state)
        reader.ReadRange(keys, 0, rows);
}

void BM_Thumb_List(benchmark::State& state) { ThumbToMiddle<PlotsList>(state, kPlots); }

void BM_Thumb_Sqlite(benchmark::State& state)
{
    PlainReader reader;
    PlainThumbToMiddle(state, PlainKeys(), reader);
}

void BM_OpenSpecies_List(benchmark::State& state)
{
    QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        OpenListOf<SpeciesList> list;
        list.view->render(&image);
    }
}

// The first page in the list's order through the key index, every column read.
void BM_OpenSpecies_Sqlite(benchmark::State& state)
{
    const int rows = PageRows();
    for (auto _ : state) {
        const std::vector<int64_t> keys = bench::PlainKeys(
            F().plain, ("SELECT ID FROM Species ORDER BY PlotNumber, Date, SpeciesName, rowid LIMIT " + std::to_string(rows)).c_str());
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(F().plain, "SELECT * FROM Species WHERE ID=?", -1, &st, nullptr);
        for (int64_t key : keys) {
            sqlite3_bind_int64(st, 1, key);
            if (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
}

void BM_EndSpecies_List(benchmark::State& state)
{
    for (auto _ : state) {
        OpenListOf<SpeciesList> list;
        CListViewFunctions::NavigateByKey(VK_END, list.view, list.view->m_list, false);
    }
}

// The whole key list in that order, then the last page.
void BM_EndSpecies_Sqlite(benchmark::State& state)
{
    const int rows = PageRows();
    for (auto _ : state) {
        const std::vector<int64_t> keys = PlainSpeciesKeys();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(F().plain, "SELECT * FROM Species WHERE ID=?", -1, &st, nullptr);
        for (size_t i = keys.size() - std::min(keys.size(), size_t(rows)); i < keys.size(); ++i) {
            sqlite3_bind_int64(st, 1, keys[i]);
            if (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
}

void BM_PageDownSpecies_List(benchmark::State& state) { PageDowns<SpeciesList>(state); }

void BM_PageDownSpecies_Sqlite(benchmark::State& state)
{
    PlainReader reader("SELECT * FROM Species WHERE ID=?");
    PlainPageDowns(state, PlainSpeciesKeys(), reader);
}

void BM_ThumbSpecies_List(benchmark::State& state) { ThumbToMiddle<SpeciesList>(state, kSpecies); }

void BM_ThumbSpecies_Sqlite(benchmark::State& state)
{
    PlainReader reader("SELECT * FROM Species WHERE ID=?");
    PlainThumbToMiddle(state, PlainSpeciesKeys(), reader);
}

// The species records list's keys, walked through its set right after the open, against the
// plain ordered key list: "check species_keys equal|differ <records>".
void CheckSpeciesKeys()
{
    const std::vector<int64_t> plain = PlainSpeciesKeys();
    OpenListOf<SpeciesList> list;
    dao::Recordset& set = *list.view->m_list.m_pSet;
    bool equal = set.GetRecordCount() == long(plain.size());
    size_t at = 0;
    for (set.MoveFirst(); equal && !set.IsEOF(); set.MoveNext(), ++at)
        equal = at < plain.size() && set.GetFieldValue(QStringLiteral("[ID]")).ToLong() == plain[at];
    equal = equal && at == plain.size();
    std::printf("check species_keys %s %zu\n", equal ? "equal" : "differ", plain.size());
}

// Cache rows and cells the list holds after a walk through the whole table.
void ReportListMemory()
{
    OpenList list;
    ListState& s = list.view->m_list;
    CListViewFunctions::NavigateByKey(VK_END, list.view, s, false);
    for (int i = 0; i < 50; ++i)
        CListViewFunctions::NavigateByKey(VK_PRIOR, list.view, s, false);
    list.view->VScrollBar()->blockSignals(true);
    list.view->VScrollBar()->setSliderPosition(kPlots / 3);
    list.view->VScrollBar()->blockSignals(false);
    CListViewFunctions::OnVScroll(SB_THUMBTRACK, list.view, s);
    int cachedRows = 0;
    while (!s.m_tabRows.GetCellText(cachedRows, 0).isEmpty())
        ++cachedRows;
    std::printf("memory rows_per_page %d cached_rows %d records %d\n", s.m_nRowsPerPage, cachedRows, kPlots);
}

} // namespace

int main(int argc, char** argv)
{
    const std::pair<const char*, void (*)(benchmark::State&)> runs[] = {
        {"Open_List", BM_Open_List},         {"Open_Sqlite", BM_Open_Sqlite},
        {"PageDown_List", BM_PageDown_List}, {"PageDown_Sqlite", BM_PageDown_Sqlite},
        {"End_List", BM_End_List},           {"End_Sqlite", BM_End_Sqlite},
        {"Home_List", BM_Home_List},         {"Home_Sqlite", BM_Home_Sqlite},
        {"Thumb_List", BM_Thumb_List},       {"Thumb_Sqlite", BM_Thumb_Sqlite},
        {"OpenSpecies_List", BM_OpenSpecies_List}, {"OpenSpecies_Sqlite", BM_OpenSpecies_Sqlite},
        {"EndSpecies_List", BM_EndSpecies_List},   {"EndSpecies_Sqlite", BM_EndSpecies_Sqlite},
        {"PageDownSpecies_List", BM_PageDownSpecies_List}, {"PageDownSpecies_Sqlite", BM_PageDownSpecies_Sqlite},
        {"ThumbSpecies_List", BM_ThumbSpecies_List}, {"ThumbSpecies_Sqlite", BM_ThumbSpecies_Sqlite},
    };
    for (const auto& [name, fn] : runs)
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets,
        [] {
            F();
            std::fprintf(stderr, "rows per page %d\n", PageRows());
        },
        [](const bench::RatioReporter& r) {
            r.PrintPairs({"Open", "PageDown", "End", "Home", "Thumb", "OpenSpecies", "EndSpecies", "PageDownSpecies",
                          "ThumbSpecies"}, "List");
            ReportListMemory();
            CheckSpeciesKeys();
        });
}
