// The plots form's edit state: the switch between shown and changed, the change handlers
// of the fields, the hints of the other views, the command states, the input mode, the
// moves through the plots and the menu, toolbar and keys of the plots window.
#include "PlotsFormView.h"
#include "PlotsExchange.h"
#include "ObservatoryLists.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "views/LinkedRecords.h"
#include "views/RecordFormUi.h"
#include "views/RecordNavigation.h"
#include "views/RecordViewKit.h"

#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "framework/UiTables.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <utility>

namespace {

// True when the view's class or one of its bases has one of the names (without namespace).
bool IsOneOf(const CView* v, std::initializer_list<const char*> classes)
{
    for (const QMetaObject* mo = v->metaObject(); mo; mo = mo->superClass()) {
        const QString name = linked::BareClassName(mo->className());
        for (const char* c : classes)
            if (name == QLatin1String(c))
                return true;
    }
    return false;
}

// The commands available exactly while the form is not modified.
constexpr int kUnmodifiedCommands[] = {
    32808, 32809, 32810, 32885, 32894, 32895, 32897, 32898, 32910, 32912, 32913, 32914, 32917,
    32949, 32953, 32960, 32961, 32962, 32963, 33017, 33040, 33087, 33089, 33091, 33093, 33119,
    33135, 33148, 33165, 33200, 33203, 33204, 33211, 33228, 33230, 33238, 33243, 33251, 33308,
    33341, 33349, 33350, 33352, 33358, 33362, 33364, 33444, 33450, 33451, 33465, 33490, 33491, 33499,
    33501, 33503, 33571, 33572, 33594, 33614, 33630, 33634, 33635, 33636, 33637, 33654, 33656,
    57665,
};

// Save, undo, the moves and the drop-down stepping, by the record views' state rules.
constexpr kit::StateRow kRecordStates[] = {
    {CPlotsFormView::ID_SAVE_RECORD, kit::Rule::B},        {CPlotsFormView::ID_UNDO_RECORD, kit::Rule::B},
    {nav::ID_RECORD_NEXT, kit::Rule::Forward},             {nav::ID_RECORD_LAST, kit::Rule::Forward},
    {CPlotsFormView::ID_PAGE_DOWN, kit::Rule::Forward},    {nav::ID_RECORD_FIRST, kit::Rule::Backward},
    {nav::ID_RECORD_PREV, kit::Rule::Backward},            {CPlotsFormView::ID_PAGE_UP, kit::Rule::Backward},
    {CPlotsFormView::ID_LIST_NEXT, kit::Rule::DropFwd},    {CPlotsFormView::ID_LIST_PREVIOUS, kit::Rule::DropBwd},
};
// The jumps follow the document's unsaved-changes flag of the plots.
constexpr kit::StateRow kJumpStates[] = {
    {nav::ID_JUMP, kit::Rule::AOnlyWhenModified}, {nav::ID_JUMP_REPEAT, kit::Rule::AOnlyWhenModified}};

// The thirteen pick lists in the order the keys test them.
constexpr int kLists[] = {
    CPlotsFormView::IDC_COUNTRY, CPlotsFormView::IDC_ADMINISTRATION_UNIT, CPlotsFormView::IDC_TYPE_OF_PLOT,
    CPlotsFormView::IDC_MARK_CODE, CPlotsFormView::IDC_KAVOBS, CPlotsFormView::IDC_LANDSCAPE,
    CPlotsFormView::IDC_TOPIC, CPlotsFormView::IDC_LNDSCP_ELEMENT, CPlotsFormView::IDC_SLOPE_COMPLEXITY,
    CPlotsFormView::IDC_SLOPE_SHAPE, CPlotsFormView::IDC_SLOPE_POSITION, CPlotsFormView::IDC_SLOPE_ELEMENT,
    CPlotsFormView::IDC_SMALLSC_ELEMENT,
};

bool PopupOpen(const QComboBox* c)
{
    return c && c->view() && c->view()->isVisible();
}

} // namespace

// --- the edit state ---

