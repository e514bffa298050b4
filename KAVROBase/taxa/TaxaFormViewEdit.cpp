// Record editing of the taxa form view: save (the name composed from its parts and carried
// to the records that cite it), undo, new, copy, delete, delete all shown, select /
// unselect, the two bulk sub-list entries; the commands and the menu of resource 147.
#include "TaxaFormView.h"

#include "NameForms.h"
#include "views/RecordFormUi.h"
#include "views/RecordViewKit.h"

#include "TaxaTables.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Error.h"
#include "dialogs/DialogOneComboBox.h"
#include "framework/UiTables.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DistributionsSet.h"
#include "schema/TaxaDistributionsSet.h"
#include "schema/TaxaLiteratureSet.h"
#include "schema/TaxaSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QLineEdit>

using namespace taxatables;

namespace {


void AddWorkNameIfMissing(dao::Database& db, const QString& name)
{
    db.Execute("INSERT INTO [WorkNames] ([SpeciesName]) SELECT " + dao::QuoteText(name)
                   + " WHERE NOT EXISTS (SELECT 1 FROM [WorkNames] WHERE [SpeciesName]=" + dao::QuoteText(name) + ")",
               dao::dbFailOnError);
}

} // namespace

void CTaxaFormView::TrimBoundTexts()
{
    for (auto& [id, text] : m_texts)
        text = text.trimmed();
}

void CTaxaFormView::WriteValues(dao::Recordset& set, int mode)
{
    auto put = [&set](const char* column, dao::Value v) { set.SetFieldValue(QString::fromLatin1(column), std::move(v)); };
    // An empty text is stored as Null: several columns refuse zero-length texts.
    auto text = [](const QString& t) { return t.isEmpty() ? dao::Value() : dao::Value(t); };
    if (mode == 3) {
        put("[Vulnerability]", dao::Value(QStringLiteral("unknown")));
        put("[Endemism]", dao::Value(QStringLiteral("unknown")));
        for (const PairRow& p : kIntPairs) {
            put(p.meanColumn, dao::Value(int32_t(0)));
            put(p.spanColumn, dao::Value(int32_t(0)));
        }
        for (const RangeRow& r : kRanges) {
            put(r.meanColumn, dao::Value(r.mean == kAltitudeMean ? -999.0 : 0.0));
            put(r.spanColumn, dao::Value(0.0));
        }
        put("[NumericOrder]", dao::Value(0.0));
        put("[Selection]", dao::Value(false));
        put("[CfGenus]", dao::Value(false));
        put("[CfEpithet]", dao::Value(false));
        return;
    }
    for (const TextRow& t : kTexts)
        if (t.control != IDC_SPECIES_NAME)
            put(t.column, text(m_texts[t.control]));
    for (const ListRow& l : kLists)
        put(l.column, text(m_texts[l.control]));
    for (const TermListRow& l : kTermLists)
        put(l.column, text(m_texts[l.control]));
    for (const PairRow& p : kIntPairs) {
        put(p.meanColumn, dao::Value(m_ints[p.mean]));
        put(p.spanColumn, dao::Value(m_ints[p.span]));
    }
    for (const RangeRow& r : kRanges) {
        put(r.meanColumn, dao::Value(m_numbers[r.mean]));
        put(r.spanColumn, dao::Value(m_numbers[r.span]));
    }
    put("[NumericOrder]", dao::Value(m_dNumericOrder));
    put("[Selection]", dao::Value(m_bSelection));
    put("[CfGenus]", dao::Value(m_bCfGenus));
    put("[CfEpithet]", dao::Value(m_bCfEpithet));
}

void CTaxaFormView::SendHint(int code)
{
    taxa::SendNameHint(this, m_pDoc, m_pSet, m_varBookmark, code);
}

