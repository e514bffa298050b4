#include "MainFrame.h"

#include "AboutDlg.h"
#include "ChildFrame.h"
#include "WindowPlacement.h"
#include "workspace/Workspace.h"
#include "workspace/ViewCommands.h"
#include "doc/KAVROBaseDoc.h"

#include "framework/DocTemplate.h"
#include "functions/CommonFunctions.h"
#include "framework/MDIChildWnd.h"
#include "framework/StatusPanes.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"

#include <QApplication>
#include <algorithm>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include "exchange/CollectionsImport.h"
#include "exchange/turboveg/TurbovegXmlImport.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

namespace {

const char* const kUnsavedText =
    "Changes are not saved.\nIf you click [OK], the action goes back to the form view.";
const char* const kInvalidDatabaseText =
    "Caution: invalid name of database\nPlease open a valid database with menu: file>open";
const char* const kCaptionTail = "......KAVROBase, 2021";

QString WrongDatabaseFileText(const char* number)
{
    return QString::fromLatin1(number) + "Something wrong with the database file\n"
           "Please copy the database file and try again.";
}

// The record-set class each defined-terms kind shows.
const char* DefTermsSetClass(int kind)
{
    switch (kind) {
    case 14: return "CResponsiblePersonsSet";
    case 15: return "CFieldbooksSet";
    case 16: return "CCountriesSet";
    case 17: return "CAdministrationUnitsSet";
    case 18: return "CTypesOfPlotsSet";
    case 19: return "CLandscapesSet";
    case 20: return "CLndscpElementsSet";
    case 21: return "CSmallscaleElementsSet";
    case 22: return "CSlopeElementsSet";
    case 23: return "CFamiliesSet";
    case 24: return "CLiteratureSet";
    case 25: return "CEndemismSet";
    case 26: return "CDistributionsSet";
    case 27: return "CSubstitutesSet";
    case 29: return "CPlantFormationsSet";
    case 30: return "CSpecVegPatternsSet";
    case 31: return "CGeneraSet";
    case 32: return "COrdersSet";
    case 33: return "CObservatoriesSet";
    case 34: return "CAuthorsSet";
    case 35: return "CColoursSet";
    default: return nullptr;
    }
}

} // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame()
{
    GetWindowPlacement(*this).Write("MainFrame", "FramePlacement");
}

CWorkspace* CMainFrame::Workspace()
{
    return CWorkspace::Get();
}

bool CMainFrame::Create()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetPrompts(&CWorkspace::Prompts());
    SetOwnUi(128, CWorkspace::UiTables(128));
    if (!ToolbarAction(ID_HELP_TOPIC)) {
        qWarning("Symbolleiste konnte nicht erstellt werden\n");
        return false;
    }
    if (!CreateStatusPanes(*this, m_panes)) {
        qWarning("Statusleiste konnte nicht erstellt werden\n");
        return false;
    }
    RegisterCommands();
    RegisterViewCommands();
    return true;
}

QLabel* CMainFrame::StatusPane(int index) const
{
    return index >= 0 && index < 4 ? m_panes[index] : nullptr;
}

