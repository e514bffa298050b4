// The taxonomic views opened as a user opens them: the program started on a fixture
// database of taxa with citations, distributions, synonyms, work names and the records
// that use those names; the scripted host answering.
#pragma once

#include "../NavigationFixture.h"
#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "framework/FormView.h"
#include "framework/UiTables.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace taxatest {

using navtest::Count;
using navtest::Exec;

// The program started on the fixture's database without a view open yet.
class StartTest : public shelltest::ShellTest {
protected:
    test::TestDatabase db{true, true};
};

// The commands of a toolbar, without its separators.
inline std::vector<int> ToolbarCommands(const CUiTables& ui)
{
    std::vector<int> commands;
    for (const CToolbarButton& b : ui.toolbar)
        if (b.command)
            commands.push_back(b.command);
    return commands;
}
// The toolbar of the taxa and synonyms forms: five buttons after help that no command serves.
inline const std::vector<int> kTaxonomicToolbar = {59648, 59651, 59650, 59649, 32807, 32812, 32810,
                                                   32808, 32809, 32962, 32910, 32885, 33238, 32912,
                                                   57667, 32995, 32996, 32997, 32998, 32999};

inline QString TextOf(const QString& sql)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql);
    const QString v = rs.IsEOF() ? QStringLiteral("<none>") : rs.GetFieldValue(0).ToText();
    rs.Close();
    return v;
}

// Two taxa, the first with two citations, two distributions and a synonym; work names of
// both, a plot with species and individuals records of the first.
inline void FillFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [Literature] ([LiteratureCode],[LiteratureText]) VALUES ('L1','Flora one')");
    Exec("INSERT INTO [Literature] ([LiteratureCode],[LiteratureText]) VALUES ('L2','Flora two')");
    Exec("INSERT INTO [Literature] ([LiteratureCode],[LiteratureText]) VALUES ('L3','O''Brien checklist')");
    for (const char* c : {"A", "B", "C"})
        Exec(QStringLiteral("INSERT INTO [Distributions] ([DistributionCode],[DistributionText]) VALUES ('%1','Area %1')")
                 .arg(QLatin1String(c)));
    for (const char* n : {"Acacia erioloba", "Poa annua"})
        Exec("INSERT INTO [WorkNames] ([SpeciesName],[PicklistSpecies]) VALUES (" + dao::QuoteText(QLatin1String(n))
             + ",True)");
    Exec("INSERT INTO [Orders] ([Order]) VALUES ('Fabales')");
    Exec("INSERT INTO [Families] ([Family],[Order]) VALUES ('Fabaceae','Fabales')");
    Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Acacia','Fabaceae')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet],[LifeForm],[Cites],[Vulnerability],"
         "[PlantHeightMean],[PlantHeightSpan],[AltitudeMean],[LeafWidthMean],[NumericOrder]) VALUES "
         "('Acacia erioloba','Acacia','erioloba','E.Mey.','Pmic','Appendix I','VU',10.5,2.5,40000,32000,-2000000)");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[LifeForm]) VALUES ('Poa annua','Poa','annua','T')");
    Exec("INSERT INTO [TaxaLiterature] ([SpeciesName],[LiteratureCode],[Pages]) VALUES ('Acacia erioloba','L1','12')");
    Exec("INSERT INTO [TaxaDistributions] ([SpeciesName],[DistributionCode]) VALUES ('Acacia erioloba','A')");
    Exec("INSERT INTO [TaxaDistributions] ([SpeciesName],[DistributionCode]) VALUES ('Acacia erioloba','C')");
    Exec("INSERT INTO [Synonyms] ([SpeciesSynonym],[Genus],[Epithet],[SpeciesValidName]) VALUES "
         "('Acacia giraffae','Acacia','giraffae','Acacia erioloba')");
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date]) VALUES ('P1','20240601')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Acacia erioloba')");
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Acacia erioloba')");
}

inline QString Shown(CFormView* view, int id)
{
    QWidget* w = view->GetDlgItem(id);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return QStringLiteral("<no control>");
}

// Types into an edit as the user does.
inline void Type(CFormView* view, int id, const QString& text)
{
    auto* e = qobject_cast<QLineEdit*>(view->GetDlgItem(id));
    ASSERT_NE(e, nullptr) << id;
    e->setText(text);
    emit e->textEdited(text);
}

// Selects an entry of a drop-down list as the user does.
inline void Select(CFormView* view, int id, const QString& text)
{
    auto* c = qobject_cast<QComboBox*>(view->GetDlgItem(id));
    ASSERT_NE(c, nullptr) << id;
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

template <class Form>
Form* OpenView(CMainFrame* main, int command)
{
    if (!main->SendCommand(command))
        return nullptr;
    shelltest::Flush();
    CView* active = main->GetActiveView();
    if (!active || !active->GetDocument())
        return nullptr;
    for (CView* v : active->GetDocument()->GetViews())
        if (auto* f = dynamic_cast<Form*>(v)) {
            f->GetParentFrame()->SetActiveView(f, true);
            return f;
        }
    return nullptr;
}

} // namespace taxatest
