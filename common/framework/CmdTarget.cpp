#include "CmdTarget.h"

#include "dao/Error.h"
#include "platform/Host.h"

#include <algorithm>

void CCmdTarget::OnCommand(int id, Handler handler)
{
    m_handlers[id] = std::move(handler);
}

void CCmdTarget::OnCommandRange(int first, int last, RangeHandler handler)
{
    m_ranges.push_back({first, last, std::move(handler)});
}

void CCmdTarget::OnUpdateCommand(int id, UpdateHandler handler)
{
    m_updates[id] = std::move(handler);
}

void CCmdTarget::OnUpdateCommandRange(int first, int last, UpdateHandler handler)
{
    m_updateRanges.push_back({first, last, std::move(handler)});
}

bool CCmdTarget::HasCommandHandler(int id) const
{
    if (m_handlers.count(id))
        return true;
    return std::any_of(m_ranges.begin(), m_ranges.end(),
                       [id](const Range& r) { return id >= r.first && id <= r.last; });
}

bool CCmdTarget::HasUpdateHandler(int id) const
{
    if (m_updates.count(id))
        return true;
    return std::any_of(m_updateRanges.begin(), m_updateRanges.end(),
                       [id](const UpdateRange& r) { return id >= r.first && id <= r.last; });
}

bool CCmdTarget::RunCommand(int id)
{
    auto it = m_handlers.find(id);
    if (it != m_handlers.end()) {
        Handler h = it->second;   // a copy: the handler may re-register or destroy us
        h();
        return true;
    }
    // The latest range registration wins, as a later single registration does.
    for (auto r = m_ranges.rbegin(); r != m_ranges.rend(); ++r) {
        if (id >= r->first && id <= r->last) {
            RangeHandler h = r->handler;
            h(id);
            return true;
        }
    }
    return false;
}

bool CCmdTarget::RunUpdate(CCmdUI& ui)
{
    auto it = m_updates.find(ui.m_nID);
    if (it != m_updates.end()) {
        it->second(ui);
        return true;
    }
    for (auto r = m_updateRanges.rbegin(); r != m_updateRanges.rend(); ++r) {
        if (ui.m_nID >= r->first && ui.m_nID <= r->last) {
            r->handler(ui);
            return true;
        }
    }
    return false;
}

CCmdRoute::CCmdRoute(std::vector<CCmdTarget*> targets)
{
    for (CCmdTarget* t : targets)
        if (t && std::find(m_targets.begin(), m_targets.end(), t) == m_targets.end())
            m_targets.push_back(t);
}

CCmdUI CCmdRoute::State(int id) const
{
    CCmdUI ui(id);
    for (CCmdTarget* t : m_targets)
        if (t->HasUpdateHandler(id)) {
            t->RunUpdate(ui);
            break;
        }
    if (!ui.m_bEnableChanged) {
        ui.m_bEnabled = std::any_of(m_targets.begin(), m_targets.end(),
                                    [id](CCmdTarget* t) { return t->HasCommandHandler(id); });
    }
    if (ui.m_bEnabled
        && std::any_of(m_targets.begin(), m_targets.end(), [id](CCmdTarget* t) { return t->RefusesCommand(id); }))
        ui.m_bEnabled = false;
    return ui;
}

bool CCmdRoute::Execute(int id) const
{
    if (!State(id).m_bEnabled)
        return false;
    for (CCmdTarget* t : m_targets) {
        if (!t->HasCommandHandler(id))
            continue;
        // A database failure that a command leaves to its caller ends the command with the
        // engine's message, not the program (a read-only file refuses every change).
        try {
            return t->RunCommand(id);
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
            return true;
        }
    }
    return false;
}
