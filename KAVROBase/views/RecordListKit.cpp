#include "RecordListKit.h"

#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/listtools/ListTools.h"
#include "workspace/Workspace.h"
#include "workspace/FrameServices.h"
#include "listview/RecordListView.h"

#include "framework/Document.h"
#include "framework/MDIChildWnd.h"
#include "tableau/Tableau.h"

namespace kit {

void RegisterListTools(CRecordListView& view)
{
    CRecordListView* v = &view;
    view.CCmdTarget::OnCommand(32913, [v] { CreateFileForFilter(v, v->GetDocument(), v->m_list.m_pSet); });
    view.CCmdTarget::OnCommand(33040, [v] {
        if (!v->m_list.m_pSet)
            return;
        CTableau result;
        ListSelectedFields(*v->m_list.m_pSet, result, v->GetDocument(), v);
    });
    view.CCmdTarget::OnCommand(33119, [v] { ListMissingEntries(v, v->GetDocument(), v->m_list.m_pSet); });
    view.CCmdTarget::OnCommand(33465, [v] { ListLengthOfFieldEntries(v->m_list.m_pSet, v->GetDocument(), v); });
}

void RegisterListViewCommands(CRecordListView& view, const ListViewRow& row)
{
    CRecordListView* v = &view;
    RegisterListTools(view);
    const QString listClass = QString::fromLatin1(row.listClass);
    view.CCmdTarget::OnCommand(33308, [listClass] {
        if (CWorkspace* app = CWorkspace::Get())
            if (CFrameServices* main = app->MainFrame())
                main->CloseViewOfClass(listClass);
    });
    const char* formClass = row.formClass;
    view.CCmdTarget::OnCommand(33051, [v, formClass] {
        CDocument* doc = v->GetDocument();
        if (!doc)
            return;
        for (CView* other : doc->GetViews())
            if (other->inherits(formClass)) {
                if (CMDIChildWnd* frame = other->GetParentFrame()) {
                    frame->SetActiveView(other, true);
                    frame->ActivateFrame();
                }
                return;
            }
    });
    // Enabled only while no table of the document has unsaved changes.
    auto unsaved = [v](CCmdUI& ui) {
        if (v->GetDocument() && v->GetDocument()->HasUnsavedChanges(true))
            ui.Enable(false);
    };
    for (int id : {57665, 33308, 33087, 33243, 32913, 32885, 33238, 33465, 33119, 33165, 32962, 32963, 33509,
                   32960, 32961, 32910})
        view.OnUpdateCommand(id, unsaved);
    if (!row.newDatabaseAlways)
        view.OnUpdateCommand(33204, unsaved);
    for (int id : {32808, 32810, 32912})
        view.OnUpdateCommand(id, [](CCmdUI& ui) { ui.Enable(false); });
    for (int id : {32809, 33017}) {
        if (row.deleteDisabled)
            view.OnUpdateCommand(id, [](CCmdUI& ui) { ui.Enable(false); });
        else
            view.OnUpdateCommand(id, unsaved);
    }
}

} // namespace kit
