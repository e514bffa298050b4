// The command set of the specimens form (menu, toolbar and keys of resource 151): one
// table of command, state rule and handler; the label printing and its options.
#include "SpecimensFormView.h"

#include "SpecimenLabels.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/listtools/ListTools.h"
#include "analyse/view/SendResult.h"
#include "listview/ListViewFunctions.h"
#include "views/RecordNavigation.h"

#include "dao/Error.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogSetTicks.h"
#include "dialogs/DialogThreeEditFields.h"
#include "framework/CmdTarget.h"
#include "framework/MDIChildWnd.h"
#include "framework/UiTables.h"
#include "views/RecordFormUi.h"
#include "platform/Host.h"
#include "platform/PrintPreviewDialog.h"
#include "platform/Profile.h"
#include "schema/SpecimensSet.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>

#include <map>

namespace {

// The view's help pages, shown as the other views show theirs.
void ShowHelp(const QString& topic)
{
    if (CWorkspace* app = CWorkspace::Get())
        app->ShowHelpTopic(topic);
}


using kit::Rule;

using Command = kit::ViewCommand<CSpecimensFormView>;

// The commands of the view with their state rules: S unsaved (B), N and D none unsaved
// (A), P a record before, L a record after, and Always for those without a rule.
const std::vector<Command>& Commands()
{
    using V = CSpecimensFormView;
    static const std::vector<Command> table = [] {
        std::vector<Command> rows = {
            {59648, Rule::Backward, [](V& v) { v.MoveBy(nav::kFirst); }},
            {59651, Rule::Backward, [](V& v) { v.MoveBy(-1); }},
            {32825, Rule::Backward, [](V& v) { v.MoveBy(-1); }},
            {59650, Rule::Forward, [](V& v) { v.MoveBy(1); }},
            {32824, Rule::Forward, [](V& v) { v.MoveBy(1); }},
            {59649, Rule::Forward, [](V& v) { v.MoveBy(nav::kLast); }},
            {32826, Rule::Always, [](V& v) { v.MoveBy(20); }},
            {32827, Rule::Always, [](V& v) { v.MoveBy(-20); }},
        };
        kit::Append(rows, kit::JumpSearchSortRows<V>());
        kit::Append(rows, {
            {V::ID_ARRANGE, Rule::A, [](V& v) { v.OnArrangeNumerically(); }},
            {32885, Rule::A, [](V& v) { v.Kit().NoFilter(); }},
            {33238, Rule::A, [](V& v) { v.Kit().StandardFilter(); }},
            {32912, Rule::A, [](V& v) { v.Kit().ExtendedFilter(); }},
            {33230, Rule::A, [](V& v) { v.Kit().RecoverExtendedFilter(); }},
            {32913, Rule::A, [](V& v) { v.Kit().FileForFilter(); }},
            {V::ID_NEW, Rule::A, [](V& v) { v.NewOrCopyRecord(3, true); }},
            {V::ID_COPY, Rule::A, [](V& v) { v.NewOrCopyRecord(2, true); }},
            {V::ID_DELETE, Rule::A, [](V& v) { v.OnDeleteRecord(); }},
            {V::ID_SAVE, Rule::B, [](V& v) { v.OnSave(); }},
            {V::ID_UNDO, Rule::B, [](V& v) { v.OnUndo(); }},
            {V::ID_SELECT_UNSELECT, Rule::A,
             [](V& v) {
                 CSpecimensSet* s = v.SpecimensSet();
                 if (!s || s->IsBOF() || s->IsEOF())
                     return;
                 s->Edit();
                 s->m_Selection = !s->m_Selection;
                 s->Update();
                 v.ShowSpecimenRecord();
             }},
            {V::ID_TOGGLE, Rule::A, [](V& v) { v.Kit().ToggleSelection(); }},
            {32960, Rule::A, [](V& v) { v.Kit().SelectAll(true); }},
            {32961, Rule::A, [](V& v) { v.Kit().SelectAll(false); }},
            {33165, Rule::A, [](V& v) { v.Kit().RandomSelection(); }},
        });
        kit::Append(rows, kit::BulkEditRows<V>());
        kit::Append(rows, {
            {V::ID_SET_LITERATURE, Rule::A, [](V& v) { v.OnSetLiteratureEntry(); }},
            {V::ID_CONSTRUCT_NAME, Rule::A, [](V& v) { v.OnConstructSpeciesName(); }},
            {V::ID_CONSTRUCT_ALL, Rule::A, [](V& v) { v.OnConstructAllSpeciesNames(); }},
            {V::ID_SPLIT_NAME, Rule::A, [](V& v) { v.OnSplitSpeciesName(); }},
            {V::ID_SPLIT_ALL, Rule::A, [](V& v) { v.OnSplitAllSpeciesNames(); }},
            {V::ID_TAXA_INFO, Rule::A, [](V& v) { v.OnTakeInformationFromTaxa(); }},
            {V::ID_TRANSFER_FIELD_NAMES, Rule::A, [](V& v) { v.OnTransferFieldNames(); }},
            {V::ID_TRIM_ZERO, Rule::A, [](V& v) { v.OnTrimZeroCollectionNumber(); }},
            {V::ID_TAKE_FROM_SPECIES, Rule::A, [](V& v) { v.OnTakeRecordsFromSpecies(); }},
            {V::ID_SUBSTITUTE, Rule::A, [](V& v) { v.OnSubstituteNames(); }},
            {V::ID_CHECK_DOUBLETS, Rule::A, [](V& v) { v.OnCheckDoublets(); }},
            {V::ID_DELETE_DUPLICATES, Rule::A, [](V& v) { v.OnDeleteDuplicates(); }},
            {V::ID_DELETE_ALL, Rule::A, [](V& v) { v.OnDeleteAllShown(); }},
            {V::ID_DELETE_UNLINKED, Rule::A, [](V& v) { v.OnDeleteUnlinked(); }},
            {V::ID_SELECT_UNLINKED, Rule::A, [](V& v) { v.OnSelectUnlinked(); }},
            {V::ID_PRINT_LABELS, Rule::A, [](V& v) { v.OnPrintLabels(false); }},
            // The framework's print commands have no rule: they print the stored labels.
            {V::ID_PRINT, Rule::Always, [](V& v) { v.OnPrintLabels(false); }},
            {V::ID_PRINT_DIRECT, Rule::Always, [](V& v) { v.OnPrintLabels(false); }},
            {V::ID_PRINT_PREVIEW, Rule::Always, [](V& v) { v.OnPrintLabels(true); }},
            {V::ID_HERBARIUM_NAME, Rule::A, [](V& v) { v.OnSetHerbariumName(); }},
            {V::ID_SET_TICKS, Rule::A, [](V& v) { v.OnSetTicks(); }},
            {V::ID_CUTTING_MARKS, Rule::Always, [](V& v) { v.OnCuttingMarks(); }},
            {V::ID_LEFT_BORDER, Rule::A, [](V& v) { v.OnSetLeftBorder(); }},
            {33040, Rule::A,
             [](V& v) {
                 if (v.SpecimensSet())
                     ListSelectedFields(*v.SpecimensSet(), v.KitTableau(), v.KitDocument(), &v);
             }},
            {33119, Rule::A, [](V& v) { ListMissingEntries(&v, v.KitDocument(), v.SpecimensSet()); }},
            {33465, Rule::A, [](V& v) { ListLengthOfFieldEntries(v.SpecimensSet(), v.KitDocument(), &v); }},
            {V::ID_IMPORT, Rule::A, [](V& v) { v.ImportCsvFile(); }},
            {V::ID_CROSS_TABLE, Rule::A,
             [](V& v) {
                 if (!v.SpecimensSet())
                     return;
                 CZelle hint;
                 if (CreateCrossTable(7, v.SpecimensSet()->m_strFilter, dao::CurrentDatabasePath(), v.KitTableau(), hint,
                                      false)
                     && hint.m_bShowResult)
                     SendResultToAnalyseView(&hint, v.GetDocument(), &v);
             }},
            {33308, Rule::A, [](V& v) { v.Kit().Close(); }},
            {33051, Rule::Always, [](V& v) { v.Kit().SwitchToList(); }},
            {V::ID_HELP, Rule::Always, [](V&) { ShowHelp(QStringLiteral("SpecimensFormView.htm")); }},
            {V::ID_HELP_MENU, Rule::Always, [](V&) { ShowHelp(QStringLiteral("SpecimensFormView.htm")); }},
            {V::ID_CONTEXT_HELP, Rule::Always, [](V& v) { ShowHelp(v.ContextHelpTopic()); }},
            {V::ID_NEXT_TAXON, Rule::Always, [](V& v) { v.OnNextTaxon(true); }},
            {V::ID_PREVIOUS_TAXON, Rule::Always, [](V& v) { v.OnNextTaxon(false); }},
        });
        return rows;
    }();
    return table;
}

} // namespace

