// The menu, toolbar and keys of resource 194, shared by the defined-terms views.
#include "DefTermsFormView.h"

#include "workspace/Workspace.h"
#include "framework/UiTables.h"
#include "views/RecordFormUi.h"
#include "views/RecordNavigation.h"

void CDefTermsFormView::FillUi(CUiTables& ui)
{
    using V = CDefTermsFormBase;
    std::vector<CMenuEntry> file = {
        {"&New", 33204},
        {"&Open", 33087},
        {"Save &as...", 33243},
        CMenuEntry::Separator(),
        {"&Close\tCtrl F4", V::ID_CLOSE},
        {"E&xit\tAlt F4", 57665},
    };
    std::vector<CMenuEntry> records = {
        {"&First record\tHome", nav::ID_RECORD_FIRST},
        {"&Previous record\tArrow up", nav::ID_RECORD_PREV},
        {"&Next record\tArrow down", nav::ID_RECORD_NEXT},
        {"&Last record\tEnd", nav::ID_RECORD_LAST},
        CMenuEntry::Separator(),
        {"&Jump\tCtrl J", nav::ID_JUMP},
        {"&Repeat jump\tCtrl F3", nav::ID_JUMP_REPEAT},
        CMenuEntry::Separator(),
        {"Ne&w record\tCtrl N", V::ID_NEW},
        {"&Copy record\tCtrl D", V::ID_COPY},
        {"&Insert records from other view", V::ID_FROM_OTHER_VIEW},
        {"Insert prepared rec&ords", V::ID_PREPARED},
        CMenuEntry::Separator(),
        {"&Delete record\tCtrl Del", V::ID_DELETE},
        {"D&elete unused records\tCtrl Shift Del", V::ID_DELETE_UNUSED},
        CMenuEntry::Separator(),
        {"&Save\tCtrl S", V::ID_SAVE},
        {"&Undo\tCtrl U", V::ID_UNDO},
    };
    std::vector<CMenuEntry> selection = {
        {"Selec&t / unselect\tCtrl Space", V::ID_TOGGLE},
        {"Select records\tF8", V::ID_SELECT},
        {"Deselect records\tF9", V::ID_DESELECT},
        {"Rando&m selection\tCtrl F8", V::ID_RANDOM},
    };
    std::vector<CMenuEntry> edit = {
        {"Simul&ate records", V::ID_SIMULATE},
        {"Set field &entries\tCtrl W", V::ID_SET_FIELD_ENTRIES},
        {"&Copy contents", V::ID_COPY_CONTENTS},
        {"Set c&onsecutive numbers", V::ID_CONSECUTIVE},
        {"&Trim field entries", V::ID_TRIM},
        {"Re&place characters", V::ID_REPLACE_CHARS},
        {"&Replace term\tCtrl R", V::ID_REPLACE_TERM},
        {"Calculate &field entries", 33614},
    };
    std::vector<CMenuEntry> lists = {
        {"List &selected fields\tCtrl L", V::ID_LIST_FIELDS},
        {"List &missing entries", V::ID_MISSING},
        {"&List length of field values", V::ID_LIST_LENGTH},
        {"Create cross table", 33251},
        {"&Analyses", 33584},
        CMenuEntry::Separator(),
        {"Import csv file", V::ID_IMPORT_CSV},
    };
    std::vector<CMenuEntry> filter = {
        {"&Sort\tF11", V::ID_SORT},
        CMenuEntry::Separator(),
        {"&No filter \tShift F10", V::ID_NO_FILTER},
        {"Set a standard &filter\tF10", V::ID_STANDARD_FILTER},
        {"Set an &extended filter\tCtrl F10", V::ID_EXTENDED_FILTER},
        {"&Recover last extended filter", V::ID_RECOVER_FILTER},
        {"&Create a file for filter", V::ID_FILE_FOR_FILTER},
        CMenuEntry::Separator(),
        {"Searc&h\tCtrl F", V::ID_SEARCH},
        {"Search ne&xt\tF3", V::ID_SEARCH_NEXT},
        {"Search pre&vious\tShift F3", V::ID_SEARCH_PREV},
    };
    std::vector<CMenuEntry> help = {
        {"Help \tF1", V::ID_HELP},
        {"&Context Help \tShift F1", V::ID_CONTEXT_HELP},
    };
    ui.menu = {CMenuEntry("&File", file), CMenuEntry("&Records", records), CMenuEntry("Se&lection", selection),
               CMenuEntry("&Edit", edit), CMenuEntry("&Lists", lists), CMenuEntry("F&ilter", filter)};
    // The Views menu of the main frame; its defined terms include the colours here.
    for (const CMenuEntry& e : CWorkspace::UiTables(128)->menu)
        if (e.text == QLatin1String("&Views")) {
            CMenuEntry views = e;
            for (CMenuEntry& sub : views.items)
                if (sub.text == QLatin1String("Defined &terms"))
                    sub.items.push_back(CMenuEntry(QStringLiteral("Colours"), 33657));
            ui.menu.push_back(views);
        }
    ui.menu.push_back(CMenuEntry("&Help", help));
    recordui::AddPlotsToolbar(ui.toolbar);
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::Key_Home), nav::ID_RECORD_FIRST},
        {QKeySequence(Qt::Key_End), nav::ID_RECORD_LAST},
        {QKeySequence(Qt::Key_Down), V::ID_DOWN},
        {QKeySequence(Qt::Key_Up), V::ID_UP},
        {QKeySequence(Qt::Key_PageDown), V::ID_PAGE_DOWN},
        {QKeySequence(Qt::Key_PageUp), V::ID_PAGE_UP},
        {QKeySequence(Qt::CTRL | Qt::Key_J), nav::ID_JUMP},
        {QKeySequence(Qt::CTRL | Qt::Key_F3), nav::ID_JUMP_REPEAT},
        {QKeySequence(Qt::CTRL | Qt::Key_N), V::ID_NEW},
        {QKeySequence(Qt::CTRL | Qt::Key_D), V::ID_COPY},
        {QKeySequence(Qt::CTRL | Qt::Key_Delete), V::ID_DELETE},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), V::ID_DELETE_UNUSED},
        {QKeySequence(Qt::CTRL | Qt::Key_S), V::ID_SAVE},
        {QKeySequence(Qt::CTRL | Qt::Key_U), V::ID_UNDO},
        {QKeySequence(Qt::CTRL | Qt::Key_Space), V::ID_TOGGLE},
        {QKeySequence(Qt::Key_F8), V::ID_SELECT},
        {QKeySequence(Qt::Key_F9), V::ID_DESELECT},
        {QKeySequence(Qt::CTRL | Qt::Key_F8), V::ID_RANDOM},
        {QKeySequence(Qt::CTRL | Qt::Key_W), V::ID_SET_FIELD_ENTRIES},
        {QKeySequence(Qt::CTRL | Qt::Key_R), V::ID_REPLACE_TERM},
        {QKeySequence(Qt::CTRL | Qt::Key_L), V::ID_LIST_FIELDS},
        {QKeySequence(Qt::Key_F11), V::ID_SORT},
        {QKeySequence(Qt::SHIFT | Qt::Key_F10), V::ID_NO_FILTER},
        {QKeySequence(Qt::Key_F10), V::ID_STANDARD_FILTER},
        {QKeySequence(Qt::CTRL | Qt::Key_F10), V::ID_EXTENDED_FILTER},
        {QKeySequence(Qt::CTRL | Qt::Key_F), V::ID_SEARCH},
        {QKeySequence(Qt::Key_F3), V::ID_SEARCH_NEXT},
        {QKeySequence(Qt::SHIFT | Qt::Key_F3), V::ID_SEARCH_PREV},
        {QKeySequence(Qt::CTRL | Qt::Key_F4), V::ID_CLOSE},
        {QKeySequence(Qt::Key_F1), V::ID_HELP},
        {QKeySequence(Qt::SHIFT | Qt::Key_F1), V::ID_CONTEXT_HELP},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), V::ID_SWITCH_VIEW},
    };
    for (const auto& [k, cmd] : keys)
        ui.accelerators.push_back({k, cmd});
    ui.docString = QStringLiteral("Defined terms\nDefined terms\nDefined terms");
}
