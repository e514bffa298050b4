// The shared part of the defined-terms form views: binding, header lines, moves and
// hints, filters and sort, search, selection marks, bulk edits, list tools, save, undo,
// new, copy, delete and the replacement of a term.
#include "DefTermsFormBase.h"

#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/listtools/ListTools.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/FrameServices.h"
#include "workspace/RecordCodes.h"
#include "views/RecordNavigation.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace defterms;

namespace {

const QString kError = QStringLiteral("ErrorCaseError");

QString Bracketed(const char* column)
{
    return u'[' + QString::fromLatin1(column) + u']';
}

Profile ProgramProfile()
{
    return Profile();
}

} // namespace

CDefTermsFormBase::CDefTermsFormBase()
{
    m_kind = FindKind(CWorkspace::Get() ? CWorkspace::Get()->DefTermsKind() : 0);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    if (m_kind)
        setProperty("recordsetClass", QString::fromLatin1(m_kind->setClass));
    m_pResultTableau = std::make_unique<CTableau>();
}

CDefTermsFormBase::~CDefTermsFormBase() = default;

QLineEdit* CDefTermsFormBase::LineEdit(int id) const
{
    return qobject_cast<QLineEdit*>(GetDlgItem(id));
}

QString CDefTermsFormBase::ShortInfo() const
{
    return m_strShortInfo;
}

bool CDefTermsFormBase::Guarded(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
}

int CDefTermsFormBase::ColumnSize(const char* column) const
{
    if (!m_pSet || !m_pSet->IsOpen() || !column)
        return 0;
    try {
        const dao::FieldInfo info = m_pSet->GetFieldInfo(QString::fromLatin1(column));
        if (info.type == dao::dbText)
            return int(info.size);
        if (info.type == dao::dbInteger || info.type == dao::dbLong)
            return 6;
        ui::Message(QStringLiteral("Error 731890: something to do!"));
        return int(info.size);
    } catch (const dao::Error&) {
        return 0;
    }
}

void CDefTermsFormBase::LimitEdit(int id, const char* column, QString& label, const QString& head,
                                  const QString& tail)
{
    const int size = ColumnSize(column);
    if (QLineEdit* e = LineEdit(id); e && size > 0)
        e->setMaxLength(size);
    label = head + QString::number(size) + tail;
}

void CDefTermsFormBase::BuildForm()
{
    using namespace ctl;
    std::vector<CtrlRow> rows = {
        Static(1098, QStringLiteral("Info"), &m_strKeyLabel),
        Edit(IDC_KEY, QString(), &m_strKey, {}, kCtrlWide),
    };
    if (m_kind)
        for (CtrlRow& r : FieldRows())
            rows.push_back(std::move(r));
    rows.push_back(Check(IDC_SELECTION, QStringLiteral("Selection"), &m_bSelection));
    CreateForm(std::move(rows));
    // Position, filter and sort stay above the scrolled fields.
    auto* header = new QWidget;
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(9, 6, 9, 2);
    m_pShortInfo = new QLabel(QStringLiteral("Short info "), header);
    m_pFilterInfo = new QLabel(QStringLiteral("filter criterion"), header);
    m_pSortInfo = new QLabel(QStringLiteral("sort criterion"), header);
    SetControlId(m_pShortInfo, IDC_SHORT_INFO);
    SetControlId(m_pFilterInfo, IDC_FILTER_INFO);
    SetControlId(m_pSortInfo, IDC_SORT_INFO);
    for (QLabel* l : {m_pFilterInfo, m_pSortInfo}) {
        l->setAutoFillBackground(true);
        l->setMargin(1);
    }
    grid->addWidget(m_pShortInfo, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Filter"), header), 1, 0);
    grid->addWidget(m_pFilterInfo, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Sort"), header), 2, 0);
    grid->addWidget(m_pSortInfo, 2, 1);
    grid->setColumnStretch(1, 1);
    SetHeader(header);
    // Notes and descriptions take a few lines; the colour button is a small swatch.
    for (QPlainTextEdit* memo : Page()->findChildren<QPlainTextEdit*>())
        memo->setFixedHeight(memo->fontMetrics().height() * 5 + 12);
    if (QWidget* colour = GetDlgItem(1759))
        colour->setFixedSize(80, 25);
    // Long labels (the literature's, the distributions') wrap within the pane.
    for (int id : {1098, 1869, 1872, 1873, 1862, 1864})
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id)))
            label->setWordWrap(true);
    RegisterCommonCommands();
}

