// Where the plots form's data-exchange commands stand in its menu, with their texts.
#include "../ShellFixture.h"
#include "KAVROBase/MenuPrompts.h"

#include "app/KAVROBaseApp.h"

namespace {

// The entry of command under the popups of path ("&File/SOTER database").
const CMenuEntry* Entry(const std::vector<CMenuEntry>& menu, const QStringList& path, int command)
{
    const std::vector<CMenuEntry>* items = &menu;
    for (const QString& popup : path) {
        const auto it = std::find_if(items->begin(), items->end(),
                                     [&](const CMenuEntry& e) { return e.IsPopup() && e.text == popup; });
        if (it == items->end())
            return nullptr;
        items = &it->items;
    }
    for (const CMenuEntry& e : *items)
        if (e.command == command)
            return &e;
    return nullptr;
}

} // namespace

TEST(PlotsExchangeMenu, EachCommandStandsInItsMenuWithItsTexts)
{
    const struct {
        const char* path;
        int command;
        const char* text;
        const char* prompt;   // nullptr: not asserted
    } rows[] = {
        {"&File/SOTER database", 33203, "Connect a SOTER database",
         "Connect a database of the Global and National Soils and Terrain Digital Databases SOTER (FAO)"},
        {"&File/SOTER database", 33211, "Disconnect the SOTER database",
         "Disconnect the current database of the Global and National Soils and Terrain Digital Databases SOTER (FAO)"},
        {"&Edit", 33249, "Get SOTER-&units IDs", "Get SOTER-units IDs from a .csv-file"},
        {"&Im-&&Export", 33362, "Import observatory plot numbers from a .csv-file",
         "Get the plot number from the constellation (observatory,hectare,size) which are stored in a csv-file"},
        {"&Im-&&Export", 33135, "Import csv file", nullptr},
        {"&Im-&&Export", 33630, "Import MS Excel file", nullptr},
        {"&Im-&&Export", 33358, "Import Turboveg data", nullptr},
        {"&Im-&&Export", 33350, "Export species list for the web", nullptr},
        {"&Im-&&Export", 33349, "Export species counts for the web", nullptr},
    };
    const auto& menu = CKAVROBaseApp::UiTables(133)->menu;
    for (const auto& r : rows) {
        const CMenuEntry* e = Entry(menu, QString::fromLatin1(r.path).split(u'/'), r.command);
        ASSERT_NE(e, nullptr) << r.path << " " << r.command;
        EXPECT_EQ(e->text, QString::fromLatin1(r.text)) << r.command;
        if (r.prompt) {
            EXPECT_EQ(PromptOf(*e), QString::fromLatin1(r.prompt)) << r.command;
        }
    }
    // The SOTER commands are nowhere else in the menu.
    for (int command : {33203, 33211, 33249})
        EXPECT_EQ(Entry(menu, {"&Im-&&Export"}, command), nullptr) << command;
}