void CSpecimensFormView::RegisterCommands()
{
    kit::RegisterViewCommands(*this, m_kit, Commands());
    OnUpdateCommand(ID_CUTTING_MARKS, [this](CCmdUI& ui) {
        m_kit.RuleHolds(Rule::Always, ui);
        ui.SetCheck(m_nCuttingMarks == 1 ? 1 : 0);
    });
    // Substituting names needs the author of the epithet.
    OnUpdateCommand(ID_SUBSTITUTE, [this](CCmdUI& ui) {
        m_kit.RuleHolds(Rule::A, ui);
        auto* author = qobject_cast<QLineEdit*>(GetDlgItem(IDC_AUTHOR_EPITHET));
        const bool allowed = !ui.m_bEnableChanged || ui.m_bEnabled;
        ui.Enable(allowed && author && !author->text().isEmpty());
    });
    // Recovering the extended filter waits only for unsaved species records.
    OnUpdateCommand(33230, [this](CCmdUI& ui) {
        const auto* doc = dynamic_cast<const CKAVROBaseDoc*>(GetDocument());
        ui.Enable(!doc || !doc->Guard(CKAVROBaseDoc::kSpecies).IsModified());
    });
}

QString CSpecimensFormView::ContextHelpTopic() const
{
    static const std::map<int, const char*> topics = {
        {1220, "CollectionNumberSpecimens.htm"}, {1224, "DateSpecimens.htm"},
        {1227, "ExternalCollectionNumberSpecimens.htm"}, {1779, "ErroneousNumberSpecimens.htm"},
        {1783, "CollectorSpecimens.htm"}, {1782, "NumericalOrderSpecimens.htm"}, {1261, "SelectionSpecimens.htm"},
        {1735, "FamilySpecimens.htm"}, {1465, "CfGenusSpecimens.htm"}, {1471, "GenusSpecimens.htm"},
        {1466, "CfEpithetSpecimens.htm"}, {1464, "EpithetSpecimens.htm"}, {1460, "AuthorEpithetSpecimens.htm"},
        {1467, "SubspeciesSpecimens.htm"}, {1468, "AuthorSubspeciesSpecimens.htm"}, {1469, "VarietySpecimens.htm"},
        {1470, "AuthorVarietySpecimens.htm"}, {1507, "ScientificNameSpecimens.htm"},
        {1200, "SpeciesNameSpecimens.htm"}, {1414, "FieldNameSpecimens.htm"}, {1230, "DeterminedBySpecimens.htm"},
        {1232, "DateOfIndentificationSpecimens.htm"}, {1234, "TypeOfMaterialCodeSpecimens.htm"},
        {1239, "NumberOfHerbariumSpecimens.htm"}, {1241, "HerbariumSpecimens.htm"},
        {1780, "HerbariumIDSpecimens.htm"}, {1237, "NumberOfLivingPlantsSpecimens.htm"},
        {1781, "NumberLivingPlants2ndSpecimens.htm"}, {1257, "LocationSpecimens.htm"},
        {1244, "FruitsSpecimens.htm"}, {1248, "StateOfFruitsSpecimens.htm"},
        {1253, "StateOfProcessingSpecimens.htm"}, {1855, "LiteratureSpecimens.htm"}, {1849, "PageSpecimens.htm"},
        {1848, "LiteratureButtonSpecimens.htm"}, {1259, "PhotoSpecimens.htm"}, {1474, "LabelLocality.htm"},
        {1475, "LabelLandscape.htm"}, {1476, "LabelGeomorphology.htm"}, {1477, "LabelSlopePosition.htm"},
        {1478, "LabelHabitat.htm"}, {1482, "LabelAltitude.htm"}, {1484, "LabelLatitude.htm"},
        {1486, "LabelLongitude.htm"}, {1488, "LabelPlotNumber.htm"}, {1491, "LabelLifeForm.htm"},
        {1493, "LabelGrowthForm.htm"}, {1495, "LabelFlowerColour.htm"}, {1496, "LabelInclination.htm"},
        {1497, "LabelExposition.htm"}, {1498, "LabelFineMaterialCover.htm"}, {1499, "LabelTotalStoneCover.htm"},
        {1501, "LabelLithology.htm"}, {1867, "NotesSpecimens.htm"},
    };
    QWidget* focus = QApplication::focusWidget();
    for (const auto& [id, topic] : topics)
        if (focus && focus == GetDlgItem(id))
            return QString::fromLatin1(topic);
    return QStringLiteral("SpecimensFormView.htm");
}

