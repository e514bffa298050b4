// The specimens form view: its table of controls, the initial update, the display of a
// record with its looked-up origin, the scientific-name assistant and the hints of the
// other views.
#include "SpecimensFormView.h"
#include "SpecimenLabels.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctions.h"
#include "views/RecordNavigation.h"

#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/HabitatsSet.h"
#include "schema/LiteratureSet.h"
#include "schema/PhotographsSet.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {


using HF = kit::HintField;

QString Text(const dao::Recordset& set, const char* column)
{
    return set.GetFieldValue(QString::fromLatin1(column)).ToText();
}

double Number(const dao::Recordset& set, const char* column)
{
    return set.GetFieldValue(QString::fromLatin1(column)).ToDouble();
}

QString UnknownEmpty(const QString& v)
{
    return v == QLatin1String("unknown") ? QString() : v;
}

} // namespace

const kit::KitViewRow& CSpecimensFormView::KitRow()
{
    // The kit's rows of specimens: the condition tables of the extended filter reach
    // [Specimens] through their joins; every mark is cleared before it is set.
    static const kit::KitViewRow row = {
        kit::kSpecies, "CSpecimensFormView", "CSpecimensListView", "Specimens", "[Specimens]",
        &CDBStructureFunctions::FieldCatalogSpecimens, "Error 687348: Something wrong.",
        "Error 152276: Impossible case",
        /*cautionTest*/ true, /*noFilterAfterSelect*/ true, /*selectByBoolField*/ false, CH_FILTER,
        CH_EDIT_ONE, /*pageFromSpeciesList*/ false, /*moveAfterRandom*/ false,
        /*noFilterByBoolField*/ true, /*extendedProfileOnFail*/ false,
        {
            {HF::Id, HF::CollectionNumber, HF::SpeciesName, HF::Sort},
            {HF::Id, HF::CollectionNumber, HF::SpeciesName, HF::Sort},
            {HF::Id, HF::CollectionNumber, HF::SpeciesName},
            {HF::Id, HF::CollectionNumber, HF::Filter},
            {HF::Id, HF::CollectionNumber, HF::SpeciesName},
        },
        {
            {"[Species]", {}, "UPDATE [Specimens],[Species] SET [Specimens].[",
             " AND [Species].[CollectionNumber]<>'' AND [Species].[CollectionNumber]=[Specimens].[CollectionNumber]",
             "Query failed.\n", /*noRowIsError*/ true},
            {"[Genera]", {}, "UPDATE [Specimens],[Genera] SET [Specimens].[",
             " AND [Genera].[Genus]=[Specimens].[Genus]", "Query failed.\n", /*noRowIsError*/ true},
            {"[Families]", {}, "UPDATE [Specimens],[Families],[Genera] SET [Specimens].[",
             " AND [Families].[Family]=[Genera].[Family] AND [Genera].[Genus]=[Specimens].[Genus]",
             "Error 628671: Query failed.\n"},
            {"[Orders]", {}, "UPDATE [Specimens],[Genera],[Families],[Orders] SET [Specimens].[",
             " AND [Orders].[Order]=[Families].[Order] AND [Families].[Family]=[Genera].[Family] "
             "AND [Genera].[Genus]=[Specimens].[Genus]",
             "Error 628871: Query failed.\n"},
            {"[Literature]", {}, "UPDATE [Specimens],[Literature],[SpecimensLiterature] SET [Specimens].[",
             " AND [Specimens].[CollectionNumber]=[SpecimensLiterature].[CollectionNumber] "
             " AND [Specimens].[ChangeDate]=[SpecimensLiterature].[ChangeDate] "
             " AND [SpecimensLiterature].[LiteratureCode]=[Literature].[LiteratureCode]",
             "Error 628762: Query failed.\n"},
            {"[Releves]", {}, "UPDATE [Releves],[Species],[Specimens] SET [Specimens].[",
             " AND [Specimens].[CollectionNumber]=[Species].[CollectionNumber] AND "
             "[Specimens].[ChangeDate]=[Species].[Date] AND "
             "[Species].[PlotNumber]=[Releves].[PlotNumber] AND [Species].[Date]=[Releves].[Date]",
             "Error 347945: Query failed.\n"},
        },
    };
    return row;
}

