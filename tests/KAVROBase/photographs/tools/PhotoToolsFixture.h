// A database with a few photographs, the view's set opened on it and a tool host that
// records its refreshes, for the tests of the photograph tools; real picture files are
// made with ImageMagick.
#pragma once

#include "photographs/PhotoPaths.h"
#include "photographs/tools/PhotoTools.h"

#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "testdb/TestDatabase.h"

#include "dao/Database.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOnePassWord.h"
#include "schema/PhotographsSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Readable texts in the failures of the photograph tests.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace phototest {

// Members are constructed in the order of their declaration, so the profile and the scripted host
// exist before the database, and the database before the set that SetUp opens. Exec and Text are
// static and find the database by its current path, so free helper functions can use them too.
class PhotoToolsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        folder = QFileInfo(db.Path()).absolutePath() + u'/';
        workingFolder = QDir::currentPath();
        // AddPhoto uses 'unspecified' for plot and species by default, so both tables get the name
        // before the first photograph.
        Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('unspecified')");
        if (Text("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName]='unspecified'") == "0")
            Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('unspecified')");
        set.m_strSort = QStringLiteral("[ID]");
        set.Open();
        tools.set = &set;
        // Stands in for the view: notes the call, rereads the set and returns to the given record.
        // With ID 0 or a record that the filter no longer holds it goes to the first one, and with
        // an empty set it moves nowhere.
        tools.refresh = [this](int32_t id, int code) {
            refreshes.emplace_back(id, code);
            set.Requery();
            if (id == 0 || !set.FindFirst(QStringLiteral("[ID]=") + QString::number(id)))
                if (!set.IsEOF())
                    set.MoveFirst();
        };
    }
    // The folder dialog's OK makes its folder the current one.
    void TearDown() override
    {
        // The set is closed while the database member still exists.
        set.Close();
        QDir::setCurrent(workingFolder);
    }

    static void Exec(const QString& sql)
    {
        dao::Database d;
        d.Open(dao::CurrentDatabasePath());
        d.Execute(sql);
    }
    // The first column of each row, joined by '|': three rows 1.5, 2.5 and 3.25 give
    // '1.5|2.5|3.25'. No row gives an empty string, one row just its value.
    static QString Text(const QString& sql)
    {
        dao::Recordset rs;
        rs.Open(dao::dbOpenSnapshot, sql);
        QStringList texts;
        for (; !rs.IsEOF(); rs.MoveNext())
            texts << rs.GetFieldValue(0).ToText();
        rs.Close();
        return texts.join(u'|');
    }
    // A photograph record; its [ID].
    static int32_t AddPhoto(const QString& url, const QString& species = QStringLiteral("unspecified"),
                            const QString& plot = QStringLiteral("unspecified"))
    {
        Exec(QStringLiteral("INSERT INTO [Photographs] ([URL],[SpeciesName],[PlotNumber]) VALUES (%1,%2,%3)")
                 .arg(dao::QuoteText(url), dao::QuoteText(species), dao::QuoteText(plot)));
        // Relies on the new record having the highest [ID].
        return Text(QStringLiteral("SELECT MAX([ID]) FROM [Photographs]")).toInt();
    }
    // Sets the view's filter and requeries.
    void Filter(const QString& criterion)
    {
        set.m_strFilter = criterion;
        set.Requery();
    }
    // A real picture file (the format by the extension); its path.
    static QString Picture(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // An extension other than png gets JPEG content, .jpeg included. The prefix tells convert
        // the format explicitly.
        const QString format = QFileInfo(path).suffix().toLower() == QLatin1String("png") ? "png:" : "jpg:";
        // A failed or missing convert makes the test fail here, but the path is returned all the
        // same.
        EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("4x3"),
                                                                  QStringLiteral("xc:red"), format + path}),
                  0)
            << path.toStdString();
        return path;
    }
    // For tests that need a file to exist but no real picture in it.
    static QString File(const QString& path, const QByteArray& bytes = "x")
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A negative argument leaves the value the dialog already has. The answer has to be queued
    // before the tool that opens the dialog is called.
    void AnswerInfo(int checkOne = -1, int preview = -1)
    {
        ui->ExpectDialog("CDialogInfo", [=](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogInfo&>(d);
            if (checkOne >= 0)
                dlg.m_bCheckOne = checkOne;
            if (preview >= 0)
                dlg.m_bPreview = preview;
            return ui::Answer::Ok;
        });
    }
    // One call answers one dialog, so a refused word needs a second call.
    void AnswerWord(const QString& word)
    {
        ui->ExpectDialog("CDialogOnePassWord", [=](ui::DialogBase& d) {
            static_cast<CDialogOnePassWord&>(d).m_strWord = word;
            return ui::Answer::Ok;
        });
    }

    test::ScopedTestProfile profile;
    test::ScopedScriptedHost ui;
    test::TestDatabase db;
    QString folder;     // the database folder, with '/'
    QString workingFolder;
    CPhotographsSet set;
    photos::ToolHost tools;
    std::vector<std::pair<int32_t, int>> refreshes;
};

} // namespace phototest