void CMainFrame::RegisterCommands()
{
    OnCommand(ID_CLOSE_ALL_WINDOWS, [this] { CloseAllAndShowStartPanel(); });
    OnCommand(ID_REFRESH_SCREEN, [this] { OnRefreshScreen(); });
    OnCommand(ID_INTERNAL_CHECK, [this] { OnInternalCheck(); });
    OnUpdateCommand(ID_INTERNAL_CHECK, [](CCmdUI& ui) {
        ui.Enable();
        ui.SetCheck(Workspace() && Workspace()->InternalCheck() ? 1 : 0);
    });
    for (int id : {ID_HELP_TOPIC, ID_HELP_TOPIC_2, ID_HELP_TOPIC_3, ID_HELP_TOPIC_4})
        OnCommand(id, [this] { OnHelpTopic(); });
    // The next and previous pane of a split frame (F6, Shift+F6).
    for (int id : {ID_NEXT_PANE, ID_PREVIOUS_PANE}) {
        OnCommand(id, [this, id] { ActivateNextPane(id == ID_NEXT_PANE); });
        OnUpdateCommand(id, [this](CCmdUI& ui) {
            CMDIChildWnd* child = MDIGetActive();
            ui.Enable(child && child->Views().size() > 1);
        });
    }
    OnCommand(ID_SHORT_MANUAL, [this] { OnShortManual(); });
    OnCommand(ID_APP_ABOUT, [] {
        if (Workspace()) {
            CAboutDlg dlg(CWinApp::Get()->GetMainWnd());
            dlg.DoModal();
        }
    });
    OnCommand(ID_APP_EXIT, [this] { close(); });
    OnCommand(ID_NEW_DATABASE, [this] { OnNewDatabase(); });
    OnCommand(ID_OPEN_DATABASE, [this] { OnOpenDatabase(); });
    OnCommand(ID_SAVE_DATABASE_AS, [this] { OnSaveDatabaseAs(); });
    OnCommand(ID_RESET_SETTINGS, [this] { OnResetSettings(); });
    OnCommand(ID_CUT_SUBSET, [this] { OnCutSubset(); });
    OnUpdateCommand(ID_CUT_SUBSET, [](CCmdUI& ui) { ui.Enable(Workspace() && Workspace()->HasDatabase()); });
    OnCommand(ID_DELETE_UNUSED_RECORDS, [this] { OnDeleteUnusedRecords(); });
    OnCommand(exchange::ID_IMPORT_FROM_COLLECTIONS, [] { exchange::OnImportFromCollections(); });
    OnUpdateCommand(exchange::ID_IMPORT_FROM_COLLECTIONS, [](CCmdUI& ui) { ui.Enable(); });
    OnCommand(exchange::ID_IMPORT_TURBOVEG_XML, [] { exchange::OnImportTurbovegXml(); });
    OnUpdateCommand(exchange::ID_IMPORT_TURBOVEG_XML, [](CCmdUI& ui) { ui.Enable(); });
    for (int id : {ID_OPEN_ALL_VIEWS, ID_OPEN_ALL_FORM_VIEWS, ID_OPEN_ALL_LIST_VIEWS})
        OnCommand(id, [this, id] { OnOpenAll(id); });
}

void CMainFrame::RegisterViewCommands()
{
    auto add = [this](const ViewCommand& c) {
        OnCommand(c.id, [this, &c] {
            if (!Workspace() || !CCommonFunctions::RequireCurrentDatabase())
                return;
            CDocTemplate* templ = Workspace()->Template(c.slot);
            if (!templ)
                return;
            if (c.splitTable >= 0)
                Workspace()->SetSplitFlag(static_cast<SplitTable>(c.splitTable), c.mode == ViewCommand::Split);
            SetSplitMark(c.mode == ViewCommand::Split || c.mode == ViewCommand::DefTerms);
            if (c.kind)
                Workspace()->SetDefTermsKind(c.kind);
            if (c.mode == ViewCommand::SingleRecords) {
                bool empty = true;
                try {
                    const QString cls = "C" + QString::fromLatin1(c.table) + "Set";
                    if (std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(cls)) {
                        set->Open();
                        empty = set->IsEOF();
                        set->Close();
                    }
                } catch (const dao::Error&) {
                    empty = true;
                }
                if (empty) {
                    const QString t = QString::fromLatin1(c.table);
                    ui::Message("There exists no record in [" + t + "]\nPlease call first '" + t +
                                " (form)'");
                    return;
                }
            }
            CView* view = OpenOrActivateView(*templ);
            if (!view && c.id == 33194)
                ui::Message("Message 598763: Call of [Photographs] form view failed.");
        });
        // A view that is not part of the program yet leaves its command disabled.
        OnUpdateCommand(c.id, [&c](CCmdUI& ui) { ui.Enable(Workspace() && Workspace()->Template(c.slot)); });
    };
    for (const ViewCommand& c : kViewCommands)
        add(c);
    add(*FindViewCommand(33657));
}

