// Fuzz target of the Turboveg report import: any bytes as a report file, read into a
// fresh copy of a new database. The reading must neither crash nor read out of bounds,
// and a run that is not committed (the command would not show "Done") leaves every table
// as it was.
#include "FuzzDatabase.h"

#include "exchange/turboveg/TurbovegReportImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::FuzzRun run(data, size, QStringLiteral("report.txt"));
    if (!exchange::ReadTurbovegReportFile(run.InputPath()))
        run.RequireUnchanged();
    return 0;
}
