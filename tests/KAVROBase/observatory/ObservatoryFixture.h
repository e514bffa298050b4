// The observatory analyses run as the user runs them: the program started on a fixture
// observatory, the plots form opened from the main frame, the scripted host answering.
//
// Observatory "7" ("Kleinfontein") covers 3 x 3 hectares (0, 1, 2, 10, 11, 12, 20, 21,
// 22) with ranks 1 to 9 in that order. Every hectare has a plot of 100 m² ("A<ha>");
// hectares 0, 1 and 2 also one of 1000 m² ("B<ha>"); hectare 0 one of 10 m² ("C0") and
// one of 1 m² ("D0"); hectare 11 one of 10,000 m² ("E11"). Relevés and species records
// fall in 2021, 2022 and 2023 (kSpeciesRecords). Observatory "12" ("Rooisand") has a
// plot of 100.05 m² and one of 100 m², observatory "100" one of 1000 m².
#pragma once

#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "plots/PlotsFormView.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

// Readable texts in the failure reports.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace observatorytest {

// The explanation a control file that is not plain ANSI text gets.
inline const QString kAnsiExplanation = QStringLiteral(
    "KAVROBase expects the filter file in ANSI-Format.\n"
    "The current filter file probably contains UNICODE characters.\n"
    "Please save your file in ANSI-Format.\n"
    "For instance: The Microsoft Notepad-Editor will do this\n"
    "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
    "the printer dialog.\n");

// One species record of the fixture.
struct SpeciesRecord {
    const char* plot;
    const char* date;
    const char* name;
    double cover;
    const char* abundance;
};
// One taxon: name, genus, family, life form, duration, author, leaf consistency.
struct TaxonRow {
    const char* name;
    const char* genus;
    const char* family;
    const char* lifeForm;
    const char* duration;
    const char* author;
    const char* leafConsistency;
};
// One plot: number, observatory, hectare, rank, size, altitude, exposition, inclination.
struct PlotRow {
    const char* plot;
    const char* observatory;
    int hectare;
    int rank;
    double size;
    int altitude;
    double exposition;
    double inclination;
};

extern const std::vector<PlotRow> kPlots;
extern const std::vector<TaxonRow> kTaxa;
extern const std::vector<SpeciesRecord> kSpeciesRecords;
// Plot and date of relevés without species records.
extern const std::vector<std::pair<const char*, const char*>> kEmptyReleves;

// Writes the fixture into the current database.
void FillObservatoryFixture();

void Exec(const QString& sql);
long Count(const QString& table, const QString& where = QString());

// The cells of a result table, rows -1 .. rows-1: one list of texts per row.
std::vector<QStringList> TableRows(const CTableau& table, int rows, int columns);
// The ';' cells of the lines of a written file.
std::vector<QStringList> FileRows(const QString& path);

class ObservatoryTest : public shelltest::ShellTest {
protected:
    void SetUp() override;

    // The analysis view's copy of the last result, rows -1 .. rows-1 (empty when none).
    std::vector<QStringList> ShownRows() const;
    int AnalyseViews() const;
    // Makes the plots form the active view again (a result activates the analysis view).
    void BackToPlots();
    bool Enabled(int command) { return main->CommandState(command).m_bEnabled; }

    test::TestDatabase db;
    CPlotsFormView* view = nullptr;
};

} // namespace observatorytest