bool CMainFrame::WarnIfUnsavedChanges()
{
    if (!MDIGetActive())
        return false;
    auto* doc = dynamic_cast<CKAVROBaseDoc*>(GetActiveDocument());
    if (!doc || !doc->HasUnsavedChanges(false))
        return false;
    ui::Message(kUnsavedText);
    return true;
}

bool CMainFrame::CloseAllAndShowStartPanel()
{
    if (WarnIfUnsavedChanges())
        return false;
    if (CWinApp* app = CWinApp::Get())
        app->CloseAllDocuments();
    if (ChildFrames().empty())
        OpenStartPanel();
    return true;
}

CView* CMainFrame::OpenStartPanel()
{
    CDocTemplate* start = Workspace() ? Workspace()->Template(Tpl::StartPanel) : nullptr;
    return start ? OpenOrActivateView(*start) : nullptr;
}

bool CMainFrame::IsDefTermsMatch(const CView* view) const
{
    const int kind = Workspace() ? Workspace()->DefTermsKind() : 0;
    const char* setClass = DefTermsSetClass(kind);
    if (!setClass || !view)
        return false;
    // The view tells its record set's class through its "recordsetClass" property.
    return view->property("recordsetClass").toString() == QLatin1String(setClass);
}

CView* CMainFrame::OpenOrActivateView(CDocTemplate& templ, bool useLastWindowState)
{
    CWorkspace* app = Workspace();
    CDocTemplate* startTempl = app ? app->Template(Tpl::StartPanel) : nullptr;
    CDocTemplate* target = &templ;

    // Opening any view closes the start panel.
    if (MDIGetActive() && target != startTempl)
        if (CView* start = FindView(GetActiveDocument(), [](const CView* v) {
                return v->inherits("CStartPanelFormView");
            }))
            if (CMDIChildWnd* f = start->GetParentFrame())
                f->MDIDestroy();

    const Tpl slot = app ? app->SlotOf(target) : Tpl::Count;
    const bool defTerms = slot == Tpl::DefTermsForm || slot == Tpl::DefTermsExtForm;
    if (CDocument* doc = MDIGetActive() ? GetActiveDocument() : nullptr) {
        CView* open = FindView(doc, [&](const CView* v) {
            return target->IsViewOf(v) && (!defTerms || IsDefTermsMatch(v));
        });
        if (open) {
            if (CMDIChildWnd* f = open->GetParentFrame()) {
                f->SetActiveView(open, false);
                f->ActivateFrame();
            }
            RecalcActiveView();
            return open;
        }
        CMDIChildWnd* frame = target->CreateNewFrame(*this, *doc);
        if (!frame)
            return nullptr;
        target->InitialUpdateFrame(*frame, *this);
        RecalcActiveView();
        CView* view = frame->GetActiveView();
        PlaceNewFrame(view, *target, useLastWindowState);
        return view;
    }

    // No frame left: the database is tested again; a failed test opens the start panel.
    if (app && app->HasDatabase()) {
        const QString path = app->DatabasePath();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ui::Message(kInvalidDatabaseText);
            app->SetDatabasePath(CWorkspace::kNoDatabase);
            target = startTempl;
        } else {
            file.close();
            if (CWorkspace::ValidatedDatabasePath(path, false) == CWorkspace::kNoDatabase) {
                app->SetDatabasePath(CWorkspace::kNoDatabase);
                target = startTempl;
            }
        }
        if (!target)
            return nullptr;
    }
    CDocument* doc = target->OpenNewDocument(*this);
    if (!doc) {
        ui::Message(WrongDatabaseFileText("Error 761236:\n"));
        return nullptr;
    }
    RecalcActiveView();
    CMDIChildWnd* active = MDIGetActive();
    if (!active) {
        ui::Message(WrongDatabaseFileText("Error 761237:\n"));
        return nullptr;
    }
    if (!active->GetActiveDocument()) {
        ui::Message(WrongDatabaseFileText("Error 761238:\n"));
        active->MDIDestroy();
        OpenStartPanel();
        return nullptr;
    }
    CView* view = doc->GetViews().empty() ? nullptr : doc->GetViews().front();
    PlaceNewFrame(view, *target, useLastWindowState);
    return view;
}