// --- labels ---

specimens::LabelOptions CSpecimensFormView::LabelOptions() const
{
    return {m_nCuttingMarks == 1, m_nLeftBorder};
}

void CSpecimensFormView::OnPrintLabels(bool preview)
{
    if (!m_pSet)
        return;
    const std::vector<specimens::LabelTexts> labels = specimens::GatherLabels(m_pSet->m_strFilter, m_pSet->m_strSort);
    if (labels.empty())
        return;
    const specimens::LabelOptions options = LabelOptions();
    if (preview) {
        ui::PrintPreviewDialog dlg([&](QPrinter& printer) { specimens::PrintLabels(printer, labels, options); },
                                   this);
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
    }
    QPrinter* printer = ui::host().ChoosePrinter(QStringLiteral("Herbarium labels"));
    if (!printer)
        return;
    specimens::PrintLabels(*printer, labels, options);
}

void CSpecimensFormView::OnSetHerbariumName()
{
    Profile profile;
    CDialogThreeEditFields dlg;
    dlg.m_strFieldOne = profile.GetString("PrintLabel", "Titel1", specimens::DefaultTitle(0));
    dlg.m_strFieldThree = profile.GetString("PrintLabel", "Titel2", specimens::DefaultTitle(1));
    dlg.m_strFieldTwo = profile.GetString("PrintLabel", "Titel3", specimens::DefaultTitle(2));
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    profile.WriteString("PrintLabel", "Titel1", dlg.m_strFieldOne);
    profile.WriteString("PrintLabel", "Titel2", dlg.m_strFieldThree);
    profile.WriteString("PrintLabel", "Titel3", dlg.m_strFieldTwo);
}

