// The species form view: its table of controls, the initial update, the display of a
// record and the transfer of the form into a record.
#include "SpeciesFormView.h"
#include "views/RecordNavigation.h"

#include "SpeciesKitRow.h"
#include "SpeciesTables.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/KeyRecords.h"
#include "views/NewRecordPlot.h"

#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "reference/CodeLists.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace speciestables;

namespace {

const QString kCaption = QStringLiteral("Species (single date species records) ");

QString Cover(double v)
{
    return num::Format("%0.2f", v < 0 ? 0.0 : v);
}

} // namespace

CSpeciesFormView::CSpeciesFormView(const AnalysisHooks& analyses)
    : m_kit(*this, kit::SpeciesRow()), m_analyses(analyses)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    m_strCoverSum = QStringLiteral("0.00");
    CreateForm(ControlTable());
    BuildHeader();
    RegisterCommands();
    for (const CtrlRow& row : Page()->Rows())
        if (QWidget* w = row.id > 0 ? Page()->Control(row.id) : nullptr)
            w->installEventFilter(this);
    Page()->installEventFilter(this);
    for (QWidget* w : Page()->findChildren<QWidget*>())
        if (w->inherits("QGroupBox"))
            w->installEventFilter(this);
    m_pTableau = std::make_unique<CTableau>();
}

CSpeciesFormView::CSpeciesFormView() : CSpeciesFormView(AnalysisHooks{}) {}

CSpeciesFormView::~CSpeciesFormView()
{
    if (m_pPickList && m_pPickList->IsOpen())
        m_pPickList->Close();
}

dao::Recordset* CSpeciesFormView::KitSet() { return m_pSet; }