const std::array<CSpecimensFormView::LabelSwitch, 17>& CSpecimensFormView::LabelSwitches()
{
    static const std::array<LabelSwitch, 17> rows = {{
        {1474, "Locality", "[EtikettLocality]", 1007},
        {1475, "Landscape", "[EtikettLandscape]", 1009},
        {1476, "Geomorphological structure", "[EtikettGeomorph]", 1302},
        {1477, "Slope position", "[EtikettSlopePosition]", 1304},
        {1478, "Habitat description", "[EtikettHabitat]", 1283},
        {1482, "Altitude", "[EtikettAltitude]", 1035},
        {1484, "Latitude", "[EtikettLatitude]", 1321},
        {1486, "Longitude", "[EtikettLongitude]", 1326},
        {1488, "Relev\u00e9", "[EtikettPlotnumber]", 1000},
        {1491, "Life form", "[EtikettLifeForm]", 1094},
        {1493, "Growth form", "[EtikettGrowthForm]", 1479},
        {1495, "Flower colour", "[EtikettFlowerColour]", 1480},
        {1496, "Inclination", "[EtikettInclination]", 1481},
        {1497, "Exposition", "[EtikettExposition]", 1036},
        {1498, "Fine material cover", "[EtikettFineMaterialCover]", 1123},
        {1499, "Total stone coover", "[EtikettTotalStoneCover]", 1124},
        {1501, "Lithology", "[EtikettLithology]", 1125},
    }};
    return rows;
}

CSpecimensFormView::CSpecimensFormView() : m_kit(*this, KitRow())
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    m_pTableau = std::make_unique<CTableau>();
    // The stored left border holds from the start; the dialog keeps it up to date.
    m_nLeftBorder = Profile().GetInt("Specimens", "LeftBorderLabelPrint", 350);
    CreateForm(ControlTable());
    for (int id : std::initializer_list<int>{IDC_PROPOSAL_A, IDC_PROPOSAL_B, IDC_PROPOSAL_C, IDC_PROPOSAL_C + 1,
                                            IDC_PROPOSAL_C + 2, IDC_PROPOSAL_C + 3, IDC_GENUS, IDC_SCIENTIFIC_NAME})
        if (QWidget* w = GetDlgItem(id))
            w->installEventFilter(this);
    if (auto* filter = qobject_cast<QLabel*>(GetDlgItem(IDC_FILTER_INFO)))
        filter->setAutoFillBackground(true);
    if (auto* sort = qobject_cast<QLabel*>(GetDlgItem(IDC_SORT_INFO))) {
        sort->setAutoFillBackground(true);
        sort->setStyleSheet(QStringLiteral("background-color: #0000ff; color: white;"));
    }
    for (int id : {IDC_COLLECTOR, IDC_SPECIES_NAME, IDC_LIT_TEXT, IDC_FAMILY})
        if (QWidget* w = GetDlgItem(id))
            w->setStyleSheet(QStringLiteral("QLineEdit[readOnly=\"true\"] { background-color: #f0fff0; }"));
    if (QWidget* notes = GetDlgItem(IDC_NOTES))
        notes->setFixedHeight(70);
    for (QGridLayout* grid : Page()->findChildren<QGridLayout*>())
        grid->setHorizontalSpacing(4);
    // Edits keep room for their text; the counts are short.
    for (const CtrlRow& row : Page()->Rows())
        if (row.kind == CtrlKind::Edit && !(row.flags & kCtrlWide))
            if (QWidget* w = GetDlgItem(row.id))
                w->setMinimumWidth(std::holds_alternative<int32_t*>(row.member) ? 45 : 100);
    RegisterCommands();
}

CSpecimensFormView::~CSpecimensFormView() = default;

dao::Recordset* CSpecimensFormView::KitSet() { return m_pSet; }

