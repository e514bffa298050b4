#include "FieldFormView.h"
#include "views/RecordNavigation.h"

#include "KeyRecords.h"
#include "LinkedRecords.h"
#include "RecordViewKit.h"
#include "analyse/listtools/ListTools.h"
#include "analyse/view/SendResult.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "schema/Recordsets.h"
#include "schema/RelevesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <limits>
#include <cmath>

namespace {


QString NumberText(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

CFieldFormView::CFieldFormView(const FieldFormRow& row, std::vector<FieldColumn> columns)
    : m_row(row), m_columns(std::move(columns)), m_commands(*this, row.index)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    m_text.resize(m_columns.size());
    m_shown.resize(m_columns.size());
    m_stored.resize(m_columns.size());
    m_typed.resize(m_columns.size());
    m_pTableau = std::make_unique<CTableau>();
}

CFieldFormView::~CFieldFormView() = default;

void CFieldFormView::CreateFormFromTable()
{
    CreateForm(ControlTable());
    // Numbers take a narrow edit; the key and relevé fields show a whole plot number.
    for (const FieldColumn& c : m_columns)
        if (QWidget* w = c.kind != ColKind::Text ? GetDlgItem(c.control) : nullptr) {
            w->setMinimumWidth(50);
            w->setMaximumWidth(72);
        }
    for (int id : {IDC_PLOT_NUMBER, IDC_DATE, IDC_RELEVE_NUMBER, IDC_RESPONSIBLE_PERSON, IDC_FIELDBOOK})
        if (QWidget* w = GetDlgItem(id)) {
            w->setMinimumWidth(96);
            // Key fields bluish, the relevé's fields greenish (the habitats form counts the
            // relevé number among its key fields).
            const bool key = id == IDC_PLOT_NUMBER || id == IDC_DATE
                             || (id == IDC_RELEVE_NUMBER && m_row.index == fieldrec::kHabitats);
            QPalette p = w->palette();
            p.setColor(QPalette::Base, key ? QColor(240, 240, 255) : QColor(240, 255, 240));
            w->setPalette(p);
        }
    BuildHeader();
    RegisterCommands();
    for (const CtrlRow& r : Page()->Rows())
        if (QWidget* w = r.id > 0 ? Page()->Control(r.id) : nullptr)
            w->installEventFilter(this);
    Page()->installEventFilter(this);
    for (QWidget* w : Page()->findChildren<QWidget*>())
        if (w->inherits("QGroupBox") || w->inherits("QLabel"))
            w->installEventFilter(this);
}

QString& CFieldFormView::Text(const char* column)
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (qstrcmp(m_columns[i].column, column) == 0)
            return m_text[i];
    static QString none;
    none.clear();
    return none;
}

