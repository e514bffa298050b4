#include "TaxonomicListViews.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/RecordListKit.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "platform/Host.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QMouseEvent>

using listhints::HintText;
using listhints::Reaction;
using listhints::Rule;

namespace {

dao::Recordset* SpeciesOf(CKAVROBaseDoc& d) { return &d.m_SpeciesSet; }
dao::Recordset* SpecimensOf(CKAVROBaseDoc& d) { return &d.m_SpecimensSet; }
dao::Recordset* TaxaOf(CKAVROBaseDoc& d) { return &d.m_TaxaSet; }
dao::Recordset* WorkNamesOf(CKAVROBaseDoc& d) { return &d.m_WorkNamesSet; }
dao::Recordset* IndividualsOf(CKAVROBaseDoc& d) { return &d.m_IndividualsSet; }

const TaxonomicListRow kTaxaRow = {
    "CTaxaListView", "CTaxaFormView", "Taxa (reference list of accepted names) - list view", "Error 492770: no record",
    33026, false, false, {&SpeciesOf, &SpecimensOf, &WorkNamesOf}, "[SpeciesName]", "[SpeciesName],[ID]",
};
const TaxonomicListRow kSynonymsRow = {
    "CSynonymsListView", "CSynonymsFormView", "Synonyms (reference list of synonyms of accepted names) - list view",
    "Error 492870: no record", 33304, false, true, {&SpeciesOf, &SpecimensOf, &TaxaOf, &WorkNamesOf},
    "[SpeciesValidName]", "[SpeciesValidName],[ID]",
};
const TaxonomicListRow kWorkNamesRow = {
    "CWorkNamesListView", "CWorkNamesFormView", "Work names (list) ", "Error 492873: no record", 34000, true, false,
    {&SpeciesOf, &IndividualsOf, &SpecimensOf, &TaxaOf}, "[SpeciesName]", "[SpeciesName],[ID]",
};

} // namespace

CTaxonomicListView::CTaxonomicListView(const TaxonomicListRow& row, const std::vector<Rule>& rules)
    : m_row(row), m_rules(rules)
{
    SetCaption(QString::fromLatin1(m_row.caption));
    SetDoubleClickCommand(m_row.doubleClickCommand);
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp]"));
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp_2]"));
    kit::RegisterListViewCommands(*this, {row.listClass, row.formClass, row.deleteDisabled, row.newDatabaseAlways});
}

void CTaxonomicListView::OnInitialUpdate()
{
    CKAVROBaseDoc* doc = Doc();
    if (!doc)
        return;
    dao::Recordset* set = ListRecordset(*doc);
    m_list.m_pSet = set;
    ui::WaitCursor wait;
    try {
        // A set the list opens itself takes the list's order, without a filter; it starts
        // near the name that the first open set of the sources shows.
        if (!set->IsOpen()) {
            set->m_strSort = QString::fromLatin1(m_row.sort);
            set->Open();
            for (auto source : m_row.sources) {
                dao::Recordset* other = source(*doc);
                if (!other->IsOpen())
                    continue;
                const QString name = !other->IsBOF() && !other->IsEOF()
                                         ? other->GetFieldValue(QStringLiteral("[SpeciesName]")).ToText()
                                         : QString();
                if (!name.isEmpty())
                    FindRecordByKeyOrNearest(*set, name, QString::fromLatin1(m_row.positionField));
                break;
            }
        }
        if (!set->IsOpen())
            return;
        if (set->IsBOF() && set->IsEOF()) {
            ui::Message(QString::fromLatin1(m_row.noRecordMessage));
            return;
        }
        CListViewFunctions::StartOnCurrentRecord(m_list);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    CListViewFunctions::RefreshAfterMove(false, true, this, m_list);
}

void CTaxonomicListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    listhints::ReactWhenOpen(m_rules, this, m_list, sender, hint, pHint, true);
}

// --- taxa ---

CTaxaListView::CTaxaListView() : CTaxonomicListView(kTaxaRow, HintRules())
{
    m_list.AddColumn(QStringLiteral("Species name"), 400, QStringLiteral("[SpeciesName]"));
}

dao::Recordset* CTaxaListView::ListRecordset(CKAVROBaseDoc& doc) { return &doc.m_TaxaSet; }

