// The batch control files of the analyses that run many requests in one go: a keyword
// row that names the columns, then one request a line. One reader serves every batch
// command of the species and plots views; each command gives its keywords and the
// numbers of its messages, whose wording all commands share.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace speciesanalyses {

// What one batch command expects of its control file.
struct BatchSpec {
    // The keywords, in the order a keyword cell is matched against them.
    QStringList keywords;
    // The keyword messages, in the order the keywords are checked: index into keywords
    // and the full text shown when that keyword is missing.
    std::vector<std::pair<int, QString>> missing;
    // Message numbers: file not found, bad stream, keyword row UNICODE, keyword row too
    // long, request row UNICODE, request row too long.
    int notFound = 0, badStream = 0, unicodeKeywords = 0, longKeywords = 0, unicodeRequest = 0,
        longRequest = 0;
    // Whether the cells of a request row lose the blanks at their ends.
    bool trimCells = true;
};

// The message numbers of a spec that follow one base: base + 11 to base + 14 for the file
// and its keyword row, base + 23 and base + 24 for a request row.
BatchSpec FileSpec(int base);

// One request row: the trimmed line and its cells (quotes honoured; trimmed unless trimCells is off).
struct BatchRequest {
    QString line;
    QStringList cells;
};

// A control file that was read: where each keyword stands and the requests in file order.
struct BatchFile {
    std::vector<int> positions;         // per keyword of the BatchSpec, 1-based
    std::vector<BatchRequest> requests;

    // The cell of the keyword (index into BatchSpec::keywords) in a request; empty and
    // present false when the row is shorter.
    QString Cell(const BatchRequest& request, int keyword, bool* present = nullptr) const;
    // The keyword standing in a 1-based column, -1 for none.
    int KeywordAt(int position) const;
};

// The requests of a file that was read, one per row: `take(request, keyword, cell)` puts
// each cell into the request by the keyword of its column (-1 for none).
template <class Request, class Take>
std::vector<Request> BatchRequests(const BatchFile& file, Take take)
{
    std::vector<Request> requests;
    for (const BatchRequest& row : file.requests) {
        Request r;
        for (int c = 0; c < row.cells.size(); ++c)
            take(r, file.KeywordAt(c + 1), row.cells.at(c));
        requests.push_back(r);
    }
    return requests;
}

// Reads the whole file. False after the message that ends the command (file, keyword row,
// a missing keyword, a request row: the last two followed by "Canceled").
bool ReadBatchControlFile(const QString& path, const BatchSpec& spec, BatchFile& file);

// The ANSI message of a batch command with its number.
QString UnicodeFileMessage(int number);

// The output path of a batch request: a name with ':' or an absolute path unchanged (no
// folder made), otherwise below the folder of the current database, whose missing folders
// are created when the name has one.
QString BatchOutputPath(const QString& fileName);

// The control file of a batch command asked with the file dialog, proposed from and
// stored back into the profile (section, key); empty after Cancel.
QString AskControlFile(const QString& section, const QString& key, const QString& caption,
                       const QString& info, const QString& helpTopic, int infoHeight);

} // namespace speciesanalyses
