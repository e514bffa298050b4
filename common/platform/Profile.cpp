// The profile over QSettings.
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kOrganisation = QStringLiteral("Zelmarin");

QString& TestLocation()
{
    static QString folder;
    return folder;
}

QString IniFileOf(const QString& program)
{
    if (!TestLocation().isEmpty())
        return QDir(TestLocation()).filePath(kOrganisation + QLatin1Char('/') + program + QStringLiteral(".ini"));
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kOrganisation, program).fileName();
}

} // namespace

Profile::Profile(const QString& program)
    : m_program(program.isEmpty() ? QCoreApplication::applicationName() : program)
    , m_settings(std::make_unique<QSettings>(IniFileOf(m_program), QSettings::IniFormat))
{
}

Profile::~Profile()
{
    m_settings->sync();
}

QString Profile::FileName() const
{
    return m_settings->fileName();
}

void Profile::SetLocationForTests(const QString& folder)
{
    TestLocation() = folder;
}

QString Profile::LocationForTests()
{
    return TestLocation();
}

QString Profile::Escape(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c == QLatin1Char('%'))
            out += QStringLiteral("%25");
        else if (c == QLatin1Char('/'))
            out += QStringLiteral("%2F");
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("%5C");
        else
            out += c;
    }
    return out;
}

QString Profile::Unescape(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == QLatin1Char('%') && i + 2 < name.size()) {
            const QStringView code = QStringView(name).mid(i + 1, 2);
            if (code.compare(QLatin1String("25"), Qt::CaseInsensitive) == 0) { out += QLatin1Char('%'); i += 2; continue; }
            if (code.compare(QLatin1String("2F"), Qt::CaseInsensitive) == 0) { out += QLatin1Char('/'); i += 2; continue; }
            if (code.compare(QLatin1String("5C"), Qt::CaseInsensitive) == 0) { out += QLatin1Char('\\'); i += 2; continue; }
        }
        out += name[i];
    }
    return out;
}

QString Profile::Path(const QString& section, const QString& key) const
{
    return Escape(section) + QLatin1Char('/') + Escape(key);
}

bool Profile::Sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString Profile::GetString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QVariant v = m_settings->value(Path(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

// A write of what the key holds already changes nothing: it is left out, so that the file is not
// written again (each write of it waits for the disk twice, for its lock file and for the file).
bool Profile::Holds(const QString& path, const QVariant& value) const
{
    const QVariant held = m_settings->value(path);
    if (!held.isValid())
        return false;
    if (value.typeId() == QMetaType::QByteArray)
        return held.typeId() == QMetaType::QByteArray && held.toByteArray() == value.toByteArray();
    // Texts and integers: the file holds an integer as its text, and gives it back as text.
    return (held.typeId() == QMetaType::QString || held.typeId() == QMetaType::Int) && held.toString() == value.toString();
}

bool Profile::Write(const QString& section, const QString& key, const QVariant& value)
{
    const QString path = Path(section, key);
    if (!Holds(path, value))
        m_settings->setValue(path, value);
    return m_settings->status() == QSettings::NoError;
}

bool Profile::WriteString(const QString& section, const QString& key, const QString& value)
{
    return Write(section, key, value);
}

int Profile::GetInt(const QString& section, const QString& key, int defaultValue) const
{
    const QVariant v = m_settings->value(Path(section, key));
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : defaultValue;
}

bool Profile::WriteInt(const QString& section, const QString& key, int value)
{
    return Write(section, key, value);
}

QByteArray Profile::GetBinary(const QString& section, const QString& key) const
{
    const QVariant v = m_settings->value(Path(section, key));
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

bool Profile::WriteBinary(const QString& section, const QString& key, const QByteArray& value)
{
    return Write(section, key, value);
}

bool Profile::Contains(const QString& section, const QString& key) const
{
    return m_settings->contains(Path(section, key));
}

QStringList Profile::Keys(const QString& section) const
{
    m_settings->beginGroup(Escape(section));
    const QStringList raw = m_settings->childKeys();
    m_settings->endGroup();
    QStringList keys;
    for (const QString& k : raw)
        keys << Unescape(k);
    return keys;
}

QStringList Profile::Sections() const
{
    QStringList sections;
    for (const QString& g : m_settings->childGroups())
        sections << Unescape(g);
    return sections;
}

bool Profile::DeleteKey(const QString& section, const QString& key)
{
    m_settings->remove(Path(section, key));
    return Sync();
}

bool Profile::DeleteSection(const QString& section)
{
    m_settings->remove(Escape(section));
    return Sync();
}

bool Profile::DeleteAll()
{
    m_settings->clear();
    if (!Sync())
        return false;
    const QString file = FileName();
    return !QFileInfo::exists(file) || QFile::remove(file);
}
