// Menus, toolbars and accelerators as tables keyed by command number, one set per
// resource number. The main frame builds its menu bar, toolbar and shortcuts from the
// set of the active view's template, or from its own set while no child is open.
#pragma once

#include <QKeySequence>
#include <QString>
#include <map>
#include <vector>

// One entry of a menu: a command, a popup (with items) or a separator.
struct CMenuEntry {
    QString text;                   // "&Plots\t(form)": after a tab, the shortcut column
    int command = 0;                // 0 for a popup or a separator
    std::vector<CMenuEntry> items;  // the popup's entries
    QString prompt;                 // "status text\ntool tip" where the program's prompt table
                                    // has no row for the command; empty: none

    CMenuEntry(QString text_, int command_, QString prompt_ = QString())
        : text(std::move(text_)), command(command_), prompt(std::move(prompt_)) {}
    CMenuEntry(QString text_, std::vector<CMenuEntry> items_)
        : text(std::move(text_)), items(std::move(items_)) {}
    static CMenuEntry Separator() { return CMenuEntry(QString(), 0); }

    bool IsSeparator() const { return command == 0 && items.empty(); }
    bool IsPopup() const { return command == 0 && !items.empty(); }
};

// One button of a toolbar; command 0 is a separator.
struct CToolbarButton {
    int command = 0;
    QString text;                   // button text and tool tip
    QString iconName;               // theme icon name; empty: text only

    CToolbarButton(int command_, QString text_ = QString(), QString iconName_ = QString())
        : command(command_), text(std::move(text_)), iconName(std::move(iconName_)) {}
    static CToolbarButton Separator() { return CToolbarButton(0); }
};

// One accelerator: a key sequence and the command it sends.
struct CAccelerator {
    QKeySequence key;
    int command = 0;
};

// The resources of one resource number.
struct CUiTables {
    std::vector<CMenuEntry> menu;          // top-level entries of the menu bar (popups)
    std::vector<CToolbarButton> toolbar;   // empty: no toolbar of its own
    std::vector<CAccelerator> accelerators;
    QString docString;                     // the document string ("Plot\nPlot\n...")
    bool replacesFrameToolbar = false;     // while applied, the frame's own toolbar is hidden
};

// The status text and tool tip of a command. They belong to its number for the whole
// program: every menu entry, button and accelerator of that number shows them.
struct CCommandPrompt {
    QString statusText;
    QString toolTip;   // empty: the entry's own text
};

// One program's prompts by command number.
using CCommandPrompts = std::map<int, CCommandPrompt>;

// The framework's own commands carry their standard prompt in every program.
inline constexpr int kFrameworkExitCommand = 57665;
inline const char* const kFrameworkExitPrompt = "Quit the application";

// What an entry of a command shows: the program's row for the number, else the entry's own
// prompt ("status text\ntool tip") split in two, else the framework's standard prompt.
inline CCommandPrompt ShownPrompt(const CCommandPrompts* prompts, int command, const QString& own)
{
    if (prompts) {
        const auto it = prompts->find(command);
        if (it != prompts->end())
            return it->second;
    }
    if (own.isEmpty() && command == kFrameworkExitCommand)
        return {QString::fromLatin1(kFrameworkExitPrompt), QString()};
    return {own.section(u'\n', 0, 0), own.section(u'\n', 1)};
}