// --- initial update and activation ---

void CDefTermsFormBase::OnInitialUpdate()
{
    m_pDoc = qobject_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_kind) {
        ui::Message(KindErrorText());
        return;
    }
    if (!m_pDoc || !(m_pSet = DocumentSet(*m_pDoc, *m_kind)))
        return;
    SetTableGuard(&m_pDoc->Guard(m_kind->flag));
    ui::WaitCursor wait;
    Guarded([&] {
        // The parents' default records first, then the table's own; a read-only file shows
        // its records without them.
        auto own = schema::CreateRecordset(m_kind->setClass);
        own->Open();
        const bool writable = own->CanUpdate();
        if (writable && m_kind->parentClass) {
            if (m_kind->kind == 31) {
                auto orders = schema::CreateRecordset("COrdersSet");
                CCommonFunctions::AddRecordIfKeyMissing(*orders, "[Order]", "[Class]", "unknown", "unknown");
            }
            auto parent = schema::CreateRecordset(m_kind->parentClass);
            CCommonFunctions::AddRecordIfKeyMissing(*parent, Bracketed(m_kind->parentColumn),
                                                    Bracketed(m_kind->parentSecond), "unknown", "unknown");
            parent->Close();
        }
        if (writable) {
            const QString criterion = Bracketed(m_kind->keyColumn) + u'=' + dao::QuoteText(m_kind->defaultKey);
            if (!own->FindFirst(criterion)) {
                own->AddNew();
                own->SetFieldValue(QString::fromLatin1(m_kind->keyColumn), QString::fromLatin1(m_kind->defaultKey));
                own->Update();
            }
        }
        own->Close();
        // The stored filter and sort; a stored filter that finds nothing is dropped, and
        // the records get the marks of no filter.
        if (!m_pSet->IsOpen()) {
            Profile profile = ProgramProfile();
            const QString entry = profile.GetString(QStringLiteral("FilterCriterion"), FilterKindEntry(*m_kind),
                                                    FilterNoEntry(*m_kind));
            const bool stored = !profile.GetString(QStringLiteral("FilterCriterion"), entry, QString()).isEmpty();
            if (!CStammDatenFunktionen::OpenWithStoredCriteria(m_pSet, QStringLiteral("[ID]")))
                return;
            if (stored && writable && m_pSet->m_strFilter.isEmpty())
                for (const char* column : {"SelectionTemp", "SelectionTemp_2"})
                    CCommonFunctions::SetBoolFieldInFilteredRecords(true, *m_pSet, QString::fromLatin1(column), false);
        }
        SetUpFields();
        if (m_pSet->GetRecordCount() > 0) {
            m_pSet->MoveFirst();
            m_bookmark = m_pSet->GetBookmark();
        }
        m_strCount = QString::number(m_pSet->GetRecordCount());
        RefreshFilterLines();
        m_bInitialised = true;
        ShowRecord();
        SetModified(false, false);
        if (QWidget* key = GetDlgItem(IDC_KEY))
            key->setFocus();
    });
}

void CDefTermsFormBase::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate && m_kind) {
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(QString::fromLatin1(m_kind->caption));
        if (CWorkspace* app = CWorkspace::Get())
            app->SetDefTermsKind(m_kind->kind);
    }
    CFormView::OnActivateView(activate, activated, deactivated);
}

void CDefTermsFormBase::RefreshFilterLines()
{
    if (!m_pSet)
        return;
    m_strFilterText = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
    m_strSortText = CStammDatenFunktionen::SortDescription(m_pSet);
}

// --- display ---

void CDefTermsFormBase::ShowRecord()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF() || !ReadAsStored(*m_pSet))
        return;
    Guarded([&] {
        m_strShortInfo = m_strCount + u'|' + QString::number(m_pSet->GetAbsolutePosition() + 1);
        m_strKey = m_pSet->GetFieldValue(QString::fromLatin1(m_kind->keyColumn)).ToText();
        LoadFields(*m_pSet);
        m_bSelection = m_pSet->GetFieldValue(QStringLiteral("Selection")).ToBool();
        UpdateData(false);
        update();
    });
}

