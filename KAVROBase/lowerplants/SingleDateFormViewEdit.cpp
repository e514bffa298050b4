// Record editing of the single-date form: save with its key and name rules, new and
// copied records (made in one transaction), undo, deletions, the numerical arrangement,
// the quick entry and type-ahead over the pick list, and the change handlers.
#include "SingleDateFormView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "views/LinkedRecords.h"
#include "views/RecordNavigation.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogOneSpinField.h"
#include "framework/DataExchange.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"
#include "views/KeyRecords.h"
#include "views/NumericOrder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <limits>

namespace {

QString Text(dao::Recordset& set, const char* column)
{
    return set.GetFieldValue(QString::fromLatin1(column)).ToText();
}

QString Quoted(const QString& text)
{
    return dao::QuoteText(text);
}

} // namespace

void CSingleDateFormView::SendHint(int code, CZelle& hint)
{
    if (!hint.m_pRecordsetClass)
        hint.m_pRecordsetClass = m_row.setClass;
    if (GetDocument())
        GetDocument()->UpdateAllViews(this, code, &hint);
}

void CSingleDateFormView::FillKeyHint(CZelle& hint)
{
    if (!m_pSet || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    hint.m_nRecordID = m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong();
    hint.m_strPlotNumber = Text(*m_pSet, "[PlotNumber]");
    hint.m_strDate = Text(*m_pSet, "[Date]");
    hint.m_strSpeciesName = Text(*m_pSet, "[SpeciesName]");
    hint.m_strCollectionNumber = Text(*m_pSet, "[CollectionNumber]");
    hint.m_strFurtherText = Text(*m_pSet, "[FieldName]");
    hint.m_varBookmark = m_varBookmark;
}

// --- work names ---

void CSingleDateFormView::RegisterName(const QString& name)
{
    kit::RegisterWorkName(name, m_row.pickFlag);
    m_pPickList->Requery();
}

bool CSingleDateFormView::EnsurePlaceholderWorkName()
{
    return kit::EnsureNewOnPickList(*m_pPickList, m_row.pickFlag, QString::fromLatin1(m_row.addPlaceholderError),
                                    QString::fromLatin1(m_row.editPlaceholderError),
                                    QString::fromLatin1(m_row.placeholderMissing) + "\nrecord not available.",
                                    GetDocument(), this);
}

// --- new and copies ---

bool CSingleDateFormView::RecordNewOrCopy(int mode, bool broadcast)
{
    if (!kit::AtRecord(*this))
        return false;
    if (!EnsurePlaceholderWorkName())
        return false;
    const QString table = QString::fromLatin1(m_row.table);
    // The copy is made and filled in one transaction: it is complete or absent.
    int32_t newId = -1;
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        std::unique_ptr<dao::Recordset> source = m_row.makeSet(), work = m_row.makeSet();
        source->m_strFilter = "[ID]=" + QString::number(m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong());
        db.BeginTrans();
        try {
            dao::Recordset src(&db), dst(&db);
            src.Open(dao::dbOpenDynaset, "SELECT * FROM " + table + " WHERE " + source->m_strFilter);
            if (src.IsEOF()) {
                db.Rollback();
                ui::Message(QString::fromLatin1(m_row.sourceMissing));
                return false;
            }
            dst.Open(dao::dbOpenDynaset, "SELECT * FROM " + table + " WHERE [ID]=0");
            dst.AddNew();
            for (int i = 0; i < src.GetFieldCount(); ++i) {
                const QString name = src.GetFieldInfo(i).name;
                if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
                    dst.SetFieldValue(u'[' + name + u']', src.GetFieldValue(i));
            }
            InitRecord(m_row, mode, m_strPlotNumber.trimmed(), QString(), dst, &src);
            dst.SetFieldValue(QStringLiteral("[SelectionTemp]"), dao::Value(true));
            dst.Update();
            dao::Recordset last(&db);
            last.Open(dao::dbOpenSnapshot, "SELECT Max([ID]) FROM " + table);
            newId = last.GetFieldValue(0).ToLong();
            last.Close();
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(QString::fromLatin1(m_row.updateError) + u'\n' + e.Description());
            return false;
        }
    }
    m_pSet->Requery();
    if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
        ui::Message(QString::fromLatin1(m_row.emptyAfterUpdate));
        return false;
    }
    const QString byId = "[ID]=" + QString::number(newId);
    if (!m_pSet->FindFirst(byId)) {
        // The filter hides the new record: it is widened by the new record's own mark, which
        // the copy already carries; the marks of the other records stay as they are.
        kit::WidenByMark(*m_pSet);
        if (!kit::RequeryAndFindMarked(*m_pSet, byId, m_row.emptyAfterWidening, m_row.newMissing))
            return false;
    }
    kit::ShowAfterChange(*this);
    if (broadcast) {
        CZelle hint;
        FillKeyHint(hint);
        SendHint(CH_COPY, hint);
    }
    kit::FocusAndSelect(GetDlgItem(IDC_SPECIES_NAME));
    return true;
}

