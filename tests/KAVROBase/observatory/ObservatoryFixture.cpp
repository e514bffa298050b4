#include "ObservatoryFixture.h"

#include "analyse/view/AnalyseView.h"

#include "framework/MDIChildWnd.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "platform/Ansi.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <QFile>

#include <set>

namespace observatorytest {

const std::vector<PlotRow> kPlots = {
    {"A0", "7", 0, 1, 100, 1200, 45.6, 5},      {"A1", "7", 1, 2, 100, 1210, 90, 10},
    {"A2", "7", 2, 3, 100, 1220, 180, 0},       {"A10", "7", 10, 4, 100, 1230, 270, 12.4},
    {"A11", "7", 11, 5, 100, 1240, 0, 3},       {"A12", "7", 12, 6, 100, 1250, 15, 8},
    {"A20", "7", 20, 7, 100, 1260, 30, 2},      {"A21", "7", 21, 8, 100, 1270, 60, 1},
    {"A22", "7", 22, 9, 100, 1280, 120, 4},     {"B0", "7", 0, 1, 1000, 1200, 45, 5},
    {"B1", "7", 1, 2, 1000, 1210, 90, 10},      {"B2", "7", 2, 3, 1000, 1220, 180, 0},
    {"C0", "7", 0, 1, 10, 1200, 45, 5},         {"D0", "7", 0, 1, 1, 1200, 45, 5},
    {"E11", "7", 11, 5, 10000, 1240, 0, 3},     {"R1", "12", 5, 1, 100.05, 50, 0, 0},
    {"R2", "12", 6, 2, 100, 55, 0, 0},          {"X1", "100", 0, 1, 1000, 700, 0, 0},
};

const std::vector<TaxonRow> kTaxa = {
    {"Poa annua", "Poa", "Poaceae", "T", "annual", "L.", ""},
    {"Poa pratensis", "Poa", "Poaceae", "H", "perennial", "L.", ""},
    {"Acacia erioloba", "Acacia", "Fabaceae", "Pnan", "perennial", "E.Mey.", ""},
    {"Aloe dichotoma", "Aloe", "Asphodelaceae", "Pmic", "perennial", "Masson", "succulent"},
    {"Stipagrostis sp.", "Stipagrostis", "Poaceae", "H", "perennial", "Pseudo-Species", ""},
    {"Tribulus terrestris", "Tribulus", "Zygophyllaceae", "T", "annual", "L.", ""},
};

// "Unknown sp." has no [Taxa] record.
const std::vector<SpeciesRecord> kSpeciesRecords = {
    {"A0", "20210601", "Poa annua", 10, "3"},
    {"A0", "20210601", "Poa pratensis", 5, "2"},
    {"A0", "20210601", "Acacia erioloba", 20, "1"},
    {"A0", "20220601", "Poa annua", 10, "4"},
    {"A0", "20220601", "Acacia erioloba", 30, "1"},
    {"A0", "20230601", "Poa annua", 5, "2"},
    {"A0", "20230601", "Tribulus terrestris", 5, "2"},
    {"A0", "20230601", "Unknown sp.", 10, "1"},
    {"A1", "20210601", "Poa pratensis", 40, "5"},
    {"A1", "20210601", "Stipagrostis sp.", 20, "2"},
    {"A1", "20230601", "Aloe dichotoma", 15, "1"},
    {"A1", "20230601", "Poa pratensis", 15, "3"},
    {"A2", "20210601", "Tribulus terrestris", 2, "1"},
    {"A2", "20220601", "Tribulus terrestris", 4, "2"},
    {"A2", "20220601", "Poa annua", 4, "2"},
    {"A10", "20210601", "Poa pratensis", 10, "1"},
    {"A10", "20210601", "Acacia erioloba", 10, "1"},
    {"A10", "20220601", "Poa pratensis", 10, "1"},
    {"A10", "20220601", "Acacia erioloba", 10, "1"},
    {"A10", "20230601", "Poa pratensis", 10, "1"},
    {"A10", "20230601", "Acacia erioloba", 10, "1"},
    {"A11", "20210601", "Poa pratensis", 10, "1"},
    {"A11", "20210601", "Acacia erioloba", 10, "1"},
    {"A11", "20220601", "Poa pratensis", 10, "1"},
    {"A11", "20220601", "Acacia erioloba", 10, "1"},
    {"A11", "20220601", "Aloe dichotoma", 5, "1"},
    {"A11", "20230601", "Poa pratensis", 10, "1"},
    {"A11", "20230601", "Acacia erioloba", 10, "1"},
    {"A12", "20210601", "Poa pratensis", 10, "1"},
    {"A12", "20210601", "Acacia erioloba", 10, "1"},
    {"A12", "20220601", "Poa pratensis", 10, "1"},
    {"A12", "20220601", "Acacia erioloba", 10, "1"},
    {"A12", "20230601", "Poa pratensis", 10, "1"},
    {"A12", "20230601", "Acacia erioloba", 10, "1"},
    {"A20", "20210601", "Poa pratensis", 10, "1"},
    {"A20", "20210601", "Acacia erioloba", 10, "1"},
    {"A20", "20220601", "Poa pratensis", 10, "1"},
    {"A20", "20220601", "Acacia erioloba", 10, "1"},
    {"A20", "20230601", "Poa pratensis", 10, "1"},
    {"A20", "20230601", "Acacia erioloba", 10, "1"},
    {"A21", "20210601", "Poa pratensis", 10, "1"},
    {"A21", "20210601", "Acacia erioloba", 10, "1"},
    {"A21", "20220601", "Poa pratensis", 10, "1"},
    {"A21", "20220601", "Acacia erioloba", 10, "1"},
    {"A21", "20230601", "Poa pratensis", 10, "1"},
    {"A21", "20230601", "Acacia erioloba", 10, "1"},
    {"A22", "20210601", "Poa pratensis", 10, "1"},
    {"A22", "20210601", "Acacia erioloba", 10, "1"},
    {"A22", "20220601", "Poa pratensis", 10, "1"},
    {"A22", "20220601", "Acacia erioloba", 10, "1"},
    {"A22", "20230601", "Poa pratensis", 10, "1"},
    {"A22", "20230601", "Acacia erioloba", 10, "1"},
    {"B0", "20210601", "Poa annua", 10, "5"},
    {"B0", "20210601", "Poa pratensis", 10, "5"},
    {"B0", "20210601", "Acacia erioloba", 20, "2"},
    {"B0", "20210601", "Aloe dichotoma", 5, "1"},
    {"B0", "20210601", "Tribulus terrestris", 5, "3"},
    {"B0", "20220601", "Poa annua", 10, "3"},
    {"B0", "20220601", "Acacia erioloba", 30, "1"},
    {"B0", "20220601", "Stipagrostis sp.", 10, "2"},
    {"B1", "20210601", "Poa pratensis", 40, "6"},
    {"B1", "20210601", "Stipagrostis sp.", 20, "2"},
    {"B1", "20210601", "Acacia erioloba", 10, "1"},
    {"B2", "20220601", "Tribulus terrestris", 4, "2"},
    {"B2", "20220601", "Poa annua", 4, "2"},
    {"C0", "20210601", "Poa annua", 10, "2"},
    {"D0", "20210601", "Poa annua", 50, "1"},
    {"E11", "20210601", "Poa annua", 5, "10"},
    {"E11", "20210601", "Poa pratensis", 20, "30"},
    {"E11", "20210601", "Acacia erioloba", 10, "5"},
    {"E11", "20210601", "Aloe dichotoma", 2, "3"},
    {"E11", "20210601", "Stipagrostis sp.", 10, "8"},
    {"E11", "20210601", "Tribulus terrestris", 3, "4"},
    {"E11", "20210601", "Unknown sp.", 1, "1"},
    {"R1", "20220601", "Poa annua", 10, "1"},
    {"R2", "20230601", "Tribulus terrestris", 10, "1"},
    {"X1", "20210601", "Poa annua", 10, "1"},
};

const std::vector<std::pair<const char*, const char*>> kEmptyReleves = {
    {"A1", "20220601"},
    {"B0", "20230601"},
};

void Exec(const QString& sql)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.Execute(sql);
}

