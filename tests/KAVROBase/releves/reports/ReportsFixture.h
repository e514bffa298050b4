// The relevé form opened on a small data set of nested plots: observatories S9, S10 and
// S100, a hectare of S10 with plots of 100, 1000 and 10000 square metres, a plot of S9
// and one of S100 whose length puts it outside every class; a few taxa of two families
// with their orders, classes and durations.
#pragma once

#include "../RelevesFormFixture.h"

#include "releves/reports/ReleveReports.h"

#include "dialogs/DialogInfo.h"

#include "support/TempDir.h"

#include <QFile>

namespace reportstest {

using relevestest::TextOf;
using navtest::Exec;

// Columns and values go into the statement as they stand, so callers quote text values themselves.
// The single arg() call with three strings replaces all the places in one pass; a "%1" inside a
// value is not replaced again.
inline void Insert(const QString& table, const QString& columns, const QString& values)
{
    Exec(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, columns, values));
}

// The date is the same for each plot, 20100601. Extra columns and their values are two lists that
// must match in number and order, and both begin with a comma because they are glued to the end of
// the fixed ones.
inline void Plot(const char* number, const char* observatory, int hectare, int rank, double size, double length,
                 const char* extra = "", const char* extraValues = "")
{
    // Numbers pass through arg(double), which writes at most six significant digits: 100.05
    // arrives whole, a longer fraction would be rounded. Values needing more digits go into
    // extraValues as text, which is appended after the replacement and stays untouched.
    Insert("Plots", QStringLiteral("[PlotNumber],[Date],[KavObs],[KavHa],[KavRank],[PlotSize],[PlotLength]") + extra,
           QStringLiteral("'%1','20100601','%2',%3,%4,%5,%6").arg(number, observatory).arg(hectare).arg(rank).arg(size).arg(length)
               + extraValues);
}

// Plot and date link a relevé to its species rows, while the structure rows are linked by the
// number. Both must therefore match what the later inserts name.
inline void Releve(const char* plot, const char* date, const char* number)
{
    Insert("Releves", "[PlotNumber],[Date],[ReleveNumber]", QStringLiteral("'%1','%2','%3'").arg(plot, date, number));
}

// The name is quoted by QuoteText and may hold an apostrophe; the abundance is put between plain
// quotes and may not. Without an abundance the field holds an empty string, not NULL.
inline void Species(const char* plot, const char* date, const char* name, double cover, const char* abundance = "")
{
    Insert("Species", "[PlotNumber],[Date],[SpeciesName],[Birdview],[Abundance]",
           QStringLiteral("'%1','%2',%3,%4,'%5'").arg(plot, date, dao::QuoteText(QString::fromUtf8(name))).arg(cover).arg(abundance));
}

// Parent rows are written before the rows that name them: observatories before plots, orders
// before families and genera, plots before relevés and species. Keep that order when adding data.
inline void FillReportsFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    // Sorted as text these run S10, S100, S9, sorted by number S9, S10, S100, so the data tells
    // the two orders apart. The relevé numbers R9 and R10 do the same.
    for (const char* o : {"'S9','Nine'", "'S10','Ten'", "'S100','Hundred'"})
        Insert("Observatories", "[ObservatoryID],[ObservatoryName]", QString::fromLatin1(o));
    Insert("Orders", "[Order],[Class]", "'Poales','Liliopsida'");
    Insert("Families", "[Family],[Order]", "'Poaceae','Poales'");
    Insert("Families", "[Family],[Order]", "'Cyperaceae','Poales'");
    Insert("Genera", "[Genus],[Family]", "'Poa','Poaceae'");
    Insert("Genera", "[Genus],[Family]", "'Carex','Cyperaceae'");
    Insert("Taxa", "[SpeciesName],[Genus],[AuthorEpithet],[Duration]", "'Poa annua','Poa','L.','annual'");
    Insert("Taxa", "[SpeciesName],[Genus],[AuthorEpithet],[Duration]", "'Poa alpina','Poa','L.','ann. or per.'");
    Insert("Taxa", "[SpeciesName],[Genus],[AuthorEpithet],[Duration]", "'Carex nigra','Carex','','unknown'");
    // "Ignota x" is a work name without a row in Taxa or a genus in Genera, so no family, order or
    // duration can be found for it.
    for (const char* n : {"Poa annua", "Poa alpina", "Carex nigra", "Ignota x"})
        Insert("WorkNames", "[SpeciesName]", dao::QuoteText(QString::fromLatin1(n)));
    // The longitude has eight decimals and is given as text for that reason; as a double argument
    // it would be cut to -100.123.
    Plot("A1", "S10", 3, 1, 100, 10, ",[Biome],[LatiDecimalDegreeCenterPoint],[LongDecimalDegreeCenterPoint],[Altitude]",
         ",'Savanna',-22.5,-100.12345678,400");
    // A1, A2 and A3 share observatory, hectare and rank and differ in size and length, which makes
    // them the nested plots of one place.
    Plot("A2", "S10", 3, 1, 1000, 20);
    Plot("A3", "S10", 3, 1, 10000, 100);
    Plot("B1", "S9", 10, 2, 100.05, 10.05);
    Plot("C1", "S100", 1, 1, 100, 10.1);
    Releve("A1", "20100601", "R1");
    Releve("A2", "20100601", "R2");
    Releve("A3", "20100601", "R3");
    // The second visit to A1: from here on the plot number alone no longer identifies a relevé,
    // and the date is needed as well.
    Releve("A1", "20120601", "R4");
    Releve("B1", "20100601", "R10");
    Releve("C1", "20100601", "R9");
    // The covers of R1 add up to 40 + 20 + 10 + 0 = 70, while its stored total cover below is 85,
    // so a result shows which of the two it was taken from.
    Species("A1", "20100601", "Poa annua", 40, "5");
    Species("A1", "20100601", "Poa alpina", 20, "r");
    Species("A1", "20100601", "Carex nigra", 10, "2.7");
    Species("A1", "20100601", "Ignota x", 0);
    Species("A2", "20100601", "Poa annua", 30);
    Species("A2", "20100601", "Poa alpina", 30);
    Species("A2", "20100601", "Carex nigra", 5);
    Species("A2", "20100601", "Ignota x", 5);
    // R2 holds repeated names: "Ignota x" with 5 and -5 sums to 0, "Poa annua" with 30 and 1 to
    // 31. The sum of all six rows is 66.
    Species("A2", "20100601", "Ignota x", -5);
    Species("A2", "20100601", "Poa annua", 1);
    Species("A3", "20100601", "Poa annua", 1);
    Species("A1", "20120601", "Poa annua", 55.5);
    Species("B1", "20100601", "Carex nigra", 12.5);
    Species("C1", "20100601", "Carex nigra", 1);
    Insert("ReleveStructure", "[ReleveNumber],[VegetationClass],[LayerCode],[Value]", "'R1','Total Cover','Birdview','85'");
    Insert("ReleveStructure", "[ReleveNumber],[VegetationClass],[LayerCode],[Value]", "'R1','Total Cover','00000050','10'");
    Insert("ReleveStructure", "[ReleveNumber],[VegetationClass],[LayerCode],[Value]", "'R1','Total Cover','02000500','20'");
    Insert("ReleveStructure", "[ReleveNumber],[VegetationClass],[LayerCode],[Value]", "'R1','Total Cover','MaxHght','12.346'");
    // Above 0, yet 0.00 when written with two decimals.
    Insert("ReleveStructure", "[ReleveNumber],[VegetationClass],[LayerCode],[Value]", "'R2','Total Cover','Birdview','0.004'");
}