void CMainFrame::PlaceNewFrame(CView* view, const CDocTemplate& templ, bool useLastWindowState)
{
    auto* frame = view ? dynamic_cast<CChildFrame*>(view->GetParentFrame()) : nullptr;
    if (!frame)
        return;
    if (view->inherits("CStartPanelFormView")) {
        frame->setWindowTitle(QString());   // the main window's caption stays alone
        frame->showMaximized();
        return;
    }
    const bool silent = !(Workspace() && Workspace()->InternalCheck());
    RestoreChildFramePlacement(*frame, m_splitMark, templ.ViewClassName(), silent, useLastWindowState);
}

bool CMainFrame::CloseViewOfClass(const QString& className)
{
    if (MDIGetActive()) {
        auto* doc = dynamic_cast<CKAVROBaseDoc*>(GetActiveDocument());
        if (doc && doc->HasUnsavedChanges(false)) {
            ui::Message(kUnsavedText);
            return false;
        }
        if (CView* v = FindView(GetActiveDocument(), [&](const CView* v) {
                return QString::fromLatin1(v->ClassName()).startsWith(className);
            }))
            if (CMDIChildWnd* f = v->GetParentFrame())
                f->MDIDestroy();
    }
    if (!MDIGetActive() && ChildFrames().empty())
        OpenStartPanel();
    return true;
}

void CMainFrame::OnOpenAll(int command)
{
    CWorkspace* app = Workspace();
    if (!app)
        return;
    QFile file(app->DatabasePath());
    if (!app->HasDatabase() || !file.open(QIODevice::ReadOnly)) {
        ui::Message("Caution: Invalid name of database\nPlease open a valid database with menu: "
                    "file>open");
        return;
    }
    file.close();
    if (CWorkspace::ValidatedDatabasePath(app->DatabasePath(), false) == CWorkspace::kNoDatabase)
        return;
    static const std::vector<int> all = {
        32780, 33153, 32790, 33100, 32874, 32878, 33691, 33695, 32814, 33027, 33141,
        33101, 34000, 33078, 33080, 33104, 33079, 33081, 33462, 33082, 33254, 33256,
        33258, 33435, 33085, 33356, 33086, 33143, 33144, 33168, 33330, 33331, 33657};
    static const std::vector<int> forms = {33299, 33194, 33304, 33026, 33023, 33696, 33692,
                                           33197, 33193, 33226, 32981, 33157, 32980};
    static const std::vector<int> lists = {33300, 33195, 33303, 33025, 33022, 33697, 33693,
                                           33196, 33191, 33225, 32792, 33156, 32789};
    const std::vector<int>& ids = command == ID_OPEN_ALL_VIEWS        ? all
                                  : command == ID_OPEN_ALL_FORM_VIEWS ? forms
                                                                      : lists;
    for (int id : ids)
        SendCommand(id);
    SendCommand(57651);   // tile horizontally
}

QString CMainFrame::CaptionFor(const QString& databasePath)
{
    if (databasePath == CWorkspace::kNoDatabase)
        return QStringLiteral("no data") + kCaptionTail;
    const QString name = QFileInfo(databasePath).fileName();
    const int dot = name.lastIndexOf('.');
    return (dot >= 0 ? name.left(dot) : name) + kCaptionTail;
}

void CMainFrame::SetCaptionFromDatabase()
{
    if (Workspace())
        setWindowTitle(CaptionFor(Workspace()->DatabasePath()));
    update();
}

