// The plots form opened as a user opens it: the program started on a fixture database,
// the Plots (form) command of the main frame, the scripted host answering.
#pragma once

#include "../ShellFixture.h"
#include "../NavigationFixture.h"
#include "testdb/TestDatabase.h"

#include "plots/PlotsFormView.h"

#include "framework/DataExchange.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace plotstest {

using navtest::Count;
using navtest::Exec;

// Stand-ins of other views, for the hints they send; the names are those of the views.
class CSpeciesFormView : public CView {
    Q_OBJECT
};
class CPlotsListView : public shelltest::StubView {
    Q_OBJECT
public:
    bool inputMode = false;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override
    {
        if (pHint)
            inputMode = pHint->m_bInputMode;
        StubView::OnUpdate(sender, hint, pHint);
    }
};

inline double Real(const QString& sql)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql);
    const double v = rs.IsEOF() ? -12345.0 : rs.GetFieldValue(0).ToDouble();
    rs.Close();
    return v;
}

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

// The fixture rows: terms (one with a quote), an observatory, three plots, relevés and
// species records of P1.
inline void FillFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [Countries] ([Country]) VALUES ('Namibia')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa')");
    Exec("INSERT INTO [Fieldbooks] ([Fieldbook]) VALUES ('FB1')");
    Exec("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('Ann')");
    Exec("INSERT INTO [Landscapes] ([EnglishTerm], [ShortDescription]) VALUES ('Farmer''s field', 'A field of a farm')");
    Exec("INSERT INTO [Landscapes] ([EnglishTerm]) SELECT 'unknown' WHERE NOT EXISTS "
         "(SELECT 1 FROM [Landscapes] WHERE [EnglishTerm]='unknown')");
    Exec("UPDATE [Landscapes] SET [ShortDescription]='not known' WHERE [EnglishTerm]='unknown'");
    Exec("INSERT INTO [LndscpElements] ([Geomorphology], [EnglishTerm], [ShortDescription], [Topic], [Height], [Width], [Depth], [Diameter]) "
         "VALUES ('Sand', 'Dune', 'A hill of sand', 'Elements related to airborne sand', -1, -1, 0, 0)");
    Exec("INSERT INTO [Observatories] ([ObservatoryID], [ObservatoryName]) VALUES ('S45', 'Gobabeb')");
    Exec("INSERT INTO [Plots] ([PlotNumber], [Date], [Country], [KavObs], [Landscape], [LndscpEl_ETerm], "
         "[LatiDecimalDegreeCenterPoint], [LongDecimalDegreeCenterPoint], [LatiDecimalDegreeCornerPoint], "
         "[LongDecimalDegreeCornerPoint], [Altitude], [Exposition], [Inclination], [PlotSize], [PlotLength], "
         "[NumericOrder], [SOTERUnitID], [SlopeShape], [SlopePosition]) VALUES ('P1', '20240601', 'Namibia', 'S45', "
         "'Farmer''s field', 'Dune', 10.1, -0.5, -23.123456789, 15.000001389, 1800, 337.5, 95, 1000, 50, 1234567, -5, "
         "'convex linear', 'Summit')");
    Exec("INSERT INTO [Plots] ([PlotNumber], [Altitude], [Exposition], [Inclination]) VALUES ('P2', 50, -1, -1)");
    // A mark that is none of the list's, as files of older versions hold them.
    Exec("INSERT INTO [Plots] ([PlotNumber], [MarkCode]) VALUES ('P4', 'rope')");
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P3')");
    for (const char* date : {"20240601", "20250601", "20260601"})
        Exec(QStringLiteral("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber], [ResponsiblePerson], "
                            "[Fieldbook]) VALUES ('P1', '%1', 'R%1', 'Ann', 'FB1')").arg(QLatin1String(date)));
}

class PlotsFormTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        FillFixture();
        Start(false);
        ASSERT_TRUE(main->SendCommand(32980));
        shelltest::Flush();
        view = dynamic_cast<CPlotsFormView*>(main->GetActiveView());
        ASSERT_NE(view, nullptr);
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
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            return m->toPlainText();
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
    // Types and leaves the field.
    bool TypeAndLeave(int id, const QString& text)
    {
        Type(id, text);
        return view->OnKillFocus(id);
    }
    void Pick(int id, const QString& text)
    {
        auto* c = view->Combo(id);
        ASSERT_NE(c, nullptr) << id;
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void GoTo(const QString& plot)
    {
        CZelle hint;
        hint.m_strPlotNumber = plot;
        view->PositionOnPlotNumber(hint);
    }
    bool Enabled(int command) { return main->CommandState(command).m_bEnabled; }

    test::TestDatabase db;
    CPlotsFormView* view = nullptr;
};

} // namespace plotstest