void CDefTermsFormBase::DoDataExchange(CDataExchange* pDX)
{
    // The filter line on yellow while a filter is in force, the sort line white on blue.
    if (!pDX->m_bSaveAndValidate && m_pFilterInfo) {
        m_pShortInfo->setText(m_strShortInfo);
        m_pFilterInfo->setText(m_strFilterText);
        m_pSortInfo->setText(m_strSortText);
        QPalette p = m_pFilterInfo->palette();
        p.setColor(QPalette::Window, m_strFilterText == QLatin1String("no filter")
                                         ? palette().color(QPalette::Button) : QColor(255, 255, 0));
        m_pFilterInfo->setPalette(p);
        p = m_pSortInfo->palette();
        p.setColor(QPalette::Window, QColor(0, 0, 255));
        p.setColor(QPalette::WindowText, Qt::white);
        m_pSortInfo->setPalette(p);
    }
}

void CDefTermsFormBase::paintEvent(QPaintEvent* event)
{
    CFormView::paintEvent(event);
}

void CDefTermsFormBase::SetModified(bool changed, bool keyChanged)
{
    m_bKeyChanged = keyChanged;
    m_bModified = keyChanged ? true : changed;
    CFormView::SetModified(m_bModified);
    OnModifiedChanged();
}

void CDefTermsFormBase::OnControlEdited(int id)
{
    OnFieldEdited(id);
}

void CDefTermsFormBase::OnFieldEdited(int id)
{
    if (id == IDC_KEY)
        SetModified(true, true);
    else if (id == IDC_SELECTION)
        SetModified(true, false);
    else
        SetModified(true, m_bKeyChanged);
}

// --- hints ---

void CDefTermsFormBase::FillHint(CZelle& hint) const
{
    hint.m_nSeventh = m_kind ? m_kind->kind : -1;
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    hint.m_pRecordsetClass = m_pSet->ClassName();
    hint.m_strFilter = m_pSet->m_strFilter;
    hint.m_strSort = m_pSet->m_strSort;
    if (m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    hint.m_varBookmark = m_pSet->GetBookmark();
    hint.m_nRecordID = m_pSet->GetFieldValue(QStringLiteral("ID")).ToLong();
    hint.m_strTextOne = m_pSet->GetFieldValue(QString::fromLatin1(m_kind->keyColumn)).ToText();
}

void CDefTermsFormBase::SendHint(int code, int32_t distance, CZelle& hint)
{
    FillHint(hint);
    if (distance == 1)
        hint.m_nCode = 40;
    else if (distance == -1)
        hint.m_nCode = 38;
    else if (distance == nav::kLast)
        hint.m_nCode = 35;
    else if (distance == nav::kFirst)
        hint.m_nCode = 36;
    else if (distance > 0)
        hint.m_nCode = 34;
    else if (distance < 0)
        hint.m_nCode = 33;
    if (m_pDoc)
        m_pDoc->UpdateAllViews(this, code, &hint);
}

void CDefTermsFormBase::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !AcceptsSender(sender) || !pHint->m_pRecordsetClass)
        return;
    if (hint == CH_DEL || hint == CH_COPY || hint == CH_KEY)
        OnParentChanged(pHint->m_pRecordsetClass);
    if (!pHint->IsRecordsetClass(m_pSet->ClassName()) || m_bModified)
        return;
    switch (hint) {
    case CH_EDIT_ONE: case CH_EDIT_MANY: case CH_FILTER: case CH_SORT: case CH_MOVE:
    case CH_DEL: case CH_COPY: case CH_KEY:
        break;
    default:
        return;
    }
    Guarded([&] {
        RefreshFilterLines();
        m_strCount = QString::number(m_pSet->GetRecordCount());
        if (m_pSet->GetRecordCount() == 0)
            return;
        if (pHint->m_nRecordID < 0 || !FindRecordById(*m_pSet, pHint->m_nRecordID, false))
            if (m_pSet->IsBOF() || m_pSet->IsEOF())
                m_pSet->MoveFirst();
        m_bookmark = m_pSet->GetBookmark();
        ShowRecord();
    });
}

// --- moves and search ---

void CDefTermsFormBase::MoveBy(int32_t n)
{
    if (!m_pSet || !m_pDoc)
        return;
    Guarded([&] {
        if (!MoveRecordsetBy(n, *m_pDoc, *m_pSet, m_bookmark))
            return;
        ShowRecord();
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(QString::fromLatin1(m_kind->caption) + m_strKey);
        CZelle hint;
        SendHint(CH_MOVE, n, hint);
    });
}

