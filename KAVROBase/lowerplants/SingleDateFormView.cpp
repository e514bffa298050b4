// The single-date form view: its table of controls, the initial update, the display of a
// record and the transfer of the form into a record.
#include "SingleDateFormView.h"
#include "views/RecordNavigation.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/FrameServices.h"
#include "listview/ListViewFunctions.h"
#include "views/PlotRecord.h"
#include "views/NewRecordPlot.h"
#include "functions/TextFunktionen.h"

#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {


QString Text(dao::Recordset& set, const char* column)
{
    return set.GetFieldValue(QString::fromLatin1(column)).ToText();
}

} // namespace

CSingleDateFormView::CSingleDateFormView(const singledate::TableRow& row)
    : m_row(row), m_kit(*this, *row.kitRow)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    CreateForm(ControlTable());
    BuildHeader();
    RegisterCommands();
    for (const CtrlRow& r : Page()->Rows())
        if (QWidget* w = r.id > 0 ? Page()->Control(r.id) : nullptr)
            w->installEventFilter(this);
    Page()->installEventFilter(this);
    m_pTableau = std::make_unique<CTableau>();
}

CSingleDateFormView::~CSingleDateFormView()
{
    // The fields go without focus checks: nothing is tested or refocused while they die.
    m_bInitialised = false;
    for (QWidget* w : findChildren<QWidget*>())
        w->removeEventFilter(this);
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    for (dao::Recordset* s : std::initializer_list<dao::Recordset*>{m_pPickList.get(), m_pPlots.get()})
        if (s && s->IsOpen())
            s->Close();
}

std::vector<CtrlRow> CSingleDateFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    const unsigned wide = kCtrlWide;
    std::vector<CtrlRow> t = {
        Group(QStringLiteral("General data")),
        Edit(IDC_PLOT_NUMBER, "Plot number", &m_strPlotNumber, MaxChars(12), kCtrlDisabled),
        Edit(IDC_DATE, "Date", &m_strDate, MaxChars(8), kCtrlDisabled | same),
        Edit(IDC_RELEVE_NUMBER, "Releve number", &m_strReleveNumber, {}, same),
        Edit(IDC_RESPONSIBLE_PERSON, "Responsible person", &m_strResponsiblePerson, {}),
        Edit(IDC_FIELDBOOK, "Field book", &m_strFieldbook, {}, same),
        EndGroup(),
        Edit(IDC_QUICK_ENTRY, "Quick entry", &m_strQuickEntry, {}, wide),
        Edit(IDC_SPECIES_NAME, "Species name", &m_strSpeciesName, MaxChars(110), wide),
    };
    for (int i = 0; i < 6; ++i)
        t.push_back(Static(IDC_SUGGESTION + i, QString(), &m_suggestions[i], wide));
    if (m_row.hasCover)
        t.push_back(Edit(IDC_COVER, "Cover [%]", &m_strCover, MaxChars(20)));
    const std::vector<CtrlRow> rest = {
        Edit(IDC_ABUNDANCE, "Abundance", &m_strAbundance, MaxChars(15)),
        Edit(IDC_FIELD_NAME, "Field name", &m_strFieldName, MaxChars(110)),
        Edit(IDC_COLLECTION_NUMBER, "Collection number", &m_strCollectionNumber, MaxChars(12), same),
        Memo(IDC_NOTES, "Notes", &m_strNotes, MaxChars(255), wide),
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

void CSingleDateFormView::BuildHeader()
{
    m_pHeaderArea = InstallFormViewHeaderBar(
        *this, m_header, false, m_row.ownButton, [this](int id) { OnHeaderClicked(id); },
        [this] { OnControlEdited(FormViewHeaderBar::IDC_NUMERICAL_ORDER); });
    for (int id : {IDC_COVER, IDC_ABUNDANCE})
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
            e->setAlignment(Qt::AlignRight);
            e->setMaximumWidth(90);
        }
    if (QWidget* notes = GetDlgItem(IDC_NOTES))
        notes->setFixedHeight(60);
    kit::ColourFilterLine(m_header.filterInfo, m_header.filterInfo->text(), palette().color(QPalette::Button));
    kit::PaintSortLine(m_header.sortInfo);
    for (int id : {IDC_PLOT_NUMBER, IDC_DATE})
        if (QWidget* w = GetDlgItem(id))
            w->setStyleSheet(QStringLiteral("background-color: rgb(240,240,255)"));
    for (int id : {IDC_RELEVE_NUMBER, IDC_RESPONSIBLE_PERSON, IDC_FIELDBOOK})
        if (QWidget* w = GetDlgItem(id))
            w->setStyleSheet(QStringLiteral("background-color: rgb(240,255,240)"));
}