void CSpecimensFormView::OnSetTicks()
{
    if (!m_pSet)
        return;
    static const char* const labels[17] = {"Locality", "Landscape", "Geomorphological structure", "Slope position",
                                           "Habitat description", "Altitude", "Latitude", "Longitude", "Relev\u00e9",
                                           "Life form", "Growth form", "Flower colour", "Inclination", "Exposition",
                                           "Fine material cover", "Total stone cover", "Lithology"};
    static const char* const columns[17] = {
        "[EtikettLocality]", "[EtikettLandscape]", "[EtikettGeomorph]", "[EtikettSlopePosition]", "[EtikettHabitat]",
        "[EtikettAltitude]", "[EtikettLatitude]", "[EtikettLongitude]", "[EtikettPlotnumber]", "[EtikettLifeForm]",
        "[EtikettGrowthForm]", "[EtikettFlowerColour]", "[EtikettInclination]", "[EtikettExposition]",
        "[EtikettFineMaterialCover]", "[EtikettTotalStoneCover]", "[EtikettLithology]"};
    CDialogSetTicks dlg;
    int* ticks[17] = {&dlg.m_bTick01, &dlg.m_bTick02, &dlg.m_bTick03, &dlg.m_bTick04, &dlg.m_bTick05, &dlg.m_bTick06,
                      &dlg.m_bTick07, &dlg.m_bTick08, &dlg.m_bTick09, &dlg.m_bTick10, &dlg.m_bTick11, &dlg.m_bTick12,
                      &dlg.m_bTick13, &dlg.m_bTick14, &dlg.m_bTick15, &dlg.m_bTick16, &dlg.m_bTick17};
    QString* texts[17] = {&dlg.m_strTick01, &dlg.m_strTick02, &dlg.m_strTick03, &dlg.m_strTick04, &dlg.m_strTick05,
                          &dlg.m_strTick06, &dlg.m_strTick07, &dlg.m_strTick08, &dlg.m_strTick09, &dlg.m_strTick10,
                          &dlg.m_strTick11, &dlg.m_strTick12, &dlg.m_strTick13, &dlg.m_strTick14, &dlg.m_strTick15,
                          &dlg.m_strTick16, &dlg.m_strTick17};
    bool* shown[17] = {&dlg.m_bShowTick01, &dlg.m_bShowTick02, &dlg.m_bShowTick03, &dlg.m_bShowTick04,
                       &dlg.m_bShowTick05, &dlg.m_bShowTick06, &dlg.m_bShowTick07, &dlg.m_bShowTick08,
                       &dlg.m_bShowTick09, &dlg.m_bShowTick10, &dlg.m_bShowTick11, &dlg.m_bShowTick12,
                       &dlg.m_bShowTick13, &dlg.m_bShowTick14, &dlg.m_bShowTick15, &dlg.m_bShowTick16,
                       &dlg.m_bShowTick17};
    Profile profile;
    auto key = [](int i) { return QString::asprintf("InableCheckBox%02d", i + 1); };
    dlg.m_strInfo = QStringLiteral("The function inables the check boxes of the herbar labels for all records in the "
                                   "current filter.");
    dlg.m_strCaption = QStringLiteral("Tick label items");
    for (int i = 0; i < 17; ++i) {
        *texts[i] = QString::fromUtf8(labels[i]);
        *shown[i] = true;
        *ticks[i] = profile.GetInt("Specimens", key(i), 1);
    }
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    for (int i = 0; i < 17; ++i)
        profile.WriteInt("Specimens", key(i), *ticks[i] ? 1 : 0);
    const int32_t id = CurrentId();
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        CSpecimensSet work;
        work.m_strFilter = m_pSet->m_strFilter;
        work.Open();
        if (work.IsEOF())
            return;
        db.BeginTrans();
        try {
            for (; !work.IsEOF(); work.MoveNext()) {
                work.Edit();
                for (int i = 0; i < 17; ++i)
                    work.SetFieldValue(QString::fromLatin1(columns[i]), dao::Value(*ticks[i] != 0));
                work.Update();
            }
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            throw;
        }
    }
    Refresh(id, 0);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Set ticks"));
}

