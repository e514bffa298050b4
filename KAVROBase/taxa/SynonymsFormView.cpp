// The synonyms form view: controls, display, the accepted-name assistance, record
// editing, hints and the menu of resource 308.
#include "SynonymsFormView.h"
#include "views/RecordNavigation.h"
#include "TaxaKitRows.h"
#include "views/RecordFormUi.h"
#include "views/RecordViewKit.h"

#include "doc/KAVROBaseDoc.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "framework/UiTables.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/LiteratureSet.h"
#include "schema/SynonymsLiteratureSet.h"
#include "schema/SynonymsSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

const QString kCaption = QStringLiteral("Synonyms (reference list of synonyms of accepted names) ");

const taxa::SubListSpec kLiteratureSpec = {
    CSynonymsFormView::IDC_LIT_CODE, CSynonymsFormView::IDC_LIT_TEXT, CSynonymsFormView::IDC_LIT_PREV,
    CSynonymsFormView::IDC_LIT_NEXT, CSynonymsFormView::IDC_LIT_PAGES, CSynonymsFormView::IDC_LIT_SPIN,
    CSynonymsFormView::IDC_LIT_SPIN_BACK, CSynonymsFormView::IDC_LIT_SAVE, CSynonymsFormView::IDC_LIT_DEL,
    CSynonymsFormView::IDC_SYNONYM, "[SynonymsLiterature]", "[SpeciesSynonym]", "[LiteratureCode]",
    "[Literature]", "Delete literature record.",
    [] { return std::unique_ptr<dao::Recordset>(new CSynonymsLiteratureSet); },
    [] { return std::unique_ptr<dao::Recordset>(new CLiteratureSet); },
};

QString Trimmed(const QString& t) { return t.trimmed(); }

} // namespace

CSynonymsFormView::CSynonymsFormView()
    : m_kit(*this, kit::SynonymsRow()),
      m_literature(*this, kLiteratureSpec, [this] { SetModified(m_bRecord, m_literature.Pending()); })
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    CreateForm(ControlTable());
    if (QWidget* accepted = GetDlgItem(IDC_ACCEPTED))
        accepted->installEventFilter(this);
    for (int i = 0; i <= 6; ++i)
        if (QWidget* line = GetDlgItem(IDC_TIP + i))
            line->installEventFilter(this);
    if (auto* tip = qobject_cast<QLabel*>(GetDlgItem(IDC_TIP))) {
        QFont bold = tip->font();
        bold.setBold(true);
        tip->setFont(bold);
    }
    for (int id : {int(IDC_SYNONYM), int(IDC_LIT_TEXT)})
        if (QWidget* w = GetDlgItem(id)) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, QColor(240, 255, 240));
            w->setPalette(p);
        }
    kit::PaintSortLine(qobject_cast<QLabel*>(GetDlgItem(IDC_SORT)));
    for (int id : {int(IDC_LIT_PREV), int(IDC_LIT_NEXT)})
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(id))) {
            l->setWordWrap(true);
            l->setMinimumWidth(200);
        }
    if (QWidget* notes = GetDlgItem(IDC_NOTES))
        notes->setFixedHeight(48);
    RegisterCommands();
    m_pTableau = std::make_unique<CTableau>();
    m_pTaxa = std::make_unique<CTaxaSet>();
    m_pTaxa->m_strSort = QStringLiteral("[SpeciesName]");
}

CSynonymsFormView::~CSynonymsFormView()
{
    if (m_pTaxa && m_pTaxa->IsOpen())
        m_pTaxa->Close();
}

dao::Recordset* CSynonymsFormView::KitSet() { return m_pSet; }