// --- save, undo, new, copy ---

bool CDefTermsFormBase::OnSave()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return false;
    bool saved = false;
    Guarded([&] {
        const QString keyColumn = QString::fromLatin1(m_kind->keyColumn);
        const QString stored = m_pSet->GetFieldValue(keyColumn).ToText();
        const QString typed = LineEdit(IDC_KEY) ? LineEdit(IDC_KEY)->text() : m_strKey;
        // The default key is compared with the text as typed, blanks included.
        if (IsKeySavedUnchanged(*m_kind, stored) && typed != stored) {
            ui::Message(QStringLiteral("The default code must not be changed."));
            return;
        }
        if (!UpdateData(true))
            return;
        // Another record with the key (compared as stored, trimmed).
        m_strKey = m_strKey.trimmed();
        {
            auto other = schema::CreateRecordset(m_kind->setClass);
            other->Open();
            const int32_t id = m_pSet->GetFieldValue(QStringLiteral("ID")).ToLong();
            const bool found = other->FindFirst(Bracketed(m_kind->keyColumn) + u'=' + dao::QuoteText(m_strKey));
            const bool duplicate = found && other->GetFieldValue(QStringLiteral("ID")).ToLong() != id;
            other->Close();
            if (duplicate) {
                TellDuplicate();
                return;
            }
        }
        if (!m_pSet->CanUpdate()) {
            ui::Message(QStringLiteral("Error 143408: In the moment it is impossible to save the data."));
            return;
        }
        m_bookmark = m_pSet->GetBookmark();
        m_pSet->Edit();
        try {
            m_pSet->SetFieldValue(keyColumn, m_strKey);
            StoreFields(*m_pSet);
            m_pSet->SetFieldValue(QStringLiteral("Selection"), m_bSelection);
            m_pSet->Update();
        } catch (const dao::Error& e) {
            if (m_pSet->GetEditMode() != 0)
                m_pSet->CancelUpdate();
            ui::Message(e.Description());
            return;
        }
        const bool keyChanged = m_bKeyChanged;
        SetModified(false, false);
        UpdateData(false);
        CZelle hint;
        FillHint(hint);
        m_pDoc->UpdateAllViews(this, keyChanged ? CH_KEY : CH_EDIT_ONE, &hint);
        saved = true;
    });
    return saved;
}

void CDefTermsFormBase::OnUndo()
{
    SetModified(false, false);
    ShowRecord();
}

bool CDefTermsFormBase::InitDefTermsRecord(int mode, bool notify)
{
    if (mode != 2 && mode != 3)
        return false;
    bool made = false;
    Guarded([&] {
        const QString keyColumn = QString::fromLatin1(m_kind->keyColumn);
        auto second = schema::CreateRecordset(m_kind->setClass);
        QString seed = mode == 3 ? NewKeySeed() : CopyKeySeed();
        if (const int size = ColumnSize(m_kind->keyColumn); size > 0)
            seed = seed.left(size);
        const QString key = CRechenFunktionen::NextFreeKey(*second, Bracketed(m_kind->keyColumn), seed, 0, true, false);
        if (key == kError)
            return;
        const bool copy = mode == 2 && !m_pSet->IsBOF() && !m_pSet->IsEOF();
        std::unique_ptr<dao::Recordset> source;
        if (copy) {
            // The source record as stored, read apart from the set that adds the copy.
            source = schema::CreateRecordset(m_kind->setClass);
            source->m_strFilter = QStringLiteral("[ID]=") + QString::number(m_pSet->GetFieldValue(QStringLiteral("ID")).ToLong());
            source->Open();
        }
        // A new record of the extended views takes the temporary marks of the shown one.
        std::vector<std::pair<QString, dao::Value>> marks;
        if (mode == 3 && m_kind->extended && !m_pSet->IsBOF() && !m_pSet->IsEOF())
            for (const char* name : {"SelectionTemp", "SelectionTemp_2"}) {
                const QString column = QString::fromLatin1(name);
                marks.emplace_back(column, m_pSet->GetFieldValue(column));
            }
        m_pSet->AddNew();
        m_pSet->SetFieldValue(keyColumn, key);
        for (const auto& [column, value] : marks)
            m_pSet->SetFieldValue(column, value);
        if (copy && !source->IsEOF())
            CopyFields(*source, *m_pSet);
        m_pSet->Update();
        if (source)
            source->Close();
        m_pSet->Requery();
        m_strCount = QString::number(m_pSet->GetRecordCount());
        if (!m_pSet->FindFirst(Bracketed(m_kind->keyColumn) + u'=' + dao::QuoteText(key))) {
            ui::Message(m_kind->extended ? QStringLiteral("Error 589173: correct record cannot be found")
                                         : QStringLiteral("correct record cannot be found"));
            if (m_pSet->GetRecordCount() > 0)
                m_pSet->MoveFirst();
            return;
        }
        m_bookmark = m_pSet->GetBookmark();
        ShowRecord();
        if (notify) {
            CZelle hint;
            FillHint(hint);
            m_pDoc->UpdateAllViews(this, CH_COPY, &hint);
        }
        made = true;
    });
    return made;
}