void CSpecimensFormView::OnCuttingMarks()
{
    m_nCuttingMarks = m_nCuttingMarks == 1 ? 0 : 1;
    Profile().WriteInt("Specimen", "CuttingMarks", m_nCuttingMarks);
}

void CSpecimensFormView::OnSetLeftBorder()
{
    Profile profile;
    CDialogOneEditField dlg;
    dlg.m_strCaption = QStringLiteral("Set left border");
    dlg.m_strInfo = QStringLiteral("You may adjust the offset of the left edge of the label's print. "
                                   "Please set an integer value into the edit field. One unit means 0.01 millimetre "
                                   "on the paper.");
    dlg.m_strValue = QString::asprintf("%d", profile.GetInt("Specimens", "LeftBorderLabelPrint", 350));
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    // The integer at the start of the text; none gives 0.
    const QString text = dlg.m_strValue.trimmed();
    int end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool ok = false;
    const int value = text.left(end).toInt(&ok);
    m_nLeftBorder = ok ? value : 0;
    profile.WriteInt("Specimens", "LeftBorderLabelPrint", m_nLeftBorder);
}

// --- the menu ---

void CSpecimensFormView::FillUi(CUiTables& ui)
{
    std::vector<CMenuEntry> file = {
        {"&New", 33204},
        {"&Open", 33087},
        {"Save as...", 33243},
        CMenuEntry::Separator(),
        {"Print pre&view", ID_PRINT_PREVIEW},
        CMenuEntry::Separator(),
        {"&Close\tCtrl F4", 33308},
        {"E&xit\tAlt F4", 57665},
    };
    std::vector<CMenuEntry> browse = {
        {"&Sort\tF11", 32910},
        {"Numerical &arrangement\t(Shift)F7", ID_ARRANGE},
        CMenuEntry::Separator(),
        {"&No filter \tShift F10", 32885},
    };
    recordui::Append(browse, recordui::FilterEntries());
    std::vector<CMenuEntry> record = recordui::RecordMoves();
    recordui::Append(record, {
        {"&Jump\tCrl J", 33038},
        {"Repeat jump\tCtrl F3", 33039},
        CMenuEntry::Separator(),
        {"Ne&w record\tCtrl N", ID_NEW},
        {"&Copy record\tCtrl D", ID_COPY},
        {"&Take records from [Species]", ID_TAKE_FROM_SPECIES},
        CMenuEntry::Separator(),
        {"&Delete record\tCtrl Del", ID_DELETE},
        {"Delete &all shown records\tCtrl Shift Del", ID_DELETE_ALL},
        {"Delete records without links to [Species]", ID_DELETE_UNLINKED},
        {"Delete duplicate records", ID_DELETE_DUPLICATES},
        CMenuEntry::Separator(),
    });
    recordui::Append(record, recordui::SaveUndoEntries());
    recordui::Append(record, {
        {"Select / unselect\tCtrl Space", ID_SELECT_UNSELECT},
        {"S&elect records\tF8", 32960},
        {"Deselect &records\tF9", 32961},
        {"Select records without links to [Species]", ID_SELECT_UNLINKED},
        {"Random selection\tCtrl F8", 33165},
    });
    std::vector<CMenuEntry> edit = recordui::BulkEditEntries();
    recordui::Append(edit, {
        {"Set field entr&y (literature)", ID_SET_LITERATURE},
        CMenuEntry::Separator(),
        {"Trim &zero [Collection number]", ID_TRIM_ZERO},
        {"Con&struct species name (single record)", ID_CONSTRUCT_NAME},
        {"Constr&uct species names (all records)", ID_CONSTRUCT_ALL},
        {"Sp&lit species name (single record) \tCtrl I", ID_SPLIT_NAME},
        {"Split species names (&all records)", ID_SPLIT_ALL},
        {"T&ransfer field names", ID_TRANSFER_FIELD_NAMES},
        {"Take &information from [Taxa]", ID_TAXA_INFO},
        {"Substitute &names", ID_SUBSTITUTE},
    });
    std::vector<CMenuEntry> specials = {
        {"&Check doublets (Collection number)", ID_CHECK_DOUBLETS},
        CMenuEntry::Separator(),
        {"&Print labels\tAlt P", ID_PRINT_LABELS},
        {"Set &herbarium name", ID_HERBARIUM_NAME},
        {"Cutting &marks", ID_CUTTING_MARKS},
        {"Set ticks", ID_SET_TICKS},
        {"Set left border", ID_LEFT_BORDER},
    };
    std::vector<CMenuEntry> lists = recordui::ListEntries();
    recordui::Append(lists, {
        {"Create cross table", ID_CROSS_TABLE},
    });
    std::vector<CMenuEntry> exchange = {
        {"&Import csv file", ID_IMPORT},
    };
    ui.menu = {CMenuEntry("&File", file),         CMenuEntry("&Browse", browse),  CMenuEntry("&Record ", record),
               CMenuEntry("&Edit", edit),         CMenuEntry("&Specials", specials), CMenuEntry("&Lists", lists),
               CMenuEntry("&Im-&&Export", exchange)};
    recordui::AddMainMenus(ui, {"&Views", "&Window"});
    ui.menu.push_back(recordui::HelpMenu({{"&Help F1", ID_HELP_MENU}, {"Short manual A", 33715}}));
    recordui::AddMoveButtons(ui.toolbar);
    recordui::AddRecordButtons(ui.toolbar, {
        {ID_COPY, "Copy record", "edit-copy"},
        {ID_NEW, "New record", "document-new"},
        {ID_SUBSTITUTE, "Substitute names", "edit-find-replace"},
    });
    recordui::AddFilterButtons(ui.toolbar);
    ui.toolbar.push_back({ID_HELP_MENU, "Help", "help-contents"});
    // Two buttons of the toolbar that no command serves: they stay disabled.
    ui.toolbar.push_back(CToolbarButton(32970));
    ui.toolbar.push_back(CToolbarButton(32971));
    recordui::AddSharedKeys(ui);
    recordui::AddKeys(ui, {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_UNDO}, {QKeySequence(Qt::Key_F7), ID_ARRANGE},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), ID_DELETE_ALL},
        {QKeySequence(Qt::SHIFT | Qt::Key_F1), ID_CONTEXT_HELP}, {QKeySequence(Qt::Key_F6), 57680},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), ID_NEXT_TAXON},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), ID_PREVIOUS_TAXON}, {QKeySequence(Qt::SHIFT | Qt::Key_F6), 57681},
        {QKeySequence(Qt::CTRL | Qt::Key_P), ID_PRINT_LABELS},
        {QKeySequence(Qt::ALT | Qt::Key_P), ID_PRINT_LABELS}, {QKeySequence(Qt::CTRL | Qt::Key_Q), 33051},
        {QKeySequence(Qt::CTRL | Qt::Key_I), ID_SPLIT_NAME}, {QKeySequence(Qt::CTRL | Qt::Key_F4), 33308},
    });
    ui.docString = QStringLiteral("Specimens\nSpecimens\nSpecimens");
}