std::vector<CtrlRow> CSpecimensFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    const unsigned ro = kCtrlReadOnly;
    const unsigned wide = kCtrlWide;
    std::vector<CtrlRow> t = {
        Static(IDC_SHORT_INFO, QString(), &m_strShortInfo, wide),
        Static(0, QStringLiteral("Filter")),
        Static(IDC_FILTER_INFO, QString(), &m_strFilterInfo, same | wide),
        Static(0, QStringLiteral("Sort")),
        Static(IDC_SORT_INFO, QString(), &m_strSortInfo, same | wide),
        Group(QStringLiteral("Specimen")),
        Edit(IDC_COLLECTION_NUMBER, "Collection number", &m_strCollectionNumber, MaxChars(12)),
        Edit(IDC_DATE, "Date", &m_strDate, MaxChars(8), same),
        Edit(IDC_EXTERNAL, "External collection number", &m_strExternal, MaxChars(50)),
        Edit(IDC_ERRONEOUS, "Erroneous number", &m_strErroneous, MaxChars(50), same),
        Edit(IDC_COLLECTOR, "Collector", &m_strCollector, {}, ro),
        Edit(IDC_NUMERIC_ORDER, "Numerical order", &m_dNumericOrder, DoubleRange(-1e300, 1e300), same),
        Check(IDC_SELECTION, "Selection", &m_bSelection),
        Edit(IDC_FAMILY, "Family", &m_strFamily, {}, ro),
        Button(IDC_PHOTOGRAPHS, "Photographs", kCtrlDisabled | same),
        EndGroup(),
        Group(QStringLiteral("Name")),
        Check(IDC_CF_GENUS, "cf", &m_bCfGenus),
        Edit(IDC_GENUS, "Genus", &m_strGenus, MaxChars(50), same),
        Check(IDC_CF_EPITHET, "cf", &m_bCfEpithet),
        Edit(IDC_EPITHET, "Epithet", &m_strEpithet, MaxChars(50), same),
        Edit(IDC_AUTHOR_EPITHET, "Author (if known: name is the scientific name)", &m_strAuthorEpithet,
             MaxChars(100), wide),
        Edit(IDC_SUBSPECIES, "ssp.", &m_strSubSpecies, MaxChars(50)),
        Edit(IDC_AUTHOR_SSP, "", &m_strAuthorSsp, MaxChars(100), same),
        Edit(IDC_VARIETY, "var.", &m_strVariety, MaxChars(50)),
        Edit(IDC_AUTHOR_VAR, "", &m_strAuthorVar, MaxChars(100), same),
        Static(IDC_PROPOSAL_A, QString(), &m_proposals[0], wide),
        Static(IDC_PROPOSAL_B, QString(), &m_proposals[1], wide),
        Edit(IDC_SCIENTIFIC_NAME, "Scientific name", &m_strScientificName, MaxChars(110), wide),
        Static(0, QStringLiteral("(valid names in view [Taxa])  (use Ctrl-ArrowDown/Up or type characters)"), nullptr,
               wide),
        Static(IDC_PROPOSAL_C, QString(), &m_proposals[2], wide),
        Static(IDC_PROPOSAL_C + 1, QString(), &m_proposals[3], wide),
        Static(IDC_PROPOSAL_C + 2, QString(), &m_proposals[4], wide),
        Static(IDC_PROPOSAL_C + 3, QString(), &m_proposals[5], wide),
        Edit(IDC_SPECIES_NAME, "Species name", &m_strSpeciesName, {}, ro | wide),
        Static(0, QStringLiteral("(best known: field name,work name or scientific name)"), nullptr, wide),
        Edit(IDC_FIELD_NAME, "Field name", &m_strFieldName, MaxChars(110), wide),
        Static(0, QStringLiteral("(for identification in the fieldbook)"), nullptr, wide),
        EndGroup(),
        Group(QStringLiteral("Herbarium")),
        Edit(IDC_DETERMINED_BY, "Determined by", &m_strDeterminedBy, MaxChars(100)),
        Edit(IDC_ID_DATE, "Date of first identification", &m_strIDDate, MaxChars(50), same),
        Edit(IDC_MATERIAL, "Type of material code", &m_strMaterial, MaxChars(50)),
        Edit(IDC_HERBARIUM_COUNT, "Number of herbarium specimens", &m_nHerbariumCount, IntRange(0, 32767)),
        Edit(IDC_HERBARIUM, "Herbarium", &m_strHerbarium, MaxChars(100), same),
        Edit(IDC_HERBARIUM_ID, "Herbarium ID", &m_strHerbariumID, MaxChars(50)),
        Edit(IDC_LIVING, "Number of living plants (original)", &m_nLiving, IntRange(0, 32767), same),
        Edit(IDC_LOCATION, "Location", &m_strLocation, MaxChars(100)),
        Edit(IDC_LIVING_2ND, "(2nd+ generation)", &m_nLiving2nd, IntRange(0, 32767), same),
        Check(IDC_FRUITS, "Fruits", &m_bFruits),
        Edit(IDC_STATE_FRUITS, "State of fruits", &m_strStateOfFruits, MaxChars(100), same),
        Edit(IDC_PROCESSING, "State of processing", &m_strProcessing, MaxChars(100), wide),
        EndGroup(),
        Group(QStringLiteral("Literature")),
        Static(IDC_LIT_PREV, QStringLiteral("Literature prev"), &m_strLitPrev, wide),
        Edit(IDC_LIT_TEXT, "Literature", &m_strLitText, {}, ro | wide),
        Edit(IDC_LIT_PAGES, "Page", &m_strLitPages, MaxChars(50)),
        DropList(IDC_LIT_CODE, "", {}, {}, kCtrlSorted | same),
        Button(IDC_LIT_SPIN, "<"),
        Button(IDC_LIT_SPIN + 1, ">"),
        Button(IDC_LIT_SAVE, "Save"),
        Button(IDC_LIT_DEL, "Del"),
        Static(IDC_LIT_NEXT, QStringLiteral("Literature next"), &m_strLitNext, wide),
        EndGroup(),
        Edit(IDC_PHOTO, "Photograph", &m_strPhoto, MaxChars(255), wide),
        Group(QStringLiteral("Label items")),
    };
    for (size_t i = 0; i < LabelSwitches().size(); ++i) {
        const LabelSwitch& s = LabelSwitches()[i];
        t.push_back(Check(s.check, QString::fromUtf8(s.caption), &m_switches[i]));
        t.push_back(Static(s.value, QString(), &m_values[i], same | wide));
    }
    t.push_back(EndGroup());
    t.push_back(Memo(IDC_NOTES, "Notes", &m_strNotes, {}, wide));
    return t;
}

