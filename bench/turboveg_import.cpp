// The Turboveg XML import of a file of 10,000 relevés with 30 species each (Windows-1252,
// the shape of the real exports) into an empty database, beside plain SQLite inserting the
// same rows with prepared statements in one transaction into a copy of that database after
// reading and taking apart the same file and looking every key up; the rows both write are
// compared after the runs.
// Prints "ratio TurbovegXmlImport <value>". KAVRO_BENCH_RELEVES sets the number of relevés.
#include "BenchSupport.h"

#include "exchange/turboveg/TurbovegXmlImport.h"

#include "dialogs/DialogSelectFile.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <cstdio>
#include <map>
#include <string>

namespace {

const int kReleves = bench::EnvInt("KAVRO_BENCH_RELEVES", 10000);
constexpr int kSpeciesPerReleve = 30;
constexpr int kNames = 500;
const char* const kCovers[] = {"r", "+", "1", "2", "3"};

const char* const kPercentText[] = {"1", "2", "5", "15", "37.5"};

bench::Code NameCode(int n) { return bench::Code("Species ", n, 3); }
bench::Code PlotCode(int r) { return bench::Code("TV", r, 5); }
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

// What both sides write, compared after they ran.
const char* const kCompared[] = {
    "SELECT PlotNumber,Date,SpeciesName,FieldName,[10002000],[05001000],[02000500],[01000200],[00500100],"
    "[00150050],[00050015],[00000005],Birdview,SelectionTemp FROM Species ORDER BY ID",
    "SELECT PlotNumber,Date,PlotSize,PlotLength,Altitude,LatiDecimalDegreeCenterPoint,LongDecimalDegreeCenterPoint,"
    "KavObs,KavHa FROM Plots ORDER BY ID",
    "SELECT ReleveNumber,PlotNumber,Date,Notes FROM Releves ORDER BY ID",
    "SELECT ReleveNumber,VegetationClass,LayerCode,Value FROM ReleveStructure ORDER BY ID",
    "SELECT PlotNumber,Date FROM Habitats ORDER BY ID",
    "SELECT SpeciesName,TextTemp_1,TextTemp_2 FROM WorkNames ORDER BY ID",
    "SELECT ObservatoryID,ObservatoryName FROM Observatories ORDER BY ID",
};

// The rows of the statement, each as its values' texts joined.
std::vector<std::string> Rows(const QString& path, const char* sql)
{
    sqlite3* db = bench::OpenPlain(path, false);
    std::vector<std::string> rows;
    {
        dao::detail::Statement st(db, sql);
        while (st.Step()) {
            std::string row;
            for (int i = 0; i < st.ColumnCount(); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.Handle(), i));
                row += std::to_string(st.ColumnType(i)) + ':' + (text ? text : "") + '|';
            }
            rows.push_back(std::move(row));
        }
    }
    sqlite3_close_v2(db);
    return rows;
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

// The value of the attribute in an element's line ("" when the line has none).
std::string_view Attribute(std::string_view line, std::string_view name)
{
    for (size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1)) {
        const size_t open = at + name.size();
        if ((at > 0 && line[at - 1] != ' ') || line.substr(open, 2) != "=\"")
            continue;
        const size_t close = line.find('"', open + 2);
        return close == std::string_view::npos ? std::string_view() : line.substr(open + 2, close - open - 2);
    }
    return {};
}

