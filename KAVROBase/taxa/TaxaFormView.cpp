// The taxa form view: its table of controls, the initial update, the display of a record,
// the trait texts, the range groups and the update hints. Record editing is in
// TaxaFormViewEdit.cpp.
#include "TaxaFormView.h"
#include "views/RecordNavigation.h"

#include "TaxaKitRows.h"
#include "TaxaTables.h"
#include "TaxaTraits.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Error.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "reference/Taxonomy.h"
#include "schema/ColoursSet.h"
#include "schema/DistributionsSet.h"
#include "schema/EndemismSet.h"
#include "schema/LiteratureSet.h"
#include "schema/PhotographsSet.h"
#include "schema/SynonymsSet.h"
#include "schema/TaxaDistributionsSet.h"
#include "schema/TaxaLiteratureSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

using namespace taxatables;

namespace {

const QString kCaption = QStringLiteral("Taxa (reference list of accepted names) ");
const QString kUnknown = QStringLiteral("unknown");

const taxa::SubListSpec kDistributionSpec = {
    CTaxaFormView::IDC_DIST_CODE, CTaxaFormView::IDC_DIST_TEXT, CTaxaFormView::IDC_DIST_PREV,
    CTaxaFormView::IDC_DIST_NEXT, 0, CTaxaFormView::IDC_DIST_SPIN, CTaxaFormView::IDC_DIST_SPIN_BACK,
    CTaxaFormView::IDC_DIST_SAVE, CTaxaFormView::IDC_DIST_DEL, CTaxaFormView::IDC_SPECIES_NAME,
    "[TaxaDistributions]", "[SpeciesName]", "[DistributionCode]", "[Distributions]", "Delete taxa distribution record.",
    [] { return std::unique_ptr<dao::Recordset>(new CTaxaDistributionsSet); },
    [] { return std::unique_ptr<dao::Recordset>(new CDistributionsSet); },
};
const taxa::SubListSpec kLiteratureSpec = {
    CTaxaFormView::IDC_LIT_CODE, CTaxaFormView::IDC_LIT_TEXT, CTaxaFormView::IDC_LIT_PREV,
    CTaxaFormView::IDC_LIT_NEXT, CTaxaFormView::IDC_LIT_PAGES, CTaxaFormView::IDC_LIT_SPIN,
    CTaxaFormView::IDC_LIT_SPIN_BACK, CTaxaFormView::IDC_LIT_SAVE, CTaxaFormView::IDC_LIT_DEL,
    CTaxaFormView::IDC_SPECIES_NAME, "[TaxaLiterature]",
    "[SpeciesName]", "[LiteratureCode]", "[Literature]", "Delete taxa literature record.",
    [] { return std::unique_ptr<dao::Recordset>(new CTaxaLiteratureSet); },
    [] { return std::unique_ptr<dao::Recordset>(new CLiteratureSet); },
};

bool IsRangeEdit(int id)
{
    for (const RangeRow& r : kRanges)
        if (id == r.from || id == r.to || id == r.mean || id == r.span)
            return true;
    return false;
}

} // namespace