std::vector<CtrlRow> CSynonymsFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    const unsigned wide = kCtrlWide;
    std::vector<CtrlRow> t = {
        Group(QStringLiteral("Synonym")),
        Static(IDC_POSITION, QStringLiteral("Record ID"), &m_strPosition),
        Edit(IDC_NUMERIC_ORDER, "Numerical order", &m_dNumericOrder, {}, same),
        Check(IDC_SELECTION, "Selection", &m_bSelection),
    };
    kit::Append(t, kit::FilterSortRows(IDC_FILTER, &m_strFilterLine, IDC_SORT, &m_strSortLine));
    kit::Append(t, {
        Edit(IDC_GENUS, "Genus", &m_strGenus),
        Edit(IDC_EPITHET, "Epithet", &m_strEpithet, {}, same),
        Edit(IDC_AUTHOR, "Author", &m_strAuthor, MaxChars(100)),
        Edit(IDC_SUBSPECIES, "ssp.", &m_strSubSpecies),
        Edit(IDC_AUTHOR_SSP, "Author ssp.", &m_strAuthorSsp, MaxChars(100), same),
        Edit(IDC_VARIETY, "var.", &m_strVariety),
        Edit(IDC_AUTHOR_VAR, "Author var.", &m_strAuthorVar, MaxChars(100), same),
        Edit(IDC_SYNONYM, "Synonym", &m_strSynonym, {}, kCtrlReadOnly | wide),
        Edit(IDC_ACCEPTED, "Accepted name", &m_strAccepted, {}, wide),
        Static(IDC_TIP, QString(), &m_strTip, wide),
    });
    for (int i = 0; i < 6; ++i)
        t.push_back(Static(IDC_PROPOSAL_A + i, QString(), &m_proposals[i], wide));
    kit::Append(t, {
        Static(-1, QStringLiteral("(accepted names in [Taxa])\n(use Ctrl-ArrowDown/Up or type characters)")),
        Check(IDC_HOMOTYPIC, "Homotypic synonym", &m_bHomotypic),
        Memo(IDC_NOTES, "Notes", &m_strNotes, {}, wide),
        EndGroup(),
        Group(QStringLiteral("Literature")),
        DropList(IDC_LIT_CODE, QString()),
    });
    kit::Append(t, taxa::CSubList::ControlRows(kLiteratureSpec, QStringLiteral("Literature")));
    t.push_back(EndGroup());
    return t;
}

void CSynonymsFormView::WriteControls()
{
    const QSignalBlocker block(this);
    UpdateData(false);
}

