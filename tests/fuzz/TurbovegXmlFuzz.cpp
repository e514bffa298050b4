// Fuzz target of the Turboveg XML import: any bytes as the chosen file, imported into a
// fresh copy of a new database without a backup. The import must neither crash nor read
// out of bounds, and a run that does not end with "Done" leaves every table as it was.
#include "FuzzDatabase.h"

#include "exchange/turboveg/TurbovegXmlImport.h"

#include "dialogs/DialogSelectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::FuzzRun run(data, size, QStringLiteral("input.xml"));
    const QString path = run.InputPath();
    run.Host().ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = path;
        return ui::Answer::Ok;
    });
    // No backup; any other box (a refusal of the file) is answered with its own button.
    run.Host().SetUnqueuedAnswer(ui::Answer::No);
    exchange::OnImportTurbovegXml();
    if (!fuzz::EndedWithDone(run.Host()))
        run.RequireUnchanged();
    return 0;
}