void CSingleDateFormView::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        ShowHeaderValues(m_header, num::Format("%0.2f", m_dNumericOrder), m_bSelection, m_bInputMode);
    }
}

// --- initial update ---

void CSingleDateFormView::OnInitialUpdate()
{
    m_pDoc = dynamic_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    m_pSet = m_row.linkTarget == linked::kLowerPlants ? static_cast<dao::Recordset*>(&m_pDoc->m_LowerPlantsSet)
                                                      : static_cast<dao::Recordset*>(&m_pDoc->m_AnimalsSet);
    SetTableGuard(&m_pDoc->Guard(m_row.linkTarget == linked::kLowerPlants ? CKAVROBaseDoc::kLowerPlants
                                                                           : CKAVROBaseDoc::kAnimals));
    ui::WaitCursor wait;
    const QString stem = QString::fromLatin1(m_row.stem);
    try {
        CStammDatenFunktionen::EnsureDefaultRecords();
        m_pPlots = std::make_unique<CPlotsSet>();
        m_pPlots->Open();
        // A read-only file shows its records without the plot "unspecified".
        if (m_pPlots->CanUpdate() && !m_pPlots->FindFirst(QStringLiteral("[PlotNumber]='unspecified'"))) {
            dao::Recordset& target = m_pDoc->m_PlotsSet.IsOpen() ? static_cast<dao::Recordset&>(m_pDoc->m_PlotsSet)
                                                                 : static_cast<dao::Recordset&>(*m_pPlots);
            target.AddNew();
            kit::InitPlotRecord(3, QStringLiteral("unspecified"), target, nullptr);
            target.Update();
            m_pPlots->Requery();
        }
        m_pPickList = std::make_unique<CWorkNamesSet>();
        m_pPickList->m_strFilter = "[" + QString::fromLatin1(m_row.pickFlag) + "]=true";
        m_pPickList->m_strSort = QStringLiteral("[Part_1],[Part_2],[Part_3],[Part_4],[SpeciesName]");
        m_pPickList->Open();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    Profile profile;
    try {
        if (!m_pSet->IsOpen()) {
            const QString kind = profile.GetString("FilterCriterion", "Filter" + stem + "KindOf", "FilterNo" + stem);
            m_pSet->m_strFilter = profile.GetString("FilterCriterion", kind, QString());
            m_pSet->m_strSort = profile.GetString("SortCriterion", "Sort" + QString::fromLatin1(m_row.setClass),
                                                  QString());
            m_pSet->Open();
        }
    } catch (const dao::Error& e) {
        ui::Message(QString::fromLatin1(m_row.openError) + u'\n' + e.Description());
        if (CWorkspace* app = CWorkspace::Get())
            if (CFrameServices* main = app->MainFrame())
                main->CloseAllAndShowStartPanel();
        return;
    }
    try {
        // The stored filter is tried on a set of its own: a shared set may show no record while the
        // filter still finds some, and is then left as it is.
        std::unique_ptr<dao::Recordset> own;
        if (m_pSet->IsBOF() || m_pSet->IsEOF()) {
            own = m_row.makeSet();
            own->m_strFilter = m_pSet->m_strFilter;
            own->Open();
            if (!own->IsBOF() && !own->IsEOF())
                own.reset();
        }
        if (own) {
            own->m_strFilter.clear();
            own->Requery();
            const bool empty = own->IsBOF() && own->IsEOF();
            own->Close();
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            // A read-only file keeps an empty table and its marks as they are.
            const bool writable = m_pSet->CanUpdate();
            if (empty && writable) {
                m_pSet->AddNew();
                FillRecord(*m_pSet, 3);
                m_pSet->SetFieldValue(QStringLiteral("[PlotNumber]"), dao::Value(QStringLiteral("unspecified")));
                m_pSet->SetFieldValue(QStringLiteral("[FieldName]"), dao::Value(QStringLiteral("unspecified")));
                m_pSet->Update();
                m_pSet->Requery();
            }
            CCommonFunctions::MarkFilteredRecords(*m_pSet);
            profile.WriteString("FilterCriterion", "Filter" + stem + "KindOf", "FilterNo" + stem);
            profile.WriteString("FilterCriterion", "FilterNo" + stem, QString());
        }
        // A set left behind its end by another view moves back onto its records as well.
        if (!(m_pSet->IsBOF() && m_pSet->IsEOF())) {
            m_pSet->MoveLast();
            m_pSet->MoveFirst();
            m_varBookmark = m_pSet->GetBookmark();
        }
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
        KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
        m_bInputMode = profile.GetString("KAVROBaseInputMode", "InputMode", "false").toUpper() == "TRUE";
        m_bInitialised = true;
        ShowRecord();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

// --- showing a record ---

void CSingleDateFormView::RefreshReleveInfo()
{
    m_strReleveNumber.clear();
    m_strResponsiblePerson.clear();
    m_strFieldbook.clear();
    if (m_strPlotNumber.trimmed().isEmpty())
        return;
    const QString criterion =
        CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase)
        return;
    CRelevesSet releves;
    releves.m_strFilter = criterion;
    releves.Open();
    if (!releves.IsEOF()) {
        m_strReleveNumber = releves.m_ReleveNumber;
        m_strResponsiblePerson = releves.m_ResponsiblePerson;
        m_strFieldbook = releves.m_Fieldbook;
    }
}

void CSingleDateFormView::ShowRecord()
{
    if (!kit::AtRecord(*this) || !ReadAsStored(*m_pSet))
        return;
    ui::WaitCursor wait;
    try {
        dao::Recordset& s = *m_pSet;
        m_strPlotNumber = Text(s, "[PlotNumber]");
        m_strDate = Text(s, "[Date]");
        // A record without a plot number has no relevé to look up; it is shown all the same.
        RefreshReleveInfo();
        QString info;
        if (!m_strPlotNumber.isEmpty()
            && m_pPlots->FindFirst("[PlotNumber]='" + CRechenFunktionen::DecodeXmlForSql(m_strPlotNumber) + u'\''))
            info = m_strRecordCount + u'|' + QString::number(s.GetAbsolutePosition() + 1) + ": "
                   + num::Format("obs %s/ ha %d/size %0.0f/", m_pPlots->m_KavObs, m_pPlots->m_KavHa,
                                 m_pPlots->m_PlotSize)
                   + "reg " + m_pPlots->m_AdministrationUnit + "/loc " + m_pPlots->m_Locality;
        m_header.shortInfo->setText(info);
        m_strSpeciesName = Text(s, "[SpeciesName]");
        m_strPreviousName = m_strSpeciesName;
        if (m_row.hasCover)
            m_strCover = num::Format("%0.2f", s.GetFieldValue(QStringLiteral("[CoverTotal]")).ToDouble());
        m_strAbundance = Text(s, "[Abundance]");
        m_strFieldName = Text(s, "[FieldName]");
        m_strCollectionNumber = Text(s, "[CollectionNumber]");
        m_strNotes = Text(s, "[Notes]");
        m_bSelection = s.GetFieldValue(QStringLiteral("[Selection]")).ToBool();
        m_dNumericOrder = s.GetFieldValue(QStringLiteral("[NumericOrder]")).ToDouble();
        m_strQuickEntry.clear();
        for (QString& t : m_suggestions)
            t.clear();
        SetModified(false);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CSingleDateFormView::SetModified(bool modified)
{
    m_bLocalModified = modified;
    CFormView::SetModified(modified);
    if (!modified) {
        m_bFilling = true;
        UpdateData(false);
        m_bFilling = false;
    }
}

bool CSingleDateFormView::IsFormModified() const
{
    return m_bLocalModified || CFormView::IsModified();
}

// --- the form into a record ---

void CSingleDateFormView::FillRecord(dao::Recordset& set, int mode)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    for (QString* t : {&m_strPlotNumber, &m_strDate, &m_strSpeciesName, &m_strCover, &m_strAbundance, &m_strNotes})
        *t = t->trimmed();
    auto put = [&set](const char* column, const dao::Value& v) { set.SetFieldValue(QString::fromLatin1(column), v); };
    QString plot = m_strPlotNumber;
    if (mode == 3) {
        CPlotsSet plots;
        if (!kit::OpenPlotsForNewRecord(plots))
            return;
        plot = plots.FindFirst(QStringLiteral("[PlotNumber]='unspecified'")) ? QStringLiteral("unspecified")
                                                                            : plots.m_PlotNumber;
    }
    put("[PlotNumber]", plot);
    QString name = m_strSpeciesName;
    if (mode != 1) {
        CWorkNamesSet names;
        names.Open();
        if (names.FindFirst(QStringLiteral("[SpeciesName]='unspecified'"))) {
            name = names.m_SpeciesName;
        } else {
            ui::Message(QStringLiteral("Error 695412: no default record"));
            names.MoveFirst();
            name = names.IsEOF() ? QString() : names.m_SpeciesName;
        }
    }
    put("[SpeciesName]", name);
    put("[Date]", mode == 3 ? QString() : m_strDate);
    const bool fromForm = mode == 1 || mode == 2;
    if (m_row.hasCover)
        put("[CoverTotal]", fromForm ? CRechenFunktionen::TextToDouble(m_strCover) : 0.0);
    put("[Abundance]", fromForm ? m_strAbundance : QString());
    put("[FieldName]", mode == 1 ? m_strFieldName
                       : mode == 3 && m_strSpeciesName == QLatin1String("unspecified") ? QStringLiteral("unspecified")
                                                                                         : QString());
    put("[CollectionNumber]", mode == 1 ? m_strCollectionNumber : QString());
    put("[Notes]", fromForm ? m_strNotes : QString());
    put("[Selection]", fromForm && m_bSelection);
    put("[NumericOrder]", fromForm ? m_dNumericOrder : 0.0);
}

QString CSingleDateFormView::FreePlaceholder(const singledate::TableRow& row, const QString& plotNumber,
                                             const QString& date)
{
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase)
        return QString();
    // Unique among the records of the view's own table: plot number, date and name are
    // the key that Save enforces.
    std::unique_ptr<dao::Recordset> set = row.makeSet();
    set->m_strFilter = criterion;
    set->Open();
    QString candidate = QStringLiteral("new");
    while (set->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(candidate)))
        candidate = IncrementTrailingNumber(candidate, 4);
    set->Close();
    return candidate;
}

void CSingleDateFormView::InitRecord(const singledate::TableRow& row, int mode, const QString& plotNumber,
                                     const QString& date, dao::Recordset& target, dao::Recordset* source)
{
    QString d = date;
    if (mode == 3)
        CStammDatenFunktionen::EnsureDefaultRecords();
    else if (source)
        d = source->GetFieldValue(QStringLiteral("[Date]")).ToText();
    auto put = [&target](const char* column, const dao::Value& v) { target.SetFieldValue(QString::fromLatin1(column), v); };
    put("[PlotNumber]", plotNumber);
    put("[Date]", d);
    const QString name = FreePlaceholder(row, plotNumber, d);
    if (name.isEmpty()) {
        ui::Message(QStringLiteral("Error 392839:\nNot a valid filter expression"));
        return;
    }
    try {
        CWorkNamesSet names;
        names.Open();
        if (!names.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name))) {
            names.AddNew();
            names.m_SpeciesName = name;
            names.m_Part_1 = name;
            names.Update();
        }
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 393839:\n") + e.Description());
        return;
    }
    put("[SpeciesName]", name);
    auto src = [&](const char* column) { return source->GetFieldValue(QString::fromLatin1(column)); };
    if (mode == 2 && source) {
        if (row.hasCover)
            put("[CoverTotal]", src("[CoverTotal]"));
        put("[Notes]", src("[Notes]").ToText());
        put("[Selection]", src("[Selection]"));
        put("[NumericOrder]", src("[NumericOrder]"));
        const QString abundance = src("[Abundance]").ToText();
        put("[Abundance]", abundance.isEmpty() ? QStringLiteral(" ") : abundance);
    } else {
        if (row.hasCover)
            put("[CoverTotal]", 0.0);
        put("[Abundance]", QStringLiteral(" "));
        put("[Notes]", QString());
        put("[Selection]", false);
        put("[NumericOrder]", 0.0);
    }
    put("[CollectionNumber]", QString());
    put("[FieldName]", QString());
    for (const char* c : {"[SelectionTemp]", "[SelectionTemp_2]"})
        put(c, source ? src(c) : dao::Value(false));
}