void CSynonymsFormView::OnInitialUpdate()
{
    m_pDoc = dynamic_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    SetTableGuard(&m_pDoc->Guard(CKAVROBaseDoc::kSynonyms));
    ui::WaitCursor wait;
    try {
        m_pSet = &m_pDoc->m_SynonymsSet;
        m_literature.FillCodes();
        m_pTaxa->Open();
        // The stored criteria apply even when the list beside the form opened the set first;
        // a stored filter that finds no record is dropped.
        const bool wasOpen = m_pSet->IsOpen();
        const bool stored = !CStammDatenFunktionen::StoredFilter(QString::fromLatin1(m_pSet->ClassName())).isEmpty();
        CStammDatenFunktionen::OpenWithStoredCriteria(m_pSet, QStringLiteral("[ID]"));
        const bool dropped = stored && m_pSet->m_strFilter.isEmpty();
        if (m_pSet->IsOpen() && (dropped || (m_pSet->IsBOF() && m_pSet->IsEOF()))) {
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            // A read-only file keeps its marks as they are.
            if (m_pSet->CanUpdate()) {
                CStammDatenFunktionen::SetFlagInFilter(true, m_pSet, QStringLiteral("SelectionTemp"), true, this);
                CStammDatenFunktionen::SetFlagInFilter(true, m_pSet, QStringLiteral("SelectionTemp_2"), true, this);
            }
            Profile profile;
            profile.WriteString("FilterCriterion", "FilterSynonymsKindOf", "FilterNoSynonyms");
            profile.WriteString("FilterCriterion", "FilterNoSynonyms", QString());
            if (m_pSet->IsBOF() && m_pSet->IsEOF() && m_pSet->CanUpdate()) {
                m_pSet->AddNew();
                m_pSet->Update();
                m_pSet->Requery();
            }
        }
        if (m_pSet->IsOpen() && !m_pSet->IsEOF()) {
            m_pSet->MoveLast();
            m_pSet->MoveFirst();
            m_varBookmark = m_pSet->GetBookmark();
        }
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        m_strFilterLine = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
        m_strSortLine = CStammDatenFunktionen::SortDescription(m_pSet);
        m_bInitialised = true;
        ShowRecord();
        SetModified(false, false);
        if (wasOpen)
            SendHint(CH_FILTER);   // the list beside shows the set as requeried
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(kCaption);
}

void CSynonymsFormView::ShowRecord()
{
    if (!kit::AtRecord(*this) || !ReadAsStored(*m_pSet))
        return;
    try {
        CSynonymsSet& s = *m_pSet;
        m_strRecordCount = QString::number(s.GetRecordCount());
        m_strPosition = m_strRecordCount + u'|' + QString::number(s.GetAbsolutePosition() + 1);
        m_dNumericOrder = s.m_NumericOrder < -1000000.0 ? 0.0 : s.m_NumericOrder;
        m_strGenus = s.m_Genus;
        m_strEpithet = s.m_Epithet;
        m_strSynonym = s.m_SpeciesSynonym.isEmpty() ? m_strGenus + u' ' + m_strEpithet : s.m_SpeciesSynonym;
        m_strAuthor = s.m_AuthorEpithet;
        m_strSubSpecies = s.m_SubSpecies;
        m_strAuthorSsp = s.m_AuthorSsp;
        m_strVariety = s.m_Variety;
        m_strAuthorVar = s.m_AuthorVar;
        m_strAccepted = s.m_SpeciesValidName;
        m_strNotes = s.m_Notes;
        m_bHomotypic = s.m_HomotypicSynonym;
        m_bSelection = s.m_Selection;
        m_literature.Show(m_strSynonym);
        WriteControls();
        kit::ColourFilterLine(qobject_cast<QLabel*>(GetDlgItem(IDC_FILTER)), m_strFilterLine,
                              palette().color(QPalette::Button));
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CSynonymsFormView::GoToBookmark(dao::Bookmark bookmark)
{
    if (kit::SeekBookmark(*this, bookmark, false) == kit::Seek::Found)
        ShowRecord();
}

void CSynonymsFormView::SetModified(bool record, bool literature)
{
    m_bRecord = record;
    m_bLiterature = literature;
    CFormView::SetModified(AnyModified());
}

void CSynonymsFormView::KitSetFilterLine(const QString& text)
{
    kit::ShowLine(GetDlgItem(IDC_FILTER), m_strFilterLine, text);
}

void CSynonymsFormView::KitSetSortLine(const QString& text)
{
    kit::ShowLine(GetDlgItem(IDC_SORT), m_strSortLine, text);
}

// --- accepted-name assistance ---

bool CSynonymsFormView::FindTaxonFrom(const QString& text)
{
    if (!m_pTaxa->IsOpen())
        m_pTaxa->Open();
    else
        m_pTaxa->Requery();
    return m_pTaxa->FindFirst(QStringLiteral("[SpeciesName]>=") + dao::QuoteText(text));
}

void CSynonymsFormView::FillProposals()
{
    for (QString& p : m_proposals)
        p.clear();
    const dao::Bookmark here = m_pTaxa->GetBookmark();
    for (int i = 2; i >= 0; --i) {
        m_pTaxa->MovePrev();
        if (m_pTaxa->IsBOF())
            break;
        m_proposals[i] = m_pTaxa->m_SpeciesName;
    }
    m_pTaxa->SetBookmark(here);
    for (int i = 3; i < 6; ++i) {
        m_pTaxa->MoveNext();
        if (m_pTaxa->IsEOF())
            break;
        m_proposals[i] = m_pTaxa->m_SpeciesName;
    }
    m_pTaxa->SetBookmark(here);
}

void CSynonymsFormView::OnAcceptedNameTyped()
{
    UpdateData(true);
    const QString typed = m_strAccepted;
    if (!typed.isEmpty() && FindTaxonFrom(typed)) {
        m_strTip = m_pTaxa->m_SpeciesName;
        FillProposals();
        WriteControls();
        m_strAccepted = typed;
    }
    SetModified(true, m_bLiterature);
}

void CSynonymsFormView::StepAcceptedName(bool next)
{
    if (QApplication::focusWidget() != GetDlgItem(IDC_ACCEPTED))
        return;
    UpdateData(true);
    if (FindTaxonFrom(m_strAccepted)) {
        if (next) {
            m_pTaxa->MoveNext();
            if (m_pTaxa->IsEOF())
                m_pTaxa->MoveLast();
            m_strTip.clear();
        } else {
            m_pTaxa->MovePrev();
            if (m_pTaxa->IsBOF())
                m_pTaxa->MoveFirst();
        }
        m_strAccepted = m_pTaxa->m_SpeciesName;
        FillProposals();
        SetModified(true, m_bLiterature);
    }
    WriteControls();
}

bool CSynonymsFormView::TakeProposal(int line)
{
    const QString text = line == IDC_TIP ? m_strTip : m_proposals.at(line - IDC_PROPOSAL_A);
    if (text.isEmpty() || !FindTaxonFrom(text))
        return false;
    UpdateData(true);
    m_strAccepted = m_pTaxa->m_SpeciesName;
    FillProposals();
    m_strTip.clear();
    SetModified(true, m_bLiterature);
    WriteControls();
    return true;
}

// --- notifications ---

void CSynonymsFormView::OnControlEdited(int id)
{
    if (!m_bInitialised)
        return;
    if (m_literature.Owns(id)) {
        m_literature.Handle(id);
        return;
    }
    if (id == IDC_ACCEPTED) {
        OnAcceptedNameTyped();
        return;
    }
    SetModified(true, m_bLiterature);
}

void CSynonymsFormView::OnButtonClicked(int id)
{
    if (m_literature.Owns(id))
        m_literature.Handle(id);
}

bool CSynonymsFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int line : {1307, 1308, 1309, 1310, 1311, 1312, int(IDC_TIP)})
            if (watched == GetDlgItem(line) && TakeProposal(line))
                return true;
    return CFormView::eventFilter(watched, event);
}

// --- records ---

void CSynonymsFormView::WriteValues(dao::Recordset& set, int mode)
{
    for (QString* t : {&m_strGenus, &m_strEpithet, &m_strSynonym, &m_strAccepted, &m_strAuthor, &m_strAuthorSsp,
                       &m_strAuthorVar, &m_strSubSpecies, &m_strVariety, &m_strNotes})
        *t = Trimmed(*t);
    WriteControls();
    auto text = [](const QString& t) { return t.isEmpty() ? dao::Value() : dao::Value(t); };
    auto put = [&set](const char* column, dao::Value v) { set.SetFieldValue(QString::fromLatin1(column), std::move(v)); };
    put("[Genus]", text(m_strGenus));
    put("[Epithet]", text(m_strEpithet));
    put("[SpeciesSynonym]", text(m_strSynonym));
    const bool copy = mode != 3;
    put("[NumericOrder]", dao::Value(copy ? m_dNumericOrder : 0.0));
    put("[SpeciesValidName]", copy ? text(m_strAccepted) : dao::Value());
    put("[AuthorEpithet]", copy ? text(m_strAuthor) : dao::Value());
    put("[SubSpecies]", copy ? text(m_strSubSpecies) : dao::Value());
    put("[AuthorSsp]", copy ? text(m_strAuthorSsp) : dao::Value());
    put("[Variety]", copy ? text(m_strVariety) : dao::Value());
    put("[AuthorVar]", copy ? text(m_strAuthorVar) : dao::Value());
    put("[Notes]", copy ? text(m_strNotes) : dao::Value());
    put("[HomotypicSynonym]", dao::Value(copy && m_bHomotypic));
    put("[Selection]", dao::Value(copy && m_bSelection));
}

void CSynonymsFormView::SendHint(int code)
{
    CZelle hint;
    if (m_pSet && m_pSet->IsOpen() && !m_pSet->IsBOF() && !m_pSet->IsEOF()) {
        hint.m_nRecordID = m_pSet->m_ID;
        hint.m_strSpeciesName = m_pSet->m_SpeciesSynonym;
        hint.m_strValidSpeciesName = m_pSet->m_SpeciesValidName;
        hint.m_strFilter = m_pSet->m_strFilter;
    }
    hint.m_varBookmark = m_varBookmark;
    if (m_pDoc)
        m_pDoc->UpdateAllViews(this, code, &hint);
}

bool CSynonymsFormView::OnSave()
{
    if (!kit::ReadyToSave(*this))
        return false;
    if (m_literature.SaveEnabled())
        m_literature.Save();
    const QString name = CCommonFunctions::ComposeSpeciesName(false, m_strGenus.trimmed(), false, m_strEpithet.trimmed(),
                                                              m_strSubSpecies.trimmed(), m_strVariety.trimmed())
                             .trimmed();
    if (name.isEmpty()) {
        ui::Message(QStringLiteral("The name must not be empty.\nPlease type or select a name\nand retry to save the record."));
        return false;
    }
    const int32_t id = m_pSet->m_ID;
    const QString oldName = m_pSet->m_SpeciesSynonym;
    {
        CSynonymsSet all;
        all.m_strFilter = QStringLiteral("[SpeciesSynonym]=") + dao::QuoteText(name);
        all.Open();
        for (; !all.IsEOF(); all.MoveNext())
            if (all.m_ID != id) {
                ui::Message(QStringLiteral("The synonym must be unique.\nPlease edit genus, epithet, ssp. or var.\n"
                                           "to get a name not used in the current database."),
                            ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Synonym not unique"));
                return false;
            }
    }
    m_strSynonym = name;
    WriteControls();
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.Execute("INSERT INTO [WorkNames] ([SpeciesName]) SELECT " + dao::QuoteText(name)
                   + " WHERE NOT EXISTS (SELECT 1 FROM [WorkNames] WHERE [SpeciesName]=" + dao::QuoteText(name) + ")",
               dao::dbFailOnError);
    const QString accepted = m_strAccepted;
    {
        CTaxaSet taxa;
        taxa.m_strFilter = QStringLiteral("[SpeciesName]=") + dao::QuoteText(accepted);
        taxa.Open();
        if (taxa.IsEOF()) {
            ui::Message("The entry >" + accepted + "<\nin field [Accepted name] could not be found in\n"
                        "table [Taxa]. Maybe you have not finished you choice.");
            return false;
        }
    }
    if (!m_pSet->CanUpdate()) {
        ui::Message(QStringLiteral("Error 073104: It is not possible to save the record in this moment."));
        return false;
    }
    // The synonym and the citations of its old text change together or not at all.
    db.BeginTrans();
    try {
        m_pSet->Edit();
        WriteValues(*m_pSet, 1);
        m_pSet->Update();
        if (!oldName.isEmpty() && oldName != name)
            db.Execute("UPDATE [SynonymsLiterature] SET [SpeciesSynonym]=" + dao::QuoteText(name)
                           + " WHERE [SpeciesSynonym]=" + dao::QuoteText(oldName),
                       dao::dbFailOnError);
        db.CommitTrans();
    } catch (const dao::Error& e) {
        m_pSet->CancelUpdate();
        db.Rollback();
        // The typed edits stay in the form and the record stays marked as changed.
        ui::Message(QStringLiteral("Message 592857: ") + e.Description());
        try {
            m_pSet->Requery();
            m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id));
        } catch (const dao::Error&) {
        }
        // The failed command's own report follows.
        throw;
    }
    SetModified(false, false);
    if (!kit::FindById(*this, id, "Error 073115: Impossible case"))
        return false;
    if (oldName != name)
        m_literature.Show(name);
    SendHint(CH_EDIT_ONE);
    return true;
}

