#include "KAVROBaseApp.h"

#include "analyse/view/AnalyseView.h"
#include "defterms/DefTermsExtFormView.h"
#include "defterms/DefTermsFormView.h"
#include "defterms/DefTermsListView.h"
#include "doc/KAVROBaseDoc.h"
#include "frames/AboutDlg.h"
#include "frames/ChildFrame.h"
#include "frames/MainFrame.h"
#include "frames/WindowPlacement.h"
#include "habitats/FieldListView.h"
#include "habitats/HabitatsFormView.h"
#include "habitats/LandUsesFormView.h"
#include "individuals/IndividualsFormView.h"
#include "individuals/IndividualsListView.h"
#include "lowerplants/AnimalsFormView.h"
#include "lowerplants/LowerPlantsFormView.h"
#include "plots/PlotsFormView.h"
#include "plots/PlotsListView.h"
#include "releves/RelevesFormView.h"
#include "releves/RelevesListView.h"
#include "species/SpeciesFormView.h"
#include "species/SpeciesListView.h"
#include "speciesanalyses/SpeciesAnalyses.h"
#include "photographs/PhotographsFormView.h"
#include "photographs/PhotographsListView.h"
#include "specimens/SpecimensFormView.h"
#include "specimens/SpecimensListView.h"
#include "taxa/SynonymsFormView.h"
#include "taxa/TaxaFormView.h"
#include "taxa/WorkNamesFormView.h"
#include "taxa/TaxonomicListViews.h"
#include "startpanel/StartPanelFormView.h"

#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// A template of the one document class and the one child frame for a view class. Its
// tables are those of its resource number, with what the studies add to them.
template <class TView>
std::unique_ptr<CDocTemplate> MakeTemplate(Tpl slot)
{
    const int id = kTemplateRows[static_cast<int>(slot)].resourceId;
    return CDocTemplate::Make<CKAVROBaseDoc, CChildFrame, TView>(id, CKAVROBaseApp::UiTables(id));
}

// The species form's template: its tables (UiTables(143)) and each form it makes take the
// species analyses' calls from the one place that knows them, so no form and no table of
// the program can be without them, whatever the order of the registrations.
std::unique_ptr<CDocTemplate> MakeSpeciesFormTemplate()
{
    const int id = kTemplateRows[static_cast<int>(Tpl::SpeciesForm)].resourceId;
    return CDocTemplate::Make<CKAVROBaseDoc, CChildFrame, CSpeciesFormView>(
        id, CKAVROBaseApp::UiTables(id), [] { return new CSpeciesFormView(speciesanalyses::SpeciesFormHooks()); });
}

} // namespace

CKAVROBaseApp::CKAVROBaseApp() : m_workspace(*this)
{
    // The record makers of the views that make records for others: they are registered
    // with the application object, before any member of it can make a template, a table
    // or a view that reads them.
    CPlotsFormView::RegisterRecordMakers();
    CRelevesFormView::RegisterRecordMakers();
    CSpeciesFormView::RegisterRecordMakers();
    CHabitatsFormView::RegisterRecordMakers();
    CLandUsesFormView::RegisterRecordMakers();
    CIndividualsFormView::RegisterRecordMakers();
    CLowerPlantsFormView::RegisterRecordMakers();
}

CKAVROBaseApp::~CKAVROBaseApp() = default;

CKAVROBaseApp* CKAVROBaseApp::Get()
{
    return dynamic_cast<CKAVROBaseApp*>(CWinApp::Get());
}

CMainFrame* CKAVROBaseApp::MainFrame() const
{
    return qobject_cast<CMainFrame*>(GetMainWnd());
}