// --- save and undo ---

bool CSingleDateFormView::OnSave()
{
    if (!kit::ReadyToSave(*this))
        return false;
    m_strSpeciesName = m_strSpeciesName.trimmed();
    if (m_strSpeciesName.isEmpty()) {
        ui::Message(QStringLiteral("The name must not be empty.\nPlease type or select a species name\n"
                                   "and retry to save the record."));
        return false;
    }
    m_strFieldName = m_strFieldName.trimmed();
    if (m_strFieldName.isEmpty()) {
        m_pSet->Edit();
        m_pSet->SetFieldValue(QStringLiteral("[FieldName]"), dao::Value(m_strSpeciesName));
        m_pSet->Update();
        m_strFieldName = m_strSpeciesName;
        if (auto* f = qobject_cast<QLineEdit*>(GetDlgItem(IDC_FIELD_NAME))) {
            const QSignalBlocker block(f);
            f->setText(m_strFieldName);
        }
    }
    const QString oldPlot = Text(*m_pSet, "[PlotNumber]"), oldDate = Text(*m_pSet, "[Date]"),
                  oldName = Text(*m_pSet, "[SpeciesName]");
    const int32_t id = m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong();
    // The plot is checked as typed; the doublet test takes the key as the fill will store it.
    const QString plot = m_strPlotNumber.trimmed(), date = m_strDate.trimmed();
    if (!CStammDatenFunktionen::CheckPlotNumber(oldPlot, m_strPlotNumber, GetDlgItem(IDC_PLOT_NUMBER), false)) {
        if (QWidget* p = GetDlgItem(IDC_PLOT_NUMBER)) {
            p->setEnabled(true);
            p->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    {
        std::unique_ptr<dao::Recordset> same = m_row.makeSet();
        same->m_strFilter =
            CStammDatenFunktionen::PlotDateCriterion(plot, date, m_strSpeciesName, QStringLiteral("[SpeciesName]"));
        same->Open();
        for (; !same->IsEOF(); same->MoveNext())
            if (same->GetFieldValue(QStringLiteral("[ID]")).ToLong() != id) {
                ui::Message(QStringLiteral("The key constellation (Plot number,Date,Species name) must be unique!\n"
                                           "This is not true in this special case.\n"
                                           "Please, edit the record and try again."));
                return false;
            }
    }
    if (m_pPickList->FindFirst("[SpeciesName]=" + Quoted(m_strSpeciesName))) {
        if (m_pPickList->m_SpeciesName != m_strSpeciesName) {
            ui::Message(QStringLiteral("Caution! The entered name and an already existing work name\n"
                                       "differ only in upper and lower letters. The existing name will be used."));
            m_strSpeciesName = m_pPickList->m_SpeciesName;
        }
    } else {
        RegisterName(m_strSpeciesName);
    }
    if (!kit::WriteCurrent(*m_pSet, "Error 592154: It is not possible to save the record in this moment.",
                           [this](dao::Recordset& set) { FillRecord(set, 1); }))
        return false;
    SetModified(false);
    if (!kit::FindById(*this, id, "Error 135485: Impossible case"))
        return false;
    ShowRecord();
    CZelle hint;
    FillKeyHint(hint);
    hint.m_strTextOne = oldName;
    const bool keyKept =
        hint.m_strPlotNumber == oldPlot && hint.m_strDate == oldDate && hint.m_strSpeciesName == oldName;
    SendHint(keyKept ? CH_EDIT_ONE : CH_KEY, hint);
    return true;
}

void CSingleDateFormView::OnUndo()
{
    SetModified(false);
    ShowRecord();
}

// --- deletions ---

void CSingleDateFormView::OnDelete()
{
    if (!m_pSet)
        return;
    CZelle hint;
    FillKeyHint(hint);
    if (!kit::DeleteCurrent(*this))
        return;
    hint.m_varBookmark = m_varBookmark;
    SendHint(CH_DEL, hint);
}

void CSingleDateFormView::OnDeleteAll()
{
    if (!m_pSet)
        return;
    const QString result = CCommonFunctions::DeleteAllShownRecords(*m_pSet, &m_varBookmark);
    if (result == QLatin1String("Cancel"))
        return;
    const QString stem = QString::fromLatin1(m_row.stem);
    if (result.isEmpty()) {
        m_pSet->m_strFilter.clear();
        m_pSet->Requery();
        if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
            m_pSet->AddNew();
            m_pSet->SetFieldValue(QStringLiteral("[PlotNumber]"), dao::Value(QStringLiteral("unspecified")));
            FillRecord(*m_pSet, 3);
            m_pSet->SetFieldValue(QStringLiteral("[FieldName]"), dao::Value(QStringLiteral("unspecified")));
            m_pSet->Update();
            m_pSet->Requery();
        }
        m_varBookmark = m_pSet->GetBookmark();
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    } else {
        m_strRecordCount = result;
    }
    ShowRecord();
    Profile profile;
    profile.WriteString("FilterCriterion", "Filter" + stem + "KindOf", "FilterNo" + stem);
    profile.WriteString("FilterCriterion", "FilterNo" + stem, QString());
    KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    CZelle hint;
    FillKeyHint(hint);
    SendHint(CH_DEL, hint);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Delete all records"));
}

// --- numerical arrangement ---

void CSingleDateFormView::ArrangeNumerically()
{
    if (!m_pSet)
        return;
    const QString stem = QString::fromLatin1(m_row.stem);
    CDialogOneSpinField dlg;
    dlg.m_strCaption = QStringLiteral("Arrange plots in numerical order");
    dlg.m_strLabelOne = QStringLiteral("character(s) will be cut");
    dlg.m_strLabelTwo = QStringLiteral("offset");
    dlg.m_strInfo = QStringLiteral(
        "The function will interpret the plot number in the following way\n"
        "- the first characters will be cut (how many you can determine)\n"
        "- the rest of the text will be converted from text into numeric format\n"
        "  (zero if this is not possible) if necessary with decimal digits.\n"
        "- the result will be put in the field [NumericOrder]\n"
        "For example: A12345.1 -> offset+12345.1\n"
        "The current filter expression will be considered.\n"
        "Therefore you can establish number circles.");
    dlg.m_strSample = m_pPlots && !m_pPlots->IsEOF() ? m_pPlots->m_PlotNumber : QString();
    dlg.m_strSection = "ArrangeNumOrder" + stem;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const int cut = dlg.m_nFieldOne;
    const double offset = dlg.m_nFieldTwo;
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        dao::Recordset work(&db);
        const QString where = m_pSet->m_strFilter.isEmpty() ? QString() : " WHERE " + m_pSet->m_strFilter;
        work.Open(dao::dbOpenDynaset, "SELECT [ID],[PlotNumber],[NumericOrder] FROM " + QString::fromLatin1(m_row.table)
                                          + where);
        if (work.IsBOF() && work.IsEOF()) {
            ui::Message(QStringLiteral("Error 477113: No record"));
            return;
        }
        db.BeginTrans();
        try {
            for (; !work.IsEOF(); work.MoveNext()) {
                QString plot = work.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
                if (plot.size() > cut)
                    plot = plot.mid(cut);
                work.Edit();
                work.SetFieldValue(QStringLiteral("[NumericOrder]"),
                                   dao::Value(CRechenFunktionen::ParseNumberSkippingPrefix(plot) + offset));
                work.Update();
            }
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(e.Description());
            return;
        }
    }
    Profile profile;
    kit::StoreNumericSort(profile, "Sort" + QString::fromLatin1(m_row.setClass), QString::fromLatin1(m_row.table));
    m_kit.ApplySort(QStringLiteral("[NumericOrder]"));
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Numerical order"));
}