void CSynonymsFormView::OnUndo()
{
    m_literature.Discard();
    SetModified(false, false);
    ShowRecord();
}

bool CSynonymsFormView::RecordNewOrCopy(int mode)
{
    if (mode != 2 && mode != 3) {
        ui::Message(QStringLiteral("Error 788321: invalid parameter in call of RecordNewOrCopy"));
        return false;
    }
    if (!kit::AtRecord(*this)) {
        ui::Message(QStringLiteral("Error 825612: There is no record to copy"));
        return false;
    }
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.Execute(QStringLiteral("INSERT INTO [WorkNames] ([SpeciesName]) SELECT 'new' WHERE NOT EXISTS "
                              "(SELECT 1 FROM [WorkNames] WHERE [SpeciesName]='new')"),
               dao::dbFailOnError);
    QString newId;
    db.BeginTrans();
    try {
        CSynonymsSet work(&db);
        newId = CStammDatenFunktionen::CopyCurrentRecord(*m_pSet, work);
        if (newId.isEmpty()) {
            db.Rollback();
            ui::Message(QStringLiteral("Error 433100: record not available"));
            return false;
        }
        if (mode == 3) {
            CSynonymsSet all(&db);
            all.Open();
            m_strGenus = QStringLiteral("--");
            m_strEpithet = QStringLiteral("--");
            m_strSynonym = CRechenFunktionen::NextFreeKey(all, QStringLiteral("[SpeciesSynonym]"),
                                                          QStringLiteral("new000"), 0, true, false);
            all.Close();
            CSynonymsSet added(&db);
            added.m_strFilter = QStringLiteral("[ID]=") + newId;
            added.Open();
            added.Edit();
            WriteValues(added, 3);
            added.Update();
            added.Close();
        }
        db.CommitTrans();
    } catch (const dao::Error& e) {
        db.Rollback();
        ui::Message(e.Description());
        return false;
    }
    const QString byId = QStringLiteral("[ID]=") + newId;
    m_pSet->Requery();
    if (!m_pSet->FindFirst(byId)) {
        m_pSet->m_strFilter.clear();
        m_pSet->Requery();
        if (!m_pSet->FindFirst(byId)) {
            ui::Message(QStringLiteral("Error 533200: impossible case"));
            return false;
        }
    }
    kit::ShowAfterChange(*this);
    SendHint(CH_COPY);
    return true;
}

