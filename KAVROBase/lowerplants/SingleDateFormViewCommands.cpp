// The single-date form's own commands beside the kit's, the hints it follows, and the
// menu, toolbar and keys of its resource.
#include "SingleDateFormView.h"
#include "views/RecordViewKit.h"
#include "SingleDateTools.h"

#include "analyse/listtools/ListTools.h"
#include "analyse/view/SendResult.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"

#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "framework/RecordPositioning.h"
#include "framework/UiTables.h"
#include "views/RecordFormUi.h"
#include "platform/Host.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

void CSingleDateFormView::RegisterCommands()
{
    recordui::RegisterRecordCommands(*this, m_kit,
                                     {[this] { OnSave(); }, [this] { OnUndo(); },
                                      [this](int mode) { RecordNewOrCopy(mode, true); }, [this] { OnDelete(); }});
    auto guarded = [this](int id, std::function<void()> f) { kit::OnGuardedCommand(*this, id, std::move(f)); };
    guarded(ID_COPY_HEADER, [this] { RecordNewOrCopy(4, true); });
    guarded(ID_DELETE_ALL, [this] { OnDeleteAll(); });
    guarded(ID_ARRANGE, [this] { ArrangeNumerically(); });
    guarded(ID_NEXT_VALUE, [this] { OnNextOrPreviousValue(true); });
    guarded(ID_PREVIOUS_VALUE, [this] { OnNextOrPreviousValue(false); });
    guarded(ID_CROSS_TABLE, [this] {
        CTableau table;
        CZelle hint;
        if (CreateCrossTable(m_row.crossTableKind, m_pSet ? m_pSet->m_strFilter : QString(),
                             dao::CurrentDatabasePath(), table, hint, false)
            && hint.m_bShowResult)
            SendResultToAnalyseView(&hint, GetDocument(), this);
    });
    singledate::RegisterRecordTools(*this);
    // Ctrl+Q has no command in these views.
    OnCommand(33051, [] {});
    OnUpdateCommand(33051, [](CCmdUI& ui) { ui.Enable(false); });
    // Close is always offered; the main frame refuses it while edits are unsaved.
    OnUpdateCommand(33308, [](CCmdUI& ui) { ui.Enable(true); });
    if (!m_row.hasCover) {
        // The animals search tells the other views the found record, not a move distance.
        const std::pair<int, int> searches[] = {{32962, 0}, {32963, 1}, {33509, 2}};
        for (auto [id, mode] : searches)
            guarded(id, [this, mode = mode] {
                if (!m_pSet || !m_pSet->IsOpen()
                    || !CStammDatenFunktionen::SearchRecord(mode, m_pSet, &m_varBookmark, this))
                    return;
                ShowRecord();
                CZelle hint;
                FillKeyHint(hint);
                SendHint(CH_MOVE, hint);
            });
    }
    OnCommand(ID_CONTEXT_HELP, [this] { ShowContextHelp(); });
    for (int id : {int(ID_HELP), int(ID_HELP_MENU)})
        OnCommand(id, [this] {
            if (CWorkspace* app = CWorkspace::Get())
                app->ShowHelpTopic(QString::fromLatin1(m_row.helpTopic));
        });
    for (int id : {int(ID_NEXT_VALUE), int(ID_PREVIOUS_VALUE), int(ID_CROSS_TABLE), int(ID_HELP_MENU)})
        OnUpdateCommand(id, [this, id](CCmdUI& ui) { ui.Enable(id == ID_HELP_MENU || !IsFormModified()); });
}

void CSingleDateFormView::ShowContextHelp()
{
    static const std::pair<int, const char*> topics[] = {
        {1000, "PlotNumber"}, {1002, "Date"}, {1992, "Releves"}, {1001, "ResponsiblePerson"},
        {1043, "FieldBook"}, {1202, "QuickEntry"}, {1200, "SpeciesName"}, {1481, "Cover"},
        {1088, "Abundance"}, {1414, "FieldName"}, {1220, "CollectionNumber"}, {1086, "Notes"},
        {1111, "NumericOrder"}, {1797, "Selection"}};
    QWidget* focus = QApplication::focusWidget();
    int id = focus && isAncestorOf(focus) ? ControlId(focus) : 0;
    if (focus == m_header.numericalOrder)
        id = FormViewHeaderBar::IDC_NUMERICAL_ORDER;
    else if (focus == m_header.selection)
        id = FormViewHeaderBar::IDC_SELECTION;
    const bool lower = m_row.hasCover;
    QString topic = QString::fromLatin1(m_row.helpTopic);
    for (const auto& [control, stem] : topics)
        if (control == id && (lower || control != 1481)) {
            QString s = QString::fromLatin1(stem);
            // The lower-plants topic of the species name is in the plural.
            if (lower && control == 1200)
                s = QStringLiteral("SpeciesNames");
            topic = s + QString::fromLatin1(m_row.helpSuffix) + ".htm";
        }
    if (CWorkspace* app = CWorkspace::Get())
        app->ShowHelpTopic(topic);
}

