// The work-names form view: controls, display, record editing with the rename carried to
// the records that use a name, hints and the menu of resource 161.
#include "WorkNamesFormView.h"
#include "views/RecordNavigation.h"

#include "NameForms.h"
#include "TaxaKitRows.h"
#include "views/RecordFormUi.h"
#include "views/RecordViewKit.h"

#include "doc/KAVROBaseDoc.h"
#include "workspace/Workspace.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "framework/UiTables.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString kCaption = QStringLiteral("Species work names ");

// The tables whose [SpeciesName] is a work name by relation.
constexpr const char* kUsers[] = {"[Species]", "[Individuals]", "[Photographs]", "[LowerPlants]", "[Animals]"};

void SetParts(dao::Recordset& set, const QString& name)
{
    QString p1, p2, p3, p4;
    CStammDatenFunktionen::SplitNameIntoWordParts(name, p1, p2, p3, p4);
    const QString a = QStringLiteral("a");
    set.SetFieldValue(QStringLiteral("[Part_1]"), p1.isEmpty() ? dao::Value() : dao::Value(p1));
    set.SetFieldValue(QStringLiteral("[Part_2]"), dao::Value(p2.isEmpty() ? a : p2));
    set.SetFieldValue(QStringLiteral("[Part_3]"), dao::Value(p3.isEmpty() ? a : p3));
    set.SetFieldValue(QStringLiteral("[Part_4]"), dao::Value(p4.isEmpty() ? a : p4));
}

} // namespace

CWorkNamesFormView::CWorkNamesFormView() : m_kit(*this, kit::WorkNamesRow())
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    CreateForm(ControlTable());
    kit::PaintSortLine(qobject_cast<QLabel*>(GetDlgItem(IDC_SORT)));
    if (QWidget* name = GetDlgItem(IDC_NAME))
        name->setMinimumWidth(300);
    if (QWidget* order = GetDlgItem(IDC_NUMERIC_ORDER))
        order->setMaximumWidth(90);
    RegisterCommands();
    m_pTableau = std::make_unique<CTableau>();
}

CWorkNamesFormView::~CWorkNamesFormView() = default;

dao::Recordset* CWorkNamesFormView::KitSet() { return m_pSet; }

std::vector<CtrlRow> CWorkNamesFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    const unsigned wide = kCtrlWide;
    std::vector<CtrlRow> t = {Static(IDC_SHORT_INFO, QStringLiteral("Short info "), &m_strShortInfo, wide)};
    kit::Append(t, kit::FilterSortRows(IDC_FILTER, &m_strFilterLine, IDC_SORT, &m_strSortLine));
    kit::Append(t, {
        Edit(IDC_NUMERIC_ORDER, "Numerical order", &m_dNumericOrder),
        Check(IDC_SELECTION, "Selection", &m_bSelection, same),
        Edit(IDC_NAME, "Species work name", &m_strName, MaxChars(110), wide),
        Check(IDC_PICKLIST_SPECIES, "Visible in picklist at form [Species] and [Individuals]", &m_bPicklistSpecies),
        Check(IDC_PICKLIST_LOWER_PLANTS, "Visible in picklist at form [Lower plants]", &m_bPicklistLowerPlants),
        Check(IDC_PICKLIST_ANIMALS, "Visible in picklist at form [Animals]", &m_bPicklistAnimals),
    });
    return t;
}

