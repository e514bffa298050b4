// The command set of the photographs form (menu, toolbar and keys of resource 199): one
// table of command, state rule and handler; the extended filter with its criterion
// builder, the numerical arrangement, value stepping, the selection toggle and help.
#include "PhotographsFormView.h"

#include "workspace/Workspace.h"
#include "workspace/ViewCommands.h"
#include "doc/KAVROBaseDoc.h"
#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/listtools/ListTools.h"
#include "analyse/view/SendResult.h"
#include "photographs/tools/PhotoTools.h"
#include "views/NumericOrder.h"
#include "views/RecordNavigation.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Transaction.h"
#include "dialogs/DialogOneSpinField.h"
#include "framework/CmdTarget.h"
#include "framework/UiTables.h"
#include "views/RecordFormUi.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/PrintPreviewDialog.h"
#include "platform/Profile.h"
#include "schema/PhotographsSet.h"
#include "schema/PlotsSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QPrinter>

#include <map>

namespace {

// The view's help pages, shown as the other views show theirs.
void ShowHelp(const QString& topic)
{
    if (CWorkspace* app = CWorkspace::Get())
        app->ShowHelpTopic(topic);
}

const QString kError = QStringLiteral("ErrorCaseError");

using kit::Rule;

// A file tool on the view's set; the view refreshes after it.
void RunTool(CPhotographsFormView& view, void (*tool)(photos::ToolHost&))
{
    photos::ToolHost host;
    host.set = view.PhotographsSet();
    host.parent = &view;
    host.refresh = [&view](int32_t id, int code) { view.Refresh(id, code); };
    host.refillTermLists = [&view] { view.RefillTermLists(); };
    tool(host);
}

using Command = kit::ViewCommand<CPhotographsFormView>;

// The commands of menu 199 with their state rules: B while the form holds edits, A while
// it holds none, Forward/Backward A and a record after/before, Always without a rule,
// None for the commands that have no handler here (disabled).
const std::vector<Command>& Commands()
{
    using V = CPhotographsFormView;
    static const std::vector<Command> table = [] {
        std::vector<Command> rows = {
            {59648, Rule::Backward, [](V& v) { v.MoveBy(nav::kFirst); }},
            {59651, Rule::Backward, [](V& v) { v.MoveBy(-1); }},
            {59650, Rule::Forward, [](V& v) { v.MoveBy(1); }},
            {59649, Rule::Forward, [](V& v) { v.MoveBy(nav::kLast); }},
            {32824, Rule::Always, [](V& v) { v.MoveBy(1); }},
            {32825, Rule::Always, [](V& v) { v.MoveBy(-1); }},
            {32826, Rule::Forward, [](V& v) { v.MoveBy(20); }},
            {32827, Rule::Backward, [](V& v) { v.MoveBy(-20); }},
        };
        kit::Append(rows, kit::JumpSearchSortRows<V>());
        kit::Append(rows, {
            {V::ID_ARRANGE, Rule::A, [](V& v) { v.ArrangeNumericalOrder(true); }},
            {V::ID_ARRANGE_REPEAT, Rule::Always, [](V& v) { v.ArrangeNumericalOrder(false); }},
            {32885, Rule::A, [](V& v) { v.Kit().NoFilter(); }},
            {33238, Rule::Always, [](V& v) { v.Kit().StandardFilter(); }},
            {V::ID_EXTENDED_FILTER, Rule::A, [](V& v) { v.OnExtendedFilter(); }},
            {33230, Rule::Always, [](V& v) { v.Kit().RecoverExtendedFilter(); }},
            {32913, Rule::A, [](V& v) { v.Kit().FileForFilter(); }},
            {V::ID_NEW, Rule::A, [](V& v) { v.NewOrCopyRecord(3); }},
            {V::ID_COPY, Rule::A, [](V& v) { v.NewOrCopyRecord(2); }},
            {V::ID_DELETE, Rule::A, [](V& v) { v.OnDeleteRecord(); }},
            {33017, Rule::A, [](V& v) { RunTool(v, photos::DeleteAllShownRecords); }},
            {33110, Rule::A, [](V& v) { RunTool(v, photos::DeleteAllPhotographFiles); }},
            {V::ID_SAVE, Rule::B, [](V& v) { v.OnSave(); }},
            {V::ID_UNDO, Rule::B, [](V& v) { v.OnUndo(); }},
            {V::ID_SELECT_UNSELECT, Rule::None, nullptr},
            {V::ID_TOGGLE, Rule::A, [](V& v) { v.OnToggleSelection(); }},
            {32960, Rule::A, [](V& v) { v.Kit().SelectAll(true); }},
            {32961, Rule::A, [](V& v) { v.Kit().SelectAll(false); }},
            {33165, Rule::Always, [](V& v) { v.Kit().RandomSelection(); }},
        });
        kit::Append(rows, kit::BulkEditRows<V>());
        kit::Append(rows, {
            {33106, Rule::A, [](V& v) { RunTool(v, photos::MakePathsRelative); }},
            {33123, Rule::A, [](V& v) { RunTool(v, photos::ReplacePath); }},
            {33134, Rule::A, [](V& v) { RunTool(v, photos::ResetUnlinkedSpeciesNames); }},
            {33612, Rule::A, [](V& v) { RunTool(v, photos::GetPlotNumbersFromSpecies); }},
            {33613, Rule::A, [](V& v) { RunTool(v, photos::GetSpeciesNamesFromSpecimens); }},
            {V::ID_PRINT_COLLECTION, Rule::A, [](V& v) { v.OnPrintCollection(); }},
            {V::ID_PRINT_NEXT, Rule::A, [](V& v) { v.OnPrintNextRecords(); }},
            {33111, Rule::A, [](V& v) { RunTool(v, photos::InsertPlotsInformation); }},
            {32901, Rule::A, [](V& v) { RunTool(v, photos::CheckDuplicates); }},
            {33127, Rule::A, [](V& v) { RunTool(v, photos::CheckMissingFiles); }},
            {33126, Rule::A, [](V& v) { RunTool(v, photos::RemoveUnusedFiles); }},
            {33159, Rule::A, [](V& v) { RunTool(v, photos::AssignFilesToPlots); }},
            {33105, Rule::A, [](V& v) { RunTool(v, photos::InsertPhotographs); }},
            {33347, Rule::Always, [](V& v) { RunTool(v, photos::CopyPhotographsCollection); }},
            {33648, Rule::A, [](V& v) { RunTool(v, photos::CopyFolderTree); }},
            {33135, Rule::A, [](V& v) { RunTool(v, photos::ImportCsvFile); }},
            {33040, Rule::A,
             [](V& v) {
                 if (v.PhotographsSet())
                     ListSelectedFields(*v.PhotographsSet(), v.KitTableau(), v.KitDocument(), &v);
             }},
            {33119, Rule::A, [](V& v) { ListMissingEntries(&v, v.KitDocument(), v.PhotographsSet()); }},
            {33465, Rule::A, [](V& v) { ListLengthOfFieldEntries(v.PhotographsSet(), v.KitDocument(), &v); }},
            {V::ID_CROSS_TABLE, Rule::A,
             [](V& v) {
                 if (!v.PhotographsSet())
                     return;
                 CZelle hint;
                 if (CreateCrossTable(11, v.PhotographsSet()->m_strFilter, dao::CurrentDatabasePath(), v.KitTableau(),
                                      hint, false)
                     && hint.m_bShowResult)
                     SendResultToAnalyseView(&hint, v.GetDocument(), &v);
             }},
            {33308, Rule::A, [](V& v) { v.Kit().Close(); }},
            {V::ID_HELP, Rule::Always, [](V&) { ShowHelp(QStringLiteral("PhotographsFormView.htm")); }},
            {V::ID_CONTEXT_HELP, Rule::Always, [](V& v) { ShowHelp(v.ContextHelpTopic()); }},
            {V::ID_NEXT_VALUE, Rule::Always, [](V& v) { v.OnNextValue(true); }},
            {V::ID_PREVIOUS_VALUE, Rule::Always, [](V& v) { v.OnNextValue(false); }},
        });
        return rows;
    }();
    return table;
}

} // namespace

