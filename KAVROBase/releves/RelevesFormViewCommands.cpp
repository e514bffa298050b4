// The command handlers of the relevé form that are not the record life cycle: the grid
// cursor and editing keys, the standard record-view commands (through the record-view
// kit), the filters, the link buttons and the command states of menu 312.
#include "RelevesFormView.h"

#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/listtools/ListTools.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/LinkedRecords.h"
#include "views/RecordNavigation.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

QString CRelevesFormView::HotKeyValue(int which) const
{
    return which == 1 ? m_strHotKeyValueOne : which == 2 ? m_strHotKeyValueTwo : m_strHotKeyValueThree;
}

void CRelevesFormView::RegisterEditCommands()
{
    auto on = [this](int id, std::function<void()> fn) { kit::OnGuardedCommand(*this, id, std::move(fn)); };
    on(ID_TOGGLE_CELL_EDITOR, [this] { OnToggleCellEditor(); });
    on(ID_NEXT_PLOT_NUMBER, [this] { StepPlotNumber(true); });
    on(ID_PREVIOUS_PLOT_NUMBER, [this] { StepPlotNumber(false); });
    on(ID_ARROW_DOWN, [this] { OnArrow(true); });
    on(ID_ARROW_UP, [this] { OnArrow(false); });
    on(ID_CELL_DOWN, [this] { MoveCell(0); });
    on(ID_CELL_UP, [this] { MoveCell(1); });
    on(ID_CELL_LEFT, [this] { MoveCell(2); });
    on(ID_CELL_RIGHT, [this] { MoveCell(3); });
    on(ID_LEFT, [this] { OnLeftRight(false); });
    on(ID_RIGHT, [this] { OnLeftRight(true); });
    on(ID_HOTKEY_ONE, [this] { InsertHotKeyValue(m_strHotKeyValueOne); });
    on(ID_HOTKEY_TWO, [this] { InsertHotKeyValue(m_strHotKeyValueTwo); });
    on(ID_HOTKEY_THREE, [this] { InsertHotKeyValue(m_strHotKeyValueThree); });
    on(ID_EMPTY_INVENTORY_COVERS, [this] { EmptyInventoryCovers(); });
    on(ID_EMPTY_STRUCTURE_COVERS, [this] { EmptyStructureCovers(); });
}

// --- the record-view kit ---

const kit::KitViewRow& CRelevesFormView::KitRow()
{
    using HF = kit::HintField;
    // The relevé form is not a column of the kit's command table: it registers its own
    // states (RegisterStates) and calls the kit's operations.
    static const kit::KitViewRow row = {
        kit::kViewCount, "CRelevesFormView", "CRelevesListView", "Releves", "[Releves]",
        &CDBStructureFunctions::FieldCatalogReleves, "Error 687351: Something wrong.", "Error 286587: Impossible case",
        /*cautionTest*/ true, /*noFilterAfterSelect*/ true, /*selectByBoolField*/ false, CH_FILTER, CH_EDIT_MANY,
        /*pageFromSpeciesList*/ false, /*moveAfterRandom*/ false, /*noFilterByBoolField*/ true,
        /*extendedProfileOnFail*/ false,
        {
            {HF::Id, HF::PlotNumber, HF::Date},
            {HF::Id, HF::PlotNumber, HF::Date},
            {HF::Id, HF::PlotNumber, HF::Date},
            {HF::Id, HF::PlotNumber, HF::Date, HF::Filter},
            {HF::Id, HF::PlotNumber, HF::Date},
        },
        {},
    };
    return row;
}

kit::CRecordViewKit& CRelevesFormView::Kit()
{
    if (!m_pKit)
        m_pKit = std::make_unique<kit::CRecordViewKit>(*this, KitRow());
    return *m_pKit;
}

