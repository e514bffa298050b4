#include "SingleDateListView.h"

#include "SingleDateFormView.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/LinkedRecords.h"
#include "views/RecordListKit.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QMouseEvent>

using listhints::HintText;
using listhints::Reaction;
using listhints::Rule;

CSingleDateListView::CSingleDateListView(const singledate::TableRow& row) : m_row(row), m_rules(HintRules(row))
{
    SetCaption(QString::fromLatin1(m_row.listCaption));
    SetDoubleClickCommand(m_row.linkTarget == linked::kLowerPlants ? 33691 : 33695);
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp]"));
    m_list.AddColumn(QString(), 5, QStringLiteral("[SelectionTemp_2]"));
    m_list.AddColumn(QStringLiteral("PlotNo"), 100, QStringLiteral("[PlotNumber]"));
    m_list.AddColumn(QStringLiteral("Date"), 80, QStringLiteral("[Date]"));
    m_list.AddColumn(QStringLiteral("Species name"), 300, QStringLiteral("[SpeciesName]"));
    if (row.hasCover)
        m_list.AddColumn(QStringLiteral("Cover"), 50, QStringLiteral("[CoverTotal]"));
    m_list.AddColumn(QStringLiteral("Abundance"), 80, QStringLiteral("[Abundance]"));
    m_list.AddColumn(QStringLiteral("Field name"), 300, QStringLiteral("[FieldName]"));
    m_list.AddColumn(QStringLiteral("Collection number"), 300, QStringLiteral("[CollectionNumber]"));
    kit::RegisterListViewCommands(*this, {row.listClass, row.formClass, false, false});
    const QString topic = QString::fromLatin1(row.stem) + "ListView.htm";
    for (int id : {33660, 33463}) {
        OnCommand(id, [topic] {
            if (CWorkspace* app = CWorkspace::Get())
                app->ShowHelpTopic(topic);
        });
        OnUpdateCommand(id, [](CCmdUI& ui) { ui.Enable(true); });
    }
}

dao::Recordset* CSingleDateListView::ListRecordset(CKAVROBaseDoc& doc)
{
    return m_row.linkTarget == linked::kLowerPlants ? static_cast<dao::Recordset*>(&doc.m_LowerPlantsSet)
                                                    : static_cast<dao::Recordset*>(&doc.m_AnimalsSet);
}

std::vector<Rule> CSingleDateListView::HintRules(const singledate::TableRow& row)
{
    const bool lower = row.linkTarget == linked::kLowerPlants;
    const std::vector<const char*> own = {row.formClass, row.listClass};
    std::vector<const char*> plotDate = {
        "CRelevesFormView",   "CRelevesListView",   "CSpeciesFormView",  "CSpeciesListView",
        "CIndividualsFormView", "CIndividualsListView", "CHabitatsFormView", "CHabitatsListView",
        "CLandUsesFormView",  "CLandUsesListView"};
    plotDate.push_back(lower ? "CAnimalsFormView" : "CLowerPlantsFormView");
    plotDate.push_back(lower ? "CAnimalsListView" : "CLowerPlantsListView");
    return listhints::PlotDateListRules(own, plotDate);
}

void CSingleDateListView::OnInitialUpdate()
{
    CKAVROBaseDoc* doc = Doc();
    if (!doc)
        return;
    dao::Recordset& set = *ListRecordset(*doc);
    m_list.m_pSet = &set;
    CListViewFunctions::StartList(
        this, m_list, true,
        [&] {
            set.m_strSort = QStringLiteral("[PlotNumber],[Date],[SpeciesName]");
            set.m_strFilter.clear();
            set.Open();
            // Start near the plot and date another view shows.
            CListViewFunctions::StartNearOpenSet(set, {&doc->m_PlotsSet, &doc->m_HabitatsSet, &doc->m_LandUsesSet,
                                                 &doc->m_RelevesSet, &doc->m_IndividualsSet});
        },
        [&] {
            // An empty table gets one new record, as the form view makes it.
            CPlotsSet plotsSet;
            plotsSet.m_strSort = QStringLiteral("[PlotNumber]");
            plotsSet.Open();
            const QString plot = plotsSet.FindFirst(QStringLiteral("[PlotNumber]='unspecified'")) || plotsSet.IsEOF()
                                     ? QStringLiteral("unspecified")
                                     : plotsSet.m_PlotNumber;
            set.AddNew();
            CSingleDateFormView::InitRecord(m_row, 3, plot, QString(), set, nullptr);
            set.Update();
            set.Requery();
        });
}

void CSingleDateListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    listhints::ReactWhenOpen(m_rules, this, m_list, sender, hint, pHint);
}