long Count(const QString& table, const QString& where)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT * FROM [%1]").arg(table) + (where.isEmpty() ? QString() : " WHERE " + where));
    long n = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        ++n;
    rs.Close();
    return n;
}

void FillObservatoryFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [Observatories] ([ObservatoryID], [ObservatoryName]) VALUES ('7', 'Kleinfontein')");
    Exec("INSERT INTO [Observatories] ([ObservatoryID], [ObservatoryName]) VALUES ('12', 'Rooisand')");
    Exec("INSERT INTO [Observatories] ([ObservatoryID], [ObservatoryName]) VALUES ('100', 'Far away')");
    for (const PlotRow& p : kPlots)
        Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [KavRank], [PlotSize], "
                            "[Altitude], [Exposition], [Inclination]) VALUES ('%1', '%2', %3, %4, %5, %6, %7, %8)")
                 .arg(QLatin1String(p.plot), QLatin1String(p.observatory))
                 .arg(p.hectare)
                 .arg(p.rank)
                 .arg(p.size, 0, 'f', 2)
                 .arg(p.altitude)
                 .arg(p.exposition, 0, 'f', 2)
                 .arg(p.inclination, 0, 'f', 2));
    std::set<QString> families;
    std::set<QString> genera;
    for (const TaxonRow& t : kTaxa) {
        if (families.insert(QLatin1String(t.family)).second)
            Exec(QStringLiteral("INSERT INTO [Families] ([Family]) VALUES ('%1')").arg(QLatin1String(t.family)));
        if (genera.insert(QLatin1String(t.genus)).second)
            Exec(QStringLiteral("INSERT INTO [Genera] ([Genus], [Family]) VALUES ('%1', '%2')")
                     .arg(QLatin1String(t.genus), QLatin1String(t.family)));
        const bool leaf = *t.leafConsistency != 0;
        Exec(QStringLiteral("INSERT INTO [Taxa] ([SpeciesName], [Genus], [AuthorEpithet], [LifeForm], [Duration]%1) "
                            "VALUES ('%2', '%3', '%4', '%5', '%6'%7)")
                 .arg(leaf ? QStringLiteral(", [LeafConsistency]") : QString(), QLatin1String(t.name),
                      QLatin1String(t.genus), QLatin1String(t.author), QLatin1String(t.lifeForm),
                      QLatin1String(t.duration),
                      leaf ? QStringLiteral(", '%1'").arg(QLatin1String(t.leafConsistency)) : QString()));
    }
    std::set<QString> names;
    std::set<std::pair<QString, QString>> releves;
    auto releve = [&](const char* plot, const char* date) {
        if (releves.insert({QLatin1String(plot), QLatin1String(date)}).second)
            Exec(QStringLiteral("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('%1', '%2', "
                                "'%1.%2')")
                     .arg(QLatin1String(plot), QLatin1String(date)));
    };
    for (const SpeciesRecord& r : kSpeciesRecords) {
        if (names.insert(QLatin1String(r.name)).second)
            Exec(QStringLiteral("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('%1')").arg(QLatin1String(r.name)));
        releve(r.plot, r.date);
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Birdview], [Abundance]) "
                            "VALUES ('%1', '%2', '%3', %4, '%5')")
                 .arg(QLatin1String(r.plot), QLatin1String(r.date), QLatin1String(r.name))
                 .arg(r.cover, 0, 'f', 2)
                 .arg(QLatin1String(r.abundance)));
    }
    for (const auto& [plot, date] : kEmptyReleves)
        releve(plot, date);
}