std::vector<CtrlRow> CSpeciesFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    const unsigned ro = kCtrlReadOnly;
    const unsigned wide = kCtrlWide;
    std::vector<CtrlRow> t = {
        Group(QStringLiteral("Releve")),
        Edit(IDC_PLOT_NUMBER, "Plot number", &m_strPlotNumber, MaxChars(12), kCtrlDisabled),
        Edit(IDC_DATE, "Date", &m_strDate, MaxChars(8), kCtrlDisabled | same),
        Edit(IDC_RELEVE_NUMBER, "Releve number", &m_strReleveNumber, {}, ro),
        Edit(IDC_RESPONSIBLE_PERSON, "Responsible person", &m_strResponsiblePerson, {}, ro | same),
        Edit(IDC_FIELDBOOK, "Field book", &m_strFieldbook, {}, ro),
        EndGroup(),
        Group(QStringLiteral("Species")),
        Edit(IDC_SPECIES_NAME, "Species name", &m_strSpeciesName, MaxChars(110), wide),
        Check(IDC_CASE_SENSITIVE, "Case sensitive", &m_bCaseSensitive),
        Static(IDC_PROPOSAL_A, QString(), &m_proposals[0], wide),
    };
    for (int i = 1; i < 6; ++i)
        t.push_back(Static(IDC_PROPOSAL_B + i - 1, QString(), &m_proposals[i], wide));
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Cover [%]")));
    t.push_back(Edit(IDC_TOTAL, "Total", &m_strTotal, MaxChars(20)));
    t.push_back(Edit(IDC_COVER_SUM, "Sum", &m_strCoverSum, {}, ro | same));
    for (int i = 0; i < kLayerCount; ++i)
        t.push_back(Edit(kLayers[i].control, QString::fromLatin1(kLayers[i].label), &m_layers[i], MaxChars(20),
                         i % 2 ? same : 0u));
    const std::vector<CtrlRow> rest = {
        EndGroup(),
        Group(QStringLiteral("Record")),
        Edit(IDC_ABUNDANCE, "Abundance", &m_strAbundance, MaxChars(15)),
        Edit(IDC_RANK, "Rank", &m_strRank, MaxChars(15), same),
        Edit(IDC_COLLECTION_NUMBER, "Collection number", &m_strCollectionNumber, MaxChars(12)),
        Edit(IDC_FIELD_NAME, "Field name", &m_strFieldName, MaxChars(110), wide),
        Edit(IDC_2ND_COLLECTION_NUMBER, "2nd Collection number", &m_str2ndCollectionNumber, MaxChars(12)),
        Edit(IDC_2ND_FIELD_NAME, "2nd Field name", &m_str2ndFieldName, MaxChars(110), wide),
        Edit(IDC_EXTERNAL_COLLECTION_NUMBER, "External collection number", &m_strCollNumberExtern, MaxChars(12)),
        Edit(IDC_DATA_SOURCE, "Data source", &m_strDataSource, MaxChars(25)),
        Memo(IDC_NOTES, "Notes", &m_strNotes, {}, wide),
        Edit(IDC_PROPOSAL, "Proposal", &m_strProposal, {}, wide),
        Edit(IDC_RATIONALE, "Rationale", &m_strRationale, {}, wide),
        Button(IDC_TAXA, "Taxa"),
        Button(IDC_SPECIMENS, "Specimens", kCtrlDisabled | same),
        Button(IDC_MORE, "more...", same),
        EndGroup(),
        Column(),
        Group(QStringLiteral("Description of adult plant"), 1),
        Edit(IDC_SAFESITE, "Safesite", &m_strSafeSite, MaxChars(20)),
        Edit(IDC_HABITAT, "Microhabitate of population", &m_strHabitat, MaxChars(20)),
        Edit(kSizes[5].control, kSizes[5].label, &m_sizes[5], IntRange(0, 31999)),
        Edit(kSizes[6].control, kSizes[6].label, &m_sizes[6], IntRange(0, 31999)),
    };
    t.insert(t.end(), rest.begin(), rest.end());
    for (int i = 0; i < kTermCount; ++i)
        if (kTerms[i].plant)
            t.push_back(DropList(kTerms[i].control, QString::fromLatin1(kTerms[i].label), &m_terms[i]));
    t.push_back(Edit(IDC_PHOTOGRAPHS, "Photographs", &m_strPhotographs, MaxChars(50)));
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Description of adult leaf"), 2));
    for (int i = 0; i < 5; ++i)
        t.push_back(Edit(kSizes[i].control, kSizes[i].label, &m_sizes[i],
                         kSizes[i].control == 1282 ? CtrlLimit{} : IntRange(0, 31999)));
    t.push_back(Edit(IDC_LEAF_TYPE, "Type", &m_strLeafType, MaxChars(35)));
    for (int i = 0; i < kTermCount; ++i)
        if (!kTerms[i].plant)
            t.push_back(DropList(kTerms[i].control, QString::fromLatin1(kTerms[i].label), &m_terms[i]));
    t.push_back(EndGroup());
    return t;
}

void CSpeciesFormView::BuildHeader()
{
    m_pHeaderArea = InstallFormViewHeaderBar(
        *this, m_header, false, FormViewHeaderBar::IDC_LINK_SPECIES, [this](int id) { OnHeaderClicked(id); },
        [this] { OnControlEdited(FormViewHeaderBar::IDC_NUMERICAL_ORDER); });
    if (QWidget* more = GetDlgItem(IDC_MORE)) {
        QFont bold = more->font();
        bold.setBold(true);
        more->setFont(bold);
    }
    for (const CtrlRow& row : Page()->Rows()) {
        QWidget* c = row.id > 0 ? GetDlgItem(row.id) : nullptr;
        if (auto* combo = qobject_cast<QComboBox*>(c)) {
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(12);
        }
        if (row.kind == CtrlKind::Edit && c && !(row.flags & kCtrlWide)
            && (std::holds_alternative<int32_t*>(row.member) || row.limit.chars == 20)) {
            c->setMinimumWidth(56);
            c->setMaximumWidth(90);
        }
    }
    for (int id : {IDC_ABUNDANCE, IDC_RANK, IDC_COLLECTION_NUMBER, IDC_2ND_COLLECTION_NUMBER,
                   IDC_EXTERNAL_COLLECTION_NUMBER, IDC_DATA_SOURCE})
        if (QWidget* c = GetDlgItem(id))
            c->setMinimumWidth(110);
    if (QWidget* notes = GetDlgItem(IDC_NOTES))
        notes->setFixedHeight(48);
    for (QGridLayout* grid : Page()->findChildren<QGridLayout*>())
        grid->setHorizontalSpacing(4);
    // The key bluish, the relevé header greenish.
    for (int id : {IDC_PLOT_NUMBER, IDC_DATE, IDC_RELEVE_NUMBER, IDC_RESPONSIBLE_PERSON, IDC_FIELDBOOK})
        if (QWidget* w = GetDlgItem(id)) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, id == IDC_PLOT_NUMBER || id == IDC_DATE ? QColor(240, 240, 255)
                                                                                : QColor(240, 255, 240));
            w->setPalette(p);
        }
}