void CSpecimensFormView::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        if (auto* filter = qobject_cast<QLabel*>(GetDlgItem(IDC_FILTER_INFO)))
            filter->setStyleSheet(m_strFilterInfo == QLatin1String("no filter")
                                      ? QString()
                                      : QStringLiteral("background-color: #ffff00;"));
    }
}

QComboBox* CSpecimensFormView::LiteratureCodes() const
{
    return qobject_cast<QComboBox*>(GetDlgItem(IDC_LIT_CODE));
}

QString CSpecimensFormView::ValueShown(int staticId) const
{
    for (size_t i = 0; i < LabelSwitches().size(); ++i)
        if (LabelSwitches()[i].value == staticId)
            return m_values[i];
    return QString();
}

void CSpecimensFormView::Refill()
{
    m_bLoading = true;
    UpdateData(false);
    m_bLoading = false;
}

QString CSpecimensFormView::Today() const
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

int32_t CSpecimensFormView::CurrentId() const
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return -1;
    return m_pSet->m_ID;
}

// --- initial update ---

void CSpecimensFormView::OnInitialUpdate()
{
    m_pDoc = dynamic_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    SetTableGuard(&m_pDoc->Guard(CKAVROBaseDoc::kSpecimens));
    ui::WaitCursor wait;
    try {
        m_pTaxa = std::make_unique<CTaxaSet>();
        m_pTaxa->m_strSort = QStringLiteral("[SpeciesName]");
        m_pTaxa->Open();
        FillLiteratureCodes();
        Profile profile;
        m_nCuttingMarks = profile.GetInt("Specimen", "CuttingMarks", 1);
        m_pSet = &m_pDoc->m_SpecimensSet;
        kit::OpenWithProfileCriteria(*m_pSet, QStringLiteral("Specimens"), QStringLiteral("SortCSpecimensSet"),
                                     QStringLiteral("[ID]"), QStringLiteral("[ID]"));
        if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            CCommonFunctions::MarkFilteredRecords(*m_pSet);
            WriteNoFilterProfile();
            EnsureRecord();
        }
        if (!m_pSet->IsBOF() && !m_pSet->IsEOF()) {
            // Also when the list opened the set first and moved it.
            if (m_pSet->GetEditMode() == 0)
                m_pSet->MoveFirst();
            m_varBookmark = m_pSet->GetBookmark();
        }
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        m_strFilterInfo = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
        m_strSortInfo = CStammDatenFunktionen::SortDescription(m_pSet);
        ShowSpecimenRecord();
        SetModified(false, false, false);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CSpecimensFormView::BackOnShownRecord()
{
    if (!kit::AtRecord(*this) || m_nShownId < 0 || m_pSet->m_ID == m_nShownId)
        return;
    const dao::Bookmark here = m_pSet->GetBookmark();
    if (m_pSet->FindFirst("[ID]=" + QString::number(m_nShownId)))
        m_varBookmark = m_pSet->GetBookmark();
    else
        m_pSet->SetBookmark(here);
}

bool CSpecimensFormView::EnsureRecord()
{
    if (!(m_pSet->IsBOF() && m_pSet->IsEOF()) || !m_pSet->CanUpdate())
        return false;
    m_pSet->AddNew();
    InitSpecimenRecord(3);
    m_pSet->Update();
    m_pSet->Requery();
    return true;
}

void CSpecimensFormView::WriteNoFilterProfile()
{
    Profile profile;
    profile.WriteString("FilterCriterion", "FilterSpecimensKindOf", "FilterNoSpecimens");
    profile.WriteString("FilterCriterion", "FilterNoSpecimens", QString());
}

void CSpecimensFormView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate)
        SetFrameTitle();
    CFormView::OnActivateView(activate, activated, deactivated);
}

void CSpecimensFormView::SetFrameTitle()
{
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle("Specimens (information about collected specimens) " + m_strCollectionNumber + " "
                              + m_strSpeciesName);
}

void CSpecimensFormView::KitSetFilterLine(const QString& text)
{
    m_strFilterInfo = text;
    Refill();
}

void CSpecimensFormView::KitSetSortLine(const QString& text)
{
    m_strSortInfo = text;
    Refill();
}

void CSpecimensFormView::KitAmendHint(kit::HintGroup group, int, CZelle& hint)
{
    // The bulk changes carry the fields of their own rows in the kit.
    if (group == kit::kMoveGroup && m_pSet && !m_pSet->IsBOF() && !m_pSet->IsEOF()) {
        hint.m_strDate = m_pSet->m_ChangeDate;
        hint.m_strFurtherText = m_pSet->m_Fieldname;
    }
}