CTaxaFormView::CTaxaFormView()
    : m_kit(*this, kit::TaxaRow()),
      m_distributions(*this, kDistributionSpec, [this] { SetModified(m_bRecord, m_bLiterature, m_distributions.Pending()); }),
      m_literature(*this, kLiteratureSpec, [this] { SetModified(m_bRecord, m_literature.Pending(), m_bDistribution); })
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    m_numbers[kAltitudeMean] = -999.0;
    CreateForm(ControlTable());
    for (const CtrlRow& row : Page()->Rows())
        if (QWidget* w = row.id > 0 ? Page()->Control(row.id) : nullptr) {
            if (row.id == IDC_GENUS || IsRangeEdit(row.id))
                w->installEventFilter(this);
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                combo->setMinimumContentsLength(8);
            }
            if (IsRangeEdit(row.id) || std::holds_alternative<int32_t*>(row.member)) {
                w->setMinimumWidth(46);
                w->setMaximumWidth(60);
            } else if (qobject_cast<QLineEdit*>(w) && !(row.flags & kCtrlWide)) {
                w->setMaximumWidth(90);
            }
        }
    for (int id : {int(IDC_FAMILY), int(IDC_ORDER), int(IDC_CLASS), int(IDC_PHYLUM), int(IDC_SPECIES_NAME), int(IDC_LIT_TEXT), int(IDC_DIST_TEXT)})
        if (QWidget* w = GetDlgItem(id)) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, QColor(240, 255, 240));
            w->setPalette(p);
        }
    kit::PaintSortLine(qobject_cast<QLabel*>(GetDlgItem(IDC_SORT)));
    for (int id : {IDC_SWATCH_1, IDC_SWATCH_2, IDC_FILTER})
        if (QWidget* w = GetDlgItem(id))
            w->setAutoFillBackground(true);
    // The explanations wrap within the width of their column.
    for (int id : {int(IDC_LIFE_FORM_TEXT), int(IDC_CITES_TEXT), int(IDC_VULNERABILITY_TEXT), int(IDC_DIST_PREV),
                   int(IDC_DIST_NEXT), int(IDC_LIT_PREV), int(IDC_LIT_NEXT)})
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(id))) {
            l->setWordWrap(true);
            l->setMinimumWidth(200);
        }
    if (QWidget* notes = GetDlgItem(1086))
        notes->setFixedHeight(48);
    for (QGridLayout* grid : Page()->findChildren<QGridLayout*>())
        grid->setHorizontalSpacing(4);
    RegisterCommands();
    m_pTableau = std::make_unique<CTableau>();
}

CTaxaFormView::~CTaxaFormView() = default;

dao::Recordset* CTaxaFormView::KitSet() { return m_pSet; }