void CSynonymsFormView::OnDelete()
{
    if (m_pSet && CCommonFunctions::DeleteCurrentRecord(*m_pSet, m_varBookmark, false, QString())) {
        ShowRecord();
        SendHint(CH_DEL);
    }
}

void CSynonymsFormView::OnDeleteAll()
{
    if (!m_pSet)
        return;
    const QString count = CCommonFunctions::DeleteAllShownRecords(*m_pSet, &m_varBookmark);
    if (count == QLatin1String("Cancel"))
        return;
    if (count.isEmpty()) {
        m_pSet->AddNew();
        m_pSet->Update();
        m_pSet->Requery();
        m_pSet->MoveFirst();
        m_varBookmark = m_pSet->GetBookmark();
    }
    ShowRecord();
    SendHint(CH_DEL);
    ui::Message(QStringLiteral("Done"));
}

void CSynonymsFormView::RegisterCommands()
{
    recordui::RegisterRecordCommands(*this, m_kit,
                                     {[this] { OnSave(); }, [this] { OnUndo(); },
                                      [this](int mode) { RecordNewOrCopy(mode); }, [this] { OnDelete(); }});
    auto guarded = [this](int id, std::function<void()> f) { kit::OnGuardedCommand(*this, id, std::move(f)); };
    guarded(ID_DELETE_ALL, [this] { OnDeleteAll(); });
    guarded(ID_NEXT_NAME, [this] { StepAcceptedName(true); });
    guarded(ID_PREVIOUS_NAME, [this] { StepAcceptedName(false); });
}

