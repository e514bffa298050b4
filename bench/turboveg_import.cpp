// The Turboveg XML import of a file of 10,000 relevés with 30 species each (Windows-1252,
// the shape of the real exports) into an empty database, beside plain SQLite inserting the
// same rows with prepared statements in one transaction into a copy of that database.
// Prints "ratio TurbovegXmlImport <value>". KAVRO_BENCH_RELEVES sets the number of relevés.
#include "BenchSupport.h"

#include "exchange/turboveg/TurbovegXmlImport.h"

#include "dialogs/DialogSelectFile.h"

#include <QFile>
#include <cstdio>
#include <string>

namespace {

const int kReleves = bench::EnvInt("KAVRO_BENCH_RELEVES", 10000);
constexpr int kSpeciesPerReleve = 30;
constexpr int kNames = 500;
const char* const kCovers[] = {"r", "+", "1", "2", "3"};
const double kPercent[] = {1, 2, 5, 15, 37.5};

const char* const kPercentText[] = {"1", "2", "5", "15", "37.5"};

bench::Code NameCode(int n) { return bench::Code("Species ", n, 3); }
bench::Code PlotCode(int r) { return bench::Code("TV", r, 5); }
QString Name(int n) { return NameCode(n).ToQString(); }
QString Plot(int r) { return PlotCode(r).ToQString(); }
int SpeciesOf(int r, int k) { return (r * 7 + k * 13) % kNames; }   // 30 different names per relevé
int LayerOf(int r, int k) { return 1 + (r + k) % 9; }

// The export file in Windows-1252: relevés of 30 species and the lookup tables.
std::string ExportBytes()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n<Plot_package>\r\n\t<Plots>\r\n";
    auto put = [&text](std::string_view part) { text.append(part); };
    for (int r = 0; r < kReleves; ++r) {
        const bench::Code seconds("", r % 60, 2);
        put("\t\t<Plot>\r\n\t\t\t<header_data>\r\n\t\t\t\t<standard_record releve_nr=\"");
        put(PlotCode(r));
        put("\" country=\"NA\" coverscale=\"02\" author=\"A1\" date=\"2005");
        put(bench::Code("", 101 + r % 28, 4));
        put("\" surf_area=\"100\" altitude=\"");
        put(bench::Code("", 1000 + r % 500));
        put("\" cov_total=\"60\" cov_shrubs=\"10\" cov_herbs=\"40\" remarks=\"Gr\xe4ser &amp; Str\xe4ucher\"/>\r\n"
            "\t\t\t\t<udf_record ispredefined=\"true\" name=\"latitude\" type=\"C\" len=\"7\" dec=\"0\" value=\"2230");
        put(seconds);
        put("S\"/>\r\n\t\t\t\t<udf_record ispredefined=\"true\" name=\"longitude\" type=\"C\" len=\"8\" dec=\"0\" "
            "value=\"01715");
        put(seconds);
        put("E\"/>\r\n\t\t\t\t<udf_record ispredefined=\"false\" name=\"ha\" type=\"C\" len=\"10\" dec=\"0\" value=\"S");
        put(bench::Code("", r / 100, 0, "."));
        put(bench::Code("", r % 100));
        put("\"/>\r\n\t\t\t</header_data>\r\n\t\t\t<species_data>\r\n");
        for (int k = 0; k < kSpeciesPerReleve; ++k) {
            put("\t\t\t\t<species>\r\n\t\t\t\t\t<standard_record nr=\"");
            put(bench::Code("", SpeciesOf(r, k) + 1));
            put("\" cover=\"");
            put(kCovers[k % 5]);
            put("\" layer=\"");
            put(bench::Code("", LayerOf(r, k)));
            put("\"/>\r\n\t\t\t\t</species>\r\n");
        }
        put("\t\t\t</species_data>\r\n\t\t</Plot>\r\n");
    }
    put("\t</Plots>\r\n\t<Lookup_tables>\r\n\t\t<Coverscale_list>\r\n\t\t\t<Coverscale>\r\n\t\t\t\t<code>02</code>\r\n");
    for (int c = 0; c < 5; ++c) {
        put("\t\t\t\t<Coverscale_record code=\"");
        put(kCovers[c]);
        put("\" percentage=\"");
        put(kPercentText[c]);
        put("\"/>\r\n");
    }
    put("\t\t\t</Coverscale>\r\n\t\t</Coverscale_list>\r\n\t\t<Country_list>\r\n"
        "\t\t\t<Country_record code=\"NA\" description=\"Namibia\"/>\r\n\t\t</Country_list>\r\n"
        "\t\t<Author_list>\r\n\t\t\t<Author_record code=\"A1\" description=\"M\xfcller\"/>\r\n"
        "\t\t</Author_list>\r\n\t\t<Species_list>\r\n");
    for (int n = 0; n < kNames; ++n) {
        const bench::Code number("", n + 1);
        const bench::Code name = NameCode(n);
        put("\t\t\t<species_record nr=\"");
        put(number);
        put("\" code=\"SP");
        put(number);
        put("\" name=\"");
        put(name);
        put("\" author=\"L.\" valid_nr=\"");
        put(number);
        put("\" valid_name=\"");
        put(name);
        put("\" synonym=\"false\"/>\r\n");
    }
    put("\t\t</Species_list>\r\n\t</Lookup_tables>\r\n</Plot_package>\r\n");
    return text;
}

