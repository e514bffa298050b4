// What the plots view's observatory lists share: the observatory list of an entry, the
// output file question, the hand-over of a result, the reading of species list files
// and the work databases.
#pragma once

#include "analyse/listtools/WorkDatabase.h"
#include "views/QueryRows.h"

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
// The note under the observatories entry of the list dialogs.
QString ObservatoriesEntryNote();

// The output file of a run without preview (ChooseExportFileName, asked again while the
// answer is empty); empty after Cancel.
QString AskResultFile(const QString& section, const QString& defaultName);
// Without preview the output file into fileName; false after Cancel.
bool AskFileUnlessPreview(bool preview, const QString& section, const QString& defaultName, QString& fileName);

// The species pick list of the dialogs: the work names in name order, column 0. False
// after "There are no species names!" when there is none.
bool WorkNamesPickList(CTableau& names, int& count);

// The plots view's result table (emptied by the caller as the command says).
CTableau& ResultTable(CPlotsFormView& view);

// The result of the hint to the analysis view, or its table to the file (';', title row).
void ShowOrWrite(CZelle& hint, bool preview, const QString& fileName, CView* sender, CDocument* document,
                 bool silent = false);
// A table to the analysis view (layout 321) or to the file (';', title row).
void DeliverTable(CTableau& table, int rows, int columns, bool preview, const QString& fileName,
                  CView* sender, CDocument* document, bool silent = false);

// Reads a species list file of ANSI lines; every line of at most maxLength characters
// goes to line(). A longer line is reported with a message and ends the reading with
// false, as does a file that cannot be opened (no message: the caller's).
enum class ListFileResult { Read, Missing, LineTooLong };
ListFileResult ReadListFile(const QString& path, int maxLength, const std::function<void(const QString&)>& line);

using ::WorkDatabase;

// The first column of the first row as a number; 0 without a row or for Null.
double Scalar(dao::Database& db, const QString& sql);

} // namespace observatory::lists
