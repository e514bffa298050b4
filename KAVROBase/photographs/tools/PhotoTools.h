// The file, folder and data tools of the photographs form: free functions over a small
// host (the view's record set and its refresh), so that each runs and is tested without
// the view. Every tool asks and reports through ui::host(); every change of the database
// runs in one transaction (a failure changes nothing); values put into criteria are
// quoted with their quotes doubled.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
namespace dao {
class Recordset;
}

namespace photos {

// What a tool needs of the photographs form view.
struct ToolHost {
    // The view's [Photographs] set: its filter (m_strFilter) and sort are the tools'
    // selection; a tool that changes the filter sets m_strFilter before the refresh.
    dao::Recordset* set = nullptr;
    // Parent of the dialogs; may be null.
    QWidget* parent = nullptr;
    // Requeries the view's set, stands on the record of id (the first when it is gone),
    // renews the count, the filter line and the record shown, and sends the hint code to
    // the other views (0: none).
    std::function<void(int32_t id, int code)> refresh;
    // Refills the form's lists of persons, countries and administration units after a tool
    // added terms; may be empty.
    std::function<void()> refillTermLists;
};

// --- folder import and stored paths ---
// 33105: one record per .jpg file of a chosen folder tree (links are not followed).
void InsertPhotographs(ToolHost& host);
// 33106: cuts the database folder from the front of the filter's paths.
void MakePathsRelative(ToolHost& host);
// 33123: replaces the folder part of the filter's paths.
void ReplacePath(ToolHost& host);
// 33127: marks the filter's records whose file is missing and shows them.
void CheckMissingFiles(ToolHost& host);

// --- collection copy and folder tree copy ---
// 33347: copies the filter's files into "PhotographsCollection" and writes its list.
void CopyPhotographsCollection(ToolHost& host);
// 33648: copies a folder tree into a parallel folder with cleaned file names.
void CopyFolderTree(ToolHost& host);
// The file name with blanks, brackets, commas and German special characters replaced.
QString CleanFileName(QString name);
// The name with its trailing number raised by one (name_0 -> name_1, name_9 -> name10).
QString NextNumberedName(const QString& name);

// --- plots by file name ("SIZ_NNNN(OO_HH_f).jpg") ---
// 33159: writes the plot number found from the file name into the filter's records that
// have none.
void AssignFilesToPlots(ToolHost& host);
int PlotSizeOfFileName(const QString& fileName);      // 100, 1000 or 0
int ObservatoryOfFileName(const QString& fileName);   // 1 to 99, or 0
int HectareOfFileName(const QString& fileName);       // 0 to 99, or -1 when the field is broken
// The plot number of the file name, "unspecified" when none is found.
QString PlotNumberOfFileName(const QString& fileName);

// --- data tools ---
void InsertPlotsInformation(ToolHost& host);        // 33111
void GetPlotNumbersFromSpecies(ToolHost& host);     // 33612
void GetSpeciesNamesFromSpecimens(ToolHost& host);  // 33613
void ResetUnlinkedSpeciesNames(ToolHost& host);     // 33134
void CheckDuplicates(ToolHost& host);               // 32901

// --- csv import ---
void ImportCsvFile(ToolHost& host);                 // 33135

// --- clean-up and deletions ---
void RemoveUnusedFiles(ToolHost& host);             // 33126
void DeleteAllPhotographFiles(ToolHost& host);      // 33110
void DeleteAllShownRecords(ToolHost& host);         // 33017

} // namespace photos