void CWorkNamesFormView::OnInitialUpdate()
{
    m_pDoc = dynamic_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    SetTableGuard(&m_pDoc->Guard(CKAVROBaseDoc::kWorkNames));
    ui::WaitCursor wait;
    try {
        m_pSet = &m_pDoc->m_WorkNamesSet;
        if (!m_pSet->IsOpen())
            CStammDatenFunktionen::OpenWithStoredCriteria(m_pSet, QStringLiteral("[ID]"));
        if (m_pSet->IsOpen() && m_pSet->IsBOF() && m_pSet->IsEOF() && !m_pSet->m_strFilter.isEmpty()) {
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
        }
        if (m_pSet->IsOpen() && m_pSet->IsBOF() && m_pSet->IsEOF() && m_pSet->CanUpdate()) {
            CWorkNamesSet all;
            all.Open();
            all.AddNew();
            all.m_SpeciesName = QStringLiteral("new00");
            SetParts(all, all.m_SpeciesName);
            all.Update();
            m_pSet->Requery();
        }
        if (!m_pSet->IsEOF()) {
            m_pSet->MoveLast();
            m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            m_pSet->MoveFirst();
            m_varBookmark = m_pSet->GetBookmark();
        }
        m_strFilterLine = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
        m_strSortLine = CStammDatenFunktionen::SortDescription(m_pSet);
        m_bInitialised = true;
        ShowRecord();
        SetModified(false);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CWorkNamesFormView::ShowRecord()
{
    if (!kit::AtRecord(*this) || !ReadAsStored(*m_pSet))
        return;
    CWorkNamesSet& s = *m_pSet;
    m_strShortInfo = m_strRecordCount + u'|' + QString::number(s.GetAbsolutePosition() + 1);
    m_dNumericOrder = s.m_NumericOrder < -1000000.0 ? 0.0 : s.m_NumericOrder;
    m_strName = s.m_SpeciesName;
    m_strShownName = s.m_SpeciesName;
    m_bSelection = s.m_Selection;
    m_bPicklistSpecies = s.m_PicklistSpecies;
    m_bPicklistLowerPlants = s.m_PicklistLowerPlants;
    m_bPicklistAnimals = s.m_PicklistAnimals;
    {
        const QSignalBlocker block(this);
        UpdateData(false);
    }
    kit::ColourFilterLine(qobject_cast<QLabel*>(GetDlgItem(IDC_FILTER)), m_strFilterLine,
                          palette().color(QPalette::Button));
}

void CWorkNamesFormView::KitMoved()
{
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(kCaption + m_strName);
}

void CWorkNamesFormView::GoToBookmark(dao::Bookmark bookmark)
{
    if (kit::SeekBookmark(*this, bookmark, false) == kit::Seek::Found)
        ShowRecord();
}

void CWorkNamesFormView::SetModified(bool modified)
{
    m_bModified = modified;
    CFormView::SetModified(modified);
}

void CWorkNamesFormView::FindSpeciesName(const QString& name)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    FindRecordByKeyOrNearest(*m_pSet, name, QStringLiteral("[SpeciesName]"));
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    ShowRecord();
}

void CWorkNamesFormView::KitSetFilterLine(const QString& text)
{
    kit::ShowLine(GetDlgItem(IDC_FILTER), m_strFilterLine, text);
}

void CWorkNamesFormView::KitSetSortLine(const QString& text)
{
    kit::ShowLine(GetDlgItem(IDC_SORT), m_strSortLine, text);
}

void CWorkNamesFormView::OnControlEdited(int)
{
    if (m_bInitialised)
        SetModified(true);
}

// --- records ---

void CWorkNamesFormView::WriteValues(dao::Recordset& set)
{
    m_strName = m_strName.trimmed();
    set.SetFieldValue(QStringLiteral("[NumericOrder]"), dao::Value(m_dNumericOrder));
    set.SetFieldValue(QStringLiteral("[SpeciesName]"), dao::Value(m_strName));
    set.SetFieldValue(QStringLiteral("[Selection]"), dao::Value(m_bSelection));
    set.SetFieldValue(QStringLiteral("[PicklistSpecies]"), dao::Value(m_bPicklistSpecies));
    set.SetFieldValue(QStringLiteral("[PicklistLowerPlants]"), dao::Value(m_bPicklistLowerPlants));
    set.SetFieldValue(QStringLiteral("[PicklistAnimals]"), dao::Value(m_bPicklistAnimals));
}

void CWorkNamesFormView::SendHint(int code)
{
    taxa::SendNameHint(this, m_pDoc, m_pSet, m_varBookmark, code);
}

bool CWorkNamesFormView::StoreNewName(int32_t id, const QString& oldName, const QString& newName)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    CWorkNamesSet all(&db);
    all.Open();
    if (all.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(newName)) && all.m_ID != id) {
        const QString stored = all.m_SpeciesName.trimmed();
        if (stored == newName)
            ui::Message(QStringLiteral("The changes you requested would create duplicate values\n"
                                       "in the species work name.\nChange the data in the field and try it again."));
        else if (stored.compare(newName, Qt::CaseInsensitive) == 0)
            ui::Message("The species work name >" + newName + "< differs only in upper and lower case letters\n"
                        "from the existing species work name >" + all.m_SpeciesName + "<.\n"
                        "Work names that differ in letter case only count as the same name.");
        else
            ui::Message(QStringLiteral("Please use the function 'trim values'.\n"
                                       "There exits at least one species work name which begins or ends with a blank.\n"
                                       "This is not recommended."));
        all.Close();
        return false;
    }
    if (!all.FindFirst(QStringLiteral("[ID]=") + QString::number(id))) {
        ui::Message(QStringLiteral("Error 718156: Record could not be found!"));
        all.Close();
        return false;
    }
    // The name and every record that uses it change together or not at all.
    db.BeginTrans();
    try {
        all.Edit();
        all.m_SpeciesName = newName;
        SetParts(all, newName);
        all.Update();
        for (const char* table : kUsers)
            db.Execute("UPDATE " + QString::fromLatin1(table) + " SET [SpeciesName]=" + dao::QuoteText(newName)
                           + " WHERE [SpeciesName]=" + dao::QuoteText(oldName),
                       dao::dbFailOnError);
        db.CommitTrans();
    } catch (const dao::Error& e) {
        // The engine's text, then the error goes on to the caller and the command's report.
        all.CancelUpdate();
        db.Rollback();
        all.Close();
        ui::Message(e.Description());
        throw;
    }
    all.Close();
    return true;
}