void CPhotographsFormView::RegisterCommands()
{
    kit::RegisterViewCommands(*this, m_kit, Commands());
    // Recover extended filter waits for the species records' edits.
    OnUpdateCommand(33230, [this](CCmdUI& ui) {
        ui.Enable(!(m_pDoc && m_pDoc->Guard(CKAVROBaseDoc::kSpecies).IsModified()));
    });
}

QString CPhotographsFormView::ContextHelpTopic() const
{
    static const std::map<int, const char*> topics = {
        {1797, "SelectionPhotographs.htm"}, {1111, "NumericOrderPhotographs.htm"},
        {1000, "PlotNumberPhotographs.htm"}, {1002, "DatePhotographs.htm"},
        {1004, "SpeciesNamePhotographs.htm"}, {1220, "CollectionNumberPhotographs.htm"},
        {1800, "Photographer.htm"}, {1801, "Source.htm"}, {1264, "CountryPhotographs.htm"},
        {1009, "RegionPhotographs.htm"}, {1007, "LocalityPhotographs.htm"}, {1762, "Determinator.htm"},
        {1763, "CfSpecies.htm"}, {1830, "SexPhotographs.htm"}, {1823, "AgePhotographs.htm"},
        {1222, "CommonName1.htm"}, {1824, "Language1.htm"}, {1223, "CommonName2.htm"}, {1825, "Language2.htm"},
        {1221, "ForeignKey.htm"}, {1086, "NotesPhotographs.htm"}, {1798, "PathOfFilePhotographs.htm"},
        {1184, "PathOfFilePhotographs.htm"},
    };
    QWidget* focus = QApplication::focusWidget();
    for (const auto& [id, topic] : topics)
        if (focus && focus == GetDlgItem(id))
            return QString::fromLatin1(topic);
    return QStringLiteral("PhotographsFormView.htm");
}

