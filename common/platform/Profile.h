// The program's settings (the old registry profile): sections and keys over QSettings in
// INI format, organisation "Zelmarin", one file per program.
//
// One route: a program and the shared code in it read and write its own settings through
// Profile() without a name, which follows QCoreApplication::applicationName() (set by each
// program's main.cpp, and by the test main to the program under test). A name is given only
// to reach another program's settings (the update tool resets keys of the main program).
//
// Section and key names may hold '/' and '\': they are escaped before they reach
// QSettings ('%' -> "%25", '/' -> "%2F", '\' -> "%5C") and unescaped when listed.
//
// Where the files live: QSettings' user INI location ("~/.config/Zelmarin/<program>.ini").
// Tests redirect every profile into a folder of their own with SetLocationForTests(folder)
// (files "<folder>/Zelmarin/<program>.ini"); an empty folder goes back to the standard.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;
class QVariant;

class Profile {
public:
    explicit Profile(const QString& program = QString());
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    QString Program() const { return m_program; }
    // The INI file behind this profile.
    QString FileName() const;

    QString GetString(const QString& section, const QString& key,
                      const QString& defaultValue = QString()) const;
    bool WriteString(const QString& section, const QString& key, const QString& value);

    // A value that is missing or no integer gives the default.
    int GetInt(const QString& section, const QString& key, int defaultValue) const;
    bool WriteInt(const QString& section, const QString& key, int value);

    // Binary values (window placements); empty when missing.
    QByteArray GetBinary(const QString& section, const QString& key) const;
    bool WriteBinary(const QString& section, const QString& key, const QByteArray& value);

    bool Contains(const QString& section, const QString& key) const;
    QStringList Keys(const QString& section) const;
    QStringList Sections() const;

    // Writes reach the file when the Profile goes (or when Qt's event loop syncs it);
    // other Profile objects of the process see them at once. A write of the value that the
    // key holds already leaves the file as it is. Deletions are written at once. Deleting
    // something that does not exist succeeds; false only when the file could not be
    // written.
    bool DeleteKey(const QString& section, const QString& key);
    bool DeleteSection(const QString& section);
    // Removes the program's whole key: every section and the file.
    bool DeleteAll();

    static void SetLocationForTests(const QString& folder);
    static QString LocationForTests();

    static QString Escape(const QString& name);
    static QString Unescape(const QString& name);

private:
    QString Path(const QString& section, const QString& key) const;
    bool Holds(const QString& path, const QVariant& value) const;
    bool Write(const QString& section, const QString& key, const QVariant& value);
    bool Sync();

    QString m_program;
    std::unique_ptr<QSettings> m_settings;
};
