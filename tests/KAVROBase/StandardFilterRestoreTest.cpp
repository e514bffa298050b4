// The standard filter (F10) of every kind of view that runs its dialog, in the program as
// its user starts it: a filter that finds records, then one that finds nothing. The refused
// filter leaves the filter in force, the dialog's stored criterion and the filter line as
// they were, also for the view opened again after Close all windows.
#include "NavigationFixture.h"
#include "ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "dialogs/DialogFilterStandard.h"
#include "schema/DBStructureFunctions.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "workspace/FrameServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using navtest::Exec;

namespace {

// The index of a field in the dialog's field lists (the catalog rows it offers).
int OfferedIndex(const QString& table, const QString& field)
{
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogByTable(table, catalog, 1);
    int index = 0;
    for (int row = 0; row < rows; ++row) {
        if (catalog.GetCellText(row, 1).isEmpty())
            continue;
        if (catalog.GetCellText(row, 1) == field)
            return index;
        ++index;
    }
    return -1;
}

QString FirstId(const QString& table)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, "SELECT MIN([ID]) FROM [" + table + "]");
    return rs.IsEOF() ? QString() : rs.GetFieldValue(0).ToText();
}

// The document's record set of the table, which every view of the table shows.
dao::Recordset* SetOf(CView* view, const QString& table)
{
    for (dao::Recordset* set : static_cast<CKAVROBaseDoc*>(view->GetDocument())->Recordsets())
        if (QString::fromLatin1(set->ClassName()) == "C" + table + "Set")
            return set;
    return nullptr;
}

// The filter line of a form: the one label that shows a filter description.
QString FilterLine(CView* view)
{
    for (QLabel* label : view->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text == "no filter" || text.startsWith("Standard: ") || text.startsWith("Extended: "))
            return text;
    }
    return QStringLiteral("<no filter line in %1>").arg(view->metaObject()->className());
}

class StandardFilterRestoreTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        CStammDatenFunktionen::EnsureDefaultRecords();
        navtest::AddPlots({"P1", "P2"});
        Exec("INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES ('P1', '20240501'), ('P2', '20240502')");
        Start(false);
    }

    CView* Open(int command)
    {
        EXPECT_TRUE(main->SendCommand(command)) << command;
        shelltest::Flush();
        return main->GetActiveView();
    }

    // F10 on the active view, the dialog answered with one row "[ID]" = criterion.
    void PressF10(const QString& table, const QString& criterion)
    {
        const int field = OfferedIndex(table, "[ID]");
        ASSERT_GE(field, 0) << table.toStdString();
        host->ExpectDialog("CDialogFilterStandard", [=](ui::DialogBase& d) {
            auto& f = static_cast<CDialogFilterStandard&>(d);
            f.m_nRows = 1;
            f.m_aField = {field};
            f.m_aNot = {false};
            f.m_aCriterion = QStringList{criterion};
            return ui::Answer::Ok;
        });
        const size_t dialogs = host->Dialogs().size();
        CView* view = main->GetActiveView();
        ASSERT_NE(view, nullptr);
        QWidget* target = view->findChild<QLineEdit*>();
        if (!target)
            target = view;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F10);
        shelltest::Flush();
        ASSERT_EQ(host->Dialogs().size(), dialogs + 1) << "F10 did not run the standard filter dialog";
    }

    test::TestDatabase db;
};

} // namespace

TEST_F(StandardFilterRestoreTest, AFilterThatFindsNothingKeepsTheDialogStateOfTheFilterBefore)
{
    struct Case {
        int command;        // the view whose F10 runs the dialog
        bool form;          // a form, opened again after Close all windows on the filter of before
        const char* table;
    };
    const Case cases[] = {
        {33078, true, "ResponsiblePersons"},    // plain defined-terms form
        {33104, true, "Countries"},
        {33254, true, "LndscpElements"},        // extended defined-terms form
        {32980, true, "Plots"},                 // the plots form
        {33193, true, "Habitats"},              // a form of the record-view kit
        {32789, false, "Plots"},                // a list view (the list engine stores the filter asked for)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const QString table = QString::fromLatin1(c.table);
        const QString section = "FilterStandard" + table;
        const QString id = FirstId(table);
        ASSERT_FALSE(id.isEmpty()) << c.table;

        CView* view = Open(c.command);
        ASSERT_NE(view, nullptr);
        PressF10(table, id);
        const QString filter = Profile().GetString("FilterCriterion", section);
        ASSERT_FALSE(filter.isEmpty());
        ASSERT_EQ(Profile().GetString(section, "EditFilterOne"), id);
        // What the command wrote is what the filter line reads: one profile.
        const QString before = "Standard: " + table + ".ID=" + id;
        if (c.form) {
            EXPECT_EQ(FilterLine(view).toStdString(), before.toStdString());
        }

        host->ClearMessages();
        PressF10(table, "999999");
        ASSERT_FALSE(host->Texts().isEmpty());
        EXPECT_TRUE(host->Texts().first().startsWith("No record found.")
                    || host->Texts().first().startsWith("The filter expression doesn't find any record."))
            << host->Texts().first().toStdString();
        EXPECT_EQ(Profile().GetString(section, "EditFilterOne").toStdString(), id.toStdString());
        // The rows of the dialog keep what was typed, for its next run.
        EXPECT_EQ(Profile().GetString(section, "Criterion01"), "999999");
        if (c.form) {
            EXPECT_EQ(FilterLine(view).toStdString(), before.toStdString());
        }
        dao::Recordset* set = SetOf(view, table);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(CStammDatenFunktionen::FilterDescription(set, 2).toStdString(), before.toStdString());

        ASSERT_TRUE(main->SendCommand(CFrameServices::ID_CLOSE_ALL_WINDOWS));
        shelltest::Flush();
        if (c.form) {
            CView* again = Open(c.command);
            EXPECT_EQ(FilterLine(again).toStdString(), before.toStdString());
            EXPECT_EQ(SetOf(again, table)->m_strFilter.toStdString(), filter.toStdString());
        }
        ASSERT_TRUE(main->SendCommand(CFrameServices::ID_CLOSE_ALL_WINDOWS));
        shelltest::Flush();
    }
}
