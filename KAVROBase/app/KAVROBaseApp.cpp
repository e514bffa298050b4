#include "KAVROBaseApp.h"

#include "AboutDlg.h"
#include "analyse/view/AnalyseView.h"
#include "defterms/DefTermsExtFormView.h"
#include "defterms/DefTermsFormView.h"
#include "defterms/DefTermsListView.h"
#include "doc/KAVROBaseDoc.h"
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

#include "dao/Database.h"
#include "dialogs/Help.h"
#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

const std::array<TemplateRow, kTemplateCount> kTemplateRows = {{
    {455, "CStartPanelFormView"},
    {133, "CPlotsFormView"},
    {133, "CPlotsListView"},
    {312, "CRelevesFormView"},
    {312, "CRelevesListView"},
    {143, "CSpeciesFormView"},
    {143, "CSpeciesListView"},
    {196, "CIndividualsFormView"},
    {196, "CIndividualsListView"},
    {315, "CHabitatsFormView"},
    {315, "CHabitatsListView"},
    {316, "CLandUsesFormView"},
    {316, "CLandUsesListView"},
    {151, "CSpecimensFormView"},
    {151, "CSpecimensListView"},
    {147, "CTaxaFormView"},
    {147, "CTaxaListView"},
    {308, "CSynonymsFormView"},
    {308, "CSynonymsListView"},
    {199, "CPhotographsFormView"},
    {199, "CPhotographsListView"},
    {191, "CAnalyseView"},
    {161, "CWorkNamesFormView"},
    {161, "CWorkNamesListView"},
    {163, "CLowerPlantsFormView"},
    {163, "CLowerPlantsListView"},
    {148, "CAnimalsFormView"},
    {148, "CAnimalsListView"},
    {194, "CDefTermsFormView"},
    {194, "CDefTermsExtFormView"},
    {194, "CDefTermsExtListView"},
}};

namespace {

// A template of the one document class and the one child frame for a view class.
template <class TView>
std::unique_ptr<CDocTemplate> MakeTemplate(Tpl slot)
{
    const int id = kTemplateRows[static_cast<int>(slot)].resourceId;
    return CDocTemplate::Make<CKAVROBaseDoc, CChildFrame, TView>(id, CKAVROBaseApp::UiTables(id));
}

} // namespace

CKAVROBaseApp::CKAVROBaseApp() = default;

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
    if (m_programFolder.isEmpty())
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
    RegisterTemplate(Tpl::SpeciesForm, MakeTemplate<CSpeciesFormView>(Tpl::SpeciesForm));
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
    CChildFrame::RegisterPaneView("CDefTermsListView", [] { return new CDefTermsListView; });
    // The record makers of the views that make records for others.
    CPlotsFormView::RegisterRecordMakers();
    CRelevesFormView::RegisterRecordMakers();
    CSpeciesFormView::RegisterRecordMakers();
    CHabitatsFormView::RegisterRecordMakers();
    CLandUsesFormView::RegisterRecordMakers();
    CIndividualsFormView::RegisterRecordMakers();
    CLowerPlantsFormView::RegisterRecordMakers();
    // The species analyses' commands and menus of the species form.
    speciesanalyses::RegisterWithSpeciesForm();

    CreateFontsAndPens();

    Profile profile(kProgramName);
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

    m_internalCheck = profile.GetString("MainFrame", "MakeInternalCheck", "false") == "true";
    return true;
}

void CKAVROBaseApp::OnAppAbout()
{
    CAboutDlg dlg(GetMainWnd());
    dlg.DoModal();
}

QString CKAVROBaseApp::DatabasePath() const
{
    return dao::CurrentDatabasePath();
}

void CKAVROBaseApp::SetDatabasePath(const QString& path)
{
    dao::SetCurrentDatabasePath(path.isEmpty() ? QString(kNoDatabase) : path);
}

QString CKAVROBaseApp::ValidatedDatabasePath(const QString& path, bool silent)
{
    if (path == kNoDatabase)
        return path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kNoDatabase;
    file.close();
    if (CDBStructureFunctions::CheckDatabaseVersion(path, silent) != "current")
        return kNoDatabase;
    return path;
}

void CKAVROBaseApp::TellWhenReadOnly(const QString& path)
{
    if (path == kNoDatabase || !QFileInfo::exists(path) || dao::MayWrite(path))
        return;
    ui::Message(QStringLiteral("The database\n") + QDir::toNativeSeparators(path)
                    + QStringLiteral("\nis read-only: you may not change this file.\n\nIts records are shown, "
                                     "but nothing can be changed, added or deleted."),
                ui::Buttons::Ok, ui::Icon::Information);
}

CDocTemplate* CKAVROBaseApp::RegisterTemplate(Tpl slot, std::unique_ptr<CDocTemplate> templ)
{
    CDocTemplate* t = AddDocTemplate(std::move(templ));
    m_templates[static_cast<int>(slot)] = t;
    return t;
}

Tpl CKAVROBaseApp::SlotOf(const CDocTemplate* templ) const
{
    for (int i = 0; i < kTemplateCount; ++i)
        if (templ && m_templates[i] == templ)
            return static_cast<Tpl>(i);
    return Tpl::Count;
}

void CKAVROBaseApp::SetProgramFolder(const QString& folder)
{
    m_programFolder = folder;
    m_helpFilePath = folder + "KAVROBase.chm";
    m_shortManualPath = folder + "KAVROBaseShortManualA.chm";
}

QString CKAVROBaseApp::HelpFolder() const
{
    return m_programFolder + "help";
}

QString CKAVROBaseApp::ShortManualFolder() const
{
    return QDir(HelpFolder()).filePath("KAVROBaseShortManualA");
}

bool CKAVROBaseApp::ShowHelpTopic(const QString& topic, bool shortManual) const
{
    return dlg::ShowHelpPage(shortManual ? ShortManualFolder() : HelpFolder(), topic);
}

void CKAVROBaseApp::CreateFontsAndPens()
{
    struct FontRow {
        int height;
        int weight;
        bool italic;
    };
    // Cell heights in pixels.
    const FontRow rows[8] = {{14, 400, false}, {14, 700, false}, {12, 700, false},
                             {14, 400, true},  {20, 400, false}, {20, 700, false},
                             {42, 400, false}, {42, 700, false}};
    for (int i = 0; i < 8; ++i)
        m_fonts[i] = SharedFont(rows[i].height, rows[i].weight == 700 ? QFont::Bold : QFont::Normal, rows[i].italic);
    m_thinPen = QPen(Qt::black, 1, Qt::SolidLine);
    m_thickPen = QPen(Qt::black, 2, Qt::SolidLine);
}
