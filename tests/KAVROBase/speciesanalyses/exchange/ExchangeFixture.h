// The species exports and the import run as the user runs them: the species form opened
// on a small fixture, the command through the main frame, dialogs and files answered by
// the scripted host. Also a reader of fixed-format files driven by their format line.
#pragma once

#include "../../species/SpeciesFixture.h"

#include "speciesanalyses/SpeciesAnalyses.h"
#include "speciesanalyses/exchange/SpeciesExchange.h"

#include "platform/Ansi.h"
#include "support/TempDir.h"
#include "support/TestData.h"

#include <QFile>

#include <vector>

namespace exchangetest32 {

using speciestest::Exec;

inline QString Fixture(const QString& name)
{
    return test::DataPath(QStringLiteral("species-exchange/")) + name;
}

inline QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void Record(const char* plot, const char* date, const char* name, double cover)
{
    const QString quoted = dao::QuoteText(QString::fromUtf8(name));
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) SELECT " + quoted
         + " WHERE NOT EXISTS (SELECT 1 FROM [WorkNames] WHERE [SpeciesName]=" + quoted + ")");
    Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[FieldName],[Birdview]) "
                        "VALUES ('%1','%2',%3,%3,%4)")
             .arg(QString::fromUtf8(plot), QString::fromUtf8(date), quoted)
             .arg(cover, 0, 'g', 17));
}

// Plot P1 (centre 10.5, 20.5; Namibia) with relevés of 2024 and 2025, plot P2 (corner
// -25.5, -70.25; Botswana) with one of 2024; seven species records, two of whose names
// share their first eight letters.
class SpeciesExchangeTest : public speciestest::SpeciesTest {
protected:
    void SetUp() override
    {
        speciestest::SpeciesTest::SetUp();
        Exec("DELETE FROM [Species]");
        Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('O1'),('O2')");
        Exec("INSERT INTO [Countries] ([Country]) VALUES ('Namibia '),('Botswana')");
        Exec("INSERT OR IGNORE INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('Ann')");
        Exec("UPDATE [Plots] SET [Country]='Namibia ',[Locality]='Okahandja',[KavObs]='O1',[KavHa]=3,"
             "[PlotSize]=100,[Altitude]=1300,[Exposition]=90,[Inclination]=5 WHERE [PlotNumber]='P1'");
        Exec("UPDATE [Plots] SET [Country]='Botswana',[Locality]='Maun, north',[KavObs]='O2',[KavHa]=1,"
             "[PlotSize]=10,[Altitude]=940,[LatiDecimalDegreeCornerPoint]=-25.5,"
             "[LongDecimalDegreeCornerPoint]=-70.25 WHERE [PlotNumber]='P2'");
        Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber],[ResponsiblePerson]) VALUES "
             "('P1','20250601','R3','Ann')");
        Exec("INSERT INTO [ReleveStructure] ([ReleveNumber],[VegetationClass],[LayerCode],[Value]) VALUES "
             "('R1','Total Cover','Birdview','85')");
        Record("P1", "20240601", "Poa annua", 10);
        Record("P1", "20240601", "Poa pratensis", 2.5);
        Record("P1", "20240601", "Acacia erioloba", 0.3);
        Record("P1", "20250601", "Poa annua", 99.9);
        Record("P2", "20240601", "Poa pratensis", 2.51);
        Record("P2", "20240601", "Poa annuaria", 1.6);
        Record("P2", "20240601", "Carex", 0);
        view->Kit().NoFilter();
        host->ClearMessages();
    }
    QString Filter() const { return view->SpeciesSet()->m_strFilter; }

    test::TempDir dir;
};

// A reader of formatted records as a Fortran READ with the file's format line does it:
// the format (I4,5(I5,F7.2)) is expanded into its edit descriptors, each taking its
// width of the line (a short line reads as blanks, which read as 0).
struct Descriptor {
    char kind;   // 'I' or 'F'
    int width;
};

inline std::vector<Descriptor> ExpandFormat(QString format, int& repeatGroupStart)
{
    format = format.trimmed();
    if (format.startsWith(u'('))
        format = format.mid(1, format.size() - 2);
    std::vector<Descriptor> out;
    repeatGroupStart = -1;
    int i = 0;
    auto number = [&] {
        int n = 0;
        while (i < format.size() && format[i].isDigit())
            n = n * 10 + format[i++].digitValue();
        return n;
    };
    while (i < format.size()) {
        if (format[i] == u',') {
            ++i;
            continue;
        }
        const int repeat = format[i].isDigit() ? number() : 1;
        if (format[i] == u'(') {
            const int close = int(format.indexOf(u')', i));
            int inner = 0;
            const std::vector<Descriptor> group = ExpandFormat(format.mid(i, close - i + 1), inner);
            repeatGroupStart = int(out.size());
            for (int r = 0; r < repeat; ++r)
                out.insert(out.end(), group.begin(), group.end());
            i = close + 1;
            continue;
        }
        const char kind = char(format[i++].toLatin1());
        const int width = number();
        if (i < format.size() && format[i] == u'.') {
            ++i;
            number();
        }
        for (int r = 0; r < repeat; ++r)
            out.push_back({kind, width});
    }
    return out;
}

// The values of one record (a line) read with the descriptors.
inline std::vector<double> ReadRecord(const QByteArray& line, const std::vector<Descriptor>& descriptors)
{
    std::vector<double> values;
    int at = 0;
    for (const Descriptor& d : descriptors) {
        const QByteArray field = line.mid(at, d.width).trimmed();
        at += d.width;
        values.push_back(field.isEmpty() ? 0.0 : field.toDouble());
    }
    return values;
}

inline QList<QByteArray> Lines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

} // namespace exchangetest32
