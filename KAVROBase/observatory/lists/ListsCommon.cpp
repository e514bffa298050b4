#include "ListsInt.h"
#include "plots/ObservatoryLists.h"

#include "analyse/statistics/CellMap.h"
#include "workspace/Workspace.h"
#include "plots/PlotsFormView.h"
#include "analyse/commands/AnalysisCommon.h"

#include "dao/Recordset.h"
#include "dao/StructureInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"
#include "schema/WorkNamesSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace observatory::lists {

void Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const dao::Error& e) {
        ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Warning);
    }
}

bool ProfileFlag(const Profile& profile, const QString& section, const QString& key, const QString& defaultValue)
{
    return profile.GetString(section, key, defaultValue) == QLatin1String("true");
}

QString ObservatoriesEntryNote()
{
    return QStringLiteral("Type in the ids of observatories you want to be analysed, for example\n"
                          "'10;11;22' means the observatories 10, 11, and 22 (';' separates single items)\n"
                          "'10:22' means all observatories between 10 and 22 (':' indicates a range)\n"
                          "Semicolons and colons may be mixed: '1:10;25;27;31:37'.\n"
                          "If you want all observatories in the database, set 0:100\n"
                          "(if 100 is larger than the maximum id number)");
}

QStringList ObservatoriesOfEntry(const QString& entry)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    const QStringList found = speciesanalyses::ObservatoryList(db, entry);
    QStringList once;
    for (const QString& id : found)
        if (!once.contains(id))
            once << id;
    return once;
}

QString AskResultFile(const QString& section, const QString& defaultName)
{
    for (;;) {
        const QString name = CCommonFunctions::ChooseExportFileName(
            CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + defaultName, QStringLiteral("txt"), section,
            QStringLiteral("FileName"));
        if (name == CCommonFunctions::kErrorCase)
            return QString();
        if (!name.isEmpty())
            return name;
    }
}

bool AskFileUnlessPreview(bool preview, const QString& section, const QString& defaultName, QString& fileName)
{
    if (preview)
        return true;
    fileName = AskResultFile(section, defaultName);
    return !fileName.isEmpty();
}

bool WorkNamesPickList(CTableau& names, int& count)
{
    count = 0;
    CWorkNamesSet workNames;
    workNames.m_strSort = QStringLiteral("[SpeciesName]");
    workNames.Open();
    for (; !workNames.IsEOF(); workNames.MoveNext())
        names.SetCellText(count++, 0, workNames.m_SpeciesName);
    workNames.Close();
    if (count == 0)
        ui::Message(QStringLiteral("There are no species names!"));
    return count > 0;
}

CTableau& ResultTable(CPlotsFormView& view)
{
    CTableau* table = view.ResultTableau();
    Q_ASSERT(table);
    return *table;
}

void ShowOrWrite(CZelle& hint, bool preview, const QString& fileName, CView* sender, CDocument* document, bool silent)
{
    if (preview)
        CPlotsFormView::ShowInAnalysesView(hint, sender, document);
    else
        CCommonFunctions::WriteTableauToFile(*hint.m_pTableau, hint.m_nRows, hint.m_nColumns, fileName,
                                             QStringLiteral(";"), silent, true);
}

void DeliverTable(CTableau& table, int rows, int columns, bool preview, const QString& fileName,
                  CView* sender, CDocument* document, bool silent)
{
    CZelle hint;
    hint.m_pTableau = &table;
    hint.m_nRows = rows;
    hint.m_nColumns = columns;
    hint.m_nCode = 321;
    ShowOrWrite(hint, preview, fileName, sender, document, silent);
}

ListFileResult ReadListFile(const QString& path, int maxLength, const std::function<void(const QString&)>& line)
{
    AnsiReader reader(path, maxLength + 3);
    reader.SetUnicodeCheck(AnsiReader::UnicodeCheck::None);
    if (!reader.Open())
        return ListFileResult::Missing;
    for (;;) {
        QString text;
        const AnsiReader::Status status = reader.ReadLine(text);
        if (status == AnsiReader::Status::End)
            return ListFileResult::Read;
        if (status == AnsiReader::Status::TooLong
            || (status == AnsiReader::Status::Line && text.size() > maxLength)) {
            ui::Message(QStringLiteral("Line %1 of the file\n%2\nis longer than %3 characters.\n"
                                       "The file isn't read; please shorten the line.")
                            .arg(reader.LineNumber())
                            .arg(path)
                            .arg(maxLength),
                        ui::Buttons::Ok, ui::Icon::Warning);
            return ListFileResult::LineTooLong;
        }
        if (status == AnsiReader::Status::Encoding) {
            ui::Message(reader.ErrorString());
            return ListFileResult::LineTooLong;
        }
        if (status != AnsiReader::Status::Line)
            return ListFileResult::Missing;
        line(text);
    }
}

double Scalar(dao::Database& db, const QString& sql)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql, dao::dbReadOnly);
    const double value = rs.IsEOF() || rs.GetFieldValue(0).IsEmptyOrNull() ? 0.0 : rs.GetFieldValue(0).ToDouble();
    rs.Close();
    return value;
}

} // namespace observatory::lists