void CSpecimensFormView::SetModified(bool record, bool literature, bool key)
{
    m_bRecordChanged = record;
    m_bLiteratureChanged = literature;
    m_bKeyChanged = key;
    CFormView::SetModified(IsFormModified());
}

// --- showing a record ---

QString CSpecimensFormView::KeyCriterion(const QString& number, const QString& date)
{
    const QString n = number.isEmpty() ? QStringLiteral("(([CollectionNumber]='') OR ([CollectionNumber] IS NULL))")
                                       : "[CollectionNumber]=" + dao::QuoteText(number);
    const QString d = date.isEmpty() ? QStringLiteral("(([ChangeDate]='') OR ([ChangeDate] IS NULL))")
                                     : "[ChangeDate]=" + dao::QuoteText(date);
    return n + " AND " + d;
}

void CSpecimensFormView::ClearValues()
{
    for (QString& v : m_values)
        v.clear();
    m_strCollector = QStringLiteral("unknown");
    m_strLitCode.clear();
    m_strLitText.clear();
    m_strLitPrev.clear();
    m_strLitNext.clear();
    m_strLitPages.clear();
    for (QString& p : m_proposals)
        p.clear();
}

void CSpecimensFormView::ShowSpecimenRecord()
{
    if (!kit::AtRecord(*this) || !ReadAsStored(*m_pSet))
        return;
    ui::WaitCursor wait;
    CSpecimensSet& s = *m_pSet;
    m_nShownId = s.m_ID;
    m_strShortInfo = m_strRecordCount + "|" + QString::number(s.GetAbsolutePosition() + 1);
    m_strCollectionNumber = s.m_CollectionNumber;
    m_strDate = s.m_ChangeDate;
    m_strExternal = s.m_External_FNR;
    m_strErroneous = s.m_ErroneousNumber;
    m_strFieldName = s.m_Fieldname;
    m_strDeterminedBy = s.m_DeterminedBy;
    m_strIDDate = s.m_IDDate;
    m_strMaterial = s.m_TypeOfMaterialCode;
    // The record layer's marker for a NULL short is 32484 and above.
    m_nHerbariumCount = s.m_NumberOfHerbariumSpecimen >= 32484 ? 0 : s.m_NumberOfHerbariumSpecimen;
    m_nLiving = s.m_NumberOfLivingPlants >= 32484 ? 0 : s.m_NumberOfLivingPlants;
    m_nLiving2nd = s.m_LivPlants2ndGen >= 32484 ? 0 : s.m_LivPlants2ndGen;
    m_strHerbarium = s.m_Herbarium;
    m_strHerbariumID = s.m_HerbariumID;
    m_bFruits = s.m_Fruits;
    m_strStateOfFruits = s.m_StateOfFruits;
    m_strProcessing = s.m_StateOfProcessing;
    m_strLocation = s.m_Location;
    m_strPhoto = s.m_Photo;
    m_strSpeciesName = s.m_SpeciesName;
    m_strGenus = s.m_Genus;
    m_bCfGenus = s.m_CfGenus;
    m_strEpithet = s.m_Epithet;
    m_bCfEpithet = s.m_CfEpithet;
    m_strAuthorEpithet = s.m_AuthorEpithet;
    m_strSubSpecies = s.m_SubSpecies;
    m_strAuthorSsp = s.m_AuthorSsp;
    m_strVariety = s.m_Variety;
    m_strAuthorVar = s.m_AuthorVar;
    m_strNotes = s.m_Notes;
    m_dNumericOrder = s.m_NumericOrder <= -1.0e300 ? 0.0 : s.m_NumericOrder;
    m_bSelection = s.m_Selection;
    for (size_t i = 0; i < LabelSwitches().size(); ++i)
        m_switches[i] = s.GetFieldValue(QString::fromLatin1(LabelSwitches()[i].column)).ToBool();
    m_strScientificName.clear();
    ClearValues();
    try {
        m_strFamily = CStammDatenFunktionen::FamilyOfGenus(m_strGenus);
        auto value = [this](int staticId) -> QString& {
            for (size_t i = 0; i < LabelSwitches().size(); ++i)
                if (LabelSwitches()[i].value == staticId)
                    return m_values[i];
            return m_values[0];
        };
        if (!m_strCollectionNumber.isEmpty()) {
            CSpeciesSet species;
            species.m_strFilter = "[CollectionNumber]=" + dao::QuoteText(m_strCollectionNumber);
            species.Open();
            if (species.IsEOF()) {
                species.m_strFilter = "[2ndCollNumber]=" + dao::QuoteText(m_strCollectionNumber);
                species.Requery();
            }
            if (!species.IsEOF()) {
                const QString plot = species.m_PlotNumber;
                const QString date = species.m_Date;
                value(1000) = plot;
                value(1094) = UnknownEmpty(species.m_LifeForm);
                value(1479) = UnknownEmpty(species.m_GrowthForm);
                value(1480) = UnknownEmpty(species.m_FlowerColour);
                CPlotsSet plots;
                plots.m_strFilter = "[PlotNumber]=" + dao::QuoteText(plot);
                plots.Open();
                if (plots.IsEOF()) {
                    ui::Message(QStringLiteral("Error 269248: Impossible case"));
                } else {
                    value(1321) = CRechenFunktionen::FormatDms(plots.m_LatiDecimalDegreeCenterPoint, false);
                    value(1326) = CRechenFunktionen::FormatDms(plots.m_LongDecimalDegreeCenterPoint, true);
                    value(1007) = plots.m_Locality;
                    value(1035) = QString::number(plots.m_Altitude);
                    value(1481) = num::Format("%g", plots.m_Inclination);
                    value(1036) = num::Format("%g", plots.m_Exposition);
                    value(1009) = UnknownEmpty(plots.m_Landscape);
                    value(1302) = UnknownEmpty(plots.m_LndscpEl_ETerm);
                    value(1304) = UnknownEmpty(plots.m_SlopePosition);
                }
                const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plot, date, QStringLiteral("[Date]"));
                if (criterion != CCommonFunctions::kErrorCase) {
                    if (const std::optional<QString> person = specimens::ReleveResponsiblePerson(criterion))
                        m_strCollector = *person;
                    CHabitatsSet habitats;
                    if (specimens::OpenNearestHabitat(habitats, plot, date)) {
                        value(1283) = Text(habitats, "[Notes]");
                        value(1123) = num::Format("%g", Number(habitats, "[FineMaterial]"));
                        value(1124) = num::Format("%g", Number(habitats, "[StonesSmall]") + Number(habitats, "[StonesMedium]")
                                                           + Number(habitats, "[StonesLarge]"));
                        value(1125) = Text(habitats, "[Lithology]");
                    }
                }
            }
        }
        ShowLiterature();
        {
            CPhotographsSet photos;
            photos.m_strFilter = "[CollectionNumber]=" + dao::QuoteText(m_strCollectionNumber);
            photos.Open();
            if (QWidget* b = GetDlgItem(IDC_PHOTOGRAPHS))
                b->setEnabled(!photos.IsEOF() && !m_strCollectionNumber.isEmpty());
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    Refill();
    SetFrameTitle();
}

// --- scientific-name assistant ---

void CSpecimensFormView::TakeTaxon(const CTaxaSet& taxa)
{
    m_strGenus = taxa.m_Genus;
    m_strEpithet = taxa.m_Epithet;
    m_strAuthorEpithet = taxa.m_AuthorEpithet;
    m_strSubSpecies = taxa.m_SubSpecies;
    m_strAuthorSsp = taxa.m_AuthorSsp;
    m_strVariety = taxa.m_Variety;
    m_strAuthorVar = taxa.m_AuthorVar;
}

void CSpecimensFormView::FillProposals()
{
    for (QString& p : m_proposals)
        p.clear();
    if (!m_pTaxa || m_pTaxa->IsBOF() || m_pTaxa->IsEOF())
        return;
    const dao::Bookmark here = m_pTaxa->GetBookmark();
    for (int back = 1; back >= 0; --back) {
        m_pTaxa->MovePrev();
        if (m_pTaxa->IsBOF())
            break;
        m_proposals[back] = m_pTaxa->m_SpeciesName;
    }
    m_pTaxa->SetBookmark(here);
    for (int i = 2; i < 6; ++i) {
        m_pTaxa->MoveNext();
        if (m_pTaxa->IsEOF())
            break;
        m_proposals[i] = m_pTaxa->m_SpeciesName;
    }
    m_pTaxa->SetBookmark(here);
}

void CSpecimensFormView::OnScientificNameChange()
{
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SCIENTIFIC_NAME));
    if (!edit || !m_pTaxa)
        return;
    const QString typed = edit->text();
    const QString before = m_strScientificName;
    if (typed.isEmpty() || before.startsWith(typed)) {
        m_strScientificName = typed;
        SetModified(true, m_bLiteratureChanged, m_bKeyChanged);
        return;
    }
    UpdateData(true);
    if (m_pTaxa->FindFirst("[SpeciesName]>=" + dao::QuoteText(typed))) {
        TakeTaxon(*m_pTaxa);
        const QString name = m_pTaxa->m_SpeciesName;
        const bool completes = name.startsWith(typed, Qt::CaseInsensitive);
        m_strScientificName = completes ? name : typed;
        FillProposals();
        Refill();
        if (completes)
            edit->setSelection(name.size(), typed.size() - name.size());
        else
            edit->setCursorPosition(typed.size());
    } else {
        m_strScientificName = typed;
    }
    SetModified(true, m_bLiteratureChanged, m_bKeyChanged);
}

