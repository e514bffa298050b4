// A database without relations, the scripted host and a temporary profile, with small
// helpers to put plots, species records, taxa and relevés into it.
#pragma once

#include "analyse/statistics/CellMap.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "testdb/TestDatabase.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace stats_test {

class StatisticsTest : public ::testing::Test {
protected:
    StatisticsTest() : m_file(true, false) { m_db.Open(m_file.Path()); }

    void Exec(const QString& sql) { m_db.Execute(sql); }

    void Plot(const QString& number, const QString& observatory, int hectare, int rank, double size)
    {
        Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber],[KavObs],[KavHa],[KavRank],[PlotSize]) "
                            "VALUES (%1,%2,%3,%4,%5)")
                 .arg(dao::QuoteText(number), dao::QuoteText(observatory))
                 .arg(hectare)
                 .arg(rank)
                 .arg(size, 0, 'g', 17));
    }
    void Record(const QString& plot, const QString& date, const QString& name, double cover = 0.0,
                const QString& abundance = QString())
    {
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview],[Abundance]) "
                            "VALUES (%1,%2,%3,%4,%5)")
                 .arg(dao::QuoteText(plot), dao::QuoteText(date), dao::QuoteText(name))
                 .arg(cover, 0, 'g', 17)
                 .arg(dao::QuoteText(abundance)));
    }
    void Taxon(const QString& name, const QString& author = QStringLiteral("L."),
               const QString& lifeForm = QString(), const QString& duration = QString(),
               const QString& leaf = QString(), const QString& shoot = QString())
    {
        QStringList columns{"[SpeciesName]", "[Genus]"};
        QStringList values{dao::QuoteText(name), dao::QuoteText(name.section(u' ', 0, 0))};
        auto add = [&](const char* column, const QString& value) {
            if (!value.isEmpty()) {
                columns << QString::fromLatin1(column);
                values << dao::QuoteText(value);
            }
        };
        add("[Epithet]", name.section(u' ', 1, 1));
        add("[AuthorEpithet]", author);
        add("[LifeForm]", lifeForm);
        add("[Duration]", duration);
        add("[LeafConsistency]", leaf);
        add("[ShootConsistency]", shoot);
        Exec(QStringLiteral("INSERT INTO [Taxa] (") + columns.join(u',') + QStringLiteral(") VALUES (")
             + values.join(u',') + u')');
    }
    void Releve(const QString& number, const QString& plot, const QString& date)
    {
        Exec(QStringLiteral("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES (%1,%2,%3)")
                 .arg(dao::QuoteText(number), dao::QuoteText(plot), dao::QuoteText(date)));
    }
    void Observatory(const QString& id, const QString& name)
    {
        Exec(QStringLiteral("INSERT INTO [Observatories] ([ObservatoryID],[ObservatoryName]) VALUES (%1,%2)")
                 .arg(dao::QuoteText(id), dao::QuoteText(name)));
    }

    // One row of the cell map from column 0 to last, as texts.
    static QStringList Row(const CellMap& cells, int row, int last)
    {
        QStringList texts;
        for (int c = 0; c <= last; ++c)
            texts << cells.Text(row, c);
        return texts;
    }

    QStringList Texts() { return m_host->Texts(); }

    test::TestDatabase m_file;
    test::ScopedScriptedHost m_host;
    test::ScopedTestProfile m_profile;
    dao::Database m_db;
};

} // namespace stats_test
