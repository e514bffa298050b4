// The two Turboveg imports are reached from their menus: the XML import from the start
// panel's Import menu, the report import from the plots form's Im-&Export menu.
#include "../../ShellFixture.h"
#include "KAVROBase/MenuPrompts.h"

#include "exchange/turboveg/TurbovegReportImport.h"
#include "exchange/turboveg/TurbovegXmlImport.h"

#include "testdb/TestDatabase.h"

namespace {

const CMenuEntry* Entry(const std::vector<CMenuEntry>& menu, const QString& popup, int command)
{
    for (const CMenuEntry& top : menu)
        if (top.text == popup)
            for (const CMenuEntry& e : top.items)
                if (e.command == command)
                    return &e;
    return nullptr;
}

class TurbovegCommands : public shelltest::ShellTest {
protected:
    test::TestDatabase db;
};

} // namespace

TEST_F(TurbovegCommands, TheMenusOfferBothImports)
{
    const CMenuEntry* xml = Entry(CKAVROBaseApp::UiTables(455)->menu, "&Import", exchange::ID_IMPORT_TURBOVEG_XML);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->text, "Import Turboveg &XML format ");
    EXPECT_EQ(PromptOf(*xml), "Import data from Turboveg to KAVROBase via Turboveg XLM format");
    const CMenuEntry* report =
        Entry(CKAVROBaseApp::UiTables(133)->menu, "&Im-&&Export", exchange::ID_IMPORT_TURBOVEG_REPORT);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->text, "Import Turboveg data");

    Start();
    EXPECT_TRUE(main->CommandState(exchange::ID_IMPORT_TURBOVEG_XML).m_bEnabled);
    host->ExpectDialogCancel("CDialogSelectFile");
    ASSERT_TRUE(main->SendCommand(exchange::ID_IMPORT_TURBOVEG_XML));
    ASSERT_FALSE(host->Dialogs().empty());
    EXPECT_EQ(host->Dialogs().back().className, "CDialogSelectFile");
}
