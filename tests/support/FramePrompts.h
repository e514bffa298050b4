// What a main frame shows for its commands: the status text and tool tip of every menu
// entry, toolbar button and accelerator, compared with a program's prompt table, and the
// keys of its accelerators.
#pragma once

#include "framework/MDIFrameWnd.h"
#include "framework/UiTables.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QKeySequence>
#include <QToolBar>
#include <set>
#include <utility>
#include <vector>

namespace test {

// The actions of the frame's menu bar (popups walked), its toolbars and its accelerators.
inline std::vector<QAction*> CommandActions(const CMDIFrameWnd& frame)
{
    std::vector<QAction*> actions;
    std::vector<QAction*> todo;
    if (frame.menuBar())
        for (QAction* a : frame.menuBar()->actions())
            todo.push_back(a);
    for (QToolBar* bar : frame.findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            todo.push_back(a);
    for (QAction* a : frame.AcceleratorActions())
        todo.push_back(a);
    while (!todo.empty()) {
        QAction* a = todo.back();
        todo.pop_back();
        if (a->menu())
            for (QAction* sub : a->menu()->actions())
                todo.push_back(sub);
        else if (CMDIFrameWnd::CommandOfAction(a) != 0)
            actions.push_back(a);
    }
    return actions;
}

// One line for each action whose command the table holds and whose status text, or tool
// tip where the table gives one, differs from the table's; checked counts those compared.
inline QStringList PromptDifferences(const CMDIFrameWnd& frame, const CCommandPrompts& prompts,
                                     const QString& where, int* checked = nullptr)
{
    QStringList out;
    for (QAction* a : CommandActions(frame)) {
        const int id = CMDIFrameWnd::CommandOfAction(a);
        const auto it = prompts.find(id);
        if (it == prompts.end())
            continue;
        if (checked)
            ++*checked;
        const QString what = where + " " + QString::number(id) + " '" + a->text() + "'";
        if (a->statusTip() != it->second.statusText)
            out << what + " status text: '" + a->statusTip() + "', wanted '" + it->second.statusText + "'";
        if (!it->second.toolTip.isEmpty() && a->toolTip() != it->second.toolTip)
            out << what + " tool tip: '" + a->toolTip() + "', wanted '" + it->second.toolTip + "'";
    }
    return out;
}

// The (key, command) pairs of the frame's accelerators, keys in portable text.
inline std::set<std::pair<QString, int>> AcceleratorKeys(const CMDIFrameWnd& frame)
{
    std::set<std::pair<QString, int>> keys;
    for (QAction* a : frame.AcceleratorActions())
        keys.insert({a->shortcut().toString(), CMDIFrameWnd::CommandOfAction(a)});
    return keys;
}

// The keys (portable text) of the list that the frame's accelerators do not bind to their
// command, as "key command".
inline QStringList MissingAccelerators(const CMDIFrameWnd& frame,
                                       const std::vector<std::pair<const char*, int>>& wanted)
{
    const auto keys = AcceleratorKeys(frame);
    QStringList missing;
    for (const auto& [text, command] : wanted) {
        const QString key = QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText).toString();
        if (!keys.count({key, command}))
            missing << key + " " + QString::number(command);
    }
    return missing;
}

// The framework's standard accelerators of a frame: copy, cut, paste and undo by two keys
// each, new, open, print, save, next and previous pane.
inline const std::vector<std::pair<const char*, int>>& StandardFrameKeys()
{
    static const std::vector<std::pair<const char*, int>> keys = {
        {"Ctrl+C", 57634}, {"Ctrl+Ins", 57634}, {"Ctrl+X", 57635}, {"Shift+Del", 57635},
        {"Ctrl+V", 57637}, {"Shift+Ins", 57637}, {"Ctrl+Z", 57643}, {"Alt+Backspace", 57643},
        {"Ctrl+N", 57600}, {"Ctrl+O", 57601}, {"Ctrl+P", 57607}, {"Ctrl+S", 57603},
        {"F6", 57680},     {"Shift+F6", 57681},
    };
    return keys;
}

} // namespace test