void CSpecimensFormView::OnNextTaxon(bool next)
{
    QWidget* edit = GetDlgItem(IDC_SCIENTIFIC_NAME);
    if (!edit || !edit->hasFocus() || !m_pTaxa || (m_pTaxa->IsBOF() && m_pTaxa->IsEOF()))
        return;
    UpdateData(true);
    if (!m_pTaxa->FindFirst("[SpeciesName]>=" + dao::QuoteText(m_strScientificName)))
        m_pTaxa->MoveLast();
    if (next) {
        m_pTaxa->MoveNext();
        if (m_pTaxa->IsEOF())
            m_pTaxa->MoveLast();
    } else {
        m_pTaxa->MovePrev();
        if (m_pTaxa->IsBOF())
            m_pTaxa->MoveFirst();
    }
    m_strScientificName = m_pTaxa->m_SpeciesName;
    TakeTaxon(*m_pTaxa);
    FillProposals();
    Refill();
    SetModified(true, m_bLiteratureChanged, m_bKeyChanged);
}

void CSpecimensFormView::OnGenusKillFocus()
{
    if (auto* genus = qobject_cast<QLineEdit*>(GetDlgItem(IDC_GENUS))) {
        m_strFamily = CStammDatenFunktionen::FamilyOfGenus(genus->text());
        if (auto* family = qobject_cast<QLineEdit*>(GetDlgItem(IDC_FAMILY)))
            family->setText(m_strFamily);
    }
}