void CDefTermsFormBase::RefreshKeeping(int32_t id)
{
    m_pSet->Requery();
    m_strCount = QString::number(m_pSet->GetRecordCount());
    if (m_pSet->GetRecordCount() == 0)
        return;
    if (id < 0 || !FindRecordById(*m_pSet, id, false))
        m_pSet->MoveFirst();
    m_bookmark = m_pSet->GetBookmark();
    RefreshFilterLines();
    ShowRecord();
}

// --- delete and replace ---

void CDefTermsFormBase::OnDelete()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    Guarded([&] {
        if (m_pSet->IsBOF() || m_pSet->IsEOF()) {
            ui::Message(QStringLiteral("There is no record to be deleted."));
            return;
        }
        const QString term = m_pSet->GetFieldValue(QString::fromLatin1(m_kind->keyColumn)).ToText();
        if (!MayDeleteTerm(*m_kind, term))
            return;
        if (!CCommonFunctions::DeleteCurrentRecord(*m_pSet, m_bookmark, false,
                                                   QString::fromLatin1(m_kind->deleteHelp)))
            return;
        m_strCount = QString::number(m_pSet->GetRecordCount());
        ShowRecord();
        CZelle hint;
        FillHint(hint);
        m_pDoc->UpdateAllViews(this, CH_DEL, &hint);
    });
}

void CDefTermsFormBase::OnReplaceTerm()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    const QString keyField = Bracketed(m_kind->keyColumn);
    QString oldTerm = m_pSet->GetFieldValue(QString::fromLatin1(m_kind->keyColumn)).ToText();
    if (IsDefaultKey(*m_kind, oldTerm)) {
        ui::Message(QStringLiteral("The default code must not be changed."));
        return;
    }
    // The replacement in the other tables, the test of the new term and the deletion of
    // the old record are one transaction: a refusal or a failure leaves all as it was.
    dao::Database db;
    try {
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    bool done = false;
    try {
        QString newTerm = oldTerm;
        if (!CRecordCodes::ReplaceCodeInAllRecords(m_kind->replaceCode, oldTerm, newTerm, false)) {
            db.Rollback();
            return;
        }
        auto check = schema::CreateRecordset(m_kind->setClass);
        check->Open();
        const bool newExists = check->FindFirst(keyField + u'=' + dao::QuoteText(newTerm));
        check->Close();
        if (IsDefaultKey(*m_kind, oldTerm)) {
            ui::Message(QStringLiteral("The default code must not be changed."));
        } else if (!newExists) {
            ui::Message(QStringLiteral("Error 835122: something wrong"));
        } else if (!m_pSet->FindFirst(keyField + u'=' + dao::QuoteText(oldTerm))) {
            ui::Message(m_kind->extended ? QStringLiteral("Error 835123") : QStringLiteral("Error 835121"));
        } else if (CCommonFunctions::DeleteCurrentRecord(*m_pSet, m_bookmark, false, QString())) {
            done = true;
        }
        if (done)
            db.CommitTrans();
        else
            db.Rollback();
        m_pSet->Requery();
        m_strCount = QString::number(m_pSet->GetRecordCount());
        if (!m_pSet->FindFirst(keyField + u'=' + dao::QuoteText(done ? newTerm : oldTerm))
            && m_pSet->GetRecordCount() > 0)
            m_pSet->MoveFirst();
        if (m_pSet->GetRecordCount() > 0)
            m_bookmark = m_pSet->GetBookmark();
    } catch (const dao::Error& e) {
        db.Rollback();
        ui::Message(e.Description());
        try {
            m_pSet->Requery();
        } catch (const dao::Error&) {
        }
        return;
    }
    ShowRecord();
    if (!done)
        return;
    CZelle hint;
    FillHint(hint);
    m_pDoc->UpdateAllViews(this, CH_DEL, &hint);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

// --- filters and sort ---

void CDefTermsFormBase::StoreFilterState(const QString& entry, const QString& expression)
{
    Profile p = ProgramProfile();
    p.WriteString(QStringLiteral("FilterCriterion"), FilterKindEntry(*m_kind), entry);
    p.WriteString(QStringLiteral("FilterCriterion"), entry, expression);
}

bool CDefTermsFormBase::ApplyFilter(const QString& filter)
{
    if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, filter, m_pSet, this, &m_strCount, &m_bookmark))
        return false;
    RefreshFilterLines();
    ShowRecord();
    return true;
}