// --- the extended filter ---

QString CPhotographsFormView::ConditionToPhotographsCriterion(const QString& table, const QString& condition)
{
    if (condition == kError)
        return kError;
    if (table.compare(QLatin1String("[Photographs]"), Qt::CaseInsensitive) == 0)
        return condition;
    // Conditions of related tables become comparisons of the photographs' key with the
    // keys of the matching records, every value quoted.
    QString source, key;
    if (table.compare(QLatin1String("[Species]"), Qt::CaseInsensitive) == 0) {
        source = table;
        key = QStringLiteral("[SpeciesName]");
    } else if (table.compare(QLatin1String("[Plots]"), Qt::CaseInsensitive) == 0
               || table.compare(QLatin1String("[Habitats]"), Qt::CaseInsensitive) == 0
               || table.compare(QLatin1String("[LandUses]"), Qt::CaseInsensitive) == 0) {
        source = table;
        key = QStringLiteral("[PlotNumber]");
    } else {
        ui::Message(QStringLiteral("Error 142276: Impossible case"));
        return kError;
    }
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            "SELECT DISTINCT " + key + " FROM " + source + " WHERE " + condition + " ORDER BY " + key);
    QStringList parts;
    for (; !rs.IsEOF(); rs.MoveNext())
        parts << key + u'=' + dao::QuoteText(rs.GetFieldValue(0).ToText());
    rs.Close();
    if (parts.isEmpty())
        return kError;
    return parts.join(QStringLiteral(" OR "));
}

void CPhotographsFormView::OnExtendedFilter()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    QString t1, c1, t2, c2, connection;
    if (!CStammDatenFunktionen::ExtendedFilter(this, m_pSet, t1, c1, t2, c2, connection))
        return;
    ui::WaitCursor wait;
    const QString one = ConditionToPhotographsCriterion(t1, c1);
    const QString two = ConditionToPhotographsCriterion(t2, c2);
    const QString expression = CCommonFunctions::CombineFilterCriteria(one, two, connection);
    if (expression == kError)
        return;
    if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, expression, m_pSet, this, &m_strRecordCount,
                                                      &m_varBookmark))
        return;
    Profile profile;
    profile.WriteString("FilterCriterion", "FilterPhotographsKindOf", "FilterExtendedPhotographs");
    profile.WriteString("FilterCriterion", "FilterExtendedPhotographs", m_pSet->m_strFilter);
    m_strFilterInfo = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
    ShowRecord();
}

// --- numerical arrangement ---