std::vector<CtrlRow> CTaxaFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    const unsigned ro = kCtrlReadOnly;
    const unsigned wide = kCtrlWide;
    auto text = [this](int id, unsigned flags = 0) {
        for (const TextRow& t : kTexts)
            if (t.control == id)
                return Edit(id, QString::fromLatin1(t.label), &m_texts[id], t.maxChars ? MaxChars(t.maxChars) : CtrlLimit{},
                            flags);
        return Edit(id, QString());
    };
    auto list = [this](int id, unsigned flags = 0) {
        for (const ListRow& l : kLists)
            if (l.control == id)
                return DropList(id, QString::fromLatin1(l.label), &m_texts[id], {}, flags);
        for (const TermListRow& l : kTermLists)
            if (l.control == id)
                return DropList(id, QString::fromLatin1(l.label), &m_texts[id], {}, flags);
        return DropList(id, QString());
    };
    auto ranges = [this, same](std::vector<CtrlRow>& t, int first, int last) {
        for (int i = first; i <= last; ++i) {
            const RangeRow& r = kRanges[i];
            t.push_back(Edit(r.from, QString::fromLatin1(r.label), &m_ranges[r.from]));
            t.push_back(Edit(r.to, QStringLiteral("to"), &m_ranges[r.to], {}, same));
            t.push_back(Edit(r.mean, QStringLiteral("Mean"), &m_numbers[r.mean]));
            t.push_back(Edit(r.span, QStringLiteral("Span"), &m_numbers[r.span], {}, same));
        }
    };
    std::vector<CtrlRow> t = {
        Group(QStringLiteral("Taxon")),
        Static(IDC_POSITION, QStringLiteral("Record ID"), &m_strPosition),
        Edit(IDC_NUMERIC_ORDER, "Numerical order", &m_dNumericOrder, {}, same),
        Check(IDC_SELECTION, "Selection", &m_bSelection),
    };
    kit::Append(t, kit::FilterSortRows(IDC_FILTER, &m_strFilterLine, IDC_SORT, &m_strSortLine));
    kit::Append(t, {
        Edit(IDC_FAMILY, "Family", &m_strFamily, {}, ro),
        Edit(IDC_ORDER, "Order", &m_strOrder, {}, ro | same),
        Edit(IDC_CLASS, "Class", &m_strClass, {}, ro),
        Edit(IDC_PHYLUM, "Phylum", &m_strPhylum, {}, ro | same),
        Check(IDC_CF_GENUS, "cf.", &m_bCfGenus),
        text(IDC_GENUS, same),
        Check(IDC_CF_EPITHET, "cf.", &m_bCfEpithet),
        text(IDC_EPITHET, same),
        text(1460),
        text(1467),
        text(1468, same),
        text(1469),
        text(1470, same),
        text(IDC_SPECIES_NAME, ro | wide),
        text(1208, wide),
        Button(IDC_PHOTOGRAPHS_BUTTON, "Photographs", kCtrlDisabled),
        Button(IDC_SYNONYMS_BUTTON, "Synonyms", kCtrlDisabled | same),
        Static(-1, QStringLiteral("Online information")),
        Button(IDC_LOOKUP_SPECIMENS, "Specimens", same),
        Button(IDC_LOOKUP_NAMES, "Names", same),
        Button(IDC_LOOKUP_INDEX, "Name index", same),
        Button(IDC_LOOKUP_SPECIES, "Species"),
        Button(IDC_LOOKUP_GUIDE_A, "Guide A", same),
        Button(IDC_LOOKUP_GUIDE_B, "Guide B", same),
        Button(IDC_LOOKUP_GUIDE_C, "Guide C", same),
        EndGroup(),
        Group(QStringLiteral("Distribution")),
        list(IDC_DIST_CODE),
    });
    kit::Append(t, taxa::CSubList::ControlRows(kDistributionSpec, QStringLiteral("Distribution")));
    kit::Append(t, {EndGroup(), Group(QStringLiteral("Literature")), list(IDC_LIT_CODE)});
    kit::Append(t, taxa::CSubList::ControlRows(kLiteratureSpec, QStringLiteral("Literature")));
    kit::Append(t, {
        EndGroup(),
        text(1300),
        Memo(1086, "Notes", &m_texts[1086], {}, wide),
        // One column: the form shares its frame with the list.
        Group(QStringLiteral("Adult plant")),
        list(IDC_LIFE_FORM),
        Static(IDC_LIFE_FORM_TEXT, QStringLiteral("LifeformFullText"), &m_strLifeFormText, wide),
    });
    for (int id : {1409, 1399, 1210, 1400, 1415, 1401, 1404, 1405, 1402, 1403})
        t.push_back(list(id));
    ranges(t, 0, 1);
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Adult leaf")));
    for (const PairRow& p : kIntPairs) {
        t.push_back(Edit(p.mean, QString::fromLatin1(p.label), &m_ints[p.mean], IntRange(0, 31999)));
        t.push_back(Edit(p.span, QStringLiteral("Span"), &m_ints[p.span], IntRange(0, 31999), same));
    }
    for (int id : {1406, 1411, 1407, 1408})
        t.push_back(list(id));
    t.push_back(text(1274));
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Flower")));
    t.push_back(list(1410));
    t.push_back(list(1412));
    t.push_back(list(1414));
    t.push_back(list(IDC_COLOUR_1));
    t.push_back(Static(IDC_SWATCH_1, QStringLiteral("colour"), nullptr, same));
    t.push_back(list(IDC_COLOUR_2));
    t.push_back(Static(IDC_SWATCH_2, QStringLiteral("colour"), nullptr, same));
    ranges(t, 2, 4);
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Ecology and status")));
    ranges(t, 5, 5);
    for (int id : {1810, 1811, 1812, 2014, 2015, 2016, 2018, int(IDC_ENDEMISM)})
        t.push_back(list(id));
    t.push_back(list(IDC_CITES));
    t.push_back(Static(IDC_CITES_TEXT, QStringLiteral("CitesFullText"), &m_strCitesText, wide));
    t.push_back(list(IDC_VULNERABILITY));
    t.push_back(Static(IDC_VULNERABILITY_TEXT, QStringLiteral("VulnerabilityFullText"), &m_strVulnerabilityText, wide));
    t.push_back(EndGroup());
    return t;
}