QComboBox* CFieldFormView::Combo(int id) const
{
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

CtrlRow CFieldFormView::ColumnRow(const FieldColumn& c, const QString& label, CtrlLimit limit, unsigned flags)
{
    const size_t i = static_cast<size_t>(&c - m_columns.data());
    return ctl::Edit(c.control, label, &m_text[i], limit, flags);
}

CtrlRow CFieldFormView::ColumnDropList(const FieldColumn& c, const QString& label, QStringList items, unsigned flags)
{
    const size_t i = static_cast<size_t>(&c - m_columns.data());
    return ctl::DropList(c.control, label, &m_text[i], std::move(items), flags);
}

std::vector<CtrlRow> CFieldFormView::GeneralDataRows()
{
    using namespace ctl;
    return {
        Group(QStringLiteral("General data")),
        Edit(IDC_PLOT_NUMBER, "Plot number", &m_strPlotNumber, {}, kCtrlDisabled),
        Edit(IDC_DATE, "Date", &m_strDate, {}, kCtrlDisabled | kCtrlSameRow),
        Edit(IDC_RELEVE_NUMBER, "Releve number", &m_strReleveNumber, {}, kCtrlReadOnly),
        Edit(IDC_RESPONSIBLE_PERSON, "Responsible person", &m_strResponsiblePerson, {}, kCtrlReadOnly | kCtrlSameRow),
        Edit(IDC_FIELDBOOK, "Field book", &m_strFieldbook, {}, kCtrlReadOnly),
        EndGroup(),
    };
}

void CFieldFormView::BuildHeader()
{
    InstallFormViewHeaderBar(*this, m_header, false, m_row.ownLinkButton, [this](int id) { OnHeaderClicked(id); },
                             [this] { OnControlEdited(FormViewHeaderBar::IDC_NUMERICAL_ORDER); });
}

void CFieldFormView::RegisterCommands()
{
    m_commands.Register(*this);
    auto guarded = [this](int id, std::function<void()> f) { kit::OnGuardedCommand(*this, id, std::move(f)); };
    guarded(ID_SAVE, [this] { OnSave(); });
    guarded(ID_UNDO, [this] { OnUndo(); });
    guarded(ID_NEW, [this] { NewOrCopyRecord(3, true); });
    guarded(ID_COPY, [this] { NewOrCopyRecord(2, true); });
    guarded(ID_DELETE, [this] { OnDelete(); });
    guarded(ID_NEXT_PLOT, [this] { StepPlotNumber(true); });
    guarded(ID_PREVIOUS_PLOT, [this] { StepPlotNumber(false); });
    guarded(ID_CROSS_TABLE, [this] {
        if (!m_pSet)
            return;
        CZelle hint;
        const int kind = m_row.index == fieldrec::kHabitats ? 5 : m_row.index == fieldrec::kLandUses ? 6 : 4;
        if (CreateCrossTable(kind, m_pSet->m_strFilter, dao::CurrentDatabasePath(), *m_pTableau, hint, false)
            && hint.m_bShowResult)
            SendResultToAnalyseView(&hint, GetDocument(), this);
    });
}

// --- opening ---

bool CFieldFormView::PlotsEmpty() const
{
    CPlotsSet plots;
    plots.Open();
    return plots.IsBOF() && plots.IsEOF();
}

void CFieldFormView::OnInitialUpdate()
{
    m_pDoc = dynamic_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    SetTableGuard(&m_pDoc->Guard(m_row.table));
    ui::WaitCursor wait;
    try {
        m_pSet = &DocumentSet(*m_pDoc);
        CStammDatenFunktionen::EnsureDefaultRecords();
        FillLists();
        kit::EnsureUnspecifiedPlot(&m_pDoc->m_PlotsSet);
        const QString stem = QString::fromLatin1(m_commands.Row().kit.stem);
        kit::OpenWithProfileCriteria(*m_pSet, stem, QString::fromLatin1(m_commands.Row().sortSection),
                                     QStringLiteral("[ID]"), QString());
        Profile profile;
        if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
            std::unique_ptr<dao::Recordset> all = schema::CreateRecordset(m_pSet->ClassName());
            all->Open();
            const bool tableEmpty = all->IsBOF() && all->IsEOF();
            all->Close();
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            if (tableEmpty)
                FieldAddDefaultRecord();
            else if (m_row.filterDropped)
                ui::Message(QString::fromLatin1(m_row.filterDropped));
            CCommonFunctions::MarkFilteredRecords(*m_pSet);
            profile.WriteString("FilterCriterion", "Filter" + stem + "KindOf", "FilterNo" + stem);
            profile.WriteString("FilterCriterion", "FilterNo" + stem, QString());
        }
        if (!m_pSet->IsBOF() && !m_pSet->IsEOF()) {
            m_pSet->MoveLast();
            m_pSet->MoveFirst();
            m_varBookmark = m_pSet->GetBookmark();
        }
        for (dao::Recordset* other : StartingKeySets(*m_pDoc)) {
            if (!other->IsOpen())
                continue;
            if (!other->IsBOF() && !other->IsEOF()) {
                const QString plot = other->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
                if (!plot.isEmpty())
                    CListViewFunctions::FindNearestByPlotNumberDate(
                        *m_pSet, plot, other->GetFieldValue(QStringLiteral("[Date]")).ToText());
                if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
                    m_varBookmark = m_pSet->GetBookmark();
            }
            break;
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

bool CFieldFormView::FieldAddDefaultRecord()
{
    if (!m_pSet || !m_pSet->CanUpdate() || PlotsEmpty())
        return false;
    m_pSet->AddNew();
    m_pSet->SetFieldValue(QStringLiteral("[PlotNumber]"), dao::Value(QStringLiteral("unspecified")));
    FillRecordFromForm(3);
    m_pSet->Update();
    m_pSet->Requery();
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF()) {
        m_pSet->MoveLast();
        m_varBookmark = m_pSet->GetBookmark();
    }
    return true;
}

// --- showing ---

QString CFieldFormView::ShownText(const FieldColumn& c, const dao::Value& stored)
{
    switch (c.kind) {
    case ColKind::Text: return stored.ToText();
    case ColKind::Short: return QString::number(stored.ToShort());
    case ColKind::Double:
        return NumberText(c.round2 ? CRechenFunktionen::RoundTo2Decimals(stored.ToDouble()) : stored.ToDouble());
    }
    return QString();
}

void CFieldFormView::ShowRecord()
{
    if (!kit::AtRecord(*this) || !ReadAsStored(*m_pSet))
        return;
    ui::WaitCursor wait;
    m_bShowing = true;
    try {
        dao::Recordset& s = *m_pSet;
        m_strPlotNumber = s.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
        m_strDate = s.GetFieldValue(QStringLiteral("[Date]")).ToText();
        const bool habitats = m_row.index == fieldrec::kHabitats;
        if (m_strPlotNumber.isEmpty() && habitats) {
            ui::Message(QStringLiteral("Error 528972: Plot number is empty.\nThis is not a valid plot number!\n"
                                       "Please clean your dataset."));
        } else {
            CPlotsSet plots;
            plots.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber);
            plots.Open();
            if (plots.IsEOF() && habitats)
                ui::Message(QStringLiteral("Error 528971: Plot record not found"));
            // The habitats form names no plot for a plot it cannot find; the land uses keep the line.
            if (!plots.IsEOF() || habitats) {
                const QString plot = plots.IsEOF() ? QString()
                                                   : num::Format("%s/%d/%0.0f/", plots.m_KavObs, plots.m_KavHa,
                                                                 plots.m_PlotSize)
                                                         + plots.m_AdministrationUnit + "/" + plots.m_Locality;
                m_header.shortInfo->setText(m_strRecordCount + "|" + QString::number(s.GetAbsolutePosition() + 1)
                                            + ": " + plot);
            }
        }
        m_strReleveNumber = m_strResponsiblePerson = m_strFieldbook = QString::fromLatin1(m_row.relevesMissing);
        if (!m_strPlotNumber.isEmpty()) {
            const QString criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate,
                                                                                QStringLiteral("[Date]"));
            if (criterion != CCommonFunctions::kErrorCase)
                kit::FindReleveInfo(criterion, m_strReleveNumber, m_strResponsiblePerson, m_strFieldbook);
        }
        for (size_t i = 0; i < m_columns.size(); ++i) {
            m_stored[i] = s.GetFieldValue(QString::fromLatin1(m_columns[i].column));
            m_text[i] = m_shown[i] = ShownText(m_columns[i], m_stored[i]);
        }
        m_bSelection = s.GetFieldValue(QStringLiteral("[Selection]")).ToBool();
        const double order = s.GetFieldValue(QStringLiteral("[NumericOrder]")).ToDouble();
        m_dNumericOrder = order < -1000000.0 ? 0.0 : order;
        ShowExtras();
        for (size_t i = 0; i < m_columns.size(); ++i)
            m_shown[i] = m_text[i];
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(FrameTitle());
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    m_bShowing = false;
    SetModified(false);
}

void CFieldFormView::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        ShowHeaderValues(m_header, num::Format("%g", m_dNumericOrder), m_bSelection, m_bInputMode);
        return;
    }
    // Numbers are checked only where the user changed the text.
    for (size_t i = 0; i < m_columns.size() && !pDX->Failed(); ++i) {
        const FieldColumn& c = m_columns[i];
        if (c.kind == ColKind::Text || !c.control || m_text[i] == m_shown[i])
            continue;
        if (c.kind == ColKind::Short) {
            short v = 0;
            DDX_Text(pDX, c.control, v);
            if (c.ranged)
                DDV_MinMaxShort(pDX, v, short(c.lo), short(c.hi));
            m_typed[i] = v;
        } else {
            double v = 0;
            DDX_Text(pDX, c.control, v);
            if (c.ranged)
                DDV_MinMaxDouble(pDX, c.rangeOnWholePart ? std::trunc(v) : v, c.lo, c.hi);
            m_typed[i] = v;
        }
    }
}