CView* CRelevesFormView::KitView() { return this; }
CKAVROBaseDoc* CRelevesFormView::KitDocument() { return m_pDocument; }
dao::Recordset* CRelevesFormView::KitSet() { return m_pSet; }
dao::Bookmark& CRelevesFormView::KitBookmark() { return m_varBookmark; }
QString& CRelevesFormView::KitRecordCount() { return m_strRecordCount; }
CTableau& CRelevesFormView::KitTableau() { return *m_pPrintTableau; }
bool CRelevesFormView::KitModified() const { return m_bAnyModified; }
void CRelevesFormView::KitShowRecord() { RefreshView(0); }

void CRelevesFormView::KitSetFilterLine(const QString& text)
{
    m_header.filterInfo->setText(text);
    ColourHeaderFields();
}

void CRelevesFormView::KitSetSortLine(const QString& text)
{
    m_header.sortInfo->setText(text);
}

// --- the commands of menu 312 ---

namespace {

using Bar = FormViewHeaderBar;

struct LinkRow {
    int button;
    Tpl slot;
    SplitTable split;
    const char* viewClass;
    bool redisplayInInputMode;
};
const LinkRow kLinks[] = {
    {Bar::IDC_LINK_PLOTS, Tpl::PlotsForm, SplitTable::Plots, "CPlotsFormView", false},
    {Bar::IDC_LINK_HABITATS, Tpl::HabitatsForm, SplitTable::Habitats, "CHabitatsFormView", false},
    {Bar::IDC_LINK_LAND_USES, Tpl::LandUsesForm, SplitTable::LandUses, "CLandUsesFormView", false},
    {Bar::IDC_LINK_SPECIES, Tpl::SpeciesForm, SplitTable::Species, "CSpeciesFormView", true},
    {Bar::IDC_LINK_INDIVIDUALS, Tpl::IndividualsForm, SplitTable::Individuals, "CIndividualsFormView", false},
    {Bar::IDC_LINK_LOWER_PLANTS, Tpl::LowerPlantsForm, SplitTable::LowerPlants, "CLowerPlantsFormView", true},
    {Bar::IDC_LINK_ANIMALS, Tpl::AnimalsForm, SplitTable::Animals, "CAnimalsFormView", true},
};

dao::Recordset* LinkSet(CKAVROBaseDoc& doc, int button)
{
    switch (button) {
    case Bar::IDC_LINK_PLOTS: return &doc.m_PlotsSet;
    case Bar::IDC_LINK_SPECIES: return &doc.m_SpeciesSet;
    case Bar::IDC_LINK_INDIVIDUALS: return &doc.m_IndividualsSet;
    case Bar::IDC_LINK_HABITATS: return &doc.m_HabitatsSet;
    case Bar::IDC_LINK_LAND_USES: return &doc.m_LandUsesSet;
    case Bar::IDC_LINK_LOWER_PLANTS: return &doc.m_LowerPlantsSet;
    case Bar::IDC_LINK_ANIMALS: return &doc.m_AnimalsSet;
    default: return nullptr;
    }
}

CDocTemplate* TemplateOf(Tpl slot)
{
    CWorkspace* app = CWorkspace::Get();
    return app ? app->Template(slot) : nullptr;
}

// Commands enabled only while the relevé holds no unsaved changes (the main frame's Open,
// New, Save as and Exit among them).
constexpr int kWhenUnmodified[] = {
    32808, 32809, 32810, 32885, 32902, 32910, 32912, 32913, 32938, 32950, 32953, 32960, 32961, 32962, 32963,
    33038, 33039, 33040, 33076, 33087, 33091, 33106, 33119, 33135, 33148, 33155, 33165, 33169, 33173, 33174,
    33175, 33176, 33177, 33178, 33204, 33205, 33214, 33219, 33220, 33221, 33222, 33228, 33230, 33238, 33243,
    33251, 33263, 33265, 33269, 33270, 33308, 33434, 33436, 33437, 33439, 33443, 33454, 33465, 33501, 33504,
    33509, 33586, 33588, 33594, 33614, 33630, 33641, 33687, 33719, 33720, 33724, 33725, 34001, 57665};
// Commands of the main frame in that list: their handlers are the frame's.
constexpr int kFrameCommands[] = {33087, 33204, 33243, 57665};

const std::pair<int, const char*> kHelpTopics[] = {
    {CRelevesFormView::IDC_PLOT_NUMBER, "PlotNumberReleves.htm"},
    {CRelevesFormView::IDC_DATE, "DateReleves.htm"},
    {CRelevesFormView::IDC_RELEVE_NUMBER, "ReleveNumberReleves.htm"},
    {CRelevesFormView::IDC_RESPONSIBLE_PERSON, "ResponsiblePersonReleves.htm"},
    {CRelevesFormView::IDC_FIELDBOOK, "FieldbookReleves.htm"},
    {CRelevesFormView::IDC_NOTES, "NotesReleves.htm"},
    {CRelevesFormView::IDC_IMAGE_BUTTON, "ImageFileRelevesSelect.htm"},
    {CRelevesFormView::IDC_IMAGE_FILE, "ImageFileRelevesPath.htm"},
    {CRelevesFormView::IDC_PLANT_FORMATION, "PlantFormation.htm"},
    {CRelevesFormView::IDC_SPEC_VEG_PATTERN, "SpecificVegetationPatterns.htm"},
    {CRelevesFormView::IDC_DISK_PASTURE_METRE, "DiskPastureMeasure.htm"},
    {CRelevesFormView::IDC_PLANT_COMMUNITY, "PlantCommunity.htm"},
    {CRelevesFormView::IDC_JOKER_A, "JokerAReleves.htm"},
    {CRelevesFormView::IDC_JOKER_B, "JokerBReleves.htm"},
    {CRelevesFormView::IDC_SHOW_STRUCTURE, "ReleveStructureTableau.htm"},
    {CRelevesFormView::IDC_SHOW_STRUCTURE_LAYERS, "ReleveStructureTableau.htm"},
    {CRelevesFormView::IDC_SHOW_INVENTORY, "ReleveInventoryTableau.htm"},
    {CRelevesFormView::IDC_SHOW_INVENTORY_LAYERS, "ReleveInventoryTableau.htm"},
    {CRelevesFormView::IDC_SHOW_LOWER_PLANTS, "LowerPlantsTableau.htm"},
    {CRelevesFormView::IDC_SHOW_ANIMALS, "AnimalsTableau.htm"},
};

bool SentBy(const CView* sender, std::initializer_list<const char*> classes)
{
    for (const char* c : classes)
        if (sender->inherits(c))
            return true;
    return false;
}

} // namespace