void CDefTermsFormBase::OnNoFilter()
{
    Guarded([&] {
        CCommonFunctions::SetBoolFieldInFilteredRecords(true, *m_pSet, QStringLiteral("SelectionTemp"), false);
        CCommonFunctions::SetBoolFieldInFilteredRecords(true, *m_pSet, QStringLiteral("SelectionTemp_2"), false);
        StoreFilterState(FilterNoEntry(*m_kind), QString());
        const bool applied = ApplyFilter(QString());
        RefreshFilterLines();
        ShowRecord();
        // The extended form goes on at the first record, and its list with it.
        if (applied && m_kind->extended && m_pSet->GetRecordCount() > 0)
            MoveBy(nav::kFirst);
    });
}

void CDefTermsFormBase::OnExtendedFilter()
{
    Guarded([&] {
        QString t1, c1, t2, c2, connector;
        if (!CStammDatenFunktionen::ExtendedFilter(this, m_pSet, t1, c1, t2, c2, connector))
            return;
        ui::WaitCursor wait;
        const QString filter = CombineConditions(t1, c1, t2, c2, connector);
        // A condition that yields nothing is no filter, and is never stored.
        if (filter == kError || filter.isEmpty()) {
            OnNoFilter();
            return;
        }
        if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, filter, m_pSet, this, &m_strCount, &m_bookmark)
            && m_pSet->m_strFilter == filter)
            StoreFilterState(FilterExtendedEntry(*m_kind), filter);
        RefreshFilterLines();
        ShowRecord();
    });
}

QString CDefTermsFormBase::CombineConditions(const QString&, const QString& c1, const QString&,
                                             const QString& c2, const QString& connector)
{
    return CCommonFunctions::CombineFilterCriteria(c1, c2, connector);
}

// --- the command table ---

void CDefTermsFormBase::EnableWhenClean(std::initializer_list<int> ids)
{
    for (int id : ids)
        OnUpdateCommand(id, [this](CCmdUI& ui) { ui.Enable(!m_bModified && m_pSet && m_pSet->IsOpen()); });
}

void CDefTermsFormBase::AfterBulkEdit(int hint)
{
    const int32_t id = !m_pSet->IsBOF() && !m_pSet->IsEOF() ? m_pSet->GetFieldValue(QStringLiteral("ID")).ToLong() : -1;
    RefreshKeeping(id);
    CZelle z;
    FillHint(z);
    m_pDoc->UpdateAllViews(this, hint, &z);
}