bool CSpecimensFormView::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && event->type() == QEvent::FocusOut && w == GetDlgItem(IDC_GENUS))
        OnGenusKillFocus();
    if (w && event->type() == QEvent::MouseButtonDblClick) {
        for (int id : std::initializer_list<int>{IDC_PROPOSAL_A, IDC_PROPOSAL_B, IDC_PROPOSAL_C, IDC_PROPOSAL_C + 1,
                                                IDC_PROPOSAL_C + 2, IDC_PROPOSAL_C + 3}) {
            auto* label = qobject_cast<QLabel*>(GetDlgItem(id));
            if (label == w && !label->text().isEmpty()) {
                if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SCIENTIFIC_NAME))) {
                    edit->setText(label->text());
                    OnScientificNameChange();
                }
                return true;
            }
        }
    }
    return CFormView::eventFilter(watched, event);
}

// --- edits ---

void CSpecimensFormView::OnControlEdited(int id)
{
    if (m_bLoading)
        return;
    switch (id) {
    case IDC_COLLECTION_NUMBER:
    case IDC_DATE: SetModified(true, m_bLiteratureChanged, true); break;
    case IDC_SELECTION:
        UpdateData(true);
        SetModified(true, m_bLiteratureChanged, m_bKeyChanged);
        break;
    case IDC_SCIENTIFIC_NAME: OnScientificNameChange(); break;
    case IDC_LIT_CODE: OnLiteratureCodeChange(); break;
    case IDC_LIT_PAGES: OnPageChange(); break;
    case IDC_SHORT_INFO:
    case IDC_FILTER_INFO:
    case IDC_SORT_INFO: break;
    default: SetModified(true, m_bLiteratureChanged, m_bKeyChanged); break;
    }
}

void CSpecimensFormView::OnButtonClicked(int id)
{
    switch (id) {
    case IDC_PHOTOGRAPHS: OnShowPhotographs(); break;
    case IDC_LIT_SAVE: OnLiteratureSave(); break;
    case IDC_LIT_DEL: OnLiteratureDel(); break;
    case IDC_LIT_SPIN: OnLiteratureSpin(-1); break;
    case IDC_LIT_SPIN + 1: OnLiteratureSpin(1); break;
    default: break;
    }
}

// --- moves and hints ---

void CSpecimensFormView::MoveBy(int32_t n)
{
    if (!m_pSet || !m_pDoc || !m_pSet->IsOpen())
        return;
    // Unsaved edits refuse the move (the document says so); nothing is shown or told.
    if (IsFormModified()) {
        m_pDoc->ReportUnsaved(*TableGuard());
        return;
    }
    if (!MoveRecordsetBy(n, *m_pDoc, *m_pSet, m_varBookmark))
        return;
    ShowSpecimenRecord();
    AnnounceChange(CH_MOVE, n);
}

void CSpecimensFormView::AnnounceChange(int hintCode, int32_t distance)
{
    CZelle hint;
    m_kit.FillHint(kit::kMoveGroup, hint, distance == 0 ? -1 : kit::CRecordViewKit::MovementCode(distance));
    KitAmendHint(kit::kMoveGroup, 0, hint);
    m_kit.Broadcast(hintCode, hint);
}