// --- quick entry, type-ahead and suggestions ---

void CSingleDateFormView::FillSuggestions()
{
    for (QString& s : m_suggestions)
        s.clear();
    if (!m_pPickList || (m_pPickList->IsBOF() && m_pPickList->IsEOF()))
        return;
    const dao::Bookmark here = m_pPickList->IsEOF() || m_pPickList->IsBOF() ? 0 : m_pPickList->GetBookmark();
    const bool on = !m_pPickList->IsEOF() && !m_pPickList->IsBOF();
    for (int i = 0; i < 6 && on; ++i) {
        m_pPickList->MoveNext();
        if (m_pPickList->IsEOF())
            break;
        m_suggestions[i] = m_pPickList->m_SpeciesName;
    }
    if (on)
        m_pPickList->SetBookmark(here);
    for (int i = 0; i < 6; ++i)
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_SUGGESTION + i)))
            l->setText(m_suggestions[i]);
}

void CSingleDateFormView::OnQuickEntry()
{
    auto* entry = qobject_cast<QLineEdit*>(GetDlgItem(IDC_QUICK_ENTRY));
    if (!entry || !m_pPickList)
        return;
    QString p[4];
    CStammDatenFunktionen::SplitNameIntoWordParts(entry->text(), p[0], p[1], p[2], p[3]);
    const int parts = p[1].isEmpty() ? 1 : p[2].isEmpty() ? 2 : p[3].isEmpty() ? 3 : 4;
    QString name;
    if (m_row.quickEntryByLevels) {
        QString found[3];
        bool ok = m_pPickList->FindFirst("[Part_1]>=" + Quoted(p[0]));
        for (int level = 2; ok && level <= parts; ++level) {
            found[level - 2] = m_pPickList->GetFieldValue(QStringLiteral("[Part_%1]").arg(level - 1)).ToText();
            QString head;
            for (int k = 1; k < level; ++k)
                head += QStringLiteral("[Part_%1]=").arg(k)
                        + Quoted(level == 2 ? found[0] : m_pPickList->GetFieldValue(QStringLiteral("[Part_%1]").arg(k)).ToText())
                        + " AND ";
            const QString column = QStringLiteral("[Part_%1]").arg(level);
            if (!m_pPickList->FindFirst(head + column + ">=" + Quoted(p[level - 1]))) {
                QString back = head;
                if (level == 2)
                    back = "[Part_1]=" + Quoted(p[0]) + " AND ";
                ok = m_pPickList->FindFirst(back + column + "<=" + Quoted(p[level - 1]));
            }
        }
        if (ok)
            name = m_pPickList->m_SpeciesName;
    } else {
        QString criterion = "[Part_1]>=" + Quoted(p[0]);
        for (int k = 1; k < parts; ++k)
            criterion += QStringLiteral(" AND [Part_%1]>=").arg(k + 1) + Quoted(p[k]);
        if (m_pPickList->FindFirst(criterion))
            name = m_pPickList->m_SpeciesName;
    }
    FillSuggestions();
    m_strSpeciesName = name;
    if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME))) {
        const QSignalBlocker block(e);
        e->setText(name);
    }
    SetModified(true);
}