void CFieldFormView::SetModified(bool modified, bool fromPlotNumber)
{
    m_bLocalModified = modified;
    CFormView::SetModified(modified);
    // Habitats: any other call while the plot-number edit has the focus moves it to the
    // header's numerical-order edit.
    if (m_row.index == fieldrec::kHabitats && !fromPlotNumber) {
        QWidget* plot = GetDlgItem(IDC_PLOT_NUMBER);
        if (plot && plot->hasFocus() && m_header.numericalOrder)
            m_header.numericalOrder->setFocus(Qt::OtherFocusReason);
    }
    // Land uses: a change while the plot-number edit has the focus moves it to the date
    // edit, so that leaving the plot number checks it.
    if (m_row.index == fieldrec::kLandUses) {
        QWidget* plot = GetDlgItem(IDC_PLOT_NUMBER);
        QWidget* date = GetDlgItem(IDC_DATE);
        if (plot && date && plot->hasFocus()) {
            date->setEnabled(true);
            date->setFocus(Qt::OtherFocusReason);
        }
    }
    if (!modified) {
        if (QWidget* plot = GetDlgItem(IDC_PLOT_NUMBER))
            plot->setEnabled(false);
        const QSignalBlocker block(this);
        m_bShowing = true;
        UpdateData(false);
        m_bShowing = false;
    }
}