bool CKAVROBaseApp::InitInstance()
{
    // Settings live under "Zelmarin" and the program's name (Profile).
    if (m_workspace.ProgramFolder().isEmpty())
        SetProgramFolder(QCoreApplication::applicationDirPath() + QDir::separator());

    auto* frame = new CMainFrame;
    if (!frame->Create()) {
        delete frame;
        return false;
    }
    SetMainWnd(frame);

    // The templates in the order of their slots; a slot without a template leaves its
    // commands disabled.
    RegisterTemplate(Tpl::StartPanel, MakeTemplate<CStartPanelFormView>(Tpl::StartPanel));
    RegisterTemplate(Tpl::PlotsForm, MakeTemplate<CPlotsFormView>(Tpl::PlotsForm));
    RegisterTemplate(Tpl::PlotsList, MakeTemplate<CPlotsListView>(Tpl::PlotsList));
    RegisterTemplate(Tpl::RelevesForm, MakeTemplate<CRelevesFormView>(Tpl::RelevesForm));
    RegisterTemplate(Tpl::RelevesList, MakeTemplate<CRelevesListView>(Tpl::RelevesList));
    RegisterTemplate(Tpl::SpeciesForm, MakeSpeciesFormTemplate());
    RegisterTemplate(Tpl::SpeciesList, MakeTemplate<CSpeciesListView>(Tpl::SpeciesList));
    RegisterTemplate(Tpl::IndividualsForm, MakeTemplate<CIndividualsFormView>(Tpl::IndividualsForm));
    RegisterTemplate(Tpl::IndividualsList, MakeTemplate<CIndividualsListView>(Tpl::IndividualsList));
    RegisterTemplate(Tpl::HabitatsForm, MakeTemplate<CHabitatsFormView>(Tpl::HabitatsForm));
    RegisterTemplate(Tpl::HabitatsList, MakeTemplate<CHabitatsListView>(Tpl::HabitatsList));
    RegisterTemplate(Tpl::LandUsesForm, MakeTemplate<CLandUsesFormView>(Tpl::LandUsesForm));
    RegisterTemplate(Tpl::LandUsesList, MakeTemplate<CLandUsesListView>(Tpl::LandUsesList));
    RegisterTemplate(Tpl::SpecimensForm, MakeTemplate<CSpecimensFormView>(Tpl::SpecimensForm));
    RegisterTemplate(Tpl::SpecimensList, MakeTemplate<CSpecimensListView>(Tpl::SpecimensList));
    RegisterTemplate(Tpl::TaxaForm, MakeTemplate<CTaxaFormView>(Tpl::TaxaForm));
    RegisterTemplate(Tpl::TaxaList, MakeTemplate<CTaxaListView>(Tpl::TaxaList));
    RegisterTemplate(Tpl::SynonymsForm, MakeTemplate<CSynonymsFormView>(Tpl::SynonymsForm));
    RegisterTemplate(Tpl::SynonymsList, MakeTemplate<CSynonymsListView>(Tpl::SynonymsList));
    RegisterTemplate(Tpl::PhotographsForm, MakeTemplate<CPhotographsFormView>(Tpl::PhotographsForm));
    RegisterTemplate(Tpl::PhotographsList, MakeTemplate<CPhotographsListView>(Tpl::PhotographsList));
    RegisterTemplate(Tpl::Analyse, MakeTemplate<CAnalyseView>(Tpl::Analyse));
    RegisterTemplate(Tpl::WorkNamesForm, MakeTemplate<CWorkNamesFormView>(Tpl::WorkNamesForm));
    RegisterTemplate(Tpl::WorkNamesList, MakeTemplate<CWorkNamesListView>(Tpl::WorkNamesList));
    RegisterTemplate(Tpl::LowerPlantsForm, MakeTemplate<CLowerPlantsFormView>(Tpl::LowerPlantsForm));
    RegisterTemplate(Tpl::LowerPlantsList, MakeTemplate<CLowerPlantsListView>(Tpl::LowerPlantsList));
    RegisterTemplate(Tpl::AnimalsForm, MakeTemplate<CAnimalsFormView>(Tpl::AnimalsForm));
    RegisterTemplate(Tpl::AnimalsList, MakeTemplate<CAnimalsListView>(Tpl::AnimalsList));
    RegisterTemplate(Tpl::DefTermsForm, MakeTemplate<CDefTermsFormView>(Tpl::DefTermsForm));
    RegisterTemplate(Tpl::DefTermsExtForm, MakeTemplate<CDefTermsExtFormView>(Tpl::DefTermsExtForm));
    RegisterTemplate(Tpl::DefTermsExtList, MakeTemplate<CDefTermsExtListView>(Tpl::DefTermsExtList));

    m_workspace.CreateFontsAndPens();

    Profile profile;
    SetDatabasePath(ValidatedDatabasePath(
        profile.GetString("Database", "DBFilename", kNoDatabase), true));

    if (CDocTemplate* start = Template(Tpl::StartPanel)) {
        start->OpenNewDocument(*frame);
        if (CMDIChildWnd* child = frame->MDIGetActive()) {
            child->setWindowTitle(QString());   // the main window's caption stays alone
            child->showMaximized();
        }
    }

    SetWindowPlacement(*frame, MainFramePlacementAtStart(
                                   WindowPlacement::Read("MainFrame", "FramePlacement")));
    frame->SetCaptionFromDatabase();
    frame->update();
    TellWhenReadOnly(DatabasePath());

    SetInternalCheck(profile.GetString("MainFrame", "MakeInternalCheck", "false") == "true");
    return true;
}

CDocTemplate* CKAVROBaseApp::RegisterTemplate(Tpl slot, std::unique_ptr<CDocTemplate> templ)
{
    return m_workspace.RegisterTemplate(slot, std::move(templ));
}

void CKAVROBaseApp::OnAppAbout()
{
    CAboutDlg dlg(GetMainWnd());
    dlg.DoModal();
}