QComboBox* CTaxaFormView::Combo(int id) const
{
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

void CTaxaFormView::FillTermList(int id, dao::Recordset& terms)
{
    if (QComboBox* c = Combo(id)) {
        const QSignalBlocker block(c);
        CStammDatenFunktionen::FillComboWithTerms(c, &terms);
    }
}

void CTaxaFormView::FillLists()
{
    for (const ListRow& l : kLists)
        if (QComboBox* c = Combo(l.control)) {
            const QSignalBlocker block(c);
            QStringList terms = reference::CodeListTermList(l.list);
            // The root-type box sorts its entries alphabetically.
            if (l.list == reference::CodeList::RootType)
                terms.sort(Qt::CaseInsensitive);
            CStammDatenFunktionen::FillComboWithList(c, terms);
        }
    CEndemismSet endemism;
    endemism.Open();
    FillTermList(IDC_ENDEMISM, endemism);
    CColoursSet colours;
    colours.Open();
    FillTermList(IDC_COLOUR_1, colours);
    FillTermList(IDC_COLOUR_2, colours);
    m_distributions.FillCodes();
    m_literature.FillCodes();
}

void CTaxaFormView::DoDataExchange(CDataExchange* pDX)
{
    (void)pDX;
}

// --- initial update ---

void CTaxaFormView::OnInitialUpdate()
{
    m_pDoc = dynamic_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    SetTableGuard(&m_pDoc->Guard(CKAVROBaseDoc::kTaxa));
    ui::WaitCursor wait;
    try {
        CStammDatenFunktionen::EnsureDefaultRecords();
        FillLists();
        m_pSet = &m_pDoc->m_TaxaSet;
        Profile profile;
        // A stored filter that finds no record is dropped at the open.
        bool dropped = false;
        if (!m_pSet->IsOpen()) {
            const bool stored = !CStammDatenFunktionen::StoredFilter(QString::fromLatin1(m_pSet->ClassName())).isEmpty();
            CStammDatenFunktionen::OpenWithStoredCriteria(m_pSet, QStringLiteral("[ID]"));
            dropped = stored && m_pSet->m_strFilter.isEmpty();
        }
        if (m_pSet->IsOpen() && (dropped || m_pSet->IsBOF() || m_pSet->IsEOF())) {
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            if (!m_pSet->CanUpdate()) {
                // A read-only file keeps an empty table and its marks as they are.
            } else if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
                m_pSet->AddNew();
                WriteValues(*m_pSet, 3);
                m_pSet->Update();
                m_pSet->Requery();
            } else {
                CStammDatenFunktionen::SetFlagInFilter(true, m_pSet, QStringLiteral("SelectionTemp"), true, this);
                CStammDatenFunktionen::SetFlagInFilter(true, m_pSet, QStringLiteral("SelectionTemp_2"), true, this);
            }
            m_pSet->MoveFirst();
        }
        if (m_pSet->IsOpen() && !m_pSet->IsBOF() && !m_pSet->IsEOF()) {
            m_varBookmark = m_pSet->GetBookmark();
            m_pSet->MoveLast();
            m_pSet->SetBookmark(m_varBookmark);
        }
        m_strRecordCount = QString::number(m_pSet->IsOpen() ? m_pSet->GetRecordCount() : 0);
        m_strFilterLine = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
        m_strSortLine = CStammDatenFunktionen::SortDescription(m_pSet);
        m_bInitialised = true;
        ShowRecord();
        SetModified(false, false, false);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(kCaption);
}

// --- showing a record ---

QString CTaxaFormView::ComboValue(int id, const QString& stored)
{
    QComboBox* c = Combo(id);
    if (!c)
        return stored;
    if (c->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return stored;
    if (stored.isEmpty())
        return kUnknown;
    // A stored term that the list lacks is shown, and so saved, as it is.
    const QSignalBlocker block(c);
    c->addItem(stored);
    return stored;
}

void CTaxaFormView::RefillKeepingSelection(int id, const std::function<void()>& fill)
{
    QComboBox* c = Combo(id);
    const QString shown = c ? c->currentText() : QString();
    fill();
    if (c) {
        const QSignalBlocker block(c);
        // A stored term the list lacks stays shown as it is.
        if (!shown.isEmpty() && c->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            c->addItem(shown);
        c->setCurrentIndex(c->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void CTaxaFormView::DeriveHigherTaxa()
{
    m_strFamily = CStammDatenFunktionen::FamilyOfGenus(m_texts[IDC_GENUS]);
    m_strOrder = CStammDatenFunktionen::OrderOfFamily(m_strFamily);
    m_strClass = CStammDatenFunktionen::ClassOfOrder(m_strOrder);
    m_strPhylum = reference::PhylumOfClass(m_strClass);
    if (m_strPhylum.isEmpty())
        m_strPhylum = kUnknown;
}

void CTaxaFormView::ShowRecord()
{
    if (!kit::AtRecord(*this) || !ReadAsStored(*m_pSet))
        return;
    ui::WaitCursor wait;
    try {
        CTaxaSet& s = *m_pSet;
        m_strPosition = m_strRecordCount + u'|' + QString::number(s.GetAbsolutePosition() + 1);
        for (const TextRow& t : kTexts)
            m_texts[t.control] = s.GetFieldValue(QString::fromLatin1(t.column)).ToText();
        DeriveHigherTaxa();
        m_dNumericOrder = s.m_NumericOrder < -1000000.0 ? 0.0 : s.m_NumericOrder;
        FillLists();
        for (const ListRow& l : kLists)
            m_texts[l.control] = ComboValue(l.control, s.GetFieldValue(QString::fromLatin1(l.column)).ToText());
        for (const TermListRow& l : kTermLists)
            m_texts[l.control] = ComboValue(l.control, s.GetFieldValue(QString::fromLatin1(l.column)).ToText());
        for (const PairRow& p : kIntPairs) {
            const int32_t mean = s.GetFieldValue(QString::fromLatin1(p.meanColumn)).ToLong();
            const int32_t span = s.GetFieldValue(QString::fromLatin1(p.spanColumn)).ToLong();
            m_ints[p.mean] = mean >= 32000 ? 0 : mean;
            m_ints[p.span] = span >= 32000 ? 0 : span;
        }
        for (const RangeRow& r : kRanges) {
            double mean = s.GetFieldValue(QString::fromLatin1(r.meanColumn)).ToDouble();
            double span = s.GetFieldValue(QString::fromLatin1(r.spanColumn)).ToDouble();
            if (mean >= 32000)
                mean = r.mean == kAltitudeMean ? -999.0 : 0.0;
            if (span >= 32000)
                span = 0.0;
            m_numbers[r.mean] = mean;
            m_numbers[r.span] = span;
            m_ranges[r.from] = static_cast<int32_t>(std::trunc(mean - span));
            m_ranges[r.to] = static_cast<int32_t>(std::trunc(mean + span));
        }
        m_bSelection = s.m_Selection;
        m_bCfGenus = s.m_CfGenus;
        m_bCfEpithet = s.m_CfEpithet;
        m_strLifeFormText = taxatraits::LifeFormText(m_texts[IDC_LIFE_FORM]);
        m_strCitesText = taxatraits::CitesText(m_texts[IDC_CITES]);
        m_strVulnerabilityText = taxatraits::VulnerabilityText(m_texts[IDC_VULNERABILITY]);
        {
            const QSignalBlocker block(this);
            UpdateData(false);
        }
        UpdateRangeTexts();
        m_distributions.Show(s.m_SpeciesName);
        m_literature.Show(s.m_SpeciesName);
        const QString name = dao::QuoteText(s.m_SpeciesName);
        {
            CPhotographsSet photos;
            photos.m_strFilter = QStringLiteral("[SpeciesName]=") + name;
            photos.Open();
            Page()->EnableControl(IDC_PHOTOGRAPHS_BUTTON, !photos.IsEOF());
        }
        {
            CSynonymsSet synonyms;
            synonyms.m_strFilter = QStringLiteral("[SpeciesValidName]=") + name;
            synonyms.Open();
            Page()->EnableControl(IDC_SYNONYMS_BUTTON, !synonyms.IsEOF());
        }
        PaintSwatch(IDC_SWATCH_1, IDC_COLOUR_1);
        PaintSwatch(IDC_SWATCH_2, IDC_COLOUR_2);
        kit::ColourFilterLine(qobject_cast<QLabel*>(GetDlgItem(IDC_FILTER)), m_strFilterLine,
                              palette().color(QPalette::Button));
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CTaxaFormView::UpdateRangeTexts()
{
    for (const RangeRow& r : kRanges)
        for (int id : {r.from, r.to, r.mean, r.span})
            if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id)))
                m_rangeShown[id] = e->text();
}

void CTaxaFormView::PaintSwatch(int swatch, int list)
{
    QWidget* w = GetDlgItem(swatch);
    if (!w)
        return;
    QColor colour = palette().color(QPalette::Button);
    const QString term = m_texts[list];
    if (term != kUnknown && !term.isEmpty()) {
        CColoursSet colours;
        colours.m_strFilter = QStringLiteral("[ColourTerm]=") + dao::QuoteText(term);
        colours.Open();
        if (!colours.IsEOF()) {
            const int32_t rgb = colours.GetFieldValue(QStringLiteral("[ColourRGB]")).ToLong() & 0xFFFFFF;
            colour = QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
        }
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

void CTaxaFormView::GoToBookmark(dao::Bookmark bookmark)
{
    if (kit::SeekBookmark(*this, bookmark, false) == kit::Seek::Found)
        ShowRecord();
}

void CTaxaFormView::SetModified(bool record, bool literature, bool distribution)
{
    m_bRecord = record;
    m_bLiterature = literature;
    m_bDistribution = distribution;
    CFormView::SetModified(AnyModified());
}

// --- trait texts and range groups ---

void CTaxaFormView::ShowLifeFormText()
{
    m_strLifeFormText = taxatraits::LifeFormText(m_texts[IDC_LIFE_FORM]);
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_LIFE_FORM_TEXT)))
        l->setText(m_strLifeFormText);
}

void CTaxaFormView::ShowCitesText()
{
    m_strCitesText = taxatraits::CitesText(m_texts[IDC_CITES]);
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_CITES_TEXT)))
        l->setText(m_strCitesText);
}

void CTaxaFormView::ShowVulnerabilityText()
{
    m_strVulnerabilityText = taxatraits::VulnerabilityText(m_texts[IDC_VULNERABILITY]);
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_VULNERABILITY_TEXT)))
        l->setText(m_strVulnerabilityText);
}