QComboBox* CSpeciesFormView::Combo(int id) const
{
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

void CSpeciesFormView::FillTermLists()
{
    for (int i = 0; i < kTermCount; ++i) {
        QComboBox* c = Combo(kTerms[i].control);
        if (!c)
            continue;
        const QSignalBlocker block(c);
        QStringList terms = reference::CodeListTermList(kTerms[i].list);
        // The root-type box sorts its entries alphabetically.
        if (kTerms[i].list == reference::CodeList::RootType)
            terms.sort(Qt::CaseInsensitive);
        CStammDatenFunktionen::FillComboWithList(c, terms);
    }
}

void CSpeciesFormView::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        const double shown = m_dNumericOrder < -1000000.0 ? 0.0 : m_dNumericOrder;
        ShowHeaderValues(m_header, num::Format("%g", shown), m_bSelection, m_bInputMode);
    }
}

// --- initial update ---

void CSpeciesFormView::OnInitialUpdate()
{
    m_pDoc = dynamic_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    SetTableGuard(&m_pDoc->Guard(CKAVROBaseDoc::kSpecies));
    ui::WaitCursor wait;
    try {
        FillTermLists();
        m_pSet = &m_pDoc->m_SpeciesSet;
        CStammDatenFunktionen::EnsureDefaultRecords();
        kit::EnsureUnspecifiedPlot(&m_pDoc->m_PlotsSet);
        m_pPickList = std::make_unique<CWorkNamesSet>();
        m_pPickList->m_strFilter = QStringLiteral("[PicklistSpecies]=true");
        m_pPickList->m_strSort = QStringLiteral("[SpeciesName]");
        m_pPickList->Open();

        kit::OpenWithProfileCriteria(*m_pSet, QStringLiteral("Species"), QStringLiteral("SortCSpeciesSet"), QString(),
                                     QString());
        Profile profile;
        if (m_pSet->IsBOF() || m_pSet->IsEOF()) {
            CSpeciesSet all;
            all.Open();
            const bool empty = all.IsBOF() && all.IsEOF();
            all.Close();
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            if (empty && m_pSet->CanUpdate()) {
                m_pSet->AddNew();
                m_pSet->m_PlotNumber = QStringLiteral("unspecified");
                FillRecordFromForm(*m_pSet, 3);
                // Set as a field: the values the fill set win over the members at Update.
                m_pSet->SetFieldValue(QStringLiteral("[FieldName]"), QStringLiteral("unspecified"));
                m_pSet->Update();
                m_pSet->Requery();
            }
            CCommonFunctions::MarkFilteredRecords(*m_pSet);
            profile.WriteString("FilterCriterion", "FilterSpeciesKindOf", "FilterNoSpecies");
            profile.WriteString("FilterCriterion", "FilterNoSpecies", QString());
        }
        if (!m_pSet->IsBOF() && !m_pSet->IsEOF()) {
            const dao::Bookmark here = m_pSet->GetBookmark();
            m_pSet->MoveLast();
            m_pSet->SetBookmark(here);
            m_varBookmark = here;
        }
        // The relevé of another open view.
        for (dao::Recordset* other : std::initializer_list<dao::Recordset*>{
                 &m_pDoc->m_PlotsSet, &m_pDoc->m_HabitatsSet, &m_pDoc->m_LandUsesSet, &m_pDoc->m_RelevesSet}) {
            if (!other->IsOpen())
                continue;
            if (!other->IsBOF() && !other->IsEOF()) {
                CZelle hint;
                hint.m_strPlotNumber = other->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
                hint.m_strDate = other->GetFieldValue(QStringLiteral("[Date]")).ToText();
                if (!hint.m_strPlotNumber.isEmpty())
                    CListViewFunctions::FindNearestByPlotNumberDate(*m_pSet, hint.m_strPlotNumber, hint.m_strDate);
                if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
                    m_varBookmark = m_pSet->GetBookmark();
            }
            break;
        }
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
        KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
        m_hotKeys = {profile.GetString("HotKeyValues", "ValueOne", "0.01"),
                     profile.GetString("HotKeyValues", "ValueTwo", "0.05"),
                     profile.GetString("HotKeyValues", "ValueThree", "0.75")};
        m_bInputMode = profile.GetString("KAVROBaseInputMode", "InputMode", "false").toUpper() == "TRUE";
        m_bCaseSensitive = profile.GetInt("Species", "NameCaseSensitive", 0) != 0;
        m_bInitialised = true;
        ShowRecord();
        SetModified(false);
        ShowDetailPanel(false);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

// --- showing a record ---

QString CSpeciesFormView::TermOrUnknown(const QString& value, const QString& caption, QComboBox* list)
{
    const QString v = value.trimmed();
    if (!list)
        return v;
    const int found = list->findText(v, Qt::MatchFixedString);
    if (found >= 0)
        return list->itemText(found);
    if (v.isEmpty())
        return QStringLiteral("unknown");
    CDialogInfo tip;
    tip.m_strCaption = QStringLiteral("Tip for data cleaning B");
    tip.m_strInfo = "Invalid entry in database [field]\n" + caption + ":\n" + v + "\nPlease clean your data";
    tip.m_bShowCancel = false;
    tip.DoModal();
    // The stored term stays as it is: shown, and saved unchanged.
    const QSignalBlocker block(list);
    list->addItem(v);
    return v;
}

void CSpeciesFormView::ShowRecord()
{
    if (!kit::AtRecord(*this) || !ReadAsStored(*m_pSet))
        return;
    ui::WaitCursor wait;
    try {
        CSpeciesSet& s = *m_pSet;
        m_strPlotNumber = s.m_PlotNumber;
        m_strDate = s.m_Date;
        m_strSpeciesName = s.m_SpeciesName;
        m_strReleveNumber.clear();
        m_strResponsiblePerson.clear();
        m_strFieldbook.clear();
        const QString criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate,
                                                                            QStringLiteral("[Date]"));
        if (criterion == CCommonFunctions::kErrorCase)
            return;
        kit::FindReleveInfo(criterion, m_strReleveNumber, m_strResponsiblePerson, m_strFieldbook);
        {
            CPlotsSet plots;
            plots.m_strFilter = "[PlotNumber]='" + CRechenFunktionen::DecodeXmlForSql(m_strPlotNumber) + "'";
            plots.Open();
            if (!plots.IsEOF()) {
                const QString plot = num::Format("obs %s/ ha %d/size %0.0f/", plots.m_KavObs, plots.m_KavHa,
                                                 plots.m_PlotSize)
                                     + "reg " + plots.m_AdministrationUnit + "/loc " + plots.m_Locality;
                m_header.shortInfo->setText(m_strRecordCount + "| " + QString::number(s.GetAbsolutePosition() + 1)
                                            + ": " + plot);
            }
        }
        // The record's own co-ordinates; a difference to its plot is mended on save.
        m_dLatitude = s.m_Latitude;
        m_dLongitude = s.m_Longitude;
        m_strTotal = Cover(s.m_Birdview);
        for (int i = 0; i < kLayerCount; ++i)
            m_layers[i] = Cover(s.GetFieldValue(QString::fromLatin1(kLayers[i].column)).ToDouble());
        m_strAbundance = s.m_Abundance;
        m_strRank = s.m_Rank;
        m_strCollectionNumber = s.m_CollectionNumber;
        m_str2ndCollectionNumber = s.m_2ndCollNumber;
        m_strCollNumberExtern = s.m_CollNumberExtern;
        for (int i = 0; i < 7; ++i) {
            const int32_t v = s.GetFieldValue(QString::fromLatin1(kSizes[i].column)).ToLong();
            m_sizes[i] = v >= 32000 ? 0 : v;
        }
        m_strHabitat = s.m_Habitat;
        m_strLeafType = s.m_LeafType;
        // The lists lose the stored term of the previous record that they lacked.
        FillTermLists();
        for (int i = 0; i < kTermCount; ++i)
            m_terms[i] = TermOrUnknown(s.GetFieldValue(QString::fromLatin1(kTerms[i].column)).ToText(),
                                       QString::fromLatin1(kTerms[i].caption), Combo(kTerms[i].control));
        m_strPhotographs = s.m_Photographs;
        m_strNotes = s.m_Remarks;
        m_strSafeSite = s.m_SafeSite;
        m_strFieldName = s.m_FieldName;
        m_str2ndFieldName = s.m_2ndFieldName;
        m_bSelection = s.m_Selection;
        m_dNumericOrder = s.m_NumericOrder < -1000000.0 ? 0.0 : s.m_NumericOrder;
        m_strProposal = s.m_Proposal;
        m_strRationale = s.m_Rationale;
        m_strDataSource = s.m_DataSource;
        m_bLocalModified = false;
        UpdateCoverSum();
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(kCaption + m_strPlotNumber + u' ' + m_strDate);
        SetModified(false);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CSpeciesFormView::UpdateCoverSum()
{
    if (IsFormModified())
        UpdateData(true);
    double sum = 0;
    for (const QString& t : m_layers)
        sum += CRechenFunktionen::TextToDouble(t);
    m_strCoverSum = num::Format("%0.2f", sum);
    UpdateData(false);
}

void CSpeciesFormView::SetModified(bool modified)
{
    m_bLocalModified = modified;
    CFormView::SetModified(modified);
    if (!modified) {
        for (QString& p : m_proposals)
            p.clear();
        if (m_pDoc)
            m_pDoc->SetFlag(CKAVROBaseDoc::kSpeciesFieldName, false);
        const QSignalBlocker block(this);
        UpdateData(false);
    }
}

bool CSpeciesFormView::IsFormModified() const
{
    return m_bLocalModified || CFormView::IsModified();
}

void CSpeciesFormView::ShowDetailPanel(bool show)
{
    for (int group : {1, 2})
        if (QWidget* g = GetDlgItem(group))
            g->setVisible(show);
    if (auto* more = qobject_cast<QPushButton*>(GetDlgItem(IDC_MORE)))
        more->setText(show ? QStringLiteral("less...") : QStringLiteral("more..."));
}

// --- the form into a record ---

void CSpeciesFormView::FillRecordFromForm(dao::Recordset& set, int mode)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    for (QString* t : {&m_strPlotNumber, &m_strDate, &m_strSpeciesName, &m_strAbundance, &m_strRank,
                       &m_strCollectionNumber, &m_strFieldName, &m_str2ndCollectionNumber, &m_str2ndFieldName,
                       &m_strCollNumberExtern, &m_strNotes, &m_strProposal, &m_strRationale, &m_strDataSource,
                       &m_strSafeSite, &m_strHabitat, &m_strLeafType, &m_strPhotographs})
        *t = t->trimmed();
    // Every value is gathered first and then set, so that after a refused write the length
    // check sees each value the record was to take.
    m_lastFill.clear();
    auto put = [this](const char* column, const dao::Value& v) { m_lastFill.emplace_back(QString::fromLatin1(column), v); };
    auto defaultWorkName = [] {
        CWorkNamesSet names;
        names.Open();
        if (names.FindFirst(QStringLiteral("[SpeciesName]='unspecified'")))
            return names.m_SpeciesName;
        ui::Message(QStringLiteral("Error 133444: no default record"));
        names.MoveFirst();
        return names.IsEOF() ? QString() : names.m_SpeciesName;
    };
    const bool fromForm = mode == 1 || mode == 2;
    switch (mode) {
    case 1:
        put("[PlotNumber]", m_strPlotNumber);
        put("[SpeciesName]", m_strSpeciesName);
        put("[Date]", m_strDate);
        break;
    case 2:
    case 4:
        put("[PlotNumber]", m_strPlotNumber);
        put("[Date]", m_strDate);
        put("[SpeciesName]", defaultWorkName());
        break;
    case 3: {
        CPlotsSet plots;
        if (!kit::OpenPlotsForNewRecord(plots))
            return;
        put("[PlotNumber]", plots.FindFirst(QStringLiteral("[PlotNumber]='unspecified'")) ? QStringLiteral("unspecified")
                                                                                          : plots.m_PlotNumber);
        put("[SpeciesName]", defaultWorkName());
        put("[Date]", QString());
        break;
    }
    default:
        ui::Message(QStringLiteral("Error 087846: not a possible case"));
        put("[Date]", QString());
        break;
    }
    put("[Birdview]", fromForm ? CRechenFunktionen::TextToDouble(m_strTotal) : 0.0);
    for (int i = 0; i < kLayerCount; ++i)
        put(kLayers[i].column, fromForm ? CRechenFunktionen::TextToDouble(m_layers[i]) : 0.0);
    put("[Abundance]", fromForm ? m_strAbundance : QStringLiteral(" "));
    put("[Rank]", fromForm ? m_strRank : QStringLiteral(" "));
    for (int i = 0; i < kTermCount; ++i)
        put(kTerms[i].column, fromForm ? m_terms[i] : QStringLiteral("unknown"));
    for (int i = 0; i < 7; ++i)
        put(kSizes[i].column, fromForm ? m_sizes[i] : 0);
    put("[Habitat]", fromForm ? m_strHabitat : QString());
    put("[LeafType]", fromForm ? m_strLeafType : QString());
    put("[Remarks]", fromForm ? m_strNotes : QString());
    put("[Photographs]", fromForm ? m_strPhotographs : QString());
    put("[SafeSite]", fromForm ? m_strSafeSite : QString());
    put("[Proposal]", fromForm ? m_strProposal : QString());
    put("[Rationale]", fromForm ? m_strRationale : QString());
    put("[DataSource]", fromForm ? m_strDataSource : QString());
    put("[Selection]", fromForm && m_bSelection);
    put("[NumericOrder]", fromForm ? m_dNumericOrder : 0.0);
    if (mode == 1) {
        put("[CollectionNumber]", m_strCollectionNumber);
        put("[2ndCollNumber]", m_str2ndCollectionNumber);
        put("[CollNumberExtern]", m_strCollNumberExtern);
        put("[FieldName]", m_strFieldName);
        put("[2ndFieldName]", m_str2ndFieldName);
    } else {
        put("[CollectionNumber]", QStringLiteral(" "));
        put("[2ndCollNumber]", QString());
        put("[CollNumberExtern]", QString());
        put("[FieldName]", mode == 3 && m_strSpeciesName == QLatin1String("unspecified") ? QStringLiteral("unspecified")
                                                                                          : QString());
        put("[2ndFieldName]", QString());
    }
    if (mode == 1 && !m_strCollectionNumber.isEmpty() && AddSpecimenIfMissing(m_strCollectionNumber)) {
        CZelle hint;
        hint.m_strCollectionNumber = m_strCollectionNumber;
        hint.m_strPlotNumber = m_strPlotNumber;
        hint.m_strDate = m_strDate;
        hint.m_strSpeciesName = m_strSpeciesName;
        hint.m_bSecondMark = true;
        SendHint(CH_CALL_SM, hint);
    }
    put("[Latitude]", m_dLatitude);
    put("[Longitude]", m_dLongitude);
    for (const auto& [column, value] : m_lastFill)
        set.SetFieldValue(column, value);
}

void CSpeciesFormView::CheckAllFieldLengths()
{
    static const char* const kColumns[] = {
        "PlotNumber", "Date", "LifeForm", "GrowthForm", "LeafForm", "LeafletForm", "LeafPersistenceType",
        "LeafConsistency", "LeafType", "RootType", "GenPhenology", "VegPhenology", "FlowerColour", "Remarks",
        "SafeSite", "Habitat", "FAM", "SpeciesName", "Abundance", "Rank", "CollectionNumber", "CollNumberExtern",
        "FieldName", "ShootType", "ShootConsistency", "StemColour", "FruitType", "DiasporeDispersalType",
        "DiasporeSize", "SubStorageOrgans", "Duration", "Photographs", "Autor", "INCOLL", "Proposal", "Rationale",
        "DataSource"};
    for (const char* c : kColumns) {
        const QString column = QString::fromLatin1(c);
        const QString bracketed = u'[' + column + u']';
        // The value the save was to write, else the one the record holds.
        QString value;
        bool filled = false;
        for (const auto& [name, v] : m_lastFill)
            if (name == bracketed) {
                value = v.ToText();
                filled = true;
            }
        if (!filled)
            value = m_pSet->GetFieldValue(bracketed).ToText();
        CheckFieldLength(column, value);
    }
}

void CSpeciesFormView::CheckFieldLength(const QString& column, const QString& value)
{
    const dao::FieldInfo info = m_pSet->GetFieldInfo(u'[' + column + u']');
    // A memo has no size to pass.
    if (info.type == dao::dbMemo || info.size <= 0 || value.size() <= info.size)
        return;
    ui::Message(QStringLiteral("Error 342786:\n") + QStringLiteral("Field:\t") + column + QStringLiteral("\n")
                + QStringLiteral("Value:\t") + value + QStringLiteral("\n") + QStringLiteral("Length:\t")
                + QString::number(value.size()) + QStringLiteral("\n") + QStringLiteral("Maximal:\t")
                + QString::number(info.size) + QStringLiteral("\n"));
}

bool CSpeciesFormView::AddSpecimenIfMissing(const QString& number)
{
    CSpecimensSet specimens;
    specimens.m_strFilter = QStringLiteral("[CollectionNumber]=") + dao::QuoteText(number);
    specimens.Open();
    if (!specimens.IsEOF())
        return false;
    QString family, genus, epithet, subSpecies, variety;
    int cfGenus = 0, cfEpithet = 0;
    bool show = false, cancelled = false;
    CStammDatenFunktionen::SplitSpeciesName(m_strSpeciesName, family, cfGenus, genus, cfEpithet, epithet, subSpecies,
                                            variety, show, cancelled);
    specimens.AddNew();
    specimens.m_CollectionNumber = number;
    specimens.m_SpeciesName = m_strSpeciesName;
    specimens.m_ChangeDate = m_strDate;
    specimens.m_Fieldname = m_strFieldName;
    specimens.m_Genus = genus;
    specimens.m_CfGenus = cfGenus != 0;
    specimens.m_Epithet = epithet;
    specimens.m_CfEpithet = cfEpithet != 0;
    specimens.m_SubSpecies = subSpecies;
    specimens.m_Variety = variety;
    QString fam, a1, a2, a3;
    if (CStammDatenFunktionen::TaxonDataOfSpeciesName(m_strSpeciesName, fam, a1, a2, a3)) {
        specimens.m_AuthorEpithet = a1;
        specimens.m_AuthorSsp = a2;
        specimens.m_AuthorVar = a3;
    }
    specimens.Update();
    return true;
}

// --- activation and events ---

void CSpeciesFormView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate)
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(kCaption + m_strPlotNumber + u' ' + m_strDate);
    CFormView::OnActivateView(activate, activated, deactivated);
}

bool CSpeciesFormView::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (const int left = kit::FocusLeftWithinForm(*this, watched, event); left && m_bInitialised) {
        OnKillFocus(left);
    } else if (event->type() == QEvent::MouseButtonDblClick && w
               && (w == Page() || w->inherits("QGroupBox") || w->inherits("QLabel"))) {
        auto* me = static_cast<QMouseEvent*>(event);
        OnDoubleClick(w->mapTo(Page(), me->position().toPoint()));
    }
    return CFormView::eventFilter(watched, event);
}

void CSpeciesFormView::KitSetFilterLine(const QString& text)
{
    m_header.filterInfo->setText(text);
    kit::ColourFilterLine(m_header.filterInfo, text, palette().color(QPalette::Button));
}

void CSpeciesFormView::KitSetSortLine(const QString& text)
{
    m_header.sortInfo->setText(text);
    kit::PaintSortLine(m_header.sortInfo);
}