bool CRelevesFormView::HasLinkTarget(int button)
{
    for (const LinkRow& row : kLinks)
        if (row.button == button)
            return TemplateOf(row.slot) != nullptr;
    return false;
}

void CRelevesFormView::UpdateLinkButtons()
{
    const std::pair<QPushButton*, int> links[] = {
        {m_header.plots, Bar::IDC_LINK_PLOTS},           {m_header.habitats, Bar::IDC_LINK_HABITATS},
        {m_header.landUses, Bar::IDC_LINK_LAND_USES},    {m_header.species, Bar::IDC_LINK_SPECIES},
        {m_header.individuals, Bar::IDC_LINK_INDIVIDUALS}, {m_header.lowerPlants, Bar::IDC_LINK_LOWER_PLANTS},
        {m_header.animals, Bar::IDC_LINK_ANIMALS}};
    for (auto [b, id] : links)
        if (b)
            b->setEnabled(!m_bAnyModified && !m_bGridMode && HasLinkTarget(id));
}

void CRelevesFormView::OnLink(int button)
{
    if (!m_pDocument || !m_pSet || m_bAnyModified)
        return;
    for (const LinkRow& row : kLinks) {
        if (row.button != button)
            continue;
        CDocTemplate* templ = TemplateOf(row.slot);
        dao::Recordset* target = LinkSet(*m_pDocument, button);
        if (!templ || !target)
            return;
        if (CWorkspace* app = CWorkspace::Get())
            app->SetSplitFlag(row.split, true);
        OpenLinkedRecordsView(this, m_strPlotNumber, m_strDate, QString(), *target, false, *templ,
                              QString::fromLatin1(row.viewClass), m_bInputMode);
        if (row.redisplayInInputMode && m_bInputMode)
            RefreshView(0);
        return;
    }
}

