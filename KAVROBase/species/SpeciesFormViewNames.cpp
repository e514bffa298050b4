// The species name's type-ahead from the work names, the six proposals, the keys that
// step through values (Ctrl+Down, Ctrl+Up, Down, Up), the double click that unlocks the
// key fields, and the checks when the focus leaves a field.
#include "SpeciesFormView.h"

#include "SpeciesTables.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/RecordListView.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "platform/Host.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include "listview/ListViewFunctions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace speciestables;

namespace {

bool PopupOpen(const QComboBox* c)
{
    return c && c->view() && c->view()->isVisible();
}

} // namespace

// --- the pick list ---

bool CSpeciesFormView::FindPickListName(const QString& text)
{
    if (!m_pPickList || !m_pPickList->IsOpen())
        return false;
    // The first name at or after the text, through the index of [SpeciesName].
    QString found;
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        dao::Recordset first(&db);
        first.Open(dao::dbOpenSnapshot,
                   "SELECT Min([SpeciesName]) FROM [WorkNames] WHERE [PicklistSpecies]=True AND [SpeciesName]>="
                       + dao::QuoteText(text));
        if (!first.IsEOF())
            found = first.GetFieldValue(0).ToText();
        first.Close();
    }
    if (found.isEmpty())
        return false;
    return m_pPickList->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(found));
}

void CSpeciesFormView::FillWorkNameProposals()
{
    for (QString& p : m_proposals)
        p.clear();
    CWorkNamesSet& list = *m_pPickList;
    if (list.IsBOF() || list.IsEOF())
        return;
    list.MovePrev();
    if (list.IsBOF()) {
        list.MoveFirst();
    } else {
        m_proposals[0] = list.m_SpeciesName;
        list.MoveNext();
    }
    for (int i = 1; i < 6; ++i) {
        list.MoveNext();
        if (list.IsEOF()) {
            list.MoveLast();
            break;
        }
        m_proposals[i] = list.m_SpeciesName;
    }
}

void CSpeciesFormView::OnSpeciesNameTyped()
{
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME));
    if (!edit)
        return;
    const QString old = m_strSpeciesName;
    const QString typed = edit->text();
    m_strSpeciesName = typed;
    if (typed.isEmpty() || typed == old.left(old.size() - 1) || !FindPickListName(typed)) {
        SetModified(true);
        return;
    }
    const QString name = m_pPickList->m_SpeciesName;
    const bool completes = m_bCaseSensitive ? name.startsWith(typed) : name.toUpper().startsWith(typed.toUpper());
    if (completes)
        m_strSpeciesName = name;
    FillWorkNameProposals();
    SetModified(true);
    m_bTyping = true;
    UpdateData(false);
    m_bTyping = false;
    if (completes)
        edit->setSelection(typed.size(), name.size() - typed.size());
    else
        edit->setCursorPosition(edit->text().size());
}

// --- Ctrl+Down and Ctrl+Up ---

void CSpeciesFormView::OnNextOrPreviousValue(bool next)
{
    QWidget* focus = focusWidget();
    const int id = focus ? ControlId(focus) : 0;
    if (id == IDC_PLOT_NUMBER && focus->isEnabled()) {
        UpdateData(true);
        CPlotsSet& plots = m_pDoc->m_PlotsSet;
        plots.m_strSort = QStringLiteral("[PlotNumber]");
        plots.m_strFilter.clear();
        if (plots.IsOpen())
            plots.Requery();
        else
            plots.Open();
        if (!plots.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber)))
            return;
        next ? plots.MoveNext() : plots.MovePrev();
        if (plots.IsEOF() || plots.IsBOF()) {
            next ? plots.MoveLast() : plots.MoveFirst();
            return;
        }
        m_strPlotNumber = plots.m_PlotNumber;
        m_bTyping = true;
        UpdateData(false);
        m_bTyping = false;
        SetModified(true);
        return;
    }
    if (id == IDC_SPECIES_NAME) {
        UpdateData(true);
        if (FindPickListName(m_strSpeciesName)) {
            next ? m_pPickList->MoveNext() : m_pPickList->MovePrev();
            if (m_pPickList->IsEOF())
                m_pPickList->MoveLast();
            if (m_pPickList->IsBOF())
                m_pPickList->MoveFirst();
        } else {
            if (m_pPickList->IsBOF() && m_pPickList->IsEOF())
                AddToPickList(m_strSpeciesName);
            next ? m_pPickList->MoveLast() : m_pPickList->MoveFirst();
        }
        if (m_pPickList->IsBOF() || m_pPickList->IsEOF())
            return;
        m_strSpeciesName = m_pPickList->m_SpeciesName;
        const dao::Bookmark here = m_pPickList->GetBookmark();
        FillWorkNameProposals();
        m_pPickList->SetBookmark(here);
        SetModified(true);
        m_bTyping = true;
        UpdateData(false);
        m_bTyping = false;
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(focus)) {
        bool served = false;
        for (int list : kKeyLists)
            served = served || list == id;
        if (!served)
            return;
        if (!PopupOpen(c)) {
            c->showPopup();
            return;
        }
        KitStepOpenList(next ? 1 : -1);
    }
}

