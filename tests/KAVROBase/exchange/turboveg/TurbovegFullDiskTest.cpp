// The Turboveg XML import on a disk that fills while it writes: one failure, one message.
#include "../ExchangeFixture.h"

#include "TurbovegTestSupport.h"
#include "exchange/turboveg/TurbovegXmlImport.h"

#include "support/FullDisk.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"

using namespace turbovegtest;
using plotstest::Real;

namespace {

// Whether the disk fills at the first write of the import's marks, among them or while the
// records are written, the import ends with one message that names the full disk, and
// nothing is imported.
TEST(TurbovegFullDisk, OneFailureGivesOneMessage)
{
    for (const int writes : {0, 5, 40, 80}) {
        SCOPED_TRACE(writes);
        test::ScopedTestProfile profile;
        test::TestDatabase db;
        test::ScopedScriptedHost host;
        QString caption, preset;
        ExpectImportFile(host, TurbovegFixture("export.xml"), caption, preset);
        const double plots = Real("SELECT COUNT(*) FROM [Plots]");
        const double workNames = Real("SELECT COUNT(*) FROM [WorkNames]");
        {
            test::FullDisk disk;
            disk.Arm(db.Path(), writes);
            exchange::OnImportTurbovegXml();
            EXPECT_GT(disk.Refused(), 0);
        }
        const QStringList shown = AfterBackupOffer(host->Texts());
        ASSERT_EQ(shown.size(), 1) << shown.join("\n---\n").toStdString();
        EXPECT_TRUE(shown[0].contains("System resource exceeded (database or disk is full).")) << shown[0].toStdString();
        EXPECT_EQ(Real("SELECT COUNT(*) FROM [Plots]"), plots);
        EXPECT_EQ(Real("SELECT COUNT(*) FROM [WorkNames]"), workNames);
    }
}

} // namespace