bool CTaxaFormView::OnSave()
{
    if (!kit::AtRecord(*this))
        return false;
    const int32_t id = m_pSet->m_ID;
    const QString oldName = m_pSet->m_SpeciesName;
    QWidget* focus = QApplication::focusWidget();
    for (int rangeEdit : {2221, 2222, 1819, 1820, 1821, 1822})
        if (focus && focus == GetDlgItem(rangeEdit))
            ApplyRangeRule(rangeEdit);
    if (!UpdateData(true))
        return false;
    TrimBoundTexts();
    // Pending sub-list entries are written under the name shown so far; the rename below
    // carries them to the new name.
    if (m_literature.SaveEnabled())
        m_literature.Save();
    if (m_distributions.SaveEnabled())
        m_distributions.Save();
    const QString name = CCommonFunctions::ComposeSpeciesName(m_bCfGenus, m_texts[IDC_GENUS], m_bCfEpithet,
                                                              m_texts[IDC_EPITHET], m_texts[1467], m_texts[1469])
                             .trimmed();
    if (name.isEmpty()) {
        ui::Message(QStringLiteral("The fields [Genus] and [Epithet] must not be both empty.\n"
                                   "Please type a genus and an epithet\nand try to save the record again."));
        return false;
    }
    {
        CTaxaSet all;
        all.m_strFilter = QStringLiteral("[SpeciesName]=") + dao::QuoteText(name);
        all.Open();
        for (; !all.IsEOF(); all.MoveNext())
            if (all.m_ID != id) {
                ui::Message(QStringLiteral("The species name must be unique.\nPlease edit genus, epithet, ssp. or var.\n"
                                           "to get a name not used in the current database."),
                            ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Name not unique"));
                return false;
            }
    }
    if (!m_pSet->CanUpdate())
        return false;
    // The record, the citations of its name and the synonyms that name it as accepted
    // change together or not at all.
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        m_pSet->Edit();
        m_pSet->m_SpeciesName = name;
        WriteValues(*m_pSet, 1);
        m_pSet->Update();
        if (oldName != name) {
            for (const char* table : {"[TaxaLiterature]", "[TaxaDistributions]"})
                db.Execute("UPDATE " + QString::fromLatin1(table) + " SET [SpeciesName]=" + dao::QuoteText(name)
                               + " WHERE [SpeciesName]=" + dao::QuoteText(oldName),
                           dao::dbFailOnError);
            db.Execute("UPDATE [Synonyms] SET [SpeciesValidName]=" + dao::QuoteText(name)
                           + " WHERE [SpeciesValidName]=" + dao::QuoteText(oldName),
                       dao::dbFailOnError);
        }
        AddWorkNameIfMissing(db, name);
        db.CommitTrans();
    } catch (const dao::Error& e) {
        m_pSet->CancelUpdate();
        db.Rollback();
        // The typed edits stay in the form and the record stays marked as changed.
        ui::Message(QStringLiteral("The record could not be saved:\n") + e.Description());
        try {
            m_pSet->Requery();
            m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id));
        } catch (const dao::Error&) {
        }
        return false;
    }
    m_texts[IDC_SPECIES_NAME] = name;
    if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME))) {
        const QSignalBlocker block(e);
        e->setText(name);
    }
    SetModified(false, false, false);
    m_varBookmark = m_pSet->GetBookmark();
    if (oldName != name) {
        m_distributions.Show(name);
        m_literature.Show(name);
    }
    SendHint(CH_EDIT_ONE);
    return true;
}

void CTaxaFormView::OnUndo()
{
    m_distributions.Discard();
    m_literature.Discard();
    SetModified(false, false, false);
    ShowRecord();
}

