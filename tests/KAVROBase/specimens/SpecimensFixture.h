// The specimens views opened as a user opens them: the program started on a fixture
// database, the Specimens command of the main frame (form and list side by side), the
// scripted host answering.
#pragma once

#include "../NavigationFixture.h"
#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "specimens/SpecimensFormView.h"
#include "specimens/SpecimensListView.h"

#include "schema/SpecimensSet.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QLineEdit>

namespace specimenstest {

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

inline void AddSpecimen(const QString& number, const QString& date, const QString& genus = QStringLiteral("Poa"),
                        const QString& epithet = QStringLiteral("annua"))
{
    Exec("INSERT INTO [Specimens] ([CollectionNumber],[ChangeDate],[Genus],[Epithet],[SpeciesName]) VALUES ("
         + dao::QuoteText(number) + "," + dao::QuoteText(date) + "," + dao::QuoteText(genus) + ","
         + dao::QuoteText(epithet) + "," + dao::QuoteText(genus + " " + epithet) + ")");
    // The label switches are set, as in a record the form makes.
    QString on;
    for (const auto& s : CSpecimensFormView::LabelSwitches())
        on += (on.isEmpty() ? "" : ",") + QString::fromLatin1(s.column) + "=True";
    Exec("UPDATE [Specimens] SET " + on + " WHERE [ID]=(SELECT MAX([ID]) FROM [Specimens])");
}

inline void AddCitation(const QString& number, const QString& date, const QString& code, const QString& pages)
{
    Exec("INSERT INTO [SpecimensLiterature] ([CollectionNumber],[ChangeDate],[LiteratureCode],[Pages]) VALUES ("
         + dao::QuoteText(number) + "," + dao::QuoteText(date) + "," + dao::QuoteText(code) + ","
         + dao::QuoteText(pages) + ")");
}

// A plot with its relevé, habitat and two species records carrying collection numbers;
// three specimens, two literature references and two citations of the first specimen.
inline void FillFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('Ann & Bob')");
    for (const char* n : {"Poa annua", "Stipa capensis", "Acacia erioloba"})
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES (" + dao::QuoteText(QString::fromLatin1(n)) + ")");
    Exec("INSERT INTO [Countries] ([Country]) VALUES ('Namibia')");
    Exec("INSERT INTO [AdministrationUnits] ([AdministrationUnit]) VALUES ('Erongo')");
    Exec("INSERT INTO [Landscapes] ([EnglishTerm]) VALUES ('mountains')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[Country],[AdministrationUnit],[Locality],[Landscape],[Altitude],"
         "[Inclination],[Exposition],[LatiDecimalDegreeCenterPoint],[LongDecimalDegreeCenterPoint]) VALUES "
         "('P1','Namibia','Erongo','Brandberg','mountains',1200,15,180,-21.5,14.5)");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber],[ResponsiblePerson]) VALUES "
         "('P1','20240601','R1','Ann & Bob')");
    Exec("INSERT INTO [Habitats] ([PlotNumber],[Date],[Notes],[FineMaterial],[StonesSmall],[StonesMedium],"
         "[StonesLarge],[Lithology]) VALUES ('P1','20240601','rocky slope',20,5,5,10,'granite')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[FieldName],[CollectionNumber],[LifeForm]) VALUES "
         "('P1','20240601','Poa annua','grass A','C1','unknown')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[FieldName],[2ndCollNumber]) VALUES "
         "('P1','20240601','Stipa capensis','grass B','C3')");
    Exec("INSERT INTO [Literature] ([LiteratureCode],[LiteratureText]) VALUES ('L1','Flora one')");
    Exec("INSERT INTO [Literature] ([LiteratureCode],[LiteratureText]) VALUES ('L2','Flora two')");
    AddSpecimen("C1", "20240601");
    AddSpecimen("C2", "20240602", "Acacia", "erioloba");
    AddSpecimen("C3", "20240601", "Stipa", "capensis");
    AddCitation("C1", "20240601", "L1", "12");
    AddCitation("C1", "20240601", "L2", "3-4");
}

class SpecimensTest : public shelltest::ShellTest {
protected:
    // The fixture's records, sorted by collection number, and the program without a view.
    void StartProgram()
    {
        FillFixture();
        Profile(CKAVROBaseApp::kProgramName).WriteString("SortCriterion", "SortCSpecimensSet", "[CollectionNumber]");
        Start(false);
    }
    void SetUp() override
    {
        StartProgram();
        ASSERT_TRUE(main->SendCommand(32814));
        shelltest::Flush();
        for (CView* v : ActiveView()->GetDocument()->GetViews()) {
            if (auto* f = dynamic_cast<CSpecimensFormView*>(v))
                view = f;
            if (auto* l = dynamic_cast<CSpecimensListView*>(v))
                list = l;
        }
        ASSERT_NE(view, nullptr);
        view->GetParentFrame()->SetActiveView(view, true);
        host->ClearMessages();
    }

    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(view->GetDlgItem(id)); }
    QString Shown(int id) const
    {
        if (auto* e = Edit(id))
            return e->text();
        return QStringLiteral("<no edit>");
    }
    void Type(int id, const QString& text)
    {
        QLineEdit* e = Edit(id);
        ASSERT_NE(e, nullptr) << id;
        e->setText(text);
        emit e->textEdited(text);
    }
    void GoTo(const QString& number)
    {
        CSpecimensSet& set = *view->SpecimensSet();
        ASSERT_TRUE(set.FindFirst("[CollectionNumber]=" + dao::QuoteText(number))) << number.toStdString();
        view->GoToBookmark(set.GetBookmark());
    }
    bool Enabled(int command) { return main->CommandState(command).m_bEnabled; }
    static QString Today() { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")); }

    test::TestDatabase db;
    CSpecimensFormView* view = nullptr;
    CSpecimensListView* list = nullptr;
};

} // namespace specimenstest