// --- the drop-down lists for the kit ---

QComboBox* CSpeciesFormView::OpenTermList() const
{
    for (int id : kKeyLists)
        if (QComboBox* c = Combo(id); PopupOpen(c))
            return c;
    return nullptr;
}

bool CSpeciesFormView::KitListOpen() const
{
    return OpenTermList() != nullptr;
}

bool CSpeciesFormView::KitStepOpenList(int step)
{
    QComboBox* c = OpenTermList();
    if (!c)
        return false;
    const int index = std::clamp(c->currentIndex() + step, 0, c->count() - 1);
    c->setCurrentIndex(index);
    if (c->view())
        c->view()->setCurrentIndex(c->model()->index(index, 0));
    SetModified(true);
    return true;
}

void CSpeciesFormView::KitForwardRuleRan(bool available)
{
    auto* number = qobject_cast<QLineEdit*>(GetDlgItem(IDC_COLLECTION_NUMBER));
    Page()->EnableControl(IDC_SPECIMENS, !IsFormModified() && m_pSet && m_pSet->IsOpen() && !m_pSet->IsEOF() && number
                                             && !number->text().trimmed().isEmpty());
    (void)available;
}

int CSpeciesFormView::KitPageRows()
{
    int rows = 20;
    if (!m_pDoc)
        return rows;
    for (CView* v : m_pDoc->GetViews())
        if (v->inherits("CSpeciesListView"))
            if (auto* list = qobject_cast<CRecordListView*>(v)) {
                const int r = RestoreListViewPosition(list, list->m_list);
                rows = r < 0 ? 20 : r;
            }
    return rows;   // a list page of no rows moves no record
}

void CSpeciesFormView::KitAmendHint(kit::HintGroup group, int /*commandId*/, CZelle& hint)
{
    if (group == kit::kMoveGroup) {
        // The move tells the keys as the form shows them.
        hint.m_strPlotNumber = m_strPlotNumber;
        hint.m_strDate = m_strDate;
        hint.m_strSpeciesName = m_strSpeciesName;
    }
}

// --- leaving fields and the double click ---

bool CSpeciesFormView::OnKillFocus(int id)
{
    QWidget* w = GetDlgItem(id);
    if (id == IDC_PLOT_NUMBER && w && w->isEnabled()) {
        UpdateData(true);
        const QString stored = m_pSet && !m_pSet->IsEOF() && !m_pSet->IsBOF() ? m_pSet->m_PlotNumber : QString();
        if (!CStammDatenFunktionen::CheckPlotNumber(stored, m_strPlotNumber, w, true))
            return false;
        w->setEnabled(false);
    } else if (id == IDC_DATE && w) {
        w->setEnabled(false);
    } else if (id == IDC_SPECIES_NAME) {
        UpdateData(true);
        if (m_strFieldName.isEmpty() && m_strSpeciesName != QLatin1String("unknown")
            && m_strSpeciesName != QLatin1String("new")) {
            m_strFieldName = m_strSpeciesName;
            m_bTyping = true;
            UpdateData(false);
            m_bTyping = false;
            if (m_pDoc)
                m_pDoc->SetFlag(CKAVROBaseDoc::kSpeciesFieldName, true);
            SetModified(true);
        }
    } else {
        for (const auto& layer : kLayers)
            if (layer.control == id)
                UpdateCoverSum();
    }
    return true;
}

void CSpeciesFormView::OnDoubleClick(const QPoint& pagePoint)
{
    for (int id : {int(IDC_PLOT_NUMBER), int(IDC_DATE)}) {
        QWidget* w = GetDlgItem(id);
        if (w && w->geometry().contains(w->parentWidget()->mapFrom(Page(), pagePoint))) {
            w->setEnabled(true);
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
    for (int i = 0; i < 6; ++i) {
        QWidget* w = GetDlgItem(i == 0 ? IDC_PROPOSAL_A : IDC_PROPOSAL_B + i - 1);
        if (w && !m_proposals[i].isEmpty() && w->geometry().contains(w->parentWidget()->mapFrom(Page(), pagePoint))) {
            if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME))) {
                e->setText(m_proposals[i]);
                OnSpeciesNameTyped();
            }
            return;
        }
    }
}