// --- activation and hints ---

void CSynonymsFormView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate)
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(kCaption);
    CFormView::OnActivateView(activate, activated, deactivated);
}

void CSynonymsFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !m_pSet->IsOpen() || sender == this)
        return;
    try {
        auto showAccepted = [this, pHint] {
            if (m_pSet->FindFirst(QStringLiteral("[SpeciesValidName]=") + dao::QuoteText(pHint->m_strSpeciesName)))
                ShowRecord();
        };
        if (sender->inherits("CSynonymsListView")) {
            kit::FollowListHint(*this, hint, *pHint, [this](dao::Bookmark b) { GoToBookmark(b); });
        } else if (sender->inherits("CWorkNamesFormView")) {
            if (hint == CH_EDIT_ONE || hint == CH_DEL) {
                const int32_t id = m_pSet->IsEOF() ? -1 : m_pSet->m_ID;
                m_pSet->Requery();
                if (m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id))) {
                    m_varBookmark = m_pSet->GetBookmark();
                    ShowRecord();
                }
            }
        } else if (sender->inherits("CTaxaFormView") || sender->inherits("CTaxaListView")) {
            if (hint == CH_CALL) {
                const QString before = m_pSet->m_strFilter;
                m_pSet->m_strFilter = pHint->m_strFilter;
                m_pSet->Requery();
                if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
                    m_pSet->m_strFilter = before;
                    m_pSet->Requery();
                }
                if (!m_pSet->IsEOF()) {
                    m_pSet->MoveLast();
                    m_pSet->MoveFirst();
                    m_varBookmark = m_pSet->GetBookmark();
                }
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                RecordTaxonFilter(pHint->m_strSpeciesName);
                KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 2));
                ShowRecord();
                SetModified(false, false);
                SendHint(CH_FILTER);
            } else if (hint == CH_KEY || hint == CH_EDIT_ONE || hint == CH_EDIT_MANY || hint == CH_COPY
                       || hint == CH_DEL) {
                if (m_pTaxa->IsOpen())
                    m_pTaxa->Requery();
                showAccepted();
            } else if (hint == CH_MOVE || hint == CH_FILTER || hint == CH_SORT) {
                showAccepted();
            }
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CSynonymsFormView::RecordTaxonFilter(const QString& acceptedName)
{
    // The taxon's condition becomes the standard filter's dialog state.
    CTableau catalog;
    const int last = CDBStructureFunctions::FieldCatalogSynonyms(catalog, 1);
    CCommonFunctions::ExtendedFilterSettings state;
    for (int r = 0; r <= last; ++r) {
        const QString field = catalog.GetCellText(r, 1);
        if (field == QLatin1String("[SpeciesValidName]") || field == QLatin1String("SpeciesValidName")) {
            state.comboBoxFieldOne = r;
            break;
        }
    }
    state.editFilterOne = acceptedName;
    CCommonFunctions::SaveExtendedFilterSettings(QStringLiteral("FilterStandardSynonyms"), state);
}

