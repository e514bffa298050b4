// Command targets. Commands are the system's own numbers. A target registers a handler
// and an update handler per number (or per range of numbers); the main frame routes a
// command through the active view, its document, the child frame, the main frame and
// the application, and the first target with a handler runs it.
//
// State of a command (enabled, checked, text): the first target on the route with an
// update handler decides; when that handler leaves the enabled state alone, or no target
// has an update handler, the command is enabled exactly when some target has a handler.
// A command without any handler is therefore disabled, and so is one that a target on the
// route refuses. The state is evaluated again just
// before a command runs, and a disabled command never runs.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

// What an update handler sets for one command.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}

    void Enable(bool on = true) { m_bEnabled = on; m_bEnableChanged = true; }
    void SetCheck(int check = 1) { m_nCheck = check; m_bCheckChanged = true; }
    void SetText(const QString& text) { m_strText = text; m_bTextChanged = true; }

    int m_nID;
    bool m_bEnabled = false;
    bool m_bEnableChanged = false;   // an update handler called Enable
    int m_nCheck = 0;                // 0 clear, 1 checked
    bool m_bCheckChanged = false;    // an update handler called SetCheck
    QString m_strText;
    bool m_bTextChanged = false;     // an update handler called SetText
};

class CCmdTarget {
public:
    using Handler = std::function<void()>;
    using RangeHandler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(CCmdUI&)>;

    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Registration; a later registration for the same number replaces the earlier one.
    void OnCommand(int id, Handler handler);
    void OnCommandRange(int first, int last, RangeHandler handler);
    void OnUpdateCommand(int id, UpdateHandler handler);
    void OnUpdateCommandRange(int first, int last, UpdateHandler handler);

    bool HasCommandHandler(int id) const;
    bool HasUpdateHandler(int id) const;

    // Runs this target's handler of the command; false when it has none.
    bool RunCommand(int id);
    // Runs this target's update handler; false when it has none.
    bool RunUpdate(CCmdUI& ui);
    // A command this target keeps disabled whatever the update handlers say (a form on a
    // file that may not be written refuses the commands that write).
    virtual bool RefusesCommand(int) const { return false; }

private:
    struct Range {
        int first;
        int last;
        RangeHandler handler;
    };
    struct UpdateRange {
        int first;
        int last;
        UpdateHandler handler;
    };
    std::map<int, Handler> m_handlers;
    std::vector<Range> m_ranges;
    std::map<int, UpdateHandler> m_updates;
    std::vector<UpdateRange> m_updateRanges;
};

// A route: the targets in the order they are asked (nulls are skipped).
class CCmdRoute {
public:
    explicit CCmdRoute(std::vector<CCmdTarget*> targets);

    // The state of a command on this route.
    CCmdUI State(int id) const;
    // Evaluates the state and runs the first handler when the command is enabled.
    // True when a handler ran.
    bool Execute(int id) const;

    const std::vector<CCmdTarget*>& Targets() const { return m_targets; }

private:
    std::vector<CCmdTarget*> m_targets;
};