void CPhotographsFormView::ArrangeNumericalOrder(bool withDialog)
{
    if (!m_pSet || !m_pSet->IsOpen() || m_bChanged)
        return;
    int cut = 0, add = 0;
    {
        CDialogOneSpinField dlg;
        dlg.m_strCaption = QStringLiteral("Arrange plot numbers in numerical order");
        dlg.m_strInfo = QStringLiteral(
            "The function will interpret the plot number in the following way\n- the first characters will be cut "
            "(how many you can determine)\n- the rest of the text will be converted from text into numerical format\n"
            "  (zero if this is not possible) if necessary with decimal digits.\n- the result will be put in the "
            "field [NumericOrder]\nFor example: A12345.1 -> 1234.1\nThe current filter expression will be "
            "considered.\nTherefore you can establish number circles.");
        dlg.m_strLabelOne = QStringLiteral("character(s) will be cut");
        dlg.m_strSample = m_pSet->IsEOF() || m_pSet->IsBOF() ? QString() : m_pSet->m_PlotNumber;
        dlg.m_strHelpStem = QStringLiteral("ArrangeNumOrderPlotNumber");
        dlg.m_strSection = QStringLiteral("ArrangeNumOrderPhotographs");
        Profile profile;
        if (!kit::ArrangeSettings(dlg, withDialog, profile, cut, add))
            return;
    }
    ui::WaitCursor wait;
    {
        CPhotographsSet work;
        work.m_strFilter = m_pSet->m_strFilter;
        work.Open();
        if (work.IsBOF() && work.IsEOF()) {
            ui::Message(QStringLiteral("Error 477120: No record"));
            return;
        }
        kit::ArrangeNumericOrder(work, &CPhotographsSet::m_PlotNumber, cut, add);
    }
    Profile profile;
    kit::StoreNumericSort(profile, QStringLiteral("SortCPhotographsSet"), QStringLiteral("[Photographs]"));
    m_kit.ApplySort(QStringLiteral("[NumericOrder]"));
    if (withDialog)
        Done(QStringLiteral("Arrange numerical order"));
}

// --- value stepping and the selection toggle ---

void CPhotographsFormView::OnNextValue(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* plot = GetDlgItem(IDC_PLOT_NUMBER);
    QWidget* species = GetDlgItem(IDC_SPECIES_NAME);
    if (!focus || (focus != plot && focus != species))
        return;
    if (!UpdateData(true))
        return;
    auto step = [next](dao::Recordset& set) {
        if (next) {
            set.MoveNext();
            if (set.IsEOF()) {
                set.MoveLast();
                return false;
            }
        } else {
            set.MovePrev();
            if (set.IsBOF()) {
                set.MoveFirst();
                return false;
            }
        }
        return true;
    };
    if (focus == plot) {
        CPlotsSet plots;
        plots.m_strSort = QStringLiteral("[PlotNumber]");
        plots.Open();
        if (plots.IsBOF() && plots.IsEOF())
            return;
        // A typed number that no plot has steps from the nearest one after it.
        if (!plots.FindFirst("[PlotNumber]=" + dao::QuoteText(m_strPlotNumber))
            && !plots.FindFirst("[PlotNumber]>=" + dao::QuoteText(m_strPlotNumber))) {
            plots.MoveLast();
            if (next)
                return;
            m_strPlotNumber = plots.m_PlotNumber;
        } else if (!step(plots)) {
            return;
        } else {
            m_strPlotNumber = plots.m_PlotNumber;
        }
    } else {
        CWorkNamesSet names;
        names.m_strSort = QStringLiteral("[SpeciesName]");
        names.Open();
        if (!names.FindFirst("[SpeciesName]>=" + dao::QuoteText(m_strSpeciesName)))
            return;
        if (!step(names))
            return;
        m_strSpeciesName = names.m_SpeciesName;
    }
    Refill();
    SetChanged(true);
}