void CSingleDateFormView::OnSpeciesNameTyped()
{
    auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME));
    if (!e)
        return;
    const QString text = e->text();
    // Only the pick list moves; the suggestions stay until the next quick entry.
    if (!text.isEmpty() && text != m_strPreviousName.left(m_strPreviousName.size() - 1))
        m_pPickList->FindFirst("[SpeciesName]>=" + Quoted(text));
    m_strPreviousName = text;
    SetModified(true);
}

void CSingleDateFormView::OnNextOrPreviousValue(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    const int id = focus && isAncestorOf(focus) ? ControlId(focus) : 0;
    auto* e = qobject_cast<QLineEdit*>(focus);
    if (!e)
        return;
    if (id == IDC_PLOT_NUMBER) {
        m_pPlots->m_strFilter.clear();
        m_pPlots->m_strSort = QStringLiteral("[PlotNumber]");
        m_pPlots->Requery();
        if (!m_pPlots->FindFirst("[PlotNumber]=" + Quoted(e->text())))
            return;
        next ? m_pPlots->MoveNext() : m_pPlots->MovePrev();
        if (m_pPlots->IsEOF() || m_pPlots->IsBOF()) {
            next ? m_pPlots->MoveLast() : m_pPlots->MoveFirst();
            return;
        }
        e->setText(m_pPlots->m_PlotNumber);
        SetModified(true);
    } else if (id == IDC_SPECIES_NAME) {
        if (m_pPickList->FindFirst("[SpeciesName]=" + Quoted(e->text()))) {
            next ? m_pPickList->MoveNext() : m_pPickList->MovePrev();
            if (m_pPickList->IsEOF() || m_pPickList->IsBOF())
                next ? m_pPickList->MoveLast() : m_pPickList->MoveFirst();
        } else {
            if (m_pPickList->IsBOF() && m_pPickList->IsEOF() && !e->text().trimmed().isEmpty())
                RegisterName(e->text().trimmed());
            next ? m_pPickList->MoveLast() : m_pPickList->MoveFirst();
        }
        if (m_pPickList->IsEOF() || m_pPickList->IsBOF())
            return;
        const QString name = m_pPickList->m_SpeciesName;
        FillSuggestions();
        e->setText(name);
        m_strPreviousName = name;
        SetModified(true);
    }
}