// The five references of XML decoded, the bytes read as Windows-1252.
QString Decoded(std::string_view bytes)
{
    static QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (text.contains(u'&'))
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

QString Ascii(std::string_view bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

// "ddmmss" with the hemisphere's letter after it.
double Degrees(std::string_view text)
{
    const auto number = [&](size_t from) { return (text[from] - '0') * 10 + (text[from + 1] - '0'); };
    const bool threeDigits = text.size() == 8;
    const int degrees = threeDigits ? 100 * (text[0] - '0') + number(1) : number(0);
    const size_t m = threeDigits ? 3 : 2;
    const double value = degrees + number(m) / 60.0 + number(m + 2) / 3600.0;
    return text.back() == 'S' || text.back() == 'W' ? -value : value;
}

// A plain import of the same file: the file read and its lines taken apart, the code lists
// first, every key looked up before its row is written (work names by name, observatories,
// plots, relevés and habitat records by their keys, the species names of each relevé once,
// each through the plot number's index as the import looks them up),
// and the same rows written with the same marks in one transaction.
void BM_Import_Sqlite(benchmark::State& state)
{
    // The column of each layer 1 to 9; layers 3 and 4 share one.
    const char* const columns[] = {"[10002000]", "[05001000]", "[02000500]", "[02000500]", "[01000200]",
                                   "[00500100]", "[00150050]", "[00050015]", "[00000005]"};
    for (auto _ : state) {
        QFile in(F().file);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        in.close();
        std::vector<std::string_view> lines;
        for (qsizetype at = 0; at < bytes.size();) {
            qsizetype end = bytes.indexOf('\n', at);
            if (end < 0)
                end = bytes.size();
            std::string_view line(bytes.constData() + at, size_t(end - at));
            while (!line.empty() && (line.front() == '\t' || line.front() == ' '))
                line.remove_prefix(1);
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.remove_suffix(1);
            lines.push_back(line);
            at = end + 1;
        }
        sqlite3* db = bench::OpenPlain(F().plainPath, false);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        {
            dao::detail::Statement findName(db, "SELECT ID FROM WorkNames WHERE SpeciesName=?");
            dao::detail::Statement name(db, "INSERT INTO WorkNames(SpeciesName,TextTemp_1,TextTemp_2) VALUES(?,?,'a')");
            dao::detail::Statement findObs(db, "SELECT 1 FROM Observatories WHERE ObservatoryID=?");
            dao::detail::Statement obs(db, "INSERT INTO Observatories(ObservatoryID,ObservatoryName) VALUES(?,'unknown')");
            dao::detail::Statement findPlot(db, "SELECT 1 FROM Plots WHERE PlotNumber=?");
            dao::detail::Statement plot(db, "INSERT INTO Plots(PlotNumber,Date,PlotSize,PlotLength,Altitude,"
                                            "LatiDecimalDegreeCenterPoint,LongDecimalDegreeCenterPoint,KavObs,KavHa) "
                                            "VALUES(?,?,100,10,?,?,?,?,?)");
            dao::detail::Statement findRel(db, "SELECT 1 FROM Releves WHERE PlotNumber=? AND +Date=?");
            dao::detail::Statement rel(db, "INSERT INTO Releves(ReleveNumber,PlotNumber,Date,Notes) VALUES(?,?,?,?)");
            dao::detail::Statement row(db, "INSERT INTO ReleveStructure(ReleveNumber,VegetationClass,LayerCode,Value) "
                                           "VALUES(?,?,'Birdview',?)");
            dao::detail::Statement findHab(db, "SELECT 1 FROM Habitats WHERE PlotNumber=? AND +Date=?");
            dao::detail::Statement hab(db, "INSERT INTO Habitats(PlotNumber,Date) VALUES(?,?)");
            dao::detail::Statement findSpecies(db, "SELECT SpeciesName FROM Species WHERE PlotNumber=? AND +Date=?");
            std::vector<std::unique_ptr<dao::detail::Statement>> sp;
            for (const char* c : columns)
                sp.push_back(std::make_unique<dao::detail::Statement>(
                    db, QStringLiteral("INSERT INTO Species(PlotNumber,Date,SpeciesName,FieldName,%1,Birdview) "
                                       "VALUES(?,?,?,?,?,?)")
                            .arg(QLatin1String(c))));
            auto found = [](dao::detail::Statement& st, std::initializer_list<QString> keys) {
                st.Reset();
                int i = 1;
                for (const QString& k : keys)
                    st.BindText(i++, k);
                const bool any = st.Step();
                st.Reset();
                return any;
            };

            // The code lists at the end of the file.
            size_t tables = 0;
            while (tables < lines.size() && lines[tables] != "<Lookup_tables>")
                ++tables;
            std::map<std::string_view, QString> nameOfNumber;
            std::map<std::string_view, double> percentOfCover;
            for (size_t i = tables; i < lines.size(); ++i) {
                const std::string_view line = lines[i];
                if (line.starts_with("<species_record ")) {
                    const QString n = Decoded(Attribute(line, "name"));
                    const std::string_view number = Attribute(line, "nr");
                    if (!found(findName, {n}))
                        bench::Insert(name, {n, Ascii(number)});
                    nameOfNumber.emplace(number, n);
                } else if (line.starts_with("<Coverscale_record ")) {
                    percentOfCover.emplace(Attribute(line, "code"), Ascii(Attribute(line, "percentage")).toDouble());
                }
            }

            // The relevés.
            QString number, date, altitude, remarks, observatory, covers[3];
            int hectare = 0;
            double latitude = 0, longitude = 0;
            QSet<QString> names;   // of the relevé's species records
            for (size_t i = 0; i < tables; ++i) {
                const std::string_view line = lines[i];
                if (line.starts_with("<standard_record releve_nr=")) {
                    number = Ascii(Attribute(line, "releve_nr"));
                    date = Ascii(Attribute(line, "date"));
                    altitude = Ascii(Attribute(line, "altitude"));
                    covers[0] = Ascii(Attribute(line, "cov_total"));
                    covers[1] = Ascii(Attribute(line, "cov_shrubs"));
                    covers[2] = Ascii(Attribute(line, "cov_herbs"));
                    remarks = Decoded(Attribute(line, "remarks"));
                } else if (line.starts_with("<udf_record ")) {
                    const std::string_view key = Attribute(line, "name");
                    const std::string_view value = Attribute(line, "value");
                    if (key == "latitude") {
                        latitude = Degrees(value);
                    } else if (key == "longitude") {
                        longitude = Degrees(value);
                    } else if (key == "ha") {
                        const size_t dot = value.find('.');
                        observatory = Ascii(value.substr(0, dot));
                        hectare = Ascii(value.substr(dot + 1)).toInt();
                    }
                } else if (line == "</header_data>") {
                    if (!found(findObs, {observatory}))
                        bench::Insert(obs, {observatory});
                    if (!found(findPlot, {number}))
                        bench::Insert(plot, {number, date, altitude.toInt(), latitude, longitude, observatory, hectare});
                    if (!found(findRel, {number, date})) {
                        const QString releve = number + "_" + date;
                        bench::Insert(rel, {releve, number, date, remarks});
                        bench::Insert(row, {releve, "Total Cover", covers[0]});
                        bench::Insert(row, {releve, "shrubs", covers[1]});
                        bench::Insert(row, {releve, "Herbaceous", covers[2]});
                    }
                    if (!found(findHab, {number, date}))
                        bench::Insert(hab, {number, date});
                    names.clear();
                    findSpecies.Reset();
                    findSpecies.BindText(1, number);
                    findSpecies.BindText(2, date);
                    while (findSpecies.Step())
                        names.insert(findSpecies.Text(0).toCaseFolded());
                    findSpecies.Reset();
                } else if (line.starts_with("<standard_record nr=")) {
                    const QString& n = nameOfNumber.at(Attribute(line, "nr"));
                    if (names.contains(n.toCaseFolded()))
                        continue;
                    names.insert(n.toCaseFolded());
                    const double cover = percentOfCover.at(Attribute(line, "cover"));
                    const int layer = Ascii(Attribute(line, "layer")).toInt();
                    bench::Insert(*sp[size_t(layer - 1)], {number, date, n, n, cover, cover});
                }
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    state.counters["species"] = double(SpeciesRows(F().plainPath));
    for (const char* sql : kCompared)
        if (const auto ours = Rows(F().path, sql), plain = Rows(F().plainPath, sql); ours != plain) {
            for (size_t i = 0; i < std::min(ours.size(), plain.size()); ++i)
                if (ours[i] != plain[i]) {
                    std::fprintf(stderr, "row %zu of %zu / %zu:\n  %s\n  %s\n", i, ours.size(), plain.size(),
                                 ours[i].c_str(), plain[i].c_str());
                    break;
                }
            state.SkipWithError((std::string("the plain side wrote other rows: ") + sql).c_str());
            break;
        }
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