bool CTaxaFormView::ApplyRangeRule(int id)
{
    auto text = [this](int control) {
        auto* e = qobject_cast<QLineEdit*>(GetDlgItem(control));
        return e ? e->text() : QString();
    };
    auto put = [this](int control, const QString& value) {
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(control))) {
            const QSignalBlocker block(e);
            e->setText(value);
        }
    };
    for (const RangeRow& r : kRanges) {
        if (id != r.from && id != r.to && id != r.mean && id != r.span)
            continue;
        if (text(id) == m_rangeShown[id])
            return false;
        QString a, b;
        if (id == r.from || id == r.to) {
            taxatraits::MeanSpanOfRange(text(r.from), text(r.to), a, b);
            put(r.mean, a);
            put(r.span, b);
        } else {
            taxatraits::RangeOfMeanSpan(text(r.mean), text(r.span), a, b);
            put(r.from, a);
            put(r.to, b);
        }
        for (int c : {r.from, r.to, r.mean, r.span})
            m_rangeShown[c] = text(c);
        SetModified(true, m_bLiterature, m_bDistribution);
        return true;
    }
    return false;
}

// --- notifications ---

void CTaxaFormView::OnControlEdited(int id)
{
    if (!m_bInitialised)
        return;
    if (m_distributions.Owns(id)) {
        m_distributions.Handle(id);
        return;
    }
    if (m_literature.Owns(id)) {
        m_literature.Handle(id);
        return;
    }
    SetModified(true, m_bLiterature, m_bDistribution);
    if (id == IDC_LIFE_FORM || id == IDC_CITES || id == IDC_VULNERABILITY) {
        // The form is read back, with the framework's validation.
        UpdateData(true);
        if (QComboBox* c = Combo(id))
            m_texts[id] = c->currentText();
        if (id == IDC_LIFE_FORM)
            ShowLifeFormText();
        else if (id == IDC_CITES)
            ShowCitesText();
        else
            ShowVulnerabilityText();
        UpdateRangeTexts();
    } else if (id == IDC_COLOUR_1 || id == IDC_COLOUR_2) {
        if (QComboBox* c = Combo(id))
            m_texts[id] = c->currentText();
        PaintSwatch(id == IDC_COLOUR_1 ? IDC_SWATCH_1 : IDC_SWATCH_2, id);
    }
}