void CSpecimensFormView::GoToBookmark(dao::Bookmark bookmark)
{
    if (kit::SeekBookmark(*this, bookmark) == kit::Seek::Found)
        ShowSpecimenRecord();
}

void CSpecimensFormView::GoToCollectionNumber(const CZelle& hint)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    CListViewFunctions::FindNearestByCollectionNumber(*m_pSet, hint.m_strCollectionNumber, hint.m_strDate);
    if (m_pSet->IsEOF() && m_pSet->GetRecordCount() > 0)
        m_pSet->MoveLast();
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    ShowSpecimenRecord();
}

void CSpecimensFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !m_pSet->IsOpen() || sender == this)
        return;
    // Unsaved edits stay: nothing that re-shows the record runs meanwhile.
    if (IsFormModified())
        return;
    auto is = [sender](std::initializer_list<const char*> classes) { return kit::SenderIs(sender, classes); };
    try {
        if (is({"CSpecimensListView"})) {
            switch (hint) {
            case CH_FILTER:
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                m_strFilterInfo = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
                [[fallthrough]];
            case CH_SORT:
                if (hint == CH_SORT)
                    m_strSortInfo = CStammDatenFunktionen::SortDescription(m_pSet);
                [[fallthrough]];
            case CH_MOVE:
            case CH_EDIT_ONE:
            case CH_EDIT_MANY:
                if (pHint->m_varBookmark)
                    GoToBookmark(*pHint->m_varBookmark);
                break;
            case CH_DEL:
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                m_strFilterInfo = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
                GoToCollectionNumber(*pHint);
                break;
            default: break;
            }
        } else if (is({"CDefTermsFormView", "CDefTermsExtFormView"})) {
            if (hint == CH_KEY || hint == CH_COPY || hint == CH_DEL) {
                if (pHint->m_nSeventh == 24)
                    FillLiteratureCodes();
                if (pHint->m_nSeventh == 24 || pHint->m_nSeventh == 31 || pHint->m_nSeventh == 23
                    || pHint->m_nSeventh == 14 || (pHint->m_nSeventh >= 19 && pHint->m_nSeventh <= 22))
                    ShowSpecimenRecord();
            }
        } else if (is({"CHabitatsFormView", "CHabitatsListView", "CRelevesFormView", "CRelevesListView",
                       "CPlotsFormView", "CPlotsListView"})) {
            if (hint == CH_EDIT_ONE || hint == CH_DEL)
                ShowSpecimenRecord();
        } else if (is({"CSpeciesFormView", "CSpeciesListView"})) {
            if (hint == CH_MOVE || hint == CH_FILTER || hint == CH_SORT) {
                CZelle target = *pHint;
                if (target.m_strCollectionNumber.isEmpty()) {
                    FindRecordByKeyOrNearest(*m_pSet, pHint->m_strSpeciesName, QStringLiteral("[SpeciesName]"));
                    if (m_pSet->IsBOF() || m_pSet->IsEOF())
                        return;
                    target.m_strCollectionNumber = m_pSet->m_CollectionNumber;
                    target.m_strDate = m_pSet->m_ChangeDate;
                }
                GoToCollectionNumber(target);
            } else if (hint == CH_EDIT_ONE) {
                ShowSpecimenRecord();
            } else if (hint == CH_EDIT_MANY) {
                Refresh(CurrentId(), 0);
            } else if (hint == CH_CALL_SM) {
                const QString number = pHint->m_strCollectionNumber;
                if (pHint->m_bSecondMark) {
                    m_pSet->Requery();
                    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                }
                if (!m_pSet->FindFirst("[CollectionNumber]=" + dao::QuoteText(number)) && !m_pSet->m_strFilter.isEmpty()) {
                    m_pSet->m_strFilter = "(" + m_pSet->m_strFilter + ") OR [CollectionNumber]=" + dao::QuoteText(number);
                    m_pSet->Requery();
                    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                    m_strFilterInfo = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
                }
                CSpecimensSet latest;
                latest.m_strFilter = "[CollectionNumber]=" + dao::QuoteText(number);
                latest.m_strSort = QStringLiteral("[CollectionNumber],[ChangeDate] DESC");
                latest.Open();
                if (latest.IsEOF() || !m_pSet->FindFirst("[ID]=" + QString::number(latest.m_ID)))
                    m_pSet->MoveFirst();
                if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
                    m_varBookmark = m_pSet->GetBookmark();
                ShowSpecimenRecord();
            }
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CSpecimensFormView::Refresh(int32_t id, int code)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    RequeryOnId(*m_pSet, id, m_strRecordCount, m_varBookmark, m_strFilterInfo);
    ShowSpecimenRecord();
    SetModified(false, false, false);
    if (code != 0)
        AnnounceChange(code);
}