bool CFieldFormView::IsFormModified() const
{
    return m_bLocalModified || CFormView::IsModified();
}

// --- the form into the record ---

void CFieldFormView::FillRecordFromForm(int mode)
{
    dao::Recordset& set = *m_pSet;
    for (QString* t : {&m_strPlotNumber, &m_strDate})
        *t = t->trimmed();
    auto put = [&set](const QString& column, const dao::Value& v) { set.SetFieldValue(column, v); };
    if (mode == 1 || mode == 2) {
        put(QStringLiteral("[PlotNumber]"), m_strPlotNumber);
        put(QStringLiteral("[Date]"), m_strDate);
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const FieldColumn& c = m_columns[i];
            const QString column = QString::fromLatin1(c.column);
            if (c.kind == ColKind::Text)
                PutText(set, column, c.keepBlanks ? m_text[i] : m_text[i].trimmed());
            else if (m_text[i] == m_shown[i])
                put(column, m_stored[i]);   // unedited: the stored value, not the shown one
            else if (c.kind == ColKind::Short)
                put(column, dao::Value(short(m_typed[i])));
            else
                put(column, dao::Value(m_typed[i]));
        }
        put(QStringLiteral("[Selection]"), m_bSelection);
        put(QStringLiteral("[NumericOrder]"), m_dNumericOrder);
        WriteExtras(set, mode);
        return;
    }
    if (mode == 3) {
        CPlotsSet plots;
        plots.m_strSort = QStringLiteral("[PlotNumber]");
        plots.Open();
        if (plots.IsEOF()) {
            ui::Message(QStringLiteral("There is no valid plotnumber.\nEdit first [Plot general data]"));
            return;
        }
        if (!plots.FindFirst("[PlotNumber]=" + dao::QuoteText(m_strPlotNumber)))
            plots.MoveFirst();
        put(QStringLiteral("[PlotNumber]"), plots.m_PlotNumber);
    } else {
        ui::Message(m_row.index == fieldrec::kHabitats ? QStringLiteral("Error: 831901 invalid case")
                                                       : QStringLiteral("Error:8319 invalid case"));
    }
    put(QStringLiteral("[Date]"), QString());
    put(QStringLiteral("[Selection]"), false);
    put(QStringLiteral("[NumericOrder]"), 0.0);
    WriteDefaults(set);
}