void CSynonymsFormView::FillUi(CUiTables& ui)
{
    std::vector<CMenuEntry> record = recordui::RecordMoveEntries();
    recordui::Append(record, {
        {"Ne&w record\tCtrl N", ID_NEW},
        {"&Copy Record\tCtrl D", ID_COPY},
        CMenuEntry::Separator(),
        {"&Delete Record\tCtrl Del", ID_DELETE},
        {"Delete &all shown records\tCtrl Shift Del", ID_DELETE_ALL},
        CMenuEntry::Separator(),
    });
    recordui::Append(record, recordui::SaveUndoEntries());
    recordui::Append(record, recordui::SelectionEntries(33149));
    std::vector<CMenuEntry> edit = recordui::BulkEditEntries();
    // "&Specials" has no command; cross table, analyses and import have no handler here:
    // all four stay disabled.
    ui.menu = {CMenuEntry("&File", recordui::FileMenu()),
               CMenuEntry("&Browse", recordui::BrowseMenu("Set an &extended filtertrl F10")),
               CMenuEntry("&Record", record), CMenuEntry("&Edit", edit), CMenuEntry("&Specials", 65535),
               CMenuEntry("&Lists", recordui::ListEntries()),
               CMenuEntry("&Cross tables", {{"Create cross table", 33251}, {"&Analyses", 33582}}),
               CMenuEntry("&Im-&&Export", {{"Import csv file", 33135}})};
    recordui::AddMainMenus(ui, {"&Views", "&Window", "&Help"});
    recordui::AddStandardToolbar(ui.toolbar, recordui::CopyOrder::NewThenCopy);
    ui.toolbar.push_back({57667, "Help", "help-contents"});
    // Five buttons of the toolbar that no command serves: they stay disabled.
    for (int id = 32995; id <= 32999; ++id)
        ui.toolbar.push_back(CToolbarButton(id));
    recordui::AddSharedKeys(ui);
    recordui::AddKeys(ui, {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), ID_DELETE_ALL},
        {QKeySequence(Qt::CTRL | Qt::Key_U), ID_UNDO},
        {QKeySequence(Qt::CTRL | Qt::Key_F4), 33308},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), ID_NEXT_NAME}, {QKeySequence(Qt::CTRL | Qt::Key_Up), ID_PREVIOUS_NAME},
        {QKeySequence(Qt::CTRL | Qt::Key_B), 34001}, {QKeySequence(Qt::CTRL | Qt::Key_Q), 33051},
        {QKeySequence(Qt::Key_F6), 57680}, {QKeySequence(Qt::SHIFT | Qt::Key_F6), 57681},
    });
    ui.docString = QStringLiteral("Synonyms\nSynonyms\nSynonyms");
}