// --- activation and events ---

void CSingleDateFormView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate)
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(QString::fromLatin1(m_row.caption) + m_strPlotNumber + u' ' + m_strDate);
    CFormView::OnActivateView(activate, activated, deactivated);
}

bool CSingleDateFormView::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    const int id = w ? ControlId(w) : 0;
    if (event->type() == QEvent::FocusOut && m_bInitialised && (id == IDC_PLOT_NUMBER || id == IDC_DATE)) {
        // Only a move to another field of the form counts; a frame that closes or loses
        // its window leaves the field alone.
        QWidget* next = QApplication::focusWidget();
        if (next && next != w && isAncestorOf(next))
            OnKillFocus(id);
    } else if (event->type() == QEvent::MouseButtonDblClick && w) {
        if (id == IDC_PLOT_NUMBER || id == IDC_DATE || (w == Page())) {
            // A disabled field takes no events of its own: the page finds it by position.
            QWidget* target = w;
            if (w == Page()) {
                const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
                target = nullptr;
                for (int f : {int(IDC_PLOT_NUMBER), int(IDC_DATE)})
                    if (QWidget* c = GetDlgItem(f); c && c->geometry().contains(c->parentWidget()->mapFrom(Page(), p)))
                        target = c;
            }
            if (target) {
                target->setEnabled(true);
                target->setFocus(Qt::MouseFocusReason);
            }
        } else if (id >= IDC_SUGGESTION && id < IDC_SUGGESTION + 6) {
            const QString name = m_suggestions[id - IDC_SUGGESTION];
            if (!name.isEmpty())
                if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME))) {
                    e->setText(name);
                    m_strSpeciesName = name;
                    SetModified(true);
                }
        }
    }
    return CFormView::eventFilter(watched, event);
}