void CTaxaFormView::OnButtonClicked(int id)
{
    if (id >= IDC_LOOKUP_SPECIMENS && id <= IDC_LOOKUP_GUIDE_C && id != 1727) {
        OnLookUp(id);
        return;
    }
    if (id == IDC_PHOTOGRAPHS_BUTTON || id == IDC_SYNONYMS_BUTTON) {
        try {
            id == IDC_SYNONYMS_BUTTON ? OnShowSynonyms() : OnShowPhotographs();
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
        }
        return;
    }
    if (m_distributions.Owns(id))
        m_distributions.Handle(id);
    else if (m_literature.Owns(id))
        m_literature.Handle(id);
}

bool CTaxaFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && m_bInitialised) {
        auto* w = qobject_cast<QWidget*>(watched);
        for (const CtrlRow& row : Page()->Rows())
            if (row.id > 0 && Page()->Control(row.id) == w) {
                if (row.id == IDC_GENUS) {
                    if (auto* e = qobject_cast<QLineEdit*>(w))
                        m_texts[IDC_GENUS] = e->text();
                    DeriveHigherTaxa();
                    for (auto [c, v] : {std::pair{IDC_FAMILY, &m_strFamily}, std::pair{IDC_ORDER, &m_strOrder},
                                        std::pair{IDC_CLASS, &m_strClass}, std::pair{IDC_PHYLUM, &m_strPhylum}})
                        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(c))) {
                            const QSignalBlocker block(e);
                            e->setText(*v);
                        }
                } else {
                    ApplyRangeRule(row.id);
                }
                break;
            }
    }
    return CFormView::eventFilter(watched, event);
}

