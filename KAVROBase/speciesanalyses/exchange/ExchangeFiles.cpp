#include "ExchangeFiles.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "platform/Host.h"

#include <QFileInfo>

namespace speciesanalyses::exchange {

QString WhereOfFilter(const QString& filter)
{
    return filter.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE (") + filter + QStringLiteral(")");
}

std::vector<SpeciesRow> ReadSpeciesRows(const QString& filter, const QString& order)
{
    std::vector<SpeciesRow> rows;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [Species].[PlotNumber],[Species].[Date],[Species].[SpeciesName],"
                           "[Species].[Birdview] FROM [Species]")
                + WhereOfFilter(filter) + QStringLiteral(" ORDER BY ") + order,
            dao::dbReadOnly);
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.GetFieldValue(0).ToText(), rs.GetFieldValue(1).ToText(), rs.GetFieldValue(2).ToText(),
                        rs.GetFieldValue(3).IsEmptyOrNull() ? 0.0 : rs.GetFieldValue(3).ToDouble()});
    rs.Close();
    return rows;
}

QString ChooseSaveFile(const QString& caption, const QString& proposed, const QString& filter, const QString& suffix)
{
    ui::FileRequest request;
    request.save = true;
    request.title = caption;
    request.fileName = proposed;
    request.folder = QFileInfo(proposed).absolutePath();
    request.filter = ui::QtFilter(filter);
    request.defaultSuffix = suffix;
    request.confirmOverwrite = true;
    return ui::host().ChooseFile(request);
}

bool WriteExportFile(const QString& path, const QString& text)
{
    AnsiWriter writer(path);
    if (writer.Open()) {
        const bool written = writer.Write(text);
        if (writer.Close() && written)
            return true;
    }
    CCommonFunctions::FileNotWrittenMessage(path, writer.ErrorString());
    return false;
}

QString KeyFileName(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = path.left(path.size() - info.fileName().size());
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString key = folder + stem + QStringLiteral(".txt");
    return key == path ? folder + stem + QStringLiteral("_key.txt") : key;
}

} // namespace speciesanalyses::exchange