bool CTaxaFormView::RecordNewOrCopy(int mode)
{
    if (mode != 2 && mode != 3) {
        ui::Message(QStringLiteral("Error 469875: Unvalid parameter in function RecordNewOrCopy"));
        return false;
    }
    if (!kit::AtRecord(*this)) {
        ui::Message(QStringLiteral("Error 469876: There is no record to copy"));
        return false;
    }
    const QString oldName = m_pSet->m_SpeciesName;
    if (mode == 2) {
        UpdateData(true);
        TrimBoundTexts();
    }
    QString key;
    {
        CTaxaSet all;
        all.Open();
        key = CRechenFunktionen::NextFreeKey(all, QStringLiteral("[SpeciesName]"), QStringLiteral("new000"), 0, true,
                                             false);
    }
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        m_pSet->AddNew();
        m_pSet->m_SpeciesName = key;
        WriteValues(*m_pSet, mode);
        m_pSet->Update();
        if (mode == 2) {
            db.Execute("INSERT INTO [TaxaLiterature] ([SpeciesName],[LiteratureCode],[Pages]) SELECT "
                           + dao::QuoteText(key) + ",[LiteratureCode],IIf([LiteratureCode] Is Null OR [LiteratureCode]='','',[Pages]) "
                           "FROM [TaxaLiterature] WHERE [SpeciesName]=" + dao::QuoteText(oldName) + " ORDER BY [ID]",
                       dao::dbFailOnError);
            db.Execute("INSERT INTO [TaxaDistributions] ([SpeciesName],[DistributionCode]) SELECT " + dao::QuoteText(key)
                           + ",[DistributionCode] FROM [TaxaDistributions] WHERE [SpeciesName]="
                           + dao::QuoteText(oldName) + " AND [DistributionCode]<>'' ORDER BY [ID]",
                       dao::dbFailOnError);
        }
        AddWorkNameIfMissing(db, key);
        db.CommitTrans();
    } catch (const dao::Error& e) {
        m_pSet->CancelUpdate();
        db.Rollback();
        ui::Message(e.Description());
        return false;
    }
    m_pSet->m_strFilter.clear();
    m_pSet->Requery();
    const QString criterion = QStringLiteral("[SpeciesName]=") + dao::QuoteText(key);
    if (!m_pSet->FindFirst(criterion)) {
        ui::Message(QStringLiteral("Error 235213: New record cann't be found!\n") + criterion);
        return false;
    }
    kit::ShowAfterChange(*this);
    SendHint(CH_COPY);
    return true;
}

void CTaxaFormView::OnDelete()
{
    if (!m_pSet)
        return;
    if (CCommonFunctions::DeleteCurrentRecord(*m_pSet, m_varBookmark, false, QString())) {
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        ShowRecord();
        SendHint(CH_DEL);
    }
}

void CTaxaFormView::OnDeleteAll()
{
    if (!m_pSet)
        return;
    QString count = CCommonFunctions::DeleteAllShownRecords(*m_pSet, &m_varBookmark);
    if (count == QLatin1String("Cancel"))
        return;
    if (count.isEmpty()) {
        CTaxaSet all;
        all.Open();
        all.AddNew();
        all.m_SpeciesName = CRechenFunktionen::NextFreeKey(all, QStringLiteral("[SpeciesName]"),
                                                           QStringLiteral("new000"), 0, true, false);
        WriteValues(all, 3);
        all.Update();
        m_pSet->Requery();
        count = QString::number(m_pSet->GetRecordCount());
    }
    m_strRecordCount = count;
    Profile profile;
    profile.WriteString("FilterCriterion", "FilterTaxaKindOf", "FilterNoTaxa");
    profile.WriteString("FilterCriterion", "FilterNoTaxa", QString());
    KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    ShowRecord();
    SendHint(CH_DEL);
    ui::Message(QStringLiteral("Done"));
}

void CTaxaFormView::OnToggleSelection()
{
    if (!kit::AtRecord(*this))
        return;
    m_pSet->Edit();
    m_pSet->m_Selection = !m_pSet->m_Selection;
    m_pSet->Update();
    const bool record = m_bRecord, literature = m_bLiterature, distribution = m_bDistribution;
    ShowRecord();
    SetModified(record, literature, distribution);
}