const std::vector<Rule>& CTaxaListView::HintRules()
{
    const std::vector<const char*> own = {"CTaxaFormView", "CTaxaListView"};
    const std::vector<const char*> names = {"CSpeciesFormView",     "CSpeciesListView",   "CIndividualsFormView",
                                            "CIndividualsListView", "CSpecimensFormView", "CSpecimensListView",
                                            "CWorkNamesFormView",   "CWorkNamesListView"};
    const std::vector<const char*> synonyms = {"CSynonymsFormView", "CSynonymsListView"};
    const std::vector<int> follow = {CH_MOVE, CH_DEL, CH_COPY, CH_FILTER, CH_SORT};
    static const std::vector<Rule> rules = {
        {own, {CH_KEY, CH_EDIT_ONE}, Reaction::RefreshInPlace},
        {own, {CH_MOVE}, Reaction::Replay},
        {own, {CH_COPY}, Reaction::KeepRowCurrent},
        {own, {CH_DEL}, Reaction::AfterDelete},
        {own, {CH_FILTER, CH_SORT}, Reaction::KeepRowCurrent},
        {names, follow, Reaction::FollowKey, "[SpeciesName]", HintText::SpeciesName},
        {synonyms, follow, Reaction::FollowKey, "[SpeciesName]", HintText::ValidName},
    };
    return rules;
}

// --- synonyms ---

CSynonymsListView::CSynonymsListView() : CTaxonomicListView(kSynonymsRow, HintRules())
{
    m_list.AddColumn(QStringLiteral("Synonym"), 300, QStringLiteral("[SpeciesSynonym]"));
    m_list.AddColumn(QString(), 10, QString());
    m_list.AddColumn(QStringLiteral("Accepted name"), 300, QStringLiteral("[SpeciesValidName]"));
}

dao::Recordset* CSynonymsListView::ListRecordset(CKAVROBaseDoc& doc) { return &doc.m_SynonymsSet; }

const std::vector<Rule>& CSynonymsListView::HintRules()
{
    const std::vector<const char*> own = {"CSynonymsFormView", "CSynonymsListView"};
    const std::vector<const char*> names = {"CSpeciesFormView",     "CSpeciesListView",   "CIndividualsFormView",
                                            "CIndividualsListView", "CSpecimensFormView", "CSpecimensListView",
                                            "CTaxaFormView",        "CTaxaListView"};
    static const std::vector<Rule> rules = {
        {own, {CH_KEY, CH_EDIT_ONE}, Reaction::RefreshInPlace},
        {own, {CH_MOVE}, Reaction::Replay},
        {own, {CH_COPY}, Reaction::KeepRowCurrent},
        {own, {CH_DEL}, Reaction::AfterDelete},
        {own, {CH_FILTER, CH_SORT, CH_EDIT_MANY}, Reaction::KeepRowCurrent},
        {names, {CH_MOVE, CH_DEL, CH_COPY, CH_FILTER, CH_SORT}, Reaction::FollowKey, "[SpeciesValidName]",
         HintText::SpeciesName},
    };
    return rules;
}

// --- work names ---

CWorkNamesListView::CWorkNamesListView() : CTaxonomicListView(kWorkNamesRow, HintRules())
{
    m_list.AddColumn(QStringLiteral("Species name"), 500, QStringLiteral("[SpeciesName]"));
}

dao::Recordset* CWorkNamesListView::ListRecordset(CKAVROBaseDoc& doc) { return &doc.m_WorkNamesSet; }

const std::vector<Rule>& CWorkNamesListView::HintRules()
{
    const std::vector<const char*> own = {"CWorkNamesFormView", "CWorkNamesListView"};
    const std::vector<const char*> lists = {"CSpeciesListView", "CIndividualsListView", "CLowerPlantsListView",
                                            "CSpecimensListView", "CTaxaListView"};
    const std::vector<const char*> forms = {"CSpeciesFormView", "CIndividualsFormView", "CLowerPlantsFormView",
                                            "CSpecimensFormView", "CTaxaFormView"};
    static const std::vector<Rule> rules = {
        {own, {CH_EDIT_ONE}, Reaction::RefreshInPlace},
        {own, {CH_KEY}, Reaction::CurrentFullRepaint},
        {own, {CH_MOVE}, Reaction::Replay},
        {own, {CH_COPY}, Reaction::KeepRowCurrent},
        {own, {CH_DEL}, Reaction::AfterDelete},
        {own, {CH_FILTER, CH_SORT, CH_EDIT_MANY}, Reaction::KeepRowCurrent},
        {lists, {CH_KEY, CH_MOVE, CH_DEL, CH_COPY, CH_FILTER, CH_SORT}, Reaction::FollowKey, "[SpeciesName]",
         HintText::SpeciesName},
        {forms, {CH_COPY, CH_EDIT_ONE, CH_KEY}, Reaction::ReReadById},
        {{}, {CH_KEY}, Reaction::CurrentFullRepaint, nullptr, HintText::None, 27},
    };
    return rules;
}

void CWorkNamesListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (hint == CH_KEY && m_list.m_pSet && m_list.m_pSet->IsOpen())
        m_list.m_lRecordCount = m_list.m_pSet->GetRecordCount();
    CTaxonomicListView::OnUpdate(sender, hint, pHint);
}