QString CRelevesFormView::ContextHelpTopic() const
{
    QWidget* focus = focusWidget();
    for (auto [id, topic] : kHelpTopics) {
        QWidget* w = GetDlgItem(id);
        if (w && focus && (focus == w || w->isAncestorOf(focus)))
            return QString::fromLatin1(topic);
    }
    return QStringLiteral("RelevesFormView.htm");
}

void CRelevesFormView::OnUndo()
{
    SetModifiedFlags(false, false, false, false);
    RefreshView(0);
}

void CRelevesFormView::ActivateListView()
{
    Kit().SwitchToList();
}

void CRelevesFormView::OnSort()
{
    const QString text = CStammDatenFunktionen::SortRecords(m_pSet);
    if (text == CStammDatenFunktionen::kErrorCase)
        return;
    ui::WaitCursor wait;
    if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_SORT, text, m_pSet, this, &m_strRecordCount, &m_varBookmark))
        return;
    Profile().WriteString("SortCriterion", "SortReleves", text);
    KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
    RefreshView(0);
}

void CRelevesFormView::SendRecordHint(int hint)
{
    CZelle zelle;
    Kit().FillHint(kit::kBulkGroup, zelle);
    zelle.m_strPlotNumber = m_strPlotNumber;
    zelle.m_strDate = m_strDate;
    zelle.m_varBookmark = m_varBookmark;
    zelle.m_strFilter = m_pSet ? m_pSet->m_strFilter : QString();
    Kit().Broadcast(hint, zelle);
}

void CRelevesFormView::RegisterViewCommands()
{
    auto on = [this](int id, std::function<void()> fn) { kit::OnGuardedCommand(*this, id, std::move(fn)); };
    // Moves and jumps.
    on(59648, [this] { RefreshView(nav::kFirst); });
    on(59649, [this] { RefreshView(nav::kLast); });
    on(59650, [this] { RefreshView(1); });
    on(59651, [this] { RefreshView(-1); });
    on(ID_PAGE_DOWN, [this] { RefreshView(20); });
    on(ID_PAGE_UP, [this] { RefreshView(-20); });
    on(33038, [this] { Kit().Jump(true); });
    on(33039, [this] { Kit().Jump(false); });
    on(32962, [this] { Kit().Search(0); });
    on(32963, [this] { Kit().Search(1); });
    on(33509, [this] { Kit().Search(2); });
    // Selection flags and bulk edits of the filter.
    on(33148, [this] { Kit().ToggleSelection(); });
    on(32960, [this] { Kit().SelectAll(true); });
    on(32961, [this] { Kit().SelectAll(false); });
    on(33165, [this] { Kit().RandomSelection(); });
    on(32953, [this] { Kit().SetFieldEntries(); });
    on(33089, [this] { Kit().TrimOrReplace(false); });
    on(33594, [this] { Kit().SetConsecutiveNumbers(); });
    on(33614, [this] { Kit().CalculateFieldEntries(); });
    on(33228, [this] { Kit().CopyContents(); });
    on(32910, [this] { OnSort(); });
    // Filters.
    on(32885, [this] { OnNoFilter(); });
    on(33238, [this] { Kit().StandardFilter(); });
    on(32912, [this] { OnExtendedFilter(); });
    on(33230, [this] {
        Kit().RecoverExtendedFilter();
        SendRecordHint(CH_FILTER);
    });
    on(32913, [this] { Kit().FileForFilter(); });
    // Lists, close, the list view, help, undo.
    on(33040, [this] {
        if (m_pSet)
            ListSelectedFields(*m_pSet, *m_pPrintTableau, m_pDocument, this);
    });
    on(33119, [this] { ListMissingEntries(this, m_pDocument, m_pSet); });
    on(33465, [this] { ListLengthOfFieldEntries(m_pSet, m_pDocument, this); });
    on(ID_CLOSE, [this] { Kit().Close(); });
    on(ID_TO_LIST, [this] { ActivateListView(); });
    on(ID_CONTEXT_HELP, [this] {
        if (CWorkspace* app = CWorkspace::Get())
            app->ShowHelpTopic(ContextHelpTopic());
    });
    on(ID_UNDO, [this] { OnUndo(); });
    RegisterStates();
}

