// The relevé form opened as a user opens it: the program started on a fixture database,
// the Releves (form) command of the main frame, the scripted host answering.
#pragma once

#include "../NavigationFixture.h"
#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "releves/RelevesFormView.h"

#include "dialogs/DialogReleveCopy.h"
#include "services/StammDatenFunktionen.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <sqlite3.h>

namespace relevestest {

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

// Every row of a table as one text, in [ID] order: what a failed command must not change.
inline QString Dump(const QString& table)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, "SELECT * FROM [" + table + "] ORDER BY [ID]");
    QString out;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        for (int i = 0; i < rs.GetFieldCount(); ++i)
            out += rs.GetFieldValue(i).ToText() + u'|';
        out += u'\n';
    }
    rs.Close();
    return out;
}

// A trigger of the test's own: SQLite refuses the statement that matches.
inline void AddRefusingTrigger(const QString& sql)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db.Handle(), sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
}

// Plots P1, P2; relevés P1/20240601 (structure, three species records, of which two of
// one name, a lower plant and an animal), P1/20250601 and P2/20240601.
inline void FillFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    for (const char* name : {"Poa annua", "Carex d'Urville", "Bryum", "Lepus", "Festuca"})
        Exec(QStringLiteral("INSERT INTO [WorkNames] ([SpeciesName]) VALUES (%1)").arg(dao::QuoteText(QString::fromUtf8(name))));
    Exec("INSERT INTO [Taxa] ([SpeciesName], [AuthorEpithet]) VALUES ('Poa annua', 'L.')");
    Exec("INSERT INTO [Plots] ([PlotNumber], [Date], [Locality], [PlotSize], [Altitude]) VALUES ('P1', '20240601', 'Gobabeb', 100, 400)");
    Exec("INSERT INTO [Plots] ([PlotNumber], [Date]) VALUES ('P2', '20240601')");
    for (const char* r : {"'P1', '20240601', 'P1.20240601'", "'P1', '20250601', 'P1.20250601'",
                          "'P2', '20240601', 'P2.20240601'"})
        Exec(QStringLiteral("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber], [Notes]) VALUES (%1, 'n')")
                 .arg(QLatin1String(r)));
    for (const char* s : {"'Total Cover', 'Birdview', '85'", "'Total Cover', '00000050', '-'",
                          "'trees', '20009999', '12.5'", "'Free text', 'Birdview', 'sparse'",
                          "'Mosses', 'Birdview', '5'", "'Herbaceous', 'Birdview', ''"})
        Exec(QStringLiteral("INSERT INTO [ReleveStructure] ([ReleveNumber], [VegetationClass], [LayerCode], [Value]) "
                            "VALUES ('P1.20240601', %1)").arg(QLatin1String(s)));
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [FieldName], [Birdview], [Abundance], "
         "[CollectionNumber]) VALUES ('P1', '20240601', 'Poa annua', 'grass 1', 10, '3', 'C1')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [FieldName], [Birdview], [00000005], [00050015], "
         "[Abundance]) VALUES ('P1', '20240601', 'Poa annua', 'grass 2', 20, 0.1, -0.1, '2')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Birdview], [Abundance]) "
         "VALUES ('P1', '20240601', 'Carex d''Urville', 0, '')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Birdview]) VALUES ('P1', '20250601', 'Festuca', 4)");
    Exec("INSERT INTO [LowerPlants] ([PlotNumber], [Date], [SpeciesName], [CoverTotal], [Abundance]) "
         "VALUES ('P1', '20240601', 'Bryum', 1.5, '7')");
    Exec("INSERT INTO [Animals] ([PlotNumber], [Date], [SpeciesName], [Abundance]) VALUES ('P1', '20240601', 'Lepus', '1')");
}

class RelevesFormTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        FillFixture();
        Start(false);
        ASSERT_TRUE(main->SendCommand(33157));
        shelltest::Flush();
        view = dynamic_cast<CRelevesFormView*>(main->GetActiveView());
        ASSERT_NE(view, nullptr);
        host->ClearMessages();
    }

    // Shows the relevé of a plot number and date.
    void GoTo(const QString& plot, const QString& date)
    {
        CRelevesSet* set = view->RelevesSet();
        ASSERT_TRUE(set->FindFirst("[PlotNumber]='" + plot + "' AND [Date]='" + date + "'"));
        view->RefreshView(0);
    }
    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(view->GetDlgItem(id)); }
    // Types a text into an edit field as the user does.
    void Type(int id, const QString& text)
    {
        QLineEdit* e = Edit(id);
        ASSERT_NE(e, nullptr) << id;
        e->setText(text);
        emit e->textEdited(text);
    }
    void TypeNotes(const QString& text)
    {
        auto* m = qobject_cast<QPlainTextEdit*>(view->GetDlgItem(CRelevesFormView::IDC_NOTES));
        ASSERT_NE(m, nullptr);
        m->setPlainText(text);
    }
    // A cell of a grid typed as the grid editing leaves it: the text and its mark.
    void SetStructureCell(int row, int column, const QString& text)
    {
        view->StructureGrid().SetCellText(row, column, text);
        view->StructureGrid().SetCellFlag(row, column, true);
        view->SetModifiedFlags(view->IsHeaderModified(), true, view->IsInventoryModified(), view->IsKeyModified());
    }
    void SetSpeciesCell(int row, int column, const QString& text)
    {
        view->SpeciesGrid().SetCellText(row, column, text);
        view->SpeciesGrid().SetCellFlag(row, 0, true);
        view->SetModifiedFlags(view->IsHeaderModified(), view->IsStructureModified(), true, view->IsKeyModified());
    }
    int SpeciesRow(const QString& name) const
    {
        for (int r = 1; r < view->SpeciesRows() - 1; ++r)
            if (view->SpeciesNameOfRow(r) == name)
                return r;
        return -1;
    }
    // The copy dialog answered with a plot number, a date and a rule (0 date specific,
    // 1 year part, 2 short version, 3 plot number only, 4 free text).
    void AnswerCopyDialog(const QString& plot, const QString& date, int rule = 0, const QString& freeText = {})
    {
        host->ExpectDialog("CDialogReleveCopy", [=](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogReleveCopy&>(d);
            dlg.m_strFieldOne = plot;
            dlg.m_strFieldTwo = date;
            int* flags[5] = {&dlg.m_nDateSpecific, &dlg.m_nYearPart, &dlg.m_nShortVersion, &dlg.m_nPNoOnly,
                             &dlg.m_nRNoElse};
            for (int k = 0; k < 5; ++k)
                *flags[k] = k == rule ? 1 : 0;
            dlg.m_strFreeText = freeText;
            return ui::Answer::Ok;
        });
    }
    bool Enabled(int command) { return main->CommandState(command).m_bEnabled; }

    test::TestDatabase db;
    CRelevesFormView* view = nullptr;
};

} // namespace relevestest