std::vector<QStringList> TableRows(const CTableau& table, int rows, int columns)
{
    std::vector<QStringList> out;
    for (int r = -1; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << table.GetCellText(r, c);
        out.push_back(row);
    }
    return out;
}

std::vector<QStringList> FileRows(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<QStringList> rows;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            rows.push_back(Ansi::Decode(line.trimmed()).split(u';'));
    return rows;
}

void ObservatoryTest::SetUp()
{
    FillObservatoryFixture();
    Start(false);
    ASSERT_TRUE(main->SendCommand(32980));
    shelltest::Flush();
    view = dynamic_cast<CPlotsFormView*>(main->GetActiveView());
    ASSERT_NE(view, nullptr);
    host->ClearMessages();
}

std::vector<QStringList> ObservatoryTest::ShownRows() const
{
    for (CView* v : view->GetDocument()->GetViews())
        if (auto* a = dynamic_cast<CAnalyseView*>(v))
            return a->m_pTableau ? TableRows(*a->m_pTableau, a->m_nRows, a->m_nColumns) : std::vector<QStringList>{};
    return {};
}

void ObservatoryTest::BackToPlots()
{
    if (CMDIChildWnd* frame = view->GetParentFrame())
        frame->ActivateFrame();
    shelltest::Flush();
}

int ObservatoryTest::AnalyseViews() const
{
    int n = 0;
    for (CView* v : view->GetDocument()->GetViews())
        n += dynamic_cast<CAnalyseView*>(v) != nullptr;
    return n;
}

} // namespace observatorytest
