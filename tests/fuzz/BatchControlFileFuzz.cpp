// Fuzz target of the batch control file reader: any bytes as the control file of a batch
// command, read on a fresh copy of a new database. The reader must neither crash nor read
// out of bounds, never write to the database, and a file it accepts gives requests that
// keep to its rules: trimmed, not empty, shorter than the line limit, keywords in columns
// that exist.
#include "FuzzDatabase.h"

#include "analyse/commands/BatchControlFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::FuzzRun run(data, size, QStringLiteral("ControlBatch.txt"));
    speciesanalyses::BatchSpec spec;
    spec.keywords = {QStringLiteral("Filter"), QStringLiteral("Level"), QStringLiteral("FileName"),
                     QStringLiteral("Title")};
    spec.missing = {{0, QStringLiteral("The keyword Filter is missing.")},
                    {2, QStringLiteral("The keyword FileName is missing.")}};
    spec.notFound = 1;
    spec.badStream = 2;
    spec.unicodeKeywords = 3;
    spec.longKeywords = 4;
    spec.unicodeRequest = 5;
    spec.longRequest = 6;
    speciesanalyses::BatchFile file;
    const bool read = speciesanalyses::ReadBatchControlFile(run.InputPath(), spec, file);
    if (read) {
        if (file.positions.size() != size_t(spec.keywords.size()))
            std::abort();
        for (const speciesanalyses::BatchRequest& request : file.requests) {
            if (request.line.isEmpty() || request.line != request.line.trimmed() || request.line.size() >= 1000
                || request.cells.isEmpty())
                std::abort();
            for (int k = 0; k < spec.keywords.size(); ++k) {
                bool present = false;
                const QString cell = file.Cell(request, k, &present);
                if (!present && !cell.isEmpty())
                    std::abort();
            }
        }
        for (size_t k = 0; k < file.positions.size(); ++k)
            if (file.positions[k] > 0 && file.KeywordAt(file.positions[k]) < 0)
                std::abort();
    } else if (run.Host().Texts().isEmpty()) {
        std::abort();   // a refusal always says why
    }
    run.RequireUnchanged();
    return 0;
}