bool CRelevesFormView::StepPossible(bool forward) const
{
    if (m_bAnyModified || !m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return false;
    const long at = m_pSet->GetAbsolutePosition();
    return forward ? at + 1 < m_pSet->GetRecordCount() : at > 0;
}

void CRelevesFormView::RegisterStates()
{
    for (int id : {int(ID_SAVE_RECORD), int(ID_UNDO)})
        OnUpdateCommand(id, [this](CCmdUI& ui) { ui.Enable(m_bAnyModified); });
    for (int id : kWhenUnmodified) {
        const bool frame = std::find(std::begin(kFrameCommands), std::end(kFrameCommands), id) != std::end(kFrameCommands);
        // A command without a handler stays disabled.
        if (!frame && !HasCommandHandler(id))
            continue;
        OnUpdateCommand(id, [this](CCmdUI& ui) { ui.Enable(!m_bAnyModified); });
    }
    for (int id : {int(ID_HOTKEY_ONE), int(ID_HOTKEY_TWO), int(ID_HOTKEY_THREE)})
        OnUpdateCommand(id, [](CCmdUI& ui) { ui.Enable(true); });
    OnUpdateCommand(33457, [](CCmdUI& ui) { ui.Enable(false); });
    for (int id : {59648, 59651, int(ID_PAGE_UP)})
        OnUpdateCommand(id, [this](CCmdUI& ui) { ui.Enable(StepPossible(false)); });
    for (int id : {59649, 59650, int(ID_PAGE_DOWN)})
        OnUpdateCommand(id, [this](CCmdUI& ui) { ui.Enable(StepPossible(true)); });
    // In grid mode Down and Up move the cell cursor: their state is left as it is.
    OnUpdateCommand(ID_ARROW_DOWN, [this](CCmdUI& ui) {
        if (!m_bGridMode)
            ui.Enable(StepPossible(true));
    });
    OnUpdateCommand(ID_ARROW_UP, [this](CCmdUI& ui) {
        if (!m_bGridMode)
            ui.Enable(StepPossible(false));
    });
}

// --- filters ---

QString CRelevesFormView::MarkRelevesByCondition(const QString& table, const QString& criterion,
                                                 const QString& markColumn)
{
    const QString error = CStammDatenFunktionen::kErrorCase;
    if (criterion == error)
        return error;
    if (table.compare(QLatin1String("[Releves]"), Qt::CaseInsensitive) == 0)
        return criterion;
    // The key columns by which a record of the table names its relevés.
    struct Link {
        const char* table;
        std::vector<const char*> keys;
    };
    static const Link links[] = {
        {"[ReleveStructure]", {"[ReleveNumber]"}}, {"[Plots]", {"[PlotNumber]"}},
        {"[Habitats]", {"[PlotNumber]"}},          {"[LandUses]", {"[PlotNumber]"}},
        {"[Species]", {"[PlotNumber]", "[Date]"}},
    };
    const Link* link = nullptr;
    for (const Link& l : links)
        if (table.compare(QString::fromLatin1(l.table), Qt::CaseInsensitive) == 0)
            link = &l;
    const bool specimens = table.compare(QLatin1String("[Specimens]"), Qt::CaseInsensitive) == 0;
    if (!link && !specimens) {
        ui::Message(QStringLiteral("Error 286587: Impossible case"));
        return error;
    }
    const QString mark = u'[' + markColumn + u']';
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    QString sql;
    if (link) {
        const QString t = QString::fromLatin1(link->table);
        {
            dao::Recordset any(&db);
            any.Open(dao::dbOpenSnapshot, "SELECT 1 FROM " + t + " WHERE " + criterion);
            const bool none = any.IsBOF() && any.IsEOF();
            any.Close();
            if (none)
                return error;
        }
        sql = "UPDATE [Releves] SET " + mark + "=TRUE WHERE EXISTS (SELECT 1 FROM " + t + " WHERE (" + criterion + u')';
        for (const char* k : link->keys)
            sql += " AND " + t + u'.' + QString::fromLatin1(k) + "=[Releves]." + QString::fromLatin1(k);
        sql += u')';
    } else {
        sql = "UPDATE [Releves] SET " + mark + "=TRUE WHERE EXISTS (SELECT 1 FROM [Species],[Specimens] WHERE [Specimens]."
              + criterion
              + " AND [Specimens].[CollectionNumber]=[Species].[CollectionNumber] AND [Specimens].[ChangeDate]=[Species].[Date]"
                " AND [Species].[PlotNumber]=[Releves].[PlotNumber] AND [Species].[Date]=[Releves].[Date])";
    }
    // Marks of an earlier filter never widen this one: the column is cleared first, in the
    // same transaction.
    db.BeginTrans();
    try {
        db.Execute("UPDATE [Releves] SET " + mark + "=FALSE", dao::dbFailOnError);
        db.Execute(sql, dao::dbFailOnError);
        db.CommitTrans();
    } catch (const dao::Error& e) {
        db.Rollback();
        if (!specimens)
            throw;
        ui::Message(QStringLiteral("Error 628671: Query failed.\n") + e.Description());
        return error;
    }
    return mark + QStringLiteral("=true");
}

QString CRelevesFormView::ExtendedFilterOverLinks(const QString& tableOne, const QString& criterionOne,
                                                  const QString& tableTwo, const QString& criterionTwo,
                                                  const QString& connection)
{
    const QString two = MarkRelevesByCondition(tableTwo, criterionTwo, QStringLiteral("SelectionTemp_2"));
    const QString one = MarkRelevesByCondition(tableOne, criterionOne, QStringLiteral("SelectionTemp"));
    return CCommonFunctions::CombineFilterCriteria(one, two, connection);
}

void CRelevesFormView::OnExtendedFilter()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    QString t1, c1, t2, c2, connection;
    if (!CStammDatenFunktionen::ExtendedFilter(this, m_pSet, t1, c1, t2, c2, connection))
        return;
    ui::WaitCursor wait;
    const QString text = ExtendedFilterOverLinks(t1, c1, t2, c2, connection);
    if (text == CStammDatenFunktionen::kErrorCase)
        return;
    if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, text, m_pSet, this, &m_strRecordCount, &m_varBookmark))
        return;
    RefreshView(0);
    Profile profile;
    profile.WriteString("FilterCriterion", "FilterRelevesKindOf", "FilterExtendedReleves");
    profile.WriteString("FilterCriterion", "FilterExtendedReleves", text);
    KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
}