void CFieldFormView::PutText(dao::Recordset& set, const QString& column, const QString& text)
{
    // An empty field that takes no empty text holds nothing.
    if (text.isEmpty() && !set.GetFieldInfo(column.mid(1).chopped(1)).allowZeroLength)
        set.SetFieldValue(column, dao::Value::Null());
    else
        set.SetFieldValue(column, dao::Value(text));
}

// --- save, undo, new, copy, delete ---

bool CFieldFormView::OnSave()
{
    if (!kit::ReadyToSave(*this))
        return false;
    const QString stored = m_pSet->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
    if (!CStammDatenFunktionen::CheckPlotNumber(stored, m_strPlotNumber, GetDlgItem(IDC_PLOT_NUMBER), false)) {
        if (m_row.index == fieldrec::kHabitats)
            ui::Message(QStringLiteral("There is no valid plotnumber.\nEdit first [Plots]"));
        return false;
    }
    const int32_t id = m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToLong();
    if (!kit::WriteCurrent(*m_pSet, m_row.saveRefused, [this](dao::Recordset&) { FillRecordFromForm(1); }))
        return false;
    SetModified(false);
    if (!m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id))) {
        // The filter no longer holds the record: the first one is shown.
        m_pSet->MoveFirst();
    }
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    ShowRecord();
    SendRecordHint(CH_EDIT_ONE);
    return true;
}

void CFieldFormView::OnUndo()
{
    SetModified(false);
    ShowRecord();
}

bool CFieldFormView::NewOrCopyRecord(int mode, bool notify)
{
    if (!kit::AtRecord(*this))
        return false;
    if (IsFormModified())
        UpdateData(true);
    // No plot at all: a new record would stay a copy of the current one.
    if (mode == 3 && PlotsEmpty()) {
        ui::Message(QStringLiteral("There is no valid plotnumber.\nEdit first [Plot general data]"));
        return false;
    }
    int32_t newId = -1;
    {
        // Copy and fill in one transaction: the new record is complete or absent.
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        std::unique_ptr<dao::Recordset> source = schema::CreateRecordset(m_pSet->ClassName(), &db);
        const QString table = m_pSet->GetDefaultSQL();
        source->m_strFilter = QStringLiteral("[ID]=") + m_pSet->GetFieldValue(QStringLiteral("[ID]")).ToText();
        db.BeginTrans();
        try {
            source->Open();
            if (source->IsEOF()) {
                db.Rollback();
                ui::Message(QString::fromLatin1(m_row.copyMissing));
                return false;
            }
            std::unique_ptr<dao::Recordset> work = schema::CreateRecordset(m_pSet->ClassName(), &db);
            work->m_strFilter = QStringLiteral("[ID]=0");
            work->Open();
            work->AddNew();
            for (int i = 0; i < source->GetFieldCount(); ++i) {
                const QString name = source->GetFieldInfo(i).name;
                if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
                    work->SetFieldValue(u'[' + name + u']', source->GetFieldValue(i));
            }
            dao::Recordset* keep = m_pSet;
            m_pSet = work.get();
            FillRecordFromForm(mode);
            m_pSet = keep;
            work->Update();
            dao::Recordset last(&db);
            last.Open(dao::dbOpenSnapshot, "SELECT Max([ID]) FROM " + table);
            newId = last.GetFieldValue(0).ToLong();
            last.Close();
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(e.Description());
            return false;
        }
    }
    const QString byId = QStringLiteral("[ID]=") + QString::number(newId);
    if (m_row.newMissing[0]) {
        // The filter that hides the new record is cleared (the profile keeps it).
        m_pSet->Requery();
        if (m_pSet->IsBOF()) {
            ui::Message(QString::fromLatin1(m_row.newMissing[0]));
            return false;
        }
        if (!m_pSet->FindFirst(byId)) {
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            if (m_pSet->IsBOF()) {
                ui::Message(QString::fromLatin1(m_row.newMissing[1]));
                return false;
            }
            if (!m_pSet->FindFirst(byId)) {
                ui::Message(QString::fromLatin1(m_row.newMissing[2]));
                return false;
            }
        }
    } else {
        if (!m_pSet->m_strSort.contains(QLatin1String("[ID]")))
            m_pSet->m_strSort = m_pSet->m_strSort.isEmpty() ? QStringLiteral("[ID]") : m_pSet->m_strSort + ",[ID]";
        m_pSet->Requery();
        if (!m_pSet->FindFirst(byId)) {
            if (!m_pSet->m_strFilter.isEmpty())
                m_pSet->m_strFilter = "(" + m_pSet->m_strFilter + ") OR (" + byId + ")";
            m_pSet->Requery();
            if (!m_pSet->FindFirst(byId)) {
                ui::Message(QStringLiteral("Error 291872: Record not found!"));
                m_pSet->MoveFirst();
            }
        }
    }
    kit::ShowAfterChange(*this);
    if (notify) {
        SendRecordHint(CH_COPY);
    }
    return true;
}

