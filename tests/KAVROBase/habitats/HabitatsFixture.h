// The habitats and land-uses views opened as a user opens them: the program started on a
// fixture database, the view's command of the main frame (form and list side by side),
// the scripted host answering.
#pragma once

#include "../NavigationFixture.h"
#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "habitats/FieldListView.h"
#include "habitats/HabitatsFormView.h"
#include "habitats/LandUsesFormView.h"

#include "framework/CmdTarget.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QLineEdit>

namespace habitatstest {

using navtest::Count;
using navtest::Exec;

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

// Three plots (one with a quote), relevés of two, two records in each of [Habitats],
// [LandUses] and [Individuals], with values beyond what the forms show.
inline void FillFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('X')");
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('Y')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[Date],[KavObs]) VALUES ('A12345.1','20240601','X')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[Date],[KavObs]) VALUES ('P2','20240602','Y')");
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('O''Brien')");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber],[ResponsiblePerson],[Fieldbook]) VALUES "
         "('A12345.1','20240601','R1','unknown','unknown')");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P2','20240602','R2')");
    Exec("INSERT INTO [Habitats] ([PlotNumber],[Date],[FineClayHoriba],[Chloride],[Gravel],[NumericOrder],"
         "[TextureClassByHoriba]) VALUES ('A12345.1','20240601',12.3456,1.23456,150,-2000000,'Lts')");
    Exec("INSERT INTO [Habitats] ([PlotNumber],[Date],[TextureClassByHoriba],[WindErosion]) "
         "VALUES ('P2','20240602','Xx','slight')");
    Exec("INSERT INTO [LandUses] ([PlotNumber],[Date],[GrazingEffects],[CattlePresence],[NumericOrder]) "
         "VALUES ('A12345.1','20240601','very heavy','x',-2000000)");
    Exec("INSERT INTO [LandUses] ([PlotNumber],[Date],[GrazingEffects]) VALUES ('P2','20240602','slight')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName],[PicklistSpecies]) VALUES ('Abies alba',True)");
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber],"
         "[NumericOrder]) VALUES ('A12345.1','20240601','Abies alba',1,1,1,-2000000)");
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber]) "
         "VALUES ('P2','20240602','Abies alba',2,1,1)");
}

// Opens the view of the command (32874 habitats, 32878 land uses, 33100 individuals) with
// its list.
class FieldViewTest : public shelltest::ShellTest {
protected:
    explicit FieldViewTest(bool relations = true) : db(true, relations) {}
    void Open(int command, bool fill = true)
    {
        if (fill)
            FillFixture();
        const char* sort = command == 32874 ? "SortCHabitatsSet"
                           : command == 32878 ? "SortCLandUsesSet"
                                              : "SortCIndividualsSet";
        Profile(CKAVROBaseApp::kProgramName).WriteString("SortCriterion", sort, "[PlotNumber],[Date]");
        Start(false);
        ASSERT_TRUE(main->SendCommand(command));
        shelltest::Flush();
        for (CView* v : ActiveView()->GetDocument()->GetViews()) {
            if (auto* f = dynamic_cast<CFieldFormView*>(v))
                view = f;
            if (auto* l = dynamic_cast<CFieldListView*>(v))
                list = l;
        }
        ASSERT_NE(view, nullptr);
        view->GetParentFrame()->SetActiveView(view, true);
        host->ClearMessages();
    }
    QString Shown(int id) const
    {
        QWidget* w = view->GetDlgItem(id);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        return QStringLiteral("<no control>");
    }
    void Type(int id, const QString& text)
    {
        auto* e = qobject_cast<QLineEdit*>(view->GetDlgItem(id));
        ASSERT_NE(e, nullptr) << id;
        e->setEnabled(true);
        e->setText(text);
        emit e->textEdited(text);
    }
    void Pick(int id, const QString& text)
    {
        QComboBox* c = view->Combo(id);
        ASSERT_NE(c, nullptr) << id;
        c->setCurrentIndex(c->findText(text));
    }
    void GoTo(const QString& plot)
    {
        dao::Recordset& set = *view->KitSet();
        ASSERT_TRUE(set.FindFirst("[PlotNumber]=" + dao::QuoteText(plot))) << plot.toStdString();
        view->GoToBookmark(set.GetBookmark());
    }
    // The plot-number edit enabled and focused in its shown frame, as after a double click.
    QWidget* FocusPlotNumber()
    {
        view->GetParentFrame()->show();
        QWidget* plot = view->GetDlgItem(CFieldFormView::IDC_PLOT_NUMBER);
        plot->setEnabled(true);
        plot->window()->activateWindow();
        plot->setFocus();
        return plot;
    }
    bool Enabled(int command) { return main->CommandState(command).m_bEnabled; }
    void Run(int command) { ASSERT_TRUE(main->SendCommand(command)) << command; }

    test::TestDatabase db;
    CFieldFormView* view = nullptr;
    CFieldListView* list = nullptr;
};

} // namespace habitatstest
