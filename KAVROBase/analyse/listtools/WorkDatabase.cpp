#include "analyse/listtools/WorkDatabase.h"

#include "dao/StructureInfo.h"
#include "dao/TableDef.h"
#include "platform/Host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        // Without a number of its own the system's message alone ends the run.
        ui::Message(m_numberBefore ? Message(m_numberBefore, error, true) : error);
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
