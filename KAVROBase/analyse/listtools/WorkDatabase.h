// The work database of one run of a list or analysis: "<stem>.sqlite" in the temporary
// folder (or beside the database when the run keeps it), a leftover removed before the
// run, the file removed again when the object goes unless it is kept. The two message
// numbers are those of a failed removal before and after the run; a leftover that a run
// without a number before it cannot remove gets the system's message alone.
#pragma once

#include "dao/Database.h"

#include <QString>

#include <vector>

class WorkDatabase {
public:
    WorkDatabase(const QString& path, int numberBefore, int numberAfter);
    ~WorkDatabase();
    WorkDatabase(const WorkDatabase&) = delete;
    WorkDatabase& operator=(const WorkDatabase&) = delete;

    // Removes a leftover and creates the file; false after the message (the run ends).
    bool Start();
    // A field of a work table: its type, the size of a text, required, zero length
    // allowed and the default as the catalog writes it (texts unquoted).
    struct Field {
        const char* name;
        short type;
        int size;
        bool required;
        bool allowZeroLength;
        const char* defaultValue;
    };
    void CreateTable(const QString& name, const std::vector<Field>& fields);
    dao::Database& Db() { return m_db; }
    QString Path() const { return m_path; }
    // The file stays when the object goes.
    void Keep() { m_keep = true; }

    static QString PathOf(const QString& stem, bool besideDatabase = false);

private:
    bool Remove(QString& error) const;
    QString Message(int number, const QString& error, bool stop) const;

    QString m_path;
    int m_numberBefore;
    int m_numberAfter;
    dao::Database m_db;
    bool m_started = false;
    bool m_keep = false;
};