void CFieldFormView::OnDelete()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    if (!CCommonFunctions::DeleteCurrentRecord(*m_pSet, m_varBookmark, false, QString()))
        return;
    if (m_pSet->IsBOF() && m_pSet->IsEOF() && FieldAddDefaultRecord())
        m_pSet->MoveFirst();
    kit::ShowAfterChange(*this);
    SendRecordHint(CH_DEL);
}

// --- positioning and hints ---

void CFieldFormView::PositionByKey(const QString& plotNumber, const QString& date)
{
    if (!IsFormModified() && kit::SeekNearest(*this, plotNumber, date) != kit::Seek::NoSet)
        ShowRecord();
}

void CFieldFormView::GoToBookmark(dao::Bookmark bookmark)
{
    // A bookmark of a deleted record: the set stays where it is.
    if (kit::SeekBookmark(*this, bookmark) != kit::Seek::NoSet)
        ShowRecord();
}

void CFieldFormView::UnhandledHint(int number, bool longForm, const CView* sender, int hint)
{
    if (!number)
        return;
    const QString name = QString::fromLatin1(CZelle::HintName(hint));
    const QString own = QString::fromLatin1(m_row.ownClass);
    if (longForm)
        ui::Message("Message " + QString::number(number) + ":\nSender:\n"
                    + linked::BareClassName(sender->metaObject()->className()) + "\nReceiver:\n" + own
                    + "not considered case:\nlHint=" + name + " ");
    else
        ui::Message("Message " + QString::number(number) + ": lHint=" + name + " in " + own
                    + "::OnUpdate not considered!");
}

void CFieldFormView::RequeryKeepingRecords()
{
    if (kit::RequeryDroppingEmptyFilter(*m_pSet))
        FieldAddDefaultRecord();
}

void CFieldFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !m_pSet->IsOpen() || sender == this)
        return;
    try {
        if (TakeInputModeHint(m_header, m_bInputMode, hint, *pHint))
            return;
        const QString plot = pHint->m_strPlotNumber, date = pHint->m_strDate;
        auto callFollow = [&](dao::Recordset* privateSet) {
            if (pHint->m_bSecondMark) {
                m_pSet->Requery();
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                (void)privateSet;
            }
            PositionByKey(plot, date);
        };
        if (sender->inherits(m_row.listClass)) {
            switch (hint) {
            case CH_CALL: return;
            case CH_DEL:
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
                if (pHint->m_varBookmark)
                    GoToBookmark(*pHint->m_varBookmark);
                return;
            case CH_EDIT_ONE:
            case CH_EDIT_MANY: ShowRecord(); return;
            case CH_SORT: PositionByKey(plot, date); return;
            case CH_FILTER:
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                PositionByKey(plot, date);
                return;
            case CH_MOVE:
                if (pHint->m_varBookmark)
                    GoToBookmark(*pHint->m_varBookmark);
                return;
            default: UnhandledHint(m_row.ownListMessage, m_row.ownListMessageLong, sender, hint); return;
            }
        }
        if (kit::SenderIs(sender, {"CPlotsFormView", "CPlotsListView"})) {
            switch (hint) {
            case CH_CALL: callFollow(nullptr); return;
            case CH_DEL:
            case CH_KEY:
                RequeryKeepingRecords();
                PositionByKey(plot, date);
                return;
            case CH_COPY:
            case CH_SORT:
            case CH_FILTER:
            case CH_MOVE:
            case CH_EDIT_ONE:
            case CH_EDIT_MANY: PositionByKey(plot, date); return;
            default: UnhandledHint(m_row.plotsMessage, m_row.plotsMessageLong, sender, hint); return;
            }
        }
        if (kit::SenderIs(sender, {"CRelevesFormView", "CRelevesListView"})) {
            switch (hint) {
            case CH_CALL: callFollow(nullptr); return;
            case CH_DEL:
            case CH_KEY:
            case CH_COPY:
            case CH_SORT:
            case CH_FILTER:
            case CH_MOVE: PositionByKey(plot, date); return;
            case CH_EDIT_ONE:
            case CH_EDIT_MANY: ShowRecord(); return;
            default: UnhandledHint(m_row.relevesMessage, false, sender, hint); return;
            }
        }
        if (kit::SenderIs(sender, {"CHabitatsFormView", "CHabitatsListView", "CLandUsesFormView", "CLandUsesListView",
                              "CSpeciesFormView", "CSpeciesListView", "CIndividualsFormView",
                              "CIndividualsListView", "CLowerPlantsFormView", "CLowerPlantsListView",
                              "CAnimalsFormView", "CAnimalsListView", "CPhotographsFormView",
                              "CPhotographsListView"})) {
            switch (hint) {
            case CH_CALL_SM:
            case CH_EDIT_ONE:
            case CH_EDIT_MANY: return;
            case CH_CALL: callFollow(nullptr); return;
            case CH_COPY:
            case CH_KEY:
            case CH_SORT:
            case CH_FILTER:
            case CH_MOVE: PositionByKey(plot, date); return;
            default: UnhandledHint(m_row.othersMessage, false, sender, hint); return;
            }
        }
        if (kit::SenderIs(sender, {"CDefTermsFormView", "CDefTermsListView", "CDefTermsExtFormView"})
            && (hint == CH_KEY || hint == CH_DEL) && (pHint->m_nSeventh == 14 || pHint->m_nSeventh == 15))
            ShowRecord();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

QString CFieldFormView::FrameTitle() const
{
    return QString::fromLatin1(m_row.caption) + m_strPlotNumber + u' ' + m_strDate;
}

void CFieldFormView::SendRecordHint(int code)
{
    CZelle hint;
    hint.m_strPlotNumber = m_strPlotNumber;
    hint.m_strDate = m_strDate;
    hint.m_varBookmark = m_varBookmark;
    SendHint(code, hint);
}

void CFieldFormView::SendHint(int code, CZelle& hint)
{
    AmendHint(hint);
    if (!hint.m_pRecordsetClass && m_pSet)
        hint.m_pRecordsetClass = m_pSet->ClassName();
    if (GetDocument())
        GetDocument()->UpdateAllViews(this, code, &hint);
}

void CFieldFormView::OnLinkButton(int id)
{
    if (!m_pDoc)
        return;
    OpenHeaderLink(this, *m_pDoc, id, m_row.ownLinkButton, m_strPlotNumber, m_strDate, QString(), {}, m_bInputMode);
}

// --- edits, keys and the header ---

void CFieldFormView::OnControlEdited(int id)
{
    if (!m_bInitialised || m_bShowing)
        return;
    switch (id) {
    case IDC_RELEVE_NUMBER:
        // The habitats form lets the relevé number be typed (never stored); a change
        // makes the form modified as any other.
        if (m_row.index != fieldrec::kHabitats)
            return;
        break;
    case IDC_RESPONSIBLE_PERSON:
    case IDC_FIELDBOOK:
        return;
    case FormViewHeaderBar::IDC_NUMERICAL_ORDER: {
        SetModified(true);
        TakeTypedOrder(m_header, m_dNumericOrder);
        return;
    }
    default: break;
    }
    SetModified(true, id == IDC_PLOT_NUMBER);
}

void CFieldFormView::OnHeaderClicked(int id)
{
    switch (id) {
    case FormViewHeaderBar::IDC_INPUT_MODE: {
        CZelle hint;
        ToggleInputMode(m_header, m_bInputMode, hint);
        SendHint(CH_INPUTMODE, hint);
        return;
    }
    case FormViewHeaderBar::IDC_SELECTION:
        if (IsFormModified())
            UpdateData(true);
        ToggleSelection(m_header, m_bSelection);
        SetModified(true);
        return;
    default: OnLinkButton(id); return;
    }
}

void CFieldFormView::StepPlotNumber(bool next)
{
    if (!m_pDoc)
        return;
    UpdateData(true);
    CPlotsSet plots;
    CStammDatenFunktionen::PfeilCtrlDownUp(next ? CStammDatenFunktionen::DOWN : CStammDatenFunktionen::UP,
                                           m_strPlotNumber, m_strPlotNumber, GetDlgItem(IDC_PLOT_NUMBER), plots);
    m_bShowing = true;
    UpdateData(false);
    m_bShowing = false;
    m_bLocalModified = true;
    // The land-uses view keeps the table's unsaved-changes flag equal to its own; the
    // habitats view leaves it alone.
    if (m_row.index == fieldrec::kLandUses)
        CFormView::SetModified(true);
}

void CFieldFormView::OnDoubleClick(QWidget* w, const QPoint& globalPoint)
{
    for (int id : {IDC_PLOT_NUMBER, IDC_DATE, IDC_RELEVE_NUMBER}) {
        QWidget* c = GetDlgItem(id);
        if (!c)
            continue;
        const bool hit = c->rect().contains(c->mapFromGlobal(globalPoint));
        if (hit) {
            c->setEnabled(true);
            c->setFocus(Qt::MouseFocusReason);
        } else if (m_row.index == fieldrec::kHabitats) {
            c->setEnabled(false);
        }
    }
    (void)w;
}

void CFieldFormView::OnKillFocus(int id)
{
    if (id == IDC_DATE || id == IDC_RELEVE_NUMBER) {
        if (QWidget* c = GetDlgItem(id))
            c->setEnabled(false);
        return;
    }
    if (id != IDC_PLOT_NUMBER || !m_pSet || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    QWidget* c = GetDlgItem(IDC_PLOT_NUMBER);
    if (!c || !c->isEnabled())
        return;
    UpdateData(true);
    const QString stored = m_pSet->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
    if (CStammDatenFunktionen::CheckPlotNumber(stored, m_strPlotNumber, c, true))
        c->setEnabled(false);
}

bool CFieldFormView::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (const int left = kit::FocusLeftWithinForm(*this, watched, event); left && m_bInitialised) {
        OnKillFocus(left);
    } else if (event->type() == QEvent::MouseButtonDblClick && w) {
        auto* me = static_cast<QMouseEvent*>(event);
        OnDoubleClick(w, w->mapToGlobal(me->position().toPoint()));
    }
    return CFormView::eventFilter(watched, event);
}

void CFieldFormView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate)
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(FrameTitle());
    CFormView::OnActivateView(activate, activated, deactivated);
}

void CFieldFormView::KitSetFilterLine(const QString& text)
{
    m_header.filterInfo->setText(text);
    kit::ColourFilterLine(m_header.filterInfo, text, palette().color(QPalette::Button));
}

void CFieldFormView::KitSetSortLine(const QString& text)
{
    m_header.sortInfo->setText(text);
    kit::PaintSortLine(m_header.sortInfo);
}
