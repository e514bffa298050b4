#include "ListsInt.h"
#include "ObservatoryLists.h"

#include "analyse/CellMap.h"
#include "app/KAVROBaseApp.h"
#include "plots/PlotsFormView.h"
#include "speciesanalyses/AnalysisCommon.h"

#include "dao/Recordset.h"
#include "dao/StructureInfo.h"
#include "dao/TableDef.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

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

CTableau& ResultTable(CPlotsFormView& view)
{
    CTableau* table = view.ResultTableau();
    Q_ASSERT(table);
    return *table;
}

void DeliverTable(CTableau& table, int rows, int columns, bool preview, const QString& fileName,
                  CView* sender, CDocument* document, bool silent)
{
    if (preview) {
        CZelle hint;
        hint.m_pTableau = &table;
        hint.m_nRows = rows;
        hint.m_nColumns = columns;
        hint.m_nCode = 321;
        CPlotsFormView::ShowInAnalysesView(hint, sender, document);
        return;
    }
    CCommonFunctions::WriteTableauToFile(table, rows, columns, fileName, QStringLiteral(";"), silent, true);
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
        if (status != AnsiReader::Status::Line)
            return ListFileResult::Missing;
        line(text);
    }
}

WorkDatabase::WorkDatabase(const QString& path, int numberBefore, int numberAfter)
    : m_path(path), m_numberBefore(numberBefore), m_numberAfter(numberAfter)
{
}

QString WorkDatabase::PathOf(const QString& stem, bool besideDatabase)
{
    const QString name = stem + QStringLiteral(".sqlite");
    if (besideDatabase)
        return QFileInfo(dao::CurrentDatabasePath()).dir().filePath(name);
    return QDir(QDir::tempPath()).filePath(name);
}

bool WorkDatabase::Remove(QString& error) const
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile file(m_path);
    if (file.remove())
        return true;
    error = file.errorString();
    return false;
}

QString WorkDatabase::Message(int number, const QString& error, bool stop) const
{
    return QStringLiteral("Error %1: A working file could not be removed.\n").arg(number)
           + QStringLiteral("The system error message says:\n") + error + QStringLiteral("\n")
           + QStringLiteral("Check if there is a file with the name:\n\n") + m_path + QStringLiteral("\n\n")
           + QStringLiteral("If such a file exits try to remove or rename it.")
           + (stop ? QStringLiteral("The run will be stoped") : QString());
}

bool WorkDatabase::Start()
{
    QString error;
    if (!Remove(error)) {
        ui::Message(Message(m_numberBefore, error, true));
        return false;
    }
    m_started = true;
    m_db.Create(m_path);
    return true;
}

void WorkDatabase::CreateTable(const QString& name, const std::vector<Field>& fields)
{
    dao::TableDef def(m_db);
    def.Create(name);
    short position = 0;
    for (const Field& f : fields) {
        dao::FieldInfo info;
        info.name = QString::fromUtf8(f.name);
        info.type = f.type;
        info.size = f.type == dao::dbText ? f.size : f.type == dao::dbInteger ? 2 : f.type == dao::dbLong ? 4 : 8;
        info.attributes = f.type == dao::dbText ? dao::dbVariableField : dao::dbFixedField;
        info.allowZeroLength = f.allowZeroLength;
        info.required = f.required;
        const QString value = QString::fromUtf8(f.defaultValue);
        info.defaultValue = f.type == dao::dbText ? QStringLiteral("\"") + value + u'"' : value;
        info.ordinalPosition = position++;
        def.CreateField(info);
    }
    def.Append();
}

WorkDatabase::~WorkDatabase()
{
    if (!m_started)
        return;
    try {
        if (m_db.IsOpen())
            m_db.Close();
    } catch (const dao::Error&) {
        // Closing a work file loses nothing; its removal below says what is left.
    }
    if (m_keep)
        return;
    QString error;
    if (!Remove(error))
        ui::Message(Message(m_numberAfter, error, false));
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