void CTaxaFormView::OnSetDistributionEntry()
{
    CTableau rows;
    int n = 0;
    {
        CDistributionsSet codes;
        codes.m_strSort = QStringLiteral("[DistributionCode]");
        codes.Open();
        if (codes.IsEOF()) {
            ui::Message(QStringLiteral("There is no entry in the table [Distributions]\nbefore you can use this function."));
            return;
        }
        int longest = 0;
        for (; !codes.IsEOF(); codes.MoveNext())
            longest = std::max<int>(longest, codes.m_DistributionCode.size());
        for (codes.MoveFirst(); !codes.IsEOF(); codes.MoveNext(), ++n) {
            rows.SetCellText(n, 0, codes.m_DistributionCode.leftJustified(longest, u' ') + codes.m_DistributionText);
            rows.SetCellText(n, 1, codes.m_DistributionCode);
        }
    }
    CDialogOneComboBox dlg(this);
    dlg.m_pItems = &rows;
    dlg.m_nItems = n;
    dlg.m_strCaption = QStringLiteral("Set entry for distribution");
    dlg.m_strInfo = QStringLiteral("Choose a distribution out of the list. Notice: all records \n"
                                   "in the current filter will be filled with the same value.");
    dlg.m_strComboNote = QStringLiteral("There is no undo function, sorry..");
    dlg.m_nComboTop = 40;
    dlg.m_strSection = QStringLiteral("SetEntryDistributionInSpecies");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const QString code = dlg.m_strSelectedValue;
    ui::WaitCursor wait;
    const bool done = kit::InOneTransaction([&](dao::Database& db) {
        CTaxaSet filtered(&db);
        filtered.m_strFilter = m_pSet->m_strFilter;
        filtered.Open();
        for (; !filtered.IsEOF(); filtered.MoveNext())
            db.Execute("INSERT INTO [TaxaDistributions] ([SpeciesName],[DistributionCode]) SELECT "
                           + dao::QuoteText(filtered.m_SpeciesName) + "," + dao::QuoteText(code)
                           + " WHERE NOT EXISTS (SELECT 1 FROM [TaxaDistributions] WHERE [SpeciesName]="
                           + dao::QuoteText(filtered.m_SpeciesName) + " AND [DistributionCode]=" + dao::QuoteText(code)
                           + ")",
                       dao::dbFailOnError);
        filtered.Close();
    });
    if (!done)
        return;
    ui::Message(QStringLiteral("Done"));
}