// --- change handlers ---

void CSingleDateFormView::OnControlEdited(int id)
{
    if (!m_bInitialised || m_bFilling)
        return;
    switch (id) {
    case IDC_RELEVE_NUMBER:
    case IDC_RESPONSIBLE_PERSON:
    case IDC_FIELDBOOK:
        return;
    case IDC_QUICK_ENTRY:
        OnQuickEntry();
        return;
    case IDC_SPECIES_NAME:
        OnSpeciesNameTyped();
        return;
    case FormViewHeaderBar::IDC_NUMERICAL_ORDER: {
        // The typed order is what Save stores.
        const QString text = m_header.numericalOrder->text();
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        m_dNumericOrder = ok ? v : CRechenFunktionen::TextToDouble(text);
        SetModified(true);
        return;
    }
    default:
        SetModified(true);
        return;
    }
}

void CSingleDateFormView::OnHeaderClicked(int id)
{
    if (!OnModeOrSelectionClick(
            m_header, id, m_bInputMode, m_bSelection, [this](CZelle& hint) { SendHint(CH_INPUTMODE, hint); },
            [this] { SetModified(true); }))
        OnLinkButton(id);
}

void CSingleDateFormView::OnLinkButton(int id)
{
    if (!m_pDoc)
        return;
    using H = FormViewHeaderBar;
    OpenHeaderLink(this, *m_pDoc, id, m_row.ownButton, m_strPlotNumber, m_strDate, m_strSpeciesName,
                   {H::IDC_LINK_SPECIES, H::IDC_LINK_INDIVIDUALS, H::IDC_LINK_LOWER_PLANTS, H::IDC_LINK_ANIMALS},
                   m_bInputMode);
}
