#include "MergeFixture.h"

#include "dao/Recordset.h"
#include "services/StammDatenFunktionen.h"

#include <QDir>
#include <QFile>

namespace mt {

MergeTest::MergeTest()
{
    S = m_source.Path();
    T = m_target.Path();
    for (const QString& p : {S, T}) {
        dao::SetCurrentDatabasePath(p);
        CStammDatenFunktionen::EnsureDefaultRecords();
    }
    dao::SetCurrentDatabasePath(QString());
}

MergeTest::~MergeTest() = default;

void MergeTest::Exec(const QString& path, const QString& sql)
{
    dao::Database db;
    db.Open(path);
    db.Execute(sql);
}

QStringList MergeTest::Rows(const QString& path, const QString& select)
{
    dao::Database db;
    db.Open(path);
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, select);
    QStringList rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs.GetFieldCount(); ++i) {
            const dao::Value v = rs.GetFieldValue(i);
            values << (v.IsEmptyOrNull() ? QStringLiteral("NULL") : v.ToText());
        }
        rows << values.join(u'|');
    }
    return rows;
}

QString MergeTest::One(const QString& path, const QString& select)
{
    const QStringList rows = Rows(path, select);
    return rows.isEmpty() ? QStringLiteral("<none>") : rows.front();
}

QStringList MergeTest::Files(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    return names;
}

QByteArray MergeTest::Content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void MergeTest::AddPlot(const QString& path, const QString& plot, const QString& extra, const QString& values)
{
    Exec(path, "INSERT INTO [Plots] ([PlotNumber]" + extra + ") VALUES ('" + plot + "'" + values + ")");
}

void MergeTest::AddPlots(const QString& path, const QString& prefix, int count)
{
    dao::Database db;
    db.Open(path);
    db.BeginTrans();
    for (int i = 0; i < count; ++i)
        db.Execute("INSERT INTO [Plots] ([PlotNumber]) VALUES ('" + prefix + QString("%1").arg(i, 3, 10, QChar('0'))
                   + "')");
    db.CommitTrans();
}

void MergeTest::AddWorkName(const QString& path, const QString& name)
{
    Exec(path, "INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('" + name + "')");
}

void MergeTest::AddSpecies(const QString& path, const QString& plot, const QString& date, const QString& name,
                           const QString& extra, const QString& values)
{
    Exec(path, "INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]" + extra + ") VALUES ('" + plot
                   + "', '" + date + "', " + (name.isNull() ? QStringLiteral("NULL") : "'" + name + "'")
                   + values + ")");
}

void MergeTest::Confirm(bool ok)
{
    m_host->ExpectDialog("CDialogInfo", [ok](ui::DialogBase&) { return ok ? ui::Answer::Ok : ui::Answer::Cancel; });
}

} // namespace mt