void CDefTermsFormBase::RegisterCommonCommands()
{
    auto cmd = [this](int id, std::function<void()> f) {
        OnCommand(id, [this, f = std::move(f)] {
            if (m_pSet && m_pSet->IsOpen())
                Guarded(f);
        });
    };
    cmd(nav::ID_RECORD_FIRST, [this] { MoveBy(nav::kFirst); });
    cmd(nav::ID_RECORD_LAST, [this] { MoveBy(nav::kLast); });
    cmd(nav::ID_RECORD_NEXT, [this] { MoveBy(1); });
    cmd(nav::ID_RECORD_PREV, [this] { MoveBy(-1); });
    cmd(ID_DOWN, [this] { MoveBy(1); });
    cmd(ID_UP, [this] { MoveBy(-1); });
    cmd(ID_PAGE_DOWN, [this] { MoveBy(20); });
    cmd(ID_PAGE_UP, [this] { MoveBy(-20); });
    auto neighbour = [this](bool forward) {
        return [this, forward](CCmdUI& ui) {
            bool on = !m_bModified && m_pSet && m_pSet->IsOpen() && !m_pSet->IsBOF() && !m_pSet->IsEOF();
            if (on) {
                const long pos = m_pSet->GetAbsolutePosition();
                on = forward ? pos + 1 < m_pSet->GetRecordCount() : pos > 0;
            }
            ui.Enable(on);
        };
    };
    for (int id : {int(nav::ID_RECORD_FIRST), int(nav::ID_RECORD_PREV), int(ID_UP)})
        OnUpdateCommand(id, neighbour(false));
    for (int id : {int(nav::ID_RECORD_NEXT), int(nav::ID_RECORD_LAST), int(ID_DOWN)})
        OnUpdateCommand(id, neighbour(true));
    cmd(nav::ID_JUMP, [this] {
        if (JumpToDistantRecord(true, *m_pDoc, this, *m_pSet, m_bookmark))
            ShowRecord();
    });
    cmd(nav::ID_JUMP_REPEAT, [this] {
        if (JumpToDistantRecord(false, *m_pDoc, this, *m_pSet, m_bookmark))
            ShowRecord();
    });
    cmd(ID_NEW, [this] { InitDefTermsRecord(3, true); });
    cmd(ID_COPY, [this] { InitDefTermsRecord(2, true); });
    cmd(ID_DELETE, [this] { OnDelete(); });
    cmd(ID_DELETE_UNUSED, [this] { OnDeleteUnusedRecords(); });
    cmd(ID_SAVE, [this] { OnSave(); });
    cmd(ID_UNDO, [this] { OnUndo(); });
    OnUpdateCommand(ID_SAVE, [this](CCmdUI& ui) { ui.Enable(m_bModified); });
    OnUpdateCommand(ID_UNDO, [this](CCmdUI& ui) { ui.Enable(m_bModified); });
    cmd(ID_TOGGLE, [this] {
        const bool on = m_pSet->GetFieldValue(QStringLiteral("Selection")).ToBool();
        m_pSet->Edit();
        m_pSet->SetFieldValue(QStringLiteral("Selection"), !on);
        m_pSet->Update();
        ShowRecord();
        CZelle hint;
        FillHint(hint);
        m_pDoc->UpdateAllViews(this, CH_EDIT_ONE, &hint);
    });
    for (bool value : {true, false})
        cmd(value ? ID_SELECT : ID_DESELECT, [this, value] {
            CStammDatenFunktionen::SetFlagInFilter(value, m_pSet, QStringLiteral("Selection"), true, this);
            RefreshFilterLines();
            ShowRecord();
            CZelle hint;
            FillHint(hint);
            m_pDoc->UpdateAllViews(this, CH_FILTER, &hint);
        });
    cmd(ID_RANDOM, [this] {
        auto second = CStammDatenFunktionen::CreateParallelRecordset(*m_pSet);
        if (!second || !CCommonFunctions::RandomSelection(*m_pSet, *second))
            return;
        AfterBulkEdit(CH_EDIT_MANY);
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    });
    cmd(ID_SET_FIELD_ENTRIES, [this] {
        CStammDatenFunktionen::SetFieldEntries(m_pSet, this);
        AfterBulkEdit(CH_EDIT_MANY);
    });
    cmd(ID_COPY_CONTENTS, [this] {
        const bool ok = CopyFieldContents(this, m_pSet, false);
        AfterBulkEdit(CH_EDIT_ONE);
        if (ok && !m_kind->extended)
            ui::Message(QStringLiteral("Done"));
    });
    cmd(ID_CONSECUTIVE, [this] {
        if (!CStammDatenFunktionen::SetConsecutiveNumbers(m_pSet, false, this))
            return;
        AfterBulkEdit(CH_EDIT_MANY);
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    });
    cmd(ID_TRIM, [this] {
        if (CStammDatenFunktionen::TrimFieldEntries(m_pSet, this))
            AfterBulkEdit(CH_EDIT_MANY);
    });
    cmd(ID_REPLACE_CHARS, [this] {
        const int32_t id = !m_pSet->IsBOF() && !m_pSet->IsEOF() ? m_pSet->GetFieldValue(QStringLiteral("ID")).ToLong() : -1;
        if (!CStammDatenFunktionen::ReplaceCharacters(m_pSet, this))
            return;
        m_pSet->Requery();
        if (m_pSet->GetRecordCount() == 0) {
            // The filter no longer holds the record: without it, back on the record.
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            if (id < 0 || !FindRecordById(*m_pSet, id, false))
                ui::Message(QStringLiteral("Error 687359: Something wrong."), ui::Buttons::Ok, ui::Icon::Error);
            StoreFilterState(FilterNoEntry(*m_kind), QString());
        }
        AfterBulkEdit(CH_EDIT_MANY);
    });
    cmd(ID_REPLACE_TERM, [this] { OnReplaceTerm(); });
    cmd(ID_LIST_FIELDS, [this] { ListSelectedFields(*m_pSet, *m_pResultTableau, m_pDoc, this); });
    cmd(ID_MISSING, [this] { ListMissingEntries(this, m_pDoc, m_pSet); });
    cmd(ID_LIST_LENGTH, [this] { ListLengthOfFieldEntries(m_pSet, m_pDoc, this); });
    cmd(ID_FILE_FOR_FILTER, [this] { CreateFileForFilter(this, m_pDoc, m_pSet); });
    cmd(ID_IMPORT_CSV, [this] { OnImportCsvFile(); });
    cmd(ID_SORT, [this] {
        const QString order = CStammDatenFunktionen::SortRecords(m_pSet);
        if (order == kError)
            return;
        ui::WaitCursor wait;
        if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_SORT, order, m_pSet, this, &m_strCount, &m_bookmark)) {
            RefreshFilterLines();
            ShowRecord();
        }
    });
    cmd(ID_NO_FILTER, [this] { OnNoFilter(); });
    cmd(ID_STANDARD_FILTER, [this] {
        CStammDatenFunktionen::StandardFilterCommand(m_pSet, [this](const QString& expression) {
            if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, expression, m_pSet, this, &m_strCount,
                                                              &m_bookmark)
                || m_pSet->m_strFilter != expression)
                return false;
            StoreFilterState(FilterStandardEntry(*m_kind), expression);
            RefreshFilterLines();
            m_strFilterText = CStammDatenFunktionen::FilterDescription(m_pSet, 2);
            ShowRecord();
            return true;
        });
    });
    cmd(ID_EXTENDED_FILTER, [this] { OnExtendedFilter(); });
    for (int mode : {0, 1, 2})
        cmd(mode == 0 ? ID_SEARCH : mode == 1 ? ID_SEARCH_NEXT : ID_SEARCH_PREV, [this, mode] {
            const long before = m_pSet->GetAbsolutePosition();
            if (!CStammDatenFunktionen::SearchRecord(mode, m_pSet, &m_bookmark, this))
                return;
            ShowRecord();
            CZelle hint;
            hint.m_nCode = kKeyCodeMoveByDistance;
            hint.m_nCount = int32_t(m_pSet->GetAbsolutePosition() - before);
            SendHint(CH_MOVE, 0, hint);
        });
    OnCommand(ID_CLOSE, [this] {
        if (CWorkspace* app = CWorkspace::Get(); app && app->MainFrame())
            app->MainFrame()->CloseViewOfClass(QString::fromLatin1(ClassName()));
    });
    // Ctrl+Q of the plain view: the list beside it becomes the frame's view.
    if (m_kind && !m_kind->extended)
        OnCommand(ID_SWITCH_VIEW, [this] {
            CMDIChildWnd* frame = GetParentFrame();
            if (!frame || !m_pDoc)
                return;
            for (CView* v : m_pDoc->GetViews())
                if (v != this && v->GetParentFrame() == frame) {
                    frame->SetActiveView(v, true);
                    return;
                }
        });
    EnableWhenClean({nav::ID_JUMP, nav::ID_JUMP_REPEAT, ID_NEW, ID_COPY, ID_DELETE, ID_DELETE_UNUSED,
                     ID_TOGGLE, ID_SELECT, ID_DESELECT, ID_RANDOM, ID_TRIM, ID_REPLACE_CHARS,
                     ID_LIST_FIELDS, ID_MISSING, ID_LIST_LENGTH, ID_IMPORT_CSV, ID_SEARCH,
                     ID_SEARCH_NEXT, ID_SEARCH_PREV, ID_CLOSE, ID_SET_FIELD_ENTRIES,
                     ID_COPY_CONTENTS, ID_CONSECUTIVE});
}