void CTaxaFormView::OnSetLiteratureEntry()
{
    CStammDatenFunktionen::SetLiteratureEntry(m_pSet, this);
    if (m_pSet && m_pSet->IsOpen() && !m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    ShowRecord();
    SendHint(CH_EDIT_MANY);
}

void CTaxaFormView::RegisterCommands()
{
    recordui::RegisterRecordCommands(*this, m_kit,
                                     {[this] { OnSave(); }, [this] { OnUndo(); },
                                      [this](int mode) { RecordNewOrCopy(mode); }, [this] { OnDelete(); }});
    auto guarded = [this](int id, std::function<void()> f) { kit::OnGuardedCommand(*this, id, std::move(f)); };
    guarded(ID_DELETE_ALL, [this] { OnDeleteAll(); });
    guarded(ID_TOGGLE_MENU, [this] { OnToggleSelection(); });
    guarded(ID_SET_LITERATURE, [this] { OnSetLiteratureEntry(); });
    guarded(ID_SET_DISTRIBUTION, [this] { OnSetDistributionEntry(); });
    for (int id : {ID_TOGGLE_MENU, ID_SET_LITERATURE, ID_SET_DISTRIBUTION})
        OnUpdateCommand(id, [this](CCmdUI& ui) { ui.Enable(!AnyModified()); });
    RegisterToolCommands();
}

void CTaxaFormView::RegisterToolCommands()
{
    // Their states are the kit's (rule A).
    const std::pair<int, void (CTaxaFormView::*)()> tools[] = {
        {ID_INSERT_FROM_OTHER, &CTaxaFormView::OnInsertFromOtherViews},
        {ID_REPLACE_NAME, &CTaxaFormView::OnReplaceSpeciesName},
        {ID_CONSTRUCT_NAME, &CTaxaFormView::OnConstructSpeciesName},
        {ID_SPLIT_NAME, &CTaxaFormView::OnSplitSpeciesName},
        {ID_SPLIT_ALL_NAMES, &CTaxaFormView::OnSplitAllSpeciesNames},
        {ID_SET_LIFE_FORM, &CTaxaFormView::OnSetLifeForm},
        {ID_FIND_INVALID, &CTaxaFormView::OnFindInvalidSpeciesNames},
        {ID_COMPILE_PICK_LIST, &CTaxaFormView::OnCompilePickList},
        {ID_CORE_FIELDS, &CTaxaFormView::OnListCoreFields},
        {ID_CROSS_TABLE, &CTaxaFormView::OnCreateCrossTable},
        {ID_IMPORT_CSV, &CTaxaFormView::OnImportCsv},
        {ID_PHYLOTREE, &CTaxaFormView::OnExportPhylotree},
    };
    for (const auto& [id, handler] : tools)
        kit::OnGuardedCommand(*this, id, [this, h = handler] { (this->*h)(); });
}

void CTaxaFormView::FillUi(CUiTables& ui)
{
    std::vector<CMenuEntry> record = recordui::RecordMoveEntries();
    recordui::Append(record, {
        {"Ne&w record\tCtrl N", ID_NEW},
        {"&Copy record\tCtrl D", ID_COPY},
        {"&Insert records from other view", ID_INSERT_FROM_OTHER},
        CMenuEntry::Separator(),
        {"&Delete record\tCtrl Del", ID_DELETE},
        {"Delete &all shown records\tCtrl Shift Del", ID_DELETE_ALL},
        CMenuEntry::Separator(),
        {"&Save\tCtrl S", ID_SAVE},
        {"&Undo\tCtrl U", ID_UNDO},
        CMenuEntry::Separator(),
    });
    recordui::Append(record, recordui::SelectionEntries(ID_TOGGLE_MENU));
    std::vector<CMenuEntry> edit = recordui::BulkEditEntries();
    recordui::Append(edit, {
        CMenuEntry::Separator(),
        {"Set field entr&y (literature)", ID_SET_LITERATURE},
        {"Set field entry (&distribution)", ID_SET_DISTRIBUTION},
        CMenuEntry::Separator(),
        {"&Replace species name \tCtrl R", ID_REPLACE_NAME},
        {"Con&struct species name", ID_CONSTRUCT_NAME},
        {"Split species &name (single record)", ID_SPLIT_NAME},
        {"Split species names (&all records)", ID_SPLIT_ALL_NAMES},
        {"Set &lifeform", ID_SET_LIFE_FORM},
    });
    std::vector<CMenuEntry> specials = {
        {"Find invalid species names", ID_FIND_INVALID},
        {"Compile pick list of species names", ID_COMPILE_PICK_LIST},
    };
    std::vector<CMenuEntry> crossTables = {
        {"Create cross table", ID_CROSS_TABLE},
        {"&Analyses", ID_ANALYSES},   // no handler: stays disabled
    };
    std::vector<CMenuEntry> exchange = {
        {"&Import csv file", ID_IMPORT_CSV},
        {"Export phylotree (.json-file)", ID_PHYLOTREE},
    };
    std::vector<CMenuEntry> lists = recordui::ListEntries();
    recordui::Append(lists, {
        {"List core fields", ID_CORE_FIELDS},
    });
    ui.menu = {CMenuEntry("&File", recordui::FileMenu()), CMenuEntry("&Browse", recordui::BrowseMenu()),
               CMenuEntry("&Record", record), CMenuEntry("&Edit", edit), CMenuEntry("&Specials", specials), CMenuEntry("&Lists", lists),
               CMenuEntry("&Cross tables", crossTables), CMenuEntry("&Im-&&Export", exchange)};
    recordui::AddMainMenus(ui, {"&Views", "&Window", "&Help"});
    recordui::AddStandardToolbar(ui.toolbar, recordui::CopyOrder::NewThenCopy);
    ui.toolbar.push_back({57667, "Help", "help-contents"});
    // Five buttons of the toolbar that no command serves: they stay disabled.
    for (int id = 32995; id <= 32999; ++id)
        ui.toolbar.push_back(CToolbarButton(id));
    recordui::AddSharedKeys(ui);
    recordui::AddKeys(ui, {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), ID_DELETE_ALL},
        {QKeySequence(Qt::CTRL | Qt::Key_U), ID_UNDO}, {QKeySequence(Qt::CTRL | Qt::Key_Q), 33051},
        {QKeySequence(Qt::CTRL | Qt::Key_R), ID_REPLACE_NAME},
        {QKeySequence(Qt::CTRL | Qt::Key_F4), 33308},
        {QKeySequence(Qt::Key_F6), 57680}, {QKeySequence(Qt::SHIFT | Qt::Key_F6), 57681},
        // Bound, and served by nothing in these views.
        {QKeySequence(Qt::CTRL | Qt::Key_Down), 32816}, {QKeySequence(Qt::CTRL | Qt::Key_Up), 32823},
    });
    ui.docString = QStringLiteral("Taxa\nTaxa\nTaxa");
}