void CPhotographsFormView::OnToggleSelection()
{
    if (!m_pSet || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    m_pSet->Edit();
    m_pSet->m_Selection = !m_pSet->m_Selection;
    try {
        m_pSet->Update();
    } catch (const dao::Error&) {
        m_pSet->CancelUpdate();
        throw;
    }
    ShowRecord();
    NotifyViews(CH_EDIT_ONE);
}

// --- photograph sheets ---

void CPhotographsFormView::PrintCollection(QPrinter& printer) const
{
    photos::PrintSheets(printer, std::vector<photos::SheetTexts>(m_sheets.begin(), m_sheets.begin() + m_nPrintCount));
}

void CPhotographsFormView::OnPrintCollection()
{
    if (!m_pSet)
        return;
    std::vector<photos::SheetTexts> sheets = photos::GatherSheets(m_pSet->m_strSort);
    if (sheets.empty())
        return;
    m_sheets = std::move(sheets);
    m_nPrintCount = int(m_sheets.size());
    ui::PrintPreviewDialog preview([this](QPrinter& printer) { PrintCollection(printer); }, this);
    if (preview.DoModal() != ui::Answer::Ok)
        return;
    QPrinter* printer = ui::host().ChoosePrinter(QStringLiteral("Photographs collection"));
    if (!printer)
        return;
    PrintCollection(*printer);
}

void CPhotographsFormView::OnPrintNextRecords()
{
    Profile profile;
    CDialogOneSpinField dlg;
    dlg.m_strCaption = QStringLiteral("Print next n photographs");
    dlg.m_strInfo = QStringLiteral("You can set the number of photographs\nto print in the next process.");
    dlg.m_strLabelOne = QStringLiteral("Choose the number of ");
    // The count lives in "PrintCount" alone.
    dlg.m_bRemember = false;
    dlg.m_nFieldOne = profile.GetInt("Photographs", "PrintCount", 10);
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    profile.WriteInt("Photographs", "PrintCount", dlg.m_nFieldOne);
    PrintNextRecords(dlg.m_nFieldOne);
}

bool CPhotographsFormView::PrintNextRecords(int count)
{
    if (!kit::AtRecord(*this))
        return false;
    bool all = true;
    {
        ui::WaitCursor wait;
        const int32_t start = m_pSet->m_ID;
        m_kit.SelectAll(false);
        if (!m_pSet->FindFirst("[ID]=" + QString::number(start)) && m_pSet->GetRecordCount() > 0)
            m_pSet->MoveFirst();
        try {
            dao::InTransaction([&](dao::Database&) {
                for (int i = 0; i < count; ++i) {
                    if (m_pSet->IsEOF()) {
                        all = false;
                        break;
                    }
                    m_pSet->Edit();
                    m_pSet->m_Selection = true;
                    m_pSet->Update();
                    m_pSet->MoveNext();
                }
            });
        } catch (...) {
            if (m_pSet->GetEditMode() != 0)
                m_pSet->CancelUpdate();
            throw;
        }
        if (m_pSet->IsEOF())
            m_pSet->MoveLast();
        m_varBookmark = m_pSet->GetBookmark();
        ShowRecord();
        NotifyViews(CH_EDIT_ONE);
    }
    OnPrintCollection();
    return all;
}

// --- the menu ---

namespace {

// The view's own Views menu: the record views, lower plants and animals apart, three defined
// terms, then the other form and list views.
std::vector<CMenuEntry> ViewsMenu()
{
    auto append = [](std::vector<CMenuEntry>& to, std::vector<CMenuEntry> items) {
        to.insert(to.end(), items.begin(), items.end());
    };
    std::vector<CMenuEntry> views =
        ViewMenuEntries({32780, 33153, 32790, 33100, 32874, 32878, 32814, 33027, 33141, 33101, 34000, 33073});
    views.push_back(CMenuEntry::Separator());
    append(views, ViewMenuEntries({33691, 33695}));
    views.push_back(CMenuEntry::Separator());
    views.emplace_back(QStringLiteral("Respo&nsible persons"), 33078);
    append(views, ViewMenuEntries({33104, 33079}));
    views.push_back(CMenuEntry::Separator());
    views.emplace_back(QStringLiteral("Other form views"), OtherFormViewEntries());
    views.emplace_back(QStringLiteral("Other list views"), OtherListViewEntries());
    return views;
}

} // namespace

void CPhotographsFormView::FillUi(CUiTables& ui)
{
    std::vector<CMenuEntry> file = recordui::FileMenu();
    std::vector<CMenuEntry> browse = {
        {"&Sort\tF11", 32910},
        {"Numerical &arrangement\t(Shift)F7", ID_ARRANGE},
        CMenuEntry::Separator(),
        {"&No filter \tShift F10", 32885},
        {"Standard &filter\tF10", 33238},
        {"&Extended filter\tCtrl F10", ID_EXTENDED_FILTER},
        {"&Recover extended filter", 33230},
        {"&Create a file for filter", 32913},
        CMenuEntry::Separator(),
    };
    recordui::Append(browse, recordui::SearchEntries());
    std::vector<CMenuEntry> record = recordui::RecordMoves();
    recordui::Append(record, {
        {"&Jumptrl J", 33038},
        {"Repeat jump\tCtrl F3", 33039},
        CMenuEntry::Separator(),
        {"Ne&w record\tCtrl N", ID_NEW},
        {"&Copy record\tCtrl D", ID_COPY},
        CMenuEntry::Separator(),
        {"&Delete record\tCtrl Del", ID_DELETE},
        {"Delete &all shown records\tCtrl Shift Del", 33017},
        {"Delete all shown photographs", 33110},
        CMenuEntry::Separator(),
    });
    recordui::Append(record, recordui::SaveUndoEntries());
    recordui::Append(record, recordui::SelectionEntries(ID_SELECT_UNSELECT));
    std::vector<CMenuEntry> edit = recordui::BulkEditEntries();
    recordui::Append(edit, {
        CMenuEntry::Separator(),
        {"&Make path relative", 33106},
        {"&Replace path", 33123},
        CMenuEntry::Separator(),
        {"Reset &unlinked species names", 33134},
        {"&Get plot numbers from [Species]", 33612},
        {"Get species &name from [Specimens]", 33613},
    });
    std::vector<CMenuEntry> specials = {
        {"&Print photographs collection", ID_PRINT_COLLECTION},
        {"Print &next n records of the photographs collection ", ID_PRINT_NEXT},
        CMenuEntry::Separator(),
        {"In&sert plots information", 33111},
        {"Check &duplicates", 32901},
        {"Check records &without a photograph", 33127},
        {"&Remove unused files", 33126},
        {"&Assign image files to plots", 33159},
        CMenuEntry::Separator(),
        {"&Insert photographs", 33105},
        {"&Copy photographs collection", 33347},
        {"Copy &folder tree", 33648},
    };
    std::vector<CMenuEntry> lists = recordui::ListEntries();
    std::vector<CMenuEntry> cross = {
        {"Create cross table", ID_CROSS_TABLE},
    };
    std::vector<CMenuEntry> exchange = {
        {"Import csv file", 33135},
    };
    ui.menu = {CMenuEntry("&File", file), CMenuEntry("&Views", ViewsMenu())};
    ui.menu.push_back(CMenuEntry("&Browse", browse));
    ui.menu.push_back(CMenuEntry("&Record", record));
    ui.menu.push_back(CMenuEntry("&Edit", edit));
    ui.menu.push_back(CMenuEntry("&Specials", specials));
    ui.menu.push_back(CMenuEntry("&Lists", lists));
    ui.menu.push_back(CMenuEntry("&Cross tables", cross));
    ui.menu.push_back(CMenuEntry("&Im-&&Export", exchange));
    recordui::AddMainMenus(ui, {"&Window"});
    ui.menu.push_back(recordui::HelpMenu({
        {"&Help \tF1", ID_HELP},
        {"&Context help \tShift F1", ID_CONTEXT_HELP},
        {"&Short manual A", 33715},
    }));
    recordui::AddStandardToolbar(ui.toolbar, recordui::CopyOrder::NewThenCopy);
    ui.toolbar.push_back({57667, "Help", "help-contents"});
    // Five buttons of the toolbar that no command serves: they stay disabled.
    for (int id = 32995; id <= 32999; ++id)
        ui.toolbar.push_back(CToolbarButton(id));
    recordui::AddSharedKeys(ui);
    recordui::AddKeys(ui, {
        {QKeySequence(Qt::CTRL | Qt::Key_U), ID_UNDO}, {QKeySequence(Qt::Key_F7), ID_ARRANGE_REPEAT},
        {QKeySequence(Qt::SHIFT | Qt::Key_F7), ID_ARRANGE},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), 33017},
        {QKeySequence(Qt::SHIFT | Qt::Key_F1), ID_CONTEXT_HELP}, {QKeySequence(Qt::Key_F1), ID_HELP},
        {QKeySequence(Qt::Key_F6), 57680}, {QKeySequence(Qt::CTRL | Qt::Key_Down), ID_NEXT_VALUE},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), ID_PREVIOUS_VALUE}, {QKeySequence(Qt::SHIFT | Qt::Key_F6), 57681},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), 33051}, {QKeySequence(Qt::CTRL | Qt::Key_F4), 33308},
    });
    ui.docString = QStringLiteral("Photographs\nPhotographs\nPhotographs");
}