void CSingleDateFormView::OnKillFocus(int id)
{
    auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id));
    if (!e || !e->isEnabled())
        return;
    if (id == IDC_PLOT_NUMBER) {
        const QString stored = m_pSet && !m_pSet->IsEOF() ? Text(*m_pSet, "[PlotNumber]") : QString();
        if (!CStammDatenFunktionen::CheckPlotNumber(stored, e->text(), e, true))
            return;
        m_strPlotNumber = e->text();
    } else {
        m_strDate = e->text();
    }
    e->setEnabled(false);
    if (m_row.quickEntryByLevels) {
        RefreshReleveInfo();
        for (auto [control, text] : {std::pair{int(IDC_RELEVE_NUMBER), &m_strReleveNumber},
                                     std::pair{int(IDC_RESPONSIBLE_PERSON), &m_strResponsiblePerson},
                                     std::pair{int(IDC_FIELDBOOK), &m_strFieldbook}})
            if (auto* f = qobject_cast<QLineEdit*>(GetDlgItem(control))) {
                const QSignalBlocker block(f);
                f->setText(*text);
            }
    }
}

void CSingleDateFormView::KitSetFilterLine(const QString& text)
{
    m_header.filterInfo->setText(text);
    kit::ColourFilterLine(m_header.filterInfo, text, palette().color(QPalette::Button));
}

void CSingleDateFormView::KitSetSortLine(const QString& text)
{
    m_header.sortInfo->setText(text);
}