struct Fixture : bench::StructureDatabase {
    QString file;
    QString plainPath;

    Fixture()
    {
        plainPath = dir.filePath("plain.sqlite");
        QFile::copy(path, plainPath);
        file = dir.filePath("export.xml");
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        const std::string text = ExportBytes();
        out.write(text.data(), qint64(text.size()));
        out.close();
        std::fprintf(stderr, "file of %d relev\u00e9s: %lld bytes, %lld ms\n", kReleves, (long long)QFile(file).size(),
                     Elapsed());
    }
};

Fixture& F()
{
    static Fixture f;
    return f;
}

long SpeciesRows(const QString& path)
{
    sqlite3* db = bench::OpenPlain(path, false);
    const std::vector<int64_t> keys = bench::PlainKeys(db, "SELECT ID FROM Species");
    sqlite3_close_v2(db);
    return long(keys.size());
}

void BM_Import_Xml(benchmark::State& state)
{
    for (auto _ : state) {
        F().host.ExpectDialog("CDialogSelectFile", [](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = F().file;
            return ui::Answer::Ok;
        });
        F().host.QueueAnswer(ui::Answer::No);   // no backup
        exchange::OnImportTurbovegXml();
    }
    const long rows = SpeciesRows(F().path);
    if (rows != long(kReleves) * kSpeciesPerReleve || F().host.LastText() != QLatin1String("Done"))
        state.SkipWithError("the import did not write every species record");
    state.counters["species"] = double(rows);
}

void BM_Import_Sqlite(benchmark::State& state)
{
    const char* const columns[] = {"[10002000]", "[05001000]", "[02000500]", "[01000200]", "[00500100]",
                                   "[00150050]", "[00050015]", "[00000005]", "[02000500]"};
    for (auto _ : state) {
        sqlite3* db = bench::OpenPlain(F().plainPath, false);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        {
            dao::detail::Statement name(db, "INSERT INTO WorkNames(SpeciesName,TextTemp_1,TextTemp_2) VALUES(?,?,'a')");
            for (int n = 0; n < kNames; ++n)
                bench::Insert(name, {Name(n), QString::number(n + 1)});
            dao::detail::Statement obs(db, "INSERT INTO Observatories(ObservatoryID,ObservatoryName) VALUES(?,'unknown')");
            for (int o = 0; o <= (kReleves - 1) / 100; ++o)
                bench::Insert(obs, {QString::asprintf("S%d", o)});
            dao::detail::Statement plot(db, "INSERT INTO Plots(PlotNumber,Date,PlotSize,PlotLength,Altitude,"
                                            "LatiDecimalDegreeCenterPoint,LongDecimalDegreeCenterPoint,KavObs,KavHa) "
                                            "VALUES(?,?,100,10,?,?,?,?,?)");
            dao::detail::Statement rel(db, "INSERT INTO Releves(ReleveNumber,PlotNumber,Date,Notes) VALUES(?,?,?,?)");
            dao::detail::Statement row(db, "INSERT INTO ReleveStructure(ReleveNumber,VegetationClass,LayerCode,Value) "
                                           "VALUES(?,?,'Birdview',?)");
            dao::detail::Statement hab(db, "INSERT INTO Habitats(PlotNumber,Date) VALUES(?,?)");
            std::vector<std::unique_ptr<dao::detail::Statement>> sp;
            for (const char* c : columns)
                sp.push_back(std::make_unique<dao::detail::Statement>(
                    db, QStringLiteral("INSERT INTO Species(PlotNumber,Date,SpeciesName,FieldName,%1,Birdview) "
                                       "VALUES(?,?,?,?,?,?)")
                            .arg(QLatin1String(c))));
            for (int r = 0; r < kReleves; ++r) {
                const QString date = QString::asprintf("2005%04d", 101 + r % 28);
                const double seconds = r % 60;
                bench::Insert(plot, {Plot(r), date, 1000 + r % 500, -(22.5 + seconds / 3600), 17.25 + seconds / 3600,
                                     QString::asprintf("S%d", r / 100), r % 100});
                const QString number = Plot(r) + "_" + date;
                bench::Insert(rel, {number, Plot(r), date, QStringLiteral("Gr\u00e4ser & Str\u00e4ucher")});
                bench::Insert(row, {number, "Total Cover", "60"});
                bench::Insert(row, {number, "shrubs", "10"});
                bench::Insert(row, {number, "Herbaceous", "40"});
                bench::Insert(hab, {Plot(r), date});
                for (int k = 0; k < kSpeciesPerReleve; ++k) {
                    const double cover = kPercent[k % 5];
                    bench::Insert(*sp[size_t(LayerOf(r, k) - 1)],
                                  {Plot(r), date, Name(SpeciesOf(r, k)), Name(SpeciesOf(r, k)), cover, cover});
                }
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    state.counters["species"] = double(SpeciesRows(F().plainPath));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("Import_Xml", BM_Import_Xml)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Import_Sqlite", BM_Import_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(1);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },   // the file is written before any timing
        [](const bench::RatioReporter& r) {
            r.PrintPair("TurbovegXmlImport", "import", "Import_Xml", "Import_Sqlite");
        },
        true);   // a run that did not write every record gives no ratio
}