void CRelevesFormView::OnNoFilter()
{
    Kit().NoFilter();
}

void CRelevesFormView::ApplyReleveFilter(const QString& text)
{
    if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, text, m_pSet, this, &m_strRecordCount, &m_varBookmark))
        RefreshView(0);
}

// --- hints of the other views ---

void CRelevesFormView::GoToBookmark(std::optional<int64_t> bookmark)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    if (bookmark) {
        try {
            m_pSet->SetBookmark(*bookmark);
        } catch (const dao::Error&) {
            // A bookmark of a record no longer in the set: the set stays where it is.
        }
    }
    RefreshView(0);
}

void CRelevesFormView::GoToPlotNumberDate(const CZelle& hint)
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->GetRecordCount() == 0)
        return;
    CListViewFunctions::FindNearestByPlotNumberDate(*m_pSet, hint.m_strPlotNumber, hint.m_strDate);
    RefreshView(0);
}

void CRelevesFormView::FocusPlotNumber()
{
    if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_PLOT_NUMBER))) {
        e->setFocus();
        e->end(false);
    }
}

void CRelevesFormView::RefillAfterDeletion()
{
    if (kit::RequeryDroppingEmptyFilter(*m_pSet)) {
        m_pSet->AddNew();
        m_pSet->SetFieldValue(QStringLiteral("[PlotNumber]"), QStringLiteral("unspecified"));
        WriteHeaderFields(3);
        m_pSet->Update();
        m_pSet->Requery();
        m_pSet->MoveLast();
        m_pSet->MoveFirst();
    }
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
}

