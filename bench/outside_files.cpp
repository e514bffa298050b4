// The reading of outside binary files as the imports read them: through the reader process
// (the programs' way) against the same parsing in this process (their way before it): the
// collections import's Access file, every table, and the Excel import's .xls sheets. Prints
// "pair <name> process <ms> ms in-process <ms> ms", "ratio <name> <process / in-process>"
// and the peak heap of this process on each side (the reader's own memory is its own).
// KAVRO_BENCH_ACCESS_FILE and KAVRO_BENCH_XLS_FILE name other files than the tests' fixtures.
#include "BenchSupport.h"

#include "platform/AccessReader.h"
#include "platform/ExcelReader.h"
#include "platform/XlsxReader.h"
#include "platform/reader/MdbFile.h"
#include "platform/reader/XlsBook.h"

#include <cstdio>
#include <string>

namespace {

// An unset variable and one set to an empty string both select the fixture. The fixture name is
// appended to KAVRO_TEST_DATA, which has to be a string literal for the concatenation inside
// QStringLiteral to compile.
QString File(const char* variable, const char* fixture)
{
    const QString set = qEnvironmentVariable(variable);
    return set.isEmpty() ? QStringLiteral(KAVRO_TEST_DATA "/") + QLatin1String(fixture) : set;
}

const QString& AccessFile()
{
    // The environment is read once, on the first call, and later calls return the same string. The
    // setup step in main makes that first call, so no benchmark iteration pays for the look-up.
    static const QString file = File("KAVRO_BENCH_ACCESS_FILE", "exchange/collections.mdb");
    return file;
}

const QString& XlsFile()
{
    static const QString file = File("KAVRO_BENCH_XLS_FILE", "excel/Workbook.xls");
    return file;
}

void BM_CollectionsRead_Process(benchmark::State& state)
{
    // Counts across all iterations, so it stays outside the loop and is divided by their number at
    // the end.
    qsizetype rows = 0;
    for (auto _ : state) {
        AccessDatabase db;
        if (!db.Open(AccessFile())) {
            state.SkipWithError(db.ErrorText().toStdString().c_str());
            return;
        }
        for (const QString& table : db.TableNames()) {
            // Both vectors live for one table only, so the peak heap follows the largest table and
            // not the sum of them all.
            QVector<AccessColumn> columns;
            QVector<AccessRow> read;
            db.ReadTable(table, columns, read);
            rows += read.size();
        }
    }
    // Mean rows per pass: 3 passes over 40 rows count 120 and report 40. The in-process counter is
    // built the same way, so equal values show that both sides read the same amount.
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_CollectionsRead_InProcess(benchmark::State& state)
{
    qsizetype rows = 0;
    for (auto _ : state) {
        reader::MdbFile db;
        if (!db.Open(AccessFile())) {
            state.SkipWithError(db.ErrorText().toStdString().c_str());
            return;
        }
        for (const QString& table : db.TableNames()) {
            QVector<AccessColumn> columns;
            QVector<AccessRow> read;
            // The rows arrive one at a time and are gathered into a vector, so that this side also
            // holds a whole table at once, as the process side does; just counting them would make
            // the heap comparison uneven.
            db.ReadRowsWhere(table, QString(), QVariant(), columns, [&read](AccessRow&& row) { read.append(std::move(row)); });
            rows += read.size();
        }
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_XlsSheetRead_Process(benchmark::State& state)
{
    for (auto _ : state) {
        ExcelWorkbook book;
        if (!book.Open(XlsFile())) {
            state.SkipWithError(book.ErrorText().toStdString().c_str());
            return;
        }
        for (int i = 0; i < book.SheetNames().size(); ++i) {
            ExcelSheet sheet;
            book.ReadSheet(i, sheet);
            benchmark::DoNotOptimize(sheet.RowCount());
        }
    }
}

void BM_XlsSheetRead_InProcess(benchmark::State& state)
{
    for (auto _ : state) {
        reader::XlsBook book;
        QString error;
        if (!book.Open(XlsFile(), error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        for (int i = 0; i < book.SheetNames().size(); ++i) {
            xlsx::Grid rows;
            // Cells come through a callback here, so the grid is built as part of the timed work.
            book.ReadSheet(
                i,
                [&rows](int row, int column, ExcelCell&& cell) {
                    auto& cells = rows[row];
                    // A row only ever grows: a first cell in column 3 makes it 4 long with columns
                    // 0 to 2 default-constructed, and a later cell in column 1 fits without a
                    // resize. Cells of a row may therefore come in any order.
                    if (cells.size() <= size_t(column))
                        cells.resize(column + 1);
                    cells[column] = std::move(cell);
                },
                {}, error);
            benchmark::DoNotOptimize(rows.size());
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Wall-clock time: on the process side the work is the reader's, not this process's.
    benchmark::RegisterBenchmark("CollectionsRead_Process", BM_CollectionsRead_Process)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // Uses the same clock as its process counterpart, since the ratio divides one by the other.
    benchmark::RegisterBenchmark("CollectionsRead_InProcess", BM_CollectionsRead_InProcess)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("XlsSheetRead_Process", BM_XlsSheetRead_Process)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("XlsSheetRead_InProcess", BM_XlsSheetRead_InProcess)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return bench::RunBenchmarks(
        argc, argv, bench::App::Core,
        [] {
            // Resolves both paths before the benchmarks run, and writes to stderr to keep stdout
            // for the result lines.
            std::fprintf(stderr, "files %s %s\n", qPrintable(AccessFile()), qPrintable(XlsFile()));
        },
        [](const bench::RatioReporter& r) {
            // The names must match the registered ones without their suffix. They are std::string
            // so that the suffix can be appended with +.
            for (const std::string name : {"CollectionsRead", "XlsSheetRead"}) {
                const auto process = r.Seconds(name + "_Process");
                const auto inProcess = r.Seconds(name + "_InProcess");
                // A benchmark without a time, on either side, drops the whole pair, so the
                // division below has both values. With 30 ms against 20 ms the ratio is 1.50;
                // above 1 the process side is slower.
                if (!process || !inProcess)
                    continue;
                std::printf("pair %s process %.2f ms in-process %.2f ms\nratio %s %.2f\n", name.c_str(),
                            *process * 1e3, *inProcess * 1e3, name.c_str(), *process / *inProcess);
                const auto heap = r.PeakBytes(name + "_Process");
                const auto heapBefore = r.PeakBytes(name + "_InProcess");
                // Heap figures are optional on their own: without them the time and ratio lines
                // still stand. Bytes are divided by 1024 * 1024.
                if (heap && heapBefore)
                    std::printf("memory %s process %.1f MB in-process %.1f MB\n", name.c_str(), *heap / 1048576.0,
                                *heapBefore / 1048576.0);
            }
        });
}
