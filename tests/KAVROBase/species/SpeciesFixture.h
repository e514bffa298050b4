// The species views opened as a user opens them: the program started on a fixture
// database, the Species command of the main frame (form and list side by side), the
// scripted host answering.
#pragma once

#include "../NavigationFixture.h"
#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "species/SpeciesFormView.h"
#include "species/SpeciesListView.h"

#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QLineEdit>

namespace speciestest {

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

inline void AddSpecies(const QString& plot, const QString& date, const QString& name, const QString& extra = QString(),
                       const QString& values = QString())
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) SELECT " + dao::QuoteText(name)
         + " WHERE NOT EXISTS (SELECT 1 FROM [WorkNames] WHERE [SpeciesName]=" + dao::QuoteText(name) + ")");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[FieldName]" + extra + ") VALUES ("
         + dao::QuoteText(plot) + "," + dao::QuoteText(date) + "," + dao::QuoteText(name) + "," + dao::QuoteText(name)
         + values + ")");
}

// Two plots with relevés, work names (one with a quote) and six species records.
inline void FillFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('Ann')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[LatiDecimalDegreeCenterPoint],[LongDecimalDegreeCenterPoint]) "
         "VALUES ('P1', 10.5, 20.5)");
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P2')");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber],[ResponsiblePerson]) VALUES "
         "('P1','20240601','R1','Ann')");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P2','20240601','R2')");
    for (const char* n : {"Acacia erioloba", "Poa annua", "Poa bulbosa", "Poa pratensis", "Stipa capensis",
                          "O'Hara grass", "Zygophyllum simplex"})
        Exec("INSERT INTO [WorkNames] ([SpeciesName],[PicklistSpecies]) VALUES (" + dao::QuoteText(QString::fromLatin1(n))
             + ",True)");
    AddSpecies("P1", "20240601", "Acacia erioloba", ",[Latitude],[Longitude]", ",1,2");
    AddSpecies("P1", "20240601", "Poa annua");
    AddSpecies("P1", "20240601", "Stipa capensis");
    AddSpecies("P2", "20240601", "Poa bulbosa");
    AddSpecies("P2", "20240601", "Poa pratensis");
    AddSpecies("P2", "20240601", "Zygophyllum simplex");
}

class SpeciesTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        FillFixture();
        Profile(CKAVROBaseApp::kProgramName).WriteString("SortCriterion", "SortCSpeciesSet",
                                                        "[PlotNumber],[Date],[SpeciesName]");
        Start(false);
        ASSERT_TRUE(main->SendCommand(32790));
        shelltest::Flush();
        for (CView* v : ActiveView()->GetDocument()->GetViews()) {
            if (auto* f = dynamic_cast<CSpeciesFormView*>(v))
                view = f;
            if (auto* l = dynamic_cast<CSpeciesListView*>(v))
                list = l;
        }
        ASSERT_NE(view, nullptr);
        // The commands go to the form, as after a click into it.
        view->GetParentFrame()->SetActiveView(view, true);
        host->ClearMessages();
    }

    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(view->GetDlgItem(id)); }
    QString Shown(int id) const
    {
        QWidget* w = view->GetDlgItem(id);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        return QStringLiteral("<no control>");
    }
    // Types a text into an edit field as the user does.
    void Type(int id, const QString& text)
    {
        QLineEdit* e = Edit(id);
        ASSERT_NE(e, nullptr) << id;
        e->setEnabled(true);
        e->setText(text);
        emit e->textEdited(text);
    }
    void GoTo(const QString& name)
    {
        CSpeciesSet& set = *view->SpeciesSet();
        ASSERT_TRUE(set.FindFirst("[SpeciesName]=" + dao::QuoteText(name))) << name.toStdString();
        view->ShowRecordAtBookmark(set.GetBookmark());
    }
    bool Enabled(int command) { return main->CommandState(command).m_bEnabled; }

    test::TestDatabase db;
    CSpeciesFormView* view = nullptr;
    CSpeciesListView* list = nullptr;
};

} // namespace speciestest