void CRelevesFormView::RefillInventory()
{
    m_strInventorySort = Profile().GetString("Releves", "SortCriterionInventar", QString());
    ClearSpeciesGrid();
    OrderInventory(m_strInventorySort);
    FillSpeciesGrid();
    Page()->update();
}

void CRelevesFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!m_bInitialised || !sender || !pHint || sender == this || !m_pSet || !m_pSet->IsOpen())
        return;
    if (TakeInputModeHint(m_header, m_bInputMode, hint, *pHint))
        return;
    kit::Guarded([&] { ReactToHint(sender, hint, *pHint); });
}

void CRelevesFormView::ReactToHint(CView* sender, int hint, CZelle& h)
{
    // While the relevé holds unsaved edits nothing moves or rereads it, so the edits stay;
    // only the term lists are refilled (each keeps the value it shows).
    const bool keep = m_bAnyModified;
    if (SentBy(sender, {"CRelevesFormView", "CRelevesListView"})) {
        if (keep)
            return;
        switch (hint) {
        case CH_MOVE:
            m_varBookmark = h.m_varBookmark.value_or(m_varBookmark);
            GoToBookmark(h.m_varBookmark);
            break;
        case CH_FILTER:
            m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            m_varBookmark = h.m_varBookmark.value_or(m_varBookmark);
            KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
            GoToBookmark(h.m_varBookmark);
            Page()->update();
            break;
        case CH_SORT:
            m_varBookmark = h.m_varBookmark.value_or(m_varBookmark);
            KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
            GoToBookmark(h.m_varBookmark);
            break;
        case CH_DEL:
            if (m_pSet->GetRecordCount() > 0)
                m_pSet->MoveLast();
            m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
            m_varBookmark = h.m_varBookmark.value_or(m_varBookmark);
            GoToBookmark(h.m_varBookmark);
            break;
        case CH_EDIT_ONE:
        case CH_EDIT_MANY:
            RefreshView(0);
            break;
        default:
            break;
        }
        SetScrollSizeForGrids(m_bShowReleveStructure, m_bShowReleveStrucLayers, m_bShowReleveInventar,
                              m_bShowReleveInventarLayers, m_bShowReleveLowerPlants, m_bShowReleveAnimals);
        return;
    }
    if (SentBy(sender, {"CPlotsFormView", "CPlotsListView"})) {
        if (keep)
            return;
        switch (hint) {
        case CH_MOVE:
        case CH_FILTER:
            GoToPlotNumberDate(h);
            FocusPlotNumber();
            break;
        case CH_CALL:
            if (h.m_bSecondMark && m_pSet->GetRecordCount() > 0) {
                m_pSet->MoveLast();
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            }
            GoToPlotNumberDate(h);
            FocusPlotNumber();
            break;
        case CH_DEL:
        case CH_KEY:
            RefillAfterDeletion();
            GoToPlotNumberDate(h);
            break;
        case CH_EDIT_ONE:
            GoToPlotNumberDate(h);
            break;
        default:
            break;
        }
        return;
    }
    if (SentBy(sender, {"CSpeciesFormView", "CSpeciesListView", "CLowerPlantsFormView", "CLowerPlantsListView",
                        "CAnimalsFormView", "CAnimalsListView"})) {
        if (keep)
            return;
        if (hint == CH_MOVE || hint == CH_CALL || hint == CH_EDIT_ONE) {
            GoToPlotNumberDate(h);
        } else if (hint == CH_DEL || hint == CH_KEY) {
            RefillAfterDeletion();
            GoToPlotNumberDate(h);
        }
        return;
    }
    if (SentBy(sender, {"CHabitatsFormView", "CHabitatsListView", "CLandUsesFormView", "CLandUsesListView",
                        "CIndividualsFormView", "CIndividualsListView", "CPhotographsFormView",
                        "CPhotographsListView", "CWorkNamesFormView", "CWorkNamesListView"})) {
        if (keep)
            return;
        if (hint == CH_MOVE || hint == CH_CALL) {
            GoToPlotNumberDate(h);
        } else if (hint == CH_KEY) {
            RefillInventory();
        } else if (hint == CH_COPY) {
            m_pSet->Requery();
            m_strInventorySort = Profile().GetString("Releves", "SortCriterionInventar", QString());
            GoToPlotNumberDate(h);
        }
        return;
    }
    if (SentBy(sender, {"CDefTermsFormBase", "CDefTermsListBase"})) {
        const int code = h.m_nSeventh;
        if (hint == CH_KEY || hint == CH_DEL || hint == CH_COPY) {
            struct TermCombo {
                int table, control;
                dao::Recordset* set;
                QString* value;
            };
            const TermCombo combos[] = {
                {14, IDC_RESPONSIBLE_PERSON, m_pResponsiblePersonsSet.get(), &m_strResponsiblePerson},
                {15, IDC_FIELDBOOK, m_pFieldbooksSet.get(), &m_strFieldbook},
                {29, IDC_PLANT_FORMATION, m_pPlantFormationsSet.get(), &m_strPlantFormation},
                {30, IDC_SPEC_VEG_PATTERN, m_pSpecVegPatternsSet.get(), &m_strSpecVegPattern},
            };
            for (const TermCombo& c : combos) {
                if (c.table != code || !c.set)
                    continue;
                QComboBox* box = Combo(c.control);
                const QString shown = box ? box->currentText() : *c.value;
                c.set->m_strFilter.clear();
                if (c.set->IsOpen())
                    c.set->Requery();
                else
                    c.set->Open();
                CStammDatenFunktionen::FillComboWithTerms(box, c.set);
                KeepComboValue(c.control, shown);
                if (box)
                    box->setCurrentIndex(box->findText(shown, Qt::MatchFixedString));
            }
            if ((code == 16 || code == 17 || code == 33) && !keep) {
                ShowPlotHeader();
                UpdateData(false);
            } else if (code == 27 && !keep) {
                RefillInventory();
            }
        } else if (hint == CH_EDIT_ONE && code == 33 && !keep) {
            ShowPlotHeader();
            UpdateData(false);
        }
        return;
    }
    // Any other view: the first relevé, unless this one holds unsaved edits.
    if (keep || m_pSet->GetRecordCount() == 0)
        return;
    m_pSet->MoveFirst();
    m_varBookmark = m_pSet->GetBookmark();
    RefreshView(0);
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(QStringLiteral("Releves (time-dependent summarising plot data) ") + m_strPlotNumber
                              + u' ' + m_strDate);
}
