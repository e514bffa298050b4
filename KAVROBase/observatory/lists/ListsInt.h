// What the plots view's observatory lists share: the observatory list of an entry, the
// output file question, the hand-over of a result, the reading of species list files
// and the work databases.
#pragma once

#include "speciesanalyses/lists/ListsInt.h"

#include "dao/Database.h"
#include "functions/CommonFunctions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CDocument;
class CPlotsFormView;
class CTableau;
class CView;
class CZelle;
class CellMap;
class Profile;

namespace dao {
class Recordset;
}

namespace observatory::lists {

inline QString TrueFalse(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }
// A stored yes/no setting: only "true" is yes.
bool ProfileFlag(const Profile& profile, const QString& section, const QString& key, const QString& defaultValue);

// The observatories of an entry ("10;11;22", "10:22", "1:10;25"), in the order found,
// each taken once even when the entry names it twice.
QStringList ObservatoriesOfEntry(const QString& entry);

// The output file of a run without preview (ChooseExportFileName, asked again while the
// answer is empty); empty after Cancel.
QString AskResultFile(const QString& section, const QString& defaultName);

// The plots view's result table (emptied by the caller as the command says).
CTableau& ResultTable(CPlotsFormView& view);

// A table to the analysis view (layout 321) or to the file (';', title row).
void DeliverTable(CTableau& table, int rows, int columns, bool preview, const QString& fileName,
                  CView* sender, CDocument* document, bool silent = false);

// Reads a species list file of ANSI lines; every line of at most maxLength characters
// goes to line(). A longer line is reported with a message and ends the reading with
// false, as does a file that cannot be opened (no message: the caller's).
enum class ListFileResult { Read, Missing, LineTooLong };
ListFileResult ReadListFile(const QString& path, int maxLength, const std::function<void(const QString&)>& line);

// A work database of one run: a leftover at the path is removed first, the file is
// removed again when the object goes unless Keep() was called. The messages of a failed
// removal carry the numbers given.
class WorkDatabase {
public:
    WorkDatabase(const QString& path, int numberBefore, int numberAfter);
    ~WorkDatabase();
    WorkDatabase(const WorkDatabase&) = delete;
    WorkDatabase& operator=(const WorkDatabase&) = delete;

    // Removes a leftover and creates the file; false after the message.
    bool Start();
    // A field of a work table: type, size of a text, required, zero length, default.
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
    void Keep() { m_keep = true; }

    // The path of a work file: the temporary folder, or beside the database when kept.
    static QString PathOf(const QString& stem, bool besideDatabase);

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

// The first column of the first row as a number; 0 without a row or for Null.
double Scalar(dao::Database& db, const QString& sql);

} // namespace observatory::lists
