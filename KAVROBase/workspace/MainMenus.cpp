// The menus, toolbar and keys of the main frame (128) and of the start panel (455).
#include "Workspace.h"
#include "ViewCommands.h"
#include "framework/UiTables.h"

#include <map>

namespace {

// Looks the command up in the table of view commands, so a menu entry and its command share one
// text. The id must have a row there, because the pointer is used without a test.
CMenuEntry ViewEntry(int id, const QString& keyColumn = QString())
{
    const ViewCommand* c = FindViewCommand(id);
    QString text = QString::fromLatin1(c->text);
    // The key column replaces whatever the text has behind its first tab: "&Plots" with "P"
    // becomes "&Plots", a tab and "P". With an empty column the text of the table stays as it is.
    if (!keyColumn.isEmpty())
        text = text.section('\t', 0, 0) + '\t' + keyColumn;
    return CMenuEntry(text, id);
}

// The menu of the main frame; the start panel's shows its keys behind the view entries,
// "Colours" among the defined terms and the Turboveg import.
std::vector<CMenuEntry> MainMenu(bool startPanel)
{
    // Gives a null string for the main frame, which ViewEntry takes as "no key column"; one list
    // of views thus serves both menus.
    auto key = [startPanel](const char* k) { return startPanel ? QString(k) : QString(); };
    std::vector<CMenuEntry> file = {
        {"&New", 33204},
        {"&Open", 33087},
        {"Save as...", 33243},
        CMenuEntry::Separator(),
        {"P&rint setup...", 57606, "Change the printer and printing options\nPrint setup"},
        CMenuEntry::Separator(),
        {"E&xit", 57665},
    };
    std::vector<CMenuEntry> terms;
    // The order of the ids is the order on the menu. They get no key column, not even in the start
    // panel's menu.
    for (int id : {33078, 33080, 33104, 33079, 33081, 33462, 33082, 33254, 33256, 33258, 33435,
                   33085, 33356, 33086, 33483, 33143, 33144, 33168, 33330, 33331})
        terms.push_back(ViewEntry(id));
    if (startPanel)
        terms.push_back(ViewEntry(33657));
    std::vector<CMenuEntry> views = {
        ViewEntry(32780, key("P")), ViewEntry(33153, key("R")), ViewEntry(32790, key("S")),
        ViewEntry(33100, key("I")), ViewEntry(32874, key("H")), ViewEntry(32878, key("L")),
        ViewEntry(33691, key("Ctrl+L")), ViewEntry(33695, key("Ctrl+A")),
        ViewEntry(32814, key("M")), ViewEntry(33027, key("T")), ViewEntry(33141, key("Y")),
        ViewEntry(33101, key("G")), ViewEntry(34000, key("W")), ViewEntry(33073, key("A")),
        CMenuEntry::Separator(),
        CMenuEntry("Defined &terms", terms),
        CMenuEntry("Other &form views", OtherFormViewEntries()),
        CMenuEntry("Other &list views", OtherListViewEntries()),
        CMenuEntry::Separator(),
        {"Open all &views", 33041},
        {"Open all &form views", 33312},
        {"Open all &list views", 33306},
        CMenuEntry::Separator(),
        {"&Toolbar", 59392, "Show or hide the toolbar\nToggle toolbar"},
        {"&Status bar", 59393, "Show or hide the status bar\nToggle status bar"},
    };
    std::vector<CMenuEntry> import = {{"Import from KAVROCollections", 33459}};
    if (startPanel)
        import.push_back({"Import Turboveg &XML format ", 33733});
    std::vector<CMenuEntry> services = {
        {"Cut a subset", 33492},
        CMenuEntry::Separator(),
        {"Internal check", 33323},
        {"Reset settings", 33326},
    };
    // begin() + 1 puts the entry behind "Cut a subset" and in front of the separator. An entry
    // added at the top of the list would shift it.
    if (startPanel)
        services.insert(services.begin() + 1, CMenuEntry("Delete unused records", 33129,
                                                                "Delete all records without links to other tables"));
    std::vector<CMenuEntry> help = {
        {"&Help F1", 57667},
        {"Short manual A", 33715},
        CMenuEntry::Separator(),
        {"&About KAVROBase", 57664},
    };
    std::vector<CMenuEntry> menu = {
        CMenuEntry("&File", file), CMenuEntry("&Views", views), CMenuEntry("&Import", import),
        CMenuEntry("&Services", services), CMenuEntry("&Help", help)};
    // Index 3 is "&Services" in the list just built, so a menu inserted before it must change this
    // index too. The entry takes the place that "Delete unused records" has in the start panel's
    // menu.
    if (!startPanel)
        menu[3].items.insert(menu[3].items.begin() + 1, CMenuEntry("Refresh screen\tCtrl K", 33608));
    return menu;
}

// Every id but 128 gets the start panel's tables here, so UiTables has to turn other numbers away
// first. The toolbar is filled for 128 only.
std::shared_ptr<const CUiTables> Make(int id)
{
    auto ui = std::make_shared<CUiTables>();
    if (id == 128) {
        ui->menu = MainMenu(false);
        ui->toolbar = {{57667, "Help", "help-contents"}, {57664, "About", "help-about"}};
        ui->accelerators = {{QKeySequence(Qt::CTRL | Qt::Key_K), 33608},
                            {QKeySequence(Qt::Key_F1), 57671},
                            {QKeySequence(Qt::SHIFT | Qt::Key_F1), 57670}};
    } else {
        ui->menu = MainMenu(true);
        // The letter keys send numbers of their own, not those of the menu entries: P sends 1180,
        // while the entry "&Plots" sends 32780. Whoever changes what a view command does has to
        // look at both numbers. Shift+F1 differs between the two tables as well: 57669 here, 57670
        // for the main frame.
        const std::pair<QKeySequence, int> keys[] = {
            {QKeySequence(Qt::Key_O), 1623}, {QKeySequence(Qt::Key_N), 1624},
            {QKeySequence(Qt::Key_P), 1180}, {QKeySequence(Qt::Key_R), 1181},
            {QKeySequence(Qt::Key_S), 1182}, {QKeySequence(Qt::Key_I), 1183},
            {QKeySequence(Qt::Key_H), 1184}, {QKeySequence(Qt::Key_L), 1185},
            {QKeySequence(Qt::Key_M), 1186}, {QKeySequence(Qt::Key_T), 1187},
            {QKeySequence(Qt::Key_Y), 2250}, {QKeySequence(Qt::Key_W), 2251},
            {QKeySequence(Qt::Key_G), 33604}, {QKeySequence(Qt::Key_A), 33665},
            {QKeySequence(Qt::CTRL | Qt::Key_L), 33690}, {QKeySequence(Qt::CTRL | Qt::Key_A), 33694},
            {QKeySequence(Qt::SHIFT | Qt::Key_F1), 57669}, {QKeySequence(Qt::Key_F1), 57671},
            {QKeySequence(Qt::CTRL | Qt::Key_P), 57607}};
        for (const auto& [k, cmd] : keys)
            ui->accelerators.push_back({k, cmd});
    }
    return ui;
}

} // namespace

std::shared_ptr<const CUiTables> CWorkspace::UiTables(int idResource)
{
    if (idResource != 128 && idResource != 455)
        return nullptr;
    // Tables are built at the first request for an id and kept until the program ends; later
    // requests share the same constant object.
    static std::map<int, std::shared_ptr<const CUiTables>> cache;
    auto it = cache.find(idResource);
    if (it == cache.end())
        it = cache.emplace(idResource, Make(idResource)).first;
    return it->second;
}