bool CTaxaFormView::KitListOpen() const
{
    for (int id : kKeyLists)
        if (QComboBox* c = Combo(id); c && c->view() && c->view()->isVisible())
            return true;
    return false;
}

bool CTaxaFormView::KitStepOpenList(int step)
{
    for (int id : kKeyLists) {
        QComboBox* c = Combo(id);
        if (!c || !c->view() || !c->view()->isVisible())
            continue;
        const int index = std::clamp(c->currentIndex() + step, 0, c->count() - 1);
        c->setCurrentIndex(index);
        c->view()->setCurrentIndex(c->model()->index(index, 0));
        OnControlEdited(id);
        return true;
    }
    return false;
}

void CTaxaFormView::KitSetFilterLine(const QString& text)
{
    kit::ShowLine(GetDlgItem(IDC_FILTER), m_strFilterLine, text);
}

void CTaxaFormView::KitSetSortLine(const QString& text)
{
    kit::ShowLine(GetDlgItem(IDC_SORT), m_strSortLine, text);
}

// --- activation and hints ---

void CTaxaFormView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate)
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(kCaption);
    CFormView::OnActivateView(activate, activated, deactivated);
}

void CTaxaFormView::PositionOnName(const QString& name)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    if (m_pSet->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name)))
        m_varBookmark = m_pSet->GetBookmark();
    GoToBookmark(m_varBookmark);
}

void CTaxaFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !m_pSet->IsOpen() || sender == this)
        return;
    try {
        if (sender->inherits("CTaxaListView")) {
            kit::FollowListHint(*this, hint, *pHint, [this](dao::Bookmark b) { GoToBookmark(b); });
            return;
        }
        for (const char* cls : {"CSpeciesFormView", "CSpeciesListView", "CWorkNamesFormView", "CWorkNamesListView",
                                "CSpecimensFormView", "CSpecimensListView"})
            if (sender->inherits(cls)) {
                if (hint == CH_MOVE)
                    PositionOnName(pHint->m_strSpeciesName);
                return;
            }
        if (sender->inherits("CSynonymsFormView") || sender->inherits("CSynonymsListView")) {
            if (hint == CH_MOVE || hint == CH_FILTER || hint == CH_EDIT_ONE || hint == CH_EDIT_MANY
                || hint == CH_COPY || hint == CH_DEL)
                PositionOnName(pHint->m_strValidSpeciesName);
            return;
        }
        if (sender->inherits("CDefTermsFormView")) {
            if (hint == CH_EDIT_ONE) {
                ShowRecord();
            } else if (hint == CH_KEY || hint == CH_COPY || hint == CH_DEL) {
                const int table = pHint->m_nSeventh;
                if (table == 24 || table == 23 || table == 31) {
                    ShowRecord();   // the display refills the term lists
                } else if (table == 25) {
                    RefillKeepingSelection(IDC_ENDEMISM, [this] {
                        CEndemismSet endemism;
                        endemism.Open();
                        FillTermList(IDC_ENDEMISM, endemism);
                    });
                } else if (table == 26) {
                    RefillKeepingSelection(IDC_DIST_CODE, [this] { m_distributions.FillCodes(); });
                } else if (table == 35) {
                    GoToBookmark(m_varBookmark);
                }
            }
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}
