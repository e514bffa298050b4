// A window as the main frame shows it, against its row of the window tables: every command of
// the row in its menus, toolbar or keys and served by a handler (unless the row, or a decision
// the caller names, leaves it without one), the toolbar's buttons in the row's order, every key
// of the row bound to its command, and each popup the row gives with its commands in order.
#pragma once

#include "FramePrompts.h"
#include "WindowTables.h"

#include "framework/CmdTarget.h"
#include "framework/MDIFrameWnd.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace test {

// What the frame shows now: its popups (texts and commands in order), its toolbar buttons in
// order (the toolbars shown), its keys.
struct ShownWindow {
    std::vector<std::pair<QString, std::vector<int>>> popups;
    std::set<int> menuCommands;
    std::vector<int> toolbar;
    std::set<std::pair<QString, int>> keys;
};

inline ShownWindow Shown(const CMDIFrameWnd& frame)
{
    ShownWindow w;
    std::function<void(QMenu*, std::vector<int>&)> walk = [&](QMenu* menu, std::vector<int>& out) {
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                walk(a->menu(), out);
            } else if (const int id = CMDIFrameWnd::CommandOfAction(a)) {
                out.push_back(id);
                w.menuCommands.insert(id);
            }
        }
    };
    if (frame.menuBar())
        for (QAction* a : frame.menuBar()->actions())
            if (a->menu()) {
                std::vector<int> ids;
                walk(a->menu(), ids);
                w.popups.push_back({a->text(), ids});
            }
    for (QToolBar* bar : frame.findChildren<QToolBar*>())
        if (!bar->isHidden())
            for (QAction* a : bar->actions())
                if (const int id = CMDIFrameWnd::CommandOfAction(a))
                    w.toolbar.push_back(id);
    w.keys = AcceleratorKeys(frame);
    return w;
}

inline bool Served(const CMDIFrameWnd& frame, int id)
{
    const CCmdRoute route = frame.Route();
    const auto& targets = route.Targets();
    return std::any_of(targets.begin(), targets.end(), [id](CCmdTarget* t) { return t->HasCommandHandler(id); });
}

inline QString PortableKey(const char* text)
{
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText).toString();
}

// One line for each difference. extraKeys: the keys the window may bind beyond the row's
// (portable text); null: any. unservedByDecision: commands decided to stand without a handler.
inline QStringList WindowDifferences(const CMDIFrameWnd& frame, const WindowTable& row,
                                     const std::set<int>& unservedByDecision = {},
                                     const std::vector<const char*>* extraKeys = nullptr)
{
    const ShownWindow w = Shown(frame);
    const QString where = QString::fromLatin1(row.program) + " " + QString::number(row.resource) + ": ";
    std::set<int> shown = w.menuCommands;
    shown.insert(w.toolbar.begin(), w.toolbar.end());
    for (const auto& k : w.keys)
        shown.insert(k.second);
    const std::set<int> unserved(row.unserved.begin(), row.unserved.end());
    QStringList out;
    for (int id : row.entries) {
        if (!shown.count(id))
            out << where + QString::number(id) + " is not in the window";
        else if (!unserved.count(id) && !unservedByDecision.count(id) && !Served(frame, id))
            out << where + QString::number(id) + " has no handler";
    }
    if (!row.toolbar.empty() && w.toolbar != row.toolbar) {
        QStringList got, wanted;
        for (int id : w.toolbar)
            got << QString::number(id);
        for (int id : row.toolbar)
            wanted << QString::number(id);
        out << where + "toolbar " + got.join(u' ') + ", wanted " + wanted.join(u' ');
    }
    std::set<std::pair<QString, int>> listed;
    for (const auto& [text, id] : row.keys) {
        listed.insert({PortableKey(text), id});
        if (!w.keys.count({PortableKey(text), id}))
            out << where + "key " + PortableKey(text) + " " + QString::number(id) + " is not bound";
    }
    if (extraKeys)
        for (const auto& [key, id] : w.keys)
            if (!listed.count({key, id})
                && std::none_of(extraKeys->begin(), extraKeys->end(),
                                [&key](const char* k) { return PortableKey(k) == key; }))
                out << where + "key " + key + " " + QString::number(id) + " is not listed";
    for (const WindowPopup& p : row.popups) {
        // A name given without its access key matches the shown name without it.
        const QString name = QString::fromUtf8(p.text);
        const auto it = std::find_if(w.popups.begin(), w.popups.end(), [&name](const auto& s) {
            return s.first == name || (!name.contains(u'&') && QString(s.first).remove(u'&') == name);
        });
        if (it == w.popups.end()) {
            out << where + "popup " + QString::fromUtf8(p.text) + " is missing";
            continue;
        }
        if (it->second != p.commands) {
            QStringList got, wanted;
            for (int id : it->second)
                got << QString::number(id);
            for (int id : p.commands)
                wanted << QString::number(id);
            out << where + "popup " + it->first + ": " + got.join(u' ') + ", wanted " + wanted.join(u' ');
        }
    }
    return out;
}

// The lines as one text, for a test's message.
inline std::string Joined(const QStringList& lines)
{
    return lines.join(u'\n').toStdString();
}

inline const WindowTable* FindWindowTable(const char* program, int resource)
{
    for (const WindowTable& t : WindowTables())
        if (QLatin1String(t.program) == QLatin1String(program) && t.resource == resource)
            return &t;
    return nullptr;
}

} // namespace test