bool CWorkNamesFormView::OnSave()
{
    if (!kit::AtRecord(*this))
        return false;
    const int32_t id = m_pSet->m_ID;
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_NAME));
    const QString typed = edit ? edit->text().trimmed() : m_strName.trimmed();
    if (edit) {
        const QSignalBlocker block(edit);
        edit->setText(typed);
    }
    const bool renamed = typed != m_strShownName;
    if (!UpdateData(true))
        return false;
    int code = CH_EDIT_ONE;
    try {
        if (!renamed) {
            m_pSet->Edit();
            WriteValues(*m_pSet);
            m_pSet->Update();
        } else {
            if (!StoreNewName(id, m_strShownName, typed)) {
                // The typed edits stay; the record stays marked as changed.
                m_pSet->Requery();
                m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id));
                return false;
            }
            if (!m_pSet->m_strFilter.isEmpty())
                m_pSet->m_strFilter = "(" + m_pSet->m_strFilter + ") OR [ID]=" + QString::number(id);
            m_pSet->Requery();
            if (!m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id))) {
                ui::Message(QStringLiteral("Error 143309: record could not be saved."));
                return false;
            }
            m_pSet->Edit();
            WriteValues(*m_pSet);
            m_pSet->Update();
            code = CH_KEY;
        }
    } catch (const dao::Error&) {
        // The typed edits stay; the command's report shows the engine's text.
        if (m_pSet->GetEditMode() != dao::dbEditNone)
            m_pSet->CancelUpdate();
        throw;
    }
    m_varBookmark = m_pSet->GetBookmark();
    m_strShownName = m_pSet->m_SpeciesName;
    SetModified(false);
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    SendHint(code);
    return true;
}

void CWorkNamesFormView::OnUndo()
{
    SetModified(false);
    ShowRecord();
}

bool CWorkNamesFormView::RecordNewOrCopy(int mode, bool broadcast)
{
    if (mode != 2 && mode != 3) {
        ui::Message(QStringLiteral("Error 290378: Something to do!"));
        return false;
    }
    if (!m_pSet || !m_pSet->IsOpen())
        return false;
    QString name;
    {
        CWorkNamesSet all;
        all.Open();
        QString seed = QStringLiteral("new00");
        if (mode == 2 && !m_pSet->IsBOF() && !m_pSet->IsEOF()) {
            seed = m_pSet->m_SpeciesName;
            if (seed.isEmpty() || !seed.back().isDigit())
                seed = (seed + u'0').left(110);
        }
        name = CRechenFunktionen::NextFreeKey(all, QStringLiteral("[SpeciesName]"), seed, 0, true, true);
        all.AddNew();
        all.m_SpeciesName = name;
        SetParts(all, name);
        all.Update();
    }
    m_pSet->Requery();
    if (!m_pSet->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name))) {
        m_pSet->m_strFilter.clear();
        m_pSet->Requery();
        m_pSet->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name));
    }
    kit::ShowAfterChange(*this);
    if (broadcast)
        SendHint(CH_COPY);
    KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    return true;
}

