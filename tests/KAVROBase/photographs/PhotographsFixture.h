// The photographs views opened as a user opens them: the program started on a fixture
// database with image files beside it (made by ImageMagick), the Photographs command of
// the main frame (form and list side by side), the scripted host answering.
#pragma once

#include "../NavigationFixture.h"
#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "photographs/PhotographsFormView.h"
#include "photographs/PhotographsListView.h"

#include "schema/PhotographsSet.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>

namespace photostest {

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

// An image written by ImageMagick: a gradient of w x h pixels at 96 dpi.
inline void MakeImage(const QString& path, int w, int h, const char* colours = "skyblue-darkgreen")
{
    // convert does not create missing folders, so the target's folder has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int rc = QProcess::execute(QStringLiteral("convert"),
                                     {QStringLiteral("-size"), QString::asprintf("%dx%d", w, h),
                                      "gradient:" + QString::fromLatin1(colours), QStringLiteral("-units"),
                                      QStringLiteral("PixelsPerInch"), QStringLiteral("-density"), QStringLiteral("96"),
                                      path});
    // A failed assertion leaves this function alone; the caller goes on with its next statement.
    ASSERT_EQ(rc, 0) << path.toStdString();
}

// The three fixed values are quoted here, but more and values go into the SQL as they are. Both
// must begin with a comma and name equally many columns and values, with text already in SQL
// quotes: ",[Sex]" goes with ",'male'".
inline void AddPhoto(const QString& plot, const QString& species, const QString& url, const QString& more = QString(),
                     const QString& values = QString())
{
    Exec("INSERT INTO [Photographs] ([PlotNumber],[SpeciesName],[URL]" + more + ") VALUES (" + dao::QuoteText(plot)
         + "," + dao::QuoteText(species) + "," + dao::QuoteText(url) + values + ")");
}

// Two plots with a taxon each, four photographs: a relative JPEG path, an absolute PNG
// path, a path the old system stored with a drive letter, and one without a file.
inline void FillFixture(const QString& folder)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('Ann & Bob')");
    Exec("INSERT INTO [Countries] ([Country]) VALUES ('Namibia')");
    Exec("INSERT INTO [AdministrationUnits] ([AdministrationUnit]) VALUES ('Erongo')");
    for (const char* n : {"Poa annua", "Stipa capensis", "O'Brien's grass"})
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES (" + dao::QuoteText(QString::fromLatin1(n)) + ")");
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('unspecified')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[Country],[AdministrationUnit],[Locality]) VALUES "
         "('P1','Namibia','Erongo','Brandberg')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[Country],[AdministrationUnit],[Locality]) VALUES "
         "('O''P','Namibia','Erongo','Spitzkoppe')");
    // The one taxon record of the fixture: sheets of the other species have no traits to print.
    // One span is 0 and one is 50, so both forms of "+/-" occur.
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet],[AltitudeMean],[AltitudeSpan],"
         "[PlantHeightMean],[PlantHeightSpan],[LifeForm],[Duration]) VALUES "
         "('Poa annua','Poa','annua','L.',1200,0,150,50,'T','annual')");
    MakeImage(folder + "/Photos/P1.jpg", 320, 240);
    MakeImage(folder + "/abs/P2.png", 200, 300, "orange-purple");
    MakeImage(folder + "/Photos/P3.jpg", 240, 160, "red-white");
    // The order of these four calls matters: the tests address the photographs by [ID], 1 to 4 in
    // this order. The first three are selected, the fourth is not.
    AddPhoto("P1", "Poa annua", "Photos/P1.jpg", ",[Photographer],[Sex],[CollectionNumber],[Selection],[Date]",
             ",'Ann & Bob','male','C1',True,'20240601'");
    AddPhoto("P1", "Stipa capensis", folder + "/abs/P2.png", ",[Sex],[Selection]",
             ",'neuter',True");
    // The file itself lies in Photos/P3.jpg under the fixture's folder, so the picture is found
    // only if the old folders before that part are disregarded.
    AddPhoto("O'P", "O'Brien's grass", "C:\\Old\\Survey\\Photos\\P3.jpg", ",[Selection]", ",True");
    AddPhoto("unspecified", "Poa annua", "");
}

class PhotographsTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        // The records are written before the program starts, so the views open on a filled
        // database.
        FillFixture(db.Folder());
        Start(false);
        ASSERT_TRUE(main->SendCommand(33101));
        shelltest::Flush();
        FindViews();
        ASSERT_NE(view, nullptr);
        // Makes the form the active view whichever of the two was active after opening; the
        // messages of the start are then dropped, so that a test sees its own alone.
        view->GetParentFrame()->SetActiveView(view, true);
        host->ClearMessages();
    }
    // Form and list hang on the same document, so the active view leads to both. The pointers are
    // cleared first, so a view that is gone leaves null and not its old address.
    void FindViews()
    {
        view = nullptr;
        list = nullptr;
        for (CView* v : ActiveView()->GetDocument()->GetViews()) {
            if (auto* f = dynamic_cast<CPhotographsFormView*>(v))
                view = f;
            if (auto* l = dynamic_cast<CPhotographsListView*>(v))
                list = l;
        }
    }

    // Null when the control is missing or is no line edit; Combo does the same for combo boxes.
    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(view->GetDlgItem(id)); }
    QComboBox* Combo(int id) const { return qobject_cast<QComboBox*>(view->GetDlgItem(id)); }
    void Type(int id, const QString& text)
    {
        QLineEdit* e = Edit(id);
        ASSERT_NE(e, nullptr) << id;
        e->setText(text);
        // QLineEdit::setText does not emit textEdited, which Qt keeps for the user's typing, so
        // the signal is sent by hand.
        emit e->textEdited(text);
    }
    // FindFirst moves the record set alone; the bookmark then brings the form to the same record.
    void GoTo(const QString& species)
    {
        CPhotographsSet& set = *view->PhotographsSet();
        ASSERT_TRUE(set.FindFirst("[SpeciesName]=" + dao::QuoteText(species))) << species.toStdString();
        view->GoToBookmark(set.GetBookmark());
    }
    bool Enabled(int command) { return main->CommandState(command).m_bEnabled; }

    test::TestDatabase db;
    CPhotographsFormView* view = nullptr;
    CPhotographsListView* list = nullptr;
};

} // namespace photostest