class ReportsTest : public shelltest::ShellTest {
protected:
    // The data is written before Start, so the shell and the form open on filled tables. A failed
    // ASSERT here ends SetUp, and the test body is then not run, so tests may use the view without
    // checking it.
    void SetUp() override
    {
        FillReportsFixture();
        Start(false);
        ASSERT_TRUE(main->SendCommand(33157));
        shelltest::Flush();
        view = dynamic_cast<CRelevesFormView*>(main->GetActiveView());
        ASSERT_NE(view, nullptr);
        // Messages from opening the form are dropped, so that a test sees just those of its own
        // commands.
        host->ClearMessages();
    }
    // The relevés of the filter, in [ID] order.
    void Filter(const QString& filter)
    {
        // Setting filter and sort changes nothing by itself; Requery applies them to the record
        // set, and RefreshView then brings the form up to date.
        view->RelevesSet()->m_strFilter = filter;
        view->RelevesSet()->m_strSort = QStringLiteral("[ID]");
        view->RelevesSet()->Requery();
        view->RefreshView(0);
    }
    // An information dialog answered OK with its Preview box and check boxes set.
    void AnswerInfo(bool preview, int one = 0, int two = 0)
    {
        // The handler runs later, when a command opens the dialog and this method has already
        // returned. It must therefore capture its values by copy.
        host->ExpectDialog("CDialogInfo", [=](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogInfo&>(d);
            dlg.m_bPreview = preview;
            dlg.m_bCheckOne = one;
            dlg.m_bCheckTwo = two;
            return ui::Answer::Ok;
        });
    }
    // Runs the command without preview into a file of the temporary folder; its bytes.
    QByteArray RunToFile(int command, int one = 0, int two = 0)
    {
        // The name depends on the command alone, so a second run of a command uses the same file.
        // The old one is removed first; otherwise its bytes could pass for the new result.
        const QString out = dir.File(QString::number(command) + ".txt");
        QFile::remove(out);
        // The answer and the file name are queued before the command is sent, since it asks for
        // both while it runs.
        AnswerInfo(false, one, two);
        host->QueueFile(out);
        // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(main->SendCommand(command));
        shelltest::Flush();
        EXPECT_EQ(host->LastText(), "Done");
        return test::TempDir::Read(out);
    }
    // The rows of the view's result table from row -1, cells joined by '|'.
    QStringList Rows(int rows, int columns) const
    {
        // The result has one string more than the rows asked for: Rows(2, 3) gives the rows -1, 0
        // and 1, each with three cells.
        QStringList out;
        for (int r = -1; r < rows; ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << view->KitTableau().GetCellText(r, c);
            out << cells.join(u'|');
        }
        return out;
    }

    test::TestDatabase db;
    test::TempDir dir;
    CRelevesFormView* view = nullptr;
};

} // namespace reportstest