void CWorkNamesFormView::OnDelete()
{
    if (!kit::AtRecord(*this))
        return;
    bool inUse = false;
    if (!CStammDatenFunktionen::IsTermInUse(inUse, 12, m_pSet->m_SpeciesName, {}, true) || inUse)
        return;
    if (CCommonFunctions::DeleteCurrentRecord(*m_pSet, m_varBookmark, false, QString())) {
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        ShowRecord();
        SendHint(CH_DEL);
    }
}

void CWorkNamesFormView::RegisterCommands()
{
    recordui::RegisterRecordCommands(*this, m_kit,
                                     {[this] { OnSave(); }, [this] { OnUndo(); },
                                      [this](int mode) { RecordNewOrCopy(mode, true); }, [this] { OnDelete(); }});
    auto guarded = [this](int id, std::function<void()> f) { kit::OnGuardedCommand(*this, id, std::move(f)); };
    // Their states are the kit's.
    guarded(ID_DELETE_UNUSED, [this] { OnDeleteUnusedRecords(); });
    guarded(ID_REPLACE_NAME, [this] { OnReplaceSpeciesName(); });
    guarded(ID_SUBSTITUTES, [this] { OnReplaceBySubstitutes(); });
    guarded(ID_SET_SPECIES, [this] { SetPicklistSpecies(true); });
    guarded(ID_REMOVE_SPECIES, [this] { SetPicklistSpecies(false); });
    guarded(ID_SET_LOWER_PLANTS, [this] { SetPicklistLowerPlants(true); });
    guarded(ID_REMOVE_LOWER_PLANTS, [this] { SetPicklistLowerPlants(false); });
    guarded(ID_SET_ANIMALS, [this] { SetPicklistAnimals(true); });
    guarded(ID_REMOVE_ANIMALS, [this] { SetPicklistAnimals(false); });
    guarded(ID_IMPORT_CSV, [this] { OnImportCsv(); });
    guarded(ID_SIMULATE, [this] { OnSimulateSpeciesNames(); });
    for (int id : {33463, 33660})
        OnCommand(id, [] {
            if (CWorkspace* app = CWorkspace::Get())
                app->ShowHelpTopic(QStringLiteral("WorkNamesFormView.htm"));
        });
}

// --- activation and hints ---

void CWorkNamesFormView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate)
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(kCaption);
    CFormView::OnActivateView(activate, activated, deactivated);
}

void CWorkNamesFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !m_pSet->IsOpen() || sender == this)
        return;
    try {
        const QString name = pHint->m_strSpeciesName;
        auto reread = [this] {
            m_pSet->Requery();
            if (!m_pSet->IsEOF()) {
                m_pSet->MoveLast();
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            }
        };
        if (sender->inherits("CWorkNamesListView")) {
            if ((hint == CH_MOVE || hint == CH_EDIT_ONE) && pHint->m_varBookmark)
                GoToBookmark(*pHint->m_varBookmark);
            return;
        }
        if (sender->inherits("CSpeciesFormView") || sender->inherits("CLowerPlantsFormView")
            || sender->inherits("CAnimalsFormView")) {
            if (hint == CH_EDIT_ONE) {
                m_pSet->Requery();
                FindSpeciesName(name);
            } else if (hint == CH_MOVE || hint == CH_FILTER || hint == CH_SORT || hint == CH_COPY || hint == CH_DEL) {
                FindSpeciesName(name);
            } else if (hint == CH_KEY) {
                reread();
                FindSpeciesName(name);
            }
            return;
        }
        if (sender->inherits("CTaxaFormView") && hint == CH_COPY) {
            const int32_t id = m_pSet->IsEOF() ? -1 : m_pSet->m_ID;
            reread();
            m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id));
            FindSpeciesName(name);
            return;
        }
        for (const char* cls : {"CSpeciesListView", "CIndividualsFormView", "CIndividualsListView", "CTaxaListView",
                                "CTaxaFormView"})
            if (sender->inherits(cls)) {
                if (hint == CH_MOVE || hint == CH_FILTER || hint == CH_SORT)
                    FindSpeciesName(name);
                return;
            }
        if (hint == CH_KEY && pHint->m_nSeventh == 27) {
            reread();
            FindSpeciesName(name);
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CWorkNamesFormView::FillUi(CUiTables& ui)
{
    std::vector<CMenuEntry> record = recordui::RecordMoveEntries();
    recordui::Append(record, {
        {"Ne&w record\tCtrl N", ID_NEW},
        {"&Copy record\tCtrl D", ID_COPY},
        CMenuEntry::Separator(),
        {"&Delete record\tCtrl Del", ID_DELETE},
        {"Delete unused records\tCtrl Shift Del", ID_DELETE_UNUSED},
        CMenuEntry::Separator(),
    });
    recordui::Append(record, recordui::SaveUndoEntries());
    recordui::Append(record, recordui::SelectionEntries(33149));
    recordui::Append(record, {
        CMenuEntry::Separator(),
        {"Simulate records", ID_SIMULATE},
    });
    std::vector<CMenuEntry> edit = recordui::BulkEditEntries();
    recordui::Append(edit, {
        CMenuEntry::Separator(),
        {"Replace species &name \tCtrl R", ID_REPLACE_NAME},
        {"Replace old version (wrong) by new version (correct)", ID_SUBSTITUTES},
        CMenuEntry::Separator(),
        {"Set visibility item [Species]", ID_SET_SPECIES},
        {"Remove visibility item view [Species]", ID_REMOVE_SPECIES},
        {"Set visibility item [Lower plants]", ID_SET_LOWER_PLANTS},
        {"Remove visibility item view [Lower plants]", ID_REMOVE_LOWER_PLANTS},
        {"Set visibility item [Animals]", ID_SET_ANIMALS},
        {"Remove visibility item [Animals]", ID_REMOVE_ANIMALS},
    });
    std::vector<CMenuEntry> lists = recordui::ListEntries();
    std::vector<CMenuEntry> crossTables = {
        {"Create cross table", ID_CROSS_TABLE},
    };
    std::vector<CMenuEntry> exchange = {
        {"Import csv file", ID_IMPORT_CSV},
    };
    ui.menu = {CMenuEntry("&File", recordui::FileMenu()), CMenuEntry("&Browse", recordui::BrowseMenu()),
               CMenuEntry("&Record", record), CMenuEntry("&Edit", edit), CMenuEntry("&Lists", lists), CMenuEntry("&Cross tables", crossTables),
               CMenuEntry("&Im-&&Export", exchange)};
    recordui::AddMainMenus(ui, {"&Views", "&Window", "&Help"});
    recordui::AddStandardToolbar(ui.toolbar, recordui::CopyOrder::NewThenCopy);
    ui.toolbar.push_back({33463, "Help", "help-contents"});
    for (int id = 32995; id <= 32999; ++id)   // served by nothing: shown disabled
        ui.toolbar.push_back(CToolbarButton(id));
    recordui::AddSharedKeys(ui);
    recordui::AddKeys(ui, {
        {QKeySequence(Qt::CTRL | Qt::Key_U), ID_UNDO}, {QKeySequence(Qt::CTRL | Qt::Key_Q), 33051},
        {QKeySequence(Qt::CTRL | Qt::Key_R), ID_REPLACE_NAME},
        {QKeySequence(Qt::CTRL | Qt::Key_F4), 33308},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), ID_DELETE_UNUSED},
        {QKeySequence(Qt::Key_F6), 57680}, {QKeySequence(Qt::SHIFT | Qt::Key_F6), 57681},
        // Bound, and served by nothing in these views.
        {QKeySequence(Qt::CTRL | Qt::Key_Down), 32816}, {QKeySequence(Qt::CTRL | Qt::Key_Up), 32823},
    });
    ui.docString = QStringLiteral("WorkNames\nWorkNames\nWorkNames");
}