// --- hints ---

void CSingleDateFormView::PositionOnHint(const CZelle& hint)
{
    if (kit::SeekNearest(*this, hint.m_strPlotNumber, hint.m_strDate) != kit::Seek::NoSet)
        ShowRecord();
}

void CSingleDateFormView::GoToBookmark(dao::Bookmark bookmark)
{
    // A record that is gone leaves the form on the record it shows.
    if (kit::SeekBookmark(*this, bookmark) != kit::Seek::NoSet)
        ShowRecord();
}

void CSingleDateFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !m_bInitialised || !m_pSet->IsOpen() || sender == this)
        return;
    if (TakeInputModeHint(m_header, m_bInputMode, hint, *pHint))
        return;
    const bool lower = m_row.linkTarget == linked::kLowerPlants;
    try {
        auto byId = [&] {
            if (m_pSet->IsBOF() || m_pSet->IsEOF())
                return;
            const int32_t id = m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong();
            m_pSet->Requery();
            if (FindRecordById(*m_pSet, id, true)) {
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                m_varBookmark = m_pSet->GetBookmark();
                ShowRecord();
            }
        };
        auto call = [&](bool equalsNew) {
            if (pHint->m_bSecondMark) {
                m_pSet->MoveLast();
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            }
            PositionOnHint(*pHint);
            const bool isNew = equalsNew ? m_strSpeciesName == QLatin1String("new")
                                         : m_strSpeciesName.contains(QLatin1String("new"));
            if (isNew)
                if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME))) {
                    e->setFocus(Qt::OtherFocusReason);
                    e->selectAll();
                }
        };
        auto refill = [&] {
            if (kit::RequeryDroppingEmptyFilter(*m_pSet)) {
                m_pSet->AddNew();
                FillRecord(*m_pSet, 3);
                m_pSet->Update();
                m_pSet->Requery();
            }
            m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            PositionOnHint(*pHint);
        };
        if (sender->inherits(m_row.listClass)) {
            if (hint == CH_DEL || hint == CH_EDIT_ONE || hint == CH_MOVE || hint == CH_FILTER || hint == CH_SORT) {
                if (pHint->m_varBookmark)
                    GoToBookmark(*pHint->m_varBookmark);
                if (hint == CH_DEL || hint == CH_FILTER) {
                    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                    KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
                }
                if (hint == CH_SORT)
                    KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
            }
            return;
        }
        if (kit::SenderIs(sender, {"CPlotsFormView", "CPlotsListView"})) {
            switch (hint) {
            case CH_CALL: call(lower); break;
            case CH_DEL:
            case CH_KEY:
            case CH_EDIT_MANY:
            case CH_COPY: refill(); break;
            case CH_EDIT_ONE:
            case CH_MOVE:
            case CH_FILTER:
            case CH_SORT: PositionOnHint(*pHint); break;
            default: break;
            }
            return;
        }
        const bool plotDate = kit::SenderIs(sender, {"CRelevesFormView", "CRelevesListView", "CSpeciesFormView",
                                               "CSpeciesListView", "CIndividualsFormView", "CIndividualsListView",
                                               "CHabitatsFormView", "CHabitatsListView", "CLandUsesFormView",
                                               "CLandUsesListView"})
                              || (lower ? kit::SenderIs(sender, {"CAnimalsFormView", "CAnimalsListView"})
                                        : kit::SenderIs(sender, {"CLowerPlantsFormView", "CLowerPlantsListView"}));
        if (plotDate) {
            if (hint == CH_CALL)
                call(false);
            else if (hint == CH_MOVE || (lower && (hint == CH_DEL || hint == CH_KEY)))
                PositionOnHint(*pHint);
            else if (hint == CH_EDIT_ONE)
                byId();
            return;
        }
        if (kit::SenderIs(sender, {"CWorkNamesFormView", "CWorkNamesListView"})) {
            const QString flagFilter = u'[' + QString::fromLatin1(m_row.pickFlag) + "]=true";
            if (hint == CH_DEL || hint == CH_KEY || hint == CH_EDIT_MANY || hint == CH_COPY) {
                byId();
                const bool has = !m_pPickList->IsBOF() && !m_pPickList->IsEOF();
                const int32_t id = has ? m_pPickList->m_ID : -1;
                m_pPickList->Requery();
                if (has && !FindRecordById(*m_pPickList, id, false)) {
                    CWorkNamesSet all;
                    all.m_strFilter = "[ID]=" + QString::number(id);
                    all.Open();
                    if (!all.IsEOF()) {
                        all.Edit();
                        all.SetFieldValue(u'[' + QString::fromLatin1(m_row.pickFlag) + u']', dao::Value(true));
                        all.Update();
                    }
                    m_pPickList->m_strFilter = flagFilter;
                    m_pPickList->Requery();
                    if (!FindRecordById(*m_pPickList, id, false))
                        ui::Message(QStringLiteral("Error 569841: Search failed!"));
                }
            } else if (hint == CH_EDIT_ONE) {
                if (!m_pPickList->IsBOF() && !m_pPickList->IsEOF()) {
                    const int32_t id = m_pPickList->m_ID;
                    m_pPickList->Requery();
                    FindRecordById(*m_pPickList, id, true);
                }
            } else if (hint == CH_MOVE) {
                FindRecordByKeyOrNearest(*m_pSet, pHint->m_strSpeciesName, QStringLiteral("[SpeciesName]"));
                if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
                    m_varBookmark = m_pSet->GetBookmark();
                ShowRecord();
            }
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

// --- the menu, toolbar and keys ---

namespace {

// Gives the entry of a command, in the menu or one of its popups, another text.
void SetEntryText(std::vector<CMenuEntry>& items, int command, const QString& text)
{
    for (CMenuEntry& e : items) {
        if (e.command == command)
            e.text = text;
        SetEntryText(e.items, command, text);
    }
}

// The animals' Views menu: "Sy&nonyms", and the specimens list before the lower-plants list.
void AnimalsViewsMenu(std::vector<CMenuEntry>& items)
{
    SetEntryText(items, 33141, QStringLiteral("Sy&nonyms"));
    for (CMenuEntry& e : items) {
        auto find = [&e](int command) {
            return std::find_if(e.items.begin(), e.items.end(), [command](const CMenuEntry& i) { return i.command == command; });
        };
        const auto specimens = find(33022);
        const auto lower = find(33693);
        if (specimens != e.items.end() && lower != e.items.end() && lower < specimens)
            std::rotate(lower, specimens, specimens + 1);
    }
}

} // namespace

void CSingleDateFormView::FillUi(const singledate::TableRow& row, CUiTables& ui)
{
    const std::vector<CMenuEntry> file = recordui::FileMenu("E&xit");
    std::vector<CMenuEntry> browse = {
        {"&Sort\tF11", 32910},
        {"&Arrange records in a numerical order\t(Shift)F7", ID_ARRANGE},
        CMenuEntry::Separator(),
        {"&No filter \tShift F10", 32885},
    };
    recordui::Append(browse, recordui::FilterEntries());
    std::vector<CMenuEntry> record = recordui::RecordMoveEntries();
    recordui::Append(record, {
        {"Ne&w record\tCtrl N", ID_NEW},
        {"Copy record (&header only)\tCtrl B", ID_COPY_HEADER},
        {"&Copy record\tCtrl D", ID_COPY},
        CMenuEntry::Separator(),
    });
    recordui::Append(record, recordui::DeleteEntries());
    recordui::Append(record, recordui::SaveUndoEntries());
    recordui::Append(record, recordui::SelectionEntries());
    std::vector<CMenuEntry> edit = {
        {"Set field &entries\tCtrl W", 32953},
        {"&Copy contents", 33228},
        {"Calculate &field entries", 33614},
        {"Set c&onsecutive numbers", 33594},
        {"&Trim field entries", 33089},
        {"Trim &zero (Collection number)", singledate::ID_TRIM_ZERO},
        {"Re&place characters", 33501},
        CMenuEntry::Separator(),
        {"&Replace species name\tCtrl R", singledate::ID_REPLACE_NAME},
        {"&Shift collection numbers", singledate::ID_SHIFT_NUMBERS},
        {"&Merge two records (doublets only)\tCtrl M", singledate::ID_MERGE},
    };
    const std::vector<CMenuEntry> specials = {
        {"Check doublets (Plot number,Date,Species name)", singledate::ID_CHECK_DOUBLETS},
        {"List doublets (Plot number,Date,Species name)", singledate::ID_LIST_DOUBLETS},
        {"&Check doublets (Collection number)", singledate::ID_CHECK_NUMBERS},
    };
    const std::vector<CMenuEntry> exchange = {
        {"&Import csv file", singledate::ID_IMPORT},
    };
    std::vector<CMenuEntry> lists = recordui::ListEntries();
    recordui::Append(lists, {
        {"Create cross table\tCtrl T", ID_CROSS_TABLE},
    });
    ui.menu = {CMenuEntry("&File", file),     CMenuEntry("&Browse", browse),     CMenuEntry("&Record ", record),
               CMenuEntry("&Edit", edit),     CMenuEntry("&Specials", specials), CMenuEntry("&Lists", lists),
               CMenuEntry("&Im-&&Export", exchange)};
    recordui::AddMainMenus(ui, {"&Views"});
    for (CMenuEntry& popup : ui.menu) {
        if (popup.text != QLatin1String("&Views"))
            continue;
        // The lower plants' "G&enera"; the animals keep the main frame's "Genera".
        if (row.resource == 148)
            AnimalsViewsMenu(popup.items);
        else
            SetEntryText(popup.items, 33356, QStringLiteral("G&enera"));
    }
    ui.menu.push_back(recordui::HelpMenu({{"&Help F1", ID_HELP_MENU}, {"Short manual A", 33715}}));
    recordui::AddMoveButtons(ui.toolbar);
    recordui::AddRecordButtons(ui.toolbar, {
        {ID_NEW, "New record", "document-new"},
        {ID_COPY_HEADER, "Copy record (header only)", "edit-copy"},
        {ID_COPY, "Copy record", "edit-copy"},
    });
    recordui::AddFilterButtons(ui.toolbar);
    ui.toolbar.insert(ui.toolbar.end(), {
        {32953, "Set field entries", "edit-paste"},
        {ID_HELP_MENU, "Help", "help-contents"},
    });
    recordui::AddSharedKeys(ui);
    recordui::AddKeys(ui, {
        {QKeySequence(Qt::SHIFT | Qt::Key_F7), ID_ARRANGE}, {QKeySequence(Qt::Key_F7), ID_ARRANGE},
        {QKeySequence(Qt::CTRL | Qt::Key_B), ID_COPY_HEADER},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), ID_DELETE_ALL},
        {QKeySequence(Qt::CTRL | Qt::Key_U), ID_UNDO},
        {QKeySequence(Qt::CTRL | Qt::Key_R), singledate::ID_REPLACE_NAME},
        {QKeySequence(Qt::CTRL | Qt::Key_M), singledate::ID_MERGE},
        {QKeySequence(Qt::CTRL | Qt::Key_T), ID_CROSS_TABLE}, {QKeySequence(Qt::CTRL | Qt::Key_F4), 33308},
        {QKeySequence(Qt::Key_F1), ID_HELP},
        {QKeySequence(Qt::SHIFT | Qt::Key_F1), ID_CONTEXT_HELP},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), ID_NEXT_VALUE},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), ID_PREVIOUS_VALUE},
        // The form serves none of these; Ctrl+Q is the lists' switch to the form.
        {QKeySequence(Qt::CTRL | Qt::Key_Q), 33051}, {QKeySequence(Qt::CTRL | Qt::Key_1), 33070},
        {QKeySequence(Qt::CTRL | Qt::Key_2), 33071}, {QKeySequence(Qt::CTRL | Qt::Key_3), 33072},
    });
    const QString stem = QString::fromLatin1(row.stem);
    ui.docString = stem + u'\n' + stem + u'\n' + stem;
}
