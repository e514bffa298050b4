// The Views commands: command number, menu text, template slot and how the frame opens.
#pragma once

#include "Workspace.h"

#include <array>
#include <initializer_list>
#include <vector>

struct CMenuEntry;

struct ViewCommand {
    enum Mode { Split, Single, SingleRecords, DefTerms, Plain };
    int id;
    const char* text;
    Mode mode;
    Tpl slot;
    int splitTable;      // SplitTable, -1 for none
    int kind;            // the defined-terms kind, 0 for none
    const char* table;   // the table a list-only command tests for records
};

extern const std::array<ViewCommand, 60> kViewCommands;
// The row of a command; null when it is none of them.
const ViewCommand* FindViewCommand(int id);
// The commands' menu entries with their texts, in the given order.
std::vector<CMenuEntry> ViewMenuEntries(std::initializer_list<int> ids);
// The other form views and the other list views, in the order of the Views menus.
std::vector<CMenuEntry> OtherFormViewEntries();
std::vector<CMenuEntry> OtherListViewEntries();