void CPlotsFormView::SetModified(bool modified, bool plotNumberChange)
{
    m_bModified = modified;
    CFormView::SetModified(modified);
    if (!modified) {
        m_bPlotNumberChanged = m_bPnraltChanged = m_bDateChanged = false;
        m_bSizeChanged = m_bLengthChanged = m_bWidthChanged = false;
    } else if (plotNumberChange) {
        m_bPlotNumberChanged = true;
    }
    using Bar = FormViewHeaderBar;
    const std::pair<QPushButton*, int> links[] = {
        {m_header.releves, Bar::IDC_LINK_RELEVES},         {m_header.species, Bar::IDC_LINK_SPECIES},
        {m_header.individuals, Bar::IDC_LINK_INDIVIDUALS}, {m_header.habitats, Bar::IDC_LINK_HABITATS},
        {m_header.landUses, Bar::IDC_LINK_LAND_USES},      {m_header.lowerPlants, Bar::IDC_LINK_LOWER_PLANTS},
        {m_header.animals, Bar::IDC_LINK_ANIMALS}};
    for (auto [b, id] : links)
        if (b)
            b->setEnabled(!modified && HasLinkTarget(id));
    for (QPushButton* b : {m_header.googleEarthPlot, m_header.googleEarthAll})
        if (b)
            b->setEnabled(!modified);
    Page()->EnableControl(IDC_ADDITIONAL_POINTS, !plotNumberChange);

    QWidget* focus = focusWidget();
    QWidget* plot = GetDlgItem(IDC_PLOT_NUMBER);
    QWidget* pnralt = GetDlgItem(IDC_PNRALT);
    QWidget* date = GetDlgItem(IDC_DATE);
    auto toDate = [&] {
        date->setEnabled(true);
        date->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(date))
            e->setSelection(0, 0), e->setCursorPosition(0);
    };
    if (!plotNumberChange && focus == plot) {
        toDate();
        plot->setEnabled(false);
    }
    if (!m_bPnraltChanged && focusWidget() == pnralt) {
        toDate();
        pnralt->setEnabled(false);
    }
    if (!m_bDateChanged && focusWidget() == date)
        date->setEnabled(false);
    if (!modified) {
        plot->setEnabled(false);
        pnralt->setEnabled(false);
        date->setEnabled(false);
    }
}

void CPlotsFormView::OnControlEdited(int id)
{
    if (!m_bInitialised)
        return;
    switch (id) {
    // Texts the form writes itself.
    case IDC_LANDSCAPE_DESCRIPTION:
    case IDC_LNDSCP_ELEMENT_DESCRIPTION:
    case IDC_SLOPE_ELEMENT_DESCRIPTION:
    case IDC_SMALLSC_ELEMENT_DESCRIPTION:
        return;
    case IDC_PLOT_NUMBER:
        SetModified(true, true);
        return;
    case IDC_DATE:
        m_bDateChanged = true;
        SetModified(true, false);
        return;
    case IDC_PNRALT:
        m_bPnraltChanged = true;
        SetModified(true, false);
        return;
    case IDC_PLOT_SIZE:
        SetModified(true, false);
        m_bSizeChanged = true;
        return;
    case IDC_PLOT_LENGTH:
        SetModified(true, false);
        m_bLengthChanged = true;
        return;
    case IDC_PLOT_WIDTH:
        SetModified(true, false);
        m_bWidthChanged = true;
        return;
    case IDC_ALTITUDE:
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
            m_nAltitude = CRechenFunktionen::TextToInt(e->text());
            ShowAltitudeIcon(m_nAltitude);
        }
        SetModified(true, false);
        return;
    case IDC_EXPOSITION:
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
            m_dExposition = CRechenFunktionen::TextToDouble(e->text());
            ShowExpositionIcon(m_dExposition);
        }
        SetModified(true, false);
        return;
    case FormViewHeaderBar::IDC_NUMERICAL_ORDER: {
        SetModified(true, false);
        TakeTypedOrder(m_header, m_dNumericOrder);
        return;
    }
    case IDC_SOTER_UNIT:
        SetModified(true, false);
        exchange::OnChangeSoterUnit(*this);
        return;
    default:
        break;
    }
    if (Combo(id)) {
        OnListSelection(id);
        return;
    }
    SetModified(true, false);
}

// --- hints of the other views ---

void CPlotsFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !m_bInitialised)
        return;
    if (TakeInputModeHint(m_header, m_bInputMode, hint, *pHint))
        return;
    auto position = [&] { PositionOnPlotNumber(*pHint); };
    auto refresh = [&] { GoToBookmark(m_varBookmark); };
    auto count = [&] {
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        m_header.filterInfo->setText(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    };
    try {
        if (IsOneOf(sender, {"CPlotsFormView", "CPlotsListView"})) {
            if (kit::IsCode(hint, {CH_MOVE, CH_EDIT_ONE, CH_EDIT_MANY})) {
                if (pHint->m_varBookmark)
                    GoToBookmark(*pHint->m_varBookmark);
                else
                    position();
            } else if (kit::IsCode(hint, {CH_DEL, CH_COPY, CH_FILTER})) {
                count();
                position();
                update();
            } else if (hint == CH_SORT) {
                m_header.sortInfo->setText(CStammDatenFunktionen::SortDescription(m_pSet));
                position();
                update();
            }
        } else if (IsOneOf(sender, {"CRelevesFormView", "CRelevesListView"})) {
            if (kit::IsCode(hint, {CH_MOVE, CH_COPY, CH_FILTER, CH_SORT, CH_CALL})) {
                position();
            } else if (kit::IsCode(hint, {CH_DEL, CH_KEY})) {
                dao::Recordset& releves = *m_termSets[10];
                releves.Requery();
                if (releves.IsBOF() && releves.IsEOF()) {
                    releves.m_strFilter.clear();
                    releves.Requery();
                    if (releves.IsBOF() && releves.IsEOF()) {
                        releves.AddNew();
                        releves.Update();
                        releves.Requery();
                    }
                }
                position();
            } else if (kit::IsCode(hint, {CH_EDIT_ONE, CH_EDIT_MANY})) {
                refresh();
            }
        } else if (IsOneOf(sender, {"CSpeciesFormView", "CSpeciesListView", "CIndividualsFormView",
                                    "CIndividualsListView", "CHabitatsFormView", "CHabitatsListView",
                                    "CLandUsesFormView", "CLandUsesListView", "CLowerPlantsFormView",
                                    "CLowerPlantsListView", "CAnimalsFormView", "CAnimalsListView",
                                    "CPhotographsFormView", "CPhotographsListView"})) {
            if (kit::IsCode(hint, {CH_MOVE, CH_CALL, CH_DEL, CH_FILTER, CH_SORT, CH_KEY}))
                position();
            else if (hint == CH_EDIT_ONE && pHint->m_strPlotNumber != m_strShownPlotNumber)
                position();
        } else if (IsOneOf(sender, {"CDefTermsExtFormView", "CDefTermsExtListView"})) {
            const int kind = pHint->m_nSeventh;
            const int list = kind == 20 ? IDC_LNDSCP_ELEMENT : kind == 21 ? IDC_SMALLSC_ELEMENT
                             : kind == 22 ? IDC_SLOPE_ELEMENT : 0;
            dao::Recordset* terms = kind == 20 ? m_termSets[7].get() : kind == 21 ? m_termSets[8].get()
                                    : kind == 22 ? m_termSets[9].get() : nullptr;
            if (kit::IsCode(hint, {CH_EDIT_ONE, CH_EDIT_MANY})) {
                if (terms)
                    terms->Requery();
                ShowRecord(m_pSet);
            } else if (kit::IsCode(hint, {CH_KEY, CH_COPY, CH_DEL})) {
                if (terms)
                    CStammDatenFunktionen::FillComboWithTerms(Combo(list), terms);
                refresh();
            }
        } else if (IsOneOf(sender, {"CDefTermsFormView", "CDefTermsListView"})) {
            if (kit::IsCode(hint, {CH_KEY, CH_COPY, CH_DEL, CH_EDIT_ONE, CH_EDIT_MANY})) {
                const int kind = pHint->m_nSeventh;
                const struct {
                    int kind;
                    int list;
                    int set;
                } rows[] = {{16, IDC_COUNTRY, 5}, {17, IDC_ADMINISTRATION_UNIT, 2}, {18, IDC_TYPE_OF_PLOT, 3},
                            {33, IDC_KAVOBS, 4}, {19, IDC_LANDSCAPE, 6}};
                for (const auto& r : rows)
                    if (r.kind == kind)
                        CStammDatenFunktionen::FillComboWithTerms(Combo(r.list), m_termSets[r.set].get());
                refresh();
            }
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

// --- input mode and header ---

void CPlotsFormView::OnInputMode()
{
    m_bInputMode = !m_header.inputMode->isChecked();
    m_header.inputMode->setChecked(m_bInputMode);
    Profile().WriteString("KAVROBaseInputMode", "InputMode", m_bInputMode ? "TRUE" : "FALSE");
    CZelle hint;
    hint.m_bInputMode = m_bInputMode;
    if (GetDocument())
        GetDocument()->UpdateAllViews(this, CH_INPUTMODE, &hint);
}

void CPlotsFormView::OnHeaderClicked(int id)
{
    if (id == FormViewHeaderBar::IDC_INPUT_MODE) {
        OnInputMode();
    } else if (id == FormViewHeaderBar::IDC_SELECTION) {
        // The mark is written with the record's next save.
        ToggleSelection(m_header, m_bSelection);
        SetModified(true, false);
    } else if (id == FormViewHeaderBar::IDC_GOOGLE_EARTH_PLOT || id == FormViewHeaderBar::IDC_GOOGLE_EARTH_ALL) {
        OnGoogleEarth(id == FormViewHeaderBar::IDC_GOOGLE_EARTH_ALL, false);
    } else if (id >= FormViewHeaderBar::IDC_LINK_RELEVES && id <= FormViewHeaderBar::IDC_LINK_ANIMALS) {
        OnLink(id);
    }
}

// --- moves ---

void CPlotsFormView::MoveBy(int32_t n)
{
    if (!m_pSet || !m_pDoc)
        return;
    if (!MoveRecordsetBy(n, *m_pDoc, *m_pSet, m_varBookmark))
        return;
    ShowRecord(m_pSet);
    // The move code is the key of the move, so that the lists repeat it.
    SendHint(CH_MOVE, *m_pSet, kit::CRecordViewKit::MovementCode(n));
}

void CPlotsFormView::SendHint(int hint, dao::Recordset& set, int code)
{
    if (!GetDocument() || !set.IsOpen() || set.IsBOF() || set.IsEOF())
        return;
    CZelle zelle;
    try {
        FillMoveHint(zelle, set);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    zelle.m_pRecordsetClass = set.ClassName();
    zelle.m_strFilter = set.m_strFilter;
    if (code >= 0)
        zelle.m_nCode = code;
    GetDocument()->UpdateAllViews(this, hint, &zelle);
}

// --- the open pick list and the arrow keys ---

QComboBox* CPlotsFormView::OpenList() const
{
    for (int id : kLists)
        if (QComboBox* c = Combo(id); PopupOpen(c))
            return c;
    return nullptr;
}

void CPlotsFormView::StepOpenList(int step)
{
    QComboBox* c = OpenList();
    if (!c)
        return;
    const int index = step > 0 ? std::min(c->currentIndex() + 1, c->count() - 1)
                               : std::max(c->currentIndex() - 1, 0);
    if (index == c->currentIndex())
        return;
    c->setCurrentIndex(index);
    if (c->view())
        c->view()->setCurrentIndex(c->model()->index(index, 0));
    // A term picked with the keys counts as a pick with the mouse.
    OnListSelection(ControlId(c));
}

void CPlotsFormView::OnListNextEntry()
{
    if (OpenList())
        StepOpenList(1);
    else
        MoveBy(1);
}

void CPlotsFormView::OnListPreviousEntry()
{
    if (OpenList())
        StepOpenList(-1);
    else
        MoveBy(-1);
}

void CPlotsFormView::OnListOpenOrNext()
{
    auto* c = qobject_cast<QComboBox*>(focusWidget());
    if (!c || ControlId(c) == 0)
        return;
    if (!PopupOpen(c))
        c->showPopup();
    else
        StepOpenList(1);
}

void CPlotsFormView::OnListOpenOrPrevious()
{
    auto* c = qobject_cast<QComboBox*>(focusWidget());
    if (!c || ControlId(c) == 0)
        return;
    if (!PopupOpen(c))
        c->showPopup();
    else
        StepOpenList(-1);
}

// --- commands and their states ---

void CPlotsFormView::RegisterCommands()
{
    OnCommand(ID_NEW_RECORD, [this] { OnNewRecord(); });
    OnCommand(ID_COPY_RECORD, [this] { OnCopyRecord(); });
    OnCommand(ID_SAVE_RECORD, [this] { OnSaveRecord(); });
    OnCommand(ID_UNDO_RECORD, [this] { OnUndoRecord(); });
    OnCommand(ID_REMOVE_RECORD, [this] { OnRemoveRecord(); });
    OnCommand(ID_CLOSE_VIEW, [this] { OnCloseView(); });
    OnCommand(ID_LIST_NEXT, [this] { OnListNextEntry(); });
    OnCommand(ID_LIST_PREVIOUS, [this] { OnListPreviousEntry(); });
    OnCommand(ID_LIST_OPEN_OR_NEXT, [this] { OnListOpenOrNext(); });
    OnCommand(ID_LIST_OPEN_OR_PREVIOUS, [this] { OnListOpenOrPrevious(); });
    OnCommand(nav::ID_RECORD_FIRST, [this] { MoveBy(nav::kFirst); });
    OnCommand(nav::ID_RECORD_LAST, [this] { MoveBy(nav::kLast); });
    OnCommand(nav::ID_RECORD_NEXT, [this] { MoveBy(1); });
    OnCommand(nav::ID_RECORD_PREV, [this] { MoveBy(-1); });
    OnCommand(ID_PAGE_DOWN, [this] { MoveBy(20); });
    OnCommand(ID_PAGE_UP, [this] { MoveBy(-20); });
    OnCommand(nav::ID_JUMP, [this] { OnJump(true); });
    OnCommand(nav::ID_JUMP_REPEAT, [this] { OnJump(false); });

    kit::RegisterStates(*this, kRecordStates, [this] {
        return kit::FormState{m_bModified, m_pSet, OpenList() != nullptr};
    });
    kit::RegisterStates(*this, kJumpStates, [this] {
        return kit::FormState{m_pDoc && m_pDoc->Flag(CKAVROBaseDoc::kPlots), m_pSet, false};
    });
    OnUpdateCommand(ID_CROSS_TABLE_OBSERVATORY_PLOTS, [](CCmdUI& ui) { ui.Enable(false); });
    RegisterPlotsCommands();
    RegisterAnalysisCommands();
    exchange::RegisterPlotsCommands(*this);
    observatory::lists::RegisterPlotsViewCommands(*this);
    // The others only while the form holds no changes; otherwise as their handlers say.
    std::vector<kit::StateRow> unmodified;
    for (int id : kUnmodifiedCommands)
        unmodified.push_back({id, kit::Rule::AOnlyWhenModified});
    kit::RegisterStates(*this, unmodified, [this] { return kit::FormState{m_bModified, m_pSet, false}; });
}

void CPlotsFormView::OnButtonClicked(int id)
{
    if (id == IDC_ADDITIONAL_POINTS)
        OnAdditionalPoints();
    else if (id == IDC_PHOTOGRAPHS)
        OnPhotographs();
    else if (id == IDC_SOTER_DATA)
        exchange::OnSoterData(*this);
}

// --- the menu, toolbar and keys of resource 133 ---

void CPlotsFormView::FillUi(CUiTables& ui)
{
    using E = CMenuEntry;
    const E sep = E::Separator();
    std::vector<E> file = recordui::FileMenu("E&xit");
    // The SOTER link behind Save as..., before Close.
    const std::vector<E> soter = {
        {"Connect a SOTER database", 33203},
        {"Disconnect the SOTER database", 33211},
    };
    file.insert(file.begin() + 4, {E("SOTER database", soter), sep});
    std::vector<E> edit = {
        {"&Save\tCtrl S", ID_SAVE_RECORD},
        {"&Undo\tCtrl U", ID_UNDO_RECORD},
        sep,
        {"&New record\tCtrl N", ID_NEW_RECORD},
        {"&Copy record\tCtrl D", ID_COPY_RECORD},
        {"&Delete record\tCtrl Del", ID_REMOVE_RECORD},
        {"Delete &all shown records\tCtrl Shift Del", 33017},
        sep,
        {"Set field &entries\tCtrl W", 32953},
        {"Re&place characters", 33501},
        {"&Trim field entries", 33089},
        {"&Copy contents", 33228},
        {"Calculate &field entries", 33614},
        {"Set c&onsecutive numbers", 33594},
        sep,
        {"&Replace plot number\tCtrl R", 33093},
        {"Replace &date", 32949},
        {"&Shift plot numbers", 33200},
        sep,
        {"Calculate &grid references", 33572},
        {"C&alculate co-ordinates", 33571},
        sep,
        {"Get SOTER-&units IDs", 33249},
    };
    std::vector<E> records = {
        {"&First record\tHome", nav::ID_RECORD_FIRST},
        {"&Previous record\tArrow up", nav::ID_RECORD_PREV},
        {"&Next record\tArrow down", nav::ID_RECORD_NEXT},
        {"&Last record\tEnd", nav::ID_RECORD_LAST},
        sep,
        {"&Jump\tCtrl J", nav::ID_JUMP},
        {"Repeat jump\tCtrl F3", nav::ID_JUMP_REPEAT},
        sep,
        {"Numerical &arrangement\t(Shift)F7", 33091},
    };
    std::vector<E> selection = {
        {"&No filter \tShift F10", 32885},
        {"Standard &filter\tF10", 33238},
        {"&Extended filter\tCtrl F10", 32912},
        {"&Recover extended filter", 33230},
        {"&Create a file for filter", 32913},
        sep,
    };
    recordui::Append(selection, recordui::SearchEntries());
    recordui::Append(selection, {
        sep,
        {"&Sort\tF11", 32910},
        sep,
    });
    recordui::Append(selection, recordui::SelectionEntries());
    std::vector<E> lists = recordui::ListEntries();
    recordui::Append(lists, {
        sep,
        {"Frequencies of life &cycle duration (observatory)", 33499},
        {"Frequencies of life cycle &duration (plot)", 33503},
        {"Frequencies of life &forms (observatory)", 33654},
        {"Cover of life forms (observatory)", 33656},
    });
    std::vector<E> crossTables = {
        {"Create cross table", 33251},
        {"Cross table species / plots", 32897},
        {"Cross table: indices per observatory (dialog)", 33364},
        {"Cross table: indices per observatory (batch)", 33444,
         "Cross tables of diversity indices per observatory as requested in a control file"},
        {"Observatory grid", 33352, "Show an attribute of the plots of an observatory in its grid of 100 hectares"},
        {"Cross table observatory plots", ID_CROSS_TABLE_OBSERVATORY_PLOTS},
    };
    std::vector<E> analyses = {
        {"Dominant families per observatory (species richness)", 33450},
        {"Dominant families per observatory (cover)", 33451},
        {"Number of items per observatory and year (dialog)", 33490,
         "Count families, genera, species or releves per observatory and year"},
        {"Number of items per observatory and year (batch)", 33491,
         "Count items per observatory and year as requested in a control file"},
        sep,
        {"Records in [Species] per plot", 32894},
        {"Records in [Species] per species name", 32914},
        {"Species name versus two fields", 32895},
        {"Plots versus two fields", 32898},
        {"&Show plots\tCtrl F12", 33513},
        {"Show in Google Earth (current plot) \tCtrl Shift G", 33634},
        {"Show in Google Earth (current filter) \tCtrl G", 33636},
        sep,
        {"Check degree of cover: state of input", 32917},
    };
    std::vector<E> specials = {
        {"Create observatory", 33341, "Create all plot numbers of an observatory for simulation purposes"},
    };
    std::vector<E> exchange = {
        {"Import csv file", 33135},
        {"Import MS Excel file", 33630},
        {"Import Turboveg data", 33358},
        {"Import observatory plot numbers from a .csv-file", 33362},
        sep,
        {"Export species counts for the web", 33349},
        {"Export species list for the web", 33350},
    };
    std::vector<E> help = {{"&Help \tF1", 33660}, {"&Context help \tShift F1", 33661}};
    ui.menu = {E("&File", file),          E("&Edit", edit),           E("&Records", records),
               E("&Selection", selection), E("&Lists", lists),         E("&Cross tables", crossTables),
               E("&Analyses", analyses),   E("S&pecials", specials),   E("&Im-&&Export", exchange)};
    // The Views menu of the main frame, and its help entries behind the plots' own.
    for (const E& e : CWorkspace::UiTables(128)->menu) {
        if (e.text == QLatin1String("&Views"))
            ui.menu.push_back(e);
        if (e.text == QLatin1String("&Help")) {
            help.push_back(sep);
            help.insert(help.end(), e.items.begin(), e.items.end());
        }
    }
    ui.menu.push_back(E("&Help", help));
    recordui::AddPlotsToolbar(ui.toolbar);
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::Key_Home), nav::ID_RECORD_FIRST},
        {QKeySequence(Qt::Key_End), nav::ID_RECORD_LAST},
        {QKeySequence(Qt::Key_Down), ID_LIST_NEXT},
        {QKeySequence(Qt::Key_Up), ID_LIST_PREVIOUS},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), ID_LIST_OPEN_OR_NEXT},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), ID_LIST_OPEN_OR_PREVIOUS},
        {QKeySequence(Qt::Key_PageDown), ID_PAGE_DOWN},
        {QKeySequence(Qt::Key_PageUp), ID_PAGE_UP},
        {QKeySequence(Qt::CTRL | Qt::Key_J), nav::ID_JUMP},
        {QKeySequence(Qt::CTRL | Qt::Key_F3), nav::ID_JUMP_REPEAT},
        {QKeySequence(Qt::CTRL | Qt::Key_N), ID_NEW_RECORD},
        {QKeySequence(Qt::CTRL | Qt::Key_D), ID_COPY_RECORD},
        {QKeySequence(Qt::CTRL | Qt::Key_S), ID_SAVE_RECORD},
        {QKeySequence(Qt::CTRL | Qt::Key_U), ID_UNDO_RECORD},
        {QKeySequence(Qt::CTRL | Qt::Key_Delete), ID_REMOVE_RECORD},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), 33017},
        {QKeySequence(Qt::Key_F7), 33090},
        {QKeySequence(Qt::SHIFT | Qt::Key_F7), 33091},
        {QKeySequence(Qt::Key_F10), 33238},
        {QKeySequence(Qt::SHIFT | Qt::Key_F10), 32885},
        {QKeySequence(Qt::CTRL | Qt::Key_F10), 32912},
        {QKeySequence(Qt::Key_F11), 32910},
        {QKeySequence(Qt::CTRL | Qt::Key_F), 32962},
        {QKeySequence(Qt::Key_F3), 32963},
        {QKeySequence(Qt::SHIFT | Qt::Key_F3), 33509},
        {QKeySequence(Qt::CTRL | Qt::Key_Space), 33148},
        {QKeySequence(Qt::Key_F8), 32960},
        {QKeySequence(Qt::Key_F9), 32961},
        {QKeySequence(Qt::CTRL | Qt::Key_F8), 33165},
        {QKeySequence(Qt::CTRL | Qt::Key_W), 32953},
        {QKeySequence(Qt::CTRL | Qt::Key_R), 33093},
        {QKeySequence(Qt::CTRL | Qt::Key_L), 33040},
        {QKeySequence(Qt::CTRL | Qt::Key_G), 33637},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), 33635},
        {QKeySequence(Qt::CTRL | Qt::Key_F12), 33513},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), 33051},
        {QKeySequence(Qt::Key_F1), 33660},
        {QKeySequence(Qt::SHIFT | Qt::Key_F1), 33661},
        {QKeySequence(Qt::Key_F6), 57680},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), 57681},
        {QKeySequence(Qt::CTRL | Qt::Key_F4), ID_CLOSE_VIEW},
    };
    for (const auto& [k, cmd] : keys)
        ui.accelerators.push_back({k, cmd});
    ui.docString = QStringLiteral("Plots\nPlots\nPlots");
}
