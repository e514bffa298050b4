// The lower-plants and animals views opened as a user opens them: the program started on a
// fixture database, the Lower plants or Animals command of the main frame (form and list
// side by side), the scripted host answering.
#pragma once

#include "../NavigationFixture.h"
#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "lowerplants/AnimalsFormView.h"
#include "lowerplants/LowerPlantsFormView.h"

#include "dao/Database.h"
#include "platform/Profile.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"

#include <QLineEdit>

namespace singledatetest {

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

// Two plots with relevés, work names of both pick lists, three records in each table.
inline void FillFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1','Dune')");
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P2')");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P1','20240601','R1')");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P2','20240601','R2')");
    for (const char* n : {"Bryum argenteum", "Bryum capillare", "Cladonia arbuscula", "Parmelia sulcata"})
        Exec("INSERT INTO [WorkNames] ([SpeciesName],[Part_1],[Part_2],[PicklistLowerPlants],[PicklistAnimals]) "
             "VALUES (" + dao::QuoteText(QString::fromLatin1(n)) + ","
             + dao::QuoteText(QString::fromLatin1(n).section(u' ', 0, 0)) + ","
             + dao::QuoteText(QString::fromLatin1(n).section(u' ', 1, 1)) + ",True,True)");
    for (const char* table : {"LowerPlants", "Animals"}) {
        const QString t = QString::fromLatin1(table);
        for (const char* n : {"Bryum argenteum", "Cladonia arbuscula"})
            Exec("INSERT INTO [" + t + "] ([PlotNumber],[Date],[SpeciesName],[FieldName]) VALUES ('P1','20240601',"
                 + dao::QuoteText(QString::fromLatin1(n)) + ",'fn')");
        Exec("INSERT INTO [" + t + "] ([PlotNumber],[Date],[SpeciesName],[FieldName]) VALUES "
             "('P2','20240601','Parmelia sulcata','fn')");
    }
}

class SingleDateTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        FillFixture();
        for (const char* c : {"SortCLowerPlantsSet", "SortCAnimalsSet"})
            Profile(CKAVROBaseApp::kProgramName).WriteString("SortCriterion", c, "[PlotNumber],[Date],[SpeciesName]");
        Start(false);
        host->ClearMessages();
    }

    // Opens the table's views by the main frame's command (form and list side by side).
    void Open(int command)
    {
        ASSERT_TRUE(main->SendCommand(command));
        shelltest::Flush();
        view = nullptr;
        list = nullptr;
        for (CView* v : ActiveView()->GetDocument()->GetViews()) {
            const bool lower = command == 33691;
            if (auto* f = dynamic_cast<CSingleDateFormView*>(v); f && f->Row().hasCover == lower)
                view = f;
            if (auto* l = dynamic_cast<CSingleDateListView*>(v); l && v->inherits(lower ? "CLowerPlantsListView"
                                                                                          : "CAnimalsListView"))
                list = l;
        }
        ASSERT_NE(view, nullptr);
        view->GetParentFrame()->SetActiveView(view, true);
        host->ClearMessages();
    }

    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(view->GetDlgItem(id)); }
    QString Shown(int id) const
    {
        QLineEdit* e = Edit(id);
        return e ? e->text() : QStringLiteral("<no control>");
    }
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
        dao::Recordset& set = *view->Set();
        ASSERT_TRUE(set.FindFirst("[SpeciesName]=" + dao::QuoteText(name))) << name.toStdString();
        view->GoToBookmark(set.GetBookmark());
    }
    QString Table() const { return QString::fromLatin1(view->Row().table).mid(1).chopped(1); }
    bool Enabled(int command) { return main->CommandState(command).m_bEnabled; }

    test::TestDatabase db;
    CSingleDateFormView* view = nullptr;
    CSingleDateListView* list = nullptr;
};

} // namespace singledatetest
