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
// order (the toolbars shown), its keys. A popup's commands include those of its submenus, which
// stand after the menu bar's popups under their own texts too.
struct ShownWindow {
    std::vector<std::pair<QString, std::vector<int>>> popups;
    size_t menuBarPopups = 0;
    std::set<int> menuCommands;
    std::vector<int> toolbar;
    std::vector<int> blankButtons;   // buttons with neither text nor picture
    std::set<std::pair<QString, int>> keys;
};

inline ShownWindow Shown(const CMDIFrameWnd& frame)
{
    ShownWindow w;
    std::vector<std::pair<QString, std::vector<int>>> submenus;
    std::function<void(QMenu*, std::vector<int>&)> walk = [&](QMenu* menu, std::vector<int>& out) {
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                std::vector<int> own;
                walk(a->menu(), own);
                out.insert(out.end(), own.begin(), own.end());
                submenus.push_back({a->text(), own});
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
    w.menuBarPopups = w.popups.size();
    w.popups.insert(w.popups.end(), submenus.begin(), submenus.end());
    for (QToolBar* bar : frame.findChildren<QToolBar*>())
        if (!bar->isHidden())
            for (QAction* a : bar->actions())
                if (const int id = CMDIFrameWnd::CommandOfAction(a)) {
                    w.toolbar.push_back(id);
                    if (a->text().isEmpty() && a->icon().isNull())
                        w.blankButtons.push_back(id);
                }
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
    for (int id : w.blankButtons)
        out << where + "button " + QString::number(id) + " shows neither text nor picture";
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
    const auto ids = [](const std::vector<int>& v) {
        QStringList l;
        for (int id : v)
            l << QString::number(id);
        return l.join(u' ');
    };
    for (const WindowPopup& p : row.popups) {
        // A name given without its access key matches the shown name without it.
        const QString name = QString::fromUtf8(p.text);
        const auto it = std::find_if(w.popups.begin(), w.popups.end(), [&name](const auto& s) {
            return s.first == name || (!name.contains(u'&') && QString(s.first).remove(u'&') == name);
        });
        if (it == w.popups.end()) {
            out << where + "popup " + name + " is missing";
            continue;
        }
        const std::vector<int>& got = it->second;
        bool same = true;
        if (p.given == PopupGiven::All) {
            same = got == p.commands;
        } else if (p.given == PopupGiven::InOrder) {
            auto at = got.begin();
            for (int id : p.commands) {
                at = std::find(at, got.end(), id);
                if (at == got.end()) {
                    same = false;
                    break;
                }
            }
        } else {
            same = std::all_of(p.commands.begin(), p.commands.end(),
                               [&got](int id) { return std::find(got.begin(), got.end(), id) != got.end(); });
        }
        if (!same)
            out << where + "popup " + it->first + ": " + ids(got) + ", wanted " + ids(p.commands)
                       + (p.given == PopupGiven::All ? "" : p.given == PopupGiven::InOrder ? " in order" : " among them");
    }
    if (!row.menuOrder.empty())
        for (size_t i = 0; i < w.menuBarPopups; ++i) {
            std::vector<int> kept;
            for (int id : w.popups[i].second)
                if (std::find(row.menuOrder.begin(), row.menuOrder.end(), id) != row.menuOrder.end())
                    kept.push_back(id);
            std::vector<int> wanted = kept;
            std::stable_sort(wanted.begin(), wanted.end(), [&row](int a, int b) {
                return std::find(row.menuOrder.begin(), row.menuOrder.end(), a)
                       < std::find(row.menuOrder.begin(), row.menuOrder.end(), b);
            });
            if (kept != wanted)
                out << where + "popup " + w.popups[i].first + ": " + ids(kept) + ", wanted the order "
                           + ids(wanted);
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