void CMainFrame::SendHintToViews(int hint)
{
    CMDIChildWnd* child = MDIGetActive();
    CView* view = child ? child->GetActiveView() : nullptr;
    CDocument* doc = view ? view->GetDocument() : nullptr;
    if (doc)
        doc->UpdateAllViews(nullptr, hint, nullptr);
}

bool CMainFrame::OnClose()
{
    return !WarnIfUnsavedChanges();
}

void CMainFrame::OnRefreshScreen()
{
    if (CMDIChildWnd* child = MDIGetActive())
        child->repaint();
}

void CMainFrame::OnInternalCheck()
{
    CWorkspace* app = Workspace();
    if (!app)
        return;
    const bool on = !app->InternalCheck();
    app->SetInternalCheck(on);
    Profile().WriteString("MainFrame", "MakeInternalCheck",
                                                  on ? "true" : "false");
}

QString CMainFrame::HelpTopicFor(const QWidget* focus)
{
    struct Row {
        const char* form;
        const char* list;
        const char* formTopic;
        const char* listTopic;
    };
    static const Row rows[] = {
        {"CStartPanelFormView", nullptr, "TheStartPanel.htm", nullptr},
        {"CPlotsFormView", "CPlotsListView", "PlotsFormView.htm", "PlotsListView.htm"},
        {"CRelevesFormView", "CRelevesListView", "RelevesFormView.htm", "RelevesListView.htm"},
        {"CSpeciesFormView", "CSpeciesListView", "SpeciesFormView.htm", "SpeciesListView.htm"},
        {"CIndividualsFormView", "CIndividualsListView", "IndividualsFormView.htm", "IndividualsListView.htm"},
        {"CLowerPlantsFormView", nullptr, "LowerPlantsFormView.htm", nullptr},
        {"CAnimalsFormView", nullptr, "AnimalsFormView.htm", nullptr},
        {"CHabitatsFormView", "CHabitatsListView", "HabitatsFormView.htm", "HabitatsListView.htm"},
        {"CLandUsesFormView", "CLandUsesListView", "LandUsesFormView.htm", "LandUsesListView.htm"},
        {"CSpecimensFormView", "CSpecimensListView", "SpecimensFormView.htm", "SpecimensListView.htm"},
        {"CTaxaFormView", "CTaxaListView", "TaxaFormView.htm", "TaxaListView.htm"},
        {"CSynonymsFormView", "CSynonymsListView", "SynonymsFormView.htm", "SynonymsListView.htm"},
        {"CPhotographsFormView", "CPhotographsListView", "PhotographsFormView.htm", "PhotographsListView.htm"},
        {"CWorkNamesFormView", "CWorkNamesListView", "WorkNamesFormView.htm", "WorkNamesListView.htm"},
    };
    // Form views are found above the focused control, list views are the focus itself.
    const CView* formView = nullptr;
    for (const QWidget* w = focus; w && !formView; w = w->parentWidget())
        formView = qobject_cast<const CView*>(w);
    const CView* focusView = qobject_cast<const CView*>(focus);
    for (const Row& r : rows) {
        if (formView && formView->inherits(r.form))
            return r.formTopic;
        if (r.list && focusView && focusView->inherits(r.list))
            return r.listTopic;
    }
    return "introduction.htm";
}

void CMainFrame::OnHelpTopic()
{
    if (Workspace())
        Workspace()->ShowHelpTopic(HelpTopicFor(QApplication::focusWidget()));
}

void CMainFrame::ActivateNextPane(bool forward)
{
    CMDIChildWnd* child = MDIGetActive();
    if (!child)
        return;
    const std::vector<CView*> views = child->Views();
    if (views.size() < 2)
        return;
    const auto it = std::find(views.begin(), views.end(), child->GetActiveView());
    const size_t at = it == views.end() ? 0 : static_cast<size_t>(it - views.begin());
    const size_t n = views.size();
    CView* next = views[forward ? (at + 1) % n : (at + n - 1) % n];
    child->SetActiveView(next);
    next->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::OnShortManual()
{
    if (Workspace())
        Workspace()->ShowHelpTopic("Introduction.htm", true);
}
